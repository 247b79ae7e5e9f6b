#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Watches paint events from its construction on, so a window that shows
// itself while being constructed is caught from its first paint.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher();
    ~FirstFrameWatcher() override;

    // Processes events until every widget of the window that can be seen has
    // been painted once: the first full frame. False if that takes over 10 s.
    bool waitForFirstFrame(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<const QObject *> m_painted;
};
