#include "mainwindow/qt/measurementswindow.h"

#include "mainwindow/qt/chartpointer.h"
#include "mainwindow/qt/windowplacement.h"
#include "run/runcycle.h"
#include "text/qt/toqstring.h"
#include "tools/chartcursor.h"
#include "tools/measurementtable.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The least room the window takes, on however small a screen.
constexpr QSize leastSize(360, 240);

// The window manager's frame round a shown top-level window.
QMargins frameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

MeasurementsWindow::MeasurementsWindow(const ChartSubject &subject, const QKeySequence &openKey)
    : QWidget(&subject.window, Qt::Window)
    , m_subject(subject)
    , m_pointer(new ChartPointer(subject.chart, this))
    , m_noRuns(new QLabel(toQString(text(TextKey::NoRuns)), this))
    , m_table(new TextTableView(this))
    , m_readout(new QLabel(this))
    , m_interval(new QLabel(this))
{
    setObjectName(QStringLiteral("Pomiary"));
    setWindowTitle(toQString(text(TextKey::MeasurementsTitle)));
    m_table->setObjectName(QStringLiteral("PomiaryTabela"));
    m_table->setAccessibleName(toQString(text(TextKey::MeasurementsTitle)));
    auto *copy = new QAction(toQString(text(TextKey::CopyCells)), m_table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &MeasurementsWindow::copySelection);
    m_table->addAction(copy);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_readout->setObjectName(QStringLiteral("PomiaryKursor"));
    m_interval->setObjectName(QStringLiteral("PomiaryOdstep"));
    for (QLabel *label : {m_noRuns, m_readout, m_interval}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setWordWrap(true);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_noRuns);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_readout);
    layout->addWidget(m_interval);
    resize(560, 440);

    auto *closing = new QAction(this);
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W), openKey});
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);

    connect(m_pointer, &ChartPointer::changed, this, &MeasurementsWindow::showCursor);
}

QString MeasurementsWindow::readoutText() const
{
    return m_readout->text();
}

QString MeasurementsWindow::intervalText() const
{
    return m_interval->text();
}

void MeasurementsWindow::open()
{
    // The first time beside the main window, after that where the user left it.
    if (!m_placed) {
        ensurePolished();
        fillTable();
        // Sized for the lines under the table as they will read.
        showCursor();
        layout()->activate();
        placeBesideForm();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void MeasurementsWindow::copySelection() const
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

bool MeasurementsWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    const QEvent::Type type = event->type();
    // A window manager that leaves the window where it asked to be sends no
    // move, and may activate it before framing it; its first paint on the
    // screen comes after the frame. Placed again after the paint, not in it.
    const bool told = type == QEvent::Move || type == QEvent::WindowActivate || type == QEvent::Paint;
    if (m_frameUnseen && told && frameGeometry() != geometry()) {
        m_frameUnseen = false;
        if (!keepsClear(frameGeometry()))
            QMetaObject::invokeMethod(this, &MeasurementsWindow::placeBesideForm, Qt::QueuedConnection);
    }
    return handled;
}

void MeasurementsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    connect(&m_subject.changes, &ChartChanges::changed, this, &MeasurementsWindow::chartChanged, Qt::UniqueConnection);
    m_pointer->setActive(true);
    chartChanged();
}

void MeasurementsWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimised, the window still follows the chart, to be right when restored.
    if (isMinimized())
        return;
    disconnect(&m_subject.changes, &ChartChanges::changed, this, &MeasurementsWindow::chartChanged);
    m_pointer->setActive(false);
}

void MeasurementsWindow::chartChanged()
{
    if (m_measurements.update(m_subject.runCycle.chartRuns()) || !m_filled)
        fillTable();
    showCursor();
}

void MeasurementsWindow::fillTable()
{
    const ChartRuns &runs = m_subject.runCycle.chartRuns();
    m_filled = true;
    const TextTable &table = m_measurements.table();
    m_noRuns->setVisible(runs.empty());

    const bool reshaped =
        m_table->columnCount() != int(table.columnHeaders.size()) || m_table->rowCount() != int(table.rows.size());
    m_table->setTable(table);
    if (reshaped) {
        // A new trace's column: the window grows to show it where it was if
        // it still keeps clear of the main window there, else it goes beside it again.
        if (m_placed) {
            const QSize wanted = wantedSize();
            const QMargins frame = frameMargins(*this);
            if (keepsClear(QRect(frameGeometry().topLeft(), wanted.grownBy(frame))))
                resize(wanted);
            else
                placeBesideForm();
        }
    }
}

void MeasurementsWindow::showCursor()
{
    const ChartPointer &pointer = *m_pointer;
    const std::optional<double> t = pointer.time();
    const ShownCursor shown{t, pointer.firstMark(), pointer.secondMark(),
                            t ? m_subject.runCycle.chartRuns().revision() : 0};
    if (shown == m_shownCursor)
        return;
    m_shownCursor = shown;
    m_readout->setText(t ? toQString(chartcursor::readout(m_subject.runCycle.chartRuns(), *t, catalogue().decimalSeparator))
                         : toQString(text(TextKey::CursorHint)));
    const std::u16string interval =
        chartcursor::interval(pointer.firstMark(), pointer.secondMark(), catalogue().decimalSeparator);
    m_interval->setText(interval.empty() ? toQString(text(TextKey::IntervalHint)) : toQString(interval));
}

void MeasurementsWindow::placeBesideForm()
{
    // Before it is first framed the window takes the main window's frame as its own.
    const bool framed = isVisible() && frameGeometry() != geometry();
    const QMargins frame = frameMargins(framed ? static_cast<const QWidget &>(*this) : m_subject.window);
    m_frameUnseen = !framed;
    const QRect form = m_subject.window.frameGeometry();
    const CompanionPlace place = companionPlace(m_subject.window.screen()->availableGeometry(), form,
                                                wantedSize().grownBy(frame), leastSize.grownBy(frame));
    if (place.main != form.topLeft())
        m_subject.window.move(place.main);
    // The contents' place, not move(): Qt moves an unframed window's contents
    // to the point given, so its frame, once put round, would cover the main window.
    setGeometry(place.companion.marginsRemoved(frame));
}

bool MeasurementsWindow::keepsClear(const QRect &frame) const
{
    return m_subject.window.screen()->availableGeometry().contains(frame) && !frame.intersects(m_subject.window.frameGeometry());
}

QSize MeasurementsWindow::wantedSize() const
{
    // Room for a vertical scroll bar, should the window be too low for all the rows.
    const QSize table = m_table->contentSize() + QSize(m_table->verticalScrollBar()->sizeHint().width(), 0);
    const int width = table.width();
    const int height = table.height();
    // The window's own margins and lines around the table, as the layout will
    // set them: before the first show the table has no size of its own yet.
    const QMargins margins = layout()->contentsMargins();
    QSize wanted(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
    for (const QLabel *label : {m_noRuns, m_readout, m_interval}) {
        if (label->isHidden())
            continue;
        wanted.rheight() += layout()->spacing() + labelHeight(*label, width);
    }
    return wanted.expandedTo(leastSize);
}

int MeasurementsWindow::labelHeight(const QLabel &label, int width) const
{
    const auto known = m_labelHeights.find(&label);
    if (known != m_labelHeights.end() && known->second.width == width && known->second.text == label.text()
        && known->second.font == label.font())
        return known->second.height;
    const int forWidth = label.heightForWidth(width);
    const int height = forWidth > 0 ? forWidth : label.sizeHint().height();
    m_labelHeights[&label] = {label.text(), label.font(), width, height};
    return height;
}
