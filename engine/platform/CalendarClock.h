#pragma once

#include <cstdint>

// The calendar seconds the tables reseed their generators from. A headless run reads its own
// clock instead, counted from a base, so that fast runs never see one second twice and a run
// from the same base repeats exactly.
uint32_t CalendarSeconds();
// From now on the calendar follows the platform's clock from `baseSeconds`.
void FollowPlatformCalendar(uint32_t baseSeconds);
