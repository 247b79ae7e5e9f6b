#pragma once

#include "mainwindow/measurementtable.h"
#include "mainwindow/toolstexts.h"

#include <QWidget>

class ChartPointer;
class QLabel;
class QTableWidget;
class TForm1;

// "Pomiary": what was measured off the traces on the chart beside what the
// model gives, and the chart's cursor read off. Not modal: the run goes on and
// the main window stays usable. While open it follows the chart, its cells
// refilled only when a value shown changed; closed, it watches nothing.
class MeasurementsWindow : public QWidget {
    Q_OBJECT
public:
    explicit MeasurementsWindow(TForm1 &form);

    const QTableWidget &table() const { return *m_table; }
    // The cursor's line and the interval between its two marks, as shown.
    QString readoutText() const;
    QString intervalText() const;
    const ChartPointer &pointer() const { return *m_pointer; }

    // Opens the window, or brings it to the front.
    void open();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void chartChanged();
    void fillTable();
    void showCursor();
    void placeBesideForm();
    void fitTable();

    TForm1 &m_form;
    ChartPointer *m_pointer;
    QLabel *m_noRuns;
    QTableWidget *m_table;
    QLabel *m_readout;
    QLabel *m_interval;
    LiveMeasurements m_measurements{toolstexts::decimalPoint};
    bool m_filled = false;
    bool m_placed = false;
};
