/*
 * Runs one seat at the table: its portrait, name plaque, picture button and voice, and the remarks
 * its character makes. The constructor builds the parts and ties the seat to a player record,
 * which later changes of character keep up to date. RefreshPortrait puts the portrait on screen
 * and gives the body its CharacterScript; until then a request to speak only hands the waiting
 * script its ticks. A remark goes from a situation number to a sync number in a speech pack, then
 * to a line picked through the situation cache, and finally to that script.
 */
#include "casino/characters/BoardCharacter.h"

#include "casino/characters/Attitude.h"
#include "casino/characters/BoardCharacterChanger.h"
#include "casino/characters/CharacterScript.h"
#include "casino/characters/CharacterTables.h"
#include "casino/characters/ComputerCharacterRecord.h"
#include "casino/characters/Plaque.h"
#include "casino/characters/ShadowBlinkScript.h"
#include "casino/characters/SpeechPack.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelCycle.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelRailCycle.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelSyncData.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resource.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/VApplication.h"

#include <array>
#include <cstring>
#include <string_view>

// When not 0, a human whose name is in kSpecialPortraits may get that entry's view; see
// ShowHumanPortrait for the pictures it applies to.
int32_t SpecialPortraits = 0;

namespace
{
constexpr int32_t kRightHalf = 320;
constexpr int32_t kPlaqueOffsetX = -11;
constexpr int32_t kPlaqueOffsetY = 80;
// Where a badge stands from the plaque's place, and how far in front of the plaque.
constexpr int32_t kBadgeX = 90;
constexpr int32_t kBadgeY = -12;
constexpr int32_t kBadgePriority = 200;
// Added to a picture number to form the portrait code, so picture -1 asks for code 9 and picture 0
// for code 10.
constexpr int32_t kFirstPortraitCode = 10;
constexpr int32_t kHighestSpecialPicture = 1;
constexpr const char* kOpenSeatText = "Open";

// The voice's pan by the seat's side of the table.
constexpr int32_t kLeftPanBelowX = 150;
constexpr int32_t kRightPanAboveX = 400;
constexpr int32_t kPanLeft = 10922;
constexpr int32_t kPanCentre = 32768;
constexpr int32_t kPanRight = 54612;

struct SeatDefault
{
    int32_t seatX;
    int32_t character;
};
// Matched by the exact x of the seat: 138 gives character 1, while 139 matches nothing and gives
// character 0.
constexpr std::array<SeatDefault, 3> kSeatDefaults{{{5, 4}, {138, 1}, {531, 6}}};

struct SpecialPortrait
{
    std::string_view name;
    int32_t view;
};
constexpr std::array<SpecialPortrait, 22> kSpecialPortraits{{
    {"Orlan Vesk", 1606},   {"Maribel Tosk", 1607}, {"Dunmore Ash", 1608}, {"Fenna Quill", 1609},
    {"Harlo Brise", 1610},  {"Ysolde Marr", 1611},  {"Teodor Lune", 1612}, {"Calla Wren", 1613},
    {"Bastian Orme", 1614}, {"Nerys Hale", 1615},   {"Ivo Stroud", 1616},  {"Petra Lisk", 1617},
    {"Emrys Dane", 1618},   {"Solveig Ayr", 1619},  {"Rufus Keel", 1620},  {"Alda Voss", 1621},
    {"Gideon Pry", 1622},   {"Linnea Cray", 1623},  {"Marek Tull", 1624},  {"Oona Fell", 1625},
    {"Silas Brenn", 1626},  {"Wilda Rook", 1434},
}};

// Situations 0 to 116 of the card and dice tables; -1 has no lines.
constexpr std::array<int32_t, 117> kTableSituations{
    532,    534,    536,    537,    539,    543,    547,    549,    551,    553,    555,    556,
    557,    562,    564,    568,    572,    576,    580,    581,    582,    583,    -1,     584,
    585,    586,    587,    588,    589,    590,    591,    592,    593,    594,    595,    596,
    597,    598,    599,    600,    601,    602,    607,    612,    615,    618,    620,    622,
    627,    632,    636,    640,    642,    644,    647,    650,    653,    656,    661,    666,
    671,    676,    678,    680,    682,    687,    692,    694,    699,    704,    706,    708,
    710,    711,    712,    715,    718,    721,    724,    726,    728,    730,    732,    733,
    100734, 100747, 100756, 100758, 100762, 100766, 100768, 100769, 100771, 100773, 100777, 100781,
    100783, 100785, 100787, 100789, 0,      50,     100,    150,    350,    450,    500,    550,
    950,    1000,   1150,   1200,   1850,   1900,   1950,   2100,   2150};
// Situations 200 to 240 of the poker table.
constexpr std::array<int32_t, 41> kPokerSituations{
    0,   50,  75,  100,  125,  150,  200,  225,  250,  275,  300,  325,  350, 375,
    400, 425, 450, 475,  500,  550,  575,  600,  625,  675,  700,  750,  800, 825,
    850, 875, 975, 1000, 1025, 1050, 1075, 1100, 1125, 1400, 1425, 1450, 1475};
// Situations 300 to 341, read from whichever pack is open.
constexpr std::array<int32_t, 42> kSharedSituations{
    0,   5,   10,  15,  18,  23,  26,  31,  34,  39,  42,  45,  48,  51,
    54,  100, 110, 120, 130, 140, 145, 150, 155, 160, 165, 170, 175, 180,
    185, 190, 195, 200, 205, 210, 215, 220, 225, 230, 233, 238, 241, 246};

// One block of consecutive situations. The position of the block in kSituationRanges also picks
// the entry of speechBases, so the order of the blocks must agree with the character record.
struct SituationRange
{
    int32_t first;
    const int32_t* offsets;
    int32_t count;
};
constexpr std::array<SituationRange, 3> kSituationRanges{{
    {0, kTableSituations.data(), static_cast<int32_t>(kTableSituations.size())},
    {200, kPokerSituations.data(), static_cast<int32_t>(kPokerSituations.size())},
    {300, kSharedSituations.data(), static_cast<int32_t>(kSharedSituations.size())},
}};
constexpr int32_t kFirstNumberedSituation = 400;

// Two partners of the first kind, then two of the second; 101 and 200 name nobody.
constexpr std::array<std::array<int32_t, 4>, Character::kComputerCharacters> kPartners{{
    {200, 101, 1, 101},
    {200, 101, 200, 101},
    {101, 101, 4, 200},
    {0, 200, 200, 200},
    {200, 101, 101, 101},
    {200, 101, 200, 101},
    {4, 101, 0, 101},
    {1, 101, 200, 101},
    {200, 101, 101, 101},
    {200, 101, 200, 101},
}};
// Situations that a seated partner may answer. None of the answers LetPartnerAnswer can give (2,
// 3, 7, 8, 18, 19) is listed here, so an answer never sets off another one.
constexpr std::array<int32_t, 6> kAnsweredSituations{0, 5, 16, 20, 24, 28};

// Indices into the gesture table: the view for each side, then the SYNC.
struct Gesture
{
    int32_t situation;
    int32_t leftView;
    int32_t rightView;
    int32_t sync;
};
constexpr std::array<Gesture, 6> kGestureTable{{
    {100, 0, 1, 8},
    {101, 2, 3, 9},
    {115, 2, 3, 9},
    {116, 2, 3, 9},
    {102, 4, 3, 9},
    {103, 6, 7, 11},
}};

constexpr uint32_t kSpeakDraws = 256;
constexpr int32_t kCommonLines = 5;
constexpr uint32_t kPartnerDraws = 4;

PlayerRecord* SeatRecord(int32_t seat)
{
    Game* game = TheCasinoGame();
    return game ? game->GetPlayerRecord(seat) : nullptr;
}

// A kind the seat can show: a computer character, the human or an open seat; anything else is
// computer character 0.
int32_t CheckedKind(int32_t kind)
{
    const bool known = (kind >= 0 && kind < Character::kComputerCharacters) ||
                       kind == Character::kHuman || kind == Character::kOpenSeat;
    return known ? kind : 0;
}

// The range is checked before the value is narrowed to 8 bits; anything outside it becomes -1.
int8_t CheckedPicture(int32_t picture)
{
    return static_cast<int8_t>(picture >= -1 && picture < kPortraitPictures ? picture : -1);
}

// Copies at most kNameSize - 1 characters and always ends the name, so the target needs room for
// kNameSize. An overlong name is cut.
void CopyNameInto(char* to, const char* from)
{
    const size_t length = strnlen(from, BoardCharacter::kNameSize - 1);
    std::memmove(to, from, length);
    to[length] = '\0';
}

// The first record of the eight seats that `wanted` accepts.
template <typename Wanted> PlayerRecord* FirstRecord(Wanted wanted)
{
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
        if (PlayerRecord* record = SeatRecord(seat); record && wanted(*record))
            return record;
    return nullptr;
}

// The cycler, when it can end, wakes whoever waits for it.
void EndCycler(kelProp* prop)
{
    if (kelCycle* cycler = prop->GetCycle())
        cycler->EndCycle();
}

} // namespace

// On-line, or when a human's record is still unclaimed, the seat becomes the human's; otherwise it
// stays open in a room played alone, or takes the character that belongs to its place. Setup has
// to come first, because ClaimSeatRecord uses the kind and the plaque it makes.
BoardCharacter::BoardCharacter(int32_t x, int32_t y) : Character(kOpenSeat)
{
    const bool humanWanted =
        TheORVOCore ||
        FirstRecord([](const PlayerRecord& record)
                    { return record.seatKind == PlayerRecord::kHuman && !record.character; });
    const Game* game = TheCasinoGame();
    int32_t wanted = kSeatDefault;
    if (humanWanted)
        wanted = kHuman;
    else if (game && game->PlaysAlone(game->GetCurrentRoomNumber()))
        wanted = kOpenSeat;
    Setup(x, y, wanted);
    ClaimSeatRecord(humanWanted);
}

// A seat record never keeps naming a character that is gone.
BoardCharacter::~BoardCharacter()
{
    // Each pass clears the first record found, so the loop ends once no seat points here, even if
    // several did.
    while (PlayerRecord* record = LinkedRecord())
        record->character = nullptr;
    delete portraitButton;
    delete plaque;
    SpeechPack::Close();
}

// On-line the first open record is taken and turned into a human's. Off-line the record must be
// unclaimed and of the matching kind: the human's, or an open one that a computer character then
// fills. If no record fits, the character stays without one and later updates do nothing.
void BoardCharacter::ClaimSeatRecord(int32_t humanWanted)
{
    if (TheORVOCore)
    {
        if (PlayerRecord* record = FirstRecord(
                [](const PlayerRecord& seat) { return seat.seatKind == PlayerRecord::kOpenSeat; }))
        {
            record->seatKind = PlayerRecord::kHuman;
            record->characterKind = kind;
            record->character = this;
        }
        return;
    }
    const uint8_t seatKind = humanWanted ? PlayerRecord::kHuman : PlayerRecord::kOpenSeat;
    PlayerRecord* record = FirstRecord([seatKind](const PlayerRecord& seat)
                                       { return seat.seatKind == seatKind && !seat.character; });
    if (!record)
        return;
    record->character = this;
    // For a human the record is the source and the character copies name and picture from it. For
    // a computer character it is the other way round: the name goes into the record below.
    if (humanWanted)
    {
        CopyNameInto(nameBuffer, record->name);
        SetName(nameBuffer);
        picture = CheckedPicture(record->picture);
        plaque->SetName(GetName());
        return;
    }
    // An open seat is linked and its kind noted, but the record's name and seat kind stay as they
    // were.
    record->characterKind = kind;
    if (kind == kOpenSeat)
        return;
    CopyNameInto(record->name, GetName());
    record->seatKind = PlayerRecord::kComputer;
}

// The position and the side are set first, because the default character depends on seatX and the
// loaded placement on the side. The face offsets are cleared before loading, since a computer
// character's record then fills them in.
void BoardCharacter::Setup(int32_t x, int32_t y, int32_t newKind)
{
    seatX = x;
    seatY = y;
    faceOffsetX = 0;
    faceOffsetY = 0;
    seatFlags = x >= kRightHalf ? kRightHandSeat : 0;
    faceProp->Init();
    bodyProp->Init();
    bodyProp->MoveTo(x, y);
    ClearHabits();
    kind = CheckedKind(newKind == kSeatDefault ? GetDefaultCharacter() : newKind);
    if (kind != kHuman && kind != kOpenSeat)
        LoadComputerCharacter(kind);
    picture = -1;
    nameBuffer[0] = '\0';
    if (kind == kHuman)
        TakeSeatZeroName();
    else if (kind == kOpenSeat)
        SetName(nullptr);

    plaque = new Plaque(this);
    plaque->MoveTo(bodyProp->GetX() + kPlaqueOffsetX, bodyProp->GetY() + kPlaqueOffsetY);
    plaque->SetView(Plaque::kView);
    plaque->SetCel(0);
    plaque->SetPriority(bodyProp->GetPriority() + 1);
    plaque->Init();
    plaque->SetName(kind == kOpenSeat ? kOpenSeatText : GetName());

    portraitButton = new BoardCharacterChanger(this);
    portraitButton->SetSize(BoardCharacterChanger::kWidth, BoardCharacterChanger::kHeight);
    portraitButton->MoveTo(x, y);
    portraitButton->SetPriority(1);
    portraitButton->Init();
    portraitButton->Enable();

    voice = new kelSound;
    voice->SetAlways(true);
    // Repeats the moves above, now with the face offset, and sets the voice's pan. It uses the
    // plaque, the button and the voice without checking them, so all three must exist by now.
    SetPosition(x, y);
    situationCache.Clear();
}

// Without a record for seat 0 the name already in nameBuffer stays; without a game the picture
// becomes -1.
void BoardCharacter::TakeSeatZeroName()
{
    if (const PlayerRecord* record = SeatRecord(0))
        CopyNameInto(nameBuffer, record->name);
    SetName(nameBuffer);
    const Game* game = TheCasinoGame();
    picture = CheckedPicture(game ? game->GetLocalPicture() : -1);
}

void BoardCharacter::ClearHabits()
{
    habitCount = 0;
    habitViewsLeft.fill(0);
    habitViewsRight.fill(0);
    habitSyncs.fill(0);
}

void BoardCharacter::ClearIdle()
{
    idleSync = 0;
    idleFaceViewLeft = 0;
    idleFaceViewRight = 0;
}

// Fills the habits, speech bases, gestures and views from the character's resource, whose numbers
// start at 1: character 0 reads resource 1. Only the fields change here; the new views appear with
// the next RefreshPortrait.
void BoardCharacter::LoadComputerCharacter(int32_t character)
{
    if (character < 0 || character >= kComputerCharacters)
        character = 0;
    ComputerCharacterRecord record;
    ResourceManager* manager = TheApplication ? TheApplication->GetResourceManager() : nullptr;
    Resource* resource = manager ? manager->Get(kResourceComputerPlayer, character + 1) : nullptr;
    const bool read = resource && record.Read(static_cast<const uint8_t*>(resource->GetData()),
                                              resource->GetSize());
    // Released only after Read, which works on the resource's own bytes; from here on the local
    // record is used.
    if (resource)
        manager->Release(resource);
    if (!read)
    {
        DebugPrint("Computer character %d has no usable record.\n", character);
        // A failed read may have filled some fields, so the record starts afresh and gets only the
        // character's default name.
        record = ComputerCharacterRecord{};
        GetCharacterDefaultName(character, record.name);
    }
    idleSync = record.idleSync;
    idleFaceViewLeft = record.idleFaceViews[0];
    idleFaceViewRight = record.idleFaceViews[1];
    habitCount = record.habitCount;
    habitViewsLeft = record.habitViews[0];
    habitViewsRight = record.habitViews[1];
    habitSyncs = record.habitSyncs;
    speechBases = record.speechBases;
    gestures = record.gestures;
    // Left and right seats have their own views and face offsets; entry 1 is the right-hand side.
    const ComputerCharacterRecord::Placement& placement =
        record.placements[IsRightHandSeat() ? 1 : 0];
    bodyView = placement.bodyView;
    faceView = placement.faceView;
    faceOffsetX = placement.faceOffsetX;
    faceOffsetY = placement.faceOffsetY;
    faceProp->MoveTo(seatX + faceOffsetX, seatY + faceOffsetY);
    SetName(record.name);
}

// Changes who sits here and updates the plaque and the seat record at once, but leaves the
// portrait on screen alone; RefreshPortrait must follow to show the new one. An unknown kind
// becomes computer character 0.
void BoardCharacter::SetCharacter(int32_t newKind, int32_t keepName)
{
    kind = CheckedKind(newKind == kSeatDefault ? GetDefaultCharacter() : newKind);
    if (kind == kHuman)
    {
        ClearIdle();
        faceOffsetX = 0;
        faceOffsetY = 0;
        faceProp->MoveTo(seatX, seatY);
        ClearHabits();
        // With `keepName` both the name and the picture stay, since TakeSeatZeroName would replace
        // the two together.
        if (!keepName)
            TakeSeatZeroName();
    }
    else if (kind == kOpenSeat)
    {
        ClearIdle();
        ClearHabits();
        picture = -1;
        SetName(nullptr);
        if (plaque)
            plaque->RemoveTurnMarker();
    }
    else
        LoadComputerCharacter(kind);
    if (plaque)
    {
        plaque->SetView(Plaque::kView);
        plaque->SetName(GetName());
    }
    UpdateSeatRecord();
}

// Searches the seats on every call instead of keeping a pointer, so it follows any change in the
// records. Null when no record names this character.
PlayerRecord* BoardCharacter::LinkedRecord() const
{
    return FirstRecord([this](const PlayerRecord& seat) { return seat.character == this; });
}

void BoardCharacter::UpdateSeatRecord()
{
    PlayerRecord* record = LinkedRecord();
    if (!record)
        return;
    CopyNameInto(record->name, GetName());
    record->characterKind = kind;
    if (kind == kHuman)
        record->seatKind = PlayerRecord::kHuman;
    else if (kind == kOpenSeat)
        record->seatKind = PlayerRecord::kOpenSeat;
    else
        record->seatKind = PlayerRecord::kComputer;
}

// Draws the seat afresh for its current kind. The cyclers are ended first, so that scripts waiting
// for them wake before the views change.
void BoardCharacter::RefreshPortrait()
{
    ShowPortrait();
    EndCycler(bodyProp);
    EndCycler(faceProp);
    // The body's script is made once and kept over later refreshes; Hide removes it, and the next
    // refresh makes a new one.
    if (!bodyProp->GetScript())
        bodyProp->SetScript(new CharacterScript(this, kelNow()));
    faceProp->SetScript(nullptr);
    HidePortrait();
    if (kind == kHuman)
        ShowHumanPortrait();
    else if (kind != kOpenSeat)
    {
        bodyProp->SetView(bodyView);
        bodyProp->SetCel(0);
        faceProp->SetView(faceView);
        faceProp->SetCel(0);
    }
    if (kind != kOpenSeat)
    {
        bodyProp->Show();
        faceProp->Show();
    }
    plaque->Show();
    portraitButton->Show();
    // When face and body share a view, cel 0 belongs to the face and the last cel to the body.
    // GetBodyRestCel follows the same rule.
    if (faceView == bodyView)
        bodyProp->SetCel(bodyProp->GetLastCel());
}

void BoardCharacter::ShowHumanPortrait()
{
    const int32_t code = picture + kFirstPortraitCode;
    const int32_t alternate = IsRightHandSeat() ? 1 : 0;
    bodyView = GetPortraitView(code, 1, alternate);
    const int32_t cel = GetPortraitCel(code, 1, alternate);
    // Only pictures -1, 0 and 1 give way to a special view, and the name must match exactly. Any
    // higher picture is kept even for a listed name.
    if (SpecialPortraits && picture <= kHighestSpecialPicture)
        for (const SpecialPortrait& special : kSpecialPortraits)
            if (special.name == GetName())
                bodyView = special.view;
    bodyProp->SetView(bodyView);
    // On-line the portrait is one still cel without a face view. Off-line the last cel is the body
    // and the same view serves as the face, unless it has just one cel and so nothing to animate.
    if (TheORVOCore)
    {
        bodyProp->SetCel(cel);
        faceView = 0;
    }
    else
    {
        bodyProp->SetCel(bodyProp->GetLastCel());
        faceView = bodyProp->GetLastCel() != 0 ? bodyView : 0;
    }
    faceProp->SetView(faceView);
    faceProp->SetCel(0);
    faceProp->SetScript(new ShadowBlinkScript(ShadowBlinkScript::kBlinkSync));
}

void BoardCharacter::SetPicture(int32_t newPicture)
{
    picture = CheckedPicture(newPicture);
    RefreshPortrait();
}

// Moves all parts of the seat together and pans the voice: x 138 sounds from the left, 531 from
// the right, and 150 to 400 from the centre.
void BoardCharacter::SetPosition(int32_t x, int32_t y)
{
    seatX = x;
    seatY = y;
    bodyProp->MoveTo(x, y);
    portraitButton->MoveTo(x, y);
    faceProp->MoveTo(x + faceOffsetX, y + faceOffsetY);
    plaque->MoveTo(x + kPlaqueOffsetX, y + kPlaqueOffsetY);
    plaque->PlaceFirstLineForMove();
    if (x < kLeftPanBelowX)
        voice->SetPosition(kPanLeft);
    else if (x > kRightPanAboveX)
        voice->SetPosition(kPanRight);
    else
        voice->SetPosition(kPanCentre);
}

void BoardCharacter::Hide(int32_t keepOpenPlaque)
{
    EndCycler(bodyProp);
    EndCycler(faceProp);
    // Without its script the character cannot speak: GetScript gives null and remarks are refused
    // until RefreshPortrait makes a new one.
    bodyProp->SetScript(nullptr);
    faceProp->SetScript(nullptr);
    HidePortrait();
    if (keepOpenPlaque)
    {
        // Off-line an open seat keeps its plaque, marked as open, while any other plaque is
        // hidden. With `keepOpenPlaque` 0 this step is skipped and the plaque is not touched here.
        if (kind == kOpenSeat && !TheORVOCore)
        {
            plaque->SetName(kOpenSeatText);
            plaque->SetSecondLine("");
        }
        else
            plaque->Hide();
    }
    portraitButton->Hide();
}

// The badge comes back hidden and the character keeps no pointer to it, so the caller has to show
// it and look after it.
kelView* BoardCharacter::MakePlaqueBadge(int32_t view) const
{
    auto* badge = new kelView;
    badge->InitAt(view, GetPlaqueX() + kBadgeX, GetPlaqueY() + kBadgeY,
                  (plaque ? plaque->GetPriority() : 0) + kBadgePriority);
    badge->Hide();
    return badge;
}

// Left-hand seats add half the plaque's width and right-hand seats do not. Before there is a
// plaque, the seat's own x stands in.
int32_t BoardCharacter::GetPlaqueX() const
{
    if (!plaque)
        return seatX;
    return IsRightHandSeat() ? plaque->GetX() : plaque->GetX() + plaque->GetWidth() / 2;
}

int32_t BoardCharacter::GetPlaqueY() const
{
    return plaque ? plaque->GetY() : seatY;
}

int32_t BoardCharacter::GetDefaultCharacter() const
{
    for (const SeatDefault& seat : kSeatDefaults)
        if (seat.seatX == seatX)
            return seat.character;
    return 0;
}

void BoardCharacter::SetTurnMarker(int32_t on)
{
    if (!plaque)
        return;
    if (on)
        plaque->ShowTurnMarker();
    else
        plaque->RemoveTurnMarker();
}

int32_t BoardCharacter::GetIdleFaceView() const
{
    return IsRightHandSeat() ? idleFaceViewRight : idleFaceViewLeft;
}

// A habit outside 0 to habitCount - 1 gives view 0, so callers may ask without checking the count
// first.
int32_t BoardCharacter::GetHabitView(int32_t habit) const
{
    const auto& views = IsRightHandSeat() ? habitViewsRight : habitViewsLeft;
    return habit >= 0 && habit < habitCount ? views[static_cast<size_t>(habit)] : 0;
}

int32_t BoardCharacter::GetHabitSync(int32_t habit) const
{
    return habit >= 0 && habit < habitCount ? habitSyncs[static_cast<size_t>(habit)] : 0;
}

int32_t BoardCharacter::GetBodyRestCel() const
{
    return faceView == bodyView ? bodyProp->GetLastCel() : 0;
}

// Null when the body has no script or one of another type; callers must check before using it.
CharacterScript* BoardCharacter::GetScript() const
{
    return dynamic_cast<CharacterScript*>(bodyProp->GetScript());
}

// Remarks.

int32_t BoardCharacter::GetSyncNumber(int32_t situation) const
{
    // Numbers from 400 up are sync numbers already and pass through unchanged, without a speech
    // base.
    if (situation >= kFirstNumberedSituation)
        return situation;
    for (size_t range = 0; range < kSituationRanges.size(); ++range)
    {
        const SituationRange& r = kSituationRanges[range];
        if (situation < r.first || situation >= r.first + r.count)
            continue;
        const int32_t offset = r.offsets[situation - r.first];
        // Situation 205 is entry 5 of the poker block, so it gives 150 + speechBases[1]. Situation
        // 22 holds -1 and has no lines, and a number between the blocks, such as 150, ends in the
        // -1 below.
        return offset < 0 ? -1 : offset + speechBases[range];
    }
    return -1;
}

// Also selects the speech pack for the situation, so counting can change which pack is open. 0
// stands for a negative situation as well as for one without lines.
int32_t BoardCharacter::CountLines(int32_t situation)
{
    if (situation < 0)
        return 0;
    ResourceManager* pack = SpeechPack::Select(situation, voice);
    const int32_t syncNumber = GetSyncNumber(situation);
    return syncNumber < 0 ? 0 : GetSyncEntryCount(syncNumber, pack);
}

int32_t BoardCharacter::GetSituationLineCount(int32_t situation)
{
    return CountLines(situation);
}

// Cleared first, so that a situation without a gesture does not inherit the last one. Situation
// 101 takes gestures[2] on the left or gestures[3] on the right, with gestures[9] as its SYNC.
void BoardCharacter::SetGesture(int32_t situation)
{
    gestureView = 0;
    gestureSync = 0;
    for (const Gesture& gesture : kGestureTable)
        if (gesture.situation == situation)
        {
            const int32_t view = IsRightHandSeat() ? gesture.rightView : gesture.leftView;
            gestureView = gestures[static_cast<size_t>(view)];
            gestureSync = gestures[static_cast<size_t>(gesture.sync)];
        }
}

// Decides whether to speak, which of the two situations to use, whether a partner speaks instead,
// and which line is said. On every path `caller` is given ticks or handed on with the remark, so a
// waiting script is not forgotten.
void BoardCharacter::DoLipSyncComplete(int32_t gameSpecificSituation, int32_t genericSituation,
                                       double chanceGeneric, double importance, kelScript* caller,
                                       int32_t wait)
{
    char gameName[Game::kGameNameSize] = {};
    if (const Game* game = TheCasinoGame())
        game->GetGameName(-1, gameName);
    DebugPrint("DoLipSyncComplete() called: game = %s, gameSpecificSituation = %d, "
               "genericSituation = %d, chanceGeneric = %lf, importance = %lf, caller = %p\n",
               gameName, gameSpecificSituation, genericSituation, chanceGeneric, importance,
               static_cast<void*>(caller));
    if (IsHuman())
        DebugPrint("  >>> WARNING: DoLipSyncComplete() called on a BOARD_HUMAN character!<<<\n");

    const double attitude = static_cast<double>(CurrentAttitude()) / kMostTalkative;
    // Importance 0.5 gives exactly the attitude; below that the chance falls to 0, above it rises
    // to 1. With attitude 8 of 16, importance 0.25 gives 0.25, 0.75 gives 0.75 and 1 gives 1, so a
    // remark of importance 1 is made whatever the attitude.
    const double chance = importance <= 0.5 ? 2 * importance * attitude
                                            : attitude + (1 - attitude) * (2 * importance - 1);
    const bool speaks = chance * kSpeakDraws >= RandomBelow(kSpeakDraws);

    int32_t situation = gameSpecificSituation;
    int32_t other = genericSituation;
    // Puts the generic situation first when there is no specific one, or when the draw falls
    // within `chanceGeneric`. The one not chosen stays in `other` as a fallback.
    if (gameSpecificSituation == -1 ||
        (genericSituation != -1 &&
         static_cast<double>(RandomBelow(kSpeakDraws)) / kSpeakDraws <= chanceGeneric))
        std::swap(situation, other);

    int32_t count = speaks ? CountLines(situation) : 0;
    // The first choice has no lines, so the other situation is tried before giving up.
    if (speaks && count == 0 && other != -1)
    {
        situation = other;
        count = CountLines(situation);
    }
    if (count == 0)
    {
        if (caller)
            caller->SetTicks(wait);
        return;
    }
    // In one case out of four a listed situation is offered to a partner. If one takes it, this
    // character stays silent and the partner's remark carries the caller; otherwise it goes on and
    // speaks itself.
    for (int32_t answered : kAnsweredSituations)
        if (situation == answered && RandomBelow(kPartnerDraws) == 0 &&
            LetPartnerAnswer(situation, caller, wait))
            return;
    bodyProp->SetCycle(nullptr);
    SetGesture(situation);
    // Less talkative characters are often held to the first five lines. With attitude 12 the draws
    // 12 to 15 do so, 4 in 16; with attitude 0 every draw does, and with 16 none.
    if (count > kCommonLines && CurrentAttitude() != kMostTalkative &&
        static_cast<int32_t>(RandomBelow(kMostTalkative)) >= CurrentAttitude())
        count = kCommonLines;
    const int32_t syncNumber = GetSyncNumber(situation);
    if (!GetScript())
    {
        // Before the first portrait refresh there is nothing to speak with.
        if (caller)
            caller->SetTicks(wait);
        return;
    }
    SpeechPack::Select(situation, voice);
    StartRemark(syncNumber, PickLine(syncNumber, count), caller, wait);
}

// Marks the line as heard straight after picking it, so that the next pick for this sync number
// can take it into account.
int32_t BoardCharacter::PickLine(int32_t syncNumber, int32_t count)
{
    const int32_t block = situationCache.FindBlock(syncNumber);
    const int32_t line = situationCache.PickLine(block, count);
    situationCache.MarkHeard(block, line);
    DebugPrint("DoLipSyncComplete() will play: syncGroup = %d, sync = %d\n", syncNumber, line);
    return line;
}

// Needs the body's CharacterScript; both callers check GetScript before they come here.
void BoardCharacter::StartRemark(int32_t syncNumber, int32_t line, kelScript* caller, int32_t wait)
{
    GetScript()->StartRemark(syncNumber, line, caller, wait, kelLiveTick());
}

// Gives 0 when this is no computer character or none of its partners is seated, and the caller
// then speaks for itself. Gives 1 once the partner has been asked.
int32_t BoardCharacter::LetPartnerAnswer(int32_t situation, kelScript* caller, int32_t wait)
{
    if (kind < 0 || kind >= kComputerCharacters)
        return 0;
    const Game* game = TheCasinoGame();
    std::array<BoardCharacter*, 4> seated{};
    bool any = false;
    for (size_t entry = 0; entry < seated.size(); ++entry)
    {
        const int32_t partner = kPartners[static_cast<size_t>(kind)][entry];
        if (partner >= 0 && partner < kComputerCharacters)
            seated[entry] = game ? game->FindComputerCharacter(partner) : nullptr;
        any = any || seated[entry];
    }
    if (!any)
        return 0;
    // Draws again until it hits a seated partner, which gives each filled entry the same chance.
    // The check above is what lets this loop end.
    uint32_t entry = RandomBelow(kPartnerDraws);
    while (!seated[entry])
        entry = RandomBelow(kPartnerDraws);
    int32_t answer = 2;
    if (situation == 5 || situation == 24)
        answer = 7;
    else if (situation == 16)
        answer = 18;
    // Partners in the last two entries use the next situation: for situation 16, entry 1 answers
    // with 18 and entry 2 with 19.
    if (entry >= 2)
        ++answer;
    // Both chances are 1, so the partner does not stay silent by the luck of the draw; `caller`
    // now waits for the partner's remark.
    seated[entry]->DoLipSyncComplete(-1, answer, 1.0, 1.0, caller, wait);
    return 1;
}

// Plays a given line without any draw, partner or line cache. The line goes to the script as it
// is, so it must be one the situation has. When nothing can be played, the caller gets 0 ticks.
void BoardCharacter::PlaySituationLine(int32_t situation, int32_t line, kelScript* caller)
{
    bodyProp->SetCycle(nullptr);
    const int32_t syncNumber = GetSyncNumber(situation);
    if (CountLines(situation) == 0 || !GetScript())
    {
        if (caller)
            caller->SetTicks(0);
        return;
    }
    SetGesture(situation);
    SpeechPack::Select(situation, voice);
    StartRemark(syncNumber, line, caller, 0);
}

// A rail cycle that is still busy is stopped by its own Stop; any other cycler is ended in the
// ordinary way, and without a cycler nothing happens.
void BoardCharacter::StopFaceCycle()
{
    if (auto* rail = dynamic_cast<kelRailCycle*>(faceProp->GetCycle()); rail && rail->IsBusy())
        rail->Stop();
    else
        EndCycler(faceProp);
}

// Stopping the face wakes the script; the pause set afterwards holds.
void BoardCharacter::StopTalking()
{
    StopFaceCycle();
    if (CharacterScript* script = GetScript())
        script->Interrupt();
}

// Acts only during a remark and leaves the script uninterrupted, unlike StopTalking, which stops
// the face in any case and then interrupts the script.
void BoardCharacter::StopLipSync()
{
    if (IsBusy())
        StopFaceCycle();
}

// Busy means inside a remark; a character without a script counts as idle.
int32_t BoardCharacter::IsBusy()
{
    const CharacterScript* script = GetScript();
    return script && script->IsInRemark() ? 1 : 0;
}
