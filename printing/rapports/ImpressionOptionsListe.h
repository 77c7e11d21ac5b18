#pragma once

#include "printing/moteur/ImpressionOptions.h"

namespace calvane {

class TConvertisseurUnitesImp;

// The options of every list printable: a page title that may be switched off, anticipated page
// breaks, and the factors that derive the text margins of cells from the main font.
class TOptionsImprimableListe : public TOptionsImprimable {
 public:
  TOptionsImprimableListe();

  bool FAvecTitre = true;
  // Consulted by the printables that offer it.
  bool FAutoriserSautPageAnticipe = false;
  // Fractions of the main font's height; neither is persisted.
  Extended FGonflageMargeTexteHorizontal = 0.2;
  Extended FGonflageMargeTexteVertical = 0.2;

  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  // The text margins, in centimetres, from the main font's wanted size on AConvertisseur.
  void AdapterMargesTexte(const TConvertisseurUnitesImp& AConvertisseur);
};

}  // namespace calvane
