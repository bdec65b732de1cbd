/*
 * Turns a stakes level and multiplier, or the casino's table minimum, into the table's limits and
 * their caption, keeps a five-place high-score table for each listed game and buy-in in the
 * settings, and decides and closes a tournament. CheckTournamentWinner finds the richest seat,
 * stores it in tournamentWinner and enters a sole winner's money through RecordHighScore.
 * PayTournamentWinner then reads that field, so it must come after the check. EndPokerTournament
 * goes back to the level and multiplier that SaveStakes last kept.
 */
#include "casino/bank/GamblersBank.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/platform/FormatMoney.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <cstdio>

namespace
{
// One stakes level's amounts in dollars before the multiplier. ApplyStakeRow finds the row by its
// level field, not by its position in the table.
struct StakeRow
{
    int32_t level;
    int32_t ante;
    int32_t blindOpen;
    int32_t smallBet;
    int32_t bigBet;
    int32_t minimum;
    int32_t maxOpening;
    int32_t maxLate;
};

// Times the stakes multiplier.
constexpr StakeRow kStakes[] = {
    {3, 10, 10, 25, 50, 5, 25, 50},
    {5, 40, 50, 100, 200, 25, 125, 250},
    {7, 200, 250, 500, 1000, 100, 500, 1000},
    {9, 800, 1000, 2000, 4000, 500, 2500, 5000},
    {10, 4000, 5000, 10000, 20000, 2500, 12500, 25000},
};

// Maps a game id or a buy-in to the number used in the settings keys. Changing a code would cut
// players off from the scores already saved under it, and 0 must stay free because Lookup returns
// it for an unlisted key.
struct Code
{
    int32_t key;
    int32_t code;
};

constexpr Code kGameCodes[] = {{7, 1},  {8, 2},  {9, 3},  {10, 4}, {11, 5},
                               {12, 6}, {20, 7}, {21, 8}, {18, 9}, {23, 10}};
constexpr Code kBuyInCodes[] = {{1000, 1},  {5000, 2},   {25000, 3},
                                {50000, 4}, {100000, 5}, {500000, 6}};
constexpr int32_t kPlaces = 5;
constexpr size_t kMostNameLength = 12;
constexpr const char* kEmptyName = "Empty";

template <size_t N> int32_t Lookup(const Code (&codes)[N], int32_t key)
{
    for (const Code& code : codes)
        if (code.key == key)
            return code.code;
    return 0;
}

// Null while there is no application, so each caller checks it and falls back to a default or does
// nothing.
VIniFile* Settings()
{
    return TheApplication ? TheApplication->GetSettings() : nullptr;
}

// Keys are built from numbers alone.
std::string Key(const char* kind, int32_t gameCode, int32_t buyInCode, int32_t place)
{
    // Game 10 with a 5000 buy-in has codes 4 and 2, so its first score is stored under
    // "PokerHighScore_4_2_1". Even three numbers of eleven characters make that key only 50 long.
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d_%d_%d", kind, gameCode, buyInCode, place);
    return key;
}

// A name is stored as a value of one line, at most twelve characters.
std::string StoredName(const char* name)
{
    std::string stored = name ? name : "";
    if (stored.size() > kMostNameLength)
        stored.resize(kMostNameLength);
    // The cast matters where char is signed: accented letters would otherwise be negative and be
    // blanked along with the control characters.
    for (char& c : stored)
        if (static_cast<unsigned char>(c) < ' ')
            c = ' ';
    return stored;
}

std::string Caption(int32_t low, int32_t high)
{
    // Two buffers keep one amount's text from overwriting the other's.
    char a[kMoneyTextSize];
    char b[kMoneyTextSize];
    return std::string(FormatMoney(low, a)) + "-" + FormatMoney(high, b);
}
} // namespace

void PokerGame::ApplyStakeRow(int32_t level)
{
    for (const StakeRow& row : kStakes)
    {
        if (row.level != level)
            continue;
        const int32_t m = stakesMultiplier;
        betUnit = 1;
        ante = row.ante * m;
        blindOpen = row.blindOpen * m;
        smallBet = row.smallBet * m;
        bigBet = row.bigBet * m;
        minBet = row.minimum * m;
        maxOpeningBet = row.maxOpening * m;
        maxLateBet = row.maxLate * m;
        // The caption depends on the game as well as the level: level 5 times 2 shows 50 to 500
        // for a home game or dealer's choice, and 200 to 400 otherwise. The game must therefore be
        // set before the stakes.
        const bool spread = gameId == kDealersChoice || homeGame == 1;
        limitsText = spread ? Caption(minBet, maxLateBet) : Caption(smallBet, bigBet);
        return;
    }
}

void PokerGame::SetStakes(int32_t level)
{
    stakesLevel = level;
    switch (level)
    {
        case 3:
        case 5:
        case 7:
        case 9:
        case 10:
            ApplyStakeRow(level);
            break;
        // These levels have no row: the level is remembered and the limits stay as they were.
        case 2:
        case 4:
        case 6:
        case 8:
            break;
        default:
            betUnit = 1;
            break;
    }
}

void PokerGame::SetStakesMultiplier(int32_t m)
{
    stakesMultiplier = m;
    SetStakes(stakesLevel);
}

void PokerGame::SaveStakes()
{
    savedStakesLevel = stakesLevel;
    savedMultiplier = stakesMultiplier;
}

void PokerGame::ApplyTableLimits()
{
    int32_t t = 0;
    int32_t most = 0;
    if (Game* game = TheCasinoGame())
        game->GetTableLimits(t, most);
    // Whole-dollar division: a minimum of 25 gives an ante and blind of 12, and bets of 25 and 50.
    // Without a casino game t stays 0 and so does every limit.
    ante = t / 2;
    blindOpen = t / 2;
    smallBet = t;
    minBet = t;
    maxOpeningBet = t;
    bigBet = 2 * t;
    maxLateBet = 2 * t;
    char early[kMoneyTextSize];
    char late[kMoneyTextSize];
    limitsText = std::string("Early round bet: ") + FormatMoney(t, early) +
                 "\nLate round bet: " + FormatMoney(2 * t, late);
}

int32_t PokerGame::HighScoreGameCode(int32_t id)
{
    return Lookup(kGameCodes, id);
}

int32_t PokerGame::HighScoreBuyInCode(int32_t dollars)
{
    return Lookup(kBuyInCodes, dollars);
}

int32_t PokerGame::HighScore(int32_t gameCode, int32_t buyInCode, int32_t place)
{
    VIniFile* settings = Settings();
    return settings ? settings->GetInt(Key("PokerHighScore", gameCode, buyInCode, place).c_str(), 0)
                    : 0;
}

std::string PokerGame::HighScoreName(int32_t gameCode, int32_t buyInCode, int32_t place)
{
    // One character more than the longest stored name, for the terminator.
    char name[kMostNameLength + 1] = {};
    if (VIniFile* settings = Settings())
        settings->GetString(Key("PokerHighName", gameCode, buyInCode, place).c_str(), kEmptyName,
                            name, sizeof name);
    else
        return kEmptyName;
    return name;
}

bool PokerGame::WriteHighScoreName(int32_t gameCode, int32_t buyInCode, int32_t place,
                                   const char* name)
{
    VIniFile* settings = Settings();
    return settings &&
           settings->WriteString(Key("PokerHighName", gameCode, buyInCode, place).c_str(),
                                 StoredName(name).c_str());
}

void PokerGame::ClearHighScores(int32_t gameCode, int32_t buyInCode)
{
    VIniFile* settings = Settings();
    if (!settings)
        return;
    for (int32_t place = 1; place <= kPlaces; ++place)
    {
        settings->WriteInt(Key("PokerHighScore", gameCode, buyInCode, place).c_str(), 0);
        WriteHighScoreName(gameCode, buyInCode, place, kEmptyName);
    }
}

// Returns the place taken, 1 to 5, or 0 when nothing is recorded. Only the money is written at the
// new place; its name keeps the old text until WriteHighScoreName is called for it.
int32_t PokerGame::RecordHighScore(int32_t seat)
{
    const int32_t gameCode = HighScoreGameCode(gameId);
    const int32_t buyInCode = HighScoreBuyInCode(buyIn);
    const PokerPlayer* player = GetSeat(seat);
    VIniFile* settings = Settings();
    if (!gameCode || !buyInCode || !player || !settings)
        return 0;
    const int32_t money = player->GetMoney();
    int32_t place = 0;
    for (int32_t p = 1; p <= kPlaces && !place; ++p)
        if (HighScore(gameCode, buyInCode, p) < money)
            place = p;
    if (!place)
        return 0;
    // Runs from the bottom up so that each place is copied before it is overwritten. With 900,
    // 700, 700, 300, 0 and a new 700, the place is 4: 300 moves to 5 and the 0 drops out.
    for (int32_t p = kPlaces; p > place; --p)
    {
        settings->WriteInt(Key("PokerHighScore", gameCode, buyInCode, p).c_str(),
                           HighScore(gameCode, buyInCode, p - 1));
        WriteHighScoreName(gameCode, buyInCode, p,
                           HighScoreName(gameCode, buyInCode, p - 1).c_str());
    }
    settings->WriteInt(Key("PokerHighScore", gameCode, buyInCode, place).c_str(), money);
    return place;
}

int32_t PokerGame::CountSeatsWithUnit() const
{
    int32_t count = 0;
    for (const PokerPlayer* seat : seats)
        if (seat && seat->GetKind() != PokerPlayer::kEmpty && seat->GetMoney() >= betUnit)
            ++count;
    return count;
}

// The game goes on while two seats can pay a unit and rounds are left; place and money are then
// not written. Once it is over, each call with a sole winner may enter the score again, so call it
// once per finished game.
int32_t PokerGame::CheckTournamentWinner(int32_t& place, int32_t& money)
{
    CasinoRoom* room = CasinoRoom::Current();
    const bool roundsLeft = !InTournament() || !room || handCounter <= room->GetTournamentRounds();
    if (CountSeatsWithUnit() >= 2 && roundsLeft)
        return kNoWinner;
    int32_t winner = kNoWinner;
    int32_t most = 0;
    int32_t richest = 0;
    for (int32_t i = 0; i < kSeats; ++i)
    {
        const PokerPlayer* seat = seats[i];
        if (!seat || seat->GetKind() == PokerPlayer::kEmpty)
            continue;
        // The first occupied seat is taken whatever its money, so a winner is found even if all
        // have 0. A new maximum restarts the count: 200, 500, 500 ends with richest at 2, a tie
        // with money 500 and no high score.
        if (winner == kNoWinner || seat->GetMoney() > most)
        {
            winner = i;
            most = seat->GetMoney();
            richest = 1;
        }
        else if (seat->GetMoney() == most)
            ++richest;
    }
    if (richest > 1)
        winner = kTie;
    tournamentWinner = winner;
    place = 0;
    money = most;
    if (winner >= 0)
        place = RecordHighScore(winner);
    return winner;
}

void PokerGame::PayTournamentWinner()
{
    if (PokerPlayer* winner = GetSeat(tournamentWinner))
        winner->AddMoney(buyIn);
    EndPokerTournament();
}

void PokerGame::EndPokerTournament()
{
    GatherCards(1);
    SetGame(gameId);
    // Set directly, because SetStakesMultiplier would first apply the tournament's level with the
    // restored multiplier. SetStakes then applies both saved values together.
    stakesMultiplier = savedMultiplier;
    SetStakes(savedStakesLevel);
    SeatComputerPlayers(0);
}
