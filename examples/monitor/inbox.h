// Carries work from the libraries' threads to the host's one thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

template <class Item>
class Inbox {
 public:
  void Post(const Item& item) {
    const std::lock_guard lock(mutex_);
    items_.push_back(item);
    posted_.notify_one();
  }

  // All that has come, after waiting a while for the first.
  std::vector<Item> Take(std::chrono::milliseconds wait = {}) {
    std::unique_lock lock(mutex_);
    posted_.wait_for(lock, wait, [this] { return !items_.empty(); });
    return std::exchange(items_, {});
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<Item> items_;
};
