/*
 * Drives the UserControl1 date picker through its three combo boxes and its value setter, with
 * "today" taken from a fixed clock seam that is installed before each test and removed after it.
 * Each test builds a fresh picker, changes the month, day or year list as a user would, and reads
 * back value() or the DateChanged notifications. The tests check four things: the day is limited
 * to the month chosen, whole dates given to setValue are not cut against the month shown before,
 * and dates outside the year list are pulled to its ends. Layout, fixed size, enabling and colour
 * are checked on the same widget.
 */
#include "platform/ui/Geometry.h"
#include "platform/core/Seams.h"
#include "widgets/DatePicker.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using kestrune::widgets::UserControl1;
namespace platform = kestrune::platform;

// m_clock starts at 1 January 2007, so a test that builds a picker without moving the clock starts
// from that date.
class TestDatePicker : public QObject {
    Q_OBJECT

    platform::FixedClock m_clock{QDate(2007, 1, 1)};

private slots:
    // Installed before every test so that a new picker reads today from m_clock and not from the
    // system date.
    void init() { platform::setClock(&m_clock); }
    // Restores the default seams after each test, so no test inherits the clock of the one before.
    void cleanup() { platform::resetSeams(); }

    void monthNamesAreEnglishInAnyLocale()
    {
        const QLocale before;
        // The French default covers only the constructor, where the test expects the month names
        // to be chosen. It is put back before any QCOMPARE, so a failing compare cannot leave the
        // default changed for later tests.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        UserControl1 picker;
        QLocale::setDefault(before);
        QStringList names;
        for (int i = 0; i < picker.monthList()->count(); ++i)
            names << picker.monthList()->itemText(i);
        QCOMPARE(names, QStringList({"January", "February", "March", "April", "May", "June", "July", "August",
                                     "September", "October", "November", "December"}));
    }

    void startsOnTodayWithTheFixedLists()
    {
        // Moving the clock before construction shows that the picker starts from today and not
        // from the 2007 date.
        m_clock.set(QDate(2011, 6, 15));
        UserControl1 picker;
        QCOMPARE(picker.value(), QDate(2011, 6, 15));

        QCOMPARE(picker.monthList()->count(), 12);
        QCOMPARE(picker.monthList()->itemText(0), QStringLiteral("January"));
        QCOMPARE(picker.monthList()->itemText(11), QStringLiteral("December"));
        // The day list keeps 31 entries even though June, shown here, has 30, so the limit is
        // applied to the date and not to the length of the list.
        QCOMPARE(picker.dayList()->count(), 31);
        QCOMPARE(picker.dayList()->itemText(30), QStringLiteral("31"));
        // There are 120 years, 1980 to 2099, so a year's index is the year minus 1980.
        QCOMPARE(picker.yearList()->count(), 120);
        QCOMPARE(picker.yearList()->itemText(0), QStringLiteral("1980"));
        QCOMPARE(picker.yearList()->itemText(119), QStringLiteral("2099"));

        // The three lists share one row at 30 with height 315, and each starts 60 past the end of
        // the previous one: 0 + 1305 + 60 = 1365, and 1365 + 645 + 60 = 2070.
        QCOMPARE(picker.findChild<QComboBox*>(QStringLiteral("cboMonth"))->geometry(),
                 platform::twipRect(0, 30, 1305, 315));
        QCOMPARE(picker.findChild<QComboBox*>(QStringLiteral("cboDate"))->geometry(),
                 platform::twipRect(1365, 30, 645, 315));
        QCOMPARE(picker.findChild<QComboBox*>(QStringLiteral("cboYear"))->geometry(),
                 platform::twipRect(2070, 30, 1095, 315));
    }

    void keepsItsSizeWhenTheHostResizesIt()
    {
        UserControl1 picker;
        // The host asks for 600 by 300, but the picker keeps its own size. The width 3195 is 30
        // more than the year list's right edge, 2070 + 1095 = 3165.
        picker.resize(600, 300);
        QCOMPARE(picker.size(), QSize(platform::twips(3195), platform::twips(400)));
    }

    // The day is limited after each selection change; the rows give the date
    // shown, then the list changes made by the user, then the date that results.
    void limitsTheDayToTheMonth_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("day");    // 0: leave the day as it is
        QTest::addColumn<int>("month");  // 0: leave the month
        QTest::addColumn<int>("year");   // 0: leave the year
        QTest::addColumn<QDate>("expected");

        // Traced: the picker shows 1 Jan 2007, day index 30 makes it 31 Jan, and month index 1
        // then asks for 31 Feb, which is cut to the 28th.
        QTest::newRow("31st, then February 2007 gives the 28th") << QDate(2007, 1, 1) << 31 << 2 << 0 << QDate(2007, 2, 28);
        QTest::newRow("30th, then February of leap 2008 gives the 29th") << QDate(2008, 1, 1) << 30 << 2 << 0 << QDate(2008, 2, 29);
        // Changing only the year can cut the day too, because 29 Feb exists in 2008 but not in
        // 2007.
        QTest::newRow("29 Feb 2008, then 2007 gives the 28th") << QDate(2008, 2, 29) << 0 << 0 << 2007 << QDate(2007, 2, 28);
        QTest::newRow("31st, then April gives the 30th") << QDate(2010, 3, 31) << 0 << 4 << 0 << QDate(2010, 4, 30);
        QTest::newRow("31st in a 31-day month stays") << QDate(2010, 3, 1) << 31 << 12 << 0 << QDate(2010, 12, 31);
        // 2000 is divisible by 400, so it is a leap year even though it ends a century.
        QTest::newRow("century rule: 2000 is a leap year") << QDate(2000, 2, 1) << 29 << 0 << 0 << QDate(2000, 2, 29);
        QTest::newRow("31st of a 30-day month is cut at once") << QDate(2010, 6, 1) << 31 << 0 << 0 << QDate(2010, 6, 30);
    }
    void limitsTheDayToTheMonth()
    {
        QFETCH(QDate, start);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QDate, expected);

        UserControl1 picker;
        picker.setValue(start);
        QCOMPARE(picker.value(), start);
        // A zero column leaves that list alone. Otherwise the index is the number minus one for
        // days and months, and the year minus FirstYear, which is 0 for 1980.
        if (day)
            picker.dayList()->setCurrentIndex(day - 1);
        if (month)
            picker.monthList()->setCurrentIndex(month - 1);
        if (year)
            picker.yearList()->setCurrentIndex(year - UserControl1::FirstYear);
        QCOMPARE(picker.value(), expected);
    }

    void raisesDateChangedAfterTheDayIsLimited()
    {
        UserControl1 picker;
        picker.setValue(QDate(2007, 1, 31));
        QList<QDate> seen;
        connect(&picker, &UserControl1::DateChanged, this, [&] { seen.append(picker.value()); });

        // From 31 Jan, choosing February would briefly name 31 Feb. The loop below shows that no
        // notification carried that invalid date, and the last one gives the 28th.
        picker.monthList()->setCurrentIndex(1); // February 2007
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), QDate(2007, 2, 28));
        // Every notification already sees a valid date.
        for (const QDate& d : seen)
            QVERIFY(d.isValid());

        // Choosing 2008 afterwards leaves the 28th: the day is not raised again.
        seen.clear();
        // Index 28 selects 2008, and exactly one notification follows, with the day still at 28.
        picker.yearList()->setCurrentIndex(2008 - UserControl1::FirstYear);
        QCOMPARE(seen, QList<QDate>{QDate(2008, 2, 28)});
    }

    void settingValueIsNotCutByTheMonthShownBefore_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QDate>("assigned");
        QTest::newRow("31 March while February is shown") << QDate(2007, 2, 28) << QDate(2007, 3, 31);
        QTest::newRow("29 Feb 2008 while 1 Jan 2007 is shown") << QDate(2007, 1, 1) << QDate(2008, 2, 29);
        QTest::newRow("28 Feb 2007 while 31 Jan 2008 is shown") << QDate(2008, 1, 31) << QDate(2007, 2, 28);
        QTest::newRow("31 Dec 2099 while 29 Feb 1980 is shown") << QDate(1980, 2, 29) << QDate(2099, 12, 31);
    }
    void settingValueIsNotCutByTheMonthShownBefore()
    {
        QFETCH(QDate, shown);
        QFETCH(QDate, assigned);
        UserControl1 picker;
        // setValue must take the month and year before limiting the day. With February shown,
        // applying the day of 31 March first would cut it to the 28th. Each assigned date differs
        // from the shown one, so at least one DateChanged is expected.
        picker.setValue(shown);
        QSignalSpy changed(&picker, &UserControl1::DateChanged);
        picker.setValue(assigned);
        QCOMPARE(picker.value(), assigned);
        QVERIFY(changed.count() >= 1);
    }

    void staysWithinItsYears()
    {
        UserControl1 picker;
        // 1975 lies before the year list and is pulled to its first day; 2150 lies after it and is
        // pulled to its last day.
        picker.setValue(QDate(1975, 5, 5));
        QCOMPARE(picker.value(), QDate(1980, 1, 1));
        picker.setValue(QDate(2150, 5, 5));
        QCOMPARE(picker.value(), QDate(2099, 12, 31));
        // An invalid QDate leaves the value at 31 Dec 2099 here. The test does not tell whether
        // that is the earlier value kept or the upper end.
        picker.setValue(QDate());
        QCOMPARE(picker.value(), QDate(2099, 12, 31));
    }

    void enabledAndForeColorReachAllThreeLists()
    {
        UserControl1 picker;
        picker.setListsEnabled(false);
        QVERIFY(!picker.listsEnabled());
        // Disabling reaches each list; re-enabling is checked only on the year list.
        for (QComboBox* list : {picker.monthList(), picker.dayList(), picker.yearList()})
            QVERIFY(!list->isEnabled());
        picker.setListsEnabled(true);
        QVERIFY(picker.listsEnabled());
        QVERIFY(picker.yearList()->isEnabled());

        picker.setForeColor(QColor(128, 0, 0));
        QCOMPARE(picker.foreColor(), QColor(128, 0, 0));
        // The colour is applied as the month list's Text palette role and can be read back through
        // the Qt property named ForeColor.
        QCOMPARE(picker.monthList()->palette().color(QPalette::Text), QColor(128, 0, 0));
        QCOMPARE(picker.property("ForeColor").value<QColor>(), QColor(128, 0, 0));
    }
};

// QTEST_MAIN is used because the picker is a widget and needs a QApplication.
QTEST_MAIN(TestDatePicker)
#include "test_datepicker.moc"
