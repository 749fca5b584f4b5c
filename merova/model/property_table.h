// The mechanism behind the handles' property ids: a constant table from an id to a function that
// reads the property.
#pragma once

#include <array>
#include <initializer_list>
#include <type_traits>

#include "merova/model/clamp.h"
#include "platform/win32.h"

namespace merova {

template <class Object, class Result, int kLastId>
class PropertyTable {
 public:
  using Reader = Result (*)(Object& object, LONG_PTR index);
  struct Row {
    int id;
    Reader reader;
  };

  consteval PropertyTable(std::initializer_list<Row> rows) {
    for (const Row& row : rows) readers_.at(row.id) = row.reader;
  }

  // An empty result for a null object, and for an id without a row.
  Result Read(Object* object, int id, LONG_PTR index) const {
    if (object == nullptr || id < 0 || id > kLastId || readers_[id] == nullptr) return {};
    return readers_[id](*object, index);
  }

 private:
  std::array<Reader, kLastId + 1> readers_{};
};

// Converts to the reader of any table. It calls a member that takes the index, or nothing.
template <auto kMember>
struct MemberReader {
  template <class Object, class Result>
  using Reader = Result (*)(Object&, LONG_PTR);

  template <class Object, class Result>
  static Result Call(Object& object, [[maybe_unused]] LONG_PTR index) {
    if constexpr (std::is_invocable_v<decltype(kMember), Object&>) {
      return (object.*kMember)();
    } else {
      return (object.*kMember)(ClampToInt(index));
    }
  }

  template <class Object, class Result>
  constexpr operator Reader<Object, Result>() const {
    return &Call<Object, Result>;
  }
};

template <auto kMember>
inline constexpr MemberReader<kMember> kRead;

}  // namespace merova
