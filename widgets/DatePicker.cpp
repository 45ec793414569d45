/*
 * Provides a three-list date picker (month, day, year) that keeps its design size and shows a real
 * date between FirstYear and LastYear. Every change to any list goes through selectionChanged,
 * which trims the day to the chosen month's length and then emits DateChanged. setValue clamps
 * out-of-range dates and sets the lists in an order that keeps the day it was given.
 */
#include "widgets/DatePicker.h"

#include "platform/ui/Geometry.h"
#include "platform/core/Seams.h"

#include <QComboBox>
#include <QLocale>
#include <QPalette>

namespace kestrune::widgets {

namespace {

QComboBox* makeList(QWidget* parent, const char* name, int left, int width)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8));
    list->setMaxVisibleItems(12);
    // Positions are in twips and converted by the platform layer; all three lists share a top of
    // 30 and a height of 315.
    platform::placeTwips(list, left, 30, width, 315);
    return list;
}

} // namespace

UserControl1::UserControl1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserControl1"));
    // The control keeps its design size whatever its host asks for.
    setFixedSize(platform::twips(3195), platform::twips(400));

    m_month = makeList(this, "cboMonth", 0, 1305);
    m_day = makeList(this, "cboDate", 1365, 645);
    m_year = makeList(this, "cboYear", 2070, 1095);

    // English month names whatever the user's locale.
    const QLocale english(QLocale::English);
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(english.monthName(month, QLocale::LongFormat));
    for (int day = 1; day <= 31; ++day)
        m_day->addItem(QString::number(day));
    // A year's index in this list is the year minus FirstYear; value and setValue both rely on
    // this mapping.
    for (int year = FirstYear; year <= LastYear; ++year)
        m_year->addItem(QString::number(year));

    for (QComboBox* list : {m_month, m_day, m_year})
        connect(list, &QComboBox::currentIndexChanged, this, &UserControl1::selectionChanged);

    // This runs after the connections are made, so setting the lists to today (or the nearer end
    // of the range) already emits DateChanged.
    setValue(platform::clock().today());
}

int UserControl1::daysInMonth(int year, int month)
{
    // Example: daysInMonth(2024, 2) is 29 and daysInMonth(2023, 2) is 28.
    return QDate(year, month, 1).daysInMonth();
}

QDate UserControl1::value() const
{
    return QDate(FirstYear + m_year->currentIndex(), m_month->currentIndex() + 1, m_day->currentIndex() + 1);
}

void UserControl1::setValue(const QDate& date)
{
    if (!date.isValid())
        return;
    const QDate first(FirstYear, 1, 1);
    const QDate last(LastYear, 12, 31);
    const QDate target = date < first ? first : (date > last ? last : date);
    // Year and month first, the day last: the day limit then works on the
    // target month, so the day asked for is never cut by the month shown before.
    m_year->setCurrentIndex(target.year() - FirstYear);
    m_month->setCurrentIndex(target.month() - 1);
    m_day->setCurrentIndex(target.day() - 1);
}

void UserControl1::setListsEnabled(bool enabled)
{
    m_enabled = enabled;
    for (QComboBox* list : {m_month, m_day, m_year})
        list->setEnabled(enabled);
}

QColor UserControl1::foreColor() const
{
    // Only the day list's Active text colour is read; setForeColor gives all three lists the same
    // value.
    return m_day->palette().color(QPalette::Active, QPalette::Text);
}

void UserControl1::setForeColor(const QColor& colour)
{
    for (QComboBox* list : {m_month, m_day, m_year}) {
        QPalette palette = list->palette();
        // The Disabled group is left as the style set it, so disabled lists keep their greyed
        // text.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Text, colour);
            palette.setColor(group, QPalette::ButtonText, colour);
            palette.setColor(group, QPalette::WindowText, colour);
        }
        list->setPalette(palette);
    }
}

void UserControl1::selectionChanged()
{
    // Trimming first means value() is a real date whenever DateChanged arrives; a trim causes a
    // nested change and so an extra emission before this one.
    ClampDay();
    emit DateChanged();
}

void UserControl1::ClampDay()
{
    // A list with no current item has index -1, and then there is nothing to trim.
    if (m_month->currentIndex() < 0 || m_year->currentIndex() < 0 || m_day->currentIndex() < 0)
        return;
    const int last = daysInMonth(FirstYear + m_year->currentIndex(), m_month->currentIndex() + 1);
    // Example: switching to April while 31 is shown gives last = 30, and 31 > 30, so the day moves
    // to index 29, which shows 30.
    if (m_day->currentIndex() + 1 > last)
        m_day->setCurrentIndex(last - 1); // raises its own change, and DateChanged with it
}

} // namespace kestrune::widgets
