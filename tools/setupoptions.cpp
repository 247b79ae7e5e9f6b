/*
 * Reads settings from a command line or from a page's query string, and writes them back in both
 * forms along with the usage text. Both readers split their input into names with optional values
 * and hand these to one Parser, which checks them against the setting table and fills a
 * SetupResult that starts from the defaults. On the command line the toolkit's options are
 * recognised first and passed over; a query is split first and decoded afterwards. The first error
 * is kept, and names taken after it change nothing, though the loops still run to the end of the
 * input.
 */
#include "tools/setupoptions.h"

#include "settings/settingtable.h"
#include "text/catalogue.h"
#include "text/quotedinput.h"
#include "text/utf8text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Where the names came from: it decides whether the command-line-only names are accepted and how
// messages spell an option.
enum class Source { CommandLine, Address };

// How a toolkit option takes its value: none, in the next word
// ("-platform xcb"), after '=' ("-qmljsdebugger=port"), or either way.
enum class ValueForm { None, NextWord, AfterEquals, Either };

// The name is kept without dashes, since parseCommandLine strips one or two before it looks here.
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
        // With '=' only AfterEquals and Either fit; without it all but AfterEquals do. So
        // "-style=fusion" and "-style fusion" both fit, "-platform=xcb" does not.
        const bool fits = withEquals ? option.form == ValueForm::AfterEquals || option.form == ValueForm::Either
                                     : option.form != ValueForm::AfterEquals;
        // A known name in the wrong form counts as not the toolkit's, so the caller goes on to
        // report it as an unknown option.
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

// Used only to word the message for a single dash; a new command-line name must also join
// commandLineNames to get the hint about two dashes.
bool isOwnOption(std::string_view name)
{
    return findSetting(name) != nullptr || name == startName
           || std::find(std::begin(commandLineNames), std::end(commandLineNames), name) != std::end(commandLineNames);
}

std::u16string utf16(std::string_view utf8)
{
    return fromUtf8(utf8);
}

std::u16string whole(int value)
{
    return utf16(std::to_string(value));
}

std::u16string optionName(Source source, std::string_view name)
{
    // Messages shared by both sources name an option the way the user wrote it there.
    return filledText(source == Source::CommandLine ? TextKey::CommandLineOptionName : TextKey::AddressParameterName,
                      {utf16(name)});
}

// "dlugosc, wychyl, tlumienie, ruch, start": the names an address takes.
std::u16string addressNames()
{
    std::u16string names;
    // Each setting is followed by a comma, which is right because the start name always closes the
    // list.
    for (const SettingDescriptor &setting : settingTable)
        names += utf16(setting.name) + u", ";
    return names + utf16(startName);
}

// "--name" as typed.
std::string withDashes(std::string_view dashes, std::string_view name)
{
    std::string option(dashes);
    option.append(name);
    return option;
}

// The whole text must be a number that fits an int: "8" gives 8, while "8cm", "8.5", "+8", an
// empty value and an overflowing one give nothing.
std::optional<int> wholeNumber(std::string_view value)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops quietly at the first character it can't use, so the end has to be compared
    // too; "8cm" would otherwise pass as 8.
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return {};
    return number;
}

// Gathers the outcome of one command line or query: the caller feeds it names, stray words and
// wrong dashes in input order, then asks for the result once. A repeated setting or flag takes its
// last value, and the error, once set, stays.
class Parser {
public:
    explicit Parser(Source source)
        : m_source(source)
    {
    }

    // One name with its value (absent: the name stood alone).
    void take(std::string_view name, std::optional<std::string_view> value)
    {
        // After an error the setup stays as it was, so the rest of the input can't alter it.
        if (!m_result.error.empty())
            return;
        // Settings and start are tried before the source is looked at, as both sources take them.
        // For an address the search ends there, so csv, pomiary and help are unknown names in a
        // query.
        if (const SettingDescriptor *named = findSetting(name)) {
            setting(*named, value);
            return;
        }
        if (name == startName)
            m_result.setup.start = flag(name, value);
        else if (m_source == Source::Address)
            fail(filledText(TextKey::UnknownAddressParameter, {quotedInput(name), addressNames()}));
        else if (name == pomiaryName)
            m_result.setup.printMeasurements = flag(name, value);
        else if (name == helpName)
            m_result.setup.help = true;
        else if (name == csvName)
            csv(value);
        else
            fail(filledText(TextKey::UnknownOption, {quotedInput(withDashes("--", name))}), text(TextKey::SeeHelp));
    }

    // One of the program's options given with one dash, or another name with
    // one dash that is not the toolkit's.
    void singleDash(std::string_view name)
    {
        // The name comes without its value: "-dlugosc=8" is quoted as "-dlugosc", with the
        // two-dash hint added because the name is one of the program's own.
        std::u16string message = filledText(TextKey::UnknownOption, {quotedInput(withDashes("-", name))});
        if (isOwnOption(name))
            message += filledText(TextKey::OptionTwoDashes, {utf16(name)});
        fail(message, text(TextKey::SeeHelp));
    }

    // A word that is no option nor an option's value.
    void stray(std::string_view word)
    {
        fail(filledText(TextKey::StrayArgument, {quotedInput(word)}), text(TextKey::SeeHelp));
    }

    SetupResult result() const { return m_result; }

private:
    void setting(const SettingDescriptor &setting, std::optional<std::string_view> value)
    {
        // A missing value, one that is no number and one out of range all end in the same message,
        // which names the range; only its ending tells them apart.
        const std::optional<int> number = value ? wholeNumber(*value) : std::nullopt;
        if (number && setting.contains(*number)) {
            // The table row holds a pointer to the member of MotionSettings it sets, so a new row
            // needs no code here.
            m_result.setup.settings.*setting.field = *number;
            return;
        }
        std::u16string message = filledText(TextKey::SettingOutOfRange,
                                            {optionName(m_source, setting.name), whole(setting.minimum),
                                             whole(setting.maximum), text(setting.optionMeaning)});
        if (value)
            fail(message + filledText(TextKey::ValueGiven, {quotedInput(*value)}));
        else
            fail(message, text(TextKey::ValueMissing));
    }

    bool flag(std::string_view name, std::optional<std::string_view> value)
    {
        // A flag standing alone means yes: "--start", "--start=1" and "?start" are the same. An
        // empty value, as in "start=", is an error.
        if (!value || *value == "1")
            return true;
        if (*value == "0")
            return false;
        fail(filledText(TextKey::FlagNotZeroOrOne, {optionName(m_source, name), quotedInput(*value)}));
        return false;
    }

    void csv(std::optional<std::string_view> value)
    {
        // The name is copied, since the value is only a view into the caller's arguments.
        if (value && !value->empty())
            m_result.setup.csvFile = std::string(*value);
        else
            fail(std::u16string(text(TextKey::CsvNeedsFile)));
    }

    void fail(std::u16string message, std::u16string_view hint = {})
    {
        message += hint;
        // The first error wins; singleDash and stray come here without the check that take makes.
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
    // Zero is a digit's value, so callers must test for a negative result.
    return -1;
}

// A query component as a form encodes it: '+' for a blank, %XX for a byte.
std::string decoded(std::string_view part)
{
    std::string out;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '+') {
            // A '%' without two hex digits after it is kept as it stands: "%4" and "%zz" come out
            // unchanged, "%41" becomes 'A' (4 * 16 + 1 = 65).
            out += ' ';
        } else if (part[i] == '%' && i + 2 < part.size() && hexDigit(part[i + 1]) >= 0
                   && hexDigit(part[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(part[i + 1]) * 16 + hexDigit(part[i + 2]));
            // Passes over the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            out += part[i];
        }
    }
    return out;
}

// "  --dlugosc=D     meaning", the meaning at the usage text's second column
// and so is each further line of it.
std::u16string usageLine(std::string_view name, std::u16string_view value, std::u16string_view meaning)
{
    constexpr std::size_t meaningColumn = 18;
    std::u16string line = u"  --";
    line += utf16(name);
    if (!value.empty()) {
        line += u'=';
        line += value;
    }
    // Pads to column 18 but leaves at least one blank after a long name. "  --dlugosc=D" is 13
    // characters, so it gets 5 blanks; one of 20 would get 1.
    line.resize(std::max(meaningColumn, line.size() + 1), u' ');
    for (const char16_t c : meaning) {
        line += c;
        if (c == u'\n')
            line.append(meaningColumn, u' ');
    }
    return line + u"\n";
}

std::string settingsText(const MotionSettings &settings, std::string_view before, char between)
{
    std::string text;
    for (const SettingDescriptor &setting : settingTable) {
        // The separator goes before each setting but the first, so none trails at the end.
        if (!text.empty())
            text += between;
        text += before;
        text += setting.name;
        text += '=';
        text += std::to_string(setting.valueIn(settings));
    }
    return text;
}

} // namespace

SetupResult parseCommandLine(const std::vector<std::string_view> &arguments)
{
    Parser parser(Source::CommandLine);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // One or two dashes are stripped. A bare "-" or "--" leaves no name and is a stray word,
        // unless an option before it took it as its value.
        const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with('-') ? 1 : 0;
        const std::string_view option = argument.substr(dashes);
        if (dashes == 0 || option.empty()) {
            parser.stray(argument);
            continue;
        }
        const std::size_t equals = option.find('=');
        const std::string_view name = option.substr(0, equals);
        std::optional<std::string_view> value;
        // Only the first '=' divides, so a file name after "--csv=" may contain more of them.
        // "--csv=" has an empty value, which is not the same as none.
        if (equals != std::string_view::npos)
            value = option.substr(equals + 1);
        // Comes before the check of the dashes, as the toolkit's options are passed over with one
        // dash or two.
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
            // A setting or csv takes the next word unless it starts with "--". A single dash is
            // let through, so "--csv -" works and "--dlugosc -5" reaches the range check, while
            // "--dlugosc --start" reports a missing value.
            const bool needsValue = name == csvName || findSetting(name) != nullptr;
            // A flag takes only "0" or "1": in "--start 2" the flag is set and "2" then becomes a
            // stray word.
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
        // The last pair has no '&' after it, so the step is held to what is left. The pair stays
        // valid, as only the view moves.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        // Decoding follows the splitting, so that "%26" and "%3D" give a plain '&' or '=' within a
        // name or value instead of dividing it.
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
    // Nothing is percent-encoded: the values are whole numbers and the names come from the table.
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
    std::u16string usage(text(TextKey::UsageHead));
    for (const SettingDescriptor &setting : settingTable) {
        // The meaning is built up in reading order, and usageLine then indents any line breaks in
        // it as a whole.
        std::u16string meaning(text(setting.optionMeaning));
        if (setting.kind == SettingControl::Slider)
            meaning += filledText(TextKey::UsageRange, {whole(setting.minimum), whole(setting.maximum)});
        meaning += filledText(TextKey::UsageDefault, {whole(setting.defaultValue)});
        if (setting.optionNote)
            meaning += text(*setting.optionNote);
        usage += usageLine(setting.name, text(setting.optionValue), meaning);
    }
    usage += usageLine(startName, {}, text(TextKey::StartOptionMeaning));
    usage += text(TextKey::UsageWithoutWindow);
    usage += usageLine(csvName, text(TextKey::CsvOptionValue), text(TextKey::CsvOptionMeaning));
    usage += usageLine(pomiaryName, {}, text(TextKey::PomiaryOptionMeaning));
    usage += usageLine(helpName, {}, text(TextKey::HelpOptionMeaning));
    // The example goes through commandLine, so it is spelled just as the copied command is.
    SettingValues example{};
    for (std::size_t i = 0; i < settingCount; ++i)
        example[i] = settingTable[i].exampleValue;
    return usage + filledText(TextKey::UsageExample, {fromUtf8(commandLine(settingsFrom(example)))});
}
