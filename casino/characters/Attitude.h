#pragma once

#include <cstdint>

// How talkative the characters and the staff are: seat 0's "Attitude" option, 0 (serious) to 16
// (talkative). A damaged record's value outside that range is held to it.
inline constexpr int32_t kMostTalkative = 16;
int32_t CurrentAttitude();
