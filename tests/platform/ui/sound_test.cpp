// The sound service: a present file is played, a missing one beeps instead;
// the real player is started and not waited for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/ui/scripted_services.h"
#include "platform/ui/sound.h"

namespace quelm::ui {
namespace {

TEST(SoundTest, PlaysAPresentFileAndBeepsForAMissingOne) {
    ScriptedServices services;
    const auto file = std::filesystem::temp_directory_path() / "quelm_sound_test_Erro.wav";
    std::ofstream(file) << "RIFF";
    PlaySoundFile(file);
    PlaySoundFile(file.parent_path() / "quelm_sound_test_missing.wav");
    PlaySoundFile({});
    std::filesystem::remove(file);
    EXPECT_EQ(services.sounds.played(), std::vector<std::string>{file.string()});
    EXPECT_EQ(services.beeper.count(), 2);
}

TEST(SoundTest, TheSystemPlayerReturnsAtOnceAndIgnoresFailures) {
    const auto file = std::filesystem::temp_directory_path() / "quelm_sound_test_not_a_wave.wav";
    std::ofstream(file) << "not a sound";
    SystemSoundPlayer player;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NO_THROW(player.play(file));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace quelm::ui
