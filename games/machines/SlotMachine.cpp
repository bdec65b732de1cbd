/*
 * Runs one slot machine: the model keeps the credits, coins bet and reel stops, while this code
 * turns clicks into model changes and redraws the face from the model. SetUp() must come first, as
 * it makes the cells, reels and lights that later calls use unchecked. Spin() puts the room script
 * in its spin state; StartReels() settles the result before the reels move, StepReels() brings
 * them to it, and PaySpin() or AwardGrandPrize() settles the coins and sends the script back to
 * idle. A closed machine refuses bets, spins and money but can still be cashed out.
 */
#include "games/machines/SlotMachine.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelEndLoop.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/FormatMoney.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/machines/Slots.h"
#include "games/machines/SlotsArm.h"
#include "games/machines/SlotsButton.h"
#include "games/machines/SlotsLights.h"
#include "games/machines/SlotsMoneyInsert.h"
#include "games/machines/SlotsPlayer.h"
#include "games/machines/SlotsReel.h"
#include "games/machines/SlotsRoom.h"
#include "games/machines/SlotsRoomScript.h"
#include "games/machines/SlotsTextScroller.h"

#include <cstdio>
#include <string>
#include <utility>

namespace
{
// What differs in the face from one machine kind to the next. The prize offsets matter only to
// grand prize machines, the ones that get a prize picture.
struct FaceOfKind
{
    int32_t topGlass;
    int32_t reelSymbols;
    int32_t reelY;
    int32_t spacing;
    int32_t prizeX;
    int32_t prizeY;
};

// Indexed by the model's kind, so the order of the rows is fixed by the kind numbers. Kind 7, for
// example, moves its prize picture to x 22, y -26.
constexpr std::array<FaceOfKind, SlotMachineModel::kKinds> kFaces{{
    {90017, 90013, 186, 45, 0, 0},
    {90006, 90009, 174, 55, 0, 0},
    {90011, 90010, 186, 45, 2, 0},
    {90015, 90016, 174, 55, 1, -1},
    {90046, 90019, 174, 55, 0, -1},
    {90048, 90018, 174, 55, 0, -1},
    {90042, 90024, 174, 55, 0, -12},
    {90045, 90020, 174, 55, 22, -26},
    {90043, 90023, 174, 55, 2, -1},
    {90041, 90031, 174, 55, 0, -2},
    {90047, 90032, 174, 55, 22, -26},
    {90101, 90021, 186, 42, 0, 0},
    {90121, 90021, 186, 42, 0, 0},
}};

constexpr std::array<int32_t, SlotMachineModel::kReels> kReelX{199, 278, 356};
constexpr int32_t kArmView = 90008;
// The five buttons take consecutive views, 90001 to 90005, in button order.
constexpr int32_t kFirstButtonView = 90001;
constexpr int32_t kCoinSlotView = 90014;
constexpr int32_t kCoinDropView = 90007;
constexpr int32_t kSmallCoinDropView = 90066;
constexpr int32_t kPayoutTrayView = 90051;
constexpr int32_t kFrameView = 90049;
constexpr int32_t kProgressiveFront = 90057;
constexpr int32_t kBrokenFront = 90067;
constexpr int32_t kFront = 90089;
// A row for each of the two decorations; MakeFace() picks one of the row's three views at random.
constexpr std::array<std::array<int32_t, 3>, 2> kDecorationViews{
    {{90091, 90093, 90095}, {90090, 90092, 90094}}};
constexpr std::array<int32_t, 2> kBrokenSignViews{90120, 90122};
constexpr int32_t kMeterFont = 46;
constexpr int32_t kMeterY = 316;
constexpr int32_t kMeterPriority = 70;
// Cell 0 is the rightmost, for the units; x falls by the cell width of 12 from one cell to the
// next.
constexpr std::array<int32_t, 6> kCreditCellX{269, 257, 245, 233, 221, 209};
constexpr std::array<int32_t, 4> kWinCellX{385, 373, 361, 349};
constexpr int32_t kCellWidth = 12;
constexpr int32_t kCellHeight = 18;

constexpr int32_t kClickSound = 100004;
constexpr int32_t kCoinsInSound = 101004;
constexpr int32_t kPaperInSound = 101014;
constexpr int32_t kPayoutSound = 101000;
constexpr int32_t kReelsSound = 101010;
constexpr int32_t kReelStopSound = 101011;
constexpr int32_t kWinSound = 101012;
constexpr int32_t kBellsSound = 101013;
constexpr int32_t kTopBellRepeats = 4;
constexpr int32_t kTopWinRepeats = 22;

// A coin size without a case of its own, 1 among them, takes the default sign.
constexpr int32_t SignOf(int32_t denomination)
{
    switch (denomination)
    {
        case 0:
            return 90056;
        case 5:
            return 90053;
        case 25:
            return 90054;
        case 100:
            return 90055;
        default:
            return 90052;
    }
}

// The win meter's four cells, units cell first, for a boat, a car and a truck.
constexpr std::array<std::array<const char*, 4>, 3> kPrizeLetters{{
    {"T", "A", "O", "B"},
    {"R", "A", "C", ""},
    {"K", "U", "R", "T"},
}};

// Indexed by the prize's kind, in the same order as the rows of kPrizeLetters.
constexpr std::array<const char*, 3> kPrizeNames{"boat", "car", "truck"};

// The caller owns the view and decides whether it is shown or hidden.
kelView* MakeView(int32_t view, int32_t x, int32_t y, int32_t priority)
{
    auto* made = new kelView;
    made->InitAt(view, x, y, priority);
    return made;
}

// Holds a single character of a meter and starts blank, so leading cells stay empty until a number
// is long enough to reach them. The caller owns it.
kelText* MakeCell(int32_t x, int32_t width, int32_t height)
{
    auto* cell = new kelText;
    cell->SetFont(kMeterFont);
    cell->SetWidth(width);
    cell->SetHeight(height);
    cell->InitAt(x, kMeterY, kMeterPriority);
    cell->SetText("");
    cell->Show();
    return cell;
}

Game* CasinoGame()
{
    return TheCasinoGame();
}

CasinoMenu* MenuBar()
{
    return TheSlotsRoom ? TheSlotsRoom->GetMenuBar() : nullptr;
}

kelSound* SecondRoomSound()
{
    return TheSlotsRoom ? TheSlotsRoom->GetSecondRoomSound() : nullptr;
}

// The loop count is set before every play because the sounds are reused and would otherwise keep
// the count of the last one. A null sound is ignored, which covers the room's sound when there is
// no room.
void PlayOn(kelSound* sound, int32_t number, int32_t repeats = 0)
{
    if (!sound)
        return;
    sound->SetLoopCount(repeats);
    sound->Play(number);
}

kelScript* RoomScript()
{
    return TheSlotsRoom ? TheSlotsRoom->GetScript() : nullptr;
}
} // namespace

// Separate sounds let the bells and the win sound play together on a top win, and let the reel
// sound be stopped without touching the others.
SlotMachine::SlotMachine()
    : bellSound(std::make_unique<kelSound>()), winSound(std::make_unique<kelSound>()),
      reelSound(std::make_unique<kelSound>()), stopSound(std::make_unique<kelSound>())
{
}

// The controls, views, cells and reels are raw pointers owned by the machine and deleted here; the
// lights, marquee and sounds are unique_ptrs and go after this body has run.
SlotMachine::~SlotMachine()
{
    // Spin() closes these menu items, so a machine deleted in the middle of a spin has to open
    // them again.
    EnableSettingsItems(true);
    for (SlotsButton*& button : buttons)
    {
        delete button;
        button = nullptr;
    }
    for (SlotsReel*& reel : reels)
    {
        delete reel;
        reel = nullptr;
    }
    // From here on std::exchange clears the member before the delete runs, so code reached from a
    // destructor finds null and not a dying object.
    for (kelText*& cell : creditCells)
        delete std::exchange(cell, nullptr);
    // The array has six slots to suit ShowCells(), but MakeFace() fills four; deleting the two
    // nulls does nothing.
    for (kelText*& cell : winCells)
        delete std::exchange(cell, nullptr);
    for (kelView*& view : decorations)
        delete std::exchange(view, nullptr);
    for (kelView*& view : brokenSigns)
        delete std::exchange(view, nullptr);
    delete std::exchange(coinsBetMeter, nullptr);
    delete std::exchange(arm, nullptr);
    delete std::exchange(coinSlot, nullptr);
    delete std::exchange(coinDrop, nullptr);
    delete std::exchange(payoutTray, nullptr);
    delete std::exchange(front, nullptr);
    delete std::exchange(topGlass, nullptr);
    delete std::exchange(sign, nullptr);
    delete std::exchange(glassFrame, nullptr);
    delete std::exchange(prizePicture, nullptr);
}

// Without a game the machine is kind 0, with no grand prize and a coin size of 1. It may run
// again: the Make methods create what is still null and keep the rest as it is.
void SlotMachine::SetUp()
{
    Game* game = CasinoGame();
    const int32_t kind = game ? game->GetSlotMachine() : 0;
    model.SetUp(kind, game && game->GetSlotGrandPrize(), game ? game->GetSlotDenomination() : 1);
    if (game)
    {
        // The model's own values go back to the game, so the two agree even if the model settled
        // on others than it was given.
        game->SetSlotMachine(model.GetKind());
        game->SetSlotGrandPrize(model.IsGrandPrizeMachine());
    }
    closed = false;
    if (TheSlotsRoom && TheSlotsRoom->GetChipControls())
        TheSlotsRoom->GetChipControls()->SetCoinSize(model.GetDenomination());
    // The order matters: UpdateMeters() writes to the credit cells and the coins bet meter without
    // a null check, so the face must exist by then.
    MakeControls();
    MakeFace();
    UpdateMeters();
    SetUpReels();
}

void SlotMachine::MakeControls()
{
    if (!arm)
    {
        arm = new SlotsArm(this);
        arm->InitAt(kArmView, 0, 0, kMeterPriority);
        arm->SetPixelHit(true);
        arm->SetCel(0);
        arm->Show();
    }
    if (!coinSlot)
    {
        coinSlot = new SlotsMoneyInsert(this);
        coinSlot->SetView(kCoinSlotView);
        coinSlot->SetPriority(80);
        coinSlot->InitButton(0, 0);
        coinSlot->SetAlpha(0);
        coinSlot->Show();
    }
    // Neither this prop nor the payout tray is shown here; InsertMoney() and CashOut() show them
    // when their animation starts.
    if (!coinDrop)
    {
        coinDrop = new kelProp;
        coinDrop->InitAt(kCoinDropView, 0, 0, 90);
        coinDrop->SetCyclePeriod(4);
    }
    if (!payoutTray)
    {
        payoutTray = new kelProp;
        payoutTray->InitAt(kPayoutTrayView, 0, 0, 100);
        payoutTray->SetCyclePeriod(0);
    }
    for (int32_t index = 0; index < kButtons; ++index)
    {
        if (buttons[index])
            continue;
        buttons[index] = new SlotsButton(index, this);
        buttons[index]->SetView(kFirstButtonView + index);
        buttons[index]->SetPriority(kMeterPriority);
        buttons[index]->InitButton(0, 0);
        // Every button starts disabled; Refresh() enables those that the credits and coins bet
        // allow.
        buttons[index]->Disable();
        buttons[index]->Show();
    }
}

void SlotMachine::MakeFace()
{
    const int32_t kind = model.GetKind();
    const FaceOfKind& face = kFaces[kind];
    // True from the progressive kind upward. These kinds hide both decorations, and the same test
    // further down gives them a marquee.
    const bool threeLines = kind >= SlotMachineModel::kProgressiveKind;
    if (!coinsBetMeter)
    {
        coinsBetMeter = new kelText;
        coinsBetMeter->SetFont(kMeterFont);
        coinsBetMeter->SetWidth(15);
        coinsBetMeter->SetHeight(28);
        coinsBetMeter->SetAlignment(kelText::kAlignRight | kelText::kAlignTop);
        coinsBetMeter->InitAt(173, kMeterY, kMeterPriority);
        coinsBetMeter->Show();
    }
    for (int32_t cell = 0; cell < 6; ++cell)
        if (!creditCells[cell])
            creditCells[cell] = MakeCell(kCreditCellX[cell], kCellWidth, kCellHeight);
    for (int32_t cell = 0; cell < 4; ++cell)
        if (!winCells[cell])
            winCells[cell] = MakeCell(kWinCellX[cell], kCellWidth, kCellHeight);
    // MakeCell() leaves the cells blank, so the opening 0 is written by hand.
    winCells[0]->SetText("0");
    if (!sign)
        sign = MakeView(SignOf(model.GetDenomination()), 0, 0, 25);
    sign->Show();
    if (!front)
        front = MakeView(kind == SlotMachineModel::kProgressiveKind ? kProgressiveFront
                         : kind == SlotMachineModel::kBrokenKind    ? kBrokenFront
                                                                    : kFront,
                         0, 0, 20);
    front->Show();
    for (int32_t index = 0; index < 2; ++index)
    {
        // The random pick is made with the view, so a repeated SetUp() keeps the same decoration.
        if (!decorations[index])
            decorations[index] = MakeView(
                kDecorationViews[index][RandomBelow(kDecorationViews[index].size())], 0, 0, 15);
        if (threeLines)
            decorations[index]->Hide();
        else
            decorations[index]->Show();
    }
    if (!topGlass)
        topGlass = MakeView(face.topGlass, 0, 0, 15);
    topGlass->Show();
    if (!lights)
        lights = std::make_unique<SlotsLights>(model);
    // Lower kinds have no marquee, which is why its users test for null.
    if (!marquee && kind >= SlotMachineModel::kProgressiveKind)
    {
        marquee = std::make_unique<SlotsTextScroller>(167, 16, 467, 68, 13);
        marquee->SetCoin(model.GetDenomination());
        marquee->SetMode(kind == SlotMachineModel::kBrokenKind ? SlotsTextScroller::kBroken
                                                               : SlotsTextScroller::kNormal);
        marquee->NextMessage();
    }
    if (!glassFrame)
        glassFrame = MakeView(kFrameView, 0, 0, 60);
    glassFrame->Show();
    Game* game = CasinoGame();
    // Shows the prize now on offer; AwardGrandPrize() swaps the view once the next prize is
    // picked.
    if (!prizePicture && game && model.IsGrandPrizeMachine())
    {
        prizePicture = MakeView(game->GetGrandPrize().secondPicture, face.prizeX, face.prizeY, 75);
        prizePicture->Show();
    }
    // Both signs are made together, so testing the first is enough.
    if (kind == SlotMachineModel::kBrokenKind && !brokenSigns[0])
    {
        brokenSigns[0] = MakeView(kBrokenSignViews[0], 0, 0, 10000);
        brokenSigns[1] = MakeView(kBrokenSignViews[1], 50, 0, 10000);
        for (kelView* view : brokenSigns)
            view->Show();
    }
}

void SlotMachine::SetUpReels()
{
    const FaceOfKind& face = kFaces[model.GetKind()];
    for (int32_t reel = 0; reel < SlotMachineModel::kReels; ++reel)
    {
        if (!reels[reel])
            reels[reel] = new SlotsReel(reel, model, face.reelSymbols, kReelX[reel], face.reelY,
                                        face.spacing);
        // Runs for existing reels too, so each SetUp() shuffles what they show.
        reels[reel]->SetTop(static_cast<int32_t>(RandomBelow(SlotMachineModel::kStops)));
    }
    // Replaces the middle reel's random stop: it starts at the last stop whatever was drawn.
    reels[1]->SetTop(SlotMachineModel::kStops - 1);
}

// Repeats the priority that MakeFace() gives the front view; the two literals have to change
// together.
int32_t SlotMachine::GetFrontPriority() const
{
    return 20;
}

// Writes the text from the right, cell 0 taking its last character. The value 250 in six cells
// puts 0 in cell 0, 5 in cell 1 and 2 in cell 2, and leaves the other three blank. The limit must
// be the largest number that fits in count cells, such as 9,999 for four, or the leading digits
// would be lost. The first count cells must exist.
void SlotMachine::ShowCells(std::array<kelText*, 6>& cells, int32_t count, int32_t value,
                            int32_t limit, const char* overflow)
{
    const std::string text = value > limit ? overflow : std::to_string(value);
    for (int32_t cell = 0; cell < count; ++cell)
        cells[cell]->SetText("");
    const int32_t length = static_cast<int32_t>(text.size());
    for (int32_t cell = 0; cell < count && cell < length; ++cell)
        cells[cell]->SetText(std::string(1, text[length - 1 - cell]).c_str());
}

void SlotMachine::ShowWin(int32_t coins)
{
    ShowCells(winCells, 4, coins, 9'999, "****");
}

void SlotMachine::UpdateMeters()
{
    ShowCells(creditCells, 6, model.GetCredits(), 999'999, "******");
    coinsBetMeter->SetText(std::to_string(model.GetCoinsBet()).c_str());
    coinsBetMeter->Show();
    // Set before any test of closed, so credits left in a closed machine can still be cashed out.
    SetButtonsEnabled(kCashOutButton, kCashOutButton, model.GetCredits() > 0);
    // Once closed, the lights keep the state that CloseForMaintenance() gave them.
    if (!closed && lights)
        lights->FollowMeters();
}

// Both ends are included, and callers rely on the button numbers: 0 to 2 covers the three buttons
// that bet, 0 to 4 covers all five.
void SlotMachine::SetButtonsEnabled(int32_t first, int32_t last, bool on)
{
    for (int32_t index = first; index <= last; ++index)
    {
        if (!buttons[index])
            continue;
        if (on)
            buttons[index]->Enable();
        else
            buttons[index]->Disable();
    }
}

// A button that has not been made counts as disabled.
bool SlotMachine::IsButtonEnabled(int32_t index) const
{
    return buttons[index] && buttons[index]->IsEnabled();
}

bool SlotMachine::IsSpinEnabled() const
{
    return IsButtonEnabled(kSpinButton);
}

// Brings the whole face into line with the model, so it has to follow any change of the credits or
// coins bet. On the broken machine it is also the place where maintenance is noticed.
void SlotMachine::Refresh()
{
    // Drops a coin animation still running and rewinds the prop for the next insert.
    if (coinDrop)
    {
        coinDrop->SetCycle(nullptr);
        coinDrop->Hide();
        coinDrop->SetCel(0);
    }
    UpdateMeters();
    if (model.GetKind() == SlotMachineModel::kBrokenKind)
    {
        DebugPrint("timesPulled: %d timesAllowed: %d\n", static_cast<int>(model.GetTimesPulled()),
                   static_cast<int>(model.GetTimesAllowed()));
        // The message comes once per SetUp(), since CloseForMaintenance() sets closed.
        if (model.IsDueForMaintenance() && !closed)
        {
            if (TheSlotsRoom)
                TheSlotsRoom->CloseMenus();
            ShowMessageBox(nullptr,
                           "The repairman just came to fix the machine. You'll have to leave.",
                           "Time For Maintenance", MB_OK);
            CloseForMaintenance();
        }
    }
    // The rules below would enable the betting buttons again on a closed machine.
    if (closed)
        return;
    // With the bet full there is nothing to add, so the three betting buttons go off, bet max and
    // spin included, and the plain spin button remains.
    if (model.GetCoinsBet() == model.GetMaxCoins())
    {
        SetButtonsEnabled(kBetMaxButton, kBetMaxAndSpinButton, false);
        SetButtonsEnabled(kSpinButton, kSpinButton, true);
        return;
    }
    if (model.GetCredits() > 0)
        SetButtonsEnabled(kBetMaxButton, kBetMaxAndSpinButton, true);
    else
        SetButtonsEnabled(kBetMaxButton, kCashOutButton, false);
    // Has to come last, as the branch without credits has just disabled this button too. With no
    // credits and one coin bet, below the maximum, spin ends up as the one enabled button.
    SetButtonsEnabled(kSpinButton, kSpinButton, model.GetCoinsBet() > 0);
}

void SlotMachine::CloseForMaintenance()
{
    closed = true;
    lights->CloseForMaintenance();
    if (marquee)
        marquee->Hide();
    // All five go off first, then cash out comes back if credits remain.
    SetButtonsEnabled(kBetMaxButton, kCashOutButton, false);
    SetButtonsEnabled(kCashOutButton, kCashOutButton, model.GetCredits() > 0);
}

void SlotMachine::BetOne()
{
    // The menu item may still be chosen while the button shows disabled.
    if (closed || model.GetCredits() <= 0 || model.GetCoinsBet() >= model.GetMaxCoins())
        return;
    // Read before the model changes: ShowCoinRow() is given the bet as it was.
    const int32_t before = model.GetCoinsBet();
    model.BetOne();
    lights->ShowCoinRow(before, false);
    Refresh();
}

void SlotMachine::BetMax()
{
    // The menu item may still be chosen while the button shows disabled.
    if (closed || model.GetCredits() <= 0 || model.GetCoinsBet() >= model.GetMaxCoins())
        return;
    const int32_t before = model.GetCoinsBet();
    model.BetMax();
    lights->ShowCoinRow(before, true);
    Refresh();
}

// Spin() passes false; both ways of ending a spin, PaySpin() and AwardGrandPrize(), pass true.
// Without a room there is no menu bar, and the call does nothing.
void SlotMachine::EnableSettingsItems(bool on)
{
    CasinoMenu* bar = MenuBar();
    if (!bar)
        return;
    for (int32_t item : kSettingsItems)
        if (on)
            bar->EnableItem(item);
        else
            bar->DisableItem(item);
}

// Passes control to the room script by naming its next state. The tick count is kPrizeTicks for a
// grand prize and 0 otherwise. Without a room script nothing happens.
void SlotMachine::SetRoomState(int32_t state, int32_t ticks)
{
    if (kelScript* script = RoomScript())
    {
        script->SetNextState(state);
        script->SetTicks(ticks);
    }
}

void SlotMachine::Spin()
{
    if (closed || model.GetCoinsBet() <= 0)
        return;
    EnableSettingsItems(false);
    // The sounds of the last win may still be looping when the next spin starts.
    bellSound->Stop();
    winSound->Stop();
    // Every button goes off for the spin; the Refresh() that ends the payout enables them again as
    // the meters allow.
    SetButtonsEnabled(kBetMaxButton, kCashOutButton, false);
    model.CountPull();
    SetRoomState(SlotsRoomScript::kSpin, 0);
    PlayOn(reelSound.get(), kReelsSound, -1);
}

void SlotMachine::BetMaxAndSpin()
{
    // With no credits, or the bet already full, BetMax() returns without a change, and Spin() then
    // plays the coins already bet, if there are any.
    BetMax();
    Spin();
}

void SlotMachine::DoButton(int32_t index)
{
    PlayOn(SecondRoomSound(), kClickSound);
    switch (index)
    {
        case kBetMaxButton:
            return BetMax();
        case kBetOneButton:
            return BetOne();
        case kBetMaxAndSpinButton:
            return BetMaxAndSpin();
        case kSpinButton:
            return Spin();
        // Cash out is the one button that goes through the room script, not straight to its method
        // here.
        default:
            SetRoomState(SlotsRoomScript::kCashOut, 0);
    }
}

bool SlotMachine::CanInsert()
{
    if (closed || !TheSlots || !TheSlots->GetPlayer())
        return false;
    const Money& bet = TheSlots->GetPlayer()->GetBet();
    // Compares whole dollars, and reaching the limit exactly is refused: with credits worth
    // 99,999,950 dollars, a bet of 50 is turned down and one of 49 passes. InsertMoney() does not
    // repeat this check, so this method has to be asked first.
    if (model.DollarValue(model.GetCredits()) + bet.dollars >= kCreditLimitDollars)
    {
        ShowMessageBox(nullptr, "Machine has reached credit limit.", "Bet Error", MB_OK);
        return false;
    }
    return true;
}

// Turns the player's bet into credits. A bet too small for the machine is first raised to the
// smallest accepted amount; if the bank cannot cover that, the bet is cleared and nothing is
// inserted.
bool SlotMachine::InsertMoney()
{
    Gambler* player = TheSlots ? TheSlots->GetPlayer() : nullptr;
    if (!player || closed)
        return false;
    GamblersBank& bank = *player->GetBank();
    const Money& held = bank.GetAmount();
    const int32_t coin = model.GetDenomination();
    // For coin size 0 the comparison with a whole coin below could not catch an empty bet, so it
    // is handled here: a bet of nothing becomes 25 cents.
    if (coin == 0)
    {
        // The comma clears the bet first, then false is returned.
        if (held.dollars == 0 && held.cents == 0)
            return player->ClearBet(), false;
        if (player->GetBet().dollars == 0 && player->GetBet().cents == 0)
            player->SetBet(MakeMoney(0, 25));
    }
    else if (player->GetBetDollars() < coin)
    {
        // With a coin size of 5 and a bet of 2 dollars, the bet becomes 5 if the bank holds at
        // least 5 dollars, and is cleared if not.
        if (held.dollars < coin)
            return player->ClearBet(), false;
        player->SetBet(MakeMoney(coin, 0));
    }
    // Read only now, as the steps above may have raised the bet.
    const Money bet = player->GetBet();
    // Cents count only when the dollars are equal: a bank of 10.50 is short for a bet of 10.75,
    // but one of 11.00 is not.
    const bool short_ =
        held.dollars < bet.dollars || (held.dollars == bet.dollars && held.cents < bet.cents);
    const int32_t coins = model.MoneyToCoins(bet);
    // Nothing has moved yet, so credits and bank both stay as they were.
    if (coins <= 0 || short_)
        return false;
    // Only the coins credited leave the bank: a bet that is not a whole number of coins keeps
    // its remainder.
    model.AddCredits(coins);
    bank.AddAmount(Negated(model.CoinsToMoney(coins)));
    if (TheSlotsRoom)
        TheSlotsRoom->UpdateBetDisplay(player);
    // Bets under one dollar get a view and a sound of their own.
    coinDrop->SetView(bet.dollars == 0 ? kSmallCoinDropView : kCoinDropView);
    coinDrop->SetCel(0);
    coinDrop->Show();
    // The cycler deletes itself at the end of its loop, so no pointer to it is kept.
    coinDrop->SetCycle(new kelEndLoop(RoomScript()));
    PlayOn(SecondRoomSound(), bet.dollars == 0 ? kCoinsInSound : kPaperInSound);
    return true;
}

// Pays out the credits alone; coins already bet stay in the machine and can still be spun.
void SlotMachine::CashOut()
{
    Gambler* player = TheSlots ? TheSlots->GetPlayer() : nullptr;
    if (!player)
        return;
    // TakeCredits() empties the meter and hands over what it held, so the bank gets just the coins
    // that left the machine.
    player->GetBank()->AddAmount(model.CoinsToMoney(model.TakeCredits()));
    if (TheSlotsRoom)
        TheSlotsRoom->UpdateBetDisplay(player);
    // Follows the emptying, so the meter and buttons show a machine without credits.
    Refresh();
    payoutTray->SetCel(0);
    payoutTray->Show();
    payoutTray->SetCycle(new kelEndLoop(RoomScript()));
    PlayOn(SecondRoomSound(), kPayoutSound);
}

void SlotMachine::ReturnCredits()
{
    Gambler* player = TheSlots ? TheSlots->GetPlayer() : nullptr;
    // The held money has to be worked out before DropCredits() empties the model. Without a player
    // there is no bank to pay, and the coins are simply dropped.
    if (player)
        player->GetBank()->AddAmount(GetHeldMoney());
    DropCredits();
}

void SlotMachine::DropCredits()
{
    model.TakeCredits();
    model.TakeCoinsBet();
}

void SlotMachine::ResetCredits()
{
    DropCredits();
    Refresh();
}

// On a top win both sounds loop by fixed counts. Otherwise the highest combination number among
// the lines serves as the win sound's loop count: lines at -1, 2 and 0 give 2. If no line is above
// -1, nothing plays.
void SlotMachine::PlayWinSounds()
{
    if (model.IsTopCombinationHit())
    {
        PlayOn(bellSound.get(), kBellsSound, kTopBellRepeats);
        PlayOn(winSound.get(), kWinSound, kTopWinRepeats);
        return;
    }
    int32_t highest = -1;
    for (int32_t line = 0; line < SlotMachineModel::kLines; ++line)
        highest = std::max(highest, model.GetLineCombination(line));
    if (highest >= 0)
        PlayOn(winSound.get(), kWinSound, highest);
}

void SlotMachine::ShowPrizeLetters()
{
    Game* game = CasinoGame();
    const int32_t prize = game ? game->GetGrandPrize().kind : GrandPrize::kBoat;
    // A kind outside 0 to 2 falls back to the first row, the boat.
    for (int32_t cell = 0; cell < 4; ++cell)
        winCells[cell]->SetText(kPrizeLetters[prize < 0 || prize > 2 ? 0 : prize][cell]);
}

// Settles a finished spin. A grand prize is left for AwardGrandPrize(); any other result is
// credited here, a losing one as 0 coins.
void SlotMachine::PaySpin()
{
    DebugPrint("coin1 pay:%d,  coin2 pay:%d,  coin3 pay:%d\n",
               static_cast<int>(model.GetLineCombination(0)),
               static_cast<int>(model.GetLineCombination(1)),
               static_cast<int>(model.GetLineCombination(2)));
    lights->ShowWinLights();
    EnableSettingsItems(true);
    // Returns with the coins bet still in the machine; AwardGrandPrize() takes them once the
    // script gets to that state.
    if (model.IsJackpotWon() && model.IsGrandPrizeMachine())
    {
        ShowPrizeLetters();
        PlayWinSounds();
        SetRoomState(SlotsRoomScript::kGrandPrize, kPrizeTicks);
        return;
    }
    // The model's win stands unless one of the two top combination cases below replaces it.
    int32_t win = model.GetWin();
    Game* game = CasinoGame();
    const int32_t coin = model.GetDenomination();
    if (model.IsTopCombinationHit() && model.GetKind() == SlotMachineModel::kProgressiveKind &&
        game)
    {
        // Read before the reset replaces it. The jackpot is money, so it is converted to coins for
        // the credits, while the marquee flashes the money amount.
        const int32_t jackpot = game->GetProgressiveJackpot(coin);
        win = model.JackpotCoins(jackpot);
        game->ResetProgressiveJackpot(coin);
        FlashJackpot(jackpot);
    }
    else if (model.IsTopCombinationHit() && model.GetKind() == SlotMachineModel::kBrokenKind)
    {
        // Gives 100 to 5,099 coins.
        win = 100 + static_cast<int32_t>(RandomBelow(5000));
        // The broken machine's marquee shows the coins as if they were dollars.
        FlashJackpot(win);
    }
    PlayWinSounds();
    // Logged before TakeCoinsBet(), which would leave a bet of 0 to print.
    DebugPrint("Slots paid %d coins for %d bet\n", static_cast<int>(win),
               static_cast<int>(model.GetCoinsBet()));
    model.AddCredits(win);
    model.TakeCoinsBet();
    ShowWin(win);
    // Comes after the coins have moved, as the buttons are set from the new credits. If the broken
    // machine closes here, the win is already credited and can be cashed out.
    Refresh();
    SetRoomState(SlotsRoomScript::kIdle, 0);
}

void SlotMachine::FlashJackpot(int32_t amount)
{
    if (!marquee)
        return;
    char text[kMoneyTextSize];
    marquee->FlashText(FormatMoney(amount, text), kJackpotFlashes);
}

// Pays the prize's price straight to the bank, not as credits, then puts the next prize on offer
// and readies the machine for a new spin.
void SlotMachine::AwardGrandPrize()
{
    Game* game = CasinoGame();
    Gambler* player = TheSlots ? TheSlots->GetPlayer() : nullptr;
    // Without a game or a player no prize is paid, but the steps after this block still run, so
    // the machine does not stay stuck in the prize state.
    if (game && player)
    {
        // A copy, so it still holds the prize won after PickGrandPrize() has chosen the next one.
        const GrandPrize prize = game->GetGrandPrize();
        char amount[32];
        FormatMoney(prize.stickerPrice, amount);
        if (TheSlotsRoom)
            TheSlotsRoom->CloseMenus();
        char text[160];
        std::snprintf(text, sizeof text,
                      "Congratulations. You just won a %s worth %s. This amount has been added to "
                      "your account.",
                      kPrizeNames[prize.kind < 0 || prize.kind > 2 ? 0 : prize.kind], amount);
        ShowMessageBox(nullptr, text, "Jackpot!!", MB_OK);
        // Stopped after the message box, so the win sounds are not cut off before the news.
        bellSound->Stop();
        winSound->Stop();
        player->GetBank()->AddAmount(MakeMoney(prize.stickerPrice, 0));
        game->PickGrandPrize();
        if (prizePicture)
            prizePicture->SetView(game->GetGrandPrize().secondPicture);
        if (TheSlotsRoom)
            TheSlotsRoom->UpdateBetDisplay(player);
    }
    // The coins bet went for the prize.
    model.TakeCoinsBet();
    // Also wipes the letters that ShowPrizeLetters() put in the win cells.
    ShowWin(0);
    Refresh();
    lights->PutOut();
    EnableSettingsItems(true);
    SetRoomState(SlotsRoomScript::kIdle, 0);
}

// The outcome is fixed here: the stops are chosen, then the lines valued from them, and the
// turning reels merely play towards those stops.
void SlotMachine::StartReels()
{
    model.ChooseStops(RandomBelow);
    model.EvaluateLines();
    // The first reel gets a head start, which Accelerate() preserves by adding the same amount to
    // all: after an extra of 3 the speeds are 7, 3 and 3.
    reels[0]->SetSpeed(4);
    reels[1]->SetSpeed(0);
    reels[2]->SetSpeed(0);
}

void SlotMachine::Accelerate(int32_t extra)
{
    for (SlotsReel* reel : reels)
        reel->SetSpeed(reel->GetSpeed() + extra);
}

// Sets one speed for all the reels, which ends the first reel's lead.
void SlotMachine::SetFullSpeed()
{
    for (SlotsReel* reel : reels)
        reel->SetSpeed(35);
}

// Moves every reel one step. When stopping, it also asks the first reel still turning to stop at
// its target, so the reels come to rest in order, at most one per call.
void SlotMachine::StepReels(bool stopping)
{
    for (SlotsReel* reel : reels)
        reel->Step();
    if (!stopping)
        return;
    for (int32_t index = 0; index < SlotMachineModel::kReels; ++index)
    {
        if (!reels[index]->IsTurning())
            continue;
        // A reel that does not stop yet is tried again on the next call, as it is still the first
        // one turning.
        if (reels[index]->TryStop(model.GetTargets()[index]))
            PlayOn(stopSound.get(), kReelStopSound);
        return;
    }
}

bool SlotMachine::IsReelTurning(int32_t reel) const
{
    return reels[reel]->IsTurning();
}

// Ends the sound that Spin() started with a loop count of -1; no other method here stops it.
void SlotMachine::StopReelSound()
{
    reelSound->Stop();
}
