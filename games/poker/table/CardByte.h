#pragma once

#include <compare>
#include <cstdint>

// One poker card in a byte: the suit in the high nibble, the rank index in the low nibble. The same
// high-nibble values name the categories of a hand value's first byte, whose low nibble is a face.
class CardByte
{
public:
    // Rank indexes.
    static constexpr uint8_t Deuce = 0;
    static constexpr uint8_t Three = 1;
    static constexpr uint8_t Four = 2;
    static constexpr uint8_t Five = 3;
    static constexpr uint8_t Six = 4;
    static constexpr uint8_t Seven = 5;
    static constexpr uint8_t Eight = 6;
    static constexpr uint8_t Nine = 7;
    static constexpr uint8_t Ten = 8;
    static constexpr uint8_t Jack = 9;
    static constexpr uint8_t Queen = 10;
    static constexpr uint8_t King = 11;
    static constexpr uint8_t Ace = 12;
    // Counts as an ace; in a high hand it also completes a straight or a flush.
    static constexpr uint8_t SemiWildCard = 13;
    // Stands for any card.
    static constexpr uint8_t WildCard = 14;
    // The rank nibble of a byte that holds no card.
    static constexpr uint8_t NoRank = 15;

    // Suits. A card number of the deck gives spades, then clubs, diamonds and hearts.
    static constexpr uint8_t Clubs = 0x10;
    static constexpr uint8_t Diamonds = 0x20;
    static constexpr uint8_t Hearts = 0x30;
    static constexpr uint8_t Spades = 0x40;
    static constexpr uint8_t SemiWildSuit = 0x50;
    static constexpr uint8_t WildSuit = 0x60;

    static constexpr uint8_t NoCard = 0xFF;
    static constexpr uint8_t SemiWild = SemiWildSuit + SemiWildCard;
    static constexpr uint8_t Wild = WildSuit + WildCard;

    constexpr CardByte() = default;
    constexpr CardByte(uint8_t value) : value(value) {}

    // The card of the 52-card deck with card number 0-51; another number gives no card.
    static constexpr CardByte FromCardNumber(int number);
    // The rank of a face value: face 1 is the ace, any other face f is rank f - 2.
    static constexpr uint8_t FromFace(int face);

    constexpr uint8_t Value() const { return value; }
    constexpr void Compose(uint8_t rank, uint8_t suit)
    {
        value = static_cast<uint8_t>(rank + suit);
    }
    constexpr CardByte Plus(CardByte other) const
    {
        return static_cast<uint8_t>(value + other.value);
    }
    constexpr void SetSuit(uint8_t suit)
    {
        value = static_cast<uint8_t>((suit & 0xF0) | GetRank());
    }
    constexpr void SetRank(uint8_t rank)
    {
        value = static_cast<uint8_t>(GetSuit() | (rank & 0x0F));
    }
    constexpr uint8_t GetSuit() const { return value & 0xF0; }
    constexpr uint8_t GetRank() const { return value & 0x0F; }

    // The deuce to the king read 2 to 13; the ace, the semi-wild and the wild card read 14.
    constexpr int FaceHigh() const;
    // The deuce to the king read 2 to 13; the ace and the semi-wild card read 1, the wild card 13.
    constexpr int FaceLow() const;
    // One of the four suits of the deck, not a wild, semi-wild or empty card.
    constexpr bool IsSuited() const;

    constexpr bool Equals(CardByte other) const { return value == other.value; }
    constexpr bool NotEquals(CardByte other) const { return value != other.value; }
    constexpr bool Less(CardByte other) const { return value < other.value; }
    constexpr bool Greater(CardByte other) const { return value > other.value; }
    constexpr bool LessOrEqual(CardByte other) const { return value <= other.value; }
    constexpr bool GreaterOrEqual(CardByte other) const { return value >= other.value; }
    friend constexpr auto operator<=>(CardByte, CardByte) = default;

private:
    uint8_t value = NoCard;
};

constexpr CardByte CardByte::FromCardNumber(int number)
{
    constexpr uint8_t suits[] = {Spades, Clubs, Diamonds, Hearts};
    if (number < 0 || number > 51)
        return CardByte();
    const int rank = number % 13;
    return static_cast<uint8_t>(suits[number / 13] + (rank == 0 ? Ace : rank - 1));
}

constexpr uint8_t CardByte::FromFace(int face)
{
    if (face == 1)
        return Ace;
    return face >= 2 && face <= 16 ? static_cast<uint8_t>(face - 2) : NoRank;
}

constexpr int CardByte::FaceHigh() const
{
    const int rank = GetRank();
    if (rank == NoRank)
        return 0;
    return rank >= Ace ? 14 : rank + 2;
}

constexpr int CardByte::FaceLow() const
{
    const int rank = GetRank();
    if (rank == NoRank)
        return 0;
    if (rank == WildCard)
        return 13;
    return rank >= Ace ? 1 : rank + 2;
}

constexpr bool CardByte::IsSuited() const
{
    return GetRank() <= Ace && GetSuit() >= Clubs && GetSuit() <= Spades;
}
