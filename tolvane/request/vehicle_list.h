// The downloads of the fleet. A list that is cut short or damaged delivers nothing and fails, since
// the host takes what is missing from a list as removed.
#pragma once

#include "tolvane/request/down_config.h"

namespace tolvane {

// From a V6 server: groups and vehicles.
class CIDownConfigDevEx final : public CIDownConfig {
 public:
  CIDownConfigDevEx() : CIDownConfig({2, 32}, ByteWriter().Int(0)) {}
  void SetCharEx(bool on) { charEx_ = on; }

 private:
  Command GetCmd() const override { return charEx_ ? Command{2, 60} : CIDownConfig::GetCmd(); }
  void OnReply(ByteReader& reply) override;

  bool charEx_ = false;
};

// Groups, vehicles and relations, as blocks.
class FleetBlockDownload : public CIDownConfig {
 protected:
  using CIDownConfig::CIDownConfig;
  void OnReply(ByteReader& reply) override;
};

class CIDownConfigDevPtt final : public FleetBlockDownload {
 public:
  CIDownConfigDevPtt() : FleetBlockDownload({2, 91}, ByteWriter().Word(2).Word(0)) {}
};

// From a V7 server, plain or zipped. Without a sized callback it goes record by record.
class CIDownConfigDevJT808 final : public FleetBlockDownload {
 public:
  CIDownConfigDevJT808() : FleetBlockDownload({2, 76}, ByteWriter().Word(1).Word(1)) {}

 private:
  bool Unpack(ByteView reply, Bytes& plain) const override;
  void OnReply(ByteReader& reply) override;
};

}  // namespace tolvane
