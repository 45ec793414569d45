#pragma once

// kestrune-tutordb --edit FILE: the picture authoring window on a database file.

namespace kestrune::tutordb {

// True when the command line asks for the window (--edit anywhere in it).
bool wantsEditMode(int argc, char* argv[]);

// Runs the window until it is closed; the exit status of the tool.
int runEditMode(int argc, char* argv[]);

} // namespace kestrune::tutordb
