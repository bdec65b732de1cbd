#pragma once

#include <array>
#include <cstdint>

// The game groups a seat keeps its observations for, in the order the record holds them.
enum class ObservationBlock : uint8_t
{
    Texas,
    Omaha,
    OmahaHiLo,
    Stud,
    FiveCardStud,
    StudHiLo,
    Draw,
    Lowball,
    Cincinnati,
    CrissCross,
    PassTrash,
};

// What one seat has seen the eight chairs do: hands dealt into, still in after the flop, pots
// won and hands shown, by game group and by the number of seats dealt into the hand (2 to 8).
// Each count also lands on the neighbouring table sizes, and a chair's counters at one size are
// halved at its 80th showdown there, so old observations fade.
class ObservationRecord
{
public:
    static constexpr int kChairs = 8;
    static constexpr int kFewestSeats = 2;
    static constexpr int kMostSeats = 8;
    static constexpr int kClasses = 6;
    static constexpr int kBlocks = 11;
    static constexpr uint16_t kCountCap = 12287;
    static constexpr uint8_t kShowdownsKept = 80;

    void Reset(ObservationBlock block, int chair);
    void ResetChair(int chair);
    void ResetAll();

    void CountDealt(ObservationBlock block, int chair, int seats);
    // Texas, Omaha and Omaha hi-lo only: the chair was still in once the flop was dealt.
    void CountStayed(ObservationBlock block, int chair, int seats);
    void CountWon(ObservationBlock block, int chair, int seats);
    // handClass 1 to 6 counts the shown Texas starting hand; other blocks pass 0.
    void RecordShowdown(ObservationBlock block, int chair, int seats, int handClass);

    uint16_t Dealt(ObservationBlock block, int chair, int seats) const;
    uint16_t Stayed(ObservationBlock block, int chair, int seats) const;
    uint16_t Won(ObservationBlock block, int chair, int seats) const;
    uint8_t Shown(ObservationBlock block, int chair, int seats) const;
    uint8_t ClassShown(int chair, int handClass, int seats) const;

    // Each game group's own names for the operations above.
    // Texas
    void ResetTexasObservations(int chair) { Reset(ObservationBlock::Texas, chair); }
    void CountTexasSituation(int chair, int seats)
    {
        CountDealt(ObservationBlock::Texas, chair, seats);
    }
    void CountTexasReaction2(int chair, int seats)
    {
        CountStayed(ObservationBlock::Texas, chair, seats);
    }
    void CountTexasReaction3(int chair, int seats)
    {
        CountWon(ObservationBlock::Texas, chair, seats);
    }
    void RecordTexasShowdown(int chair, int handClass, int seats)
    {
        RecordShowdown(ObservationBlock::Texas, chair, seats, handClass);
    }
    // Omaha
    void ResetOmahaObservations(int chair) { Reset(ObservationBlock::Omaha, chair); }
    void CountOmahaDealt(int chair, int seats)
    {
        CountDealt(ObservationBlock::Omaha, chair, seats);
    }
    void CountOmahaStayed(int chair, int seats)
    {
        CountStayed(ObservationBlock::Omaha, chair, seats);
    }
    void CountOmahaWon(int chair, int seats) { CountWon(ObservationBlock::Omaha, chair, seats); }
    void RecordOmahaShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::Omaha, chair, seats, 0);
    }
    // OmahaHiLo
    void ResetOmahaHiLoObservations(int chair) { Reset(ObservationBlock::OmahaHiLo, chair); }
    void CountOmahaHiLoDealt(int chair, int seats)
    {
        CountDealt(ObservationBlock::OmahaHiLo, chair, seats);
    }
    void CountOmahaHiLoStayed(int chair, int seats)
    {
        CountStayed(ObservationBlock::OmahaHiLo, chair, seats);
    }
    void CountOmahaHiLoWon(int chair, int seats)
    {
        CountWon(ObservationBlock::OmahaHiLo, chair, seats);
    }
    void RecordOmahaHiLoShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::OmahaHiLo, chair, seats, 0);
    }
    // Stud
    void ResetStudObservations(int chair) { Reset(ObservationBlock::Stud, chair); }
    void CountStudDealt(int chair, int seats) { CountDealt(ObservationBlock::Stud, chair, seats); }
    void CountStudWon(int chair, int seats) { CountWon(ObservationBlock::Stud, chair, seats); }
    void RecordStudShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::Stud, chair, seats, 0);
    }
    // FiveCardStud
    void ResetFiveCardStudObservations(int chair) { Reset(ObservationBlock::FiveCardStud, chair); }
    void CountFiveCardStudDealt(int chair, int seats)
    {
        CountDealt(ObservationBlock::FiveCardStud, chair, seats);
    }
    void CountFiveCardStudWon(int chair, int seats)
    {
        CountWon(ObservationBlock::FiveCardStud, chair, seats);
    }
    void RecordFiveCardStudShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::FiveCardStud, chair, seats, 0);
    }
    // StudHiLo
    void ResetStudHiLoObservations(int chair) { Reset(ObservationBlock::StudHiLo, chair); }
    void CountStudHiLoDealt(int chair, int seats)
    {
        CountDealt(ObservationBlock::StudHiLo, chair, seats);
    }
    void CountStudHiLoWon(int chair, int seats)
    {
        CountWon(ObservationBlock::StudHiLo, chair, seats);
    }
    void RecordStudHiLoShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::StudHiLo, chair, seats, 0);
    }
    // Draw
    void ResetDrawObservations(int chair) { Reset(ObservationBlock::Draw, chair); }
    void CountDrawDealt(int chair, int seats) { CountDealt(ObservationBlock::Draw, chair, seats); }
    void CountDrawWon(int chair, int seats) { CountWon(ObservationBlock::Draw, chair, seats); }
    void RecordDrawShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::Draw, chair, seats, 0);
    }
    // Lowball
    void ResetLowballObservations(int chair) { Reset(ObservationBlock::Lowball, chair); }
    // Cincinnati
    void ResetCincinnatiObservations(int chair) { Reset(ObservationBlock::Cincinnati, chair); }
    void CountCincinnatiDealt(int chair, int seats)
    {
        CountDealt(ObservationBlock::Cincinnati, chair, seats);
    }
    void CountCincinnatiWon(int chair, int seats)
    {
        CountWon(ObservationBlock::Cincinnati, chair, seats);
    }
    void RecordCincinnatiShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::Cincinnati, chair, seats, 0);
    }
    // CrissCross
    void ResetCrissCrossObservations(int chair) { Reset(ObservationBlock::CrissCross, chair); }
    void CountCrissCrossDealt(int chair, int seats)
    {
        CountDealt(ObservationBlock::CrissCross, chair, seats);
    }
    void CountCrissCrossWon(int chair, int seats)
    {
        CountWon(ObservationBlock::CrissCross, chair, seats);
    }
    void RecordCrissCrossShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::CrissCross, chair, seats, 0);
    }
    // PassTrash
    void ResetPassTrashObservations(int chair) { Reset(ObservationBlock::PassTrash, chair); }
    void CountPassTrashDealt(int chair, int seats)
    {
        CountDealt(ObservationBlock::PassTrash, chair, seats);
    }
    void CountPassTrashWon(int chair, int seats)
    {
        CountWon(ObservationBlock::PassTrash, chair, seats);
    }
    void RecordPassTrashShowdown(int chair, int seats)
    {
        RecordShowdown(ObservationBlock::PassTrash, chair, seats, 0);
    }

    // The chair's winning rate with this many seats: the personality's base rate per seat,
    // pulled toward the observed rate as hands are seen; weight is ActionRateWeight (halved by
    // the caller in a tournament).
    double ActionRate(ObservationBlock block, int chair, int seats, int actionRateBase,
                      int weight) const;

private:
    using Counts = std::array<std::array<uint16_t, 7>, kChairs>;
    using SmallCounts = std::array<std::array<uint8_t, 7>, kChairs>;
    struct Block
    {
        Counts dealt{};
        Counts stayed{};
        Counts won{};
        SmallCounts shown{};
    };

    static void Count(Counts& counts, int chair, int seats);
    void Halve(ObservationBlock block, int chair, int column);

    std::array<Block, kBlocks> blocks{};
    std::array<std::array<std::array<uint8_t, 7>, kClasses>, kChairs> classShown{};
};
