#pragma once

// The benchmarks' one application object: a widget application on the
// offscreen platform, made on first use and kept for the whole run (the
// journal cases build windows).

#include <QApplication>

namespace kestrune::bench {

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kestrune-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the whole run
}

} // namespace kestrune::bench
