#pragma once

#include <QPixmap>

// Pictures of the main window, drawn in code so that the program carries no image files.
namespace Artwork {

QPixmap background(const QSize& size);
// Picture above the caption of area button `area` (1 to 9).
QPixmap areaIcon(int area, int size = 40);
QPixmap identificationPicture(const QSize& size);

} // namespace Artwork
