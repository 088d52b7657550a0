#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in rows, left to right, as many to a row as the width holds, each at its own size hint: a
// wider window holds more to a row, a narrower one more rows. Its own size hint is `columns` items to a row.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent, int columns);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items within `rect` (only measures when `place` is false) and returns the height they take.
    int arrange(const QRect& rect, bool place) const;
    int gap() const;

    QList<QLayoutItem*> m_items;
    int m_columns;
};
