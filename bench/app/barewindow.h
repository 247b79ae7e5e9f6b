#pragma once

#include <QMainWindow>

// The main window's widget kinds and sizes with plain Qt and nothing of ours:
// menu bar, radio group, text boxes, labels, scroll bars and two picture views
// holding blank images. The baseline for start-up time and memory.
class BareWindow : public QMainWindow {
public:
    BareWindow();
};
