#include "engine/input/KeyMapping.hpp"

#include <SFML/Config.hpp>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using zp::Key;
using SfKey = sf::Keyboard::Key;

#if SFML_VERSION_MAJOR >= 3
constexpr SfKey kBacktick = SfKey::Grave;
constexpr SfKey kApostrophe = SfKey::Apostrophe;
#else
constexpr SfKey kBacktick = SfKey::Tilde;
constexpr SfKey kApostrophe = SfKey::Quote;
#endif

struct Mapping {
    SfKey sfml;
    Key key;
    int value; // the engine code as a number, written out so that a wrong enumerator shows
};

// Every key the engine knows, with its engine code.
const std::vector<Mapping> kMapped = {
    {SfKey::A, Key::A, 31},
    {SfKey::B, Key::B, 32},
    {SfKey::C, Key::C, 33},
    {SfKey::D, Key::D, 34},
    {SfKey::E, Key::E, 35},
    {SfKey::F, Key::F, 36},
    {SfKey::G, Key::G, 37},
    {SfKey::H, Key::H, 38},
    {SfKey::I, Key::I, 39},
    {SfKey::J, Key::J, 40},
    {SfKey::K, Key::K, 41},
    {SfKey::L, Key::L, 42},
    {SfKey::M, Key::M, 43},
    {SfKey::N, Key::N, 44},
    {SfKey::O, Key::O, 45},
    {SfKey::P, Key::P, 46},
    {SfKey::Q, Key::Q, 47},
    {SfKey::R, Key::R, 48},
    {SfKey::S, Key::S, 49},
    {SfKey::T, Key::T, 50},
    {SfKey::U, Key::U, 51},
    {SfKey::V, Key::V, 52},
    {SfKey::W, Key::W, 53},
    {SfKey::X, Key::X, 54},
    {SfKey::Y, Key::Y, 55},
    {SfKey::Z, Key::Z, 56},
    {SfKey::Num1, Key::Num1, 57},
    {SfKey::Num2, Key::Num2, 58},
    {SfKey::Num3, Key::Num3, 59},
    {SfKey::Num4, Key::Num4, 60},
    {SfKey::Num5, Key::Num5, 61},
    {SfKey::Num6, Key::Num6, 62},
    {SfKey::Num7, Key::Num7, 63},
    {SfKey::Num8, Key::Num8, 64},
    {SfKey::Num9, Key::Num9, 65},
    {SfKey::Num0, Key::Num0, 66},
    {SfKey::F1, Key::F1, 19},
    {SfKey::F2, Key::F2, 20},
    {SfKey::F3, Key::F3, 21},
    {SfKey::F4, Key::F4, 22},
    {SfKey::F5, Key::F5, 23},
    {SfKey::F6, Key::F6, 24},
    {SfKey::F7, Key::F7, 25},
    {SfKey::F8, Key::F8, 26},
    {SfKey::F9, Key::F9, 27},
    {SfKey::F10, Key::F10, 28},
    {SfKey::F11, Key::F11, 29},
    {SfKey::F12, Key::F12, 30},
    {SfKey::Space, Key::Space, 0},
    {SfKey::Enter, Key::Enter, 1},
    {SfKey::Escape, Key::Escape, 2},
    {SfKey::Tab, Key::Tab, 3},
    {SfKey::Left, Key::LeftArrow, 4},
    {SfKey::Right, Key::RightArrow, 5},
    {SfKey::Up, Key::UpArrow, 6},
    {SfKey::Down, Key::DownArrow, 7},
    {SfKey::Pause, Key::Pause, 8},
    {kBacktick, Key::Grave, 11},
    {SfKey::Period, Key::Period, 12},
    {SfKey::Comma, Key::Comma, 13},
    {SfKey::Slash, Key::Slash, 14},
    {SfKey::LControl, Key::LeftControl, 15},
    {SfKey::RControl, Key::RightControl, 16},
    {SfKey::LShift, Key::LeftShift, 17},
    {SfKey::RShift, Key::RightShift, 18},
};

// Keys the engine does not know; named one by one so that a key slipping into a range shows.
const std::vector<SfKey> kUnmapped = {
    SfKey::Unknown,   SfKey::Numpad0,   SfKey::Numpad1, SfKey::Numpad2,   SfKey::Numpad3, SfKey::Numpad4,
    SfKey::Numpad5,   SfKey::Numpad6,   SfKey::Numpad7, SfKey::Numpad8,   SfKey::Numpad9, SfKey::Add,
    SfKey::Subtract,  SfKey::Multiply,  SfKey::Divide,  SfKey::F13,       SfKey::F14,     SfKey::F15,
    SfKey::LAlt,      SfKey::RAlt,      SfKey::LSystem, SfKey::RSystem,   SfKey::Menu,    SfKey::LBracket,
    SfKey::RBracket,  SfKey::Semicolon, kApostrophe,    SfKey::Backslash, SfKey::Equal,   SfKey::Hyphen,
    SfKey::Backspace, SfKey::Insert,    SfKey::Delete,  SfKey::Home,      SfKey::End,     SfKey::PageUp,
    SfKey::PageDown,
};

TEST(KeyMapping, MapsEveryKnownKeyToItsEngineCode)
{
    for (const Mapping& mapping : kMapped) {
        SCOPED_TRACE(static_cast<int>(mapping.sfml));
        EXPECT_EQ(mapping.key, zp::detail::toKey(mapping.sfml));
        EXPECT_EQ(mapping.value, static_cast<int>(zp::detail::toKey(mapping.sfml)));
    }
}

TEST(KeyMapping, MapsEveryOtherKeyToUndefined)
{
    for (const SfKey code : kUnmapped) {
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_EQ(Key::Undefined, zp::detail::toKey(code));
    }
    EXPECT_EQ(-1, static_cast<int>(Key::Undefined));
}

// Together the two tables name every SFML key exactly once, so nothing is left untested.
TEST(KeyMapping, TablesCoverEverySfmlKeyOnce)
{
    std::map<int, int> seen;
    for (const Mapping& mapping : kMapped)
        ++seen[static_cast<int>(mapping.sfml)];
    for (const SfKey code : kUnmapped)
        ++seen[static_cast<int>(code)];
    for (int code = static_cast<int>(SfKey::Unknown); code < static_cast<int>(sf::Keyboard::KeyCount); ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(1, seen[code]);
    }
    EXPECT_EQ(static_cast<std::size_t>(sf::Keyboard::KeyCount) + 1, seen.size());
}

// Each engine code from -1 to 66 except the unused 9 and 10 comes from exactly one SFML key.
TEST(KeyMapping, EveryEngineCodeButUndefinedHasOneSfmlKey)
{
    std::map<int, int> sources;
    for (int code = static_cast<int>(SfKey::Unknown); code < static_cast<int>(sf::Keyboard::KeyCount); ++code) {
        const Key key = zp::detail::toKey(static_cast<SfKey>(code));
        if (key != Key::Undefined)
            ++sources[static_cast<int>(key)];
    }
    for (int value = 0; value <= 66; ++value) {
        SCOPED_TRACE(value);
        const int expected = (value == 9 || value == 10) ? 0 : 1;
        EXPECT_EQ(expected, sources.count(value) ? sources[value] : 0);
    }
    EXPECT_EQ(65u, sources.size());
}

} // namespace
