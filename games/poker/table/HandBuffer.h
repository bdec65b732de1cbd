#pragma once

#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandEvaluator.h"
#include "games/poker/table/HighHandTable.h"

#include <algorithm>
#include <array>

// Cards on the stack for the analysis loops: the known cards are copied once and the cards tried
// are written after them, so that no step allocates. Cards beyond what an evaluation reads are
// left out. The known cards' sums for the high-hand table are kept, so that a look-up adds only
// the cards tried.
class HandBuffer
{
public:
    static constexpr int kMaxCards = HandEvaluator::kMaxCards + 4;

    HandBuffer() = default;
    explicit HandBuffer(const CardSet& cards) { Append(cards); }

    void Append(const CardSet& cards)
    {
        const int added = std::min<int>(cards.Count(), HandEvaluator::kMaxCards - size);
        if (added > 0)
            std::copy_n(cards.Data(), added, this->cards.begin() + size);
        known = table->Add(known, this->cards.data() + size, std::max(added, 0));
        size += std::max(added, 0);
    }
    // A place for k cards to be tried after the known ones (k at most 4).
    CardByte* Tail() { return cards.data() + size; }
    int Count() const { return size; }
    const CardByte* Data() const { return cards.data(); }

    // The ordinary high hand of the known cards and the first k tried ones.
    HandValue High(int k = 0) const
    {
        const int count = size + k;
        if (!HighHandTable::Serves(HandSwitches::HighHand, count))
            return HandEvaluator::Evaluate(cards.data(), count, HandSwitches::HighHand);
        return table->Find<HandEvaluator::EvaluateOther>(table->Add(known, cards.data() + size, k),
                                                         cards.data(), count);
    }

private:
    static const HighHandTable* BuiltTable()
    {
        HighHandTable::Build();
        return HighHandTable::Built();
    }

    const HighHandTable* table = BuiltTable();
    HighHandTable::Sums known;
    std::array<CardByte, kMaxCards> cards{};
    int size = 0;
};
