/*
 * Draws a radar graph from polar nodes whose radii the caller has already worked out in pixels.
 * AjouterNoeud fills the series, which the drawing methods then address by number from 1. PointDe
 * converts polar to canvas coordinates for rays, points, polygons and labels, so they agree on
 * where a node lies. DirectionDe sorts an angle by compass point and decides both the place of a
 * label's box and the alignment of its text. Graduations must be drawn before the labels, because
 * they set a flag that lifts the vertical axis's label.
 */
#include "printing/graphes/ToileAraignee.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace calvane {

namespace {

// In degrees: an axis computed at 89.95 still counts as vertical.
constexpr double KTolerance = 0.1;

// The compass points an axis goes toward, and which side of the anchor its label box takes.
struct TypeDirection {
  bool N = false, E = false, S = false, W = false;
  bool BoiteAGauche = false, BoiteDessous = false;
  bool Seule() const { return (N ? 1 : 0) + (E ? 1 : 0) + (S ? 1 : 0) + (W ? 1 : 0) == 1; }
};

bool Egal(double AUn, double AAutre) {
  return std::abs(AUn - AAutre) < KTolerance;
}

// Accepts azimuths from minus one turn to one turn. Each bound is lowered by the tolerance so that
// an angle just short of a right angle enters the next branch, where the neighbouring compass
// point is switched off: 89.95 degrees gets N without W. At 45 degrees the result is N and E, at
// 225 it is S and W with the box below and to the left.
TypeDirection DirectionDe(double AAzimut) {
  double degres = (AAzimut < 0 ? AAzimut + 2 * std::numbers::pi : AAzimut) * 180 / std::numbers::pi;
  if (Egal(degres, 360)) degres = 0;
  TypeDirection direction;
  if (degres < 90 - KTolerance) {
    direction.E = true;
    direction.N = !Egal(degres, 0);
  } else if (degres < 180 - KTolerance) {
    direction.N = true;
    direction.W = !Egal(degres, 90);
    direction.BoiteAGauche = true;
  } else if (degres < 270 - KTolerance) {
    direction.W = true;
    direction.S = !Egal(degres, 180);
    direction.BoiteAGauche = true;
    direction.BoiteDessous = direction.S;
  } else {
    direction.S = true;
    direction.E = !Egal(degres, 270);
    direction.BoiteDessous = true;
    direction.BoiteAGauche = !direction.E;
  }
  return direction;
}

// Sizes are derived by subtraction: a minimum of 2 less 2 becomes 1 here, not a zero font size.
int32_t Taille(int32_t AValeur) {
  return std::max(AValeur, 1);
}

// Keeps the canvas font as found.
class TGardePoliceToile {
 public:
  // Copies the font by value; the destructor puts it back on early returns and exceptions too. The
  // canvas must outlive the guard.
  explicit TGardePoliceToile(TCanvas& ACanvas) : FCanvas(ACanvas), FPolice(ACanvas.Font) {}
  ~TGardePoliceToile() { FCanvas.Font = FPolice; }
  TGardePoliceToile(const TGardePoliceToile&) = delete;
  TGardePoliceToile& operator=(const TGardePoliceToile&) = delete;

 private:
  TCanvas& FCanvas;
  TPolice FPolice;
};

}  // namespace

// Font settings and margins are kept by reference like the canvas, so all three must outlive the
// web.
TToileAraignee::TToileAraignee(TCanvas& ACanvas, const TPoliceImpression& APolice,
                               const TMarges& AMarges, TPoint AOrigine, double ARayonToile,
                               int32_t ABaremeMax)
    : FOrigine(AOrigine),
      FRayonToile(ARayonToile),
      FBareme{ABaremeMax, 0},
      FCanvas(ACanvas),
      FPolice(APolice),
      FMarges(AMarges) {}

void TToileAraignee::AjouterNoeud(double ARayon, double AAngle, const std::string& ALibelle,
                                  TColor ACouleurSurface, TColor ACouleurCirconf,
                                  bool AEstNouvelleSerie) {
  // The first node opens a series whatever the flag says, so back() always has a series to return.
  if (AEstNouvelleSerie || FSeriesNoeuds.empty()) FSeriesNoeuds.emplace_back();
  FSeriesNoeuds.back().push_back({{ARayon, AAngle}, ALibelle, ACouleurSurface, ACouleurCirconf});
}

// Numbers outside 1 to GetNombreSeries() give null, and the callers then draw nothing. Adding a
// series can invalidate the returned pointer.
const std::vector<TypeNoeudToile>* TToileAraignee::Serie(int32_t ANumeroSerie) const {
  if (ANumeroSerie < 1 || ANumeroSerie > GetNombreSeries()) return nullptr;
  return &FSeriesNoeuds[static_cast<size_t>(ANumeroSerie - 1)];
}

// Canvas rows grow downward, hence the minus sign on Y: a radius of 100 at pi/2 lands 100 pixels
// above the origin. Truncation pulls the offsets toward the origin on every side.
TPoint TToileAraignee::PointDe(const TypeCoordPolaire& ACoord) const {
  return {FOrigine.X + static_cast<int32_t>(std::trunc(ACoord.radial * std::cos(ACoord.azimut))),
          FOrigine.Y - static_cast<int32_t>(std::trunc(ACoord.radial * std::sin(ACoord.azimut)))};
}

void TToileAraignee::TracerRayonsSerieNumero(int32_t ANumeroSerie, bool AEstRayonToile) {
  const std::vector<TypeNoeudToile>* serie = Serie(ANumeroSerie);
  if (serie == nullptr) return;
  for (const TypeNoeudToile& noeud : *serie) {
    const TPoint point =
        PointDe({AEstRayonToile ? FRayonToile : noeud.cPolaire.radial, noeud.cPolaire.azimut});
    TDessinImp::TracerTraitDeCouleur(FCanvas, FOrigine.X, FOrigine.Y, point.X, point.Y,
                                     noeud.couleurSurface, TypeStylePen::psSolid);
  }
}

void TToileAraignee::TracerPointsSerieNumero(int32_t ANumeroSerie, double ARayonPoint) {
  const std::vector<TypeNoeudToile>* serie = Serie(ANumeroSerie);
  if (serie == nullptr) return;
  for (const TypeNoeudToile& noeud : *serie) {
    const TPoint point = PointDe(noeud.cPolaire);
    TDessinImp::DessinerCercleSurCanvas(
        FCanvas, point.X, point.Y, static_cast<int32_t>(std::trunc(ARayonPoint)),
        TypeStylePen::psSolid, noeud.couleurCirconf, noeud.couleurSurface);
  }
}

// Points go second so that their circles cover the ends of the rays.
void TToileAraignee::TracerRayonsEtPointsSerieNumero(int32_t ANumeroSerie, double ARayonPoint,
                                                     bool AEstRayonToile) {
  TracerRayonsSerieNumero(ANumeroSerie, AEstRayonToile);
  TracerPointsSerieNumero(ANumeroSerie, ARayonPoint);
}

void TToileAraignee::RelierPointsSerieNumero(int32_t ANumeroSerie, TColor ACouleurTrait) {
  const std::vector<TypeNoeudToile>* serie = Serie(ANumeroSerie);
  if (serie == nullptr || serie->empty()) return;
  // Starting from the last node closes the polygon: nodes A, B, C give the line C, A, B, C.
  std::vector<TPoint> points{PointDe(serie->back().cPolaire)};
  for (const TypeNoeudToile& noeud : *serie) points.push_back(PointDe(noeud.cPolaire));
  const TPen pen = FCanvas.Pen;
  FCanvas.Pen.Couleur = ACouleurTrait;
  FCanvas.Pen.Style = TypeStylePen::psSolid;
  FCanvas.Polyline(points);
  FCanvas.Pen = pen;
}

// The box starts above and to the right of its anchor, ARayonNonImp pixels clear of it both ways,
// and is then moved according to the direction. The anchor is on the rim for tplRayon, at the node
// otherwise. Rim labels on a horizontal or vertical axis are centred on it.
TRect TToileAraignee::RectLibelle(const TypeNoeudToile& ANoeud, TSize ATailleTxt,
                                  int32_t ALargeurTexte, TypeAlignementPolaire AAlignLongitude,
                                  TypeAlignementPolaire AAlignLatitude, double ARayonNonImp,
                                  TypePositionLibelle ALibPosition) const {
  const double distance = ALibPosition == tplRayon ? FRayonToile : ANoeud.cPolaire.radial;
  const TPoint ancre = PointDe({distance, ANoeud.cPolaire.azimut});
  const TypeDirection direction = DirectionDe(ANoeud.cPolaire.azimut);
  const int32_t w =
      std::min(ATailleTxt.cx, ALargeurTexte + FMarges.GaucheEnPixels() + FMarges.DroiteEnPixels());
  const int32_t cy = ATailleTxt.cy;
  const auto m = static_cast<int32_t>(std::trunc(ARayonNonImp));
  TRect boite{ancre.X + m, ancre.Y - cy - m, ancre.X + m + w, ancre.Y - m};
  const auto deplacer = [&](int32_t ADx, int32_t ADy) {
    boite.Left += ADx;
    boite.Right += ADx;
    boite.Top += ADy;
    boite.Bottom += ADy;
  };
  if (direction.BoiteAGauche) deplacer(-(2 * m + w), 0);
  if (direction.BoiteDessous) deplacer(0, cy + 2 * m);
  if (ALibPosition == tplRayon) {
    if (direction.Seule()) {
      if (direction.N || direction.S)
        deplacer(direction.BoiteAGauche ? m + w / 2 : -(m + w / 2), 0);
      else
        deplacer(0, direction.BoiteDessous ? -(m + cy / 2) : m + cy / 2);
      const int32_t ecart = FBareme.max - FBareme.min;
      // The top graduation writes its number beside the tip of the vertical axis, so the label
      // there moves up by half a graduation: radius 200 on a scale of 20 gives 200 / 20 / 2 = 5
      // pixels.
      if (FAvecGraduationBareme && direction.N && ecart > 0)
        deplacer(0, -((static_cast<int32_t>(std::trunc(FRayonToile)) / ecart) / 2));
    }
  } else {
    // At a node, tapOut leaves the box on the side away from the origin, tapOn centres it on the
    // node and tapIn carries it across to the origin's side. The shifts are written for north and
    // west, where inward means down and right; south and east reverse them.
    int32_t vertical = AAlignLongitude == tapOut  ? 0
                       : AAlignLongitude == tapOn ? m + cy / 2
                                                  : cy + 2 * m;
    int32_t horizontal = AAlignLatitude == tapOut  ? 0
                         : AAlignLatitude == tapOn ? m + w / 2
                                                   : w + 2 * m;
    if (direction.S) vertical = -vertical;
    if (direction.E) horizontal = -horizontal;
    deplacer(horizontal, vertical);
  }
  return boite;
}

void TToileAraignee::EcrireLibellesSerieNumero(int32_t ANumeroSerie, TSize ATailleTxt,
                                               TypeAlignementPolaire AAlignLongitude,
                                               TypeAlignementPolaire AAlignLatitude,
                                               double ARayonNonImp,
                                               TypePositionLibelle ALibPosition,
                                               TypeNatureLibelle ALibNature) {
  const std::vector<TypeNoeudToile>* serie = Serie(ANumeroSerie);
  if (serie == nullptr) return;
  const TGardePoliceToile garde(FCanvas);
  const int32_t minimum = FPolice.FTailleMin;
  for (const TypeNoeudToile& noeud : *serie) {
    const double distance = ALibPosition == tplRayon ? FRayonToile : noeud.cPolaire.radial;
    std::string texte = noeud.libelle;
    if (ALibNature == tnlNum) {
      if (FRayonToile == 0) {
        texte = "???";
      } else {
        char valeur[32];
        // Turns the radius back into a value: 150 pixels on a web of 200 with a scale of 0 to 20
        // gives 150 * 20 / 200 + 0 = 15.00.
        std::snprintf(valeur, sizeof valeur, "%4.2f",
                      distance * (FBareme.max - FBareme.min) / FRayonToile + FBareme.min);
        texte = valeur;
      }
    }
    FCanvas.Font.Nom = FPolice.FNom;
    FCanvas.Font.Couleur = clBlack;
    TypePica taille = FPolice.FTailleSouhaitee;
    if (ANumeroSerie == 1) {
      FCanvas.Font.Style = fsBold;
      if (ALibNature == tnlTxt) taille += 2;
    } else {
      FCanvas.Font.Style = 0;
      taille = std::max(FPolice.FTailleSouhaitee - 2, Taille(minimum - 2));
    }
    const auto hauteurDe = [](TypePica ATaille) {
      return -ConvertisseurUnites().PicasEnPixelsY(ATaille);
    };
    FCanvas.Font.Hauteur = hauteurDe(taille);
    const int32_t maximum = ATailleTxt.cx;
    // Only the texts of series 1 shrink here. With a wanted size of 10 and a minimum of 6, the
    // search starts at 12 and stops at the first size that fits the width, or at 6 even if the
    // text is still too wide.
    while (ANumeroSerie == 1 && ALibNature == tnlTxt && taille > minimum &&
           FCanvas.TextExtent(texte).cx > maximum) {
      --taille;
      FCanvas.Font.Hauteur = hauteurDe(taille);
    }
    const TRect boite = RectLibelle(noeud, ATailleTxt, FCanvas.TextExtent(texte).cx,
                                    AAlignLongitude, AAlignLatitude, ARayonNonImp, ALibPosition);
    const TypeDirection direction = DirectionDe(noeud.cPolaire.azimut);
    // Puts the text against the edge of the box nearest the node: with tapOut in the north the box
    // is above, so the text goes to its bottom. South of the origin the edges trade places.
    int32_t alignVertical = AAlignLongitude == tapOut  ? KAlignBas
                            : AAlignLongitude == tapOn ? KAlignCentre
                                                       : KAlignHaut;
    if (direction.S && alignVertical != KAlignCentre)
      alignVertical = alignVertical == KAlignBas ? KAlignHaut : KAlignBas;
    // Horizontally, tapOut puts the text at the box's outer edge and tapIn at its inner one; the
    // values are written for the west and swapped for the east.
    int32_t alignHorizontal = AAlignLatitude == tapOut  ? taLeftJustify
                              : AAlignLatitude == tapOn ? taCenter
                                                        : taRightJustify;
    if (direction.E && alignHorizontal != taCenter)
      alignHorizontal = alignHorizontal == taLeftJustify ? taRightJustify : taLeftJustify;
    if (ALibPosition == tplRayon && direction.Seule() && (direction.N || direction.S))
      alignHorizontal = taCenter;
    (void)distance;
    TDessinImp::EcrireTexteAjuste(FCanvas, boite, texte,
                                  ConvertisseurUnites().PicasEnPixelsY(Taille(minimum - 2)),
                                  alignHorizontal, alignVertical, true, ".");
  }
}

void TToileAraignee::TracerCercleConcentriqueDeRayon(double ARayon, TColor ACouleurTrait,
                                                     TypeStylePen AStyleTrait) {
  if (ARayon < 1 || ARayon > FRayonToile) return;
  TDessinImp::DessinerCercleSurCanvas(FCanvas, FOrigine.X, FOrigine.Y,
                                      static_cast<int32_t>(std::trunc(ARayon)), AStyleTrait,
                                      ACouleurTrait, clNone);
}

void TToileAraignee::DessinerDisqueDeRayon(double ARayon, TColor ACouleurDisque) {
  if (ARayon < 1 || ARayon > FRayonToile) return;
  TDessinImp::DessinerCercleSurCanvas(FCanvas, FOrigine.X, FOrigine.Y,
                                      static_cast<int32_t>(std::trunc(ARayon)),
                                      TypeStylePen::psSolid, ACouleurDisque, ACouleurDisque);
}

// Marks and numbers each point of the scale along the axis that rises from the origin. An empty
// scale returns before the flag is set, so RectLibelle does not lift a label to clear numbers that
// were not drawn.
void TToileAraignee::DessinerGraduationsBareme() {
  const int32_t ecart = FBareme.max - FBareme.min;
  if (FBareme.max <= 0 || ecart <= 0) return;
  FAvecGraduationBareme = true;
  const auto rayon = static_cast<int32_t>(std::trunc(FRayonToile));
  TDessinImp::TracerTrait(FCanvas, FOrigine.X, FOrigine.Y, FOrigine.X, FOrigine.Y - rayon);
  // Rounds up so that the marks reach the rim: radius 199 on a scale of 20 gives a step of 10. The
  // last mark would then be at 200, and the max below holds it at 199.
  const int32_t pas = (rayon + ecart - 1) / ecart;
  const int32_t demi = pas / 2;
  const TypePica taille = std::max(FPolice.FTailleSouhaitee - 1, Taille(FPolice.FTailleMin - 2));
  for (int32_t k = 0; k <= ecart; ++k) {
    const int32_t y = std::max(FOrigine.Y - pas * k, FOrigine.Y - rayon);
    TDessinImp::TracerTrait(FCanvas, FOrigine.X, y, FOrigine.X + demi, y);
    const TGardePoliceToile garde(FCanvas);
    FCanvas.Font.Nom = FPolice.FNom;
    FCanvas.Font.Couleur = clBlack;
    FCanvas.Font.Style = 0;
    FCanvas.Font.Hauteur = -ConvertisseurUnites().PicasEnPixelsY(taille);
    TDessinImp::EcrireTexteAjuste(
        FCanvas, {FOrigine.X + demi, y - demi, FOrigine.X + 3 * demi, y + demi}, std::to_string(k),
        ConvertisseurUnites().PicasEnPixelsY(Taille(FPolice.FTailleMin - 2)), taCenter,
        KAlignCentre, false, "");
  }
}

// EcrireLegende works out each entry's row from the same flags, so the order here must match it.
// Names go in backwards because the list runs upward: the first one ends up just below the
// heading. A single name gives way to a general wording.
std::vector<std::string> TToileAraignee::TextesLegende(const TypeLegendeAraignee& ALegende) const {
  std::vector<std::string> textes;
  if (ALegende.AvecMoyGeneraleEleve) textes.emplace_back("Moy. générale de l'élève");
  if (ALegende.AvecMoyGeneraleClasse) textes.emplace_back("Moy. générale de la classe");
  if (ALegende.AvecMoyClasse) textes.emplace_back("Moy. de la classe");
  if (FListeStrRessources.size() > 1)
    for (auto nom = FListeStrRessources.rbegin(); nom != FListeStrRessources.rend(); ++nom)
      textes.push_back(*nom);
  else if (FListeStrRessources.size() == 1)
    textes.emplace_back(ALegende.GrapheClasse ? "Moy. de la classe" : "Moy. de l'élève");
  if (!FListeStrRessources.empty()) textes.emplace_back("Légende :");
  return textes;
}

void TToileAraignee::EcrireLegende(const TRect& ARectPage, TSize ATailleLibRayon,
                                   const TypeLegendeAraignee& ALegende,
                                   const std::vector<TypeCercle>& ACercles) {
  std::vector<std::string> textes = TextesLegende(ALegende);
  if (textes.empty()) return;
  const TGardePoliceToile garde(FCanvas);
  const TypePica taille = std::max(FPolice.FTailleSouhaitee - 1, Taille(FPolice.FTailleMin - 1));
  const int32_t cx = ATailleLibRayon.cx;
  const int32_t cy = std::max(ATailleLibRayon.cy, 1);
  const double rayon = FRayonToile;
  const int32_t ecart = std::max(FBareme.max - FBareme.min, 1);
  const TypeCercle* cercleEleve = nullptr;
  const TypeCercle* cercleClasse = nullptr;
  for (const TypeCercle& cercle : ACercles)
    (cercle.EstEleve ? cercleEleve : cercleClasse) = &cercle;
  const auto formater = [](const std::string& ATexte, double AValeur) {
    char texte[160];
    std::snprintf(texte, sizeof texte, "%s (%.2f)", ATexte.c_str(), AValeur);
    return std::string(texte);
  };
  // Numbers the averages as TextesLegende placed them; SIZE_MAX marks an absent one and matches no
  // row. With only AvecMoyGeneraleEleve and AvecMoyClasse set, they take rows 0 and 1 and the
  // names start at 2.
  size_t rang = 0;
  const size_t entreeEleve = ALegende.AvecMoyGeneraleEleve ? rang++ : SIZE_MAX;
  const size_t entreeClasse = ALegende.AvecMoyGeneraleClasse ? rang++ : SIZE_MAX;
  const size_t entreeMoyClasse = ALegende.AvecMoyClasse ? rang++ : SIZE_MAX;
  const size_t premierNom = rang;
  for (size_t ligne = 0; ligne < textes.size(); ++ligne) {
    const auto n = static_cast<double>(ligne + 1);
    const int32_t bas = FOrigine.Y + static_cast<int32_t>(std::trunc(rayon)) + cy -
                        static_cast<int32_t>(ligne) * cy;
    // Ends each row where the web and its labels begin. With a radius of 200, rows 20 high and
    // labels 80 wide, row 0 has the ratio 200 / 230 and stops 139 pixels left of the origin; row 5
    // has 100 / 230 and stops 253 pixels left. The max with 0 keeps the square root defined for a
    // very tall legend.
    const double rapport = (rayon - (n - 1) * cy) / (rayon + 1.5 * cy);
    const int32_t droite =
        FOrigine.X - static_cast<int32_t>(
                         std::ceil((cx + rayon) * std::sqrt(std::max(0.0, 1 - rapport * rapport))));
    const TRect bande{ARectPage.Left, bas - cy, std::max(droite, ARectPage.Left + 1), bas};
    FCanvas.Font.Nom = FPolice.FNom;
    FCanvas.Font.Couleur = clBlack;
    FCanvas.Font.Style = 0;
    FCanvas.Font.Hauteur = -ConvertisseurUnites().PicasEnPixelsY(taille);
    const bool entete = ligne + 1 == textes.size() && !FListeStrRessources.empty();
    if (entete) {
      FCanvas.Font.Style = fsBold | fsUnderline;
      FCanvas.Font.Hauteur = -ConvertisseurUnites().PicasEnPixelsY(taille + 1);
      TDessinImp::EcrireTexteAjuste(
          FCanvas, bande, textes[ligne],
          ConvertisseurUnites().PicasEnPixelsY(Taille(FPolice.FTailleMin - 1)), taLeftJustify,
          KAlignCentre, true, ".");
      continue;
    }
    const int32_t x1 = bande.Left;
    const int32_t x2 = x1 + 2 * cy;
    const int32_t milieu = (bande.Top + bande.Bottom) / 2;
    TColor couleur = clBlack;
    TypeStylePen style = TypeStylePen::psSolid;
    std::string texte = textes[ligne];
    // A general average without a matching circle keeps the plain black stroke and shows no value.
    if (ligne == entreeEleve && cercleEleve != nullptr) {
      couleur = cercleEleve->Couleur;
      style = TypeStylePen::psDot;
      texte = formater(texte, cercleEleve->Valeur);
    } else if (ligne == entreeClasse && cercleClasse != nullptr) {
      couleur = cercleClasse->Couleur;
      style = TypeStylePen::psDash;
      texte = formater(texte, cercleClasse->Valeur);
    } else if (ligne == entreeMoyClasse) {
      couleur = clRed;
    }
    TDessinImp::TracerTraitDeCouleur(FCanvas, x1, milieu, x2, milieu, couleur, style);
    // Markers follow the scale: at radius 200 on 20 points a graduation is 10 pixels, so the class
    // average gets a disc of radius 1 and a name a ring of radius 2. Palette colours count from
    // the lowest name upward.
    if (ligne == entreeMoyClasse)
      TDessinImp::DessinerCercleSurCanvas(FCanvas, x2, milieu,
                                          static_cast<int32_t>(std::trunc(rayon / ecart / 8)),
                                          TypeStylePen::psSolid, clRed, clRed);
    else if (ligne >= premierNom)
      TDessinImp::DessinerCercleSurCanvas(
          FCanvas, x2, milieu, static_cast<int32_t>(std::trunc(rayon / ecart / 4)),
          TypeStylePen::psSolid,
          TDessinImp::GetCouleurPalette(static_cast<int32_t>(ligne - premierNom)), clWhite);
    const TRect boite{x2 + cy + static_cast<int32_t>(std::trunc(rayon / ecart / 4)), bande.Top,
                      std::max(bande.Right, x2 + cy + 2), bande.Bottom};
    TDessinImp::EcrireTexteAjuste(
        FCanvas, boite, texte, ConvertisseurUnites().PicasEnPixelsY(Taille(FPolice.FTailleMin - 1)),
        taLeftJustify, KAlignCentre, true, ".");
  }
}

}  // namespace calvane
