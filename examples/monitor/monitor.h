// A small host: it logs in, loads the fleet, and prints a line for each pushed state and alarm.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct MonitorOptions {
  std::string host = "127.0.0.1";
  uint16_t port = 0;
  std::string user = "dispatcher";
  std::string password;
  int mostVehicles = 0;  // that are watched; 0 for all
};

// Runs on the calling thread until `keepRunning` gives false, and then shuts down in order. Lines
// are UTF-8. Throws, with a line for the user, when the start fails.
void RunMonitor(const MonitorOptions& options, const std::function<void(const std::string&)>& print,
                const std::function<bool()>& keepRunning);
