#pragma once

#include "engine/kel/kelObject.h"
#include "games/poker/table/CardByte.h"

#include <cstdint>

class CardView;

// A physical card of the poker table's deck. Its number names the face (number / 13 the suit
// block: spades, clubs, diamonds, hearts; number mod 13 the rank, 0 the ace) and is also the cel
// of its face in the card picture. The sprite is made on first use and owned.
class Card : public kelObject
{
public:
    static constexpr int32_t kPicture = 100001;
    static constexpr int32_t kBackCel = 53;
    static constexpr int32_t kFacePriority = 100;
    static constexpr int32_t kRaisedBackPriority = 100;
    // Under the table's other pictures.
    static constexpr int32_t kLoweredBackPriority = 9;

    Card() = default;
    ~Card() override;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    void EnsureSprite();
    void ShowFace();
    void ShowBack(int32_t raised);

    void SetNumber(int32_t n) { number = n; }
    int32_t GetNumber() const { return number; }
    void SetValue(int32_t v) { value = v; }
    int32_t GetValue() const { return value; }
    void SetRankIndex(int32_t r) { rankIndex = r; }
    int32_t GetRankIndex() const { return rankIndex; }
    // 0 the ace, 1 the deuce ... 12 the king.
    int32_t GetRank() const { return number % 13; }
    int32_t GetSuitBlock() const { return number / 13; }
    CardByte GetCardByte() const { return CardByte::FromCardNumber(number); }
    CardView* GetSprite() const { return sprite; }

private:
    int32_t value = 0;
    CardView* sprite = nullptr;
    int32_t rankIndex = 0;
    int32_t number = 0;
    int32_t word = 0;
};
