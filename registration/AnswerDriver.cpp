/*
 * Plays an answer file against the registration wizard: RunSheet takes one command at a time, and
 * Apply turns it into a button press or a change on the active page, whose kind it finds by
 * dynamic_cast. The position in the command list is shared with ShowMessage, so a message raised
 * during a press can take the "ok" that follows it. A command that does not fit is traced and
 * passed over, and the run goes on. When the commands run out with the sheet still running, the
 * sheet is cancelled, so a short file cannot keep the loop going.
 */
#include "registration/AnswerDriver.h"

#include "registration/CPageListDlg.h"
#include "registration/CPageModem.h"
#include "registration/CPageOffers.h"
#include "registration/CPageRegister1.h"
#include "registration/CPageSelectMethod.h"
#include "registration/CPilvoSheet.h"
#include "registration/PilvoTrace.h"

#include <algorithm>
#include <array>

namespace
{
template <typename Value> struct Named
{
    std::string_view name;
    Value value;
};

constexpr std::array<Named<int>, 3> kMethods = {{
    {"internet", CPageSelectMethod::kInternet},
    {"modem", CPageSelectMethod::kModem},
    {"printer", CPageSelectMethod::kPrinter},
}};

// The values are pointers to members, so a new line here is enough to make another field settable.
// Country is left out because it has to go through TypeCountry, which also works out the region.
constexpr std::array<Named<std::string PersonalDetails::*>, 11> kFields = {{
    {"organization", &PersonalDetails::organization},
    {"first", &PersonalDetails::firstName},
    {"middle", &PersonalDetails::middleName},
    {"last", &PersonalDetails::lastName},
    {"address", &PersonalDetails::address},
    {"address2", &PersonalDetails::address2},
    {"city", &PersonalDetails::city},
    {"zip", &PersonalDetails::zip},
    {"phone", &PersonalDetails::phone},
    {"email", &PersonalDetails::email},
    {"typedprovince", &PersonalDetails::provinceUser},
}};

// Region::Typed has no list to choose from; its text is set through "typedprovince" instead.
constexpr std::array<Named<Region>, 3> kRegions = {{
    {"state", Region::State},
    {"province", Region::Province},
    {"island", Region::Island},
}};

constexpr std::array<Named<bool Offers::*>, 4> kBoxes = {{
    {"zentra", &Offers::zentra},
    {"hearthly", &Offers::hearthly},
    {"nosell", &Offers::noSell},
    {"under13", &Offers::under13},
}};

// Gives a pointer into the table, or null for an unknown word, so that a found value of zero is
// not mistaken for a miss. The match is exact and minds case: "City" does not find "city".
template <typename Value, size_t N>
const Value* Lookup(const std::array<Named<Value>, N>& table, std::string_view name)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const Named<Value>& entry) { return entry.name == name; });
    return found == table.end() ? nullptr : &found->value;
}

// ShowPage tests these as bits of the button mask and writes the names in this order.
constexpr std::array<Named<CPilvoSheet::Button>, 4> kButtonNames = {{
    {"Back", CPilvoSheet::kBack},
    {"Next", CPilvoSheet::kNext},
    {"Finish", CPilvoSheet::kFinish},
    {"(Next disabled)", CPilvoSheet::kNextDisabled},
}};

// Indexed by the value of MessageIcon, so the order must follow that enum and a new icon needs its
// own entry.
constexpr std::array<std::string_view, 4> kIconNames = {"", "information", "exclamation", "stop"};

// The line must equal a product's full name exactly. Of two products with the same name the first
// is taken.
bool ApplyToList(CPageListDlg& page, const AnswerCommand& command)
{
    const std::vector<std::string> lines = page.Lines();
    const auto found = std::find(lines.begin(), lines.end(), command.value);
    if (command.target != "product" || found == lines.end())
        return false;
    // Lines keeps the order of the page's products, so a position in it is also the index Select
    // expects.
    page.Select(static_cast<int>(found - lines.begin()));
    return true;
}

// Setting a country takes free text, while choosing one needs a line of the list. A region line is
// accepted only for the region list now shown, so the country has to come before it in the answer
// file.
bool ApplyToPersonal(CPageRegister1& page, const AnswerCommand& command)
{
    if (command.verb == AnswerCommand::kSet && command.target == "country")
        page.TypeCountry(command.value);
    else if (command.verb == AnswerCommand::kSet)
    {
        const auto field = Lookup(kFields, command.target);
        if (!field)
            return false;
        // Lookup gives a pointer to the table's pointer to member, hence the two steps. The text
        // goes in as typed; separators stay in it until Validate runs.
        page.Details().*(*field) = command.value;
    }
    else if (command.target == "country")
        return page.SelectCountry(command.value);
    else if (const auto region = Lookup(kRegions, command.target))
        return page.ShownRegion() == *region && page.SelectRegionLine(*region, command.value);
    else
        return false;
    return true;
}
} // namespace

AnswerDriver::AnswerDriver(std::vector<AnswerCommand> commands) : commands(std::move(commands)) {}

// The position in the commands is not reset here, so a second sheet would go on where the first
// one stopped.
int AnswerDriver::RunSheet(CPilvoSheet& sheet)
{
    sheet.Start();
    // No page has index -1, so the first page is written whatever its buttons are.
    shownPage = -1;
    while (sheet.IsRunning())
    {
        // Comes before the check for the end of the commands, so the page on which the file ran
        // out is still in the transcript.
        ShowPage(sheet);
        if (next == commands.size())
        {
            PilvoTrace::Line("The answer file has ended: registering later");
            sheet.PressCancel();
            break;
        }
        // The position moves on before the command is applied, because ShowMessage looks at the
        // command after it. With "next", "ok", "back", the press runs with the position at 1; a
        // message then takes the "ok" and moves it to 2, and "back" is the next command run.
        const AnswerCommand& command = commands[next++];
        if (!Apply(sheet, command))
            PilvoTrace::Line("Answer file line " + std::to_string(command.line) +
                             " does not fit the page shown");
    }
    PilvoTrace::Shown("result " + std::to_string(sheet.Result()));
    return sheet.Result();
}

bool AnswerDriver::Apply(CPilvoSheet& sheet, const AnswerCommand& command)
{
    CPilvoPage& page = sheet.ActivePage();
    switch (command.verb)
    {
        // A press that returns false is traced by RunSheet like a command that does not fit.
        case AnswerCommand::kNext:
            return sheet.PressNext();
        case AnswerCommand::kBack:
            return sheet.PressBack();
        case AnswerCommand::kFinish:
            return sheet.PressFinish();
        case AnswerCommand::kLater:
            sheet.PressCancel();
            return true;
        // An "ok" that answers a message has already been taken by ShowMessage. One that gets here
        // had no message before it.
        case AnswerCommand::kOk:
            return false;
        case AnswerCommand::kMethod:
        {
            auto* methodPage = dynamic_cast<CPageSelectMethod*>(&page);
            const int* method = Lookup(kMethods, command.target);
            if (!methodPage || !method)
                return false;
            methodPage->SetMethod(*method);
            return true;
        }
        case AnswerCommand::kChoose:
        case AnswerCommand::kSet:
            // The product page has only a list, so "set" is refused on it.
            if (auto* list = dynamic_cast<CPageListDlg*>(&page))
                return command.verb == AnswerCommand::kChoose && ApplyToList(*list, command);
            if (auto* personal = dynamic_cast<CPageRegister1*>(&page))
                return ApplyToPersonal(*personal, command);
            if (auto* modem = dynamic_cast<CPageModem*>(&page);
                modem && command.verb == AnswerCommand::kSet && command.target == "prefix")
            {
                modem->SetPrefix(command.value);
                return true;
            }
            return false;
        case AnswerCommand::kCheck:
        {
            auto* offers = dynamic_cast<CPageOffers*>(&page);
            const auto box = Lookup(kBoxes, command.target);
            // Any other word is refused rather than read as "no", so a misspelt value leaves the
            // box as it was.
            if (!offers || !box || (command.value != "yes" && command.value != "no"))
                return false;
            offers->Choices().*(*box) = command.value == "yes";
            return true;
        }
    }
    return false;
}

// Writes the page only when its index or its buttons differ from the last ones written. Commands
// that merely fill in fields therefore do not repeat it.
void AnswerDriver::ShowPage(const CPilvoSheet& sheet)
{
    if (sheet.ActiveIndex() == shownPage && sheet.Buttons() == shownButtons)
        return;
    shownPage = sheet.ActiveIndex();
    shownButtons = sheet.Buttons();
    const CPilvoPage& page = sheet.ActivePage();
    std::string line = "page " + std::to_string(page.DialogId()) + " \"" + page.Caption() + "\"";
    for (const auto& button : kButtonNames)
        if (shownButtons & button.value)
            line += " " + std::string(button.name);
    PilvoTrace::Shown(line);
    if (const auto* list = dynamic_cast<const CPageListDlg*>(&page))
        for (const std::string& product : list->Lines())
            PilvoTrace::Shown("product \"" + product + "\"");
}

void AnswerDriver::ShowMessage(const std::string& text, const std::string& caption,
                               MessageIcon icon)
{
    PilvoTrace::Shown("message \"" + caption + "\" " +
                      std::string(kIconNames[static_cast<size_t>(icon)]) + ": " + text);
    // Takes one "ok" at most. Without one the message counts as answered all the same, and the
    // command stays for RunSheet.
    if (next < commands.size() && commands[next].verb == AnswerCommand::kOk)
        ++next;
}

void AnswerDriver::OpenStatus()
{
    PilvoTrace::Shown("status opened");
}

void AnswerDriver::SetStatus(const std::string& text)
{
    PilvoTrace::Shown("status " + text);
}

void AnswerDriver::CloseStatus()
{
    PilvoTrace::Shown("status closed");
}
