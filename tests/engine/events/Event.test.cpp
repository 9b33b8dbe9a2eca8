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
    std::function<std::unique_ptr<zp::Event>()> make;
    const char* type;
};

TEST(Event, EveryRecordCarriesItsTypeName)
{
    const TypeCase cases[] = {
        {"Event", [] { return std::make_unique<zp::Event>(); }, "zp::undefined"},
        {"EventStep", [] { return std::make_unique<zp::EventStep>(); }, "zp::step"},
        {"EventKeyboard", [] { return std::make_unique<zp::EventKeyboard>(zp::Key::A, zp::KeyAction::Pressed); },
         "zp::keyboard"},
        {"EventMouse", [] { return std::make_unique<zp::EventMouse>(); }, "zp::mouse"},
        {"EventCollision", [] { return std::make_unique<zp::EventCollision>(); }, "zp::collision"},
        {"EventOut", [] { return std::make_unique<zp::EventOut>(); }, "zp::out"},
        {"EventView", [] { return std::make_unique<zp::EventView>(); }, "zp::view"},
    };
    for (const TypeCase& row : cases) {
        SCOPED_TRACE(row.record);
        const std::unique_ptr<zp::Event> event = row.make();
        EXPECT_EQ(event->getType(), row.type);
        EXPECT_TRUE(event->isA(row.type));
    }
}

// Records without fields of their own are told apart by the type name alone.
TEST(Event, TypeNamesMatchExactly)
{
    const zp::EventOut out;
    EXPECT_TRUE(out.isA("zp::out"));
    for (const char* other : {"zp::Out", "zp::out ", "zp::", "out", "zp::note_left", "zp::note_hit", "zp::undefined"})
        EXPECT_FALSE(out.isA(other)) << other;
}

} // namespace
