#pragma once

// Two drawings the grid printing shares with the other printables: a vertical lightness
// gradient and a JPEG picture stretched into a rectangle.

#include <cstdint>
#include <vector>

#include "platform/dessin/Canvas.h"

namespace calvane {

// Fills ARect from top to bottom with the lightness running from APremiere's to ASeconde's,
// in the hue and saturation of the darker of the two (of APremiere when they are equally
// light); each lightness a band of rows, the rows left over spread one by one over the first
// bands. Nothing for a rectangle without height or two equal colours. The brush is restored.
void DessinerDegrade(TCanvas& ACanvas, const TRect& ARect, TColor APremiere, TColor ASeconde);

// The JPEG picture stretched into ARect; nothing without a picture.
void DessinerImageEtiree(TCanvas& ACanvas, const TRect& ARect, const std::vector<uint8_t>& AJpeg);

}  // namespace calvane
