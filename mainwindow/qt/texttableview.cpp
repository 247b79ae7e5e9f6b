#include "mainwindow/qt/texttableview.h"

#include "help/qt/toqstring.h"
#include "mainwindow/qt/widgetaccessibility.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <set>

namespace {

// Room on either side of a text, and the widest a column grows (a longer
// text is cut short with "…").
constexpr int padding = 6;
constexpr int widestColumn = 260;

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

QString shownCellText(const QString &text)
{
    // About what the widest column shows of the list.
    constexpr qsizetype longest = 40;
    return text.size() <= longest ? text : text.left(longest - 1) + u'…';
}

TextTableView::TextTableView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    installWidgetAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Every paint fills what it was asked to paint.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    layOut(true);
}

TextTableView::ShownText TextTableView::laidOut(const QString &text, bool bold) const
{
    const int room = widestColumn - 2 * padding;
    // Most texts need no shaping: each character has its own glyph in the
    // font, placed after the one before it.
    const QRawFont &raw = bold ? m_rawBoldFont : m_rawFont;
    QList<quint32> glyphs = raw.glyphIndexesForString(text + u'…');
    if (!glyphs.contains(0)) {
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(advances.size());
        qreal x = 0;
        for (const QPointF &advance : advances) {
            positions.append(QPointF(x, raw.ascent()));
            x += advance.x();
        }
        // Without the "…" added last, or with it after as much as fits.
        const qreal ellipsis = advances.constLast().x();
        qsizetype kept = glyphs.size() - 1;
        qreal width = x - ellipsis;
        if (width > room) {
            while (kept > 0 && positions[kept].x() + ellipsis > room)
                --kept;
            glyphs[kept] = glyphs.constLast();
            width = positions[kept].x() + ellipsis;
            ++kept;
        }
        glyphs.resize(kept);
        positions.resize(kept);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        return {{run}, qCeil(width)};
    }
    // Else laid out by the toolkit, with other fonts for missing characters,
    // cut short with "…" if too wide.
    const QFont face = bold ? boldFont(font()) : font();
    const auto layOutLine = [&](const QString &line) {
        QTextLayout layout(line, face);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine only = layout.createLine();
        only.setLineWidth(room);
        layout.endLayout();
        return ShownText{layout.glyphRuns(), qCeil(only.naturalTextWidth())};
    };
    const ShownText whole = layOutLine(text);
    return whole.width <= room ? whole : layOutLine(QFontMetrics(face).elidedText(text, Qt::ElideRight, room));
}

QString TextTableView::wholeText(int row, int column) const
{
    const auto &cells = m_table.rows[size_t(row)].cells;
    return size_t(column) < cells.size() ? toQString(cells[size_t(column)]) : QString();
}

QString TextTableView::cellText(int row, int column) const
{
    return shownCellText(wholeText(row, column));
}

void TextTableView::setTable(const TextTable &table)
{
    const bool reshaped = table.columnHeaders != m_table.columnHeaders || table.corner != m_table.corner
                          || table.rows.size() != m_table.rows.size()
                          || !std::equal(table.rows.begin(), table.rows.end(), m_table.rows.begin(),
                                         [](const auto &a, const auto &b) { return a.header == b.header; });
    if (reshaped) {
        m_table = table;
        m_rawFont = QRawFont::fromFont(font());
        m_rawBoldFont = QRawFont::fromFont(boldFont(font()));
        m_cornerText = laidOut(toQString(table.corner), true);
        m_columnTexts.clear();
        for (const std::u16string &header : table.columnHeaders)
            m_columnTexts.push_back(laidOut(toQString(header), true));
        m_rowTexts.clear();
        for (const TextTable::Row &row : table.rows)
            m_rowTexts.push_back(laidOut(toQString(row.header), false));
        m_cellTexts.assign(size_t(rowCount() * columnCount()), ShownText());
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                m_cellTexts[size_t(row * columnCount() + column)] = laidOut(cellText(row, column), false);
        m_selected.assign(m_cellTexts.size(), 0);
        m_anchor = m_current = {0, 0};
        layOut(true);
        viewport()->update();
    } else {
        std::vector<Cell> changed;
        for (int row = 0; row < rowCount(); ++row) {
            auto &cells = m_table.rows[size_t(row)].cells;
            const auto &fresh = table.rows[size_t(row)].cells;
            if (cells == fresh)
                continue;
            std::vector<QString> before;
            for (int column = 0; column < columnCount(); ++column)
                before.push_back(cellText(row, column));
            cells = fresh;
            for (int column = 0; column < columnCount(); ++column) {
                const QString shown = cellText(row, column);
                if (shown == before[size_t(column)])
                    continue;
                m_cellTexts[size_t(row * columnCount() + column)] = laidOut(shown, false);
                changed.push_back({row, column});
            }
        }
        if (changed.empty())
            return;
        if (layOut(false)) {
            // Everything right of the first cell that moved.
            int left = width();
            for (const Cell cell : changed)
                left = std::min(left, cellRect(cell.row, cell.column).left());
            viewport()->update(QRect(left, 0, viewport()->width() - left, viewport()->height()));
        } else {
            for (const Cell cell : changed)
                viewport()->update(cellRect(cell.row, cell.column));
        }
    }
    updateScrollBars();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

bool TextTableView::layOut(bool reshaped)
{
    const QFontMetrics metrics(font());
    m_rowHeight = metrics.height() + 8;
    m_textTop = (m_rowHeight - metrics.height()) / 2;
    m_rowHeaderWidth = m_cornerText.width;
    for (const ShownText &text : m_rowTexts)
        m_rowHeaderWidth = std::max(m_rowHeaderWidth, text.width);
    m_rowHeaderWidth += 2 * padding;
    bool widened = false;
    std::vector<int> left{0};
    for (int column = 0; column < columnCount(); ++column) {
        int width = m_columnTexts[size_t(column)].width;
        for (int row = 0; row < rowCount(); ++row)
            width = std::max(width, m_cellTexts[size_t(row * columnCount() + column)].width);
        width = std::min(width + 2 * padding, widestColumn);
        if (!reshaped) {
            // A column that outgrows itself goes straight to the widest, so
            // that a growing list widens it once, not at every step.
            const int before = m_columnLeft[size_t(column) + 1] - m_columnLeft[size_t(column)];
            widened = widened || width > before;
            width = width > before ? widestColumn : before;
        }
        left.push_back(left.back() + width);
    }
    m_columnLeft = std::move(left);
    return widened;
}

QSize TextTableView::contentSize() const
{
    return {m_rowHeaderWidth + m_columnLeft.back() + 2 * frameWidth(), (rowCount() + 1) * m_rowHeight + 2 * frameWidth()};
}

void TextTableView::updateScrollBars()
{
    // Hidden, the viewport has no size of its own yet: done again when shown.
    if (!isVisible())
        return;
    const QSize content = contentSize().shrunkBy(QMargins(frameWidth(), frameWidth(), frameWidth(), frameWidth()));
    const QSize shown = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
    verticalScrollBar()->setSingleStep(m_rowHeight);
}

QRect TextTableView::cellRect(int row, int column) const
{
    const int left = column < 0 ? 0 : m_rowHeaderWidth + m_columnLeft[size_t(column)] - horizontalScrollBar()->value();
    const int width = column < 0 ? m_rowHeaderWidth : m_columnLeft[size_t(column) + 1] - m_columnLeft[size_t(column)];
    const int top = row < 0 ? 0 : (row + 1) * m_rowHeight - verticalScrollBar()->value();
    return {left, top, width, m_rowHeight};
}

std::optional<TextTableView::Cell> TextTableView::cellAt(QPoint point) const
{
    std::optional<Cell> found;
    for (int row = -1; row < rowCount() && !found; ++row)
        for (int column = -1; column < columnCount() && !found; ++column)
            if (cellRect(row, column).contains(point))
                found = Cell{row, column};
    // A header hides the cells scrolled under it.
    if (found && point.x() < m_rowHeaderWidth)
        found->column = -1;
    if (found && point.y() < m_rowHeight)
        found->row = -1;
    return found;
}

void TextTableView::drawText(QPainter &painter, const QRect &rect, const ShownText &text) const
{
    for (const QGlyphRun &run : text.runs)
        painter.drawGlyphRun(QPointF(rect.left() + padding, rect.top() + m_textTop), run);
}

void TextTableView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect asked = event->rect();
    const QPalette &colours = palette();
    const QColor grid = colours.color(QPalette::Mid);
    painter.fillRect(asked, colours.base());
    const QRect cellArea(m_rowHeaderWidth, m_rowHeight, viewport()->width(), viewport()->height());
    const auto drawCell = [&](int row, int column, const ShownText &text, bool header) {
        const QRect rect = cellRect(row, column);
        if (!rect.intersects(asked))
            return;
        const bool selected = !header && m_selected[size_t(row * columnCount() + column)];
        painter.fillRect(rect, header ? colours.button() : selected ? colours.highlight() : colours.base());
        painter.setPen(grid);
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.setPen(colours.color(header ? QPalette::ButtonText : selected ? QPalette::HighlightedText : QPalette::Text));
        drawText(painter, rect, text);
        if (!header && hasFocus() && m_current == Cell{row, column}) {
            painter.setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
            painter.drawRect(rect.adjusted(1, 1, -2, -2));
        }
    };
    painter.setClipRect(cellArea.intersected(asked));
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            drawCell(row, column, m_cellTexts[size_t(row * columnCount() + column)], false);
    painter.setClipRect(QRect(0, m_rowHeight, m_rowHeaderWidth, cellArea.height()).intersected(asked));
    for (int row = 0; row < rowCount(); ++row)
        drawCell(row, -1, m_rowTexts[size_t(row)], true);
    painter.setClipRect(QRect(m_rowHeaderWidth, 0, cellArea.width(), m_rowHeight).intersected(asked));
    for (int column = 0; column < columnCount(); ++column)
        drawCell(-1, column, m_columnTexts[size_t(column)], true);
    painter.setClipping(false);
    drawCell(-1, -1, m_cornerText, true);
}

bool TextTableView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    // A cell's tooltip: its whole text.
    const auto &help = *static_cast<QHelpEvent *>(event);
    const std::optional<Cell> cell = cellAt(help.pos());
    if (cell && cell->row >= 0 && cell->column >= 0)
        QToolTip::showText(help.globalPos(), wholeText(cell->row, cell->column), viewport(),
                           cellRect(cell->row, cell->column));
    else
        QToolTip::hideText();
    return true;
}

bool TextTableView::isSelected(int row, int column) const
{
    return m_selected[size_t(row * columnCount() + column)] != 0;
}

void TextTableView::select(int top, int left, int bottom, int right)
{
    for (int row = std::max(top, 0); row <= std::min(bottom, rowCount() - 1); ++row)
        for (int column = std::max(left, 0); column <= std::min(right, columnCount() - 1); ++column)
            m_selected[size_t(row * columnCount() + column)] = 1;
    viewport()->update();
}

void TextTableView::clearSelection()
{
    std::fill(m_selected.begin(), m_selected.end(), 0);
    viewport()->update();
}

// A header stands for its whole row or column.
void TextTableView::selectFromAnchor(Cell to, bool keep)
{
    if (!keep)
        clearSelection();
    const auto span = [](int a, int b, int count) {
        return a < 0 || b < 0 ? std::pair{0, count - 1} : std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [top, bottom] = span(m_anchor.row, to.row, rowCount());
    const auto [left, right] = span(m_anchor.column, to.column, columnCount());
    select(top, left, bottom, right);
}

void TextTableView::mousePressEvent(QMouseEvent *event)
{
    const std::optional<Cell> cell = cellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell || columnCount() == 0)
        return QAbstractScrollArea::mousePressEvent(event);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & Qt::ShiftModifier))
        m_anchor = *cell;
    m_current = {std::max(cell->row, 0), std::max(cell->column, 0)};
    if (modifiers & Qt::ControlModifier && cell->row >= 0 && cell->column >= 0 && !(modifiers & Qt::ShiftModifier)) {
        char &selected = m_selected[size_t(cell->row * columnCount() + cell->column)];
        selected = !selected;
        viewport()->update();
        return;
    }
    selectFromAnchor(*cell, modifiers & Qt::ControlModifier);
}

void TextTableView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    if (const std::optional<Cell> cell = cellAt(event->position().toPoint())) {
        m_current = {std::max(cell->row, 0), std::max(cell->column, 0)};
        selectFromAnchor(*cell, false);
    }
}

void TextTableView::moveCurrent(int rows, int columns, bool extend)
{
    const Cell to{std::clamp(m_current.row + rows, 0, rowCount() - 1),
                  std::clamp(m_current.column + columns, 0, columnCount() - 1)};
    m_current = to;
    if (!extend)
        m_anchor = to;
    selectFromAnchor(to, false);
    scrollTo(to);
}

void TextTableView::scrollTo(Cell cell)
{
    const QRect rect = cellRect(cell.row, cell.column);
    QScrollBar &across = *horizontalScrollBar();
    QScrollBar &down = *verticalScrollBar();
    if (rect.left() < m_rowHeaderWidth)
        across.setValue(across.value() - (m_rowHeaderWidth - rect.left()));
    else if (rect.right() >= viewport()->width())
        across.setValue(across.value() + rect.right() + 1 - viewport()->width());
    if (rect.top() < m_rowHeight)
        down.setValue(down.value() - (m_rowHeight - rect.top()));
    else if (rect.bottom() >= viewport()->height())
        down.setValue(down.value() + rect.bottom() + 1 - viewport()->height());
}

void TextTableView::keyPressEvent(QKeyEvent *event)
{
    if (rowCount() == 0 || columnCount() == 0)
        return QAbstractScrollArea::keyPressEvent(event);
    if (event->matches(QKeySequence::SelectAll)) {
        select(0, 0, rowCount() - 1, columnCount() - 1);
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int page = std::max(1, viewport()->height() / m_rowHeight - 2);
    switch (event->key()) {
    case Qt::Key_Up: return moveCurrent(-1, 0, extend);
    case Qt::Key_Down: return moveCurrent(1, 0, extend);
    case Qt::Key_Left: return moveCurrent(0, -1, extend);
    case Qt::Key_Right: return moveCurrent(0, 1, extend);
    case Qt::Key_PageUp: return moveCurrent(-page, 0, extend);
    case Qt::Key_PageDown: return moveCurrent(page, 0, extend);
    case Qt::Key_Home: return moveCurrent(event->modifiers() & Qt::ControlModifier ? -rowCount() : 0, -columnCount(), extend);
    case Qt::Key_End: return moveCurrent(event->modifiers() & Qt::ControlModifier ? rowCount() : 0, columnCount(), extend);
    default: return QAbstractScrollArea::keyPressEvent(event);
    }
}

void TextTableView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TextTableView::scrollContentsBy(int, int)
{
    viewport()->update();
}

namespace {

// Tab-separated lines: the corner and the columns' headers, then each row's
// header and its cells where `shown` says.
template <typename Shown>
QString tabSeparated(const TextTable &table, const std::set<int> &rows, const std::set<int> &columns, Shown shown)
{
    QString text = toQString(table.corner);
    for (const int column : columns)
        text += u'\t' + toQString(table.columnHeaders[size_t(column)]);
    for (const int row : rows) {
        text += u'\n' + toQString(table.rows[size_t(row)].header);
        for (const int column : columns) {
            const auto &cells = table.rows[size_t(row)].cells;
            const bool copied = shown(row, column) && size_t(column) < cells.size();
            text += u'\t' + (copied ? toQString(cells[size_t(column)]) : QString());
        }
    }
    return text + u'\n';
}

} // namespace

QString TextTableView::selectedText() const
{
    std::set<int> rows, columns;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (isSelected(row, column)) {
                rows.insert(row);
                columns.insert(column);
            }
    if (rows.empty())
        return {};
    return tabSeparated(m_table, rows, columns, [this](int row, int column) { return isSelected(row, column); });
}

QString TextTableView::allText() const
{
    std::set<int> rows, columns;
    for (int row = 0; row < rowCount(); ++row)
        rows.insert(row);
    for (int column = 0; column < columnCount(); ++column)
        columns.insert(column);
    return tabSeparated(m_table, rows, columns, [](int, int) { return true; });
}
