#include "mainwindow/qt/chartpointer.h"

#include "mainwindow/qt/imageview.h"
#include "tools/chartcursor.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The lines run through the plot's frame, rows 20 to 199.
constexpr int firstRow = 20;
constexpr int lastRow = 199;

double timeUnder(const QMouseEvent &event)
{
    return chartcursor::timeAt(event.position().x());
}

} // namespace

ChartPointer::ChartPointer(ImageView &chart, QObject *parent)
    : QObject(parent)
    , m_chart(chart)
{
}

void ChartPointer::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    m_chart.setMouseTracking(active);
    if (active) {
        m_chart.installEventFilter(this);
        m_overlay = QImage(m_chart.canvas().width(), m_chart.canvas().height(), QImage::Format_ARGB32_Premultiplied);
        m_overlay.fill(Qt::transparent);
    } else {
        m_chart.removeEventFilter(this);
        m_time.reset();
        m_first.reset();
        m_second.reset();
        m_chart.showOverlay(QImage(), m_chart.rect());
        m_overlay = QImage();
        m_shownColumns.clear();
    }
    emit changed();
}

bool ChartPointer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        moveTo(timeUnder(*static_cast<QMouseEvent *>(event)));
        break;
    case QEvent::MouseButtonPress: {
        const auto *click = static_cast<QMouseEvent *>(event);
        if (click->button() == Qt::LeftButton) {
            moveTo(timeUnder(*click));
            mark(*m_time);
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            break;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            const double from = m_time.value_or(0);
            moveTo(m_time ? chartcursor::step(from, key->key() == Qt::Key_Left ? -1 : 1) : from);
            return true;
        }
        if (key->key() == Qt::Key_Space && m_time) {
            mark(*m_time);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChartPointer::moveTo(double t)
{
    if (m_time == t)
        return;
    m_time = t;
    show();
    emit changed();
}

void ChartPointer::mark(double t)
{
    if (!m_first || m_second) {
        m_first = t;
        m_second.reset();
    } else {
        m_second = t;
    }
    show();
    emit changed();
}

void ChartPointer::show()
{
    QRect changed;
    const auto column = [&](int x) { return QRect(x, firstRow, 1, lastRow - firstRow + 1); };
    for (int x : std::as_const(m_shownColumns)) {
        for (int y = firstRow; y <= lastRow; ++y)
            m_overlay.setPixel(x, y, 0);
        changed |= column(x);
    }
    m_shownColumns.clear();
    // The marks solid, the cursor dotted over them.
    const auto draw = [&](std::optional<double> t, int every) {
        if (!t)
            return;
        const int x = chartcursor::xAt(*t);
        if (x < 0 || x >= m_overlay.width())
            return;
        for (int y = firstRow; y <= lastRow; y += every)
            m_overlay.setPixel(x, y, colour);
        m_shownColumns.append(x);
        changed |= column(x);
    };
    draw(m_first, 1);
    draw(m_second, 1);
    draw(m_time, 2);
    m_chart.showOverlay(m_overlay, changed);
}
