#pragma once

#include <filesystem>

namespace ttj {

// The player's settings, kept in $XDG_CONFIG_HOME/thump-tap-jab/settings as "name = value" lines.
// The file is written only when a setting changes; until then every setting has its default.
class Settings {
public:
    // How much later than the game hears a beat the player presses on it, in milliseconds; the
    // game plays its music that much earlier. Positive: the player presses late.
    static constexpr int kDefaultAudioOffsetMs = 0;
    // Beyond a third of a second either way the figure is a mistake, not a player.
    static constexpr int kMinAudioOffsetMs = -300;
    static constexpr int kMaxAudioOffsetMs = 300;
    static constexpr const char* kAudioOffsetName = "audio-offset-ms";

    // The player's settings file; empty when there is no folder for it.
    static std::filesystem::path file();
    // Reads the file: a missing file gives the defaults silently; a malformed or out-of-range value
    // is logged and replaced by its default or its nearest limit.
    static Settings load();

    int getAudioOffsetMs() const { return audioOffsetMs; }
    // Clamped to the limits.
    void setAudioOffsetMs(int milliseconds);
    // Writes every setting, creating the folder when needed; false (and a log line) on failure.
    bool save() const;

private:
    void readValue(const std::string& name, const std::string& value, const std::filesystem::path& path);

    int audioOffsetMs = kDefaultAudioOffsetMs;
};

} // namespace ttj
