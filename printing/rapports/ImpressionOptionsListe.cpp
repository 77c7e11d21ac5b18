/*
 * Sets the defaults of the list options, reads and writes their title and page-break settings
 * under dotted property names, and derives the cells' text margins from the main font. Reading and
 * writing each start with the base class and use the same three keys, so a key changed in one has
 * to change in the other.
 */
#include "printing/rapports/ImpressionOptionsListe.h"

#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/LiaisonProprietes.h"

namespace calvane {

TOptionsImprimableListe::TOptionsImprimableListe() {
  FTitre.clear();
  FRenduTitre.FMargeTitre.FValeurs[1] = 0.5;
}

void TOptionsImprimableListe::LireProps(const TProprietes& AProps) {
  TOptionsImprimable::LireProps(AProps);
  const TLiaisonProprietes liaison = TLiaisonProprietes::Lecture(AProps);
  liaison.Lier("TitrePage.Titre", FTitre);
  liaison.LierBooleen("TitrePage.AvecTitre", FAvecTitre);
  liaison.LierBooleen("AutoriserSautPageAnticipe", FAutoriserSautPageAnticipe);
}

void TOptionsImprimableListe::EcrireProps(TProprietes& AProps) const {
  TOptionsImprimable::EcrireProps(AProps);
  AProps.Ajouter("TitrePage", std::make_unique<TProprietes>());
  AProps.Ajouter("TitrePage.Titre", FTitre);
  AProps.Ajouter("TitrePage.AvecTitre", FAvecTitre);
  AProps.Ajouter("AutoriserSautPageAnticipe", FAutoriserSautPageAnticipe);
}

void TOptionsImprimableListe::AdapterMargesTexte(const TConvertisseurUnitesImp& AConvertisseur) {
  // Tenths of a millimetre to centimetres.
  const double hauteur =
      AConvertisseur.PixelsEnMillimetresY(AConvertisseur.PicasEnPixelsY(FPolice.FTailleSouhaitee)) /
      100;
  // With a height of 0.4 cm and both factors at 0.2, each margin is 0.08 cm. FValeurs alternates
  // horizontal and vertical values, and the unit is set along with them because they are
  // centimetres.
  const Extended vertical = static_cast<Extended>(hauteur) * FGonflageMargeTexteVertical;
  const Extended horizontal = static_cast<Extended>(hauteur) * FGonflageMargeTexteHorizontal;
  FMargesTexte.FUnite = TypeUniteImp::impCentimetre;
  FMargesTexte.FValeurs = {horizontal, vertical, horizontal, vertical};
}

}  // namespace calvane
