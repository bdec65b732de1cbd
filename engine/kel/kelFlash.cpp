/*
 * Toggles the client once a period and counts only the shows: a visible prop with a count of 2
 * hides, shows, hides, shows, and ends in that same update.
 */
#include "engine/kel/kelFlash.h"

#include "engine/kel/kelProp.h"

kelFlash::kelFlash(int32_t showCount, bool visibleAtEnd, bool endless)
    : count(showCount), stayVisible(visibleAtEnd), forever(endless)
{
}

void kelFlash::Update()
{
    if (!active)
        return;
    if (PeriodPassed())
    {
        if (client->IsVisible())
            client->Hide();
        else
        {
            client->Show();
            if (!forever)
                --count;
        }
    }
    if (!forever && count <= 0)
        EndCycle();
}

void kelFlash::EndCycle()
{
    if (!stayVisible)
        client->Hide();
    Finish();
}
