#pragma once

#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class BjCardCountCancelButton;
class BjCount;
class kelText;
struct BjRules;

// The small window in the top right corner that shows the Hi-Lo count while the "Card count"
// option is on.
class BjCardCountDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 5024;
    static constexpr int32_t kX = 380;
    static constexpr int32_t kY = 5;

    BjCardCountDialog();
    ~BjCardCountDialog() override;

    // The picture, title, close button and the four lines, made once; `rules` is the table's,
    // whose option the close button turns off.
    void Build(BjRules* rules);
    void UpdateTexts(const BjCount& count, int32_t cardsInShoe);
    void ShowAll();

    kelText* GetLine(int32_t line) const;
    BjCardCountCancelButton* GetCancelButton() const { return cancelButton; }

private:
    static constexpr int32_t kLines = 4;

    void MakeLine(int32_t line);

    std::array<kelText*, kLines> lines{};
    BjCardCountCancelButton* cancelButton = nullptr;
};
