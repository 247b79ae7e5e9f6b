/*
 * Exercises the application's main window end to end: its frame, control placement, captions,
 * input limits, menu, tab order, sliders, value labels and pendulum drawing. Qt Test runs
 * initTestCase() once, to check that the process really uses the expected decimal separator, then
 * wraps each test or data row in init() and cleanup(), so that each starts from a newly built
 * form. A slot whose name ends in _data fills a table, and the slot of the same name without the
 * suffix fetches one row per run. Most tests act through widgets or slots, then compare text,
 * geometry or canvas pixels; two check number formatting without touching the form.
 */
#include <QTest>

#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/numbertext.h"
#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/tform1.h"
#include "mainwindow/windowlayout.h"
#include "settings/valuelabels.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>

#include <clocale>
#include <memory>

// Private slots are found through the meta-object, so a new test only has to be declared in this
// section. A helper that isn't a test belongs outside it, as local() does, or Qt Test would treat
// it as a test.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void controlGeometry();
    void captionsShowGreekLetters();
    void pasteWithEmptyClipboard_data();
    void pasteWithEmptyClipboard();
    void pasteIsCutToMaxLength_data();
    void pasteIsCutToMaxLength();
    void typingStopsAtMaxLength();
    void menuAndTimerAtStartUp();
    void tabAndStackingOrder();
    void sliders();

    void numberText_data();
    void numberText();
    void numberTextUsesLocaleSeparator();
    void dampingLabel_data();
    void dampingLabel();

    void valueLabelsFollowSliders_data();
    void valueLabelsFollowSliders();
    void unmovedLabelsKeepDesignPosition();
    void kindOfMotionRelabelsDamping();
    void dampingSliderNeverRedrawsPendulum();
    void lengthAndAmplitudeRedrawPendulum();

private:
    // A number text as the user's locale shows it: the point replaced by its separator.
    QString local(QString text) const { return text.replace(u'.', decimalPoint); }

    // Built in init() and released in cleanup(). Changes made to sliders, captions or the kind of
    // motion in one test or row therefore do not reach the next.
    std::unique_ptr<TForm1> form;
    // Set once in initTestCase() and used by local(). With "," here, local("0.5") gives "0,5";
    // with the default "." the text comes back unchanged.
    QString decimalPoint;
};

void TestMainWindow::initTestCase()
{
    // Run again under a real locale with another separator; the C library must
    // really use it there, or that run would prove nothing.
    decimalPoint = qEnvironmentVariable("OSCILORA_TEST_DECIMAL_POINT", QStringLiteral("."));
    // A failure here ends the run before the other tests, so they are not reported against the
    // wrong separator.
    QVERIFY2(QString::fromLocal8Bit(std::localeconv()->decimal_point) == decimalPoint,
             "the locale of this run is not installed (scripts/setup.sh test generates it)");
}

void TestMainWindow::init()
{
    // The start-up state that many tests rely on comes from this constructor alone: sliders at 5,
    // 15 and 0, the first kind of motion selected, the timer stopped.
    form = std::make_unique<TForm1>();
}

void TestMainWindow::cleanup()
{
    // Destroys the form before the next init(). Without this, the assignment there would construct
    // the new form while the old one still existed.
    form.reset();
}

void TestMainWindow::windowFrame()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Oscilora"));
    QCOMPARE(form->centralWidget()->size(), QSize(632, 434));
    // The client area begins directly under the menu bar, so control coordinates count from there
    // and not from the top of the window.
    QCOMPARE(form->centralWidget()->y(), form->menuBar()->height());
    // Equal limits mean that the user cannot resize the window, which goes with the missing
    // maximize button below.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    // init() only constructs the form and does not call show(), so this holds only if construction
    // itself makes the window visible.
    QVERIFY(form->isVisible());
    QCOMPARE(form->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(form->font().pixelSize(), 12);
}

// Every control of the layout table at its place on the client area; one sized
// to its text where the table gives no size.
void TestMainWindow::controlGeometry()
{
    // Ties the layout table to the literal 632 by 434 checked in windowFrame(): changing one
    // without the other fails one of the two tests.
    QCOMPARE(form->centralWidget()->size(), QSize(windowlayout::form1.clientWidth, windowlayout::form1.clientHeight));
    for (const ControlPlace &entry : windowlayout::form1.controls) {
        // The length is passed explicitly, so the conversion does not depend on a terminating zero
        // after the name.
        const QString name = QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
        // The lookup goes by objectName, so each control must carry its table name and be an
        // immediate child of the central widget. A widget nested deeper would not be found.
        auto *control = form->centralWidget()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        // Must come before the uses of control below: on failure it leaves the test, so a null
        // pointer is not dereferenced, and it reports which name is missing.
        QVERIFY2(control != nullptr, qPrintable(name));
        const Rect &place = entry.place;
        QCOMPARE(control->pos(), QPoint(place.x(), place.y()));
        if (place.isEmpty())
            QCOMPARE(control->size(), control->sizeHint());
        else
            QCOMPARE(control->size(), QSize(place.width(), place.height()));
    }
}

void TestMainWindow::captionsShowGreekLetters()
{
    QCOMPARE(form->controls().Memo3->toPlainText(), QStringLiteral("β < ω"));
    QCOMPARE(form->controls().Memo1->toPlainText(), QStringLiteral("β > ω"));
    QCOMPARE(form->controls().Memo2->toPlainText(), QStringLiteral("0"));
    QCOMPARE(form->controls().Memo4->toPlainText(), QStringLiteral("0"));
    QCOMPARE(form->controls().Label1->text(), QStringLiteral("[β"));
    QCOMPARE(form->controls().beta->text(), QStringLiteral("/ω  ]"));
    QCOMPARE(form->controls().Label3->text(), QStringLiteral("0"));
    QCOMPARE(form->controls().Label2->text(), QStringLiteral("długość wahadła [m]"));
    QCOMPARE(form->controls().opcje1->title(), QStringLiteral("Ruch"));
    QCOMPARE(form->controls().opcje1->item(0)->text(), QStringLiteral("drgający tłumiony"));
    QCOMPARE(form->controls().opcje1->item(1)->text(), QStringLiteral("pełzający (aperiodyczny)"));
    QCOMPARE(form->controls().opcje1->itemIndex(), 0);
    QCOMPARE(form->controls().Memo3->font().pixelSize(), 14);
    QCOMPARE(form->controls().beta->font().pixelSize(), 15);
    QCOMPARE(form->controls().Label3->font().pixelSize(), 9);
    QVERIFY(!form->controls().Memo3->isReadOnly());
    QCOMPARE(form->controls().Memo3->frameShape(), QFrame::NoFrame);
}

void TestMainWindow::pasteWithEmptyClipboard_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addRow("Ctrl+V") << Qt::Key_V << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::addRow("Shift+Insert") << Qt::Key_Insert << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// Pasting from a source without formats must leave the caption as it was. Both key combinations
// are tried, and the clipboard takes ownership of the QMimeData object.
void TestMainWindow::pasteWithEmptyClipboard()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // What an X clipboard that nobody owns hands over: a source with no formats.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    const QString caption = form->controls().Memo1->toPlainText();
    QTest::keyClick(form->controls().Memo1, key, modifiers);
    QCOMPARE(form->controls().Memo1->toPlainText(), caption);
}

void TestMainWindow::pasteIsCutToMaxLength_data()
{
    QTest::addColumn<bool>("overCaption");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    // The box already holds "0", one character, so an appended paste may add at most maxLength - 1
    // more.
    const int room = CaptionBox::maxLength - 1;
    const QString megabyte(1 << 20, u'x');
    QTest::addRow("1 MB after the caption") << false << megabyte << "0" + QString(room, u'x');
    QTest::addRow("1 MB over the whole caption")
        << true << megabyte << QString(CaptionBox::maxLength, u'x');
    QTest::addRow("a short paste whole") << false << "abc" << "0abc";
    // U+1F600 takes two UTF-16 units; the cut would fall between them.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The paste is room - 1 letters plus a pair of two units, one unit more than fits. Keeping
    // only the first half would leave an invalid character, so the whole pair is dropped and the
    // box ends one unit short of maxLength.
    QTest::addRow("a surrogate pair at the cut left out")
        << false << QString(room - 1, u'y') + pair << "0" + QString(room - 1, u'y');
}

void TestMainWindow::pasteIsCutToMaxLength()
{
    QFETCH(bool, overCaption);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    // The narrow subscript box, where a long line costs most.
    CaptionBox *box = form->controls().Memo2;
    // Guards the row data, whose expected texts and room are worked out from this one-character
    // start.
    QCOMPARE(box->toPlainText(), QStringLiteral("0"));
    // Selecting everything makes the paste replace the "0", so the full maxLength is available;
    // otherwise the cursor goes to the end and the paste is appended.
    if (overCaption)
        box->selectAll();
    else
        box->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), expected);
}

void TestMainWindow::typingStopsAtMaxLength()
{
    CaptionBox *box = form->controls().Memo4;
    const QString full(CaptionBox::maxLength, u'x');
    box->setPlainText(full);
    box->moveCursor(QTextCursor::End);
    // Delivers text as an input method does, by a commit event instead of key presses. The limit
    // has to hold on this route as well as for typed keys.
    const auto commit = [box](const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    };

    // The box is full, so a letter, a line break and a committed text must each leave it
    // unchanged.
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Return);
    commit(QStringLiteral("ab"));
    QCOMPARE(box->toPlainText(), full);

    // Backspace frees one place. Of the committed "ab" only the "a" fits, so the text is cut to
    // the room left and not refused as a whole.
    QTest::keyClick(box, Qt::Key_Backspace);
    commit(QStringLiteral("ab"));
    QCOMPARE(box->toPlainText(), full.left(CaptionBox::maxLength - 1) + u'a');

    // Typing over a selection replaces it.
    box->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    QTest::keyClick(box, Qt::Key_B);
    QCOMPARE(box->toPlainText(), full.left(CaptionBox::maxLength - 1) + u'b');
}

void TestMainWindow::menuAndTimerAtStartUp()
{
    const QList<QAction *> bar = form->menuBar()->actions();
    QStringList captions;
    for (QAction *entry : bar) {
        captions << entry->text();
        QVERIFY(entry->isEnabled());
    }
    // Comparing the whole list checks number and order too, which makes the fixed indexes 0 to 5
    // below meaningful.
    QCOMPARE(captions, (QStringList{"Start", "Wyczyść", "Pauza", "Kontynuacja", "Koniec", "Pomoc"}));
    for (int i = 0; i < 5; ++i)
        QVERIFY2(!bar.at(i)->menu(), "commands sit on the bar itself");
    QCOMPARE(bar.at(5)->menu(), form->controls().Pomoc1);
    QCOMPARE(form->controls().Pomoc1->actions(), (QList<QAction *>{form->controls().Opisprogramu1, form->controls().Oprogramie1}));
    QCOMPARE(form->controls().Opisprogramu1->text(), QStringLiteral("Opis programu"));
    QCOMPARE(form->controls().Oprogramie1->text(), QStringLiteral("O programie"));

    QCOMPARE(form->controls().Timer1->interval(), 30);
    QCOMPARE(form->controls().Timer1->timerType(), Qt::PreciseTimer);
    // The timer is set up but must not run until a command starts it.
    QVERIFY(!form->controls().Timer1->isActive());
}

void TestMainWindow::tabAndStackingOrder()
{
    // The two radio buttons are listed separately, so each is expected to be a tab stop of its
    // own.
    const QList<QWidget *> tabOrder{form->controls().tlumienie, form->controls().dlugosc, form->controls().wychyl, form->controls().opcje1->item(0),
                                    form->controls().opcje1->item(1), form->controls().Memo1, form->controls().Memo2, form->controls().Memo3,
                                    form->controls().Memo4};
    // What Tab reaches next: the following widget in the chain that takes Tab focus.
    auto nextTabStop = [](QWidget *w) {
        // The step comes before the test, so the starting widget is not returned at once. The
        // focus chain is circular and also holds labels and containers, which the condition skips
        // along with hidden widgets.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()));
        return w;
    };
    for (int i = 0; i + 1 < tabOrder.size(); ++i)
        QCOMPARE(nextTabStop(tabOrder.at(i)), tabOrder.at(i + 1));
    // nextTabStop() returns only widgets that take Tab focus, but the first entry is just its
    // starting point; this loop covers that one too.
    for (QWidget *w : tabOrder)
        QVERIFY(w->focusPolicy() & Qt::TabFocus);

    // Children are painted in list order: later ones lie above.
    const QObjectList children = form->centralWidget()->children();
    // A larger index means painted later, hence nearer the viewer.
    auto level = [&](QWidget *w) { return children.indexOf(w); };
    const QList<QWidget *> windowed{form->controls().opcje1, form->controls().tlumienie, form->controls().dlugosc, form->controls().wychyl,
                                    form->controls().Memo1, form->controls().Memo2, form->controls().Memo3, form->controls().Memo4};
    for (int i = 0; i + 1 < windowed.size(); ++i)
        QVERIFY(level(windowed.at(i)) < level(windowed.at(i + 1)));
    // The casts give the braced list a single element type; pointers to different widget classes
    // would not deduce one.
    for (QWidget *below : {static_cast<QWidget *>(form->controls().Label4), static_cast<QWidget *>(form->controls().wykres1),
                           static_cast<QWidget *>(form->controls().wykres2)})
        QVERIFY(level(below) < level(form->controls().opcje1));
    QVERIFY(level(form->controls().beta) < level(form->controls().Label3));
}

void TestMainWindow::sliders()
{
    // Positions are whole numbers, and the labels scale them: 5 to 15 reads as 0.5 to 1.5 for the
    // length, 0 to 100 as 0 to 1 for damped motion, while the amplitude is shown as it stands.
    const struct { QScrollBar *bar; int minimum, maximum, position; } expected[] = {
        {form->controls().dlugosc, 5, 15, 5}, {form->controls().wychyl, 15, 25, 15}, {form->controls().tlumienie, 0, 100, 0}};
    for (const auto &e : expected) {
        QCOMPARE(e.bar->orientation(), Qt::Horizontal);
        QCOMPARE(e.bar->minimum(), e.minimum);
        QCOMPARE(e.bar->maximum(), e.maximum);
        QCOMPARE(e.bar->value(), e.position);
        QCOMPARE(e.bar->singleStep(), 1);
        QCOMPARE(e.bar->pageStep(), 1);
    }
}

void TestMainWindow::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("length 0.5") << 0.5 << "0.5";
    QTest::addRow("length 1.5") << 1.5 << "1.5";
    QTest::addRow("length 0.7 (not exact in binary)") << 7 / 10.0 << "0.7";
    QTest::addRow("whole amplitude") << 15.0 << "15";
    QTest::addRow("damping 0.35") << 35 / 100.0 << "0.35";
    QTest::addRow("damping 0.07") << 7 / 100.0 << "0.07";
    // The creeping value for slider position 35: 3 * 35 + 200 = 305, divided by 100.
    QTest::addRow("creeping 3.05") << (3 * 35 + 200) / 100.0 << "3.05";
    QTest::addRow("creeping 2") << 2.0 << "2";
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("negative") << -1.25 << "-1.25";
    QTest::addRow("15 significant digits") << 1.0 / 3 << "0.333333333333333";
    QTest::addRow("tiny, no exponent") << 0.00001 << "0.00001";
}

void TestMainWindow::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    QCOMPARE(::numberText(value), local(text));
}

void TestMainWindow::numberTextUsesLocaleSeparator()
{
    // A default-constructed QLocale is a copy of the current default, kept here for restoring.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QString polish = ::numberText(0.35);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the Polish default in force for later tests.
    QLocale::setDefault(saved);
    QCOMPARE(polish, QStringLiteral("0,35"));
}

// beta / omega0 as Label4 shows it, for each kind of motion.
void TestMainWindow::dampingLabel_data()
{
    // The expected texts hold a literal comma, since the test passes the separator to valueText()
    // itself; the locale of the run plays no part. For creeping motion at 33 the value is (3 * 33
    // + 200) / 100 = 2.99.
    QTest::addColumn<int>("tlumienie");
    QTest::addColumn<int>("ruch");
    QTest::addColumn<QString>("text");
    QTest::addRow("no damping") << 0 << 0 << "0";
    QTest::addRow("0.07") << 7 << 0 << "0,07";
    QTest::addRow("0.35") << 35 << 0 << "0,35";
    QTest::addRow("critical") << 100 << 0 << "1";
    QTest::addRow("creeping, least") << 0 << 1 << "2";
    QTest::addRow("creeping 2.99") << 33 << 1 << "2,99";
    QTest::addRow("creeping 3.05") << 35 << 1 << "3,05";
    QTest::addRow("creeping, most") << 100 << 1 << "5";
}

void TestMainWindow::dampingLabel()
{
    QFETCH(int, tlumienie);
    QFETCH(int, ruch);
    QFETCH(QString, text);
    // The fields run length, amplitude, damping, kind of motion. The first two are just the
    // sliders' start-up positions; only the last two vary by row.
    const MotionSettings settings{5, 15, tlumienie, ruch};
    QCOMPARE(QString::fromStdU16String(valueText(*findSetting("tlumienie"), settings, u',')), text);
}

void TestMainWindow::valueLabelsFollowSliders_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("kind");
    // The left edge grows with the slider. Length and amplitude labels move 10 pixels a step from
    // 408 at the minimum, so length 10 gives 408 + 5 * 10 = 458; the damping label moves one pixel
    // a step from 424, so 35 gives 459.
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("text");

    QTest::addRow("length one step") << "dlugosc" << 6 << 0 << 418 << "0.6";
    QTest::addRow("length 1.0") << "dlugosc" << 10 << 0 << 458 << "1";
    QTest::addRow("length 1.5") << "dlugosc" << 15 << 0 << 508 << "1.5";
    QTest::addRow("length back to 0.5") << "dlugosc" << 5 << 0 << 408 << "0.5";
    QTest::addRow("amplitude one step") << "wychyl" << 16 << 0 << 418 << "16";
    QTest::addRow("amplitude 20") << "wychyl" << 20 << 0 << 458 << "20";
    QTest::addRow("amplitude 25") << "wychyl" << 25 << 0 << 508 << "25";
    QTest::addRow("damping one step, damped") << "tlumienie" << 1 << 0 << 425 << "0.01";
    QTest::addRow("damping 35, damped") << "tlumienie" << 35 << 0 << 459 << "0.35";
    QTest::addRow("damping 100, damped") << "tlumienie" << 100 << 0 << 524 << "1";
    QTest::addRow("damping one step, creeping") << "tlumienie" << 1 << 1 << 425 << "2.03";
    QTest::addRow("damping 35, creeping") << "tlumienie" << 35 << 1 << 459 << "3.05";
    QTest::addRow("damping 100, creeping") << "tlumienie" << 100 << 1 << 524 << "5";
}

void TestMainWindow::valueLabelsFollowSliders()
{
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(int, kind);
    QFETCH(int, left);
    QFETCH(QString, text);

    // Chosen before the slider moves, because the damping text depends on the kind: position 35
    // reads 0.35 when damped and 3.05 when creeping.
    form->controls().opcje1->item(kind)->click();
    const std::map<QString, std::pair<QScrollBar *, QLabel *>> pairs{
        {"dlugosc", {form->controls().dlugosc, form->controls().lwah}},
        {"wychyl", {form->controls().wychyl, form->controls().theta}},
        {"tlumienie", {form->controls().tlumienie, form->controls().Label4}}};
    const auto [bar, label] = pairs.at(slider);
    // Taken before the move, since the label may shift only sideways.
    const int top = label->y();
    // setValue() with the current value emits no signal, so the bar is first sent to an end where
    // it is not. In the row that returns the length to 5, it goes 5, 15, 5 and the label lands on
    // 408; setting 5 directly would have left it at its design position.
    bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
    bar->setValue(position);
    QCOMPARE(label->text(), local(text));
    QCOMPARE(label->pos(), QPoint(left, top));
    // The label must grow or shrink with its text, for example from "1" to "1.5".
    QCOMPARE(label->size(), label->sizeHint());
}

void TestMainWindow::unmovedLabelsKeepDesignPosition()
{
    // The formula would put them at 408 and 424; until a slider moves they stay put.
    QCOMPARE(form->controls().lwah->pos(), QPoint(416, 44));
    QCOMPARE(form->controls().theta->pos(), QPoint(416, 84));
    QCOMPARE(form->controls().Label4->pos(), QPoint(418, 124));
    // The start-up length is shown like every later one, with the locale's separator.
    QCOMPARE(form->controls().lwah->text(), local(QStringLiteral("0.5")));
    // Only the length label may react: it moves to 408 + 10 = 418, while the other two keep their
    // design positions.
    form->controls().dlugosc->setValue(6);
    QCOMPARE(form->controls().lwah->x(), 418);
    QCOMPARE(form->controls().theta->x(), 416);
    QCOMPARE(form->controls().Label4->x(), 418);
}

void TestMainWindow::kindOfMotionRelabelsDamping()
{
    QCOMPARE(form->controls().Label4->text(), QStringLiteral("0"));
    // copy() gives the snapshot pixels of its own, so later drawing on the canvas cannot change
    // the reference image.
    const QImage pendulum = canvasImage(form->controls().wykres1->canvas()).copy();
    // Switching the kind changes the text from 0 to (0 + 200) / 100 = 2 but leaves the label where
    // it is; only a slider move shifts it.
    form->controls().opcje1->item(1)->click();
    QCOMPARE(form->controls().Label4->text(), QStringLiteral("2"));
    QCOMPARE(form->controls().Label4->pos(), QPoint(418, 124));
    form->controls().opcje1->item(0)->click();
    QCOMPARE(form->controls().Label4->text(), QStringLiteral("0"));

    // Moving the slider places the label at 424 + 10 = 434. The switch to creeping then changes
    // just the text, to (3 * 10 + 200) / 100 = 2.3.
    form->controls().tlumienie->setValue(10);
    form->controls().opcje1->item(1)->click();
    QCOMPARE(form->controls().Label4->text(), local(QStringLiteral("2.3")));
    QCOMPARE(form->controls().Label4->x(), 434);
    QCOMPARE(canvasImage(form->controls().wykres1->canvas()), pendulum);
}

void TestMainWindow::dampingSliderNeverRedrawsPendulum()
{
    // Ticks with the timer on and the inputs enabled, then stopped: a redraw
    // would now show the pendulum swung away from full amplitude.
    form->Kontynuacja1Click();
    // Calling the slot directly advances the motion by nine ticks without waiting for the 30 ms
    // timer.
    for (int tick = 0; tick < 9; ++tick)
        form->Timer1Timer();
    form->Pauza1Click();
    const QImage pendulum = canvasImage(form->controls().wykres1->canvas()).copy();
    // Each position differs from the one before, starting from 0, so each call really emits a
    // change.
    for (int T : {1, 50, 100})
        form->controls().tlumienie->setValue(T);
    QCOMPARE(canvasImage(form->controls().wykres1->canvas()), pendulum);
}

void TestMainWindow::lengthAndAmplitudeRedrawPendulum()
{
    const QImage startUp = canvasImage(form->controls().wykres1->canvas()).copy();
    form->controls().dlugosc->setValue(15);
    const QImage longer = canvasImage(form->controls().wykres1->canvas()).copy();
    QVERIFY(longer != startUp);
    form->controls().wychyl->setValue(25);
    // Compared with the image taken after the length change, not the start-up one, so the
    // difference must come from the amplitude alone.
    QVERIFY(canvasImage(form->controls().wykres1->canvas()) != longer);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
