#pragma once

class QWidget;

// Remembers the field whose leaving step (or a window acting on it, as the goals editor saving it) refused its
// value and took the focus back. A button pressed while leaving
// that field must not act: the press moved the focus away, the field took it back, and the click is void.
namespace FieldExit {

void rejected(QWidget* field); // gives the focus back to the field
void accepted();
// How many refusals there have been, and the field of the last one: a script that gave the value learns it was
// not taken.
int rejections();
QWidget* lastRejected();
// True when a refused field holds the focus again; a click handler then does nothing.
bool blocksClick();

} // namespace FieldExit
