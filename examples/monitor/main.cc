#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "monitor.h"

namespace {

constexpr char kUsage[] =
    R"(usage: monitor --server HOST:PORT [--user NAME] [--fleet N] [--duration SECONDS]

Logs in, and prints a line for each state and alarm that the server pushes.
The password is the value of the environment variable FLEET_PASSWORD.

  --server HOST:PORT   the directory server
  --user NAME          default: dispatcher
  --fleet N            watch at most N vehicles; default: all
  --duration SECONDS   default: until Ctrl-C
)";

std::atomic<bool> interrupted = false;

int Number(std::string_view option, std::string_view text, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > most) {
    throw std::invalid_argument(std::string(option) + " needs a number from 1 to " +
                                std::to_string(most));
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) try {
  MonitorOptions options;
  auto end = std::chrono::steady_clock::time_point::max();
  for (int index = 1; index < argc; index += 2) {
    const std::string option = argv[index];
    const std::string value = index + 1 < argc ? argv[index + 1] : "";
    if (option == "--help") return std::fputs(kUsage, stdout) < 0;
    if (option == "--server") {
      options.host = value.substr(0, value.rfind(':'));
      options.port = static_cast<uint16_t>(
          Number("the port of --server", value.substr(value.rfind(':') + 1), UINT16_MAX));
    } else if (option == "--user") {
      options.user = value;
    } else if (option == "--fleet") {
      options.mostVehicles = Number(option, value, 1'000'000);
    } else if (option == "--duration") {
      end =
          std::chrono::steady_clock::now() + std::chrono::seconds(Number(option, value, 1'000'000));
    } else {
      throw std::invalid_argument("unknown option " + option + "; try --help");
    }
  }
  if (options.port == 0) throw std::invalid_argument("--server is missing; try --help");
  if (const char* password = std::getenv("FLEET_PASSWORD")) options.password = password;

  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = true; });
  RunMonitor(
      options, [](const std::string& line) { std::puts(line.c_str()); },
      [&] {
        std::fflush(stdout);
        return !interrupted && std::chrono::steady_clock::now() < end;
      });
  std::puts("Logged out");
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "monitor: %s\n", error.what());
  return 1;
}
