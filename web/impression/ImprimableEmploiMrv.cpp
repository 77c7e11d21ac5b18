/*
 * Prints the parts of a timetable grid that depend on the school's data: the header line, the
 * availability marks in the cells and the title block above them. TImprimableGrilleMrv draws the
 * availabilities, and TImprimableEmploiMrv tells it through EstParQuinzaine whether a cell stands
 * for one fortnight or is split between both. Names, subtitles and the current resource come from
 * the grid sources when these are a TRessourcesGrillesMrv; with another kind, the document name
 * stays empty and the subtitle is left out. In the title block each step sets the row height,
 * takes the row at the reference line, then moves that line, so their order fixes the layout.
 */
#include "web/impression/ImprimableEmploiMrv.h"

#include <algorithm>
#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/impression/DisponibilitesImp.h"
#include "web/impression/EnteteEtablissement.h"
#include "web/impression/RessourcesGrillesMrv.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

namespace {

// Red, green and blue in the canvas's order.
constexpr TColor KCouleurPriorite1 = 0xF389FC;
constexpr TColor KCouleurPriorite2 = 0xBD1C8E;

// An empty text is blank too, as the search then finds nothing. Only spaces and tabs count as
// blanks.
bool EstBlanc(const std::string& ATexte) {
  return ATexte.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

// Gives the finest hatch step that divides the longer side into 8 parts or fewer while keeping to
// the minimum. For a cell of 30 by 100 and a minimum of 15, 8 parts give 13 and 7 give 14, both
// too small, and 6 give 17, which is returned. The result is at least 1, which the caller's modulo
// needs.
int32_t PasHachureDisponibilites(int32_t AHauteur, int32_t ALargeur, int32_t AMinimum) {
  const int32_t cote = std::max(AHauteur, ALargeur);
  for (int32_t parts = 8; parts >= 1; --parts) {
    const auto pas = static_cast<int32_t>(std::lround(static_cast<double>(cote) / parts));
    if (pas >= AMinimum) return std::max(1, pas);
  }
  // Even the whole side is under the minimum: the step is then that side, so it may be smaller
  // than AMinimum.
  return std::max(1, cote);
}

TImprimableGrilleMrv::TImprimableGrilleMrv(TRapport& ARapport, TBaseXiMrv& ABase,
                                           std::unique_ptr<TSourcesGrilles> ASourceGrilles)
    : TImprimableGrille(ARapport, std::move(ASourceGrilles)), FBaseXi(ABase) {}

// A blank header gives no line at all rather than an empty one.
std::vector<std::string> TImprimableGrilleMrv::GetLignesEntete() {
  if (EstBlanc(FEntete)) return {};
  return {FEntete};
}

// Fills and marks the cells in the pass before the grid lines; in the other pass these cells are
// left alone. A non-worked cell gets stripes in whichever pass it is met, and neither fill nor
// mark. The row and column of a cell swap with AHorairesEnLignes.
void TImprimableGrilleMrv::DessinerDisponibilites(bool AHorairesEnLignes, bool AAvantQuadrillage,
                                                  TCoordsUtilesGrille& /*ACoordsUtiles*/,
                                                  TMatriceDisponibilites* AMatrice,
                                                  TBlocImpression& ABloc) {
  auto* matrice = dynamic_cast<TMatriceDisponibilitesMrv*>(AMatrice);
  if (matrice == nullptr) return;
  TOptionsImprimableGrille& options = OptionsGrille();
  const TypeDisponibilitesImp choix = options.FRenduGrille->FDisponibilites;
  // The choice is a set of bits, one at the rank of each kind: the kind of value 3 is chosen when
  // the bit worth 8 is set.
  auto choisie = [choix](TypeDisponibiliteImp ADispo) { return ((choix >> ADispo) & 1) != 0; };
  TCanvas& canvas = ABloc.Canvas();
  // The first cell's size serves for the step and the phase of the whole grid, so the stripes join
  // only between cells of that size.
  const TRect modele = ABloc.GetCellule(FPremiereLigneHoraire, 1);
  const int32_t hauteur = modele.Height();
  const int32_t largeur = modele.Width();
  const int32_t pas =
      PasHachureDisponibilites(hauteur, largeur, ConvertisseurUnites().CentimetresEnPixelsX(0.4));
  const auto* source = dynamic_cast<TRessourcesGrillesMrv*>(&SourcesGrilles());
  const TypeRessourceImp* ressource = source ? source->RessourceCourante() : nullptr;
  const bool professeur = ressource && ressource->Genre == TypeGenreRessourceImp::ProfesseurImp;
  // Only a teacher's marks are subject to these two tests; other resources, or a source without a
  // current one, show what the options choose. The resource is read only after the first test has
  // shown that it exists.
  const bool priorites = !professeur || AfficherPrioritesProfesseur(ressource->Numero);
  const bool indisponibilites =
      !professeur || AfficherIndisponibilitesProfesseur(ressource->Numero);
  // A fortnight grid marks its own fortnight over the whole cell.
  TypeFrequencePlace quinzaine = H;
  if (EstParQuinzaine() && source) {
    const TypeDomaine semaines = source->DomaineCourant();
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    // The product is an intersection, so the test holds when all the current weeks belong to the
    // fortnight: weeks 1 and 3 within 1, 3 and 5 give QZ1. Empty weeks, or weeks spread over both,
    // leave H.
    for (TypeFrequencePlace frequence : {QZ1, QZ2})
      if (!semaines.EstVide() && semaines * annee.GetDomaineFrequence(frequence) == semaines)
        quinzaine = frequence;
  }
  for (int32_t tranche = 0; tranche < matrice->NombreTranche(); ++tranche)
    for (int32_t horaire = 0; horaire < matrice->NombreHoraire(); ++horaire) {
      const TDisponibilitesImp& dispos = matrice->Dispos(tranche, horaire);
      const TRect cellule = AHorairesEnLignes
                                ? ABloc.GetCellule(FPremiereLigneHoraire + horaire, tranche + 1)
                                : ABloc.GetCellule(FPremiereLigneHoraire + tranche, horaire + 1);
      // Looked up over the full frequency H, even in a fortnight grid.
      const bool nonTravaillee =
          choisie(impDJnonTravaillees) && dispos.DispoPresente(impDJnonTravaillees, H);
      if (AAvantQuadrillage && !nonTravaillee) {
        std::vector<std::pair<TypeFrequencePlace, TRect>> zones;
        if (EstParQuinzaine()) {
          zones.emplace_back(quinzaine, cellule);
        } else {
          // Both halves share their middle edge, so an odd size loses no pixel: a cell from 0 to
          // 41 gives 0 to 20 and 20 to 41. The cut is left and right with the hours in rows, top
          // and bottom otherwise.
          TRect premiere = cellule;
          TRect seconde = cellule;
          if (AHorairesEnLignes)
            premiere.Right = seconde.Left = cellule.Left + cellule.Width() / 2;
          else
            premiere.Bottom = seconde.Top = cellule.Top + cellule.Height() / 2;
          zones.emplace_back(QZ1, premiere);
          zones.emplace_back(QZ2, seconde);
        }
        for (const auto& paire : zones) {
          const TypeFrequencePlace frequence = paire.first;
          const TRect& zone = paire.second;
          auto presente = [&](TypeDisponibiliteImp ADispo) {
            return choisie(ADispo) && dispos.DispoPresente(ADispo, frequence);
          };
          if (priorites) {
            // The first priority hides the second. The fill comes before the marks, which would
            // otherwise be painted over.
            if (presente(impPriorite1))
              TDessinImp::PeindreRect(canvas, zone, KCouleurPriorite1);
            else if (presente(impPriorite2))
              TDessinImp::PeindreRect(canvas, zone, KCouleurPriorite2);
          }
          if (indisponibilites) {
            // A zone gets one kind of mark at most: the firm unavailability first, then the
            // flexible one, then the wish.
            if (presente(impIndisponibilite))
              DessinerMarquesDisponibilite(canvas, zone, "-", AHorairesEnLignes);
            else if (presente(impIndisponibiliteSouple))
              DessinerMarquesDisponibilite(canvas, zone, "*", AHorairesEnLignes);
            else if (presente(impVoeu))
              DessinerMarquesDisponibilite(canvas, zone, "+", AHorairesEnLignes);
          }
        }
        continue;
      }
      if (!nonTravaillee) continue;
      // The phase keeps the stripes running on from one cell to the next.
      int32_t decalage = 0;
      if (AHorairesEnLignes)
        decalage = largeur < hauteur ? tranche * largeur : hauteur * horaire;
      else
        decalage = largeur < hauteur ? largeur * horaire : tranche * hauteur;
      // With a step of 17 and cells 30 wide and 100 high, the hours in rows, the first column has
      // phase 17. The second is shifted by 30, whose remainder is 13, and has phase 4. The phase
      // stays between 1 and the step.
      TDessinImp::TracerHachureRect(canvas, cellule, pas, clBlack, 1, pas - decalage % pas);
    }
}

// Repeats the mark along the zone, across it with the hours in rows and down it otherwise. The
// canvas font is borrowed and put back at the end, so the cells drawn next are not affected.
void TImprimableGrilleMrv::DessinerMarquesDisponibilite(TCanvas& ACanvas, const TRect& AZone,
                                                        std::string_view AMarque,
                                                        bool AHorairesEnLignes) {
  const TPolice police = ACanvas.Font;
  ACanvas.Font.Nom = OptionsGrille().FPolice.FNom;
  ACanvas.Font.Style = 0;
  ACanvas.Font.Couleur = clGray;
  const int32_t actuelle = std::abs(ACanvas.Font.Hauteur);
  const int32_t ajustee = TDessinImp::CalculerTaillePolice(ACanvas, AZone, "X");
  // The font only ever shrinks, to the size at which an "X" fits the zone, and keeps at least one
  // pixel.
  ACanvas.Font.Hauteur = -std::max(1, std::min(actuelle, ajustee));
  const int32_t hauteurPolice = std::abs(ACanvas.Font.Hauteur);
  const int32_t longueur = AHorairesEnLignes ? AZone.Width() : AZone.Height();
  const auto espacement = std::max<int32_t>(
      1, static_cast<int32_t>(std::lround(hauteurPolice * (AHorairesEnLignes ? 2.0 : 1.5))));
  // A zone 103 wide with a font of 12 has a spacing of 24, so 4 marks with a step of 25; the 3
  // pixels left over stay at the end. A zone shorter than the spacing still gets one mark.
  const int32_t nombre = std::max(longueur / espacement, 1);
  const int32_t pas = longueur / nombre;
  for (int32_t rang = 0; rang < nombre; ++rang) {
    TRect place = AZone;
    if (AHorairesEnLignes) {
      place.Left = AZone.Left + rang * pas;
      place.Right = place.Left + pas;
    } else {
      place.Top = AZone.Top + rang * pas;
      place.Bottom = place.Top + pas;
    }
    TDessinImp::EcrireTexte(ACanvas, place, AMarque, taCenter, KAlignCentre, false, "");
  }
  ACanvas.Font = police;
}

TImprimableEmploiMrv::TImprimableEmploiMrv(TRapport& ARapport, TBaseXiMrv& ABase,
                                           std::unique_ptr<TOptionsImprimableEmploiMrv> AOptions,
                                           std::unique_ptr<TSourcesGrilles> ASourceGrilles)
    : TImprimableGrilleMrv(ARapport, ABase, std::move(ASourceGrilles)) {
  SetOptions(std::move(AOptions));
}

// The options are held under their base type, so each use goes through this check; another kind
// raises EInvalidCast.
TOptionsImprimableEmploiMrv& TImprimableEmploiMrv::OptionsEmploi() const {
  auto* options = dynamic_cast<TOptionsImprimableEmploiMrv*>(&Options());
  if (options == nullptr) throw EInvalidCast("TImprimableEmploiMrv : options d'une autre classe");
  return *options;
}

bool TImprimableEmploiMrv::EstParQuinzaine() {
  return OptionsEmploi().FEstZAVParQuinzaine;
}

void TImprimableEmploiMrv::PropagerPoliceImprimable() {
  // The base goes first, so the sizes copied below are those it leaves in the hours' font.
  TImprimableGrilleMrv::PropagerPoliceImprimable();
  TOptionsImprimableEmploiMrv& options = OptionsEmploi();
  options.FPoliceTranches.FTailleMin = options.FPoliceHoraires.FTailleMin;
  options.FPoliceTranches.FTailleSouhaitee = options.FPoliceHoraires.FTailleSouhaitee;
}

void TImprimableEmploiMrv::NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) {
  // Cleared before the source is tested, so that the name of the preceding document cannot remain.
  ANomDocument.clear();
  auto* source = dynamic_cast<TRessourcesGrillesMrv*>(&SourcesGrilles());
  if (source == nullptr) return;
  ANomDocument =
      NomRessourceImp(FBaseXi, source->GetRessourcePrincipalPageNumero(ANumeroPage), true);
}

// Writes the subtitle under the title, for ImprimerTitreGrille. It takes a margin row and a text
// row, and leaves the block's row height changed, which the caller then sets again. The style and
// colour are those the caller left.
void TImprimableEmploiMrv::ImprimerSousTitre(TBlocImpression& ABloc) {
  auto* source = dynamic_cast<TRessourcesGrillesMrv*>(&SourcesGrilles());
  if (source == nullptr) return;
  TOptionsImprimableEmploiMrv& options = OptionsEmploi();
  std::string sousTitre = source->StrSousTitreGrilleCourante(options, tiLibelleLong);
  // Leaves before any row is taken, so a grid without a subtitle loses no height.
  if (sousTitre.find_first_not_of(" \t") == std::string::npos) return;
  TCanvas& canvas = ABloc.Canvas();
  ABloc.SetHauteurCellule(std::max(1, options.FRenduTitre.FMargeSousTitre.VerticalEnPixels()));
  ABloc.AvancerLigneRef(1, true);
  ABloc.SetHauteurCellule(options.HauteurLigneCommentaireStd());
  const TRect ligne = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
  canvas.Font.Nom = options.FPoliceCommentaire.FNom;
  canvas.Font.Hauteur = -options.FPoliceCommentaire.TailleSouhaiteeEnPixels();
  // The long wording is already in hand, so each turn tests the current one before asking for a
  // shorter. The abbreviated one is not tested again: if it is still too wide, the font size below
  // makes it fit.
  for (TypeLongueurLibelle longueur : {tiLibelleCourt, tiLibelleAbrege}) {
    if (canvas.TextWidth(sousTitre) < ligne.Width()) break;
    sousTitre = source->StrSousTitreGrilleCourante(options, longueur);
  }
  canvas.Font.Hauteur =
      -std::max(1, std::min(options.FPoliceCommentaire.TailleSouhaiteeEnPixels(),
                            TDessinImp::CalculerTaillePolice(canvas, ligne, sousTitre)));
  TDessinImp::EcrireTexte(canvas, ligne, sousTitre, options.FRenduTitre.FAlignement, KAlignCentre,
                          true, ".");
  ABloc.AvancerLigneRef(1, true);
}

// Stacks the logo if asked, the title, the subtitle and the closing margin, each on a row of its
// own height. The font is saved on entry because both the title and the subtitle change it.
void TImprimableEmploiMrv::ImprimerTitreGrille(TBlocImpression& ABloc) {
  TOptionsImprimableEmploiMrv& options = OptionsEmploi();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  const TRenduTitre& rendu = options.FRenduTitre;
  // The school's logo above the title, when the report asks for it.
  const TOptionsRapport& optionsRapport = Rapport().Options();
  if (optionsRapport.FAvecLogo) {
    ABloc.SetHauteurCellule(TEnteteEtablissement::GetHauteurLogoEtablissement());
    TEnteteEtablissement::ImprimerLogoEtablissement(
        FBaseXi, canvas, ABloc.GetLignes(ABloc.FNumLigneRef, 1), optionsRapport.FLogoIdent);
    ABloc.AvancerLigneRef(1, true);
  }
  ABloc.SetHauteurCellule(rendu.FPolice.TailleSouhaiteeEnPixels() +
                          options.FMargesTexte.EnPixels(1) + options.FMargesTexte.EnPixels(3));
  const TRect ligne = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
  canvas.Font.Nom = rendu.FPolice.FNom;
  canvas.Font.Hauteur = -rendu.FPolice.TailleSouhaiteeEnPixels();
  canvas.Font.Style = rendu.FStylePolice;
  canvas.Font.Couleur = clBlack;
  // The long title, then the short and the abbreviated ones while it is too wide.
  std::string titre;
  for (TypeLongueurLibelle longueur : {tiLibelleLong, tiLibelleCourt, tiLibelleAbrege}) {
    titre = SourcesGrilles().StrTitreGrilleCourante(options, longueur, true);
    // The last wording tried is kept even when too wide, and the writing below may then shrink it
    // down to the title font's least size.
    if (canvas.TextWidth(titre) < ligne.Width()) break;
  }
  EcrireTexteAjusteAvecMarges(canvas, ligne, titre, rendu.FPolice.TailleMinEnPixels(),
                              rendu.FAlignement, KAlignCentre, true, ".");
  ABloc.AvancerLigneRef(1, true);
  // The subtitle sets no style itself and would otherwise print in the title's.
  canvas.Font.Style = 0;
  ImprimerSousTitre(ABloc);
  ABloc.SetHauteurCellule(std::max(1, rendu.FMargeTitre.VerticalEnPixels()));
  ABloc.AvancerLigneRef(1, true);
  canvas.Font = police;
}

}  // namespace calvane
