#include "game/Note.hpp"

#include "engine/core/EngineConstants.hpp"
#include "engine/core/GameManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/NoteHitEvent.hpp"
#include "game/NoteLeftEvent.hpp"
#include "game/ZonePositions.hpp"

#include <array>
#include <cmath>

namespace ttj {

namespace {
constexpr const char* kNoteType = "Note";
constexpr const char* kNoteSpriteLabel = "note";
constexpr int kNoteAltitude = 2;
// Far enough off the view's corner that nothing draws or strikes a finished note.
constexpr float kParkingOffset = 5.0f;

struct NoteLook {
    zp::Color color;
    char letter;
};

constexpr std::array<NoteLook, kZoneCount> kZoneLooks = {{
    {zp::Color::Green, 'E'},
    {zp::Color::Blue, 'F'},
    {zp::Color::Yellow, 'J'},
    {zp::Color::Magenta, 'I'},
}};
// A note for no zone heads for the world's origin.
constexpr NoteLook kStrayLook = {zp::Color::Green, 'N'};

zp::Vector targetOf(int zone)
{
    return isZoneNumber(zone) ? zonePositions[static_cast<std::size_t>(zone - 1)] : zp::Vector{};
}

NoteLook lookOf(int zone)
{
    return isZoneNumber(zone) ? kZoneLooks[static_cast<std::size_t>(zone - 1)] : kStrayLook;
}
} // namespace

Note::Note(int zoneNumber) : zone(zoneNumber)
{
    setType(kNoteType);
    // No sprite is ever loaded under this label: the note keeps the default box and draws its letter.
    setSprite(kNoteSpriteLabel);
    setSolidity(zp::Solidity::Permeable);
    // Notes fly through zones, hands and one another without taking notice.
    setWantsCollisionEvents(false);
    setAltitude(kNoteAltitude);
    const NoteLook look = lookOf(zone);
    color = look.color;
    letter = look.letter;

    const zp::Box& view = zp::WorldManager::instance().getView();
    const zp::Vector origin{view.corner.x + 0.5f * view.width, view.corner.y};
    const zp::Vector target = targetOf(zone);
    const zp::Vector towards = target - origin;
    const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
    // A target on the origin itself gives no direction; such a note simply stays put.
    const zp::Vector velocity =
        length > 0.0f ? zp::Vector{towards.x / length * kNoteSpeed, towards.y / length * kNoteSpeed} : zp::Vector{};
    setMotion(velocity);
    setPosition(target - velocity * static_cast<float>(travelFrames));
}

int Note::handleEvent(const zp::Event& event)
{
    if (event.isA(zp::kOutEvent)) {
        zp::WorldManager::instance().broadcast(NoteLeftEvent(getId()));
        finish();
    } else if (const auto* hit = event.as<NoteHitEvent>()) {
        if (hit->noteId == getId())
            finish();
    }
    return 0;
}

int Note::draw()
{
    return zp::DisplayManager::instance().drawCh(getPosition(), letter, color);
}

void Note::finish()
{
    setMotion(zp::Vector{});
    const zp::Box& view = zp::WorldManager::instance().getView();
    setPosition(zp::Vector{view.corner.x - kParkingOffset, view.corner.y - kParkingOffset});
    zp::WorldManager::instance().scheduleDeletion(this);
    // Between scenes, or in a scene without a list, there is nothing to take the note off.
    if (zp::Scene* scene = zp::GameManager::instance().getCurrentScene())
        scene->removeObject(this);
}

} // namespace ttj
