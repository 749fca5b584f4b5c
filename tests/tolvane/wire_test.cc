#include <gtest/gtest.h>

#include "standins/server/messages.h"
#include "standins/server/zip_writer.h"
#include "tolvane/wire/http_text.h"
#include "tolvane/wire/md5.h"
#include "tolvane/wire/net_header.h"
#include "tolvane/wire/server_addresses.h"
#include "tolvane/wire/stream.h"
#include "tolvane/wire/zip.h"

namespace tolvane {
namespace {

using namespace std::literals;
using standin::Field;
using standin::Packet;
using Texts = std::vector<std::string>;

TEST(HeaderTest, HasTheBytesOfTheProtocol) {
  EXPECT_EQ(
      standin::BytesOf(BuildNetHeader({{6, 0x102}, TextBytes("abc"), std::string(40, 's'), 0x304})),
      "#\x08\x04\x03\0\x06\x02\x01\x33\0\0\0"s + Field(std::string(32, 's'), 36));
  EXPECT_EQ(standin::BytesOf(BuildStreamHeader(PacketType::kKeepAlive)), "@@@dc\x46\x08\0"s);
  EXPECT_EQ(standin::BytesOf(BuildStreamHeader(PacketType::kData, 65'535)), "@@@dc\x50\xFF\xFF");
  EXPECT_EQ(standin::BytesOf(BuildStreamHeader(PacketType::kData, 65'536)), "@@@\x01\0\x10\0\0"s);
}

TEST(StreamTest, FindsThePacketsHoweverTheBytesAreCut) {
  const std::string large(70'000, 'L');
  const std::string stream = "garbage" + Packet(1, "one") + "@@@dc\x41\x07\0"s +
                             "@@@\xFF\xFF\x01\xFF\xFF" + "@@@dc\x81\x0B\0two"s + Packet(2, large) +
                             Packet(3) + "@@@d";
  for (const size_t piece : {size_t{1}, size_t{7}, size_t{4096}, stream.size()}) {
    CAVParse reader;
    Texts payloads;
    for (size_t at = 0; at < stream.size(); at += piece) {
      reader.Feed(
          TextBytes(std::string_view(stream).substr(at, piece)),
          [&](const StreamPacket& packet) { payloads.emplace_back(BytesAsText(packet.payload)); });
    }
    EXPECT_TRUE(payloads == (Texts{"one", "two", large, ""})) << piece;
  }
}

TEST(ByteReaderTest, CutsRecordsOfAnySizeThatFitsAndNoneThatDoesNot) {
  const std::string bytes = "abcdef";
  const struct {
    int32_t count;
    int64_t size;
    bool ok;
    size_t left;
    size_t before = 0;  // bytes read before the records
  } cases[] = {
      {3, 2, true, 0}, {2, 2, true, 2},   {4, 2, false, 0},   {0, -1, true, 6},
      {3, 0, true, 6}, {-1, 0, false, 0}, {1, -1, false, 0},  {INT32_MAX, 0, false, 0},
      {6, 0, true, 6}, {7, 0, false, 0},  {6, 0, true, 2, 4}, {7, 0, false, 0, 4},
  };
  for (const auto& c : cases) {
    ByteReader reader(TextBytes(bytes));
    reader.Take(c.before);
    const RecordList records = reader.Records(c.count, c.size);
    EXPECT_EQ(std::tuple(reader.ok(), reader.rest().size(), records.count),
              std::tuple(c.ok, c.left, c.ok ? c.count : 0))
        << c.count << " of " << c.size << " after " << c.before;
    if (c.ok && c.count != 0 && c.size == 0) {
      EXPECT_EQ(records[c.count - 1].data(),
                reinterpret_cast<const uint8_t*>(bytes.data()) + c.before);
      EXPECT_TRUE(records[c.count - 1].empty());
    }
  }
}

TEST(ServerAddressesTest, ListsEachOnceWithThePreferredFirst) {
  const auto list = [](std::string name, const char* second, const char* preferred) {
    const std::string record = Field("", 4) + Field(name, 128) + Field("A", 32) + second;
    return BuildServerAddrList(standin::RecordAt<_tagSvrInfo>(record), preferred);
  };
  EXPECT_EQ(list("N\0L"s, "B", "L"), (Texts{"L", "A", "B", "N"}));
  EXPECT_EQ(list("N\0A"s, "", "other"), (Texts{"A", "N"}));
  EXPECT_EQ(list("A\0B"s, "B", "A"), (Texts{"A", "B"}));
  EXPECT_EQ(list(std::string(100, 'n'), "", ""), (Texts{"A", std::string(64, 'n')}));
}

TEST(Md5Test, GivesTheDigestsOfTheStandard) {
  EXPECT_EQ(Md5HexOfText(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5HexOfText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
            "d174ab98d277d9f5a5611c2c9f419d9f");
  CMd5 inPieces;
  for (int count = 0; count < 8; ++count) inPieces.Update(TextBytes("1234567890"));
  EXPECT_EQ(inPieces.HexDigest(), "57edf4a22be3c955ac49da2e2107b67a");
}

std::optional<std::string> Extract(const std::string& archive, std::string_view name = "Item") {
  Bytes block{'>'};
  const bool extracted = ExtractZipItem(TextBytes(archive), name, block);
  EXPECT_TRUE(extracted || block.size() == 1);
  return extracted ? std::optional(std::string(BytesAsText(block))) : std::nullopt;
}

TEST(ZipTest, ExtractsTheNamedItem) {
  const std::string content(5000, 'c');
  for (const bool deflate : {true, false}) {
    EXPECT_EQ(Extract("abc" + standin::ZipArchive("Item", content, deflate) + "sixteen more....."),
              '>' + content);
    EXPECT_EQ(Extract(standin::ZipArchive("Item", "", deflate)), ">");
  }
  EXPECT_EQ(Extract(standin::ZipArchive("item", content)), std::nullopt);
}

TEST(ZipTest, NoDamageEverYieldsOtherContent) {
  const std::string content = "some text, some text, and some more text";
  const std::string archive = standin::ZipArchive("Item", content);
  for (size_t at = 0; at < archive.size(); ++at) {
    std::string damaged = archive;
    damaged[at] ^= 0x21;
    EXPECT_EQ(Extract(damaged).value_or('>' + content), '>' + content) << at;
    EXPECT_EQ(Extract(archive.substr(0, at)), std::nullopt) << at;
  }
}

TEST(HttpTextTest, BuildsBothRequests) {
  const std::string date = "Date: Sun, Sep 22 2019 11:40:31 GMT\r\n";
  const std::string end = "Connection:Keep-Alive\r\nVersion: QUARLWeb6.14.0.1 20130731\r\n\r\n";
  EXPECT_EQ(BuildHttpRequest("a=%s", "", 1569152431), "GET /2/74?a=%s HTTP/1.1 \r\n" + date + end);
  EXPECT_EQ(BuildHttpRequest("q", "body", 1569152431),
            "POST /2/74?q HTTP/1.1 \r\n" + date +
                "Content-Length: 4\r\nContent-Type: text/html;charset=utf-8\r\n" + end + "body");
}

}  // namespace
}  // namespace tolvane
