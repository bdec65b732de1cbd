#pragma once

#include "casino/room/CasinoRoom.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class WEXAnteDialog;
class WEXBetDialog;
class WEXDiscardDialog;
class WEXMakePlayDialog;
class WEXPokerBot;
class WEXPokerGame;

// The poker room (room 4) of an on-line session: the on-line table model, its four dialogs and
// one answer slot a dialog. With the poker adapter attached the server plays every hand; without
// it the room plays draw hands of its own against computer seats.
class WEXRoomPoker : public CasinoRoom
{
public:
    static constexpr int32_t kRoomNumber = 4;
    static constexpr int32_t kPicture = 100003;
    static constexpr int32_t kAnswerSlots = 20;
    static constexpr int16_t kNoAnswer = -1;

    // Which dialog an answer slot belongs to.
    enum PokerDialogId : int32_t
    {
        kMakePlay = 1,
        kBet = 2,
        kDiscard = 3,
        kAnte = 4,
    };

    WEXRoomPoker();
    ~WEXRoomPoker() override;

    static WEXRoomPoker* Current() { return current; }

    void Init() override;
    void Update() override;
    int32_t CanChangePlayers() override;
    void NewGame() override;
    // The Actions menu's Check/Call, Open/Raise and Fold press the make-play dialog's buttons.
    void DoTableAction(int32_t item) override;

    // Room script state 0: the table is built, set up and started.
    void CreateTable();
    WEXPokerGame* GetTable() const { return table; }

    // The dialog is made on first use, its message refreshed and left hidden for the caller to
    // show; the ante dialog shows itself. Every id clears its answer slot.
    void PrepareDialog(int32_t id);
    void HideDialogs();
    // The make-play and bet dialogs' line, with the table's pot.
    static std::string BettingMessage(const WEXPokerGame* table);
    // A dialog's answer so far, written as the player goes.
    void SetAnswer(int32_t id, int32_t answer);
    // A dialog's button: the answer is kept and, at a table of the room's own, the hand goes on.
    void Answer(int32_t id, int32_t answer);
    int16_t GetAnswer(int32_t id) const;
    // The test tooling's player answers the local seat's dialogs from now on.
    void UseBot();
    void SetDiscardFlag(int32_t card, int32_t flag);
    int32_t GetDiscardFlag(int32_t card) const;

    WEXAnteDialog* GetAnteDialog() const { return anteDialog; }
    WEXMakePlayDialog* GetMakePlayDialog() const { return makePlayDialog; }
    WEXBetDialog* GetBetDialog() const { return betDialog; }
    WEXDiscardDialog* GetDiscardDialog() const { return discardDialog; }

private:
    static WEXRoomPoker* current;

    void AnswerAnte(int32_t answer);
    void WakeHand();

    WEXAnteDialog* anteDialog = nullptr;
    WEXMakePlayDialog* makePlayDialog = nullptr;
    WEXBetDialog* betDialog = nullptr;
    WEXDiscardDialog* discardDialog = nullptr;
    WEXPokerGame* table = nullptr;
    std::array<int16_t, kAnswerSlots> answers{};
    std::array<int32_t, 5> discardFlags{};
    std::unique_ptr<WEXPokerBot> bot;
};
