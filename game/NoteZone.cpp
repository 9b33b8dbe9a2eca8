#include "game/NoteZone.hpp"

#include "engine/core/EngineConstants.hpp"
#include "engine/core/GameManager.hpp"
#include "engine/core/Scene.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/world/ObjectList.hpp"
#include "engine/world/WorldManager.hpp"
#include "game/EmptyPressEvent.hpp"
#include "game/Hand.hpp"
#include "game/Level.hpp"
#include "game/NoteHitEvent.hpp"

namespace ttj {

namespace {
constexpr const char* kZoneType = "Note Zone";
constexpr const char* kLeftHandLabel = "hand_left";
constexpr const char* kRightHandLabel = "hand_right";
// Under the notes (2) and the hands (3).
constexpr int kZoneAltitude = 1;
// Zones 1 and 2 are struck with the left hand.
constexpr int kLastLeftHandZone = 2;
} // namespace

const char* NoteZone::spriteLabelFor(int zoneNumber)
{
    switch (zoneNumber) {
    case 1: return "note_zone_1";
    case 2: return "note_zone_2";
    case 3: return "note_zone_3";
    default: return "note_zone_4";
    }
}

NoteZone::NoteZone(int zoneNumber, zp::Vector centre) : zone(zoneNumber)
{
    setType(kZoneType);
    setSolidity(zp::Solidity::Permeable);
    // A zone finds its notes when its key is pressed, not by their collisions.
    setWantsCollisionEvents(false);
    setAltitude(kZoneAltitude);
    setPosition(centre);

    hand = new Hand(zone == 1 || zone == kLastLeftHandZone ? kLeftHandLabel : kRightHandLabel);
    hand->setHome(centre);

    if (setSprite(spriteLabelFor(zone)) == 0) {
        restColor = restingColorOf(*getSprite());
    } else {
        const float half = kFallbackSize / 2.0f;
        setBox(zp::Box{zp::Vector{-half, -half}, kFallbackSize, kFallbackSize});
        restColor = kFallbackColor;
    }
    fallbackColor = restColor;

    if (zp::Scene* scene = zp::GameManager::instance().getCurrentScene())
        scene->addObject(hand);
}

NoteZone::~NoteZone()
{
    setColor(restColor);
}

zp::Color NoteZone::restingColorOf(const zp::Sprite& shared) const
{
    // A zone of the level being left lives until the end of this frame and may have its sprite
    // lit by a key still held: it knows the colour the sprite rests in.
    for (Object* object : zp::WorldManager::instance().objectsWithType(kZoneType)) {
        const auto* other = dynamic_cast<const NoteZone*>(object);
        if (other != nullptr && other != this && other->getSprite() == &shared)
            return other->getRestColor();
    }
    return shared.getColor();
}

zp::Color NoteZone::getColor() const
{
    return getSprite() != nullptr ? getSprite()->getColor() : fallbackColor;
}

void NoteZone::setColor(zp::Color shown)
{
    // The sprite is the one copy of its label, used by this zone alone.
    if (zp::Sprite* label = getSprite())
        label->setColor(shown);
    fallbackColor = shown;
}

int NoteZone::draw()
{
    if (getSprite() != nullptr) {
        // The sprite is shared with the zone of a level left in this frame, which may have
        // lit or dimmed it after this zone did.
        setColor(lit ? kLitColor : restColor);
        return Object::draw();
    }
    return zp::DisplayManager::instance().drawCh(getPosition(), kFallbackMark, fallbackColor);
}

int NoteZone::handleEvent(const zp::Event& event)
{
    const auto* keyboard = event.as<zp::EventKeyboard>();
    if (keyboard == nullptr || keyboard->key != key)
        return 0;
    if (keyboard->action == zp::KeyAction::Pressed)
        press();
    else if (keyboard->action == zp::KeyAction::Released)
        release();
    return 0;
}

void NoteZone::press()
{
    lit = true;
    setColor(kLitColor);
    hand->setState(HandState::Striking);
    // A press strikes at most one note; one that finds none scores nothing but is judged.
    if (Object* note = struckNote())
        zp::WorldManager::instance().broadcast(NoteHitEvent(note->getId()));
    else
        zp::WorldManager::instance().broadcast(EmptyPressEvent(zone));
}

void NoteZone::release()
{
    lit = false;
    setColor(restColor);
}

zp::Object* NoteZone::struckNote() const
{
    if (level == nullptr || level->getSpawnedNotes() == nullptr)
        return nullptr;
    const zp::ObjectList& levelNotes = *level->getSpawnedNotes();
    // Overlap and membership alone decide: a note aimed at another zone is struck as well.
    for (Object* candidate : zp::WorldManager::instance().findCollisions(*this, getPosition()))
        if (levelNotes.contains(candidate))
            return candidate;
    return nullptr;
}

} // namespace ttj
