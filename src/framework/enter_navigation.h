#pragma once

class QAbstractButton;
class QWidget;

// In an input field Enter moves the focus to the next control and is swallowed.
void installEnterNavigation(QWidget* field);

// The keys of a whole window. Enter on a focused button presses it, as Space does. Esc presses `escapeButton` (the
// window's return or exit button), so that closing by key runs the same handler as the button; with no such button
// Esc does nothing and the window stays open.
void installWindowKeys(QWidget* window, QAbstractButton* escapeButton);
