// What the stand-in server knows, and its usual answer to each request. It has no socket and no
// thread; one caller at a time.
#pragma once

#include <map>
#include <set>

#include "standins/server/fleet.h"
#include "standins/server/messages.h"

namespace standin {

struct Options {
  std::string user = "dispatcher";
  std::string passwordDigest;  // MD5 in lower case; empty for no password
  int fleetSize = 3;
  bool v7 = true;
  bool zipped = false;  // the lists of a V7 server
  uint16_t port = 0;    // 0: the system picks one
};

inline constexpr uint8_t kUnknownUser = 1;
inline constexpr uint8_t kWrongPassword = 2;
inline constexpr uint8_t kUnknownSession = 3;

// The payload of a login reply that sends the client to a port on loopback; its result is 8.
std::string RedirectTo(uint16_t port, std::string_view session, uint16_t version);

class PlatformModel {
 public:
  // `options` holds the port that the server really has.
  explicit PlatformModel(const Options& options) : fleet(options.fleetSize), options_(options) {}

  Answer AnswerTo(const Request& request);
  bool Knows(const std::string& session) const { return sessions_.contains(session); }

  // The bytes that have arrived for the upload that a connect request describes.
  std::string& Stored(const Request& connect) { return uploads_[connect.payload]; }

  Fleet fleet;

 private:
  uint8_t CheckUser(const Request& request) const;
  Answer Login(const Request& request);
  Answer Track(const Request& request) const;
  Answer UploadConnect(const Request& request);
  std::string States(const Request& request) const;

  const Options options_;
  std::set<std::string> sessions_;
  std::map<std::string, std::string> uploads_;
};

}  // namespace standin
