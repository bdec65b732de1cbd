#pragma once

#include <string>
#include <unordered_set>
#include <vector>

// The tables a server offers, by their whole names: the game option a client asks for must be
// one of them. By default every game of the casino at each of its stakes.
class TableList
{
public:
    // The casino's games at $25, $100, $500 and $2,500, and the names seated at before the list
    // was kept.
    static TableList Default();
    // One name a line; blank lines are skipped. False when the file cannot be read or names no
    // table that a game of the casino can be played at.
    static bool Read(const std::string& path, TableList& list, std::string& error);

    bool Offers(const std::string& name) const { return known.count(name) > 0; }
    const std::vector<std::string>& Names() const { return names; }
    // The refusal of a name not offered, the names that are listed with it as far as they fit.
    std::string RefusalText(size_t most) const;

private:
    void Add(const std::string& name);

    std::vector<std::string> names;
    std::unordered_set<std::string> known;
};
