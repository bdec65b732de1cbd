/*
 * Runs the screen side of a video poker machine: its pictures, meters, buttons, sounds and the
 * money passing to and from the player's bank, while VPPlay decides the cards and the wins. Setup
 * has to run first, since it makes the play, the deck and the pictures the rest relies on. A bet
 * or the deal button sends the room script to its replace state; ReplaceCards lays the new cards
 * out hidden, DealNextCard and TurnDealtCard show them one by one, and FinishDeal opens the holds
 * or settles the hand. `busy` keeps buttons and holds shut during that time.
 */
#include "games/machines/VPMachine.h"

#include "casino/bank/GamblersBank.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/Game.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelCycleForwardTo.h"
#include "engine/kel/kelEndLoop.h"
#include "engine/kel/kelFlash.h"
#include "engine/kel/kelForward.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/machines/DealCardCycle.h"
#include "games/machines/VPButton.h"
#include "games/machines/VPCard.h"
#include "games/machines/VPDeck.h"
#include "games/machines/VPMoneyInsert.h"
#include "games/machines/VPPlayer.h"
#include "games/machines/VPokerRoom.h"
#include "games/machines/VPokerRoomScript.h"
#include "games/machines/VideoPoker.h"

#include <string>
#include <utility>

namespace
{
// The pay panel and the highlight picture of each kind: the highlight pictures hold the coin
// column in cels 0 to 4, each category's row at 6 x category + 5 and its cells after it.
struct KindPictures
{
    int32_t payPanel;
    int32_t highlight;
};
// Indexed by machine kind, in the same order as the rows of the kind table.
constexpr std::array<KindPictures, VPKinds::kKinds> kPictures{{
    {80021, 80027},
    {80015, 80027},
    {80016, 80028},
    {80014, 80027},
    {80017, 80027},
    {80020, 80026},
    {80022, 80026},
    {80018, 80026},
    {80023, 80028},
    {80024, 80026},
    {80019, 80028},
}};

constexpr std::array<int32_t, 4> kCoinValues{1, 5, 25, 100};
constexpr int32_t kFirstButtonView = 80003;
constexpr int32_t kCoinDropView = 80011;
constexpr int32_t kFrontView = 80012;
constexpr int32_t kCoinSlotView = 80013;
constexpr int32_t kDealView = 80025;
constexpr int32_t kFont = 42;
constexpr int32_t kHighlightPriority = 100;
constexpr int32_t kHighlightPeriod = 8;
constexpr int32_t kHighlightFlashes = 7;
constexpr int32_t kRowCels = 6;
constexpr int32_t kFirstRowCel = 5;

constexpr int32_t kDealSound = 100003;
constexpr int32_t kCoinSound = VPPlay::kSoundCoinDrop;
constexpr int32_t kCashOutSound = VPPlay::kSoundCashOut;
constexpr const char* kFullText = "No more credits can be inserted into the machine.";

struct TextPlace
{
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t alignment;
};
constexpr int32_t kRightMiddle = kelText::kAlignRight | kelText::kAlignMiddle;
constexpr int32_t kCentred = kelText::kAlignCentre | kelText::kAlignMiddle;
constexpr int32_t kLabelAlign = kelText::kAlignLeft | kelText::kAlignTop;
constexpr TextPlace kCreditMeterPlace{310, 385, 80, 25, kRightMiddle};
constexpr TextPlace kCoinMeterPlace{149, 385, 35, 25, kCentred};
constexpr TextPlace kResultPlace{300, 216, 80, 25, kRightMiddle};
constexpr std::array<TextPlace, 3> kLabelPlaces{{
    {145, 370, 100, 20, kLabelAlign},
    {360, 370, 100, 20, kLabelAlign},
    {145, 216, 100, 20, kLabelAlign},
}};

kelText* MakeText(const TextPlace& place, const char* text)
{
    auto* made = new kelText;
    made->SetFont(kFont);
    made->SetWidth(place.width);
    made->SetHeight(place.height);
    made->SetAlignment(place.alignment);
    made->InitAt(place.x, place.y, 2);
    made->SetText(text);
    made->Show();
    return made;
}

template <typename T> T* MakeAt(int32_t view, int32_t x, int32_t y, int32_t priority)
{
    auto* made = new T;
    made->InitAt(view, x, y, priority);
    return made;
}

int32_t ValidCoin(int32_t coin)
{
    for (const int32_t value : kCoinValues)
        if (value == coin)
            return coin;
    return kCoinValues[0];
}

CasinoMenu* MenuBar()
{
    return TheVPokerRoom ? TheVPokerRoom->GetMenuBar() : nullptr;
}

kelScript* RoomScript()
{
    return TheVPokerRoom ? TheVPokerRoom->GetScript() : nullptr;
}

// The state alone is not enough: the deal runs as a sub-script of the room script, so a sub-script
// still in place means the room is not idle.
bool RoomIsIdle()
{
    const kelScript* script = RoomScript();
    return script && script->GetState() == VPokerRoomScript::kIdle && !script->GetScript();
}

VPPlayer* Player()
{
    return TheVideoPoker ? TheVideoPoker->GetPlayer() : nullptr;
}

// A number of 0 or less stands for no sound, so a result can leave either of its two sounds out.
void PlayOn(kelSound* sound, int32_t number, int32_t repeats)
{
    if (!sound || number <= 0)
        return;
    sound->SetLoopCount(repeats);
    sound->Play(number);
}

void EnableItem(int32_t item, bool on)
{
    if (CasinoMenu* bar = MenuBar())
    {
        if (on)
            bar->EnableItem(item);
        else
            bar->DisableItem(item);
    }
}

// The hand in slot order as the trace shows it: "TH" the ten of hearts, "JK" the joker.
std::string HandText(const VPPlay& play)
{
    // The raw rank is the index, so two dots fill the unused places 0 and 1; rank 10 gives T and
    // rank 14 gives A.
    constexpr const char* kRanks = "..23456789TJQKA";
    constexpr const char* kSuits = "CDHS";
    std::string text;
    for (int32_t slot = 0; slot < VPPlay::kSlots; ++slot)
    {
        const VPHandCards::Card card = play.CardAt(slot);
        if (!text.empty())
            text += ' ';
        // The joker has to be caught before the lookup, because its rank 20 lies past the end of
        // the rank letters and its suit is -1.
        if (card.suit < 0)
            text += "JK";
        else
            text += {kRanks[card.rank], kSuits[card.suit]};
    }
    return text;
}

std::string HeldText(const VPPlay& play)
{
    std::string text;
    for (int32_t slot = 0; slot < VPPlay::kSlots; ++slot)
        text += play.IsHeld(slot) ? 'H' : '-';
    return text;
}

void SetText(kelText* text, int32_t value)
{
    text->SetText(std::to_string(value).c_str());
    text->Show();
}
} // namespace

VPMachine::VPMachine()
{
    for (std::unique_ptr<kelSound>& sound : sounds)
        sound = std::make_unique<kelSound>();
}

VPMachine::~VPMachine()
{
    for (VPButton*& button : buttons)
        delete std::exchange(button, nullptr);
    for (kelProp*& prop : dealProps)
        delete std::exchange(prop, nullptr);
    for (kelProp*& prop : highlights)
        delete std::exchange(prop, nullptr);
    for (kelText*& label : labels)
        delete std::exchange(label, nullptr);
    delete std::exchange(coinSlot, nullptr);
    delete std::exchange(payPanel, nullptr);
    delete std::exchange(coinDrop, nullptr);
    delete std::exchange(front, nullptr);
    delete std::exchange(creditMeter, nullptr);
    delete std::exchange(coinMeter, nullptr);
    delete std::exchange(resultText, nullptr);
    // The slots only borrow cards that the deck deletes, so they are emptied before the deck goes.
    slotCards.fill(nullptr);
    deck.reset();
}

// Prepares the machine for the screen and can run again on one that was set up before. Whatever
// kind or coin the Game now holds, a machine with credits or coins in it keeps its own.
void VPMachine::Setup()
{
    Game* game = TheCasinoGame();
    const int32_t chosen = game ? game->GetVideoPokerMachine() : 0;
    // The machine menus and the lobby offer coins of 1, 5, 25 and 100 dollars only; anything
    // else is read as the Game's first value, a dollar.
    const int32_t coin = ValidCoin(game ? game->GetVideoPokerDenomination() : 1);
    // The old deck's cards are about to be deleted, so the slots must let go of them first.
    slotCards.fill(nullptr);
    deck.reset();
    // Only a new or empty machine takes the chosen kind and coin; replacing the play while it
    // holds money would lose that money.
    if (!play || (play->GetCredits() == 0 && play->GetCoins() == 0))
    {
        kind = VPKinds::IsValid(chosen) ? chosen : 0;
        coinValue = coin;
        play = std::make_unique<VPPlay>(kind, coinValue, ClockSeed());
    }
    deck = std::make_unique<VPDeck>(this, VPKinds::HasJoker(kind));
    for (int32_t index = 0; index < deck->Count(); ++index)
        deck->CardAt(index)->PutAway();
    MakeFace();
    MakeTexts();
    // MakeFace leaves existing pictures alone, so those made for an earlier kind get the views of
    // the current kind here.
    for (kelProp* prop : highlights)
        prop->SetView(kPictures[static_cast<size_t>(kind)].highlight);
    payPanel->SetView(kPictures[static_cast<size_t>(kind)].payPanel);
    RestartWaiting();
    std::string coinText = "$";
    FormatDollarsAndCents(coinText, MakeMoney(coinValue, 0), true, true);
    labels[2]->SetText(coinText.c_str());
    if (TheVPokerRoom && TheVPokerRoom->GetChipControls())
        TheVPokerRoom->GetChipControls()->SetCoinSize(coinValue);
    SetText(creditMeter, GetCredits());
    SetText(coinMeter, GetCoins());
    SetButtons(kCashOut, kCashOut, GetCredits() > 0);
    ShowStartingHand();
}

// Makes only the parts that are missing, so a repeated Setup neither doubles nor leaks them. The
// pay panel and the highlights take their first view from `kind`, which therefore has to be set
// before the call.
void VPMachine::MakeFace()
{
    if (!coinSlot)
    {
        coinSlot = new VPMoneyInsert;
        coinSlot->SetView(kCoinSlotView);
        coinSlot->SetPriority(2);
        coinSlot->InitButton(0, 0);
        coinSlot->SetAlpha(0);
        coinSlot->Show();
    }
    if (!payPanel)
        payPanel = MakeAt<kelView>(kPictures[static_cast<size_t>(kind)].payPanel, 0, 0, 1);
    payPanel->Show();
    if (!coinDrop)
        coinDrop = MakeAt<kelProp>(kCoinDropView, 0, 0, 3);
    coinDrop->Hide();
    if (!front)
        front = MakeAt<kelView>(kFrontView, 0, 0, 2);
    front->Show();
    for (kelProp*& prop : highlights)
    {
        if (prop)
            continue;
        prop = MakeAt<kelProp>(kPictures[static_cast<size_t>(kind)].highlight, 0, 0,
                               kHighlightPriority);
        prop->SetCyclePeriod(kHighlightPeriod);
        prop->Hide();
    }
    for (int32_t id = 0; id < kButtons; ++id)
    {
        VPButton*& button = buttons[static_cast<size_t>(id)];
        if (button)
            continue;
        button = new VPButton(id, this);
        // The button views are numbered in the order of the button ids, so the two orders have to
        // stay the same.
        button->SetView(kFirstButtonView + id);
        button->SetPriority(2);
        button->InitButton(0, 0);
        button->Disable();
        button->Show();
    }
    for (int32_t slot = 0; slot < kSlots; ++slot)
    {
        kelProp*& prop = dealProps[static_cast<size_t>(slot)];
        if (prop)
            continue;
        prop = MakeAt<kelProp>(kDealView, kSlotX[static_cast<size_t>(slot)], kDealPropY, 2);
        prop->SetCyclePeriod(0);
        prop->Hide();
    }
}

void VPMachine::MakeTexts()
{
    if (!creditMeter)
        creditMeter = MakeText(kCreditMeterPlace, "0");
    if (!coinMeter)
        coinMeter = MakeText(kCoinMeterPlace, "0");
    if (!resultText)
        resultText = MakeText(kResultPlace, "GAME OVER");
    // The third label starts blank because Setup writes the coin value into it.
    constexpr std::array<const char*, 3> kLabels{"COINS IN", "CREDIT", ""};
    for (size_t index = 0; index < labels.size(); ++index)
        if (!labels[index])
            labels[index] = MakeText(kLabelPlaces[index], kLabels[index]);
}

// Five random cards face up; a paying hand reads as its one-coin win, credited nothing.
void VPMachine::ShowStartingHand()
{
    const VPPlay::Result result = play->ShowStartingHand();
    // A machine with coins bet or a hand under way gets no opening hand laid over it.
    if (play->GetState() != VPPlay::kWaiting || GetCoins() > 0)
        return;
    LayOutHand(true);
    for (VPCard* card : slotCards)
        if (card)
            card->ShowFace(kind);
    // `quiet` keeps FinishHand from writing the trace, lighting the pay table and playing the win
    // sounds, which leaves only the result text. It must be cleared again, or the next real win
    // would go unmarked too.
    quiet = true;
    FinishHand(result, 1);
    quiet = false;
}

// Matches the slots to the play's current hand. A whole hand places every card anew and hidden; a
// draw touches only the slots whose card changed. The hidden cards are the ones DealNextCard turns
// afterwards.
void VPMachine::LayOutHand(bool wholeHand)
{
    for (int32_t slot = 0; slot < kSlots; ++slot)
    {
        VPCard* card = deck->Find(play->CardAt(slot));
        VPCard*& placed = slotCards[static_cast<size_t>(slot)];
        if (!card)
            continue;
        // A card kept through the draw stays face up, so DealNextCard passes it over; only its
        // hold mark is taken off.
        if (!wholeHand && card == placed)
        {
            card->SetHeld(false);
            continue;
        }
        if (placed)
            placed->PutAway();
        card->MoveTo(kSlotX[static_cast<size_t>(slot)], kSlotY);
        card->SetPriority(1);
        card->Hide();
        placed = card;
    }
}

// Turns the player's bet into credits and charges the bank, returning true only when credits were
// added. The meters are not written here; UpdateDisplay does that and takes the coin drop picture
// away.
bool VPMachine::InsertCoin()
{
    VPPlayer* player = Player();
    if (!play || !player)
        return false;
    // The limit is in dollars, not credits: 40 credits of 25 dollars count as 1000. Widening to 64
    // bits first keeps the product from overflowing.
    if (int64_t{GetCredits()} * coinValue >= VPPlay::kCreditLimitDollars)
    {
        ShowMessageBox(nullptr, kFullText, "Machine Full", MB_TASKMODAL);
        return false;
    }
    GamblersBank& bank = *player->GetBank();
    // Read before the insertion adds credits. An empty machine is still running its waiting coin
    // column, which the first money has to stop.
    const bool wasEmpty = GetCredits() == 0 && GetCoins() == 0;
    const VPPlay::Insertion insertion =
        play->InsertCoin(player->GetBetDollars(), bank.GetAmount().dollars);
    if (insertion.credits <= 0)
        return false;
    // The play may have used another bet than the player's; the player's bet then follows the one
    // used.
    if (insertion.betDollars != player->GetBetDollars())
        player->SetBet(MakeMoney(static_cast<int32_t>(insertion.betDollars), 0));
    bank.AddAmount(MakeMoney(static_cast<int32_t>(-insertion.chargedDollars), 0));
    if (TheVPokerRoom)
        TheVPokerRoom->UpdateBetDisplay(player);
    if (wasEmpty)
    {
        GetCoinColumn()->SetCycle(nullptr);
        GetCoinColumn()->Hide();
    }
    PlayOn(TheVPokerRoom ? TheVPokerRoom->GetRoomSound() : nullptr, kCoinSound, 0);
    coinDrop->SetCel(0);
    coinDrop->Show();
    coinDrop->SetCycle(new kelEndLoop(RoomScript()));
    return true;
}

// Brings meters, buttons and the hold menu into line with the play. It does more than draw: in any
// state but waiting or dealt it also settles the drawn hand through FinishHand, which calls back
// here. FinishDraw therefore has to leave the drawn state, or the two would call each other
// without end.
void VPMachine::UpdateDisplay()
{
    if (!play)
        return;
    coinDrop->SetCycle(nullptr);
    coinDrop->Hide();
    coinDrop->SetCel(0);
    SetText(creditMeter, GetCredits());
    SetText(coinMeter, GetCoins());
    SetButtons(kCashOut, kCashOut, GetCredits() > 0);
    UpdateHoldMenu();
    // The cards still turning keep the buttons as the deal left them.
    if (busy)
        return;
    switch (GetState())
    {
        case VPPlay::kWaiting:
            // With no credits left all buttons go off, but coins already bet still allow the deal.
            // With credits, cash out keeps the setting made above.
            if (GetCredits() > 0)
                SetButtons(kBetMax, kBetOne, true);
            else
                SetButtons(kBetMax, kCashOut, false);
            SetButtons(kDealDraw, kDealDraw, GetCoins() > 0);
            if (GetCoins() > 0)
                resultText->Hide();
            return;
        case VPPlay::kDealt:
            SetButtons(kBetMax, kBetOne, false);
            SetButtons(kCashOut, kCashOut, false);
            SetButtons(kDiscardAll, kDealDraw, true);
            return;
        default:
        {
            // The coins are read before FinishDraw settles the hand, so the highlight and the
            // trace use the bet this hand was played for.
            SetButtons(kBetMax, kCashOut, false);
            const int32_t coinsBet = GetCoins();
            return FinishHand(play->FinishDraw(), coinsBet);
        }
    }
}

// Shows the outcome of a hand, pays out if the play cashed the machine out, and returns the room
// to idle. Both the opening hand and a finished draw end here.
void VPMachine::FinishHand(const VPPlay::Result& result, int32_t coinsBet)
{
    if (!quiet)
        DebugPrint("Video poker paid %d for %s at %d coins\n", static_cast<int>(result.payout),
                   HandText(*play).c_str(), static_cast<int>(coinsBet));
    if (!quiet && result.category >= 0)
        ShowHighlights(result.category, coinsBet, false);
    if (!quiet && result.payout > 0)
    {
        PlayOn(sounds[0].get(), result.sounds.first, result.sounds.firstRepeat);
        PlayOn(sounds[1].get(), result.sounds.second, result.sounds.secondRepeat);
    }
    // The joined string is a temporary that lives until the end of the full statement, so its
    // pointer is good for the length of the call.
    resultText->SetText(result.payout == 0 ? "GAME OVER"
                                           : ("WON: " + std::to_string(result.payout)).c_str());
    resultText->Show();
    UpdateDisplay();
    // The play has already taken these dollars out of the machine, so they go to the bank, and the
    // display returns to waiting for money.
    if (result.cashedOutDollars > 0)
    {
        PlayOn(sounds[0].get(), kCashOutSound, 0);
        PayToBank(result.cashedOutDollars);
        HideHighlights();
        RestartWaiting();
        UpdateDisplay();
    }
    EnableItem(kPlayersItem, true);
    SetRoomScript(VPokerRoomScript::kIdle);
}

// Lights the row of the category and the cell for the coins bet. Category 2 with five coins gives
// row cel 6 x 2 + 5 = 17 and cell cel 22, just before the next row at 23. The coins must be 1 to
// 5, or the cell falls outside its row.
void VPMachine::ShowHighlights(HandCategory category, int32_t coinsBet, bool steady)
{
    GetCoinColumn()->SetCycle(nullptr);
    GetCoinColumn()->Hide();
    const int32_t row = kRowCels * category + kFirstRowCel;
    GetRowHighlight()->SetCel(row);
    GetCellHighlight()->SetCel(row + coinsBet);
    for (kelProp* prop : {GetRowHighlight(), GetCellHighlight()})
    {
        prop->Show();
        // A hand just dealt stays lit while the player chooses holds; a finished win flashes.
        prop->SetCycle(steady ? nullptr : new kelFlash(kHighlightFlashes, true, false));
    }
}

// Leaves the coin column alone, since it shows the bet rather than the result.
void VPMachine::HideHighlights()
{
    for (kelProp* prop : {GetRowHighlight(), GetCellHighlight()})
    {
        prop->SetCycle(nullptr);
        prop->Hide();
    }
}

// The coin column runs through its cels while the machine waits for money.
void VPMachine::RestartWaiting()
{
    kelProp* column = GetCoinColumn();
    column->SetCel(0);
    column->SetCycle(new kelForward);
    column->Show();
}

// The range includes both ends, so callers rely on the order of the ids: from kBetMax to kCashOut
// covers every button DoButton handles.
void VPMachine::SetButtons(int32_t first, int32_t last, bool on)
{
    for (int32_t id = first; id <= last; ++id)
    {
        VPButton* button = buttons[static_cast<size_t>(id)];
        if (!button)
            continue;
        if (on)
            button->Enable();
        else
            button->Disable();
    }
}

bool VPMachine::IsButtonEnabled(int32_t id) const
{
    const VPButton* button = buttons[static_cast<size_t>(id)];
    return button && button->IsEnabled();
}

void VPMachine::BetOne()
{
    if (!IsButtonEnabled(kBetOne) || !play->BetOne())
        return;
    GetCoinColumn()->SetCycle(nullptr);
    // The cels count from 0, so one coin shows cel 0 and five coins cel 4.
    GetCoinColumn()->SetCel(GetCoins() - 1);
    GetCoinColumn()->Show();
    HideHighlights();
    // The bet itself can move the play on to a dealt hand, in which case only showing the cards is
    // left.
    if (GetState() == VPPlay::kDealt)
        return StartDeal();
    UpdateDisplay();
}

void VPMachine::BetMax()
{
    if (!IsButtonEnabled(kBetMax))
        return;
    kelProp* column = GetCoinColumn();
    column->SetCycle(nullptr);
    // Set from the coins in before the bet, so the column can run on from there: with two coins in
    // and five after the bet it goes from cel 1 to cel 4.
    column->SetCel(GetCoins() > 0 ? GetCoins() - 1 : 0);
    HideHighlights();
    play->BetMax();
    if (GetCoins() > 0)
    {
        column->Show();
        if (column->GetCel() < GetCoins() - 1)
            column->SetCycle(new kelCycleForwardTo(GetCoins() - 1, nullptr));
    }
    else
        column->Hide();
    if (GetState() == VPPlay::kDealt)
        return StartDeal();
    UpdateDisplay();
}

void VPMachine::CashOut()
{
    if (!IsButtonEnabled(kCashOut))
        return;
    PlayOn(sounds[0].get(), kCashOutSound, 0);
    PayToBank(play->CashOut());
    // Coins still bet keep their column and highlights; only a machine without them goes back to
    // the waiting display.
    if (GetCoins() == 0)
    {
        HideHighlights();
        RestartWaiting();
    }
    UpdateDisplay();
}

// Amounts of 0 or less are ignored, so callers can pass on whatever the play returned.
void VPMachine::PayToBank(int64_t dollars)
{
    VPPlayer* player = Player();
    if (!player || dollars <= 0)
        return;
    player->GetBank()->AddAmount(MakeMoney(static_cast<int32_t>(dollars), 0));
    if (TheVPokerRoom)
        TheVPokerRoom->UpdateBetDisplay(player);
}

// One button serves both steps: it deals while the play is waiting and draws once a hand is dealt.
void VPMachine::DealOrDraw()
{
    if (!IsButtonEnabled(kDealDraw))
        return;
    if (GetState() == VPPlay::kWaiting)
        return StartDeal();
    Game* game = TheCasinoGame();
    // In practice mode the play can hold the draw back. The marks and menu are then read from the
    // play again, the tutorial gives its hint, and the hand stays open for another press.
    if (game && game->IsPracticeMode() && play->StopsPracticeDraw())
    {
        SyncHeldTexts();
        UpdateHoldMenu();
        if (TutorialDialog* tutorial = TutorialDialog::Current())
            tutorial->ShowHint();
        return;
    }
    // Set before the room script moves on, so no hold or second press gets in before the cards are
    // replaced.
    busy = true;
    SetButtons(kBetMax, kCashOut, false);
    SetRoomScript(VPokerRoomScript::kReplace);
}

// Sets `newHand` because the state cannot tell ReplaceCards what to do: after a bet that dealt by
// itself the play is already in the dealt state, just as it is before a draw.
void VPMachine::StartDeal()
{
    newHand = true;
    resultText->Hide();
    SetButtons(kBetMax, kCashOut, false);
    busy = true;
    SetRoomScript(VPokerRoomScript::kReplace);
}

// Only takes the holds off; the cards are not replaced until the draw. Each change goes through
// ToggleHoldAt and its checks.
void VPMachine::DiscardAll()
{
    if (!IsButtonEnabled(kDiscardAll))
        return;
    for (int32_t slot = 0; slot < kSlots; ++slot)
        if (play->IsHeld(slot))
            ToggleHoldAt(slot);
}

void VPMachine::HoldAll()
{
    if (!IsButtonEnabled(kHoldAll))
        return;
    for (int32_t slot = 0; slot < kSlots; ++slot)
        if (!play->IsHeld(slot))
            ToggleHoldAt(slot);
}

void VPMachine::ToggleHoldOf(VPCard* card)
{
    for (int32_t slot = 0; slot < kSlots; ++slot)
        if (slotCards[static_cast<size_t>(slot)] == card)
            return ToggleHoldAt(slot);
}

// The one way a single hold changes by hand. It needs a face-up card of a dealt hand, no cards
// turning and an idle room; otherwise the call does nothing.
void VPMachine::ToggleHoldAt(int32_t slot)
{
    if (slot < 0 || slot >= kSlots || !play)
        return;
    VPCard* card = slotCards[static_cast<size_t>(slot)];
    if (!card || !card->IsFaceUp() || busy || GetState() != VPPlay::kDealt || !RoomIsIdle())
        return;
    play->ToggleHold(slot);
    // The mark is read back from the play, so the card shows what the draw will use.
    card->SetHeld(play->IsHeld(slot));
    UpdateHoldMenu();
}

void VPMachine::ShowAdvisedHolds()
{
    if (!play || busy || GetState() != VPPlay::kDealt)
        return;
    play->HoldAdvised();
    SyncHeldTexts();
    UpdateHoldMenu();
}

// Outside the dealt state every mark is cleared, whatever the play still has as held; Empty relies
// on this.
void VPMachine::SyncHeldTexts()
{
    for (int32_t slot = 0; slot < kSlots; ++slot)
        if (VPCard* card = slotCards[static_cast<size_t>(slot)])
            card->SetHeld(play->IsHeld(slot) && GetState() == VPPlay::kDealt);
}

// The five menu items are numbered in slot order. When no holds can be made, they are switched off
// and their checks removed.
void VPMachine::UpdateHoldMenu()
{
    CasinoMenu* bar = MenuBar();
    if (!bar)
        return;
    const bool holding = GetState() == VPPlay::kDealt && !busy;
    for (int32_t slot = 0; slot < kSlots; ++slot)
    {
        const int32_t item = kFirstHoldItem + slot;
        if (holding)
            bar->EnableItem(item);
        else
            bar->DisableItem(item);
        bar->CheckItem(item, holding && play->IsHeld(slot) ? 1 : 0);
    }
}

// Passes the id on without testing it, because each of the six actions checks its own button
// first.
void VPMachine::DoButton(int32_t id)
{
    switch (id)
    {
        case kBetMax:
            return BetMax();
        case kBetOne:
            return BetOne();
        case kDiscardAll:
            return DiscardAll();
        case kHoldAll:
            return HoldAll();
        case kDealDraw:
            return DealOrDraw();
        case kCashOut:
            return CashOut();
        default:
            return;
    }
}

// Starts the new hand or the draw by changing the cards in the slots, leaving the new ones hidden
// for DealNextCard.
void VPMachine::ReplaceCards()
{
    SetButtons(kBetMax, kCashOut, false);
    if (newHand)
    {
        newHand = false;
        EnableItem(kPlayersItem, false);
        for (std::unique_ptr<kelSound>& sound : sounds)
            sound->Stop();
        // Clears the whole deck from the screen, not just the slots, so no card of the last or the
        // opening hand stays behind.
        for (int32_t index = 0; index < deck->Count(); ++index)
            deck->CardAt(index)->PutAway();
        slotCards.fill(nullptr);
        // A bet may have dealt already; dealing again would throw that hand away.
        if (GetState() == VPPlay::kWaiting)
            play->Deal();
        return LayOutHand(true);
    }
    HideHighlights();
    DebugPrint("Video poker held %s\n", HeldText(*play).c_str());
    // Has to come before the layout, which finds the replaced cards by comparing the play's new
    // hand with the slots.
    play->BeginDraw();
    LayOutHand(false);
}

// Turns the leftmost card that is still hidden and returns; the script calls again for the next
// one. On a draw only the replaced cards are hidden, so the rest are skipped.
void VPMachine::DealNextCard(kelScript* script)
{
    for (int32_t slot = 0; slot < kSlots; ++slot)
    {
        VPCard* card = slotCards[static_cast<size_t>(slot)];
        if (!card || card->IsVisible())
            continue;
        kelSound* sound = nullptr;
        if (TheVPokerRoom)
            sound = dealSound == 0 ? TheVPokerRoom->GetRoomSound()
                                   : TheVPokerRoom->GetSecondRoomSound();
        // Successive cards switch between the room's two sounds, so a card does not start on the
        // sound object the last one used.
        dealSound = 1 - dealSound;
        PlayOn(sound, kDealSound, 0);
        // Kept for TurnDealtCard, which takes no slot of its own.
        dealingIndex = slot;
        kelProp* prop = dealProps[static_cast<size_t>(slot)];
        prop->SetCel(0);
        prop->Show();
        prop->SetCycle(new DealCardCycle(script, this));
        return;
    }
    // This 3 is the deal script's kDone state and has to stay equal to it; that state calls
    // FinishDeal.
    script->SetNextState(3);
    script->SetTicks(0);
}

// Swaps the turning picture for the card itself. ShowFace must leave the card visible, or
// DealNextCard would choose the same slot again.
void VPMachine::TurnDealtCard()
{
    dealProps[static_cast<size_t>(dealingIndex)]->Hide();
    if (VPCard* card = slotCards[static_cast<size_t>(dealingIndex)])
        card->ShowFace(kind);
}

void VPMachine::FinishDeal()
{
    // Cleared first, because UpdateDisplay stops early while `busy` is set and would neither open
    // the holds nor settle the draw.
    busy = false;
    UpdateDisplay();
    // After a draw UpdateDisplay has already gone through FinishHand, which returned the room to
    // idle; only a fresh deal goes on from here.
    if (GetState() != VPPlay::kDealt)
        return;
    DebugPrint("Video poker dealt %s, %d credits left\n", HandText(*play).c_str(),
               static_cast<int>(GetCredits()));
    // A hand that already pays as dealt has its row and cell lit, as a guide before the draw.
    const HandCategory category = play->GetAdvisor().GetCategory();
    if (category >= 0)
        ShowHighlights(category, GetCoins(), true);
    SetRoomScript(VPokerRoomScript::kIdle);
}

Money VPMachine::CoinsToMoney(int32_t coins) const
{
    return MakeMoney(coins * coinValue, 0);
}

// Drops the money in the machine without paying it to the bank, unlike ReturnCredits.
void VPMachine::ResetCredits()
{
    Empty(false);
}

void VPMachine::ReturnCredits()
{
    Empty(true);
}

void VPMachine::Empty(bool payBack)
{
    if (!play)
        return;
    const int64_t dollars = play->Empty();
    if (payBack)
        PayToBank(dollars);
    // A deal may have been under way; without this the buttons would stay as they were during it.
    busy = false;
    SyncHeldTexts();
    UpdateDisplay();
}

// Asks for the state through the script's timer rather than calling ChangeState directly. Without
// a room script nothing happens.
void VPMachine::SetRoomScript(int32_t state)
{
    if (kelScript* script = RoomScript())
    {
        script->SetNextState(state);
        script->SetTicks(0);
    }
}
