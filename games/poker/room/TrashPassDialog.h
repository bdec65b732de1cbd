#pragma once

#include "games/poker/room/TrashCardRow.h"
#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

// Pass the Trash: the three cards the human passes to the neighbour. Any cards may be marked;
// OK takes exactly three.
class TrashPassDialog : public ViewGroup
{
public:
    using Row = TrashCardRow<TrashPassDialog>;

    static constexpr int32_t kPicture = 3809;
    static constexpr int32_t kHelpTopic = 91;
    static constexpr int32_t kToPass = 3;
    static constexpr int32_t kTitleFont = 32;

    TrashPassDialog() : ViewGroup(false) {}

    void Build();
    void Show();
    // Card button 0 to 6.
    void Press(int32_t button);
    void OnOK() override;

    bool IsPassed(int32_t button) const { return passFlags[button] != 0; }
    int32_t GetPassCount() const { return passCount; }
    const Row& GetRow() const { return row; }

private:
    Row row;
    std::array<int32_t, Row::kCards> passFlags{};
    int16_t passCount = 0;
};
