#pragma once

#include "indicators/operational/records_chart.h"

// Trips suppressed: the suppressions of TRASUPRI summed per month, for ranges of vehicles, drivers and breakdown
// reasons.
namespace ViagSupr {
struct Filter {
    TextRange vehicles;
    TextRange drivers;
    TextRange reasons;
};

RecordsSelection selection(const Filter& filter);
} // namespace ViagSupr
