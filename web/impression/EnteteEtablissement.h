#pragma once

#include <cstdint>

#include "platform/dessin/Canvas.h"
#include "printing/moteur/ImpressionOptions.h"

namespace calvane {

class TBaseXi;

// The school's own header drawn apart from any printable: a logo and up to five text lines
// of a row of the headers table. School data and printing meet here, above both.
class TEnteteEtablissement {
 public:
  TEnteteEtablissement() = delete;

  // The height callers keep for the header: 2.5 cm.
  static int32_t GetHauteurLogoEtablissement();
  // The whole header in the 7.5 x 2.5 cm box from the rectangle's top-left corner; the default
  // header when the row does not exist, nothing when neither does.
  static void ImprimerLogoEtablissement(TBaseXi& ABase, TCanvas& ACanvas, const TRect& ARect,
                                        uint32_t ALogoIdent);
  // Only the text lines of that row, left-aligned from the rectangle's top.
  static void ImprimerTexteEtablissement(TBaseXi& ABase, TCanvas& ACanvas, const TRect& ARect,
                                         uint32_t ANumeroEntete, const TMarges& AMargesTexte);
  // A style code (1 italic, 2 bold, 4 underline) as the canvas's font styles.
  static TFontStyles StylePolice(uint16_t ACode);
};

}  // namespace calvane
