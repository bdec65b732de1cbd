#include "tools/art/FeltLayout.h"

#include "tools/art/CardTableFelt.h"
#include "tools/art/CrapsFelt.h"
#include "tools/art/RouletteFelt.h"

#include <stdexcept>

std::vector<CelItem> FeltLayout::Cels(const std::string& name)
{
    if (name == "craps-spots")
        return CrapsFelt::Spots();
    if (name == "craps-highlights")
        return CrapsFelt::Highlights();
    if (name == "roulette-spots")
        return RouletteFelt::Spots();
    if (name == "blackjack-felt")
        return CardTableFelt::Blackjack();
    if (name == "paigow-felt")
        return CardTableFelt::Paigow();
    throw std::runtime_error("no felt layout is called \"" + name + "\"");
}

// A notched cel writes its label in the strip below the notch, the only full width it has.
std::pair<int, int> FeltLayout::LabelCentre(const CelItem& cel)
{
    const int top = cel.shape.kind == ClickShape::Kind::Notch ? cel.shape.top : 0;
    return {cel.offsetX + cel.width / 2, cel.offsetY + (top + cel.height) / 2};
}
