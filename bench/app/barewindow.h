#pragma once

#include <QMainWindow>

// The main window's shape with plain Qt and nothing of ours: menu bar, radio
// group, labels in the classic face names, scroll bars and two picture views,
// the chart and the pendulum at rest drawn into them with QPainter. The
// baseline for start-up time, instructions and memory.
class BareWindow : public QMainWindow {
public:
    BareWindow();
};
