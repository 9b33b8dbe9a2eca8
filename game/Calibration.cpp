/*
 * Turns the player's taps into one audio offset, counted in game frames and shown in milliseconds.
 * start() fills clickFrames and starts the music; on a step event step() moves frame on by what
 * musicFrames reports, and a Space press reaches tap(), which stores the distance to the nearest
 * click. finish() runs once, called by tap() at the last tap or by step() when the clicks have run
 * out, and sets measured. From then on Space means save().
 */
#include "game/Calibration.hpp"

#include "engine/core/DataPath.hpp"
#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/display/ViewObject.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/resources/ResourceManager.hpp"
#include "game/Level.hpp"
#include "game/LevelLine.hpp"
#include "game/MenuScene.hpp"
#include "game/NoteTiming.hpp"
#include "game/Settings.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>

namespace ttj {

namespace {
constexpr const char* kType = "Calibration";
constexpr const char* kMusicFolder = "sounds\\";
constexpr const char* kTapsLabel = "Tap Space with each click. Taps to go: ";
constexpr const char* kOffsetLabel = "Your offset (ms): ";
constexpr const char* kSpreadLabel = "Spread (ms): ";
constexpr const char* kMeasuringHelp = "Escape: back without saving";
constexpr const char* kMeasuredHelp = "Space: save   Escape: back without saving";
// A tap further than this from every click is not counted: half the clicks' spacing.
constexpr int kMaxTapFrames = 9;

// The view joins the scene current at the call, so a Calibration has to be constructed while its
// own scene is current.
zp::ViewObject* makeView(const char* label, zp::ViewLocation location, bool showValue)
{
    auto* view = new zp::ViewObject;
    view->setLabel(label);
    view->setLocation(location);
    view->setColor(zp::Color::White);
    view->setShowValue(showValue);
    if (zp::Scene* scene = zp::GameManager::instance().getCurrentScene())
        scene->addObject(view);
    return view;
}

// The player's offset is what is measured: the clicks are followed as the game hears them.
MusicFrameCounter::HeardPosition heardClickTrack()
{
    return []() -> std::optional<std::chrono::microseconds> {
        // Looked up by label at each call, because the counter is built in the constructor, before
        // start() has loaded the music.
        const zp::Music* music = zp::ResourceManager::instance().findMusic(Level::kMusicLabel);
        return music == nullptr ? std::nullopt : music->heardPosition();
    };
}
} // namespace

Calibration::Calibration()
    : musicFrames(heardClickTrack(), [](int milliseconds) { zp::GameManager::instance().shiftNextFrame(milliseconds); })
{
    setType(kType);
    setSolidity(zp::Solidity::Intangible);
    tapsView = makeView(kTapsLabel, zp::ViewLocation::TopCenter, true);
    tapsView->setValue(kTaps);
    offsetView = makeView(kOffsetLabel, zp::ViewLocation::CenterLeft, false);
    spreadView = makeView(kSpreadLabel, zp::ViewLocation::CenterRight, false);
    helpView = makeView(kMeasuringHelp, zp::ViewLocation::BottomCenter, false);
    helpView->setBorder(false);
}

void Calibration::start()
{
    // The click track's level file says where its clicks lie, as a level's says where its beats do.
    std::ifstream clicks(zp::dataPath(kClickFile));
    std::string line;
    // The first line is dropped and never parsed as a note. The notes after it must run in order
    // of time, as step() takes the clicks in turn and treats back() as the last.
    std::getline(clicks, line);
    while (std::getline(clicks, line)) {
        const LevelLine note = LevelLine::parse(line);
        if (note.isNote())
            clickFrames.push_back(note.frameCount + kOnBeatFrame);
    }
    zp::ResourceManager& resources = zp::ResourceManager::instance();
    resources.loadMusic(std::string(kMusicFolder) + kMusicFile, Level::kMusicLabel);
    if (zp::Music* music = resources.findMusic(Level::kMusicLabel))
        music->playOnce();
}

int Calibration::handleEvent(const zp::Event& event)
{
    if (event.isA(zp::kStepEvent)) {
        step();
    } else if (const auto* keyboard = event.as<zp::EventKeyboard>()) {
        if (keyboard->action != zp::KeyAction::Pressed)
            return 0;
        if (keyboard->key == zp::Key::Escape)
            zp::GameManager::instance().switchToScene(MenuScene::instance());
        else if (keyboard->key == zp::Key::Space)
            measured ? save() : tap();
    }
    return 0;
}

void Calibration::step()
{
    const int frames = musicFrames.framesThisStep(frame);
    // With frame at 40 and frames at 2, frames 40 and 41 are checked and frame ends at 42, so a
    // step covering several frames skips no click.
    for (int i = 0; i < frames; ++i, ++frame)
        if (nextClick < clickFrames.size() && clickFrames[nextClick] == frame)
            zp::LogManager::instance().logMessage("Calibration: click %d on frame %d", static_cast<int>(++nextClick),
                                                  frame);
    // Ends a run with fewer than kTaps taps once the last click's window has passed. At least one
    // tap is needed, as finish() divides by their number; with none, the screen waits for Escape.
    if (!measured && !clickFrames.empty() && frame > clickFrames.back() + kMaxTapFrames && !tapDifferences.empty())
        finish();
}

// A press is handled in the input phase, before this frame's step: frame is the frame it is in.
void Calibration::tap()
{
    int nearest = kMaxTapFrames + 1;
    // The difference keeps its sign, negative for an early tap. With clicks at 40 and 58, a tap on
    // frame 49 is 9 after one and 9 before the other; the strict comparison keeps the first, so 9
    // is stored.
    for (const int click : clickFrames)
        if (std::abs(frame - click) < std::abs(nearest))
            nearest = frame - click;
    if (std::abs(nearest) > kMaxTapFrames)
        return;
    tapDifferences.push_back(nearest);
    tapsView->setValue(kTaps - static_cast<int>(tapDifferences.size()));
    if (static_cast<int>(tapDifferences.size()) >= kTaps)
        finish();
}

void Calibration::finish()
{
    const double count = static_cast<double>(tapDifferences.size());
    const double mean = std::accumulate(tapDifferences.begin(), tapDifferences.end(), 0.0) / count;
    double squares = 0.0;
    // The spread is the standard deviation with count as divisor, not count - 1, so a single tap
    // gives 0. Differences 2, 3 and 4 have mean 3 and squares 2, a spread of about 0.82 frames
    // before the change to milliseconds.
    for (const int difference : tapDifferences)
        squares += (difference - mean) * (difference - mean);
    // A press on the heard click is handled on the click's frame, so whole frames late are the offset.
    offsetMs = static_cast<int>(std::lround(mean * kFrameMs));
    spreadMs = static_cast<int>(std::lround(std::sqrt(squares / count) * kFrameMs));
    measured = true;
    zp::LogManager::instance().logMessage("Calibration: offset %d ms, spread %d ms from %d taps", offsetMs, spreadMs,
                                          static_cast<int>(tapDifferences.size()));
    offsetView->setValue(offsetMs);
    offsetView->setShowValue(true);
    spreadView->setValue(spreadMs);
    spreadView->setShowValue(true);
    helpView->setLabel(kMeasuredHelp);
}

void Calibration::save()
{
    Settings settings = Settings::load();
    settings.setAudioOffsetMs(offsetMs);
    if (settings.save())
        zp::LogManager::instance().logMessage("Calibration: saved %s = %d to '%s'", Settings::kAudioOffsetName,
                                              settings.getAudioOffsetMs(), Settings::file().c_str());
    // Back to the menu even when the settings could not be saved.
    zp::GameManager::instance().switchToScene(MenuScene::instance());
}

} // namespace ttj
