/*
 * Decides from the table's phase, the banker's seat and the bets on the felt whether a seat plays,
 * may bank the round, or leads or trails the others in money. The answers are worked out from
 * ThePaigow, the room and the bank at the moment of the call, so they change as the round moves
 * on. Whether a seat may bank rests on its being in the round, which in turn rests on its money or
 * its own bet. Without a table seats 0 to 3 get a no, while the dealer's seat still counts as in
 * the round.
 */
#include "games/paigow/PaigowPlayer.h"

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowBetArea.h"
#include "games/paigow/PaigowHand.h"

#include <array>
#include <string>

namespace
{
struct SeatPlace
{
    int32_t x;
    int32_t y;
};
// Tables this high are banked by the house alone.
constexpr int32_t kNoBankerTable = 5000;
constexpr std::array<SeatPlace, 4> kCharacterPlaces{{{19, 169}, {79, 301}, {461, 294}, {526, 170}}};

// Each seat's chat balloon leans toward the middle of the table, so its tail faces the seat.
struct BalloonPlace
{
    int32_t x;
    int32_t y;
    int32_t style;
};
constexpr std::array<BalloonPlace, 4> kBalloonPlaces{
    {{90, 80, 3}, {110, 190, 3}, {280, 190, 2}, {310, 80, 2}}};

// Whole dollars only, so banks that differ just in cents compare as equal; an absent player counts
// as 0.
int32_t Bank(const PaigowPlayer* player)
{
    return player ? player->GetBank()->GetAmount().dollars : 0;
}

// The first of seats 0 to 3 whose bank `better` prefers to every other.
template <class Better> int32_t ExtremeSeat(Better better)
{
    // Stays -1 when no seat qualifies. A later seat has to beat the one found, so a tie keeps the
    // lower number: with banks of 300, 500, 500 and 200 the richest is seat 1.
    int32_t found = -1;
    for (int32_t seat = 0; seat < 4; ++seat)
    {
        PaigowPlayer* player = ThePaigow->GetPlayer(seat);
        if (player && better(Bank(player), found < 0 ? nullptr : ThePaigow->GetPlayer(found)))
            found = seat;
    }
    return found;
}
} // namespace

// The hand is owned here and exists for the dealer's seat too, which gets no character.
PaigowPlayer::PaigowPlayer(int32_t seat) : Gambler(seat), hand(new PaigowHand(seat))
{
    if (seat < 4)
    {
        SetCharacter(new BoardCharacter(kCharacterPlaces[seat].x, kCharacterPlaces[seat].y));
        // On-line the session's seat records draw the portrait when they arrive.
        if (!TheORVOCore)
            GetCharacter()->RefreshPortrait();
    }
    if (CasinoRoom* room = CasinoRoom::Current(); room && seat < 4 && !IsHuman())
        SetBetAmount(room->GetMinimumBet(), 0);
}

PaigowPlayer::~PaigowPlayer()
{
    delete hand;
}

void PaigowPlayer::LoadBank()
{
    GetBank()->LoadStartingAmount();
    // The range test below keeps the dealer's seat from reading past the four balloon places.
    const int32_t seat = GetSeat();
    if (TheORVOCore && seat >= 0 && seat < static_cast<int32_t>(kBalloonPlaces.size()))
        TheORVOCore->MakeChatBalloon(seat, kBalloonPlaces[seat].x, kBalloonPlaces[seat].y,
                                     kBalloonPlaces[seat].style);
}

int32_t PaigowPlayer::HasOwnBet() const
{
    PaigowBetArea* area = ThePaigow ? ThePaigow->GetArea(GetSeat()) : nullptr;
    return area && area->HasBet(GetSeat());
}

// Until the bets are down a seat needs the money for the minimum. From the deal on its bet counts
// instead, since the stake may have left the bank too low for another.
int32_t PaigowPlayer::IsInRound() const
{
    const int32_t seat = GetSeat();
    if (seat == Paigow::kDealerSeat)
        return 1;
    if (!IsSeated() || !ThePaigow)
        return 0;
    const int32_t banker = ThePaigow->GetBanker();
    switch (ThePaigow->GetPhase())
    {
        case Paigow::kBetting:
            return CanCoverMinimumBet() && seat != banker;
        case Paigow::kBankerOffer:
            return CanCoverMinimumBet();
        case Paigow::kDealing:
            return HasOwnBet();
        case Paigow::kHandSetting:
        case Paigow::kSettlement:
            // The banker is kept out of the betting and has no bet to show, so his seat must be
            // named here or his hand would be left out.
            return seat == banker || HasOwnBet();
        default:
            return 1;
    }
}

int32_t PaigowPlayer::CanBank() const
{
    if (GetSeat() == Paigow::kDealerSeat)
        return 1;
    if (!IsHuman() || !IsInRound() || !ThePaigow || !ThePaigow->ArePlayerBankersAllowed())
        return 0;
    Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    if (!game || !room || game->IsTournamentPlay() || room->GetTableMaximum() >= kNoBankerTable)
        return 0;
    // A player seated twice cannot bank against himself.
    int32_t sameName = 0;
    for (int32_t record = 0; record < 8; ++record)
        if (PlayerRecord* other = game->GetPlayerRecord(record);
            other && std::string(other->name) == GetName())
            ++sameName;
    // His own record is one of the matches, so it takes a second one to refuse him.
    if (sameName > 1)
        return 0;
    // The bank must cover the table maximum for each seat counted: 1000 for 3 seats needs 3000.
    // The product is taken in 64 bits so that it cannot overflow.
    const int64_t cover = int64_t{room->GetTableMaximum()} * ThePaigow->CountPlayingSeats();
    return GetBank()->GetAmount().dollars >= cover;
}

// Nobody is ahead in round 1. A bank of 0 cannot lead, and of several equal leaders only the
// lowest seat gets a yes.
int32_t PaigowPlayer::IsFarAhead()
{
    if (!ThePaigow || ThePaigow->GetRoundCount() == 1)
        return 0;
    const int32_t seat = ExtremeSeat([](int32_t bank, const PaigowPlayer* best)
                                     { return bank > 0 && (!best || bank > Bank(best)); });
    return seat >= 0 && seat == GetSeat();
}

// A bank at kMostDollars is never taken as the lowest, while a bank of 0 is.
int32_t PaigowPlayer::IsFarBehind()
{
    if (!ThePaigow || ThePaigow->GetRoundCount() == 1)
        return 0;
    const int32_t seat =
        ExtremeSeat([](int32_t bank, const PaigowPlayer* best)
                    { return bank < GamblersBank::kMostDollars && (!best || bank < Bank(best)); });
    return seat >= 0 && seat == GetSeat();
}

// Stays true past the last round: with 10 rounds set, counts of 10 and 11 both answer yes.
int32_t PaigowPlayer::IsLastTournamentRound()
{
    Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    return game && room && ThePaigow && game->IsTournamentPlay() &&
           ThePaigow->GetRoundCount() >= room->GetTournamentRounds();
}
