/*
 * Prints histograms in which one TGrapheHistoMetaMatiere holds series of bars that may run over
 * several blocks. For each block CalculerTailleBloc sizes the columns, DessinerGraphe paints them
 * and moves FClasseCourante on, and AvancerBloc changes graph once the current one is exhausted.
 * ParcoursPage decides which columns a block holds for measuring, drawing and advancing alike, so
 * these agree only while FClasseCourante and FNombreColonnesParPage stay unchanged between them.
 * InitialiserImpression resets the column figures and, for an image of dynamic width, widens the
 * image.
 */
#include "printing/graphes/ImprimableGrapheHistogramme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/grille/DessinDegrade.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/rapports/ImpressionCibleRapportImage.h"
#include "shared/images/Couleurs.h"

namespace calvane {

namespace {

constexpr const char* KPasDeNote = "Pas de note";
// Stands in for white series, whose bars would not show on white paper.
constexpr TColor KCouleurBarreBlanche = 0xC0C0C0;
constexpr TColor KCouleurGrise = 0x808080;

// "#0.0#": one decimal at least, two at most.
std::string TexteMoyenne(double AValeur) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.2f", AValeur);
  std::string resultat = texte;
  // Drops one zero at most: 12.50 gives 12.5, 12.00 gives 12.0 and 12.25 is kept.
  if (resultat.size() > 3 && resultat.back() == '0') resultat.pop_back();
  return resultat;
}

}  // namespace

TImprimableGrapheHistogramme::TImprimableGrapheHistogramme(
    TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASources)
    : TImprimableGrapheResultat(ARapport, std::move(ASources)) {
  // In a constructor the virtual call resolves to this class's version, whatever the derived type.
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

// A null map means no distribution; AjouterUneRepartitionDeNotes creates it on first use.
void TypeRepartitionNotes::Init(const std::string& ATitreLibelle, TColor ATitreCouleur) {
  titre = ATitreLibelle;
  couleur = ATitreCouleur;
  notes.reset();
}

// A note given twice keeps the last count, they are not summed: 3 then 5 for note 12 leaves 5.
void TSerieMatiere::AjouterUneRepartitionDeNotes(uint32_t ANote, uint32_t ANbreNotes) {
  if (!FRepartitionNotes.notes)
    FRepartitionNotes.notes = std::make_unique<std::map<uint32_t, uint32_t>>();
  (*FRepartitionNotes.notes)[ANote] = ANbreNotes;
}

// Gives 0 without a distribution, so a caller that divides by it must raise it first.
uint32_t TSerieMatiere::GetValeurMaxRepartitionNotes() const {
  uint32_t maximum = 0;
  if (FRepartitionNotes.notes)
    for (const auto& [note, nombre] : *FRepartitionNotes.notes) maximum = std::max(maximum, nombre);
  return maximum;
}

bool TSerieMatiere::AvecRepartitionNotes() const {
  return FRepartitionNotes.notes && !FRepartitionNotes.notes->empty();
}

TGrapheHistoMetaMatiere::TGrapheHistoMetaMatiere(const std::string& AStrMeta, TColor ACouleurMeta,
                                                 const std::string& AStrNiveau, double AMoyNiveau,
                                                 bool AForcerSdP)
    : FStrMeta(AStrMeta),
      FCouleurMeta(ACouleurMeta),
      FStrNiveau(AStrNiveau),
      FMoyNiveau(AMoyNiveau),
      FForcerSautDePage(AForcerSdP) {}

int32_t TGrapheHistoMetaMatiere::AjouterSerie(const std::string& ATitreSerie) {
  FGroupes.emplace_back();
  FGroupes.back().Libelle = ATitreSerie;
  return static_cast<int32_t>(FGroupes.size()) - 1;
}

// One bar within the scale, both ends included, is enough. SetGraphes uses this to drop graphs
// with nothing to show.
bool TGrapheHistoMetaMatiere::AvecMoyenne() const {
  for (const TSerieMatiere& groupe : FGroupes)
    for (const TypeBarreHistogramme& barre : groupe.Barres)
      if (barre.Valeur >= FBaremeMin && barre.Valeur <= FBareme) return true;
  return false;
}

int32_t TGrapheHistoMetaMatiere::NombreBarres() const {
  int32_t nombre = 0;
  for (const TSerieMatiere& groupe : FGroupes) nombre += static_cast<int32_t>(groupe.Barres.size());
  return nombre;
}

// Finds the series holding a bar numbered from 0 across the whole graph. With series of 3, 0 and 2
// bars, bar 2 is in series 0 and bar 3 in series 2, the empty one being stepped over. The total
// itself, 5, gives the last series; anything beyond, or a graph without bars, gives -1.
int32_t TGrapheHistoMetaMatiere::GetSerieDeClasseNumero(int32_t ANumero) const {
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

// Moves past the bars just printed. With 10 bars taken 4 at a time the position goes 4, 8, then
// 12, which marks the graph exhausted and returns the position to 0, ready for another run. A
// graph without bars is exhausted at once.
void TGrapheHistoMetaMatiere::Avancer(int32_t ANombreClasses) {
  const int32_t total = NombreBarres();
  if (FGroupes.empty() || total == 0) {
    FEstEpuise = true;
  } else {
    FClasseCourante += ANombreClasses;
    FEstEpuise = FClasseCourante >= total;
  }
  if (FEstEpuise) FClasseCourante = 0;
}

// Columns a series takes besides its bars: one for the level's average, on the first series of a
// block only, and two for the distribution of notes. With both options the first series takes 3
// and the following ones 2.
int32_t TImprimableGrapheHistogramme::ColonnesSupplementaires(bool APremiere) const {
  const TOptionsGrapheHistogramme& options = OptionsHisto();
  return (options.FAvecMoyNivEquivalence && APremiere ? 1 : 0) +
         2 * (options.FAvecRepartitionNotes ? 1 : 0);
}

// Lists the series, or parts of series, that fit in AColonnes columns from the graph's current
// bar. With no extra columns, series of 5 and 4 bars and 8 columns give all 5 bars and then 3 of
// the second; once the graph has advanced by 8, the next block holds the second series from bar 3,
// for one bar.
std::vector<TypeSeriePage> TImprimableGrapheHistogramme::ParcoursPage(
    const TGrapheHistoMetaMatiere& AGraphe, int32_t AColonnes) const {
  std::vector<TypeSeriePage> parcours;
  // A graph without bars gives -1, brought back to the first series.
  int32_t serie = std::max(AGraphe.GetSerieDeClasseNumero(AGraphe.FClasseCourante), 0);
  // The bars of the first series already printed.
  int32_t premiere = AGraphe.FClasseCourante;
  for (int32_t avant = 0; avant < serie; ++avant)
    premiere -= static_cast<int32_t>(AGraphe.FGroupes[static_cast<size_t>(avant)].Barres.size());
  int32_t reste = AColonnes;
  const auto nombreSeries = static_cast<int32_t>(AGraphe.FGroupes.size());
  if (nombreSeries == 0) {
    const int32_t supplementaires = ColonnesSupplementaires(true);
    if (supplementaires <= reste) parcours.push_back({0, supplementaires, 0, 0});
    return parcours;
  }
  for (; reste > 0 && serie < nombreSeries; ++serie) {
    const int32_t supplementaires = ColonnesSupplementaires(parcours.empty());
    // A series is not begun unless its extra columns fit whole.
    if (supplementaires > reste) break;
    const auto barres =
        static_cast<int32_t>(AGraphe.FGroupes[static_cast<size_t>(serie)].Barres.size());
    // Only the first series of a block can resume midway; the others start at their first bar.
    const int32_t debut = parcours.empty() ? std::clamp(premiere, 0, barres) : 0;
    const int32_t prises = std::min(reste - supplementaires, barres - debut);
    parcours.push_back({serie, supplementaires, debut, prises});
    reste -= supplementaires + prises;
  }
  return parcours;
}

// Bars alone, the step by which DessinerGraphe advances the graph.
int32_t TImprimableGrapheHistogramme::NombreBarresPage(
    const TGrapheHistoMetaMatiere& AGraphe) const {
  int32_t nombre = 0;
  for (const TypeSeriePage& serie : ParcoursPage(AGraphe, FNombreColonnesParPage))
    nombre += serie.Prises;
  return nombre;
}

// Bars and extra columns together, from which the block's width is computed.
int32_t TImprimableGrapheHistogramme::NombreColonnesPage(
    const TGrapheHistoMetaMatiere& AGraphe) const {
  int32_t nombre = 0;
  for (const TypeSeriePage& serie : ParcoursPage(AGraphe, FNombreColonnesParPage))
    nombre += serie.Supplementaires + serie.Prises;
  return nombre;
}

// Null at the end of the sources and for a graph of another kind; callers test for both at once.
TGrapheHistoMetaMatiere* TImprimableGrapheHistogramme::GrapheCourant() const {
  return dynamic_cast<TGrapheHistoMetaMatiere*>(FSourcesGraphes->GetObjetGrapheCourant());
}

void TImprimableGrapheHistogramme::SetGraphes(
    std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> AGraphes) {
  std::vector<std::unique_ptr<TGrapheResultat>> graphes;
  // Graphs left behind are destroyed with AGraphes.
  for (auto& graphe : AGraphes)
    if (graphe && graphe->AvecMoyenne()) graphes.push_back(std::move(graphe));
  DefinirGraphes(std::move(graphes));
}

int32_t TImprimableGrapheHistogramme::HauteurBarre(double AValeur, int32_t ABareme,
                                                   int32_t AHauteur) {
  // A value below zero has no height, and the scale must be positive to divide by. Otherwise 12 on
  // a scale of 20 in a height of 200 gives 120, and 25 is held at 200.
  if (AValeur < 0 || ABareme <= 0) return 0;
  return static_cast<int32_t>(
      std::lround(std::min(AValeur, static_cast<double>(ABareme)) * AHauteur / ABareme));
}

std::string TImprimableGrapheHistogramme::TexteValeur(double AValeur) {
  // Unlike TexteMoyenne, this keeps both decimals (12.5 gives 12.50), writes nothing for zero and
  // words for a negative value.
  if (AValeur < 0) return KPasDeNote;
  if (AValeur == 0) return {};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.2f", AValeur);
  return texte;
}

TColor TImprimableGrapheHistogramme::CouleurEclaircie(TColor ACouleur) {
  // A negative TColor is no plain colour value, so a light grey replaces it before the bytes are
  // split. White gives way to the grey used for white bars.
  const auto couleur = static_cast<uint32_t>(
      ACouleur < 0 ? 0xF0F0F0 : (ACouleur == clWhite ? KCouleurBarreBlanche : ACouleur));
  int32_t teinte = 0, luminosite = 0, saturation = 0;
  RGBEnTSL(static_cast<int32_t>(couleur & 0xFF), static_cast<int32_t>((couleur >> 8) & 0xFF),
           static_cast<int32_t>((couleur >> 16) & 0xFF), teinte, luminosite, saturation);
  // Covers two thirds of the way to the maximum of 240, so it cannot overshoot: 120 becomes 200,
  // and 240 stays 240.
  luminosite += static_cast<int32_t>((240 - luminosite) / 1.5);
  int32_t rouge = 0, vert = 0, bleu = 0;
  TSLEnRGB(teinte, luminosite, saturation, rouge, vert, bleu);
  // Red goes back into the low byte, in the same order as it was read above.
  return static_cast<TColor>(rouge | (vert << 8) | (bleu << 16));
}

void TImprimableGrapheHistogramme::InitialiserImpression() {
  // Zero means not computed yet: CalculerTailleBloc fills these in at the first block. Without the
  // reset, a second run would keep the widths of the previous one.
  FLargeurColonneUnitaire = 0;
  FNombreColonnesParPage = 0;
  OptionsGraphe().FGouttieresBlocs = TGouttieres{0, 0};
  TImprimableGrapheResultat::InitialiserImpression();
  const TOptionsGrapheHistogramme& options = OptionsHisto();
  if (options.FGrapheImp == impHistogrammeEcart) FTailleColonneMM = 15;
  auto* cible = dynamic_cast<TCibleRapportImage*>(FRapport->CibleRapport());
  if (!options.FLargeurDynamique || cible == nullptr) return;
  // An image is widened to hold every graph side by side.
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  // Set before the graphs are measured, because NombreColonnesPage reads it. CalculerTailleBloc
  // computes a count only when it finds zero, so this one holds for the whole run.
  FNombreColonnesParPage = 1000;
  // The printed widths in screen pixels, rounded up so that the columns fit once printed.
  const int32_t imprimante = std::max(convertisseur.PixelsPerInchPrinter().cx, 1);
  const int32_t ecran = convertisseur.PixelsPerInchScreen().cx;
  const auto enEcran = [&](int32_t APixels) {
    // Adding the divisor less one rounds up: from 600 to 96 dots an inch, 100 pixels give 16 and
    // 101 give 17. The product is taken in 64 bits because it could exceed an int32_t.
    return static_cast<int32_t>((static_cast<int64_t>(APixels) * ecran + imprimante - 1) /
                                imprimante);
  };
  const int32_t colonne = enEcran(convertisseur.CentimetresEnPixelsX(FTailleColonneMM / 10));
  const TMarges& marges = FRapport->Options().FMargesPage;
  // The width starts with what is printed once, the scale and the two margins; each graph then
  // adds its columns.
  int32_t largeur = (options.FAvecBareme ? enEcran(convertisseur.CentimetresEnPixelsX(0.6)) : 0) +
                    enEcran(marges.GaucheEnPixels()) + enEcran(marges.DroiteEnPixels());
  // Measuring uses the same cursor as printing and leaves it at the end, so the sources have to be
  // rewound afterwards or no graph would be left to print.
  for (TGraphe* objet = FSourcesGraphes->GetObjetGrapheCourant(); objet != nullptr;
       objet = FSourcesGraphes->GetObjetGrapheCourant()) {
    if (auto* graphe = dynamic_cast<TGrapheHistoMetaMatiere*>(objet))
      largeur += NombreColonnesPage(*graphe) * colonne + 2;
    FSourcesGraphes->Avancer();
  }
  // Back on the first graph.
  FSourcesGraphes->InitialiserParcours();
  FSourcesGraphes->Avancer();
  TRenduImage& rendu = cible->OptionsImage().FRenduImage;
  rendu.FFormatDocument = TypeFormatDocument::impPersonnalise;
  // Widened only: an image asked wider than its columns keeps its width.
  if (rendu.FUniteDocumentPersonnalise == TypeUniteImageImp::imgPixel)
    largeur = std::max(largeur, rendu.FTailleDocumentPersonnalise.cx);
  // Must follow the test above, which needs the former unit: a width held in another unit cannot
  // be compared with pixels.
  rendu.FUniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;
  rendu.SetTailleDocumentPersonnaliseX(largeur);
  cible->ConfigurerCible();
}

void TImprimableGrapheHistogramme::CalculerTailleBloc(bool APageVierge, bool AModeRenvois,
                                                      TSize& ATailleBloc,
                                                      TypePositionnementBloc& APositionnementBloc) {
  TGrapheHistoMetaMatiere* graphe = GrapheCourant();
  // Without a current histogram the base class sizes the block.
  if (graphe == nullptr) {
    TImprimableGraphe::CalculerTailleBloc(APageVierge, AModeRenvois, ATailleBloc,
                                          APositionnementBloc);
    return;
  }
  const TOptionsGrapheHistogramme& options = OptionsHisto();
  APositionnementBloc = impActionForcerUtilisationTotalBloc;
  // A break is not asked for on a blank page, which would be left empty, nor in a comparison.
  if (!APageVierge && !options.FEstGrapheComparaison && graphe->CourantDemandeSautDePage())
    APositionnementBloc =
        static_cast<TypePositionnementBloc>(APositionnementBloc | impActionSautPageForcer);
  // The scale appears only in the block that opens a page. DessinerGraphe reads this flag, so the
  // room reserved here and the drawing agree.
  FBaremeDansBloc = APageVierge && options.FAvecBareme;
  const int32_t bareme = FBaremeDansBloc ? ConvertisseurUnites().CentimetresEnPixelsX(0.6) : 0;
  const TSize page = FRapport->TaillePage();
  // Done once a run, at the first block. A page of 2000 pixels with a scale of 100 and columns of
  // 150 holds 12 columns.
  if (FLargeurColonneUnitaire == 0) {
    FLargeurColonneUnitaire =
        std::max(ConvertisseurUnites().CentimetresEnPixelsX(FTailleColonneMM / 10), 1);
    if (FNombreColonnesParPage == 0)
      FNombreColonnesParPage = std::max(page.cx - bareme, 0) / FLargeurColonneUnitaire;
    // There must be room for at least one bar beside the extra columns. Otherwise blocks would
    // follow one another without the graph advancing, and it would never be exhausted.
    if (FNombreColonnesParPage == 0 || ColonnesSupplementaires(true) >= FNombreColonnesParPage)
      throw EExceptionImpressionImpossibleEspace(
          "La page ne peut contenir aucune colonne de l'histogramme");
  }
  ATailleBloc = {bareme + NombreColonnesPage(*graphe) * FLargeurColonneUnitaire, page.cy};
}

void TImprimableGrapheHistogramme::AvancerBloc() {
  TGrapheHistoMetaMatiere* graphe = GrapheCourant();
  // While bars remain the source stays on the same graph, and the next block resumes at its
  // current bar.
  if (graphe == nullptr || graphe->EstEpuise()) FSourcesGraphes->Avancer();
}

// Paints one block in layers, from the grey background to the outer frame, then advances the
// graph. It must run once per block, after CalculerTailleBloc: a second call would draw the
// following bars. The canvas's font and pen are saved first and put back at the end.
void TImprimableGrapheHistogramme::DessinerGraphe(TBlocImpression& ABloc) {
  TGrapheHistoMetaMatiere* graphe = GrapheCourant();
  if (graphe == nullptr || graphe->FGroupes.empty() || graphe->NombreBarres() == 0) return;
  // The rows always reach down to zero or lower: a scale from -5 to 20 has 25 rows, one from 5 to
  // 20 has 20.
  const int32_t minimum = std::min(graphe->FBaremeMin, 0);
  const int32_t etendue = std::max(graphe->FBareme - minimum, 0);
  // The row height is divided by this.
  if (etendue == 0) return;
  const TOptionsGrapheHistogramme& options = OptionsHisto();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice policeSauvee = canvas.Font;
  const TPen penSauve = canvas.Pen;
  const TRect zone = ABloc.FRect;
  const int32_t ligne = std::max(ABloc.FHauteurCellule, 1);
  const int32_t tailleMin = ConvertisseurUnites().PicasEnPixelsY(4);
  // The title over the page's whole width.
  const int32_t droitePage = FRapport->OriginePage().X + FRapport->TaillePage().cx;
  TBlocImpression& bloc = ABloc;
  {
    const TRect rectTitre{zone.Left, zone.Top, std::max(zone.Right, droitePage), zone.Top + ligne};
    canvas.Font.Style = fsBold;
    TDessinImp::EcrireTexte(canvas, rectTitre, graphe->FTitre, taCenter, KAlignCentre, true, ".");
    canvas.Font.Style = 0;
  }
  const int32_t pixel = std::max(1, ConvertisseurUnites().PixelsPerInchPrinter().cx /
                                        TConvertisseurUnitesImp::KResolutionEcran);
  canvas.Pen.Epaisseur = pixel;
  const int32_t lignesPied = 1 + (options.FAvecLignePiedMatiere ? 1 : 0);
  // One line for the title and, with distributions, another so that the heading above the highest
  // cell has room.
  const int32_t haut = zone.Top + ligne * (options.FAvecRepartitionNotes ? 2 : 1);
  // Leaves the reserve and the footer lines free, but keeps at least one pixel per row in a block
  // that is too short.
  const int32_t bas = std::max(zone.Bottom - bloc.FReserve - ligne * lignesPied, haut + etendue);
  const double hauteurRang = static_cast<double>(bas - haut) / etendue;
  const int32_t largeurBareme =
      FBaremeDansBloc ? ConvertisseurUnites().CentimetresEnPixelsX(0.6) : 0;
  const int32_t largeur = std::max(FLargeurColonneUnitaire, 1);
  const int32_t gauche = zone.Left + largeurBareme;
  // Column k from 1, the scale being column 0.
  const auto colonneX = [&](int32_t AColonne) { return gauche + (AColonne - 1) * largeur; };
  // A value's height: the scale's top at the grid's top, a row a point.
  const auto ordonnee = [&](double AValeur) {
    // With the grid from 100 to 500 and a scale of 20, a row is 20 pixels: 15 lies at 200, 0 at
    // 500, and 25 is held at the top, 100.
    const double borne =
        std::clamp(AValeur, static_cast<double>(minimum), static_cast<double>(graphe->FBareme));
    return haut + static_cast<int32_t>(std::lround((graphe->FBareme - borne) * hauteurRang));
  };
  // Same call as the one that sized the block, so the columns drawn fill the width reserved.
  const std::vector<TypeSeriePage> parcours = ParcoursPage(*graphe, FNombreColonnesParPage);
  int32_t colonnes = 0;
  for (const TypeSeriePage& serie : parcours) colonnes += serie.Supplementaires + serie.Prises;
  const TRect grille{gauche, haut, colonneX(colonnes + 1), bas};
  if (FBaremeDansBloc) {
    // Both ends are labelled, from FBareme down to the minimum, hence one label more than there
    // are rows.
    for (int32_t rang = 0; rang <= etendue; ++rang) {
      const int32_t y = haut + static_cast<int32_t>(std::lround(rang * hauteurRang));
      TDessinImp::TracerTrait(canvas, zone.Left + largeurBareme * 3 / 4, y, gauche, y);
      TDessinImp::EcrireTexte(
          canvas, {zone.Left, y - ligne / 2, zone.Left + largeurBareme * 3 / 4, y + ligne / 2},
          std::to_string(graphe->FBareme - rang), taCenter, KAlignCentre, false, "");
    }
  }
  if (options.FAvecMoyNivEquivalence) {
    // The level's average: the grid greyed from it down, its value and the level in the first
    // column.
    const int32_t y = ordonnee(graphe->FMoyNiveau);
    // Painted before the grid lines and the bars, which would otherwise be hidden by it.
    TDessinImp::PeindreRect(canvas, {grille.Left, y, grille.Right, grille.Bottom}, KCouleurGrise);
    canvas.Font.Style = fsBold;
    canvas.Font.Couleur = clWhite;
    TDessinImp::EcrireTexteAjuste(canvas, {colonneX(1), y, colonneX(2), y + ligne},
                                  TexteMoyenne(graphe->FMoyNiveau), tailleMin, taCenter,
                                  KAlignCentre, true, ".");
    canvas.Font = policeSauvee;
    canvas.Font.Couleur = clBlack;
    // The level's name sits just above the line and its average just below.
    TDessinImp::PeindreRect(canvas, {colonneX(1), y - ligne + 2, colonneX(2), y - 2}, clWhite);
    TDessinImp::EcrireTexteAjuste(canvas, {colonneX(1), y - ligne + 2, colonneX(2), y - 2},
                                  graphe->FStrNiveau, tailleMin, taCenter, KAlignCentre, true, ".");
    const int32_t epaisseur = canvas.Pen.Epaisseur;
    canvas.Pen.Epaisseur = epaisseur + 5;
    TDessinImp::TracerTrait(canvas, grille.Left, y, grille.Right, y);
    canvas.Pen.Epaisseur = epaisseur;
  }
  // Inner lines only; the top and bottom edges come with the frame drawn at the end.
  for (int32_t rang = 1; rang < etendue; ++rang) {
    const int32_t y = haut + static_cast<int32_t>(std::lround(rang * hauteurRang));
    TDessinImp::TracerTrait(canvas, grille.Left, y, grille.Right, y);
  }
  // Bars rise or descend from this line, which is the bottom of the grid when the scale has no
  // negative part.
  const int32_t zero = ordonnee(0);
  // Next free column, carried from series to series. It skips the level's column, which
  // ParcoursPage counted with the first series.
  int32_t colonne = 1 + (options.FAvecMoyNivEquivalence ? 1 : 0);
  for (size_t rangSerie = 0; rangSerie < parcours.size(); ++rangSerie) {
    const TypeSeriePage& page = parcours[rangSerie];
    const TSerieMatiere& serie = graphe->FGroupes[static_cast<size_t>(page.Serie)];
    const int32_t distributions = options.FAvecRepartitionNotes ? 2 : 0;
    const int32_t debutDistribution = colonne;
    // The two columns are passed over even when this series has no distribution, because
    // ParcoursPage counted them for each series.
    colonne += distributions;
    if (distributions > 0 && serie.AvecRepartitionNotes()) {
      const auto maximum = static_cast<double>(std::max(serie.GetValeurMaxRepartitionNotes(), 1u));
      const int32_t x0 = colonneX(debutDistribution), x1 = colonneX(debutDistribution + 2);
      // Follows the highest cell drawn, so that the heading can be placed right above it.
      int32_t plusHaut = bas;
      for (const auto& [note, nombre] : *serie.FRepartitionNotes.notes) {
        // A note fills the row above it: 12 takes the space from 12 to 13. A note equal to the top
        // of the scale or beyond has no such row.
        if (nombre == 0 || static_cast<int32_t>(note) >= graphe->FBareme) continue;
        const TRect cellule{x0, ordonnee(note + 1), x1, ordonnee(note)};
        plusHaut = std::min(plusHaut, cellule.Top);
        TDessinImp::PeindreRect(canvas, cellule, clWhite);
        // The fill is in proportion to the largest count: with a maximum of 8, a count of 2 fills
        // 25 pixels of a cell 100 wide.
        TDessinImp::PeindreRect(
            canvas,
            {x0, cellule.Top, x0 + static_cast<int32_t>(std::lround(nombre / maximum * (x1 - x0))),
             cellule.Bottom},
            options.FCouleurBlocRepartitionNotes);
        canvas.Font.Style = fsBold;
        TDessinImp::EcrireTexte(canvas, cellule, std::to_string(nombre), taLeftJustify, KAlignHaut,
                                true, "");
        canvas.Font.Style = 0;
        TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
      }
      if (!serie.FRepartitionNotes.titre.empty()) {
        canvas.Font.Couleur = serie.FRepartitionNotes.couleur;
        TDessinImp::EcrireTexteAjuste(canvas, {x0, plusHaut - ligne, x1, plusHaut},
                                      serie.FRepartitionNotes.titre, tailleMin, taCenter, KAlignBas,
                                      true, ".");
        canvas.Font.Couleur = clBlack;
      }
    }
    const int32_t debutBarres = colonne;
    // Starts at the bar where the previous block stopped when the series was cut.
    for (int32_t rangBarre = page.Premiere; rangBarre < page.Premiere + page.Prises; ++rangBarre) {
      const TypeBarreHistogramme& barre = serie.Barres[static_cast<size_t>(rangBarre)];
      const int32_t x = colonneX(colonne);
      const bool sansNote = graphe->SansNote(barre.Valeur);
      // A bar without a mark counts as zero: it has no height, but keeps its column and receives
      // the words instead.
      const double valeur = sansNote ? 0 : barre.Valeur;
      const bool negative = valeur < 0;
      // Gap on each side of the bar: 15 pixels for a column of 200 with the narrowing option,
      // otherwise two screen pixels, limited to a quarter of the column so that a thin bar keeps
      // some width.
      const int32_t retrait = options.FAvecRetrecissementBarre
                                  ? static_cast<int32_t>(largeur / 13.33)
                                  : std::min(2 * pixel, largeur / 4);
      // The ends are swapped for a negative value so that the top stays above the bottom and the
      // height stays positive.
      const TRect rect{x + retrait, negative ? zero : ordonnee(valeur), x + largeur - retrait,
                       negative ? ordonnee(valeur) : zero};
      const TColor couleur = serie.Couleur == clWhite ? KCouleurBarreBlanche : serie.Couleur;
      const TColor claire = CouleurEclaircie(couleur);
      if (!sansNote && rect.Height() > 0) {
        // The bar's own colour at its far end from the zero line.
        if (negative)
          DessinerDegrade(canvas, rect, claire, couleur);
        else
          DessinerDegrade(canvas, rect, couleur, claire);
        TDessinImp::EncadrerRect(canvas, rect, impTraitCadre);
      }
      const bool avecLibelle = options.FAvecLibelleBarre && !barre.Libelle.empty();
      std::optional<TRect> boiteValeur;
      // A zero gives up its place to the label when there is one, as both would be written at the
      // foot of the column.
      if (options.FAvecValeurBarre && !sansNote && !(avecLibelle && valeur == 0)) {
        TRect boite = negative ? TRect{x, rect.Bottom - ligne, x + largeur, rect.Bottom}
                               : TRect{x, rect.Top, x + largeur, rect.Top + ligne};
        // The value goes inside the far end of its bar, or just beyond it when the bar is lower
        // than a line. Outside, it is written in black because the bar's colour is no longer
        // behind it.
        const bool dehors = rect.Height() < ligne;
        if (dehors)
          boite = negative ? TRect{x, rect.Bottom, x + largeur, rect.Bottom + ligne}
                           : TRect{x, rect.Top - ligne, x + largeur, rect.Top};
        canvas.Font.Couleur = dehors ? clBlack : TDessinImp::CouleurTexteSurFond(couleur);
        TDessinImp::EcrireTexteAjuste(canvas, boite, TexteMoyenne(valeur), tailleMin, taCenter,
                                      KAlignCentre, true, ".");
        canvas.Font.Couleur = clBlack;
        boiteValeur = boite;
      }
      if (avecLibelle || sansNote) {
        const std::string texte = sansNote ? std::string(KPasDeNote) : barre.Libelle;
        // The text runs vertically, so its width becomes the height of the box, limited to that of
        // the grid.
        const int32_t longueur = std::min(canvas.TextExtent(texte).cx + ligne / 2, bas - haut);
        const TRect boite{x + retrait, bas - longueur, x + largeur - retrait, bas};
        // Under its bar's value, a label is written only where the two do not meet.
        const bool place = !boiteValeur || valeur == 0 ||
                           (negative ? rect.Bottom > boite.Top : boiteValeur->Bottom <= boite.Top);
        // A missing mark has no value box, so its words are written in any case, over a white
        // ground that hides the grid lines.
        if (place) {
          if (sansNote) TDessinImp::PeindreRect(canvas, boite, clWhite);
          canvas.Font.Couleur = TDessinImp::CouleurTexteSurFond(claire);
          TDessinImp::EcrireTexteVerticalAjuste(canvas, boite, texte, tailleMin, taCenter,
                                                KAlignCentre, false, "");
          canvas.Font.Couleur = clBlack;
        }
      }
      ++colonne;
    }
    // An average outside the scale is left out: ordonnee would hold it at an edge and the line
    // would show a false value.
    if (options.FAvecMoyClasseParMatiere && page.Prises > 0 && serie.MoyClasse >= minimum &&
        serie.MoyClasse <= graphe->FBareme) {
      // The class average over the series' bars, its value just above the line.
      const int32_t y = ordonnee(serie.MoyClasse);
      // The line starts one column before the bars when a distribution stands there, and runs one
      // column past the last bar, as far as the grid allows.
      const int32_t debut = colonneX(distributions > 0 ? debutBarres - 1 : debutBarres);
      const int32_t fin = std::min(colonneX(colonne + 1), grille.Right);
      const TPen pen = canvas.Pen;
      canvas.Pen.Couleur = clRed;
      canvas.Pen.Epaisseur = pen.Epaisseur + 5;
      TDessinImp::TracerTrait(canvas, debut, y, fin, y);
      canvas.Pen = pen;
      canvas.Font.Style = fsBold;
      canvas.Font.Couleur = clRed;
      TDessinImp::EcrireTexteAjuste(canvas, {debut, y - ligne, fin, y},
                                    TexteMoyenne(serie.MoyClasse), tailleMin, taCenter, KAlignBas,
                                    true, ".");
      canvas.Font = policeSauvee;
    }
    if (options.FAvecMoyNiveauBarre || options.FAvecMoyClasseBarre) {
      // When both options are set the level's average wins.
      const double moyenne = options.FAvecMoyNiveauBarre ? graphe->FMoyNiveau : serie.MoyClasse;
      canvas.Font.Couleur = clRed;
      // Here colonne is already one past the last bar of the series, so this covers the bars drawn
      // in this block. Each gets the average just under the zero line.
      for (int32_t rang = debutBarres; rang < colonne; ++rang)
        TDessinImp::EcrireTexteAjuste(
            canvas, {colonneX(rang), zero, colonneX(rang + 1), zero + ligne}, TexteMoyenne(moyenne),
            tailleMin, taCenter, KAlignCentre, true, ".");
      canvas.Font.Couleur = clBlack;
    }
  }
  // Drawn after the bars so that it stays visible over them, in red when the averages written
  // under it are red.
  if (graphe->FBareme >= 0 && minimum < 1) {
    const bool rouge = options.FAvecMoyNiveauBarre || options.FAvecMoyClasseBarre;
    const TPen pen = canvas.Pen;
    if (rouge) {
      canvas.Pen.Couleur = clRed;
      canvas.Pen.Epaisseur = pen.Epaisseur + 4;
    }
    TDessinImp::TracerTrait(canvas, grille.Left, zero, grille.Right, zero);
    canvas.Pen = pen;
  }
  // The footer: a cell a subject on option, then the meta-subject's across the columns used.
  const auto cellulePied = [&](const TRect& ARect, TColor AFond, const std::string& ATexte) {
    // The ground is painted first, and the text colour is chosen to stand out against it.
    TDessinImp::PeindreRect(canvas, ARect, AFond);
    canvas.Font.Couleur = TDessinImp::CouleurTexteSurFond(AFond);
    TDessinImp::EcrireTexteAjuste(canvas, ARect, ATexte, tailleMin, taCenter, KAlignCentre, true,
                                  ".");
    canvas.Font.Couleur = clBlack;
    TDessinImp::EncadrerRect(canvas, ARect, impTraitCadre);
  };
  int32_t yPied = bas;
  if (options.FAvecLignePiedMatiere) {
    int32_t debut = 1;
    for (size_t rangSerie = 0; rangSerie < parcours.size(); ++rangSerie) {
      const TypeSeriePage& page = parcours[rangSerie];
      const TSerieMatiere& serie = graphe->FGroupes[static_cast<size_t>(page.Serie)];
      // Counts the extra columns as well as the bars, which puts each cell exactly under what its
      // series occupies above.
      const int32_t fin = debut + page.Supplementaires + page.Prises;
      cellulePied({colonneX(debut), yPied, colonneX(fin), yPied + ligne}, serie.FCouleurMatiere,
                  serie.Libelle);
      debut = fin;
    }
    // Lowers the last footer row; together the rows use the lines kept free when the bottom of the
    // grid was set.
    yPied += ligne;
  }
  cellulePied({grille.Left, yPied, grille.Right, yPied + ligne}, graphe->FCouleurMeta,
              graphe->FStrMeta);
  // The outer frame comes last, around the grid and the footer together, so that no cell painted
  // over its edges can cover it.
  canvas.Pen.Epaisseur = ConvertisseurUnites().CentimetresEnPixelsX(0.02);
  TDessinImp::EncadrerRect(canvas, {grille.Left, grille.Top, grille.Right, yPied + ligne},
                           impTraitCadre);
  canvas.Pen = penSauve;
  canvas.Font = policeSauvee;
  // Has to stay last: the position decides which bars belong to this block, and the count is taken
  // from it before it moves. Once the graph is exhausted, AvancerBloc goes on to the next.
  graphe->Avancer(NombreBarresPage(*graphe));
}

}  // namespace calvane
