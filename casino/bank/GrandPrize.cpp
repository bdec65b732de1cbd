/*
 * Makes one prize from three kinds of draw: a number up to 100 picks a weighted row, a second draw
 * picks among that row's pictures if it has several, and a last one sets the price within the
 * row's range.
 */
#include "casino/bank/GrandPrize.h"

#include "engine/platform/Random.h"

#include <array>

namespace
{
// A row with a choice of pictures takes the same position in both columns.
struct PrizeRow
{
    // Highest draw that still lands on this row, so the rows must ascend: 31 to 35 reach the
    // second row, 5 chances in 100.
    int32_t lastDraw;
    int32_t kind;
    int32_t choices;
    std::array<int32_t, 3> firstPictures;
    std::array<int32_t, 3> secondPictures;
    int32_t lowestHundreds;
    int32_t highestHundreds;
};

constexpr std::array<PrizeRow, 5> kPrizes{{
    {30, GrandPrize::kBoat, 2, {90070, 90071}, {90106, 90105}, 150, 199},
    {35, GrandPrize::kCar, 1, {90072}, {90115}, 550, 649},
    {50, GrandPrize::kCar, 3, {90073, 90074, 90075}, {90111, 90112, 90113}, 250, 299},
    {65, GrandPrize::kCar, 3, {90076, 90077, 90078}, {90108, 90109, 90110}, 350, 499},
    {100, GrandPrize::kTruck, 1, {90081}, {90114}, 170, 239},
}};
constexpr int32_t kDraws = 100;

const PrizeRow& RowOf(int32_t draw)
{
    for (const PrizeRow& row : kPrizes)
        if (draw <= row.lastDraw)
            return row;
    return kPrizes.back();
}
} // namespace

GrandPrize GrandPrize::Pick()
{
    const PrizeRow& row = RowOf(RandomRange(1, kDraws));
    const uint32_t choice = row.choices > 1 ? RandomBelow(static_cast<uint32_t>(row.choices)) : 0;
    GrandPrize prize;
    prize.kind = row.kind;
    prize.firstPicture = row.firstPictures[choice];
    prize.secondPicture = row.secondPictures[choice];
    // The bounds count hundreds of dollars: 150 becomes 15,099.
    prize.stickerPrice = RandomRange(row.lowestHundreds, row.highestHundreds) * 100 + 99;
    return prize;
}
