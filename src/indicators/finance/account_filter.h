#pragma once

#include <QDate>
#include <QStringList>

class Query;
class TChartWindow;
class TTextEdit;

// The expense-account range the payments windows share, and the statements they compose.
class AccountFilter {
public:
    // `key1` and `key2`: request keys of the account lookups beside `L1` and `L2`.
    AccountFilter(TChartWindow* window, const QString& key1, const QString& key2);

    // The account check when `L1` or `L2` is left: expense accounts start at "5000".
    void L1Exit(TTextEdit* field);

    // Payments of the month from `first` to `last`: the range counts only when both ends are given.
    double monthPayments(Query& query, const QDate& first, const QDate& last) const;
    // Payments of one day: each end of the range counts on its own.
    double dayPayments(Query& query, const QDate& day) const;
    // The conditions of one day's payments after the company and date, as the daily chart and its detail use them.
    QStringList dayConditions() const;
    // "Da Conta …" when an account range is given.
    QStringList rangeTitles() const;

    QString account1() const;
    QString account2() const;

private:
    TTextEdit* m_L1;
    TTextEdit* m_L2;
};
