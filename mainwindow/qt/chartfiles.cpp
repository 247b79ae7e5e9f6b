/*
 * Saves the chart's data as CSV or its picture as PNG under a name the user picks. Both savers get
 * the path from ask, stop quietly if it is empty, and write through a QSaveFile; any failing step
 * leads to reportWriteError. The folder is remembered between calls, so both kinds of file share
 * it.
 */
#include "mainwindow/qt/chartfiles.h"

#include "drawing/qt/canvasimage.h"
#include "mainwindow/qt/errormessage.h"
#include "text/catalogue.h"
#include "text/qt/toqstring.h"
#include "tools/chartexport.h"
#include "tools/charttools.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

ChartFiles::ChartFiles(QWidget &window)
    : m_window(window)
    , m_ask([](QWidget *parent, const QString &caption, const QString &suggested, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    })
{
}

QString ChartFiles::ask(std::u16string_view caption, std::string_view name, std::u16string_view filter)
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A remembered folder may have vanished since the last save; the home folder then takes its
    // place.
    if (!QFileInfo(m_folder).isDir())
        m_folder = QDir::homePath();
    const QString path = m_ask(&m_window, toQString(caption), QDir(m_folder).filePath(toQString(name)), toQString(filter));
    // Cancelling gives an empty path and leaves the remembered folder alone.
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    return path;
}

void ChartFiles::saveCsv(const ChartRuns &runs)
{
    const QString path = ask(text(TextKey::SaveCsvCaption), csvFileName, text(TextKey::CsvFilter));
    if (path.isEmpty())
        return;
    const std::string csv = csvText(runs);
    // Written whole or not at all: a file left half written would pass for the data.
    QSaveFile file(path);
    // A short write counts as a failure too. Without commit() the QSaveFile discards its temporary
    // file, and a file already at that path keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size())
        || !file.commit())
        reportWriteError(path);
}

void ChartFiles::savePng(const Canvas &chart)
{
    const QString path = ask(text(TextKey::SavePngCaption), pngFileName, text(TextKey::PngFilter));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // The format is named, so the content is PNG whatever extension the user typed.
    if (!file.open(QIODevice::WriteOnly) || !canvasImage(chart).save(&file, "PNG") || !file.commit())
        reportWriteError(path);
}

void ChartFiles::reportWriteError(const QString &path)
{
    showErrorMessage(toQString(filledText(TextKey::CannotWrite, {QDir::toNativeSeparators(path).toStdU16String()})));
}
