#include "game/Referee.hpp"

#include "engine/core/EngineConstants.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/world/ObjectList.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/BestScores.hpp"
#include "game/EmptyPressEvent.hpp"
#include "game/Judge.hpp"
#include "game/Level.hpp"
#include "game/LevelCatalog.hpp"
#include "game/Note.hpp"
#include "game/NoteHitEvent.hpp"
#include "game/NoteLeftEvent.hpp"
#include "game/NoteZone.hpp"
#include "game/PlayResults.hpp"
#include "game/ZonePositions.hpp"

#include <algorithm>
#include <string>

namespace ttj {

namespace {
constexpr const char* kRefereeType = "Referee";
constexpr const char* kZoneType = "Note Zone";
// Over everything else, like the HUD; it only draws on cells the level leaves free.
constexpr int kRefereeAltitude = 4;
constexpr zp::Color kTallyColor = zp::Color::White;

// Where each zone's word stands, from the zone's centre: three rows up, towards the screen's
// middle for the inner zones and outwards for the outer ones, clear of the notes' paths and the
// striking hands. Early or Late goes on the row below.
constexpr std::array<zp::Vector, kZoneCount> kWordOffsets = {
    {{-3.5f, -3.0f}, {7.5f, -3.0f}, {-7.5f, -3.0f}, {3.5f, -3.0f}}};
// The combo under the remaining notes, the accuracy under the score: row 4, clear of the HUD's
// frames and of the notes fanning out from the top centre.
constexpr float kTallyRow = 4.0f;
constexpr float kComboColumnShare = 1.0f / 6.0f;
constexpr float kAccuracyColumnShare = 5.0f / 6.0f;

const char* timingWord(StrikeTiming timing)
{
    switch (timing) {
    case StrikeTiming::Early: return "Early";
    case StrikeTiming::Late: return "Late";
    case StrikeTiming::OnBeat: break;
    }
    return "";
}

bool overlapsZone(const zp::Object& note, zp::Vector where, const zp::Object& zone)
{
    return zp::boxesOverlap(zp::worldBox(note, where), zp::worldBox(zone));
}
} // namespace

Referee::Referee(const Level& watched, int number) : level(watched), levelNumber(number)
{
    setType(kRefereeType);
    setSolidity(zp::Solidity::Intangible);
    setAltitude(kRefereeAltitude);
    for (zp::Object* object : zp::WorldManager::instance().objectsWithType(kZoneType)) {
        const auto* zone = static_cast<const NoteZone*>(object);
        if (zone->getLevel() == &level && isZoneNumber(zone->getZone()))
            zones[static_cast<std::size_t>(zone->getZone() - 1)] = zone;
    }
}

int Referee::handleEvent(const zp::Event& event)
{
    if (event.isA(zp::kStepEvent))
        step();
    else if (const auto* hit = event.as<NoteHitEvent>())
        strike(hit->noteId);
    else if (event.isA(kEmptyPressEvent))
        board.recordEmptyPress();
    else if (const auto* left = event.as<NoteLeftEvent>())
        noteLeft(left->noteId);
    return 0;
}

void Referee::step()
{
    adoptSpawnedNotes();
    missNotesPastTheirZone();
    ++steps;
}

void Referee::adoptSpawnedNotes()
{
    // The level spawns in its own step, which comes before this one: the notes it lists that
    // are not tracked yet are this frame's, and have not moved yet. The level lists a note until
    // it is struck or leaves, as this list does.
    const zp::ObjectList* spawned = level.getSpawnedNotes();
    if (spawned == nullptr)
        return;
    for (zp::Object* object : *spawned) {
        const bool tracked = std::any_of(inFlight.begin(), inFlight.end(),
                                         [object](const TrackedNote& note) { return note.note == object; });
        if (!tracked)
            inFlight.push_back({static_cast<Note*>(object), steps, false, false});
    }
}

void Referee::missNotesPastTheirZone()
{
    // In the step of a frame the note stands where that frame's press saw it; the next press
    // sees it one move on. Once it has been over its zone and that move takes it off, no
    // press can strike it any more.
    for (TrackedNote& tracked : inFlight) {
        const NoteZone* zone = zoneOf(*tracked.note);
        if (tracked.missed || zone == nullptr)
            continue;
        if (overlapsZone(*tracked.note, tracked.note->getPosition(), *zone))
            tracked.entered = true;
        if (tracked.entered && !overlapsZone(*tracked.note, tracked.note->nextPosition(), *zone)) {
            tracked.missed = true;
            judge(tracked.note->getZone(), Judge::miss());
        }
    }
}

void Referee::noteLeft(int noteId)
{
    // A note that never came over a zone of its own (aimed at no zone) is missed only now.
    const auto found = std::find_if(inFlight.begin(), inFlight.end(),
                                    [noteId](const TrackedNote& tracked) { return tracked.note->getId() == noteId; });
    if (found == inFlight.end())
        return;
    const bool missed = found->missed;
    const int zone = found->note->getZone();
    inFlight.erase(found);
    if (!missed)
        judge(zone, Judge::miss());
}

void Referee::strike(int noteId)
{
    const auto found = std::find_if(inFlight.begin(), inFlight.end(),
                                    [noteId](const TrackedNote& tracked) { return tracked.note->getId() == noteId; });
    if (found == inFlight.end())
        return;
    // A press handled k frames after the spawning frame sees the note after k moves.
    const int framesAfterSpawn = steps - found->spawnStep;
    const int zoneNumber = found->note->getZone();
    const bool missed = found->missed;
    inFlight.erase(found);
    // Struck by some other zone after its own window closed: its Miss stands.
    if (!missed)
        judge(zoneNumber, Judge::judgeStrike(framesAfterSpawn));
}

void Referee::judge(int zone, const Verdict& verdict)
{
    board.record(verdict);
    if (isZoneNumber(zone))
        words[static_cast<std::size_t>(zone - 1)] = Word{verdict, true, steps};
}

const NoteZone* Referee::zoneOf(const Note& note) const
{
    return isZoneNumber(note.getZone()) ? zones[static_cast<std::size_t>(note.getZone() - 1)] : nullptr;
}

const Verdict* Referee::shownVerdict(int zone) const
{
    if (!isZoneNumber(zone))
        return nullptr;
    const Word& word = words[static_cast<std::size_t>(zone - 1)];
    // Between frames and in drawing, steps is one past the last frame.
    return word.shown && steps - 1 - word.fromFrame < kWordFrames ? &word.verdict : nullptr;
}

int Referee::draw()
{
    zp::DisplayManager& display = zp::DisplayManager::instance();
    const zp::Box& view = zp::WorldManager::instance().getView();
    const float row = view.corner.y + kTallyRow;
    display.drawText({view.corner.x + kComboColumnShare * view.width, row}, "Combo " + std::to_string(board.combo()),
                     kTallyColor);
    display.drawText({view.corner.x + kAccuracyColumnShare * view.width, row},
                     "Accuracy " + LevelResult::percentText(board.accuracyTenths()) + "%", kTallyColor);
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        const Verdict* verdict = shownVerdict(zone);
        const NoteZone* noteZone = zones[static_cast<std::size_t>(zone - 1)];
        if (verdict == nullptr || noteZone == nullptr)
            continue;
        const JudgementRule& rule = ruleOf(verdict->judgement);
        const zp::Vector at = noteZone->getPosition() + kWordOffsets[static_cast<std::size_t>(zone - 1)];
        display.drawText(at, rule.word, rule.color);
        if (verdict->timing != StrikeTiming::OnBeat)
            display.drawText({at.x, at.y + 1.0f}, timingWord(verdict->timing), rule.color);
    }
    return 0;
}

void Referee::finishPlay()
{
    if (finished)
        return;
    finished = true;
    LevelResult result;
    result.level = levelNumber;
    result.title = LevelCatalog::title(levelNumber);
    result.notes = level.getNoteCount();
    result.board = board;
    result.board.missUnjudged(result.notes - board.notesJudged());
    zp::LogManager::instance().logMessage("%s", result.logLine().c_str());
    // A level without notes has nothing to be best at, and a file that is none of the game's
    // levels (number 0) no place among the bests.
    if (result.notes > 0 && levelNumber > 0) {
        BestScores best = BestScores::load();
        result.newBest = best.offer(levelNumber, {result.board.accuracyTenths(), result.board.grade()});
        if (result.newBest)
            best.save();
    }
    PlayResults::keep(result);
}

} // namespace ttj
