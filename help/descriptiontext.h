#pragma once

#include "fontstyle.h"

#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

// One run of the description: a piece of text in one format. Paragraphs 2
// and 3 start by appending a line to the box before their first run.
struct DescriptionRun {
    std::optional<QString> newParagraph;  // appended line that opens a paragraph
    bool symbolFace;                      // "Symbol" instead of "Times New Roman"
    QRgb colour;
    FontStyles style;
    int position;                         // -1 subscript, 0 normal, 1 superscript
    QString text;                         // as stored; "Symbol" runs in Latin letters
};

// The description of damped and creeping motion, run by run.
std::vector<DescriptionRun> descriptionRuns();
