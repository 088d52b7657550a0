#pragma once

#include <QStringList>

// The company's tyres now, counted by condition: the statements of the chart and of the list of one condition's
// tyres, and the labels of the conditions.
namespace PosiCadas {

// The title line after the company name.
QStringList titleLines();

// The label of a condition code "0" to "4" (in stock, running, at the retreader, scrapped, sold); empty for any
// other code, which the chart does not draw.
QString conditionLabel(const QString& code);

// The company's tyres counted per condition code, in code order.
QStringList countStatement(const QString& company);

// The company's tyres in one condition, and the caption of their list.
QStringList detailStatement(const QString& company, const QString& code);
QString detailCaption(const QString& code);

} // namespace PosiCadas
