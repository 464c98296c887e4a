#include "platform/core/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"

namespace quelm {
namespace {

// Records its name in a shared log when it is freed.
class Tracked : public Component {
public:
    Tracked(Component* owner, std::string name, std::vector<std::string>& log)
        : Component(owner, std::move(name)), log_(log) {}
    ~Tracked() override { log_.push_back(name()); }

private:
    std::vector<std::string>& log_;
};

TEST(ApplicationTest, FreesOwnedComponentsInReverseCreationOrder) {
    std::vector<std::string> log;
    {
        Application app;
        app.make<Tracked>("DM", log);
        auto& form = app.make<Tracked>("F_Principal", log);
        form.make<Tracked>("B_Grava", log);
        app.make<Tracked>("F_Erro", log);
        EXPECT_EQ(app.componentCount(), 3);
        EXPECT_EQ(app.findComponent("f_principal"), &form);
        EXPECT_EQ(app.findComponent("nada"), nullptr);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"F_Erro", "F_Principal", "B_Grava", "DM"}));
}

TEST(ApplicationTest, FreeingEarlyRemovesFromTheOwner) {
    std::vector<std::string> log;
    Application app;
    auto& first = app.make<Tracked>("A", log);
    app.make<Tracked>("B", log);
    EXPECT_TRUE(app.free(first));
    EXPECT_EQ(log, std::vector<std::string>{"A"});
    EXPECT_EQ(app.componentCount(), 1);
    EXPECT_EQ(app.component(0).name(), "B");
    Component stranger;
    EXPECT_FALSE(app.free(stranger));
}

TEST(ApplicationTest, SilentAbortNeverReachesTheHandler) {
    Application app;
    std::vector<std::string> handled;
    app.onException = [&](const std::exception& e) { handled.push_back(e.what()); };

    EXPECT_FALSE(app.run([] { Abort(); }));
    EXPECT_FALSE(app.run([] { throw EAbort("refused"); }));
    EXPECT_TRUE(handled.empty());

    EXPECT_FALSE(app.run([] { throw EDatabaseError("ORA-01400", 1400); }));
    EXPECT_TRUE(app.run([] {}));
    EXPECT_EQ(handled, std::vector<std::string>{"ORA-01400"});
}

TEST(ApplicationTest, DefaultReportWhenNoHandlerAndHandlerFailures) {
    Application app;
    app.handleException(std::make_exception_ptr(EConvertError("bad value")));
    EXPECT_EQ(app.lastDefaultReport(), "bad value");
    app.onException = [](const std::exception&) { throw std::runtime_error("handler broke"); };
    EXPECT_NO_THROW(app.handleException(std::make_exception_ptr(std::logic_error("x"))));
    EXPECT_EQ(app.lastDefaultReport(), "handler broke");
    app.handleException(std::make_exception_ptr(EAbort()));
    EXPECT_EQ(app.lastDefaultReport(), "handler broke");
}

}  // namespace
}  // namespace quelm
