// The display texts of the push-to-talk table.

#include <span>

#include "common/encoding.h"
#include "common/language.h"
#include "merova/model/dispatch_groups.h"
#include "records/field_text.h"

namespace text {

inline constexpr TextId kTemporaryGroup{10344};
inline constexpr TextId kGroupCreator{10345};

}  // namespace text

namespace {

struct NumberedText {
  int number;
  TextId text;
};

constexpr NumberedText kErrors[] = {
    {0, TextId{10360}},     {200, TextId{10360}},   {201, TextId{10361}},   {202, TextId{10362}},
    {203, TextId{10363}},   {204, TextId{10364}},   {205, TextId{10365}},   {206, TextId{10366}},
    {207, TextId{10367}},   {208, TextId{10368}},   {209, TextId{10369}},   {210, TextId{10370}},
    {211, TextId{10371}},   {212, TextId{10372}},   {213, TextId{10373}},   {214, TextId{10374}},
    {215, TextId{10375}},   {216, TextId{10376}},   {217, TextId{10378}},   {10000, TextId{67223}},
    {10001, TextId{10401}}, {10002, TextId{10402}}, {10003, TextId{10403}}, {10004, TextId{10400}},
    {10005, TextId{21002}},
};

constexpr NumberedText kEvents[] = {
    {100, TextId{10218}}, {101, TextId{10219}}, {102, TextId{10326}}, {103, TextId{10327}},
    {110, TextId{10204}}, {111, TextId{10205}}, {112, TextId{10208}}, {113, TextId{10209}},
    {114, TextId{10206}}, {115, TextId{10207}}, {116, TextId{10210}}, {118, TextId{10340}},
    {119, TextId{10341}}, {120, TextId{10342}}, {121, TextId{10343}}, {126, TextId{10220}},
    {127, TextId{10223}}, {128, TextId{10224}}, {129, TextId{10230}}, {130, TextId{10231}},
    {131, TextId{10234}}, {132, TextId{10239}}, {133, TextId{10235}}, {134, TextId{10236}},
    {135, TextId{31016}}, {136, TextId{31017}},
};

// Events 110, 111, 114 and 115 when a message reports them.
constexpr NumberedText kMessageEvents[] = {
    {122, TextId{10204}},
    {123, TextId{10205}},
    {124, TextId{10206}},
    {125, TextId{10207}},
};

std::optional<CString> FindText(std::span<const NumberedText> table, int number) {
  for (const NumberedText& row : table) {
    if (row.number == number) return Text(row.text);
  }
  return std::nullopt;
}

}  // namespace

CString CDispatchBaseMgr::GetPttGroupName(int groupId) {
  if (groupId == kNewTempGroup) return Text(text::kTemporaryGroup);
  Group group;
  return GetPttGroupName(FindGroupInfo(groupId, group) ? &group : nullptr);
}

CString CDispatchBaseMgr::GetPttGroupName(const Group* group) {
  return group != nullptr ? GetPttGroupName(*group) : CString();
}

CString CDispatchBaseMgr::GetPttGroupName(const Group& group) {
  if (group.type != Group::kTemporary) return Utf8StringToWString(FieldText(group.name));
  return Formatted(_T("%s(%s:%s)"), Text(text::kTemporaryGroup), Text(text::kGroupCreator),
                   GetPttMemberName(group.creatorId));
}

CString CDispatchBaseMgr::GetErrorString(int code) {
  return FindText(kErrors, code).value_or(Formatted(_T("ErrCode:%d"), code));
}

CString CDispatchBaseMgr::GetEventTypeStr(int type) {
  if (const auto event = FindText(kMessageEvents, type)) return *event + _T("(Msg)");
  return FindText(kEvents, type).value_or(Formatted(_T("EventType:%d"), type));
}
