#pragma once

#include "drawing/canvas.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// Replays a drawing-call script (the language of tests/data/gdi-reference/README.md)
// through Canvas.
class CallReplay {
public:
    struct Snapshot {
        QString file;  // the reference picture named by `save`
        QImage image;
    };

    // Runs the script; on a malformed line returns false with error() set.
    bool run(const QString &script);
    const QString &error() const { return m_error; }
    const std::vector<Snapshot> &snapshots() const { return m_snapshots; }

private:
    bool execute(const QStringList &tokens);
    std::optional<QRgb> color(const QString &token) const;

    std::optional<Canvas> m_canvas;
    std::vector<Snapshot> m_snapshots;
    QString m_error;
};
