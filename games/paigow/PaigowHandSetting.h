#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

class PaigowHand;

// The side of the pai gow table that the cards and hands speak to while the players set their
// hands: whose turn it is, whether that seat's cards take clicks, and the check of a chosen
// two-card hand. The table derives from it; while one exists ThePaigowTable names it.
class PaigowHandSetting : public kelObject
{
public:
    PaigowHandSetting();
    ~PaigowHandSetting() override;

    virtual int32_t GetCurrentSeat() const = 0;
    virtual int32_t GetBanker() const = 0;
    virtual PaigowHand* GetHand(int32_t seat) = 0;
    // The round is in its hand-setting state and the seat's player may click its cards here
    // (on-line, only the local player's own seat).
    virtual bool AcceptsCardsOf(int32_t seat) const = 0;
    // The table's phase in which the seats set their hands, before settlement.
    virtual bool IsSettingHands() const = 0;
    // The "Verify low hand" option: two chosen cards open the low-hand dialog.
    virtual bool IsVerifyingLowHand() const = 0;
    // The legal-split, practice and turn check of the current seat's chosen two cards.
    virtual void CheckLowHand() = 0;
    virtual void OpenLowHandDialog() = 0;
    virtual void HideLowHandDialog() = 0;
    virtual bool IsLowHandDialogOpen() const = 0;
    // The open low-hand dialog's Continue.
    virtual void ContinueLowHandDialog() = 0;
};

extern PaigowHandSetting* ThePaigowTable;
