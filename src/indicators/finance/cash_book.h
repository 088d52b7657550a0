#pragma once

#include "framework/grid_model.h"

// A column of the cash-book movements (CPGCAIXA) a finance detail lists: a click on its title lists by company and
// that column, and the amount `M_VAL` is shown as money.
GridColumn cashBookColumn(const QString& field, const QString& title, int width, Qt::Alignment alignment);
