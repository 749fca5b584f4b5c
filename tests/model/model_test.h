// The fixture of the fleet model's tests: an empty registry, a V7 server with UTF-8 texts, and a
// clock that stands at noon on 22 September 2019.
#pragma once

#include <map>
#include <vector>

#include "merova/settings/exported_array.h"
#include "merova/settings/variants.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/fleet_builder.h"
#include "tests/support/test_clock.h"

class ModelTest : public MerovaTest {
 protected:
  using Ids = std::vector<int>;

  ModelTest() {
    test_fleet::SetServer();
    test_clock::SetLocalTime({.wYear = 2019, .wMonth = 9, .wDay = 22, .wHour = 12});
  }
  ~ModelTest() override { registry.FreeDevInfo(); }

  static void SetVariant(int bit) { CVersionsMgr::GetInstance()->SetVersionValue(1 << bit); }

  // What a listing hands out. `limit` is the count on entry.
  template <class Item, class Listing>
  static std::vector<Item> Listed(Listing listing, int limit = 0) {
    Item* array = nullptr;
    listing(&array, limit);
    EXPECT_EQ(array != nullptr, limit != 0);
    std::vector<Item> items(array, array + limit);
    LIBCOMMON_Release(array);
    return items;
  }

  template <class Object, class Listing>
  static Ids ListedIds(Listing listing, int limit = 0) {
    Ids ids;
    for (const Object* object : Listed<Object*>(listing, limit)) {
      if constexpr (std::is_same_v<Object, CDevGroup>) {
        ids.push_back(COMMONGROUP_GetGroupID(object));
      } else {
        ids.push_back(object->GetID());
      }
    }
    return ids;
  }

  // The integer properties that differ between two handles, with the second one's values.
  template <class Handle>
  static std::map<int, int> ChangedInts(const Handle& before, const Handle& after) {
    std::map<int, int> changed;
    for (int id = -1; id <= 120; ++id) {
      if (before.GetDevInt(id) != after.GetDevInt(id)) changed[id] = after.GetDevInt(id);
    }
    return changed;
  }

  // The text properties that are not empty.
  template <class Handle>
  static std::map<int, std::string> Texts(const Handle& handle) {
    std::map<int, std::string> texts;
    for (int id = -1; id <= 50; ++id) {
      if (const CString text = handle.GetDevStr(id, 0); !text.IsEmpty()) texts[id] = Utf8(text);
    }
    return texts;
  }

  const test_clock::Frozen frozen;
  CVehicleBaseMgr& registry = *CVehicleBaseMgr::GetInstance();
  test_fleet::Fleet fleet;
};

// A listing of the registry as a function of its array and count: LISTING(GetGroup(array, count)).
#define LISTING(call) [&](auto** array, int& count) { registry.call; }
