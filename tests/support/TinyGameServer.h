/*
 * Plays the server's side over non-blocking loopback sockets. A single loop accepts clients, reads
 * and handles their frames and sends what is queued for them, pausing 2 ms between rounds. The
 * test calls in from its own thread, so clients, data and records are shared under one mutex,
 * which the loop holds for a whole round. Answers and the test's own records alike wait in a
 * client's unsent bytes until the loop reaches that client.
 */
#pragma once

// A game server of the tests' own, on a thread of its own, so that a library call that waits for
// its answer can be tested: it seats every client that says hello, keeps the players' data by
// key and answers questions for it, and hands the test the records it was sent.
#include "outside/server/FrameReader.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace test_support
{
class TinyGameServer
{
public:
    // Frame types. Hello, get and set come from clients, seated and data go to them, and a record
    // travels both ways; Handle ignores other types.
    static constexpr uint8_t kHello = 1, kSeated = 2, kRecord = 3, kGetData = 5, kData = 6,
                             kSetData = 7;

    // Port 0 takes a free one.
    explicit TinyGameServer(uint16_t wanted = 0)
    {
        listening = socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        // Lets a test take a given port again soon after an earlier server on it has closed.
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(wanted);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listening, 8);
        // A blocking accept would hold the mutex while no client comes, and the loop would not see
        // `stop`.
        fcntl(listening, F_SETFL, O_NONBLOCK);
        // Reads the address back, since with port 0 the system chose the number only at the bind.
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known. Clients may connect as
        // soon as the constructor returns.
        thread = std::thread([this] { Run(); });
    }

    ~TinyGameServer()
    {
        // The loop must have ended before the sockets are closed, as it uses them until then;
        // after the join the clients need no lock.
        stop = true;
        thread.join();
        for (Client& client : clients)
            close(client.socket);
        close(listening);
    }

    uint16_t Port() const { return port; }

    void SetData(const std::string& key, const std::string& text)
    {
        std::lock_guard lock(mutex);
        data[key] = text;
    }
    // Returns a copy made under the lock, so the test can look through it while the server goes on
    // storing.
    std::map<std::string, std::string> Data()
    {
        std::lock_guard lock(mutex);
        return data;
    }
    // The payloads of the record frames in the order they were handled, again as a copy.
    std::vector<std::vector<uint8_t>> Records()
    {
        std::lock_guard lock(mutex);
        return records;
    }
    // Questions for user data are left unanswered while this is set.
    std::atomic<bool> silent = false;

    // A wire record from `origin` (a slot, 8 the server) to every client.
    void SendToAll(uint8_t origin, const std::vector<uint8_t>& record)
    {
        // The origin goes in front of the record as one byte. Only clients already accepted get
        // it; one that connects later does not.
        std::vector<uint8_t> payload{origin};
        payload.insert(payload.end(), record.begin(), record.end());
        std::lock_guard lock(mutex);
        for (Client& client : clients)
            Queue(client, kRecord, payload);
    }

private:
    struct Client
    {
        int socket = -1;
        std::string user;
        FrameReader reader;
        // Encoded frames not yet taken by the socket, oldest first.
        std::vector<uint8_t> unsent;
    };

    void Run()
    {
        while (!stop)
        {
            {
                std::lock_guard lock(mutex);
                Accept();
                for (Client& client : clients)
                    Serve(client);
            }
            // Sleeps outside the lock's scope, which gives the test's thread its chance at the
            // mutex.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Runs before the loop over the clients, because push_back may move them and would leave that
    // loop's references dangling. Clients are not taken out again, so an index stays good as a
    // slot number.
    void Accept()
    {
        for (int socket; (socket = accept(listening, nullptr, nullptr)) >= 0;)
        {
            fcntl(socket, F_SETFL, O_NONBLOCK);
            clients.push_back(Client{socket});
        }
    }

    void Serve(Client& client)
    {
        uint8_t buffer[4096];
        // Reads until nothing is waiting. A frame may arrive in pieces over several rounds, so the
        // bytes gather in the client's own reader.
        for (ssize_t got; (got = recv(client.socket, buffer, sizeof buffer, 0)) > 0;)
            client.reader.Feed({buffer, static_cast<size_t>(got)});
        for (FrameReader::Frame frame; client.reader.Next(frame);)
            Handle(client, frame);
        if (!client.unsent.empty())
        {
            // MSG_NOSIGNAL makes a send to a closed connection fail instead of ending the test
            // program by SIGPIPE. The socket may take only part of the bytes; the rest stays for
            // the next round.
            const ssize_t put =
                send(client.socket, client.unsent.data(), client.unsent.size(), MSG_NOSIGNAL);
            if (put > 0)
                client.unsent.erase(client.unsent.begin(), client.unsent.begin() + put);
        }
    }

    // Runs with the mutex already held by Run, so it touches the members directly; calling SetData
    // or Data from here would lock the mutex twice.
    void Handle(Client& client, const FrameReader::Frame& frame)
    {
        const std::vector<uint8_t>& payload = frame.payload;
        const std::string text(payload.begin(), payload.end());
        if (frame.type == kHello)
        {
            // The name starts after one leading byte and ends at a zero: with Ann in bytes 1 to 3
            // the zero is found at 4, which gives a length of 3.
            client.user = text.substr(1, text.find('\0', 1) - 1);
            SendSeated();
        }
        else if (frame.type == kRecord)
            records.push_back(payload);
        else if (frame.type == kSetData)
            data[text.substr(0, text.find('\0'))] = text.substr(text.find('\0') + 1);
        else if (frame.type == kGetData && !silent)
        {
            const auto found = data.find(text.substr(0, text.find('\0')));
            // The size of the value, or -1 for an unknown key, which tells it from an empty
            // value's 0. It leads the answer low byte first: 300 goes out as 44, 1, 0, 0.
            const int32_t status =
                found != data.end() ? static_cast<int32_t>(found->second.size()) : -1;
            std::vector<uint8_t> answer(4);
            for (size_t i = 0; i < 4; ++i)
                answer[i] = static_cast<uint8_t>(static_cast<uint32_t>(status) >> (8 * i));
            if (found != data.end())
                answer.insert(answer.end(), found->second.begin(), found->second.end());
            Queue(client, kData, answer);
        }
    }

    // Slots by the order of arrival.
    void SendSeated()
    {
        // Eight names, each ended by a zero, with empty ones for free slots. Every arrival sends
        // the list to all clients, each copy led by the receiver's own slot, so those seated
        // earlier learn of the newcomer.
        std::vector<uint8_t> names;
        for (size_t slot = 0; slot < 8; ++slot)
        {
            if (slot < clients.size())
                names.insert(names.end(), clients[slot].user.begin(), clients[slot].user.end());
            names.push_back(0);
        }
        for (size_t slot = 0; slot < clients.size(); ++slot)
        {
            std::vector<uint8_t> payload{static_cast<uint8_t>(slot)};
            payload.insert(payload.end(), names.begin(), names.end());
            Queue(clients[slot], kSeated, payload);
        }
    }

    static void Queue(Client& client, uint8_t type, const std::vector<uint8_t>& payload)
    {
        const std::vector<uint8_t> frame = FrameReader::Encode(type, payload);
        client.unsent.insert(client.unsent.end(), frame.begin(), frame.end());
    }

    int listening = -1;
    uint16_t port = 0;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::vector<Client> clients;
    std::map<std::string, std::string> data;
    std::vector<std::vector<uint8_t>> records;
    std::thread thread;
};
} // namespace test_support
