#pragma once

class QLineEdit;

// A field's length limit counts UTF-16 units, so it can keep half of a character outside the Basic Multilingual
// Plane (an emoji typed or pasted at the limit). The field drops such a half as soon as it appears, so its text
// is always whole characters.
void keepWholeCharacters(QLineEdit* field);
