/*
 * Declares the employee lookup, which overrides only the select and leaves the rest to its bases.
 */
#pragma once

#include "framework/lookup_window.h"
#include "framework/open_instance.h"

class TT_con_funcionario : public TLookupWindow, public OpenInstance<TT_con_funcionario> {
    Q_OBJECT
public:
    explicit TT_con_funcionario(QWidget* owner);

protected:
    QStringList baseStatement() const override;
};
