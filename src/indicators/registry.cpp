/*
 * Registers the indicator windows with WindowRegistry, one call for each window header included
 * above. Each call passes only a type, so a new window needs both its include and its line here,
 * and a renamed class has to be changed in both places.
 */
#include "registry.h"

#include "framework/window_registry.h"
#include "indicators/accounting/u_Ctb_g_Comparativo.h"
#include "indicators/accounting/u_Ctb_g_ResultPeriodo.h"
#include "indicators/finance/u_Fin_g2_PgtoEfetuado.h"
#include "indicators/finance/u_Fin_g_PgtoConta.h"
#include "indicators/finance/u_Fin_g_PgtoEfetuado.h"
#include "indicators/fleet/u_Fro_g2_KmPorLt.h"
#include "indicators/fleet/u_Fro_g2_MedKmSemFalha.h"
#include "indicators/fleet/u_Fro_g2_OcorrPane.h"
#include "indicators/fleet/u_Fro_g2_OcorrTacog.h"
#include "indicators/fleet/u_Fro_g2_ServExecutados.h"
#include "indicators/fleet/u_Fro_g_KmPorLt.h"
#include "indicators/fleet/u_Fro_g_MedKmSemFalha.h"
#include "indicators/fleet/u_Fro_g_OcorrPane.h"
#include "indicators/fleet/u_Fro_g_OcorrTacog.h"
#include "indicators/fleet/u_Fro_g_ResumFrota.h"
#include "indicators/fleet/u_Fro_g_ServExecutados.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"
#include "indicators/operational/u_Ope_g2_ViagRealiz.h"
#include "indicators/operational/u_Ope_g_AcidTran.h"
#include "indicators/operational/u_Ope_g_AvarVeic.h"
#include "indicators/operational/u_Ope_g_EstatOperac.h"
#include "indicators/operational/u_Ope_g_MultTrans.h"
#include "indicators/operational/u_Ope_g_OcorrDiscipl.h"
#include "indicators/operational/u_Ope_g_PassTransp.h"
#include "indicators/operational/u_Ope_g_ViagRealiz.h"
#include "indicators/operational/u_Ope_g_ViagSupr.h"
#include "indicators/payroll/u_Flp_g_Dobras.h"
#include "indicators/payroll/u_Flp_g_PagtoPessoal.h"
#include "indicators/revenue/u_Rec_g2_Faturamento.h"
#include "indicators/revenue/u_Rec_g2_VtReceita.h"
#include "indicators/revenue/u_Rec_g_Faturamento.h"
#include "indicators/revenue/u_Rec_g_VtReceita.h"
#include "indicators/stock/u_Est2_g_ComprXConsum.h"
#include "indicators/stock/u_Est_g_ComprXConsum.h"
#include "indicators/stock/u_Est_g_ConsumoVeic.h"
#include "indicators/stock/u_Est_g_PosiAtuEstq.h"
#include "indicators/tyres/u_Pen_g_MediaKmMarca.h"
#include "indicators/tyres/u_Pen_g_PosiCadas.h"
#include "indicators/tyres/u_Pen_g_ReforConsert.h"
#include "indicators/tyres/u_Pne_g_CompraPneus.h"

// The windows can be found by name only once this has run, so it has to come before the first
// request to open one.
void registerIndicatorWindows() {
    // Where a g2 class and a g class share the rest of their name, they are separate types and
    // each needs its own call; registering one does not cover the other.
    WindowRegistry::add<TOpe_g2_PassTransp>();
    WindowRegistry::add<TOpe_g_PassTransp>();
    WindowRegistry::add<TOpe_g2_ViagRealiz>();
    WindowRegistry::add<TOpe_g_ViagRealiz>();
    // This window has no g2 counterpart in the list, so it takes a single call.
    WindowRegistry::add<TOpe_g_ViagSupr>();
    WindowRegistry::add<TOpe_g_AcidTran>();
    WindowRegistry::add<TOpe_g_OcorrDiscipl>();
    WindowRegistry::add<TOpe_g_AvarVeic>();
    WindowRegistry::add<TOpe_g_MultTrans>();
    WindowRegistry::add<TOpe_g_EstatOperac>();
    WindowRegistry::add<TRec_g2_Faturamento>();
    WindowRegistry::add<TRec_g_Faturamento>();
    WindowRegistry::add<TRec_g2_VtReceita>();
    WindowRegistry::add<TRec_g_VtReceita>();
    WindowRegistry::add<TFin_g2_PgtoEfetuado>();
    WindowRegistry::add<TFin_g_PgtoEfetuado>();
    WindowRegistry::add<TFin_g_PgtoConta>();
    WindowRegistry::add<TFro_g2_KmPorLt>();
    WindowRegistry::add<TFro_g_KmPorLt>();
    WindowRegistry::add<TFro_g2_MedKmSemFalha>();
    WindowRegistry::add<TFro_g_MedKmSemFalha>();
    WindowRegistry::add<TFro_g2_ServExecutados>();
    WindowRegistry::add<TFro_g_ServExecutados>();
    WindowRegistry::add<TFro_g2_OcorrTacog>();
    WindowRegistry::add<TFro_g_OcorrTacog>();
    WindowRegistry::add<TFro_g2_OcorrPane>();
    WindowRegistry::add<TFro_g_OcorrPane>();
    WindowRegistry::add<TFro_g_ResumFrota>();
    // The prefix differs among the tyre windows: TPen here and TPne for CompraPneus. The type has
    // to be written exactly as its header declares it.
    WindowRegistry::add<TPen_g_ReforConsert>();
    WindowRegistry::add<TPen_g_MediaKmMarca>();
    WindowRegistry::add<TPne_g_CompraPneus>();
    WindowRegistry::add<TPen_g_PosiCadas>();
    WindowRegistry::add<TCtb_g_ResultPeriodo>();
    WindowRegistry::add<TCtb_g_Comparativo>();
    WindowRegistry::add<TEst_g_ComprXConsum>();
    // Here the 2 belongs to the prefix, TEst2_g, and not to the g as in the pairs above.
    WindowRegistry::add<TEst2_g_ComprXConsum>();
    WindowRegistry::add<TEst_g_ConsumoVeic>();
    WindowRegistry::add<TEst_g_PosiAtuEstq>();
    // Only the chart window is listed. Its detail window, TFlp_c_PagtoPessoal, is created by the
    // chart itself, because it needs the statement of the clicked month.
    WindowRegistry::add<TFlp_g_PagtoPessoal>();
    WindowRegistry::add<TFlp_g_Dobras>();
}
