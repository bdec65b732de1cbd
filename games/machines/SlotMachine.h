#pragma once

#include "casino/bank/Money.h"
#include "games/machines/CoinMachine.h"
#include "games/machines/SlotMachineModel.h"

#include <array>
#include <cstdint>
#include <memory>

class SlotsArm;
class SlotsButton;
class SlotsLights;
class SlotsMoneyInsert;
class SlotsReel;
class SlotsTextScroller;
class kelProp;
class kelScript;
class kelSound;
class kelText;
class kelView;

// The slot machine of the slots room: the model's rules driven by the room script, with the
// face the player sees and plays with the mouse.
class SlotMachine : public CoinMachine
{
public:
    static constexpr int32_t kButtons = 5;
    static constexpr int32_t kBetMaxButton = 0;
    static constexpr int32_t kBetOneButton = 1;
    static constexpr int32_t kBetMaxAndSpinButton = 2;
    static constexpr int32_t kSpinButton = 3;
    static constexpr int32_t kCashOutButton = 4;
    // The Actions items of the five buttons, in button order.
    static constexpr std::array<int32_t, kButtons> kButtonItems{525, 524, 523, 522, 521};
    // Settings items of the Options menu, closed while the reels turn.
    static constexpr std::array<int32_t, 3> kSettingsItems{104, 102, 128};
    static constexpr int64_t kCreditLimitDollars = 100'000'000;
    static constexpr int32_t kPrizeTicks = 300;
    static constexpr int32_t kJackpotFlashes = 16;

    SlotMachine();
    ~SlotMachine() override;

    void SetUp();
    void Refresh() override;
    void UpdateMeters();

    void BetOne();
    void BetMax();
    void Spin();
    void BetMaxAndSpin();
    // The coin slot's click: whether the room script may go on to insert.
    bool CanInsert();
    // False when nothing was inserted.
    bool InsertMoney();
    void CashOut();
    void PaySpin();
    void AwardGrandPrize();
    void CloseForMaintenance();
    // Credits and coins bet back to the bank (leaving), or dropped (a player reset, which then
    // redraws the face).
    void ReturnCredits() override;
    void DropCredits();
    void ResetCredits() override;

    // The spin script's parts: the stops chosen and valued, the reels set going and stepped.
    void StartReels();
    void Accelerate(int32_t extra);
    void SetFullSpeed();
    void StepReels(bool stopping);
    bool IsReelTurning(int32_t reel) const;
    void StopReelSound();

    void DoButton(int32_t index);
    bool IsSpinEnabled() const;
    bool IsButtonEnabled(int32_t index) const;
    bool IsClosed() const { return closed; }
    int32_t GetCredits() const override { return model.GetCredits(); }
    int32_t GetCoinsBet() const override { return model.GetCoinsBet(); }
    Money CoinsToMoney(int32_t coins) const override { return model.CoinsToMoney(coins); }

    SlotMachineModel& Model() { return model; }
    const SlotMachineModel& Model() const { return model; }
    SlotsReel* GetReel(int32_t reel) const { return reels[reel]; }
    kelText* GetCreditCell(int32_t cell) const { return creditCells[cell]; }
    kelText* GetWinCell(int32_t cell) const { return winCells[cell]; }
    kelText* GetCoinsBetMeter() const { return coinsBetMeter; }
    int32_t GetFrontPriority() const;
    kelProp* GetCoinDrop() const { return coinDrop; }
    kelProp* GetPayoutTray() const { return payoutTray; }
    SlotsMoneyInsert* GetCoinSlot() const { return coinSlot; }
    SlotsArm* GetArm() const { return arm; }
    SlotsLights* GetLights() const { return lights.get(); }
    SlotsTextScroller* GetMarquee() const { return marquee.get(); }

private:
    void MakeControls();
    void MakeFace();
    void SetUpReels();
    void SetButtonsEnabled(int32_t first, int32_t last, bool on);
    void ShowCells(std::array<kelText*, 6>& cells, int32_t count, int32_t value, int32_t limit,
                   const char* overflow);
    void ShowWin(int32_t coins);
    void ShowPrizeLetters();
    void PlayWinSounds();
    void FlashJackpot(int32_t amount);
    void EnableSettingsItems(bool on);
    void SetRoomState(int32_t state, int32_t ticks);
    int32_t DrawSpinStops();

    SlotMachineModel model;
    bool closed = false;
    std::array<SlotsButton*, kButtons> buttons{};
    SlotsArm* arm = nullptr;
    SlotsMoneyInsert* coinSlot = nullptr;
    kelProp* coinDrop = nullptr;
    kelProp* payoutTray = nullptr;
    kelView* front = nullptr;
    kelView* topGlass = nullptr;
    kelView* sign = nullptr;
    kelView* glassFrame = nullptr;
    kelView* prizePicture = nullptr;
    std::array<kelView*, 2> decorations{};
    std::array<kelView*, 2> brokenSigns{};
    std::array<kelText*, 6> creditCells{};
    std::array<kelText*, 6> winCells{};
    kelText* coinsBetMeter = nullptr;
    std::array<SlotsReel*, SlotMachineModel::kReels> reels{};
    std::unique_ptr<SlotsLights> lights;
    std::unique_ptr<SlotsTextScroller> marquee;
    std::unique_ptr<kelSound> bellSound;
    std::unique_ptr<kelSound> winSound;
    std::unique_ptr<kelSound> reelSound;
    std::unique_ptr<kelSound> stopSound;
};
