#include "bench/support/ratio.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr int kRuns = 5;
constexpr double kLeastSecondsPerRun = 0.2;

struct Row {
  std::string name;
  double target;
  Ratio::Function ours;
  Ratio::Function reference;
};

std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

// Keeps the cost of the last run, and prints nothing but errors.
class CostReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    const Run& run = runs.back();
    if (run.error_occurred) {
      std::fprintf(stderr, "%s\n", run.error_message.c_str());
    } else if (const auto own = run.counters.find("cost"); own != run.counters.end()) {
      cost = own->second;
    } else if (const auto rate = run.counters.find("items_per_second");
               rate != run.counters.end()) {
      cost = 1 / rate->second;
    } else {
      cost = run.real_accumulated_time / static_cast<double>(run.iterations);
    }
  }

  std::optional<double> cost;
};

std::optional<double> Measure(Ratio::Function function) {
  benchmark::ClearRegisteredBenchmarks();
  benchmark::RegisterBenchmark("run", function)->UseRealTime()->MinTime(kLeastSecondsPerRun);
  CostReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.cost;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

bool Report(const Row& row, bool verbose) {
  std::vector<double> ours;
  std::vector<double> reference;
  // In turns, so that a change in the machine's load meets both.
  for (int run = 0; run < kRuns; ++run) {
    const auto ourCost = Measure(row.ours);
    const auto referenceCost = Measure(row.reference);
    if (!ourCost || !referenceCost) return false;
    ours.push_back(*ourCost);
    reference.push_back(*referenceCost);
  }
  std::printf("%s ratio %.2f target %g", row.name.c_str(), Median(ours) / Median(reference),
              row.target);
  if (verbose) std::printf(" ours %.4g reference %.4g", Median(ours), Median(reference));
  std::printf("\n");
  std::fflush(stdout);
  return true;
}

}  // namespace

Ratio::Ratio(const char* name, double target, Function ours, Function reference) {
  Rows().push_back({name, target, ours, reference});
}

}  // namespace bench

int main(int argc, char** argv) {
  std::set<std::string> names(argv + 1, argv + argc);
  const bool verbose = names.erase("--verbose") != 0;
  int none = 1;
  benchmark::Initialize(&none, argv);

  int status = 0;
  for (const bench::Row& row : bench::Rows()) {
    if (!names.empty() && !names.contains(row.name)) continue;
    if (!bench::Report(row, verbose)) {
      std::fprintf(stderr, "%s failed\n", row.name.c_str());
      status = 1;
    }
  }
  return status;
}
