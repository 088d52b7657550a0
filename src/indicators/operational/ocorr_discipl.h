#pragma once

#include "indicators/operational/records_chart.h"

#include <optional>

// Disciplinary occurrences: the occurrences of RECINFMO counted per month, for a range of infraction codes
// ("99-99") and one kind of punishment or all.
namespace OcorrDiscipl {
struct Filter {
    // As the masked fields show them.
    TextRange infractions;
    // The punishment code (I_PUN: 0 verbal warning, 1 written warning, 2 suspension, 3 none); none for all.
    std::optional<int> punishment;
};

RecordsSelection selection(const Filter& filter);
} // namespace OcorrDiscipl
