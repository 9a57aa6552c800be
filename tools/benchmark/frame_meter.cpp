/*
 * Times simulation steps and draws separately on the calling thread, after untimed frames that let
 * caches and scene settle. Totals go to the benchmark library, which divides them by the iteration
 * count, while the percentile and the largest batch count are reported as they are. The
 * registration helpers fix iterations and repetitions and add a minimum over the repetitions.
 */
#include "frame_meter.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "allocation_count.h"
#include "clocks.h"
#include "platform/graphics/graphics.h"
#include "platform/host/simulation.h"

namespace quenvald {
namespace {

constexpr int WarmUpFrames = 120;
constexpr int MeasuredFrames = 300;
constexpr int FrameRepetitions = 7;
constexpr int Repetitions = 3;

benchmark::Counter PerFrame(double total) {
    return {total, benchmark::Counter::kAvgIterations};
}

void Repeat(benchmark::internal::Benchmark* benchmark) {
    const auto least = [](const std::vector<double>& values) { return std::ranges::min(values); };
    benchmark->Repetitions(Repetitions)
        ->ComputeStatistics("min", least)
        ->DisplayAggregatesOnly()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void MeasureFrames(benchmark::State& state, Simulation& simulation) {
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        simulation.Step();
        App().Draw();
    }

    std::vector<double> updates;
    // Reserved up front so that storing a sample does not make the vector grow between frames.
    updates.reserve(state.max_iterations);
    double drawing = 0;
    std::size_t batches = 0;
    std::uint64_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::uint64_t allocatedBefore = AllocationCount();
        const double began = ThreadMilliseconds();
        simulation.Step();
        const double updated = ThreadMilliseconds();
        App().Draw();
        drawing += ThreadMilliseconds() - updated;
        // Read before the sample is stored, so that only the step and the draw are counted.
        allocations += AllocationCount() - allocatedBefore;
        updates.push_back(updated - began);
        batches = std::max(batches, App().graphics->drawList.Batches().size());
    }

    std::sort(updates.begin(), updates.end());
    state.counters["update_ms"] = PerFrame(std::accumulate(updates.begin(), updates.end(), 0.0));
    // With 300 sorted samples the index is 300 * 99 / 100 = 297, the third largest. At least one
    // iteration must have run.
    state.counters["update_p99_ms"] = updates[updates.size() * 99 / 100];
    state.counters["draw_ms"] = PerFrame(drawing);
    state.counters["batches"] = static_cast<double>(batches);
    state.counters["allocations"] = PerFrame(static_cast<double>(allocations));
}

void RepeatFrames(benchmark::internal::Benchmark* benchmark) {
    // Repetitions comes after Repeat because the last call wins: 7 here, not 3.
    benchmark->Iterations(MeasuredFrames)->Apply(Repeat)->Repetitions(FrameRepetitions);
}

void RepeatOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Apply(Repeat);
}

}  // namespace quenvald
