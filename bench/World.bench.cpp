/*
 * Times event delivery, the copy of an object list, a world update with its collisions, and a
 * single collision query. fillWorld() starts the world manager and fills it with 1000 counters,
 * and clearWorld() shuts it down again, so each benchmark that uses the pair begins with a fresh
 * field.
 */
#include "engine/core/LogManager.hpp"
#include "engine/events/EventStep.hpp"
#include "engine/world/Object.hpp"
#include "engine/world/ObjectList.hpp"
#include "engine/world/WorldManager.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kObjects = 1000;

// Counts what it receives, so the compiler cannot drop the delivery.
class Counter : public zp::Object {
public:
    int handleEvent(const zp::Event&) override
    {
        ++received;
        return 0;
    }
    long received = 0;
};

// A field of Permeable objects on the 80 x 24 grid, each moving, many overlapping others.
std::vector<Counter*> fillWorld(zp::Solidity solidity, float speed)
{
    zp::WorldManager::instance().startUp();
    std::vector<Counter*> objects;
    for (int i = 0; i < kObjects; ++i) {
        auto* object = new Counter;
        object->setSolidity(solidity);
        // Counts along rows of 80: object 500 stands at column 20, row 6, and the last, 999, at
        // column 39, row 12, so no two start on the same cell.
        object->setPosition({static_cast<float>(i % 80), static_cast<float>((i / 80) % 24)});
        const float dx = static_cast<float>(i % 3) - 1.0f;
        const float dy = static_cast<float>((i / 3) % 3) - 1.0f;
        // Both directions run through -1, 0 and 1, but object 4 would get 0 for both; its dy
        // becomes 1 instead, so that with a non-zero speed no object stands still.
        object->setMotion({dx * speed, (dx == 0.0f && dy == 0.0f ? 1.0f : dy) * speed});
        objects.push_back(object);
    }
    return objects;
}

void clearWorld()
{
    zp::WorldManager::instance().shutDown();
}

void BM_BroadcastTo1000(benchmark::State& state)
{
    fillWorld(zp::Solidity::Permeable, 0.0f);
    zp::EventStep step;
    for (auto _ : state)
        zp::WorldManager::instance().broadcast(step);
    state.SetItemsProcessed(state.iterations() * kObjects);
    clearWorld();
}
BENCHMARK(BM_BroadcastTo1000);

// The snapshot every broadcast takes, of a world as small as the menu's: a copy of ten entries.
void BM_SnapshotOfTenObjects(benchmark::State& state)
{
    // Sized at once, because the list keeps the addresses of these elements and a growing vector
    // would move them.
    std::vector<Counter> objects(10);
    zp::ObjectList list;
    for (Counter& object : objects)
        list.append(&object);
    for (auto _ : state) {
        zp::ObjectList snapshot = list;
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_SnapshotOfTenObjects);

void BM_UpdateOf1000CollidingPermeable(benchmark::State& state)
{
    auto objects = fillWorld(zp::Solidity::Permeable, 0.5f);
    zp::WorldManager& world = zp::WorldManager::instance();
    long collisions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the same starting field each time, so every iteration costs the same.
        for (int i = 0; i < kObjects; ++i)
            objects[static_cast<std::size_t>(i)]->setPosition(
                {static_cast<float>(i % 80), static_cast<float>((i / 80) % 24)});
        state.ResumeTiming();
        world.update();
    }
    // Has to come before clearWorld(), as the world owns the counters. The sum takes in every
    // event that update() delivered, whatever its type.
    for (const Counter* object : objects)
        collisions += object->received;
    state.counters["events/update"] = static_cast<double>(collisions) / static_cast<double>(state.iterations());
    clearWorld();
}
BENCHMARK(BM_UpdateOf1000CollidingPermeable)->Unit(benchmark::kMillisecond);

void BM_FindCollisionsAt1000(benchmark::State& state)
{
    auto objects = fillWorld(zp::Solidity::Permeable, 0.0f);
    const zp::WorldManager& world = zp::WorldManager::instance();
    // Object 500 stands at column 20, row 6, but the query asks about (40, 12), right beside
    // object 999.
    const zp::Object& probe = *objects[500];
    for (auto _ : state)
        benchmark::DoNotOptimize(world.findCollisions(probe, {40.0f, 12.0f}));
    clearWorld();
}
BENCHMARK(BM_FindCollisionsAt1000);

} // namespace
