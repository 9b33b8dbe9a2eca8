/*
 * Drains the window's event queue and broadcasts key presses, key releases, mouse clicks and mouse
 * moves through the world manager. An SFML event is first turned into a WindowInput, by one
 * function for SFML 3 and another for older releases, so the polling loop needs no version checks.
 * Keys are then translated to engine codes, broadcast, and entered in or removed from the held
 * list. The window belongs to the display manager, which must be started before this manager;
 * without a window, polling does nothing. A close request is not broadcast but sets the game over
 * flag.
 */
#include "engine/input/InputManager.hpp"

#include "engine/core/GameManager.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/display/DisplayManager.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/events/EventMouse.hpp"
#include "engine/input/KeyMapping.hpp"
#include "engine/world/WorldManager.hpp"

#include <SFML/Config.hpp>
#include <SFML/Window/Event.hpp>

#include <algorithm>
#include <optional>

namespace zp {

namespace {

// One window event in the terms the engine uses, whatever SFML version delivered it.
struct WindowInput {
    enum class Kind { Closed, FocusLost, FocusGained, KeyPressed, KeyReleased, MousePressed, MouseMoved };
    Kind kind = Kind::Closed;
    // The key is set for the two key kinds, the button for a mouse press, and x and y, in window
    // pixels, for both mouse kinds. Whatever a kind does not use keeps these defaults.
    sf::Keyboard::Key key = sf::Keyboard::Key::Unknown;
    sf::Mouse::Button button = sf::Mouse::Button::Left;
    int x = 0;
    int y = 0;
};

#if SFML_VERSION_MAJOR >= 3
constexpr sf::Mouse::Button kSfmlExtra1 = sf::Mouse::Button::Extra1;
constexpr sf::Mouse::Button kSfmlExtra2 = sf::Mouse::Button::Extra2;

// Skips unused events inside the loop, so an empty result means that the queue is drained, not
// that an unused event was met.
std::optional<WindowInput> nextInput(sf::Window& window)
{
    while (const std::optional<sf::Event> event = window.pollEvent()) {
        WindowInput input;
        if (event->is<sf::Event::Closed>()) {
            input.kind = WindowInput::Kind::Closed;
        } else if (event->is<sf::Event::FocusLost>()) {
            input.kind = WindowInput::Kind::FocusLost;
        } else if (event->is<sf::Event::FocusGained>()) {
            input.kind = WindowInput::Kind::FocusGained;
        } else if (const auto* press = event->getIf<sf::Event::KeyPressed>()) {
            input.kind = WindowInput::Kind::KeyPressed;
            input.key = press->code;
        } else if (const auto* release = event->getIf<sf::Event::KeyReleased>()) {
            input.kind = WindowInput::Kind::KeyReleased;
            input.key = release->code;
        } else if (const auto* click = event->getIf<sf::Event::MouseButtonPressed>()) {
            input.kind = WindowInput::Kind::MousePressed;
            input.button = click->button;
            input.x = click->position.x;
            input.y = click->position.y;
        } else if (const auto* move = event->getIf<sf::Event::MouseMoved>()) {
            input.kind = WindowInput::Kind::MouseMoved;
            input.x = move->position.x;
            input.y = move->position.y;
        } else {
            continue; // kinds the engine does not use
        }
        return input;
    }
    return std::nullopt;
}
#else
constexpr sf::Mouse::Button kSfmlExtra1 = sf::Mouse::Button::XButton1;
constexpr sf::Mouse::Button kSfmlExtra2 = sf::Mouse::Button::XButton2;

std::optional<WindowInput> nextInput(sf::Window& window)
{
    sf::Event event;
    while (window.pollEvent(event)) {
        WindowInput input;
        switch (event.type) {
        case sf::Event::Closed: input.kind = WindowInput::Kind::Closed; break;
        case sf::Event::LostFocus: input.kind = WindowInput::Kind::FocusLost; break;
        case sf::Event::GainedFocus: input.kind = WindowInput::Kind::FocusGained; break;
        case sf::Event::KeyPressed:
            input.kind = WindowInput::Kind::KeyPressed;
            input.key = event.key.code;
            break;
        case sf::Event::KeyReleased:
            input.kind = WindowInput::Kind::KeyReleased;
            input.key = event.key.code;
            break;
        case sf::Event::MouseButtonPressed:
            input.kind = WindowInput::Kind::MousePressed;
            input.button = event.mouseButton.button;
            input.x = event.mouseButton.x;
            input.y = event.mouseButton.y;
            break;
        case sf::Event::MouseMoved:
            input.kind = WindowInput::Kind::MouseMoved;
            input.x = event.mouseMove.x;
            input.y = event.mouseMove.y;
            break;
        // Here continue applies to the while loop and fetches the next event. A break would return
        // input with its default kind, Closed, and end the game.
        default: continue; // kinds the engine does not use
        }
        return input;
    }
    return std::nullopt;
}
#endif

// Does nothing without a window, so shutDown may be called when none exists.
void setKeyRepeat(bool enabled)
{
    if (sf::RenderWindow* window = DisplayManager::instance().renderWindow())
        window->setKeyRepeatEnabled(enabled);
}

// A button that matches none of these becomes None, and pollInput still broadcasts its click.
MouseButton toMouseButton(sf::Mouse::Button button)
{
    // clang-format off
    if (button == sf::Mouse::Button::Left) return MouseButton::Left;
    if (button == sf::Mouse::Button::Right) return MouseButton::Right;
    if (button == sf::Mouse::Button::Middle) return MouseButton::Middle;
    if (button == kSfmlExtra1) return MouseButton::Extra1;
    if (button == kSfmlExtra2) return MouseButton::Extra2;
    // clang-format on
    return MouseButton::None;
}

// Pixels to grid cells, relative to the window; the fraction is kept.
Vector toCells(int x, int y)
{
    const DisplayManager& display = DisplayManager::instance();
    // With cells 10 pixels wide, pixel 25 becomes column 2.5.
    return {static_cast<float>(x) / display.cellWidth(), static_cast<float>(y) / display.cellHeight()};
}

void deliverKey(Key key, KeyAction action)
{
    WorldManager::instance().broadcast(EventKeyboard(key, action));
}

void deliverMouse(MouseAction action, MouseButton button, Vector position)
{
    EventMouse mouse;
    mouse.action = action;
    mouse.button = button;
    mouse.position = position;
    WorldManager::instance().broadcast(mouse);
}

} // namespace

InputManager& InputManager::instance()
{
    static InputManager manager;
    return manager;
}

int InputManager::startUp()
{
    if (!DisplayManager::instance().isStarted())
        return -1;
    setKeyRepeat(false);
    // Keys left over from an earlier run are dropped here without Released events, as shutDown
    // leaves the list alone.
    heldKeyCount = 0;
    started = true;
    return 0;
}

void InputManager::shutDown()
{
    setKeyRepeat(true);
    started = false;
}

void InputManager::recordPress(Key key)
{
    const auto first = heldKeys.begin();
    const auto last = first + heldKeyCount;
    // Only the used part of the array is searched, since entries past the count may be old keys. A
    // key already listed keeps its place, so none appears twice. When the list is full, a further
    // key is not recorded, though pollInput has already delivered its press.
    if (heldKeyCount < kMaxHeldKeys && std::find(first, last, key) == last) {
        heldKeys[static_cast<std::size_t>(heldKeyCount)] = key;
        ++heldKeyCount;
    }
}

void InputManager::recordRelease(Key key)
{
    const auto first = heldKeys.begin();
    const auto last = first + heldKeyCount;
    const auto found = std::find(first, last, key);
    if (found == last)
        return;
    // Closes the gap and keeps the order: releasing B from A, B, C copies C over B and leaves A, C
    // with a count of 2.
    std::copy(found + 1, last, found);
    --heldKeyCount;
}

void InputManager::releaseHeldKeys()
{
    while (heldKeyCount > 0) {
        // Copied out because recordRelease shifts the array. The next key then moves to index 0,
        // so the front entry is taken on each pass until the count reaches 0.
        const Key key = heldKeys[0];
        deliverKey(key, KeyAction::Released);
        recordRelease(key);
    }
}

void InputManager::pollInput()
{
    sf::RenderWindow* window = DisplayManager::instance().renderWindow();
    if (window == nullptr)
        return;
    // The focus moving within the window (a focus set on it directly, say) comes as a loss and
    // a gain together: only a loss still standing when the queue is drained counts.
    bool focusLost = false;
    while (const std::optional<WindowInput> input = nextInput(*window)) {
        switch (input->kind) {
        // The loop goes on after a close request, so events queued behind it are still delivered.
        case WindowInput::Kind::Closed: GameManager::instance().setGameOver(true); break;
        case WindowInput::Kind::FocusLost: focusLost = true; break;
        case WindowInput::Kind::FocusGained: focusLost = false; break;
        case WindowInput::Kind::KeyPressed: {
            const Key key = detail::toKey(input->key);
            // Delivered before the list changes, so an object handling a first press does not yet
            // find the key among those held. A key without an engine code is delivered too, as
            // Key::Undefined.
            deliverKey(key, KeyAction::Pressed);
            recordPress(key);
            break;
        }
        case WindowInput::Kind::KeyReleased: {
            const Key key = detail::toKey(input->key);
            // While this event is handled, a recorded key is still in the held list; it leaves
            // afterwards.
            deliverKey(key, KeyAction::Released);
            recordRelease(key);
            break;
        }
        case WindowInput::Kind::MousePressed: {
            const MouseButton button = toMouseButton(input->button);
            deliverMouse(MouseAction::Clicked, button, toCells(input->x, input->y));
            LogManager::instance().logMessage("Button %d Clicked", static_cast<int>(button));
            break;
        }
        case WindowInput::Kind::MouseMoved:
            deliverMouse(MouseAction::Moved, MouseButton::None, toCells(input->x, input->y));
            break;
        }
    }
    // Waiting for the end of the queue lets the real releases in it shorten the list first, so
    // those keys are not released a second time.
    if (focusLost)
        releaseHeldKeys();
}

} // namespace zp
