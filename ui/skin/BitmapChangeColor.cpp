#include "ui/skin/BitmapChangeColor.h"

namespace calvane {
namespace {
// No colour value reaches it: the association's mark of an absent colour.
constexpr uint32_t KAucuneCouleur = 0xFFFFFFFFu;
}  // namespace

TBitmapChangeColor::TBitmapChangeColor()
    : FColorTransparent{255, 0, 255, 0},
      FAssociationCouleurs(Creer<TAssociationCardinalCardinal>(KAucuneCouleur)),
      FPaires(Creer<TAssociationCardinalCardinal>(KAucuneCouleur)) {}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
  FPaires->SetValeur(static_cast<uint32_t>(AColorSrc), static_cast<uint32_t>(AColorDest));
  FAssociationCouleurs->SetValeur(static_cast<uint32_t>(AColorSrc),
                                  static_cast<uint32_t>(AColorDest));
}

void TBitmapChangeColor::Clear() {
  FPaires->Vider();
  FAssociationCouleurs->Vider();
  FCourbeValeur.Clear();
  FCourbeSaturation.Clear();
}

void TBitmapChangeColor::ConstruireCourbes() {
  uint32_t source = 0, destination = 0;
  for (bool encore = FPaires->PremierParCle(source, destination); encore;
       encore = FPaires->SuivantParCle(source, destination)) {
    double hs, ss, vs, hd, sd, vd;
    TUtilitairesCouleur::RGBtoHSV(static_cast<TColor>(source), hs, ss, vs);
    TUtilitairesCouleur::RGBtoHSV(static_cast<TColor>(destination), hd, sd, vd);
    FCourbeValeur.AjoutePoint(vs, vd);
    FCourbeSaturation.AjoutePoint(ss, sd);
    if (FTeinte == 0) FTeinte = hd;
  }
  for (TDroitesParMorceaux* courbe : {&FCourbeValeur, &FCourbeSaturation}) {
    courbe->AjoutePoint(0, 0);
    courbe->AjoutePoint(100, 100);
  }
}

bool TBitmapChangeColor::Convertir(uint32_t APixel, uint32_t& ANouveau) {
  const TColor couleur = TImage32::CouleurDePixel(APixel);
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(couleur);
  if (FTransparent && TUtilitairesCouleur::CouleursIdentique(rgb, FColorTransparent)) return false;
  if (FIgnoreGris && TUtilitairesCouleur::EstUnNiveauDeGris(rgb)) return false;
  const uint32_t cle = static_cast<uint32_t>(couleur);
  if (FChangeSeulementCouleursDuJeuDeCouleur && !FPaires->Contient(cle)) return false;
  if (couleur == clWhite || couleur == clBlack) return false;
  uint32_t nouvelle = FAssociationCouleurs->GetValeur(cle);
  if (nouvelle == KAucuneCouleur) {
    double teinte, saturation, valeur, nouvelleValeur, nouvelleSaturation;
    TUtilitairesCouleur::RGBtoHSV(couleur, teinte, saturation, valeur);
    if (!FCourbeValeur.CalculeYFromX(valeur, nouvelleValeur) ||
        !FCourbeSaturation.CalculeYFromX(saturation, nouvelleSaturation))
      return false;
    nouvelle = static_cast<uint32_t>(
        TUtilitairesCouleur::HSVtoRGB(FTeinte, nouvelleSaturation, nouvelleValeur));
    FAssociationCouleurs->SetValeur(cle, nouvelle);
  }
  ANouveau = TImage32::PixelDeCouleur(static_cast<TColor>(nouvelle), 0);
  return true;
}

bool TBitmapChangeColor::ChangeImage(TImage32& ABitmap) {
  if (ABitmap.Vide()) return false;
  if (FCourbeValeur.NombrePoints() == 0) ConstruireCourbes();
  for (uint32_t& pixel : ABitmap.Pixels()) {
    uint32_t nouveau;
    if (Convertir(pixel, nouveau) &&
        TImage32::CouleurDePixel(nouveau) != TImage32::CouleurDePixel(pixel))
      pixel = nouveau;
  }
  return true;
}

}  // namespace calvane
