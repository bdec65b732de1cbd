/*
 * Gathers winnings by seat kind into an open batch and estimates a rate and its standard error
 * from the closed ones. Add and EndHand fill the open batch, while Of, Write and Merge look only
 * at closed batches, so hands after the last full batch stay out of the figures. Write and Read
 * carry batches between processes as text.
 */
#include "tools/poker-strength/StrengthTally.h"

#include <cmath>
#include <sstream>

void StrengthTally::Add(int32_t kind, double bigBlinds)
{
    if (kind < 0 || kind >= kKinds)
        return;
    open.sum[static_cast<size_t>(kind)] += bigBlinds;
    ++open.count[static_cast<size_t>(kind)];
}

void StrengthTally::EndHand()
{
    // With batchHands at 160, the first 159 calls return here and the 160th closes the batch.
    if (++inBatch < batchHands)
        return;
    batches.push_back(open);
    open = Batch{};
    inBatch = 0;
}

void StrengthTally::Merge(const StrengthTally& other)
{
    batches.insert(batches.end(), other.batches.begin(), other.batches.end());
}

// The ratio estimate over batches: the rate is all winnings over all hands played, and its
// variance is read from how far each batch's winnings stray from the rate times its hands.
StrengthTally::Figure StrengthTally::Of(int32_t kind) const
{
    Figure figure;
    const auto k = static_cast<size_t>(kind);
    double sum = 0;
    for (const Batch& batch : batches)
    {
        sum += batch.sum[k];
        figure.hands += batch.count[k];
    }
    const auto n = static_cast<double>(batches.size());
    // The spread needs two batches, as n - 1 divides it below; until then only hands is filled in.
    if (figure.hands == 0 || n < 2)
        return figure;
    const double rate = sum / static_cast<double>(figure.hands);
    const double meanCount = static_cast<double>(figure.hands) / n;
    double spread = 0;
    for (const Batch& batch : batches)
    {
        const double off = batch.sum[k] - rate * static_cast<double>(batch.count[k]);
        spread += off * off;
    }
    figure.perHundred = 100 * rate;
    // Two batches of 10 hands that win 4 and 6 have rate 0.5, strays of -1 and 1 and spread 2: 50
    // per hundred, error 10.
    figure.standardError = 100 * std::sqrt(spread / (n * (n - 1))) / meanCount;
    return figure;
}

std::string StrengthTally::Write() const
{
    std::ostringstream out;
    // Seventeen significant digits let Read recover each double exactly.
    out.precision(17);
    for (const Batch& batch : batches)
    {
        out << "batch";
        for (int32_t kind = 0; kind < kKinds; ++kind)
            out << ' ' << batch.sum[static_cast<size_t>(kind)] << ' '
                << batch.count[static_cast<size_t>(kind)];
        out << '\n';
    }
    return out.str();
}

bool StrengthTally::Read(const std::string& text)
{
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string word;
        Batch batch;
        if (!(fields >> word) || word != "batch")
            return false;
        for (int32_t kind = 0; kind < kKinds; ++kind)
            if (!(fields >> batch.sum[static_cast<size_t>(kind)] >>
                  batch.count[static_cast<size_t>(kind)]) ||
                batch.count[static_cast<size_t>(kind)] < 0)
                return false;
        batches.push_back(batch);
    }
    return true;
}
