#pragma once

#include "engine/core/Manager.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/resources/Music.hpp"
#include "engine/resources/Sound.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zp {

/// Keeps every sprite, sound and piece of music in fixed tables and hands them out by label
/// (exact comparison, first match wins).
class ResourceManager : public Manager {
public:
    static constexpr int kMaxSprites = 500;
    static constexpr int kMaxSounds = 50;
    static constexpr int kMaxMusic = 50;
    /// Limits on what a sprite file may ask for, so a damaged header cannot demand a huge
    /// allocation. The total matters too: missing rows repeat the file's last line, so a tiny
    /// file could otherwise fill every frame of a large sprite.
    static constexpr int kMaxSpriteFrames = 1 << 16;
    static constexpr long long kMaxFrameCells = 1 << 20;
    static constexpr long long kMaxSpriteCells = 1 << 24;

    static ResourceManager& instance();

    // Empties the sprite table; sprites loaded before stay valid, unfound, until shutDown.
    int startUp() override;
    /// Frees the sprites; sounds and music stay loaded.
    void shutDown() override;

    /// Reads a sprite file; every format error is logged and nothing is stored.
    int loadSprite(std::string filename, std::string label);
    Sprite* findSprite(std::string label) const;

    int loadSound(std::string filename, std::string label);
    Sound* findSound(std::string label) const;

    int loadMusic(std::string filename, std::string label);
    /// Use at once, do not keep: removeMusic reorders the table.
    Music* findMusic(std::string label) const;
    /// Drops the first entry with label; later entries keep their own music and label.
    int removeMusic(std::string label);

    int getSpriteCount() const { return spriteCount; }
    int getSoundCount() const { return soundCount; }
    int getMusicCount() const { return musicCount; }

private:
    ResourceManager();

    std::unique_ptr<Sprite> readSpriteFile(const std::string& filename);

    std::array<std::unique_ptr<Sprite>, kMaxSprites> sprites;
    int spriteCount = 0;
    // Sprites of an earlier startUp, no longer found but perhaps still held by objects: a
    // sprite pointer stays valid until shutDown.
    std::vector<std::unique_ptr<Sprite>> retiredSprites;
    // Slots are made once and never move: SFML keeps pointers into a loaded Sound, and a
    // playing Music must not be moved, so removeMusic reorders the owning pointers instead.
    std::unique_ptr<std::array<Sound, kMaxSounds>> sounds;
    int soundCount = 0;
    std::array<std::unique_ptr<Music>, kMaxMusic> music;
    int musicCount = 0;
};

} // namespace zp
