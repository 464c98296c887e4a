#include "platform/ui/sound.h"

#include <system_error>

#include "platform/core/detached_program.h"
#include "platform/core/exceptions.h"
#include "platform/ui/beep.h"
#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {
ServiceSlot<SoundPlayer>& slot() {
    static SystemSoundPlayer real;
    static ServiceSlot<SoundPlayer> instance(real);
    return instance;
}
}  // namespace

void SystemSoundPlayer::play(const std::filesystem::path& file) {
    // A missing player only means no sound.
    try {
        StartDetachedProgram({"aplay", "-q", file.string()}, ProgramOutput::Discarded);
    } catch (const Exception&) {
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
