#pragma once

#include "indicators/operational/records_chart.h"

// Traffic accidents: the accidents of MANACIDE counted per month, of one situation and one responsibility or of all.
namespace AcidTran {
// In the order of the entries of their lists.
enum class Situation { Open, Closed, All };
enum class Responsibility { Yes, No, All };

struct Filter {
    Situation situation = Situation::All;
    Responsibility responsibility = Responsibility::All;
};

RecordsSelection selection(const Filter& filter);
} // namespace AcidTran
