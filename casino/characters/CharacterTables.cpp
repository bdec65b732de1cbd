/*
 * Looks up portraits, picture genders and default names in constant tables, keeping no state
 * between calls. The lookups go through At, which gives null outside a table, so a bad number ends
 * as 0 or an empty name instead of a read past the end. The view and cel of a portrait belong
 * together: both functions test TheORVOCore when called, so a view fetched in one mode must not be
 * paired with a cel fetched in the other.
 */
#include "casino/characters/CharacterTables.h"

#include "casino/online/ORVO.h"

#include <array>
#include <cstring>

namespace
{
constexpr int32_t kFirstPictureCode = 10;
constexpr int32_t kOnlinePortraitView = 70068;
constexpr std::size_t kNameSize = 16;

struct PortraitView
{
    int32_t alternate;
    int32_t normal;
};

// Indexed by code - 10, with the alternate view first: code 12 gives 70267 normally and 70266 as
// alternate.
constexpr std::array<PortraitView, kPortraitPictures> kPortraitViews{{
    {70058, 70058},
    {70040, 70040},
    {70266, 70267},
    {70269, 70268},
    {70270, 70270},
    {70271, 70271},
    {70273, 70272},
    {70275, 70274},
    {70276, 70276},
    {70282, 70282},
    {70277, 70277},
    {70281, 70280},
    {70283, 70283},
    {70285, 70284},
    {70286, 70286},
    {70278, 70278},
    {70287, 70287},
}};

struct OnlineCel
{
    int32_t normal;
    int32_t alternate;
};

// Here the normal cel comes first, unlike the views above. Code 12 gives cel 2, or 3 as alternate;
// code 28 has the larger number first, 27 and then 26.
constexpr std::array<OnlineCel, 46> kOnlineCels{{
    {0, 0},   {1, 1},   {2, 3},   {4, 4},   {5, 6},   {7, 7},   {8, 9},   {10, 11},
    {12, 13}, {14, 14}, {15, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21},
    {22, 23}, {24, 25}, {27, 26}, {28, 28}, {29, 29}, {30, 31}, {32, 33}, {34, 35},
    {36, 36}, {37, 37}, {38, 39}, {40, 41}, {42, 42}, {43, 43}, {44, 44}, {45, 45},
    {46, 46}, {47, 47}, {48, 49}, {50, 50}, {51, 51}, {52, 53}, {54, 54}, {55, 56},
    {57, 57}, {58, 58}, {59, 59}, {60, 61}, {62, 63}, {64, 65},
}};

// The cels of codes 0 to 9 off-line.
constexpr std::array<int32_t, 10> kLowCodeCels{1, 3, 4, 7, 5, 8, 9, 0, 6, 2};

constexpr std::array<int32_t, 17> kPictureGenders{0, 1, 0, 0, 0, 0, 1, 1, 0,
                                                  0, 0, 0, 1, 1, 1, 1, 1};

constexpr std::array<const char*, 10> kDefaultNames{
    "Zoze", "Elayne", "Ethel", "Leo", "Jasper", "Rebecca", "Rick", "Anna", "Kathryn", "Carlos",
};

// The entry of `table` at `index`, or null outside it.
template <typename Entry, std::size_t Size>
const Entry* At(const std::array<Entry, Size>& table, int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < Size
               ? &table[static_cast<std::size_t>(index)]
               : nullptr;
}
} // namespace

int32_t GetPortraitView(int32_t code, int32_t /*ignored*/, int32_t alternate)
{
    if (TheORVOCore)
        return kOnlinePortraitView;
    const PortraitView* view = At(kPortraitViews, code - kFirstPictureCode);
    if (!view)
        return 0;
    return alternate ? view->alternate : view->normal;
}

int32_t GetPortraitCel(int32_t code, int32_t /*ignored*/, int32_t alternate)
{
    if (TheORVOCore)
    {
        // On-line codes run from 10 to 55, well past the off-line portraits. The 0 returned
        // outside that range is also the normal cel of code 10, so it cannot serve as a failure
        // test.
        const OnlineCel* cel = At(kOnlineCels, code - kFirstPictureCode);
        if (!cel)
            return 0;
        return alternate ? cel->alternate : cel->normal;
    }
    // There is no upper limit here; off-line it is GetPortraitView that turns away codes above 26,
    // with view 0.
    if (code >= kFirstPictureCode)
        return code;
    const int32_t* cel = At(kLowCodeCels, code);
    return cel ? *cel : 0;
}

int32_t GetPictureGender(int32_t picture)
{
    const int32_t* gender = At(kPictureGenders, picture);
    return gender ? *gender : 0;
}

int32_t IsPictureGenderZero(int32_t picture)
{
    const int32_t* gender = At(kPictureGenders, picture);
    // A picture outside the table answers 0 here as well as in GetPictureGender, so for picture -1
    // the two results are not opposites.
    return gender && *gender == 0 ? 1 : 0;
}

void GetCharacterDefaultName(int32_t character, char* name)
{
    // The whole buffer is cleared first and at most 15 characters are copied, so the last byte
    // stays a terminator.
    std::memset(name, 0, kNameSize);
    if (const char* const* defaultName = At(kDefaultNames, character))
        std::strncpy(name, *defaultName, kNameSize - 1);
}
