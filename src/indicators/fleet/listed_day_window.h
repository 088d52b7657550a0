#pragma once

#include "core/Generic.h"
#include "framework/indicator_window.h"

// A daily indicator window whose click on a day lists that day's records in `Detail`, a prepared detail window
// (framework/prepared_detail_window.h), with the statement `listing(company, day, filter)` composes from the
// window's filter as it is when the day is clicked.
template <class Window, class Declaration, class Detail, auto listing>
class TListedDayWindow : public TDailyIndicatorWindow<Window, Declaration> {
    using Base = TDailyIndicatorWindow<Window, Declaration>;

public:
    using Base::Base;

protected:
    QDialog* detailWindow() override {
        auto* detail = new Detail(this);
        detail->setStatement(listing(gi::Generic::companyCode, this->chosenDate(), this->filter()));
        return detail;
    }
};
