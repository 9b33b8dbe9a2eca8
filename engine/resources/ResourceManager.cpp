/*
 * Owns the game's sprites, sounds and music in tables filled from the front, where a count
 * separates the entries in use from the spare slots. Each load checks for room, reads the file
 * into the next slot and raises the count only on success, so a failed load leaves nothing to be
 * found. Lookups scan the used entries in order and return a bare pointer that the manager still
 * owns, or null. Sprites follow startUp and shutDown, while sounds and music outlast both.
 */
#include "engine/resources/ResourceManager.hpp"

#include "engine/core/LogManager.hpp"
#include "engine/display/Color.hpp"
#include "engine/resources/AudioBackend.hpp"
#include "engine/resources/SpriteFileReader.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zp {

namespace {

// Indexed by Color: the words come in the colours' own order.
constexpr std::array<const char*, 8> kColorWords = {"black", "red",     "green", "yellow",
                                                    "blue",  "magenta", "cyan",  "white"};

// The whole line must match, case included: "red" is index 1 and becomes the Color with value 1.
// An unknown or empty word is logged but does not fail the load; the sprite turns white.
Color colorOfWord(const std::string& word)
{
    for (std::size_t i = 0; i < kColorWords.size(); ++i)
        if (word == kColorWords[i])
            return static_cast<Color>(i);
    LogManager::instance().logMessage("zp::ResourceManager::loadSprite(): Invalid Color: %s", word.c_str());
    return Color::White;
}

// Every row of an accepted sprite must fit in what the reader keeps of a line.
static_assert(ResourceManager::kMaxFrameCells <= static_cast<long long>(detail::SpriteFileReader::kMaxKeptLength));

// The log format prints lengths with %d, which needs an int, so a longer length is capped at the
// largest int instead of wrapping.
int reportedLength(std::size_t length)
{
    return static_cast<int>(std::min<std::size_t>(length, std::numeric_limits<int>::max()));
}

// Runs before the sprite is created, so no allocation depends on an unchecked header number. A
// header of 65536 x 65536 shows why 64 bits matter: the product is 2^32, which 32 bits would cut
// to 0.
bool sizeInRange(int frameCount, int width, int height)
{
    LogManager& log = LogManager::instance();
    if (frameCount < 0 || frameCount > ResourceManager::kMaxSpriteFrames) {
        log.logMessage("zp::ResourceManager::loadSprite(): Error: Frame count %d out of range", frameCount);
        return false;
    }
    // Negative sizes cost nothing: a negative height reads no rows, and a negative width fails
    // at the first row, as no row has a negative length.
    if (width < 0 || height < 0)
        return true;
    // In 64 bits: an int product of two large header numbers can wrap to a small one. Rows are
    // read even when they hold no cell, so a width of 0 counts as 1: a tiny file must not make
    // the loader read billions of empty rows.
    const long long frameCells = static_cast<long long>(std::max(width, 1)) * height;
    if (frameCells > ResourceManager::kMaxFrameCells) {
        log.logMessage("zp::ResourceManager::loadSprite(): Error: Frame size %d x %d out of range", width, height);
        return false;
    }
    // The earlier limits keep this product at 2^36 or less, so it cannot overflow. With frames of
    // 2^20 cells, 16 frames just fit and 17 are refused.
    if (frameCells * frameCount > ResourceManager::kMaxSpriteCells) {
        log.logMessage("zp::ResourceManager::loadSprite(): Error: Sprite size %d frames of %d x %d out of range",
                       frameCount, width, height);
        return false;
    }
    return true;
}

} // namespace

ResourceManager::ResourceManager()
{
    detail::prepareAudioBackend(); // before the first SFML audio object
    sounds = std::make_unique<std::array<Sound, kMaxSounds>>();
    // Every slot gets its object here, which is why the music methods dereference entries without
    // a null check.
    for (auto& slot : music)
        slot = std::make_unique<Music>();
}

ResourceManager& ResourceManager::instance()
{
    // Built on the first call, so that call also prepares the audio backend.
    static ResourceManager manager;
    return manager;
}

int ResourceManager::startUp()
{
    // Moving the owning pointer leaves the Sprite at its address, so pointers handed out earlier
    // still work although findSprite no longer sees them.
    for (int i = 0; i < spriteCount; ++i)
        if (auto& sprite = sprites[static_cast<std::size_t>(i)])
            retiredSprites.push_back(std::move(sprite));
    spriteCount = 0;
    started = true;
    return 0;
}

// Every sprite pointer handed out so far dangles after this, including those to sprites retired by
// an earlier startUp. Objects must let go of them first.
void ResourceManager::shutDown()
{
    for (int i = 0; i < spriteCount; ++i)
        sprites[static_cast<std::size_t>(i)].reset();
    spriteCount = 0;
    retiredSprites.clear();
    started = false;
}

// Labels are not checked for duplicates: a second sprite with the same label takes a slot and
// counts, but findSprite keeps returning the first.
int ResourceManager::loadSprite(std::string filename, std::string label)
{
    LogManager& log = LogManager::instance();
    log.logMessage("Loading '%s' from file '%s'", label.c_str(), filename.c_str());
    if (spriteCount >= kMaxSprites) {
        log.logMessage("zp::ResourceManager::loadSprite(): Sprite Array Full");
        return -1;
    }
    std::unique_ptr<Sprite> sprite = readSpriteFile(filename);
    if (!sprite)
        return -1;
    sprite->setLabel(label);
    sprites[static_cast<std::size_t>(spriteCount)] = std::move(sprite);
    ++spriteCount;
    return 0;
}

// Expects one value per line: frame count, width, height, slowdown and colour, then height rows
// for each frame in turn. The sprite stays local until every row has passed, so an early return
// frees it and leaves the table untouched.
std::unique_ptr<Sprite> ResourceManager::readSpriteFile(const std::string& filename)
{
    detail::SpriteFileReader file(filename);
    if (!file.isGood()) {
        LogManager::instance().logMessage("zp::ResourceManager::loadSprite(): Error: File %s could not be read.",
                                          filename.c_str());
        return nullptr;
    }

    int frameCount = 0, width = 0, height = 0, slowdown = 0;
    try {
        frameCount = file.readHeaderNumber();
        width = file.readHeaderNumber();
        height = file.readHeaderNumber();
        slowdown = file.readHeaderNumber();
    } catch (const std::invalid_argument&) {
        return nullptr; // already logged, file closed
    }
    std::string line;
    file.readLine(line);
    const Color color = colorOfWord(line);
    if (!sizeInRange(frameCount, width, height)) {
        file.close();
        return nullptr;
    }

    auto sprite = std::make_unique<Sprite>(frameCount);
    sprite->setWidth(width);
    sprite->setHeight(height);
    sprite->setSlowdown(slowdown);
    sprite->setColor(color);

    int frameLine = 0;
    for (int frame = 0; frame < frameCount; ++frame) {
        std::string characters;
        for (int row = 0; row < height; ++row) {
            // Past the end of the file this returns the last line and its length again, so missing
            // rows pass the check below if that last line has the right width.
            const std::size_t length = file.readLine(line);
            ++frameLine;
            // A negative width converts to a huge unsigned value and never matches. Once a length
            // does match, the line is complete, because an accepted width is no larger than what
            // the reader keeps.
            if (length != static_cast<std::size_t>(width)) {
                LogManager::instance().logMessage(
                    "zp::ResourceManager::loadSprite(): Error reading line %d: Length was %d, expected %d.\n\t%d: %s",
                    frameLine, reportedLength(length), width, frameLine, line.c_str());
                file.close();
                return nullptr;
            }
            characters += line;
        }
        sprite->addFrame(Frame(width, height, std::move(characters)));
    }
    file.close();
    return sprite;
}

Sprite* ResourceManager::findSprite(std::string label) const
{
    for (int i = 0; i < spriteCount; ++i) {
        Sprite* sprite = sprites[static_cast<std::size_t>(i)].get();
        if (sprite != nullptr && sprite->getLabel() == label)
            return sprite;
    }
    return nullptr;
}

int ResourceManager::loadSound(std::string filename, std::string label)
{
    if (soundCount >= kMaxSounds) {
        LogManager::instance().logMessage("zp::ResourceManager::loadSound(): Error: Sound Array Full");
        return -1;
    }
    // The slot is not counted yet, so after a failed load the next call uses the same one again.
    Sound& slot = (*sounds)[static_cast<std::size_t>(soundCount)];
    if (slot.loadSound(filename) == -1) {
        LogManager::instance().logMessage("zp::ResourceManager::loadSound(): Unable to load from file");
        return -1;
    }
    slot.setLabel(label);
    ++soundCount;
    return 0;
}

Sound* ResourceManager::findSound(std::string label) const
{
    for (int i = 0; i < soundCount; ++i) {
        Sound& sound = (*sounds)[static_cast<std::size_t>(i)];
        if (sound.getLabel() == label)
            return &sound;
    }
    return nullptr;
}

int ResourceManager::loadMusic(std::string filename, std::string label)
{
    if (musicCount >= kMaxMusic) {
        LogManager::instance().logMessage("zp::ResourceManager::loadMusic(): Error: Music Array Full");
        return -1;
    }
    // This may be a slot that removeMusic freed, still holding its old piece and label; a
    // successful load replaces both.
    Music& slot = *music[static_cast<std::size_t>(musicCount)];
    if (slot.loadMusic(filename) == -1) {
        LogManager::instance().logMessage("zp::ResourceManager::loadMusic(): Unable to load from file");
        return -1;
    }
    slot.setLabel(label);
    ++musicCount;
    return 0;
}

Music* ResourceManager::findMusic(std::string label) const
{
    for (int i = 0; i < musicCount; ++i) {
        Music* entry = music[static_cast<std::size_t>(i)].get();
        if (entry->getLabel() == label)
            return entry;
    }
    return nullptr;
}

int ResourceManager::removeMusic(std::string label)
{
    const auto first = music.begin();
    const auto inUse = first + musicCount;
    // The search stops at the entries in use, so the label left on a removed slot is not found
    // again.
    const auto found = std::find_if(first, inUse, [&](const auto& entry) { return entry->getLabel() == label; });
    if (found == inUse)
        return -1;
    // The removed slot goes to the end of the entries in use: the next load opens its file there.
    std::rotate(found, found + 1, inUse);
    --musicCount;
    return 0;
}

} // namespace zp
