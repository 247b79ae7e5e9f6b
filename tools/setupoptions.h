#pragma once

#include "settings/settingtable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Settings to share: the same names on the command line (--dlugosc=8) and in a
// page's address (?dlugosc=8), each setting of the setting table in its range,
// and start, to start the first run at once.
struct Setup {
    MotionSettings settings = defaultSettings();
    bool start = false;
    // Only on the command line: write the run's CSV here ("-": standard
    // output), print the measurement table; both without a window.
    std::optional<std::string> csvFile;
    bool printMeasurements = false;
    bool help = false;  // --help: print usageText() and end
};

struct SetupResult {
    Setup setup;
    std::u16string error;  // empty when every option was right; then names the option and its range
};

// The command's arguments without the program's name. The toolkit's own
// options (-platform xcb, -style=fusion, as Qt documents them) are passed
// over; any other word is an error: an unknown "--name", one of ours with one
// dash (the message suggests two), a word that is no option's value.
SetupResult parseCommandLine(const std::vector<std::string_view> &arguments);
// A page's query string, with or without its leading '?'. An unknown name is
// an error, whose message lists the names known.
SetupResult parseAddressQuery(std::string_view query);

// What "Kopiuj link do ustawień" appends to the page's address:
// "?dlugosc=8&wychyl=20&tlumienie=30&ruch=1".
std::string addressQuery(const MotionSettings &settings);
// What "Kopiuj polecenie z ustawieniami" copies:
// "oscilora --dlugosc=8 --wychyl=20 --tlumienie=30 --ruch=1".
std::string commandLine(const MotionSettings &settings);

// The usage text of --help, its settings' lines made from the setting table.
std::u16string usageText();
