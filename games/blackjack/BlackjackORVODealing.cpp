// The on-line table's dealing: every card comes from the shoe order in the table state, is
// written there first and then shown with the table's own cards.
#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/PlatformBackend.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjBetArea.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/BlackjackORVO.h"
#include "games/blackjack/DealBJScriptORVO.h"

namespace
{
constexpr int32_t kDealPause = 1500;
} // namespace

void BlackjackORVO::DoRequestDeal(const BjPlayRecord& play)
{
    state.phase = BjTableState::kDealing;
    if (state.shoeIndex == 0 && TheGame)
        TheGame->GetEffectsSound()->Play(Bj::kShuffleSound);
    for (int32_t seat = 0; seat < BjSeatRecord::kSeats; ++seat)
    {
        BjSeatRecord& record = state.seats[seat];
        record.present = play.Names(seat) ? 1 : 0;
        record.inRound = 0;
        record.ClearCards();
        record.currentHand = 0;
    }
    state.ClearDealer();
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        for (BjSeatRecord& record : state.seats)
            if (record.present)
                record.hands[0][pass] = state.TakeNextCard();
        state.dealer[pass] = state.TakeNextCard();
    }
    insuranceSettled = false;
    if (!TheBj)
        return;
    TheBj->CollectCards(1);
    if (Game* game = TheCasinoGame(); game && game->SoundEffectsOn())
        Platform().Sleep(kDealPause);
    TheBj->SetReadyForMessages(0);
    CasinoRoom* room = CasinoRoom::Current();
    if (kelScript* script = room ? room->GetScript() : nullptr)
        script->SetScript(new DealBJScriptORVO);
    else
        TheBj->SetReadyForMessages(1);
}

void BlackjackORVO::DealInitialCard(int32_t seat, int32_t pass, kelScript* script)
{
    const bool dealer = seat == BjTableState::kDealerSeat;
    const uint8_t card = dealer ? state.dealer[pass] : state.seats[seat].hands[0][pass];
    ShowCard(seat, card, dealer && pass == 0, false);
    if (dealer && TheBj && TheBj->DealerHand().Count() == 2)
        script->SetNextState(DealBJScriptORVO::kEnd);
    Bj::Wait(*script, DealBJScriptORVO::kCardTicks);
}

void BlackjackORVO::DealToSeat(int32_t seat)
{
    BjSeatRecord& record = state.seats[seat];
    const int32_t hand = record.currentHand;
    if (hand >= BjSeatRecord::kHands)
        return;
    const int32_t place = record.FirstFreeCard(hand);
    if (place >= BjSeatRecord::kHandCards)
        return;
    const uint8_t card = state.TakeNextCard();
    record.hands[hand][place] = card;
    if (BjPlayer* player = Seat(seat))
        player->GetHand().SetCurrent(hand);
    ShowCard(seat, card, false, record.doubled[hand] != 0);
}

void BlackjackORVO::DealerDraws()
{
    if (TheBj && TheBj->DealerHand().Count() > 0)
        if (BjCard* hole = TheBj->DealerHand().CardOf(0, 0))
            hole->ShowFace(BjTableState::kDealerSeat);
    for (int32_t place = state.FirstFreeDealerCard(); place < BjTableState::kDealerCards; ++place)
    {
        if (BjWireBytes::Total(state.dealer) >= 17)
            return;
        const uint8_t card = state.TakeNextCard();
        if (card == 0)
            return;
        state.dealer[place] = card;
        ShowCard(BjTableState::kDealerSeat, card, false, false);
    }
}

void BlackjackORVO::SplitSeatHand(int32_t seat)
{
    BjSeatRecord& record = state.seats[seat];
    if (!record.CanSplit())
        return;
    const int32_t from = record.currentHand;
    const int32_t to = record.FreeHandAbove();
    record.hands[to][0] = record.hands[from][1];
    record.hands[from][1] = 0;
    record.currentHand = static_cast<uint8_t>(to);
    BjPlayer* player = Seat(seat);
    if (!player)
        return;
    player->action = kSplitAction;
    if (BjBetArea* circle = player->GetCircle())
        circle->ApplyAction(*player);
    player->GetHand().Split();
}
