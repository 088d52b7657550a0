#pragma once

#include "indicators/operational/records_chart.h"

// Traffic fines: the fines of RECMULTA counted per month, for ranges of drivers and licence plates ("AAA-9999").
namespace MultTrans {
struct Filter {
    TextRange drivers;
    // As the masked fields show them.
    TextRange plates;
};

RecordsSelection selection(const Filter& filter);
} // namespace MultTrans
