/*
 * Runs the lobby: it puts up an area's picture, hot spots and ambient props, and turns clicks into
 * moves between areas or requests for game rooms. GoToArea rebuilds the scene from the LobbyArea
 * tables, and each HotSpot made there calls back into EnterHotSpot, which sends doors to GoToArea
 * again and games to EnterGame. Game settings go into the shared Game object before a room is
 * requested. The Navigator owns the map, spots and props, but only borrows the room.
 */
#include "casino/lobby/Navigator.h"

#include "casino/lobby/HotSpot.h"
#include "casino/lobby/LobbyArea.h"
#include "casino/lobby/Map.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelEndLoop.h"
#include "engine/kel/kelProp.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemMessageBox.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace
{
constexpr int32_t kGrandPrizeArea = 1202;
constexpr int32_t kPokerRoomArea = 1229;

// These are the room numbers that the game rows of the area tables give; kPoker also indexes the
// player's per-game records.
constexpr int32_t kBlackjack = 0;
constexpr int32_t kCraps = 1;
constexpr int32_t kKeno = 2;
constexpr int32_t kPaiGow = 3;
constexpr int32_t kPoker = 4;
constexpr int32_t kRoulette = 5;
constexpr int32_t kSlots = 6;
constexpr int32_t kVideoPoker = 7;
// Where seat 0's poker block keeps the variant the poker room opens with.
constexpr size_t kPokerVariantOffset = 4;

// The prize label by the prize's kind: boat, car, truck.
constexpr std::array<int32_t, 3> kPrizeLabelViews = {90084, 90083, 90082};
constexpr int32_t kPrizePriority = 100;

constexpr int32_t kHiddenAnimationView = 90104;
constexpr int32_t kHiddenAnimationPriority = 50;

constexpr int32_t kLeastAmbientPeriod = 4;
constexpr int32_t kMostAmbientPeriod = 8;
constexpr int32_t kAmbientPriority = 100;

constexpr const char* kTooManyPlayers =
    "Only %s can play Poker. Other players will be signed out. Do you wish to continue?";

bool IsKnownArea(int32_t area)
{
    // This must agree with kAreas: an area missing here is sent to the entrance even if the table
    // has it.
    return (area >= 1201 && area <= 1207) || area == kPokerRoomArea;
}

// The sticker price's five digits, as the display writes them.
std::string StickerCaption(int32_t price)
{
    // Five digits are written whatever the price, so 9500 becomes $ 09,500.
    char text[HotSpot::kCaptionSize];
    std::snprintf(text, sizeof text, "Sticker Price\n$ %d%d,%d%d%d", price / 10000 % 10,
                  price / 1000 % 10, price / 100 % 10, price / 10 % 10, price % 10);
    return text;
}
} // namespace

// Being static, this outlasts the Navigator. A new one that goes to the same area must pass a
// nonzero markOnMap, or GoToArea returns before building anything.
int32_t Navigator::CurrentArea = Navigator::kNoArea;

Navigator::Navigator(CasinoRoom* room) : room(room)
{
    map = new Map(this);
    map->Show();
    prizePicture = new kelView;
    prizeLabel = new kelView;
    hiddenAnimation = new kelProp;
}

Navigator::~Navigator()
{
    ClearArea();
    delete std::exchange(map, nullptr);
    delete std::exchange(prizePicture, nullptr);
    delete std::exchange(prizeLabel, nullptr);
    delete std::exchange(hiddenAnimation, nullptr);
}

void Navigator::ClearArea()
{
    for (HotSpot* spot : hotSpots)
        delete spot;
    hotSpots.clear();
    for (kelProp* prop : ambientProps)
        delete prop;
    ambientProps.clear();
}

void Navigator::GoToArea(int32_t area, int32_t markOnMap)
{
    if (!IsKnownArea(area))
        area = LobbyArea::kEntrance;
    if (markOnMap)
        map->ShowArea(area);
    else if (area == CurrentArea)
        return;
    // The hidden spot's clicks must all fall within one visit, so the count starts again with each
    // area built.
    hiddenClicks = 0;
    hiddenAnimation->SetCycle(nullptr);
    hiddenAnimation->Hide();
    CurrentArea = area;
    // This can delete the very HotSpot whose click led here, so nothing of that spot may be used
    // from now on.
    ClearArea();
    prizePicture->Hide();
    prizeLabel->Hide();

    const LobbyArea& shown = LobbyArea::Find(area);
    room->SetPic(shown.background);
    BuildHotSpots(area);
    BuildAmbientProps(shown.firstAmbientView, shown.ambientCount);
    if (area == kGrandPrizeArea)
        ShowGrandPrize();
    map->MoveTo(kMapX, kMapY);
}

void Navigator::BuildHotSpots(int32_t area)
{
    const LobbyArea& shown = LobbyArea::Find(area);
    for (size_t index = 0; index < shown.spots.size(); ++index)
    {
        const HotSpotRecord& record = shown.spots[index];
        std::string caption = record.caption;
        if (record.kind == HotSpotRecord::kGrandPrizeDisplay)
            caption = StickerCaption(TheCasinoGame()->GetGrandPrize().stickerPrice);
        auto* spot =
            new HotSpot(this, record.kind, record.a, record.b, record.c, record.d, caption.c_str());
        // The area number doubles as the view with the spots' shapes, and the row index picks the
        // shape. At alpha 0 the spot is not seen, yet its hits still follow the shape's pixels.
        spot->SetView(area);
        spot->SetCel(static_cast<int32_t>(index));
        spot->SetPriority(kHotSpotPriority);
        spot->SetAlpha(0);
        spot->SetPixelHit(true);
        spot->Init();
        spot->SetCel(static_cast<int32_t>(index));
        spot->Show();
        hotSpots.push_back(spot);
    }
}

void Navigator::BuildAmbientProps(int32_t firstView, int32_t count)
{
    for (int32_t index = 0; index < count; ++index)
    {
        auto* prop = new kelProp;
        prop->SetView(firstView + index);
        prop->SetPriority(kAmbientPriority);
        prop->Init();
        // Props stay hidden until AnimateAmbient picks them.
        prop->Hide();
        ambientProps.push_back(prop);
    }
}

void Navigator::ShowGrandPrize()
{
    const GrandPrize& prize = TheCasinoGame()->GetGrandPrize();
    prizePicture->SetView(prize.firstPicture);
    prizePicture->SetPriority(kPrizePriority);
    prizePicture->Init();
    prizePicture->Show();
    const bool known =
        prize.kind >= 0 && prize.kind < static_cast<int32_t>(kPrizeLabelViews.size());
    // A kind outside the table gives view 0 instead of reading past the array.
    prizeLabel->SetView(known ? kPrizeLabelViews[prize.kind] : 0);
    prizeLabel->SetPriority(kPrizePriority);
    prizeLabel->Init();
    prizeLabel->Show();
}

void Navigator::EnterHotSpot(int32_t kind, int32_t a, int32_t b, int32_t c, int32_t d)
{
    switch (kind)
    {
        case HotSpotRecord::kDoor:
            return GoToArea(a, 1);
        case HotSpotRecord::kGame:
            return EnterGame(a, b, c, d);
        case HotSpotRecord::kLoanOffice:
            return room->OpenLoansWindow();
        case HotSpotRecord::kHiddenSpot:
            return ClickHiddenSpot(a, b);
        // The grand-prize display ends up here, so clicking it changes nothing.
        default:
            return;
    }
}

void Navigator::EnterGame(int32_t game, int32_t b, int32_t c, int32_t d)
{
    Game* casino = TheCasinoGame();
    switch (game)
    {
        case kBlackjack:
        case kCraps:
        case kPaiGow:
        case kRoulette:
            casino->SetTableStakes(b);
            return casino->RequestRoom(game);
        case kKeno:
            return casino->RequestRoom(kKeno);
        case kPoker:
            return EnterPokerRoom(b, c);
        case kSlots:
            // The settings go in ahead of the request so that they are in place for the room: {2,
            // 6, 3, 5, 1} sets machine 3, denomination 5 and the grand-prize flag.
            casino->SetSlotMachine(b);
            casino->SetSlotDenomination(c);
            casino->SetSlotGrandPrize(d);
            return casino->RequestRoom(kSlots);
        case kVideoPoker:
            casino->SetVideoPokerMachine(b);
            casino->SetVideoPokerDenomination(c);
            return casino->RequestRoom(kVideoPoker);
        default:
            return casino->RequestRoom(Game::kLobby);
    }
}

void Navigator::EnterPokerRoom(int32_t variant, int32_t stakes)
{
    Game* casino = TheCasinoGame();
    PlayerRecord* player = casino->GetPlayerRecord(0);
    if (casino->CountPlayers(1) > 1)
    {
        char question[256];
        // The length is bounded by the array, so a name that fills it without a terminator is not
        // read past its end.
        const std::string name(player->name, strnlen(player->name, sizeof player->name));
        std::snprintf(question, sizeof question, kTooManyPlayers, name.c_str());
        // Any answer but Yes leaves the seats and the player's record as they were.
        if (ShowMessageBox(nullptr, question, "Too Many Players",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
            return;
    }
    // Only seat 0 plays poker, so the other seats are reset even when no question was asked.
    for (int32_t seat = 1; seat < Game::kSeats; ++seat)
        casino->ResetSeat(seat);
    player->games[kPoker].SetWord(kPokerVariantOffset, static_cast<uint16_t>(variant));
    // The save follows the write above so that the stored record includes the chosen variant.
    casino->SavePlayerRecord(0);
    casino->SetTableStakes(stakes);
    casino->RequestRoom(kPoker);
}

void Navigator::ClickHiddenSpot(int32_t a, int32_t clicksNeeded)
{
    // The test is for equality, so with 15 clicks needed the 15th starts the animation and the
    // 16th does not. The count goes up even when the other conditions fail.
    if (++hiddenClicks != clicksNeeded || a != 1)
        return;
    hiddenAnimation->SetView(kHiddenAnimationView);
    hiddenAnimation->SetPriority(kHiddenAnimationPriority);
    if (!hiddenAnimation->IsInitialised())
        hiddenAnimation->Init();
    hiddenAnimation->SetCel(0);
    hiddenAnimation->Show();
    hiddenAnimation->SetCycle(new kelEndLoop);
}

void Navigator::AnimateAmbient()
{
    const auto count = static_cast<int32_t>(ambientProps.size());
    if (count == 0)
        return;
    for (kelProp* prop : ambientProps)
    {
        prop->SetCycle(nullptr);
        prop->Hide();
    }
    std::vector<bool> marked(ambientProps.size(), false);
    // An area with 18 props passes the bounds 1 and 6. At least 3 props are needed for the upper
    // bound to reach 1, and the smallest nonempty area in the tables has 5.
    const int32_t picks = RandomRange(1, count / 3);
    // The same prop may be drawn twice but is started once, so fewer may run than were picked.
    for (int32_t pick = 0; pick < picks; ++pick)
        marked[RandomBelow(static_cast<uint32_t>(count))] = true;
    for (size_t index = 0; index < marked.size(); ++index)
    {
        if (!marked[index])
            continue;
        kelProp* prop = ambientProps[index];
        prop->SetCel(0);
        prop->SetCyclePeriod(RandomRange(kLeastAmbientPeriod, kMostAmbientPeriod));
        prop->Show();
        prop->SetCycle(new kelEndLoop);
    }
}
