/*
 * Converts between paper units and pixels, and draws the frames, fills, hatching, images and text
 * of printed pages. Font sizes set in 1/72 inch go through one converter shared by the process, so
 * the run's converter has to be installed before fonts are fixed. Fitted text passes through three
 * steps: CalculerTaillePolice finds a height, TexteCoupe shortens what is still too long, and
 * EcrireTexte or EcrireTexteVertical places it. Font heights are stored as negative numbers, while
 * sizes are computed and compared as positive ones.
 */
#include "printing/moteur/ImpressionDessin.h"

#include <algorithm>
#include <cmath>

#include "shared/texte/DecompositionTexte.h"

namespace calvane {

namespace {

// Inches in one centimetre, 1 / 2.54.
constexpr double KCmEnPouces = 0.39370078740157480316;

bool FImpressionSansImprimante = false;

// Courant serves while it is set; ParDefaut answers otherwise, so a conversion asked for before a
// run still has a converter.
struct TConvertisseurProcessus {
  std::unique_ptr<TConvertisseurUnitesImp> Courant;
  TConvertisseurUnitesImp ParDefaut{TypeGenreHandleConvertisseur::ghcImprimante};
};

TConvertisseurProcessus& ConvertisseurProcessus() {
  // Built on first use, which keeps it independent of the order in which other static objects are
  // initialised.
  static TConvertisseurProcessus convertisseur;
  return convertisseur;
}

// Keeps the canvas font and puts it back on leaving.
class TPoliceGardee {
 public:
  explicit TPoliceGardee(TCanvas& ACanvas) : FCanvas(ACanvas), FPolice(ACanvas.Font) {}
  ~TPoliceGardee() { FCanvas.Font = FPolice; }

 private:
  TCanvas& FCanvas;
  TPolice FPolice;
};

// Keeps the pen and brush and puts them back when the scope ends, also when drawing throws. It
// holds a reference, so the canvas has to outlive it.
class TPinceauxGardes {
 public:
  explicit TPinceauxGardes(TCanvas& ACanvas)
      : FCanvas(ACanvas), FPen(ACanvas.Pen), FBrush(ACanvas.Brush) {}
  ~TPinceauxGardes() {
    FCanvas.Pen = FPen;
    FCanvas.Brush = FBrush;
  }

 private:
  TCanvas& FCanvas;
  TPen FPen;
  TBrush FBrush;
};

}  // namespace

bool GetImpressionSansImprimante() {
  return FImpressionSansImprimante;
}
void SetImpressionSansImprimante(bool AValeur) {
  FImpressionSansImprimante = AValeur;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Pixel positions that depend on exact halves would shift with std::round.
int32_t ArrondiImp(double AValeur) {
  return static_cast<int32_t>(std::nearbyint(AValeur));
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenre,
                                                 TSize AResolution)
    : FPixelsPerInchScreen{KResolutionEcran, KResolutionEcran} {
  // Both axes have to be positive; if one is not, the whole resolution is replaced by the default
  // of the kind.
  const bool donnee = AResolution.cx > 0 && AResolution.cy > 0;
  switch (AGenre) {
    case TypeGenreHandleConvertisseur::ghcImprimante:
      FPixelsPerInchPrinter =
          donnee ? AResolution : TSize{KResolutionSansImprimante, KResolutionSansImprimante};
      break;
    case TypeGenreHandleConvertisseur::ghcEcran:
      FPixelsPerInchPrinter = donnee ? AResolution : FPixelsPerInchScreen;
      break;
    case TypeGenreHandleConvertisseur::ghcSpecifique:
      // Taken as given, without a default. Neither axis may be zero, because the conversions from
      // pixels divide by it.
      FPixelsPerInchPrinter = AResolution;
      break;
  }
}

int32_t TConvertisseurUnitesImp::InchesEnPixelsX(double AInches) const {
  return ArrondiImp(AInches * FPixelsPerInchPrinter.cx);
}
int32_t TConvertisseurUnitesImp::InchesEnPixelsY(double AInches) const {
  return ArrondiImp(AInches * FPixelsPerInchPrinter.cy);
}
// At 600 pixels per inch, 2.54 cm give 600 pixels.
int32_t TConvertisseurUnitesImp::CentimetresEnPixelsX(double ACms) const {
  return ArrondiImp(ACms * FPixelsPerInchPrinter.cx * KCmEnPouces);
}
int32_t TConvertisseurUnitesImp::CentimetresEnPixelsY(double ACms) const {
  return ArrondiImp(ACms * FPixelsPerInchPrinter.cy * KCmEnPouces);
}
// The unit is 1/72 inch, the factor being 1 / 72: at 600 pixels per inch, 12 units give 100
// pixels. PixelsYEnPicas is the inverse, without rounding.
int32_t TConvertisseurUnitesImp::PicasEnPixelsY(double APicas) const {
  return ArrondiImp(0.013888888888888888889 * APicas * FPixelsPerInchPrinter.cy);
}
double TConvertisseurUnitesImp::PixelsYEnPicas(int32_t APix) const {
  return APix / (FPixelsPerInchPrinter.cy / 72.0);
}
double TConvertisseurUnitesImp::PixelsEnMillimetresX(int32_t APix) const {
  return APix * 2.54 * 100 / FPixelsPerInchPrinter.cx;
}
double TConvertisseurUnitesImp::PixelsEnMillimetresY(int32_t APix) const {
  return APix * 2.54 * 100 / FPixelsPerInchPrinter.cy;
}
// The factor 0.1 turns millimetres into centimetres first: with a screen at 96 pixels per inch,
// 25.4 mm give 96 pixels.
int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(double AMms) const {
  return ArrondiImp(AMms * 0.1 * FPixelsPerInchScreen.cx * KCmEnPouces);
}
int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(double AMms) const {
  return ArrondiImp(AMms * 0.1 * FPixelsPerInchScreen.cy * KCmEnPouces);
}
double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(int32_t APix) const {
  return APix * 10 / KCmEnPouces / FPixelsPerInchScreen.cx;
}
double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(int32_t APix) const {
  return APix * 10 / KCmEnPouces / FPixelsPerInchScreen.cy;
}
// The conversion to double comes before the product, which avoids both integer overflow and a
// truncated quotient. From 600 to 96 pixels per inch, 300 pixels become 48.
int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranX(int32_t APix) const {
  return ArrondiImp(double(APix) * FPixelsPerInchScreen.cx / FPixelsPerInchPrinter.cx);
}
int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranY(int32_t APix) const {
  return ArrondiImp(double(APix) * FPixelsPerInchScreen.cy / FPixelsPerInchPrinter.cy);
}

// The reference may point to the installed converter, which the next SetConvertisseurUnites
// destroys, so callers should not keep it across runs.
TConvertisseurUnitesImp& ConvertisseurUnites() {
  TConvertisseurProcessus& processus = ConvertisseurProcessus();
  return processus.Courant ? *processus.Courant : processus.ParDefaut;
}

// Takes ownership and frees the converter installed before; null goes back to the default one.
void SetConvertisseurUnites(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur) {
  ConvertisseurProcessus().Courant = std::move(AConvertisseur);
}

// Tells whether a converter was installed, not whether one is available: ConvertisseurUnites
// answers in both cases.
bool ConvertisseurUnitesExiste() {
  return ConvertisseurProcessus().Courant != nullptr;
}

// Goes through a whole number of points, so the font keeps a round size on paper: a height of 15
// at 96 pixels per inch is 11.25 points, taken as 11, which gives 92 at 600. The stored height
// comes out negative whatever its sign was. False means the font was not touched.
bool TDessinImp::AdapterResolutionFont(int32_t APixelsPerInch, TPolice& AFont) {
  if (AFont.PixelsParPouce == APixelsPerInch || APixelsPerInch <= 0) return false;
  // The floor of 1 avoids dividing by zero for a font that carries no resolution.
  const double points = std::abs(AFont.Hauteur) * 72.0 / std::max(1, AFont.PixelsParPouce);
  const int32_t taille = ArrondiImp(points);
  AFont.PixelsParPouce = APixelsPerInch;
  AFont.Hauteur = -ArrondiImp(taille * APixelsPerInch / 72.0);
  return true;
}

void TDessinImp::FixerPolice(TPolice& APolice, const std::string& ANomPolice, TypePica AHauteur) {
  APolice.Nom = ANomPolice;
  // The height depends on the converter in force at this moment; a font fixed before a change of
  // converter keeps its old pixel height.
  APolice.Hauteur = -ConvertisseurUnites().PicasEnPixelsY(AHauteur);
}

void TDessinImp::EncadrerRect(TCanvas& ACanvas, const TRect& ARect, TypeTraitsCellule ATraits) {
  const TPoint hautGauche{ARect.Left, ARect.Top};
  const TPoint hautDroit{ARect.Right, ARect.Top};
  const TPoint basDroit{ARect.Right, ARect.Bottom};
  const TPoint basGauche{ARect.Left, ARect.Bottom};
  // A full frame takes precedence over the single sides and is drawn as one closed line.
  if ((ATraits & impTraitCadre) != 0) {
    ACanvas.Polyline({hautGauche, hautDroit, basDroit, basGauche, hautGauche});
    return;
  }
  if ((ATraits & impTraitHaut) != 0) ACanvas.Polyline({hautGauche, hautDroit});
  if ((ATraits & impTraitDroite) != 0) ACanvas.Polyline({hautDroit, basDroit});
  if ((ATraits & impTraitBas) != 0) ACanvas.Polyline({basDroit, basGauche});
  if ((ATraits & impTraitGauche) != 0) ACanvas.Polyline({basGauche, hautGauche});
}

void TDessinImp::PeindreRect(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
  TPinceauxGardes gardes(ACanvas);
  ACanvas.Brush.Couleur = AColor;
  ACanvas.Brush.Style = TypeStyleBrush::bsSolid;
  ACanvas.FillRect(ARect);
}

void TDessinImp::PeindreRect(TCanvas& ACanvas, const TRect& ARect, TColor AColor,
                             int32_t AEpaisseurBord) {
  // Grows only to the right and downwards, because EncadrerRect draws its lines on Right and
  // Bottom themselves; the fill then reaches under that border.
  PeindreRect(ACanvas,
              {ARect.Left, ARect.Top, ARect.Right + AEpaisseurBord, ARect.Bottom + AEpaisseurBord},
              AColor);
}

void TDessinImp::TracerTrait(TCanvas& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2) {
  ACanvas.Polyline({{AX1, AY1}, {AX2, AY2}});
}

void TDessinImp::TracerTraitDeCouleur(TCanvas& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2,
                                      int32_t AY2, TColor ACouleurTrait, TypeStylePen AStyleTrait) {
  TPinceauxGardes gardes(ACanvas);
  ACanvas.Pen.Couleur = ACouleurTrait;
  ACanvas.Pen.Style = AStyleTrait;
  TracerTrait(ACanvas, AX1, AY1, AX2, AY2);
}

// Numbers the diagonals from the top left corner, along the top edge and then down the right edge,
// and draws them in bands. A rectangle 10 wide and 5 high has 14 of them, 0 to 13, the last being
// the single point of the bottom right corner.
void TDessinImp::TracerHachureRect(TCanvas& ACanvas, const TRect& ARect, int32_t AEspacement,
                                   TColor ACouleur, int32_t AEpaisseurPen, int32_t APosXDepart) {
  const int32_t largeur = ARect.Width();
  const int32_t hauteur = ARect.Height();
  if (largeur <= 0 || hauteur <= 0 || AEpaisseurPen <= 0) return;
  TPinceauxGardes gardes(ACanvas);
  // The pen stays one pixel wide: a band gets its thickness from AEpaisseurPen neighbouring
  // diagonals.
  ACanvas.Pen = {ACouleur, TypeStylePen::psSolid, 1};
  // Bands start AEspacement + 1 diagonals apart: with spacing 10 and thickness 3 the jump is 8, so
  // bands begin at 0, 11 and 22. A thickness beyond the spacing gives a jump of 0 and a solid
  // fill.
  const int32_t saut = std::max(AEspacement - AEpaisseurPen + 1, 0);
  const int32_t fin = largeur + hauteur - 1;
  int32_t position = APosXDepart;
  int32_t bande = AEpaisseurPen;
  // A first band that would pass the spacing is replaced by its excess, drawn from the corner.
  // With start 9, thickness 3 and spacing 10, two diagonals are drawn at 0 and 1, and the next
  // band begins at 10.
  if (AEspacement < APosXDepart + AEpaisseurPen) {
    position = 0;
    bande = APosXDepart + AEpaisseurPen - AEspacement;
  }
  // Ends even when the jump is 0, since a band holds at least one diagonal and each one drawn
  // moves the position on.
  while (position < fin) {
    for (int32_t rang = 0; rang < bande && position < fin; ++rang, ++position) {
      // The diagonal x + y = Left + Top + position, from the top (or right) edge down to the
      // left (or bottom) edge.
      const TPoint debut = position < largeur
                               ? TPoint{ARect.Left + position, ARect.Top}
                               : TPoint{ARect.Right - 1, ARect.Top + position - (largeur - 1)};
      const TPoint arrivee = position < hauteur
                                 ? TPoint{ARect.Left, ARect.Top + position}
                                 : TPoint{ARect.Left + position - (hauteur - 1), ARect.Bottom - 1};
      ACanvas.Polyline({debut, arrivee});
    }
    position += saut;
    bande = AEpaisseurPen;
  }
}

void TDessinImp::DessinerEllipseSurCanvas(TCanvas& ACanvas, int32_t AXc, int32_t AYc,
                                          int32_t ARayonX, int32_t ARayonY, TypeStylePen AStylePen,
                                          TColor AColorPen, TColor AColorBrush) {
  TPinceauxGardes gardes(ACanvas);
  ACanvas.Pen.Style = AStylePen;
  ACanvas.Pen.Couleur = AColorPen;
  // clNone leaves the inside of the ellipse unpainted, so what lies beneath stays visible.
  if (AColorBrush == clNone) {
    ACanvas.Brush.Style = TypeStyleBrush::bsClear;
  } else {
    ACanvas.Brush.Style = TypeStyleBrush::bsSolid;
    ACanvas.Brush.Couleur = AColorBrush;
  }
  ACanvas.Ellipse({AXc - ARayonX, AYc - ARayonY, AXc + ARayonX, AYc + ARayonY});
}

void TDessinImp::DessinerCercleSurCanvas(TCanvas& ACanvas, int32_t AXc, int32_t AYc, int32_t ARayon,
                                         TypeStylePen AStylePen, TColor AColorPen,
                                         TColor AColorBrush) {
  DessinerEllipseSurCanvas(ACanvas, AXc, AYc, ARayon, ARayon, AStylePen, AColorPen, AColorBrush);
}

// Weighs red, in the lowest byte, then green and blue into a perceived brightness. Pure red gives
// about 76, so white text; pure green gives about 150, so black text.
TColor TDessinImp::CouleurTexteSurFond(TColor ACouleurFond) {
  const double luminance = 0.299 * (ACouleurFond & 0xFF) + 0.587 * ((ACouleurFond >> 8) & 0xFF) +
                           0.114 * ((ACouleurFond >> 16) & 0xFF);
  return luminance > 100 ? clBlack : clWhite;
}

TColor TDessinImp::GetCouleurPalette(int32_t AIndicePalette) {
  static constexpr TColor KPalette[12] = {clSkyBlue, clBlue,   clGreen,  clOlive,
                                          clNavy,    clPurple, clTeal,   clRed,
                                          clLime,    clYellow, clMaroon, clFuchsia};
  // Indexes wrap around, so 14 gives entry 2, green. The remainder keeps the sign of the index,
  // hence the test before the table is read: -1 gives white.
  const int32_t reste = AIndicePalette % 12;
  if (reste < 0) return clWhite;
  return KPalette[reste];
}

// The square is centred and its side comes from the smaller dimension: a 200 by 100 rectangle with
// a ratio of 0.5 gives a side of 50, placed 75 from the left and 25 from the top.
TRect TDessinImp::ReductionCarre(const TRect& ARect, double ARapportCarreRect) {
  const int32_t cote = std::min(ArrondiImp(ARect.Width() * ARapportCarreRect),
                                ArrondiImp(ARect.Height() * ARapportCarreRect));
  const int32_t gauche = ARect.Left + (ARect.Width() - cote) / 2;
  const int32_t haut = ARect.Top + (ARect.Height() - cote) / 2;
  return {gauche, haut, gauche + cote, haut + cote};
}

void TDessinImp::DessinerImageSurCanvas(TCanvas& ACanvas, const TRect& ARect,
                                        const std::vector<uint8_t>* AImage, bool ANiveauDeGris,
                                        TColor AColorFondImage) {
  if (AImage == nullptr || AImage->size() < 4) return;
  // FF D8 are the first bytes of a JPEG file; other data is handed over as PNG. The grey level and
  // background colour have an effect only on that second path.
  if ((*AImage)[0] == 0xFF && (*AImage)[1] == 0xD8) {
    ACanvas.DessinerJpeg(*AImage, ARect);
    return;
  }
  const TColor fond = AColorFondImage == clDefault ? ACanvas.Brush.Couleur : AColorFondImage;
  ACanvas.DessinerPng(*AImage, ARect, ANiveauDeGris, fond);
}

TPolice TDessinImp::CreerPoliceInclinee(const TPolice& AModele, int32_t AAngle) {
  TPolice police = AModele;
  // Angles are in tenths of a degree, so 900 is a quarter turn. The model itself is not changed.
  police.Orientation = AAngle;
  return police;
}

TRect TDessinImp::GetRectangleLimiteImage(const TRect& ARect, const TSize* ATailleImage,
                                          int32_t AAlign) {
  if (ATailleImage == nullptr || ATailleImage->cx <= 0 || ATailleImage->cy <= 0) return ARect;
  // The smaller ratio keeps the whole image inside without distortion, and it also enlarges: a 100
  // by 50 image in a 400 by 100 rectangle is scaled by 2, to 200 by 100. An unknown or empty image
  // size returns the rectangle unchanged above.
  const double echelle =
      std::min(double(ARect.Height()) / ATailleImage->cy, double(ARect.Width()) / ATailleImage->cx);
  const int32_t largeur = ArrondiImp(ATailleImage->cx * echelle);
  const int32_t hauteur = ArrondiImp(ATailleImage->cy * echelle);
  int32_t gauche = ARect.Left;
  if (AAlign == taRightJustify)
    gauche = ARect.Right - largeur;
  else if (AAlign == taCenter)
    gauche = ARect.Left + (ARect.Width() - largeur) / 2;
  const int32_t haut = ARect.Top + (ARect.Height() - hauteur) / 2;
  return {gauche, haut, gauche + largeur, haut + hauteur};
}

// Removes whole UTF-8 characters from the end until the text with its mark fits. The bare text is
// kept apart in reste so that the mark is not eaten in turn. A text that fits comes back
// unchanged; when nothing fits, the mark alone is returned, even if it is wider than AMax.
std::string TDessinImp::TexteCoupe(TCanvas& ACanvas, std::string_view ATexte, int32_t AMax,
                                   std::string_view ATexteCoupure) {
  std::string reste(ATexte);
  std::string texte(ATexte);
  while (!reste.empty() && ACanvas.TextWidth(texte) > AMax) {
    RetirerDernierCaractereUtf8(reste);
    texte = reste + std::string(ATexteCoupure);
  }
  return texte;
}

void TDessinImp::EcrireTexte(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                             int32_t AAlignHoriz, int32_t AAlignVert, bool ACouperSiDepasse,
                             std::string_view ATexteCoupure) {
  const bool tourne = (ACanvas.Font.Orientation % 3600) == 900;
  const std::string texte = ACouperSiDepasse
                                ? TexteCoupe(ACanvas, ATexte, ARect.Width(), ATexteCoupure)
                                : std::string(ATexte);
  TSize etendue = ACanvas.TextExtent(texte);
  // For a font turned by 90 degrees, the extent is swapped so that the alignments below work on
  // the space taken on the page.
  if (tourne) std::swap(etendue.cx, etendue.cy);
  int32_t y = ARect.Top;
  if (AAlignVert == KAlignBas)
    y = ARect.Bottom - etendue.cy;
  else if (AAlignVert == KAlignCentre)
    y = (ARect.Top + ARect.Bottom - etendue.cy) / 2;
  int32_t x = ARect.Left;
  if (AAlignHoriz == taRightJustify)
    x = ARect.Right - etendue.cx;
  else if (AAlignHoriz == taCenter)
    x = (ARect.Left + ARect.Right - etendue.cx) / 2;
  // Turned text runs upwards from its starting point, so it is anchored at the foot of the area it
  // takes.
  if (tourne) y += etendue.cy;
  ACanvas.TextOut(x, y, texte);
}

// The current font height is the ceiling of the search and ATailleMin, in pixels, its floor; zero
// or less skips the search. At the floor the text may still be too wide, and ACouperSiDepasse then
// decides whether it is cut. The height is put back afterwards.
void TDessinImp::EcrireTexteAjuste(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                                   int32_t ATailleMin, int32_t AAlignHoriz, int32_t AAlignVert,
                                   bool ACouperSiDepasse, std::string_view ATexteCoupure) {
  const int32_t hauteur = ACanvas.Font.Hauteur;
  if (ATailleMin > 0)
    ACanvas.Font.Hauteur =
        -std::max(ATailleMin, CalculerTaillePolice(ACanvas, ARect, ATexte, false));
  EcrireTexte(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
  ACanvas.Font.Hauteur = hauteur;
}

void TDessinImp::EcrireTexteVertical(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                                     int32_t AAlignHoriz, int32_t AAlignVert, bool ACouperTexte,
                                     std::string_view ATexteCoupure) {
  TPoliceGardee police(ACanvas);
  // Measuring and cutting are done with the font upright, along the rectangle's height; the
  // quarter turn is set only just before writing.
  ACanvas.Font.Orientation = 0;
  const std::string texte = ACouperTexte
                                ? TexteCoupe(ACanvas, ATexte, ARect.Height(), ATexteCoupure)
                                : std::string(ATexte);
  const TSize etendue = ACanvas.TextExtent(texte);
  int32_t x = ARect.Left;
  if (AAlignHoriz == taRightJustify)
    x = ARect.Right - etendue.cy;
  else if (AAlignHoriz == taCenter)
    x = (ARect.Left + ARect.Right) / 2 - etendue.cy / 2;
  // Here y is the foot of the text. For a rectangle from 100 to 300 and a text 80 long, it is 180
  // at the top, 240 when centred and 300 at the bottom.
  int32_t y = ARect.Top + etendue.cx;
  if (AAlignVert == KAlignBas)
    y = ARect.Bottom;
  else if (AAlignVert == KAlignCentre)
    y = (ARect.Top + ARect.Bottom) / 2 + etendue.cx / 2;
  ACanvas.Font.Orientation = 900;
  ACanvas.TextOut(x, y, texte);
}

// Same steps as EcrireTexteAjuste, with the text's length fitted to the rectangle's height and its
// font size limited by the width.
void TDessinImp::EcrireTexteVerticalAjuste(TCanvas& ACanvas, const TRect& ARect,
                                           std::string_view ATexte, int32_t ATailleMin,
                                           int32_t AAlignHoriz, int32_t AAlignVert,
                                           bool ACouperSiDepasse, std::string_view ATexteCoupure) {
  const int32_t hauteur = ACanvas.Font.Hauteur;
  if (ATailleMin > 0)
    ACanvas.Font.Hauteur =
        -std::max(ATailleMin, CalculerTaillePolice(ACanvas, ARect, ATexte, true));
  EcrireTexteVertical(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse,
                      ATexteCoupure);
  ACanvas.Font.Hauteur = hauteur;
}

// Writes both texts on one line at a common size. The reduced font height stays on the canvas on
// return, so a caller that needs the earlier one has to keep it.
void TDessinImp::EcrireTextesDroiteEtGaucheAjustes(TCanvas& ACanvas, const TRect& ARect,
                                                   std::string_view ATexteDroite,
                                                   std::string_view ATexteGauche,
                                                   int32_t ATailleMin, int32_t AAlignVert) {
  if (ARect.Width() <= 0) return;
  const double rapport = double(ACanvas.TextWidth(ATexteGauche) + ACanvas.TextWidth(ATexteDroite) +
                                ACanvas.TextWidth(" ")) /
                         ARect.Width();
  // Both texts and a space needing 250 pixels in a width of 200 give a ratio of 1.25, so a height
  // of 50 drops to 40, but not below the minimum.
  if (rapport > 0.999)
    ACanvas.Font.Hauteur =
        -std::max(std::abs(ATailleMin),
                  static_cast<int32_t>(std::floor(std::abs(ACanvas.Font.Hauteur) / rapport)));
  TRect gauche = ARect;
  // Measured after the font change. The right text has priority: the left one gets what remains
  // beside it and a space, and is cut to that.
  gauche.Right -= ACanvas.TextWidth(ATexteDroite) + ACanvas.TextWidth(" ");
  if (!gauche.EstVide() && !ATexteGauche.empty())
    EcrireTexte(ACanvas, gauche, ATexteGauche, taLeftJustify, AAlignVert, true, ".");
  if (!ATexteDroite.empty())
    EcrireTexte(ACanvas, ARect, ATexteDroite, taRightJustify, AAlignVert, true, ".");
}

// Finds a height in pixels, as a positive number, that does not exceed the current font height or
// the room across the text; an empty rectangle gives 0. The canvas font is restored, so applying
// the result is left to the caller.
int32_t TDessinImp::CalculerTaillePolice(TCanvas& ACanvas, const TRect& ARect,
                                         std::string_view ATexte, bool AEstTexteVertical) {
  const int32_t largeur = AEstTexteVertical ? ARect.Height() : ARect.Width();
  const int32_t limite = AEstTexteVertical ? ARect.Width() : ARect.Height();
  if (largeur <= 0 || limite <= 0) return 0;
  TPoliceGardee police(ACanvas);
  ACanvas.Font.Orientation = 0;
  int32_t hauteur = std::min(std::abs(ACanvas.Font.Hauteur), limite);
  ACanvas.Font.Hauteur = -hauteur;
  const int32_t texte = ACanvas.TextWidth(ATexte);
  if (texte <= largeur) return hauteur;
  // Scales in proportion: a text 300 wide at height 40, for a width of 200, gets 26. Real widths
  // do not follow the height exactly, so the result is measured again and lowered by one pixel if
  // it still overflows.
  hauteur = std::max(1, static_cast<int32_t>(std::floor(double(largeur) / texte * hauteur)));
  ACanvas.Font.Hauteur = -hauteur;
  if (ACanvas.TextWidth(ATexte) > largeur) return std::max(1, hauteur - 1);
  return hauteur;
}

bool TDessinImp::DecomposerTexte(TCanvas& ACanvas, std::string_view AChaineADecouper,
                                 std::vector<std::string>& ATableauChaine,
                                 std::string_view ASeparateur, int32_t ALargeurMax) {
  // The namespace is spelled out because the plain name would find this method instead of the
  // shared function. The canvas supplies the width measure, with the font it holds now.
  return calvane::DecomposerTexte(
      AChaineADecouper, ATableauChaine, ASeparateur, ALargeurMax,
      [&ACanvas](std::string_view ATexte) { return ACanvas.TextWidth(ATexte); });
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanvas& ACanvas,
                                                  std::string_view AChaineADecouper,
                                                  std::vector<std::string>& ATableauChaine,
                                                  std::string_view ASeparateur,
                                                  int32_t ALargeurMax) {
  return calvane::DecomposerTexteAvecRetourChariot(
      AChaineADecouper, ATableauChaine, ASeparateur, ALargeurMax,
      [&ACanvas](std::string_view ATexte) { return ACanvas.TextWidth(ATexte); });
}

// True means the text was split and written in rows. False means either that nothing was written,
// for lack of room or of visible characters, or that the split failed and the text went on a
// single row.
bool TDessinImp::EcrireTexteMultiligne(TCanvas& ACanvas, const TRect& ARect,
                                       std::string_view ATexte, int32_t AAlignHoriz,
                                       int32_t AAlignVert, int32_t AMargeVertical,
                                       std::string_view ASeparateur,
                                       std::string_view ATexteCoupure) {
  const int32_t hauteurLigne = std::abs(ACanvas.Font.Hauteur) + AMargeVertical;
  if (hauteurLigne <= 0) return false;
  // Rounds to the nearest count, so the last row may be a partial one: a height of 100 with rows
  // of 28 is 3.57 and gives 4 rows. Less than half a row gives none.
  const int32_t nombre = ArrondiImp(double(ARect.Height()) / hauteurLigne);
  if (nombre <= 0 || SansBlancsNiControles(ATexte).empty()) return false;
  std::vector<std::string> lignes;
  if (DecomposerTexteAvecRetourChariot(ACanvas, ATexte, lignes, ASeparateur, ARect.Width())) {
    if (static_cast<int32_t>(lignes.size()) > nombre) {
      // When lines are left over, the last visible one takes the following line too; if this makes
      // it too wide, the cut mark shows that text is missing.
      lignes[nombre - 1] += std::string(ASeparateur) + lignes[nombre];
    }
    const int32_t k = std::min<int32_t>(static_cast<int32_t>(lignes.size()), nombre);
    TRect zone = ARect;
    if (AAlignVert == KAlignCentre) {
      // Centres the rows as a group: two rows of 28 in an area from 0 to 100 run from 22 to 78.
      const int32_t milieu = (ARect.Top + ARect.Bottom) / 2;
      zone.Top = milieu - k * hauteurLigne / 2;
      zone.Bottom = zone.Top + k * hauteurLigne;
    }
    for (int32_t g = 0; g < k; ++g) {
      TRect ligne = zone;
      if (AAlignVert == KAlignBas) {
        // Rows are counted up from the bottom, so two rows of 28 in an area from 0 to 100 lie at
        // 44 to 72 and 72 to 100. The top limit matters when the rounded count exceeds the room.
        ligne.Top = std::max(zone.Top, zone.Bottom - (k - g) * hauteurLigne);
        ligne.Bottom = zone.Bottom - (k - g - 1) * hauteurLigne;
      } else {
        ligne.Top = zone.Top + g * hauteurLigne;
        ligne.Bottom = std::min(zone.Top + (g + 1) * hauteurLigne, zone.Bottom);
        if (AAlignVert == KAlignCentre) ligne.Bottom = zone.Top + (g + 1) * hauteurLigne;
      }
      // Centring within the row shares the vertical margin above and below the text.
      EcrireTexte(ACanvas, ligne, lignes[g], AAlignHoriz, KAlignCentre, true, ATexteCoupure);
    }
    return true;
  }
  // The unsplit text is cut to the width on one row, at the top or the bottom; when centred it
  // uses the whole rectangle.
  TRect ligne = ARect;
  if (AAlignVert == KAlignHaut)
    ligne.Bottom = std::min(ARect.Bottom, ARect.Top + hauteurLigne);
  else if (AAlignVert == KAlignBas)
    ligne.Top = std::max(ARect.Top, ARect.Bottom - hauteurLigne);
  EcrireTexte(ACanvas, ligne, ATexte, AAlignHoriz, KAlignCentre, true, ATexteCoupure);
  return false;
}

void TTraceDebug::EncadrerZoneDebug(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
  TPinceauxGardes gardes(ACanvas);
  ACanvas.Pen.Style = TypeStylePen::psDashDot;
  ACanvas.Pen.Couleur = AColor;
  ACanvas.Rectangle(ARect);
}

void TTraceDebug::TraceTexte(TCanvas& ACanvas, const TRect& ARect, TColor AColor,
                             std::string_view ATexte) {
  if (ATexte.empty()) return;
  TPoliceGardee police(ACanvas);
  ACanvas.Font.Couleur = AColor;
  // Sets the ceiling for the search in EcrireTexteAjuste, so it has to come before that call: the
  // label starts at 60/72 inch and shrinks to fit the zone, down to 5/72 inch.
  ACanvas.Font.Hauteur = -ConvertisseurUnites().PicasEnPixelsY(60);
  const int32_t minimum = ConvertisseurUnites().PicasEnPixelsY(5);
  TDessinImp::EcrireTexteAjuste(ACanvas, ARect, ATexte, minimum, taCenter, KAlignCentre, true, ".");
}

void TTraceDebug::TraceZone(TCanvas& ACanvas, const TRect& ARect, TColor AColor,
                            std::string_view ATexte) {
  EncadrerZoneDebug(ACanvas, ARect, AColor);
  TraceTexte(ACanvas, ARect, AColor, ATexte);
}

void TTraceDebug::TraceTrait(TCanvas& ACanvas, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2,
                             TColor AColor, std::string_view ATexte, bool ATexteDessous) {
  TDessinImp::TracerTraitDeCouleur(ACanvas, AX1, AY1, AX2, AY2, AColor, TypeStylePen::psDashDot);
  if (ATexte.empty()) return;
  const int32_t hauteur = ACanvas.TextHeight(ATexte);
  // The label's band spans AX1 to AX2 and rests on AY1 alone, which suits horizontal lines drawn
  // from left to right. Its height comes from the canvas's current font, and TraceTexte shrinks
  // the label to fit it.
  const TRect bande =
      ATexteDessous ? TRect{AX1, AY1, AX2, AY1 + hauteur} : TRect{AX1, AY1 - hauteur, AX2, AY1};
  TraceTexte(ACanvas, bande, AColor, ATexte);
}

}  // namespace calvane
