#pragma once

// A small casino table for the table kit's tests: two seats with their gamblers and two bet
// areas on the felt, in a room the game enters as a blackjack table (stakes 5: minimum 5,
// maximum 1,000), with placeholder pictures for the areas and the chips.

#include "casino/bank/BetArea.h"
#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/files/PlayerFile.h"
#include "casino/online/ORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"
#include "engine/platform/headless/RoomInput.h"
#include "games/RegisterGames.h"
#include "tests/engine/kel/TestResources.h"
#include "tests/support/HeadlessFixture.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace table_kit
{
constexpr int32_t kAreaView = 4900;
constexpr int32_t kChipView = 4901;
constexpr int32_t kAreaWidth = 60;
constexpr int32_t kAreaHeight = 40;
// The areas' right quarter is transparent: it lies inside the rectangle but is not the spot.
constexpr int32_t kAreaHoleFrom = 45;
constexpr int32_t kAreaX[2] = {100, 300};
constexpr int32_t kAreaY = 200;
constexpr int32_t kSeatX[2] = {40, 400};
constexpr int32_t kSeatY = 60;
constexpr int32_t kChipButtonSize = 30;

class TableRoom : public CasinoRoom
{
public:
    ~TableRoom() override
    {
        for (Gambler*& gambler : gamblers)
        {
            delete gambler;
            gambler = nullptr;
        }
    }

    // The seats' characters claim the game's seat records in seat order, as a table's do.
    void Init() override
    {
        CasinoRoom::Init();
        for (int32_t seat = 0; seat < 2; ++seat)
        {
            gamblers[seat] = new Gambler(seat);
            gamblers[seat]->SetCharacter(new BoardCharacter(kSeatX[seat], kSeatY));
            gamblers[seat]->GetBank()->LoadStartingAmount();
            auto* area = new BetArea;
            area->InitAt(kAreaView, kAreaX[seat], kAreaY, 10);
            area->Show();
            area->CreateBets(2, 1, kChipView, 1, 1);
            for (int32_t row = 0; row < 2; ++row)
                area->SetBetStackPosition(kAreaX[seat] + 10 + 20 * row, kAreaY + 30, row, 0);
            areas[seat] = area;
        }
    }

    BetAmountControls& Controls() { return *GetChipControls(); }

    Gambler* GetCurrentGambler() override { return current; }
    Gambler* GetGamblerOfCharacter(BoardCharacter* character) override
    {
        for (Gambler* gambler : gamblers)
            if (gambler && gambler->GetCharacter() == character)
                return gambler;
        return nullptr;
    }
    Gambler* GetGambler(int32_t seat) override
    {
        return seat >= 0 && seat < 2 ? gamblers[seat] : nullptr;
    }
    Gambler* FindHumanGambler(const char* name) override
    {
        for (Gambler* gambler : gamblers)
            if (gambler && gambler->IsHuman() && std::string(gambler->GetName()) == name)
                return gambler;
        return nullptr;
    }
    void OnPlayerReset(Gambler*) override { ++playersReset; }
    int32_t IsBetKindOpen(int32_t) override { return open; }
    void OnBetPlaced() override { ++betsPlaced; }

    std::array<Gambler*, 2> gamblers{};
    std::array<BetArea*, 2> areas{};
    Gambler* current = nullptr;
    int32_t open = 1;
    int32_t betsPlaced = 0;
    int32_t playersReset = 0;
};

// Enters the room it is handed, numbered as asked.
class TableGame : public Game
{
public:
    void ChangeRoom(int32_t roomNumber) override
    {
        kelGame::ChangeRoom(roomNumber);
        room = next;
        next = nullptr;
        if (room)
            room->Init();
    }
    kelRoom* next = nullptr;
};

class TableKitTest : public test_support::HeadlessTest
{
protected:
    static constexpr int32_t kBlackjack = 0;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        RegisterGames();
        platform.SetDesktop({640, 480, 32});
        WritePictures();
    }

    void TearDown() override
    {
        TheORVOCore = nullptr;
        game.reset();
        HeadlessTest::TearDown();
    }

    void WritePictures()
    {
        std::vector<uint8_t> spot(kAreaWidth * kAreaHeight, 7);
        for (int32_t y = 0; y < kAreaHeight; ++y)
            for (int32_t x = kAreaHoleFrom; x < kAreaWidth; ++x)
                spot[y * kAreaWidth + x] = 0;
        tex::Picture area;
        AddCel(area, 0, PixelCel(kAreaWidth, kAreaHeight, spot));
        Write(kAreaView, area);
        tex::Picture chip;
        for (int32_t cel = 0; cel < 51; ++cel)
            AddCel(chip, 0, SolidCel(16, 6, static_cast<uint8_t>(1 + cel % 200)));
        Write(kChipView, chip);
        // The seats' name plaques, wide enough for a bank.
        tex::Picture plaque;
        AddCel(plaque, 0, SolidCel(122, 48, 5));
        Write(Plaque::kView, plaque);
        // The table's first four chip buttons, round: the corners of their squares are clear.
        std::vector<uint8_t> round(kChipButtonSize * kChipButtonSize, 9);
        for (int32_t corner : {0, kChipButtonSize - 1, kChipButtonSize * (kChipButtonSize - 1),
                               kChipButtonSize * kChipButtonSize - 1})
            round[corner] = 0;
        for (int32_t view : {1016, 1017, 1018, 1019})
        {
            tex::Picture button;
            for (int32_t look = 0; look < 4; ++look)
                AddCel(button, 0, PixelCel(kChipButtonSize, kChipButtonSize, round));
            Write(view, button);
        }
    }

    // The placeholder packages the build writes, under the pictures a test writes loose.
    void CopyPlaceholderArt()
    {
        std::filesystem::copy_file(std::filesystem::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                                   folder.Path() / "VELMORA.PRF",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    void Write(int32_t number, const tex::Picture& picture)
    {
        WriteFile((folder.Path() / "resource" / (std::to_string(number) + ".tex")).string(),
                  picture.Encode());
    }

    // The table, entered as room `roomNumber`.
    TableRoom& Enter(int32_t roomNumber = kBlackjack)
    {
        Casino();
        auto* table = new TableRoom;
        game->next = table;
        game->RequestRoom(roomNumber);
        RunOneFrame(*game);
        return *table;
    }

    // Before the table is entered: seat `seat` is a human player of that name with that bank,
    // kept in the player file of that number.
    void PlanHuman(int32_t seat, const char* name, const Money& bank, int32_t fileNumber)
    {
        PlayerRecord& record = *game->GetPlayerRecord(seat);
        record.seatKind = PlayerRecord::kHuman;
        record.characterKind = PlayerRecord::kHumanCharacter;
        std::snprintf(record.name, sizeof record.name, "%s", name);
        std::snprintf(record.fileName, sizeof record.fileName, "user%d.log", fileNumber);
        record.bank = bank;
        game->SavePlayerRecord(seat);
    }

    TableGame& Casino()
    {
        if (!application)
            MakeApplication<test_support::ResourceLoopApplication>();
        if (!game)
        {
            game = std::make_unique<TableGame>();
            TheGame = game.get();
        }
        return *game;
    }

    // The bank in the player's file; -1 dollars when there is no file.
    Money FileBank(const char* name)
    {
        PlayerRecord record;
        if (PlayerFile::Find(name, record).empty())
            return MakeMoney(-1, 0);
        return record.bank;
    }

    // A click of the left or right button at a point of the base plane.
    void Click(TableRoom& table, int32_t x, int32_t y, int32_t button = kelEvent::kLeftButton)
    {
        ClickAt(table, table.GetBasePlane(), x, y, button);
    }

    void ClickArea(TableRoom& table, int32_t seat, int32_t button = kelEvent::kLeftButton)
    {
        Click(table, kAreaX[seat] + 5, kAreaY + 5, button);
    }

    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (const auto& box : platform.GetBoxes())
            captions.push_back(box.caption);
        return captions;
    }

    std::unique_ptr<TableGame> game;
};
} // namespace table_kit
