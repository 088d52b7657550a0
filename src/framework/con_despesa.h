/*
 * Declares the CPGCONTA lookup; TLookupWindow stays the first base, as moc needs for Q_OBJECT.
 */
#pragma once

#include "framework/lookup_window.h"
#include "framework/open_instance.h"

class TT_con_despesa : public TLookupWindow, public OpenInstance<TT_con_despesa> {
    Q_OBJECT
public:
    explicit TT_con_despesa(QWidget* owner);

protected:
    QStringList baseStatement() const override;
};
