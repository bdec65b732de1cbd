#pragma once

#include "casino/files/PlayerRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// One pass over the player files 0 to 99 in order, each read once. Each name's first file is kept
// with its record as last written, so that a search for a name already met gives what a search
// from file 0 would read at that moment, without opening the files again: the end of a keno game
// settles every file and would otherwise scan the files once more for each of them.
class PlayerFilePass
{
public:
    // File `number`, the files taken in order; false when it does not read whole.
    bool Read(int32_t number, PlayerRecord& record);
    // The first file met so far that carries `name`, with its record in `record`; empty when none.
    std::string Find(const char* name, PlayerRecord& record) const;
    // Replaces the file; once it is written, the record as it reads back is the file's for Find.
    bool Write(const PlayerRecord& record, const char* fileName);

private:
    struct First
    {
        int32_t number = 0;
        PlayerRecord record;
    };

    const First* FirstOf(const char* name) const;

    std::vector<First> firsts;
};
