/*
 * Times five hundred instances of one template. One benchmark builds, destroys and steps them in
 * every iteration; the other only steps a world that already holds them.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/template/template.h"

namespace gh {
namespace {

// As many animators as the largest board has objects.
Node& MakeAnimators(World& world) {
    Node& parent = world.CreateNode("Objects");
    const Template motion = Template::Find("Board/ObjectMotion");
    for (int i = 0; i < 500; ++i) motion.Instantiate(&parent);
    return parent;
}

void BuildFiveHundredAnimators(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        MakeAnimators(world).Destroy();
        world.Step();
    }
}
BENCHMARK(BuildFiveHundredAnimators)->Unit(benchmark::kMillisecond);

void FiveHundredIdleAnimators(benchmark::State& state) {
    World world;
    // Built ahead of the loop, so that the figure holds the steps alone.
    MakeAnimators(world);
    for (auto _ : state) world.Step();
}
BENCHMARK(FiveHundredIdleAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh
