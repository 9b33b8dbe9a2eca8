#pragma once

#include "engine/display/Color.hpp"
#include "engine/input/Key.hpp"
#include "engine/world/Object.hpp"

namespace zp {
class Sprite;
}

namespace ttj {

class Hand;
class Level;

// A target on the level's arc. Pressing its key lights it red while the key is down, makes
// its hand strike, and strikes the first of the level's notes overlapping it.
class NoteZone : public zp::Object {
public:
    // Without its sprite a zone is drawn as one character in a box of one cell, which keeps
    // the hit window close to what the zone sprites give.
    static constexpr float kFallbackSize = 1.0f;
    static constexpr char kFallbackMark = '#';
    static constexpr zp::Color kFallbackColor = zp::Color::White;
    static constexpr zp::Color kLitColor = zp::Color::Red;

    NoteZone(int zoneNumber, zp::Vector centre);
    // Gives the shared zone sprite back its resting colour, so a level left while a key was
    // down does not hand a red sprite to the next level's zone.
    ~NoteZone() override;

    int handleEvent(const zp::Event& event) override;
    // The sprite in this zone's own colour, or the fallback mark when the sprite is missing.
    int draw() override;

    zp::Key getKey() const { return key; }
    void setKey(zp::Key strikeKey) { key = strikeKey; }
    int getZone() const { return zone; }
    zp::Color getRestColor() const { return restColor; }
    // The colour the zone shows now: red while its key is down.
    zp::Color getColor() const;
    Level* getLevel() const { return level; }
    void setLevel(Level* owner) { level = owner; }
    Hand* getHand() const { return hand; }

    // The sprite label of a zone number: zones other than 1 to 3 share the fourth.
    static const char* spriteLabelFor(int zoneNumber);

private:
    void press();
    void release();
    void setColor(zp::Color shown);
    // The colour the zone's sprite rests in, taken while this zone is being made.
    zp::Color restingColorOf(const zp::Sprite& shared) const;
    // The first overlapping note of the level, in world order, or none.
    Object* struckNote() const;

    zp::Key key = zp::Key::Undefined;
    int zone = 0;
    zp::Color restColor = kFallbackColor;
    zp::Color fallbackColor = kFallbackColor;
    bool lit = false;
    Level* level = nullptr;
    Hand* hand = nullptr;
};

} // namespace ttj
