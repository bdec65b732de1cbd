// tavrin-netbot: seats many bots at a game server's blackjack tables, kills and restarts the
// server now and then, and has it audit its books at the end.
#include "tools/netbot/NetbotRun.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::string error;
    const auto options = NetbotRun::Parse(std::span<const char* const>(argv + 1, argc - 1),
                                          TAVRIN_SERVER_PATH, error);
    if (!options)
    {
        std::fprintf(
            stderr,
            "tavrin-netbot: %s\n"
            "usage: tavrin-netbot [--server PATH] [--data DIR] [--table NAME] [--tables N]"
            " [--seats N] [--hostile N] [--rounds N] [--kills N] [--client-kills N] [--seed S]"
            " [--turn-seconds S] [--most-seconds S]\n",
            error.c_str());
        return 2;
    }
    NetbotRun run(*options);
    return run.Run();
}
