/*
 * Adds the two masked material fields with their lookups to a chart window, and tells whether the
 * text of such a field counts as given.
 */
#include "material_range.h"

#include "framework/chart_window.h"
#include "framework/con_material.h"
#include "framework/entry_field.h"

#include <QLineEdit>

MaterialRange MaterialRange::add(TChartWindow* window, int row, const Names& names) {
    QLineEdit* first = window->addField<QLineEdit>(names.first, QStringLiteral("Item Inicial:"), row, 0, 90);
    QLineEdit* last = window->addField<QLineEdit>(names.last, QStringLiteral("Item Final:"), row, 1, 90);
    for (QLineEdit* field : {first, last}) {
        field->setInputMask(qtInputMask(QStringLiteral("99-99-9999;1; ")));
        field->clear();
    }
    const QString hint = QStringLiteral("Consulta Itens de Estoque");
    window->addLookupButton<TT_con_material>(first, names.firstButton, hint, names.firstKey);
    window->addLookupButton<TT_con_material>(last, names.lastButton, hint, names.lastKey);
    return {first, last};
}

// Only an entirely blank code counts as not given; a partly typed "01-  -" differs from the bare
// separators and so is taken as an end.
bool givenItem(const QString& shown) {
    return shown.trimmed() != u"-  -";
}
