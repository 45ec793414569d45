/*
 * Turns a picture file's name, or a card name, into a deck card index, or -1 when it names none.
 * An r<number> name is read as the index itself. Any other name is lower-cased, split on every
 * character that is not a letter or digit, stripped of "the" and "of", and each word is given one
 * spelling. The joined words are then looked up in a table built once from every deck card's own
 * name, normalised the same way.
 */
#include "userdeck/CardFileNames.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace kestrune::userdeck {

namespace {

// Words that carry no meaning in a card's name.
bool isFiller(const QString& word)
{
    return word == QLatin1String("the") || word == QLatin1String("of");
}

// One spelling for every word that has several.
QString canonicalWord(const QString& word)
{
    static const QHash<QString, QString> kSame = {
        {QStringLiteral("ace"), QStringLiteral("1")},       {QStringLiteral("one"), QStringLiteral("1")},
        {QStringLiteral("two"), QStringLiteral("2")},       {QStringLiteral("three"), QStringLiteral("3")},
        {QStringLiteral("four"), QStringLiteral("4")},      {QStringLiteral("five"), QStringLiteral("5")},
        {QStringLiteral("six"), QStringLiteral("6")},       {QStringLiteral("seven"), QStringLiteral("7")},
        {QStringLiteral("eight"), QStringLiteral("8")},     {QStringLiteral("nine"), QStringLiteral("9")},
        {QStringLiteral("ten"), QStringLiteral("10")},      {QStringLiteral("coins"), QStringLiteral("pentacles")},
        {QStringLiteral("coin"), QStringLiteral("pentacles")}, {QStringLiteral("disks"), QStringLiteral("pentacles")},
        {QStringLiteral("discs"), QStringLiteral("pentacles")}, {QStringLiteral("pentacle"), QStringLiteral("pentacles")},
        {QStringLiteral("rods"), QStringLiteral("wands")},  {QStringLiteral("wand"), QStringLiteral("wands")},
        {QStringLiteral("staves"), QStringLiteral("wands")}, {QStringLiteral("staffs"), QStringLiteral("wands")},
        {QStringLiteral("batons"), QStringLiteral("wands")}, {QStringLiteral("cup"), QStringLiteral("cups")},
        {QStringLiteral("sword"), QStringLiteral("swords")}, {QStringLiteral("judgment"), QStringLiteral("judgement")},
    };
    bool number = false;
    // A digit run too long for an int fails the parse and stays as written; the split never leaves
    // a sign in front of digits.
    const int n = word.toInt(&number);
    if (number)
        return QString::number(n); // "02" is 2
    return kSame.value(word, word);
}

QStringList meaningfulWords(const QString& name)
{
    static const QRegularExpression kSeparators(QStringLiteral("[^a-z0-9]+"));
    QStringList words;
    // Example: "Ten-of-Cups" splits into ten, of, cups; "of" is dropped and "ten" becomes "10",
    // leaving the words 10 and cups.
    for (const QString& word : name.toLower().split(kSeparators, Qt::SkipEmptyParts)) {
        if (!isFiller(word))
            words << canonicalWord(word);
    }
    return words;
}

const QHash<QString, deck::CardIndex>& cardsByKey()
{
    static const QHash<QString, deck::CardIndex> map = [] {
        QHash<QString, deck::CardIndex> m;
        // A card's key is its normalised name joined by single spaces; if two cards gave the same
        // key, the later index would win, because insert replaces.
        for (deck::CardIndex c = 0; c < deck::kCardCount; ++c)
            m.insert(meaningfulWords(deck::CardName(c)).join(QLatin1Char(' ')), c);
        return m;
    }();
    return map;
}

} // namespace

bool HasPictureExtension(const QString& fileName)
{
    static const QStringList kExtensions = {
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("png"),
        QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("tif"),
        QStringLiteral("tiff"),
    };
    return kExtensions.contains(QFileInfo(fileName).suffix().toLower());
}

deck::CardIndex MatchCardName(const QString& name)
{
    static const QRegularExpression kOwn(QStringLiteral("^r(\\d{1,3})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = name.trimmed();
    // "r7" or "R07" reads as card 7. An r-name that IsCardIndex rejects gives -1 at once, without
    // trying its words as a name.
    if (const auto own = kOwn.match(trimmed); own.hasMatch()) {
        const int c = own.captured(1).toInt();
        return deck::IsCardIndex(c) ? c : -1;
    }
    QStringList words = meaningfulWords(trimmed);
    if (words.isEmpty())
        return -1;
    const auto& map = cardsByKey();
    if (const auto it = map.constFind(words.join(QLatin1Char(' '))); it != map.cend())
        return it.value();
    // A number in front of a major arcana card is its place in the arcana.
    bool number = false;
    words.first().toInt(&number);
    // Example: "13 Death" gives the key "13 death", which is no card; dropping 13 leaves "death",
    // accepted only if it is a major arcana key. The number is dropped without being compared with
    // the card's place, and a lone number is never stripped.
    if (number && words.size() > 1) {
        words.removeFirst();
        if (const auto it = map.constFind(words.join(QLatin1Char(' '))); it != map.cend()
            && deck::IsMajorArcana(it.value()))
            return it.value();
    }
    return -1;
}

deck::CardIndex MatchCardFileName(const QString& fileName)
{
    if (!HasPictureExtension(fileName))
        return -1;
    // Only the part before the last dot is matched, and dots inside it act as separators, so
    // "ace.of.wands.png" is read as ace of wands.
    return MatchCardName(QFileInfo(fileName).completeBaseName());
}

} // namespace kestrune::userdeck
