// tavrin_paigow_sweep [THREADS]: sets every one of the 154,143,080 seven-card hands of the
// 53-card deck the house way and reports the count of each hand type, and every hand whose
// split is illegal, is not two distinct cards of the hand, or whose type the classification
// and the house way disagree on. Exits 1 when any such hand turns up.
#include "games/paigow/PaigowAI.h"
#include "games/paigow/PaigowStrategyText.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kDeck = 53;
constexpr int kSeven = 7;
// Caps the printed examples per kind of failure; the counts go on past it.
constexpr int kShownPerKind = 20;

// One worker's counts, indexed by hand type where they are arrays. Each worker fills its own, so
// counting needs no lock.
struct Tally
{
    std::array<uint64_t, PaigowAI::kHandTypes> types{};
    std::array<uint64_t, PaigowAI::kHandTypes> illegal{};
    std::array<uint64_t, PaigowAI::kHandTypes> notInHand{};
    uint64_t disagree = 0;
    uint64_t hands = 0;
};

// Lays out 52 suited cards at indexes 0 to 51 and the joker at 52. All codes must differ, since
// the check recognises a card in the hand by its code.
std::array<PaigowCode, kDeck> MakeDeck()
{
    std::array<PaigowCode, kDeck> deck{};
    int next = 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            deck[next++] = PaigowMakeCode(rank, suit);
    deck[next] = kPaigowJoker;
    return deck;
}

std::string Describe(const PaigowCode* seven, PaigowCode high, PaigowCode low)
{
    static constexpr char kRanks[] = "A23456789TJQK";
    static constexpr char kSuits[] = "cdhs";
    auto name = [](PaigowCode code) -> std::string
    {
        // The joker and the empty code are named before the tables are indexed, as they have no
        // rank and suit to look up.
        if (code == kPaigowJoker)
            return "Jk";
        if (code == kPaigowNoCode)
            return "--";
        // The low four bits pick the rank letter and the next two the suit: 0x2B has rank index 11
        // and suit 2, giving "Qh".
        return {kRanks[code & 15], kSuits[(code >> 4) & 3]};
    };
    std::string text;
    for (int i = 0; i < kSeven; ++i)
        text += name(seven[i]) + " ";
    return text + "-> " + name(high) + " " + name(low);
}

class Sweep
{
public:
    explicit Sweep(int threads) : threads(threads) {}

    // Good for one call per object, because the counter of first cards is not reset and a second
    // run would find none left.
    Tally Run()
    {
        std::vector<std::thread> workers;
        // Sized in full before any thread starts and never resized, so the references the workers
        // hold stay valid.
        std::vector<Tally> tallies(threads);
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([this, &tallies, t] { Work(tallies[t]); });
        // Joining everyone first makes the tallies final, so they can be summed without a lock.
        for (std::thread& worker : workers)
            worker.join();
        Tally total;
        for (const Tally& tally : tallies)
            for (int type = 0; type < PaigowAI::kHandTypes; ++type)
            {
                total.types[type] += tally.types[type];
                total.illegal[type] += tally.illegal[type];
                total.notInHand[type] += tally.notInHand[type];
            }
        for (const Tally& tally : tallies)
        {
            total.disagree += tally.disagree;
            total.hands += tally.hands;
        }
        return total;
    }

private:
    // Each worker takes the next first card in turn, so the work spreads evenly.
    void Work(Tally& tally)
    {
        // Each worker has its own expert, so no state inside it is shared between threads.
        PaigowAI expert;
        expert.SetAceFiveOption(1);
        // The atomic step gives each first card to exactly one worker. Shares differ greatly in
        // size: first card 0 leads 20,358,520 hands, while 46 leads only 46 to 52, so cards are
        // taken on demand rather than divided beforehand.
        for (int first = nextFirst++; first <= kDeck - kSeven; first = nextFirst++)
        {
            std::array<int, kSeven> index{};
            index[0] = first;
            Walk(expert, tally, index, 1);
        }
    }

    // Fills the remaining places with rising deck indexes, so each set of seven cards is visited
    // once and in one order.
    void Walk(PaigowAI& expert, Tally& tally, std::array<int, kSeven>& index, int depth)
    {
        if (depth == kSeven)
        {
            Check(expert, tally, index);
            return;
        }
        // The bound leaves enough higher cards for the places still open: at depth 1 the last
        // choice is 47, with 48 to 52 left for the other five.
        for (int card = index[depth - 1] + 1; card <= kDeck - kSeven + depth; ++card)
        {
            index[depth] = card;
            Walk(expert, tally, index, depth + 1);
        }
    }

    void Check(PaigowAI& expert, Tally& tally, const std::array<int, kSeven>& index)
    {
        std::array<PaigowCode, kSeven> seven{};
        for (int i = 0; i < kSeven; ++i)
            seven[i] = deck[index[i]];
        const PaigowHandType type = expert.Classify(seven.data());
        PaigowCode high = kPaigowNoCode;
        PaigowCode low = kPaigowNoCode;
        expert.SetHouseWay(seven.data(), high, low);
        // Classified again after the split is set; an answer that changed counts as a
        // disagreement, filed under the first type.
        const PaigowHandType again = expert.Classify(seven.data());
        ++tally.hands;
        tally.types[type]++;
        int found = 0;
        for (PaigowCode code : seven)
            found += (code == high) + (code == low);
        // Both tests are needed: if high and low were the same card of the hand, that one card
        // would add two and found would still be 2.
        const bool inHand = high != low && found == 2;
        // Legality is asked only of two real cards of the hand, so a hand enters at most one of
        // these two counts.
        if (!inHand)
            Report(tally.notInHand[type], "not in the hand", type, seven.data(), high, low);
        else if (!expert.IsLegalSplit(seven.data(), high, low))
            Report(tally.illegal[type], "illegal", type, seven.data(), high, low);
        if (again != type)
        {
            ++tally.disagree;
            Report(shownDisagree, "types disagree", type, seven.data(), high, low);
        }
    }

    void Report(uint64_t& count, const char* kind, PaigowHandType type, const PaigowCode* seven,
                PaigowCode high, PaigowCode low)
    {
        ++count;
        // Covers the shared map and the printing, so the limit holds across all workers and their
        // lines don't mix.
        std::lock_guard<std::mutex> lock(output);
        if (shown[kind]++ < kShownPerKind)
            std::printf("%s, type %d: %s\n", kind, type, Describe(seven, high, low).c_str());
    }

    const std::array<PaigowCode, kDeck> deck = MakeDeck();
    const int threads;
    std::atomic<int> nextFirst{0};
    std::mutex output;
    std::map<std::string, int> shown;
    uint64_t shownDisagree = 0;
};
} // namespace

int main(int argc, char** argv)
{
    // Three threads without an argument; text that isn't a number reads as 0 and is raised to 1,
    // as are negative numbers.
    const int threads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const auto start = std::chrono::steady_clock::now();
    const Tally tally = Sweep(threads).Run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Adds up failures rather than hands: one with a bad split and a changed type counts twice.
    uint64_t bad = tally.disagree;
    std::printf("\n%-4s %-11s %-8s %-8s %s\n", "type", "hands", "illegal", "notInHand", "name");
    for (int type = 0; type < PaigowAI::kHandTypes; ++type)
    {
        char name[128];
        PaigowHandTypeName(static_cast<PaigowHandType>(type), name, sizeof name);
        // The casts match %llu on platforms where uint64_t is a different type.
        std::printf("%-4d %-11llu %-8llu %-8llu %s\n", type,
                    static_cast<unsigned long long>(tally.types[type]),
                    static_cast<unsigned long long>(tally.illegal[type]),
                    static_cast<unsigned long long>(tally.notInHand[type]), name);
        bad += tally.illegal[type] + tally.notInHand[type];
    }
    std::printf("\n%llu hands, %llu bad, %llu disagreeing, %.1f s on %d threads\n",
                static_cast<unsigned long long>(tally.hands), static_cast<unsigned long long>(bad),
                static_cast<unsigned long long>(tally.disagree), seconds, threads);
    return bad == 0 ? 0 : 1;
}
