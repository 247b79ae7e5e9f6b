/*
 * Checks the two help dialogs, Tform3 (\"description\") and Tform2 (\"about\"): how they close,
 * their frame, the places and fonts of their controls, their texts and their pictures. Tests that
 * hold for both windows take the window's name from a data row and have openWindow create it; the
 * others construct both forms directly. Controls are looked up by object name, so the names in the
 * layout tables and in the data rows must agree with those the forms set. Closing is tested inside
 * a real exec(), driven by a timer.
 */
#include "drawing/colors.h"
#include "help/helplayout.h"
#include "help/qt/linklabel.h"
#include "help/qt/productinfo.h"
#include "help/qt/richeditbox.h"
#include "help/qt/tform2.h"
#include "help/qt/tform3.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Lets a test data column hold a pointer to a layout table. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(const WindowLayout *)

namespace {

// The help windows are opened the way the main window opens them: created
// with the main window as owner, shown modally, destroyed when closed.
std::unique_ptr<QDialog> openWindow(const QString &which, QWidget *owner)
{
    // Any other name gives the about window. The unique_ptr deletes the dialog although it also
    // has a parent, so a caller must declare the owner before the window: locals go in reverse
    // order, and an owner destroyed first would delete the dialog too.
    if (which == u"description")
        return std::make_unique<Tform3>(owner);
    return std::make_unique<Tform2>(owner);
}

// Takes a window made by openWindow. The second cast is not checked, so another kind of dialog
// would mean using a null pointer.
QWidget *textBox(QDialog *window)
{
    if (auto *description = qobject_cast<Tform3 *>(window))
        return description->RichEdit1;
    return qobject_cast<Tform2 *>(window)->Memo1;
}

QPushButton *okButton(QDialog *window)
{
    return window->findChild<QPushButton *>(QStringLiteral("OKButton"));
}

// The control Tab moves to from the given one.
QWidget *nextTabStop(QWidget *from)
{
    // The focus chain is a ring, so the loop ends at the starting widget at the latest and returns
    // it when nothing else takes Tab. Labels and plain containers are in the chain too and are
    // passed over by their focus policy.
    QWidget *next = from->nextInFocusChain();
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Calls addRows once for each window, so a data function writes its rows once and gets them for
// both.
void addWindowRows(const std::function<void(const QString &)> &addRows)
{
    addRows(QStringLiteral("description"));
    addRows(QStringLiteral("about"));
}

} // namespace

// Each _data slot supplies the rows for the test named without the suffix. texts, textBoxes and
// stripPicture have no rows and look at both windows in one run.
class TestHelpWindows : public QObject {
    Q_OBJECT
private slots:
    void closes_data();
    void closes();
    void frame_data();
    void frame();
    void controls_data();
    void controls();
    void fonts_data();
    void fonts();
    void texts();
    void textBoxes();
    void stripPicture();
};

// Four ways of closing for two windows, eight rows in all. result is what exec() must return:
// Accepted through the OK button or Enter, Rejected through the title bar.
void TestHelpWindows::closes_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");

    addWindowRows([](const QString &which) {
        QTest::addRow("%s: OK", qPrintable(which)) << which << "OK" << int(QDialog::Accepted);
        QTest::addRow("%s: Enter", qPrintable(which)) << which << "Enter" << int(QDialog::Accepted);
        // The text boxes are read-only, so Enter pressed there must get past the box to the
        // default button.
        QTest::addRow("%s: Enter in the text box", qPrintable(which))
            << which << "Enter in the text box" << int(QDialog::Accepted);
        QTest::addRow("%s: title bar", qPrintable(which))
            << which << "title bar" << int(QDialog::Rejected);
    });
}

void TestHelpWindows::closes()
{
    QFETCH(QString, which);
    QFETCH(QString, way);
    QFETCH(int, result);

    QWidget owner;
    owner.show();
    std::unique_ptr<QDialog> window = openWindow(which, &owner);
    QCOMPARE(window->parentWidget(), &owner);

    bool modal = false;
    QWidget *focused = nullptr;
    // exec() does not return until the dialog is closed, so the action is queued beforehand and
    // runs in the dialog's own event loop. The lambda may refer to the locals because exec()
    // returns before they go out of scope.
    QTimer::singleShot(0, window.get(), [&] {
        // Noted here and checked after exec(): a failing QVERIFY inside the lambda would leave
        // just the lambda, not the test.
        modal = QApplication::activeModalWidget() == window.get() && window->isModal();
        // Read before the branches below, since one of them moves the focus to the text box.
        focused = window->focusWidget();
        if (way == u"OK") {
            QTest::mouseClick(okButton(window.get()), Qt::LeftButton);
        } else if (way == u"Enter") {
            // A real key press goes to the widget with the focus; the window itself takes it when
            // there is none.
            QWidget *target = window->focusWidget();
            QTest::keyClick(target != nullptr ? target : window.get(), Qt::Key_Return);
        } else if (way == u"Enter in the text box") {
            textBox(window.get())->setFocus();
            QTest::keyClick(textBox(window.get()), Qt::Key_Return);
        } else {
            // Closing the window this way goes through its close event, as the title bar button
            // does.
            window->close();
        }
        // Never leave the test hanging in exec() when the window stayed open.
        if (window->isVisible())
            window->done(-1);
    });
    // Accepted is 1 and Rejected is 0. A window that had to be forced shut returns -1 and so fails
    // this comparison in every row.
    QCOMPARE(window->exec(), result);
    QVERIFY(modal);
    QCOMPARE(focused, okButton(window.get()));
    QVERIFY(!window->isVisible());
}

void TestHelpWindows::frame_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");

    QTest::addRow("description") << "description" << "Opis programu" << QSize(421, 317);
    QTest::addRow("about") << "about" << "O programie" << QSize(396, 265);
}

void TestHelpWindows::frame()
{
    QFETCH(QString, which);
    QFETCH(QString, caption);
    QFETCH(QSize, size);

    QWidget owner;
    // The owner's centre is at (109, 59), near the top left corner, so a dialog centred on its
    // owner would miss the middle of an ordinary screen.
    owner.setGeometry(10, 10, 200, 100);
    std::unique_ptr<QDialog> window = openWindow(which, &owner);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);

    const Qt::WindowFlags flags = window->windowFlags();
    // The mask leaves the window type alone; the hints are separate bits, tested one by one below.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->palette().color(QPalette::Window).rgb(), colors::clBtnFace);

    // Centred on the screen, not over its owner: the client area, as the frame
    // is only known once shown.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect screen = window->screen()->geometry();
    // One pixel of play, because QRect::center() rounds to whole pixels and an odd remainder
    // cannot be split evenly: a window 421 wide on a screen 1024 wide leaves 603.
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);
}

// Every control of each window's layout table at its place, on the client
// area, which fills the window.
void TestHelpWindows::controls_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<const WindowLayout *>("layout");
    QTest::addRow("description") << "description" << &helplayout::form3;
    QTest::addRow("about") << "about" << &helplayout::form2;
}

// Goes through the layout table and looks up a control for each entry, so a control added to a
// table is tested without a change here. Controls that are missing from the table go unnoticed.
void TestHelpWindows::controls()
{
    QFETCH(QString, which);
    QFETCH(const WindowLayout *, layout);

    std::unique_ptr<QDialog> window = openWindow(which, nullptr);
    QCOMPARE(window->size(), QSize(layout->clientWidth, layout->clientHeight));
    for (const ControlPlace &entry : layout->controls) {
        // The length is passed along with the data, so the name need not end in a zero byte.
        const QString name = QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
        const auto *control = window->findChild<QWidget *>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        // A control's geometry is relative to its parent. The parent must be a direct child of the
        // window and fill it, so that places from the table count from the window's own corner.
        const QWidget *area = control->parentWidget();
        QCOMPARE(area->parentWidget(), window.get());
        QCOMPARE(area->geometry(), window->rect());
        const Rect &place = entry.place;
        QCOMPARE(control->geometry(), QRect(place.x(), place.y(), place.width(), place.height()));
    }
}

// Sizes are in pixels. The same object name can mean different things in the two windows:
// StaticText1 is the program's title in the description and the series name in the about window.
void TestHelpWindows::fonts_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QRgb>("colour");

    const QString verdana = QStringLiteral("Verdana");
    const QString arial = QStringLiteral("Arial");
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    QTest::addRow("description title") << "description" << "StaticText1" << verdana << 12 << true << false << colors::clBlack;
    QTest::addRow("description series") << "description" << "StaticText2" << verdana << 22 << true << false << colors::clMaroon;
    QTest::addRow("description freeware") << "description" << "StaticText8" << arial << 10 << false << false << colors::clRed;
    QTest::addRow("description copyright") << "description" << "Label3" << arial << 11 << false << false << colors::clWindowText;
    QTest::addRow("description link") << "description" << "Label2" << arial << 11 << false << true << colors::clWindowText;
    QTest::addRow("description OK") << "description" << "OKButton" << sansSerif << 11 << false << false << colors::clWindowText;
    QTest::addRow("about series") << "about" << "StaticText1" << verdana << 22 << true << false << colors::clMaroon;
    QTest::addRow("about title") << "about" << "StaticText2" << verdana << 12 << true << false << colors::clBlack;
    QTest::addRow("about terms") << "about" << "Memo1" << arial << 11 << false << false << colors::clWindowText;
    QTest::addRow("about copyright") << "about" << "Label2" << arial << 11 << false << false << colors::clWindowText;
    QTest::addRow("about freeware") << "about" << "StaticText8" << arial << 11 << false << false << colors::clRed;
    QTest::addRow("about OK") << "about" << "OKButton" << sansSerif << 9 << false << false << colors::clWindowText;
}

void TestHelpWindows::fonts()
{
    QFETCH(QString, which);
    QFETCH(QString, name);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QRgb, colour);

    std::unique_ptr<QDialog> window = openWindow(which, nullptr);
    const auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    // This is the font as requested, with its size and style. The family that really draws the
    // text comes from QFontInfo below, so the test needs the substitute fonts installed.
    const QFont font = control->font();
    // The classic faces show in the free faces the set-up installs.
    const QMap<QString, QString> standIn{{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
                                         {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
                                         {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}};
    QCOMPARE(QFontInfo(font).family(), standIn.value(face));
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    // Asks the control for its own foreground role, so one line serves labels, the text box and
    // the buttons, which can take their text colour from different palette entries.
    QCOMPARE(control->palette().color(control->foregroundRole()).rgb(), colour);
}

void TestHelpWindows::texts()
{
    Tform3 description(nullptr);
    QCOMPARE(description.StaticText1->text(), QStringLiteral("Oscilora"));
    QCOMPARE(description.StaticText2->text(), QStringLiteral("ZORVEL"));
    QCOMPARE(description.StaticText8->text(), QStringLiteral("Freeware"));
    QCOMPARE(description.OKButton->text(), QStringLiteral("OK"));
    QCOMPARE(description.Label3->text(), productinfo::copyrightNotice());
    QVERIFY(description.Label3->wordWrap());
    // alignment() also holds the vertical part, which the mask leaves out of the comparison.
    QCOMPARE(description.Label3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    Tform2 about(nullptr);
    // The first two texts are the other way round than in the description window.
    QCOMPARE(about.StaticText1->text(), QStringLiteral("ZORVEL"));
    QCOMPARE(about.StaticText2->text(), QStringLiteral("Oscilora"));
    QCOMPARE(about.StaticText8->text(), QStringLiteral("Freeware"));
    QCOMPARE(about.OKButton->text(), QStringLiteral("OK"));
    QCOMPARE(about.Label2->text(), productinfo::copyrightNotice());
    QVERIFY(about.Label2->wordWrap());
    QCOMPARE(about.Label2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(about.Label2->text().contains(productinfo::owner()));

    const QStringList terms = about.Memo1->toPlainText().split(u'\n');
    // Counts the lines as written, separated by line breaks. How they are laid out is checked at
    // the end, against the same number.
    QCOMPARE(terms.size(), 10);
    // Joined with blanks so that a name of several words is found even if a line break falls
    // inside it.
    const QString joined = terms.join(u' ');
    QVERIFY(joined.contains(QStringLiteral("Oscilora")));
    QVERIFY(joined.contains(productinfo::owner()));
    QVERIFY(joined.contains(QStringLiteral("freeware")));

    // Every line fits the box: the box has no scroll bars to reach a hidden one.
    about.show();
    // The lines are laid out for the box's real width once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.Memo1->verticalScrollBar()->maximum(), 0);
    // lineCount() counts lines after wrapping. Ten here and ten above together mean that no line
    // is broken in two.
    QCOMPARE(about.Memo1->document()->lineCount(), 10);
}

void TestHelpWindows::textBoxes()
{
    Tform3 description(nullptr);
    QVERIFY(description.RichEdit1->isReadOnly());
    QCOMPARE(description.RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(description.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(description.RichEdit1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // OK has the focus when the window opens, as closes() checks, so one press of Tab must reach
    // the text, which can then be scrolled with the keys.
    QCOMPARE(nextTabStop(description.OKButton), description.RichEdit1);
    QVERIFY(description.OKButton->isDefault());

    Tform2 about(nullptr);
    QVERIFY(about.Memo1->isReadOnly());
    QCOMPARE(about.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(about.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(about.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(about.Memo1->palette().color(QPalette::Base).rgb(), colors::clWhite);
    // Tested by itself because a read-only box without this policy would be passed over by Tab.
    QVERIFY(about.Memo1->focusPolicy() & Qt::TabFocus);
    QCOMPARE(nextTabStop(about.OKButton), about.Memo1);
    QVERIFY(about.OKButton->isDefault());
}

void TestHelpWindows::stripPicture()
{
    Tform3 description(nullptr);
    Tform2 about(nullptr);
    // Both windows must show a picture of the same size, unscaled: the label has exactly the size
    // of its pixmap.
    for (const QLabel *strip : {description.Image1, about.Image1}) {
        const QPixmap picture = strip->pixmap();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(54, 285));
        QCOMPARE(strip->size(), picture.size());
    }
    // The about window cuts the strip off at its lower edge.
    QVERIFY(about.Image1->geometry().bottom() > about.height());
}

// Provides main() with the application object, without which no widget can be created.
QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
