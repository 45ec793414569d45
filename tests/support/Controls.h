#pragma once

// Finding a window's controls by objectName in window tests. A missing control
// fails the running test with its name instead of crashing it: the look-up
// records the failure and hands back a stand-in of the asked-for type, so that
// the test function goes on to its next check and ends there.

#include <QObject>
#include <QString>
#include <QtTest>

namespace kestrune::testing {

// The failure names the caller's file and line (the defaults are taken where
// child() is called).
template <typename T>
T* child(const QObject* window, const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (window) {
        if (T* found = window->findChild<T*>(QString::fromLatin1(name)))
            return found;
    }
    QTest::qFail(qPrintable(QStringLiteral("no control \"%1\"").arg(QString::fromLatin1(name))), file, line);
    // Kept for the rest of the run: the test may still hold it.
    static T* const standIn = new T;
    return standIn;
}

template <typename T>
T* child(const QObject* window, const QString& name, const char* file = __builtin_FILE(),
         int line = __builtin_LINE())
{
    return child<T>(window, qPrintable(name), file, line);
}

} // namespace kestrune::testing
