#include "tolvane/wire/server_addresses.h"

#include <algorithm>

#include "records/field_text.h"

namespace tolvane {

std::vector<std::string> BuildServerAddrList(const _tagSvrInfo& server,
                                             std::string_view preferred) {
  const std::string_view name = FieldText(server.name);
  const std::string_view behindName =
      FieldText(std::span(server.name).subspan(std::min(name.size() + 1, sizeof server.name)));

  std::vector<std::string> list{std::string(FieldText(server.address))};
  for (const std::string_view other : {FieldText(server.secondAddress), behindName}) {
    if (!other.empty() && std::ranges::find(list, other) == list.end()) list.emplace_back(other);
  }
  if (name != list.front()) list.emplace_back(name);

  const auto found = std::ranges::find(list, preferred);
  if (found != list.end()) std::rotate(list.begin(), found, found + 1);
  return list;
}

}  // namespace tolvane
