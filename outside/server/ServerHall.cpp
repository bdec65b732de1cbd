#include "outside/server/ServerHall.h"

#include "outside/server/FrameReader.h"

#include <algorithm>
#include <array>

namespace
{
struct GameName
{
    const char* name;
    int32_t seats;
};

// The casino's games as the service names its tables; poker seats eight.
constexpr GameName kGames[] = {
    {"5-Card Draw", ServerHall::kPokerSeats},   {"7-Card Stud", ServerHall::kPokerSeats},
    {"Texas Hold'em", ServerHall::kPokerSeats}, {"Blackjack", ServerHall::kTableSeats},
    {"Craps", ServerHall::kTableSeats},         {"Roulette", ServerHall::kTableSeats},
    {"Pai Gow", ServerHall::kTableSeats},
};
constexpr const char* kStakes[] = {"$25", "$100", "$500", "$2,500", "$2500"};
constexpr size_t kRecordHeader = 5;

// The NUL-ended text at `at`, which moves past it; nothing when the text does not end in time.
std::optional<std::string> ReadText(std::span<const uint8_t> bytes, size_t& at, size_t most)
{
    const size_t end = std::min(bytes.size(), at + most + 1);
    for (size_t i = at; i < end; ++i)
        if (bytes[i] == 0)
        {
            std::string text(bytes.begin() + at, bytes.begin() + i);
            at = i + 1;
            return text;
        }
    return std::nullopt;
}
} // namespace

int32_t ServerHall::SeatsForGame(const std::string& tableName)
{
    int32_t seats = 0;
    for (const GameName& game : kGames)
        if (tableName.find(game.name) != std::string::npos)
            seats = game.seats;
    const bool staked =
        std::any_of(std::begin(kStakes), std::end(kStakes),
                    [&](const char* text) { return tableName.find(text) != std::string::npos; });
    return staked ? seats : 0;
}

ServerHall::ClientId ServerHall::Connect()
{
    Client client;
    client.id = nextId++;
    clients.push_back(std::move(client));
    return clients.back().id;
}

ServerHall::Client* ServerHall::Find(ClientId client)
{
    auto found = std::find_if(clients.begin(), clients.end(),
                              [&](const Client& known) { return known.id == client; });
    return found == clients.end() ? nullptr : &*found;
}

const ServerHall::Client* ServerHall::Find(ClientId client) const
{
    return const_cast<ServerHall*>(this)->Find(client);
}

bool ServerHall::Receive(ClientId id, uint8_t type, std::span<const uint8_t> payload)
{
    Client* client = Find(id);
    if (!client || client->dropped)
        return false;
    if (type == kHello)
        return client->table < 0 ? Hello(*client, payload) : Refuse(*client, "already seated");
    if (type != kRecord || client->table < 0)
        return Refuse(*client, "not seated");
    Relay(*client, payload);
    return !client->dropped;
}

bool ServerHall::Hello(Client& client, std::span<const uint8_t> payload)
{
    if (payload.empty() || payload[0] != kClientVersion)
        return Refuse(client, "this version is not served");
    size_t at = 1;
    const std::optional<std::string> user = ReadText(payload, at, kMostName);
    const std::optional<std::string> table = ReadText(payload, at, kMostName);
    if (!user || user->empty() || !table)
        return Refuse(client, "no user or table");
    if (SeatsForGame(*table) == 0)
        return Refuse(client, "no such game");
    if (IsUserSeated(*user))
        return Refuse(client, "one table per user");
    client.user = *user;
    client.table = TableWithFreeSeat(*table);
    Table& seated = tables[client.table];
    const auto free = std::find(seated.seats.begin(), seated.seats.end(), 0);
    *free = client.id;
    client.slot = static_cast<int32_t>(free - seated.seats.begin());
    SendSeated(client.table);
    return true;
}

bool ServerHall::IsUserSeated(const std::string& user) const
{
    return std::any_of(clients.begin(), clients.end(),
                       [&](const Client& known)
                       { return known.table >= 0 && !known.dropped && known.user == user; });
}

int32_t ServerHall::TableWithFreeSeat(const std::string& name)
{
    for (size_t table = 0; table < tables.size(); ++table)
        if (tables[table].name == name &&
            std::count(tables[table].seats.begin(), tables[table].seats.end(), 0) > 0)
            return static_cast<int32_t>(table);
    tables.push_back(Table{name, std::vector<ClientId>(SeatsForGame(name), 0)});
    return static_cast<int32_t>(tables.size() - 1);
}

// Everybody at the table learns who sits where, each with the own slot first.
void ServerHall::SendSeated(int32_t table)
{
    std::vector<uint8_t> names;
    for (int32_t slot = 0; slot < kServerSlot; ++slot)
    {
        const auto& seats = tables[table].seats;
        if (slot < static_cast<int32_t>(seats.size()) && seats[slot] != 0)
        {
            const std::string& user = Find(seats[slot])->user;
            names.insert(names.end(), user.begin(), user.end());
        }
        names.push_back(0);
    }
    for (ClientId id : tables[table].seats)
        if (Client* client = id ? Find(id) : nullptr)
        {
            std::vector<uint8_t> payload{static_cast<uint8_t>(client->slot)};
            payload.insert(payload.end(), names.begin(), names.end());
            Queue(*client, kSeated, payload);
        }
}

// Only chat and the system messages pass between players, whole and as they say they are; game
// records are the server's to answer.
void ServerHall::Relay(const Client& from, std::span<const uint8_t> record)
{
    if (record.size() < kRecordHeader)
        return;
    const uint32_t length = record[0] | record[1] << 8 | record[2] << 16;
    const uint8_t kind = record[4];
    if (kind < kFirstSystemKind || kind > kLastSystemKind ||
        length != record.size() - kRecordHeader || length == 0 || record.back() != 0)
        return;
    std::vector<uint8_t> payload{static_cast<uint8_t>(from.slot)};
    payload.insert(payload.end(), record.begin(), record.end());
    const int32_t table = from.table;
    const ClientId origin = from.id;
    for (ClientId id : std::vector<ClientId>(tables[table].seats))
        if (Client* client = id && id != origin ? Find(id) : nullptr)
            Queue(*client, kRecord, payload);
}

void ServerHall::Queue(Client& to, uint8_t type, std::span<const uint8_t> payload)
{
    if (to.dropped)
        return;
    const std::vector<uint8_t> frame = FrameReader::Encode(type, payload);
    if (frame.empty() || to.output.size() + frame.size() > kMostQueued)
    {
        to.dropped = true;
        to.output.clear();
        return;
    }
    to.output.insert(to.output.end(), frame.begin(), frame.end());
}

bool ServerHall::Refuse(Client& client, const std::string& why)
{
    Queue(client, kRefused, std::span(reinterpret_cast<const uint8_t*>(why.data()), why.size()));
    return false;
}

void ServerHall::Disconnect(ClientId id)
{
    Client* client = Find(id);
    if (!client)
        return;
    const int32_t table = client->table;
    if (table >= 0)
        std::replace(tables[table].seats.begin(), tables[table].seats.end(), id, ClientId{0});
    clients.erase(clients.begin() + (client - clients.data()));
    if (table >= 0)
        SendSeated(table);
}

std::vector<uint8_t> ServerHall::TakeOutput(ClientId id)
{
    Client* client = Find(id);
    if (!client)
        return {};
    std::vector<uint8_t> output;
    output.swap(client->output);
    return output;
}

bool ServerHall::IsDropped(ClientId id) const
{
    const Client* client = Find(id);
    return !client || client->dropped;
}

std::optional<ServerHall::Seat> ServerHall::SeatOf(ClientId id) const
{
    const Client* client = Find(id);
    if (!client || client->table < 0)
        return std::nullopt;
    return Seat{client->table, client->slot};
}

std::string ServerHall::TableName(int32_t table) const
{
    return table >= 0 && table < TableCount() ? tables[table].name : std::string();
}

std::vector<ServerHall::ClientId> ServerHall::SeatsAt(int32_t table) const
{
    return table >= 0 && table < TableCount() ? tables[table].seats : std::vector<ClientId>();
}
