/*
 * Draws a reading's cards and decides their reversals with platform::random(). CardSetFor turns
 * the lboo and hboo choices into a card set. DrawSpread reseeds once and calls DrawCard for each
 * position, passing the cards drawn so far so no card repeats. The reversal pass must follow the
 * draw, because it walks DrawnCards: BeginReversal clears and may reseed, and then DecideReversal
 * takes one random value per position. SelectDrawVariant numbers the combinations of set and
 * reversal choice.
 */
#include "reading/Draw.h"

#include "platform/core/Rounding.h"
#include "platform/core/Seams.h"
#include "spreads/Spreads.h"

#include <cmath>

namespace kestrune::reading {

std::optional<CardSet> CardSetFor(bool lboo, bool hboo)
{
    if (lboo && hboo)
        return std::nullopt;
    if (lboo)
        return CardSet::MinorArcana;
    if (hboo)
        return CardSet::MajorArcana;
    return CardSet::FullDeck;
}

CardIndex DrawCard(CardSet set, const QList<CardIndex>& drawn)
{
    const CardIndex base = CardSetBase(set);
    const int size = CardSetSize(set);

    // A set with no card left would make the loop below spin for ever.
    int free = 0;
    // Counts the set's cards not yet drawn. For example, with size 3 and all three already drawn,
    // free is 0.
    for (CardIndex c = base; c < base + size; ++c)
        free += drawn.contains(c) ? 0 : 1;
    if (free == 0)
        return -1;

    for (;;) {
        // Lets the event loop run before each attempt, so the window stays responsive while
        // repeated picks are rejected.
        platform::processPendingEvents();
        const float u = platform::random().uniform();
        // In double precision size * u stays below size for every u < 1.
        CardIndex c = base + static_cast<CardIndex>(std::floor(static_cast<double>(size) * static_cast<double>(u)));
        if (c >= base + size) // only for a source handing out values outside [0, 1)
            c = base + size - 1;
        if (c < base)
            c = base;
        if (!drawn.contains(c))
            return c;
    }
}

bool IsDrawableSpread(int count, const QString& spreadName)
{
    return spreads::SpreadForDraw(count, spreadName) != nullptr;
}

void DrawSpread(Reading& reading, CardSet set)
{
    reading.DrawnCards.clear();
    // The reseed happens before the spread check, so it takes place even when nothing is drawn.
    platform::random().reseed();
    const int count = reading.Options.no;
    if (!IsDrawableSpread(count, reading.Options.card))
        return;
    for (int i = 0; i < count; ++i) {
        const CardIndex c = DrawCard(set, reading.DrawnCards);
        // When the count exceeds the cards left in the set, drawing stops early with fewer cards
        // than Options.no.
        if (c < 0)
            break;
        reading.DrawnCards.append(c);
    }
}

void DrawSpread(Reading& reading)
{
    // When both restrictions are set, DrawnCards is still emptied, so no earlier draw lingers.
    if (const auto set = CardSetFor(reading.Options.lboo, reading.Options.hboo))
        DrawSpread(reading, *set);
    else
        reading.DrawnCards.clear();
}

void BeginReversal(Reading& reading)
{
    reading.ReversedCards.clear();
    if (reading.Options.no == 1)
        platform::random().reseed();
}

namespace {

// Whether the position lies across another card on the table, which picks its
// layout the way the draw does.
bool isCrossing(const Reading& reading, int position)
{
    const spreads::Spread* spread = spreads::SpreadForDraw(reading.Options.no, reading.Options.card);
    return spread && spreads::IsCrossingPosition(spread->listPosition, position);
}

} // namespace

bool DecideReversal(const Reading& reading, int position)
{
    // The value is drawn before the crossing test, so every position uses up exactly one random
    // value and later positions get the same values as without the exception.
    const float u = platform::random().uniform();
    // u <= 0.5 rounds to 0 (0.5 itself to the even 0), u > 0.5 to 1.
    const bool v = platform::roundHalfToEven(static_cast<double>(u)) == 1.0;
    if (isCrossing(reading, position))
        return false;
    return v;
}

void DecideAllReversals(Reading& reading)
{
    BeginReversal(reading);
    // Positions run in DrawnCards order, so ReversedCards lists the reversed cards in position
    // order.
    for (int i = 0; i < reading.DrawnCards.size(); ++i) {
        if (DecideReversal(reading, i))
            reading.ReversedCards.append(reading.DrawnCards[i]);
    }
}

std::optional<DrawVariant> SelectDrawVariant(bool lboo, bool hboo, bool rboo)
{
    const auto set = CardSetFor(lboo, hboo);
    if (!set)
        return std::nullopt;
    // Example: lboo and rboo set gives the minor arcana, so first is 2 and number is 2 + 3 = 5.
    const int first = *set == CardSet::FullDeck ? 1 : *set == CardSet::MinorArcana ? 2 : 3;
    return DrawVariant{rboo ? first + 3 : first, *set, rboo};
}

std::optional<DrawVariant> SelectDrawVariant(const ReadingOptions& options)
{
    return SelectDrawVariant(options.lboo, options.hboo, options.rboo);
}

} // namespace kestrune::reading
