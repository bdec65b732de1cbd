/*
 * Runs each set of message box flags through three functions and compares the buttons, in order,
 * with the answers given by Escape and by closing the window.
 */
#include "engine/platform/sdl/SdlMessageBox.h"

#include "engine/platform/SystemMessageBox.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
std::vector<int32_t> Answers(uint32_t flags)
{
    std::vector<int32_t> answers;
    for (const MessageBoxButton& button : MessageBoxButtons(flags))
        answers.push_back(button.answer);
    return answers;
}

TEST(SdlMessageBoxTest, ButtonSetsAndWhatEscapeAndClosingAnswer)
{
    struct Case
    {
        uint32_t flags;
        std::vector<int32_t> buttons;
        // 0 is no button's answer: Abort/Retry/Ignore and Yes/No expect it because they have no
        // Cancel, yet closing them still gives the last button, such as IDNO.
        int32_t escape;
        int32_t closed;
    };
    // The icon and modality bits must not change the result, and 0x6, one past MB_RETRYCANCEL,
    // must come out as a lone OK.
    const Case cases[] = {
        {MB_OK | MB_ICONSTOP, {IDOK}, IDOK, IDOK},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, 0, IDIGNORE},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL, {IDYES, IDNO}, 0, IDNO},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL, IDCANCEL},
        {0x6, {IDOK}, IDOK, IDOK},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Answers(c.flags), c.buttons) << "flags " << c.flags;
        EXPECT_EQ(EscapeAnswer(c.flags), c.escape) << "flags " << c.flags;
        EXPECT_EQ(ClosedAnswer(c.flags), c.closed) << "flags " << c.flags;
    }
}
} // namespace
