#pragma once

#include "core/db/query.h"
#include "framework/detail_window.h"
#include "indicators/revenue/vt_receita.h"

#include <QHash>

// The trip sheets billed on the day clicked in the daily voucher-share chart, with each sheet's revenue, voucher
// revenue and voucher share.
class TRec_c_VtReceita : public TDetailWindow {
    Q_OBJECT
public:
    explicit TRec_c_VtReceita(QWidget* owner);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;

private:
    // The values of the row's sheet, read once per sheet however often and in whatever order its cells are shown.
    const VtReceita::SheetValues& sheetValues(const QSqlRecord& row);

    gi::Query m_query2;
    QHash<qint64, VtReceita::SheetValues> m_sheets;
};
