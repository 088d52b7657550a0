#pragma once

#include <QString>

class QLineEdit;
class TChartWindow;

// The material range of the stock charts: "Item Inicial:" and "Item Final:" side by side on one row of the inputs,
// each a field with the mask of a material code ("99-99-9999") and a lookup of the stock items of the warehouse.
struct MaterialRange {
    // The names of the two fields and of their lookup buttons, and the lookups' request keys.
    struct Names {
        QString first, last;
        QString firstButton, lastButton;
        QString firstKey, lastKey;
    };
    // Adds the fields with their lookups on `row`.
    static MaterialRange add(TChartWindow* window, int row, const Names& names);

    QLineEdit* first = nullptr;
    QLineEdit* last = nullptr;
};

// Whether an end of the range is given, as its field shows it: an empty one reads "-  -" when trimmed.
bool givenItem(const QString& shown);
