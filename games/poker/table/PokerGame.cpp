/*
 * Runs the shared state of a poker table: its seats, dealer, deck, discards, pot display and menu
 * texts. Init must follow construction, since it makes the deck, captions and seats that the other
 * methods use. For a hand, DealSeatsIn numbers the players, StartDeal gives the room a dealing
 * script, and DealCard and DealBoardCard take cards through NextCard and AdvanceDealIndex, which
 * move from the deck to the reshuffled discards. UpdatePot redraws the pot from the pot's own
 * total, and GatherCards empties the table again. A chair number and a player's number within the
 * hand are different things; FindSeatIndex translates the second into the first.
 */
#include "games/poker/table/PokerGame.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/CharacterTables.h"
#include "casino/characters/Plaque.h"
#include "casino/files/GameBlock.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/board/DealHoldemScript.h"
#include "games/poker/board/PokerHoldemPlayScript.h"
#include "games/poker/drawstud/Deal5CardDrawScript.h"
#include "games/poker/drawstud/DealDrawScript.h"
#include "games/poker/drawstud/DealStudScript.h"
#include "games/poker/drawstud/Poker5CardDrawPlayScript.h"
#include "games/poker/drawstud/PokerDrawPlayScript.h"
#include "games/poker/drawstud/PokerStudPlayScript.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardMotion.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerPlayer.h"
#include "games/poker/table/PokerViews.h"

#include <cstdio>
#include <utility>

// Set by Init, not by the constructor, and cleared by the destructor only if it still points to
// the table being destroyed.
PokerGame* ThePokerGame = nullptr;

namespace
{
constexpr int32_t kHumanPersonalityOffset = 6;
constexpr int32_t kLastGameOffset = 4;
constexpr int32_t kComputerCharacters = 10;
constexpr int32_t kPotCaptionY = 180;
constexpr int32_t kTitleBelowCaption = 20;
constexpr int32_t kCaptionWidth = 240;
constexpr int32_t kCaptionX = 200;
constexpr int32_t kCaptionFont = 51;
constexpr int32_t kHintLineY[] = {284, 296};
constexpr int32_t kHintFont = 11;
constexpr const char* kHintText = "..Holdem Tutorial Hint Text goes here..";
constexpr int32_t kDealerButtonPriority = 490;
constexpr int32_t kBoardMarkerPriority = 110;
constexpr int32_t kLeftSideButtonShift = 80;
constexpr int32_t kButtonDrop = 65;
constexpr int32_t kCardStep = 13;
constexpr int32_t kFaceUpPriority = 200;
constexpr int32_t kCaptionPriority = 200;
constexpr int32_t kFastStepDelay = 3;

// Targets of a dealt card from the seat's place: left-side chairs (2-5) and the others.
constexpr PokerOffset kLeftDown = {-98, 8};
constexpr PokerOffset kLeftUp = {-72, -10};
constexpr PokerOffset kRightDown = {73, 8};
constexpr PokerOffset kRightUp = {99, -10};

// Board slots 1 to 5: a cross around slot 5.
constexpr PokerOffset kBoardSlots[] = {{99, -21}, {86, 1}, {99, 23}, {112, 1}, {99, 1}};
// In the same order as kBoardSlots; the numbers rise with the slot's y, so slot 3 at y 23 has the
// highest and slot 1 at y -21 the lowest.
constexpr int32_t kBoardSlotPriority[] = {100, 101, 104, 103, 102};

// Chip values and their cels; three looks a value.
constexpr int32_t kChipValues[] = {1,    5,     10,    25,    50,     100,    500,    1000,
                                   5000, 10000, 25000, 50000, 100000, 500000, 1000000};
// A chip's cel is three times its index in kChipValues plus a look from 0 to 2, so the 100 chip at
// index 5 uses cels 15 to 17.
constexpr int32_t kChipLooks = 3;
constexpr int32_t kPotBottom = 295;
constexpr int32_t kChipDrop = 20;
constexpr int32_t kChipPriority = 2;

// Where chips may land. The lower edge is the common kPotBottom, and PlaceChip subtracts the
// chip's height from it.
struct PotArea
{
    int32_t left;
    int32_t right;
    int32_t top;
};

constexpr PotArea kPotArea = {200, 440, 170};
constexpr PotArea kBoardPotArea = {315, 460, 140};

constexpr int32_t kPlayMenu = 2;
constexpr int32_t kCheckItem = 501;
constexpr int32_t kOpenItem = 502;
constexpr int32_t kFoldItem = 503;

// Does nothing when there is no game, no sound object, or the player has switched sound effects
// off, so callers need no checks of their own.
void PlaySound(int32_t number)
{
    Game* game = TheCasinoGame();
    if (kelSound* sound = kelGameSound(); sound && game && game->SoundEffectsOn())
        sound->Play(number);
}

// The caption starts hidden and belongs to the caller; the table deletes its captions in its
// destructor.
kelText* NewCaption(int32_t y, int32_t font, const char* text)
{
    auto* caption = new kelText;
    caption->SetFont(font);
    caption->SetWidth(kCaptionWidth);
    caption->SetAlignment(kelText::kAlignCentre);
    caption->SetText(text);
    caption->InitAt(kCaptionX, y, kCaptionPriority);
    caption->Hide();
    return caption;
}
} // namespace

PokerGame::PokerGame()
{
    if (TutorialDialog* tutorial = TutorialDialog::Current())
        tutorial->LoadLesson(0);
    // Only the starting dealer seat is drawn here; the seats themselves do not exist until Init.
    startDealerSeat = static_cast<int32_t>(RandomBelow(kSeats));
    Game* game = TheCasinoGame();
    // Without a game block humanPersonality keeps its initial value, and GetTutorialCharacterName
    // checks its range before using it.
    if (GameBlock* block = game ? game->GetGameBlock(kGame, 0) : nullptr)
        humanPersonality = static_cast<int16_t>(block->GetWord(kHumanPersonalityOffset));
}

// Card lists are emptied before their seats and the discard pile are deleted, and the deck that
// supplied the cards goes after all of them. Each pointer is nulled by std::exchange before its
// object is deleted, so code run by that deletion finds null in the table, not a dying object.
PokerGame::~PokerGame()
{
    if (discardPile)
        discardPile->RemoveAll();
    chipCount = 0;
    for (kelView*& chip : chips)
        delete std::exchange(chip, nullptr);
    for (PokerPlayer*& seat : seats)
    {
        if (seat)
            seat->EmptyCardLists();
        delete std::exchange(seat, nullptr);
    }
    if (boardSeat)
        boardSeat->EmptyCardLists();
    delete std::exchange(boardSeat, nullptr);
    delete std::exchange(seatList, nullptr);
    delete std::exchange(discardPile, nullptr);
    delete std::exchange(deck, nullptr);
    for (kelText*& line : hintLines)
        delete std::exchange(line, nullptr);
    delete std::exchange(potCaption, nullptr);
    delete std::exchange(variantTitle, nullptr);
    delete std::exchange(dealerButton, nullptr);
    delete std::exchange(boardMarker, nullptr);
    pot.FreeSeatArrays();
    if (ThePokerGame == this)
        ThePokerGame = nullptr;
}

void PokerGame::Init()
{
    Game* game = TheCasinoGame();
    int32_t lastGame = 0;
    if (GameBlock* block = game ? game->GetGameBlock(kGame, 0) : nullptr)
        lastGame = static_cast<int16_t>(block->GetWord(kLastGameOffset));
    // A record from elsewhere may name no game of this table.
    if (lastGame < kSimpleDraw || lastGame > kDealersChoice)
        lastGame = 0;
    // Multiplier, stakes and the global pointer are set before SetGame and CreateSeats run, so
    // whatever those calls reach can already find the table and its stakes.
    SetStakesMultiplier(1);
    SetStakes(1);
    ThePokerGame = this;
    seatCount = kSeats;
    SetGame(lastGame);
    gameShown = 1;
    // After the game: the lowball variants' aces rank low from the first deal.
    deck = new Deck;
    discardPile = new kelList;
    potCaption = NewCaption(kPotCaptionY, kCaptionFont, "");
    variantTitle = NewCaption(kPotCaptionY + kTitleBelowCaption, kCaptionFont, "");
    for (int32_t line = 0; line < 2; ++line)
        hintLines[line] = NewCaption(kHintLineY[line], kHintFont, kHintText);
    dealerButton = new kelView;
    dealerButton->SetView(kDealerButtonView);
    dealerButton->InitAt(0, 0, kDealerButtonPriority);
    dealerButton->Hide();
    boardMarker = new kelView;
    boardMarker->SetView(kBoardMarkerView);
    boardMarker->InitAt(0, 0, kBoardMarkerPriority);
    boardMarker->Hide();
    CreateSeats();
    DebugPrint("POKER TABLE: game %d, %s in the human's chair\n", static_cast<int>(GetGameId()),
               seats[kHumanSeat]->GetKind() == PokerPlayer::kComputer ? "a computer" : "a player");
}

// Builds an occupied computer seat and passes ownership to the caller. The seat gets its position
// first because the character is created at the seat's coordinates.
PokerPlayer* PokerGame::MakeComputerSeat(int32_t chair, int32_t character)
{
    auto* seat = new PokerPlayer(chair);
    seat->SetPosition(chair);
    seat->SetCharacter(new BoardCharacter(seat->GetSeatX(), seat->GetSeatY()));
    seat->GetCharacter()->SetCharacter(character, 0);
    seat->SetGameFlag(tableStyle);
    seat->SetKind(PokerPlayer::kComputer);
    return seat;
}

// Fills the array with different characters from 0 to 9, none equal to taken, by drawing again
// after each clash. The loop can end because at most seven of the ten numbers are excluded when
// the last one is drawn. Raising the number of seats above the number of characters would make it
// run forever.
void PokerGame::DrawComputerCharacters(std::array<int32_t, kSeats - 1>& drawn, int32_t taken)
{
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        bool repeated = true;
        while (repeated)
        {
            drawn[i] = static_cast<int32_t>(RandomBelow(kComputerCharacters));
            repeated = drawn[i] == taken;
            for (size_t j = 0; j < i; ++j)
                repeated = repeated || drawn[j] == drawn[i];
        }
    }
}

void PokerGame::CreateSeats()
{
    // The board cards are held by a seat of their own that is not in seats, so loops over the
    // eight chairs pass it by and GatherCards has to name it.
    boardSeat = new PokerPlayer(PokerPlayer::kBoardSeat);
    boardSeat->SetPosition(PokerPlayer::kBoardSeat);
    boardSeat->SetKind(PokerPlayer::kComputer);
    boardSeat->ResetSeat(1);
    // The human's seat first, so that its character takes the human's record.
    auto* human = new PokerPlayer(kHumanSeat);
    human->SetPosition(kHumanSeat);
    human->SetCharacter(new BoardCharacter(human->GetSeatX(), human->GetSeatY()));
    seats[kHumanSeat] = human;
    // Only the human's chair is filled at this point and the loop inside skips the null ones. Its
    // result decides whether the chair holds a computer, whose character must then be kept out of
    // the draw below.
    RefreshSeatKinds();
    // Without a signed-in player the human's chair holds a computer character of its own.
    const int32_t taken =
        human->GetKind() == PokerPlayer::kComputer ? human->Gambler::GetKind() : -1;
    std::array<int32_t, kSeats - 1> drawn{};
    DrawComputerCharacters(drawn, taken);
    size_t next = 0;
    // Characters 0 to 9: a computer seat never gets a character without a portrait.
    for (int32_t chair = 0; chair < kSeats; ++chair)
        if (chair != kHumanSeat)
            seats[chair] = MakeComputerSeat(chair, drawn[next++]);
    seatList = new kelList;
    for (PokerPlayer* seat : seats)
        seatList->AddToEnd(seat);
    // Seats are reset only once all eight chairs and the seat list are filled.
    for (PokerPlayer* seat : seats)
        if (seat->IsSeated())
            seat->ResetSeat(0);
    ShowSeatedPlayers();
}

void PokerGame::ShowSeatedPlayers()
{
    for (PokerPlayer* seat : seats)
        if (seat && seat->IsSeated())
            seat->ShowSeat();
}

std::string PokerGame::GetTutorialCharacterName() const
{
    // A personality outside 0 to 9 falls back to character 0, so the name lookup gets a number in
    // range.
    const int32_t character =
        humanPersonality >= 0 && humanPersonality < kComputerCharacters ? humanPersonality : 0;
    // Zeroed first, so the name comes back empty if the lookup writes nothing.
    char name[BoardCharacter::kNameSize] = {};
    GetCharacterDefaultName(character, name);
    return name;
}

void PokerGame::RefreshSeatKinds()
{
    for (PokerPlayer* seat : seats)
    {
        if (!seat)
            continue;
        // The human test comes first: a chair that is both human and seated must become a human
        // one, not a computer.
        seat->SetKind(seat->IsHuman()    ? PokerPlayer::kHumanSeat
                      : seat->IsSeated() ? PokerPlayer::kComputer
                                         : PokerPlayer::kEmpty);
        // Being seated is enough for kIn here; DealSeatsIn later decides again for each hand by
        // looking at the money.
        seat->SetStatus(seat->IsSeated() ? PokerPlayer::kIn : PokerPlayer::kOut);
    }
}

// Answers null for a number out of range, so callers can pass a dealer or seat of -1 and need only
// test the pointer.
PokerPlayer* PokerGame::GetSeat(int32_t chair) const
{
    return chair >= 0 && chair < kSeats ? seats[chair] : nullptr;
}

// Turns a number within the hand into a chair. If chairs 0, 2 and 5 were dealt in they hold 0, 1
// and 2, so asking for 2 gives 5. The answer is -1 when nobody holds the number.
int32_t PokerGame::FindSeatIndex(int32_t seatNumber) const
{
    // The pot's seat numbers are the hand's; a seat out of the hand holds -1, which no pot answer
    // may reach.
    if (seatNumber < 0)
        return -1;
    for (int32_t i = 0; i < kSeats; ++i)
        if (seats[i] && seats[i]->GetHandIndex() == seatNumber)
            return i;
    return -1;
}

// Records the number only; the seats' own dealer marks change in MoveDealerTo.
void PokerGame::SetDealer(int32_t seat)
{
    dealer = seat;
}

// The old seat's mark is cleared before the new one is set, so moving the deal to the same seat
// leaves it marked.
void PokerGame::MoveDealerTo(int32_t seat)
{
    if (PokerPlayer* old = GetSeat(dealer))
        old->SetDealer(0);
    dealer = seat;
    if (PokerPlayer* now = GetSeat(dealer))
        now->SetDealer(1);
}

void PokerGame::AdvanceDealer()
{
    int32_t next = dealer;
    // Eight steps at most: with every seat empty the button stays where it was.
    for (int32_t step = 0; step < kSeats; ++step)
    {
        // After chair 7 comes chair 0. The eighth step arrives back at the present dealer, so a
        // lone player keeps the button.
        next = next + 1 < kSeats ? next + 1 : 0;
        if (seats[next] && seats[next]->GetKind() != PokerPlayer::kEmpty)
        {
            MoveDealerTo(next);
            return;
        }
    }
}

// Moves only the picture, so it has to be called after the dealer changes. If the dealer's chair
// is missing or has no character, the button stays as it was.
void PokerGame::MoveDealerButton()
{
    PokerPlayer* seat = GetSeat(dealer);
    BoardCharacter* character = seat ? seat->GetCharacter() : nullptr;
    if (!dealerButton || !character)
        return;
    const int32_t shift = dealer >= 2 && dealer <= 5 ? kLeftSideButtonShift : 0;
    dealerButton->MoveTo(character->GetSeatX() + shift, character->GetSeatY() + kButtonDrop);
    dealerButton->Show();
}

// The place is one more than the number of strictly richer players, so equal stacks share a place.
// The gap is the richest opponent's money minus this seat's: with 500 against 800 and 300 the
// place is 2 and the gap 300, with 900 the place is 1 and the gap -100. Without opponents the
// place is 1 and the gap 0.
int32_t PokerGame::GetMoneyRank(int32_t seat, int32_t& gap) const
{
    const PokerPlayer* self = GetSeat(seat);
    const int32_t money = self ? self->GetMoney() : 0;
    int32_t place = 1;
    bool other = false;
    int32_t richest = 0;
    for (int32_t i = 0; i < kSeats; ++i)
    {
        const PokerPlayer* p = seats[i];
        if (i == seat || !p || p->GetKind() == PokerPlayer::kEmpty)
            continue;
        if (p->GetMoney() > money)
            ++place;
        // The first opponent always sets the value, so richest never rests on its starting 0, even
        // if every opponent has less than that.
        if (!other || p->GetMoney() > richest)
            richest = p->GetMoney();
        other = true;
    }
    gap = other ? richest - money : 0;
    return place;
}

// Replaces the computer players in two passes. The first empties their chairs, and the second
// fills every empty chair except the first openSeats it meets, counting down from chair 7. With
// all chairs empty and openSeats 3, chairs 7, 6 and 5 stay open and 4 to 0 are filled. A human's
// chair is not touched by either pass.
void PokerGame::SeatComputerPlayers(int32_t openSeats)
{
    for (int32_t chair = 0; chair < kSeats; ++chair)
    {
        PokerPlayer* seat = seats[chair];
        if (!seat || seat->GetKind() != PokerPlayer::kComputer)
            continue;
        // The next occupant is a different player, so what was learned about the old one, and by
        // it, must not carry over.
        ClearObservationsOf(chair);
        seat->SetKind(PokerPlayer::kEmpty);
        if (BoardCharacter* character = seat->GetCharacter())
            character->SetCharacter(Gambler::kOpenSeat, 0);
    }
    std::array<int32_t, kSeats - 1> drawn{};
    // No character number is -1, so nothing is excluded from this draw.
    DrawComputerCharacters(drawn, -1);
    size_t next = 0;
    int32_t leftOpen = 0;
    for (int32_t chair = kSeats - 1; chair >= 0; --chair)
    {
        PokerPlayer* seat = seats[chair];
        if (!seat || seat->GetKind() != PokerPlayer::kEmpty)
            continue;
        if (leftOpen < openSeats)
        {
            ++leftOpen;
            seat->HideSeat();
            continue;
        }
        // Seven characters are drawn but eight chairs can be empty; the remainder keeps the index
        // in range, and an eighth computer player then repeats the first character.
        if (BoardCharacter* character = seat->GetCharacter())
            character->SetCharacter(drawn[next++ % drawn.size()], 0);
        seat->SetKind(PokerPlayer::kComputer);
        seat->ResetSeat(0);
    }
    ShowSeatedPlayers();
}

// Clears both directions: what this seat has noted about the others, and what every other seat has
// noted about this chair. Clearing only one would leave the new occupant judged by, or judging
// from, its predecessor's hands.
void PokerGame::ClearObservationsOf(int32_t seat)
{
    PokerPlayer* player = GetSeat(seat);
    for (int32_t other = 0; other < kSeats; ++other)
    {
        if (player)
            player->GetObservations().ResetChair(other);
        if (seats[other])
            seats[other]->GetObservations().ResetChair(seat);
    }
}

// Numbers the players of the hand from 0 without gaps, in chair order. If chair 1 cannot cover one
// bet unit, chair 2 gets number 1. Seats left out hold -1, which FindSeatIndex refuses to look up.
// Returns how many were dealt in.
int32_t PokerGame::DealSeatsIn()
{
    int32_t dealtIn = 0;
    for (PokerPlayer* seat : seats)
    {
        if (!seat)
            continue;
        if (seat->GetKind() != PokerPlayer::kEmpty && seat->GetMoney() >= betUnit)
        {
            seat->SetStatus(PokerPlayer::kIn);
            seat->SetHandIndex(dealtIn++);
            // Called after status and hand number are set, so both calls see the seat as part of
            // the new hand.
            seat->UpdatePlayLevel();
            seat->CountHandDealt();
            continue;
        }
        seat->SetStatus(PokerPlayer::kOut);
        seat->SetHandIndex(-1);
    }
    return dealtIn;
}

// Does more than clear counters: it takes every card, chip and pot caption off the table and hides
// the seat as well, so it is not for use during a hand.
void PokerGame::ResetSeatObservations(int32_t seat)
{
    GatherCards(1);
    if (PokerPlayer* player = GetSeat(seat))
        player->HideSeat();
    ClearObservationsOf(seat);
}

// The card goes to the end of the pile but does not raise discardCount. It joins the cards to be
// dealt when ReshuffleDiscards next runs, which mixes it in first.
void PokerGame::Discard(Card* card)
{
    if (discardPile && card)
        discardPile->AddToEnd(card);
}

void PokerGame::GatherCards(int32_t hideCaptions)
{
    for (PokerPlayer* seat : seats)
        if (seat)
            seat->HideAllPlaques();
    ShowPokerFeature(boardMarker, false);
    if (hideCaptions)
    {
        ShowPokerFeature(potCaption, false);
        for (int32_t i = 0; i < chipCount; ++i)
            ShowPokerFeature(chips[i], false);
        // The chip views are hidden, not deleted; PlaceChip uses them again for the next pot.
        chipCount = 0;
        ShowPokerFeature(variantTitle, false);
    }
    for (PokerPlayer* seat : {boardSeat, seats[0], seats[1], seats[2], seats[3], seats[4], seats[5],
                              seats[6], seats[7]})
        if (seat)
        {
            // The cards are hidden while the lists still hold them; once the lists are empty the
            // seat could no longer reach them.
            seat->HideCards();
            seat->EmptyCardLists();
        }
    if (discardPile)
        discardPile->RemoveAll();
    // With the pile empty, both discard counters must return to 0. The deck's own position,
    // dealtCount, is left alone here.
    discardIndex = 0;
    discardCount = 0;
}

void PokerGame::StartDeal()
{
    // Cleared before the script test, so a second deal is held back even when there is no room
    // script to run the first.
    mayDeal = 0;
    if (!roomScript)
        return;
    if (family == kFamilyDraw)
        roomScript->SetScript(new DealDrawScript);
    else if (family == kFamilySimpleDraw)
        roomScript->SetScript(new Deal5CardDrawScript);
    else if (family == kFamilyBoard)
        roomScript->SetScript(new DealHoldemScript);
    else if (family == kFamilyStud)
        roomScript->SetScript(new DealStudScript);
}

// Chooses the script for the betting by the same family value as StartDeal, but here every family
// not named gets the stud script. The caller takes over the new object.
kelScript* PokerGame::CreatePlayScript() const
{
    if (family == kFamilyBoard)
        return new PokerHoldemPlayScript;
    if (family == kFamilySimpleDraw)
        return new Poker5CardDrawPlayScript;
    if (family == kFamilyDraw)
        return new PokerDrawPlayScript;
    return new PokerStudPlayScript;
}

// Looks at the next card without taking it: the deck first, then the discards. The same card comes
// back until AdvanceDealIndex is called, so each card dealt needs exactly one such call. Null
// means both are used up.
Card* PokerGame::NextCard()
{
    if (deck && dealtCount < deck->Count())
        return deck->CardAt(dealtCount);
    if (discardPile && discardIndex < discardPile->Count())
        return static_cast<Card*>(discardPile->At(discardIndex));
    return nullptr;
}

void PokerGame::AdvanceDealIndex()
{
    const int32_t size = deck ? deck->Count() : 0;
    if (dealtCount < size)
    {
        // Taking the deck's last card mixes the discards at once, so the next NextCard already
        // reads a shuffled pile. With 52 cards this happens as dealtCount goes from 51 to 52.
        if (++dealtCount == size)
            ReshuffleDiscards();
        return;
    }
    // The shuffled stretch ends at discardCount. On reaching it, the cards discarded since the
    // last shuffle are mixed and become the next stretch.
    if (++discardIndex >= discardCount)
        ReshuffleDiscards();
}

// Puts the sprite at the dealer's seat, so the motion set afterwards makes the card fly from
// there; without a dealer seat it starts at 0, 0. EnsureSprite has to come first because the
// sprite is used straight away.
void PokerGame::PlaceCard(Card* card, PokerPlayer* seat)
{
    card->EnsureSprite();
    PokerPlayer* dealerSeat = GetSeat(dealer);
    card->GetSprite()->MoveTo(dealerSeat ? dealerSeat->GetSeatX() : 0,
                              dealerSeat ? dealerSeat->GetSeatY() : 0);
}

int32_t PokerGame::DealCard(PokerPlayer* seat, int32_t n, int32_t showFace, kelScript* caller,
                            int32_t raisedBack, int32_t houseRule, int32_t faceUp)
{
    // In the stud games this call refuses to start once the deck is used up, while the other
    // families go on with the discards.
    if (family == kFamilyStud && deck && dealtCount >= deck->Count())
        return kDeckEmpty;
    for (int32_t i = 0; i < n && seat; ++i)
    {
        Card* card = NextCard();
        // Deck and discards used up: nothing to deal, and the caller waits for nothing.
        if (!card)
        {
            if (caller)
                caller->SetTicks(0);
            return kDeckEmpty;
        }
        PlaySound(kCardSound);
        // Face-up cards go into a list of their own, and c below counts only the list used, so
        // each row is spaced from its own first card.
        if (faceUp)
            seat->AddExtraCard(card);
        else
            seat->AddCard(card);
        PlaceCard(card, seat);
        const kelList* list = faceUp ? seat->GetExtraCardList() : seat->GetCardList();
        const int32_t c = list ? list->Count() : 0;
        const bool left = seat->IsLeftSide();
        const PokerOffset offset =
            faceUp ? (left ? kLeftUp : kRightUp) : (left ? kLeftDown : kRightDown);
        auto* motion = new CardMotion(caller);
        // The card is already in the list, so c starts at 1. Face down on a left-side chair the
        // first card lands at x -98 + 13 = -85 from the seat and the second at -72.
        motion->SetTarget(seat->GetSeatX() + kCardStep * c + offset.x, seat->GetSeatY() + offset.y);
        if (faceUp)
        {
            card->ShowFace();
            card->GetSprite()->SetPriority(kFaceUpPriority);
        }
        else if (showFace)
            card->ShowFace();
        else
            card->ShowBack(raisedBack);
        Game* game = TheCasinoGame();
        // Speed delays above 3 give a step period of 1; shorter ones, or no game, give 0.
        card->GetSprite()->SetStepPeriod(game && game->GetSpeedDelay() > kFastStepDelay ? 1 : 0);
        card->GetSprite()->SetMotion(motion);
        AdvanceDealIndex();
    }
    return kDealt;
}

void PokerGame::DealBoardCard(PokerPlayer* seat, kelScript* caller)
{
    Card* card = seat ? NextCard() : nullptr;
    if (!card)
    {
        if (caller)
            caller->SetTicks(0);
        return;
    }
    PlaySound(kBoardCardSound);
    seat->AddCard(card);
    PlaceCard(card, seat);
    card->ShowBack(0);
    // Counted after AddCard, so the first card has c = 1 and takes slot 1. The clamp keeps the
    // table index valid: any card beyond the fifth would share slot 5.
    const int32_t c = std::clamp(seat->CountCards(), 1, 5);
    auto* motion = new CardMotion(caller);
    motion->SetTarget(seat->GetSeatX() + kBoardSlots[c - 1].x,
                      seat->GetSeatY() + kBoardSlots[c - 1].y);
    card->GetSprite()->SetPriority(kBoardSlotPriority[c - 1]);
    Game* game = TheCasinoGame();
    // Board cards use the speed delay itself as step period, unlike DealCard, which reduces it to
    // 0 or 1.
    card->GetSprite()->SetStepPeriod(game ? game->GetSpeedDelay() : 0);
    card->GetSprite()->SetMotion(motion);
    AdvanceDealIndex();
}

// Mixes the pile from discardIndex to its end in five passes of swaps. Cards before discardIndex
// have already been dealt from the pile and must keep their places, or they could be dealt twice.
void PokerGame::ReshuffleDiscards()
{
    PlaySound(kReshuffleSound);
    const int32_t count = discardPile ? discardPile->Count() : 0;
    for (int32_t pass = 0; pass < 5 && deck; ++pass)
        for (int32_t i = discardIndex; i < count; ++i)
        {
            // Among the cards from here on; the last one draws nothing and stays.
            const auto j = i + static_cast<int32_t>(
                                   deck->GetRandom().Next(static_cast<uint32_t>(count - i - 1)));
            kelObject* a = discardPile->At(i);
            discardPile->SetAt(i, discardPile->At(j));
            discardPile->SetAt(j, a);
        }
    // Marks everything now in the pile as ready to deal; AdvanceDealIndex compares against this
    // number.
    discardCount = count;
}

void PokerGame::SetBoardPosition(int32_t n)
{
    // Zero or a negative number is ignored, keeping the previous position and marker.
    if (n <= 0)
        return;
    boardPosition = n;
    if (!boardMarker || !boardSeat)
        return;
    // The x matches that of the nth face-down card on a right-side seat in DealCard: n = 1 gives
    // 86 and n = 3 gives 112.
    boardMarker->MoveTo(boardSeat->GetSeatX() + 73 + 13 * n, boardSeat->GetSeatY() - 7);
    boardMarker->Show();
}

// The list is read backwards from the position: position 1 looks at card 3 and position 4 at card
// 0. All four suit codes are nonzero, so 0 can only mean that there is no card. The suit block
// must be 0 to 3, as it indexes the table directly.
uint8_t PokerGame::GetBoardCardSuit() const
{
    constexpr uint8_t kSuits[] = {0x40, 0x10, 0x20, 0x30};
    const Card* card = boardSeat ? boardSeat->CardAt(4 - boardPosition) : nullptr;
    return card ? kSuits[card->GetSuitBlock()] : 0;
}

int32_t PokerGame::IsBoardCardHigh() const
{
    const Card* card = boardSeat ? boardSeat->CardAt(4 - boardPosition) : nullptr;
    // Rank 0 counts as high together with 7 and above; ranks 1 to 6 and a missing card give 0.
    return card && (card->GetRank() == 0 || card->GetRank() >= 7) ? 1 : 0;
}

// The quiet flag silences this sound only; the card and reshuffle sounds go straight to PlaySound.
void PokerGame::PlayDealSound()
{
    if (!quiet)
        PlaySound(kDealSound);
}

// Groups are padded with zeros by %.3d, so 1005 becomes "Pot $1,005" and 1234567 becomes "Pot
// $1,234,567".
std::string PokerGame::PotCaption(int64_t dollars)
{
    char text[48];
    if (dollars > 999999)
        std::snprintf(
            text, sizeof text, "Pot $%d,%.3d,%.3d", static_cast<int32_t>(dollars / 1000000),
            static_cast<int32_t>(dollars / 1000 % 1000), static_cast<int32_t>(dollars % 1000));
    else if (dollars > 999)
        std::snprintf(text, sizeof text, "Pot $%d,%.3d", static_cast<int32_t>(dollars / 1000),
                      static_cast<int32_t>(dollars % 1000));
    else
        std::snprintf(text, sizeof text, "Pot $%d", static_cast<int32_t>(dollars));
    return text;
}

// The caption always comes from the pot's full total times betUnit, so it is right even if an
// earlier update was skipped. unitsAdded only decides which chips are added, and 0 refreshes the
// caption alone.
void PokerGame::UpdatePot(int64_t unitsAdded)
{
    const int64_t money = pot.GetPotTotal() * betUnit;
    if (potCaption)
    {
        potCaption->SetText(PotCaption(money).c_str());
        potCaption->Show();
    }
    if (unitsAdded >= 1 && chipCount < kMostChips)
        AddChipsToPot(unitsAdded);
}

kelView* PokerGame::GetChip(int32_t index) const
{
    // Slots from chipCount up may still hold hidden views from an earlier pot, so they are
    // reported as null.
    return index >= 0 && index < chipCount ? chips[index] : nullptr;
}

// The caller must make sure that chipCount is below kMostChips, as AddChipsToPot does. The slot is
// taken by reference, so a view made here is kept for later pots.
void PokerGame::PlaceChip(int32_t value, int32_t cel)
{
    kelView*& chip = chips[chipCount];
    if (!chip)
    {
        chip = new kelView;
        chip->SetView(kChipView);
        chip->SetCel(cel);
        chip->InitAt(0, 0, kChipPriority);
    }
    chip->SetCel(cel);
    const PotArea& area = family == kFamilyBoard ? kBoardPotArea : kPotArea;
    // Averaging two draws bunches the chips toward the middle of the area. The result lies between
    // 0 and range - 1, and the lower limit of 1 keeps the random range valid when a tall chip
    // leaves no room.
    const auto spread = [](int32_t range)
    {
        const auto n = static_cast<uint32_t>(std::max(range, 1));
        return static_cast<int32_t>((RandomBelow(n) + RandomBelow(n)) / 2);
    };
    const int32_t x = area.left + spread(area.right - area.left + 1);
    const int32_t y = area.top + spread(kPotBottom - chip->GetHeight() - area.top + 1);
    chip->MoveTo(x, y + kChipDrop);
    chip->SetPriority(kChipPriority);
    chip->Show();
    ++chipCount;
}

// Pays out the largest chip that fits each time: 137 units become 100, 25, 10, 1 and 1. The
// smallest value is 1, so every round reduces the units and the loop ends. Once kMostChips lie on
// the table the rest is not drawn, so the chips are no exact picture of the pot.
void PokerGame::AddChipsToPot(int64_t units)
{
    while (units > 0 && chipCount < kMostChips)
    {
        int32_t index = static_cast<int32_t>(std::size(kChipValues)) - 1;
        while (index > 0 && kChipValues[index] > units)
            --index;
        units -= kChipValues[index];
        PlaceChip(kChipValues[index],
                  kChipLooks * index + static_cast<int32_t>(RandomBelow(kChipLooks)));
    }
}

// When it is not the player's turn to act, the items get their combined names and are greyed out.
// Otherwise the words depend on whether a bet is owed: Check and Open without one, Call and Raise
// with one.
void PokerGame::SetPlayMenuItems(int32_t enabled, int32_t nothingOwed)
{
    CasinoRoom* room = CasinoRoom::Current();
    CasinoMenu* menu = room ? room->GetMenuBar() : nullptr;
    if (!menu)
        return;
    if (!enabled)
    {
        menu->SetItemText(kPlayMenu, kCheckItem, "Check/Call");
        menu->SetItemText(kPlayMenu, kOpenItem, "Open/Raise");
        for (int32_t item : {kCheckItem, kOpenItem, kFoldItem})
            menu->DisableItem(item);
        return;
    }
    menu->SetItemText(kPlayMenu, kCheckItem, nothingOwed ? "Check" : "Call");
    menu->SetItemText(kPlayMenu, kOpenItem, nothingOwed ? "Open" : "Raise");
    for (int32_t item : {kCheckItem, kOpenItem, kFoldItem})
        menu->EnableItem(item);
}

void PokerGame::ShowHintTexts()
{
    for (kelText* line : hintLines)
        ShowPokerFeature(line, true);
}

void PokerGame::HideHintTexts()
{
    for (kelText* line : hintLines)
        ShowPokerFeature(line, false);
}

// Without a current room the answer is 0, the same as for ordinary play.
int32_t PokerGame::InTournament() const
{
    CasinoRoom* room = CasinoRoom::Current();
    return room && room->IsTournamentPlay() ? 1 : 0;
}
