#pragma once

#include "framework/detail_window.h"

// A detail window whose statement (order included) and caption are composed by the chart window that opens it. It
// lists once when it opens, in that order; its column titles do not sort the listing again.
class TPreparedDetailWindow : public TDetailWindow {
public:
    TPreparedDetailWindow(QWidget* owner, QList<GridColumn> columns, const QString& caption)
        : TDetailWindow(owner, std::move(columns)), m_caption(caption) {
        setWindowTitle(caption);
    }

    void setStatement(QStringList lines) { m_statement = std::move(lines); }
    void setCaption(const QString& caption) {
        m_caption = caption;
        setWindowTitle(caption);
    }

protected:
    QString caption() const override { return m_caption; }
    QStringList baseStatement() const override { return m_statement; }
    bool ignoresTitleClick(int /*position*/) const override { return orderedColumn() >= 0; }

private:
    QString m_caption;
    QStringList m_statement;
};
