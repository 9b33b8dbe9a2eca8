#include "game/Level.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/EngineConstants.hpp"
#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/display/ViewObject.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/LevelFileLimits.hpp"
#include "game/LevelLine.hpp"
#include "game/MenuScene.hpp"
#include "game/Note.hpp"
#include "game/NoteHitEvent.hpp"
#include "game/NoteLeftEvent.hpp"
#include "game/NoteZone.hpp"
#include "game/Player.hpp"
#include "game/ZonePositions.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace ttj {

namespace {
constexpr const char* kLevelType = "Level";
constexpr const char* kScoreLabel = "Score: ";
constexpr const char* kRemainingLabel = "Remaining Notes: ";
constexpr const char* kTotalLabel = "Total Notes: ";
constexpr zp::Color kHudColor = zp::Color::Green;
constexpr std::array<zp::Key, kZoneCount> kZoneKeys = {zp::Key::E, zp::Key::F, zp::Key::J, zp::Key::I};

void addToCurrentScene(zp::Object* object)
{
    if (zp::Scene* scene = zp::GameManager::instance().getCurrentScene())
        scene->addObject(object);
}

zp::ViewObject* makeHudView(const char* label, zp::ViewLocation location)
{
    auto* view = new zp::ViewObject;
    view->setLabel(label);
    view->setLocation(location);
    view->setColor(kHudColor);
    addToCurrentScene(view);
    return view;
}

// Lines outside the grammar reported one by one; any further ones are counted in one line.
constexpr int kMaxSkipReports = 20;

// A pipe would block the game until someone writes to it, and a folder only fails at the
// first read: only a regular file of a sensible size is opened. Anything else stays closed
// and so reads as an empty file.
std::ifstream openLevelFile(const std::string& path)
{
    const std::filesystem::path name = zp::dataPath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    if (!error && size > kMaxLevelFileBytes) {
        zp::LogManager::instance().logMessage("Level::loadFile(): File '%s' is too large: %llu bytes, at most %llu",
                                              path.c_str(), static_cast<unsigned long long>(size),
                                              static_cast<unsigned long long>(kMaxLevelFileBytes));
        return {};
    }
    return std::ifstream(name);
}

// A line read up to its line feed, without the carriage return some editors put before it.
bool readLine(std::istream& file, std::string& line)
{
    if (!std::getline(file, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}
} // namespace

Level::Level()
{
    setType(kLevelType);
    buildScreen();
}

void Level::buildScreen()
{
    scoreView = makeHudView(kScoreLabel, zp::ViewLocation::TopRight);
    scoreView->setValue(score);
    remainingView = makeHudView(kRemainingLabel, zp::ViewLocation::TopLeft);
    totalView = makeHudView(kTotalLabel, zp::ViewLocation::BottomLeft);

    const zp::Box& view = zp::WorldManager::instance().getView();
    computeZonePositions(view);
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        const std::size_t index = static_cast<std::size_t>(zone - 1);
        auto* noteZone = new NoteZone(zone, zonePositions[index]);
        noteZone->setKey(kZoneKeys[index]);
        noteZone->setLevel(this);
        addToCurrentScene(noteZone);
    }

    auto* player = new Player;
    // Against the bottom edge of the view.
    player->setPosition(zp::Vector{0.5f * view.width, view.height - static_cast<float>(player->figureHeight() / 2)});
    addToCurrentScene(player);
}

int Level::draw()
{
    return 0;
}

int Level::loadFile(const std::string& path)
{
    spawnedNotes = std::make_unique<zp::ObjectList>();
    // A file that cannot be opened reads as an empty one: no music, no notes.
    std::ifstream file = openLevelFile(path);
    std::string musicFile;
    readLine(file, musicFile);
    zp::ResourceManager::instance().loadMusic(kLevelMusicFolder + musicFile, kMusicLabel);
    readNotes(file, path);

    totalView->setValue(noteCount);
    notesRemaining = noteCount;
    remainingView->setValue(notesRemaining);
    if (notesRemaining <= 0)
        advanceEndCount();
    startMusic();
    return 0;
}

void Level::readNotes(std::istream& file, const std::string& path)
{
    zp::LogManager& log = zp::LogManager::instance();
    std::string line;
    int skipped = 0;
    // The music takes line 1.
    for (int lineNumber = 2; readLine(file, line); ++lineNumber) {
        const LevelLine note = LevelLine::parse(line);
        if (!note.isNote()) {
            if (++skipped <= kMaxSkipReports)
                log.logMessage("Level::loadFile(): Skipped line %d of '%s': %s", lineNumber, path.c_str(),
                               note.faultText());
            continue;
        }
        ++noteCount;
        schedule[note.frameCount].push_back(note.zone);
    }
    if (skipped > kMaxSkipReports)
        log.logMessage("Level::loadFile(): Skipped %d more lines of '%s'", skipped - kMaxSkipReports, path.c_str());
}

void Level::startMusic()
{
    // Played once: a level that outlasts its music goes on in silence.
    if (zp::Music* music = zp::ResourceManager::instance().findMusic(kMusicLabel))
        music->playOnce();
}

int Level::handleEvent(const zp::Event& event)
{
    if (const auto* left = event.as<NoteLeftEvent>()) {
        if (forgetNote(left->noteId))
            countResolvedNote();
    } else if (const auto* hit = event.as<NoteHitEvent>()) {
        if (forgetNote(hit->noteId)) {
            countResolvedNote();
            countHit();
        }
    } else if (event.isA(zp::kStepEvent)) {
        spawnDueNotes();
        if (finished)
            advanceEndCount();
        ++levelFrame;
    } else if (const auto* keyboard = event.as<zp::EventKeyboard>()) {
        if (keyboard->action == zp::KeyAction::Pressed && keyboard->key == zp::Key::Escape)
            returnToMenu();
    }
    return 0;
}

bool Level::forgetNote(int noteId)
{
    if (!spawnedNotes)
        return false;
    // The list holds live notes only, so each entry may be asked for its id.
    for (zp::Object* note : *spawnedNotes) {
        if (note->getId() == noteId) {
            spawnedNotes->remove(note);
            return true;
        }
    }
    return false;
}

void Level::countResolvedNote()
{
    --notesRemaining;
    remainingView->setValue(notesRemaining);
    if (notesRemaining <= 0)
        advanceEndCount();
}

void Level::countHit()
{
    // Every hit is worth one point; misses and empty presses cost nothing.
    ++notesHit;
    score = notesHit;
    scoreView->setValue(score);
}

void Level::spawnDueNotes()
{
    const int due = levelFrame + kNoteTravelFrames;
    const auto entry = schedule.find(due);
    if (entry == schedule.end())
        return;
    int unplayable = 0;
    for (const int zone : entry->second) {
        // The full world would not take the note in: it would never move, never leave and
        // never be deleted, and the level could not end.
        if (zp::WorldManager::instance().getUpdates().isFull()) {
            ++unplayable;
            continue;
        }
        zp::LogManager::instance().logMessage("Spawned Note with FrameCount %d on frame %d", due, levelFrame);
        auto* note = new Note(zone);
        if (spawnedNotes && !spawnedNotes->isFull())
            spawnedNotes->append(note);
        addToCurrentScene(note);
    }
    if (unplayable > 0)
        countUnplayable(unplayable, due);
}

void Level::countUnplayable(int notes, int frameCount)
{
    zp::LogManager::instance().logMessage(
        "Level::spawnDueNotes(): World full: %d notes with FrameCount %d counted as missed", notes, frameCount);
    notesRemaining -= notes;
    remainingView->setValue(notesRemaining);
    if (notesRemaining <= 0)
        advanceEndCount();
}

void Level::advanceEndCount()
{
    finished = true;
    ++endCount;
    if (endCount >= kEndCounts)
        returnToMenu();
}

void Level::returnToMenu()
{
    zp::GameManager::instance().switchToScene(MenuScene::instance());
}

} // namespace ttj
