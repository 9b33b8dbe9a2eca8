#pragma once

#include "engine/world/Object.hpp"
#include "game/LevelResult.hpp"
#include "game/NoteTiming.hpp"
#include "game/Scoreboard.hpp"
#include "game/Verdict.hpp"

#include <array>
#include <vector>

namespace ttj {

class Level;
class Note;
class NoteZone;

// Watches one play of a level: judges every strike by its frame (Judge), calls a note missed
// the moment it leaves its zone's window unstruck, counts presses that strike nothing, keeps
// the scoreboard, and shows the judgement words by their zones and the combo and accuracy on
// rows the level screen leaves free. It only watches: the level's own score is untouched.
class Referee : public zp::Object {
public:
    // Frames a judgement word stays on screen.
    static constexpr int kWordFrames = 15;

    // Made after the level is built, so that every broadcast reaches the level and its zones first.
    Referee(const Level& watched, int levelNumber);

    int handleEvent(const zp::Event& event) override;
    int draw() override;

    const Scoreboard& getScoreboard() const { return board; }
    // The judgement a zone shows now, if any.
    const Verdict* shownVerdict(int zone) const;

    // The play's result, the notes never judged counted as missed: logged, kept for the main
    // menu and offered as the level's best score. Only the first call does this.
    void finishPlay();

private:
    struct TrackedNote {
        Note* note;
        int spawnStep;
        // Over its zone at some step so far.
        bool entered;
        // Judged a Miss, and still flying out.
        bool missed;
    };
    struct Word {
        Verdict verdict;
        bool shown = false;
        // The frame it first appeared in.
        int fromFrame = 0;
    };

    void step();
    void adoptSpawnedNotes();
    void missNotesPastTheirZone();
    void noteLeft(int noteId);
    void strike(int noteId);
    void judge(int zone, const Verdict& verdict);
    const NoteZone* zoneOf(const Note& note) const;

    const Level& level;
    int levelNumber;
    Scoreboard board;
    // The level's notes, from their spawn until they are struck or leave the world.
    std::vector<TrackedNote> inFlight;
    // Steps taken so far: during frame t's input and step, t.
    int steps = 0;
    std::array<const NoteZone*, kZoneCount> zones{};
    std::array<Word, kZoneCount> words{};
    bool finished = false;
};

} // namespace ttj
