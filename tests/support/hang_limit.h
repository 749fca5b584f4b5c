// A real-time limit for what would otherwise wait for good, so that a hang fails its test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <utility>

namespace hang_limit {

inline constexpr std::chrono::seconds kLimit{20};

// Runs `work` on a thread of its own and gives its result. The threads of a hang could keep the
// program from ending, so after kLimit it ends at once, with a failure that names `what`.
template <class Work>
auto ReturnsOrEnd(const char* what, Work work) {
  auto done = std::async(std::launch::async, std::move(work));
  if (done.wait_for(kLimit) != std::future_status::ready) {
    ADD_FAILURE() << what << " does not return";
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
  }
  return done.get();
}

}  // namespace hang_limit
