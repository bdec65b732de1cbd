/*
 * Holds the tips as constant tables and turns them once into ready lessons. One table gives each
 * lesson's titles with their slots and box widths; the texts stand apart, in a table of tips
 * shared between games and a table of tips that belong to a single lesson. The two sides are
 * joined by comparing title strings, so a title must be spelled alike in both. The first call of
 * Find builds the lessons, and later calls hand out pointers into that same list.
 */
#include "casino/tutorial/TutorialLesson.h"

#include <cstdio>
#include <cstring>
#include <vector>

// Keeps at most 63 characters and the terminator. Null gives an empty title, which HasTitle
// reports as none.
void TutorialTopic::SetTitle(const char* newTitle)
{
    std::snprintf(title, sizeof title, "%s", newTitle ? newTitle : "");
}

void TutorialTopic::SetText(const char* newText)
{
    // Going through "%s" keeps a percent sign in a tip from being read as a format. Up to 2047
    // characters fit.
    std::snprintf(text, sizeof text, "%s", newText ? newText : "");
}

namespace
{
// One title of a lesson as the table lists it; TipTextOf finds its text later.
struct TopicEntry
{
    // Slot in TutorialLesson::topics, 0 to 10, and not the place in this list. Lesson 2 jumps from
    // 6 to 9, so its slots 7 and 8 keep their empty titles.
    int32_t index;
    const char* title;
    // Width of the whole box. The info box takes a margin of 10 off both sides, so 400 leaves 380
    // for the text.
    int16_t width;
};

struct LessonEntry
{
    // The key for Find and for the lesson field of kGameTips. It must be unique, because Find
    // stops at the first match.
    int32_t number;
    // Copied unchanged into the lesson; the table holds 0 or 1.
    int32_t hint;
    std::vector<TopicEntry> topics;
};

// The texts of the tips that read the same at every game.
struct TipText
{
    // The key: it has to equal the title in Entries exactly, including case.
    const char* title;
    const char* text;
};
constexpr TipText kCommonTips[] = {
    {"Deal Animation", "Turn off Animations on the Controls page of the Game Settings to deal "
                       "faster."},
    {"Spin Animation", "Turn off Animations on the Controls page of the Game Settings to spin "
                       "faster."},
    {"Adjust Bet", "Left-click a chip button to add its value to your bet; right-click it to "
                   "take that value away. Click the bet amount to clear it."},
    {"Players", "Choose Players from the Options menu to seat other players or computer "
                "characters at the table, or to play alone."},
    {"Change Game", "Click Games on the bar to move to another table or change the stakes."},
    {"Statistics", "Choose Statistics from the Options menu to see how each player has done. "
                   "Right-click a player to see that seat's bank and results."},
    {"Practice Mode", "Check Practice mode to be warned whenever you make a play the strategy "
                      "does not recommend."},
    {"Hint Button", "Click Hint to see the recommended play for the current situation."},
    {"Tutorial Character", "The character beside you explains each decision of the hand."},
    {"Hot Keys", "Keys: F folds, C checks or calls, R raises, D deals."},
    {"Cashing Out", "Click Cash Out to collect the credits on the machine into your bank."},
    {"Card Counting", "Turn on Card count in the Setup page to see the true count: the more "
                      "high cards are left, the better your chances."},
    {"Mouse Tricks", "Left-click the table to hit, right-click it to stand."},
    {"Banker", "Every few hands a player may bank the game, covering all the other bets."},
    {"Pass Bets", "A Pass bet wins on 7 or 11 on the come-out roll and loses on 2, 3 or 12; any "
                  "other number becomes the point."},
    {"Come Bets", "A Come bet works like a Pass bet, started after the point is set."},
    {"Free Odds", "After a point is set you may back your Pass or Come bet with free odds, "
                  "which the house pays at true odds."},
    {"Strategy", "The recommended play is shown here as the game goes on."},
};

// Tips whose text is the game's own, by lesson.
struct GameTip
{
    // Part of the key, because a title such as Betting stands in several lessons with a different
    // text in each.
    int32_t lesson;
    const char* title;
    const char* text;
};
// Lessons 1 to 12 have one entry each; their other titles get their texts from kCommonTips.
constexpr GameTip kGameTips[] = {
    {1, "Betting",
     "Click the chip buttons to choose your bet, then click your betting circle "
     "to place it. Click Deal when every player has bet."},
    {2, "Insurance",
     "The dealer shows an ace. Insurance costs half your bet and pays 2 to 1 "
     "when the dealer has blackjack."},
    {3, "Play",
     "Hit to take a card, Stand to keep your total, Double to double your bet for "
     "one card, or Split a pair into two hands."},
    {4, "Betting", "Check, bet, call, raise or fold when it is your turn."},
    {5, "Discarding", "Click the cards you want to replace, then click Draw."},
    {6, "Betting", "Choose your bet with the chip buttons and click your circle to place it."},
    {7, "Play",
     "Click two cards to make your low hand; the other five are your high hand, "
     "which must beat the low one."},
    {8, "Betting", "Choose how many coins to bet, then click Deal."},
    {9, "Play", "Click the cards you want to hold, then click Draw."},
    {10, "Betting",
     "Choose a chip and click any bet on the layout to place it. Click Roll when "
     "every player has bet."},
    {11, "Betting",
     "Choose a chip and click a number or an outside bet to place it. Click Spin "
     "when every player has bet."},
    {12, "Betting", "Choose how many coins to bet, then pull the handle or click Spin."},
};

// Slots 1, 9 and 10 have fixed roles in TutorialLesson, so a new lesson should keep Strategy, the
// practice help and the button's help there. Lessons 4 and 5 use slot 10 for Tutorial Character.
// The other titles fill the slots from 0 upwards.
const std::vector<LessonEntry>& Entries()
{
    // Lesson 0 is a real lesson without tips, so Find(0) returns a blank lesson rather than null.
    static const std::vector<LessonEntry> entries = {
        {0, 0, {}},
        {1,
         0,
         {{0, "Betting", 400},
          {1, "Strategy", 400},
          {2, "Deal Animation", 475},
          {3, "Adjust Bet", 475},
          {4, "Card Counting", 475},
          {5, "Players", 475},
          {6, "Change Game", 475},
          {7, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {2,
         1,
         {{0, "Insurance", 400},
          {1, "Strategy", 400},
          {2, "Deal Animation", 475},
          {3, "Card Counting", 475},
          {4, "Players", 475},
          {5, "Change Game", 475},
          {6, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {3,
         1,
         {{0, "Play", 400},
          {1, "Strategy", 400},
          {2, "Deal Animation", 475},
          {3, "Mouse Tricks", 475},
          {4, "Card Counting", 475},
          {5, "Players", 475},
          {6, "Change Game", 475},
          {7, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {4,
         1,
         {{0, "Betting", 400},
          {1, "Strategy", 475},
          {2, "Hot Keys", 200},
          {3, "Players", 475},
          {4, "Change Game", 475},
          {5, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Tutorial Character", 400}}},
        {5,
         1,
         {{0, "Discarding", 400},
          {1, "Strategy", 400},
          {2, "Hot Keys", 200},
          {3, "Players", 475},
          {4, "Change Game", 475},
          {5, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Tutorial Character", 400}}},
        {6,
         0,
         {{0, "Betting", 400},
          {1, "Strategy", 400},
          {2, "Deal Animation", 475},
          {3, "Adjust Bet", 475},
          {4, "Banker", 475},
          {5, "Players", 475},
          {6, "Change Game", 475},
          {7, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {7,
         1,
         {{0, "Play", 400},
          {1, "Strategy", 400},
          {2, "Deal Animation", 475},
          {3, "Banker", 475},
          {4, "Players", 475},
          {5, "Change Game", 475},
          {6, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {8,
         0,
         {{0, "Betting", 400},
          {1, "Strategy", 400},
          {2, "Cashing Out", 400},
          {3, "Change Game", 475},
          {4, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {9,
         1,
         {{0, "Play", 400},
          {1, "Strategy", 400},
          {2, "Cashing Out", 400},
          {3, "Change Game", 475},
          {4, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {10,
         1,
         {{0, "Betting", 400},
          {1, "Strategy", 475},
          {2, "Adjust Bet", 475},
          {3, "Pass Bets", 475},
          {4, "Come Bets", 475},
          {5, "Free Odds", 400},
          {6, "Players", 475},
          {7, "Change Game", 475},
          {8, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {11,
         0,
         {{0, "Betting", 400},
          {1, "Strategy", 400},
          {2, "Spin Animation", 475},
          {3, "Adjust Bet", 475},
          {4, "Players", 475},
          {5, "Change Game", 475},
          {6, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
        {12,
         0,
         {{0, "Betting", 400},
          {1, "Strategy", 400},
          {2, "Cashing Out", 400},
          {3, "Change Game", 475},
          {4, "Statistics", 475},
          {9, "Practice Mode", 400},
          {10, "Hint Button", 400}}},
    };
    return entries;
}

// The lesson's own tips are searched before the common ones, so an entry in kGameTips can override
// a shared text for one lesson. Lesson 11 with Betting stops in the first table; lesson 11 with
// Spin Animation falls through to the second.
const char* TipTextOf(int32_t lesson, const char* title)
{
    for (const GameTip& tip : kGameTips)
        if (tip.lesson == lesson && std::strcmp(tip.title, title) == 0)
            return tip.text;
    for (const TipText& tip : kCommonTips)
        if (std::strcmp(tip.title, title) == 0)
            return tip.text;
    // An unmatched title still appears in the lesson, but HasText is false for it.
    return "";
}

std::vector<TutorialLesson> BuildLessons()
{
    std::vector<TutorialLesson> lessons;
    for (const LessonEntry& entry : Entries())
    {
        // The reference holds only until the next emplace_back, which may move the lessons; each
        // round takes a new one.
        TutorialLesson& lesson = lessons.emplace_back();
        lesson.number = entry.number;
        lesson.hint = entry.hint;
        // Lesson 0 keeps its empty caption.
        if (entry.number != 0)
            std::snprintf(lesson.caption, sizeof lesson.caption, "%s", "Tips");
        for (const TopicEntry& topic : entry.topics)
        {
            // The array does not check the index: a table entry above 10 would write outside the
            // lesson. Two entries with the same index would leave the later one.
            TutorialTopic& tip = lesson.topics[topic.index];
            tip.SetTitle(topic.title);
            tip.SetText(TipTextOf(entry.number, topic.title));
            // Height, views and offsets keep their defaults, so these tips get a box fitted to the
            // text and no pictures.
            tip.width = topic.width;
        }
    }
    return lessons;
}
} // namespace

const TutorialLesson* TutorialLesson::Find(int32_t number)
{
    // Built once and never changed afterwards, so a returned pointer stays good until the program
    // ends. A lesson takes about 23 KB, most of it text fields, which makes a pointer much cheaper
    // than a copy.
    static const std::vector<TutorialLesson> lessons = BuildLessons();
    // Compares the stored number rather than using it as an index, so the order of the table does
    // not matter and -1 or 13 simply finds nothing.
    for (const TutorialLesson& lesson : lessons)
        if (lesson.number == number)
            return &lesson;
    return nullptr;
}
