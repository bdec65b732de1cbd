#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class KenoTicketHand;

// The viewer's four arrows: previous and next player, previous and next ticket.
class KenoTicketHandScrollButton : public kelButton
{
public:
    static constexpr int32_t kPreviousPlayer = 0;
    static constexpr int32_t kNextPlayer = 1;
    static constexpr int32_t kPreviousTicket = 2;
    static constexpr int32_t kNextTicket = 3;

    KenoTicketHandScrollButton(KenoTicketHand* hand, int32_t direction)
        : hand(hand), direction(direction)
    {
    }
    void DoAction(int32_t value) override;

private:
    KenoTicketHand* hand;
    int32_t direction;
};
