// Web-address detection in a rich-text box: what counts as an address, which
// mouse action opens it, and the one-box-at-a-time enable/disable rules.

#include "widgets/LinkDetect.h"

#include "platform/ui/Dialogs.h"
#include "platform/core/Seams.h"

#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace kestrune;
using widgets::LinkRange;

namespace {

const QString kText = QStringLiteral("Visit\nhttp://forum.example.org today, or www.example.com.\nplain words");

// A point over character `pos` of the box, `across` of its width from its left
// edge (0.5: the middle).
QPoint pointAt(QTextEdit* box, qsizetype pos, double across = 0.5)
{
    // The caret rectangle at `pos` marks the character's left edge and the one at `pos + 1` its
    // right edge, so `across` interpolates between them; with edges at x=100 and x=120, 0.25 gives
    // x=105, while y is the line's vertical centre.
    QTextCursor c(box->document());
    c.setPosition(static_cast<int>(pos));
    const QRect left = box->cursorRect(c);
    c.setPosition(static_cast<int>(pos) + 1);
    const QRect right = box->cursorRect(c);
    return QPoint(left.x() + qRound(across * (right.x() - left.x())), left.center().y());
}

} // namespace

class TestLinkDetect : public QObject {
    Q_OBJECT

private slots:
    // Installs the recording dialogs so an opened address is captured in `m_dialogs.openedUrls`
    // rather than launched. The box is shown and waited on until exposed, because caret rectangles
    // and mouse hit-testing need real on-screen geometry.
    void init()
    {
        platform::resetSeams();
        m_dialogs.clear();
        platform::setDialogs(&m_dialogs);
        m_box = std::make_unique<QTextEdit>();
        m_box->setPlainText(kText);
        m_box->resize(500, 200);
        m_box->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    }
    void cleanup()
    {
        // Detection goes off before the box is destroyed, and only one box can hold it at a time,
        // so a box left enabled would make the next test's enable call be ignored.
        widgets::DisableUrlDetect();
        m_box.reset();
        platform::setDialogs(nullptr);
    }

    // Each row pairs an input text with the addresses expected from it, in order of appearance; an
    // empty list means nothing may match.
    void findsAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("scheme, ends at space") << QStringLiteral("Visit http://forum.example.org now")
                                               << QStringList{QStringLiteral("http://forum.example.org")};
        // A full stop that ends the sentence is trimmed from the end of the address.
        QTest::newRow("sentence full stop is not part of it")
            << QStringLiteral("online at http://forum.example.org. The best")
            << QStringList{QStringLiteral("http://forum.example.org")};
        // The space and the CR/LF pair both end the address.
        QTest::newRow("ends at line break") << QStringLiteral("http://forum.example.org \r\nNow")
                                            << QStringList{QStringLiteral("http://forum.example.org")};
        // A trailing comma and the closing parenthesis stay outside, while the path and the query
        // string are kept.
        QTest::newRow("www and https with query")
            << QStringLiteral("www.example.com, and (https://a.example/b?c=1)")
            << QStringList{QStringLiteral("www.example.com"), QStringLiteral("https://a.example/b?c=1")};
        // Scheme matching ignores case and accepts mailto and ftp as well as http(s).
        QTest::newRow("upper case, mailto, ftp")
            << QStringLiteral("HTTP://UP.EXAMPLE mailto:me@example.org ftp://f.example/x")
            << QStringList{QStringLiteral("HTTP://UP.EXAMPLE"), QStringLiteral("mailto:me@example.org"),
                           QStringLiteral("ftp://f.example/x")};
        QTest::newRow("bare domain is no address") << QStringLiteral("forum.example.org the most popular")
                                                   << QStringList{};
        QTest::newRow("scheme alone") << QStringLiteral("http: and www. and http://") << QStringList{};
        // The scheme must begin a word; letters glued in front of it prevent a match.
        QTest::newRow("inside a word") << QStringLiteral("xhttp://no.example") << QStringList{};
    }
    void findsAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, addresses);
        QStringList found;
        // Each range is turned back into text by start and length, so a wrong offset shows up as a
        // wrong substring, not just a wrong count.
        for (const LinkRange& r : widgets::FindWebAddresses(text))
            found << text.mid(r.start, r.length);
        QCOMPARE(found, addresses);
    }

    void onlyLeftPressOpensALink()
    {
        widgets::EnableUrlDetect(m_box.get(), nullptr);
        QVERIFY(widgets::IsUrlDetectOn());
        // kText holds two addresses, the http one and the www one.
        QCOMPARE(widgets::MarkedLinks().size(), 2);
        QWidget* viewport = m_box->viewport();
        const qsizetype link = kText.indexOf(QStringLiteral("forum"));
        const QPoint onLink = pointAt(m_box.get(), link);
        // ".org" + 3 is the final "g", the last character inside the link.
        const QPoint onLastChar = pointAt(m_box.get(), kText.indexOf(QStringLiteral(".org")) + 3);
        const QPoint onPlain = pointAt(m_box.get(), kText.indexOf(QStringLiteral("words")));

        // None of these may open anything: a right click, a move, a left release with no press
        // before it, or a left click on plain text.
        QTest::mousePress(viewport, Qt::RightButton, {}, onLink);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, onLink);
        QTest::mouseMove(viewport, onLink);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, onLink);
        QTest::mousePress(viewport, Qt::LeftButton, {}, onPlain);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, onPlain);
        QVERIFY(m_dialogs.openedUrls.isEmpty());

        // A left click on the first and on the last character of the link each open it once,
        // giving two identical entries.
        QTest::mousePress(viewport, Qt::LeftButton, {}, onLink);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, onLink);
        QTest::mousePress(viewport, Qt::LeftButton, {}, onLastChar);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, onLastChar);
        const QList<QUrl> expected(2, QUrl(QStringLiteral("http://forum.example.org")));
        QCOMPARE(m_dialogs.openedUrls, expected);

        // "www." addresses open as web pages.
        const QPoint onWww = pointAt(m_box.get(), kText.indexOf(QStringLiteral("www")) + 2);
        // A press alone, with no release, is enough to open the link.
        QTest::mousePress(viewport, Qt::LeftButton, {}, onWww);
        QCOMPARE(m_dialogs.openedUrls.last(), QUrl(QStringLiteral("http://www.example.com")));
    }

    // A press on the right half of a character lies nearer the caret position
    // behind it; the character under the pointer is what counts, on both
    // edges of a link.
    void pressOnEitherHalfOfACharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<double>("across");
        QTest::addColumn<bool>("opens");
        QTest::newRow("first link character, left quarter") << "h" << 0.25 << true;
        QTest::newRow("first link character, right quarter") << "h" << 0.75 << true;
        QTest::newRow("space before the link, right quarter") << "before" << 0.75 << false;
        QTest::newRow("last link character, right quarter") << "e" << 0.75 << true;
        QTest::newRow("space after the link, left quarter") << "after" << 0.25 << false;
    }
    void pressOnEitherHalfOfACharacter()
    {
        QFETCH(QString, character);
        QFETCH(double, across);
        QFETCH(bool, opens);
        const QString text = QStringLiteral("see http://a.example now");
        const qsizetype link = text.indexOf(QStringLiteral("http"));
        const qsizetype end = text.indexOf(QStringLiteral(" now"));
        // "h" is the link's first character, "e" its last (just before " now"), "before" the space
        // ahead of it and "after" the space behind it.
        const qsizetype pos = character == u"h" ? link : character == u"e" ? end - 1 : character == u"before" ? link - 1 : end;
        // A large font and no wrapping make each character wide enough that the quarter offsets
        // land on distinct pixels, and keep the text on one line.
        QFont large = m_box->font();
        large.setPointSize(20);
        m_box->setFont(large);
        m_box->setLineWrapMode(QTextEdit::NoWrap);
        m_box->setPlainText(text);
        widgets::EnableUrlDetect(m_box.get(), nullptr);
        QTest::mousePress(m_box->viewport(), Qt::LeftButton, {}, pointAt(m_box.get(), pos, across));
        QCOMPARE(m_dialogs.openedUrls.size(), opens ? 1 : 0);
    }

    void marksFollowTheText()
    {
        // Marks are recomputed as the text changes. Appending a third address raises the count,
        // and clearing the box removes both the mark list and the extra selections used to show
        // them.
        widgets::EnableUrlDetect(m_box.get(), nullptr);
        QTextCursor c(m_box->document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(" https://new.example/x"));
        QCOMPARE(widgets::MarkedLinks().size(), 3);
        m_box->clear();
        QVERIFY(widgets::MarkedLinks().isEmpty());
        QVERIFY(m_box->extraSelections().isEmpty());
    }

    void secondBoxIsIgnoredAndDisableIsHarmless()
    {
        QTextEdit other;
        other.setPlainText(kText);
        other.resize(500, 200);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));

        // A second enable call while one box already has detection is ignored: the first box keeps
        // it, the other gets no marks, and presses on it open nothing.
        widgets::EnableUrlDetect(m_box.get(), nullptr);
        widgets::EnableUrlDetect(&other, nullptr);
        QCOMPARE(widgets::UrlDetectBox(), m_box.get());
        QVERIFY(other.extraSelections().isEmpty());
        QTest::mousePress(other.viewport(), Qt::LeftButton, {}, pointAt(&other, kText.indexOf(QStringLiteral("forum"))));
        QVERIFY(m_dialogs.openedUrls.isEmpty());

        // Calling disable a second time must do nothing harmful.
        widgets::DisableUrlDetect();
        widgets::DisableUrlDetect();
        QVERIFY(!widgets::IsUrlDetectOn());
        // Turning detection off also removes the link highlighting from the box.
        QVERIFY(m_box->extraSelections().isEmpty());
        QTest::mousePress(m_box->viewport(), Qt::LeftButton, {},
                          pointAt(m_box.get(), kText.indexOf(QStringLiteral("forum"))));
        QVERIFY(m_dialogs.openedUrls.isEmpty());

        // Once off, another box can have it.
        widgets::EnableUrlDetect(&other, nullptr);
        QCOMPARE(widgets::UrlDetectBox(), &other);
        // One extra selection per address in kText.
        QCOMPARE(other.extraSelections().size(), 2);
        widgets::DisableUrlDetect();
    }

    void destroyedBoxTurnsDetectionOff()
    {
        widgets::EnableUrlDetect(m_box.get(), nullptr);
        // Destroying the box clears detection without any disable call, so a later box can enable
        // it.
        m_box.reset();
        QVERIFY(!widgets::IsUrlDetectOn());
        // The new box is never shown; enabling does not need it to be.
        QTextEdit next;
        widgets::EnableUrlDetect(&next, nullptr);
        QCOMPARE(widgets::UrlDetectBox(), &next);
    }

    void longLinkIsCut()
    {
        // A 1520-character address longer than the link buffer; the opened URL is cut to the first
        // kLinkBufferLength characters.
        const QString address = QStringLiteral("http://long.example/") + QString(1500, QLatin1Char('a'));
        m_box->setPlainText(address);
        widgets::EnableUrlDetect(m_box.get(), nullptr);
        // Position 3 is inside "http", so the press falls on the link.
        QTest::mousePress(m_box->viewport(), Qt::LeftButton, {}, pointAt(m_box.get(), 3));
        QCOMPARE(m_dialogs.openedUrls.size(), 1);
        QCOMPARE(m_dialogs.openedUrls.first().toString(), address.left(widgets::kLinkBufferLength));
    }

private:
    // Records each URL the link code asks to open.
    platform::RecordingDialogs m_dialogs;
    std::unique_ptr<QTextEdit> m_box;
};

QTEST_MAIN(TestLinkDetect)
#include "test_link_detect.moc"
