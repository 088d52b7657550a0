#pragma once

#include "app/goals_panel.h"

#include <QAbstractButton>
#include <QDialog>

#include <optional>

class QLabel;
class QPainter;
class QPushButton;
class QVBoxLayout;
class TMonthEdit;

// One indicator of the goals panel: its title, the reference month's value, the goal, the difference and the
// twelve months as a small line (in figures in its tip), on the colour of its point. A click (or Enter, Space) opens
// its monthly window.
class TGoalTile : public QAbstractButton {
    Q_OBJECT
public:
    TGoalTile(const GoalsPanel::Tile& tile, const QStringList& months, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    GoalsPanel::Tile m_tile;
};

// "Painel de Metas": every monthly indicator of the menu against its goal, for the company chosen in the main window
// and a reference month (the last closed month, or the last month of figures when they end before it, unless the
// user picks another), grouped by area. A tile opens the indicator's monthly window built over the panel's twelve
// months; an indicator without monthly goals is a link to its window.
class TPainelMetas : public QDialog {
    Q_OBJECT
public:
    explicit TPainelMetas(QWidget* owner);

    // Builds every tile for the month in the field ("&Atualizar").
    void refresh();
    // "&Imprimir relatório": builds the month's report and shows its print preview, from which it is printed or
    // saved as a PDF file.
    void printReport();
    // Shows a panel already built (the command line's images).
    void showPanel(const GoalsPanel::Panel& panel);
    const GoalsPanel::Panel& panel() const { return m_panel; }
    // The panel as drawn, the whole of it, as PNG or PDF (one page), written whole or not at all; false, with the
    // message in `error`, when it cannot be written.
    bool writeImage(const QString& path, QString* error = nullptr);
    // The whole panel, under a line with the company, the month and the count on goal, scaled into `target`.
    void renderPanel(QPainter& painter, const QRectF& target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void openIndicator(const QString& windowClass, bool overPanelMonths);
    void clearAreas();
    // The month check of the field being left, as in the chart windows, and then a month outside the years of the
    // database's figures is refused with its message, the field emptied and focused again.
    bool acceptPanelMonth();
    // The span of the database's figures, read once while the window is open (on Firebird the last date is read
    // from an ascending index, a fraction of a second on a large database).
    const GoalsPanel::DataSpan& figuresSpan();
    // The month in the field, checked; false when it is refused or a build runs.
    bool chosenMonth(QDate& month);
    using Progress = std::function<bool(int done, int total, const QString& title)>;
    // Runs a build with the inputs off, its progress in the summary line and Esc to stop it.
    void whileBuilding(const std::function<void(const Progress&)>& work);
    void setInputsEnabled(bool enabled);
    // Lays every area out at the size it asks for, whatever the window's size, and returns that size.
    QSize naturalSize();

    GoalsPanel::Panel m_panel;
    QLabel* m_company = nullptr;
    TMonthEdit* m_month = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_summary = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_areas = nullptr;
    std::optional<GoalsPanel::DataSpan> m_span;
    bool m_shown = false;
    bool m_building = false;
    bool m_cancelled = false;
};
