#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

struct sqlite3;

// Who a client is: each user name the server has seen has a secret token, handed out once at the
// name's first sign-in. Only a hash of it is kept, in folder/identities.db beside the books, so
// that the file read by someone else gives no way to sign in as anyone.
class Identities
{
public:
    static constexpr size_t kTokenSize = 32;
    using Token = std::array<uint8_t, kTokenSize>;

    enum class Verdict
    {
        Known,   // the token is the name's
        New,     // the name was free: it is registered, and `issued` holds its token
        Refused, // the name is registered and the token is missing or wrong
        Failed,  // the file could not be read or written
    };

    Identities() = default;
    Identities(const Identities&) = delete;
    Identities& operator=(const Identities&) = delete;
    ~Identities();

    // Opens folder/identities.db, creating it when missing; false with the reason.
    bool Open(const std::string& folder, std::string& error);
    void Close();

    // A sign-in of the name with the token it presented (empty for none).
    Verdict SignIn(const std::string& name, std::span<const uint8_t> token, Token& issued);
    // Forgets the name's token, so that its next sign-in registers it anew; false when the name
    // was not registered or the file could not be written.
    bool Reset(const std::string& name);

private:
    bool Store(const std::string& name, const Token& hash);

    sqlite3* db = nullptr;
};
