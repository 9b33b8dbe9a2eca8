#pragma once

#include "engine/core/EngineConstants.hpp"
#include "engine/core/GameManager.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/events/EventMouse.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/world/Object.hpp"

#include <functional>
#include <string>
#include <vector>

namespace zp::test {

// What one object received, in order, with the frame it arrived in.
struct Received {
    int frame = 0;
    std::string type;
    Key key = Key::Undefined;
    KeyAction keyAction = KeyAction::Pressed;
    MouseAction mouseAction = MouseAction::None;
    MouseButton button = MouseButton::None;
    Vector position;
    int stepCount = -1;

    bool isKey(Key which, KeyAction action) const
    {
        return type == kKeyboardEvent && key == which && keyAction == action;
    }
    bool isMouse() const { return type == kMouseEvent; }
    bool isStep() const { return type == kStepEvent; }
};

// A world object that keeps a copy of every event it is handed. onReceive runs after each is
// kept, onStep after each step event.
class EventRecorder : public Object {
public:
    int handleEvent(const Event& event) override
    {
        Received entry;
        entry.frame = GameManager::instance().getStepCount();
        entry.type = event.getType();
        if (const auto* keyboard = event.as<EventKeyboard>()) {
            entry.key = keyboard->key;
            entry.keyAction = keyboard->action;
        } else if (const auto* mouse = event.as<EventMouse>()) {
            entry.mouseAction = mouse->action;
            entry.button = mouse->button;
            entry.position = mouse->position;
        } else if (const auto* step = event.as<EventStep>()) {
            entry.stepCount = step->stepCount;
        }
        received.push_back(entry);
        if (onReceive)
            onReceive(entry);
        if (entry.isStep() && onStep)
            onStep(entry.stepCount);
        return 0;
    }

    // The keyboard and mouse events only, in order.
    std::vector<Received> inputs() const
    {
        std::vector<Received> result;
        for (const Received& entry : received)
            if (!entry.isStep())
                result.push_back(entry);
        return result;
    }

    std::vector<Received> received;
    std::function<void(const Received&)> onReceive;
    std::function<void(int)> onStep;
};

} // namespace zp::test
