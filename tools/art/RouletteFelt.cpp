/*
 * Lays the felt out from the game's spot table: Grid turns the centres of the numbers 1 to 36 into
 * column and row edges, BoxOf derives a box's rectangle from those edges and the spots' centres,
 * and Spots rounds the rectangles into cels. A spot that is neither a number nor an outside box
 * becomes a round marker of fixed size. Number colours and outside labels come from asking
 * SpotWins which numbers a spot holds. Y grows downwards, so row 0 is the lowest row and a box's
 * bottom is larger than its top.
 */
#include "tools/art/RouletteFelt.h"

#include "games/roulette/RouletteRules.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using RouletteRules::GetSpot;
using RouletteRules::SpotWins;

constexpr int kColumns = 12;
constexpr int kRows = 3; // row 0 holds 1, 4, 7 ...
constexpr int kZero = 0;
constexpr int kMarkerSize = 11;
constexpr int kNumberText = 15;
constexpr int kSmallText = 8;
constexpr Rgb kRed{200, 24, 24};
constexpr Rgb kBlack{16, 16, 16};
constexpr Rgb kZeroGreen{0, 140, 60};
constexpr Rgb kOutsideFace{24, 124, 58};
constexpr Rgb kMarkerFace{200, 190, 120};
constexpr Rgb kInk{255, 255, 255};

bool IsNumberBox(int spot)
{
    return GetSpot(spot).kind == RouletteRules::Straight;
}
bool IsOutside(int spot)
{
    const auto kind = GetSpot(spot).kind;
    return kind == RouletteRules::ColumnOrDozen || kind == RouletteRules::EvenMoney;
}

// Tries the numbers in rising order, so front() is the spot's lowest number and back() its
// highest. Callers rely on that order, and on the list not being empty.
std::vector<int> NumbersOf(int spot)
{
    std::vector<int> numbers;
    for (int number = 0; number < RouletteRules::kNumberCount; ++number)
        if (SpotWins(spot, number))
            numbers.push_back(number);
    return numbers;
}

// The grid the numbers 1 to 36 make: the edges between their columns and rows, halfway between
// the centres, and as far again beyond the outer ones.
struct Grid
{
    std::array<double, kColumns + 1> x{};
    std::array<double, kRows + 1> y{}; // y[0] the bottom edge of row 0, y[3] the top of row 2

    Grid()
    {
        std::array<double, kColumns> columnX{};
        std::array<double, kRows> rowY{};
        for (int number = 1; number <= 36; ++number)
        {
            // Each centre is a mean, added up in fractions: 3 numbers to a column, 12 to a row.
            // Number 17 counts towards column 16 / 3 = 5 and row 16 % 3 = 1.
            columnX[(number - 1) / kRows] += GetSpot(number).centre[0] / double(kRows);
            rowY[(number - 1) % kRows] += GetSpot(number).centre[1] / double(kColumns);
        }
        Edges(columnX, x);
        Edges(rowY, y);
    }

    template <std::size_t N>
    static void Edges(const std::array<double, N>& centres, std::array<double, N + 1>& edges)
    {
        // Centres 10, 30, 50 give the edges 0, 20, 40, 60. Falling centres work as well, which the
        // rows need because row 0 has the largest y. The outer edges need at least two centres.
        for (std::size_t i = 1; i < N; ++i)
            edges[i] = (centres[i - 1] + centres[i]) / 2;
        edges[0] = centres[0] - (centres[1] - centres[0]) / 2;
        edges[N] = centres[N - 1] + (centres[N - 1] - centres[N - 2]) / 2;
    }

    double ColumnWidth() const { return (x[kColumns] - x[0]) / kColumns; }
};

struct Rect
{
    double left, top, right, bottom;
};

// The band below the grid a kind of outside box fills: its top edge, and its centre line from
// the spots' own centres.
double BandCentre(RouletteRules::SpotKind kind, double below)
{
    double sum = 0;
    int count = 0;
    // The kind alone is not enough: the column boxes share the dozens' kind but sit beside the
    // grid, and `below` keeps them out of the mean. At least one spot must match, or the division
    // is 0 by 0.
    for (int spot = 0; spot < RouletteRules::kSpotCount; ++spot)
        if (GetSpot(spot).kind == kind && GetSpot(spot).centre[1] > below)
        {
            sum += GetSpot(spot).centre[1];
            ++count;
        }
    return sum / count;
}

Rect BoxOf(int spot, const Grid& grid)
{
    const auto [cx, cy] = GetSpot(spot).centre;
    const double bottom = grid.y[0];
    // A band's far edge mirrors its near edge in its centre line: with the grid ending at 100 and
    // the dozens centred on 110, their band ends at 120.
    const double dozenBottom = 2 * BandCentre(RouletteRules::ColumnOrDozen, bottom) - bottom;
    if (spot == kZero || spot == RouletteRules::kDoubleZero)
    {
        // The two zeros share the strip left of the grid, parted halfway between their centres: 00
        // takes the upper part, 0 the lower.
        const double middle =
            (GetSpot(kZero).centre[1] + GetSpot(RouletteRules::kDoubleZero).centre[1]) / 2;
        const double left = 2 * cx - grid.x[0];
        return spot == kZero ? Rect{left, middle, grid.x[0], bottom}
                             : Rect{left, grid.y[kRows], grid.x[0], middle};
    }
    if (IsNumberBox(spot))
    {
        const int column = (spot - 1) / kRows;
        const int row = (spot - 1) % kRows;
        return {grid.x[column], grid.y[row + 1], grid.x[column + 1], grid.y[row]};
    }
    const std::vector<int> numbers = NumbersOf(spot);
    if (GetSpot(spot).kind == RouletteRules::EvenMoney)
    {
        const double top = dozenBottom;
        const double end = 2 * BandCentre(RouletteRules::EvenMoney, top) - top;
        // One column's width to each side of the centre, so an even-money box is two columns wide.
        const double half = grid.ColumnWidth();
        return {cx - half, top, cx + half, end};
    }
    // The second dozen holds 13 to 24, columns 4 to 7, so it runs from x[4] to x[8].
    if (cy > bottom) // a dozen: the columns of its numbers
        return {grid.x[(numbers.front() - 1) / kRows], bottom,
                grid.x[(numbers.back() - 1) / kRows + 1], dozenBottom};
    // A column: beside the row of its numbers.
    const int row = (numbers.front() - 1) % kRows;
    return {grid.x[kColumns], grid.y[row + 1], 2 * cx - grid.x[kColumns], grid.y[row]};
}

// `redSpot` is the spot id from RedSpot. The zeros are tested first, since they would otherwise
// come out black.
Rgb NumberFace(int number, int redSpot)
{
    if (number == kZero || number == RouletteRules::kDoubleZero)
        return kZeroGreen;
    return SpotWins(redSpot, number) ? kRed : kBlack;
}

// Of the two colour spots (the even-money spots that are neither halves nor parities), red holds
// 1, as on every double-zero wheel.
bool IsColourSpot(const std::vector<int>& numbers)
{
    // Each flag falls at the first number that contradicts it. A colour holds odd and even, low
    // and high numbers, so all four fall.
    bool even = true, odd = true, low = true, high = true;
    for (const int n : numbers)
    {
        even = even && n % 2 == 0;
        odd = odd && n % 2 == 1;
        low = low && n <= 18;
        high = high && n >= 19;
    }
    return !even && !odd && !low && !high;
}

// The spot table must hold a match, as NumberFace hands the result straight to SpotWins.
int RedSpot()
{
    for (int spot = 0; spot < RouletteRules::kSpotCount; ++spot)
        if (GetSpot(spot).kind == RouletteRules::EvenMoney && IsColourSpot(NumbersOf(spot)) &&
            SpotWins(spot, 1))
            return spot;
    return -1;
}

std::string EvenMoneyLabel(const std::vector<int>& numbers)
{
    // Colours go first, because the tests below look only at the ends of the list: black starts at
    // 2 and would pass for EVEN, red at 1 for ODD.
    if (IsColourSpot(numbers))
        return numbers.front() == 1 ? "RED" : "BLACK";
    if (numbers.back() <= 18)
        return "1-18";
    if (numbers.front() >= 19)
        return "19-36";
    return numbers.front() % 2 == 0 ? "EVEN" : "ODD";
}

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

std::string RouletteFelt::Label(int spot)
{
    const std::vector<int> numbers = NumbersOf(spot);
    switch (GetSpot(spot).kind)
    {
        case RouletteRules::Straight:
            return spot == RouletteRules::kDoubleZero ? "00" : std::to_string(spot);
        case RouletteRules::ColumnOrDozen:
            // Columns and dozens are one kind, told apart by place: a centre above the grid's
            // bottom edge is a column's, one below it a dozen's.
            if (GetSpot(spot).centre[1] < Grid().y[0])
                return "2 to 1";
            return numbers.front() == 1 ? "1st 12" : numbers.front() == 13 ? "2nd 12" : "3rd 12";
        case RouletteRules::EvenMoney:
            return EvenMoneyLabel(numbers);
        default:
            return {};
    }
}

std::vector<CelItem> RouletteFelt::Spots()
{
    const Grid grid;
    const int redSpot = RedSpot();
    std::vector<CelItem> cels;
    // Cels are added in spot order, so a cel's index in the result is its spot id.
    for (int spot = 0; spot < RouletteRules::kSpotCount; ++spot)
    {
        CelItem item;
        item.ink = kInk;
        item.label = Label(spot);
        if (IsNumberBox(spot) || IsOutside(spot))
        {
            const Rect box = BoxOf(spot, grid);
            item.offsetX = Round(box.left);
            item.offsetY = Round(box.top);
            // The size comes from the rounded edges, not from the exact width, so neighbours that
            // share an edge meet without a gap or an overlap. Edges 10.4, 20.8 and 31.2 become 10,
            // 21 and 31, giving widths 11 and 10.
            item.width = Round(box.right) - item.offsetX;
            item.height = Round(box.bottom) - item.offsetY;
            item.face = IsNumberBox(spot) ? NumberFace(spot, redSpot) : kOutsideFace;
            item.labelSize = IsOutside(spot) ? kSmallText + 3 : kNumberText;
        }
        else
        {
            const auto [cx, cy] = GetSpot(spot).centre;
            // 11 / 2 is 5, so the marker reaches 5 pixels to each side of its centre pixel.
            item.offsetX = cx - kMarkerSize / 2;
            item.offsetY = cy - kMarkerSize / 2;
            item.width = kMarkerSize;
            item.height = kMarkerSize;
            item.face = kMarkerFace;
            item.shape.kind = ClickShape::Kind::Ellipse;
        }
        cels.push_back(std::move(item));
    }
    return cels;
}
