#pragma once

#include "framework/entry_field.h"
#include "framework/u_Editar_Metas.h"
#include "ui_support.h"

#include <QTest>

#include <memory>

// A goals editor for `row`, shown and active as its opener shows it.
inline std::unique_ptr<TEditar_Metas> openGoalsEditor(QWidget* owner, const GoalRow& row) {
    auto editor = std::make_unique<TEditar_Metas>(owner, row);
    if (!showActive(editor.get()))
        qFatal("editor not active");
    return editor;
}

// Types `text` key by key over the whole of the editor's goal field `field` (EMetAt, EMetFin), staying in it.
inline void typeGoal(TEditar_Metas* editor, const char* field, const QString& text) {
    auto* edit = child<TCurrencyEdit>(editor, QString::fromLatin1(field));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}
