#pragma once

class QWidget;

// In an input field Enter moves the focus to the next control and is swallowed.
void installEnterNavigation(QWidget* field);
