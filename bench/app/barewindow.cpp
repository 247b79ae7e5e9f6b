/*
 * Builds a fixed-size window whose pictures are painted once into pixmaps and then shown by
 * labels. The constructor places the controls by absolute coordinates on a central widget, without
 * layouts, and the helpers supply the fonts and the two pictures. Qt's parent links own the
 * widgets, so nothing is deleted by hand. The caller has to create the application object first
 * and show the window itself.
 */
#include "bench/app/barewindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The size is in pixels, not points, so the texts do not grow with the desktop's dots per inch.
QFont face(const char *family, int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The empty angle-time chart: frame, grid, zero line and 21 labels.
QPixmap chart()
{
    QPixmap picture(400, 250);
    picture.fill(QColor(240, 240, 240));
    QPainter painter(&picture);
    painter.setBrush(Qt::white);
    // A one-pixel outline reaches one pixel past the given width and height: this frame covers x
    // 30 to 389 and y 20 to 199, which is why the horizontal grid lines run from 31 to 388.
    painter.drawRect(30, 20, 359, 179);
    painter.setPen(QColor(192, 192, 192));
    for (int i = 1; i <= 5; ++i)
        painter.drawLine(31, 30 * i + 20, 388, 30 * i + 20);
    for (int j = 1; j <= 10; ++j)
        painter.drawLine(36 * j + 30, 21, 36 * j + 30, 198);
    painter.setPen(Qt::black);
    // Lies on the grid line of i = 3 (30 * 3 + 20 = 110), so it has to be drawn after the grid to
    // stay black.
    painter.drawLine(30, 110, 389, 110);
    QFont font;
    font.setPixelSize(11);
    painter.setFont(font);
    // Ten degrees take 30 pixels. The y given is the text's baseline, 5 below its grid line: j = 3
    // writes 0 at 115, beside the zero line at 110.
    for (int j = 0; j <= 6; ++j)
        painter.drawText(10, 30 * j + 25, QString::number(30 - 10 * j));
    for (int k = 0; k <= 10; ++k)
        painter.drawText(36 * k + 27, 216, QString::number(k));
    painter.drawText(40, 12, QStringLiteral("[deg]"));
    painter.drawText(197, 231, QStringLiteral("t [sec]"));
    return picture;
}

// The pendulum at 15 degrees: frame, labels, bar, string, arc, forces and bob.
QPixmap pendulum()
{
    QPixmap picture(160, 240);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawRect(0, 0, 159, 239);
    painter.setFont(face("Symbol", 12));
    painter.drawText(QRect(73, 43, 8, 12), Qt::AlignLeft | Qt::AlignTop, QString(QChar(0x03B8)));
    painter.setFont(face("Arial", 12, true));
    painter.drawText(QRect(55, 93, 10, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Q"));
    painter.drawText(QRect(62, 31, 20, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("N"));
    const QColor silver(192, 192, 192);
    painter.setPen(silver);
    painter.setBrush(silver);
    painter.drawRect(40, 10, 79, 9);
    // The string runs 13 pixels left and 48 down from the pivot, about 15 degrees from the
    // vertical line drawn next.
    painter.drawLine(80, 20, 67, 68);
    painter.drawLine(80, 20, 80, 200);
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts straight down at -90 and turns 15 degrees clockwise, towards the string.
    painter.drawArc(QRect(41, -20, 80, 80), -90 * 16, -15 * 16);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    painter.drawLine(68, 68, 68, 118);
    painter.drawPolygon(QPolygon({QPoint(68, 118), QPoint(65, 108), QPoint(71, 108)}));
    painter.drawLine(67, 68, 79, 21);
    painter.drawPolygon(QPolygon({QPoint(79, 21), QPoint(80, 31), QPoint(74, 30)}));
    // Drawn last, so that the bob, centred near (68, 68), covers the points where both force lines
    // start.
    painter.drawEllipse(QRect(60, 60, 16, 16));
    return picture;
}

void view(QWidget *parent, const QPixmap &picture, int left, int top)
{
    auto *label = new QLabel(parent);
    label->setPixmap(picture);
    label->setGeometry(QRect(QPoint(left, top), picture.size()));
}

} // namespace

BareWindow::BareWindow()
{
    setWindowTitle(QStringLiteral("Bare"));
    setFont(face("Arial", 12));
    auto *area = new QWidget(this);
    area->setFixedSize(632, 434);
    setCentralWidget(area);

    const struct {
        const char *text;
        const char *family;
        int pixels, left, top;
    } labels[] = {{"długość wahadła [m]", "Arial", 12, 276, 28}, {"0.5", "MS Sans Serif", 12, 416, 44},
                  {"amplituda", "Arial", 12, 300, 70},           {"[deg]", "MS Sans Serif", 12, 362, 70},
                  {"15", "MS Sans Serif", 12, 416, 84},          {"tłumienie", "Arial", 12, 292, 110},
                  {"[β", "Symbol", 15, 348, 108},                {"/ω  ]", "Symbol", 15, 362, 108},
                  {"0", "MS Sans Serif", 9, 376, 116},           {"0", "MS Sans Serif", 12, 418, 124},
                  {"β < ω", "Symbol", 14, 198, 52},              {"β > ω", "Symbol", 14, 198, 76}};
    // The font is set before adjustSize, which measures the text in the label's current font.
    for (const auto &text : labels) {
        auto *label = new QLabel(QString::fromUtf8(text.text), area);
        label->setFont(face(text.family, text.pixels));
        label->move(text.left, text.top);
        label->adjustSize();
    }
    view(area, pendulum(), 26, 156);
    view(area, chart(), 208, 165);

    auto *group = new QGroupBox(QStringLiteral("Ruch"), area);
    group->setGeometry(16, 32, 241, 73);
    // Positions are relative to the group box, and sharing that parent makes the two buttons
    // exclude each other.
    auto *oscillation = new QRadioButton(QStringLiteral("drgający tłumiony"), group);
    oscillation->setGeometry(8, 18, 180, 20);
    oscillation->setChecked(true);
    (new QRadioButton(QStringLiteral("pełzający (aperiodyczny)"), group))->setGeometry(8, 44, 180, 20);

    // Each bar sits 16 pixels above its value label: tops 28, 68 and 108 against 44, 84 and 124.
    for (int top : {28, 68, 108}) {
        auto *slider = new QScrollBar(Qt::Horizontal, area);
        slider->setGeometry(400, top, 150, 15);
    }

    // No action is connected to anything, so choosing one has no effect, "Koniec" included.
    QMenuBar *bar = menuBar();
    for (const char *caption : {"Start", "Wyczyść", "Pauza", "Kontynuacja", "Koniec"})
        bar->addAction(QString::fromUtf8(caption));
    QMenu *help = bar->addMenu(QStringLiteral("Pomoc"));
    help->addAction(QStringLiteral("Opis programu"));
    help->addAction(QStringLiteral("O programie"));
    // The area keeps its full 434 pixels below the menu bar, whose height is read once its entries
    // are in.
    setFixedSize(632, 434 + bar->sizeHint().height());
}
