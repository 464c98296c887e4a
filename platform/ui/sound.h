#pragma once
// The sound service: plays a sound file. Real implementation
// (SystemSoundPlayer): starts the system's player ("aplay -q FILE") with an
// argument vector and does not wait for it; a player that cannot start or
// fails is ignored. Tests and scripts install RecordingSoundPlayer.
#include <filesystem>
#include <string>
#include <vector>

namespace quelm::ui {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing file (which exists); never raises.
    virtual void play(const std::filesystem::path& file) = 0;
};

class SystemSoundPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override { played_.push_back(file.string()); }
    // The files played, in order.
    const std::vector<std::string>& played() const { return played_; }

private:
    std::vector<std::string> played_;
};

SoundPlayer& soundPlayer();
// Installs a replacement (nullptr: the real one); returns the previous replacement.
SoundPlayer* setSoundPlayer(SoundPlayer* player);

// Plays file through the current sound service when it exists, else sounds
// the default beep (Beep). Never raises.
void PlaySoundFile(const std::filesystem::path& file);

}  // namespace quelm::ui
