/*
 * Adds the save and copy picture actions to a chart view and makes them its context menu. Saving
 * asks for a path, settles its suffix, rejects unknown kinds before anything is written and leaves
 * the rest to saveChartFile; copying renders at the view's current size. The view owns both
 * actions and is the context of their connections, so neither runs once the view is gone.
 */
#include "chart_image_menu.h"

#include "core/chart/chart_export.h"
#include "framework/chart_print.h"
#include "framework/chart_view.h"
#include "framework/file_chooser.h"
#include "framework/guard.h"
#include "framework/messages.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

using namespace gi;

namespace {

void saveImage(TChartView* view) {
    QString path = FileChooser::saveFileName(
        view, QStringLiteral("Salvar imagem"), suggestedFileName(view->chart(), QStringLiteral("png")),
        QStringLiteral("Imagem PNG (*.png);;Documento PDF (*.pdf);;Desenho SVG (*.svg)"));
    if (path.isEmpty())
        return;
    // The suffix alone decides the format, so a name typed without one, such as vendas, becomes
    // vendas.png.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    const QString shown = QDir::toNativeSeparators(path);
    if (!isChartFileSuffix(QFileInfo(path).suffix()))
        Messages::error(QStringLiteral("Formato de imagem desconhecido: %1 (use .png, .pdf ou .svg)").arg(shown));
    else if (QString error; !saveChartFile(view->chart(), path, view->size(), &error))
        Messages::error(error);
}

void copyImage(TChartView* view) {
    QGuiApplication::clipboard()->setImage(renderChartImage(view->chart(), view->size()));
}

} // namespace

void addChartImageActions(TChartView* view) {
    auto* save = new QAction(QStringLiteral("Salvar imagem…"), view);
    save->setObjectName(QStringLiteral("salvarImagem"));
    QObject::connect(save, &QAction::triggered, view, [view] { runGuarded([view] { saveImage(view); }); });
    auto* copy = new QAction(QStringLiteral("Copiar imagem"), view);
    copy->setObjectName(QStringLiteral("copiarImagem"));
    QObject::connect(copy, &QAction::triggered, view, [view] { runGuarded([view] { copyImage(view); }); });
    view->addActions({save, copy});
    // With this policy Qt builds the menu from the view's own action list, so an action added to
    // the view later appears in it too.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}
