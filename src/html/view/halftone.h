#pragma once

#include <QImage>
#include <QList>

namespace tovrik::html {

// The 256 colours for 8-bit screens: a colour cube and greys between the system colours.
QList<QRgb> HalftonePalette();

// The image in those colours, with the error of each pixel spread to its neighbours. Alpha stays.
QImage DitherToHalftone(const QImage& image);

}  // namespace tovrik::html
