#pragma once

#include <QImage>
#include <QString>

// Empty when the two pictures have the same size and pixels; otherwise how many
// pixels differ and where the first ones are.
QString pixelDifferences(const QImage &actual, const QImage &expected);
