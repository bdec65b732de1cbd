/*
 * Keeps the last draw as a table indexed by number, so asking whether a number was drawn takes one
 * lookup. Mark rebuilds the table from a draw, and Init and Reset empty it.
 */
#include "games/keno/Keno.h"

#include "engine/kel/kelForward.h"
#include "engine/kel/kelProp.h"
#include "games/keno/KenoPlayer.h"

#include <utility>

Keno* TheKeno = nullptr;

namespace
{
constexpr int32_t kLoungePriority = 1;
constexpr int32_t kLoungeCyclePeriod = 8;
} // namespace

Keno::Keno()
{
    drawn.fill(kNotDrawn);
    TheKeno = this;
}

Keno::~Keno()
{
    delete std::exchange(player, nullptr);
    delete std::exchange(loungeProp, nullptr);
    // Another Keno may have taken over the global since, and that one must stay reachable.
    if (TheKeno == this)
        TheKeno = nullptr;
}

void Keno::Init()
{
    Reset();
    // Created once, so Init can be called again without leaking the player.
    if (!player)
        player = new KenoPlayer;
    count = 0;
}

void Keno::Reset()
{
    drawn.fill(kNotDrawn);
    if (loungeProp)
        return;
    loungeProp = new kelProp;
    loungeProp->SetView(kLoungeView);
    loungeProp->Init();
    loungeProp->SetPriority(kLoungePriority);
    loungeProp->SetCyclePeriod(kLoungeCyclePeriod);
    loungeProp->SetCycle(new kelForward);
    loungeProp->Show();
}

void Keno::Mark(const KenoHistory::Draw& draw)
{
    drawn.fill(kNotDrawn);
    count = 0;
    for (std::size_t order = 0; order < draw.size(); ++order)
        if (draw[order] >= 1 && draw[order] <= KenoHistory::kHighestNumber)
        {
            // Number n sits at index n - 1 and holds its place in the draw: 17 drawn third gives
            // drawn[16] = 2. Entries out of range are skipped and not counted.
            drawn[draw[order] - 1] = static_cast<uint8_t>(order);
            ++count;
        }
}

bool Keno::IsDrawn(int32_t number) const
{
    return number >= 1 && number <= KenoHistory::kHighestNumber && drawn[number - 1] != kNotDrawn;
}
