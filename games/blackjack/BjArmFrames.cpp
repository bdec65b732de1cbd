/*
 * Runs two arm props on one shared frame count: Start rewinds them and each Step moves both on. A
 * missing arm has last cel 0, so it never holds up the other.
 */
#include "games/blackjack/BjArmFrames.h"

#include "engine/kel/kelProp.h"
#include "games/blackjack/Bj.h"

void BjArmFrames::Start()
{
    frame = 0;
    kelProp* a = TheBj ? TheBj->GetArmA() : nullptr;
    kelProp* b = TheBj ? TheBj->GetArmB() : nullptr;
    lastA = a ? a->GetLastCel() : 0;
    lastB = b ? b->GetLastCel() : 0;
    if (a)
        a->SetCel(0);
    if (b)
        b->SetCel(0);
}

bool BjArmFrames::Step()
{
    ++frame;
    kelProp* a = TheBj ? TheBj->GetArmA() : nullptr;
    kelProp* b = TheBj ? TheBj->GetArmB() : nullptr;
    // With last cels 3 and 5, frame 4 moves only the second arm.
    if (a && frame <= lastA)
        a->SetCel(frame);
    if (b && frame <= lastB)
        b->SetCel(frame);
    return frame >= lastA && frame >= lastB;
}
