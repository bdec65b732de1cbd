/*
 * Reads the manifest's text into a list of packages with their resources, and stops with an
 * exception at the first broken rule. Parse hands each line to a Parser, which splits it into a
 * Statement and picks a reader by the first word. A resource goes to the end of the last package;
 * after a tex or sync line it stays open, and the lines that follow fill it. The next package or
 * resource line, or Finish at the end of the text, closes it and checks that it was filled. A word
 * that no reader took is an error.
 */
#include "tools/art/Manifest.h"

#include "games/machines/VPKinds.h"
#include "tools/art/FeltLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace
{

constexpr std::int32_t kLargestNumber = 2147483647;
constexpr std::int32_t kLargestWord = 65535;
constexpr int kLargestSide = 32767;
// Speech numbers below this are refused by the lip-sync player.
constexpr int kFirstSoundNumber = 1000;
// Marks an absent sound or cel in a sync entry; the number ranges there stop at 65534, so that a
// written number cannot equal it.
constexpr std::uint16_t kNone = 0xFFFF;

template <class T> struct Named
{
    const char* name;
    T value;
};

// Semitones above C. ParseNote compares the length of the whole word too, so C does not match in
// C#4 whatever the order of the rows.
constexpr Named<int> kNoteNames[] = {{"C#", 1},  {"D#", 3}, {"F#", 6}, {"G#", 8},
                                     {"A#", 10}, {"C", 0},  {"D", 2},  {"E", 4},
                                     {"F", 5},   {"G", 7},  {"A", 9},  {"B", 11}};

constexpr Named<Suit> kSuits[] = {{"clubs", Suit::Clubs},
                                  {"diamonds", Suit::Diamonds},
                                  {"hearts", Suit::Hearts},
                                  {"spades", Suit::Spades}};

constexpr Named<Direction> kDirections[] = {{"up", Direction::Up},
                                            {"down", Direction::Down},
                                            {"left", Direction::Left},
                                            {"right", Direction::Right}};

// One line's words; a quoted string is one word (without its quotes), and a word that begins
// with '#' begins a comment (a '#' inside a word, as in F#4, is part of it).
class Statement
{
public:
    Statement(const std::string& line, std::string where) : where_(std::move(where))
    {
        std::size_t i = 0;
        while (i < line.size())
        {
            // Load reads the file in binary mode, so a carriage return before the newline can
            // arrive here and counts as a blank.
            if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')
            {
                ++i;
            }
            else if (line[i] == '#')
            {
                break;
            }
            else if (line[i] == '"')
            {
                // There is no escape character: the text runs to the next quote, so it cannot
                // contain one.
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string::npos)
                {
                    Fail("a quoted text has no closing quote");
                }
                words_.push_back(line.substr(i + 1, close - i - 1));
                // Remembers by index which words were quoted, so that Accept does not take a
                // quoted text for a keyword and Text can insist on quotes. An empty text is kept
                // as a word of its own.
                quoted_.insert(words_.size() - 1);
                i = close + 1;
            }
            else
            {
                // A quote also ends a bare word, so label"Yes" gives the two words label and Yes.
                const std::size_t end = line.find_first_of(" \t\r\"", i);
                words_.push_back(line.substr(i, end - i));
                i = end == std::string::npos ? line.size() : end;
            }
        }
    }

    bool Done() const { return next_ == words_.size(); }

    std::string Word(const char* what)
    {
        if (Done())
        {
            Fail(std::string("missing ") + what);
        }
        return words_[next_++];
    }

    std::string Text(const char* what)
    {
        if (Done() || !quoted_.contains(next_))
        {
            Fail(std::string("expected a quoted ") + what);
        }
        const std::string text = words_[next_++];
        for (char c : text)
        {
            if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
            {
                Fail(std::string("the ") + what + " must be printable ASCII");
            }
        }
        return text;
    }

    // Moves on only when the word matches; otherwise the statement stays as it was, so callers can
    // try one optional word after another.
    bool Accept(const char* word)
    {
        if (!Done() && !quoted_.contains(next_) && words_[next_] == word)
        {
            ++next_;
            return true;
        }
        return false;
    }

    void Expect(const char* word)
    {
        if (!Accept(word))
        {
            Fail(std::string("expected \"") + word + "\"");
        }
    }

    std::int64_t Integer(std::int64_t lowest, std::int64_t highest, const char* what)
    {
        const std::string word = Word(what);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character that does not fit, so comparing end with the end
        // of the word refuses 12x, and an empty word fails too. A number too large for 64 bits is
        // reported here, not as a range error.
        if (error != std::errc() || end != word.data() + word.size())
        {
            Fail(std::string(what) + " is not a whole number: " + word);
        }
        if (value < lowest || value > highest)
        {
            Fail(std::string(what) + " must be from " + std::to_string(lowest) + " to " +
                 std::to_string(highest));
        }
        return value;
    }

    int Int(int lowest, int highest, const char* what)
    {
        return static_cast<int>(Integer(lowest, highest, what));
    }

    double Real(double lowest, double highest, const char* what)
    {
        const std::string word = Word(what);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < lowest ||
            value > highest)
        {
            Fail(std::string(what) + " must be a number from " + std::to_string(lowest) + " to " +
                 std::to_string(highest));
        }
        return value;
    }

    Rgb Colour()
    {
        const auto channel = [this] { return static_cast<std::uint8_t>(Int(0, 255, "colour")); };
        const std::uint8_t r = channel();
        const std::uint8_t g = channel();
        return {r, g, channel()};
    }

    void End()
    {
        if (!Done())
        {
            Fail("unexpected \"" + words_[next_] + "\"");
        }
    }

    // Puts the place given to the constructor, such as art.txt:12, in front of the message. Being
    // noreturn, it can end a function such as Choose that would otherwise need a return value.
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw std::runtime_error(where_ + ": " + message);
    }

private:
    std::string where_;
    std::vector<std::string> words_;
    std::set<std::size_t> quoted_;
    std::size_t next_ = 0;
};

std::int32_t ResourceNumber(Statement& s)
{
    return static_cast<std::int32_t>(s.Integer(1, kLargestNumber, "resource number"));
}

// Letters, digits, '.', '_', '-' and '/' between the folders: no absolute path, no way out of
// the folder, and nothing a build script has to quote.
bool SafeRelativePath(const std::string& path)
{
    const auto plain = [](char c)
    {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' ||
               c == '/';
    };
    if (path.empty() || path.front() == '/' || !std::all_of(path.begin(), path.end(), plain))
    {
        return false;
    }
    // Checks folder by folder: a//b has an empty part, a/../b a part of two dots. A dot inside a
    // longer name, as in a.b, passes.
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
    {
        if (part.empty() || part == "." || part == "..")
        {
            return false;
        }
    }
    // getline yields no empty part after a final slash, so a/ has to be caught here.
    return path.back() != '/';
}

// Takes a word and returns the value beside the same name in the table, compared exactly and with
// case. A word that is not in the table ends the parse.
template <class T, std::size_t N>
T Choose(Statement& s, const Named<T> (&table)[N], const char* what)
{
    const std::string word = s.Word(what);
    for (const auto& entry : table)
    {
        if (word == entry.name)
        {
            return entry.value;
        }
    }
    s.Fail(std::string("unknown ") + what + " " + word);
}

// Returns the style and puts its extra word straight into the cel: scroll and pointer need a
// direction next, card needs a suit. That word must follow the style at once, before the cel's
// options.
CelStyle ParseStyle(Statement& s, CelItem& cel)
{
    constexpr Named<CelStyle> kStyles[] = {
        {"panel", CelStyle::Panel},     {"dialog", CelStyle::Dialog}, {"button", CelStyle::Button},
        {"thumb", CelStyle::Thumb},     {"tick", CelStyle::Tick},     {"scroll", CelStyle::Scroll},
        {"pointer", CelStyle::Pointer}, {"card", CelStyle::Card}};
    const CelStyle style = Choose(s, kStyles, "style");
    if (style == CelStyle::Scroll || style == CelStyle::Pointer)
    {
        cel.direction = Choose(s, kDirections, "direction");
    }
    if (style == CelStyle::Card)
    {
        cel.suit = Choose(s, kSuits, "suit");
    }
    return style;
}

ClickShape ParseShape(Statement& s)
{
    ClickShape shape;
    if (s.Accept("rect"))
    {
        return shape;
    }
    if (s.Accept("ellipse"))
    {
        shape.kind = ClickShape::Kind::Ellipse;
        return shape;
    }
    // What is neither rect nor ellipse has to be inset, with its four distances in the order left,
    // top, right, bottom. The notch shape has no word here; CrapsFelt sets it in code.
    s.Expect("inset");
    shape.kind = ClickShape::Kind::Inset;
    shape.left = s.Int(0, kLargestSide, "inset");
    shape.top = s.Int(0, kLargestSide, "inset");
    shape.right = s.Int(0, kLargestSide, "inset");
    shape.bottom = s.Int(0, kLargestSide, "inset");
    return shape;
}

void ParseBlend(Statement& s, CelItem& cel)
{
    constexpr Named<Blend> kBlends[] = {{"opaque", Blend::Opaque},
                                        {"add", Blend::Additive},
                                        {"multiply", Blend::Multiply},
                                        {"screen", Blend::Screen}};
    // Translucent stands outside the table because it alone takes a further word, the alpha.
    if (s.Accept("translucent"))
    {
        cel.blend = Blend::Translucent;
        cel.alpha = s.Int(0, 255, "alpha");
        return;
    }
    cel.blend = Choose(s, kBlends, "blend");
}

// Reads width, height and style, which are required in that order, then options in any order until
// the words run out. An option given twice overwrites its earlier value.
CelItem ParseCel(Statement& s)
{
    CelItem cel;
    cel.width = s.Int(1, kLargestSide, "width");
    cel.height = s.Int(1, kLargestSide, "height");
    cel.style = ParseStyle(s, cel);
    while (!s.Done())
    {
        if (s.Accept("at"))
        {
            cel.offsetX = s.Int(-32768, 32767, "x offset");
            cel.offsetY = s.Int(-32768, 32767, "y offset");
        }
        else if (s.Accept("colour"))
        {
            cel.face = s.Colour();
        }
        else if (s.Accept("ink"))
        {
            cel.ink = s.Colour();
        }
        else if (s.Accept("strip"))
        {
            cel.strip = s.Colour();
        }
        else if (s.Accept("label"))
        {
            cel.label = s.Text("label");
        }
        else if (s.Accept("textsize"))
        {
            cel.labelSize = s.Int(4, 200, "text size");
        }
        else if (s.Accept("default"))
        {
            cel.isDefault = true;
        }
        else if (s.Accept("shape"))
        {
            cel.shape = ParseShape(s);
        }
        else if (s.Accept("blend"))
        {
            ParseBlend(s, cel);
        }
        else if (s.Accept("spots"))
        {
            cel.spots = s.Int(1, 2147483647, "picture");
        }
        else if (s.Accept("numbers"))
        {
            cel.gridRows = s.Int(1, 100, "rows");
            cel.gridColumns = s.Int(1, 100, "columns");
        }
        else if (s.Accept("paytable"))
        {
            cel.payTable = s.Int(0, VPKinds::kKinds - 1, "video poker machine kind");
        }
        else if (s.Accept("felt"))
        {
            cel.felt = s.Word("felt");
        }
        else
        {
            s.Fail("unknown cel option \"" + s.Word("option") + "\"");
        }
    }
    return cel;
}

// Turns a note such as F#4 into a MIDI note number, and a lone dash into -1. Octave 0 starts at
// 12, so A4 is 12 * (4 + 1) + 9 = 69 and the highest note, B8, is 12 * 9 + 11 = 119.
int ParseNote(Statement& s)
{
    const std::string word = s.Word("note");
    if (word == "-")
    {
        return -1;
    }
    for (const auto& entry : kNoteNames)
    {
        const std::string name = entry.name;
        if (word.size() == name.size() + 1 && word.compare(0, name.size(), name) == 0 &&
            word.back() >= '0' && word.back() <= '8')
        {
            return 12 * (word.back() - '0' + 1) + entry.value;
        }
    }
    s.Fail("unknown note " + word);
}

// The word for no cel depends on the place: it is keep after rest, and rest inside a pair.
std::uint16_t ParseSyncCel(Statement& s, const char* none)
{
    if (s.Accept(none))
    {
        return kNone;
    }
    return static_cast<std::uint16_t>(s.Int(0, kLargestWord - 1, "cel"));
}

SyncEntryItem ParseSyncEntry(Statement& s)
{
    SyncEntryItem entry;
    if (s.Accept("sound"))
    {
        entry.sound =
            s.Accept("none")
                ? kNone
                : static_cast<std::uint16_t>(s.Int(kFirstSoundNumber, kLargestWord - 1, "sound"));
    }
    if (s.Accept("rest"))
    {
        entry.restCel = ParseSyncCel(s, "keep");
    }
    s.Expect("pairs");
    while (!s.Done())
    {
        const std::string pair = s.Word("pair");
        const std::size_t colon = pair.find(':');
        if (colon == std::string::npos)
        {
            s.Fail("a pair is CEL:TICKS, not " + pair);
        }
        // The two halves are read again as a small statement: 5:10 becomes "5 10", and 1:2:3 fails
        // because 2:3 is not a number. Its place is empty, so its errors start with a colon, which
        // joins them to the pair in the message below.
        Statement parts(pair.substr(0, colon) + " " + pair.substr(colon + 1), "");
        try
        {
            const std::uint16_t cel = ParseSyncCel(parts, "rest");
            const auto ticks = static_cast<std::uint16_t>(parts.Int(0, kLargestWord, "ticks"));
            parts.End();
            entry.pairs.emplace_back(cel, ticks);
        }
        catch (const std::runtime_error& error)
        {
            s.Fail(std::string("bad pair ") + pair + error.what());
        }
    }
    return entry;
}

class Parser
{
public:
    explicit Parser(std::string origin) : origin_(std::move(origin)) {}

    // The number only serves the error messages. A blank line or a comment leaves an open picture
    // or sync open.
    void Line(const std::string& text, int number)
    {
        Statement s(text, origin_ + ":" + std::to_string(number));
        if (s.Done())
        {
            return;
        }
        const std::string keyword = s.Word("statement");
        if (keyword == "loop" || keyword == "cel" || keyword == "looks" || keyword == "layout")
        {
            PictureLine(s, keyword);
        }
        else if (keyword == "entry")
        {
            if (open_ != Open::Sync)
            {
                s.Fail("an entry belongs after a sync line");
            }
            const SyncEntryItem entry = ParseSyncEntry(s);
            // The entry goes to each resource of the last sync line, which are the last openSyncs_
            // in the list: with 10 resources and 3 syncs, indices 7, 8 and 9. This holds because a
            // new resource line closes the sync before it adds anything.
            for (std::size_t i = Resources().size() - openSyncs_; i < Resources().size(); ++i)
            {
                std::get<SyncItem>(Resources()[i]).entries.push_back(entry);
            }
        }
        else
        {
            // The open resource is checked before the new line is read, because CloseOpen looks at
            // the last resource of the last package, and a package or resource line changes which
            // one that is.
            CloseOpen(s);
            Resource(s, keyword);
        }
        s.End();
    }

    // Moves the packages out, so the parser is not to be used afterwards. The empty statement only
    // gives the closing checks a place to report.
    std::vector<PackageItem> Finish()
    {
        Statement end("", origin_ + ": at the end");
        CloseOpen(end);
        if (packages_.empty())
        {
            end.Fail("the manifest names no package");
        }
        return std::move(packages_);
    }

private:
    enum class Open
    {
        Nothing,
        Picture,
        Sync,
    };
    using Key = std::pair<ResourceKind, std::int32_t>;

    std::vector<ResourceItem>& Resources() { return packages_.back().resources; }

    void PictureLine(Statement& s, const std::string& keyword)
    {
        if (open_ != Open::Picture)
        {
            s.Fail("a " + keyword + " line belongs after a tex line");
        }
        auto& loops = std::get<PictureItem>(Resources().back()).loops;
        // A cel before any loop line starts loop 0 by itself, while a loop line right after tex
        // makes that same loop 0, not a second one.
        if (keyword == "loop" || loops.empty())
        {
            loops.emplace_back();
        }
        if (keyword == "loop")
        {
            return;
        }
        if (keyword == "layout")
        {
            const std::string name = s.Word("layout");
            // An unknown layout name throws without a place, so the error is caught and thrown
            // again through Fail, which puts the line in front.
            try
            {
                for (CelItem& cel : FeltLayout::Cels(name))
                    loops.back().push_back(std::move(cel));
            }
            catch (const std::runtime_error& error)
            {
                s.Fail(error.what());
            }
            return;
        }
        const CelItem cel = ParseCel(s);
        // A looks line makes four cels in a row that differ only in their look, 0 to 3; a cel line
        // makes one with look 0.
        for (int look = 0; look < (keyword == "looks" ? 4 : 1); ++look)
        {
            loops.back().push_back(cel);
            loops.back().back().look = static_cast<Look>(look);
        }
    }

    // A picture needs a cel in at least one loop; its other loops may be empty. For a sync line it
    // is enough to check the last resource, as entries go to all of the line's resources alike.
    void CloseOpen(Statement& s)
    {
        if (open_ == Open::Picture)
        {
            for (const auto& loop : std::get<PictureItem>(Resources().back()).loops)
            {
                if (!loop.empty())
                {
                    open_ = Open::Nothing;
                    return;
                }
            }
            s.Fail("tex " + std::to_string(std::get<PictureItem>(Resources().back()).number) +
                   " has no cel");
        }
        if (open_ == Open::Sync && std::get<SyncItem>(Resources().back()).entries.empty())
        {
            s.Fail("sync " + std::to_string(std::get<SyncItem>(Resources().back()).number) +
                   " has no entry");
        }
        open_ = Open::Nothing;
    }

    void Resource(Statement& s, const std::string& keyword)
    {
        if (keyword == "package")
        {
            Package(s);
            return;
        }
        if (packages_.empty())
        {
            s.Fail("a package line must come first");
        }
        if (keyword == "palette")
        {
            Add(PaletteItem{Claim(s, ResourceKind::Palette, ResourceNumber(s))});
            s.Expect("cube");
        }
        else if (keyword == "font")
        {
            Add(ParseFont(s));
        }
        else if (keyword == "tex")
        {
            Add(PictureItem{Claim(s, ResourceKind::Picture, ResourceNumber(s)), {}});
            open_ = Open::Picture;
        }
        else if (keyword == "cmp" || keyword == "wave")
        {
            Add(ParseTone(s,
                          keyword == "cmp" ? ResourceKind::CompressedSound : ResourceKind::Sound));
        }
        else if (keyword == "song")
        {
            Add(ParseSong(s));
        }
        else if (keyword == "sync")
        {
            openSyncs_ = 0;
            // One sync line may give several numbers, which share the entries below it. The body
            // runs before the test, so a line without a number fails in ResourceNumber.
            do
            {
                Add(SyncItem{Claim(s, ResourceKind::LipSync, ResourceNumber(s)), {}});
                ++openSyncs_;
            } while (!s.Done());
            open_ = Open::Sync;
        }
        else if (keyword == "cply")
        {
            Add(ParseCharacter(s));
        }
        else
        {
            s.Fail("unknown statement " + keyword);
        }
    }

    void Add(ResourceItem resource) { Resources().push_back(std::move(resource)); }

    // The two optional words are taken in the order names, own; the other way round, names would
    // be left over and End would refuse it. Paths are compared as written, with case.
    void Package(Statement& s)
    {
        PackageItem package;
        package.path = s.Word("package path");
        if (!SafeRelativePath(package.path))
        {
            s.Fail("a package path stays inside the program folder: " + package.path);
        }
        for (const PackageItem& other : packages_)
        {
            if (other.path == package.path)
            {
                s.Fail("package " + package.path + " is named twice");
            }
        }
        package.names = s.Accept("names");
        package.ownManager = s.Accept("own");
        packages_.push_back(std::move(package));
        // Keeps packageKeys_ in step with packages_, so that back() means the same package in
        // both.
        packageKeys_.emplace_back();
    }

    // Each kind and number exists once in a package, and once among all the packages that the
    // default manager opens together, where a second copy would silently hide the first.
    std::int32_t Claim(Statement& s, ResourceKind kind, std::int32_t number)
    {
        // Kind is part of the key, so a font and a picture may share a number, but a wave and a
        // song may not, as both are claimed as Sound. A package with its own manager is checked
        // only against itself: it may reuse number 100 from a shared package, and two such
        // packages may both have it.
        const Key key{kind, number};
        const bool shared = !packages_.back().ownManager;
        if (packageKeys_.back().contains(key) || (shared && sharedKeys_.contains(key)))
        {
            s.Fail("resource " + std::to_string(number) + " of kind " +
                   std::to_string(static_cast<int>(kind)) + " is listed twice");
        }
        packageKeys_.back().insert(key);
        if (shared)
        {
            sharedKeys_.insert(key);
        }
        return number;
    }

    FontItem ParseFont(Statement& s)
    {
        FontItem font;
        font.number = Claim(s, ResourceKind::Font, ResourceNumber(s));
        s.Expect("glyphs");
        // The font claims its glyph picture's number as well, so a tex line in the same package
        // cannot take it. The limit is 65535 because FontWriter stores the number in 16 bits.
        font.glyphPicture =
            Claim(s, ResourceKind::Picture, s.Int(1, kLargestWord, "glyph picture number"));
        s.Expect("face");
        font.face = s.Word("font file");
        if (!SafeRelativePath(font.face) || font.face.find('/') != std::string::npos)
        {
            s.Fail("a font file is named without a folder: " + font.face);
        }
        s.Expect("size");
        font.pixelSize = s.Int(4, 200, "pixel size");
        s.Expect("colour");
        font.colour = s.Colour();
        if (s.Accept("spacing"))
        {
            font.spacing = s.Int(-20, 20, "spacing");
        }
        if (s.Accept("leading"))
        {
            font.leading = s.Int(-20, 40, "leading");
        }
        return font;
    }

    ToneItem ParseTone(Statement& s, ResourceKind kind)
    {
        ToneItem tone;
        tone.kind = kind;
        tone.number = Claim(s, kind, ResourceNumber(s));
        s.Expect("tone");
        // The top frequency is half of 22050, the sample rate CmpEncoder works with.
        tone.frequency = s.Real(20, 11025, "frequency");
        tone.milliseconds = s.Int(1, 60000, "length in milliseconds");
        tone.volume = s.Accept("volume") ? s.Int(0, 100, "volume") : 50;
        // On a cmp line the word bits is left unread, and End then refuses it.
        if (kind == ResourceKind::Sound && s.Accept("bits"))
        {
            tone.bits = s.Int(8, 16, "bits");
            if (tone.bits != 8 && tone.bits != 16)
            {
                s.Fail("a WAVE has 8 or 16 bits");
            }
        }
        return tone;
    }

    SongItem ParseSong(Statement& s)
    {
        SongItem song;
        song.number = Claim(s, ResourceKind::Sound, ResourceNumber(s));
        song.beatMilliseconds = s.Accept("beat") ? s.Int(10, 5000, "beat") : 250;
        song.volume = s.Accept("volume") ? s.Int(0, 100, "volume") : 10;
        s.Expect("notes");
        while (!s.Done())
        {
            song.notes.push_back(ParseNote(s));
        }
        if (song.notes.empty())
        {
            s.Fail("a song has at least one note");
        }
        return song;
    }

    CharacterItem ParseCharacter(Statement& s)
    {
        // Word indices of the fields, by the record's byte offsets / 4.
        struct Field
        {
            const char* name;
            std::size_t word;
            // A count of 1 means one word on each of the two sides, so the field takes two values;
            // a larger count is a run of neighbouring words.
            int count;
        };
        constexpr Field kFields[] = {{"body", 0, 1},
                                     {"face", 1, 1},
                                     {"speech", 12, 3},
                                     {"idle", 19, 3},
                                     {"gestures", 23, 12}};
        constexpr std::size_t kRightHandSet = 4;
        constexpr std::size_t kFaceOffset = 2;
        constexpr std::size_t kHabitCount = 35;
        // Three tables of 20 words each start at word 36, so the last habit ends at 36 + 2 * 20 +
        // 19 = 95, the last of the record's 96 words.
        constexpr std::size_t kHabitViews = 36;
        constexpr std::size_t kMostHabits = 20;
        CharacterItem item;
        item.number = Claim(s, ResourceKind::ComputerCharacter, ResourceNumber(s));
        s.Expect("name");
        item.name = s.Text("name");
        if (item.name.size() > 255)
        {
            s.Fail("a name has at most 255 letters");
        }
        const auto value = [&s]
        { return static_cast<std::int32_t>(s.Integer(-kLargestNumber, kLargestNumber, "value")); };
        std::size_t habits = 0;
        while (!s.Done())
        {
            if (s.Accept("at"))
            {
                // Takes four values, two for each side: they fill words 2 and 3, then 6 and 7.
                for (std::size_t side : {std::size_t{0}, kRightHandSet})
                {
                    item.words[side + kFaceOffset] = value();
                    item.words[side + kFaceOffset + 1] = value();
                }
                continue;
            }
            if (s.Accept("habit"))
            {
                // A 21st habit would run into the next table, and from the third table past the
                // end of the record.
                if (habits == kMostHabits)
                {
                    s.Fail("a character has at most 20 habits");
                }
                for (std::size_t set = 0; set < 3; ++set)
                {
                    // The three values of a habit go to the same place in each table: the second
                    // habit fills words 37, 57 and 77.
                    item.words[kHabitViews + set * kMostHabits + habits] = value();
                }
                item.words[kHabitCount] = static_cast<std::int32_t>(++habits);
                continue;
            }
            const std::string word = s.Word("field");
            const auto field = std::find_if(std::begin(kFields), std::end(kFields),
                                            [&word](const Field& f) { return word == f.name; });
            if (field == std::end(kFields))
            {
                s.Fail("unknown character field " + word);
            }
            const bool sided = field->count == 1;
            for (int i = 0; i < (sided ? 2 : field->count); ++i)
            {
                // For example, body 7 8 puts 7 in word 0 and 8 in word 4, while speech 1 2 3 fills
                // words 12, 13 and 14.
                item.words[field->word + (sided ? i * kRightHandSet : i)] = value();
            }
        }
        return item;
    }

    std::string origin_;
    std::vector<PackageItem> packages_;
    std::vector<std::set<Key>> packageKeys_;
    std::set<Key> sharedKeys_;
    Open open_ = Open::Nothing;
    // The resources the last sync line made, which its entries fill.
    std::size_t openSyncs_ = 0;
};

} // namespace

Manifest Manifest::Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("cannot read the manifest " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

// Lines go in text order and Finish comes last, since it closes the final picture or sync and
// gives up the packages. The origin only appears in error messages.
Manifest Manifest::Parse(const std::string& text, const std::string& origin)
{
    Parser parser(origin);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        parser.Line(line, number);
    }
    Manifest manifest;
    manifest.packages_ = parser.Finish();
    return manifest;
}
