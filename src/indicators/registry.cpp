#include "registry.h"

#include "framework/window_registry.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"
#include "indicators/operational/u_Ope_g_PassTransp.h"

void registerIndicatorWindows() {
    WindowRegistry::add<TOpe_g2_PassTransp>(QStringLiteral("TOpe_g2_PassTransp"));
    WindowRegistry::add<TOpe_g_PassTransp>(QStringLiteral("TOpe_g_PassTransp"));
}
