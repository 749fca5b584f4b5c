// The one-shot requests that change something at the server. Each gives one notice.
#pragma once

#include "tolvane/request/down_config.h"

namespace tolvane {

// The data of that notice.
enum class Confirmation { kNull, kNullWithUserOnly, kReply, kIdByValue };

template <Command kCommand, Confirmation kConfirmation>
class SettingRequest final : public CIDownConfig {
 public:
  explicit SettingRequest(ByteView payload) : CIDownConfig(kCommand, payload) {}

 private:
  void OnReply(ByteReader& reply) override {
    if constexpr (kConfirmation == Confirmation::kReply) {
      Notify(TOLVANE_REQUEST_RECORD, reply.rest());
    } else if constexpr (kConfirmation == Confirmation::kIdByValue) {
      // The server has added it, so a reply without an id must not make us send it again.
      const intptr_t id = ByteReader(reply).Read<int32_t>();
      Notify(TOLVANE_REQUEST_RECORD, std::bit_cast<const void*>(id), kNoType, sizeof(int32_t));
    } else if (kConfirmation == Confirmation::kNull || onNotice.HasUser()) {
      Notify(TOLVANE_REQUEST_RECORD, ByteView());
    }
  }
  bool IsSetting() const override { return true; }
};

using CIDownSetDevOliResistance = SettingRequest<Command{6, 54}, Confirmation::kNull>;
using CIDownSetDevSnapshotPlan = SettingRequest<Command{6, 58}, Confirmation::kNullWithUserOnly>;
using CIDownSetDevDevFence = SettingRequest<Command{6, 62}, Confirmation::kNull>;
using CIDownDelDevDevFence = SettingRequest<Command{6, 66}, Confirmation::kNull>;
using CIDownSetDevOflTask = SettingRequest<Command{6, 76}, Confirmation::kReply>;
using CIDownCopyDevOflTask = SettingRequest<Command{6, 78}, Confirmation::kReply>;
using CIDownDelDevOflTask = SettingRequest<Command{6, 80}, Confirmation::kReply>;
using CIDownSetDevDloadTask = SettingRequest<Command{6, 82}, Confirmation::kReply>;
using CIDownDelDevDloadTask = SettingRequest<Command{6, 84}, Confirmation::kReply>;
using CIDownSetMulDevOflTask = SettingRequest<Command{6, 86}, Confirmation::kReply>;
using CIDownConfigAddMapLine = SettingRequest<Command{6, 25}, Confirmation::kIdByValue>;
using CIDownConfigAddMapMarker = SettingRequest<Command{6, 100}, Confirmation::kIdByValue>;

inline constexpr size_t kOfflineTaskSize = 100;
inline constexpr size_t kDownloadTaskSize = 688;

}  // namespace tolvane
