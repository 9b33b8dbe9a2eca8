#pragma once

#include "engine/core/EngineConstants.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/ObjectList.hpp"
#include "game/Note.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zp {
class ViewObject;
}

namespace ttj {

// The invisible object that runs one level: it lays out the HUD, the zones and the player,
// spawns each note travelFrames before it is due, counts hits and misses, and returns to the
// main menu once no note is left (after a short pause) or at once on Escape.
class Level : public zp::Object {
public:
    // Counts taken after the last note before the menu returns: about 1.6 s.
    static constexpr int kEndCounts = 50;
    static constexpr const char* kMusicLabel = zp::kLevelMusicLabel;

    // Frame count to the zone numbers due then, in file order.
    using Schedule = std::unordered_map<int, std::vector<int>>;

    Level();

    int handleEvent(const zp::Event& event) override;
    // A level has no picture of its own.
    int draw() override;

    // Reads a level file: its music, started at once, and its notes. Always 0.
    int loadFile(const std::string& path);
    // One count towards the return to the menu; the first marks the level finished.
    void advanceEndCount();

    int getNoteCount() const { return noteCount; }
    int getNotesRemaining() const { return notesRemaining; }
    int getNotesHit() const { return notesHit; }
    int getScore() const { return score; }
    int getLevelFrame() const { return levelFrame; }
    int getEndCount() const { return endCount; }
    bool isFinished() const { return finished; }
    const Schedule& getSchedule() const { return schedule; }
    // The notes this level spawned that are still in play, to tell its notes from others (a
    // level just left still has notes in flight); none before loadFile.
    const zp::ObjectList* getSpawnedNotes() const { return spawnedNotes.get(); }
    zp::ViewObject* getScoreView() const { return scoreView; }
    zp::ViewObject* getRemainingView() const { return remainingView; }
    zp::ViewObject* getTotalView() const { return totalView; }

private:
    void buildScreen();
    void readNotes(std::istream& file, const std::string& path);
    void startMusic();
    void spawnDueNotes();
    // Notes due when the world is full, missed at once.
    void countUnplayable(int notes, int frameCount);
    // Takes the note with this id off the list of notes in play; false when it is not this
    // level's note.
    bool forgetNote(int noteId);
    void countResolvedNote();
    void countHit();
    void returnToMenu();

    int noteCount = 0;
    int notesRemaining = 0;
    int notesHit = 0;
    int score = 0;
    // Starts a note's travel time early: the spawn look-up adds it back.
    int levelFrame = -kNoteTravelFrames;
    int endCount = 0;
    Schedule schedule;
    std::unique_ptr<zp::ObjectList> spawnedNotes;
    zp::ViewObject* scoreView = nullptr;
    zp::ViewObject* remainingView = nullptr;
    zp::ViewObject* totalView = nullptr;
    bool finished = false;
};

} // namespace ttj
