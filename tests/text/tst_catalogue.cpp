/*
 * Checks each language's texts against the number of arguments that are filled into them, and
 * checks the function that does the filling. The first test walks through the catalogues key by
 * key and looks up the expected number in filledArguments. The second gives filledText small
 * patterns whose results are written out by hand. A text whose placeholders change must therefore
 * change in each language and in that map together.
 */
#include "text/catalogue.h"

#include <QTest>

#include <map>
#include <string>

// Needed for the pattern, argument and result columns of the filling test, which hold
// std::u16string values.
Q_DECLARE_METATYPE(std::u16string)

namespace {

// How many arguments the users of each text fill it with; every other text
// is shown as it stands.
const std::map<TextKey, int> filledArguments{
    {TextKey::CannotWrite, 1},
    {TextKey::RunColumn, 1},
    {TextKey::PeriodsOne, 1},
    {TextKey::PeriodsMany, 1},
    {TextKey::Seconds, 1},
    {TextKey::Degrees, 1},
    {TextKey::StretchFrom, 2},
    {TextKey::CsvAngle, 1},
    {TextKey::CsvChange, 1},
    {TextKey::CursorTime, 1},
    {TextKey::CursorAngle, 2},
    {TextKey::CursorInterval, 3},
    {TextKey::CopyrightNotice, 1},
    {TextKey::TermsOfUse, 2},
    {TextKey::DescriptionFurtherReading, 1},
    {TextKey::WriteFailure, 2},
    {TextKey::SystemError, 1},
    {TextKey::DisplayUnreachable, 1},
    {TextKey::NoSuchPlatform, 1},
    {TextKey::PlatformsAvailable, 2},
    {TextKey::ScreenTooShallow, 3},
    {TextKey::ScriptNeeded, 1},
    {TextKey::QuotedInput, 1},
    {TextKey::CutInput, 1},
    {TextKey::LengthSliderName, 1},
    {TextKey::LengthSliderDescription, 3},
    {TextKey::AmplitudeSliderName, 1},
    {TextKey::AmplitudeSliderDescription, 2},
    {TextKey::DegreesOne, 1},
    {TextKey::DegreesFew, 1},
    {TextKey::DegreesMany, 1},
    {TextKey::DampingSliderName, 1},
    {TextKey::DampingSliderDescription, 3},
    {TextKey::SubscriptDescription, 1},
    {TextKey::LengthShown, 1},
    {TextKey::AmplitudeShown, 1},
    {TextKey::DampingShown, 1},
    {TextKey::MotionShown, 1},
    {TextKey::UsageRange, 2},
    {TextKey::UsageDefault, 1},
    {TextKey::UsageExample, 1},
    {TextKey::CommandLineOptionName, 1},
    {TextKey::AddressParameterName, 1},
    {TextKey::SettingOutOfRange, 4},
    {TextKey::ValueGiven, 1},
    {TextKey::FlagNotZeroOrOne, 2},
    {TextKey::UnknownAddressParameter, 2},
    {TextKey::UnknownOption, 1},
    {TextKey::OptionTwoDashes, 1},
    {TextKey::StrayArgument, 1},
};

// Makes text that Qt Test can print when a comparison fails. The view is copied into a string
// first because fromStdU16String takes a std::u16string.
QString shown(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text));
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void filling_data();
    void filling();
};

// Each language's text of each key, with the number of arguments its users give.
void TestCatalogue::texts_data()
{
    // There is one row for each pair of language and key. A key missing from filledArguments
    // counts as 0 arguments, so a new text with a placeholder fails until it is entered there.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("arguments");
    for (const Catalogue *language : catalogues()) {
        for (std::size_t key = 0; key < textKeyCount; ++key) {
            // The cast relies on the keys being numbered from 0 to textKeyCount - 1 in the order
            // of the texts array.
            const auto filled = filledArguments.find(TextKey(key));
            // "%s" reads up to a null character, so the data of the language's name has to end
            // with one. The key's number in the row name tells which text failed.
            QTest::addRow("%s key %zu", language->language.data(), key)
                << shown(language->texts[key]) << (filled == filledArguments.end() ? 0 : filled->second);
        }
    }
}

// No text is empty; a text has a placeholder for each argument its users fill
// it with and none they would leave standing as "%n".
void TestCatalogue::texts()
{
    QFETCH(QString, text);
    QFETCH(int, arguments);
    QVERIFY(!text.isEmpty());
    for (int n = 1; n <= 9; ++n) {
        // QString::arg replaces the "%1" inside "%%1" and leaves the first percent sign, so n = 2
        // gives "%2". This is not printf's way of escaping.
        const QString placeholder = QStringLiteral("%%1").arg(n);
        // The equality checks both directions at once. With 2 arguments, "%1" and "%2" must be
        // present and "%3" to "%9" absent.
        QVERIFY2(text.contains(placeholder) == (n <= arguments), qPrintable(placeholder + QStringLiteral(" in ") + text));
    }
}

// Each pattern is filled with exactly two arguments. In the third row, replacing one placeholder
// after the other would turn "x%2y" into "xby"; the expected "x%2y (b)" demands that inserted text
// is not searched again. In the last row the second argument has no placeholder and is dropped,
// while "%3" and the lone percent sign stay.
void TestCatalogue::filling_data()
{
    QTest::addColumn<std::u16string>("pattern");
    QTest::addColumn<std::u16string>("first");
    QTest::addColumn<std::u16string>("second");
    QTest::addColumn<std::u16string>("filled");
    QTest::addRow("in order") << std::u16string(u"%1 (%2)") << std::u16string(u"a") << std::u16string(u"b")
                              << std::u16string(u"a (b)");
    QTest::addRow("where the grammar wants them") << std::u16string(u"%2: %1") << std::u16string(u"a")
                                                  << std::u16string(u"b") << std::u16string(u"b: a");
    // A file's name or a display's that holds "%2" stays as it is.
    QTest::addRow("placeholder in an argument") << std::u16string(u"%1 (%2)") << std::u16string(u"x%2y")
                                                << std::u16string(u"b") << std::u16string(u"x%2y (b)");
    QTest::addRow("no argument for it") << std::u16string(u"%1 %3 100%") << std::u16string(u"a")
                                        << std::u16string(u"b") << std::u16string(u"a %3 100%");
}

void TestCatalogue::filling()
{
    QFETCH(std::u16string, pattern);
    QFETCH(std::u16string, first);
    QFETCH(std::u16string, second);
    QFETCH(std::u16string, filled);
    // Both sides are converted to QString so that a failure shows the texts themselves.
    QCOMPARE(shown(filledText(pattern, {first, second})), shown(filled));
}

// A core application without a graphical interface is enough for handling texts.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
