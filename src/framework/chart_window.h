#pragma once

#include "core/db/query.h"
#include "core/period_list.h"
#include "framework/chart_traits.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <functional>
#include <type_traits>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace gi {
class Series;
} // namespace gi
class TChartView;
class TDataEdit;
class TTextEdit;

// The indicator chart window: tool bar, company and period inputs, and the chart with its five series (line, bar,
// horizontal bar, area, pie). It builds the chart from the period list, one statement per entry, against the goal
// line, and drills down on a click. An indicator states its caption, its traits (goal key, colour rule, the windows
// it opens), its inputs, the value of one period entry and its title lines; the monthly and daily bases add the
// period fields.
class TChartWindow : public QDialog {
    Q_OBJECT
public:
    TChartWindow(QWidget* owner, ChartTraits traits);
    ~TChartWindow() override;

    // Shared handlers.
    virtual void FormActivate();
    // What showing the window runs once: FormActivate, then the build of a period the window was opened for.
    void activate();
    // "&Montar Gráfico": builds the chart (montarClick) with its progress shown and Esc to cancel it, after which
    // the chart is left empty without a message.
    void build();
    virtual void montarClick();
    virtual void tipo1Click();
    void imprimirClick();
    void BitBtn1Click();
    virtual void todas_as_empresasClick();
    virtual void Chart1ClickSeries(int seriesIndex, int valueIndex);
    virtual void ClearChart();

    TChartView* chartView() const { return m_chart; }
    QComboBox* companies() const { return m_companies; }
    QPushButton* montarButton() const { return m_montar; }
    const ChartTraits& traits() const { return m_traits; }
    // The tool bar's buttons: "&Metas", the chart types (0 line to 4 pie), marks and 3D.
    QPushButton* metasButton() const { return m_metas; }
    QToolButton* chartTypeButton(int index) const { return m_tipo[index]; }
    QToolButton* legendaButton() const { return m_legenda; }
    QToolButton* v3dButton() const { return m_v3d; }
    // Whether a click on the point drills down: every point but the goal points and those without a label.
    virtual bool drillsDown(int seriesIndex, int valueIndex) const;
    // The period-list entry a point of a series was built from (empty for goal points).
    QString entryOfPoint(int seriesIndex, int valueIndex) const;

    // Building blocks for the inputs of GroupBox1: a labelled control at (row, column pair) of its grid.
    QGridLayout* inputGrid() const { return m_inputGrid; }
    template <typename Control>
    Control* addField(const QString& name, const QString& label, int row, int column, int width = 80);
    TTextEdit* addCodeField(const QString& name, const QString& label, int maxLength, int row, int column);
    QLineEdit* addPlainField(const QString& name, const QString& label, int maxLength, int row, int column);
    QCheckBox* addCheckBox(const QString& name, const QString& caption, int row, int column);
    // A filter whose ranges carry over from a monthly window into the daily window of a month says how to read and
    // write them; a window without one hands on and receives nothing.
    void carriesRanges(std::function<CarriedRanges()> read, std::function<void(const CarriedRanges&)> write);
    // The same for ranges of text fields, as typed.
    void carriesRanges(QLineEdit* first1, QLineEdit* first2, QLineEdit* second1 = nullptr,
                       QLineEdit* second2 = nullptr);
    CarriedRanges carriedRanges() const;
    void receiveRanges(const CarriedRanges& ranges);
    // Empties the first range (the others keep what they had).
    void clearFirstRange();

    // A small button beside a field that opens a lookup with a request key.
    void addLookupButton(QWidget* field, const QString& name, const QString& hint, const QString& requestKey,
                         std::function<QDialog*(QWidget* owner)> create);
    template <typename Lookup>
    void addLookupButton(QWidget* field, const QString& name, const QString& hint, const QString& requestKey) {
        addLookupButton(field, name, hint, requestKey, [](QWidget* owner) -> QDialog* { return new Lookup(owner); });
    }

protected:
    // What an indicator supplies.
    // The title lines after the company name: the indicator title with the period, and its optional lines.
    virtual QStringList titleLines() const = 0;
    // The value of one period entry (one or more statements on m_query1).
    virtual double entryValue(const QString& entry) = 0;
    // The window a click on a value opens; by default the traits' detail window.
    virtual QDialog* detailWindow();

    // What the monthly and daily bases supply.
    virtual QStringList periodEntries() const = 0;
    virtual QString pointLabel(const QString& entry) const = 0;
    virtual void drillDown(const QString& entry) = 0;
    virtual void clearPeriodFields() = 0;
    virtual QWidget* firstPeriodField() const = 0;
    // Fills the period fields with the period the window was opened for and says whether there was one.
    virtual bool fillOpenedPeriod() { return false; }
    // Whether the build goes ahead (a window may ask first); false leaves the chart as it is.
    virtual bool confirmsBuild() { return true; }

    QString footLine() const { return m_traits.footLine; }
    QLabel* labelOf(QWidget* field) const;

    // Shows a window modally with this window as owner, frees it when it closes, and puts back the company (and
    // warehouse) code this window works on, which the window may have changed.
    void openModal(QDialog* window);
    virtual void restoreSharedCodes();

    // The first steps of every build: clears the chart, fills the period list with the period's entries, adds the
    // company name, the title lines and the foot line. Returns the entries.
    QStringList startBuild();
    // Whether the build now running is the pass that only records its statements (see build): a step that keeps
    // something beyond the chart waits for the pass that follows.
    bool recordingPass() const;

    // Adds a value point built from a period entry: to the first four series in `colour`, to the pie in a random
    // colour. A click on it drills down into that entry.
    void addValuePoint(double value, const QString& label, std::uint32_t colour, const QString& entry);

    // Enter moves on from every input; every button click is guarded.
    void wireInput(QWidget* field);
    void setAxisFormat(const QString& mask);
    // The chosen company entry, and its name (characters 5 to 44).
    QString companyName() const;

    void showEvent(QShowEvent* event) override;
    // Closing (the close button, Esc) empties the inputs and the chart first.
    void done(int result) override;
    virtual void FormCloseQuery();

    gi::Query m_query1;
    QPushButton* m_montar = nullptr;
    QComboBox* m_companies = nullptr;

private:
    void buildToolbar();
    void addPoint(double value, const QString& label, std::uint32_t colour, const QString& entry);

    ChartTraits m_traits;
    std::function<CarriedRanges()> m_readRanges;
    std::function<void(const CarriedRanges&)> m_writeRanges;
    TChartView* m_chart = nullptr;
    QWidget* m_progressLine = nullptr;
    QLabel* m_progressText = nullptr;
    QPushButton* m_cancel = nullptr;
    QGroupBox* m_inputs = nullptr;
    QGridLayout* m_inputGrid = nullptr;
    QPushButton* m_metas = nullptr;
    QToolButton* m_tipo[5] = {};
    QToolButton* m_legenda = nullptr;
    QToolButton* m_v3d = nullptr;
    bool m_activated = false;
    QStringList m_pointEntries; // per value index of the first four series
    QStringList m_pieEntries;
};

template <typename Control>
Control* TChartWindow::addField(const QString& name, const QString& label, int row, int column, int width) {
    // the field sits in a cell of its own, so that a lookup button can stand right beside it
    auto* cell = new QWidget(m_inputs);
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    cellLayout->setSpacing(2);
    auto* field = new Control(cell);
    field->setObjectName(name);
    if constexpr (std::is_base_of_v<QComboBox, Control>) {
        // a list is at least `width` wide and grows to its longest entry, so that no entry is cut
        field->setMinimumWidth(width);
        field->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    } else {
        field->setFixedWidth(width);
    }
    cellLayout->addWidget(field);
    cellLayout->addStretch(1);
    auto* caption = new QLabel(label, m_inputs);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setBuddy(field);
    m_inputGrid->addWidget(caption, row, column * 2);
    m_inputGrid->addWidget(cell, row, column * 2 + 1);
    wireInput(field);
    return field;
}
