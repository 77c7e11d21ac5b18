#pragma once

// A radar graph (spider web) drawn on a canvas: series of nodes in polar coordinates around an
// origin, their rays, points and polygons, their labels around the web, concentric circles,
// the graduations of the value scale and the legend along the lower left of the web. It knows
// nothing of grades: its caller turns values into radii.

#include <cstdint>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionOptions.h"

namespace calvane {

struct TypeCoordPolaire {
  // Pixels from the origin; radians counter-clockwise from the positive x axis.
  double radial = 0;
  double azimut = 0;
};

struct TypeNoeudToile {
  TypeCoordPolaire cPolaire;
  std::string libelle;
  TColor couleurSurface = clBlack;
  TColor couleurCirconf = clBlack;
};

enum TypeNatureLibelle : uint8_t { tnlTxt, tnlNum };
enum TypePositionLibelle : uint8_t { tplNoeud, tplRayon };
enum TypeAlignementPolaire : uint8_t { tapOut, tapOn, tapIn };

struct TypeBaremeAraignee {
  int32_t max = 0;
  int32_t min = 0;
};

// A general-average circle: its value on the scale and the radius it is drawn at.
struct TypeCercle {
  bool EstEleve = false;
  double Valeur = 0;
  TColor Couleur = clBlack;
};

// What the legend lists.
struct TypeLegendeAraignee {
  bool AvecMoyGeneraleEleve = false;
  bool AvecMoyGeneraleClasse = false;
  bool AvecMoyClasse = false;
  bool GrapheClasse = false;
};

class TToileAraignee {
 public:
  TToileAraignee(TCanvas& ACanvas, const TPoliceImpression& APolice, const TMarges& AMarges,
                 TPoint AOrigine, double ARayonToile, int32_t ABaremeMax);

  void AjouterNoeud(double ARayon, double AAngle, const std::string& ALibelle,
                    TColor ACouleurSurface, TColor ACouleurCirconf, bool AEstNouvelleSerie);
  int32_t GetNombreSeries() const { return static_cast<int32_t>(FSeriesNoeuds.size()); }
  void TracerRayonsSerieNumero(int32_t ANumeroSerie, bool AEstRayonToile);
  void TracerPointsSerieNumero(int32_t ANumeroSerie, double ARayonPoint);
  void TracerRayonsEtPointsSerieNumero(int32_t ANumeroSerie, double ARayonPoint,
                                       bool AEstRayonToile);
  void RelierPointsSerieNumero(int32_t ANumeroSerie, TColor ACouleurTrait);
  void EcrireLibellesSerieNumero(int32_t ANumeroSerie, TSize ATailleTxt,
                                 TypeAlignementPolaire AAlignLongitude,
                                 TypeAlignementPolaire AAlignLatitude, double ARayonNonImp,
                                 TypePositionLibelle ALibPosition, TypeNatureLibelle ALibNature);
  void TracerCercleConcentriqueDeRayon(double ARayon, TColor ACouleurTrait,
                                       TypeStylePen AStyleTrait);
  void DessinerDisqueDeRayon(double ARayon, TColor ACouleurDisque);
  void DessinerGraduationsBareme();
  // The legend's texts, bottom to top.
  std::vector<std::string> TextesLegende(const TypeLegendeAraignee& ALegende) const;
  void EcrireLegende(const TRect& ARectPage, TSize ATailleLibRayon,
                     const TypeLegendeAraignee& ALegende, const std::vector<TypeCercle>& ACercles);

  // The box of a node's label (for its drawing and its tests).
  TRect RectLibelle(const TypeNoeudToile& ANoeud, TSize ATailleTxt, int32_t ALargeurTexte,
                    TypeAlignementPolaire AAlignLongitude, TypeAlignementPolaire AAlignLatitude,
                    double ARayonNonImp, TypePositionLibelle ALibPosition) const;
  TPoint PointDe(const TypeCoordPolaire& ACoord) const;

  std::vector<std::vector<TypeNoeudToile>> FSeriesNoeuds;
  std::vector<std::string> FListeStrRessources;
  TPoint FOrigine;
  double FRayonToile;
  TypeBaremeAraignee FBareme;
  bool FAvecGraduationBareme = false;

 private:
  const std::vector<TypeNoeudToile>* Serie(int32_t ANumeroSerie) const;

  TCanvas& FCanvas;
  const TPoliceImpression& FPolice;
  const TMarges& FMarges;
};

}  // namespace calvane
