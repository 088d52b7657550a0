/*
 * Declares a lookup window that adds only a constructor and its own statement to TLookupWindow.
 */
#pragma once

#include "framework/lookup_window.h"
#include "framework/open_instance.h"

class TT_con_pane : public TLookupWindow, public OpenInstance<TT_con_pane> {
    Q_OBJECT
public:
    explicit TT_con_pane(QWidget* owner);

protected:
    QStringList baseStatement() const override;
};
