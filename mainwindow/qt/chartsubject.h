#pragma once

#include "model/motionmodel.h"

#include <QObject>

#include <functional>

class ImageView;
class QWidget;
class RunCycle;

// Word that the chart may show other traces: a tick, a start, a clear.
class ChartChanges : public QObject {
    Q_OBJECT
public:
    void announce() { emit changed(); }

signals:
    void changed();
};

// What the teacher's tools work on, lent by the main window: the window they
// belong to (their windows' parent, their shortcuts' place), its run cycle,
// its chart, word of the chart's changes and the settings its controls show.
struct ChartSubject {
    QWidget &window;
    const RunCycle &runCycle;
    ImageView &chart;
    const ChartChanges &changes;
    std::function<MotionSettings()> settings;
};
