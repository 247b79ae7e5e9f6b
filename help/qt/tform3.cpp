/*
 * Builds the description window and writes its formatted text into RichEdit1. The constructor
 * creates the controls, then FormCreate goes through descriptionRuns(): for each run czcionka,
 * kolor and indeks set the format at the insertion point and pisz inserts the text there. These
 * methods pass state to one another only through that insertion point, so their order matters and
 * RichEdit1 must exist first. Each showing scrolls the text to its top, and a click on Label2
 * opens the home page.
 */
#include "help/qt/tform3.h"

#include "drawing/colors.h"
#include "drawing/qt/widgetfonts.h"
#include "help/descriptiontext.h"
#include "help/helplayout.h"
#include "help/helpwindowtext.h"
#include "help/qt/helpwindow.h"
#include "help/qt/linklabel.h"
#include "help/qt/productinfo.h"
#include "help/qt/richeditbox.h"
#include "help/qt/userenvironment.h"
#include "text/qt/toqstring.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>


namespace {

// Windows character set numbers; czcionka records them on the format but does not choose the font
// by them.
constexpr int centralEuropeanCharset = 238;
constexpr int symbolCharset = 2;

} // namespace

Tform3::Tform3(QWidget *owner)
    : QDialog(owner)
{
    QWidget *area = setUpHelpWindow(this, toQString(helpwindowtext::descriptionCaption()),
                                    helplayout::form3, makeFont(QStringLiteral("MS Sans Serif"), 11));

    const QString verdana = QStringLiteral("Verdana");
    const QString arial = QStringLiteral("Arial");

    OKButton = makeOkButton(this, area, placeOf(helplayout::form3, "OKButton"));
    Image1 = makeStrip(area, placeOf(helplayout::form3, "Image1").topLeft());
    StaticText1 = makeStaticText(area, QStringLiteral("StaticText1"), productinfo::programTitle(),
                                 makeFont(verdana, 12, true), colors::clBlack,
                                 placeOf(helplayout::form3, "StaticText1"));
    StaticText2 = makeStaticText(area, QStringLiteral("StaticText2"), productinfo::seriesLabel(),
                                 makeFont(verdana, 22, true), colors::clMaroon,
                                 placeOf(helplayout::form3, "StaticText2"));

    RichEdit1 = new RichEditBox(area);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(placeOf(helplayout::form3, "RichEdit1"));
    // Read-only stops the reader's typing but not insertion through a text cursor, so FormCreate
    // can still fill the box.
    RichEdit1->setReadOnly(true);
    // A bar that is always there keeps the width for text constant, so lines do not wrap anew when
    // a bar appears.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont boxFont = makeFont(QStringLiteral("Times New Roman"), 13);
    // Smoothed glyphs: at this size the aliased serif face turns brackets into bars.
    boxFont.setStyleStrategy(QFont::PreferAntialias);
    // setBaseFontSize later copies this font and changes its size alone, so the smoothing is kept.
    RichEdit1->setFont(boxFont);
    RichEdit1->document()->setDocumentMargin(2);
    setTabOrder(OKButton, RichEdit1);

    StaticText8 = makeStaticText(area, QStringLiteral("StaticText8"), toQString(helpwindowtext::freeware()),
                                 makeFont(arial, 10), colors::clRed, placeOf(helplayout::form3, "StaticText8"));
    Label3 = makeCopyrightLabel(area, QStringLiteral("Label3"), placeOf(helplayout::form3, "Label3"));

    Label2 = new LinkLabel(productinfo::homePageAddress(), area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(makeFont(arial, 11, false, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(placeOf(helplayout::form3, "Label2"));
    Label2->setToolTip(toQString(helpwindowtext::linkHint()));
    Label2->setCursor(Qt::PointingHandCursor);
    connect(Label2, &LinkLabel::clicked, this, &Tform3::Label1Click);

    // Comes last because it writes into RichEdit1 and builds on the font given to it above.
    FormCreate();
}

// Sets the face at the insertion point but the size for the whole box: a call with another size
// also resizes text already written whose format sets no size of its own.
void Tform3::czcionka(int charset, const QString &face, int size)
{
    QTextCharFormat format = RichEdit1->selAttributes();
    format.setFontFamilies(QStringList{substituteFace(face)});
    // The family above is the substitute that gets drawn; this keeps the name asked for, which
    // pisz reads back.
    format.setProperty(RichEditBox::FaceProperty, face);
    format.setProperty(RichEditBox::CharsetProperty, charset);
    RichEdit1->setSelAttributes(format);
    RichEdit1->setBaseFontSize(size);
}

void Tform3::kolor(QRgb color, FontStyles style)
{
    QTextCharFormat format = RichEdit1->selAttributes();
    format.setForeground(QColor::fromRgb(color));
    // Each attribute is written even when its flag is off, so nothing of the previous run's style
    // carries over.
    format.setFontWeight(style.testFlag(FontStyle::Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.testFlag(FontStyle::Italic));
    format.setFontUnderline(style.testFlag(FontStyle::Underline));
    format.setFontStrikeOut(style.testFlag(FontStyle::StrikeOut));
    RichEdit1->setSelAttributes(format);
}

void Tform3::indeks(int position)
{
    // The height in force goes in, not the base size, so the result can depend on the indeks calls
    // made before.
    const ScriptFormat format = scriptFormat(RichEdit1->selHeight(), position);
    RichEdit1->setSelHeightOffset(format.height, format.offset);
}

void Tform3::pisz(const QString &text)
{
    // Reads the face czcionka recorded, not the substitute family, so czcionka has to run before
    // any text is written.
    const QString face = RichEdit1->selAttributes().stringProperty(RichEditBox::FaceProperty);
    RichEdit1->insertAtSelection(displayText(face, text));
}

void Tform3::Label1Click()
{
    // The desktop's browser opens the address; no command line is involved.
    // It starts in the user's environment, without the program's settings for Qt.
    const UserEnvironmentScope userEnvironment;
    // The scope object above is named so that it lives through this call; its destructor then
    // brings the program's settings back.
    QDesktopServices::openUrl(productinfo::homePageLink());
}

void Tform3::FormCreate()
{
    const QString timesNewRoman = QStringLiteral("Times New Roman");
    const QString symbol = QStringLiteral("Symbol");

    czcionka(centralEuropeanCharset, timesNewRoman, descriptionPointSize);
    kolor(colors::clBlack, {});

    // The script position of the previous run, kept here because the box stores just a height and
    // an offset.
    int position = 0;
    for (const DescriptionRun &run : descriptionRuns()) {
        // The paragraph goes in before the run's format is set, because linesAdd moves the
        // insertion point and takes the format found at the end of the text; a format set earlier
        // would be lost.
        if (run.newParagraph)
            RichEdit1->linesAdd(QString::fromStdU16String(*run.newParagraph));
        if (run.symbolFace)
            czcionka(symbolCharset, symbol, descriptionPointSize);
        else
            czcionka(centralEuropeanCharset, timesNewRoman, descriptionPointSize);
        kolor(run.colour, run.style);
        // Goes from the previous run's position to this one. It follows czcionka because a format
        // with no height of its own falls back on the base size set there: a base of 10 points
        // reads as 200.
        for (const int step : scriptSteps(position, run.position))
            indeks(step);
        position = run.position;
        pisz(QString::fromStdU16String(run.text));
    }
}

// Runs at every showing, so a dialog shown again starts at the top wherever the reader had left
// it.
void Tform3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The insertion point stays after the last full stop, but the reader
    // starts at the top of the text.
    RichEdit1->verticalScrollBar()->setValue(0);
}
