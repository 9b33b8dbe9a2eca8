/*
 * Drives the WorldManager singleton through its public calls and checks the exact order of what
 * its objects experience. Probe objects register themselves on construction and write the events
 * they get and their own destruction into one shared Journal, which tests compare as a whole. The
 * fixtures start the world before a test and shut it down afterwards, so ids begin at 0 and no
 * objects are left over. Scheduled deletions normally take effect in update(), which also moves
 * objects under the same rules that tryMove() shows directly.
 */
#include "engine/world/WorldManager.hpp"
#include "engine/core/EngineConstants.hpp"
#include "engine/core/LogManager.hpp"
#include "engine/events/EventCollision.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/world/Object.hpp"

#include "support/Printers.hpp"
#include "support/ScratchDirectory.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zp::Object;
using zp::Solidity;
using zp::Vector;
using zp::WorldManager;

// What every probe saw, in the order the world delivered it: "<name> <event type>" and
// "<name> destroyed".
using Journal = std::vector<std::string>;

// An Object that records what reaches it. A test steers it through reaction, which can create,
// schedule or change objects in the middle of a broadcast or a move. The probes of a test share
// one journal, so its entries show the order across objects as well as within one.
class Probe : public Object {
public:
    using Reaction = std::function<void(Probe&, const zp::Event&)>;

    // The base constructor enters the object in the world before this body sets the position. sink
    // is kept by reference and must outlive the probe, whose destructor still writes to it.
    Probe(Journal& sink, std::string probeName, Vector where = {}) : journal(sink), name(std::move(probeName))
    {
        setPosition(where);
    }
    ~Probe() override { journal.push_back(name + " destroyed"); }

    int handleEvent(const zp::Event& event) override
    {
        // The entry goes in before the reaction runs, so whatever the reaction causes is
        // journalled after the event that caused it.
        journal.push_back(name + " " + event.getType());
        if (const auto* collision = event.as<zp::EventCollision>())
            collisions.push_back(*collision);
        if (reaction)
            reaction(*this, event);
        return 0;
    }

    // Counts by name, not by object: probes that share a name in one journal are counted together.
    // The whole entry has to match, so wanted is a full event type.
    int count(const char* wanted) const
    {
        int found = 0;
        for (const std::string& entry : journal)
            found += entry == name + " " + wanted ? 1 : 0;
        return found;
    }

    Journal& journal;
    std::string name;
    Reaction reaction;
    std::vector<zp::EventCollision> collisions;
};

class WorldManagerTest : public ::testing::Test {
protected:
    void SetUp() override { world.startUp(); }
    // The world must go down while journal still exists, because the remaining probes write to it
    // from their destructors. A test that has already shut the world down gets a second call here,
    // so shutDown() has to tolerate that.
    void TearDown() override { world.shutDown(); }

    // Objects belong to the world once constructed; the test keeps plain pointers.
    Probe* probe(const std::string& name, Vector where = {}, Solidity solidity = Solidity::Solid)
    {
        // There is no matching delete, as registration hands the probe to the world. In a full
        // world that works only if a scheduled object can give up its place.
        auto* made = new Probe(journal, name, where);
        made->setSolidity(solidity);
        return made;
    }

    void broadcastStep()
    {
        zp::EventStep step;
        world.broadcast(step);
    }

    WorldManager& world = WorldManager::instance();
    Journal journal;
};

TEST_F(WorldManagerTest, StartUpSetsBoundaryAndViewToTheGrid)
{
    for (const zp::Box& box : {world.getBoundary(), world.getView()}) {
        EXPECT_EQ(box.corner, (Vector{0.0f, 0.0f}));
        EXPECT_EQ(box.width, 80.0f);
        EXPECT_EQ(box.height, 24.0f);
    }
}

TEST_F(WorldManagerTest, BroadcastReachesOnlyTheObjectsPresentWhenItStarted)
{
    Probe* a = probe("a");
    Probe* b = probe("b");
    bool created = false;
    // c comes last in the first broadcast, so it alone sets created; a, which runs earlier, still
    // sees false, makes d and schedules b. Later broadcasts find it true and add nothing.
    probe("c")->reaction = [this, &created](Probe&, const zp::Event&) {
        if (!created)
            probe("e");
        created = true;
    };
    a->reaction = [this, b, &created](Probe&, const zp::Event&) {
        if (!created) {
            probe("d");
            world.scheduleDeletion(b);
        }
    };

    broadcastStep();
    EXPECT_EQ(journal, (Journal{"a zp::step", "b zp::step", "c zp::step"}));

    // Scheduled objects stay live until the update; the new ones now receive events.
    journal.clear();
    broadcastStep();
    EXPECT_EQ(journal, (Journal{"a zp::step", "b zp::step", "c zp::step", "d zp::step", "e zp::step"}));

    journal.clear();
    world.update();
    broadcastStep();
    EXPECT_EQ(journal, (Journal{"b destroyed", "a zp::step", "c zp::step", "d zp::step", "e zp::step"}));
}

TEST_F(WorldManagerTest, ScheduledObjectsAreDestroyedInSchedulingOrderAtTheEndOfUpdate)
{
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* c = probe("c");
    Probe* d = probe("d");
    // Scheduling c, a, d differs from the creation order a, b, c, d, so the journal tells which of
    // the two update() follows.
    world.scheduleDeletion(c);
    world.scheduleDeletion(a);
    world.scheduleDeletion(d);
    EXPECT_EQ(world.getUpdates().getCount(), 4);
    EXPECT_TRUE(journal.empty());

    world.update();

    EXPECT_EQ(journal, (Journal{"c destroyed", "a destroyed", "d destroyed"}));
    ASSERT_EQ(world.getUpdates().getCount(), 1);
    EXPECT_EQ(world.getUpdates()[0], b);
    EXPECT_EQ(world.getDeletions().getCount(), 0);
}

TEST_F(WorldManagerTest, SchedulingTwiceDestroysOnce)
{
    Probe* a = probe("a");
    world.scheduleDeletion(a);
    world.scheduleDeletion(a);
    EXPECT_EQ(world.getDeletions().getCount(), 1);

    world.update();
    world.update();

    EXPECT_EQ(journal, (Journal{"a destroyed"}));
    EXPECT_TRUE(world.getUpdates().isEmpty());
}

TEST_F(WorldManagerTest, ShutDownDestroysEveryObjectInCreationOrder)
{
    probe("a");
    probe("b");
    world.shutDown();
    EXPECT_EQ(journal, (Journal{"a destroyed", "b destroyed"}));
    EXPECT_TRUE(world.getUpdates().isEmpty());
    EXPECT_FALSE(world.isStarted());
}

// An object scheduled before the shut-down is destroyed by it, once: a later world must not
// destroy it again.
TEST_F(WorldManagerTest, ShutDownForgetsTheScheduledDeletions)
{
    Probe* doomed = probe("doomed");
    probe("kept");
    world.scheduleDeletion(doomed);

    world.shutDown();

    EXPECT_EQ(journal, (Journal{"doomed destroyed", "kept destroyed"}));
    EXPECT_TRUE(world.getDeletions().isEmpty());
    ASSERT_EQ(world.startUp(), 0);
    probe("next");
    world.update();
    EXPECT_EQ(journal, (Journal{"doomed destroyed", "kept destroyed"}));
}

TEST_F(WorldManagerTest, TheThousandAndFirstObjectHasAnIdButIsNotInTheWorld)
{
    for (int i = 0; i < zp::ObjectList::kMaxObjects; ++i)
        new Object;
    ASSERT_EQ(world.getUpdates().getCount(), 1000);

    // Not registered, so the world does not own it: the test does.
    std::unique_ptr<Probe> extra(new Probe(journal, "extra", {10.0f, 10.0f}));
    // Were it in the world, one update would carry it from x = 10 to 11, so the unchanged position
    // shows that update() passes it by.
    extra->setMotion({1.0f, 0.0f});
    EXPECT_EQ(extra->getId(), 1000);
    EXPECT_FALSE(world.getUpdates().contains(extra.get()));

    broadcastStep();
    world.update();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(extra->getPosition(), (Vector{10.0f, 10.0f}));

    std::unique_ptr<Object> another(new Object);
    EXPECT_EQ(another->getId(), 1001);

    // A freed place takes the next object again.
    world.scheduleDeletion(world.getUpdates()[0]);
    world.update();
    // Refused objects use up ids too: 1000 and 1001 went to the two outside the world, so this
    // one, although registered, gets 1002.
    Object* late = new Object;
    EXPECT_EQ(late->getId(), 1002);
    EXPECT_TRUE(world.getUpdates().contains(late));
}

// The log's lines, without their time stamps.
std::vector<std::string> logLines()
{
    // The stamp takes 12 characters, as in 12:00:00.000, and the bar with its two spaces another
    // 3. Shorter lines are returned whole, because substr() throws when the start lies past the
    // end.
    constexpr std::size_t kStampLength = 15;
    std::ifstream in(zp::kLogFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.size() >= kStampLength ? line.substr(kStampLength) : line);
    return lines;
}

// Adds a running log to the world. The log starts after the world and stops after it, so it is
// still open while the world destroys its objects. scratch is a member and therefore exists before
// SetUp() and outlasts TearDown().
class FullWorldTest : public WorldManagerTest {
protected:
    void SetUp() override
    {
        WorldManagerTest::SetUp();
        zp::LogManager::instance().startUp();
    }
    void TearDown() override
    {
        WorldManagerTest::TearDown();
        zp::LogManager::instance().shutDown();
    }

    // 1000 objects; the first named ones are probes.
    std::vector<Probe*> fill(int probes)
    {
        std::vector<Probe*> made;
        // The probes are made first and so head the world's order as p0, p1 and so on. They share
        // one position, where being Intangible keeps them from colliding.
        for (int i = 0; i < probes; ++i)
            made.push_back(probe("p" + std::to_string(i), {1.0f, 1.0f}, Solidity::Intangible));
        while (world.getUpdates().getCount() < zp::ObjectList::kMaxObjects)
            new Object;
        return made;
    }

    zp::test::ScratchDirectory scratch;
};

TEST_F(FullWorldTest, ObjectThatFindsNoRoomIsLogged)
{
    fill(0);
    // An unregistered object stays with its creator, hence the unique_ptr. The fill used ids 0 to
    // 999, which gives 1000 and 1001 in the two messages.
    std::unique_ptr<Object> extra(new Object);
    EXPECT_FALSE(world.getUpdates().contains(extra.get()));
    std::unique_ptr<Object> another(new Object);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"zp::WorldManager::registerObject(): World full, object 1000 "
                                                    "not registered",
                                                    "zp::WorldManager::registerObject(): World full, object 1001 "
                                                    "not registered"}));
}

TEST_F(FullWorldTest, NewObjectTakesThePlaceOfTheObjectScheduledLast)
{
    const std::vector<Probe*> probes = fill(3);
    // The scheduling order p0, p2, p1 differs from the world order and so shows what picks the
    // place: first gets that of p1, scheduled last, and second that of p2.
    world.scheduleDeletion(probes[0]);
    world.scheduleDeletion(probes[2]);
    world.scheduleDeletion(probes[1]);

    Probe* first = probe("first");
    Probe* second = probe("second");
    EXPECT_TRUE(world.getUpdates().contains(first));
    EXPECT_TRUE(world.getUpdates().contains(second));
    // p1 and then p2 left the world at once; p0, scheduled first, stays to the end of the frame.
    EXPECT_FALSE(world.getUpdates().contains(probes[1]));
    EXPECT_FALSE(world.getUpdates().contains(probes[2]));
    EXPECT_TRUE(world.getUpdates().contains(probes[0]));
    EXPECT_EQ(world.getUpdates().getCount(), zp::ObjectList::kMaxObjects);

    // The newcomers join at the end of the order. p1 and p2 are not destroyed yet, but being out
    // of the world they no longer get events; the 997 plain objects leave no journal entries.
    broadcastStep();
    EXPECT_EQ(journal, (Journal{"p0 zp::step", "first zp::step", "second zp::step"}));
    journal.clear();
    world.update();
    // Each is still destroyed once, in scheduling order, at the end of the update.
    EXPECT_EQ(journal, (Journal{"p0 destroyed", "p2 destroyed", "p1 destroyed"}));
    // Only p0 still held a place, so 1000 becomes 999; p1 and p2 had given theirs away before they
    // were destroyed.
    EXPECT_EQ(world.getUpdates().getCount(), zp::ObjectList::kMaxObjects - 1);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(WorldManagerTest, ObjectsWithTypeMatchesExactlyInWorldOrder)
{
    Probe* first = probe("first");
    Probe* other = probe("other");
    Probe* second = probe("second");
    first->setType("Button");
    other->setType("button");
    second->setType("Button");
    probe("untyped");

    const zp::ObjectList buttons = world.objectsWithType("Button");
    ASSERT_EQ(buttons.getCount(), 2);
    EXPECT_EQ(buttons[0], first);
    EXPECT_EQ(buttons[1], second);
    EXPECT_EQ(world.objectsWithType("button").getCount(), 1);
    EXPECT_TRUE(world.objectsWithType("Button ").isEmpty());
    EXPECT_TRUE(world.objectsWithType("Note").isEmpty());
}

// The threshold holds wherever the object stands: single-precision sums must not turn a
// 0.1-cell step into a move.
TEST_F(WorldManagerTest, MotionOfAtMostATenthOfACellIsDropped)
{
    // Starts where rounding matters: 10 + 0.1f is stored as about 10.1000004, so a distance worked
    // out from the two positions would come out above 0.1 and let the step through. From 0 the
    // same step is exact.
    const float starts[] = {0.0f, 1.0f, 10.0f, 20.0f, 40.0f};
    std::vector<Probe*> slow;
    for (float x : starts) {
        Probe* p = probe("slow", {x, 5.0f}, Solidity::Intangible);
        p->setSpeed(0.1f);
        p->setDirection({1.0f, 0.0f});
        slow.push_back(p);
    }
    Probe* falling = probe("falling", {60.0f, 10.0f}, Solidity::Intangible);
    falling->setSpeed(0.1f);
    falling->setDirection({0.0f, 1.0f});

    // Three steps of 0.1 would add up to 0.3, so staying put also shows that dropped steps are not
    // saved up.
    for (int frame = 0; frame < 3; ++frame)
        world.update();

    for (std::size_t i = 0; i < slow.size(); ++i)
        EXPECT_EQ(slow[i]->getPosition(), (Vector{starts[i], 5.0f})) << "started at x = " << starts[i];
    EXPECT_EQ(falling->getPosition(), (Vector{60.0f, 10.0f}));
}

TEST_F(WorldManagerTest, MotionAboveATenthOfACellMovesEveryFrame)
{
    const float starts[] = {0.0f, 1.0f, 10.0f, 40.0f};
    std::vector<Probe*> movers;
    for (float x : starts) {
        Probe* p = probe("mover", {x, 5.0f}, Solidity::Intangible);
        // Just past the threshold: three steps of 0.11 make 0.33. The check below allows 1e-4
        // because each sum is rounded to single precision.
        p->setSpeed(0.11f);
        p->setDirection({1.0f, 0.0f});
        movers.push_back(p);
    }

    for (int frame = 0; frame < 3; ++frame)
        world.update();

    for (std::size_t i = 0; i < movers.size(); ++i) {
        EXPECT_NEAR(movers[i]->getPosition().x, starts[i] + 0.33f, 1e-4f) << "started at x = " << starts[i];
        EXPECT_EQ(movers[i]->getPosition().y, 5.0f);
    }
}

TEST_F(WorldManagerTest, OutEventOnlyOnTheMoveThatLeavesTheBoundary)
{
    // Box 0.9 wide: at x = 80 it still touches the boundary's right edge.
    Probe* runner = probe("runner", {78.0f, 5.0f});
    runner->setMotion({1.0f, 0.0f});
    std::vector<int> outsPerFrame;
    auto frame = [&] {
        const int before = runner->count(zp::kOutEvent);
        world.update();
        outsPerFrame.push_back(runner->count(zp::kOutEvent) - before);
    };

    for (int i = 0; i < 5; ++i)
        frame(); // 79, 80, 81 (leaves), 82, 83
    // Coming back sends nothing, but it has to happen before a second leaving can count: the event
    // marks the step from inside to outside, not the state of being outside.
    runner->setMotion({-1.0f, 0.0f});
    for (int i = 0; i < 3; ++i)
        frame(); // 82, 81, 80 (back in)
    runner->setMotion({1.0f, 0.0f});
    frame(); // 81 (leaves again)

    EXPECT_EQ(runner->getPosition(), (Vector{81.0f, 5.0f}));
    EXPECT_EQ(outsPerFrame, (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(WorldManagerTest, IntangibleObjectsStillGetOutEvents)
{
    // The jump from x = 0.5 to -3 clears the left edge completely. Being Intangible takes the
    // ghost out of collisions only; the boundary check still applies.
    Probe* ghost = probe("ghost", {0.5f, 0.5f}, Solidity::Intangible);
    EXPECT_EQ(world.tryMove(*ghost, {-3.0f, 0.5f}), 0);
    EXPECT_EQ(journal, (Journal{"ghost zp::out"}));
}

// One pairing of solidities with its expected outcome. Events and permission are separate fields
// because a Permeable partner lets the move through and still causes events. row also names the
// test.
struct CollisionCase {
    const char* row;
    Solidity mover;
    Solidity other;
    bool eventsSent;
    bool moveAllowed;
};

std::ostream& operator<<(std::ostream& out, const CollisionCase& row)
{
    return out << row.row;
}

class CollisionTableTest : public WorldManagerTest, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(CollisionTableTest, EventsAndOutcomeFollowTheSolidities)
{
    const CollisionCase& row = GetParam();
    // The pair starts 2 cells apart, clear of each other with boxes 0.9 wide. At the target only
    // 0.5 separates them, so the boxes overlap by 0.4.
    Probe* other = probe("other", {10.0f, 5.0f}, row.other);
    Probe* mover = probe("mover", {8.0f, 5.0f}, row.mover);
    const Vector target{9.5f, 5.0f};

    const int result = world.tryMove(*mover, target);

    EXPECT_EQ(result, row.moveAllowed ? 0 : -1);
    EXPECT_EQ(mover->getPosition(), (row.moveAllowed ? target : Vector{8.0f, 5.0f}));
    if (!row.eventsSent) {
        EXPECT_TRUE(journal.empty());
        return;
    }
    // Each side gets one event, the mover first. Both describe the meeting from the mover's side:
    // object1 is the mover for either receiver, and position is the target even when the move is
    // refused.
    EXPECT_EQ(journal, (Journal{"mover zp::collision", "other zp::collision"}));
    for (const Probe* receiver : {mover, other}) {
        ASSERT_EQ(receiver->collisions.size(), 1u);
        const zp::EventCollision& seen = receiver->collisions.front();
        EXPECT_EQ(seen.position, target);
        EXPECT_EQ(seen.object1, mover);
        EXPECT_EQ(seen.object2, other);
    }
}

// Only Solid onto Solid refuses the move, and the rows with an Intangible send nothing. The last
// argument builds the test names from row, which must therefore be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Solidities, CollisionTableTest,
    ::testing::Values(CollisionCase{"SolidOntoSolid", Solidity::Solid, Solidity::Solid, true, false},
                      CollisionCase{"SolidOntoPermeable", Solidity::Solid, Solidity::Permeable, true, true},
                      CollisionCase{"PermeableOntoSolid", Solidity::Permeable, Solidity::Solid, true, true},
                      CollisionCase{"PermeableOntoPermeable", Solidity::Permeable, Solidity::Permeable, true, true},
                      CollisionCase{"SolidOntoIntangible", Solidity::Solid, Solidity::Intangible, false, true},
                      CollisionCase{"PermeableOntoIntangible", Solidity::Permeable, Solidity::Intangible, false, true},
                      CollisionCase{"IntangibleOntoSolid", Solidity::Intangible, Solidity::Solid, false, true},
                      CollisionCase{"IntangibleOntoPermeable", Solidity::Intangible, Solidity::Permeable, false, true}),
    [](const ::testing::TestParamInfo<CollisionCase>& testInfo) { return std::string(testInfo.param.row); });

TEST_F(WorldManagerTest, BlockedSolidMoverTriesAgainEveryFrame)
{
    Probe* wall = probe("wall", {10.0f, 5.0f});
    Probe* mover = probe("mover", {8.5f, 5.0f});
    // Each frame aims at 9.5, where the box overlaps the wall at 10. A refusal leaves the speed as
    // it was, so the next update tries the same step and both sides hear of it again.
    mover->setMotion({1.0f, 0.0f});

    world.update();
    world.update();

    EXPECT_EQ(mover->getPosition(), (Vector{8.5f, 5.0f}));
    EXPECT_EQ(mover->count(zp::kCollisionEvent), 2);
    EXPECT_EQ(wall->count(zp::kCollisionEvent), 2);
}

// The first Solid met refuses the move, yet the second still hears of it, as does the mover again.
TEST_F(WorldManagerTest, SolidMoverMeetingTwoSolidsWarnsBothAndStays)
{
    Probe* first = probe("first", {10.0f, 5.0f});
    Probe* second = probe("second", {10.5f, 5.0f});
    Probe* mover = probe("mover", {5.0f, 5.0f});
    // At the target this box spans 10 to 11 and so meets both walls. They overlap each other from
    // the start, which sends nothing because neither of them moves.
    mover->setBox({Vector{}, 1.0f, 1.0f});

    EXPECT_EQ(world.tryMove(*mover, {10.0f, 5.0f}), -1);

    EXPECT_EQ(journal,
              (Journal{"mover zp::collision", "first zp::collision", "mover zp::collision", "second zp::collision"}));
    ASSERT_EQ(mover->collisions.size(), 2u);
    EXPECT_EQ(mover->collisions[0].object2, first);
    EXPECT_EQ(mover->collisions[1].object2, second);
    ASSERT_EQ(second->collisions.size(), 1u);
    EXPECT_EQ(second->collisions[0].object1, mover);
    EXPECT_EQ(mover->getPosition(), (Vector{5.0f, 5.0f}));
}

TEST_F(WorldManagerTest, EveryOverlapIsReportedInWorldOrderAndTouchingCounts)
{
    // Whole-cell boxes keep the touching edges exact.
    Probe* left = probe("left", {9.5f, 5.0f}, Solidity::Permeable);
    probe("far", {30.0f, 5.0f});
    Probe* edge = probe("edge", {11.0f, 5.0f}, Solidity::Permeable);   // begins where the mover ends
    Probe* below = probe("below", {10.5f, 6.0f}, Solidity::Permeable); // begins just under it
    Probe* mover = probe("mover", {5.0f, 5.0f});
    mover->setBox({Vector{}, 1.0f, 1.0f});

    // At the target the mover's box spans 10 to 11 across and 5 to 6 down. left reaches into it,
    // edge and below share only a border with it, and far is out of reach. The partners are
    // Permeable, so the move succeeds.
    EXPECT_EQ(world.tryMove(*mover, {10.0f, 5.0f}), 0);

    EXPECT_EQ(journal, (Journal{"mover zp::collision", "left zp::collision", "mover zp::collision",
                                "edge zp::collision", "mover zp::collision", "below zp::collision"}));
    ASSERT_EQ(mover->collisions.size(), 3u);
    EXPECT_EQ(mover->collisions[0].object2, left);
    EXPECT_EQ(mover->collisions[1].object2, edge);
    EXPECT_EQ(mover->collisions[2].object2, below);
}

TEST_F(WorldManagerTest, ObjectsIgnoringCollisionsGetNoneAndTheOthersGetTheSameEvents)
{
    // The two flags switch collision events per object, and seen is the journal expected from one
    // move. left and below listen in all the rows, which shows that one object's choice does not
    // touch another's events.
    struct Case {
        const char* name;
        bool moverWants;
        bool edgeWants;
        Journal seen;
    };
    const std::vector<Case> cases = {
        {"all listen",
         true,
         true,
         {"mover zp::collision", "left zp::collision", "mover zp::collision", "edge zp::collision",
          "mover zp::collision", "below zp::collision"}},
        {"edge ignores",
         true,
         false,
         {"mover zp::collision", "left zp::collision", "mover zp::collision", "mover zp::collision",
          "below zp::collision"}},
        {"mover ignores", false, true, {"left zp::collision", "edge zp::collision", "below zp::collision"}},
        {"both ignore", false, false, {"left zp::collision", "below zp::collision"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Probe* left = probe("left", {9.5f, 5.0f}, Solidity::Permeable);
        Probe* edge = probe("edge", {11.0f, 5.0f}, Solidity::Permeable);
        Probe* below = probe("below", {10.5f, 6.0f}, Solidity::Permeable);
        Probe* mover = probe("mover", {5.0f, 5.0f});
        mover->setBox({Vector{}, 1.0f, 1.0f});
        mover->setWantsCollisionEvents(c.moverWants);
        edge->setWantsCollisionEvents(c.edgeWants);

        EXPECT_EQ(world.tryMove(*mover, {10.0f, 5.0f}), 0);

        EXPECT_EQ(journal, c.seen);
        // Those that listen get the events they always got.
        for (const Probe* other : {left, edge, below}) {
            if (!other->wantsCollisionEvents())
                continue;
            ASSERT_EQ(other->collisions.size(), 1u);
            EXPECT_EQ(other->collisions[0].object1, mover);
            EXPECT_EQ(other->collisions[0].object2, other);
            EXPECT_EQ(other->collisions[0].position, (Vector{10.0f, 5.0f}));
        }
        // Entry 1 is edge even in the row where edge itself ignores collisions: what the mover
        // hears depends on its own flag only.
        if (c.moverWants) {
            ASSERT_EQ(mover->collisions.size(), 3u);
            EXPECT_EQ(mover->collisions[1].object2, edge);
        }
        // Empties the world for the next pass, whose probes take the same positions and would
        // otherwise meet these. Their destruction is journalled, hence the clear() at the top of
        // the loop.
        for (Object* made : {static_cast<Object*>(left), static_cast<Object*>(edge), static_cast<Object*>(below),
                             static_cast<Object*>(mover)})
            world.scheduleDeletion(made);
        world.update();
    }
}

TEST_F(WorldManagerTest, SolidPairIgnoringCollisionsStillRefusesTheMove)
{
    Probe* wall = probe("wall", {10.0f, 5.0f});
    Probe* mover = probe("mover", {8.0f, 5.0f});
    // With both flags off nobody hears of the meeting, yet the refusal still follows from the
    // solidities.
    wall->setWantsCollisionEvents(false);
    mover->setWantsCollisionEvents(false);

    EXPECT_EQ(world.tryMove(*mover, {9.5f, 5.0f}), -1);
    EXPECT_EQ(mover->getPosition(), (Vector{8.0f, 5.0f}));
    EXPECT_TRUE(journal.empty());
}

struct GridCase {
    const char* where;
    Vector position;
    bool found;
};

std::ostream& operator<<(std::ostream& out, const GridCase& row)
{
    return out << row.where;
}

class GridEdgeTest : public WorldManagerTest, public ::testing::WithParamInterface<GridCase> {};

// Only the position decides whether an object is on the grid, whatever its box covers.
TEST_P(GridEdgeTest, OnlyObjectsPositionedOnTheGridAreFound)
{
    const GridCase& row = GetParam();
    Probe* other = probe("other", row.position);
    // Large enough to cover the mover's target from all the rows: at (-5, -5) it spans -205 to 195
    // both ways. The overlap is thus given, and only the position can make the difference.
    other->setBox({Vector{-200.0f, -200.0f}, 400.0f, 400.0f});
    Probe* mover = probe("mover", {40.0f, 12.0f});

    // The search reports what the mover would meet at the target without moving it. tryMove() has
    // to agree: a Solid that is found refuses the move and gets one event, one that is not found
    // does neither.
    const zp::ObjectList found = world.findCollisions(*mover, {41.0f, 12.0f});
    EXPECT_EQ(found.contains(other), row.found);
    EXPECT_EQ(found.getCount(), row.found ? 1 : 0);
    EXPECT_EQ(world.tryMove(*mover, {41.0f, 12.0f}), row.found ? -1 : 0);
    EXPECT_EQ(other->count(zp::kCollisionEvent), row.found ? 1 : 0);
}

// The grid includes its borders: (0, 0) and (80, 24) are found, while 0.01 beyond an edge is not.
INSTANTIATE_TEST_SUITE_P(
    Positions, GridEdgeTest,
    ::testing::Values(GridCase{"ParkedOffGrid", {-5.0f, -5.0f}, false}, GridCase{"LeftOfGrid", {-0.01f, 12.0f}, false},
                      GridCase{"BelowGrid", {40.0f, 24.01f}, false}, GridCase{"RightOfGrid", {80.01f, 12.0f}, false},
                      GridCase{"TopLeftCorner", {0.0f, 0.0f}, true},
                      GridCase{"BottomRightCorner", {80.0f, 24.0f}, true}),
    [](const ::testing::TestParamInfo<GridCase>& testInfo) { return std::string(testInfo.param.where); });

TEST_F(WorldManagerTest, HandlerTurningPermeablePreventsTheRefusal)
{
    struct Case {
        const char* who;
        bool moverTurns;
    };
    for (const Case& row : {Case{"mover turns", true}, Case{"other turns", false}}) {
        SCOPED_TRACE(row.who);
        Probe* other = probe("other", {10.0f, 5.0f});
        Probe* mover = probe("mover", {8.0f, 5.0f});
        Probe* turner = row.moverTurns ? mover : other;
        turner->reaction = [](Probe& self, const zp::Event& event) {
            if (event.isA(zp::kCollisionEvent))
                self.setSolidity(Solidity::Permeable);
        };

        // Both start Solid, which would refuse the move. It succeeds because the solidities that
        // count are those left after the handlers have run.
        EXPECT_EQ(world.tryMove(*mover, {9.5f, 5.0f}), 0);
        EXPECT_EQ(mover->getPosition(), (Vector{9.5f, 5.0f}));
        world.scheduleDeletion(other);
        world.scheduleDeletion(mover);
        world.update();
    }
}

TEST_F(WorldManagerTest, ObjectCreatedByACollisionHandlerMovesInTheSameUpdate)
{
    Probe* wall = probe("wall", {10.0f, 5.0f});
    Probe* mover = probe("mover", {8.5f, 5.0f});
    mover->setMotion({1.0f, 0.0f});
    Probe* spawned = nullptr;
    wall->reaction = [&](Probe&, const zp::Event& event) {
        if (event.isA(zp::kCollisionEvent) && spawned == nullptr) {
            spawned = probe("spawned", {40.0f, 12.0f}, Solidity::Intangible);
            spawned->setMotion({0.0f, 1.0f});
        }
    };

    // Unlike a broadcast, the movement pass reaches objects that join while it runs: spawned
    // starts at y = 12 and stands at 13 after this one update.
    world.update();

    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->getPosition(), (Vector{40.0f, 13.0f}));
}

// Collision searches work from a copy of the world's geometry; whatever changes an object's
// position, box or solidity between searches, or in the middle of an update, must be seen.
TEST_F(WorldManagerTest, SearchesSeeEveryChangeMadeBetweenAndDuringMoves)
{
    // first has to be created before second: objects move in world order, and its handler must act
    // before second's turn.
    Probe* first = probe("first", {5.0f, 5.0f});
    Probe* second = probe("second", {20.0f, 5.0f});
    Probe* block = probe("block", {60.0f, 20.0f});
    first->setMotion({0.5f, 0.0f});
    second->setMotion({0.5f, 0.0f});
    // When first bumps into something, its handler puts the block in second's way.
    first->reaction = [&](Probe&, const zp::Event& event) {
        if (event.isA(zp::kCollisionEvent))
            block->setPosition({21.0f, 5.0f});
    };
    Probe* bump = probe("bump", {6.0f, 5.0f}, Solidity::Permeable);

    // first steps to 5.5, meets bump at 6 and sends the block from (60, 20) to (21, 5). second
    // then aims at 20.5, where its box reaches 21.4 and meets the block.
    world.update();

    EXPECT_EQ(first->getPosition(), (Vector{5.5f, 5.0f}));   // a Permeable bump never blocks
    EXPECT_EQ(second->getPosition(), (Vector{20.0f, 5.0f})); // the moved block stopped it
    EXPECT_EQ(second->count(zp::kCollisionEvent), 1);

    block->setSolidity(Solidity::Intangible);
    // second itself stands at 20 and overlaps this target, so the empty result also shows that an
    // object is not reported against itself.
    EXPECT_TRUE(world.findCollisions(*second, {20.5f, 5.0f}).isEmpty());
    block->setSolidity(Solidity::Solid);
    block->setBox({{-3.0f, -3.0f}, 6.0f, 6.0f});
    block->setPosition({28.0f, 5.0f}); // its grown box now reaches back to column 25
    EXPECT_EQ(world.findCollisions(*second, {25.0f, 5.0f}).getCount(), 1);
    block->setPosition({-5.0f, -5.0f});
    EXPECT_TRUE(world.findCollisions(*second, {25.0f, 5.0f}).isEmpty());
    (void)bump;
}

} // namespace
