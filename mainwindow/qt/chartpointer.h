#pragma once

#include <QImage>
#include <QObject>

#include <optional>

class ImageView;

// The cursor over the chart while the "Pomiary" window is open: a line that
// follows the pointer, or moves a tick per Left or Right while the chart has
// the keyboard, and two marks set by clicks (or Space) whose interval the
// window shows; a third mark starts again. Drawn as the chart's overlay, so the
// chart's own pixels never change; it looks as chartframe.h says, as on the page.
class ChartPointer : public QObject {
    Q_OBJECT
public:
    explicit ChartPointer(ImageView &chart, QObject *parent = nullptr);

    // Inactive, it watches nothing and shows nothing, and forgets its marks.
    void setActive(bool active);

    std::optional<double> time() const { return m_time; }
    std::optional<double> firstMark() const { return m_first; }
    std::optional<double> secondMark() const { return m_second; }

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(double t);
    void mark(double t);
    // Draws the lines and repaints the columns they left and reached.
    void show();

    ImageView &m_chart;
    bool m_active = false;
    std::optional<double> m_time, m_first, m_second;
    QImage m_overlay;
    QList<int> m_shownColumns;
};
