#pragma once

#include <QMenuBar>
#include <QPointer>

// The window's menu bar. F10 enters and leaves it, as Alt does, and the entry
// that keyboard navigation is on is highlighted as a pressed one is, so that a
// user sees what Enter will run.
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget *window);

    // Into keyboard navigation on the first entry, or out of it, as a lone Alt
    // press does.
    void toggleKeyboardNavigation();

    // While the bar holds the keyboard: the widget it took the keyboard from,
    // which gets it back when the bar lets go.
    QWidget *keyboardReturnsTo() const;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    QPointer<QWidget> m_keyboardTakenFrom;
};
