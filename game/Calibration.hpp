#pragma once

#include "engine/world/Object.hpp"
#include "game/MusicFrameCounter.hpp"

#include <string>
#include <vector>

namespace zp {
class ViewObject;
}

namespace ttj {

// Measures the player's audio offset: a click track plays, the player taps Space along with it,
// and each tap is compared with the frame on which a press on the heard click is handled. After
// kTaps taps it shows the mean offset and the spread; Space then saves the offset to the settings
// and Escape leaves without saving, both back to the main menu.
class Calibration : public zp::Object {
public:
    static constexpr int kTaps = 16;
    static constexpr const char* kMusicFile = "calibration.ogg";
    static constexpr const char* kClickFile = "levels\\calibration.txt";

    Calibration();

    int handleEvent(const zp::Event& event) override;
    int draw() override { return 0; }

    // Starts the click track and reads where its clicks lie.
    void start();

    bool isMeasured() const { return measured; }
    int getOffsetMs() const { return offsetMs; }
    int getSpreadMs() const { return spreadMs; }

private:
    void step();
    void tap();
    void finish();
    void save();

    MusicFrameCounter musicFrames;
    // The frames (counted from the start) on which a press on each click is handled.
    std::vector<int> clickFrames;
    std::vector<int> tapDifferences; // frames after its click's on-beat frame
    std::size_t nextClick = 0;
    int frame = 0;
    bool measured = false;
    int offsetMs = 0;
    int spreadMs = 0;
    zp::ViewObject* tapsView = nullptr;
    zp::ViewObject* offsetView = nullptr;
    zp::ViewObject* spreadView = nullptr;
    zp::ViewObject* helpView = nullptr;
};

} // namespace ttj
