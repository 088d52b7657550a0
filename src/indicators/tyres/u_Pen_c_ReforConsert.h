#pragma once

#include "indicators/tyres/refor_consert.h"
#include "indicators/tyres/tyre_detail.h"

// The retreads or the repairs of the month clicked in the retreads and repairs chart. The chart window chooses the
// grid and composes the statement and the caption.
class TPen_c_ReforConsert : public TTyreDetailWindow {
    Q_OBJECT
public:
    TPen_c_ReforConsert(QWidget* owner, ReforConsert::Table table);
};
