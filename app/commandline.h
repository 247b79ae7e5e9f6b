#pragma once

#include "tools/setupoptions.h"

#include <optional>
#include <string>

// The program's own options, handled before anything of the toolkit starts:
// the settings to open the window with, or the exit status when the program is
// done without one (a wrong option, --help, --csv, --pomiary).
struct CommandLineOutcome {
    Setup setup;
    std::optional<int> exitStatus;
    // A wrong option's message, already on standard error; empty otherwise.
    std::u16string usageError;
};

CommandLineOutcome handleCommandLine(int argc, const char *const argv[]);
