/*
 * Creates the two line fields of a revenue chart, with their lookup buttons, and turns their text
 * into a `LineRange` and a title. `value` reads the fields afresh at each call, so statements and
 * titles follow what is typed at that moment.
 */
#include "line_range.h"

#include "framework/chart_window.h"
#include "framework/con_linha.h"
#include "framework/entry_field.h"

namespace {
constexpr int kAnyLength = 32767; // the longest text a line edit takes
} // namespace

// The first bound alone decides whether there is a title; "010" and "020" give "Da linha 010 a
// 020".
QStringList lineTitles(const LineRange& lines) {
    if (lines.first.isEmpty())
        return {};
    return {QStringLiteral("Da linha ") + lines.first + QStringLiteral(" a ") + lines.last};
}

// Both branches set both pointers, which the lookup buttons and the range callbacks below rely on.
LineRangeFields::LineRangeFields(TChartWindow* window, const QString& key1, const QString& key2, Kind kind) {
    if (kind == Kind::Codes) {
        m_L1 = window->addCodeField(QStringLiteral("L1"), QStringLiteral("Linha Inicial:"), 3, 2, 0);
        m_L2 = window->addCodeField(QStringLiteral("L2"), QStringLiteral("Linha Final:"), 3, 2, 1);
    } else {
        m_L1 = window->addPlainField(QStringLiteral("L1"), QStringLiteral("Linha Inicial:"), kAnyLength, 2, 0);
        m_L2 = window->addPlainField(QStringLiteral("L2"), QStringLiteral("Linha Final:"), kAnyLength, 2, 1);
    }
    const QString hint = QStringLiteral("Consulta Linhas");
    window->addLookupButton<TT_con_linha>(m_L1, QStringLiteral("BitBtn2"), hint, key1);
    window->addLookupButton<TT_con_linha>(m_L2, QStringLiteral("SpeedButton1"), hint, key2);
    window->carriesRanges(m_L1, m_L2);
}

LineRange LineRangeFields::value() const {
    return {m_L1->text(), m_L2->text()};
}
