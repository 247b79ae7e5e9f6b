#pragma once

#include "tools/measurementtable.h"

#include <QAbstractScrollArea>
#include <QGlyphRun>
#include <QPixmap>
#include <QRawFont>

#include <optional>
#include <vector>

// What a cell shows of a value's text: a long list of amplitudes only as much
// as its column can show, ended by "…", so that a tick that lengthens the list
// repaints nothing; the whole text shows as the cell's tooltip and is copied.
QString shownCellText(const QString &text);

// A TextTable drawn cell by cell: its column headers bold above, its row
// headers on the left, both staying in sight while it scrolls; its columns
// all have one width. A new table repaints only the cells whose shown text
// changed, each text laid out once when it changes. Cells are selected with
// the mouse (click, Shift and Ctrl clicks, drag, a header for its row or
// column) and the keys (arrows, Shift+arrows, Home, End, Ctrl+A); the
// selection copies as tab-separated text, headers included.
class TextTableView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextTableView(QWidget *parent);

    void setTable(const TextTable &table);
    const TextTable &table() const { return m_table; }

    int rowCount() const { return int(m_table.rows.size()); }
    int columnCount() const { return int(m_table.columnHeaders.size()); }
    // What a cell shows (shownCellText of its value).
    QString cellText(int row, int column) const;
    // A cell's rectangle in the viewport's coordinates, as it is scrolled.
    QRect cellRect(int row, int column) const;
    // The whole table's size, headers and frame included, with room for
    // one column while it has none.
    QSize contentSize() const;

    bool isSelected(int row, int column) const;
    // Adds the cells from (top, left) to (bottom, right) to the selection.
    void select(int top, int left, int bottom, int right);
    void clearSelection();
    // The selected cells as tab-separated lines, each under its column's
    // header and after its row's; empty when nothing is selected.
    QString selectedText() const;
    // The whole table as tab-separated lines, for screen readers.
    QString allText() const;

protected:
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;

private:
    // A text laid out once: its glyphs, placed from its top left, and its width.
    struct ShownText {
        QList<QGlyphRun> runs;
        int width = 0;
    };
    struct Cell {
        int row, column;  // -1 for a header
        bool operator==(const Cell &) const = default;
    };
    std::optional<Cell> cellAt(QPoint point) const;
    QString wholeText(int row, int column) const;
    // The row headers' width and the rows' height, from the texts and the font.
    void layOut();
    void updateScrollBars();
    void selectFromAnchor(Cell to, bool keep);
    void moveCurrent(int rows, int columns, bool extend);
    void scrollTo(Cell cell);
    // Cut short with "…" beyond `room` pixels.
    ShownText laidOut(const QString &text, bool bold, int room) const;
    void drawCell(QPainter &painter, const QRect &rect, const ShownText &text, bool header, bool selected) const;
    const QPixmap &rowHeaders() const;

    // The raw fonts of the font now set, the glyphs of figures loaded.
    void takeFont();

    TextTable m_table;
    std::vector<ShownText> m_columnTexts, m_rowTexts, m_cellTexts;  // cells row by row
    ShownText m_cornerText;
    mutable QPixmap m_rowHeaders;  // drawn at the first paint after they change
    QFont m_takenFont;
    QRawFont m_rawFont, m_rawBoldFont;
    int m_rowHeaderWidth = 0;
    int m_rowHeight = 0;
    int m_textTop = 0;  // of a text in its cell
    std::vector<char> m_selected;  // row by row
    Cell m_anchor{0, 0};
    Cell m_current{0, 0};
};
