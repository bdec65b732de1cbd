// tavrin_art MANIFEST PROGRAM_FOLDER: writes the placeholder resource packages the manifest
// lists into the program folder.
#include "tools/art/ArtBuilder.h"
#include "tools/art/Manifest.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: tavrin_art MANIFEST PROGRAM_FOLDER\n";
        return 2;
    }
    try
    {
        ArtBuilder builder(TAVRIN_ART_FONT_DIR);
        ArtBuilder::Write(builder.Build(Manifest::Load(argv[1])), argv[2]);
    }
    catch (const std::exception& error)
    {
        std::cerr << "tavrin_art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
