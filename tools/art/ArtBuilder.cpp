/*
 * Builds the packages in memory and then puts them on disk as two separate steps. Build first
 * indexes the pictures of the whole manifest, then passes each package's resources through a
 * PackageFiller, which turns an item into encoded bytes and adds them to that package's writer.
 * Write takes the finished map of paths and bytes and replaces the files one at a time. A failure
 * while building therefore throws before any file is touched.
 */
#include "tools/art/ArtBuilder.h"

#include "engine/platform/ResourceType.h"
#include "tools/art/CharacterWriter.h"
#include "tools/art/CmpEncoder.h"
#include "tools/art/FeltLayout.h"
#include "tools/art/FontWriter.h"
#include "tools/art/PackageWriter.h"
#include "tools/art/PalWriter.h"
#include "tools/art/SyncWriter.h"
#include "tools/art/TexWriter.h"
#include "tools/art/ToneSynth.h"
#include "tools/art/WaveWriter.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace
{

// Visitor for std::visit with one overload for each kind of manifest item; a new kind without an
// overload does not compile. It holds only references, so the writer, drawer, font folder and
// picture index must outlive it.
class PackageFiller
{
public:
    PackageFiller(PackageWriter& package, PictureDrawer& drawer, const std::string& fontFolder,
                  const ArtBuilder::Pictures& pictures)
        : package_(package), drawer_(drawer), fontFolder_(fontFolder), pictures_(pictures)
    {
    }

    void operator()(const PaletteItem& palette)
    {
        // Only the number comes from the manifest; the colours are the same cube for every palette
        // item.
        Add(ResourceKind::Palette, palette.number, PalWriter::Write(PalWriter::Cube()));
    }

    void operator()(const FontItem& font)
    {
        // One font item yields two resources: the font itself and the sheet of its glyphs, stored
        // as a picture of one loop and one cel under the number in glyphPicture.
        FontWriter::Result result = FontWriter::Write(font, fontFolder_);
        Add(ResourceKind::Font, font.number, std::move(result.font));
        std::vector<std::vector<CelImage>> loops(1);
        loops[0].push_back(std::move(result.sheet));
        Add(ResourceKind::Picture, font.glyphPicture, TexWriter::Write(loops));
    }

    void operator()(const PictureItem& picture)
    {
        std::vector<std::vector<CelImage>> loops;
        for (const auto& loop : picture.loops)
        {
            loops.emplace_back();
            for (const CelItem& cel : loop)
            {
                loops.back().push_back(drawer_.Draw(cel));
                // The cel's own drawing comes first; the spots and then the felt are stamped onto
                // that finished image, so changing the order can change what covers what.
                StampSpots(loops.back().back(), cel);
                if (!cel.felt.empty())
                {
                    StampCels(loops.back().back(), cel, FeltLayout::Cels(cel.felt));
                }
            }
        }
        Add(ResourceKind::Picture, picture.number, TexWriter::Write(loops));
    }

    void operator()(const ToneItem& tone)
    {
        // The manifest gives volume in percent and the synthesiser takes a fraction: 40 becomes
        // 0.4.
        const std::vector<double> samples =
            ToneSynth::Tone(tone.frequency, tone.milliseconds, tone.volume / 100.0);
        // Compressed sound is encoded from 16-bit samples whatever the item's bits say; the bits
        // choose only between the two wave formats.
        if (tone.kind == ResourceKind::CompressedSound)
        {
            Add(tone.kind, tone.number, CmpEncoder::Encode(ToneSynth::To16Bit(samples)));
        }
        else if (tone.bits == 8)
        {
            Add(tone.kind, tone.number,
                WaveWriter::Mono8(ToneSynth::To8Bit(samples), ToneSynth::kRate));
        }
        else
        {
            Add(tone.kind, tone.number,
                WaveWriter::Mono16(ToneSynth::To16Bit(samples), ToneSynth::kRate));
        }
    }

    // The sounder streams songs as 8-bit mono at 22050 samples per second.
    void operator()(const SongItem& song)
    {
        const std::vector<double> samples =
            ToneSynth::Tune(song.notes, song.beatMilliseconds, song.volume / 100.0);
        Add(ResourceKind::Sound, song.number,
            WaveWriter::Mono8(ToneSynth::To8Bit(samples), ToneSynth::kRate));
    }

    void operator()(const SyncItem& sync)
    {
        Add(ResourceKind::LipSync, sync.number, SyncWriter::Write(sync));
    }

    void operator()(const CharacterItem& character)
    {
        Add(ResourceKind::ComputerCharacter, character.number, CharacterWriter::Write(character));
    }

private:
    void StampSpots(CelImage& image, const CelItem& cel)
    {
        // Picture number 0 stands for no spots.
        if (cel.spots == 0)
        {
            return;
        }
        // The index covers the whole manifest, so the spots may belong to a picture in another
        // package.
        const auto found = pictures_.find(cel.spots);
        if (found == pictures_.end())
        {
            throw std::runtime_error("spots of picture " + std::to_string(cel.spots) +
                                     ", which the manifest does not list");
        }
        // Every cel of every loop is stamped onto this one image.
        for (const auto& loop : found->second->loops)
        {
            StampCels(image, cel, loop);
        }
    }

    // Draws each of the other cels afresh and stamps it. Their own spots and felt are not
    // followed, so pictures that name each other, or themselves, cannot recurse.
    void StampCels(CelImage& image, const CelItem& cel, const std::vector<CelItem>& others)
    {
        for (const CelItem& other : others)
        {
            // Both offsets are in the same layout, so their difference is the position inside this
            // image: a spot at 120 on a cel at 100 lands at 20, and one that starts left of the
            // cel gets a negative position.
            image.Stamp(drawer_.Draw(other), other.offsetX - cel.offsetX,
                        other.offsetY - cel.offsetY);
        }
    }

    void Add(ResourceKind kind, std::int32_t number, std::vector<std::uint8_t> data)
    {
        // The manifest's kinds carry the engine's numbers, so the engine's table names them.
        const auto type = static_cast<ResourceType>(kind);
        package_.Add(ResourceTag(type), number,
                     std::to_string(number) + "." + ResourceExtension(type), std::move(data));
    }

    PackageWriter& package_;
    PictureDrawer& drawer_;
    const std::string& fontFolder_;
    const ArtBuilder::Pictures& pictures_;
};

} // namespace

// The drawer is built from the member, not the parameter, which has been moved from by then. This
// needs fontFolder_ to stay declared before drawer_, since members are initialised in that order.
ArtBuilder::ArtBuilder(std::string fontFolder)
    : fontFolder_(std::move(fontFolder)), drawer_(fontFolder_)
{
}

ArtBuilder::Packages ArtBuilder::Build(const Manifest& manifest)
{
    // Filled in a pass of its own, because a cel may name a picture listed later. The map points
    // into the manifest, which must stay unchanged until the packages are built.
    Pictures pictures;
    for (const PackageItem& package : manifest.Packages())
    {
        for (const ResourceItem& resource : package.resources)
        {
            if (const auto* picture = std::get_if<PictureItem>(&resource))
            {
                // If a number is listed twice, emplace keeps the first picture for the spots.
                pictures.emplace(picture->number, picture);
            }
        }
    }
    Packages packages;
    for (const PackageItem& package : manifest.Packages())
    {
        packages[package.path] = BuildPackage(package, pictures);
    }
    return packages;
}

std::vector<std::uint8_t> ArtBuilder::BuildPackage(const PackageItem& package,
                                                   const Pictures& pictures)
{
    PackageWriter writer(package.names);
    PackageFiller filler(writer, drawer_, fontFolder_, pictures);
    for (const ResourceItem& resource : package.resources)
    {
        // Resources are added in manifest order.
        std::visit(filler, resource);
    }
    return writer.Finish();
}

void ArtBuilder::Write(const Packages& packages, const std::string& programFolder)
{
    namespace fs = std::filesystem;
    for (const auto& [path, bytes] : packages)
    {
        const fs::path target = fs::path(programFolder) / path;
        // Does nothing for folders that exist already.
        fs::create_directories(target.parent_path());
        fs::path temporary = target;
        // Appending to the full name keeps the temporary file in the target's own folder, so the
        // rename stays on one volume.
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            // Closing flushes what is still buffered, so the check below sees a failed flush as
            // well as a failed open or write. On failure the old package is still in place, while
            // packages handled earlier in the loop are already replaced.
            out.close();
            if (!out)
            {
                throw std::runtime_error("cannot write " + temporary.string());
            }
        }
        // Done outside the block, once the stream is closed, since Windows does not normally let
        // an open file be renamed.
        fs::rename(temporary, target);
    }
}
