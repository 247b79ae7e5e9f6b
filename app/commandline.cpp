#include "app/commandline.h"

#include "mainwindow/chartexport.h"
#include "mainwindow/headlessrun.h"
#include "mainwindow/measurementtable.h"
#include "mainwindow/toolstexts.h"
#include "mainwindow/utf8text.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The status of a wrong option, as of a start without a display.
constexpr int usageStatus = 2;
constexpr int writeErrorStatus = 1;

void printError(const std::string &text)
{
    const std::string line = "oscilora: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

bool writeAll(std::FILE *file, const std::string &bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

// The CSV to a file, or to standard output for "-".
bool writeCsv(const std::string &target, const std::string &csv)
{
    if (target == "-")
        return writeAll(stdout, csv);
    std::FILE *file = std::fopen(target.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = writeAll(file, csv);
    return std::fclose(file) == 0 && written;
}

} // namespace

CommandLineOutcome handleCommandLine(int argc, const char *const argv[])
{
    const SetupResult parsed = parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        printError(toUtf8(parsed.error));
        return {{}, usageStatus};
    }
    const Setup &setup = parsed.setup;
    if (setup.help) {
        writeAll(stdout, toUtf8(usageText()));
        return {setup, 0};
    }
    if (!setup.csvFile && !setup.printMeasurements)
        return {setup, std::nullopt};

    const ChartRuns runs = wholeRun(setup.settings);
    if (setup.csvFile && !writeCsv(*setup.csvFile, csvText(runs))) {
        printError(toUtf8(toolstexts::cannotWrite) + *setup.csvFile);
        return {setup, writeErrorStatus};
    }
    if (setup.printMeasurements
        && !writeAll(stdout, toUtf8(plainText(measurementTable(runs, toolstexts::decimalPoint))))) {
        printError(toUtf8(toolstexts::cannotWrite) + "-");
        return {setup, writeErrorStatus};
    }
    return {setup, 0};
}
