#pragma once

#include "framework/grid_model.h"

// A column of the cash-book movements (CPGCAIXA) a finance detail lists, which a click on its title lists by
// (`orderBy`); the amount `M_VAL` is shown as money.
GridColumn cashBookColumn(const QString& field, const QString& title, int width, Qt::Alignment alignment,
                          const QString& orderBy);
