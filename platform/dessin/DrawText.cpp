/*
 * Measures or draws one line of text on a canvas. The height of the full text is taken first and
 * returned on both paths; drawing may then shorten a copy of the text before painting the
 * background and the characters.
 */
#include "platform/dessin/DrawText.h"

#include <string>

namespace calvane {

namespace {

// The start of the code point before APosition.
size_t Precedent(std::string_view ATexte, size_t APosition) {
  if (APosition == 0) return 0;
  // Steps back over UTF-8 continuation bytes so that a cut never splits a character: in "aé", 3
  // bytes long, position 3 goes to 1.
  --APosition;
  while (APosition > 0 && (static_cast<uint8_t>(ATexte[APosition]) & 0xC0) == 0x80) --APosition;
  return APosition;
}

}  // namespace

int32_t DrawText(TCanvas& ACanvas, std::string_view ATexte, TRect& ARect, uint32_t AOptions) {
  const TSize taille = ACanvas.TextExtent(ATexte);
  if ((AOptions & DT_CALCRECT) != 0) {
    ARect.Right = ARect.Left + taille.cx;
    ARect.Bottom = ARect.Top + taille.cy;
    return taille.cy;
  }
  std::string texte(ATexte);
  if ((AOptions & DT_WORD_ELLIPSIS) != 0 && taille.cx > ARect.Width()) {
    constexpr std::string_view kPoints = "...";
    size_t fin = ATexte.size();
    // Measured again with the dots at each cut; at 0 the dots alone are drawn, even if they are
    // too wide.
    while (fin > 0 && ACanvas.TextWidth(std::string(ATexte.substr(0, fin)) + std::string(kPoints)) >
                          ARect.Width())
      fin = Precedent(ATexte, fin);
    texte = std::string(ATexte.substr(0, fin)) + std::string(kPoints);
  }
  if (ACanvas.Brush.Style != TypeStyleBrush::bsClear)
    ACanvas.FillRect(
        {ARect.Left, ARect.Top, ARect.Left + ACanvas.TextWidth(texte), ARect.Top + taille.cy});
  ACanvas.TextOut(ARect.Left, ARect.Top, texte);
  return taille.cy;
}

}  // namespace calvane
