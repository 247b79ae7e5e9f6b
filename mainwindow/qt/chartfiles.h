#pragma once

#include <QString>

#include <functional>

class Canvas;
class ChartRuns;
class QWidget;

// "Zapisz dane (CSV)…" and "Zapisz wykres (PNG)…": asks where, then writes the
// traces' numbers, or the chart's pixels as they are (400 x 250). A file that
// cannot be written is said in a message box.
class ChartFiles {
public:
    // Where to save, or empty when the user cancelled: QFileDialog's question
    // by default; tests give their own answer.
    using SaveQuestion = std::function<QString(QWidget *parent, const QString &caption, const QString &suggested,
                                               const QString &filter)>;

    explicit ChartFiles(QWidget &window);

    void setSaveQuestion(SaveQuestion question) { m_ask = std::move(question); }

    void saveCsv(const ChartRuns &runs);
    void savePng(const Canvas &chart);

private:
    // The file the user chose, in the folder of the last one saved.
    QString ask(std::u16string_view caption, std::string_view name, std::u16string_view filter);
    static void reportWriteError(const QString &path);

    QWidget &m_window;
    SaveQuestion m_ask;
    QString m_folder;
};
