#pragma once

#include "platform/core/Version.h"

#include <QString>

// Fixed facts about the program: its title in message boxes, its version, the
// names its two halves go by in their own messages and its web presence.
// Everything that names one of them reads it from here.
namespace kestrune::appinfo {

inline QString title() { return QStringLiteral("Kestrune"); }
inline QString version() { return QStringLiteral(KESTRUNE_VERSION); }
// The caption of the program's windows: "Kestrune v" and the version.
inline QString caption() { return title() + QStringLiteral(" v") + version(); }

// The reading half's and the tutor half's names in their own messages.
inline QString readingHalfName() { return QStringLiteral("Brellix"); }
inline QString tutorHalfName() { return QStringLiteral("Dovemarch"); }

// The forum named in every reading's preamble and closing line.
inline QString forumSiteName() { return QStringLiteral("forum.example.org"); }
inline QString forumAddress() { return QStringLiteral("http://forum.example.org"); }

// The program's own web pages (Help menu, about box, update reminder).
inline QString homePage() { return QStringLiteral("https://kestrune.example.org/"); }
inline QString onlineHelpPage() { return QStringLiteral("https://kestrune.example.org/help/"); }
inline QString downloadPage() { return QStringLiteral("https://kestrune.example.org/download/"); }

} // namespace kestrune::appinfo
