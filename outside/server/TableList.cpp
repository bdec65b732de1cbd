/*
 * Holds the names of the tables on offer twice, in a vector that keeps their order and a set that
 * answers lookups, with Add filling both together. Default builds the names from the games and
 * stakes below, while Read takes them from a text file. RefusalText then lists them in order for a
 * client that asked for something else.
 */
#include "outside/server/TableList.h"

#include "outside/server/ServerHall.h"

#include <fstream>

namespace
{
// The games as the waiting room tells them apart, and the stakes each is offered at.
constexpr const char* kGames[] = {
    "5-Card Draw Lowball", "5-Card Draw", "7-Card Stud", "Texas Hold'em",
    "Blackjack",           "Pai Gow",     "Craps",       "Roulette"};
constexpr const char* kStakes[] = {"$25", "$100", "$500", "$2,500"};
// Each game's top stake also goes by its figure without the comma.
constexpr const char* kPlainTopStake = "$2500";
constexpr const char* kRefusal = "no such table; the tables are: ";
constexpr const char* kMore = ", ...";
} // namespace

void TableList::Add(const std::string& name)
{
    // A name already in the set is not listed a second time, so repeated lines in a file do no
    // harm.
    if (known.insert(name).second)
        names.push_back(name);
}

TableList TableList::Default()
{
    TableList list;
    for (const char* game : kGames)
    {
        for (const char* stake : kStakes)
            list.Add(std::string(game) + " " + stake);
        list.Add(std::string(game) + " " + kPlainTopStake);
    }
    return list;
}

bool TableList::Read(const std::string& path, TableList& list, std::string& error)
{
    std::ifstream file(path);
    if (!file)
    {
        error = "cannot read the table list " + path;
        return false;
    }
    // From here the caller's old list is gone; after a false return it may hold the names read
    // before the bad line.
    list = TableList();
    for (std::string line; std::getline(file, line);)
    {
        // A file with CRLF line ends would otherwise keep the '\r' in each name, and no client's
        // name would match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (ServerHall::SeatsForGame(line) == 0 || line.size() > ServerHall::kMostName)
        {
            error = "the table list " + path + " names a table of no game: " + line;
            return false;
        }
        list.Add(line);
    }
    if (list.names.empty())
        error = "the table list " + path + " names no table";
    return !list.names.empty();
}

std::string TableList::RefusalText(size_t most) const
{
    std::string text = kRefusal;
    const std::string more = kMore;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const std::string next = (i == 0 ? "" : ", ") + names[i];
        // Room for the closing dots is kept before each name is added, so a text cut short here
        // still fits in `most`.
        if (text.size() + next.size() + more.size() > most)
            return text + more;
        text += next;
    }
    return text;
}
