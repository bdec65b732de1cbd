#pragma once

#include "games/poker/room/ViewGroup.h"

class BaseballMatchButton;

// Baseball's house rule for a three showing: the human matches the pot (result 1) or folds
// (result 2); nothing else ends the question.
class BaseballMatchDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 3330;
    static constexpr int32_t kMatch = 1;
    static constexpr int32_t kFold = 2;

    BaseballMatchDialog() : ViewGroup(false) {}
    ~BaseballMatchDialog() override;

    void Build();
    // The question asked afresh: no answer yet.
    void Show();
    void Answer(int32_t value);

    BaseballMatchButton* GetMatchButton() const { return matchButton; }
    BaseballMatchButton* GetFoldButton() const { return foldButton; }

private:
    BaseballMatchButton* matchButton = nullptr;
    BaseballMatchButton* foldButton = nullptr;
};
