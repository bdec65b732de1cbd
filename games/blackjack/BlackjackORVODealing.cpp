// The on-line table's dealing: every card comes from the shoe order in the table state, is
// written there first and then shown with the table's own cards.
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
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
    // The phase moves on before the check for a local table, so GetRoundPhase already answers
    // kDealing while the cards are being shown.
    state.phase = BjTableState::kDealing;
    // A shoe index of 0 means no card of this shoe is out yet, so the shuffle is heard. The test
    // comes before DealOpening, which deals from that shoe.
    if (state.shoeIndex == 0 && TheGame)
        TheGame->GetEffectsSound()->Play(Bj::kShuffleSound);
    state.DealOpening(play.named);
    insuranceSettled = false;
    if (!TheBj)
        return;
    TheBj->CollectCards(1);
    if (Game* game = TheCasinoGame(); game && game->SoundEffectsOn())
        Platform().Sleep(kDealPause);
    // Server messages are held back while the script shows the cards, and its kEnd state lets them
    // in again. Without a room script nothing would do so, hence the else branch.
    TheBj->SetReadyForMessages(0);
    CasinoRoom* room = CasinoRoom::Current();
    if (kelScript* script = room ? room->GetScript() : nullptr)
        script->SetScript(new DealBJScriptORVO);
    else
        TheBj->SetReadyForMessages(1);
}

void BlackjackORVO::DealInitialCard(int32_t seat, int32_t pass, kelScript* script)
{
    // The cards were dealt into the state by DoRequestDeal; pass 0 or 1 picks which one to show.
    // The dealer's card of pass 0 lies face down.
    const bool dealer = seat == BjTableState::kDealerSeat;
    const uint8_t card = dealer ? state.dealer[pass] : state.seats[seat].hands[0][pass];
    ShowCard(seat, card, dealer && pass == 0, false);
    // The dealer's second card closes the deal. This replaces the kNextSeat the script set just
    // before calling here.
    if (dealer && TheBj && TheBj->DealerHand().Count() == 2)
        script->SetNextState(DealBJScriptORVO::kEnd);
    Bj::Wait(*script, DealBJScriptORVO::kCardTicks);
}

void BlackjackORVO::DealToSeat(int32_t seat)
{
    // The record is a reference into the state that deals below, so the hand number is copied
    // first and names the hand that gets the card.
    const BjSeatRecord& record = state.seats[seat];
    const int32_t hand = record.currentHand;
    const uint8_t card = state.DealToSeat(seat);
    // A 0 card means the state dealt nothing, so the table is left as it is.
    if (card == 0)
        return;
    if (BjPlayer* player = Seat(seat))
        player->GetHand().SetCurrent(hand);
    ShowCard(seat, card, false, record.doubled[hand] != 0);
}

void BlackjackORVO::DealerDraws()
{
    // The hole card is turned up before the first drawn card appears.
    if (TheBj && TheBj->DealerHand().Count() > 0)
        if (BjCard* hole = TheBj->DealerHand().CardOf(0, 0))
            hole->ShowFace(BjTableState::kDealerSeat);
    // A 0 byte in the shoe ends the drawing as a full hand does.
    for (uint8_t card = state.DealerDrawOne(); card != 0; card = state.DealerDrawOne())
        ShowCard(BjTableState::kDealerSeat, card, false, false);
}

void BlackjackORVO::SplitSeatHand(int32_t seat)
{
    // The state decides whether the split happens; a refusal leaves the shown table untouched.
    if (!state.SplitSeatHand(seat))
        return;
    BjPlayer* player = Seat(seat);
    if (!player)
        return;
    player->action = kSplitAction;
    if (BjBetArea* circle = player->GetCircle())
        circle->ApplyAction(*player);
    player->GetHand().Split();
}
