/*
 * Turns the cast tool's argument list into a ParseResult that carries help text, a help flag, an
 * error message or a CastRequest. ParseCastArguments declares the options with QCommandLineParser
 * and rejects stray and repeated arguments. It then splits into a journal mode (--journal, --list,
 * --show) and a casting mode that resolves the spread, the arcana filter and any fixed cards and
 * reversals. Every failed check writes result.error and returns at once, so a request is stored
 * only when all checks pass. parseCardList serves both --cards and --reversed, and spreadNames
 * supplies the spread list to the help text and the unknown-spread error.
 */
#include "tools/cast/CastOptions.h"

#include "reading/Draw.h"
#include "spreads/Spreads.h"

#include <QCommandLineParser>
#include <QSet>

namespace kestrune::cast {

namespace {

// Parses a comma-separated list into card indices in the given order. At the first bad entry it
// writes a message naming --option into error and returns nullopt. Spaces around entries are
// ignored. An empty entry (as in "3,,5" or an empty value), a non-decimal word, an index outside
// the deck or a repeat fails. Example: "3, 5,3" accepts 3 and 5, then fails because 3 is given
// twice.
std::optional<QList<reading::CardIndex>> parseCardList(const QString& value, const QString& option, QString& error)
{
    QList<reading::CardIndex> cards;
    const QStringList parts = value.split(QLatin1Char(','));
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        bool ok = false;
        const int c = part.toInt(&ok, 10);
        if (part.isEmpty() || !ok) {
            error = QStringLiteral("--%1: \"%2\" is not a card number (0..77)").arg(option, raw);
            return std::nullopt;
        }
        if (!deck::IsCardIndex(c)) {
            error = QStringLiteral("--%1: card %2 is outside 0..77").arg(option).arg(c);
            return std::nullopt;
        }
        if (cards.contains(c)) {
            error = QStringLiteral("--%1: card %2 is given twice").arg(option).arg(c);
            return std::nullopt;
        }
        cards.append(c);
    }
    return cards;
}

QString spreadNames()
{
    // One spread name per line, each indented by two spaces, in the order AllSpreads gives them.
    QStringList names;
    for (const spreads::Spread& s : spreads::AllSpreads())
        names.append(QStringLiteral("  ") + s.name);
    return names.join(QLatin1Char('\n'));
}

} // namespace

ParseResult ParseCastArguments(const QStringList& arguments)
{
    ParseResult result;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Casts a tarot reading and prints it as the reading window would show it.\n\nSpreads:\n")
        + spreadNames());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption spread(QStringLiteral("spread"),
                                    QStringLiteral("The spread, by its exact name (default \"One Card\")."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption major(QStringLiteral("major"), QStringLiteral("Draw from the major arcana only."));
    const QCommandLineOption minor(QStringLiteral("minor"), QStringLiteral("Draw from the minor arcana only."));
    const QCommandLineOption noReverse(QStringLiteral("no-reverse"), QStringLiteral("No card lies reversed."));
    const QCommandLineOption cards(QStringLiteral("cards"),
                                   QStringLiteral("The cards of the positions in order, instead of drawing."),
                                   QStringLiteral("N,N,..."));
    const QCommandLineOption reversed(QStringLiteral("reversed"),
                                      QStringLiteral("Which of the --cards lie reversed."), QStringLiteral("N,N,..."));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("text (default) or html."),
                                    QStringLiteral("text|html"), QStringLiteral("text"));
    const QCommandLineOption journal(QStringLiteral("journal"),
                                     QStringLiteral("List the readings kept in this journal file (with --show: "
                                                    "the file to read)."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("List the readings kept in the program's journal."));
    const QCommandLineOption show(QStringLiteral("show"), QStringLiteral("Print the kept reading with this id."),
                                  QStringLiteral("ID"));
    parser.addOptions({help, spread, major, minor, noReverse, cards, reversed, format, journal, listOption, show});
    // Taken before parsing, so the help text is at hand whatever the outcome.
    result.helpText = parser.helpText();

    QStringList argv = arguments;
    // QCommandLineParser takes the first element as the program name, so one is put in front of
    // the caller's arguments.
    argv.prepend(QStringLiteral("kestrune-cast"));
    if (!parser.parse(argv)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.helpShown = true;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first();
        return result;
    }
    // Options given more than once would silently lose a value.
    for (const QString& name : parser.optionNames()) {
        // optionNames lists a name once for each use, so a count above one means the option was
        // repeated, as with --spread given twice.
        if (parser.optionNames().count(name) > 1) {
            result.error = QStringLiteral("--%1 is given more than once").arg(name);
            return result;
        }
    }

    CastRequest request;
    if (parser.isSet(journal) || parser.isSet(listOption) || parser.isSet(show)) {
        // In journal mode each casting option is an error; names().constLast() supplies the
        // option's name for the message.
        for (const QCommandLineOption* castOnly : {&spread, &major, &minor, &noReverse, &cards, &reversed}) {
            if (parser.isSet(*castOnly)) {
                result.error = QStringLiteral("--%1 casts a new reading; it does not go with the journal options")
                                   .arg(castOnly->names().constLast());
                return result;
            }
        }
        if (parser.isSet(journal)) {
            request.journalPath = parser.value(journal);
            if (request.journalPath->isEmpty()) {
                result.error = QStringLiteral("--journal needs a file name");
                return result;
            }
        }
        // With --journal alone, or with --list, the journal is listed; --show on its own prints
        // one reading instead.
        request.listJournal = parser.isSet(listOption) || !parser.isSet(show);
        if (parser.isSet(show)) {
            if (parser.isSet(listOption)) {
                result.error = QStringLiteral("--list and --show exclude each other");
                return result;
            }
            bool ok = false;
            const qint64 id = parser.value(show).toLongLong(&ok);
            // The id must be a whole number above zero.
            if (!ok || id <= 0) {
                result.error = QStringLiteral("--show: \"%1\" is not a reading id").arg(parser.value(show));
                return result;
            }
            request.showId = id;
        }
    }

    // The format is checked in both modes, before the journal return, so a bad --format is
    // reported there too.
    const QString formatName = parser.value(format);
    if (formatName == QStringLiteral("text"))
        request.format = OutputFormat::Text;
    else if (formatName == QStringLiteral("html"))
        request.format = OutputFormat::Html;
    else {
        result.error = QStringLiteral("--format must be text or html, not \"%1\"").arg(formatName);
        return result;
    }
    // A journal request needs no spread or cards, so parsing ends here.
    if (request.usesJournal()) {
        result.request = request;
        return result;
    }

    if (parser.isSet(spread))
        request.spreadName = parser.value(spread);
    // The lookup uses the exact name. With no --spread, the request's default name is looked up.
    const spreads::Spread* chosen = spreads::FindSpread(request.spreadName);
    if (!chosen) {
        result.error = QStringLiteral("Unknown spread \"%1\". The spreads are:\n").arg(request.spreadName)
            + spreadNames();
        return result;
    }

    request.majorOnly = parser.isSet(major);
    request.minorOnly = parser.isSet(minor);
    if (request.majorOnly && request.minorOnly) {
        result.error = QStringLiteral("--major and --minor exclude each other");
        return result;
    }
    request.allowReversed = !parser.isSet(noReverse);

    if (parser.isSet(cards)) {
        request.cards = parseCardList(parser.value(cards), QStringLiteral("cards"), result.error);
        if (!request.cards)
            return result;
        // The list must give one card for each position of the chosen spread, such as three
        // numbers for a three-card spread.
        if (request.cards->size() != chosen->cardCount) {
            result.error = QStringLiteral("\"%1\" takes %2 card(s), --cards gives %3")
                               .arg(chosen->name)
                               .arg(chosen->cardCount)
                               .arg(request.cards->size());
            return result;
        }
        // Each given card must lie in the set the filter selects. The message names the major
        // arcana when --major is set and the minor arcana otherwise.
        const reading::CardSet set = request.majorOnly ? reading::CardSet::MajorArcana
            : request.minorOnly                        ? reading::CardSet::MinorArcana
                                                       : reading::CardSet::FullDeck;
        for (reading::CardIndex c : *request.cards) {
            if (!reading::InCardSet(set, c)) {
                result.error = QStringLiteral("Card %1 (%2) is not in the %3")
                                   .arg(c)
                                   .arg(deck::CardName(c),
                                        request.majorOnly ? QStringLiteral("major arcana (0..21)")
                                                          : QStringLiteral("minor arcana (22..77)"));
                return result;
            }
        }
    }

    if (parser.isSet(reversed)) {
        // --reversed marks cards from --cards, so it is refused without them and together with
        // --no-reverse.
        if (!request.cards) {
            result.error = QStringLiteral("--reversed needs --cards");
            return result;
        }
        if (!request.allowReversed) {
            result.error = QStringLiteral("--reversed and --no-reverse exclude each other");
            return result;
        }
        // Parsed by the same rules as --cards, so repeats and out-of-range numbers fail here too.
        // Each number must also be one of the given cards.
        const auto list = parseCardList(parser.value(reversed), QStringLiteral("reversed"), result.error);
        if (!list)
            return result;
        for (reading::CardIndex c : *list) {
            if (!request.cards->contains(c)) {
                result.error = QStringLiteral("--reversed: card %1 is not among --cards").arg(c);
                return result;
            }
        }
        request.reversed = *list;
    }

    // Reached only when every check has passed.
    result.request = request;
    return result;
}

} // namespace kestrune::cast
