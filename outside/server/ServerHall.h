#pragma once

#include "outside/server/Identities.h"
#include "outside/server/TableDealer.h"
#include "outside/server/TableDesk.h"
#include "outside/server/TableList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class Accounts;

// Where the game server seats its clients and carries their chat: tables by the name of the game
// they play, each with its seats (slots 0-7; the server itself is slot 8) and, for a game the
// server deals, its dealer; one capped output queue of frames per client; and the players' user
// data, which is their bank on the books. A client signs in with its user name and the name's
// token; the first sign-in of a name registers it. It knows nothing of sockets: the listener feeds
// it what a client said and sends what it queued.
class ServerHall
{
public:
    static constexpr int32_t kServerSlot = 8;
    static constexpr int32_t kTableSeats = 4;
    static constexpr int32_t kPokerSeats = 8;
    // The client version of the casino's adapters; no other is seated.
    static constexpr uint8_t kClientVersion = 1;
    // A client that lets this much wait unsent is dropped: it must not hold the others.
    static constexpr size_t kMostQueued = 256 * 1024;
    static constexpr size_t kMostName = 63;
    static constexpr uint8_t kFirstSystemKind = 128;
    static constexpr uint8_t kLastSystemKind = 137;
    static constexpr uint8_t kFirstGameKind = 16;
    // The captain's eject of a player, which the server checks before it passes it on.
    static constexpr uint8_t kEjectKind = 135;
    // The one user-data key the service keeps: the player's bank in whole dollars, as text.
    static constexpr const char* kBankKey = "dravocasinobank";
    static constexpr int32_t kNoAccount = -1;
    static constexpr int32_t kNoData = -2;

    using ClientId = uint32_t;

    // Frame types of the stream (outside/server/FrameReader).
    enum FrameType : uint8_t
    {
        kHello = 1,     // client: version, the user name and the table name, each NUL-ended,
                        // then the name's token when the client holds one
        kSeated = 2,    // server: the own slot, then eight NUL-ended names of the table's seats
        kRecord = 3,    // client: one wire record; server: the origin slot, then the wire record
        kRefused = 4,   // server: why, as text; the connection is closed after it
        kGetData = 5,   // client: the NUL-ended key
        kData = 6,      // server: a 32-bit status (the text's length, kNoAccount, kNoData), text
        kSetData = 7,   // client: the NUL-ended key, then the text
        kSaved = 8,     // server: one byte, 1 when the write stands, 0 when it was refused
        kToken = 9,     // server: the token of a name this sign-in registered, to be kept
        kSignIn = 10,   // client: as a hello, to learn whether it would be seated, not to sit
        kSignedIn = 11, // server: the sign-in stands; the connection is closed after it
        kPing = 12,     // server: say something, or be taken for gone
        kPong = 13      // client: the answer to a ping
    };

    using DealerMaker =
        std::function<std::unique_ptr<TableDealer>(const std::string& tableName, TableDesk& desk)>;

    struct Seat
    {
        int32_t table = -1;
        int32_t slot = -1;
    };

    ServerHall() = default;
    ServerHall(const ServerHall&) = delete;
    ServerHall& operator=(const ServerHall&) = delete;

    // Tables opened from now on get a dealer from the maker, when it makes one.
    void SetDealerMaker(DealerMaker maker) { dealerMaker = std::move(maker); }
    // The books the user data is read from and written to.
    void SetBooks(Accounts* books) { this->books = books; }
    // Who is who. Without them every name is taken as it is given, and a name that is seated
    // cannot sit again.
    void SetIdentities(Identities* identities) { this->identities = identities; }
    // The tables offered; the default list until it is set.
    void SetTables(TableList list) { offered = std::move(list); }
    // Time passes for every table's dealer, but while the hall is paused; tables left empty long
    // enough are freed.
    void Tick(uint64_t nowMs);
    // When the hall next has something to do by itself; none while it only waits for clients.
    std::optional<uint64_t> NextDeadline() const;

    // Held, what the dealers and players say waits in each client's queue until ReleaseHeld, so
    // that nothing the books have not yet committed reaches a player; the answers to bank reads
    // and refusals still go at once.
    void HoldOutput(bool holding) { this->holding = holding; }
    void ReleaseHeld();
    // Paused, the tables stand still while the books cannot be written: what the clients send,
    // and their going, waits until the pause ends, but for their reads of their banks.
    void SetPaused(bool paused);
    // Ends the table's play after its books failed: each player there hears the line from the
    // server, loses what was held for it and is let go; its dealer starts afresh, or, closed, the
    // table seats nobody again.
    void VoidTable(int32_t table, const std::string& line, bool close);
    // A client let go that is still to hear what it was sent.
    bool IsEnding(ClientId client) const;

    ClientId Connect();
    // What a client sent; false when the client must be dropped.
    bool Receive(ClientId client, uint8_t type, std::span<const uint8_t> payload);
    void Disconnect(ClientId client);
    // Frames waiting for a client, in order, and taken.
    std::vector<uint8_t> TakeOutput(ClientId client);
    bool IsDropped(ClientId client) const;
    // Clients with frames waiting or to be closed since the last call, each once, and taken.
    std::vector<ClientId> TakeReady();

    std::optional<Seat> SeatOf(ClientId client) const;
    std::string TableName(int32_t table) const;
    // The numbers of tables ever open at once; a freed table's number is taken by a new one.
    int32_t TableCount() const { return static_cast<int32_t>(tables.size()); }
    int32_t OpenTableCount() const { return TableCount() - static_cast<int32_t>(freed.size()); }
    // The clients at a table by slot, 0 for an empty seat.
    std::vector<ClientId> SeatsAt(int32_t table) const;

    // A client's hello and its write of its bank, as their frames carry them.
    static std::vector<uint8_t> HelloPayload(const std::string& user, const std::string& table,
                                             std::span<const uint8_t> token = {});
    static std::vector<uint8_t> BankWritePayload(const std::string& dollars);

    // The number of seats of a table of that game; 0 for a name that is no game of the casino.
    static int32_t SeatsForGame(const std::string& tableName);
    // How long a table stays with nobody seated before it is freed.
    static constexpr uint64_t kEmptyTableMs = 60000;

private:
    struct Client
    {
        ClientId id = 0;
        std::string user;
        int32_t table = -1;
        int32_t slot = -1;
        std::vector<uint8_t> output;
        std::vector<uint8_t> held;
        bool dropped = false;
        bool ending = false;
        bool ready = false;
    };
    // A frame, or a going, that came while the tables were paused.
    struct Deferred
    {
        ClientId client = 0;
        std::optional<uint8_t> type; // none for the client's going
        std::vector<uint8_t> payload;
    };
    // A table's side of the hall, as its dealer sees it.
    class Desk : public TableDesk
    {
    public:
        Desk(ServerHall& hall, int32_t table) : hall(hall), table(table) {}
        void SendTo(int32_t seat, std::span<const uint8_t> record) override;
        void SendAll(std::span<const uint8_t> record, int32_t except) override;
        // The books, told that this table's changes follow.
        Accounts* Books() override;

    private:
        ServerHall& hall;
        int32_t table;
    };
    struct Table
    {
        std::string name;
        std::vector<ClientId> seats;
        std::unique_ptr<Desk> desk;
        std::unique_ptr<TableDealer> dealer;
        // Users the table's captain ejected: they are not seated here again.
        std::vector<std::string> ejected;
        // Since when nobody sits here.
        uint64_t emptySince = 0;
        // Its books failed for good: nobody is seated here again, and it is never freed.
        bool closed = false;
    };

    Client* Find(ClientId client);
    const Client* Find(ClientId client) const;
    bool Hello(Client& client, std::span<const uint8_t> payload, bool toSit);
    // Whether the client is who it says; false once it is refused.
    bool Identify(Client& client, const std::string& user, std::span<const uint8_t> token);
    void Sit(Client& client, const std::string& user, const std::string& table);
    // A session of the same user signing in again takes the place of this one.
    void Replace(ClientId old);
    void LeaveSeat(Client& client);
    void MarkReady(Client& client);
    bool IsFree(const Table& table) const;
    void Free(int32_t table);
    // What the client's table holds against its account, not yet on the books.
    int64_t HeldCents(const Client& client) const;
    void Deliver(const Client& from, std::span<const uint8_t> record);
    void Relay(const Client& from, std::span<const uint8_t> record);
    bool AllowEject(const Client& from, std::span<const uint8_t> data);
    void GetData(Client& client, std::span<const uint8_t> payload);
    void SetData(Client& client, std::span<const uint8_t> payload);
    void SendFromServer(ClientId to, std::span<const uint8_t> record);
    void SendSeated(int32_t table);
    void Queue(Client& to, uint8_t type, std::span<const uint8_t> payload);
    void ReleaseHeldOf(Client& client);
    bool Refuse(Client& client, const std::string& why);
    int32_t TableWithFreeSeat(const std::string& name, const std::string& user);
    int32_t OpenTable(const std::string& name);

    std::unordered_map<ClientId, Client> clients;
    // Signed-in users by name.
    std::unordered_map<std::string, ClientId> users;
    std::vector<Table> tables;
    // Open tables by name, and the numbers of freed ones.
    std::unordered_map<std::string, std::vector<int32_t>> tablesNamed;
    std::vector<int32_t> freed;
    std::vector<int32_t> emptyTables;
    std::vector<ClientId> ready;
    // Clients with frames held for the step's commit.
    std::vector<ClientId> holders;
    uint64_t now = 0;
    Identities* identities = nullptr;
    TableList offered = TableList::Default();
    ClientId nextId = 1;
    DealerMaker dealerMaker;
    Accounts* books = nullptr;
    bool holding = false;
    bool paused = false;
    std::vector<Deferred> deferred;
};
