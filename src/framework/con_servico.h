/*
 * Declares a lookup window whose statement depends on four radio buttons.
 */
#pragma once

#include "framework/lookup_window.h"
#include "framework/open_instance.h"

class QRadioButton;

class TT_con_servico : public TLookupWindow, public OpenInstance<TT_con_servico> {
    Q_OBJECT
public:
    explicit TT_con_servico(QWidget* owner);

protected:
    QStringList baseStatement() const override;

private:
    /* Set in the constructor body; baseStatement() dereferences the first three unchecked. */
    QRadioButton* m_s1 = nullptr;
    QRadioButton* m_s2 = nullptr;
    QRadioButton* m_s3 = nullptr;
    QRadioButton* m_s4 = nullptr;
};
