/*
 * Turns the argument vector into settings to open the window with or an exit status, producing the
 * output asked for on the way. Parsing comes first, then help, then the CSV, then the table; the
 * first of these to end the program decides the status, and the later ones do not run.
 */
#include "app/commandline.h"

#include "app/replacefile.h"
#include "app/writeerror.h"
#include "run/headlessrun.h"
#include "text/catalogue.h"
#include "text/quotedinput.h"
#include "text/utf8text.h"
#include "tools/chartexport.h"
#include "tools/measurementtable.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The status of a wrong option, as of a start without a display.
constexpr int usageStatus = 2;
constexpr int writeErrorStatus = 1;

void printError(std::u16string_view text)
{
    const std::string line = "oscilora: " + toUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Writes to the file, or to standard output for "-"; false after the message.
bool written(const std::string &target, std::string_view bytes)
{
    // "-" never names a file here; one really called that has to be given as "./-".
    const bool toStandardOutput = target == "-";
    const int error = toStandardOutput ? writeStandardOutput(bytes) : replaceFile(target, bytes);
    if (error == 0)
        return true;
    const std::u16string where = toStandardOutput ? std::u16string(text(TextKey::CannotWriteStandardOutput))
                                                  : filledText(TextKey::CannotWrite, {escapedInput(target)});
    printError(filledText(TextKey::WriteFailure, {where, writeErrorCause(error)}));
    return false;
}

} // namespace

CommandLineOutcome handleCommandLine(int argc, const char *const argv[])
{
    // argv[0] is skipped, so argc must be at least 1.
    const SetupResult parsed = parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        printError(parsed.error);
        return {{}, usageStatus, parsed.error};
    }
    const Setup &setup = parsed.setup;
    if (setup.help)
        return {setup, written("-", toUtf8(usageText())) ? 0 : writeErrorStatus, {}};
    // No exit status tells the caller to go on and open the window.
    if (!setup.csvFile && !setup.printMeasurements)
        return {setup, std::nullopt, {}};

    // Computed once, so the CSV and the table describe the same run.
    const ChartRuns runs = wholeRun(setup.settings);
    if (setup.csvFile && !written(*setup.csvFile, csvText(runs)))
        return {setup, writeErrorStatus, {}};
    if (setup.printMeasurements
        && !written("-", toUtf8(plainText(measurementTable(runs, catalogue().decimalSeparator)))))
        return {setup, writeErrorStatus, {}};
    return {setup, 0, {}};
}
