#include "registration/AnswerScript.h"

#include <gtest/gtest.h>

namespace
{
TEST(AnswerScriptTest, CommandsAndWhatIsPassedOver)
{
    const std::vector<AnswerCommand> commands = AnswerScript::Parse(
        "# a comment\r\n\nnext\r\nset first  Ann Marie \nmethod\nnext please\nfly away\n"
        "choose\nmethod printer\ncheck zentra yes\nok");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].verb, AnswerCommand::kNext);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].verb, AnswerCommand::kSet);
    EXPECT_EQ(commands[1].target, "first");
    // The rest of the line is the text, blanks and all, as it would be typed.
    EXPECT_EQ(commands[1].value, " Ann Marie ");
    EXPECT_EQ(commands[2].verb, AnswerCommand::kMethod);
    EXPECT_EQ(commands[2].target, "printer");
    EXPECT_EQ(commands[2].line, 9);
    EXPECT_EQ(commands[3].value, "yes");
    EXPECT_EQ(commands[4].verb, AnswerCommand::kOk);
}
} // namespace
