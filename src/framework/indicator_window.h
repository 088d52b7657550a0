#pragma once

#include "core/Generic.h"
#include "framework/daily_chart_window.h"
#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"

#include <type_traits>
#include <utility>

// A chart window whose inputs, title lines and entry value an indicator declares, so that the window class itself
// states only its caption and traits; it takes its object name from its class. `Declaration` is a struct of the
// indicator's file with
//   - `Fields`: the filter's inputs, built as `Fields(window, fieldArgs...)`, with `Filter value() const`;
//   - `Filter`: what the user set, as a plain value;
//   - `static QStringList titleLines(const PeriodShown& period, const Filter& filter)`;
//   - `static double value(Query& query, const QString& company, const QDate& first, const QDate& last,
//                          const Filter& filter)`: the value of the days from `first` to `last` (one month of a
//     monthly window, one day of a daily window, where `first` and `last` are the same day).
// `Window` is the window class itself (its open instance is kept, see OpenInstance); `Base` is TMonthlyChartWindow
// or TDailyChartWindow.
template <class Window, class Base, class Declaration>
class TIndicatorWindow : public Base, public OpenInstance<Window> {
public:
    using Filter = typename Declaration::Filter;

    template <typename... FieldArgs>
    TIndicatorWindow(QWidget* owner, ChartTraits traits, FieldArgs&&... fieldArgs)
        : Base(owner, std::move(traits)), m_fields(this, std::forward<FieldArgs>(fieldArgs)...) {
        // the object name is the class name without its "T", as the system has always named its windows
        this->setObjectName(QString::fromLatin1(Window::staticMetaObject.className()).mid(1));
    }

    // What the user set, read from the inputs now.
    Filter filter() const { return m_fields.value(); }

protected:
    QStringList titleLines() const override { return Declaration::titleLines(this->periodShown(), filter()); }
    double entryValue(const QString& entry) override {
        return Declaration::value(this->m_query1, gi::Generic::companyCode, Base::firstDay(entry), Base::lastDay(entry),
                                  filter());
    }

    typename Declaration::Fields m_fields;
};

template <class Window, class Declaration>
using TMonthlyIndicatorWindow = TIndicatorWindow<Window, TMonthlyChartWindow, Declaration>;
template <class Window, class Declaration>
using TDailyIndicatorWindow = TIndicatorWindow<Window, TDailyChartWindow, Declaration>;

// The inputs of an indicator without a filter.
struct NoFields {
    struct Filter {};
    explicit NoFields(TChartWindow* /*window*/) {}
    Filter value() const { return {}; }
};

// A declaration put together from an indicator's functions: `Fields` the inputs (whose `value()` is the filter),
// `titles(period, filter)` the title lines and `valueOf(query, company, first, last, filter)` the value.
template <class InputFields, auto titles, auto valueOf> struct IndicatorDeclaration {
    using Fields = InputFields;
    using Filter = std::remove_cvref_t<decltype(std::declval<const Fields&>().value())>;
    static QStringList titleLines(const PeriodShown& period, const Filter& filter) { return titles(period, filter); }
    static double value(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                        const Filter& filter) {
        return valueOf(query, company, first, last, filter);
    }
};
