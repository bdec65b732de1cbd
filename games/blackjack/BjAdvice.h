#pragma once

#include <array>
#include <cstdint>
#include <string>

class BjCount;
class BjHand;
struct BjActions;

// The blackjack table's teaching texts: the card count dialog's lines and the tutorial's bet
// strategy, list of choices and hand report with its reason and chart cell. Totals are best
// totals, up-cards card values (2 to 11).
class BjAdvice
{
public:
    // Strategy chart pictures, and the marker drawn on the cell that applies.
    static constexpr int32_t kSoftDoubleChart = 5043;
    static constexpr int32_t kHardStandChart = 5044;
    static constexpr int32_t kSoftStandChart = 5045;
    static constexpr int32_t kSplitChart = 5046;
    static constexpr int32_t kSurrenderChart = 5047;
    static constexpr int32_t kHardDoubleChart = 5048;
    static constexpr int32_t kChartMarker = 5019;
    // The chart's first cell lies this far into the picture.
    static constexpr int32_t kChartLeft = 39;
    static constexpr int32_t kChartTop = 60;
    // Tutorial topics and their titles.
    static constexpr int32_t kPlayTopic = 0;
    static constexpr int32_t kStrategyTopic = 1;
    static constexpr const char* kPlayTitle = "Play";
    static constexpr const char* kStrategyTitle = "Strategy";

    // The strategy topic's report of a seat's current split hand, with the chart it shows and
    // where the marker goes on it.
    struct HandReport
    {
        std::string text;
        int32_t chart = 0;
        int32_t markerX = 0;
        int32_t markerY = 0;
    };

    // For the recommended action; empty while the dealer shows no up-card.
    static HandReport ReportHand(const BjHand& seat, const BjHand& dealer, const BjActions& can,
                                 int32_t action);
    // Running count, true count, the deck's richness in high cards and the aces left.
    static std::array<std::string, 4> CountLines(const BjCount& count, int32_t cardsInShoe);
    static std::string BetStrategyText(int16_t trueCount);
    static std::string ActionHelpText(const BjActions& can);
    // Empty for a total below 4 or above 21.
    static std::string ReasonText(int32_t total, int32_t up, bool soft, const BjActions& can);
    static std::string HandReportText(int32_t total, bool soft, int32_t up, int32_t action,
                                      const std::string& reason);
    static const char* YourStatus(int32_t total, bool soft);
    static const char* DealerStatus(int32_t up);
    static const char* RecommendationWord(int32_t action);
    static int32_t ChartFor(int32_t action, bool soft);
    // The chart cell of a total against an up-card, from the chart's first cell.
    static void ChartPosition(int32_t& x, int32_t& y, int32_t chart, int32_t total, int32_t up);
};
