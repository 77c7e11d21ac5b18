#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dessin/Canvas.h"

namespace calvane {

using TypePica = int32_t;
using TypeMillimetres = double;

enum class TypeUniteImp : uint8_t { impCentimetre, impPixel, impInch };
enum class TypeUniteConversion : uint8_t { MillimetreEnPixel, PixelEnMillimetre };
enum class TypeAxeImp : uint8_t { impAbscisse, impOrdonnee };
enum class TypeGenreHandleConvertisseur : uint8_t { ghcImprimante, ghcEcran, ghcSpecifique };

// Bits of the borders of a cell.
enum TypeTraitCellule : uint8_t {
  impTraitHaut = 0x01,
  impTraitBas = 0x02,
  impTraitGauche = 0x04,
  impTraitDroite = 0x08,
  impTraitCadre = 0x10
};
using TypeTraitsCellule = uint8_t;

// Horizontal: 0 left, 1 right, 2 centre; vertical: 0 top, 1 bottom, 2 centre.
enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
inline constexpr int32_t KAlignHaut = 0;
inline constexpr int32_t KAlignBas = 1;
inline constexpr int32_t KAlignCentre = 2;

// Process-wide, false at start: once set (by the server before its first report), no printer
// is asked for and every page is drawn at 600 dots per inch. Nothing clears it.
bool GetImpressionSansImprimante();
void SetImpressionSansImprimante(bool AValeur);

// Converts lengths to and from the pixels of a run's reference device. This system has no
// printer: a printer converter works at 600 dots per inch; the screen is taken at 96.
class TConvertisseurUnitesImp {
 public:
  static constexpr int32_t KResolutionSansImprimante = 600;
  static constexpr int32_t KResolutionEcran = 96;

  // AResolution: the given device's, or 0 x 0 when none is given.
  explicit TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenre, TSize AResolution = {});

  // The current printer; never one here (and not asked for once ImpressionSansImprimante).
  static bool ImprimanteDisponible() { return false; }

  TSize PixelsPerInchPrinter() const { return FPixelsPerInchPrinter; }
  TSize PixelsPerInchScreen() const { return FPixelsPerInchScreen; }

  int32_t InchesEnPixelsX(double AInches) const;
  int32_t InchesEnPixelsY(double AInches) const;
  int32_t CentimetresEnPixelsX(double ACms) const;
  int32_t CentimetresEnPixelsY(double ACms) const;
  int32_t PicasEnPixelsY(double APicas) const;
  double PixelsYEnPicas(int32_t APix) const;
  // Tenths of a millimetre.
  double PixelsEnMillimetresX(int32_t APix) const;
  double PixelsEnMillimetresY(int32_t APix) const;
  int32_t MillimetresEnPixelsEcranX(double AMms) const;
  int32_t MillimetresEnPixelsEcranY(double AMms) const;
  double PixelsEcranXEnMillimetres(int32_t APix) const;
  double PixelsEcranYEnMillimetres(int32_t APix) const;
  int32_t PixelsEnPixelsEcranX(int32_t APix) const;
  int32_t PixelsEnPixelsEcranY(int32_t APix) const;

 private:
  TSize FPixelsPerInchPrinter;
  TSize FPixelsPerInchScreen;
};

// The run's converter, one for the process: the report's page generation replaces it and its
// release frees it. Without one, lengths are taken as a printer converter would.
TConvertisseurUnitesImp& ConvertisseurUnites();
void SetConvertisseurUnites(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur);
bool ConvertisseurUnitesExiste();

// Rounds halves to even, as every length of a run is rounded.
int32_t ArrondiImp(double AValeur);

// Drawing on a canvas; every operation leaves pen, brush and font as it found them unless it
// says otherwise.
class TDessinImp {
 public:
  TDessinImp() = delete;

  static bool AdapterResolutionFont(int32_t APixelsPerInch, TPolice& AFont);
  static void FixerPolice(TPolice& APolice, const std::string& ANomPolice, TypePica AHauteur);
  static void EncadrerRect(TCanvas& ACanvas, const TRect& ARect, TypeTraitsCellule ATraits);
  static void PeindreRect(TCanvas& ACanvas, const TRect& ARect, TColor AColor);
  static void PeindreRect(TCanvas& ACanvas, const TRect& ARect, TColor AColor,
                          int32_t AEpaisseurBord);
  static void TracerTrait(TCanvas& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2);
  static void TracerTraitDeCouleur(TCanvas& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2,
                                   int32_t AY2, TColor ACouleurTrait, TypeStylePen AStyleTrait);
  // 45-degree hatching, down to the left: stripes of AEpaisseurPen diagonals, then
  // max(AEspacement - AEpaisseurPen + 1, 0) skipped; the first stripe starts APosXDepart from
  // the left edge, or at the edge with only its overflowing part when AEspacement <
  // APosXDepart + AEpaisseurPen, so that the hatchings of neighbouring cells join.
  static void TracerHachureRect(TCanvas& ACanvas, const TRect& ARect, int32_t AEspacement,
                                TColor ACouleur, int32_t AEpaisseurPen, int32_t APosXDepart);
  static void DessinerEllipseSurCanvas(TCanvas& ACanvas, int32_t AXc, int32_t AYc, int32_t ARayonX,
                                       int32_t ARayonY, TypeStylePen AStylePen, TColor AColorPen,
                                       TColor AColorBrush);
  static void DessinerCercleSurCanvas(TCanvas& ACanvas, int32_t AXc, int32_t AYc, int32_t ARayon,
                                      TypeStylePen AStylePen, TColor AColorPen, TColor AColorBrush);
  static TColor CouleurTexteSurFond(TColor ACouleurFond);
  static TColor GetCouleurPalette(int32_t AIndicePalette);
  static TRect ReductionCarre(const TRect& ARect, double ARapportCarreRect);
  // Nothing without a picture. A PNG is drawn over AColorFondImage (clDefault: the canvas
  // brush colour), turned grey with ANiveauDeGris; a JPEG is drawn as it is (its bytes go to
  // the PDF unchanged, so it keeps its colours).
  static void DessinerImageSurCanvas(TCanvas& ACanvas, const TRect& ARect,
                                     const std::vector<uint8_t>* AImage, bool ANiveauDeGris,
                                     TColor AColorFondImage);
  // The model's font turned by AAngle tenths of a degree.
  static TPolice CreerPoliceInclinee(const TPolice& AModele, int32_t AAngle);
  // The rectangle a picture of that size takes scaled to fit ARect with its proportions:
  // placed left (0), right (1) or centred (2), always centred vertically; ARect itself
  // without a picture.
  static TRect GetRectangleLimiteImage(const TRect& ARect, const TSize* ATailleImage,
                                       int32_t AAlign);

  static void EcrireTexte(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                          int32_t AAlignHoriz, int32_t AAlignVert, bool ACouperSiDepasse,
                          std::string_view ATexteCoupure);
  static void EcrireTexteAjuste(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                                int32_t ATailleMin, int32_t AAlignHoriz, int32_t AAlignVert,
                                bool ACouperSiDepasse, std::string_view ATexteCoupure);
  static void EcrireTexteVertical(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                                  int32_t AAlignHoriz, int32_t AAlignVert, bool ACouperTexte,
                                  std::string_view ATexteCoupure);
  static void EcrireTexteVerticalAjuste(TCanvas& ACanvas, const TRect& ARect,
                                        std::string_view ATexte, int32_t ATailleMin,
                                        int32_t AAlignHoriz, int32_t AAlignVert,
                                        bool ACouperSiDepasse, std::string_view ATexteCoupure);
  static void EcrireTextesDroiteEtGaucheAjustes(TCanvas& ACanvas, const TRect& ARect,
                                                std::string_view ATexteDroite,
                                                std::string_view ATexteGauche, int32_t ATailleMin,
                                                int32_t AAlignVert);
  // A pixel height (0 for an empty rectangle).
  static int32_t CalculerTaillePolice(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                                      bool AEstTexteVertical = false);
  static bool DecomposerTexte(TCanvas& ACanvas, std::string_view AChaineADecouper,
                              std::vector<std::string>& ATableauChaine,
                              std::string_view ASeparateur, int32_t ALargeurMax);
  static bool DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, std::string_view AChaineADecouper,
                                               std::vector<std::string>& ATableauChaine,
                                               std::string_view ASeparateur, int32_t ALargeurMax);
  static bool EcrireTexteMultiligne(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                                    int32_t AAlignHoriz, int32_t AAlignVert, int32_t AMargeVertical,
                                    std::string_view ASeparateur, std::string_view ATexteCoupure);
  // The text as EcrireTexte would write it once cut to AMax pixels with the mark.
  static std::string TexteCoupe(TCanvas& ACanvas, std::string_view ATexte, int32_t AMax,
                                std::string_view ATexteCoupure);
};

// Debug outlines of the zones a layout computes, drawn only when the report asks for them.
class TTraceDebug {
 public:
  TTraceDebug() = delete;
  static void EncadrerZoneDebug(TCanvas& ACanvas, const TRect& ARect, TColor AColor);
  static void TraceTexte(TCanvas& ACanvas, const TRect& ARect, TColor AColor,
                         std::string_view ATexte);
  static void TraceZone(TCanvas& ACanvas, const TRect& ARect, TColor AColor,
                        std::string_view ATexte);
  static void TraceTrait(TCanvas& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2,
                         TColor AColor, std::string_view ATexte, bool ATexteDessous);
};

}  // namespace calvane
