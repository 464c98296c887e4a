// Forms: modal flows through the scripted driver, the close handshake,
// activation, release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace quelm::ui {
namespace {

using testing::UiTest;

// A small dialog: a name box and OK/Cancel buttons that clear the active
// control (posting any pending edit) and then set the modal result.
class NameDialog : public Form {
public:
    explicit NameDialog(Component* owner, std::string name = "F_Name") : Form(owner, std::move(name)) {
        setKeyPreview(true);
        edtName = &create<Edit>(*this, this, "edtName");
        btnOk = &create<SpeedButton>(*this, this, "SpeedButton2");
        btnCancel = &create<SpeedButton>(*this, this, "SpeedButton1");
        btnOk->onClick = [this](Component*) {
            setActiveControl(nullptr);
            setModalResult(ModalResult::Ok);
        };
        btnCancel->onClick = [this](Component*) {
            setActiveControl(nullptr);
            setModalResult(ModalResult::Cancel);
        };
        // The handlers are assigned during construction, yet the first test sees "create", so
        // onCreate fires only after this point.
        onCreate = [this](Component*) { events.push_back("create"); };
        onShow = [this](Component*) { events.push_back("show"); };
        onActivate = [this](Component*) { events.push_back("activate"); };
        onHide = [this](Component*) { events.push_back("hide"); };
        onDestroy = [this](Component*) { events.push_back("destroy"); };
    }
    Edit* edtName;
    SpeedButton *btnOk, *btnCancel;
    std::vector<std::string> events;
};

// The script runs inside showModal, when the form is already modal and its name box is active. The
// click on OK sets the result that showModal then returns.
TEST_F(UiTest, ShowModalRunsTheScriptAndReturnsItsModalResult) {
    auto dialog = makeForm<NameDialog>();
    // The script has to be registered before showModal, which looks it up by the form's name.
    services.modal.expect("F_Name", [](Form& f) {
        auto& d = static_cast<NameDialog&>(f);
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.activeControl(), d.edtName);
        d.edtName->userType("Maria");
        d.btnOk->userClick();
    });
    EXPECT_EQ(dialog->showModal(), ModalResult::Ok);
    EXPECT_EQ(dialog->edtName->text(), "Maria");
    EXPECT_FALSE(dialog->visible());
    EXPECT_FALSE(dialog->isModal());
    // There is no "destroy" here because the form is hidden, not freed, when showModal returns.
    EXPECT_EQ(dialog->events, (std::vector<std::string>{"create", "show", "activate", "hide"}));
    EXPECT_EQ(services.modal.shownForms(), std::vector<std::string>{"F_Name"});
}

TEST_F(UiTest, TheCloseHandshakeMayVetoAndAFailingCloseIsReported) {
    auto dialog = makeForm<NameDialog>();
    int asked = 0;
    // The first request is vetoed and the second throws. The third matches neither branch, keeps
    // the default action and lets the form close.
    dialog->onClose = [&](Component*, CloseAction& action) {
        ++asked;
        if (asked == 1) action = CloseAction::None;       // "Cancel keeps the form open"
        if (asked == 2) throw Exception("save failed");   // reported, form stays open
    };
    services.modal.expect("F_Name", [](Form& f) {
        f.close();
        EXPECT_FALSE(f.modalFinished());
        EXPECT_EQ(f.modalResult(), ModalResult::None);
        f.close();
        EXPECT_FALSE(f.modalFinished());
        // Setting a modal result goes through onClose as well, which makes this the third request.
        f.setModalResult(ModalResult::Yes);
    });
    EXPECT_EQ(dialog->showModal(), ModalResult::Yes);
    EXPECT_EQ(asked, 3);
    // The exception went to the application's handler and not to the caller of close, which is why
    // the script could carry on after it.
    EXPECT_EQ(handled, std::vector<std::string>{"save failed"});
}

// Both ways to break the modal contract are covered: no script for the form, and a script that
// ends without closing it. Each throws and also records an entry, so the entries are cleared in
// between to keep the second message at index 0.
TEST_F(UiTest, AModalFormNobodyExpectedFailsTheTest) {
    auto dialog = makeForm<NameDialog>();
    EXPECT_THROW(dialog->showModal(), UnexpectedInteraction);
    EXPECT_FALSE(dialog->visible());
    ASSERT_EQ(services.failures.entries().size(), 1u);
    EXPECT_EQ(services.failures.entries()[0], "form F_Name was shown modally and no script expected it");
    services.failures.clear();

    services.modal.expect("F_Name", [](Form&) {});  // leaves it open
    EXPECT_THROW(dialog->showModal(), UnexpectedInteraction);
    EXPECT_EQ(services.failures.entries().at(0), "form F_Name is still open after its script");
    services.failures.clear();
}

TEST_F(UiTest, TheCallerIsActivatedAgainAfterAModalChildAndChildrenNest) {
    auto parent = makeForm<NameDialog>(std::string("F_Parent"));
    auto child = makeForm<NameDialog>(std::string("F_Child"));
    parent->show();
    // Drops the events of the first show, so that the single "activate" checked below can only
    // come from the child closing.
    parent->events.clear();
    auto& open = create<Button>(*parent, parent.get(), "B_Open");
    ModalResult result = ModalResult::None;
    // The handler stays inside showModal until the child's script has ended, so result is set by
    // the time userClick returns.
    open.onClick = [&](Component*) { result = child->showModal(); };
    services.modal.expect("F_Child", [&](Form& f) {
        // While the child is modal the parent takes no input, and activating it by hand throws.
        EXPECT_FALSE(parent->acceptsInput());
        EXPECT_THROW(parent->activate(), Exception);
        static_cast<NameDialog&>(f).btnCancel->click();
    });
    open.userClick();
    EXPECT_EQ(result, ModalResult::Cancel);
    EXPECT_TRUE(parent->isActive());
    EXPECT_EQ(parent->activeControl(), &open);
    EXPECT_EQ(parent->events, std::vector<std::string>{"activate"});
    EXPECT_THROW(parent->showModal(), Exception);  // already visible
}

TEST_F(UiTest, ReleaseFreesTheFormThroughItsOwnerAtTheNextSafePoint) {
    std::vector<std::string> events;
    {
        // The application owns this form, not a form pointer, so releasing it has to remove it
        // from the application too.
        Form& form = createForm<NameDialog>(application(), "F_Released");
        // Replaces the handler set by the constructor. It captures events by reference, so that
        // vector is declared outside the block and outlives the form.
        form.onDestroy = [&](Component*) { events.push_back("destroy"); };
        form.show();
        form.onClose = [](Component*, CloseAction& action) { action = CloseAction::Free; };
        form.close();
        EXPECT_FALSE(form.visible());
        // Closing with Free hides the form at once but only schedules its destruction, so the form
        // can still be found here.
        EXPECT_NE(screen().findForm("F_Released"), nullptr);
    }
    // The form is destroyed in this call. The block above ends first so that its reference cannot
    // be used afterwards.
    processMessages();
    EXPECT_EQ(events, std::vector<std::string>{"destroy"});
    EXPECT_EQ(screen().findForm("F_Released"), nullptr);
    EXPECT_EQ(application().findComponent("F_Released"), nullptr);
}

TEST_F(UiTest, AFormPointerRunsOnDestroyWhenItFreesTheForm) {
    std::vector<std::string> events;
    {
        auto form = makeForm<NameDialog>();
        // The handler runs at the closing brace, when the form pointer goes out of scope, so
        // events must live outside the block.
        form->onDestroy = [&](Component*) { events.push_back("destroy"); };
    }
    EXPECT_EQ(events, std::vector<std::string>{"destroy"});
}

TEST_F(UiTest, TheHeadlessDriverCancelsAFormNobodyCanAnswer) {
    std::ostringstream log;
    HeadlessModalDriver real(log);
    // The previous driver is kept and put back at the end, because the one installed here is a
    // local and would leave a dangling pointer.
    ModalDriver* previous = setModalDriver(&real);
    auto dialog = makeForm<NameDialog>();
    // Nothing can answer the form at this point, so the driver cancels it and writes its name to
    // the log.
    EXPECT_EQ(dialog->showModal(), ModalResult::Cancel);
    EXPECT_NE(log.str().find("F_Name"), std::string::npos);
    // A timer may still answer it.
    auto& timer = dialog->make<Timer>("Timer1");
    timer.setInterval(3000);
    timer.onTimer = [&](Component*) { dialog->setModalResult(ModalResult::Ok); };
    EXPECT_EQ(dialog->showModal(), ModalResult::Ok);
    // The manual clock stands at the timer's due time, so the driver moved it there instead of
    // waiting in real time.
    EXPECT_EQ(services.clock.nowMs(), 3000);
    setModalDriver(previous);
}

}  // namespace
}  // namespace quelm::ui
