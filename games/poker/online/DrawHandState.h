#pragma once

#include <array>
#include <cstdint>

// The hand in play at the on-line room's own draw table, shared by the deal and the hand flow
// and set afresh by the deal at the start of every hand.
struct DrawHandState
{
    // Remark situations of the last play or award.
    enum Situation : int32_t
    {
        kNone = 0,
        kFold = 1,
        kCheck = 2,
        kCall = 3,
        kBet = 4,
        kRaise = 6,
        kAllIn = 7,
        kShowdownWin = 8,
        kSmallPot = 10,
        kBigPot = 11,
        kUncontested = 12,
        kSplitPot = 13,
    };

    // Plays: 0 fold, 1 check, 2 bet, 3 call, 4 raise, 5 ask the player.
    static constexpr int32_t kFoldPlay = 0;
    static constexpr int32_t kCheckPlay = 1;
    static constexpr int32_t kBetPlay = 2;
    static constexpr int32_t kCallPlay = 3;
    static constexpr int32_t kRaisePlay = 4;
    static constexpr int32_t kAskPlayer = 5;

    int32_t dealtIn = 0;
    int32_t live = 0;
    bool afterDraw = false;
    int32_t decision = 0;
    int32_t chosenAmount = 0;
    int32_t potResult = 0;
    int32_t affordable = 0;
    int32_t situation = kNone;
    bool reAsk = false;
    bool noMoreBetting = false;
    bool finalRoundDone = false;
    int32_t cardsDealt = 0;
    std::array<uint32_t, 5> discardFlags{};
    int32_t remarkSeat = -1;
    int16_t winner = -1;
    int32_t anteMultiplier = 1;
    int32_t dealPass = 0;
    int32_t dealPosition = 0;
    int32_t lastReceiver = -1;
};
