/*
 * Deals one position of a manual reading. It picks the card set from the reading's options, draws
 * a card that is not among the earlier positions, and writes it into DrawnCards. When rboo is set,
 * it also takes one more uniform value to decide the card's orientation.
 */
#include "reading/ManualDeal.h"

#include "platform/core/Rounding.h"
#include "platform/core/Seams.h"

#include <cmath>

namespace kestrune::reading {

bool IsManualReversal(float u)
{
    // Worked examples: u = 0.3 gives about 3, which is odd, so the card is reversed; u = 0.25
    // gives exactly 2.5, which rounds to the even 2, so the card stays upright.
    const double nearest = platform::roundHalfToEven(static_cast<double>(10.0f * u));
    return std::fmod(nearest, 2.0) != 0.0;
}

DealtCard DealPosition(Reading& reading, int index)
{
    // The same set as the backs on offer.
    const CardSet set = ManualCardSet(reading.Options);
    // A negative position yields a default DealtCard (card -1, not reversed) and leaves the
    // reading untouched.
    if (index < 0)
        return {};
    platform::random().reseed();

    // Only the cards of the earlier positions count as drawn.
    const QList<CardIndex> earlier = reading.DrawnCards.mid(0, index);
    const CardIndex c = DrawCard(set, earlier);
    // A negative draw means no card was available; DrawnCards stays as it was.
    if (c < 0)
        return {};
    if (reading.DrawnCards.size() > index)
        reading.DrawnCards[index] = c;
    else {
        // Skipped positions are padded with -1; for example, index 3 with one card drawn appends
        // -1, -1 and then the card.
        while (reading.DrawnCards.size() < index)
            reading.DrawnCards.append(-1);
        reading.DrawnCards.append(c);
    }

    DealtCard dealt{c, false};
    if (reading.Options.rboo) {
        dealt.reversed = IsManualReversal(platform::random().uniform());
        if (dealt.reversed)
            reading.ReversedCards.append(c);
    }
    return dealt;
}

CardSet ManualCardSet(const ReadingOptions& options)
{
    if (options.hboo)
        return CardSet::MajorArcana;
    if (options.lboo)
        return CardSet::MinorArcana;
    return CardSet::FullDeck;
}

int OfferedBackCount(const ReadingOptions& options) { return CardSetSize(ManualCardSet(options)); }

} // namespace kestrune::reading
