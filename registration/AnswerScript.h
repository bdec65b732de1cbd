#pragma once

// An answer file: the wizard driven line by line without a screen. One command a line; blank
// lines and lines starting with '#' are passed over.
//
//   next | back | finish | later      press a wizard button ("later" is Register Later)
//   ok                                answer the message box just shown
//   method internet|modem|printer     choose on the method page
//   choose product|country|state|province|island LINE
//                                     choose a line of a list
//   set FIELD TEXT                    type into an edit: organization, first, middle, last,
//                                     address, address2, city, zip, phone, email, country,
//                                     typedprovince, prefix
//   check zentra|hearthly|nosell|under13 yes|no

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AnswerCommand
{
    enum Verb
    {
        kNext,
        kBack,
        kFinish,
        kLater,
        kOk,
        kMethod,
        kChoose,
        kSet,
        kCheck,
    };

    Verb verb = kNext;
    std::string target;
    std::string value;
    int line = 0;
};

class AnswerScript
{
public:
    // Answer files are short; a longer one is refused whole.
    static constexpr size_t kSizeLimit = 64 * 1024;

    // The commands of the text; each line that is none is traced and passed over.
    static std::vector<AnswerCommand> Parse(std::string_view text);
    // Nothing when the file cannot be read or is too long.
    static std::optional<std::vector<AnswerCommand>> Load(const std::string& path);
};
