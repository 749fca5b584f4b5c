// The lists of the files that the client captured itself and took from the server. Each has one
// row for a path.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "merova/storage/capped_table.h"
#include "merova/storage/stored_records.h"
#include "records/server_file.h"

namespace merova {

// Which pictures to find. What is not set does not matter.
struct CaptureFilter {
  // From the host's text; nothing when it has too few pieces. Leaves `vehicles` unset.
  static std::optional<CaptureFilter> Parse(TextArg text);

  // What the host named to choose the vehicles by, and the ids that the fleet has for it.
  int groupId = 0;
  CString deviceIdno;
  std::optional<std::set<int>> vehicles;

  std::optional<int> channel;
  // Both ends of a range belong to it.
  CString firstTime;
  CString lastTime;
  std::optional<int> firstUnionType;
  std::optional<int> lastUnionType;
};

}  // namespace merova

class CLocalDatabaseClientImage final : public merova::CappedTable {
 public:
  static constexpr int kMaxRows = 10'000;

  explicit CLocalDatabaseClientImage(merova::Database& database)
      : CappedTable(database, "TableClientImage", kMaxRows) {}

  int Insert(const _tagCaptureImage_S& capture);
  int SetNote(TextArg path, TextArg note);
  using CappedTable::DeletePath;
  // Oldest first; none on failure.
  std::vector<_tagCaptureImage_S> Search(const merova::CaptureFilter& filter);

 private:
  int CreateTable() override;
};

class CLocalDatabaseServerImage final : public merova::CappedTable {
 public:
  static constexpr int kMaxRows = 1'000'000;

  explicit CLocalDatabaseServerImage(merova::Database& database)
      : CappedTable(database, "TableServerImage", kMaxRows) {}

  int Insert(int vehicleId, const _tagGPSFile& file, TextArg localPath);

 private:
  int CreateTable() override;
};
