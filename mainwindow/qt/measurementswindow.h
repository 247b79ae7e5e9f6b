#pragma once

#include "mainwindow/qt/chartsubject.h"
#include "mainwindow/qt/texttableview.h"
#include "text/catalogue.h"
#include "tools/measurementtable.h"

#include <QFont>
#include <QKeySequence>
#include <QWidget>

#include <map>
#include <optional>

class ChartPointer;
class QLabel;

// "Pomiary": what was measured off the traces on the chart beside what the
// model gives, and the chart's cursor read off. Not modal: the run goes on and
// the main window stays usable. While open it follows the chart, only the
// cells whose text changed repainted; closed, it watches nothing.
// Escape, Ctrl+W and the key that opened it (`openKey`) close it again; a
// selection of its cells copies as tab-separated text, headers included.
class MeasurementsWindow : public QWidget {
    Q_OBJECT
public:
    MeasurementsWindow(const ChartSubject &subject, const QKeySequence &openKey);

    const TextTableView &table() const { return *m_table; }
    // The cursor's line and the interval between its two marks, as shown.
    QString readoutText() const;
    QString intervalText() const;
    const ChartPointer &pointer() const { return *m_pointer; }

    // Opens the window, or brings it to the front.
    void open();
    QString selectedText() const { return m_table->selectedText(); }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void chartChanged();
    void fillTable();
    void showCursor();
    void copySelection() const;
    // Beside the main window, by companionPlace (windowplacement.h).
    void placeBesideForm();
    // Whether a frame of this window covers none of the main window and lies on the screen.
    bool keepsClear(const QRect &frame) const;
    // The size that shows the whole table and the lines under it.
    QSize wantedSize() const;
    // A label's height at a width. Asked, the label lays its text out at
    // that width, and again at its own at its next paint: each answer is
    // kept until the label's text, font or the width asked changes.
    int labelHeight(const QLabel &label, int width) const;

    // Its window is the main window, beside which this one goes.
    ChartSubject m_subject;
    // Set before the child widgets are made: event() reads them as each is added.
    bool m_filled = false;
    bool m_placed = false;
    // Placed with the main window's frame margins: looked at again once this
    // window's own frame is known.
    bool m_frameUnseen = false;
    ChartPointer *m_pointer;
    QLabel *m_noRuns;
    TextTableView *m_table;
    QLabel *m_readout;
    QLabel *m_interval;
    LiveMeasurements m_measurements{catalogue().decimalSeparator};
    struct KnownHeight {
        QString text;
        QFont font;
        int width;
        int height;
    };
    mutable std::map<const QLabel *, KnownHeight> m_labelHeights;
    // What the cursor's lines were last made from: the traces count only
    // while the cursor is on the chart.
    struct ShownCursor {
        std::optional<double> time, firstMark, secondMark;
        unsigned runsRevision;
        bool operator==(const ShownCursor &) const = default;
    };
    std::optional<ShownCursor> m_shownCursor;
};
