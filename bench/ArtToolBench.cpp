// The art tool runs in every build, so the whole placeholder set must come out in a fraction of a
// second: this measures drawing, rasterising, synthesising and packing all of it, without disk.
#include "tools/art/ArtBuilder.h"

#include <benchmark/benchmark.h>

static void BM_ArtBuildWholeSet(benchmark::State& state)
{
    const Manifest manifest = Manifest::Load(TAVRIN_ART_MANIFEST);
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        ArtBuilder builder(TAVRIN_ART_FONT_DIR);
        const ArtBuilder::Packages packages = builder.Build(manifest);
        bytes = packages.begin()->second.size();
        benchmark::DoNotOptimize(packages);
    }
    state.counters["package_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ArtBuildWholeSet)->Unit(benchmark::kMillisecond);
