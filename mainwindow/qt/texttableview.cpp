/*
 * Draws a table from glyph runs laid out beforehand. setTable compares the new table with the one
 * held, lays out the texts that differ and asks for repaints; paintEvent then places the stored
 * runs. Cell texts and selection marks lie row by row, at row * columnCount() + column, so both
 * must be sized anew whenever the table's shape changes. Painting, hit testing, tooltips and
 * scrolling share cellRect, where -1 means a header. Mouse and keys move m_current and select the
 * span between it and m_anchor.
 */
#include "mainwindow/qt/texttableview.h"

#include "mainwindow/qt/widgetaccessibility.h"
#include "text/qt/toqstring.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <utility>
#include <set>

namespace {

// Room on either side of a text, and the width of every column: what a run
// measured fills it, so that a column keeps its width while its run goes (a
// longer text is cut short with "…").
constexpr int padding = 6;
constexpr int columnWidth = 260;
constexpr int cellRoom = columnWidth - 2 * padding;
// Row headers are never cut short.
constexpr int headerRoom = 2000;

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

// A cell's lines on the right and at the bottom. Where a pixel is a device
// pixel they are filled as the pixels the pen would give: a fill costs a
// fraction of a stroke.
void drawGridLines(QPainter &painter, const QRect &rect, const QColor &colour)
{
    if (painter.device()->devicePixelRatio() == 1) {
        // QRect::right() is left + width - 1 and bottom() likewise, so the lines lie on the cell's
        // own last pixels and a neighbour's fill does not cover them.
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
        return;
    }
    painter.setPen(colour);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

} // namespace

QString shownCellText(const QString &text)
{
    // About what a column shows of the list.
    constexpr qsizetype longest = 40;
    // 40 characters stay whole; 41 become the first 39 and "…", which is 40 again.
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
    // No texts yet, but contentSize and the first takeFont already need the row height.
    layOut();
}

TextTableView::ShownText TextTableView::laidOut(const QString &text, bool bold, int room) const
{
    // Most texts need no shaping: each character has its own glyph in the
    // font, placed after the one before it on a whole pixel, so that each
    // glyph is drawn from one image the font engine keeps.
    const QRawFont &raw = bold ? m_rawBoldFont : m_rawFont;
    // The "…" is looked up along with the text, so its glyph and advance are at hand if the text
    // must be cut, and the lists have a last element even for an empty text.
    QList<quint32> glyphs = raw.glyphIndexesForString(text + u'…');
    // Glyph 0 means that the font lacks the character; one such glyph, the "…" included, sends the
    // whole text to the toolkit's layout below.
    if (!glyphs.contains(0)) {
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(advances.size());
        qreal x = 0;
        for (const QPointF &advance : advances) {
            // The position is rounded but x adds up the exact advances, so rounding errors do not
            // pile up: advances of 7.4 put glyphs at 0, 7, 15 and 22. The height is the
            // baseline's, which makes the run start at the text's top left.
            positions.append(QPointF(qRound(x), qRound(raw.ascent())));
            x += advance.x();
        }
        // Without the "…" added last, or with it after as much as fits.
        const qreal ellipsis = advances.constLast().x();
        qsizetype kept = glyphs.size() - 1;
        qreal width = x - ellipsis;
        if (width > room) {
            // Position `kept` is where the "…" would stand after that many characters. With 30
            // characters and the "…" all 10 wide and room for 248, kept falls from 30 to 23: the
            // "…" stands at 230 and the width is 240. At 0 the "…" stands alone, even if it is
            // wider than the room.
            while (kept > 0 && positions[kept].x() + ellipsis > room)
                --kept;
            glyphs[kept] = glyphs.constLast();
            width = positions[kept].x() + ellipsis;
            ++kept;
        }
        // For a text that fits, this drops the "…" added for measuring; for a cut one, what
        // follows the "…".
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
    // The width is known only after laying out, so a text too wide is laid out twice. These runs
    // too are placed from the text's top left, so drawCell treats both kinds alike.
    const ShownText whole = layOutLine(text);
    return whole.width <= room ? whole : layOutLine(QFontMetrics(face).elidedText(text, Qt::ElideRight, room));
}

void TextTableView::takeFont()
{
    // The raw fonts stay good as long as the widget's font is the one they were made from.
    if (m_rawFont.isValid() && m_takenFont == font())
        return;
    m_takenFont = font();
    // Set before the figures are laid out below, since laidOut reads them.
    m_rawFont = QRawFont::fromFont(font());
    m_rawBoldFont = QRawFont::fromFont(boldFont(font()));
    // The font engine loads a glyph the first time it is measured and again
    // the first time it is drawn: the characters of the values are loaded
    // now, so that no tick of a run waits for them.
    const ShownText figures = laidOut(QStringLiteral("0123456789,;−-—… "), false, headerRoom);
    // This picture is thrown away; drawing into it is what loads the glyphs.
    QImage scratch(QSize(figures.width + 1, m_rowHeight + 1) * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&scratch);
    for (const QGlyphRun &run : figures.runs)
        painter.drawGlyphRun(QPointF(0, 0), run);
}

// A row may hold fewer cells than there are column headers; the ones it lacks read as empty.
QString TextTableView::wholeText(int row, int column) const
{
    const auto &cells = m_table.rows[size_t(row)].cells;
    return size_t(column) < cells.size() ? toQString(cells[size_t(column)]) : QString();
}

QString TextTableView::cellText(int row, int column) const
{
    return shownCellText(wholeText(row, column));
}

// Works at three depths. A changed corner or row header lays out everything; changed column
// headers alone keep the row headers' texts and picture; with the same headers, just the cells
// whose shown text differs are laid out and repainted, and the selection stays.
void TextTableView::setTable(const TextTable &table)
{
    // The row counts are compared before std::equal, which reads as many held rows as the new
    // table has.
    const bool rowsRenamed = table.corner != m_table.corner || table.rows.size() != m_table.rows.size()
                             || !std::equal(table.rows.begin(), table.rows.end(), m_table.rows.begin(),
                                            [](const auto &a, const auto &b) { return a.header == b.header; });
    const bool reshaped = rowsRenamed || table.columnHeaders != m_table.columnHeaders;
    if (reshaped) {
        // Stored first, because rowCount(), columnCount() and cellText() below read it; the fonts
        // come next, because laidOut needs them.
        m_table = table;
        takeFont();
        if (rowsRenamed) {
            m_cornerText = laidOut(toQString(table.corner), true, headerRoom);
            m_rowTexts.clear();
            for (const TextTable::Row &row : table.rows)
                m_rowTexts.push_back(laidOut(toQString(row.header), false, headerRoom));
            // A null picture makes rowHeaders() draw it again at the next paint that needs it.
            m_rowHeaders = QPixmap();
        }
        m_columnTexts.clear();
        for (const std::u16string &header : table.columnHeaders)
            m_columnTexts.push_back(laidOut(toQString(header), true, cellRoom));
        m_cellTexts.assign(size_t(rowCount() * columnCount()), ShownText());
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                m_cellTexts[size_t(row * columnCount() + column)] = laidOut(cellText(row, column), false, cellRoom);
        // One mark a cell, so a new shape starts with nothing selected, and with anchor and
        // current cell back at the first, as the old ones may no longer exist.
        m_selected.assign(m_cellTexts.size(), 0);
        m_anchor = m_current = {0, 0};
        // The order matters: layOut measures the texts just laid out, and the scroll bars' ranges
        // come from its sizes.
        layOut();
        updateScrollBars();
        viewport()->update();
    } else {
        std::vector<Cell> changed;
        for (int row = 0; row < rowCount(); ++row) {
            auto &cells = m_table.rows[size_t(row)].cells;
            const auto &fresh = table.rows[size_t(row)].cells;
            if (cells == fresh)
                continue;
            // `cells` refers into m_table, so the shown texts must be taken before the row is
            // overwritten.
            std::vector<QString> before;
            for (int column = 0; column < columnCount(); ++column)
                before.push_back(cellText(row, column));
            // Stored even if nothing shown changes, since tooltips and copied text take the whole
            // value from here.
            cells = fresh;
            for (int column = 0; column < columnCount(); ++column) {
                const QString shown = cellText(row, column);
                if (shown == before[size_t(column)])
                    continue;
                m_cellTexts[size_t(row * columnCount() + column)] = laidOut(shown, false, cellRoom);
                changed.push_back({row, column});
            }
        }
        for (const Cell cell : changed)
            viewport()->update(cellRect(cell.row, cell.column));
        // Values that differ only beyond what the cells show are not announced to screen readers
        // either.
        if (changed.empty())
            return;
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TextTableView::layOut()
{
    const QFontMetrics metrics(font());
    // A font 17 pixels high gives rows of 25, with the text 4 below the top.
    m_rowHeight = metrics.height() + 8;
    m_textTop = (m_rowHeight - metrics.height()) / 2;
    m_rowHeaderWidth = m_cornerText.width;
    for (const ShownText &text : m_rowTexts)
        m_rowHeaderWidth = std::max(m_rowHeaderWidth, text.width);
    // Wide enough for the widest of the corner and the row headers: a text of 90 makes the column
    // 102.
    m_rowHeaderWidth += 2 * padding;
}

QSize TextTableView::contentSize() const
{
    // Room for one column before the first: the first run then finds it there.
    return {m_rowHeaderWidth + std::max(columnCount(), 1) * columnWidth + 2 * frameWidth(),
            (rowCount() + 1) * m_rowHeight + 2 * frameWidth()};
}

void TextTableView::updateScrollBars()
{
    // Hidden, the viewport has no size of its own yet: done again when shown.
    if (!isVisible())
        return;
    // The frame comes off again, since the viewport's size does not include it.
    const QSize content = contentSize().shrunkBy(QMargins(frameWidth(), frameWidth(), frameWidth(), frameWidth()));
    const QSize shown = viewport()->size();
    // The highest value brings the content's far edge to the viewport's: content of 1000 in a
    // viewport of 600 scrolls from 0 to 400. Content that fits gets the range 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
    verticalScrollBar()->setSingleStep(m_rowHeight);
}

// A row header ignores the horizontal scrolling and a column header the vertical, which keeps them
// in sight. With row headers 102 wide and the view scrolled by 100, column 1 starts at 102 + 260 -
// 100 = 262. Row 0 lies one row height down, below the column headers.
QRect TextTableView::cellRect(int row, int column) const
{
    const int left = column < 0 ? 0 : m_rowHeaderWidth + column * columnWidth - horizontalScrollBar()->value();
    const int width = column < 0 ? m_rowHeaderWidth : columnWidth;
    const int top = row < 0 ? 0 : (row + 1) * m_rowHeight - verticalScrollBar()->value();
    return {left, top, width, m_rowHeight};
}

// Tries the rectangles one by one, headers first; a point right of the last column or below the
// last row gives nothing.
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

void TextTableView::drawCell(QPainter &painter, const QRect &rect, const ShownText &text, bool header,
                             bool selected) const
{
    const QPalette &colours = palette();
    // The fill has to cover the whole rectangle: the viewport is marked as painting itself
    // opaquely, so whatever is left out keeps its old pixels. A header's colours win over the
    // selection's.
    painter.fillRect(rect, colours.color(header ? QPalette::Button : selected ? QPalette::Highlight : QPalette::Base));
    drawGridLines(painter, rect, colours.color(QPalette::Mid));
    painter.setPen(colours.color(header ? QPalette::ButtonText : selected ? QPalette::HighlightedText : QPalette::Text));
    for (const QGlyphRun &run : text.runs)
        painter.drawGlyphRun(QPointF(rect.left() + padding, rect.top() + m_textTop), run);
}

// The row headers, drawn once into a picture and copied from it after.
const QPixmap &TextTableView::rowHeaders() const
{
    if (m_rowHeaders.isNull() && rowCount() > 0) {
        const qreal ratio = devicePixelRatioF();
        // Sized in device pixels and then told its ratio, so that the drawing below goes on in the
        // widget's units.
        m_rowHeaders = QPixmap(QSize(m_rowHeaderWidth, rowCount() * m_rowHeight) * ratio);
        m_rowHeaders.setDevicePixelRatio(ratio);
        QPainter painter(&m_rowHeaders);
        // Row 0 is at the picture's top; paintEvent adds the column headers' height and the
        // scrolling when it copies.
        for (int row = 0; row < rowCount(); ++row)
            drawCell(painter, QRect(0, row * m_rowHeight, m_rowHeaderWidth, m_rowHeight), m_rowTexts[size_t(row)], true,
                     false);
    }
    return m_rowHeaders;
}

// Paints the surroundings, then cells, row headers, column headers and corner. Each scrolling part
// is clipped to its own area, so that cells scrolled partly under a header do not draw over it.
void TextTableView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect asked = event->rect();
    // The cells and headers fill their own rectangles: the base only round them.
    const QRect drawn(0, 0, m_rowHeaderWidth + columnCount() * columnWidth - horizontalScrollBar()->value(),
                      (rowCount() + 1) * m_rowHeight - verticalScrollBar()->value());
    for (const QRect &around : QRegion(asked).subtracted(drawn))
        painter.fillRect(around, palette().color(QPalette::Base));
    const QRect cellArea(m_rowHeaderWidth, m_rowHeight, viewport()->width(), viewport()->height());
    const auto drawShown = [&](int row, int column, const ShownText &text) {
        const QRect rect = cellRect(row, column);
        if (!rect.intersects(asked))
            return;
        const bool header = row < 0 || column < 0;
        // isSelected has no mark for a header's -1, hence the test before it.
        drawCell(painter, rect, text, header, !header && isSelected(row, column));
        if (!header && hasFocus() && m_current == Cell{row, column}) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            // A one-pixel pen covers one pixel more than the QRect's width. For a cell 260 wide
            // the rectangle is 257, drawn over pixels 1 to 258, just inside the grid line at 259.
            painter.drawRect(rect.adjusted(1, 1, -2, -2));
        }
    };
    painter.setClipRect(cellArea.intersected(asked));
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            drawShown(row, column, m_cellTexts[size_t(row * columnCount() + column)]);
    const QRect rowHeaderArea = QRect(0, m_rowHeight, m_rowHeaderWidth, cellArea.height()).intersected(asked);
    // A repaint of cells alone ends up empty here and leaves the picture untouched.
    if (!rowHeaderArea.isEmpty()) {
        painter.setClipRect(rowHeaderArea);
        // With rows of 25 scrolled by 50 the picture goes to -25, and the clip, starting at 25,
        // hides its first two rows.
        painter.drawPixmap(0, m_rowHeight - verticalScrollBar()->value(), rowHeaders());
    }
    painter.setClipRect(QRect(m_rowHeaderWidth, 0, cellArea.width(), m_rowHeight).intersected(asked));
    for (int column = 0; column < columnCount(); ++column)
        drawShown(-1, column, m_columnTexts[size_t(column)]);
    painter.setClipping(false);
    drawShown(-1, -1, m_cornerText);
}

void TextTableView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // Everything laid out and drawn again in the new font or colours.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        // Against an empty held table, setTable takes the same content for a new shape and lays
        // all of it out. The selection is lost with it.
        const TextTable table = std::exchange(m_table, TextTable());
        setTable(table);
    }
}

bool TextTableView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    // A cell's tooltip: its whole text.
    const auto &help = *static_cast<QHelpEvent *>(event);
    const std::optional<Cell> cell = cellAt(help.pos());
    // The rectangle makes the tooltip go when the pointer leaves the cell; over headers and empty
    // space there is none.
    if (cell && cell->row >= 0 && cell->column >= 0)
        QToolTip::showText(help.globalPos(), wholeText(cell->row, cell->column), viewport(),
                           cellRect(cell->row, cell->column));
    else
        QToolTip::hideText();
    return true;
}

// Takes real cells only: the index is not checked, and -1 is not valid here.
bool TextTableView::isSelected(int row, int column) const
{
    return m_selected[size_t(row * columnCount() + column)] != 0;
}

// Ends outside the table are cut to it, so an empty table selects nothing.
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
    // Rows 4 and 2 give 2 to 4; a -1 at either end gives the full length, so a drag from a cell
    // onto a column header takes all rows.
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
    // With Shift the anchor stays, and the selection runs from it to the pressed cell.
    if (!(modifiers & Qt::ShiftModifier))
        m_anchor = *cell;
    // A pressed header makes its first cell current, as the keys move on from here and need an
    // index of at least 0.
    m_current = {std::max(cell->row, 0), std::max(cell->column, 0)};
    // Ctrl alone on a cell flips that cell and keeps the others. On a header, or with Shift, Ctrl
    // goes on below and adds the whole span to the selection.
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
        // Selected afresh at each move, so cells the pointer backs away from are dropped again.
        // Outside the table the last selection stands.
        selectFromAnchor(*cell, false);
    }
}

void TextTableView::moveCurrent(int rows, int columns, bool extend)
{
    // The table must have a row and a column, or the clamp's upper end would lie below its lower;
    // keyPressEvent sees to that.
    const Cell to{std::clamp(m_current.row + rows, 0, rowCount() - 1),
                  std::clamp(m_current.column + columns, 0, columnCount() - 1)};
    m_current = to;
    // Without Shift the anchor moves along and one cell is selected; with it the span grows or
    // shrinks from where the anchor stands.
    if (!extend)
        m_anchor = to;
    selectFromAnchor(to, false);
    scrollTo(to);
}

// Scrolls just as far as the cell needs. A right edge at 700 in a viewport 600 wide moves the view
// by 101, which puts the edge at 599, the last pixel in sight. On the near sides the limit is the
// headers, not the viewport's edge.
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
    // A viewport 400 high with rows of 25 gives 16 - 2 = 14: one row for the column headers, one
    // of overlap. A very low viewport still moves by one.
    const int page = std::max(1, viewport()->height() / m_rowHeight - 2);
    switch (event->key()) {
    case Qt::Key_Up: return moveCurrent(-1, 0, extend);
    case Qt::Key_Down: return moveCurrent(1, 0, extend);
    case Qt::Key_Left: return moveCurrent(0, -1, extend);
    case Qt::Key_Right: return moveCurrent(0, 1, extend);
    case Qt::Key_PageUp: return moveCurrent(-page, 0, extend);
    case Qt::Key_PageDown: return moveCurrent(page, 0, extend);
    // Steps of a full row or column count reach the edge from anywhere, as moveCurrent clamps
    // them; Ctrl moves to the first row too.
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
    // Everything is repainted rather than shifted, since the headers stay put while the cells
    // move.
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
            // An unselected cell, or one its row lacks, still gets its tab, so that later cells
            // stay under their own headers.
            const bool copied = shown(row, column) && size_t(column) < cells.size();
            text += u'\t' + (copied ? toQString(cells[size_t(column)]) : QString());
        }
    }
    return text + u'\n';
}

} // namespace

QString TextTableView::selectedText() const
{
    // Collects the rows and columns with at least one selected cell, in ascending order. Cells (0,
    // 0) and (1, 1) give two rows and two columns, with the other two places empty.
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
    // Takes every row and column with the values' whole texts, not the shortened ones shown.
    std::set<int> rows, columns;
    for (int row = 0; row < rowCount(); ++row)
        rows.insert(row);
    for (int column = 0; column < columnCount(); ++column)
        columns.insert(column);
    return tabSeparated(m_table, rows, columns, [](int, int) { return true; });
}
