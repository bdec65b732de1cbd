/*
 * Lists the remarks a poker seat can make and gives each one a method of its own. A SayRemark
 * method passes its constant to Say, which draws a line with Choose, keeps it for GetLastLine and
 * sends it to the character along with the caller's script. The class holds just the character
 * pointer and the last line, so an object is cheap to make for a single remark.
 */
#pragma once

#include <cstdint>

class BoardCharacter;
class Gambler;
class kelScript;

// The lines a poker seat's character may say at the fixed moments of a hand. Each remark is one
// situation of the character's speech, or one of two drawn with even chance, and an importance
// that raises or lowers the character's wish to speak. The calling script is woken when the line
// ends, or at once when the character keeps quiet.
class PokerRemarks
{
public:
    // The fixed description of a remark, before any draw. The constants below fill it by position,
    // so the order of the fields matters.
    struct Remark
    {
        // The situation on a draw of 0 and on a draw of 1; equal ones draw nothing.
        int32_t onZero, onOne;
        // Copied unchanged into the line, whichever situation is drawn.
        double importance;
    };
    // The outcome of a draw: one situation is left, with the remark's importance.
    struct Line
    {
        int32_t situation;
        double importance;
    };

    // Same situation as k200 at half its importance, so the two differ only in how strongly the
    // character is urged to speak.
    static constexpr Remark k200Low{200, 200, 0.25};
    static constexpr Remark k200{200, 200, 0.5};
    static constexpr Remark k201{201, 201, 0.75};
    static constexpr Remark k202{202, 202, 0.25};
    static constexpr Remark k203{203, 203, 0.75};
    static constexpr Remark k204{204, 204, 0.75};
    static constexpr Remark k206{206, 206, 0.75};
    static constexpr Remark k338{338, 338, 0.75};
    // The quiet form of k208: 0.125 against 0.75, a sixth of the weight.
    static constexpr Remark k208Low{208, 208, 0.125};
    static constexpr Remark k208{208, 208, 0.75};
    // The five remarks from 209 to 213 share 315 as their alternative. A draw of 0 gives the
    // remark's own situation and a draw of 1 gives 315.
    static constexpr Remark k209Or315{209, 315, 0.75};
    static constexpr Remark k210Or315{210, 315, 0.75};
    static constexpr Remark k211Or315{211, 315, 0.75};
    static constexpr Remark k212Or315{212, 315, 0.75};
    static constexpr Remark k213Or315{213, 315, 0.75};
    // The next five, 214 to 218, work the same way with 316 as the shared alternative.
    static constexpr Remark k214Or316{214, 316, 0.75};
    static constexpr Remark k215Or316{215, 316, 0.75};
    static constexpr Remark k216Or316{216, 316, 0.75};
    static constexpr Remark k217Or316{217, 316, 0.75};
    static constexpr Remark k218Or316{218, 316, 0.75};
    // Situation 340 is also used alone by k340, there with importance 1.0 and not 0.75.
    static constexpr Remark k317Or340{317, 340, 0.75};
    static constexpr Remark k219{219, 219, 0.75};
    // Here and in k221Or317 the fields run against the name: a draw of 0 gives 317 and a draw of 1
    // gives the remark's own situation. With even chances this changes only which draw leads to
    // which line, but it matters when a fixed random sequence is replayed.
    static constexpr Remark k220Or317{317, 220, 0.75};
    static constexpr Remark k221Or317{317, 221, 0.75};
    static constexpr Remark k222{222, 222, 0.75};
    static constexpr Remark k223{223, 223, 0.75};
    static constexpr Remark k224{224, 224, 0.75};
    static constexpr Remark k225{225, 225, 0.75};
    static constexpr Remark k226{226, 226, 0.75};
    static constexpr Remark k227{227, 227, 0.75};
    static constexpr Remark k228{228, 228, 0.75};
    static constexpr Remark k229{229, 229, 0.75};
    static constexpr Remark k230{230, 230, 0.75};
    static constexpr Remark k231{231, 231, 0.75};
    static constexpr Remark k232{232, 232, 0.75};
    static constexpr Remark k233{233, 233, 0.75};
    static constexpr Remark k234{234, 234, 0.75};
    static constexpr Remark k235{235, 235, 0.75};
    static constexpr Remark k236{236, 236, 0.75};
    // This and the next three carry the full 1.0, the highest importance in the list.
    static constexpr Remark k325{325, 325, 1.0};
    static constexpr Remark k340{340, 340, 1.0};
    static constexpr Remark k326{326, 326, 1.0};
    static constexpr Remark k341{341, 341, 1.0};
    static constexpr Remark k51{51, 51, 0.75};
    static constexpr Remark k52{52, 52, 0.75};
    static constexpr Remark k53{53, 53, 0.75};
    static constexpr Remark k54{54, 54, 0.75};
    static constexpr Remark k55{55, 55, 0.75};
    // The only one of the remarks 51 to 59 with importance 1.0; its neighbours have 0.75.
    static constexpr Remark k56{56, 56, 1.0};
    static constexpr Remark k57{57, 57, 0.75};
    static constexpr Remark k58{58, 58, 0.75};
    static constexpr Remark k59{59, 59, 0.75};
    static constexpr Remark k321{321, 321, 0.75};

    // Reads the seat's character once. If the seat gets another character later, this object still
    // speaks through the first.
    explicit PokerRemarks(Gambler& seat);
    // A null character is accepted: each remark then only records its line and wakes the script.
    explicit PokerRemarks(BoardCharacter* character) : character(character) {}

    // Needs no object and leaves the last line alone, so a draw can be made without anyone
    // speaking. A remark of 209 or 315 comes back as one of those two with importance 0.75.
    static Line Choose(const Remark& remark);
    // Where a flow skips a remark, its script goes on at once.
    static void CallSlot2Safely(kelScript* script);

    // The methods from here on differ only in the constant they pass. To add a remark, add its
    // constant above and a method here; the waking of the script is handled in Say for all of
    // them.
    void SayRemark200Low(kelScript* script) { Say(k200Low, script); }
    void SayRemark200(kelScript* script) { Say(k200, script); }
    void SayRemark201(kelScript* script) { Say(k201, script); }
    void SayRemark202(kelScript* script) { Say(k202, script); }
    void SayRemark203(kelScript* script) { Say(k203, script); }
    void SayRemark204(kelScript* script) { Say(k204, script); }
    void SayRemark206(kelScript* script) { Say(k206, script); }
    void SayRemark338(kelScript* script) { Say(k338, script); }
    void SayRemark208Low(kelScript* script) { Say(k208Low, script); }
    void SayRemark208(kelScript* script) { Say(k208, script); }
    // Each call draws anew, so the same method can give 209 one time and 315 the next.
    void SayRemark209Or315(kelScript* script) { Say(k209Or315, script); }
    void SayRemark210Or315(kelScript* script) { Say(k210Or315, script); }
    void SayRemark211Or315(kelScript* script) { Say(k211Or315, script); }
    void SayRemark212Or315(kelScript* script) { Say(k212Or315, script); }
    void SayRemark213Or315(kelScript* script) { Say(k213Or315, script); }
    void SayRemark214Or316(kelScript* script) { Say(k214Or316, script); }
    void SayRemark215Or316(kelScript* script) { Say(k215Or316, script); }
    void SayRemark216Or316(kelScript* script) { Say(k216Or316, script); }
    void SayRemark217Or316(kelScript* script) { Say(k217Or316, script); }
    void SayRemark218Or316(kelScript* script) { Say(k218Or316, script); }
    void SayRemark317Or340(kelScript* script) { Say(k317Or340, script); }
    void SayRemark219(kelScript* script) { Say(k219, script); }
    void SayRemark220Or317(kelScript* script) { Say(k220Or317, script); }
    void SayRemark221Or317(kelScript* script) { Say(k221Or317, script); }
    void SayRemark222(kelScript* script) { Say(k222, script); }
    void SayRemark223(kelScript* script) { Say(k223, script); }
    void SayRemark224(kelScript* script) { Say(k224, script); }
    void SayRemark225(kelScript* script) { Say(k225, script); }
    void SayRemark226(kelScript* script) { Say(k226, script); }
    void SayRemark227(kelScript* script) { Say(k227, script); }
    void SayRemark228(kelScript* script) { Say(k228, script); }
    void SayRemark229(kelScript* script) { Say(k229, script); }
    void SayRemark230(kelScript* script) { Say(k230, script); }
    void SayRemark231(kelScript* script) { Say(k231, script); }
    void SayRemark232(kelScript* script) { Say(k232, script); }
    void SayRemark233(kelScript* script) { Say(k233, script); }
    void SayRemark234(kelScript* script) { Say(k234, script); }
    void SayRemark235(kelScript* script) { Say(k235, script); }
    void SayRemark236(kelScript* script) { Say(k236, script); }
    void SayRemark325(kelScript* script) { Say(k325, script); }
    void SayRemark340(kelScript* script) { Say(k340, script); }
    void SayRemark326(kelScript* script) { Say(k326, script); }
    void SayRemark341(kelScript* script) { Say(k341, script); }
    void SayRemark51(kelScript* script) { Say(k51, script); }
    void SayRemark52(kelScript* script) { Say(k52, script); }
    void SayRemark53(kelScript* script) { Say(k53, script); }
    void SayRemark54(kelScript* script) { Say(k54, script); }
    void SayRemark55(kelScript* script) { Say(k55, script); }
    void SayRemark56(kelScript* script) { Say(k56, script); }
    void SayRemark57(kelScript* script) { Say(k57, script); }
    void SayRemark58(kelScript* script) { Say(k58, script); }
    void SayRemark59(kelScript* script) { Say(k59, script); }
    void SayRemark321(kelScript* script) { Say(k321, script); }

    // Holds the line chosen by the latest remark, not proof that it was heard, since it is set
    // with no character too. The reference shows the newest line after each further remark; copy
    // it to keep an older one.
    const Line& GetLastLine() const { return lastLine; }

private:
    // The one path behind all the SayRemark methods. The script may be null when there is no
    // character, because the waking checks for it.
    void Say(const Remark& remark, kelScript* script);

    // Borrowed, not deleted here, so the character has to outlive this object. Null means the seat
    // has nobody to speak.
    BoardCharacter* character;
    // Situation -1 with importance 0.0 marks that no remark has been made yet; no constant above
    // uses -1.
    Line lastLine{-1, 0.0};
};
