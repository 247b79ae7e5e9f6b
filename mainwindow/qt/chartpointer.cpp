/*
 * Turns mouse and key events on the chart into a cursor time and two marks, and paints them into
 * an overlay image. The event filter feeds moveTo and mark; both store the new time, redraw
 * through show and then emit changed, so a listener finds times and picture in step. The state is
 * kept as times, converted to columns only for drawing. Events arrive only between setActive(true)
 * and setActive(false), which also create and drop the overlay.
 */
#include "mainwindow/qt/chartpointer.h"

#include "drawing/chartframe.h"
#include "mainwindow/qt/imageview.h"
#include "tools/chartcursor.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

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
        // A null image takes the overlay away, and the whole chart is repainted to clear its
        // lines.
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
            // moveTo has just left m_time set, so reading it here needs no check.
            mark(*m_time);
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys may carry the keypad modifier, so it is let through; other modifiers leave
        // the key to the chart.
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            break;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            // With no cursor yet, the first arrow press puts it at time 0 without stepping.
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
    // Marks at 1, 2 and then 3 leave 3 as the first and no second.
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
    // Gathers the columns erased and those drawn, so that one repaint covers both.
    QRect changed;
    const auto column = [&](int x) { return QRect(x, 0, 1, m_overlay.height()); };
    for (int x : std::as_const(m_shownColumns)) {
        for (int y = 0; y < m_overlay.height(); ++y)
            m_overlay.setPixel(x, y, 0);
        changed |= column(x);
    }
    m_shownColumns.clear();
    // The cursor's line, the marks over it, as the page draws them.
    const auto draw = [&](std::optional<double> t, Rgb colour, bool dashed) {
        if (!t)
            return;
        // A time off the picture keeps its value but draws no line.
        const int x = chartcursor::xAt(*t);
        if (x < 0 || x >= m_overlay.width())
            return;
        for (int y = 0; y < m_overlay.height(); ++y)
            if (!dashed || chartframe::markCovers(y))
                m_overlay.setPixel(x, y, rgb::argb(colour));
        m_shownColumns.append(x);
        changed |= column(x);
    };
    draw(m_time, colors::cursorLine, false);
    draw(m_first, colors::cursorMark, true);
    draw(m_second, colors::cursorMark, true);
    m_chart.showOverlay(m_overlay, changed);
}
