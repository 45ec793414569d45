#pragma once

// Shared steps of the reading window tests: the choices the spread window
// would make, and the deletes that window hand-overs leave pending.

#include "reading/Records.h"
#include "spreads/Spreads.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

namespace kestrune::testing {

// Runs the deferred deletes of closed windows, and those their closing posted.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fills the reading options as the spread window does for the spread at a
// list position, with the deck part, reversal and mode given.
inline void setChoices(int listPosition, bool lboo, bool hboo, bool rboo, bool manual)
{
    const spreads::Spread* spread = spreads::SpreadAtListPosition(listPosition);
    QVERIFY(spread);
    reading::currentReading().reset();
    reading::ReadingOptions& o = reading::readingOptions();
    o = reading::ReadingOptions();
    o.card = spread->name;
    o.no = spread->cardCount;
    o.MaxCardInSet = listPosition;
    o.lboo = lboo;
    o.hboo = hboo;
    o.rboo = rboo;
    o.ManualMode = manual;
    o.cmdAVal = !manual;
    o.cmdMValue = manual;
    reading::currentReading().Options = o;
}

} // namespace kestrune::testing
