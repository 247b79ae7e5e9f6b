/*
 * Builds the main window and ties its controls, menu and timer to the run cycle in m_runCycle. The
 * run commands and the timer share one path: they call the run cycle, let the image views show
 * what changed where pictures are touched, and end in applyRunState, which brings the inputs, the
 * menu entries and Timer1 in line with the new state. During a run the ticks of Timer1 carry it
 * forward with the settings read from the controls. The window holds the keyboard focus while the
 * inputs are disabled and hands it back afterwards.
 */
#include "tform1.h"

#include "accessiblenames.h"
#include "applicationfontscope.h"
#include "captionbox.h"
#include "colors.h"
#include "errormessage.h"
#include "widgetfonts.h"
#include "imageview.h"
#include "menubar.h"
#include "numbertext.h"
#include "productinfo.h"
#include "radiogroup.h"
#include "runtexts.h"
#include "sliderranges.h"
#include "toqstring.h"
#include "tform2.h"
#include "tform3.h"
#include "throughimageeffect.h"
#include "valuelabels.h"
#include "valuescrollbar.h"
#include "windowplacement.h"
#include "windowtext.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

TForm1 *Form1 = nullptr;
Tform2 *form2 = nullptr;
Tform3 *form3 = nullptr;

namespace {

constexpr int clientWidth = 632;
constexpr int clientHeight = 434;

QString caption(std::string_view name)
{
    return toQString(windowtext::text(name));
}

// The label is sized last, because adjustSize measures the text in the font set before it.
QLabel *makeLabel(QWidget *parent, const QString &face, int pixelHeight, const QString &text,
                  int left, int top)
{
    auto *label = new QLabel(displayText(face, text), parent);
    label->setFont(makeFont(face, pixelHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The page step equals the arrow step, so a click beside the thumb also moves by one unit.
QScrollBar *makeSlider(QWidget *parent, const SliderRange &range, int left, int top)
{
    auto *slider = new ValueScrollBar(parent);
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setGeometry(left, top, 150, 15);
    return slider;
}

// Moves a value label to a new left edge and shows its new text.
void showValue(QLabel *label, int left, const std::u16string &text)
{
    label->setText(QString::fromStdU16String(text));
    label->adjustSize();
    label->move(left, label->y());
}

} // namespace

// The order of the steps counts: the menu must exist before its bar gets an effect and its height
// is added to the window, and FormCreate comes last because it shows the window and draws into the
// views made by createControls.
TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    Form1 = this;
    setWindowTitle(productinfo::programTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(makeFont(QStringLiteral("Arial"), 12));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(colors::clBtnFace));
    colours.setColor(QPalette::Button, QColor::fromRgb(colors::clBtnFace));
    setPalette(colours);

    auto *area = new QWidget(this);
    area->setFixedSize(clientWidth, clientHeight);
    setCentralWidget(area);
    createControls(area);
    describeForScreenReaders(*this);
    createMenu();
    ThroughImageEffect::installOnShallowScreen(area);
    ThroughImageEffect::installOnShallowScreen(menuBar());

    Timer1 = new QTimer(this);
    // Qt's default coarse timer may stray by 5 percent of the interval. The timer is only prepared
    // here; applyRunState starts it.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(tickInterval);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    setFixedSize(clientWidth, clientHeight + menuBar()->sizeHint().height());
    // Where the keyboard goes when the window is activated: where the tab order begins.
    tlumienie->setFocus();
    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

// Creates the controls from bottom to top, since Qt stacks a later sibling above an earlier one.
// The connections come at the very end: setRange lifts dlugosc from 0 to 5 and wychyl from 0 to 15
// during the build, and handlers called then would use controls not yet created.
void TForm1::createControls(QWidget *area)
{
    const QString arial = QStringLiteral("Arial");
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QString symbol = QStringLiteral("Symbol");

    // Labels and pictures lie below the other controls: create them first.
    Label2 = makeLabel(area, arial, 12, caption("Label2"), 276, 28);
    // The value labels start with the sliders' first values at their design places.
    const QString firstLength = toQString(lengthLabel(sliderranges::dlugosc.minimum, localeDecimalPoint()).text);
    const QString firstAmplitude = toQString(amplitudeLabel(sliderranges::wychyl.minimum, localeDecimalPoint()).text);
    const QString firstDamping = toQString(dampingText(sliderranges::tlumienie.minimum, 0, localeDecimalPoint()));
    lwah = makeLabel(area, sansSerif, 12, firstLength, 416, 44);
    Label8 = makeLabel(area, arial, 12, caption("Label8"), 300, 70);
    Label6 = makeLabel(area, sansSerif, 12, caption("Label6"), 362, 70);
    theta = makeLabel(area, sansSerif, 12, firstAmplitude, 416, 84);
    Label7 = makeLabel(area, arial, 12, caption("Label7"), 292, 110);
    Label1 = makeLabel(area, symbol, 15, caption("Label1"), 348, 108);
    beta = makeLabel(area, symbol, 15, caption("beta"), 362, 108);
    beta->setFixedSize(37, 28);
    // Lies within beta's 37 by 28 box at (362, 108) and shows above it because it is created
    // later.
    Label3 = makeLabel(area, sansSerif, 9, caption("Label3"), 376, 116);
    Label3->setFixedSize(6, 13);
    Label4 = makeLabel(area, sansSerif, 12, firstDamping, 418, 124);

    wykres1 = new ImageView(m_runCycle.wykres1(), area);
    wykres1->move(26, 156);
    wykres2 = new ImageView(m_runCycle.wykres2(), area);
    wykres2->setAccessibleRole(QAccessible::Chart);
    wykres2->move(208, 165);

    // Then the windowed controls, each later one above the earlier ones.
    opcje1 = new RadioGroup(caption("opcje1"), {caption("opcje1_0"), caption("opcje1_1")}, area);
    opcje1->setGeometry(16, 32, 241, 73);
    tlumienie = makeSlider(area, sliderranges::tlumienie, 400, 108);
    dlugosc = makeSlider(area, sliderranges::dlugosc, 400, 28);
    wychyl = makeSlider(area, sliderranges::wychyl, 400, 68);

    createCaptions(area);

    // Each call puts its second widget right after its first, so the chain is built from front to
    // back.
    QWidget::setTabOrder(tlumienie, dlugosc);
    QWidget::setTabOrder(dlugosc, wychyl);
    QWidget::setTabOrder(wychyl, opcje1->item(0));
    QWidget::setTabOrder(opcje1->item(0), opcje1->item(1));
    QWidget::setTabOrder(opcje1->item(1), Memo1);
    QWidget::setTabOrder(Memo1, Memo2);
    QWidget::setTabOrder(Memo2, Memo3);
    QWidget::setTabOrder(Memo3, Memo4);

    connect(dlugosc, &QScrollBar::valueChanged, this, &TForm1::dlugoscChange);
    connect(wychyl, &QScrollBar::valueChanged, this, &TForm1::wychylChange);
    connect(tlumienie, &QScrollBar::valueChanged, this, &TForm1::tlumienieChange);
    connect(opcje1, &RadioGroup::clicked, this, &TForm1::opcje1Click);
}

// Has to run after opcje1 is created, as the boxes lie over its rectangle. Their own order matters
// too: Memo2 at (234, 86) overlaps the corner of Memo1, which reaches to (244, 93), and Memo4
// overlaps Memo3 likewise.
void TForm1::createCaptions(QWidget *area)
{
    const QString symbol = QStringLiteral("Symbol");
    const QFont symbol14 = makeFont(symbol, 14);
    const QFont windowFont = font();
    const ApplicationFontScope builtInWindowFont(windowFont);
    Memo1 = new CaptionBox(displayText(symbol, caption("Memo1")), symbol14, area);
    Memo1->setGeometry(198, 76, 46, 17);
    Memo2 = new CaptionBox(caption("Memo2"), windowFont, area);
    Memo2->setGeometry(234, 86, 9, 17);
    Memo3 = new CaptionBox(displayText(symbol, caption("Memo3")), symbol14, area);
    Memo3->setGeometry(198, 52, 51, 17);
    Memo4 = new CaptionBox(caption("Memo4"), windowFont, area);
    Memo4->setGeometry(234, 62, 9, 17);
}

void TForm1::createMenu()
{
    // Set before menuBar() is called, which would otherwise create a plain QMenuBar;
    // setInputsEnabled needs this type to learn where the keyboard came from.
    setMenuBar(new MenuBar(this));
    QMenuBar *bar = menuBar();
    Start1 = bar->addAction(caption("Start1"), this, &TForm1::Start1Click);
    Wyczy1 = bar->addAction(caption("Wyczy1"), this, &TForm1::Wyczy1Click);
    Pauza1 = bar->addAction(caption("Pauza1"), this, &TForm1::Pauza1Click);
    Kontynuacja1 = bar->addAction(caption("Kontynuacja1"), this, &TForm1::Kontynuacja1Click);
    Koniec1 = bar->addAction(caption("Koniec1"), this, &TForm1::Koniec1Click);
    Pomoc1 = bar->addMenu(caption("Pomoc1"));
    Opisprogramu1 = Pomoc1->addAction(caption("Opisprogramu1"), this, &TForm1::Opisprogramu1Click);
    Oprogramie1 = Pomoc1->addAction(caption("Oprogramie1"), this, &TForm1::Oprogramie1Click);
}

void TForm1::FormCreate()
{
    placeOnScreen(*this);
    show();
    rys_tlo();
    rys_1();
}

// The values follow the order of the fields in MotionSettings. All are ints, so the compiler would
// not notice two of them swapped.
MotionSettings TForm1::settings() const
{
    return MotionSettings{dlugosc->value(), wychyl->value(), tlumienie->value(), opcje1->itemIndex()};
}

void TForm1::dlugoscChange()
{
    const ValueLabel shown = lengthLabel(dlugosc->value(), localeDecimalPoint());
    showValue(lwah, shown.left, shown.text);
    describeLengthSlider(*dlugosc);
    rys_1();
}

void TForm1::wychylChange()
{
    const ValueLabel shown = amplitudeLabel(wychyl->value(), localeDecimalPoint());
    showValue(theta, shown.left, shown.text);
    describeAmplitudeSlider(*wychyl);
    rys_1();
}

void TForm1::tlumienieChange()
{
    showDamping(dampingLabelLeft(tlumienie->value()));
}

// The kind of motion changes the text but not the slider, so the label keeps its left edge;
// tlumienieChange computes a new one.
void TForm1::opcje1Click()
{
    showDamping(Label4->x());
}

void TForm1::showDamping(int left)
{
    const int M = opcje1->itemIndex();
    showValue(Label4, left, dampingText(tlumienie->value(), M, localeDecimalPoint()));
    describeDampingSlider(*tlumienie, M);
}

// Returns at once while the state is the one already shown, so an ordinary tick leaves menu, focus
// and timer alone. Code that makes the run cycle change state must call this afterwards, or the
// controls and Timer1 stay as they were.
void TForm1::applyRunState()
{
    if (m_runCycle.state() == shownRunState)
        return;
    shownRunState = m_runCycle.state();
    const EnabledControls enabled = m_runCycle.enabled();
    setInputsEnabled(enabled.inputs);
    Start1->setEnabled(enabled.startAndClear);
    Wyczy1->setEnabled(enabled.startAndClear);
    Pauza1->setEnabled(enabled.pauseAndResume);
    Kontynuacja1->setEnabled(enabled.pauseAndResume);
    // The menu bar drops its current entry when entries change; while it has
    // the keyboard it keeps one, the first, as F10 gives.
    if (menuBar()->hasFocus() && menuBar()->activeAction() == nullptr)
        menuBar()->setActiveAction(Start1);
    // QTimer::start() restarts a running timer, which would put off the next tick.
    if (!enabled.timer)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

// When disabling, the focus moves to the window before the inputs go; when enabling, the inputs
// come first, since a disabled widget cannot take the focus.
void TForm1::setInputsEnabled(bool enabled)
{
    const QList<QWidget *> inputs{dlugosc, tlumienie, wychyl, opcje1};
    // Qt would pass the focus of a disabled input on to the next caption box,
    // whose text cursor then blinks all through the run; the window keeps it
    // instead, also while another window is active, and hands it back after.
    QWidget *focus = focusWidget();
    // While the menu bar has the keyboard, as when a run is started from it,
    // the input the bar took it from is the one to come back to.
    if (auto *bar = qobject_cast<MenuBar *>(menuBar()); bar != nullptr && focus == bar)
        focus = bar->keyboardReturnsTo();
    // isAncestorOf covers a radio button inside opcje1, which holds the focus instead of the
    // group.
    if (!enabled && std::any_of(inputs.begin(), inputs.end(),
                                [focus](QWidget *input) { return input == focus || input->isAncestorOf(focus); })) {
        inputBeforeRun = focus;
        setFocus();
    }
    for (QWidget *input : inputs)
        input->setEnabled(enabled);
    // If the focus has meanwhile gone elsewhere, as to a caption box, it stays there.
    if (enabled && focusWidget() == this)
        inputAfterRun()->setFocus();
}

// The QPointer is null until a run has taken the focus from an input, and again if that widget is
// deleted; tlumienie, first in the tab order, then stands in.
QWidget *TForm1::inputAfterRun() const
{
    return inputBeforeRun ? inputBeforeRun.get() : tlumienie;
}

// The window itself holds the keyboard only while a run has the inputs
// disabled. Given it at any other time, as by the menu bar entered during a run
// and left after it, the window passes it on to the input that had it.
void TForm1::focusInEvent(QFocusEvent *event)
{
    QMainWindow::focusInEvent(event);
    if (m_runCycle.enabled().inputs)
        inputAfterRun()->setFocus(event->reason());
}

// No settings are passed here, as each tick hands over the current ones.
void TForm1::Start1Click()
{
    if (m_runCycle.start() == StartOutcome::Refused)
        showErrorMessage(toQString(runtexts::refusedStart));
    applyRunState();
}

void TForm1::Wyczy1Click()
{
    m_runCycle.clear(settings());
    wykres1->showChanges();
    wykres2->showChanges();
    applyRunState();
}

void TForm1::Pauza1Click()
{
    m_runCycle.pause();
    applyRunState();
}

void TForm1::Kontynuacja1Click()
{
    m_runCycle.resume();
    applyRunState();
}

// Ends the event loop with 1 as the result of exec(), without sending the window a close event.
void TForm1::Koniec1Click()
{
    QCoreApplication::exit(1);
}

// form3 points to a local object, so it is cleared as soon as exec returns, before the window goes
// out of scope.
void TForm1::Opisprogramu1Click()
{
    Tform3 window(this);
    form3 = &window;
    window.exec();
    form3 = nullptr;
}

void TForm1::Oprogramie1Click()
{
    Tform2 window(this);
    form2 = &window;
    window.exec();
    form2 = nullptr;
}

// One step of the run. If the tick leads to a state without the timer, applyRunState stops Timer1
// here.
void TForm1::Timer1Timer()
{
    m_runCycle.tick(settings());
    wykres1->showChanges();
    wykres2->showChanges();
    applyRunState();
}

void TForm1::koniec()
{
    m_runCycle.koniec();
    applyRunState();
}

// Unlike rys_2 and rys_tlo this ends in applyRunState, so that a state changed by the call reaches
// the controls.
void TForm1::rys_1()
{
    m_runCycle.rys_1(settings());
    wykres1->showChanges();
    applyRunState();
}

void TForm1::rys_2()
{
    m_runCycle.rys_2();
    wykres2->showChanges();
}

void TForm1::rys_tlo()
{
    m_runCycle.rys_tlo();
    wykres2->showChanges();
}
