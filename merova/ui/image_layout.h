// Where the pictures stand in the tree list and the dispatch list, for the code that fills the
// lists and the code that works out indexes.
#pragma once

namespace merova::image_layout {

// The tree list: the fixed places, a block for each icon type, a block for each kind of terminal.
// The place in a block is the `image_state`.
inline constexpr int kFirstTreeBlock = 15;
inline constexpr int kTreeBlockSize = 10;
inline constexpr int kTerminalKindCount = 4;

// The dispatch list: root and groups, a block for each kind of member, a block for each icon type,
// the channels.
inline constexpr int kPcBlock = 5;
inline constexpr int kWebBlock = 9;
inline constexpr int kAndroidBlock = 13;
inline constexpr int kIosBlock = 17;
inline constexpr int kFirstDeviceBlock = 21;
inline constexpr int kDeviceBlockSize = 7;

struct StateImage {
  const char* suffix;  // of its file
  int dispatchOffset;
  int mapImage;
};

// By `image_state`.
inline constexpr StateImage kStateImages[] = {
    {"_alarm", 1, 3},       {"_offline", 5, 1},   {"_online", 0, 0},  {"_parkaccon", 4, 2},
    {"_stopaccoff", 3, 10}, {"_stopaccon", 2, 9}, {"_IOName", 6, 11},
};

}  // namespace merova::image_layout
