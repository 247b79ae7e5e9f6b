#include <QTest>

#include "captionbox.h"
#include "imageview.h"
#include "numbertext.h"
#include "radiogroup.h"
#include "runstate.h"
#include "tform1.h"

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

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void controlGeometry_data();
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

    void valueLabelsFollowSliders_data();
    void valueLabelsFollowSliders();
    void unmovedLabelsKeepDesignPosition();
    void kindOfMotionRelabelsDamping();
    void dampingSliderNeverRedrawsPendulum();
    void lengthAndAmplitudeRedrawPendulum();

private:
    // A number text as the user's locale shows it: the point replaced by its separator.
    QString local(QString text) const { return text.replace(u'.', decimalPoint); }

    std::unique_ptr<TForm1> form;
    QString decimalPoint;
};

void TestMainWindow::initTestCase()
{
    // Run again under a real locale with another separator; the C library must
    // really use it there, or that run would prove nothing.
    decimalPoint = qEnvironmentVariable("OSCILORA_TEST_DECIMAL_POINT", QStringLiteral("."));
    QVERIFY2(QString::fromLocal8Bit(std::localeconv()->decimal_point) == decimalPoint,
             "the locale of this run is not installed (scripts/setup.sh test generates it)");
}

void TestMainWindow::init()
{
    czas = 0;
    przebieg = 0;
    form = std::make_unique<TForm1>();
}

void TestMainWindow::cleanup()
{
    form.reset();
}

void TestMainWindow::windowFrame()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Oscilora"));
    QCOMPARE(form->centralWidget()->size(), QSize(632, 434));
    QCOMPARE(form->centralWidget()->y(), form->menuBar()->height());
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->isVisible());
    QCOMPARE(form->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(form->font().pixelSize(), 12);
}

void TestMainWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");  // width/height 0: sized to its text

    QTest::addRow("opcje1") << "opcje1" << QRect(16, 32, 241, 73);
    QTest::addRow("Memo3") << "Memo3" << QRect(198, 52, 51, 17);
    QTest::addRow("Memo4") << "Memo4" << QRect(234, 62, 9, 17);
    QTest::addRow("Memo1") << "Memo1" << QRect(198, 76, 46, 17);
    QTest::addRow("Memo2") << "Memo2" << QRect(234, 86, 9, 17);
    QTest::addRow("Label2") << "Label2" << QRect(276, 28, 0, 0);
    QTest::addRow("dlugosc") << "dlugosc" << QRect(400, 28, 150, 15);
    QTest::addRow("lwah") << "lwah" << QRect(416, 44, 0, 0);
    QTest::addRow("Label8") << "Label8" << QRect(300, 70, 0, 0);
    QTest::addRow("Label6") << "Label6" << QRect(362, 70, 0, 0);
    QTest::addRow("wychyl") << "wychyl" << QRect(400, 68, 150, 15);
    QTest::addRow("theta") << "theta" << QRect(416, 84, 0, 0);
    QTest::addRow("Label7") << "Label7" << QRect(292, 110, 0, 0);
    QTest::addRow("Label1") << "Label1" << QRect(348, 108, 0, 0);
    QTest::addRow("beta") << "beta" << QRect(362, 108, 37, 28);
    QTest::addRow("Label3") << "Label3" << QRect(376, 116, 6, 13);
    QTest::addRow("tlumienie") << "tlumienie" << QRect(400, 108, 150, 15);
    QTest::addRow("Label4") << "Label4" << QRect(418, 124, 0, 0);
    QTest::addRow("wykres1") << "wykres1" << QRect(26, 156, 160, 240);
    QTest::addRow("wykres2") << "wykres2" << QRect(208, 165, 400, 250);
}

void TestMainWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);

    const std::map<QString, QWidget *> controls{
        {"opcje1", form->opcje1}, {"Memo1", form->Memo1}, {"Memo2", form->Memo2},
        {"Memo3", form->Memo3}, {"Memo4", form->Memo4}, {"Label1", form->Label1},
        {"Label2", form->Label2}, {"Label3", form->Label3}, {"Label4", form->Label4},
        {"Label6", form->Label6}, {"Label7", form->Label7}, {"Label8", form->Label8},
        {"lwah", form->lwah}, {"theta", form->theta}, {"beta", form->beta},
        {"dlugosc", form->dlugosc}, {"wychyl", form->wychyl}, {"tlumienie", form->tlumienie},
        {"wykres1", form->wykres1}, {"wykres2", form->wykres2}};
    QWidget *control = controls.at(name);
    QCOMPARE(control->parentWidget(), form->centralWidget());
    QCOMPARE(control->pos(), expected.topLeft());
    if (expected.width() > 0)
        QCOMPARE(control->size(), expected.size());
    else
        QCOMPARE(control->size(), control->sizeHint());
}

void TestMainWindow::captionsShowGreekLetters()
{
    QCOMPARE(form->Memo3->toPlainText(), QStringLiteral("β < ω"));
    QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("β > ω"));
    QCOMPARE(form->Memo2->toPlainText(), QStringLiteral("0"));
    QCOMPARE(form->Memo4->toPlainText(), QStringLiteral("0"));
    QCOMPARE(form->Label1->text(), QStringLiteral("[β"));
    QCOMPARE(form->beta->text(), QStringLiteral("/ω  ]"));
    QCOMPARE(form->Label3->text(), QStringLiteral("0"));
    QCOMPARE(form->Label2->text(), QStringLiteral("długość wahadła [m]"));
    QCOMPARE(form->opcje1->title(), QStringLiteral("Ruch"));
    QCOMPARE(form->opcje1->item(0)->text(), QStringLiteral("drgający tłumiony"));
    QCOMPARE(form->opcje1->item(1)->text(), QStringLiteral("pełzający (aperiodyczny)"));
    QCOMPARE(form->opcje1->itemIndex(), 0);
    QCOMPARE(form->Memo3->font().pixelSize(), 14);
    QCOMPARE(form->beta->font().pixelSize(), 15);
    QCOMPARE(form->Label3->font().pixelSize(), 9);
    QVERIFY(!form->Memo3->isReadOnly());
    QCOMPARE(form->Memo3->frameShape(), QFrame::NoFrame);
}

void TestMainWindow::pasteWithEmptyClipboard_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addRow("Ctrl+V") << Qt::Key_V << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::addRow("Shift+Insert") << Qt::Key_Insert << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestMainWindow::pasteWithEmptyClipboard()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // What an X clipboard that nobody owns hands over: a source with no formats.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    const QString caption = form->Memo1->toPlainText();
    QTest::keyClick(form->Memo1, key, modifiers);
    QCOMPARE(form->Memo1->toPlainText(), caption);
}

void TestMainWindow::pasteIsCutToMaxLength_data()
{
    QTest::addColumn<bool>("overCaption");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    const int room = CaptionBox::maxLength - 1;
    const QString megabyte(1 << 20, u'x');
    QTest::addRow("1 MB after the caption") << false << megabyte << "0" + QString(room, u'x');
    QTest::addRow("1 MB over the whole caption")
        << true << megabyte << QString(CaptionBox::maxLength, u'x');
    QTest::addRow("a short paste whole") << false << "abc" << "0abc";
    // U+1F600 takes two UTF-16 units; the cut would fall between them.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::addRow("a surrogate pair at the cut left out")
        << false << QString(room - 1, u'y') + pair << "0" + QString(room - 1, u'y');
}

void TestMainWindow::pasteIsCutToMaxLength()
{
    QFETCH(bool, overCaption);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    // The narrow subscript box, where a long line costs most.
    CaptionBox *box = form->Memo2;
    QCOMPARE(box->toPlainText(), QStringLiteral("0"));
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
    CaptionBox *box = form->Memo4;
    const QString full(CaptionBox::maxLength, u'x');
    box->setPlainText(full);
    box->moveCursor(QTextCursor::End);
    const auto commit = [box](const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    };

    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Return);
    commit(QStringLiteral("ab"));
    QCOMPARE(box->toPlainText(), full);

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
    QCOMPARE(captions, (QStringList{"Start", "Wyczyść", "Pauza", "Kontynuacja", "Koniec", "Pomoc"}));
    for (int i = 0; i < 5; ++i)
        QVERIFY2(!bar.at(i)->menu(), "commands sit on the bar itself");
    QCOMPARE(bar.at(5)->menu(), form->Pomoc1);
    QCOMPARE(form->Pomoc1->actions(), (QList<QAction *>{form->Opisprogramu1, form->Oprogramie1}));
    QCOMPARE(form->Opisprogramu1->text(), QStringLiteral("Opis programu"));
    QCOMPARE(form->Oprogramie1->text(), QStringLiteral("O programie"));

    QCOMPARE(form->Timer1->interval(), 30);
    QCOMPARE(form->Timer1->timerType(), Qt::PreciseTimer);
    QVERIFY(!form->Timer1->isActive());
}

void TestMainWindow::tabAndStackingOrder()
{
    const QList<QWidget *> tabOrder{form->tlumienie, form->dlugosc, form->wychyl, form->opcje1->item(0),
                                    form->opcje1->item(1), form->Memo1, form->Memo2, form->Memo3,
                                    form->Memo4};
    // What Tab reaches next: the following widget in the chain that takes Tab focus.
    auto nextTabStop = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()));
        return w;
    };
    for (int i = 0; i + 1 < tabOrder.size(); ++i)
        QCOMPARE(nextTabStop(tabOrder.at(i)), tabOrder.at(i + 1));
    for (QWidget *w : tabOrder)
        QVERIFY(w->focusPolicy() & Qt::TabFocus);

    // Children are painted in list order: later ones lie above.
    const QObjectList children = form->centralWidget()->children();
    auto level = [&](QWidget *w) { return children.indexOf(w); };
    const QList<QWidget *> windowed{form->opcje1, form->tlumienie, form->dlugosc, form->wychyl,
                                    form->Memo1, form->Memo2, form->Memo3, form->Memo4};
    for (int i = 0; i + 1 < windowed.size(); ++i)
        QVERIFY(level(windowed.at(i)) < level(windowed.at(i + 1)));
    for (QWidget *below : {static_cast<QWidget *>(form->Label4), static_cast<QWidget *>(form->wykres1),
                           static_cast<QWidget *>(form->wykres2)})
        QVERIFY(level(below) < level(form->opcje1));
    QVERIFY(level(form->beta) < level(form->Label3));
}

void TestMainWindow::sliders()
{
    const struct { QScrollBar *bar; int minimum, maximum, position; } expected[] = {
        {form->dlugosc, 5, 15, 5}, {form->wychyl, 15, 25, 15}, {form->tlumienie, 0, 100, 0}};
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
    QCOMPARE(::numberText(value), local(text));
}

void TestMainWindow::numberTextUsesLocaleSeparator()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QString polish = ::numberText(0.35);
    QLocale::setDefault(saved);
    QCOMPARE(polish, QStringLiteral("0,35"));
}

void TestMainWindow::valueLabelsFollowSliders_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("kind");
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

    form->opcje1->item(kind)->click();
    const std::map<QString, std::pair<QScrollBar *, QLabel *>> pairs{
        {"dlugosc", {form->dlugosc, form->lwah}},
        {"wychyl", {form->wychyl, form->theta}},
        {"tlumienie", {form->tlumienie, form->Label4}}};
    const auto [bar, label] = pairs.at(slider);
    const int top = label->y();
    bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
    bar->setValue(position);
    QCOMPARE(label->text(), local(text));
    QCOMPARE(label->pos(), QPoint(left, top));
    QCOMPARE(label->size(), label->sizeHint());
}

void TestMainWindow::unmovedLabelsKeepDesignPosition()
{
    // The formula would put them at 408 and 424; until a slider moves they stay put.
    QCOMPARE(form->lwah->pos(), QPoint(416, 44));
    QCOMPARE(form->theta->pos(), QPoint(416, 84));
    QCOMPARE(form->Label4->pos(), QPoint(418, 124));
    // The start-up length is shown like every later one, with the locale's separator.
    QCOMPARE(form->lwah->text(), local(QStringLiteral("0.5")));
    form->dlugosc->setValue(6);
    QCOMPARE(form->lwah->x(), 418);
    QCOMPARE(form->theta->x(), 416);
    QCOMPARE(form->Label4->x(), 418);
}

void TestMainWindow::kindOfMotionRelabelsDamping()
{
    QCOMPARE(form->Label4->text(), QStringLiteral("0"));
    const QImage pendulum = canvasImage(form->wykres1->canvas()).copy();
    form->opcje1->item(1)->click();
    QCOMPARE(form->Label4->text(), QStringLiteral("2"));
    QCOMPARE(form->Label4->pos(), QPoint(418, 124));
    form->opcje1->item(0)->click();
    QCOMPARE(form->Label4->text(), QStringLiteral("0"));

    form->tlumienie->setValue(10);
    form->opcje1->item(1)->click();
    QCOMPARE(form->Label4->text(), local(QStringLiteral("2.3")));
    QCOMPARE(form->Label4->x(), 434);
    QCOMPARE(canvasImage(form->wykres1->canvas()), pendulum);
}

void TestMainWindow::dampingSliderNeverRedrawsPendulum()
{
    czas = 0.5;  // a redraw would now show the pendulum swung away from full amplitude
    const QImage pendulum = canvasImage(form->wykres1->canvas()).copy();
    for (int T : {1, 50, 100})
        form->tlumienie->setValue(T);
    QCOMPARE(canvasImage(form->wykres1->canvas()), pendulum);
}

void TestMainWindow::lengthAndAmplitudeRedrawPendulum()
{
    const QImage startUp = canvasImage(form->wykres1->canvas()).copy();
    form->dlugosc->setValue(15);
    const QImage longer = canvasImage(form->wykres1->canvas()).copy();
    QVERIFY(longer != startUp);
    form->wychyl->setValue(25);
    QVERIFY(canvasImage(form->wykres1->canvas()) != longer);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
