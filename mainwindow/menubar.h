#pragma once

#include <QMenuBar>

// The window's menu bar. The entry that keyboard navigation is on is
// highlighted as a pressed one is, so that a user sees what Enter will run.
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget *window);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};
