/*
 * Keeps one seat's part in a round: its hand, its insurance and the answers to whether it may act,
 * split or take part. The bets lie in the seat's circle, which is fetched from the table at each
 * call, so the methods allow for a missing table or circle. PlaceInsurance takes the stake from
 * the bank and SettleInsurance later closes the same bet, while ResetForRound clears the hand and
 * the action fields.
 */
#include "games/blackjack/BjPlayer.h"

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/platform/Random.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjBetArea.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjTotal.h"

namespace
{
struct Point
{
    int32_t x;
    int32_t y;
};
constexpr Point kSeatPositions[Bj::kPlayerSeats] = {{531, 241}, {400, 309}, {138, 309}, {5, 241}};
constexpr Point kInsurancePositions[Bj::kPlayerSeats] = {
    {455, 235}, {323, 305}, {243, 306}, {110, 234}};
// Each seat's speech balloon on-line: its corner and style.
struct BalloonPlace
{
    int32_t x;
    int32_t y;
    int32_t style;
};
constexpr BalloonPlace kBalloonPlaces[Bj::kPlayerSeats] = {
    {341, 131, 2}, {210, 199, 2}, {183, 312, 5}, {50, 131, 3}};
constexpr int32_t kTagAboveStack = 15;
constexpr int32_t kInsuranceBet = 1;

bool IsPlayerSeat(int32_t seat)
{
    // Guards the position tables above, which have no entry for the dealer: seat 4 would read past
    // their end.
    return seat >= 0 && seat < Bj::kPlayerSeats;
}
} // namespace

BjPlayer::BjPlayer(int32_t seat) : Gambler(seat), hand(std::make_unique<BjHand>(seat))
{
    if (IsPlayerSeat(seat))
    {
        auto* seated = new BoardCharacter(kSeatPositions[seat].x, kSeatPositions[seat].y);
        SetCharacter(seated);
        if (seated && !TheORVOCore)
            seated->RefreshPortrait();
    }
    if (!IsHuman())
        if (CasinoRoom* room = CasinoRoom::Current())
            SetBetAmount(room->GetMinimumBet(), 0);
    bettingStyle = static_cast<int32_t>(RandomBelow(kBettingStyles));
}

BjPlayer::~BjPlayer() = default;

void BjPlayer::SetUpSeat()
{
    GetBank()->LoadStartingAmount();
    const int32_t seat = GetSeat();
    if (TheORVOCore && IsPlayerSeat(seat))
        TheORVOCore->MakeChatBalloon(seat, kBalloonPlaces[seat].x, kBalloonPlaces[seat].y,
                                     kBalloonPlaces[seat].style);
}

BjBetArea* BjPlayer::GetCircle() const
{
    return TheBj ? TheBj->GetCircle(GetSeat()) : nullptr;
}

Money BjPlayer::GetMainBet() const
{
    BjBetArea* circle = GetCircle();
    // Without a circle the bet is an empty amount, which CanAffordBet then compares with the bank.
    return circle ? circle->GetBetAmount(0, 0) : Money{};
}

bool BjPlayer::CanAffordBet() const
{
    // An equal amount is enough: a bank of 25 dollars covers a main bet of 25.
    return GetBank()->GetAmount().dollars >= GetMainBet().dollars;
}

BjActions BjPlayer::AllowedActions() const
{
    if (!TheBj)
        return {};
    return BjActions::Of(*hand, TheBj->GetRules(), CanAffordBet());
}

bool BjPlayer::CanSplit() const
{
    if (!TheBj || !CanAffordBet())
        return false;
    const BjRules& rules = TheBj->GetRules();
    if (rules.splitting == BjRules::kSplitNever || hand->GetCardCount() != 2 || !hand->IsPair())
        return false;
    // Holds back aces only after a first split, when there is more than one hand. The opening pair
    // of aces passes here even if the rule forbids splitting them again.
    if (!rules.resplitAces && hand->Count() > 0 && hand->GetHands() > 1 &&
        static_cast<const BjCard*>(hand->At(0))->GetValue() == BjTotal::kAceValue)
        return false;
    // Splitting once needs the seat to have a single hand still. The other rule lets it go on
    // until kMostHands is reached.
    return (rules.splitting == BjRules::kSplitOnce && hand->GetHands() == 1) ||
           (rules.splitting == BjRules::kSplitThrice && hand->GetHands() < BjHand::kMostHands);
}

void BjPlayer::ResetForRound()
{
    // The bets in the circle and the betting style are left alone, so the style lasts from round
    // to round.
    hand->Reset();
    acted = 0;
    adviceState = 0;
    action = kNoAction;
}

bool BjPlayer::IsInRound() const
{
    // The dealer is answered first, since the tests below are about players with a bank and a
    // circle.
    if (GetSeat() == kDealerSeat)
        return true;
    if (!IsSeated() || !TheBj)
        return false;
    // The proof of taking part changes as the round goes on: money for the minimum, then a bet on
    // the circle, then cards in the hand. In other phases a seated player counts without further
    // test.
    switch (TheBj->GetPhase())
    {
        case Bj::kBetting:
            return CanCoverMinimumBet();
        case Bj::kDealing:
            return GetCircle() && GetCircle()->HasBet(GetSeat());
        case Bj::kInsuranceOffers:
        case Bj::kDecisions:
            return hand->Count() > 0;
        default:
            return true;
    }
}

void BjPlayer::PlaceInsurance()
{
    BjBetArea* circle = GetCircle();
    if (!circle || !IsPlayerSeat(GetSeat()))
        return;
    const Point at = kInsurancePositions[GetSeat()];
    circle->SetBetStackPosition(at.x, at.y, 0, kInsuranceBet);
    circle->SetBetTagPosition(at.x, at.y - kTagAboveStack, 0, kInsuranceBet);
    CasinoBet& insurance = circle->Bet(kInsuranceBet);
    insurance.SetOdds(2, 1);
    // The stake is worked out from the main bet at this moment. Dollars and cents are both negated
    // for the bank, so a stake of 12.50 is added as -12 and -50.
    const Money stake = BjBetArea::HalfOf(GetMainBet());
    insurance.SetAmount(stake);
    GetBank()->AddAmount(MakeMoney(-stake.dollars, static_cast<int8_t>(-stake.cents)));
}

void BjPlayer::SettleInsurance(bool won)
{
    BjBetArea* circle = GetCircle();
    if (!circle)
        return;
    CasinoBet& insurance = circle->Bet(kInsuranceBet);
    ClearSessionNet();
    if (won)
        insurance.Settle(CasinoBet::kWon, 0);
    else
    {
        // A lost bet is cleared from the circle here, but a won one is settled without a reset.
        insurance.Settle(CasinoBet::kLost, 1);
        insurance.Reset();
    }
    // Put back only after settling, because the bet must still carry its 2 to 1 odds when Settle
    // runs.
    insurance.SetOdds(1, 1);
}

namespace
{
// Among the seated players, the seat with the largest (or the smallest) bank; the lower seat
// keeps the place on equal banks.
int32_t ExtremeSeat(bool largest)
{
    // Stays -1, which matches no seat, when nobody qualifies. TheBj is used unchecked below, so
    // callers must test it first, as both do.
    int32_t found = -1;
    int32_t best = largest ? 0 : GamblersBank::kMostDollars;
    for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
    {
        BjPlayer* player = TheBj->GetSeat(seat);
        if (!player || !player->IsSeated())
            continue;
        const int32_t dollars = player->GetBank()->GetAmount().dollars;
        // The strict comparison gives a tie to the lower seat: banks of 500, 800 and 800 make seat
        // 1 the largest. An empty bank cannot be the largest, as the search starts from 0.
        if (largest ? dollars > best : dollars < best)
        {
            best = dollars;
            found = seat;
        }
    }
    return found;
}
} // namespace

int32_t BjPlayer::IsFarAhead()
{
    // No margin is asked for: one dollar more than the others is enough. The answer is 0 while the
    // count of rounds is 1.
    return TheBj && TheBj->GetRoundsPlayed() != 1 && ExtremeSeat(true) == GetSeat();
}

int32_t BjPlayer::IsFarBehind()
{
    // An empty bank is not counted as behind, though ExtremeSeat could pick it as the smallest.
    if (!TheBj || GetBank()->GetAmount().dollars == 0)
        return 0;
    return TheBj->GetRoundsPlayed() != 1 && ExtremeSeat(false) == GetSeat();
}

int32_t BjPlayer::IsLastTournamentRound()
{
    CasinoRoom* room = CasinoRoom::Current();
    Game* game = TheCasinoGame();
    return TheBj && room && game && game->IsTournamentPlay() &&
           TheBj->GetRoundsPlayed() >= room->GetTournamentRounds();
}
