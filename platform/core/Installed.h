#pragma once

// How an installed copy of the program differs from one run in place.
//
// An installed copy lives in <prefix>/lib/kestrune, its application folder,
// which the user cannot write, and is started through symbolic links in
// <prefix>/bin. A copy run in place (build/bin) has a writable application
// folder, keeps the user's files beside it and has no launchers.

#include <QString>

namespace kestrune::platform {

// Whether the program runs as an installed copy, so that the user's files live
// in userDataHome() (see userDataFolder()): its application folder cannot be
// written, or a launcher <application folder>/../../bin/<executable name>
// starts it (an installed copy that root runs, or one under a prefix the user
// owns, can write its folder but must not keep the user's files there).
bool isInstalledCopy();

// The command that starts the running program from outside (the autostart
// entry): the launcher <application folder>/../../bin/<executable name>, or
// else the first program of that name on PATH, when it resolves to the running
// executable; otherwise the executable's own path. So an installed copy is
// started through the launcher the user knows, and a copy run in place through
// its build folder.
QString launcherPath();

// The folder a Save dialog for the user's own documents opens in: for an
// installed copy the user's documents folder (their home folder when there is
// none); for a copy run in place nothing, so the dialog opens where it always
// has (the working folder).
QString documentsFolder();

} // namespace kestrune::platform
