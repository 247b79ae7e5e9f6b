#include "mainwindow/qt/menubar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionMenuItem>

MenuBar::MenuBar(QWidget *window)
    : QMenuBar(window)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, &MenuBar::toggleKeyboardNavigation);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == this)
            m_keyboardTakenFrom = old;
    });
}

QWidget *MenuBar::keyboardReturnsTo() const
{
    return hasFocus() ? m_keyboardTakenFrom.get() : nullptr;
}

// Qt offers keyboard navigation only through Alt: the bar watches its window
// for an Alt that is pressed and released with no other key between.
void MenuBar::toggleKeyboardNavigation()
{
    // Navigation begins on the entry the pointer highlights, if any; the pointer
    // leaving the bar, as far as the bar knows, makes it begin on the first.
    if (!hasFocus()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(this, &leave);
    }
    // A key event for Alt itself reports its modifiers with Alt flipped, as
    // they are after the key, so the press is built with none.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &release);
}

// The style highlights only a pressed entry; while the bar has the keyboard
// focus, the current entry is the one Enter would run.
void MenuBar::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && (option->state & QStyle::State_Selected))
        option->state |= QStyle::State_Sunken;
}
