#include "menubar.h"

#include <QStyleOptionMenuItem>

MenuBar::MenuBar(QWidget *window)
    : QMenuBar(window)
{
}

// The style highlights only a pressed entry; while the bar has the keyboard
// focus, the current entry is the one Enter would run.
void MenuBar::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && (option->state & QStyle::State_Selected))
        option->state |= QStyle::State_Sunken;
}
