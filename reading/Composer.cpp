/*
 * Writes a reading into a RichTextSink: a forum banner header, the spread's heading and
 * description, then one block per position, and a closing thank-you line. Each block has the
 * position title and text, the card heading and the card meaning. Formatting works by switching
 * bold, underline or alignment on, inserting text and switching them off again, in that order.
 * Separator rules are lines of underlined spaces. Spread text comes from spreads::FindSpread and
 * card text from deck, by card index.
 */
#include "reading/Composer.h"

#include "deck/Deck.h"
#include "platform/core/AppInfo.h"
#include "spreads/Spreads.h"

namespace kestrune::reading {

namespace {

const QString& crlf()
{
    // Caches the first result of lineBreak() for all later calls.
    static const QString text = lineBreak();
    return text;
}

} // namespace

// Underlined, these 512 spaces appear as a horizontal rule across the text.
QString ruleLine() { return QString(512, QLatin1Char(' ')); }

void WriteReadingHeader(RichTextSink& sink, const QString& spreadName)
{
    const QString forumAddress = appinfo::forumAddress();

    // Moves to the end first, so the header is appended after any existing text.
    sink.toEnd();
    sink.boldOn();
    sink.insert(appinfo::forumSiteName()
                + QStringLiteral(" the most popular online discussion forum. A place to learn, to share and to make "
                                 "new friends.")
                + crlf() + crlf());
    sink.boldOff();

    sink.boldOn();
    sink.centre();
    sink.insert(QStringLiteral("Visit ") + crlf());
    sink.boldOff();
    sink.boldOn();
    sink.insert(forumAddress + QStringLiteral(" ") + crlf());
    sink.boldOff();
    sink.boldOn();
    sink.insert(QStringLiteral("Now ") + crlf());
    // Centring covers only the three "Visit ... Now" lines; alignment returns to left before the
    // rule.
    sink.left();
    sink.boldOff();

    sink.underlineOn();
    sink.insert(ruleLine() + crlf());
    sink.underlineOff();

    const spreads::Spread* spread = spreads::FindSpread(spreadName);
    // For an unknown spread name, only the banner and first rule are written.
    if (!spread)
        return;

    sink.boldOn();
    sink.insert(spread->reportHeading);
    sink.boldOff();

    switch (spread->listPosition) {
    case 1: // One Card
    case 2: // Two Cards
    case 3: // Three Cards
        // These, plus the break at the end of the switch, leave an empty line after the
        // description.
        sink.insert(crlf() + spread->description + crlf());
        break;
    // Together with the break after the switch, the wheel gets two breaks before its description
    // and one after.
    case 5: // the wheel: an empty line between heading and description
        sink.insert(crlf());
        sink.insert(crlf() + spread->description);
        break;
    default:
        sink.insert(crlf() + spread->description);
        break;
    }
    sink.insert(crlf());

    sink.underlineOn();
    sink.insert(ruleLine() + crlf() + crlf());
    sink.underlineOff();
}

void ShowPositionTitle(RichTextSink& sink, const QString& spreadName, int position)
{
    const spreads::Spread* spread = spreads::FindSpread(spreadName);
    // Positions outside the spread's card count write nothing.
    if (!spread || position < 0 || position >= spread->cardCount)
        return;
    sink.boldOn();
    sink.insert(spread->PositionTitle(position));
    sink.boldOff();
    // Block style puts the position text on the line below the title; any other style runs it
    // straight after the title.
    if (spread->style == spreads::PositionStyle::Block)
        sink.insert(crlf() + spread->PositionText(position));
    else
        sink.insert(spread->PositionText(position));
}

void WriteReading(RichTextSink& sink, const QString& spreadName, int count, const QList<CardIndex>& drawn,
                  const QList<CardIndex>& reversed)
{
    for (int i = 0; i < count; ++i) {
        // Positions beyond the drawn list get -1 and are treated as undrawn.
        const CardIndex c = i < drawn.size() ? drawn[i] : -1;
        // An undrawn or invalid card still gets its rule line, so the output always holds count
        // rules.
        if (deck::IsCardIndex(c)) {
            ShowPositionTitle(sink, spreadName, i);

            // ReversedCards holds card indices, not positions, so the test is whether this card
            // was reversed.
            const bool isReversed = reversed.contains(c);
            // Death reversed follows its position text after one line break only.
            const QString gap = (c == 0 && isReversed) ? crlf() : crlf() + crlf();
            sink.boldOn();
            sink.insert(gap + deck::CardHeading(c, isReversed));
            sink.boldOff();
            sink.insert(crlf() + deck::CardMeaning(c, isReversed));
        }
        sink.underlineOn();
        sink.insert(crlf() + ruleLine() + crlf());
        sink.underlineOff();
    }

    sink.boldOn();
    sink.insert(crlf() + QStringLiteral("Thank You for using ") + appinfo::readingHalfName()
                + QStringLiteral(". Come spend some time with us online at ")
                + appinfo::forumAddress()
                + QStringLiteral(". The best online discussion forum for every esoteric.") + crlf());
    sink.boldOff();
}

void WriteReading(RichTextSink& sink, const Reading& reading)
{
    // The spread name comes from Options.card and the position count from Options.no.
    WriteReading(sink, reading.Options.card, reading.Options.no, reading.DrawnCards, reading.ReversedCards);
}

} // namespace kestrune::reading
