#include "tools/setupoptions.h"

#include "settings/sliderranges.h"
#include "text/quotedinput.h"
#include "text/utf8text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

enum class Source { CommandLine, Address };

// A setting the controls hold, by its shared name.
struct SettingOption {
    SliderRange range;
    int MotionSettings::*field;
    std::u16string_view meaning;
};

constexpr std::array<SettingOption, 4> settingOptions{{
    {sliderranges::dlugosc, &MotionSettings::dlugosc, u"długość wahadła w decymetrach"},
    {sliderranges::wychyl, &MotionSettings::wychyl, u"amplituda początkowa w stopniach"},
    {sliderranges::tlumienie, &MotionSettings::tlumienie, u"tłumienie"},
    {sliderranges::ruch, &MotionSettings::ruch, u"0 ruch drgający tłumiony, 1 ruch pełzający"},
}};

// How a toolkit option takes its value: none, in the next word
// ("-platform xcb"), after '=' ("-qmljsdebugger=port"), or either way.
enum class ValueForm { None, NextWord, AfterEquals, Either };

struct ToolkitOption {
    std::string_view name;
    ValueForm form;
};

// The options QGuiApplication and QApplication document; Qt also takes them
// with two dashes.
constexpr ToolkitOption toolkitOptions[] = {
    {"platform", ValueForm::NextWord},        {"platformpluginpath", ValueForm::NextWord},
    {"platformtheme", ValueForm::NextWord},   {"plugin", ValueForm::NextWord},
    {"qwindowgeometry", ValueForm::NextWord}, {"qwindowicon", ValueForm::NextWord},
    {"qwindowtitle", ValueForm::NextWord},    {"session", ValueForm::NextWord},
    {"display", ValueForm::NextWord},         {"geometry", ValueForm::NextWord},
    {"style", ValueForm::Either},             {"stylesheet", ValueForm::Either},
    {"qmljsdebugger", ValueForm::AfterEquals}, {"reverse", ValueForm::None},
    {"widgetcount", ValueForm::None},
};

// The toolkit's option named so, given with '=' or without, or null.
const ToolkitOption *toolkitOption(std::string_view name, bool withEquals)
{
    for (const ToolkitOption &option : toolkitOptions) {
        if (option.name != name)
            continue;
        const bool fits = withEquals ? option.form == ValueForm::AfterEquals || option.form == ValueForm::Either
                                     : option.form != ValueForm::AfterEquals;
        return fits ? &option : nullptr;
    }
    return nullptr;
}

// The program's own names besides the settings; the last three only on the command line.
constexpr std::string_view startName = "start";
constexpr std::string_view csvName = "csv";
constexpr std::string_view pomiaryName = "pomiary";
constexpr std::string_view helpName = "help";
constexpr std::string_view commandLineNames[] = {csvName, pomiaryName, helpName};

bool isSetting(std::string_view name)
{
    return std::any_of(settingOptions.begin(), settingOptions.end(),
                       [name](const SettingOption &setting) { return setting.range.name == name; });
}

bool isOwnOption(std::string_view name)
{
    return isSetting(name) || name == startName
           || std::find(std::begin(commandLineNames), std::end(commandLineNames), name) != std::end(commandLineNames);
}

std::u16string text(std::string_view utf8)
{
    return fromUtf8(utf8);
}

std::u16string optionName(Source source, std::string_view name)
{
    return source == Source::CommandLine ? u"Opcja --" + text(name) : u"Parametr " + text(name) + u" w adresie";
}

// "dlugosc, wychyl, tlumienie, ruch, start": the names an address takes.
std::u16string addressNames()
{
    std::u16string names;
    for (const SettingOption &option : settingOptions)
        names += text(option.range.name) + u", ";
    return names + text(startName);
}

// "--name" as typed.
std::string withDashes(std::string_view dashes, std::string_view name)
{
    std::string option(dashes);
    option.append(name);
    return option;
}

constexpr std::u16string_view seeHelp = u"Opcje programu pokazuje: oscilora --help";

std::optional<int> wholeNumber(std::string_view value)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return {};
    return number;
}

class Parser {
public:
    explicit Parser(Source source)
        : m_source(source)
    {
    }

    // One name with its value (absent: the name stood alone).
    void take(std::string_view name, std::optional<std::string_view> value)
    {
        if (!m_result.error.empty())
            return;
        for (const SettingOption &option : settingOptions) {
            if (option.range.name == name) {
                setting(option, value);
                return;
            }
        }
        if (name == startName)
            m_result.setup.start = flag(name, value);
        else if (m_source == Source::Address)
            fail(u"Nieznany parametr " + quotedInput(name) + u" w adresie. Adres przyjmuje parametry: "
                 + addressNames() + u".");
        else if (name == pomiaryName)
            m_result.setup.printMeasurements = flag(name, value);
        else if (name == helpName)
            m_result.setup.help = true;
        else if (name == csvName)
            csv(value);
        else
            fail(u"Nieznana opcja " + quotedInput(withDashes("--", name)) + u". " + std::u16string(seeHelp));
    }

    // One of the program's options given with one dash, or another name with
    // one dash that is not the toolkit's.
    void singleDash(std::string_view name)
    {
        std::u16string message = u"Nieznana opcja " + quotedInput(withDashes("-", name)) + u".";
        if (isOwnOption(name))
            message += u" Opcje programu mają dwa myślniki: --" + text(name) + u".";
        fail(message + u" " + std::u16string(seeHelp));
    }

    // A word that is no option nor an option's value.
    void stray(std::string_view word)
    {
        fail(u"Nieoczekiwany argument " + quotedInput(word) + u": program przyjmuje tylko opcje. "
             + std::u16string(seeHelp));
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
        message += value ? u", a podano " + quotedInput(*value) + u"." : u", a nie podano wartości.";
        fail(message);
    }

    bool flag(std::string_view name, std::optional<std::string_view> value)
    {
        if (!value || *value == "1")
            return true;
        if (*value == "0")
            return false;
        fail(optionName(m_source, name) + u" przyjmuje wartość 0 lub 1, a podano " + quotedInput(*value) + u".");
        return false;
    }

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
            out += static_cast<char>(hexDigit(part[i + 1]) * 16 + hexDigit(part[i + 2]));
            i += 2;
        } else {
            out += part[i];
        }
    }
    return out;
}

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
        const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with('-') ? 1 : 0;
        const std::string_view option = argument.substr(dashes);
        if (dashes == 0 || option.empty()) {
            parser.stray(argument);
            continue;
        }
        const std::size_t equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos)
            value = option.substr(equals + 1);
        if (const ToolkitOption *toolkit = toolkitOption(name, value.has_value())) {
            // Qt takes the next word as the value, whatever it is.
            if (!value && (toolkit->form == ValueForm::NextWord || toolkit->form == ValueForm::Either))
                ++i;
            continue;
        }
        if (dashes == 1) {
            parser.singleDash(name);
            continue;
        }
        // "--dlugosc 8" as well as "--dlugosc=8", "--start 0" as well as "--start=0".
        if (!value && i + 1 < arguments.size()) {
            const std::string_view next = arguments[i + 1];
            const bool needsValue = name == csvName || isSetting(name);
            const bool flagValue = (name == startName || name == pomiaryName) && (next == "0" || next == "1");
            if ((needsValue && !next.starts_with("--")) || flagValue)
                value = arguments[++i];
        }
        parser.take(name, value);
    }
    return parser.result();
}

SetupResult parseAddressQuery(std::string_view query)
{
    if (query.starts_with('?'))
        query.remove_prefix(1);
    Parser parser(Source::Address);
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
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

std::u16string usageText()
{
    return u"Użycie: oscilora [opcje]\n"
           u"\n"
           u"Ustawienia (jak suwaki i wybór ruchu w oknie):\n"
           u"  --dlugosc=D     długość wahadła w decymetrach, od 5 do 15 (domyślnie 5)\n"
           u"  --wychyl=A      amplituda początkowa w stopniach, od 15 do 25 (domyślnie 15)\n"
           u"  --tlumienie=T   tłumienie, od 0 do 100 (domyślnie 0): stosunek β/ω₀ wynosi\n"
           u"                  T/100 przy --ruch=0, (3T+200)/100 przy --ruch=1\n"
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
