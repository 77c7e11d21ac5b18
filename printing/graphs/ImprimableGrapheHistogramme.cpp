/*
 * Draws a bar chart of grouped values inside one print block. SetGraphes keeps the graphs that
 * have at least one bar on their scale, and DessinerGraphe draws the current one: the scale first,
 * then group by group the bars, the average line and the label. Bars, graduations and average
 * lines take their height from one local function, so they stay aligned even when the scale goes
 * below zero.
 */
#include "printing/graphs/ImprimableGrapheHistogramme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/engine/ImpressionDessin.h"
#include "printing/grids/DessinDegrade.h"
#include "shared/images/Couleurs.h"

namespace calvane {

namespace {

constexpr const char* KPasDeNote = "Pas de note";
// Grey that replaces white as a bar's colour, since a white bar would not show on white paper.
constexpr TColor KCouleurBarreBlanche = 0xC0C0C0;

// "#0.0#": one decimal at least, two at most.
std::string TexteMoyenne(double AValeur) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.2f", AValeur);
  std::string resultat = texte;
  // Drops one zero at most: 12.50 becomes 12.5 and 12.00 becomes 12.0.
  if (resultat.size() > 3 && resultat.back() == '0') resultat.pop_back();
  return resultat;
}

}  // namespace

TImprimableGrapheHistogramme::TImprimableGrapheHistogramme(
    TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASources)
    : TImprimableGrapheResultat(ARapport, std::move(ASources)) {
  // OptionsHisto throws unless the options are of the histogram type, so they are installed here.
  // During construction the virtual call resolves to this class's own version, not to one in a
  // derived class.
  SetOptions(CreerOptionsGraphe());
}

std::unique_ptr<TOptionsImprimableGraphe> TImprimableGrapheHistogramme::CreerOptionsGraphe() const {
  return std::make_unique<TOptionsGrapheHistogramme>();
}

TOptionsGrapheHistogramme& TImprimableGrapheHistogramme::OptionsHisto() const {
  auto* options = dynamic_cast<TOptionsGrapheHistogramme*>(&Options());
  if (options == nullptr) throw EInvalidCast("Options d'un histogramme attendues");
  return *options;
}

bool TGrapheHistogramme::AvecMoyenne() const {
  for (const TypeGroupeHistogramme& groupe : FGroupes)
    for (const TypeBarreHistogramme& barre : groupe.Barres)
      if (barre.Valeur >= FBaremeMin && barre.Valeur <= FBareme) return true;
  return false;
}

int32_t TGrapheHistogramme::NombreBarres() const {
  int32_t nombre = 0;
  for (const TypeGroupeHistogramme& groupe : FGroupes)
    nombre += static_cast<int32_t>(groupe.Barres.size());
  return nombre;
}

// Finds the group holding a bar, with bars numbered from 0 across all groups. With groups of 3 and
// 2 bars, 0 to 2 give group 0, and 3 and 4 give group 1. The total, 5, also gives the last group;
// 6 gives -1.
int32_t TGrapheHistogramme::GetSerieDeClasseNumero(int32_t ANumero) const {
  const int32_t total = NombreBarres();
  if (ANumero < 0 || ANumero > total || FGroupes.empty() || total == 0) return -1;
  if (ANumero == total) return static_cast<int32_t>(FGroupes.size()) - 1;
  int32_t cumul = 0;
  for (size_t groupe = 0; groupe < FGroupes.size(); ++groupe) {
    cumul += static_cast<int32_t>(FGroupes[groupe].Barres.size());
    if (cumul > ANumero) return static_cast<int32_t>(groupe);
  }
  return -1;
}

// Takes ownership of the whole list: the graphs that are not kept are destroyed on return.
void TImprimableGrapheHistogramme::SetGraphes(
    std::vector<std::unique_ptr<TGrapheHistogramme>> AGraphes) {
  std::vector<std::unique_ptr<TGrapheResultat>> graphes;
  for (auto& graphe : AGraphes)
    if (graphe && graphe->AvecMoyenne()) graphes.push_back(std::move(graphe));
  DefinirGraphes(std::move(graphes));
}

int32_t TImprimableGrapheHistogramme::HauteurBarre(double AValeur, int32_t ABareme,
                                                   int32_t AHauteur) {
  // A value of 15 on a scale of 20 and a height of 200 gives 150; 25 is capped at the full 200.
  if (AValeur < 0 || ABareme <= 0) return 0;
  return static_cast<int32_t>(
      std::lround(std::min(AValeur, static_cast<double>(ABareme)) * AHauteur / ABareme));
}

std::string TImprimableGrapheHistogramme::TexteValeur(double AValeur) {
  // Every negative value reads as a missing grade here, and zero gives an empty text.
  if (AValeur < 0) return KPasDeNote;
  if (AValeur == 0) return {};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.2f", AValeur);
  return texte;
}

TColor TImprimableGrapheHistogramme::CouleurEclaircie(TColor ACouleur) {
  const auto couleur = static_cast<uint32_t>(
      ACouleur < 0 ? 0xF0F0F0 : (ACouleur == clWhite ? KCouleurBarreBlanche : ACouleur));
  int32_t teinte = 0, luminosite = 0, saturation = 0;
  RGBEnTSL(static_cast<int32_t>(couleur & 0xFF), static_cast<int32_t>((couleur >> 8) & 0xFF),
           static_cast<int32_t>((couleur >> 16) & 0xFF), teinte, luminosite, saturation);
  // Moves the luminosity two thirds of the way to 240: 120 becomes 120 + 120 / 1.5 = 200. Hue and
  // saturation stay as they were.
  luminosite += static_cast<int32_t>((240 - luminosite) / 1.5);
  int32_t rouge = 0, vert = 0, bleu = 0;
  TSLEnRGB(teinte, luminosite, saturation, rouge, vert, bleu);
  return static_cast<TColor>(rouge | (vert << 8) | (bleu << 16));
}

void TImprimableGrapheHistogramme::DessinerGraphe(TBlocImpression& ABloc) {
  auto* graphe = dynamic_cast<TGrapheHistogramme*>(FSourcesGraphes->GetObjetGrapheCourant());
  if (graphe == nullptr || graphe->FGroupes.empty()) return;
  const TOptionsGrapheHistogramme& options = OptionsHisto();
  TCanvas& canvas = ABloc.Canvas();
  const TRect zone = ABloc.FRect;
  const int32_t ligne = std::max(ABloc.FHauteurCellule, 1);
  DessinerTitre(ABloc, graphe->FTitre);
  const int32_t epaisseur = canvas.Pen.Epaisseur;
  const int32_t pixel = std::max(1, ConvertisseurUnites().PixelsPerInchPrinter().cx /
                                        TConvertisseurUnitesImp::KResolutionEcran);
  canvas.Pen.Epaisseur = pixel;
  // The plot: the scale's column at the left, a row for the values above, two for the labels.
  const int32_t largeurBareme = canvas.TextExtent("20.00").cx + ligne;
  const TRect trace{zone.Left + largeurBareme, zone.Top + 2 * ligne, zone.Right - ligne,
                    zone.Bottom - 3 * ligne};
  const int32_t hauteur = std::max(trace.Height(), 1);
  // Zero is kept on the scale even when the lowest value is above it, because the bars grow from
  // the zero line.
  const int32_t minimum = std::min(graphe->FBaremeMin, 0);
  const int32_t etendue = std::max(graphe->FBareme - minimum, 0);
  // The row of a value: the scale's lowest value at the bottom, its highest at the top.
  const auto ordonnee = [&](double AValeur) {
    // Values off the scale are held at its ends. On a scale of -5 to 20 and 250 pixels, 10 lies
    // (10 + 5) * 250 / 25 = 150 pixels above the bottom and zero lies 50 above it.
    const double borne =
        std::clamp(AValeur, static_cast<double>(minimum), static_cast<double>(graphe->FBareme));
    return trace.Bottom -
           (etendue > 0 ? static_cast<int32_t>(std::lround((borne - minimum) * hauteur / etendue))
                        : 0);
  };
  const int32_t zero = ordonnee(0);
  TDessinImp::TracerTrait(canvas, trace.Left, trace.Top, trace.Left, trace.Bottom);
  TDessinImp::TracerTrait(canvas, trace.Left, trace.Bottom, trace.Right, trace.Bottom);
  if (etendue > 0) {
    // Graduations every point, labelled every second one (every one on a short scale).
    const int32_t pasLibelle = etendue > 10 ? 2 : 1;
    for (int32_t point = minimum; point <= graphe->FBareme; ++point) {
      const int32_t y = ordonnee(point);
      TDessinImp::TracerTrait(canvas, trace.Left - ligne / 4, y, trace.Left, y);
      if ((point - minimum) % pasLibelle == 0)
        TDessinImp::EcrireTexte(canvas,
                                {zone.Left, y - ligne / 2, trace.Left - ligne / 3, y + ligne / 2},
                                std::to_string(point), taRightJustify, KAlignCentre, false, "");
    }
  }
  // One empty slot between groups.
  const size_t emplacements = static_cast<size_t>(graphe->NombreBarres()) + graphe->FGroupes.size();
  // Two groups of 3 bars make 8 slots, 50 pixels each in a width of 400. Drawing starts half a
  // slot in, so the bars cover 25 to 175 and 225 to 375, with equal space at both ends.
  const int32_t largeurBarre =
      std::max(1, trace.Width() / static_cast<int32_t>(std::max<size_t>(emplacements, 1)));
  // At most a quarter of the slot on each side, so a narrow bar keeps at least half its width.
  const int32_t retrait = std::min(2 * pixel, largeurBarre / 4);
  int32_t x = trace.Left + largeurBarre / 2;
  for (const TypeGroupeHistogramme& groupe : graphe->FGroupes) {
    const int32_t debutGroupe = x;
    for (const TypeBarreHistogramme& barre : groupe.Barres) {
      // A missing grade is placed as a zero: it has no height and so no bar, but its text is
      // written even when FAvecValeurBarre is off.
      const bool sansNote = graphe->SansNote(barre.Valeur);
      const double valeur = sansNote ? 0 : barre.Valeur;
      const bool negative = valeur < 0;
      const TRect rect{x + retrait, negative ? zero : ordonnee(valeur), x + largeurBarre - retrait,
                       negative ? ordonnee(valeur) : zero};
      if (!sansNote && rect.Height() > 0) {
        const TColor couleur = groupe.Couleur == clWhite ? KCouleurBarreBlanche : groupe.Couleur;
        const TColor claire = CouleurEclaircie(couleur);
        // The bar's own colour at its far end from the zero line.
        if (negative)
          DessinerDegrade(canvas, rect, claire, couleur);
        else
          DessinerDegrade(canvas, rect, couleur, claire);
        TDessinImp::EncadrerRect(canvas, rect, impTraitCadre);
      }
      if (options.FAvecValeurBarre || sansNote) {
        const TRect boite = negative ? TRect{x, rect.Bottom, x + largeurBarre, rect.Bottom + ligne}
                                     : TRect{x, rect.Top - ligne, x + largeurBarre, rect.Top};
        // Real negative values go through TexteMoyenne, because TexteValeur would turn them into
        // the missing-grade text.
        const std::string texte = sansNote   ? std::string(KPasDeNote)
                                  : negative ? TexteMoyenne(valeur)
                                             : TexteValeur(valeur);
        TDessinImp::EcrireTexteAjuste(canvas, boite, texte, ConvertisseurUnites().PicasEnPixelsY(4),
                                      taCenter, negative ? KAlignHaut : KAlignBas, true, ".");
      }
      if (options.FAvecLibelleBarre)
        TDessinImp::EcrireTexteAjuste(
            canvas, {x, trace.Bottom, x + largeurBarre, trace.Bottom + ligne}, barre.Libelle,
            ConvertisseurUnites().PicasEnPixelsY(4), taCenter, KAlignHaut, true, ".");
      x += largeurBarre;
    }
    // Runs after the group's bars, when x has reached their right edge, and so draws the line over
    // them. An average off the scale is left out rather than held at its end.
    if (options.FAvecMoyClasseParMatiere && !groupe.Barres.empty() && groupe.MoyClasse >= minimum &&
        groupe.MoyClasse <= graphe->FBareme) {
      // The class average over the group's bars, its value just above the line.
      const int32_t y = ordonnee(groupe.MoyClasse);
      const TPen pen = canvas.Pen;
      canvas.Pen.Couleur = clRed;
      canvas.Pen.Epaisseur = pen.Epaisseur + 5;
      TDessinImp::TracerTrait(canvas, debutGroupe, y, x, y);
      canvas.Pen = pen;
      const TPolice police = canvas.Font;
      canvas.Font.Style = fsBold;
      canvas.Font.Couleur = clRed;
      TDessinImp::EcrireTexteAjuste(
          canvas, {debutGroupe, y - ligne, x, y}, TexteMoyenne(groupe.MoyClasse),
          ConvertisseurUnites().PicasEnPixelsY(4), taCenter, KAlignBas, true, ".");
      canvas.Font = police;
    }
    canvas.Font.Style = fsBold;
    TDessinImp::EcrireTexteAjuste(
        canvas,
        {debutGroupe, trace.Bottom + ligne, std::max(x, debutGroupe + 1), trace.Bottom + 2 * ligne},
        groupe.Libelle, ConvertisseurUnites().PicasEnPixelsY(4), taCenter, KAlignHaut, true, ".");
    // Back to plain, or the next group's bar texts would be bold.
    canvas.Font.Style = 0;
    x += largeurBarre;
  }
  // The zero line of a scale that goes below it.
  if (minimum < 0) TDessinImp::TracerTrait(canvas, trace.Left, zero, trace.Right, zero);
  // The early return comes before the pen is changed, so this is the one place that must restore
  // its width.
  canvas.Pen.Epaisseur = epaisseur;
}

}  // namespace calvane
