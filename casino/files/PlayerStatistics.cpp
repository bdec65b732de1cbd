/*
 * Adds up the money in a player's game blocks and turns it into lines of text. Each line has a
 * fixed place: 0 to 4 cover the player overall and 5 to 10 the chosen game. A line that does not
 * apply stays an empty string, so the others never move.
 */
#include "casino/files/PlayerStatistics.h"

#include "casino/bank/CreditLevel.h"
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerRecord.h"

namespace
{
// Blackjack's nets by the true count: negative, zero, positive.
constexpr size_t kCountNets[3] = {32, 40, 48};
// In the order of kCountNets, as Format pairs the two by index.
constexpr const char* kCountLabels[3] = {"Net when True Count was negative: $",
                                         "Net when True Count was zero: $",
                                         "Net when True Count was positive: $"};

std::string Line(const char* label, const Money& amount)
{
    std::string text = label;
    FormatDollarsAndCents(text, amount, true, true);
    return text;
}

Money Sum(const Money& a, const Money& b)
{
    Money result;
    AddMoney(a, b, result);
    return result;
}

Money GameTotal(const GameBlock& block, int32_t game)
{
    const Money play = block.GetMoney(GameBlock::PlayNetOffset(game));
    // A game without tournaments has one amount under both offsets, and adding them would count it
    // twice.
    return PlayerStatistics::HasTournaments(game)
               ? Sum(play, block.GetMoney(GameBlock::TournamentOffset(game)))
               : play;
}
} // namespace

bool PlayerStatistics::HasTournaments(int32_t game)
{
    // Equal offsets mean that the game keeps a single net.
    return GameBlock::PlayNetOffset(game) != GameBlock::TournamentOffset(game);
}

void PlayerStatistics::Sum(const PlayerRecord& record, Money& total, Money& play, Money& tournament)
{
    // The sums start from zero, whatever the caller's variables held.
    total = play = tournament = Money{};
    for (int32_t game = 0; game < GameBlock::kGames; ++game)
    {
        const GameBlock& block = record.games[game];
        // The :: picks the helper that adds two amounts; a plain Sum in here would name this
        // method. A game with a single net goes into the total and the play sum, but not into the
        // tournament sum.
        total = ::Sum(total, GameTotal(block, game));
        play = ::Sum(play, block.GetMoney(GameBlock::PlayNetOffset(game)));
        if (HasTournaments(game))
            tournament = ::Sum(tournament, block.GetMoney(GameBlock::TournamentOffset(game)));
    }
}

PlayerStatistics::Lines PlayerStatistics::Format(const PlayerRecord& record, int32_t game)
{
    Lines lines;
    Money total;
    Money play;
    Money tournament;
    Sum(record, total, play, tournament);
    lines[0] = Line("Bankroll: $", record.bank);
    lines[1] = Line("Total net: $", total);
    lines[2] = Line("Game play net*: $", play);
    lines[3] = Line("Tournament net: $", tournament);
    if (record.loanOutstanding)
        lines[4] =
            Line("Loan balance: $", MakeMoney(CreditLevel::LoanAmount(record.creditLevel), 0));
    // kNoGame is -1 and leaves here, with only the overall lines filled. The test also guards the
    // index below.
    if (game < 0 || game >= GameBlock::kGames)
        return lines;
    const GameBlock& block = record.games[game];
    lines[5] = Line("Total net: $", GameTotal(block, game));
    if (!HasTournaments(game))
        return lines;
    lines[6] = Line("Game play net: $", block.GetMoney(GameBlock::PlayNetOffset(game)));
    lines[7] = Line("Tournament winnings: $", block.GetMoney(GameBlock::TournamentOffset(game)));
    if (game != GameBlock::kBlackjack)
        return lines;
    for (int32_t i = 0; i < 3; ++i)
        lines[8 + i] = Line(kCountLabels[i], block.GetMoney(kCountNets[i]));
    return lines;
}
