#pragma once

// A casino game at a board room, with placeholder resources written as loose files: portraits,
// computer-character records, lip-sync timing and speech packs. Frames run one tick each.

#include "casino/characters/SpeechPack.h"
#include "casino/online/ORVO.h"
#include "casino/room/BoardRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/ResourceType.h"
#include "games/RegisterGames.h"
#include "tests/engine/kel/FakeSounder.h"
#include "tests/engine/kel/TestResources.h"
#include "tests/support/HeadlessFixture.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace character_test
{
// Lip-sync entries, each a rest cel and (cel, ticks) pairs; silent unless given a sound.
struct SyncEntry
{
    uint16_t restCel;
    std::vector<std::pair<uint16_t, uint16_t>> pairs;
    uint16_t sound = 0xFFFF;
};

inline tex::Bytes SyncBytes(const std::vector<SyncEntry>& entries)
{
    tex::Bytes bytes;
    tex::Put16(bytes, static_cast<uint16_t>(entries.size()));
    for (const SyncEntry& entry : entries)
    {
        tex::Put16(bytes, entry.sound);
        tex::Put16(bytes, entry.restCel);
        tex::Put16(bytes, static_cast<uint16_t>(entry.pairs.size()));
        for (const auto& [cel, ticks] : entry.pairs)
        {
            tex::Put16(bytes, cel);
            tex::Put16(bytes, ticks);
        }
    }
    return bytes;
}

// The fields of a CPLY record that the tests set; the rest stay 0.
struct CharacterData
{
    int32_t bodyLeft = 0, faceLeft = 0, offsetXLeft = 0, offsetYLeft = 0;
    int32_t bodyRight = 0, faceRight = 0, offsetXRight = 0, offsetYRight = 0;
    int32_t speechBases[3] = {0, 0, 0};
    int32_t idleSync = 0, idleFaceLeft = 0, idleFaceRight = 0;
    int32_t gestures[12] = {};
    int32_t habitCount = 0;
    std::vector<int32_t> habitViewsLeft, habitViewsRight, habitSyncs;
    std::string name;

    tex::Bytes Bytes() const
    {
        std::vector<int32_t> words(96, 0);
        const int32_t fixed[] = {bodyLeft,  faceLeft,  offsetXLeft,  offsetYLeft,
                                 bodyRight, faceRight, offsetXRight, offsetYRight};
        std::copy(std::begin(fixed), std::end(fixed), words.begin());
        std::copy(std::begin(speechBases), std::end(speechBases), words.begin() + 12);
        words[19] = idleSync;
        words[20] = idleFaceLeft;
        words[21] = idleFaceRight;
        std::copy(std::begin(gestures), std::end(gestures), words.begin() + 23);
        words[35] = habitCount;
        std::copy(habitViewsLeft.begin(), habitViewsLeft.end(), words.begin() + 36);
        std::copy(habitViewsRight.begin(), habitViewsRight.end(), words.begin() + 56);
        std::copy(habitSyncs.begin(), habitSyncs.end(), words.begin() + 76);
        tex::Bytes bytes;
        for (int32_t word : words)
        {
            tex::Put16(bytes, static_cast<uint16_t>(word));
            tex::Put16(bytes, static_cast<uint16_t>(static_cast<uint32_t>(word) >> 16));
        }
        bytes.push_back(static_cast<uint8_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        return bytes;
    }
};

// A picture of `cels` solid 10 x 10 cels.
inline tex::Picture Cels(int32_t cels)
{
    tex::Picture picture;
    picture.palette[1] = {200, 0, 0};
    for (int32_t cel = 0; cel < cels; ++cel)
        AddCel(picture, 0, SolidCel(10, 10, 1));
    return picture;
}

// A script that counts the times it is woken, and the tick of each.
class Listener : public kelScript
{
public:
    Listener() { ClearTimer(); }
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        wakes.push_back(TheGame->GetTick());
        ClearTimer();
    }
    bool Waiting() const { return wakes.empty(); }
    std::vector<uint32_t> wakes;
};

// With a sounder the test owns, or none.
class CharacterApplication : public test_support::ResourceLoopApplication
{
public:
    ~CharacterApplication() override { sounder = nullptr; }
    void SetSounder(Sounder* testSounder) { sounder = testSounder; }
};

class RoomGame : public Game
{
public:
    // Room 0 builds the blackjack table, whose seats would claim the records these tests set
    // up: it is entered as the least room, as a screen still to be built is.
    void ChangeRoom(int32_t roomNumber) override
    {
        Game::ChangeRoom(roomNumber == 0 ? kCreditsRoom : roomNumber);
    }

    void Enter(kelRoom* newRoom)
    {
        delete room;
        room = newRoom;
        room->Init();
    }
};

// What the seats ask of the casino room, recorded.
class RecordingRoom : public BoardRoom
{
public:
    Gambler* GetGamblerOfCharacter(BoardCharacter*) override { return gambler; }
    void ShowGamblerStatistics(BoardCharacter* character) override { calls.push_back("stats"); }
    void ShowPlayerBets(BoardCharacter* character) override
    {
        calls.push_back(character ? "bets" : "no bets");
    }
    void ClosePopUpPlane() override { calls.push_back("close"); }
    void EjectPlayer(BoardCharacter*, bool ping) override
    {
        calls.push_back(ping ? "ping" : "eject");
    }
    void OnPlaqueClicked(Gambler* clicked, int32_t, int32_t) override
    {
        calls.push_back(clicked == gambler ? "plaque" : "plaque of another");
    }

    Gambler* gambler = reinterpret_cast<Gambler*>(this);
    std::vector<std::string> calls;
};

class CharacterTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        RegisterGames();
        platform.SetDesktop({640, 480, 32});
        tex::Picture plaque;
        plaque.palette[1] = {90, 60, 20};
        AddCel(plaque, 0, SolidCel(120, 45, 1));
        Write(kResourceTex, 1046, plaque.Encode());
    }

    void TearDown() override
    {
        SpeechPack::Close();
        TheORVOCore = nullptr;
        game.reset();
        HeadlessTest::TearDown();
    }

    void Write(ResourceType type, int32_t number, const tex::Bytes& bytes,
               const std::string& pack = "")
    {
        const std::string name = std::to_string(number) + "." + ResourceExtension(type);
        WriteFile((folder.Path() / "resource" / pack / name).string(), bytes);
    }
    void WritePicture(int32_t number, int32_t cels)
    {
        Write(kResourceTex, number, Cels(cels).Encode());
    }
    void WriteCharacter(int32_t character, const CharacterData& data)
    {
        Write(kResourceComputerPlayer, character + 1, data.Bytes());
    }

    // The game at room `roomNumber` (a plain room the test's board room replaces).
    void Start(int32_t roomNumber = 0, int32_t attitude = 16, int32_t speech = 1)
    {
        MakeApplication<CharacterApplication>().SetSounder(withSounder ? &sounder : nullptr);
        game = std::make_unique<RoomGame>();
        TheGame = game.get();
        RunOneFrame(*game);
        game->RequestRoom(roomNumber);
        RunOneFrame(*game);
        room = new RecordingRoom;
        game->Enter(room);
        Seat(0).attitude = static_cast<int8_t>(attitude);
        Seat(0).speech = static_cast<uint8_t>(speech);
    }

    // Ends the game that Start made, so that the test can start another; what the test made at
    // the table goes first.
    void Stop()
    {
        SpeechPack::Close();
        game.reset();
        application.reset();
        TheGame = nullptr;
    }

    PlayerRecord& Seat(int32_t seat) { return *game->GetPlayerRecord(seat); }

    void SitHuman(int32_t seat, const char* name, int8_t picture = 0)
    {
        PlayerRecord& record = Seat(seat);
        record.seatKind = PlayerRecord::kHuman;
        std::strncpy(record.name, name, sizeof record.name - 1);
        record.picture = picture;
    }

    void RunFrames(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            RunOneFrame(*game);
    }
    uint32_t Tick() const { return game->GetTick(); }

    // Frames until the listener wakes (at most `limit`); the ticks that took, or -1.
    int32_t TicksUntilWoken(Listener& listener, int32_t limit = 2000)
    {
        const uint32_t start = Tick();
        listener.Update();
        for (int32_t i = 0; i < limit && listener.Waiting(); ++i)
        {
            RunFrames(1);
            listener.Update();
        }
        return listener.Waiting() ? -1 : static_cast<int32_t>(listener.wakes[0] - start);
    }

    FakeSounder sounder;
    bool withSounder = false;
    std::unique_ptr<RoomGame> game;
    RecordingRoom* room = nullptr;
};
} // namespace character_test
