#include "platform/ui/sound.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "platform/ui/beep.h"
#include "platform/ui/service_slot.h"

extern char** environ;

namespace quelm::ui {

namespace {
ServiceSlot<SoundPlayer>& slot() {
    static SystemSoundPlayer real;
    static ServiceSlot<SoundPlayer> instance(real);
    return instance;
}
}  // namespace

void SystemSoundPlayer::play(const std::filesystem::path& file) {
    const std::string path = file.string();
    char program[] = "aplay";
    char quiet[] = "-q";
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    char* argv[] = {program, quiet, name.data(), nullptr};
    // An intermediate child starts the player and leaves at once, so the
    // player is never waited for and leaves no zombie behind.
    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        pid_t player = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnp(&player, program, &actions, nullptr, argv, environ);
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

SoundPlayer& soundPlayer() { return slot().get(); }
SoundPlayer* setSoundPlayer(SoundPlayer* player) { return slot().set(player); }

void PlaySoundFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!file.empty() && std::filesystem::is_regular_file(file, error)) soundPlayer().play(file);
    else Beep();
}

}  // namespace quelm::ui
