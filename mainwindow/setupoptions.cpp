/*
 * Reads motion settings and start-up switches from command-line arguments or an address query, and
 * writes settings back in either form. Both readers cut their input into names with optional
 * values and hand them one by one to a Parser, which checks them and gathers a SetupResult. The
 * first error is kept and ends the gathering, so a caller has to look at the error before using
 * the setup. The table settingOptions drives reading and writing alike, which keeps the names the
 * same in both directions.
 */
#include "mainwindow/setupoptions.h"

#include "mainwindow/sliderranges.h"
#include "mainwindow/utf8text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Decides how an error message names the option and whether an unknown name is an error or passed
// over.
enum class Source { CommandLine, Address };

// A setting the controls hold, by its shared name.
struct SettingOption {
    SliderRange range;
    int MotionSettings::*field;
    std::u16string_view meaning;
};

// The order here is the order in which addressQuery and commandLine write the settings.
constexpr std::array<SettingOption, 4> settingOptions{{
    {sliderranges::dlugosc, &MotionSettings::dlugosc, u"długość wahadła w decymetrach"},
    {sliderranges::wychyl, &MotionSettings::wychyl, u"amplituda początkowa w stopniach"},
    {sliderranges::tlumienie, &MotionSettings::tlumienie, u"tłumienie"},
    {sliderranges::ruch, &MotionSettings::ruch, u"0 ruch drgający tłumiony, 1 ruch pełzający"},
}};

// The toolkit's own options, which it also takes with two dashes.
constexpr std::string_view toolkitOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "reverse", "session", "display", "geometry", "style", "stylesheet", "widgetcount",
    "nograb", "dograb", "sync", "title", "name", "qmljsdebugger",
};

std::u16string text(std::string_view utf8)
{
    return fromUtf8(utf8);
}

// The value as typed, shortened so that a message stays one line.
std::u16string shownValue(std::string_view value)
{
    constexpr std::size_t longest = 40;
    std::u16string shown = fromUtf8(value.substr(0, longest));
    if (value.size() > longest)
        shown += u"…";
    return u"„" + shown + u"”";
}

std::u16string optionName(Source source, std::string_view name)
{
    return source == Source::CommandLine ? u"Opcja --" + text(name) : u"Parametr " + text(name) + u" w adresie";
}

// Gives a number only if the whole text is a decimal int. from_chars skips no blanks and takes no
// plus sign, so " 8" and "+8" give nothing; "8.5" stops at the point, short of the end, and gives
// nothing either; a number too large for int comes back as an error. "-8" passes here and is left
// to the range check.
std::optional<int> wholeNumber(std::string_view value)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return {};
    return number;
}

// Gathers one SetupResult over any number of take calls. A name given twice keeps its last value:
// 6 and then 8 for dlugosc leaves 8.
class Parser {
public:
    explicit Parser(Source source)
        : m_source(source)
    {
    }

    // One name with its value (absent: the name stood alone).
    void take(std::string_view name, std::optional<std::string_view> value)
    {
        // After an error the rest is ignored: "--dlugosc=99 --help" reports the length and leaves
        // help unset.
        if (!m_result.error.empty())
            return;
        for (const SettingOption &option : settingOptions) {
            if (option.range.name == name) {
                setting(option, value);
                return;
            }
        }
        // The order of the tests matters: start is understood from both sources, while the names
        // tested after the address check work on the command line only. In an address csv=x is
        // passed over.
        if (name == "start")
            m_result.setup.start = flag(name, value);
        else if (m_source == Source::Address)
            return;  // an address may carry names of others
        else if (name == "pomiary")
            m_result.setup.printMeasurements = flag(name, value);
        else if (name == "help")
            m_result.setup.help = true;
        else if (name == "csv")
            csv(value);
        else if (std::find(std::begin(toolkitOptions), std::end(toolkitOptions), name) == std::end(toolkitOptions))
            fail(u"Nieznana opcja „--" + text(name) + u"”. " + u"Opcje programu pokazuje: oscilora --help");
    }

    SetupResult result() const { return m_result; }

private:
    void setting(const SettingOption &option, std::optional<std::string_view> value)
    {
        const std::optional<int> number = value ? wholeNumber(*value) : std::nullopt;
        if (number && option.range.contains(*number)) {
            m_result.setup.settings.*option.field = *number;
            return;
        }
        std::u16string message = optionName(m_source, option.range.name) + u" przyjmuje liczbę całkowitą od "
                                 + text(std::to_string(option.range.minimum)) + u" do "
                                 + text(std::to_string(option.range.maximum)) + u" (" + std::u16string(option.meaning)
                                 + u")";
        message += value ? u", a podano " + shownValue(*value) + u"." : u", a nie podano wartości.";
        fail(message);
    }

    // A switch standing alone counts as on, so --start equals --start=1, and --start=0 turns it
    // off. The false returned for other values comes with an error set.
    bool flag(std::string_view name, std::optional<std::string_view> value)
    {
        if (!value || *value == "1")
            return true;
        if (*value == "0")
            return false;
        fail(optionName(m_source, name) + u" przyjmuje wartość 0 lub 1, a podano " + shownValue(*value) + u".");
        return false;
    }

    // An empty value, as in --csv=, is refused like a missing one. The file name is copied, since
    // value only views the caller's text.
    void csv(std::optional<std::string_view> value)
    {
        if (value && !value->empty())
            m_result.setup.csvFile = std::string(*value);
        else
            fail(u"Opcja --csv wymaga nazwy pliku (albo „-”, by pisać na standardowe wyjście), np. --csv=dane.csv.");
    }

    void fail(std::u16string message)
    {
        if (m_result.error.empty())
            m_result.error = std::move(message);
    }

    Source m_source;
    SetupResult m_result;
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A query component as a form encodes it: '+' for a blank, %XX for a byte.
std::string decoded(std::string_view part)
{
    std::string out;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '+') {
            out += ' ';
        } else if (part[i] == '%' && i + 2 < part.size() && hexDigit(part[i + 1]) >= 0
                   && hexDigit(part[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign, which is not read again as a blank. An
            // escape cut short, as in "5%2", is copied unchanged.
            out += static_cast<char>(hexDigit(part[i + 1]) * 16 + hexDigit(part[i + 2]));
            i += 2;
        } else {
            out += part[i];
        }
    }
    return out;
}

// Puts before in front of each name and between only between the pairs. For 8, 20, 30, 0 with "--"
// and a blank the text begins "--dlugosc=8 --wychyl=20".
std::string settingsText(const MotionSettings &settings, std::string_view before, char between)
{
    std::string text;
    for (const SettingOption &option : settingOptions) {
        if (!text.empty())
            text += between;
        text += before;
        text += option.range.name;
        text += '=';
        text += std::to_string(settings.*option.field);
    }
    return text;
}

} // namespace

SetupResult parseCommandLine(const std::vector<std::string_view> &arguments)
{
    Parser parser(Source::CommandLine);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--") || argument.size() == 2)
            continue;  // the toolkit's own, with one dash, or their values
        const std::string_view option = argument.substr(2);
        // Only the first equals sign splits, so a file name may hold others: --csv=a=b.csv names
        // a=b.csv.
        const std::size_t equals = option.find('=');
        if (equals != std::string_view::npos) {
            parser.take(option.substr(0, equals), option.substr(equals + 1));
            continue;
        }
        // "--dlugosc 8" as well as "--dlugosc=8" for the options that need a value.
        const bool needsValue = option == "csv" || std::any_of(settingOptions.begin(), settingOptions.end(),
                                                               [option](const SettingOption &setting) {
                                                                   return setting.range.name == option;
                                                               });
        // Two leading dashes mark the next argument as an option, not a value: "--csv -" takes the
        // dash, while "--csv --start" reports a missing name. The ++i keeps a value taken here
        // from being read again.
        if (needsValue && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
            parser.take(option, arguments[++i]);
        else
            parser.take(option, std::nullopt);
    }
    return parser.result();
}

SetupResult parseAddressQuery(std::string_view query)
{
    if (query.starts_with('?'))
        query.remove_prefix(1);
    Parser parser(Source::Address);
    while (!query.empty()) {
        // For the last pair find gives npos, which min turns into the end of the query. The min
        // below keeps remove_prefix from going one past that end.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        // Split before decoding, so that an encoded %26 or %3D stays part of the name or value.
        const std::string name = decoded(pair.substr(0, equals));
        if (equals == std::string_view::npos)
            parser.take(name, std::nullopt);
        else
            parser.take(name, decoded(pair.substr(equals + 1)));
    }
    return parser.result();
}

std::string addressQuery(const MotionSettings &settings)
{
    std::string query = "?";
    query += settingsText(settings, "", '&');
    return query;
}

std::string commandLine(const MotionSettings &settings)
{
    std::string command = "oscilora ";
    command += settingsText(settings, "--", ' ');
    return command;
}

// Ranges and defaults stand here as plain text and must be kept in step with sliderranges by hand.
std::u16string usageText()
{
    return u"Użycie: oscilora [opcje]\n"
           u"\n"
           u"Ustawienia (jak suwaki i wybór ruchu w oknie):\n"
           u"  --dlugosc=D     długość wahadła w decymetrach, od 5 do 15 (domyślnie 5)\n"
           u"  --wychyl=A      amplituda początkowa w stopniach, od 15 do 25 (domyślnie 15)\n"
           u"  --tlumienie=T   tłumienie, od 0 do 100 (domyślnie 0)\n"
           u"  --ruch=M        0 ruch drgający tłumiony, 1 ruch pełzający (domyślnie 0)\n"
           u"  --start         od razu rozpoczyna pierwszy przebieg\n"
           u"\n"
           u"Bez okna:\n"
           u"  --csv=PLIK      zapisuje przebieg z tymi ustawieniami jako CSV (PLIK „-”: na standardowe wyjście)\n"
           u"  --pomiary       wypisuje tabelę pomiarów tego przebiegu\n"
           u"  --help          wypisuje ten opis\n"
           u"\n"
           u"Przykład: oscilora --dlugosc=8 --wychyl=20 --tlumienie=30 --ruch=0 --start\n";
}
