#pragma once

#include "indicators/operational/records_chart.h"

// Vehicle damage: the damage records of RECAVARI counted per month, for ranges of drivers and vehicles.
namespace AvarVeic {
struct Filter {
    TextRange drivers;
    TextRange vehicles;
};

RecordsSelection selection(const Filter& filter);
} // namespace AvarVeic
