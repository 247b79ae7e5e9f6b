#include "mainwindow/qt/tform1.h"

#include "drawing/colors.h"
#include "drawing/qt/throughimageeffect.h"
#include "drawing/qt/widgetfonts.h"
#include "help/qt/productinfo.h"
#include "help/qt/tform2.h"
#include "help/qt/tform3.h"
#include "mainwindow/qt/accessiblenames.h"
#include "mainwindow/qt/applicationfontscope.h"
#include "mainwindow/qt/captionbox.h"
#include "mainwindow/qt/charttoolsmenu.h"
#include "mainwindow/qt/errormessage.h"
#include "mainwindow/qt/imageview.h"
#include "mainwindow/qt/menubar.h"
#include "mainwindow/qt/numbertext.h"
#include "mainwindow/qt/radiogroup.h"
#include "mainwindow/qt/valuescrollbar.h"
#include "mainwindow/qt/windowplacement.h"
#include "mainwindow/windowlayout.h"
#include "settings/settingtable.h"
#include "settings/valuelabels.h"
#include "text/catalogue.h"
#include "text/qt/toqstring.h"
#include "text/windowtext.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

QString caption(std::string_view name)
{
    return toQString(windowtext::text(name));
}

QLabel *makeLabel(QWidget *parent, const QString &face, int pixelHeight, const QString &text)
{
    auto *label = new QLabel(displayText(face, text), parent);
    label->setFont(makeFont(face, pixelHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

QLabel *makeLabel(QWidget *parent, LabelFace face, std::string_view name, const QString &text)
{
    const QString arial = QStringLiteral("Arial");
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    const QString symbol = QStringLiteral("Symbol");
    QLabel *label = nullptr;
    switch (face) {
    case LabelFace::Arial12: label = makeLabel(parent, arial, 12, text); break;
    case LabelFace::SansSerif12: label = makeLabel(parent, sansSerif, 12, text); break;
    case LabelFace::SansSerif9: label = makeLabel(parent, sansSerif, 9, text); break;
    case LabelFace::Symbol15: label = makeLabel(parent, symbol, 15, text); break;
    }
    label->setObjectName(toQString(name));
    return label;
}

QScrollBar *makeSlider(QWidget *parent, const SettingDescriptor &setting)
{
    auto *slider = new ValueScrollBar(parent);
    slider->setObjectName(toQString(setting.control));
    slider->setRange(setting.minimum, setting.maximum);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    return slider;
}

RadioGroup *makeChoice(QWidget *parent, const SettingDescriptor &setting)
{
    QStringList items;
    for (const TextKey item : setting.items)
        items.append(toQString(text(item)));
    auto *choice = new RadioGroup(toQString(text(setting.captions.front().text)), items, parent);
    choice->setObjectName(toQString(setting.control));
    return choice;
}

// Moves a value label to a new left edge and shows its new text.
void showValue(QLabel *label, int left, const std::u16string &text)
{
    label->setText(QString::fromStdU16String(text));
    label->adjustSize();
    label->move(left, label->y());
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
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
    area->setFixedSize(windowlayout::form1.clientWidth, windowlayout::form1.clientHeight);
    setCentralWidget(area);
    createControls(area);
    createMenu();
    placeControls();
    m_chartTools = new ChartToolsMenu({*this, m_runCycle, *ui.wykres2, m_chartChanges, [this] { return settings(); }});
    describeSettings();
    describeForScreenReaders(ui);
    ThroughImageEffect::installOnShallowScreen(area);
    ThroughImageEffect::installOnShallowScreen(menuBar());

    ui.Timer1 = new QTimer(this);
    ui.Timer1->setObjectName(QStringLiteral("Timer1"));
    ui.Timer1->setTimerType(Qt::PreciseTimer);
    ui.Timer1->setInterval(tickInterval);
    connect(ui.Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    setFixedSize(windowlayout::form1.clientWidth, windowlayout::form1.clientHeight + menuBar()->sizeHint().height());
    // Where the keyboard goes when the window is activated: where the tab order begins.
    firstInput()->setFocus();
    FormCreate();
}

void TForm1::createControls(QWidget *area)
{
    // Labels and pictures lie below the other controls: create them first,
    // each slider's captions, then its value label with the slider's first
    // value, at its design place.
    const MotionSettings first = defaultSettings();
    for (std::size_t index = 0; index < settingCount; ++index) {
        const SettingDescriptor &setting = settingTable[index];
        if (setting.kind != SettingControl::Slider)
            continue;
        for (const SettingCaption &caption : setting.captions)
            makeLabel(area, caption.face, caption.control, toQString(text(caption.text)));
        m_valueLabels[index] = makeLabel(area, valueLabelFace, setting.valueLabel.control,
                                         toQString(valueText(setting, first, localeDecimalPoint())));
    }

    ui.wykres1 = new ImageView(m_runCycle.wykres1(), area);
    ui.wykres2 = new ImageView(m_runCycle.wykres2(), area);
    ui.wykres2->setAccessibleRole(QAccessible::Chart);

    // Then the windowed controls, each later one above the earlier ones: the
    // choices, then the sliders.
    const auto tabOrder = windowlayout::settingsInTabOrder();
    for (const std::size_t index : tabOrder) {
        const SettingDescriptor &setting = settingTable[index];
        if (setting.kind == SettingControl::Choice)
            m_settingControls[index] = makeChoice(area, setting);
    }
    for (const std::size_t index : tabOrder) {
        const SettingDescriptor &setting = settingTable[index];
        if (setting.kind == SettingControl::Slider)
            m_settingControls[index] = makeSlider(area, setting);
    }
    nameSettingControls(area);

    createCaptions(area);

    QWidget *previous = nullptr;
    const auto follows = [&previous](QWidget *next) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (const std::size_t index : tabOrder) {
        if (auto *choice = qobject_cast<RadioGroup *>(m_settingControls[index])) {
            for (int item = 0; item <= settingTable[index].maximum - settingTable[index].minimum; ++item)
                follows(choice->item(item));
        } else {
            follows(m_settingControls[index]);
        }
    }
    for (QWidget *caption : {ui.Memo1, ui.Memo2, ui.Memo3, ui.Memo4})
        follows(caption);
    // Tab and a click give the chart the keyboard, for its menu and its cursor.
    // Last in the tab order, as it is read: after the caption boxes. Created
    // before the inputs, the chart would already follow the last caption box
    // round the window, so Qt would leave it where it is, first for Tab into
    // a window with no focus: it is taken out of its place first.
    ui.wykres2->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(ui.tlumienie, ui.wykres2);
    QWidget::setTabOrder(ui.Memo4, ui.wykres2);

    for (std::size_t index = 0; index < settingCount; ++index) {
        const SettingDescriptor &setting = settingTable[index];
        const auto changed = [this, &setting] { settingChanged(setting); };
        if (auto *choice = qobject_cast<RadioGroup *>(m_settingControls[index]))
            connect(choice, &RadioGroup::clicked, this, changed);
        else
            connect(static_cast<QScrollBar *>(m_settingControls[index]), &QScrollBar::valueChanged, this, changed);
    }
}

// The controls the tests and the window's helpers reach by name.
void TForm1::nameSettingControls(QWidget *area)
{
    const auto named = [area](std::string_view name) {
        return area->findChild<QWidget *>(toQString(name), Qt::FindDirectChildrenOnly);
    };
    ui.Label2 = static_cast<QLabel *>(named("Label2"));
    ui.lwah = static_cast<QLabel *>(named("lwah"));
    ui.Label8 = static_cast<QLabel *>(named("Label8"));
    ui.Label6 = static_cast<QLabel *>(named("Label6"));
    ui.theta = static_cast<QLabel *>(named("theta"));
    ui.Label7 = static_cast<QLabel *>(named("Label7"));
    ui.Label1 = static_cast<QLabel *>(named("Label1"));
    ui.beta = static_cast<QLabel *>(named("beta"));
    ui.Label3 = static_cast<QLabel *>(named("Label3"));
    ui.Label4 = static_cast<QLabel *>(named("Label4"));
    ui.opcje1 = static_cast<RadioGroup *>(named("opcje1"));
    ui.tlumienie = static_cast<QScrollBar *>(named("tlumienie"));
    ui.dlugosc = static_cast<QScrollBar *>(named("dlugosc"));
    ui.wychyl = static_cast<QScrollBar *>(named("wychyl"));
}

void TForm1::createCaptions(QWidget *area)
{
    const QString symbol = QStringLiteral("Symbol");
    const QFont symbol14 = makeFont(symbol, 14);
    const QFont windowFont = font();
    const ApplicationFontScope builtInWindowFont(windowFont);
    ui.Memo1 = new CaptionBox(displayText(symbol, caption("Memo1")), symbol14, area);
    ui.Memo2 = new CaptionBox(caption("Memo2"), windowFont, area);
    ui.Memo3 = new CaptionBox(displayText(symbol, caption("Memo3")), symbol14, area);
    ui.Memo4 = new CaptionBox(caption("Memo4"), windowFont, area);
}

void TForm1::createMenu()
{
    setMenuBar(new MenuBar(this));
    QMenuBar *bar = menuBar();
    ui.Start1 = bar->addAction(caption("Start1"), this, &TForm1::Start1Click);
    ui.Wyczy1 = bar->addAction(caption("Wyczy1"), this, &TForm1::Wyczy1Click);
    ui.Pauza1 = bar->addAction(caption("Pauza1"), this, &TForm1::Pauza1Click);
    ui.Kontynuacja1 = bar->addAction(caption("Kontynuacja1"), this, &TForm1::Kontynuacja1Click);
    ui.Koniec1 = bar->addAction(caption("Koniec1"), this, &TForm1::Koniec1Click);
    ui.Pomoc1 = bar->addMenu(caption("Pomoc1"));
    ui.Opisprogramu1 = ui.Pomoc1->addAction(caption("Opisprogramu1"), this, &TForm1::Opisprogramu1Click);
    ui.Oprogramie1 = ui.Pomoc1->addAction(caption("Oprogramie1"), this, &TForm1::Oprogramie1Click);
}

void TForm1::placeControls()
{
    for (const auto &[name, control] : ui.named())
        control->setObjectName(toQString(name));
    for (const ControlPlace &entry : windowlayout::form1.controls) {
        auto *control = centralWidget()->findChild<QWidget *>(toQString(entry.name), Qt::FindDirectChildrenOnly);
        const Rect &place = entry.place;
        if (place.isEmpty()) {
            control->move(place.x(), place.y());
            control->adjustSize();
        } else {
            control->setGeometry(place.x(), place.y(), place.width(), place.height());
        }
    }
}

void TForm1::describeSettings()
{
    const MotionSettings now = settings();
    for (std::size_t index = 0; index < settingCount; ++index) {
        const SettingDescriptor &setting = settingTable[index];
        if (setting.kind == SettingControl::Slider)
            describeControl(*m_settingControls[index], setting.describe(setting, now, localeDecimalPoint()));
    }
}

void TForm1::FormCreate()
{
    placeOnScreen(*this);
    show();
    rys_tlo();
    rys_1();
}

MotionSettings TForm1::settings() const
{
    MotionSettings settings{};
    for (std::size_t index = 0; index < settingCount; ++index) {
        QWidget *control = m_settingControls[index];
        const auto *choice = qobject_cast<const RadioGroup *>(control);
        settings.*settingTable[index].field = choice != nullptr ? choice->itemIndex() + settingTable[index].minimum
                                                                : static_cast<QScrollBar *>(control)->value();
    }
    return settings;
}

void TForm1::opcje1Click()
{
    settingChanged(*findSetting("ruch"));
}

// Each value label whose text the change alters shows its new text, the
// changed slider's label moving with its thumb; the pendulum follows the
// settings it is drawn with.
void TForm1::settingChanged(const SettingDescriptor &changed)
{
    const MotionSettings now = settings();
    for (std::size_t index = 0; index < settingCount; ++index) {
        const SettingDescriptor &setting = settingTable[index];
        QLabel *label = m_valueLabels[index];
        if (label == nullptr)
            continue;
        const ValueLabel shown = valueLabel(setting, &changed, now, label->x(), localeDecimalPoint());
        if (&setting == &changed || label->text() != QString::fromStdU16String(shown.text)) {
            showValue(label, shown.left, shown.text);
            describeControl(*m_settingControls[index], setting.describe(setting, now, localeDecimalPoint()));
        }
    }
    if (changed.redrawsPendulum)
        rys_1();
}

void TForm1::applyRunState()
{
    if (m_runCycle.state() == shownRunState)
        return;
    shownRunState = m_runCycle.state();
    const EnabledControls enabled = m_runCycle.enabled();
    setInputsEnabled(enabled.inputs);
    for (const ControlSwitch &entry : controlSwitches) {
        if (auto *command = findChild<QAction *>(toQString(entry.control)))
            command->setEnabled(enabled.*entry.enabledBy);
    }
    // The menu bar drops its current entry when entries change; while it has
    // the keyboard it keeps one, the first, as F10 gives.
    if (menuBar()->hasFocus() && menuBar()->activeAction() == nullptr)
        menuBar()->setActiveAction(ui.Start1);
    // QTimer::start() restarts a running timer, which would put off the next tick.
    if (!enabled.timer)
        ui.Timer1->stop();
    else if (!ui.Timer1->isActive())
        ui.Timer1->start();
}

void TForm1::setInputsEnabled(bool enabled)
{
    QList<QWidget *> inputs;
    for (const ControlSwitch &entry : controlSwitches) {
        if (entry.enabledBy == &EnabledControls::inputs)
            inputs.append(centralWidget()->findChild<QWidget *>(toQString(entry.control)));
    }
    // Qt would pass the focus of a disabled input on to the next caption box,
    // whose text cursor then blinks all through the run; the window keeps it
    // instead, also while another window is active, and hands it back after.
    QWidget *focus = focusWidget();
    // While the menu bar has the keyboard, as when a run is started from it,
    // the input the bar took it from is the one to come back to.
    if (auto *bar = qobject_cast<MenuBar *>(menuBar()); bar != nullptr && focus == bar)
        focus = bar->keyboardReturnsTo();
    if (!enabled && std::any_of(inputs.begin(), inputs.end(),
                                [focus](QWidget *input) { return input == focus || input->isAncestorOf(focus); })) {
        inputBeforeRun = focus;
        setFocus();
    }
    for (QWidget *input : inputs)
        input->setEnabled(enabled);
    if (enabled && focusWidget() == this)
        inputAfterRun()->setFocus();
}

QWidget *TForm1::firstInput() const
{
    return centralWidget()->findChild<QWidget *>(toQString(windowlayout::firstInput), Qt::FindDirectChildrenOnly);
}

QWidget *TForm1::inputAfterRun() const
{
    return inputBeforeRun ? inputBeforeRun.get() : firstInput();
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

void TForm1::Start1Click()
{
    if (m_runCycle.start() == StartOutcome::Refused)
        showErrorMessage(toQString(text(TextKey::RefusedStart)));
    applyRunState();
    m_chartChanges.announce();
}

void TForm1::Wyczy1Click()
{
    m_runCycle.clear(settings());
    ui.wykres1->showChanges();
    ui.wykres2->showChanges();
    applyRunState();
    m_chartChanges.announce();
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

void TForm1::Koniec1Click()
{
    QCoreApplication::exit(1);
}

void TForm1::Opisprogramu1Click()
{
    Tform3 window(this);
    window.exec();
}

void TForm1::Oprogramie1Click()
{
    Tform2 window(this);
    window.exec();
}

void TForm1::Timer1Timer()
{
    m_runCycle.tick(settings());
    ui.wykres1->showChanges();
    ui.wykres2->showChanges();
    applyRunState();
    m_chartChanges.announce();
}

void TForm1::rys_1()
{
    m_runCycle.rys_1(settings());
    ui.wykres1->showChanges();
    applyRunState();
}

void TForm1::rys_tlo()
{
    m_runCycle.rys_tlo();
    ui.wykres2->showChanges();
    m_chartChanges.announce();
}
