// A file a print or an export writes: it takes the place of the file there
// whole (a new file renamed over it), a new one takes the umask and a
// replaced one keeps its mode, and a link, device or pipe in its place is
// written through only when it and its folder are the user's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"
#include "support/another_user.h"
#include "support/file_content.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using quelm::EInOutError;
using quelm::OutputFile;
using quelm::writeOutputFile;
using quelm::testing_support::kNobody;
using quelm::testing_support::readFile;
using quelm::testing_support::ScratchFolder;
using quelm::testing_support::writeFile;

std::string contentOf(const fs::path& file) { return readFile(file.string()); }

ino_t inodeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

mode_t modeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::string messageOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const EInOutError& e) {
        return e.what();
    }
    return "(written)";
}

// The process's umask for the test's time.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(OutputFile, TakesThePlaceOfAFileWholeAndWritesThroughTheUsersOwnLink) {
    const ScratchFolder folder;
    const fs::path job = folder / "print.prn";
    writeOutputFile(job, std::string(5000, 'a'));  // none there yet
    writeOutputFile(job, "short");
    EXPECT_EQ(contentOf(job), "short");

    // The link stays; its target gets the new content as a new file.
    const fs::path target = folder / "target.pdf";
    const fs::path link = folder / "print.pdf";
    writeOutputFile(target, "old preview, longer than the new one");
    const ino_t before = inodeOf(target);
    fs::create_symlink(target, link);
    writeOutputFile(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_NE(inodeOf(target), before) << "replaced, not written over in place";

    // A device is written in place: nothing is made beside it.
    fs::create_symlink("/dev/null", folder / "descarte.prn");
    {
        OutputFile device(folder / "descarte.prn");
        EXPECT_TRUE(device.writesInPlace());
        device.write("job");
        device.commit();
    }
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"descarte.prn", "print.pdf", "print.prn", "target.pdf"}))
        << "no file left beside the others";

    EXPECT_EQ(messageOf([&] { writeOutputFile(folder / "missing" / "print.prn", "x"); }),
              "Cannot write the file " + (folder / "missing" / "print.prn").string() + ": No such file or directory");
    fs::create_directory(folder / "pasta.pdf");
    EXPECT_EQ(messageOf([&] { writeOutputFile(folder / "pasta.pdf", "x", "the PDF preview"); }),
              "Cannot write the PDF preview " + (folder / "pasta.pdf").string() + ": Is a directory");
}

TEST(OutputFile, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode) {
    const ScratchFolder folder;
    const struct {
        mode_t umask;
        mode_t earlier;  // 0: no file there yet
        mode_t expected;
    } cases[] = {
        {022, 0, 0644}, {027, 0, 0640}, {002, 0, 0664},
        {022, 0664, 0664}, {077, 0664, 0664}, {022, 0600, 0600}, {000, 0640, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("umask " + std::to_string(c.umask) + ", earlier mode " + std::to_string(c.earlier));
        const fs::path file = folder / ("ordem-" + std::to_string(&c - cases) + ".pdf");
        if (c.earlier != 0) {
            writeFile(file.string(), "earlier");
            ::chmod(file.c_str(), c.earlier);
        }
        const ScopedUmask mask(c.umask);
        writeOutputFile(file, "new");
        EXPECT_EQ(modeOf(file), c.expected);
        EXPECT_EQ(contentOf(file), "new");
    }
    // Through a link: the target's mode.
    writeFile((folder / "alvo.pdf").string(), "earlier");
    ::chmod((folder / "alvo.pdf").c_str(), 0660);
    fs::create_symlink(folder / "alvo.pdf", folder / "link.pdf");
    writeOutputFile(folder / "link.pdf", "new");
    EXPECT_EQ(modeOf(folder / "alvo.pdf"), 0660u);
}

// A link (or pipe) of another user, or one in another user's folder, is not
// written through: the file it leads to stays as it was and nothing is made.
TEST(OutputFile, ALinkOrPipeThatIsNotTheUsersOwnIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make files of another user here";
    const ScratchFolder scratch;
    const fs::path own = scratch / "segredo.txt";
    writeFile(own.string(), "the user's own secret");
    ::chmod(own.c_str(), 0600);
    const fs::path shared = scratch / "compartilhada";
    fs::create_directory(shared);

    // A link that another user planted in a folder of the user's.
    fs::create_symlink(own, shared / "print.prn");
    ASSERT_EQ(::lchown((shared / "print.prn").c_str(), kNobody, kNobody), 0);
    // A pipe of another user.
    ASSERT_EQ(::mkfifo((shared / "print.pdf").c_str(), 0666), 0);
    ASSERT_EQ(::chown((shared / "print.pdf").c_str(), kNobody, kNobody), 0);
    // The user's own link, in a folder of another user.
    const fs::path theirs = scratch / "deles";
    fs::create_directory(theirs);
    fs::create_symlink(own, theirs / "print.prn");
    ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);

    const struct {
        fs::path file;
        const char* reason;
    } cases[] = {
        {shared / "print.prn", "it is a link of another user"},
        {shared / "print.pdf", "it is a pipe of another user"},
        {theirs / "print.prn", "it is a link in a folder of another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        EXPECT_EQ(messageOf([&] { writeOutputFile(c.file, "the printer job"); }),
                  "Cannot write the file " + c.file.string() + ": " + c.reason +
                      ", and only the user's own are written through");
    }
    EXPECT_EQ(contentOf(own), "the user's own secret");
    EXPECT_EQ(modeOf(own), 0600u);
    EXPECT_EQ(namesIn(scratch.path()), (std::set<std::string>{"compartilhada", "deles", "segredo.txt"}));
    EXPECT_EQ(namesIn(shared), (std::set<std::string>{"print.pdf", "print.prn"}));
    EXPECT_EQ(namesIn(theirs), (std::set<std::string>{"print.prn"}));
}

}  // namespace
