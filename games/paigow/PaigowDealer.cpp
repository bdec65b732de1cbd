/*
 * Chooses the dealer's line for a moment of the round and either speaks it or lets the waiting
 * script go on. SpeakFor collects the facts from the table and LineFor turns them into a line
 * number without touching any state. In both outcomes a given script is either passed to SayLine
 * or woken here, so the round does not stall on a silent dealer.
 */
#include "games/paigow/PaigowDealer.h"

#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowPlayer.h"

namespace
{
constexpr int32_t kOpeningLine = 52050;
constexpr int32_t kStrongHandLine = 52275;
constexpr int32_t kWeakHandLine = 52300;
constexpr int32_t kSeatWonLine = 52225;
constexpr int32_t kSeatPushedLine = 52175;
constexpr int32_t kSeatLostLine = 52075;
} // namespace

int32_t PaigowDealer::LineFor(int32_t kind, int32_t strong, int32_t weak, int32_t lowWon,
                              int32_t highWon)
{
    switch (kind)
    {
        case kOpening:
            return kOpeningLine;
        case kOwnHand:
            return strong ? kStrongHandLine : weak ? kWeakHandLine : -1;
        case kSeatResult:
            // Winning both halves wins the seat, winning just one is a push, and winning neither
            // loses.
            if (lowWon && highWon)
                return kSeatWonLine;
            return lowWon || highWon ? kSeatPushedLine : kSeatLostLine;
        default:
            return -1;
    }
}

void PaigowDealer::SpeakFor(int32_t kind, kelScript* script)
{
    int32_t line = -1;
    if (ThePaigow)
    {
        PaigowPlayer* seat = ThePaigow->GetCurrentPlayer();
        const int32_t handSeat = kind == kOwnHand ? Paigow::kDealerSeat : -1;
        const int32_t strong = handSeat >= 0 && ThePaigow->IsStrongHand(handSeat);
        const int32_t weak = handSeat >= 0 && ThePaigow->IsWeakHand(handSeat);
        // Without a current seat the two zeros would read as a lost hand, so no line is chosen at
        // all.
        line = kind == kSeatResult && !seat
                   ? -1
                   : LineFor(kind, strong, weak, seat ? seat->GetLowWon() : 0,
                             seat ? seat->GetHighWon() : 0);
    }
    DebugPrint("\nDealer playing sync: %d\n", line);
    const bool dealerBanks = ThePaigow && ThePaigow->GetBanker() == Paigow::kDealerSeat;
    // Remarks on hands and results are made only while the dealer banks; the opening is spoken
    // whoever banks.
    if (line >= 0 && ThePaigow && ThePaigow->GetOption(Paigow::kDealerVoice) &&
        (kind == kOpening || dealerBanks))
    {
        SayLine(line, script, 0);
        return;
    }
    if (script)
        script->SetTicks(0);
}
