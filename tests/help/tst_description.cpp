/*
 * Checks the formatted text that a Tform3 builds in its RichEdit1, and the link in its Label2. The
 * box's document is reduced by documentRuns to a flat list of runs, which is compared with a list
 * written by hand in expectedRuns; other tests go through the document's fragments directly to see
 * what Qt is told to draw. The tests of indeks, czcionka and pisz append to the finished
 * description and look at its last character through lastFormat. Each test creates its own form,
 * so text added in one does not reach the next.
 */
#include "drawing/colors.h"
#include "help/qt/linklabel.h"
#include "help/qt/productinfo.h"
#include "help/qt/richeditbox.h"
#include "help/qt/tform3.h"

#include <QDesktopServices>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace {

// A run as the reader sees it: text of one look within one paragraph.
struct Run {
    // Counted from 1. As part of the comparison it keeps runs of two paragraphs from being joined,
    // even when they look alike.
    int paragraph;
    QString text;
    // The face name stored under RichEditBox::FaceProperty, which can differ from the font family
    // that draws the text.
    QString face;
    QRgb colour;
    bool italic;
    bool underline;
    int height;  // twentieths of a point
    int offset;  // twentieths of a point, positive raises
    // Has a default so that the expected runs, none of them bold, can leave it out. documentRuns
    // fills it in from the document, so an unexpected bold run still fails the comparison.
    bool bold = false;

    // Compares every field, so a field added here also takes part in joining fragments and in
    // checking the description. documentRuns has to fill it in too.
    bool operator==(const Run &) const = default;
};

QString describe(const Run &run)
{
    // The mask drops the alpha byte: 0xffff0000 prints as #ff0000, padded to six digits.
    return QStringLiteral("par %1 \"%2\" %3 #%4 italic %5 underline %6 bold %7 height %8 offset %9")
        .arg(run.paragraph)
        .arg(run.text, run.face)
        .arg(run.colour & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(run.italic)
        .arg(run.underline)
        .arg(run.bold)
        .arg(run.height)
        .arg(run.offset);
}

// The box's document as runs: neighbouring fragments of one look are one run.
QList<Run> documentRuns(const RichEditBox &box)
{
    // Qt starts a new fragment wherever the character format changes, also in properties that Run
    // does not hold. Joining such neighbours makes the result independent of how many steps the
    // text was written in. An empty paragraph adds no run but still counts in the numbering.
    QList<Run> runs;
    int paragraph = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        ++paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            Run run{paragraph,
                    fragment.text(),
                    format.stringProperty(RichEditBox::FaceProperty),
                    format.foreground().color().rgb(),
                    format.fontItalic(),
                    format.fontUnderline(),
                    box.heightOf(format),
                    RichEditBox::offsetOf(format),
                    format.fontWeight() > QFont::Normal};
            if (!runs.isEmpty()) {
                // The copy of the last run borrows the new text, so the comparison below is
                // decided by paragraph and look alone. With \"ab\" followed by \"cd\" in the same
                // look, the copy equals the new run and the list keeps one run, \"abcd\".
                Run joined = runs.last();
                joined.text = run.text;
                if (joined == run) {
                    runs.last().text += run.text;
                    continue;
                }
            }
            runs.append(run);
        }
    }
    return runs;
}

const QString times = QStringLiteral("Times New Roman");
const QString symbol = QStringLiteral("Symbol");
constexpr QRgb black = colors::clBlack;
constexpr QRgb blue = colors::clBlue;
constexpr QRgb red = colors::clRed;

// Body text: Times New Roman on the baseline, 200 twentieths of a point high, which is 10 points.
Run text(int paragraph, QRgb colour, const QString &content, bool italic = false)
{
    return {paragraph, content, times, colour, italic, false, 200, 0};
}

// A Symbol run of the first paragraph, in black. The content is given as the Unicode characters
// the reader sees, not as the letters handed to pisz (see symbolFace_data).
Run sign(const QString &content, int height = 200, int offset = 0)
{
    return {1, content, symbol, black, false, false, height, offset};
}

// A subscript of 10 point text: the height is 0.7 * 200 = 140 and the drop 0.3 * 140 = 42, as in
// the first row of indeks_data. The face is a parameter because one subscript is in Times New
// Roman and the others are in Symbol.
Run sub(const QString &face, const QString &content)
{
    return {1, content, face, black, false, false, 140, -42};
}

Run super(const QString &content)
{
    return {1, content, symbol, black, false, false, 140, 42};
}

// The description as it must read, written out independently of the program's table.
QList<Run> expectedRuns()
{
    // Taken from the program, so this list checks where the address stands and how it looks. Its
    // target is checked against a literal in linkOpensHomePage.
    const QString address = productinfo::homePageAddress();
    // Neighbouring entries of one paragraph must differ in look: documentRuns would return two
    // alike as a single run, and the lists would no longer line up. Blanks at the ends of entries
    // count, since they show which run a blank belongs to.
    return {
        text(1, black, QStringLiteral(
            "W przypadku drgan mechanicznych ciała w ośrodku, oprócz siły sprężystości F = -kx "
            "mamy do czynienia z siłą oporu ośrodka hamującą (tlumiącą) ruch cząstki. Siła oporu "
            "ma zwrot przeciwny do prędkości i w najprostszej postaci jest wprost proporcjonalna "
            "do prędkości F")),
        sub(times, QStringLiteral("op ")),
        sign(QStringLiteral("≅")),
        text(1, black, QStringLiteral(" v. Współczynnik proporcjonalności nazywany jest ")),
        text(1, blue, QStringLiteral("współczynnikiem tłumienia "), true),
        {1, QStringLiteral("β. "), symbol, blue, false, false, 200, 0},
        text(1, black, QStringLiteral("W wyniku tłumienia otrzymujemy ")),
        text(1, red, QStringLiteral("drgania okresowo zmienne tłumione "), true),
        text(1, black, QStringLiteral("postaci x = Aexp(-")),
        sign(QStringLiteral("β")),
        text(1, black, QStringLiteral("t)cos(")),
        sign(QStringLiteral("ω")),
        text(1, black, QStringLiteral(
            "t). Amplituda takich drgan maleje wykładniczo z czasem. Również czestość drgan "
            "tłumionych ")),
        sign(QStringLiteral("ω ")),
        text(1, black, QStringLiteral("jest mniejsza od częstości drgan swobodnych ")),
        sign(QStringLiteral("ω")),
        sub(symbol, QStringLiteral("0")),
        sign(QStringLiteral(";  ω = (ω")),
        sub(symbol, QStringLiteral("0")),
        super(QStringLiteral("2")),
        sign(QStringLiteral("− β")),
        super(QStringLiteral("2")),
        sign(QStringLiteral(")")),
        super(QStringLiteral("1/2")),
        sign(QStringLiteral(". ")),
        text(1, black, QStringLiteral(
            "Powyższe rozważania dotyczą przypadku \"słabego tłumienia\" tj. ")),
        sign(QStringLiteral("β < ω")),
        sub(symbol, QStringLiteral("0")),
        sign(QStringLiteral(". ")),
        text(1, black, QStringLiteral("W przeciwnym razie ruch nie jest już ruchem drgającym ale ")),
        text(1, red, QStringLiteral("ruchem pełzającym (aperiodycznym)"), true),
        text(1, black, QStringLiteral(". ")),

        text(2, black, QStringLiteral(
            "Program pozwala śledzić ruch wahadła matematycznego w zależności od wielkości "
            "tłumienia. Wartość współczynnika tłumienia jak i długość wahadła i amplitudę drgan "
            "można zmieniać za pomocą odpowiednich ")),
        text(2, blue, QStringLiteral("suwaków"), true),
        text(2, black, QStringLiteral(". W zależności od wybranej ")),
        text(2, blue, QStringLiteral("opcji "), true),
        text(2, black, QStringLiteral("można obserwować ruch drgający tłumiony lub pełzający. Na ")),
        text(2, blue, QStringLiteral("wykresie "), true),
        text(2, black, QStringLiteral(
            "można porównać dwa przebiegi wychylenia od czasu. Polecenie ")),
        text(2, black, QStringLiteral("Pauza, "), true),
        text(2, black, QStringLiteral(
            "z menu programu, pozwala zatrzymać program w dowolnej chwili. Polecenie ")),
        text(2, black, QStringLiteral("Kontynuacja "), true),
        text(2, black, QStringLiteral("pozwala na dalsze wykonywanie programu. ")),

        text(3, black, QStringLiteral(
            "Więcej na temat drgan tłumionych możesz dowiedzieć się z Wykładów z fizyki "
            "(wykład 12: Drgania tłumione) dostępnych na stronie internetowej ")),
        {3, address, times, blue, false, true, 200, 0},
        text(3, black, QStringLiteral(".")),
    };
}

// Format of the last character of the box, where the latest pisz went.
QTextCharFormat lastFormat(const RichEditBox &box)
{
    // A cursor's charFormat() describes the character before it, so at the end of the document it
    // gives the format of the last character written.
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::End);
    return cursor.charFormat();
}

} // namespace

// Stands in for the desktop's browser: keeps the addresses it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name and a QUrl parameter: QDesktopServices finds it by the
    // string \"open\" at run time, not through the compiler.
    void open(const QUrl &url) { opened.append(url); }
};

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data
// supplies the rows for the test of the same name, which then runs once per row.
class TestDescription : public QObject {
    Q_OBJECT
private slots:
    void documentReadsAsWritten();
    void sizesAndOffsetsAreShown();
    void builtOncePerOpening();
    void firstParagraphEndsWithCreepingMotion();
    void indeks_data();
    void indeks();
    void symbolFace_data();
    void symbolFace();
    void linkOpensHomePage();
    void opensAtTheTop();
};

// The constructor alone must have filled the box, as the form is not shown here.
void TestDescription::documentReadsAsWritten()
{
    Tform3 form(nullptr);
    const QList<Run> actual = documentRuns(*form.RichEdit1);
    const QList<Run> expected = expectedRuns();
    // Stops at the shorter list so that no index runs out of range, and compares contents before
    // sizes: a failure then names the first run that differs, with both versions, instead of just
    // two counts.
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QVERIFY2(actual[i] == expected[i],
                 qPrintable(QStringLiteral("run %1\n   actual: %2\n expected: %3")
                                .arg(i + 1)
                                .arg(describe(actual[i]), describe(expected[i]))));
    // Catches runs missing from the end or added there, which the loop above cannot see.
    QCOMPARE(actual.size(), expected.size());
}

void TestDescription::sizesAndOffsetsAreShown()
{
    // The raw heights and offsets must reach what Qt draws: the point size and
    // the direction the baseline moves.
    Tform3 form(nullptr);
    const QTextDocument *document = form.RichEdit1->document();
    int raised = 0;
    int lowered = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString where = it.fragment().text();
            const int height = form.RichEdit1->heightOf(format);
            const int offset = RichEditBox::offsetOf(format);
            // A format holds just the font properties set on it; resolving against the document's
            // default font fills in the others, as Qt does when it lays out the text.
            const QFont shown = format.font().resolve(document->defaultFont());
            // A 7 point font gives 7 * 20 = 140. Rounding takes up the small errors of
            // floating-point sizes.
            QVERIFY2(qRound(shown.pointSizeF() * 20) == height, qPrintable(where));
            // Compares signs, not amounts. Together with the next check it also demands that text
            // with offset 0 has no baseline offset at all.
            QVERIFY2((format.baselineOffset() > 0) == (offset > 0), qPrintable(where));
            QVERIFY2((format.baselineOffset() < 0) == (offset < 0), qPrintable(where));
            // Qt's own superscript and subscript alignments shrink and move the text themselves,
            // which would come on top of the explicit size and offset.
            QCOMPARE(format.verticalAlignment(), QTextCharFormat::AlignNormal);
            raised += offset > 0;
            lowered += offset < 0;
        }
    }
    // The three super() and four sub() entries of expectedRuns. Without these counts the loop
    // would also pass on a document in which nothing is raised or lowered.
    QCOMPARE(raised, 3);
    QCOMPARE(lowered, 4);
}

// Opens the window twice in one process. Text kept between openings, or written twice in one,
// would show as a second copy of the first words or as a different text.
void TestDescription::builtOncePerOpening()
{
    const QString firstWords = QStringLiteral("W przypadku drgan mechanicznych");
    QString firstText;
    for (int opening = 1; opening <= 2; ++opening) {
        auto *form = new Tform3(nullptr);
        const QString shown = form->RichEdit1->toPlainText();
        QCOMPARE(shown.count(firstWords), 1);
        QVERIFY(shown.startsWith(firstWords));
        // Three paragraphs also mean that no empty one follows the last.
        QCOMPARE(form->RichEdit1->document()->blockCount(), 3);
        if (opening == 1)
            firstText = shown;
        else
            QCOMPARE(shown, firstText);
        // The first form is gone before the second is made, as when a user closes the window and
        // opens it again.
        delete form;
    }
}

void TestDescription::firstParagraphEndsWithCreepingMotion()
{
    Tform3 form(nullptr);
    const QList<Run> runs = documentRuns(*form.RichEdit1);
    QList<Run> first;
    for (const Run &run : runs)
        if (run.paragraph == 1)
            first.append(run);
    // Guards the index below: with a single run, size() - 2 would be -1.
    QVERIFY(first.size() >= 2);
    // The run before the last; the full stop after it must have gone back to upright black.
    const Run creeping = first[first.size() - 2];
    const Run stop = first.last();
    QCOMPARE(creeping.text, QStringLiteral("ruchem pełzającym (aperiodycznym)"));
    QCOMPARE(creeping.colour, colors::clRed);
    QVERIFY(creeping.italic);
    QCOMPARE(stop.text, QStringLiteral(". "));
    QCOMPARE(stop.colour, colors::clBlack);
    QVERIFY(!stop.italic);
    // The quoted phrase has 33 characters and the full stop with its blank 2 more, hence 35.
    QCOMPARE(form.RichEdit1->document()->firstBlock().text().right(35),
             QStringLiteral("ruchem pełzającym (aperiodycznym). "));
}

// position is -1 for a subscript, 1 for a superscript and 0 for the way back to the baseline. In
// these rows the first two take the height to 0.7 of itself and shift by 0.3 of the new height; 0
// divides the height by 0.7 and clears the offset.
void TestDescription::indeks_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("newHeight");
    QTest::addColumn<int>("offset");

    QTest::addRow("subscript of 10 pt") << 200 << -1 << 140 << -42;
    QTest::addRow("superscript of 10 pt") << 200 << 1 << 140 << 42;
    QTest::addRow("back to 10 pt") << 140 << 0 << 200 << 0;
    // 0.7 * 50 = 35 and 0.3 * 35 = 10.5. The half goes to the even 10, where rounding away from
    // zero would give 11.
    QTest::addRow("offset half rounds to even, lowered") << 50 << -1 << 35 << -10;
    QTest::addRow("offset half rounds to even, raised") << 50 << 1 << 35 << 10;
    // 141 / 0.7 = 201.43, so 201.
    QTest::addRow("height rounds to nearest") << 141 << 0 << 201 << 0;
    // 0.7 * 240 = 168 and 0.3 * 168 = 50.4, so the offset is -50.
    QTest::addRow("subscript of 12 pt") << 240 << -1 << 168 << -50;
}

void TestDescription::indeks()
{
    QFETCH(int, height);
    QFETCH(int, position);
    QFETCH(int, newHeight);
    QFETCH(int, offset);

    Tform3 form(nullptr);
    // Sets the starting height at the insertion point, which the constructor left after the last
    // character of the description.
    form.RichEdit1->setSelHeightOffset(height, 0);
    form.indeks(position);
    QCOMPARE(form.RichEdit1->selHeight(), newHeight);
    QCOMPARE(form.RichEdit1->selOffset(), offset);
    // The insertion point must stay a plain cursor, since the next text is to be added and not to
    // replace any.
    QVERIFY(!form.RichEdit1->textCursor().hasSelection());

    // The next text takes the new height and offset.
    form.pisz(QStringLiteral("x"));
    const QTextCharFormat format = lastFormat(*form.RichEdit1);
    // The description ends with the address and a full stop, so \"org.x\" shows that the text went
    // directly behind it.
    QVERIFY(form.RichEdit1->toPlainText().endsWith(u"org.x"));
    QCOMPARE(form.RichEdit1->heightOf(format), newHeight);
    QCOMPARE(RichEditBox::offsetOf(format), offset);
    // Divides by 20.0 to keep fractions: 35 twentieths are 1.75 points.
    QCOMPARE(format.fontPointSize(), newHeight / 20.0);
}

// stored is what pisz is given, shown what the box must then contain. With the Symbol face the
// letters stand for the signs at their places in that font: b is β, w is ω, q is θ, @ is ≅ and the
// hyphen becomes a true minus sign.
void TestDescription::symbolFace_data()
{
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::addRow("Greek letters") << 2 << symbol << "b w q" << "β ω θ";
    QTest::addRow("signs") << 2 << symbol << "@ -" << "≅ −";
    // Digits and these punctuation marks have the same places in Symbol and must come through
    // unchanged.
    QTest::addRow("digits and punctuation") << 2 << symbol << ";  (0)/2. <" << ";  (0)/2. <";
    // The same letters in a text face must not be translated.
    QTest::addRow("Times New Roman unchanged") << 238 << times << "b w @ -" << "b w @ -";
}

void TestDescription::symbolFace()
{
    QFETCH(int, charset);
    QFETCH(QString, face);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    Tform3 form(nullptr);
    form.czcionka(charset, face, 10);
    form.pisz(stored);
    const QTextCharFormat format = lastFormat(*form.RichEdit1);
    QVERIFY(form.RichEdit1->toPlainText().endsWith(QStringLiteral("org.") + shown));
    // The format remembers the face and charset asked for, even where another family draws the
    // text. documentRuns reads its face from this property.
    QCOMPARE(format.stringProperty(RichEditBox::FaceProperty), face);
    QCOMPARE(format.intProperty(RichEditBox::CharsetProperty), charset);
    QVERIFY(!format.fontFamilies().toStringList().isEmpty());
    // The text is already in Unicode by now, so the family put first must be another one than
    // Symbol.
    QVERIFY(format.fontFamilies().toStringList().constFirst() != QStringLiteral("Symbol"));
}

void TestDescription::linkOpensHomePage()
{
    UrlRecorder recorder;
    // While this is set, https addresses go to the recorder and the test opens no browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");

    Tform3 form(nullptr);
    QCOMPARE(form.Label2->text(), productinfo::homePageAddress());
    QCOMPARE(form.Label2->toolTip(), QStringLiteral("Połącz się ze stroną internetową"));
    QCOMPARE(form.Label2->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(form.Label2->font().underline());

    // The left click must open the address and the right click must not, so the recorder has to
    // hold exactly one entry.
    QTest::mouseClick(form.Label2, Qt::LeftButton);
    QTest::mouseClick(form.Label2, Qt::RightButton);
    // Removed before the comparison, which leaves the function when it fails.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.oscilora.example.org/"))});
}

void TestDescription::opensAtTheTop()
{
    Tform3 form(nullptr);
    form.show();
    // The scroll range depends on the layout at the real size, so the window has to be on screen
    // before it is read.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.RichEdit1->verticalScrollBar()->value(), 0);
    // Without something to scroll, the value 0 above would prove nothing.
    QVERIFY(form.RichEdit1->verticalScrollBar()->maximum() > 0);
    const QTextCursor insertionPoint = form.RichEdit1->textCursor();
    // The view is at the top while the insertion point stays behind the last character. Scrolling
    // up by moving the cursor would break this, and with it the tests that append text.
    QVERIFY(insertionPoint.atEnd());
    QVERIFY(form.RichEdit1->toPlainText().endsWith(productinfo::homePageAddress() + u'.'));
}

// Creates the application object that widgets need and runs the tests. The moc output is included
// below because the classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestDescription)
#include "tst_description.moc"
