// The user's private working folder: made 0700 under TMPDIR, narrowed when
// it is the user's own, refused when it is a link or not a folder. Each
// process's own folder inside it: named before it is made, made with the
// first file, private, its own in a forked child too, made again when
// gone, kept with its files when the process ends; a session that makes
// its folder removes those of ended sessions that are empty or unchanged
// for more than a week, and nothing else.
#include "platform/core/user_temp_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <stdexcept>

#include "platform/core/exceptions.h"
#include "support/aged_files.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm {
namespace {

namespace fs = std::filesystem;
using testing_support::Age;
using testing_support::ScopedEnv;
using testing_support::SetChanged;
using testing_support::ScratchFolder;

std::string OwnName() { return "QUELM-" + std::to_string(getuid()); }

TEST(UserTempFolder, IsMadePrivateUnderTheSystemTemporaryFolder) {
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    const std::string folder = UserTempFolder();
    EXPECT_EQ(folder, (temp / OwnName()).string() + "/");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    // A folder of the user's left open to others is narrowed again.
    chmod((temp / OwnName()).c_str(), 0777);
    EXPECT_EQ(UserTempFolder(), folder);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

// TMPDIR is taken only when it names a folder; anything else gives /tmp,
// whatever the other variables some libraries read (TMP, TEMP) say.
TEST(SystemTempFolder, IsTmpdirWhenItNamesAFolderElseTmp) {
    ScratchFolder scratch;
    std::ofstream(scratch / "a-file") << "x";
    fs::create_directory(scratch / "folder");
    fs::create_directory_symlink(scratch / "folder", scratch / "link");
    const ScopedEnv tmp("TMP", scratch.path().string());
    const ScopedEnv temp("TEMP", scratch.path().string());
    const struct {
        std::optional<std::string> tmpdir;
        std::string expected;
    } cases[] = {
        {(scratch / "folder").string(), (scratch / "folder").string()},
        {(scratch / "link").string(), (scratch / "link").string()},
        {(scratch / "gone").string(), "/tmp"},
        {(scratch / "a-file").string(), "/tmp"},
        {std::string(), "/tmp"},
        {std::nullopt, "/tmp"},
    };
    for (const auto& c : cases) {
        const ScopedEnv tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(SystemTempFolder(), c.expected) << c.tmpdir.value_or("(unset)");
    }
}

TEST(UserTempFolder, ALinkOrAFileInItsPlaceIsRefused) {
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    fs::create_directory(temp / "elsewhere");
    fs::create_directory_symlink(temp / "elsewhere", temp / OwnName());
    try {
        UserTempFolder();
        ADD_FAILURE() << "a link was accepted";
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.what()).find("link simbólico"), std::string::npos) << error.what();
    }
    fs::remove(temp / OwnName());
    { std::ofstream(temp.file(OwnName())) << "x"; }
    EXPECT_THROW(UserTempFolder(), Exception);
}

// A session in a process of its own (a child of the test): it makes its
// folder and writes a document into it (or writes nothing); then it ends
// through exit(), its static objects ended, or, kept running, when end() is
// called.
class ChildSession {
public:
    static constexpr const char* kDocument = "relatorio.pdf";
    static constexpr const char* kContent = "%PDF-1.4 relatório da sessão";

    explicit ChildSession(bool keepRunning = false, bool writes = true) {
        int report[2], hold[2];
        if (pipe(report) != 0 || pipe(hold) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            close(report[0]);
            close(hold[1]);
            const std::string folder = SessionTempFolder();
            if (writes) std::ofstream(folder + kDocument) << kContent;
            if (write(report[1], folder.data(), folder.size()) < 0) _exit(2);
            close(report[1]);
            if (keepRunning)
                for (char c; read(hold[0], &c, 1) > 0;) {
                }
            exit(0);
        }
        close(report[1]);
        close(hold[0]);
        hold_ = hold[1];
        char buffer[512];
        for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
            folder_.append(buffer, static_cast<size_t>(n));
        close(report[0]);
        if (!keepRunning) end();
    }
    ~ChildSession() { end(); }
    ChildSession(const ChildSession&) = delete;
    ChildSession& operator=(const ChildSession&) = delete;

    // The session's folder, with a trailing "/".
    const std::string& folder() const { return folder_; }
    pid_t pid() const { return pid_; }

    // Lets the session end and waits for it; true when it ended normally.
    bool end() {
        if (hold_ >= 0) close(hold_);
        hold_ = -1;
        if (pid_ > 0 && !ended_) {
            int status = 0;
            waitpid(pid_, &status, 0);
            ended_ = true;
            exitedNormally_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        return exitedNormally_;
    }

private:
    pid_t pid_ = -1;
    int hold_ = -1;
    bool ended_ = false;
    bool exitedNormally_ = false;
    std::string folder_;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SessionTempFolder, EachProcessHasItsOwnPrivateFolderThatOutlivesIt) {
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    const std::string folder = SessionTempFolder();
    const std::string prefix = UserTempFolder() + "session-" + std::to_string(getpid()) + "-";
    EXPECT_EQ(folder.rfind(prefix, 0), 0u) << folder;
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(SessionTempFolder(), folder);

    // Another session (a child process) writes under the same name into a
    // folder of its own and ends: folder and document stay, for the
    // program the document was handed to.
    ChildSession other;
    EXPECT_TRUE(other.end());
    ASSERT_FALSE(other.folder().empty());
    EXPECT_NE(other.folder(), folder);
    // Its name records the process and when it started.
    EXPECT_EQ(fs::path(other.folder()).parent_path().parent_path().string() + "/", UserTempFolder());
    EXPECT_TRUE(std::regex_match(fs::path(other.folder()).parent_path().filename().string(),
                                 std::regex("session-" + std::to_string(other.pid()) + "-[0-9]+-[A-Za-z0-9]{6}")))
        << other.folder();
    EXPECT_EQ(fs::status(other.folder()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(Read(other.folder() + ChildSession::kDocument), ChildSession::kContent);
    EXPECT_FALSE(fs::exists(folder + ChildSession::kDocument));

    // Gone (a cleaner took it): made again under its name.
    fs::remove_all(folder);
    EXPECT_EQ(SessionTempFolder(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(SessionTempFolder, IsNamedBeforeItIsMadeAndMadeWithTheFirstFileWrittenIntoIt) {
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    const std::string named = SessionTempFolderName();
    EXPECT_EQ(named.rfind((temp / OwnName()).string() + "/session-" + std::to_string(getpid()) + "-", 0), 0u)
        << named;
    EXPECT_FALSE(fs::exists(named));
    // A file elsewhere makes nothing.
    MakeSessionTempFolderFor((temp / "outro.pdf").string());
    EXPECT_FALSE(fs::exists(named));
    MakeSessionTempFolderFor(named + "relatorio.pdf");
    EXPECT_TRUE(fs::is_directory(named));
    EXPECT_EQ(fs::status(named).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(SessionTempFolder(), named);
    EXPECT_EQ(SessionTempFolderName(), named);

    // Something else under its name is refused, not written through.
    fs::remove(named);
    fs::create_directory(temp / "elsewhere");
    fs::create_directory_symlink(temp / "elsewhere", fs::path(named).parent_path());
    EXPECT_THROW(MakeSessionTempFolderFor(named + "relatorio.pdf"), Exception);
}

TEST(SessionTempFolder, ASessionRemovesOnlyTheFoldersOfEndedSessionsEmptyOrUnchangedForAWeek) {
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    const fs::path user = UserTempFolder();
    auto folderOf = [](const std::string& withSlash) { return fs::path(withSlash).parent_path(); };
    auto makePrivate = [&](const std::string& name, int mode = 0700) {
        const fs::path folder = user / name;
        fs::create_directory(folder);
        chmod(folder.c_str(), static_cast<mode_t>(mode));
        std::ofstream(folder / "documento.docx") << "docx";
        return folder;
    };

    // Ended sessions: one unchanged for 8 days, one whose declaration was
    // saved 6 days ago.
    ChildSession ended;
    ChildSession edited;
    const fs::path endedFolder = folderOf(ended.folder()), editedFolder = folderOf(edited.folder());
    Age(endedFolder, 8);
    std::ofstream(editedFolder / "declaracao.docx") << "editada";
    Age(editedFolder, 8);
    SetChanged(editedFolder / "declaracao.docx", 6);
    // An ended session that wrote nothing into its folder, just now.
    ChildSession emptyEnded(false, false);
    // Running sessions: a child and this process, unchanged for 8 days, and
    // a child that has not written into its folder yet.
    ChildSession running(true);
    ChildSession emptyRunning(true, false);
    const fs::path runningFolder = folderOf(running.folder()), ownFolder = folderOf(SessionTempFolder());
    std::ofstream(ownFolder / "anexo.jpg") << "JPEG";
    Age(runningFolder, 8);
    Age(ownFolder, 8);
    // This process's id given earlier to a process that started at another
    // time; an ended session's folder of the naming without the start.
    const std::string ownStart = std::regex_replace(ownFolder.filename().string(),
                                                    std::regex("session-[0-9]+-([0-9]+)-.*"), "$1");
    const std::string dead = std::to_string(ended.pid());
    const std::string otherStart = std::to_string(std::stoull(ownStart) + 1);
    const fs::path reused = makePrivate("session-" + std::to_string(getpid()) + "-" + otherStart + "-Reuse1");
    const fs::path unnamedStart = makePrivate("session-" + dead + "-Old123");
    // A session folder holding a link to a folder elsewhere: the folder
    // goes, what the link names stays.
    fs::create_directory(temp / "elsewhere");
    std::ofstream(temp / "elsewhere" / "importante.txt") << "fica";
    Age(temp / "elsewhere", 8);
    const fs::path withLink = makePrivate("session-" + dead + "-1-Links1");
    fs::create_directory_symlink(temp / "elsewhere", withLink / "pasta");
    for (const fs::path& folder : {reused, unnamedStart, withLink}) Age(folder, 8);

    // Not the user's private session folders, all unchanged for 8 days.
    const fs::path link = user / ("session-" + dead + "-1-Link01");
    fs::create_directory_symlink(temp / "elsewhere", link);
    const fs::path otherName = makePrivate("documentos");
    const fs::path file = user / ("session-" + dead + "-1-File01");
    std::ofstream(file) << "arquivo";
    const fs::path openMode = makePrivate("session-" + dead + "-1-Mode01", 0755);
    const fs::path otherOwner = makePrivate("session-" + dead + "-1-Owner1");
    const bool chowned = chown(otherOwner.c_str(), 65534, 65534) == 0 &&
                         chown((otherOwner / "documento.docx").c_str(), 65534, 65534) == 0;
    for (const fs::path& each : {otherName, openMode, otherOwner}) Age(each, 8);
    SetChanged(link, 8);
    SetChanged(file, 8);

    // A later session starts and makes its folder.
    ChildSession later;
    EXPECT_TRUE(later.end());

    EXPECT_FALSE(fs::exists(endedFolder));
    EXPECT_FALSE(fs::exists(emptyEnded.folder()));
    EXPECT_TRUE(fs::is_directory(emptyRunning.folder()));
    EXPECT_FALSE(fs::exists(reused));
    EXPECT_FALSE(fs::exists(unnamedStart));
    EXPECT_FALSE(fs::exists(withLink));
    EXPECT_EQ(Read(temp / "elsewhere" / "importante.txt"), "fica");
    EXPECT_EQ(Read(editedFolder / "declaracao.docx"), "editada");
    EXPECT_EQ(Read(editedFolder / ChildSession::kDocument), ChildSession::kContent);
    EXPECT_EQ(Read(runningFolder / ChildSession::kDocument), ChildSession::kContent);
    EXPECT_EQ(Read(ownFolder / "anexo.jpg"), "JPEG");
    EXPECT_EQ(Read(later.folder() + ChildSession::kDocument), ChildSession::kContent);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(otherName / "documento.docx"), "docx");
    EXPECT_EQ(Read(file), "arquivo");
    EXPECT_EQ(Read(openMode / "documento.docx"), "docx");
    if (chowned) {
        EXPECT_EQ(Read(otherOwner / "documento.docx"), "docx");
    }
    // The later child holds the earlier one's end of the pipe: it goes first.
    EXPECT_TRUE(emptyRunning.end());
    EXPECT_TRUE(running.end());
}

TEST(SessionTempFolder, FollowsTheSystemTemporaryFolder) {
    ScratchFolder first, second;
    std::string inFirst;
    {
        ScopedEnv tmpdir("TMPDIR", first.path().string());
        inFirst = SessionTempFolder();
    }
    ScopedEnv tmpdir("TMPDIR", second.path().string());
    const std::string inSecond = SessionTempFolder();
    EXPECT_EQ(inFirst.rfind(first.path().string(), 0), 0u) << inFirst;
    EXPECT_EQ(inSecond.rfind(second.path().string(), 0), 0u) << inSecond;
}

}  // namespace
}  // namespace quelm
