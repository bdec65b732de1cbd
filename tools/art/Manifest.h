#pragma once

#include "tools/art/ResourceItem.h"

#include <string>
#include <vector>

// The one list of every resource the game uses, read from a line-based text file. Each line is
// one statement; a word beginning with '#' starts a comment. A malformed line throws
// std::runtime_error naming the file and line.
//
//   package PATH [names] [own]      following resources go into this package; PATH is relative
//                                   to the program folder, of letters, digits, '.', '_', '-' and
//                                   '/'; names: entries carry "N.EXT" names; own: a speech pack,
//                                   read by a manager of its own
//   palette N cube                  the screen palette
//   font N glyphs T face FILE size PX colour R G B [spacing S] [leading L]
//                                   FONT N and its glyph picture TEX T, FILE in the font folder
//   tex N                           a picture; its loops and cels follow
//   loop                            starts the picture's next loop
//   cel W H STYLE [options]         one cel in the current loop
//   looks W H STYLE [options]       four cels: normal, pressed, disabled, mouse over
//   layout NAME                     the cels of a table felt worked out from the game's layout
//                                   (FeltLayout.h names them)
//   cmp N tone HZ MS [volume P]     a compressed sound (volume in percent, 50 unless given)
//   wave N tone HZ MS [volume P] [bits 8|16]
//   song N [beat MS] [volume P] notes NOTE...   NOTE is like C4, F#5, or - for a rest
//                                   (beat 250, volume 10 unless given)
//   sync N [N...]                   lip-sync timing, the same for every number; its entries follow
//   entry [sound S|none] [rest C|keep] pairs C:T...   C may be "rest"; S is 1000 or more
//   cply N name "TEXT" [FIELD VALUES...]   a computer character's record, the fields by name:
//                                   body L R, face L R (views for a left-hand and a right-hand
//                                   seat), at LX LY RX RY (the face's offsets), speech B1 B2 B3,
//                                   idle SYNC FACE-L FACE-R, gestures (twelve words from byte 92),
//                                   habit L R SYNC (repeated, at most 20)
//
// STYLE is panel, dialog, button, scroll DIR, thumb, pointer DIR, tick (DIR up, down, left,
// right) or card SUIT (SUIT clubs, diamonds, hearts or spades: a white card face whose label is
// its rank, inked red or black by the suit, so colour and ink do not apply). Cel options: at X Y
// (offset), colour R G B (face; light grey unless given), ink R G B (marks and label; black unless
// given), strip R G B (a dialog's title strip), label "TEXT" (ASCII), textsize PX (the largest
// size the label is drawn at: a label too wide or too tall for its cel shrinks until it fits),
// default (the heavier frame of a default button), shape rect|ellipse|inset L T R B (where a
// filled cel is opaque and answers clicks; rect unless given), blend
// opaque|translucent A|add|multiply|screen, spots N (the cels of picture N drawn onto this one
// where they stand on the screen), felt NAME (the cels of a felt layout drawn onto this one after
// the spots), paytable K (the pay glass of video poker machine kind K, from the machine's own pay
// table), numbers R C (a board of R rows of C numbered boxes over the plate, 1 first).
//
// A kind and number appear once in a package, and once among all the packages that are not
// "own", since the default manager searches those together.
class Manifest
{
public:
    static Manifest Load(const std::string& path);
    static Manifest Parse(const std::string& text, const std::string& origin);

    const std::vector<PackageItem>& Packages() const { return packages_; }

private:
    std::vector<PackageItem> packages_;
};
