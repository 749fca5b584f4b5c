// A benchmark is a ratio: our cost over that of a reference, both measured in the same run.
//
//   void Ours(benchmark::State& state) { for (auto _ : state) ...; }
//   const bench::Ratio kRow("language-text", 3, Ours, Reference);
//
// The program prints "NAME ratio R target T" for each row, or for the rows named on its command
// line; --verbose adds the two costs. A cost is the median over several runs of the real time of
// one iteration; of one item when the function calls SetItemsProcessed; or the counter "cost" when
// the function sets it.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

struct Ratio {
  using Function = void (*)(benchmark::State&);
  // `target` is the most that the ratio should be.
  Ratio(const char* name, double target, Function ours, Function reference);
};

}  // namespace bench
