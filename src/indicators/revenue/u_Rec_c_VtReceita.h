#pragma once

#include "core/db/query.h"
#include "framework/detail_window.h"

#include <QHash>

#include <cstdint>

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
    // The three values of one trip sheet, in units of 1/10000.
    struct SheetValues {
        std::int64_t revenue = 0;
        std::int64_t vouchers = 0;
        std::int64_t share = 0;
    };
    // The values of the row's sheet, read once per sheet however often and in whatever order its cells are shown.
    const SheetValues& sheetValues(const QSqlRecord& row);
    std::int64_t sheetSum(qint64 sheet, int sectionType);

    Query m_query2;
    QHash<qint64, SheetValues> m_sheets;
};
