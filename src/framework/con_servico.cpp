/*
 * Runs a lookup over MANSERVI that the user can narrow by type with four radio buttons. The
 * buttons are the only filter state: a click runs FormActivate() again, and baseStatement() reads
 * which one is checked to choose the WHERE clause. The constructor must therefore have made them
 * before a statement is asked for.
 */
#include "con_servico.h"

#include "core/Generic.h"
#include "framework/guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace gi;

using Generic::quoted;

namespace {
// Ties are broken by the narrower codes: sorting by S_SET goes on to S_GRU and then S_COD.
QList<GridColumn> gridColumns() {
    return {
        {u"S_SET"_qs, u"SETOR"_qs, 50, Qt::AlignHCenter, u" ORDER BY S_SET,S_GRU,S_COD"_qs},
        {u"S_GRU"_qs, u"GRUPO"_qs, 54, Qt::AlignHCenter, u" ORDER BY S_GRU,S_COD"_qs},
        {u"S_COD"_qs, u"CÓDIGO"_qs, 56, Qt::AlignHCenter, u" ORDER BY S_COD"_qs},
        {u"S_DE1"_qs, u"DESCRIÇÃO"_qs, 402, Qt::AlignLeft, u" ORDER BY S_DE1,S_COD"_qs},
    };
}

QList<LookupCaller> callers() {
    return {
        {u"A1"_qs, u"TFro_g2_ServExecutados"_qs, u"S1"_qs, u"S_COD"_qs},
        {u"A2"_qs, u"TFro_g2_ServExecutados"_qs, u"S2"_qs, u"S_COD"_qs},
        {u"B1"_qs, u"TFro_g_ServExecutados"_qs, u"S1"_qs, u"S_COD"_qs},
        {u"B2"_qs, u"TFro_g_ServExecutados"_qs, u"S2"_qs, u"S_COD"_qs},
    };
}
} // namespace

TT_con_servico::TT_con_servico(QWidget* owner)
    : TLookupWindow(owner, u"Consulta Serviços e Agregados"_qs, 600, gridColumns(), callers(), u"S_COD"_qs) {
    setObjectName(u"T_con_servico"_qs);
    auto* box = new QGroupBox(QStringLiteral(" Tipo "), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* row = new QHBoxLayout(box);
    // The radios share the box as parent, which makes Qt keep them mutually exclusive. The object
    // name is set apart from the caption, so a caption can change without changing the name.
    const auto addRadio = [&](const char* name, const QString& text) {
        auto* radio = new QRadioButton(text, box);
        radio->setObjectName(QString::fromLatin1(name));
        row->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { runGuarded([this] { FormActivate(); }); });
        return radio;
    };
    m_s1 = addRadio("s1", QStringLiteral("Serviço Normal"));
    m_s2 = addRadio("s2", QStringLiteral("Revisão"));
    m_s3 = addRadio("s3", QStringLiteral("Tarefas"));
    m_s4 = addRadio("s4", QStringLiteral("Todos"));
    // Checking by code emits toggled but not clicked, so this default does not start
    // FormActivate() during construction.
    m_s4->setChecked(true);
    reserveTop(box);
}

// The fourth choice adds no line and so lists all types. With m_s2 checked the list holds two
// lines, the second filtering S_TIP by R; its leading space keeps it apart from the table name if
// the lines are joined directly.
QStringList TT_con_servico::baseStatement() const {
    QStringList lines{QStringLiteral("Select * from MANSERVI NOHOLDLOCK")};
    if (m_s1->isChecked())
        lines << QStringLiteral(" WHERE S_TIP=") + quoted(QStringLiteral("N"));
    else if (m_s2->isChecked())
        lines << QStringLiteral(" WHERE S_TIP=") + quoted(QStringLiteral("R"));
    else if (m_s3->isChecked())
        lines << QStringLiteral(" WHERE S_TIP=") + quoted(QStringLiteral("T"));
    return lines;
}
