// The scenario file: one statement a line, its words parted by single blanks; blank lines and
// lines that begin with '#' are skipped. Numbers are decimal, texts run to the end of the line.
//
//   seat N                  the program's own player number, 0 to 7 (0 when not given)
//   name N TEXT             the player at seat N (0 to 7), at most 63 bytes
//   option NAME TEXT        GetGameOption's answer for NAME (the rest of the line, at most 255
//                           bytes, maybe empty)
//   running 0|1             WasGameRunning's answer
//   userdata text TEXT      the next answer of GetUserGameData: the text (1 to 1024 bytes) ...
//   userdata none           ... or no data (-1) ...
//   userdata notyet N       ... or not yet available (0), N times (1 to 1000); the last answer
//                           repeats once all are given, and without any the answer is no data
//   connect S [S...]        the next answers of CheckGameConnectStatus (the last one repeats; 1,
//                           connected, when none is given)
//   player N S              CheckPlayerConnectStatus's answer for seat N (0 when not given)
//   chat P TEXT             a line for the chat callback from player P (-1, the service, or 0
//                           to 7), at most 255 bytes
//   record SLOT KIND HEX    a record from SLOT (0 to 7 a player, 8 the game server) of KIND (0 to
//                           255), its data as pairs of hex digits (at most 1024 bytes) or "-"
//                           for none
//   after KIND SUB STMT     the chat or record statement STMT, held back until the program sends
//                           a record of KIND whose data begin with SUB as a 32-bit little-endian
//                           number; SUB "*" matches any data
//
// Deliveries go out in the order of their lines: the ones without "after" at once, the others
// when their record is sent. A record sent releases the first run of adjacent held lines that it
// matches; a later run of the same trigger waits for the next such record.
#include "outside/network/Scenario.h"

#include <charconv>
#include <cstdio>

namespace
{

// The next word of `line`, which loses it and the blank after it.
std::string_view TakeWord(std::string_view& line)
{
    const size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
    return word;
}

std::optional<int64_t> Number(std::string_view word, int64_t low, int64_t high)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc{} || end != word.data() + word.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

std::optional<int32_t> TakeNumber(std::string_view& line, int64_t low, int64_t high)
{
    const std::optional<int64_t> value = Number(TakeWord(line), low, high);
    if (!value)
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<uint8_t>> Hex(std::string_view word)
{
    if (word == "-")
        return std::vector<uint8_t>{};
    if (word.empty() || word.size() % 2 != 0 || word.size() / 2 > Scenario::kMaxRecordData)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < word.size(); i += 2)
    {
        const int high = HexDigit(word[i]);
        const int low = HexDigit(word[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

// Texts reach the program as zero-terminated strings, so none may hold a zero byte.
bool IsText(std::string_view text, size_t limit)
{
    return text.size() <= limit && text.find('\0') == std::string_view::npos;
}

} // namespace

Scenario Scenario::Parse(std::string_view text, std::string* report)
{
    Scenario scenario;
    text = text.substr(0, kMaxFile);
    int32_t number = 0;
    while (!text.empty())
    {
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#' || scenario.ParseLine(line))
            continue;
        ++scenario.badLines;
        if (report)
        {
            char where[32];
            std::snprintf(where, sizeof where, "line %d: ", number);
            *report += where;
            report->append(line.substr(0, 80));
            *report += '\n';
        }
    }
    return scenario;
}

bool Scenario::ParseLine(std::string_view line)
{
    using Reader = bool (Scenario::*)(std::string_view);
    struct Statement
    {
        std::string_view name;
        Reader read;
    };
    static constexpr Statement kStatements[] = {
        {"seat", &Scenario::ReadSeat},         {"name", &Scenario::ReadName},
        {"option", &Scenario::ReadOption},     {"running", &Scenario::ReadRunning},
        {"userdata", &Scenario::ReadUserData}, {"connect", &Scenario::ReadConnect},
        {"player", &Scenario::ReadPlayer},
    };
    std::string_view statement = TakeWord(line);
    Delivery delivery;
    if (statement == "after")
    {
        if (!ReadTrigger(line, delivery))
            return false;
        statement = TakeWord(line);
    }
    if (statement == "chat")
        return ReadChat(line, std::move(delivery));
    if (statement == "record")
        return ReadRecord(line, std::move(delivery));
    if (delivery.afterKind)
        return false;
    for (const Statement& known : kStatements)
    {
        if (statement == known.name)
            return (this->*known.read)(line);
    }
    return false;
}

bool Scenario::ReadSeat(std::string_view line)
{
    const auto seat = TakeNumber(line, 0, kSeats - 1);
    if (!seat || !line.empty())
        return false;
    ownSeat = *seat;
    return true;
}

bool Scenario::ReadName(std::string_view line)
{
    const auto seat = TakeNumber(line, 0, kSeats - 1);
    if (!seat || line.empty() || !IsText(line, kMaxName))
        return false;
    names[*seat] = line;
    return true;
}

bool Scenario::ReadOption(std::string_view line)
{
    const std::string_view name = TakeWord(line);
    if (name.empty() || !IsText(name, kMaxOption) || !IsText(line, kMaxOption))
        return false;
    options[std::string(name)] = line;
    return true;
}

bool Scenario::ReadRunning(std::string_view line)
{
    const auto running = TakeNumber(line, 0, 1);
    if (!running || !line.empty())
        return false;
    wasRunning = *running;
    return true;
}

bool Scenario::ReadUserData(std::string_view line)
{
    const std::string_view kind = TakeWord(line);
    UserData answer;
    if (kind == "text" && !line.empty() && IsText(line, kMaxUserData))
    {
        answer.kind = UserData::Text;
        answer.text = line;
    }
    else if (kind == "none" && line.empty())
        answer.kind = UserData::None;
    else if (kind == "notyet")
    {
        const auto times = TakeNumber(line, 1, kMaxNotYet);
        if (!times || !line.empty())
            return false;
        answer.kind = UserData::NotYet;
        answer.times = *times;
    }
    else
        return false;
    userData.push_back(std::move(answer));
    return true;
}

bool Scenario::ReadConnect(std::string_view line)
{
    std::vector<int32_t> statuses;
    while (!line.empty())
    {
        const auto status = TakeNumber(line, INT32_MIN, INT32_MAX);
        if (!status)
            return false;
        statuses.push_back(*status);
    }
    if (statuses.empty())
        return false;
    connectStatuses.insert(connectStatuses.end(), statuses.begin(), statuses.end());
    return true;
}

bool Scenario::ReadPlayer(std::string_view line)
{
    const auto seat = TakeNumber(line, 0, kSeats - 1);
    const auto status = TakeNumber(line, INT32_MIN, INT32_MAX);
    if (!seat || !status || !line.empty())
        return false;
    playerStatuses[*seat] = *status;
    return true;
}

bool Scenario::ReadTrigger(std::string_view& line, Delivery& delivery)
{
    const auto kind = TakeNumber(line, 0, 255);
    const std::string_view sub = TakeWord(line);
    if (!kind)
        return false;
    delivery.afterKind = *kind;
    if (sub == "*")
        return true;
    const std::optional<int64_t> value = Number(sub, INT32_MIN, UINT32_MAX);
    if (!value)
        return false;
    delivery.afterSubKind = static_cast<uint32_t>(*value);
    return true;
}

bool Scenario::ReadChat(std::string_view line, Delivery delivery)
{
    const auto player = TakeNumber(line, -1, kSeats - 1);
    if (!player || !IsText(line, kMaxChat))
        return false;
    delivery.chat = true;
    delivery.slot = *player;
    delivery.text = line;
    deliveries.push_back(std::move(delivery));
    return true;
}

bool Scenario::ReadRecord(std::string_view line, Delivery delivery)
{
    const auto slot = TakeNumber(line, 0, kSlots - 1);
    const auto kind = TakeNumber(line, 0, 255);
    const auto data = Hex(TakeWord(line));
    if (!slot || !kind || !data || !line.empty())
        return false;
    delivery.slot = *slot;
    delivery.kind = *kind;
    delivery.data = std::move(*data);
    deliveries.push_back(std::move(delivery));
    return true;
}
