#pragma once

#include "core/db/query.h"
#include "framework/open_instance.h"

#include <QDialog>

class QPushButton;
class TCurrencyEdit;

// The goal row a goals editor shows and changes: the company's code and the goal key (M_EMP, M_TIP).
struct GoalRow {
    QString company;
    QString key;
};

// Shows and changes the current and future goal of one goal row; creates the row with zeros the first time. Its
// caption names the indicator (`indicator`, the caption of the chart window that opens it; the goal key when none is
// given) and the company.
class TEditar_Metas : public QDialog, public OpenInstance<TEditar_Metas> {
    Q_OBJECT
public:
    TEditar_Metas(QWidget* owner, GoalRow row, const QString& indicator = {});

    void FormActivate();
    void AlterarClick();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the goal row and shows its goals (0 without a row), kept as read so that saving can tell a row another
    // user changed since. Returns whether the row exists.
    bool readStored();
    struct Row {
        bool found = false;
        double current = 0, future = 0; // 0 without a row
    };
    Row readRow();
    // Shows the goals as read.
    void showGoals();
    // After a commit whose answer was lost (`why`): reads the row again and says what it holds, the goals typed or
    // the row as before (or as another user left it), or that it could not be read.
    void tellWhatIsStored(const QString& why);

    const GoalRow m_row;
    gi::Query m_query1;
    bool m_activated = false;
    double m_readCurrent = 0;
    double m_readFuture = 0;
    TCurrencyEdit* m_EMetAt = nullptr;
    TCurrencyEdit* m_EMetFin = nullptr;
    QPushButton* m_alterar = nullptr;
    QPushButton* m_sair = nullptr;
};
