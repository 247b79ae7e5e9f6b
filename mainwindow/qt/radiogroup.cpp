/*
 * Builds a captioned column of radio buttons in which an item's index is its place in the list
 * given; resizing places them anew.
 */
#include "mainwindow/qt/radiogroup.h"

#include <QButtonGroup>

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
{
    auto *buttons = new QButtonGroup(this);
    for (const QString &text : items) {
        auto *button = new QRadioButton(text, this);
        buttons->addButton(button, int(m_items.size()));
        m_items.append(button);
    }
    // A click, by hand or by click(), comes through here; setChecked does not, so setItemIndex
    // emits nothing.
    connect(buttons, &QButtonGroup::buttonClicked, this, &RadioGroup::clicked);
    // The list must hold at least one item, here and for the division in arrangeItems.
    setItemIndex(0);
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->isChecked())
            return i;
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    m_items.at(index)->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

// Items share the height below the caption evenly, each one a row tall,
// centred in its share.
void RadioGroup::arrangeItems()
{
    constexpr int captionHeight = 14;
    constexpr int side = 8;
    const int rowHeight = fontMetrics().height() + 3;
    // 100 high with three items: 84 / 3 gives each 28.
    const int share = (height() - captionHeight - 2) / int(m_items.size());
    for (int i = 0; i < m_items.size(); ++i) {
        const int top = captionHeight + i * share + (share - rowHeight) / 2;
        m_items.at(i)->setGeometry(side, top, width() - 2 * side, rowHeight);
    }
}
