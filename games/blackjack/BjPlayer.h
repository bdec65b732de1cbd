#pragma once

#include "casino/bank/Gambler.h"
#include "casino/bank/Money.h"

#include <cstdint>
#include <memory>

struct BjActions;
class BjBetArea;
class BjHand;

// One seat of the blackjack table: seats 0 to 3 the players with their characters, seat 4 the
// dealer, who has a hand and nothing else.
class BjPlayer : public Gambler
{
public:
    static constexpr int32_t kDealerSeat = 4;
    static constexpr int32_t kNoAction = -1;
    static constexpr int32_t kBettingStyles = 8;

    explicit BjPlayer(int32_t seat);
    ~BjPlayer() override;

    int32_t IsFarBehind() override;
    int32_t IsFarAhead() override;
    int32_t IsLastTournamentRound() override;

    void SetUpSeat();
    // Bet 0 of the seat's circle.
    Money GetMainBet() const;
    // The bank's dollars cover the main bet's; cents are not compared.
    bool CanAffordBet() const;
    bool CanSplit() const;
    // What the table's rules and the bank allow the current split hand.
    BjActions AllowedActions() const;
    void ResetForRound();
    // Whether the seat takes part in the table's current phase.
    bool IsInRound() const;
    void PlaceInsurance();
    void SettleInsurance(bool won);

    BjHand& GetHand() const { return *hand; }
    BjBetArea* GetCircle() const;
    int32_t GetBettingStyle() const { return bettingStyle; }
    void SetBettingStyle(int32_t style) { bettingStyle = style; }

    int32_t acted = 0;
    int32_t adviceState = 0;
    int32_t action = kNoAction;

private:
    std::unique_ptr<BjHand> hand;
    int32_t bettingStyle = 0;
};
