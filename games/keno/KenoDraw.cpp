/*
 * Draws, stores and closes keno games against a single global tick for the next draw.
 * DrawCurrentGame has to run before EndGame, which advances the game whose number the draw is
 * stored under.
 */
#include "games/keno/KenoDraw.h"

#include "casino/room/Game.h"
#include "engine/kel/kelGame.h"
#include "games/keno/Keno.h"

int32_t NextKenoDrawTick = -1;

KenoHistory::Draw KenoDraw::DrawCurrentGame()
{
    const KenoHistory::Draw draw = KenoHistory::DrawNumbers();
    if (TheKeno)
        TheKeno->Mark(draw);
    if (Game* game = TheCasinoGame())
        game->GetKenoHistory().SetDraw(game->GetKenoHistory().GetGameNumber(), draw);
    return draw;
}

void KenoDraw::EndGame()
{
    Game* game = TheCasinoGame();
    if (!game)
        return;
    game->AdvanceKenoGame();
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
        if (game->GetPlayerRecord(seat)->IsHuman())
            game->CreditKenoWinnings(seat);
    ScheduleNext();
}

void KenoDraw::ScheduleNext()
{
    const Game* game = TheCasinoGame();
    const int32_t minutes = game ? game->GetKenoInterval() : PlayerRecord::kResetKenoMinutes;
    // Unsigned arithmetic lets the tick wrap without signed overflow. 5 minutes adds 18000 ticks,
    // and TicksToNextDraw still yields 18000 when the sum has wrapped to a negative tick.
    NextKenoDrawTick = static_cast<int32_t>(static_cast<uint32_t>(CurrentTick()) +
                                            static_cast<uint32_t>(minutes * kTicksPerMinute));
}

int32_t KenoDraw::TicksToNextDraw()
{
    return static_cast<int32_t>(static_cast<uint32_t>(NextKenoDrawTick) -
                                static_cast<uint32_t>(CurrentTick()));
}

int32_t KenoDraw::CurrentTick()
{
    // Without a running game, time stands at tick 0.
    return TheGame ? static_cast<int32_t>(TheGame->GetTick()) : 0;
}
