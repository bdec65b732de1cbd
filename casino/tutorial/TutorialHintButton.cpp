#include "casino/tutorial/TutorialHintButton.h"

#include "casino/room/CasinoRoom.h"

// 0 when the player presses the button, 1 when the game pins its hint.
void TutorialHintButton::DoAction(int32_t value)
{
    if (CasinoRoom* room = CasinoRoom::Current())
        room->ShowHint(value);
}
