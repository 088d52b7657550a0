// Typing a long text into a window's fields key by key, as `export --set` types it (typeKeys): the account field
// of the payments per account chart (`conta`, hidden, read by the detail window) and, beside it, a code field and a
// plain text field of the chart windows. A field with a length costs the same per key however long the text typed
// is: the time per key (the "per key" counter) is flat from 10,000 to 40,000 characters. The line fields of the
// transport voucher chart take a text of any length, and Qt lays a field's whole text out again at every key: their
// time per key grows with the text (measured at 10,000 and 20,000 characters only, for the time it takes).
#include "framework/chart_window.h"
#include "framework/typed_keys.h"
#include "indicators/finance/u_Fin_g_PgtoConta.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"
#include "indicators/revenue/u_Rec_g2_VtReceita.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

template <typename Window> void typeLongText(benchmark::State& state, const char* field) {
    Window window(nullptr);
    auto* edit = window.template findChild<QLineEdit*>(QString::fromLatin1(field));
    if (edit == nullptr) {
        state.SkipWithError("no such field");
        return;
    }
    const QString text(qsizetype(state.range(0)), u'7');
    for (auto _ : state) {
        edit->clear();
        typeKeys(edit, text);
        benchmark::DoNotOptimize(edit->text().size());
    }
    state.counters["per key"] = benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void accountField(benchmark::State& state) {
    typeLongText<TFin_g_PgtoConta>(state, "conta");
}
void lineCodeField(benchmark::State& state) {
    typeLongText<TOpe_g2_PassTransp>(state, "L1");
}
void vehicleField(benchmark::State& state) {
    typeLongText<TOpe_g2_PassTransp>(state, "c1");
}

// the line fields of the transport voucher chart take a text of any length
void unlimitedLineField(benchmark::State& state) {
    typeLongText<TRec_g2_VtReceita>(state, "L1");
}

} // namespace

BENCHMARK(accountField)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(lineCodeField)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(vehicleField)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(unlimitedLineField)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
