#include "tools/poker-strength/StrengthTable.h"

#include "casino/dialogs/CreditCardDialog.h"
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/Game.h"
#include "engine/platform/Random.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/headless/RoomInput.h"
#include "engine/platform/headless/SteppedApplication.h"
#include "games/poker/room/BaseballMatchDialog.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/DiscardDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerDealersChoiceDialog.h"
#include "games/poker/room/PokerDeclareHiLoDialog.h"
#include "games/poker/room/PokerSimpleDeclareHiLoDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/room/TrashDiscardDialog.h"
#include "games/poker/room/TrashPassDialog.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "tools/poker-strength/StrengthSeating.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

namespace
{
constexpr int32_t kPokerRoom = 4;
constexpr int32_t kEnterFrameLimit = 20'000;
constexpr uint8_t kEnter = 13;

// The player file is written safely after every hand, flushed to the disk each time: in memory
// that costs nothing, where a disk would spend most of the run waiting.
std::filesystem::path MakeFolder()
{
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path parent =
        std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    std::string pattern = (parent / "tavrin-strength-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}

// The player in the human's chair: an ordinary bank and every option that costs frames off.
void PlanPlayer(Game& game)
{
    PlayerRecord& record = *game.GetPlayerRecord(0);
    record.seatKind = PlayerRecord::kHuman;
    record.characterKind = PlayerRecord::kHumanCharacter;
    std::snprintf(record.name, sizeof record.name, "%s", "Caller");
    std::snprintf(record.fileName, sizeof record.fileName, "%s", "user1.log");
    record.bank = MakeMoney(StrengthTable::kBank, 0);
    record.animations = 0;
    record.backgroundAudio = 0;
    record.soundEffects = 0;
    record.speech = 0;
    record.speedDelay = 0;
    record.tutorial.fill(0);
    game.SavePlayerRecord(0);
}
} // namespace

StrengthTable::StrengthTable(const std::filesystem::path& programFolder, uint32_t seed)
    : folder(MakeFolder()), previousFolder(std::filesystem::current_path())
{
    // Without the package the room runs with no pictures at all, which saves decoding them.
    std::error_code noPackage;
    if (!programFolder.empty())
        std::filesystem::copy_file(programFolder / "VELMORA.PRF", folder / "VELMORA.PRF",
                                   noPackage);
    std::ofstream(folder / "VELMORA.INI") << "[Settings]\nGamma=1\n";
    ProgramFolder = folder.string() + "/";
    std::filesystem::current_path(folder);
    SetPlatform(&platform);
    platform.SetDesktop({640, 480, 32});
    SetClockSeed(seed);
    application = std::make_unique<SteppedApplication>();
    game = std::make_unique<Game>();
    TheGame = game.get();
}

StrengthTable::~StrengthTable()
{
    game.reset();
    TheGame = nullptr;
    application.reset();
    SetPlatform(nullptr);
    SetClockSeed(std::nullopt);
    ProgramFolder.clear();
    std::filesystem::current_path(previousFolder);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

bool StrengthTable::Enter(int32_t gameId, int32_t computerChairs)
{
    chairs = computerChairs;
    game->SetTournamentPlay(0);
    PlanPlayer(*game);
    game->GetGameBlock(kPokerRoom, 0)->SetWord(4, static_cast<uint16_t>(gameId));
    game->SetTableStakes(kStakes);
    game->RequestRoom(kPokerRoom);
    for (int32_t frame = 0; frame < kEnterFrameLimit; ++frame)
    {
        room = dynamic_cast<RoomPoker*>(game->GetRoom());
        if (room && room->GetTable() && DealShown())
            break;
        RunOneFrame();
    }
    if (!room || !room->GetTable() || !DealShown())
        return false;
    // Fewer chairs: the highest ones stay open.
    if (chairs < PokerGame::kSeats - 1)
        Table().SeatComputerPlayers(PokerGame::kSeats - 1 - chairs);
    return true;
}

PokerGame& StrengthTable::Table() const
{
    return *room->GetTable();
}

int32_t StrengthTable::BigBlind() const
{
    return Table().GetSmallBet();
}

bool StrengthTable::DealShown() const
{
    return room->GetDealDialog() && room->GetDealDialog()->IsShown();
}

void StrengthTable::RunOneFrame()
{
    const uint32_t before = platform.GetFramesRun();
    while (platform.GetFramesRun() == before)
        game->RunFrame();
}

// Each computer chair takes its personality for the hand; one that changes hands is a new
// player there, so what the others had seen of that chair is forgotten.
void StrengthTable::Seat(int64_t hand, Hand& result)
{
    PokerGame& table = Table();
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        PokerPlayer& seat = *table.GetSeat(chair);
        seat.SetMoney(kBank);
        if (seat.GetKind() == PokerPlayer::kHumanSeat)
            result.personality[static_cast<size_t>(chair)] = 0;
        else if (seat.GetKind() != PokerPlayer::kComputer)
            result.personality[static_cast<size_t>(chair)] = -1;
        else
        {
            const int32_t personality = StrengthSeating::PersonalityAt(hand, chair);
            if (seat.GetPersonality() != personality)
            {
                seat.LoadPersonality(personality);
                table.ClearObservationsOf(chair);
            }
            result.personality[static_cast<size_t>(chair)] = personality;
        }
    }
}

StrengthTable::Hand StrengthTable::PlayHand(int64_t hand)
{
    Hand result;
    Seat(hand, result);
    PokerGame& table = Table();
    std::array<int64_t, 8> before{};
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        before[static_cast<size_t>(chair)] = table.GetSeat(chair)->GetMoney();
    Type('D');
    if (room->GetDealersChoiceDialog()->IsShown())
        Type(kEnter);
    while (!DealShown() || result.frames == 0)
    {
        if (result.frames >= kHandFrameLimit)
        {
            result.finished = false;
            break;
        }
        AnswerHuman();
        RunOneFrame();
        ++result.frames;
    }
    // A bank two chairs share is counted once, as the table counts its money.
    std::set<const GamblersBank*> banks;
    int64_t net = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const PokerPlayer& seat = *table.GetSeat(chair);
        result.won[static_cast<size_t>(chair)] =
            seat.GetMoney() - before[static_cast<size_t>(chair)];
        if (banks.insert(seat.GetBank()).second)
            net += result.won[static_cast<size_t>(chair)];
    }
    result.callerFolded = table.GetSeat(PokerGame::kHumanSeat)->GetStatus() == PokerPlayer::kFolded;
    result.whole = net == 0 && table.GetPot().GetPotTotal() == 0;
    return result;
}

void StrengthTable::AnswerHuman()
{
    if (!room->GetTable() || AnswerCasino())
        return;
    if (room->GetMakePlayDialog()->IsShown())
        Type('C');
    else if (room->GetDiscardDialog()->IsShown())
    {
        room->GetDiscardDialog()->ApplyHints();
        Type(kEnter);
    }
    else if (room->GetBetDialog()->IsShown() || room->GetDeclareDialog()->IsShown())
        Type(kEnter);
    // Matching the pot is Baseball's call: the dialog has no default, and folding is not
    // this chair's to do.
    else if (room->GetBaseballMatchDialog()->IsShown())
        Type('M');
    else
        AnswerHouseRules();
}

// A win big enough earns the player a credit card: the casino's dialog is taken with Enter.
bool StrengthTable::AnswerCasino()
{
    auto* modal = dynamic_cast<CreditCardDialog*>(game->GetRoom()->GetModalPlane());
    if (!modal)
        return false;
    TypeAt(*game->GetRoom(), kEnter, modal);
    return true;
}

// Pass the Trash and the simple declaration have no default that closes them: the first three
// cards are passed, the first two thrown away with the rest turned up in order, and high is
// declared.
void StrengthTable::AnswerHouseRules()
{
    if (room->GetTrashPassDialog()->IsShown())
    {
        for (uint8_t key : {uint8_t{'1'}, uint8_t{'2'}, uint8_t{'3'}, kEnter})
            Type(key);
    }
    else if (room->GetTrashDiscardDialog()->IsShown())
    {
        TrashDiscardDialog& dialog = *room->GetTrashDiscardDialog();
        Type('1');
        Type('2');
        Type('N');
        for (int32_t button = 0; button < 7; ++button)
            if (!dialog.IsDiscarded(button))
                Type(static_cast<uint8_t>('1' + button));
        Type('N');
    }
    else if (room->GetSimpleDeclareDialog()->IsShown())
    {
        PokerSimpleDeclareHiLoDialog& dialog = *room->GetSimpleDeclareDialog();
        const auto& rect = dialog.GetButton(1)->GetRect();
        ClickAt(*game->GetRoom(), &dialog, rect.left + 4, rect.top + 4);
        Type(kEnter);
    }
}

void StrengthTable::Type(uint8_t key)
{
    TypeAt(*game->GetRoom(), key);
}
