/*
 * Builds a framed row of radio buttons and places it in a chart window's input grid, returning the
 * buttons in the order of the choices.
 */
#include "radio_choices.h"

#include "framework/chart_window.h"
#include "framework/enter_navigation.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

QList<QRadioButton*> addRadioChoices(TChartWindow* window, const QList<std::pair<QString, QString>>& choices, int row,
                                     int column) {
    auto* box = new QGroupBox(window->inputGrid()->parentWidget());
    box->setObjectName(QStringLiteral("GroupBox2"));
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(6, 2, 6, 2);
    box->setFixedHeight(30);
    QList<QRadioButton*> buttons;
    for (const auto& [name, caption] : choices) {
        auto* choice = new QRadioButton(caption, box);
        choice->setObjectName(name);
        // The list is still empty only for the first choice, so that one starts checked.
        choice->setChecked(buttons.isEmpty());
        boxLayout->addWidget(choice);
        installEnterNavigation(choice);
        buttons << choice;
    }
    // Each logical column spans two grid columns, so column 1 starts at grid column 2.
    window->inputGrid()->addWidget(box, row, column * 2, 1, 2, Qt::AlignLeft);
    return buttons;
}
