/*
 * Feeds small manifest texts to Manifest::Parse and checks the structures that come back: packages
 * in the order they are named, each with a list of resources held as variants. An indented line
 * such as a cel or an entry adds to the resource opened above it, so the tests read results by
 * position and type. One table of faulty texts pins the start of each error message, with the
 * source name and place it reports. The last test loads the real manifest from disk through
 * Manifest::Load.
 */
#include "tools/art/Manifest.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

// Looks in the first package alone, and i counts its resources of every kind, not just pictures. A
// wrong index or another kind of item throws, which fails the test instead of reading the wrong
// variant. The reference points into m, so m must outlive it.
const PictureItem& PictureAt(const Manifest& m, std::size_t i)
{
    return std::get<PictureItem>(m.Packages().at(0).resources.at(i));
}

} // namespace

TEST(Manifest, PicturesExpandIntoLoopsAndCels)
{
    const Manifest m = Manifest::Parse(R"(
package resource/things.prf names   # a comment
tex 7
  looks 61 23 button default
  loop
  cel 9 9 tick ink 1 2 3 at -4 5
  cel 40 20 panel colour 9 8 7 label "Hi # there" textsize 9 shape ellipse blend translucent 90
tex 8
  loop
  cel 3 3 scroll left shape inset 1 0 1 0 blend screen
  cel 55 75 card hearts label "10"
)",
                                       "test");
    // The size checks are ASSERTs because the lines after them index into the vectors; going on
    // after a wrong size would read out of range.
    ASSERT_EQ(m.Packages().size(), 1u);
    EXPECT_EQ(m.Packages()[0].path, "resource/things.prf");
    EXPECT_TRUE(m.Packages()[0].names);
    EXPECT_FALSE(m.Packages()[0].ownManager);

    const PictureItem& seven = PictureAt(m, 0);
    EXPECT_EQ(seven.number, 7);
    // The "looks" line fills a loop of its own, and the "loop" line after it starts the second
    // one, which holds the tick and the panel.
    ASSERT_EQ(seven.loops.size(), 2u);
    ASSERT_EQ(seven.loops[0].size(), 4u);
    // One "looks" line expands into four cels whose look values run 0 to 3 in loop order. Size,
    // label and the default flag are repeated on each, so a change to the expansion must keep both
    // the order and the copies.
    for (int look = 0; look < 4; ++look)
    {
        EXPECT_EQ(seven.loops[0][look].look, static_cast<Look>(look));
        EXPECT_TRUE(seven.loops[0][look].isDefault);
        EXPECT_EQ(seven.loops[0][look].width, 61);
    }
    ASSERT_EQ(seven.loops[1].size(), 2u);
    const CelItem& tick = seven.loops[1][0];
    EXPECT_EQ(tick.style, CelStyle::Tick);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(tick.ink, (Rgb{1, 2, 3}));
    EXPECT_EQ(tick.offsetX, -4);
    EXPECT_EQ(tick.offsetY, 5);
    const CelItem& panel = seven.loops[1][1];
    EXPECT_EQ(panel.face, (Rgb{9, 8, 7}));
    // Inside quotes a # is ordinary text, while the one after "names" on the package line starts a
    // comment that the parser drops.
    EXPECT_EQ(panel.label, "Hi # there");
    EXPECT_EQ(panel.labelSize, 9);
    EXPECT_EQ(panel.shape.kind, ClickShape::Kind::Ellipse);
    EXPECT_EQ(panel.blend, Blend::Translucent);
    EXPECT_EQ(panel.alpha, 90);

    const PictureItem& eight = PictureAt(m, 1);
    ASSERT_EQ(eight.loops.size(), 1u); // "loop" before the first cel opens loop 0
    const CelItem& arrow = eight.loops[0][0];
    EXPECT_EQ(arrow.style, CelStyle::Scroll);
    EXPECT_EQ(arrow.direction, Direction::Left);
    EXPECT_EQ(arrow.shape.kind, ClickShape::Kind::Inset);
    // The four numbers after "inset" are 1 0 1 0, and the first of them is the left margin.
    EXPECT_EQ(arrow.shape.left, 1);
    EXPECT_EQ(arrow.blend, Blend::Screen);
    const CelItem& card = eight.loops[0][1];
    EXPECT_EQ(card.style, CelStyle::Card);
    EXPECT_EQ(card.suit, Suit::Hearts);
    // A card's rank is carried as its label, and stays text: "10" is two characters, not a number.
    EXPECT_EQ(card.label, "10");
}

// A felt's cels come from the game's own layout: as many as the table's view uses, with their
// places and labels; a cel may have a felt drawn onto it.
TEST(Manifest, FeltLayoutsBecomeCels)
{
    const Manifest m = Manifest::Parse(R"(
package a.prf
tex 4011
  layout craps-spots
tex 4025
  cel 640 497 panel spots 4011 felt blackjack-felt
)",
                                       "test");
    const PictureItem& spots = PictureAt(m, 0);
    ASSERT_EQ(spots.loops.size(), 1u);
    // A single "layout" line yields all 69 cels in loop 0 with no "loop" line needed. The ASSERT
    // guards the read of index 68, the last cel.
    ASSERT_EQ(spots.loops[0].size(), 69u);
    EXPECT_EQ(spots.loops[0][0].label, "Pass Line + Odds");
    EXPECT_EQ(spots.loops[0][68].label, "Field 2 3 4 9 10 11 12");
    EXPECT_EQ(PictureAt(m, 1).loops[0][0].felt, "blackjack-felt");
}

TEST(Manifest, SoundsFontsAndTiming)
{
    const Manifest m = Manifest::Parse(R"(
package VELMORA.PRF
palette 1002 cube
font 2 glyphs 1702 face DejaVuSans.ttf size 11 colour 0 0 128 spacing -1 leading 2
cmp 2001 tone 440.5 250
wave 2002 tone 880 100 volume 20 bits 8
song 3500 beat 200 volume 5 notes C4 F#4 - A#3 B8
sync 4000
  entry sound 2001 rest 3 pairs 5:10 rest:12
  entry sound none rest keep pairs
)",
                                       "test");
    const auto& r = m.Packages().at(0).resources;
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(std::get<PaletteItem>(r[0]).number, 1002);
    const FontItem& font = std::get<FontItem>(r[1]);
    EXPECT_EQ(font.glyphPicture, 1702);
    EXPECT_EQ(font.face, "DejaVuSans.ttf");
    EXPECT_EQ(font.pixelSize, 11);
    EXPECT_EQ(font.colour, (Rgb{0, 0, 128}));
    EXPECT_EQ(font.spacing, -1);
    EXPECT_EQ(font.leading, 2);
    const ToneItem& cmp = std::get<ToneItem>(r[2]);
    // "cmp" and "wave" both become a ToneItem; the kind field is what keeps them apart, so code
    // that handles tones must look at it.
    EXPECT_EQ(cmp.kind, ResourceKind::CompressedSound);
    EXPECT_DOUBLE_EQ(cmp.frequency, 440.5);
    EXPECT_EQ(cmp.milliseconds, 250);
    const ToneItem& wave = std::get<ToneItem>(r[3]);
    EXPECT_EQ(wave.kind, ResourceKind::Sound);
    EXPECT_EQ(wave.volume, 20);
    EXPECT_EQ(wave.bits, 8);
    const SongItem& song = std::get<SongItem>(r[4]);
    EXPECT_EQ(song.beatMilliseconds, 200);
    EXPECT_EQ(song.volume, 5);
    // Notes become semitone numbers with C4 at 60, twelve to an octave, and "-" becomes -1 for a
    // rest. F#4 is 60 + 6 = 66, A#3 is 48 + 10 = 58, and B8 is 108 + 11 = 119.
    EXPECT_EQ(song.notes, (std::vector<int>{60, 66, -1, 58, 119}));
    const SyncItem& sync = std::get<SyncItem>(r[5]);
    ASSERT_EQ(sync.entries.size(), 2u);
    EXPECT_EQ(sync.entries[0].sound, 2001);
    EXPECT_EQ(sync.entries[0].restCel, 3);
    // In a pair, "rest" in place of a cel number is stored as 0xFFFF, so rest:12 becomes {0xFFFF,
    // 12}.
    EXPECT_EQ(sync.entries[0].pairs,
              (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{5, 10}, {0xFFFF, 12}}));
    // "sound none" and "rest keep" are both stored as 0xFFFF. The word "pairs" with nothing after
    // it is accepted and leaves the list empty.
    EXPECT_EQ(sync.entries[1].sound, 0xFFFF);
    EXPECT_EQ(sync.entries[1].restCel, 0xFFFF);
    EXPECT_TRUE(sync.entries[1].pairs.empty());
}

TEST(Manifest, SharedTimingAndCharacterRecords)
{
    const Manifest m = Manifest::Parse(R"(
package resource/bchars.prf own
sync 1532 1534 101734
  entry pairs 1:8 2:8
  entry pairs 3:8
cply 4 name "Leo" body 100 101 face 110 111 at 20 10 22 12 speech 1000 2000 3000 habit 120 121 1204 habit 130 131 1205 idle 1200 110 111
)",
                                       "test");
    const auto& r = m.Packages().at(0).resources;
    // The sync line lists three numbers and so makes three separate resources; with the cply
    // record that gives four, and puts the character at index 3.
    ASSERT_EQ(r.size(), 4u);
    // Both entry lines below the shared sync line must reach each of the three items, not just the
    // last one named.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::get<SyncItem>(r[i]).entries.size(), 2u) << i;
    // Sync numbers may exceed 16 bits: 101734 would come back as 36198 if it were cut to a
    // uint16_t.
    EXPECT_EQ(std::get<SyncItem>(r[2]).number, 101734);
    const CharacterItem& leo = std::get<CharacterItem>(r[3]);
    EXPECT_EQ(leo.number, 4);
    EXPECT_EQ(leo.name, "Leo");
    // Words by byte offset / 4.
    const std::pair<std::size_t, std::int32_t> expected[] = {
        {0, 100}, {1, 110},  {2, 20},    {3, 10},    {4, 101},   {5, 111},
        {6, 22},  {7, 12},   {12, 1000}, {14, 3000}, {19, 1200}, {21, 111},
        {35, 2},  {36, 120}, {37, 130},  {56, 121},  {76, 1204}, {77, 1205}};
    // Body, face and position words are interleaved by pose: body 100 is word 0 and body 101 is
    // word 4. Habits are stored by column: word 35 holds their count, 2, and habit i puts its
    // three numbers at words 36 + i, 56 + i and 76 + i. The second habit's 130 is therefore word
    // 37 and its 1205 is word 77.
    for (const auto& [word, value] : expected)
        EXPECT_EQ(leo.words[word], value) << word;
}

TEST(Manifest, MistakesNameTheirLine)
{
    struct Case
    {
        const char* text;
        // The start of the expected error, or an empty string when the text must parse without
        // one.
        const char* message;
    };
    const Case cases[] = {
        {"tex 5\n  cel 1 1 panel", "test:1: a package line must come first"},
        {"package a.prf\ncel 1 1 panel", "test:2: a cel line belongs after a tex line"},
        {"package a.prf\nentry pairs", "test:2: an entry belongs after a sync line"},
        {"package ../a.prf", "test:1: a package path stays inside the program folder"},
        {"package /tmp/a.prf", "test:1: a package path stays inside"},
        {"package \"my files/a.prf\"", "test:1: a package path stays inside"},
        {"package resource/./a.prf", "test:1: a package path stays inside"},
        {"package a.prf\npackage a.prf", "test:2: package a.prf is named twice"},
        {"package a.prf\ntex 5\ntex 6\n cel 1 1 panel", "test:3: tex 5 has no cel"},
        {"package a.prf\ntex 5\n cel 1 1 panel", ""},
        {"package a.prf\ntex 5\n", "test: at the end: tex 5 has no cel"},
        {"package a.prf\ntex 5\n cel 1 1 panel\ntex 5",
         "test:4: resource 5 of kind 8 is listed twice"},
        {"package a.prf\nfont 2 glyphs 5 face F.ttf size 9 colour 0 0 0\ntex 5",
         "test:3: resource 5 of kind 8 is listed twice"},
        {"package a.prf\ntex 5\n cel 1 1 panel\npackage b.prf\ntex 5",
         "test:5: resource 5 of kind 8 is listed twice"},
        {"package a.prf own\ntex 5\n cel 1 1 panel\npackage b.prf own\ntex 5\n cel 1 1 panel", ""},
        {"package a.prf\ntex 5\n cel 0 1 panel", "test:3: width must be from 1 to 32767"},
        {"package a.prf\ntex 5\n cel 1 1 panel colour 1 2", "test:3: missing colour"},
        {"package a.prf\ntex 5\n cel 1 1 blob", "test:3: unknown style blob"},
        {"package a.prf\ntex 5\n cel 1 1 scroll sideways", "test:3: unknown direction sideways"},
        {"package a.prf\ntex 5\n cel 1 1 card", "test:3: missing suit"},
        {"package a.prf\ntex 5\n cel 1 1 card stars", "test:3: unknown suit stars"},
        {"package a.prf\ntex 5\n cel 1 1 panel label plain", "test:3: expected a quoted label"},
        {"package a.prf\ntex 5\n cel 1 1 panel label \"open",
         "test:3: a quoted text has no closing quote"},
        {"package a.prf\ntex 5\n cel 1 1 panel wobble", "test:3: unknown cel option \"wobble\""},
        {"package a.prf\ntex 5\n layout nowhere", "test:3: no felt layout is called \"nowhere\""},
        {"package a.prf\nlayout craps-spots", "test:2: a layout line belongs after a tex line"},
        {"package a.prf\nsong 9 notes H4", "test:2: unknown note H4"},
        {"package a.prf\nsong 9 notes", "test:2: a song has at least one note"},
        {"package a.prf\nsync 9\n entry sound 999 pairs",
         "test:3: sound must be from 1000 to 65534"},
        {"package a.prf\nsync 9\n entry pairs 5-10", "test:3: a pair is CEL:TICKS, not 5-10"},
        {"package a.prf\nsync 9\n", "test: at the end: sync 9 has no entry"},
        {"package a.prf\nwave 9 tone 440 10 bits 12", "test:2: a WAVE has 8 or 16 bits"},
        {"package a.prf\nfont 2 glyphs 99999 face F.ttf size 9 colour 0 0 0",
         "test:2: glyph picture number must be from 1 to 65535"},
        {"package a.prf\nfont 2 glyphs 9 face ../F.ttf size 9 colour 0 0 0",
         "test:2: a font file is named without a folder"},
        {"package a.prf\npalette 1002 cube extra", "test:2: unexpected \"extra\""},
        {"package a.prf\nsprite 5", "test:2: unknown statement sprite"},
        {"", "test: at the end: the manifest names no package"},
    };
    for (const Case& c : cases)
    {
        // Adds the manifest text to any failure below, since all the cases share the same checks.
        SCOPED_TRACE(c.text);
        if (*c.message == '\0')
        {
            EXPECT_NO_THROW(Manifest::Parse(c.text, "test"));
            continue;
        }
        try
        {
            Manifest::Parse(c.text, "test");
            // Reached when Parse accepts a faulty text. Without it, such a case would pass
            // unnoticed, because the check on the message sits in the catch block.
            ADD_FAILURE() << "no error";
        }
        catch (const std::runtime_error& error)
        {
            // rfind with position 0 can match at the very start and nowhere else, so this is a
            // "starts with" test. Messages may go on after the expected part, as with "a package
            // path stays inside".
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

TEST(Manifest, TheRepositoryManifestLoads)
{
    // Parsing the real file applies the same rules as the cases above, so a mistake in it throws
    // here and fails the test.
    const Manifest m = Manifest::Load(TAVRIN_ART_MANIFEST);
    ASSERT_FALSE(m.Packages().empty());
    EXPECT_TRUE(std::any_of(m.Packages().begin(), m.Packages().end(),
                            [](const PackageItem& package)
                            { return package.path == "VELMORA.PRF" && !package.ownManager; }));
}
