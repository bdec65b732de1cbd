/*
 * Runs the poker table, from building its captions and seats to starting games, dealing, pots,
 * chips and game-over remarks. Init builds the objects once, and StartTable then clears and
 * reseats the table for each new game. Plays, draws and deals become byte records that go through
 * ApplyActionRecord, which changes the table and wakes the hand script. Scripts that start a card
 * flight or a remark are passed along as callers, and are woken at once when there is nothing to
 * wait for. Many methods split on whether a PokerORVO exists, which marks an online table.
 */
#include "casino/characters/BoardCharacter.h"
#include "casino/files/GameBlock.h"
#include "casino/online/ORVO.h"
#include "casino/room/BoardRoom.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelMoveTo.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/FormatMoney.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VTimer.h"
#include "games/poker/online/PokerCardFlight.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/online/WEXPokerCardActor.h"
#include "games/poker/online/WEXPokerCharacter.h"
#include "games/poker/online/WEXPokerDeck.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXPokerStandingsDialog.h"
#include "games/poker/online/WEXRoomPoker.h"
#include "games/poker/online/WEXRoomPokerScript.h"
#include "games/poker/table/ExchangeShuffle.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerViews.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kPokerGame = 4;
constexpr size_t kOpponentCountOffset = 0;
constexpr size_t kGameLengthOffset = 2;
constexpr int32_t kHumanCharacter = 100;
constexpr int32_t kChairCharacter = 102;
constexpr int32_t kHiddenCards = 7;
constexpr int32_t kChipPicture = 100002;
constexpr int32_t kTitlePicture = 25208;
constexpr int32_t kDeckView = 31014;
constexpr int32_t kDiscardView = 31015;
constexpr int32_t kCardSound = 4002;
constexpr int32_t kShuffleSound = 4019;
constexpr int32_t kChipSound = 4022;
// A dealt card lands at once; the deal waits this long before the next.
// The dealer's pauses after the card sound and after the shuffle, heard only with the sound
// effects on.
constexpr int32_t kCardPauseTicks = 250 * kTicksPerSecond / 1000;
// Multiplying before dividing matters in integer arithmetic: 1500 / 1000 taken first would shorten
// the pause to one second.
constexpr int32_t kShufflePauseTicks = 1500 * kTicksPerSecond / 1000;
// Ticks between the steps of a chip sliding to its winner.
constexpr int32_t kChipSlidePeriod = 5;
constexpr uint32_t kLimitsBoxFlags = 0x10002000;
constexpr WEXPokerGame::Point kNoDealerOrigin{60, -40};
constexpr const char* kHintText = "..Holdem Tutorial Hint Text goes here..";

// Bounds for a whole chip sprite, not for its corner. AddChipsToPot subtracts the sprite's width
// and height from right and bottom before it picks a position.
struct PileArea
{
    int32_t left;
    int32_t right;
    int32_t top;
    int32_t bottom;
};
constexpr PileArea kBoardPile{315, 460, 140, 295};
constexpr PileArea kPile{200, 440, 170, 295};

struct Title
{
    int32_t variant;
    const char* name;
};
// Searched only online, by variant number rather than by position, so the order of entries is
// free. Several numbers share one name, such as 0 and 7.
constexpr Title kTitles[] = {{0, "Texas Hold'em"},
                             {7, "Texas Hold'em"},
                             {1, "Omaha Hold'em"},
                             {8, "Omaha Hold'em"},
                             {2, "Omaha Hold'em Hi-Lo"},
                             {9, "Omaha Hold'em Hi-Lo"},
                             {3, "7-Card Stud"},
                             {10, "7-Card Stud"},
                             {4, "7-Card Stud Hi-Lo"},
                             {11, "7-Card Stud Hi-Lo"},
                             {5, "5-Card Draw"},
                             {12, "5-Card Draw"},
                             {6, "5-Card Draw Lowball"},
                             {13, "5-Card Draw Lowball"},
                             {14, "5-Card Draw Jacks or Better"},
                             {15, "5-Card Stud"},
                             {16, "Baseball"},
                             {17, "High Chicago"},
                             {18, "Murder"},
                             {19, "The Bitch"},
                             {20, "Cincinnati"},
                             {21, "   Criss Cross"},
                             {22, "Pass the Trash"}};

bool Online()
{
    return PokerORVO::Current() != nullptr;
}

// True when the sound effects are on, so the dealer pauses after the sound.
bool PlaySound(int32_t number)
{
    // The result follows the setting and not the playback: with effects on but no sound object it
    // is still true, and the dealer still pauses.
    Game* game = TheCasinoGame();
    if (!game || !game->SoundEffectsOn())
        return false;
    if (kelSound* sound = kelGameSound())
        sound->Play(number);
    return true;
}

// Captions start hidden, so whoever sets the text later must also call Show.
kelText* NewText(int32_t x, int32_t y, int32_t font, int32_t width, int32_t priority,
                 const char* text)
{
    auto* created = new kelText;
    created->SetFont(font);
    created->SetWidth(width);
    created->InitAt(x, y, priority);
    created->SetText(text);
    created->Hide();
    return created;
}

kelView* NewView(int32_t view, int32_t priority)
{
    auto* created = new kelView;
    created->InitAt(view, 0, 0, priority);
    created->Hide();
    return created;
}

std::string DollarText(int64_t dollars)
{
    char buffer[32];
    return FormatMoney(static_cast<int32_t>(dollars), buffer);
}
} // namespace

void WEXPokerGame::Init()
{
    // The deck and discard pile are made here because Discard uses the pile without a null check,
    // while DealCard quietly deals nothing if either is absent.
    current = this;
    SetPlayMenu(false, false);
    SetVariant(12);
    deck = new WEXPokerDeck;
    discardPile = new kelList;
    CreateCaptions();
    CreateSeats();
}

void WEXPokerGame::CreateCaptions()
{
    // Creation order counts here: the title text takes its height from potText and its priority
    // from titlePlaque, so both must exist first.
    potText = NewText(0, 160, 56, 640, 4, "$0");
    potText->SetAlignment(kelText::kAlignCentre);
    titlePlaque = NewView(kTitlePicture, 3);
    // Centres the plaque on x = 320 whatever the picture's width; a picture 200 wide would start
    // at x = 220.
    titlePlaque->MoveTo(320 - titlePlaque->GetWidth() / 2, 161);
    titleText = NewText(0, potText->GetY() + 15, 56, 640, titlePlaque->GetPriority(), "");
    titleText->SetAlignment(kelText::kAlignCentre);
    hintTexts[0] = NewText(0, 264, 5, 640, 4, kHintText);
    hintTexts[1] = NewText(0, 276, 5, 640, 4, kHintText);
    views[0] = NewView(kDeckView, 490);
    views[1] = NewView(kDiscardView, 0);
    messageText = NewText(215, 215, 2, 230, 0, "");
    messageText->SetHeight(25);
    messageText->SetColor(0, 0, 0);
}

void WEXPokerGame::CreateSeats()
{
    PokerORVO* adapter = PokerORVO::Current();
    ORVO* session = adapter ? adapter->GetConnection() : nullptr;
    // Online the server session says which seat is ours; offline, or with no connection yet, it is
    // kLocalSeat.
    const int32_t own = session ? session->GetOwnPlayerNumber() : kLocalSeat;
    const auto make = [this](int32_t n, int32_t character, int32_t seatKind, int32_t status)
    {
        // Deleting the old seat first lets CreateSeats run again without leaking; any pointer to
        // the former seat object is dead afterwards.
        delete seats[n];
        auto* seat = new WEXPokerPlayer(n);
        seats[n] = seat;
        seat->SetTablePosition(n);
        seat->SetUp(character);
        seat->SetKind(seatKind);
        seat->SetStatus(status);
        return seat;
    };
    for (int32_t n = 0; n < kSeats; ++n)
    {
        const bool local = n == own;
        // Online every seat gets the human character but only our own is marked as a player, the
        // rest staying empty for now. Only the offline local seat starts with status 1.
        WEXPokerPlayer* seat = make(n, local || adapter ? kHumanCharacter : kChairCharacter,
                                    local ? WEXPokerPlayer::kPlayer : WEXPokerPlayer::kEmpty,
                                    adapter || !local ? 0 : 1);
        if (!adapter)
            continue;
        seat->HideSeat(kHiddenCards);
        const WEXPokerPlayer::Point anchor = seat->GetCardAnchor();
        if (session)
            session->MakeChatBalloon(n, anchor.x - 62, anchor.y - 37, 6);
    }
}

// Starts a game from the first limit level. Online it stops after the seats are laid out; offline
// it also hands out the starting money and opens the ante dialog.
void WEXPokerGame::StartTable()
{
    limitLevel = 1;
    SetLimits(stakes);
    // Stays -1 online, where SetUpSeats ignores it. Offline, a missing settings block leaves -1
    // too, which the clamp below raises to 2.
    int32_t count = -1;
    if (!Online())
    {
        Game* game = TheCasinoGame();
        if (GameBlock* block = game ? game->GetGameBlock(kPokerGame, 0) : nullptr)
        {
            gameLength = static_cast<int16_t>(block->GetWord(kGameLengthOffset));
            count = static_cast<int16_t>(block->GetWord(kOpponentCountOffset));
        }
        // A settings record that names no opponents still seats one, so the game can be played.
        count = std::clamp(count, 2, kSeats);
    }
    // Must run before SetUpSeats. ClearTable empties the cards only of seats that are not empty,
    // so a seat turned empty first would be skipped and keep its old card list.
    ClearTable(false, false, false);
    handsAnswered = 0;
    SetUpSeats(count);
    if (Online())
        return;
    for (WEXPokerPlayer* seat : seats)
        if (seat->GetKind() != WEXPokerPlayer::kEmpty)
        {
            seat->SetMoney(WEXPokerPlayer::kLocalStartingMoney);
            seat->ShowSeat();
        }
    // The first hand waits on the ante dialog, whose answer wakes the room script.
    if (WEXRoomPoker* room = WEXRoomPoker::Current())
    {
        room->PrepareDialog(WEXRoomPoker::kAnte);
        if (kelScript* script = room->GetScript())
        {
            script->SetNextState(WEXRoomPokerScript::kPlayHand);
            script->ClearTimer();
        }
    }
}

void WEXPokerGame::NewGame()
{
    // Asks for confirmation only when the room says players cannot be changed now. Any answer but
    // Yes leaves the running game untouched.
    WEXRoomPoker* room = WEXRoomPoker::Current();
    if (room && !room->CanChangePlayers() &&
        ShowMessageBox(nullptr, "Are you sure you want to start\na new game?", "Poker",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    // Detaches the hand script that runs under the room script, so the abandoned hand cannot go on
    // while the table is being reset.
    if (kelScript* script = room ? room->GetScript() : nullptr)
        script->SetScript(nullptr);
    for (WEXPokerPlayer* seat : seats)
        if (seat && seat->GetKind() != WEXPokerPlayer::kEmpty && seat->GetCharacter())
            seat->GetCharacter()->StopTalking();
    // A flight carries the script that asked for the card. Clearing every motion ends flights left
    // from the old hand before StartTable hides the cards.
    for (int32_t i = 0; deck && i < deck->Count(); ++i)
        if (WEXPokerCardActor* sprite = deck->CardAt(i)->GetSprite())
            sprite->SetMotion(nullptr);
    StartTable();
}

// The count includes the local player and matters only offline. Online the seat kinds are left as
// they are, and only looks and status are refreshed.
void WEXPokerGame::SetUpSeats(int32_t count)
{
    if (!Online())
    {
        int32_t computers = 0;
        for (int32_t n = 0; n < kSeats; ++n)
        {
            if (n == kLocalSeat)
                continue;
            // Fills seats in order, skipping the local one. A count of 4 makes the first three
            // other seats computers and the rest empty.
            const bool plays = computers < count - 1;
            computers += plays ? 1 : 0;
            seats[n]->SetKind(plays ? WEXPokerPlayer::kComputer : WEXPokerPlayer::kEmpty);
        }
    }
    for (int32_t n = 0; n < kSeats; ++n)
    {
        WEXPokerPlayer* seat = seats[n];
        BoardCharacter* character = seat->GetCharacter();
        const bool occupied = seat->GetKind() != WEXPokerPlayer::kEmpty;
        // Only offline opponents are reset to the chair character. The local player and occupied
        // online seats keep the character they have.
        if (character && occupied && !(Online() || n == kLocalSeat))
            character->SetCharacter(kChairCharacter, 0);
        else if (character && !occupied)
            character->SetCharacter(Gambler::kOpenSeat, 0);
        // Sets the status afresh from the seat kind, so a seat that dropped out in the last game
        // is back in.
        seat->SetStatus(occupied ? 1 : 0);
        if (occupied)
            seat->ShowSeat();
        else
            seat->HideSeat(kHiddenCards);
    }
}

void WEXPokerGame::ShowSeats()
{
    for (WEXPokerPlayer* seat : seats)
        if (seat && seat->GetKind() != WEXPokerPlayer::kEmpty)
            seat->ShowSeat();
}

// The flags are not independent: chipsOnly returns before the others are looked at, and keepTitles
// keeps the pot text and the chips as well as the titles.
void WEXPokerGame::ClearTable(bool keepTitles, bool chipsOnly, bool keepDialogs)
{
    const auto hideChips = [this]
    {
        // Only hides the sprites and resets the count. The actors stay in the array, and
        // AddChipsToPot uses them again from slot 0.
        for (int32_t i = 0; i < chipCount; ++i)
            ShowPokerFeature(chips[i], false);
        chipCount = 0;
    };
    if (chipsOnly)
    {
        hideChips();
        return;
    }
    for (WEXPokerPlayer* seat : seats)
    {
        if (!seat)
            continue;
        seat->HideWinnerMarker();
        seat->HideHiLoWinnerMarker();
        seat->HidePotWonMarker();
        seat->HideHandName();
        seat->HideLowHandName();
        seat->ClearAction();
    }
    ShowPokerFeature(views[1], false);
    if (!keepTitles)
    {
        ShowPokerFeature(potText, false);
        ShowPokerFeature(titlePlaque, false);
        ShowPokerFeature(titleText, false);
        hideChips();
    }
    for (WEXPokerPlayer* seat : seats)
        if (seat && seat->GetKind() != WEXPokerPlayer::kEmpty)
        {
            seat->HideCards(kHiddenCards);
            seat->EmptyCardLists();
        }
    if (discardPile)
        discardPile->RemoveAll();
    // The indices point into the pile just emptied, so they must restart with it; DealCard also
    // reads discardIndex 0 as a pile not yet dealt from.
    discardIndex = 0;
    discardCount = 0;
    ShowPokerFeature(views[0], false);
    if (WEXRoomPoker* room = WEXRoomPoker::Current(); room && !keepDialogs)
        room->HideDialogs();
}

void WEXPokerGame::SetReadyForMessages(bool flag)
{
    // The flag is kept here even offline; the adapter gets its own copy only when there is one.
    readyForMessages = flag;
    if (PokerORVO* adapter = PokerORVO::Current())
    {
        adapter->SetReadyForMessages(flag);
        DebugPrint("%s", flag ? "POKER: ready for messages\n" : "POKER: NOT ready for messages\n");
    }
}

void WEXPokerGame::ShowPot(int32_t amount)
{
    if (!potText)
        return;
    // Online the amount is already in dollars. Offline it is ignored and the pot's own total,
    // counted in bet units, is scaled: 12 units at a betUnit of 5 show as $60.
    const int64_t shown = Online() ? amount : pot.GetPotTotal() * betUnit;
    potText->SetText(DollarText(shown).c_str());
    potText->Show();
}

// The amount here decides only which chips are added to those already lying on the table, not the
// figure shown. Below 1, no chips are added.
void WEXPokerGame::ShowPotAndChips(int32_t amount)
{
    if (!potText)
        return;
    potText->SetText(DollarText(Online() ? 0 : pot.GetPotTotal() * betUnit).c_str());
    potText->Show();
    ShowPokerFeature(titlePlaque, true);
    if (amount >= 1 && chipCount < kChipSprites)
        AddChipsToPot(amount);
}

void WEXPokerGame::ShowVariantTitle(int32_t number)
{
    if (!titleText)
        return;
    std::string text;
    if (Online())
    {
        // A number that is not in the table leaves the title text empty.
        for (const Title& title : kTitles)
            if (title.variant == number)
                text = title.name;
    }
    else if (gameLength == 0)
        text = "Take it all to win.";
    else
    {
        char line[48];
        std::snprintf(line, sizeof line, "Hand %d of %d", handsAnswered, HandLimit(gameLength));
        text = line;
    }
    titleText->SetText(text.c_str());
    titleText->Show();
    ShowPokerFeature(titlePlaque, true);
}

// Breaks the amount into chips, taking off the value ChipFor picks for what remains. It stops when
// the amount is used up or the sprites run out, so the pile can stand for less than the pot.
// ChipFor has to return a positive value for the amount to shrink.
void WEXPokerGame::AddChipsToPot(int32_t amount)
{
    const PileArea& area = family == 2 ? kBoardPile : kPile;
    while (amount > 0 && chipCount < kChipSprites)
    {
        const Chip chip = ChipFor(amount);
        amount -= chip.value;
        kelActor*& sprite = chips[chipCount];
        // Sprites are made the first time a slot is needed and then kept, so every slot below
        // chipCount holds an actor. SlideChipsTo relies on that.
        if (!sprite)
        {
            sprite = new kelActor;
            sprite->InitAt(kChipPicture, 0, 0, 2);
        }
        // A chip still sliding from the last pot stops where the new pile puts it.
        sprite->SetMotion(nullptr);
        sprite->SetView(kChipPicture);
        sprite->SetCel(chip.firstCel + static_cast<int32_t>(RandomBelow(3)));
        // Averages two random draws, so chips gather towards the middle of the area and thin out
        // at its edges. From 200 to 400 the range is 201, each draw gives 0 to 200, and the result
        // stays within 200 to 400. The max keeps the range at 1 when a sprite is larger than the
        // area.
        const auto spread = [](int32_t low, int32_t high)
        {
            const auto range = static_cast<uint32_t>(std::max(high - low + 1, 1));
            return low + static_cast<int32_t>((RandomBelow(range) + RandomBelow(range)) / 2);
        };
        sprite->MoveTo(spread(area.left, area.right - sprite->GetWidth()),
                       spread(area.top, area.bottom - sprite->GetHeight()));
        sprite->Show();
        ++chipCount;
    }
}

kelActor* WEXPokerGame::GetChip(int32_t index) const
{
    return index >= 0 && index < chipCount ? chips[index] : nullptr;
}

void WEXPokerGame::SlideChipsTo(std::span<const Point> targets)
{
    // Besides having nowhere to go, an empty list would make the modulo below divide by zero.
    if (targets.empty())
        return;
    for (int32_t i = 0; i < chipCount; ++i)
    {
        // Deals the chips out to the targets in turn: with 5 chips and 2 winners, chips 0, 2 and 4
        // go to the first and 1 and 3 to the second.
        const Point& target = targets[static_cast<size_t>(i) % targets.size()];
        chips[i]->SetStepPeriod(kChipSlidePeriod);
        // No caller is passed, so no script is woken when a chip arrives; whoever starts the slide
        // must time it separately.
        chips[i]->SetMotion(new kelMoveTo(nullptr, target.x, target.y));
    }
}

void WEXPokerGame::PlayChipSound()
{
    PlaySound(kChipSound);
}

// Returns the ticks the dealer should wait, which is 0 with the effects off, so a silent game
// deals without pauses.
int32_t WEXPokerGame::PlayCardSound()
{
    return PlaySound(kCardSound) ? kCardPauseTicks : 0;
}

int32_t WEXPokerGame::PlayShuffleSound()
{
    return PlaySound(kShuffleSound) ? kShufflePauseTicks : 0;
}

void WEXPokerGame::FlyCard(WEXPokerCard* card, Point target, bool faceUp, kelScript* caller,
                           int32_t holdTicks)
{
    // A card without a sprite cannot fly, so the caller is woken at once; otherwise the script
    // waiting for the landing would stall.
    WEXPokerCardActor* sprite = card ? card->GetSprite() : nullptr;
    if (!sprite)
    {
        if (caller)
            caller->SetTicks(0);
        return;
    }
    // Each flight starts from the point SetDealer stored, so the dealer must be set before cards
    // are dealt.
    sprite->MoveTo(flightOrigin.x, flightOrigin.y);
    if (faceUp)
        sprite->ShowFace();
    else
        sprite->ShowBack(0);
    sprite->Show();
    const Game* game = TheCasinoGame();
    sprite->SetStepPeriod(game ? game->GetSpeedDelayFor(0) : 0);
    sprite->SetMotion(new PokerCardFlight(caller, target.x, target.y, holdTicks));
}

// Also caches where cards fly from. Changing the dealer field directly would leave cards coming
// from the former dealer's plaque. With no character there, they enter from above the top edge, at
// y = -40.
void WEXPokerGame::SetDealer(int32_t seat)
{
    dealer = seat;
    const WEXPokerPlayer* player = GetSeat(seat);
    const BoardCharacter* character = player ? player->GetCharacter() : nullptr;
    flightOrigin =
        character ? Point{character->GetPlaqueX(), character->GetPlaqueY()} : kNoDealerOrigin;
}

void WEXPokerGame::MoveDealerButton()
{
    const WEXPokerPlayer* seat = GetSeat(dealer);
    // The cast gives null when there is no room or it is not a board room, and the marker is then
    // left alone.
    if (auto* room = dynamic_cast<BoardRoom*>(CasinoRoom::Current()))
        room->MoveTurnMarker(seat ? seat->GetCharacter() : nullptr);
}

// Deals one card from the deck, or from the discards once the deck is spent. Every path that deals
// nothing wakes the caller immediately, so a dealing script can call this without checking the
// seat first.
void WEXPokerGame::DealCard(WEXPokerPlayer* seat, bool faceUp, kelScript* caller)
{
    const auto wake = [caller](int32_t ticks)
    {
        if (caller)
            caller->SetTicks(ticks);
    };
    if (!seat || seat->GetKind() == WEXPokerPlayer::kEmpty || !deck || !discardPile)
    {
        wake(0);
        return;
    }
    WEXPokerCard* card = nullptr;
    if (deckIndex < deck->Count())
        card = deck->CardAt(deckIndex++);
    else if (discardIndex < discardPile->Count())
        card = static_cast<WEXPokerCard*>(discardPile->At(discardIndex++));
    // A deck and pile both spent deal nothing; the hand goes on with what it holds.
    if (!card)
    {
        wake(0);
        return;
    }
    // True right after the last deck card is taken and before any discard is dealt, so the pile is
    // shuffled once, ahead of the deal that first needs it. With 52 cards this happens on the
    // 52nd. The shuffle's pause is handed to this card's flight.
    const int32_t hold = deckIndex == deck->Count() && discardIndex == 0 ? ShuffleDiscards() : 0;
    PlaySound(kCardSound);
    // The card joins the hand before its target is worked out, because CountCards must include it:
    // the third card lands 26 to the right of the anchor.
    seat->GetCardList()->AddToFront(card);
    const WEXPokerPlayer::Point anchor = seat->GetCardAnchor();
    FlyCard(card, {anchor.x + 13 * (seat->CountCards() - 1), anchor.y}, faceUp, caller, hold);
}

// A negative seat means all seats. Sorting comes before arranging because positions and priorities
// follow the list order.
void WEXPokerGame::ArrangeSeatCards(int32_t seat, bool sort, bool aceLow)
{
    for (int32_t n = 0; n < kSeats; ++n)
    {
        WEXPokerPlayer* player = seats[n];
        if ((seat >= 0 && n != seat) || !player || !player->GetCardList())
            continue;
        if (sort)
            player->SortCards(aceLow);
        player->ArrangeCards(false);
        for (int32_t i = 0; i < player->CountCards(); ++i)
            if (WEXPokerCardActor* sprite = player->CardAt(i)->GetSprite())
                sprite->SetPriority(50 + i);
    }
}

// Does not take the card out of the player's hand; the caller must do that, as DiscardCards does,
// or the card would be in both lists.
void WEXPokerGame::Discard(WEXPokerCard* card)
{
    if (WEXPokerCardActor* sprite = card->GetSprite())
        sprite->Hide();
    discardPile->AddToEnd(card);
}

void WEXPokerGame::AdvanceDealer()
{
    const int32_t start = dealer;
    int32_t next = SeatAfter(start);
    // Skips seats that are empty or out of play. If no other seat qualifies, the walk comes back
    // to the start and the dealer stays the same.
    for (; next != start; next = SeatAfter(next))
    {
        const WEXPokerPlayer* seat = GetSeat(next);
        if (seat && seat->GetKind() != 0 && seat->GetStatus() != 0)
            break;
    }
    SetDealer(next);
}

void WEXPokerGame::AdvanceCurrentSeat()
{
    // Unlike AdvanceDealer, this does not skip empty seats, so the caller has to check who sits at
    // the new one.
    currentSeat = SeatAfter(currentSeat);
}

void WEXPokerGame::SetPlayMenu(bool enable, bool checkNotCall)
{
    PokerGame::SetPlayMenuItems(enable ? 1 : 0, checkNotCall ? 1 : 0);
}

WEXPokerPlayer* WEXPokerGame::GetSeat(int32_t index) const
{
    return index >= 0 && index < kSeats ? seats[index] : nullptr;
}

// Maps a hand's seat number to an index in this table. Index 0 is also the answer when nothing
// matches.
int32_t WEXPokerGame::FindSeatIndex(int32_t handSeat) const
{
    for (int32_t n = 0; n < kSeats; ++n)
        if (seats[n] && seats[n]->GetSeat() == handSeat)
            return n;
    return 0;
}

WEXPokerPlayer* WEXPokerGame::GetLocalSeat() const
{
    // Online the adapter's mirror knows our seat; offline it is the first seat marked as a player.
    if (PokerORVO* adapter = PokerORVO::Current())
        return GetSeat(adapter->Mirror().OwnSeat());
    for (WEXPokerPlayer* seat : seats)
        if (seat && seat->GetKind() == WEXPokerPlayer::kPlayer)
            return seat;
    return nullptr;
}

bool WEXPokerGame::IsLocalSeat(const WEXPokerPlayer* seat) const
{
    return seat == GetLocalSeat();
}

WEXPokerPlayer* WEXPokerGame::FindSeatOfCharacter(const BoardCharacter* character) const
{
    for (WEXPokerPlayer* seat : seats)
        if (seat && character && seat->GetCharacter() == character)
            return seat;
    return nullptr;
}

// Takes a snapshot for the remark rules, so they work on plain values instead of live seats. A
// missing seat keeps its zeroed entry.
PokerRemarkRules::Seats WEXPokerGame::RemarkSeats() const
{
    PokerRemarkRules::Seats rules{};
    for (int32_t n = 0; n < kSeats; ++n)
        if (const WEXPokerPlayer* seat = seats[n])
            rules[n] = {seat->GetKind(), seat->GetStatus(), seat->GetMoney(),
                        seat->GetCharacter() && seat->GetCharacter()->IsHuman() != 0};
    return rules;
}

bool WEXPokerGame::IsFarAhead(const WEXPokerPlayer* seat) const
{
    return seat && PokerRemarkRules::IsFarAhead(RemarkSeats(), seat->GetChair());
}

bool WEXPokerGame::IsFarBehind(const WEXPokerPlayer* seat) const
{
    return seat && PokerRemarkRules::IsFarBehind(RemarkSeats(), seat->GetChair());
}

void WEXPokerGame::ShuffleAndReset(bool shuffle)
{
    if (shuffle && deck)
        deck->Shuffle();
    // Dealing restarts at the top even when no shuffle was asked for. The discard pile is not
    // touched here; ClearTable empties it.
    deckIndex = 0;
    if (!Online())
        PlaySound(kShuffleSound);
}

int32_t WEXPokerGame::ShuffleDiscards()
{
    const int32_t pause = PlayShuffleSound();
    // Draws on the deck's own random generator, so both shuffles advance the same sequence.
    if (deck && discardPile)
        ExchangeShuffle(*discardPile, deck->GetRandom(), discardIndex);
    discardCount = discardPile ? discardPile->Count() : 0;
    return pause;
}

// Lays out every record alike: byte 0 is the kind, bytes 1 to 5 belong to that kind, and the
// deck's card bytes start at byte 6. ApplyActionRecord reads the same layout, so the two must
// change together.
WEXPokerGame::ActionRecord WEXPokerGame::NewRecord(uint8_t recordKind) const
{
    ActionRecord record{};
    record[0] = recordKind;
    for (int32_t i = 0; deck && i < WEXPokerDeck::kCards && i < deck->Count(); ++i)
        record[6 + i] = deck->CardAt(i)->GetCardByte();
    return record;
}

void WEXPokerGame::RecordDeal(uint8_t index)
{
    ActionRecord record = NewRecord(kDealRecord);
    record[1] = index;
    ApplyActionRecord(record);
}

void WEXPokerGame::RecordPlay(uint8_t playKind, int32_t value)
{
    ActionRecord record = NewRecord(kPlayRecord);
    // Stores the value lowest byte first: 300 becomes 44, 1, 0, 0. The unsigned cast keeps the
    // shifts well defined for negative values, which come back intact on reading.
    for (int32_t b = 0; b < 4; ++b)
        record[1 + b] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * b));
    record[5] = playKind;
    ApplyActionRecord(record);
}

void WEXPokerGame::RecordDiscards(const std::array<uint8_t, 5>& flags)
{
    ActionRecord record = NewRecord(kDiscardRecord);
    std::copy(flags.begin(), flags.end(), record.begin() + 1);
    ApplyActionRecord(record);
}

// Plays and discards act on currentSeat, which must therefore be right before a record is applied.
// An unknown kind returns without waking the hand script.
void WEXPokerGame::ApplyActionRecord(const ActionRecord& record)
{
    switch (record[0])
    {
        case kDealRecord:
            deckIndex = 0;
            if (!Online())
                PlaySound(kShuffleSound);
            for (int32_t i = 0; deck && i < WEXPokerDeck::kCards && i < deck->Count(); ++i)
                deck->CardAt(i)->SetCardByte(record[6 + i]);
            // A deck index past the deck would deal from nowhere: the deal starts at the top.
            deckIndex = static_cast<int8_t>(record[1]);
            // The byte is read as signed, so 128 and above turn negative: 200 becomes -56, and the
            // deal starts at 0.
            if (deckIndex < 0 || deckIndex >= WEXPokerDeck::kCards)
                deckIndex = 0;
            break;
        case kPlayRecord:
            // The top byte is widened to unsigned before its shift, since moving it into the sign
            // bit of an int could overflow.
            if (WEXPokerPlayer* seat = GetSeat(currentSeat))
                seat->SetPlay(record[5],
                              static_cast<int32_t>(record[1] | record[2] << 8 | record[3] << 16 |
                                                   static_cast<uint32_t>(record[4]) << 24));
            break;
        case kDiscardRecord:
            DiscardCards(record);
            break;
        default:
            return;
    }
    WakeHandScript();
}

// Record bytes 1 to 5 stand for the seat's fifth card down to its first.
void WEXPokerGame::DiscardCards(const ActionRecord& record)
{
    WEXPokerPlayer* seat = GetSeat(currentSeat);
    if (!seat)
        return;
    seat->SetCardsDrawn(0);
    // Cards are collected before any is removed, because a removal shifts the positions CardAt
    // uses. With only bytes 1 and 5 set, positions 4 and 0 are thrown.
    std::vector<WEXPokerCard*> thrown;
    for (int32_t b = 1; b <= 5; ++b)
        if (record[b] != 0)
            if (WEXPokerCard* card = seat->CardAt(5 - b))
                thrown.push_back(card);
    for (WEXPokerCard* card : thrown)
    {
        Discard(card);
        seat->GetCardList()->Remove(card);
        seat->SetCardsDrawn(seat->GetCardsDrawn() + 1);
    }
    seat->ArrangeDrawCards(IsLocalSeat(seat));
}

// The hand script is the child of the room's script. With no hand running there is no child, and
// nothing happens.
void WEXPokerGame::WakeHandScript()
{
    CasinoRoom* room = CasinoRoom::Current();
    kelScript* script = room ? room->GetScript() : nullptr;
    if (kelScript* hand = script ? script->GetScript() : nullptr)
        hand->SetTicks(0);
}

WEXPokerGame::Purses WEXPokerGame::GetPurses() const
{
    Purses purses{};
    for (int32_t n = 0; n < kSeats; ++n)
        if (seats[n])
            purses[n] = {seats[n]->GetKind() != WEXPokerPlayer::kEmpty, seats[n]->GetMoney()};
    return purses;
}

std::optional<WEXPokerGame::GameOver> WEXPokerGame::GetGameOverText() const
{
    return CheckGameOver(GetPurses(), gameLength, handsAnswered, Online());
}

void WEXPokerGame::AdjustLimitsToSeats()
{
    std::vector<int32_t> money;
    for (const WEXPokerPlayer* seat : seats)
        if (seat && seat->GetKind() != WEXPokerPlayer::kEmpty && seat->CanPlay())
            money.push_back(seat->GetMoney());
    // Only seats that can still play count towards the new limits, and the message appears only
    // when AdjustLimits reports a change.
    if (AdjustLimits(money))
        ShowMessageBox(nullptr, LimitsText().c_str(), "Limits Changed for Fewer Players",
                       kLimitsBoxFlags);
}

void WEXPokerGame::SayGameOverRemark(kelScript* caller) const
{
    bool close = false;
    const int32_t leader = Leader(GetPurses(), close);
    int32_t speaker = leader;
    // The local player does not speak for himself, so another occupied seat talks instead. The
    // search starts at a random seat and tries each one once; if it finds nobody, the speaker
    // stays -1 and GetSeat returns null.
    if (leader == kLocalSeat)
    {
        speaker = -1;
        int32_t n = static_cast<int32_t>(RandomBelow(kSeats));
        for (int32_t tries = 0; tries < kSeats && speaker < 0; ++tries, n = SeatAfter(n))
            if (n != kLocalSeat && seats[n] && seats[n]->GetKind() != WEXPokerPlayer::kEmpty)
                speaker = n;
    }
    const WEXPokerPlayer* seat = GetSeat(speaker);
    WEXPokerCharacter* character = seat ? seat->GetPokerCharacter() : nullptr;
    if (!character)
    {
        // With nobody to speak, no remark will ever wake the caller, so it is woken here.
        if (caller)
            caller->SetTicks(0);
        return;
    }
    if (speaker == leader)
        character->RemarkGameOverLeader(caller, close);
    else
        character->RemarkGameOverOther(caller, close);
}

void WEXPokerGame::SetStandingsDialog(WEXPokerStandingsDialog* dialog)
{
    // The table owns the dialog and deletes the one it replaces; passing null just closes it. The
    // equality test keeps the current dialog from being deleted while still in use, and the
    // exchange stores the new pointer before the old dialog's destructor runs.
    if (dialog != standingsDialog)
        delete std::exchange(standingsDialog, dialog);
}
