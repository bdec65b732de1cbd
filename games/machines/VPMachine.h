#pragma once

#include "casino/bank/Money.h"
#include "games/machines/CoinMachine.h"
#include "games/machines/VPPlay.h"

#include <array>
#include <cstdint>
#include <memory>

class VPButton;
class VPCard;
class VPDeck;
class VPMoneyInsert;
class kelProp;
class kelScript;
class kelSound;
class kelText;
class kelView;

// The video poker machine's face: its cards, buttons, coin slot, meters, pay panel and
// highlights over the rules of one hand (VPPlay). The room script drives the insertion and the
// deal; the buttons, the cards and the Actions items call in here.
class VPMachine : public CoinMachine
{
public:
    enum ButtonId : int32_t
    {
        kBetMax = 0,
        kBetOne = 1,
        kDiscardAll = 2,
        kHoldAll = 3,
        kDealDraw = 4,
        kCashOut = 5,
        kButtons = 6,
    };
    // The Actions item of each button, in button order.
    static constexpr std::array<int32_t, kButtons> kButtonItems{514, 513, 512, 511, 515, 516};
    static constexpr int32_t kFirstHoldItem = 506;
    static constexpr int32_t kPlayersItem = 104;
    static constexpr int32_t kSlots = VPPlay::kSlots;
    static constexpr std::array<int32_t, kSlots> kSlotX{133, 188, 243, 298, 353};
    static constexpr int32_t kSlotY = 293;
    static constexpr int32_t kDealPropY = 280;

    VPMachine();
    ~VPMachine() override;

    void Setup();
    // False when nothing was inserted; the room script then goes back to idle at once.
    bool InsertCoin();
    void UpdateDisplay();
    // The machine room's redraw is the machine's own.
    void Refresh() override { UpdateDisplay(); }

    void BetOne();
    void BetMax();
    void CashOut();
    void DealOrDraw();
    void DiscardAll();
    void HoldAll();
    void ToggleHoldAt(int32_t slot);
    void ToggleHoldOf(VPCard* card);
    void ShowAdvisedHolds();
    void DoButton(int32_t id);

    // The room script's deal: the cards laid out hidden, then turned one at a time.
    void ReplaceCards();
    void DealNextCard(kelScript* script);
    void TurnDealtCard();
    void FinishDeal();

    Money CoinsToMoney(int32_t coins) const override;
    void ResetCredits() override;
    void ReturnCredits() override;

    const VPPlay& Play() const { return *play; }
    VPPlay& Play() { return *play; }
    int32_t GetState() const { return play ? play->GetState() : VPPlay::kWaiting; }
    int32_t GetCredits() const override { return play ? play->GetCredits() : 0; }
    int32_t GetCoins() const { return play ? play->GetCoins() : 0; }
    int32_t GetCoinsBet() const override { return GetCoins(); }
    int32_t GetCoinValue() const { return coinValue; }
    MachineKind GetKind() const { return kind; }
    bool IsBusy() const { return busy; }
    bool IsQuiet() const { return quiet; }
    bool IsButtonEnabled(int32_t id) const;
    VPButton* GetButton(int32_t id) const { return buttons[static_cast<size_t>(id)]; }
    VPCard* GetCardAt(int32_t slot) const { return slotCards[static_cast<size_t>(slot)]; }
    VPMoneyInsert* GetCoinSlot() const { return coinSlot; }
    kelText* GetResultText() const { return resultText; }
    kelText* GetCreditMeter() const { return creditMeter; }
    kelText* GetCoinMeter() const { return coinMeter; }
    kelProp* GetCoinColumn() const { return highlights[0]; }
    kelProp* GetRowHighlight() const { return highlights[1]; }
    kelProp* GetCellHighlight() const { return highlights[2]; }
    kelView* GetPayPanel() const { return payPanel; }
    kelSound* GetSound(int32_t index) const { return sounds[static_cast<size_t>(index)].get(); }

private:
    void MakeFace();
    void MakeTexts();
    void ShowStartingHand();
    void LayOutHand(bool newHand);
    void FinishHand(const VPPlay::Result& result, int32_t coinsBet);
    void ShowHighlights(HandCategory category, int32_t coinsBet, bool steady);
    void HideHighlights();
    void RestartWaiting();
    void SetButtons(int32_t first, int32_t last, bool on);
    void UpdateHoldMenu();
    void SyncHeldTexts();
    void StartDeal();
    void PayToBank(int64_t dollars);
    // What the player leaving or reset takes from the machine: the credits and the coins of an
    // unfinished hand, paid back to the bank or not.
    void Empty(bool payBack);
    void SetRoomScript(int32_t state);

    std::unique_ptr<VPPlay> play;
    std::unique_ptr<VPDeck> deck;
    std::array<VPButton*, kButtons> buttons{};
    VPMoneyInsert* coinSlot = nullptr;
    kelView* payPanel = nullptr;
    kelProp* coinDrop = nullptr;
    kelView* front = nullptr;
    std::array<VPCard*, kSlots> slotCards{};
    std::array<kelProp*, kSlots> dealProps{};
    // The coin column, the row highlight and the cell highlight.
    std::array<kelProp*, 3> highlights{};
    std::array<kelText*, 3> labels{};
    kelText* creditMeter = nullptr;
    kelText* coinMeter = nullptr;
    kelText* resultText = nullptr;
    std::array<std::unique_ptr<kelSound>, 2> sounds;
    MachineKind kind = 0;
    int32_t coinValue = 1;
    bool busy = false;
    bool quiet = false;
    // The next deal starts a new hand rather than drawing to the one on the screen.
    bool newHand = false;
    int32_t dealingIndex = 0;
    // Alternates the deal's clicks between the room's two sound players.
    int32_t dealSound = 0;
};
