/*
 * Turns a list of resources into the ordered list of timetable grids to print, then serves as a
 * cursor over that list. SetInfosSources stores the resources and RemplirSourcesGrilles builds the
 * grids by week, by group of weeks or by period, each with its weeks, its period and the resources
 * that make up its timetable. Lessons, titles, subtitles, slice labels and availabilities are then
 * worked out for the grid under the cursor, so they depend on FCourant being placed first. Page
 * numbers are written back onto the grids during the print and serve afterwards to find which
 * resource a page belongs to.
 */
#include "web/impression/RessourcesGrillesMrv.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "web/impression/DisponibilitesImp.h"
#include "web/impression/GrilleEmploiMrv.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

// Gives the weeks as dates between two days of the week, within the limits of the school year; a
// domain without weeks gives an empty text.
std::string TOptionsTitreEmploiMrv::TexteDatesDomaine(const TypeDomaine& ADomaine,
                                                      int32_t APremierJour, int32_t ADernierJour,
                                                      std::string_view AFormat) const {
  if (ADomaine.EstVide()) return {};
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  return TMethodesDomaine::ToStrDate(ADomaine, annee.GetDateDebutPremiereSemaine(),
                                     annee.GetPremiereDate(), annee.GetDerniereDate(), APremierJour,
                                     ADernierJour, AFormat);
}

TRessourcesGrillesMrv::TRessourcesGrillesMrv(TBaseXiMrv& ABase, TFonctionAujourdhui AAujourdhui)
    : FBase(ABase), FAujourdhui(std::move(AAujourdhui)) {}

// Replaces the resources only; grids already built stay as they are until RemplirSourcesGrilles
// runs again.
void TRessourcesGrillesMrv::SetInfosSources(const TypeListeRessourceImp& ARessources) {
  FRessources = ARessources.Items();
}

// The engine passes options by their base class. Options of another class throw EInvalidCast here,
// before a field they do not have is read.
const TOptionsImprimableEmploiMrv& TRessourcesGrillesMrv::OptionsEmploi(
    const TOptionsImprimableGrille& AOptions) const {
  const auto* options = dynamic_cast<const TOptionsImprimableEmploiMrv*>(&AOptions);
  if (options == nullptr) throw EInvalidCast("TRessourcesGrillesMrv : options d'une autre classe");
  return *options;
}

// Rebuilds the whole list and puts the cursor back on the first grid, so a second call does not
// add to the first. Grids follow the order of the resources, which keeps those of one resource
// together, as the page-break test relies on. Returns the number of grids.
int32_t TRessourcesGrillesMrv::RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptions) {
  const TOptionsImprimableEmploiMrv& options = OptionsEmploi(AOptions);
  FGrilles.clear();
  FCourant = 0;
  for (const TypeRessourceImp& ressource : FRessources) {
    // The order of the tests matters: the second condition is also true for one slice per week, so
    // that narrower case has to be caught first.
    if (options.FEstZAVParSemaine && options.FEstUneTrancheParSemaine)
      AjouterGrillesDeSemaines(ressource, options);
    else if (options.FEstZAVParSemaine)
      AjouterGrillesParSemaine(ressource, options);
    else
      AjouterGrillesParPeriode(ressource, options);
  }
  return static_cast<int32_t>(FGrilles.size());
}

// Finds the resources whose lessons make up this one's timetable, as they stand on a single date
// picked inside the weeks: the effect period starts and ends on that date.
std::vector<TypeRessourceImp> TRessourcesGrillesMrv::Composition(
    const TypeRessourceImp& ARessource, const TOptionsImprimableEmploiMrv& AOptions,
    const TypeDomaine& ASemaines) const {
  const TDateTime date = DateDansSemaines(ASemaines);
  return RessourcesComposantEmploi(FBase, ARessource, AOptions.FFiltreCours,
                                   TypeDateEffet::MakeEntre(date, date), ASemaines);
}

// Picks the date at which a resource's composition is read: the standard print date if its week is
// among those asked for, else the start of the next week asked for, else that of the first. With a
// print date in week 10, weeks 5, 14 and 20 give the start of week 14, while weeks 3 and 5 give
// the start of week 3.
TDateTime TRessourcesGrillesMrv::DateDansSemaines(const TypeDomaine& ASemaines) const {
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  // Rounded down to drop the time of day and keep the whole date.
  const TDateTime reference =
      std::floor(TDatesEffetStd(annee, FAujourdhui).ImpressionStd().DebutDateEffet);
  if (ASemaines.EstVide()) return reference;
  bool valide = false;
  const int32_t semaine = annee.NumeroSemaineDeDate(reference, valide);
  if (valide && ASemaines.Contient(semaine)) return reference;
  // Outside the weeks: the first day of the next of them, else of the first.
  for (int32_t suivante = semaine + 1; suivante <= KDerniereSemaineEmploi; ++suivante)
    if (ASemaines.Contient(suivante)) return annee.DateDebutSemaine(suivante);
  return annee.DateDebutSemaine(ASemaines.PremiereSemaine());
}

// Loads the lessons of this one week into a temporary object just to ask whether there are any. It
// is costly, so it runs only when useless slices are to be left out.
bool TRessourcesGrillesMrv::SemaineAvecCours(const TypeRessourceImp& ARessource,
                                             const std::vector<TypeRessourceImp>& AComposition,
                                             int32_t ASemaine,
                                             const TOptionsImprimableEmploiMrv& AOptions) {
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  TCoursDansGrilleEmploiParSemaineMrv cours(FBase, ARessource, semaine, AOptions, AComposition);
  cours.InitialiserCours(AOptions, true);
  return !cours.EstVide();
}

// Builds grids whose slices are weeks, up to FNbTranchesParGrille in each. With 4 slices a grid
// and 10 active weeks, the grids hold 4, 4 and 2 weeks.
void TRessourcesGrillesMrv::AjouterGrillesDeSemaines(const TypeRessourceImp& ARessource,
                                                     const TOptionsImprimableEmploiMrv& AOptions) {
  // Worked out once over all the active weeks and shared by the resource's grids, unlike the
  // one-week grids, which work it out for each week.
  const std::vector<TypeRessourceImp> composition =
      Composition(ARessource, AOptions, AOptions.FDomaineActif);
  // With no slice per grid the inner loop would never take a week and the outer loop would never
  // end.
  if (AOptions.FNbTranchesParGrille <= 0) return;
  std::vector<int32_t> restantes;
  for (int32_t semaine = 1; semaine <= KDerniereSemaineEmploi; ++semaine)
    if (AOptions.FDomaineActif.Contient(semaine)) restantes.push_back(semaine);
  for (size_t suivante = 0; suivante < restantes.size();) {
    TypeDomaine grille;
    int32_t nombre = 0;
    while (nombre < AOptions.FNbTranchesParGrille && suivante < restantes.size()) {
      const int32_t semaine = restantes[suivante++];
      // A week without lessons is used up but not counted, so the grid goes on filling with later
      // weeks and can hold weeks that do not follow each other.
      if (AOptions.FRenduGrille->FSeulementTranchesUtiles &&
          !SemaineAvecCours(ARessource, composition, semaine, AOptions))
        continue;
      grille.AjouterSemaine(semaine);
      ++nombre;
    }
    // Happens when the last weeks left were all without lessons.
    if (grille.EstVide()) continue;
    // The test covers the group as a whole: its weeks are printed together or left out together.
    if (AOptions.FImprimerEmploisModifies &&
        !EmploiModifieDepuis(FBase, ARessource.Genre, ARessource.Numero, grille,
                             AOptions.FDateModification, KModificationsHebdomadaires))
      continue;
    // Period 0: these grids are defined by their weeks and belong to no period.
    FGrilles.push_back({ARessource, composition, grille, 0});
  }
}

// Makes one grid for each active week. The composition is worked out at a date of that week, so a
// change during the year shows from one grid to the next.
void TRessourcesGrillesMrv::AjouterGrillesParSemaine(const TypeRessourceImp& ARessource,
                                                     const TOptionsImprimableEmploiMrv& AOptions) {
  for (int32_t semaine = 1; semaine <= KDerniereSemaineEmploi; ++semaine) {
    if (!AOptions.FDomaineActif.Contient(semaine)) continue;
    TypeDomaine domaine;
    domaine.AjouterSemaine(semaine);
    if (AOptions.FImprimerEmploisModifies &&
        !EmploiModifieDepuis(FBase, ARessource.Genre, ARessource.Numero, domaine,
                             AOptions.FDateModification, KModificationsHebdomadaires))
      continue;
    FGrilles.push_back({ARessource, Composition(ARessource, AOptions, domaine), domaine, 0});
  }
}

// Makes one grid for each chosen period, or one for each fortnight of it. The periods are either
// all those of the calendar or the single active one; an active period that no longer exists gives
// no grid.
void TRessourcesGrillesMrv::AjouterGrillesParPeriode(const TypeRessourceImp& ARessource,
                                                     const TOptionsImprimableEmploiMrv& AOptions) {
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(FBase);
  auto& liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(FBase);
  std::vector<uint32_t> numeros;
  if (AOptions.FGrilleAImprimer == impUneGrilleParPeriode) {
    // The period of the complete year is left out, since it would repeat the weeks of the others.
    for (uint32_t periode : periodes.ListeNumeros())
      if (periode != periodes.PeriodeAnneeComplete()) numeros.push_back(periode);
    if (numeros.size() > 1) numeros = OrdonnerPeriodes(FBase, numeros);
  } else if (periodes.ArticleExiste(AOptions.FNoPeriodeActive)) {
    numeros.push_back(AOptions.FNoPeriodeActive);
  }
  // Without active weeks nothing is printed, whatever the periods chosen.
  if (AOptions.FDomaineActif.EstVide()) return;
  // Periods numbered below 2 pass without a lookup. Another one needs at least one relation that
  // names a calendar; this is asked only when printing is limited to modified timetables.
  const auto lieeAUnCalendrier = [&](uint32_t APeriode) {
    if (APeriode < 2) return true;
    const std::vector<uint32_t> relations = liens.RelationsDePeriode(APeriode);
    return std::any_of(relations.begin(), relations.end(), [&](uint32_t ARelation) {
      return liens.Donnees(ARelation).NumeroCalendrier != 0;
    });
  };
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  for (uint32_t periode : numeros) {
    const TypeDomaine semaines = periodes.Donnees(periode).DomainePeriode;
    if (AOptions.FImprimerEmploisModifies &&
        (!lieeAUnCalendrier(periode) ||
         !EmploiModifieDepuis(FBase, ARessource.Genre, ARessource.Numero, semaines,
                              AOptions.FDateModification, KModificationsParPeriode)))
      continue;
    const std::vector<TypeRessourceImp> composition = Composition(ARessource, AOptions, semaines);
    // A pupil's period of a single week is not split in two and keeps its one grid.
    const bool eleveSurUneSemaine =
        ARessource.Genre == TypeGenreRessourceImp::EleveImp && semaines.NombreSemaines() == 1;
    if (!AOptions.FEstZAVParQuinzaine || eleveSurUneSemaine) {
      FGrilles.push_back({ARessource, composition, semaines, periode});
      continue;
    }
    for (int32_t quinzaine : {1, 2}) {
      // Keeps the weeks of the period that fall in this fortnight. A period of one week thus gives
      // one grid, because the empty half is skipped.
      const TypeDomaine semainesQuinzaine = semaines * annee.GetDomaineFrequence(quinzaine);
      if (!semainesQuinzaine.EstVide())
        FGrilles.push_back({ARessource, composition, semainesQuinzaine, periode});
    }
  }
}

// Drops the grids but keeps the resources, so RemplirSourcesGrilles can build them again.
void TRessourcesGrillesMrv::Vider() {
  FGrilles.clear();
  FCourant = 0;
}

std::unique_ptr<TCoursDansGrille> TRessourcesGrillesMrv::CreerCoursDansGrilleCourante(
    const TOptionsImprimableGrille& AOptions) {
  // Checked access: called past the last grid or on an empty list, it throws std::out_of_range,
  // where the other methods test for the end first.
  const TGrille& grille = FGrilles.at(static_cast<size_t>(FCourant));
  const TOptionsImprimableEmploiMrv& options = OptionsEmploi(AOptions);
  // Both classes take the same arguments; the grid's kind of slicing alone decides between them.
  if (options.FEstZAVParSemaine)
    return std::make_unique<TCoursDansGrilleEmploiParSemaineMrv>(
        FBase, grille.Ressource, grille.Domaine, options, grille.RessourcesUtiles, grille.Periode);
  return std::make_unique<TCoursDansGrilleEmploiMrv>(
      FBase, grille.Ressource, grille.Domaine, options, grille.RessourcesUtiles, grille.Periode);
}

// Numbers start at 1 for the caller while FCourant starts at 0; 0 means that no grid is left.
int32_t TRessourcesGrillesMrv::NumeroCourant() {
  return EstEpuise() ? 0 : FCourant + 1;
}

void TRessourcesGrillesMrv::Avancer() {
  if (!EstEpuise()) ++FCourant;
}

// Takes a number counted from 1. With 5 grids, 3 goes to index 2, 0 or less goes to the first
// grid, and 9 goes to index 5, one past the last.
void TRessourcesGrillesMrv::AllerAuNumero(int32_t ANumero) {
  FCourant = std::clamp(ANumero - 1, 0, static_cast<int32_t>(FGrilles.size()));
}

// Compares the current grid with the one before it; the first grid has none, hence the test on
// FCourant, which also keeps the index from going below 0.
bool TRessourcesGrillesMrv::CourantDemandeSautPageAnticipe() {
  // A new resource starts a new page.
  return !EstEpuise() && FCourant > 0 &&
         !(FGrilles[static_cast<size_t>(FCourant)].Ressource ==
           FGrilles[static_cast<size_t>(FCourant) - 1].Ressource);
}

const TypeRessourceImp* TRessourcesGrillesMrv::RessourceCourante() const {
  return EstEpuiseConst() ? nullptr : &FGrilles[static_cast<size_t>(FCourant)].Ressource;
}

// Gives an empty domain, not an error, once the grids are used up.
TypeDomaine TRessourcesGrillesMrv::DomaineCourant() const {
  return EstEpuiseConst() ? TypeDomaine() : FGrilles[static_cast<size_t>(FCourant)].Domaine;
}

uint32_t TRessourcesGrillesMrv::PeriodeCourante() const {
  return EstEpuiseConst() ? 0 : FGrilles[static_cast<size_t>(FCourant)].Periode;
}

// Marks the cells that fall on half-days the school does not work. The matrix has one column of
// data per useful slice and one entry per time row, and the caller owns it.
std::unique_ptr<TMatriceDisponibilites> TRessourcesGrillesMrv::GetMatriceDisponibilites(
    const TOptionsImprimableGrille& AOptions, TCoordsUtilesGrille& ACoordsUtiles) {
  const TOptionsImprimableEmploiMrv& options = OptionsEmploi(AOptions);
  auto matrice = std::make_unique<TMatriceDisponibilitesMrv>(ACoordsUtiles.NbTranchesUtiles(),
                                                             ACoordsUtiles.NbHoraires());
  // FDisponibilites is a set of bits indexed by kind of availability. When this kind is not asked
  // for, the matrix goes back at its full size with nothing marked.
  if (!((options.FRenduGrille->FDisponibilites >> impDJnonTravaillees) & 1)) return matrice;
  const auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  const auto parJour = static_cast<int32_t>(grille.GetPlacesParJour());
  // A day off in a one-week grid is not a half-day the school does not work.
  auto chome = [&](int32_t AJour, const TypeDomaine& ASemaines) {
    return ASemaines.NombreSemaines() == 1 &&
           EstJourFerieOuHorsAnnee(FBase, AJour, ASemaines.PremiereSemaine());
  };
  for (int32_t rang = 0; rang < ACoordsUtiles.NbTranchesUtiles(); ++rang) {
    const TypeTrancheImp tranche = ACoordsUtiles.TrancheUtile(rang);
    // The grid's weeks apply to each slice unless the slices are themselves weeks, in which case
    // each one is tested on its own week.
    TypeDomaine semaines = DomaineCourant();
    if (options.FEstUneTrancheParSemaine) {
      semaines = TypeDomaine();
      semaines.AjouterSemaine(tranche);
    }
    for (int32_t horaire = 0; horaire < ACoordsUtiles.NbHoraires(); ++horaire) {
      const int32_t jour = ACoordsUtiles.Jour(tranche, horaire);
      if (chome(jour, semaines)) continue;
      // Places are numbered through the whole week: with 20 places a day, place 5 of day 2 is 2 *
      // 20 + 5 = 45.
      const int32_t place = ACoordsUtiles.PlaceDansJour(horaire) + jour * parJour;
      // The matrix is indexed by the rank of the slice, not by the slice itself, which is a day or
      // a week number and may skip values.
      if (grille.PlaceLibreAutourPause(place))
        matrice->Dispos(rang, horaire).AjouterDispo(impDJnonTravaillees, H, true);
    }
  }
  return matrice;
}

// A holiday needs one definite week: the slice gives it when slices are weeks, otherwise the grid
// must cover exactly one. An empty text means that the day is not marked.
std::string TRessourcesGrillesMrv::TexteJourFerie(TypeTrancheImp ATranche, uint32_t AJourDansGrille,
                                                  const TOptionsImprimableGrille& AOptions) {
  const TOptionsImprimableEmploiMrv& options = OptionsEmploi(AOptions);
  int32_t semaine = 0;
  int32_t jour = 0;
  if (options.FEstUneTrancheParSemaine) {
    semaine = ATranche;
    jour = static_cast<int32_t>(AJourDansGrille);
  } else {
    // Over several weeks a day is a holiday in some of them only.
    const TypeDomaine semaines = DomaineCourant();
    if (semaines.NombreSemaines() != 1) return {};
    semaine = semaines.PremiereSemaine();
    jour = ATranche;
  }
  return EstJourFerieOuHorsAnnee(FBase, jour, semaine) ? "Férié" : std::string();
}

std::string TRessourcesGrillesMrv::TexteTranche(TypeTrancheImp ATranche, bool ANomLong,
                                                const TOptionsImprimableGrille& AOptions) {
  const TOptionsImprimableEmploiMrv& options = OptionsEmploi(AOptions);
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  const auto& grille = ParametresDeBase<TParametresGrille>(FBase);
  TypeDomaine semaine;
  if (options.FEstUneTrancheParSemaine) {
    semaine.AjouterSemaine(ATranche);
    // The label runs from day 0 to the last worked day: the rank of that day is the number of days
    // a week less one, turned into a day index.
    const int32_t dernierJour = grille.IndiceJourOuvre(grille.GetJoursParSemaine() - 1);
    return TMethodesDomaine::ToStrDate(semaine, annee.GetDateDebutPremiereSemaine(),
                                       annee.GetPremiereDate(), annee.GetDerniereDate(), 0,
                                       dernierJour, "tiret dd mm");
  }
  const int32_t jour = grille.IndiceJourOuvre(ATranche);
  std::string texte = grille.NomJourGrille(jour, ANomLong);
  const TypeDomaine semaines = DomaineCourant();
  if (semaines.NombreSemaines() == 1)
    texte += " " + TMethodesDomaine::ToStrDate(semaines, annee.GetDateDebutPremiereSemaine(),
                                               annee.GetDateDebutPremiereSemaine(),
                                               annee.GetDerniereDate(), jour, jour, "tiret dd mm");
  return texte;
}

// Replaces the tags of the title template with the data of the current grid. Without a template
// the title is simply the name of the resource.
std::string TRessourcesGrillesMrv::StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions,
                                                          TypeLongueurLibelle ALongueur,
                                                          bool /*AAvecLimiteDomaineDiscontinu*/) {
  const TOptionsImprimableEmploiMrv& options = OptionsEmploi(AOptions);
  if (EstEpuise()) return {};
  const TGrille& grille = FGrilles[static_cast<size_t>(FCourant)];
  if (!options.FOptionsTitre || options.FOptionsTitre->FTexteTitre.empty())
    return NomRessourceImp(FBase, grille.Ressource, false);
  const std::vector<int32_t>& jours = options.FRenduGrille->FJoursUtiles;
  // The list of days need not be sorted, so both ends are searched for: days 4, 0 and 2 give 0 and
  // 4. An empty list stands for the full week, 0 to 6.
  const int32_t premier = jours.empty() ? 0 : *std::min_element(jours.begin(), jours.end());
  const int32_t dernier = jours.empty() ? 6 : *std::max_element(jours.begin(), jours.end());
  std::string titre;
  options.FOptionsTitre->RemplacerBalises(grille.Ressource.Numero,
                                          static_cast<uint8_t>(grille.Ressource.Genre),
                                          grille.Domaine, static_cast<int32_t>(grille.Periode),
                                          premier, dernier, static_cast<int32_t>(ALongueur), titre);
  return titre;
}

namespace {

// Complementary information flags and teacher name elements of the timetable's options.
constexpr uint16_t KComplementairesClassesEnTantQuePP = 1u << 0;
constexpr int32_t KComplementairesProfesseurPrincipal = 7;
// These are bit positions in FormatNomProf, not masks; readers shift by them, so their order must
// not change.
enum : uint8_t { tiProfAbrev, tiProfCivilite, tiProfNom, tiProfPrenom, tiProfQueInitiale };

// Only the long label has a plural; the shorter ones serve for one teacher or several.
const char* LibellePP(TypeLongueurLibelle ALongueur, bool APluriel) {
  switch (ALongueur) {
    case tiLibelleLong:
      return APluriel ? "Professeurs principaux" : "Professeur principal";
    case tiLibelleCourt:
      return "Prof. princi.";
    default:
      return "PP";
  }
}

// Turns the name bits into one display mode. The surname is part of all the modes, so tiProfNom is
// not tested, and the initial counts only when the first name is asked for. Title, surname and
// first name (2 + 4 + 8 = 14) give MNP_Civ_Nom_Prenom; adding the initial (16, so 30) gives
// MNP_Civ_Nom_IPrenom.
int32_t ModeNomProfesseur(uint8_t AFormat) {
  const auto avec = [AFormat](uint8_t AElement) { return ((AFormat >> AElement) & 1) != 0; };
  if (!avec(tiProfPrenom)) return avec(tiProfCivilite) ? MNP_Civ_Nom : MNP_Nom;
  if (avec(tiProfQueInitiale)) return avec(tiProfCivilite) ? MNP_Civ_Nom_IPrenom : MNP_Nom_IPrenom;
  return avec(tiProfCivilite) ? MNP_Civ_Nom_Prenom : MNP_Nom_Prenom;
}

std::string Joindre(const std::vector<std::string>& ATextes) {
  std::string texte;
  for (const std::string& morceau : ATextes) texte += (texte.empty() ? "" : ", ") + morceau;
  return texte;
}

}  // namespace

// Writes the head-teacher line under the title. For a teacher it names the classes he or she is
// head teacher of; for a class, a part of a class or a pupil it names the head teachers of the
// class concerned. Other resources, and cases with nothing to name, get an empty text.
std::string TRessourcesGrillesMrv::StrSousTitreGrilleCourante(
    const TOptionsImprimableGrille& AOptions, TypeLongueurLibelle ALongueur) const {
  const TOptionsImprimableEmploiMrv& options = OptionsEmploi(AOptions);
  const TypeRessourceImp* ressource = RessourceCourante();
  if (!ressource) return {};
  const TypeInfosComplementaires& infos = options.FInfosComplementaires;
  auto& principaux = TableDeBase<TXiRelationClassePP>(FBase);
  auto& classes = TableDeBase<TXiClasse>(FBase);
  if (ressource->Genre == TypeGenreRessourceImp::ProfesseurImp) {
    if (!(infos.Infos & KComplementairesClassesEnTantQuePP)) return {};
    std::vector<std::string> noms;
    for (uint32_t relation : principaux.RelationsDeProfesseur(ressource->Numero)) {
      const uint32_t classe = principaux.Donnees(relation).NumeroClasse;
      // A relation may name a class that no longer exists; it is passed over so that its row is
      // not read.
      if (classes.ArticleExiste(classe)) noms.push_back(classes.Donnees(classe).Nom);
    }
    if (noms.empty()) return {};
    // The label stays singular because there is one teacher, and the number of classes decides the
    // wording: "Professeur principal des classes 6A, 6B".
    return std::string(LibellePP(ALongueur, false)) + " " +
           (noms.size() == 1 ? "de la classe " : "des classes ") + Joindre(noms);
  }
  // Stays 0 when the resource leads to no class, which ends the method below.
  uint32_t classe = 0;
  if (ressource->Genre == TypeGenreRessourceImp::ClasseImp) {
    classe = ressource->Numero;
  } else if (ressource->Genre == TypeGenreRessourceImp::PartieImp) {
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBase);
    if (parties.ArticleExiste(ressource->Numero))
      classe = parties.Donnees(ressource->Numero).NumeroClasse;
  } else if (ressource->Genre == TypeGenreRessourceImp::EleveImp) {
    if (auto* eleves = FBase.Requetes<TRequetesEleve>())
      classe = eleves->ClasseDEleveSurDomaineAujourdhui(ressource->Numero, DomaineCourant());
  }
  if (classe == 0 || (infos.Infos >> KComplementairesProfesseurPrincipal) == 0) return {};
  auto& professeurs = TableDeBase<TXiProfesseur>(FBase);
  std::vector<uint32_t> liste;
  for (uint32_t professeur : principaux.ProfesseursPrincipauxDeClasse(classe))
    if (professeurs.ArticleExiste(professeur)) liste.push_back(professeur);
  if (liste.empty()) return {};
  // Sorted by surname, then first name; the number settles namesakes, so the order is the same
  // from one print to the next.
  std::sort(liste.begin(), liste.end(), [&](uint32_t AUn, uint32_t AAutre) {
    const TypeProfesseur& un = professeurs.Donnees(AUn);
    const TypeProfesseur& autre = professeurs.Donnees(AAutre);
    return std::tie(un.Nom, un.Prenom, AUn) < std::tie(autre.Nom, autre.Prenom, AAutre);
  });
  auto* visu = FBase.Requetes<TRequetesVisuProfesseur>();
  const int32_t mode = ModeNomProfesseur(infos.FormatNomProf);
  std::vector<std::string> noms;
  for (uint32_t professeur : liste) {
    std::string nom;
    if (visu && ((infos.FormatNomProf >> tiProfAbrev) & 1)) nom = visu->AbreviationNom(professeur);
    // Falls back on the name in the chosen mode when abbreviations are not asked for or this
    // teacher has none, and on the bare surname when the display queries are not available.
    if (nom.empty()) nom = visu ? visu->Nom(professeur, mode) : professeurs.Donnees(professeur).Nom;
    noms.push_back(nom);
  }
  return std::string(LibellePP(ALongueur, noms.size() > 1)) + " : " + Joindre(noms);
}

// Records the page the current grid is printed on, for GetRessourcePrincipalPageNumero. Returns
// false when there is no current grid to mark.
bool TRessourcesGrillesMrv::AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage) {
  if (EstEpuise()) return false;
  FGrilles[static_cast<size_t>(FCourant)].Page = ANumeroPage;
  return true;
}

// Finds the resource of a page, going back page by page when no grid is marked with it, as when a
// grid runs over several pages. With grids marked 1 and 4, page 3 gives the resource of page 1.
// Where several grids share a page the first in the list wins, and a default resource comes back
// when nothing matches down to page 1.
TypeRessourceImp TRessourcesGrillesMrv::GetRessourcePrincipalPageNumero(int32_t ANumeroPage) const {
  for (int32_t page = ANumeroPage; page >= 1; --page)
    for (const TGrille& grille : FGrilles)
      if (grille.Page == page) return grille.Ressource;
  return {};
}

}  // namespace calvane
