/*
 * Lists the cash-book movements behind one account of the chart. Account and days are not passed
 * in but read from the current TFin_g_PgtoConta instance, so that window must exist and have its
 * account set before this one is activated. Activation looks up the account's description first,
 * and the caption joins it to the code.
 */
#include "u_Fin_c_PgtoConta.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "indicators/finance/cash_book.h"
#include "indicators/finance/pgto_conta.h"
#include "indicators/finance/u_Fin_g_PgtoConta.h"

using namespace gi;

// Each order clause starts with a space because it follows a statement that ends without one.
// M_EMP is equal in all rows, as the statement selects one company, so the second field decides
// the order.
TFin_c_PgtoConta::TFin_c_PgtoConta(QWidget* owner)
    : TDetailWindow(owner, {cashBookColumn(QStringLiteral("M_DAT"), QStringLiteral("DATA"), 81, Qt::AlignHCenter,
                                           QStringLiteral(" ORDER BY M_EMP,M_DAT")),
                            cashBookColumn(QStringLiteral("M_BAN"), QStringLiteral("BANCO"), 63, Qt::AlignHCenter,
                                           QStringLiteral(" ORDER BY M_EMP,M_BAN")),
                            cashBookColumn(QStringLiteral("M_DOC"), QStringLiteral("DOCUMENTO"), 96, Qt::AlignHCenter,
                                           QStringLiteral(" ORDER BY M_EMP,M_DOC")),
                            cashBookColumn(QStringLiteral("M_DES"), QStringLiteral("DESCRIÇÃO"), 354, Qt::AlignLeft,
                                           QStringLiteral(" ORDER BY M_EMP,M_DES")),
                            cashBookColumn(QStringLiteral("M_VAL"), QStringLiteral("VALOR"), 100, Qt::AlignRight,
                                           QStringLiteral(" ORDER BY M_EMP,M_VAL"))}) {
    setObjectName(QStringLiteral("Fin_c_PgtoConta"));
    setWindowTitle(QStringLiteral("Movimento Financeiro por Conta"));
    setOpeningSize(733, 564);
}

void TFin_c_PgtoConta::FormActivate() {
    // The description is read before the base class activates the window, so a caption asked for
    // from then on already has it.
    Query accounts;
    accounts.setConnection(&connection());
    accounts.SQL().Add(PgtoConta::accountStatement(TFin_g_PgtoConta::instance()->conta()));
    accounts.Open();
    m_description = accounts.FieldByName(QStringLiteral("C_DE")).AsString();
    accounts.Close();
    TDetailWindow::FormActivate();
}

QString TFin_c_PgtoConta::caption() const {
    return QStringLiteral("Movimento Financeiro da Conta ") + TFin_g_PgtoConta::instance()->conta() +
           QStringLiteral("  ") + m_description;
}

QStringList TFin_c_PgtoConta::baseStatement() const {
    const TFin_g_PgtoConta* chart = TFin_g_PgtoConta::instance();
    // The days come from the chart's period fields as they stand at this call.
    return {PgtoConta::detailStatement(Generic::companyCode, chart->conta(), chart->firstDay(), chart->lastDay())};
}
