#pragma once

#include "core/db/query.h"
#include "framework/detail_window.h"

// The trip sheets billed on the day clicked in the daily billing chart, with the revenue of each sheet.
class TRec_c_Faturamento : public TDetailWindow {
    Q_OBJECT
public:
    explicit TRec_c_Faturamento(QWidget* owner);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;

private:
    QString sheetRevenue(const QSqlRecord& row);

    gi::Query m_query2;
};
