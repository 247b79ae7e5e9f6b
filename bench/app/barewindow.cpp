#include "barewindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QLabel *picture(QWidget *parent, int left, int top, int width, int height)
{
    QPixmap blank(width, height);
    blank.fill(Qt::white);
    auto *view = new QLabel(parent);
    view->setPixmap(blank);
    view->setGeometry(left, top, width, height);
    return view;
}

} // namespace

BareWindow::BareWindow()
{
    setWindowTitle(QStringLiteral("Bare"));
    auto *area = new QWidget(this);
    area->setFixedSize(632, 434);
    setCentralWidget(area);

    const struct {
        const char *text;
        int left, top;
    } labels[] = {{"długość wahadła [m]", 276, 28}, {"0.5", 416, 44}, {"amplituda", 300, 70},
                  {"[deg]", 362, 70}, {"15", 416, 84}, {"tłumienie", 292, 110},
                  {"[β", 348, 108}, {"/ω  ]", 362, 108}, {"0", 376, 116}, {"0", 418, 124}};
    for (const auto &label : labels)
        (new QLabel(QString::fromUtf8(label.text), area))->move(label.left, label.top);
    picture(area, 26, 156, 160, 240);
    picture(area, 208, 165, 400, 250);

    auto *group = new QGroupBox(QStringLiteral("Ruch"), area);
    group->setGeometry(16, 32, 241, 73);
    auto *items = new QVBoxLayout(group);
    items->addWidget(new QRadioButton(QStringLiteral("drgający tłumiony"), group));
    items->addWidget(new QRadioButton(QStringLiteral("pełzający (aperiodyczny)"), group));

    for (int top : {28, 68, 108}) {
        auto *slider = new QScrollBar(Qt::Horizontal, area);
        slider->setGeometry(400, top, 150, 15);
    }
    for (int top : {52, 62, 76, 86}) {
        // Without frame and scroll bars, as a caption box of that size shows.
        auto *box = new QPlainTextEdit(QStringLiteral("0"), area);
        box->setFrameShape(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setGeometry(198, top, 46, 17);
    }

    QMenuBar *bar = menuBar();
    for (const char *caption : {"Start", "Wyczyść", "Pauza", "Kontynuacja", "Koniec"})
        bar->addAction(QString::fromUtf8(caption));
    QMenu *help = bar->addMenu(QStringLiteral("Pomoc"));
    help->addAction(QStringLiteral("Opis programu"));
    help->addAction(QStringLiteral("O programie"));
    setFixedSize(632, 434 + bar->sizeHint().height());
}
