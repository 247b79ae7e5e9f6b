#pragma once

#include <QImage>
#include <QString>

// Empty when the two pictures have the same size and pixels; otherwise how many
// pixels differ and where the first ones are.
QString pixelDifferences(const QImage &actual, const QImage &expected);

// pixelDifferences() against the reference picture in the file `reference`; on a
// difference our picture is saved beside the temporary files and named in the text.
QString referenceDifferences(const QImage &actual, const QString &reference);
