/*
 * Sets up the monthly chart of disciplinary occurrences, with a range of infraction codes and a
 * punishment list as its inputs. Both the records selected and the title lines go through
 * filter(), so the heading describes the same choice as the data.
 */
#include "u_Ope_g_OcorrDiscipl.h"

#include "framework/con_ocorrencia.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_OcorrDiscipl.h"

#include <QComboBox>

using namespace gi;

namespace {
// The title line of each punishment code.
const char* const kPunishmentTitles[] = {"Somente Advertências Verbais", "Somente Advertências Escritas",
                                         "Somente Suspensões", "Somente Registradas e sem Punição"};
} // namespace

TOpe_g_OcorrDiscipl::TOpe_g_OcorrDiscipl(QWidget* owner)
    : TRecordsChartWindow(owner, {.name = QStringLiteral("Ope_g_OcorrDiscipl"),
                                  .caption = QStringLiteral("Gráfico das Ocorrências Disciplinares (Mensal)"),
                                  .goalKey = QStringLiteral("OPE_04_M"),
                                  .goalsAsIntegers = true,
                                  .colourRule = ColourRule::AtOrBelow,
                                  .emptiesEndMonthWhenReversed = true,
                                  .detail = &windowOf<TOpe_c_OcorrDiscipl>}) {
    const QString code = QStringLiteral("99-99");
    // Both ends share one mask, two digits, a dash and two digits, so they are typed in the same
    // form.
    m_infractions = {addMaskedField(QStringLiteral("L1"), QStringLiteral("Ocorrência Inicial:"), code, 2, 0),
                     addMaskedField(QStringLiteral("L2"), QStringLiteral("Ocorrência Final:"), code, 2, 1)};
    const QString hint = QStringLiteral("Consulta Ocorrências disciplinares");
    // Each end has its own lookup button and its own request key, A1 or A2, which keeps the two
    // lookups apart.
    addLookupButton<TT_con_ocorrencia>(m_infractions.first, QStringLiteral("SpeedButton1"), hint, QStringLiteral("A1"));
    addLookupButton<TT_con_ocorrencia>(m_infractions.last, QStringLiteral("BitBtn2"), hint, QStringLiteral("A2"));
    carriesRange(m_infractions);
    addBounds({m_infractions.first, m_infractions.last});

    m_punicao = addField<QComboBox>(QStringLiteral("punicao"), QStringLiteral("Punição:"), 1, 2, 150);
    m_punicao->addItems({QStringLiteral("Todas"), QStringLiteral("Advertência Verbal"),
                         QStringLiteral("Advertência Escrita"), QStringLiteral("Suspensão"),
                         QStringLiteral("Nenhuma Punição")});
}

// The list returns to "Todas" before the base class activates, so whatever runs there already sees
// no punishment filter.
void TOpe_g_OcorrDiscipl::FormActivate() {
    m_punicao->setCurrentIndex(0);
    TRecordsChartWindow::FormActivate();
}

OcorrDiscipl::Filter TOpe_g_OcorrDiscipl::filter() const {
    // after "Todas", the list holds the punishments in the order of their codes
    const int entry = m_punicao->currentIndex();
    // "Suspensão" is entry 3 and gives code 2. Entry 0, or no current entry (-1), gives no value,
    // which means all punishments.
    return {m_infractions.value(), entry > 0 ? std::optional<int>(entry - 1) : std::nullopt};
}

QStringList TOpe_g_OcorrDiscipl::titleLines() const {
    const OcorrDiscipl::Filter chosen = filter();
    QStringList lines{QStringLiteral("OCORRÊNCIAS DISCIPLINARES NO PERÍODO DE ") + d1()->Text() +
                      QStringLiteral(" a ") + d2()->Text()};
    // The first code alone decides whether the range is named; an untouched mask counts as empty.
    if (!Records::unlessEmptyMask(chosen.infractions.first).trimmed().isEmpty())
        lines << QStringLiteral("Da Ocorrência ") + chosen.infractions.first + QStringLiteral(" a ") +
                     chosen.infractions.last;
    // The code indexes kPunishmentTitles directly, so list and titles must keep the same order:
    // code 2 gives "Somente Suspensões".
    if (chosen.punishment)
        lines << QString::fromUtf8(kPunishmentTitles[*chosen.punishment]);
    return lines;
}
