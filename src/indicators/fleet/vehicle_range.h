#pragma once

#include "indicators/fleet/fleet_statements.h"

class QLineEdit;
class TChartWindow;

// The vehicle range of a fleet chart: "Veículo Inicial:" `L1` and "Veículo Final:" `L2` on the third input row,
// each with a vehicle lookup beside it. It registers itself as the range the window carries from a month into its
// daily window; a filter with a second range registers both in its place.
class VehicleRange {
public:
    // `key1` and `key2`: the request keys of the lookups beside `L1` and `L2`.
    VehicleRange(TChartWindow* window, const QString& key1, const QString& key2);
    // the carried-range functions hold this object's address
    VehicleRange(const VehicleRange&) = delete;
    VehicleRange& operator=(const VehicleRange&) = delete;

    CodeRange value() const;
    void setValue(const QString& first, const QString& last);

private:
    QLineEdit* m_L1;
    QLineEdit* m_L2;
};
