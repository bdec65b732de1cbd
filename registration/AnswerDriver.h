#pragma once

// Runs the wizard from an answer file in place of a screen, and writes what a screen would have
// shown (pages, wizard buttons, message boxes, status lines) to the transcript.

#include "registration/AnswerScript.h"
#include "registration/PilvoUi.h"

#include <cstdint>
#include <vector>

class AnswerDriver : public PilvoUi
{
public:
    explicit AnswerDriver(std::vector<AnswerCommand> commands);

    int RunSheet(CPilvoSheet& sheet) override;
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;
    void OpenStatus() override;
    void SetStatus(const std::string& text) override;
    void CloseStatus() override;

private:
    // False when the command does not fit the active page.
    bool Apply(CPilvoSheet& sheet, const AnswerCommand& command);
    void ShowPage(const CPilvoSheet& sheet);

    std::vector<AnswerCommand> commands;
    size_t next = 0;
    int shownPage = -1;
    uint8_t shownButtons = 0;
};
