#pragma once

#include <QString>

class QWidget;

// Sends `text` to `field` key by key, as a user types it: one key press per character, a character outside the Basic
// Multilingual Plane one key of two units, so that the field's key filter, mask and length limit apply as on a
// screen.
void typeKeys(QWidget* field, const QString& text);
