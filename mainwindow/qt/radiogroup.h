#pragma once

#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QStringList>

// A captioned group of radio buttons with one item selected, like a list
// with an item index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *item(int index) const { return m_items.at(index); }

signals:
    // The user chose an item (also when it was already selected).
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrangeItems();

    QList<QRadioButton *> m_items;
};
