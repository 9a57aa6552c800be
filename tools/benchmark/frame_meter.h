#pragma once

#include <benchmark/benchmark.h>

namespace quenvald {

class Simulation;

// Lets the running scene warm up, then runs one frame for each iteration and reports what a frame costs:
//
//     update_ms, update_p99_ms   everything but drawing: the mean and the 99th percentile
//     draw_ms                    building the draw list, without showing it
//     batches                    the most in any frame
//     allocations                from the heap, for each frame
//
// The times are this thread's processor time, so that other programs disturb them little.
void MeasureFrames(benchmark::State& state, Simulation& simulation);

// For Apply: a few repetitions of a fixed number of frames. On a busy machine, read the rows that end in "_min".
void RepeatFrames(benchmark::internal::Benchmark* benchmark);
// The same for what takes long enough to be measured in one iteration.
void RepeatOnce(benchmark::internal::Benchmark* benchmark);

}  // namespace quenvald
