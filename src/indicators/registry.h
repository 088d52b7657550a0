#pragma once

// Registers every indicator window class the menu and the automation command open by name.
void registerIndicatorWindows();
