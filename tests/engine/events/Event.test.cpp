/*
 * Checks that an event record is identified by its type name alone: getType, isA and as all go by
 * that string. A table covers the name of each record type, and the later tests show that as gives
 * a null pointer, not a failure, when the names differ.
 */
#include "engine/events/Event.hpp"
#include "engine/events/EventCollision.hpp"
#include "engine/events/EventKeyboard.hpp"
#include "engine/events/EventMouse.hpp"
#include "engine/events/EventOut.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/events/EventView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct TypeCase {
    const char* record;
    // Builds a fresh record and returns it as the base type, so the name is read the way a
    // receiver of any event would read it.
    std::function<std::unique_ptr<zp::Event>()> make;
    const char* type;
    const char* constant;
};

TEST(Event, EveryRecordCarriesItsTypeName)
{
    const TypeCase cases[] = {
        {"Event", [] { return std::make_unique<zp::Event>(); }, "zp::undefined", zp::Event::kType},
        {"EventStep", [] { return std::make_unique<zp::EventStep>(); }, "zp::step", zp::EventStep::kType},
        {"EventKeyboard", [] { return std::make_unique<zp::EventKeyboard>(zp::Key::A, zp::KeyAction::Pressed); },
         "zp::keyboard", zp::EventKeyboard::kType},
        {"EventMouse", [] { return std::make_unique<zp::EventMouse>(); }, "zp::mouse", zp::EventMouse::kType},
        {"EventCollision", [] { return std::make_unique<zp::EventCollision>(); }, "zp::collision",
         zp::EventCollision::kType},
        {"EventOut", [] { return std::make_unique<zp::EventOut>(); }, "zp::out", zp::EventOut::kType},
        {"EventView", [] { return std::make_unique<zp::EventView>(); }, "zp::view", zp::EventView::kType},
    };
    for (const TypeCase& row : cases) {
        SCOPED_TRACE(row.record);
        const std::unique_ptr<zp::Event> event = row.make();
        EXPECT_EQ(event->getType(), row.type);
        EXPECT_TRUE(event->isA(row.type));
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(row.constant, row.type);
    }
}

// A record that claims a type name it does not own, to show that the name alone decides.
class NearlyKeyboard : public zp::Event {
public:
    // Differs from the keyboard event's "zp::keyboard" only in the capital K.
    NearlyKeyboard() { setType("zp::Keyboard"); }
};

TEST(Event, AsGivesTheRecordOnlyForItsOwnTypeName)
{
    const zp::EventKeyboard keyboard(zp::Key::J, zp::KeyAction::Held);
    const zp::Event& received = keyboard;
    // The result is the same object, not a copy.
    ASSERT_EQ(received.as<zp::EventKeyboard>(), &keyboard);
    EXPECT_EQ(received.as<zp::EventKeyboard>()->key, zp::Key::J);
    EXPECT_EQ(received.as<zp::EventStep>(), nullptr);
    EXPECT_EQ(received.as<zp::EventMouse>(), nullptr);
    EXPECT_EQ(received.as<zp::EventCollision>(), nullptr);
    EXPECT_EQ(received.as<zp::EventOut>(), nullptr);
    EXPECT_EQ(received.as<zp::EventView>(), nullptr);
    // Null although every record derives from Event: the base has a type name of its own,
    // "zp::undefined", and as does not follow inheritance.
    EXPECT_EQ(received.as<zp::Event>(), nullptr);

    const zp::Event plain;
    EXPECT_EQ(plain.as<zp::Event>(), &plain);
    EXPECT_EQ(plain.as<zp::EventKeyboard>(), nullptr);
    EXPECT_EQ(NearlyKeyboard{}.as<zp::EventKeyboard>(), nullptr);
}

// Records without fields of their own are told apart by the type name alone.
TEST(Event, TypeNamesMatchExactly)
{
    const zp::EventOut out;
    EXPECT_TRUE(out.isA("zp::out"));
    // Near misses in case, trailing space, prefix and suffix, so neither a partial nor a
    // case-blind match would pass.
    for (const char* other : {"zp::Out", "zp::out ", "zp::", "out", "zp::note_left", "zp::note_hit", "zp::undefined"})
        EXPECT_FALSE(out.isA(other)) << other;
}

} // namespace
