#pragma once

class TChartView;

// The chart's context menu: "Salvar imagem…" writes the chart as PNG, PDF or SVG, "Copiar imagem" puts it on the
// clipboard as a picture, both drawn by the same renderer as the printout and the export command.
void addChartImageActions(TChartView* view);
