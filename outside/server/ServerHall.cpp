/*
 * Seats clients at named tables, carries frames between them and the tables' dealers, and frees
 * tables left empty. Receive is the entry for frames: a hello leads through Identify to Sit, and
 * later frames go to the relay, the dealer or the books. Answers gather in per-client buffers that
 * the caller fetches with TakeReady and TakeOutput. While the hall is holding, table output waits
 * for ReleaseHeld; while it is paused, most frames and disconnects wait in one list and are
 * replayed in order.
 */
#include "outside/server/ServerHall.h"

#include "casino/online/ParameterText.h"
#include "outside/server/Accounts.h"
#include "outside/server/FrameReader.h"
#include "outside/server/LogText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <malloc.h>
#include <utility>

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
// Three bytes of length, one the hall does not read, and the kind in the fifth.
constexpr size_t kRecordHeader = 5;
// A bank as the client writes it: a sign and ten digits at most.
constexpr size_t kMostBankText = 11;

// The NUL-ended text at `at`, which moves past it; nothing when the text does not end in time.
std::optional<std::string> ReadText(std::span<const uint8_t> bytes, size_t& at, size_t most)
{
    // The extra one leaves room for the NUL after a text of the greatest length. On failure `at`
    // stays where it was.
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
    // The name must contain both a game and a stake, anywhere in the text. If it contains several
    // games, the last match in the list decides; 0 means that it names no table.
    int32_t seats = 0;
    for (const GameName& game : kGames)
        if (tableName.find(game.name) != std::string::npos)
            seats = game.seats;
    const bool staked =
        std::any_of(std::begin(kStakes), std::end(kStakes),
                    [&](const char* text) { return tableName.find(text) != std::string::npos; });
    return staked ? seats : 0;
}

std::vector<uint8_t> ServerHall::HelloPayload(const std::string& user, const std::string& table,
                                              std::span<const uint8_t> token)
{
    // The token has no length or ending of its own: it is whatever follows the second NUL, which
    // is how Hello reads it back.
    std::vector<uint8_t> payload{kClientVersion};
    payload.insert(payload.end(), user.begin(), user.end());
    payload.push_back(0);
    payload.insert(payload.end(), table.begin(), table.end());
    payload.push_back(0);
    payload.insert(payload.end(), token.begin(), token.end());
    return payload;
}

std::vector<uint8_t> ServerHall::BankWritePayload(const std::string& dollars)
{
    const std::string key = kBankKey;
    // The digits carry no ending NUL, since SetData takes everything after the key as the number
    // and would reject an extra byte.
    std::vector<uint8_t> payload(key.begin(), key.end());
    payload.push_back(0);
    payload.insert(payload.end(), dollars.begin(), dollars.end());
    return payload;
}

ServerHall::ClientId ServerHall::Connect()
{
    // Id 0 marks an empty seat throughout the hall, so no client may be given it.
    const ClientId id = nextId++;
    clients[id].id = id;
    return id;
}

ServerHall::Client* ServerHall::Find(ClientId client)
{
    const auto found = clients.find(client);
    return found == clients.end() ? nullptr : &found->second;
}

const ServerHall::Client* ServerHall::Find(ClientId client) const
{
    return const_cast<ServerHall*>(this)->Find(client);
}

bool ServerHall::Receive(ClientId id, uint8_t type, std::span<const uint8_t> payload)
{
    // False tells the caller that this client is finished, either refused or dropped. A client
    // already ending gets true, and its frames are ignored while its last output goes out.
    Client* client = Find(id);
    if (!client || client->dropped)
        return false;
    if (client->ending)
        return true;
    // A bank read is answered even during a pause. Other frames are copied, because the span need
    // not outlive this call, and SetPaused replays them in arrival order.
    if (paused && type != kGetData)
    {
        deferred.push_back({id, type, std::vector<uint8_t>(payload.begin(), payload.end())});
        return true;
    }
    // Both kinds are accepted only before the client has a seat; everything further down needs
    // one.
    if (type == kHello || type == kSignIn)
        return client->table < 0 ? Hello(*client, payload, type == kHello)
                                 : Refuse(*client, "already seated");
    if (client->table < 0)
        return Refuse(*client, "not seated");
    if (type == kPong)
        return true;
    if (type == kRecord)
        Deliver(*client, payload);
    else if (type == kGetData)
        GetData(*client, payload);
    else if (type == kSetData)
        SetData(*client, payload);
    else
        return Refuse(*client, "unknown frame");
    // Handling the frame may have queued more than the client's limit and dropped it, so its state
    // is looked up afresh.
    client = Find(id);
    return client && !client->dropped;
}

void ServerHall::GetData(Client& client, std::span<const uint8_t> payload)
{
    size_t at = 0;
    const std::optional<std::string> key = ReadText(payload, at, kMostName);
    // The status is the length of the text on success, kNoAccount when the books give a negative
    // balance, and kNoData for another key or when there are no books.
    int32_t status = kNoData;
    std::string text;
    if (key && *key == kBankKey && books)
    {
        const int64_t dollars = books->BalanceDollars(client.user);
        text = dollars < 0 ? std::string() : std::to_string(dollars);
        status = dollars < 0 ? kNoAccount : static_cast<int32_t>(text.size());
    }
    constexpr size_t kStatusSize = 4;
    std::vector<uint8_t> answer(kStatusSize + text.size());
    // Low byte first: a balance of 1500 gives the status 4, sent as 4, 0, 0, 0 and followed by the
    // four digits.
    for (size_t i = 0; i < kStatusSize; ++i)
        answer[i] = static_cast<uint8_t>(static_cast<uint32_t>(status) >> (8 * i));
    std::copy(text.begin(), text.end(), answer.begin() + kStatusSize);
    Queue(client, kData, answer);
}

// A client may only write what the books already say, or open its account with the grant.
void ServerHall::SetData(Client& client, std::span<const uint8_t> payload)
{
    size_t at = 0;
    const std::optional<std::string> key = ReadText(payload, at, kMostName);
    // Without a readable key `at` is still 0 and the text is the whole payload, but the missing
    // key then keeps it from counting as readable.
    const auto text = payload.subspan(std::min(at, payload.size()));
    const auto* first = reinterpret_cast<const char*>(text.data());
    const auto* last = first + text.size();
    int64_t dollars = 0;
    const auto [end, error] = std::from_chars(first, last, dollars);
    // The number must use up the whole text: 12x parses as 12 but stops before the end, so it is
    // refused.
    const bool readable = key && *key == kBankKey && books && !text.empty() &&
                          text.size() <= kMostBankText && error == std::errc() && end == last;
    Accounts::WriteResult result = Accounts::WriteResult::Refused;
    if (books)
        books->SetWriter(client.table);
    // The game's bank leaves out the stakes its table still holds against the account.
    if (readable)
        result = books->ClientWrite(client.user, dollars + HeldCents(client) / 100);
    const bool stands =
        result == Accounts::WriteResult::Granted || result == Accounts::WriteResult::Accepted;
    const uint8_t answer = stands ? 1 : 0;
    Queue(client, kSaved, std::span(&answer, 1));
}

int64_t ServerHall::HeldCents(const Client& client) const
{
    const bool seated = client.table >= 0 && client.table < static_cast<int32_t>(tables.size());
    const TableDealer* dealer = seated ? tables[client.table].dealer.get() : nullptr;
    // A client without a seat, or at a table without a dealer, has nothing held.
    return dealer ? dealer->HeldCents(client.user) : 0;
}

// A hello seats the client; a sign-in only tells it whether a hello would, and ends.
bool ServerHall::Hello(Client& client, std::span<const uint8_t> payload, bool toSit)
{
    if (payload.empty() || payload[0] != kClientVersion)
        return Refuse(client, "this version is not served");
    // Reading starts behind the version byte; whatever is left after the two names is the token.
    size_t at = 1;
    const std::optional<std::string> user = ReadText(payload, at, kMostName);
    const std::optional<std::string> table = ReadText(payload, at, kMostName);
    if (!user || user->empty() || !table)
        return Refuse(client, "no user or table");
    if (!IsPrintableText(*user))
        return Refuse(client, "a user name is made of printable characters only");
    if (!offered.Offers(*table))
        return Refuse(client, offered.RefusalText(FrameReader::kMaxPayload));
    // Identify comes last of the checks because it can register a new name and issue its token,
    // which a request refused for its table or its spelling should not do.
    if (!Identify(client, *user, payload.subspan(at)))
        return false;
    // The false return ends the connection after its answer, so a sign-in neither takes a seat nor
    // disturbs a session already seated.
    if (!toSit)
    {
        Queue(client, kSignedIn, {});
        return false;
    }
    // The old session must leave first: Sit overwrites the user's entry, and the seat given up can
    // then be taken again at once.
    if (const auto seated = users.find(*user); seated != users.end())
        Replace(seated->second);
    Sit(client, *user, *table);
    return true;
}

bool ServerHall::Identify(Client& client, const std::string& user, std::span<const uint8_t> token)
{
    // A session the hall dropped is gone but for its socket: it keeps nobody out.
    const auto seated = users.find(user);
    // Without an identity store nothing proves who owns a name, so a second live session under it
    // is refused rather than allowed to replace the first.
    if (!identities)
        return seated == users.end() || IsDropped(seated->second) ||
               Refuse(client, "one table per user");
    Identities::Token issued{};
    switch (identities->SignIn(user, token, issued))
    {
        case Identities::Verdict::Known:
            return true;
        case Identities::Verdict::New:
            std::fprintf(stderr, "tavrin-server: %s is a new name\n", LogText(user).c_str());
            // The token is queued before any seating message, and Queue does not hold it back, so
            // the client gets it even if the table's output has to wait.
            Queue(client, kToken, issued);
            return true;
        case Identities::Verdict::Refused:
            std::fprintf(stderr, "tavrin-server: %s refused: not the name's token\n",
                         LogText(user).c_str());
            return Refuse(client, "the name " + user +
                                      " belongs to another player: this computer does not hold "
                                      "its token");
        case Identities::Verdict::Failed:
            break;
    }
    return Refuse(client, "the server cannot check who you are now; try again later");
}

void ServerHall::Sit(Client& client, const std::string& user, const std::string& table)
{
    client.user = user;
    users[user] = client.id;
    // The table returned must have a seat holding 0, since the search result below is written
    // through without a check.
    client.table = TableWithFreeSeat(table, user);
    Table& seated = tables[client.table];
    const auto free = std::find(seated.seats.begin(), seated.seats.end(), 0);
    *free = client.id;
    client.slot = static_cast<int32_t>(free - seated.seats.begin());
    std::fprintf(stderr, "tavrin-server: %s sits at table %d (%s), seat %d\n",
                 LogText(client.user).c_str(), client.table, LogText(seated.name).c_str(),
                 client.slot);
    // The client learns its slot before the dealer hears of it, so that records the dealer sends
    // on joining arrive after the seating.
    SendSeated(client.table);
    if (seated.dealer)
        seated.dealer->SeatJoined(client.slot, client.user);
}

// The old session may be a copy of the program that froze or a socket that died unseen: its
// seat is left at once, as a player who goes leaves it, and its connection is closed.
void ServerHall::Replace(ClientId old)
{
    Client* client = Find(old);
    if (!client)
        return;
    std::fprintf(stderr, "tavrin-server: %s signs in again; the old session ends\n",
                 LogText(client->user).c_str());
    // Leaving clears the seat and the user's entry, so a later Disconnect finds no seat to give
    // up. The client itself stays listed so that the refusal can still be sent, and `ending`
    // silences its further frames.
    LeaveSeat(*client);
    Refuse(*client, "you signed in again elsewhere: this session ends");
    client->ending = true;
}

int32_t ServerHall::TableWithFreeSeat(const std::string& name, const std::string& user)
{
    // Tables of this name are tried in the order they were opened; a closed one, a full one or one
    // that ejected this user is passed over.
    for (const int32_t table : tablesNamed[name])
    {
        const Table& candidate = tables[table];
        if (!candidate.closed &&
            std::count(candidate.seats.begin(), candidate.seats.end(), 0) > 0 &&
            std::find(candidate.ejected.begin(), candidate.ejected.end(), user) ==
                candidate.ejected.end())
            return table;
    }
    return OpenTable(name);
}

// A new table takes the number of one freed before it, so that numbers stay few.
int32_t ServerHall::OpenTable(const std::string& name)
{
    int32_t index = static_cast<int32_t>(tables.size());
    if (!freed.empty())
    {
        index = freed.back();
        freed.pop_back();
    }
    else
        tables.emplace_back();
    Table& table = tables[index];
    // The desk keeps the table's number and looks the table up on each call, so it does not depend
    // on where the table is stored.
    table = Table{name,
                  std::vector<ClientId>(SeatsForGame(name), 0),
                  std::make_unique<Desk>(*this, index),
                  nullptr,
                  {},
                  now};
    // The dealer comes after the desk because it is built on a reference to it.
    if (dealerMaker)
        table.dealer = dealerMaker(name, *table.desk);
    tablesNamed[name].push_back(index);
    return index;
}

bool ServerHall::IsFree(const Table& table) const
{
    // A freed table keeps its place in the list, so the numbers of the others do not shift; the
    // missing desk marks it.
    return !table.desk;
}

// Nobody sits at the table, and its dealer holds nothing of anybody's: it goes, and its number
// waits for the next table opened.
void ServerHall::Free(int32_t index)
{
    Table& table = tables[index];
    std::vector<int32_t>& named = tablesNamed[table.name];
    named.erase(std::remove(named.begin(), named.end(), index), named.end());
    if (named.empty())
        tablesNamed.erase(table.name);
    std::fprintf(stderr, "tavrin-server: table %d (%s) is freed\n", index,
                 LogText(table.name).c_str());
    // Clearing comes after the log line and the removal by name, which both still need the table's
    // name.
    table = Table{};
    freed.push_back(index);
}

// Everybody at the table learns who sits where, each with the own slot first.
void ServerHall::SendSeated(int32_t table)
{
    std::vector<uint8_t> names;
    // Every slot below kServerSlot gets an ended name, blank when vacant or beyond this table's
    // seats, so a name's position tells its slot.
    for (int32_t slot = 0; slot < kServerSlot; ++slot)
    {
        const auto& seats = tables[table].seats;
        if (slot < static_cast<int32_t>(seats.size()) && seats[slot] != 0)
        {
            // The lookup is used unchecked because a seat holds only ids of listed clients:
            // Disconnect empties the seat before it erases the client.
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
// records are the table's dealer's to answer, and nothing else is heard.
void ServerHall::Deliver(const Client& from, std::span<const uint8_t> record)
{
    if (record.size() < kRecordHeader)
        return;
    // The length is stored low byte first and counts only the data: 300 arrives as 44, 1, 0 and
    // needs a record of 305 bytes.
    const uint32_t length = record[0] | record[1] << 8 | record[2] << 16;
    if (length != record.size() - kRecordHeader)
        return;
    const uint8_t kind = record[4];
    if (kind >= kFirstSystemKind && kind <= kLastSystemKind)
        return Relay(from, record);
    TableDealer* dealer = tables[from.table].dealer.get();
    if (dealer && kind >= kFirstGameKind && kind < kFirstSystemKind)
        dealer->RecordArrived(from.slot, kind, record.subspan(kRecordHeader));
}

void ServerHall::Relay(const Client& from, std::span<const uint8_t> record)
{
    // A relayed message needs data that ends in NUL, so that a receiver can read it as text.
    if (record.size() == kRecordHeader || record.back() != 0)
        return;
    if (record[4] == kEjectKind && !AllowEject(from, record.subspan(kRecordHeader)))
        return;
    // The slot in front is the hall's own record of the sender, so a client cannot speak for
    // another seat.
    std::vector<uint8_t> payload{static_cast<uint8_t>(from.slot)};
    payload.insert(payload.end(), record.begin(), record.end());
    const int32_t table = from.table;
    const ClientId origin = from.id;
    for (ClientId id : std::vector<ClientId>(tables[table].seats))
        if (Client* client = id && id != origin ? Find(id) : nullptr)
            Queue(*client, kRecord, payload);
}

// Only the table's captain, its lowest seat taken, may eject, and the ejected player is not
// seated at this table again: an ejected program goes back to the waiting room, and an eject it
// undid by sitting straight down again would be none.
bool ServerHall::AllowEject(const Client& from, std::span<const uint8_t> data)
{
    Table& table = tables[from.table];
    const auto captain =
        std::find_if(table.seats.begin(), table.seats.end(), [](ClientId id) { return id != 0; });
    if (captain == table.seats.end() || *captain != from.id)
    {
        std::fprintf(stderr, "tavrin-server: %s may not eject at table %d: not its captain\n",
                     LogText(from.user).c_str(), from.table);
        return false;
    }
    const std::optional<int32_t> slot = ParameterText::FindInt(data, "PLAYERNUM", 0, kServerSlot);
    // A missing number, an empty seat or the captain's own slot bans nobody, though the message is
    // still passed on: true says only that the sender is the captain.
    const Client* named =
        slot && *slot < static_cast<int32_t>(table.seats.size()) && table.seats[*slot] != 0
            ? Find(table.seats[*slot])
            : nullptr;
    if (named && named->id != from.id)
    {
        table.ejected.push_back(named->user);
        std::fprintf(stderr, "tavrin-server: %s ejects %s from table %d\n",
                     LogText(from.user).c_str(), LogText(named->user).c_str(), from.table);
    }
    return true;
}

void ServerHall::SendFromServer(ClientId to, std::span<const uint8_t> record)
{
    // An empty seat's 0 ends here, so the desk can send to its seats without checking who is
    // there.
    Client* client = to ? Find(to) : nullptr;
    if (!client)
        return;
    std::vector<uint8_t> payload{static_cast<uint8_t>(kServerSlot)};
    payload.insert(payload.end(), record.begin(), record.end());
    Queue(*client, kRecord, payload);
}

Accounts* ServerHall::Desk::Books()
{
    // All tables share one set of books, so the writer is set anew each time a desk hands them
    // out.
    if (hall.books)
        hall.books->SetWriter(table);
    return hall.books;
}

void ServerHall::Desk::SendTo(int32_t seat, std::span<const uint8_t> record)
{
    const std::vector<ClientId>& seats = hall.tables[table].seats;
    if (seat >= 0 && seat < static_cast<int32_t>(seats.size()))
        hall.SendFromServer(seats[seat], record);
}

void ServerHall::Desk::SendAll(std::span<const uint8_t> record, int32_t except)
{
    const std::vector<ClientId>& seats = hall.tables[table].seats;
    for (int32_t seat = 0; seat < static_cast<int32_t>(seats.size()); ++seat)
        if (seat != except)
            hall.SendFromServer(seats[seat], record);
}

void ServerHall::Tick(uint64_t nowMs)
{
    // The clock moves on during a pause too, but dealers and empty tables wait for the first tick
    // after it.
    now = nowMs;
    if (paused)
        return;
    for (Table& table : tables)
        if (table.dealer)
            table.dealer->TimePassed(nowMs);
    int32_t freedNow = 0;
    // The index advances only when an entry stays; erasing one brings the next into its place.
    for (size_t i = 0; i < emptyTables.size();)
    {
        const int32_t index = emptyTables[i];
        const Table& table = tables[index];
        const bool empty = !IsFree(table) && std::count(table.seats.begin(), table.seats.end(),
                                                        0) == static_cast<long>(table.seats.size());
        if (empty && nowMs - table.emptySince < kEmptyTableMs)
        {
            ++i;
            continue;
        }
        // A closed table is not freed, so its number is not given to another.
        if (empty && !table.closed && (!table.dealer || table.dealer->HoldsNothing()))
            Free(index), ++freedNow;
        // A table that holds a stake is looked at again once that stake has gone.
        if (empty && !IsFree(table))
        {
            ++i;
            continue;
        }
        emptyTables.erase(emptyTables.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Many tables gone at once leave their memory with the allocator: it goes back to the
    // system, so that a flood of tables once open does not hold the server's memory for good.
    if (freedNow > 0)
        malloc_trim(0);
}

std::optional<uint64_t> ServerHall::NextDeadline() const
{
    std::optional<uint64_t> next;
    const auto consider = [&next](uint64_t at) { next = next ? std::min(*next, at) : at; };
    for (const Table& table : tables)
        if (const auto due = table.dealer ? table.dealer->NextDeadline() : std::nullopt)
            consider(*due);
    // A table kept past its time for a stake it holds is looked at again after its dealer's next
    // step, not by a deadline of its own.
    for (const int32_t index : emptyTables)
        if (tables[index].emptySince + kEmptyTableMs > now)
            consider(tables[index].emptySince + kEmptyTableMs);
    return next;
}

void ServerHall::Queue(Client& to, uint8_t type, std::span<const uint8_t> payload)
{
    if (to.dropped)
        return;
    const std::vector<uint8_t> frame = FrameReader::Encode(type, payload);
    // Only what a table decided waits for its commit: the answers of a sign-in and of a bank
    // read go at once.
    const bool held =
        holding && type != kData && type != kRefused && type != kToken && type != kSignedIn;
    std::vector<uint8_t>& queue = held ? to.held : to.output;
    // The limit covers both buffers together. A client that exceeds it loses everything queued,
    // since a stream with a gap could not be followed, and is marked ready so that the caller
    // notices the drop.
    if (frame.empty() || to.output.size() + to.held.size() + frame.size() > kMostQueued)
    {
        to.dropped = true;
        to.output.clear();
        to.held.clear();
        MarkReady(to);
        return;
    }
    // The id is noted when the first bytes are held, which keeps it from being added again with
    // each further frame.
    if (held && to.held.empty())
        holders.push_back(to.id);
    if (!held)
        MarkReady(to);
    queue.insert(queue.end(), frame.begin(), frame.end());
}

void ServerHall::ReleaseHeld()
{
    for (const ClientId id : std::exchange(holders, {}))
        if (Client* client = Find(id))
            ReleaseHeldOf(*client);
}

void ServerHall::ReleaseHeldOf(Client& client)
{
    // A client may be listed though its held output has already gone, as after VoidTable; there is
    // then nothing to release.
    if (client.held.empty())
        return;
    client.output.insert(client.output.end(), client.held.begin(), client.held.end());
    client.held.clear();
    MarkReady(client);
}

void ServerHall::SetPaused(bool pausing)
{
    // The flag must be cleared before the replay, or Receive and Disconnect would put each entry
    // back on the list.
    paused = pausing;
    if (paused)
        return;
    std::vector<Deferred> waiting;
    waiting.swap(deferred);
    for (const Deferred& frame : waiting)
    {
        const Client* client = Find(frame.client);
        if (!client)
            continue;
        // An entry without a type is a disconnect. A frame that Receive turns down has no caller
        // waiting for its result here, so the client is marked dropped instead.
        if (!frame.type)
            Disconnect(frame.client);
        else if (!Receive(frame.client, *frame.type, frame.payload) && Find(frame.client))
        {
            Client& refused = *Find(frame.client);
            refused.dropped = true;
            MarkReady(refused);
        }
    }
}

void ServerHall::VoidTable(int32_t table, const std::string& line, bool close)
{
    if (table < 0 || table >= TableCount() || IsFree(tables[table]))
        return;
    Table& voided = tables[table];
    std::vector<uint8_t> chat(line.begin(), line.end());
    chat.push_back(0);
    constexpr uint8_t kChatKind = 128;
    const std::vector<uint8_t> record = TableDesk::Record(0, kChatKind, chat);
    for (ClientId& id : voided.seats)
        if (Client* client = id ? Find(id) : nullptr)
        {
            std::fprintf(stderr, "tavrin-server: %s leaves table %d, seat %d: its books failed\n",
                         LogText(client->user).c_str(), table, client->slot);
            // What the table decided but did not commit is thrown away. The chat line is queued
            // next and released at once, so the player sees it even while output is being held.
            client->held.clear();
            SendFromServer(id, record);
            ReleaseHeldOf(*client);
            // The name is given up only if it still points to this client, not to a newer session.
            if (const auto named = users.find(client->user);
                named != users.end() && named->second == client->id)
                users.erase(named);
            client->table = -1;
            client->slot = -1;
            client->ending = true;
            MarkReady(*client);
            id = 0;
        }
    voided.closed = close;
    // The old dealer goes without hearing of the players leaving, and with it the state of its
    // hand. A table that stays open starts over with a new dealer and joins the empty ones, unless
    // already listed there.
    voided.dealer = !close && dealerMaker ? dealerMaker(voided.name, *voided.desk) : nullptr;
    voided.emptySince = now;
    if (!close && std::find(emptyTables.begin(), emptyTables.end(), table) == emptyTables.end())
        emptyTables.push_back(table);
}

bool ServerHall::IsEnding(ClientId id) const
{
    const Client* client = Find(id);
    return client && client->ending;
}

void ServerHall::MarkReady(Client& client)
{
    // The flag keeps a client from being listed twice before TakeReady clears it.
    if (!client.ready)
        ready.push_back(client.id);
    client.ready = true;
}

std::vector<ServerHall::ClientId> ServerHall::TakeReady()
{
    for (const ClientId id : ready)
        if (Client* client = Find(id))
            client->ready = false;
    return std::exchange(ready, {});
}

bool ServerHall::Refuse(Client& client, const std::string& why)
{
    // A refusal is not held back, and the constant false lets callers refuse and return in one
    // statement.
    Queue(client, kRefused, std::span(reinterpret_cast<const uint8_t*>(why.data()), why.size()));
    return false;
}

void ServerHall::Disconnect(ClientId id)
{
    Client* client = Find(id);
    if (!client)
        return;
    if (paused)
    {
        // The disconnect queues behind the client's own waiting frames, so those are still handled
        // first.
        deferred.push_back({id, std::nullopt, {}});
        return;
    }
    LeaveSeat(*client);
    clients.erase(id);
}

void ServerHall::LeaveSeat(Client& client)
{
    const int32_t table = client.table;
    const int32_t slot = client.slot;
    if (table < 0)
        return;
    // The seat is emptied before SendSeated, so that the others see it vacant, and the dealer is
    // told last. Table and slot were copied above because the client's own are reset in between.
    std::replace(tables[table].seats.begin(), tables[table].seats.end(), client.id, ClientId{0});
    std::fprintf(stderr, "tavrin-server: %s leaves table %d, seat %d\n",
                 LogText(client.user).c_str(), table, slot);
    if (const auto named = users.find(client.user);
        named != users.end() && named->second == client.id)
        users.erase(named);
    client.table = -1;
    client.slot = -1;
    SendSeated(table);
    if (tables[table].dealer)
        tables[table].dealer->SeatLeft(slot);
    const auto& seats = tables[table].seats;
    if (std::count(seats.begin(), seats.end(), 0) == static_cast<long>(seats.size()))
    {
        // The waiting time starts again whenever the last player leaves, even if the table is
        // still listed from an earlier time.
        tables[table].emptySince = now;
        if (std::find(emptyTables.begin(), emptyTables.end(), table) == emptyTables.end())
            emptyTables.push_back(table);
    }
}

std::vector<uint8_t> ServerHall::TakeOutput(ClientId id)
{
    Client* client = Find(id);
    if (!client)
        return {};
    std::vector<uint8_t> output;
    // Swapping hands each byte out once; held output is not included until it is released.
    output.swap(client->output);
    return output;
}

bool ServerHall::IsDropped(ClientId id) const
{
    const Client* client = Find(id);
    // An unknown id counts as dropped, so Identify does not let a leftover entry block a name.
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
    // An unknown number and a freed table both give an empty name.
    return table >= 0 && table < TableCount() ? tables[table].name : std::string();
}

std::vector<ServerHall::ClientId> ServerHall::SeatsAt(int32_t table) const
{
    return table >= 0 && table < TableCount() ? tables[table].seats : std::vector<ClientId>();
}
