// The stand-in server as a program. It prints its port, then pushes a round of reports every second
// until it is ended.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/text.h"
#include "standins/server/server.h"

namespace {

constexpr char kUsage[] =
    "usage: standin-server [--port N] [--user NAME] [--password-md5 DIGEST] [--fleet N] [--v6]\n"
    "                      [--zip]\n"
    "It listens on 127.0.0.1. The user's password is the one whose MD5 digest, in 32 hexadecimal\n"
    "digits, is DIGEST; without one, the user has none.\n";

std::optional<standin::Options> ReadOptions(int argc, char** argv) {
  standin::Options options;
  for (int index = 1; index < argc; ++index) {
    const std::string_view name = argv[index];
    const bool hasValue = index + 1 < argc;
    if (name == "--v6") {
      options.v7 = false;
    } else if (name == "--zip") {
      options.zipped = true;
    } else if (name == "--port" && hasValue) {
      options.port = static_cast<uint16_t>(platform::ToInt(argv[++index]));
    } else if (name == "--user" && hasValue) {
      options.user = argv[++index];
    } else if (name == "--password-md5" && hasValue) {
      options.passwordDigest = argv[++index];
      std::ranges::transform(options.passwordDigest, options.passwordDigest.begin(),
                             platform::ToLower<char>);
    } else if (name == "--fleet" && hasValue) {
      options.fleetSize = platform::ToInt(argv[++index]);
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) try {
  const auto options = ReadOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  standin::Server server(*options);
  std::printf("%d\n", server.port());
  std::fflush(stdout);
  for (int step = 0;; ++step) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    server.PushRound(step);
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "standin-server: %s\n", error.what());
  return 1;
}
