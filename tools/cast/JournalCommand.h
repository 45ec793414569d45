#pragma once

// kestrune-cast's journal commands: the kept readings listed, or one printed,
// in the chosen format. The journal is only read: a missing or damaged file is
// reported and left as it is.

#include "tools/cast/CastOptions.h"

namespace kestrune::cast {

struct CommandOutput {
    int exitCode = 0;
    QString out; // for standard output
    QString err; // for standard error (without the program's name)
};

CommandOutput RunJournalCommand(const CastRequest& request);

} // namespace kestrune::cast
