/*
 * Tracks in bits, per start of a course, which of four lunch services the resource can still
 * attend, and derives the half-day limits from what remains. Applicable screens the resource and
 * records its days; Initialiser sets the bits and takes off the services the course covers;
 * Appliquer takes off those a cousin covers. Finaliser then fills InfosDJ, which
 * TContrainteCumulDemiJournee reads, and favours starts that spare a class's preferred services.
 * InfosDP carries the free services between these steps, so the limits hold only once the last
 * cousin has been applied.
 */
#include "timetable/contraintes/MrvContrainteDeDemiPension.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteInitialisation.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/domaines/SemainesDuDomaine.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

namespace {

// What a class gains on a start that leaves its preferred services free.
constexpr int32_t kBonusServicesPrioritaires = 10;

// Bit k stands for service k, the layout shared by the service masks in this code: services 0 and
// 2 active give 1 + 4 = 5.
uint8_t ServicesActifs(const TypeParametresDemiPension& AParams) {
  uint8_t services = 0;
  for (int32_t k = 0; k < 4; ++k)
    if (AParams.Service(k).Actif) services = static_cast<uint8_t>(services | (1U << k));
  return services;
}

// The first and last offsets the course occupies in the week, its whole
// length without a mask.
std::pair<uint32_t, uint32_t> BornesMasque(const TMasqueCours* AMasque, uint32_t ADuree,
                                           int32_t ASemaine) {
  if (!AMasque || AMasque->Duree() == 0) return {0, ADuree == 0 ? 0 : ADuree - 1};
  // Doubles as the mark for a week where the mask occupies nothing; the bounds then fall back to
  // the whole length, as without a mask.
  uint32_t premier = kSansLimiteDemiJournee;
  uint32_t dernier = 0;
  for (uint32_t k = 0; k < AMasque->Duree(); ++k)
    if (AMasque->GetDomaine(k).Contient(ASemaine)) {
      // Offsets are read in rising order, so the last one seen is the greatest: offsets 1 and 3
      // occupied give the pair 1, 3.
      premier = std::min(premier, k);
      dernier = k;
    }
  if (premier == kSansLimiteDemiJournee) return {0, ADuree == 0 ? 0 : ADuree - 1};
  return {premier, dernier};
}

// Into AOccupe, whose storage serves again.
void RemplirOccupationMasque(const TMasqueCours* AMasque, uint32_t ADuree, int32_t ASemaine,
                             std::vector<bool>& AOccupe) {
  if (!AMasque || AMasque->Duree() == 0) {
    AOccupe.assign(ADuree, true);
    return;
  }
  // The size is that of the mask, not ADuree. A week without an occupied offset gives a list of
  // false, whereas BornesMasque answers with the whole length for the same week.
  AOccupe.assign(AMasque->Duree(), false);
  for (uint32_t k = 0; k < AMasque->Duree(); ++k)
    AOccupe[k] = AMasque->GetDomaine(k).Contient(ASemaine);
}

std::vector<bool> OccupationMasque(const TMasqueCours* AMasque, uint32_t ADuree, int32_t ASemaine) {
  std::vector<bool> occupe;
  RemplirOccupationMasque(AMasque, ADuree, ASemaine, occupe);
  return occupe;
}

// The longest run of consecutive offsets the course occupies in the week.
uint32_t PlusLongueSuite(const std::vector<bool>& AOccupe) {
  uint32_t plusLongue = 0;
  uint32_t suite = 0;
  for (bool occupe : AOccupe) {
    // A hole puts the run back to 0, so 1,1,0,1 gives 2; an empty list gives 0.
    suite = occupe ? suite + 1 : 0;
    plusLongue = std::max(plusLongue, suite);
  }
  return plusLongue;
}

}  // namespace

// Tells whether the course reaches the span of the services wherever it starts in the day.
// Applicable then sets the constraint aside, because it would have no start to prefer.
// ADerniereFin is the place just after the last service.
bool TContrainteDeDemiPension::DejeunerInevitable(uint32_t APremierService, uint32_t ADerniereFin,
                                                  const TypeDomaine& ADomaine) const {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  auto& cours = contexte.TableCours();
  auto* jeu = dynamic_cast<TJeuDeContraintesCours*>(Jeu());
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  // The tests go from left to right: the set must be of the expected type, and the course must
  // exist in the table before its record is read. If one fails, the course is treated as a solid
  // block.
  const bool parFils = jeu && jeu->EstCoursPereHeterogene(numero) && cours.ArticleExiste(numero) &&
                       !cours.Donnees(numero).CoursFilsVolatiles && masque && masque->Duree() != 0;
  // The first test says that a start at 0 already reaches the services, the second that the latest
  // start has not cleared them. With 10 places a day and services from 4 up to 6, a duration of 5
  // passes both (4 < 5, 10 < 11), but a duration of 4 fits in places 0 to 3.
  if (!parFils) return APremierService < duree && parJour < duree + ADerniereFin;
  // The children may leave a hole over lunch: what must avoid the services is
  // the longest run they occupy, from the first place of the mask to the last
  // one the latest start reaches.
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const std::vector<bool> occupe = OccupationMasque(masque, duree, semaine);
    const uint32_t suite = PlusLongueSuite(occupe);
    if (suite == 0) continue;
    const auto [premier, dernier] = BornesMasque(masque, duree, semaine);
    // End of the occupied places for the latest start, that is parJour - duree + dernier + 1; the
    // min keeps the unsigned subtraction from wrapping. With 10 places a day, services from 4 up
    // to 6 and an occupation of 1,1,0,0,1,1, the run is 2 and 4 < 0 + 2 fails: the hole can hold
    // lunch, although a solid course of 6 could not avoid it.
    const uint32_t fin = parJour + dernier + 1 - std::min(duree, parJour + dernier + 1);
    if (APremierService < premier + suite && fin < suite + ADerniereFin) return true;
  }
  return false;
}

// Narrows a range of starts to those whose counters exist in this run. With a single start of 6,
// the range 4 to 9 becomes 6 to 6; with a single start of 2 the answer is false and the bounds are
// left as they were. When the run covers the starts of the day, only an empty range gives false.
bool TContrainteDeDemiPension::DebutsLus(uint32_t& ADebut, uint32_t& AFin) const {
  if (FDebutUnique == kTousLesDebuts) return ADebut <= AFin;
  if (FDebutUnique < ADebut || FDebutUnique > AFin) return false;
  ADebut = AFin = FDebutUnique;
  return true;
}

void TContrainteDeDemiPension::DecrementerBits(TValeursIntermediaires& AValeurs, int32_t ASemaine,
                                               uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                               const TMasqueCours* AMasque, uint32_t ABits,
                                               const TTableauDomaine* AExclus,
                                               TypeDiagnostic ACause) const {
  // In a run at one place only the counters of that start were initialised, so the removal has to
  // aim at that start as well.
  if (FDebutUnique == kTousLesDebuts)
    AValeurs.DecrementerBits(ASemaine, ADebut, AFin, ADuree, AMasque, ABits, AExclus, ACause,
                             DiagnoPourRessource, true);
  else
    AValeurs.DecrementerBitsAuDebut(FDebutUnique, ASemaine, ADebut, AFin, ADuree, AMasque, ABits,
                                    AExclus, ACause, DiagnoPourRessource, true);
}

TContrainteDeDemiPension::TContrainteDeDemiPension(TBaseXiMrv* ABase)
    : TContrainteIndirecteCours(ABase, DiagnosticsDemiJournees(), DiagDemiPensionPasDeService) {
  // Index 0 holds the active services the course and its cousins leave free; index 1 holds the
  // same without the services already full. Keeping them apart lets a refusal say whether no
  // service is left or the maxima are reached.
  SetNombreValeursIntermediaires(2);
}

// Gives the diagnostic only when it is active and the day is one of the resource's, otherwise
// DiagAucun. Days 0 and 2 make the mask 5, so day 1 gives 5 & 2 = 0 and no cause. Callers still
// remove the bits in that case, so the counters stay exact. The bound on AJour limits the shift.
TypeDiagnostic TContrainteDeDemiPension::CauseDP(TypeDiagnostic ADiagnostic, uint32_t AJour) const {
  const bool actif = !Contexte()->DiagnosticsInactifs().Contient(ADiagnostic);
  return actif && AJour < 8 && (FJoursConcernesRessource & (1U << AJour)) != 0 ? ADiagnostic
                                                                               : DiagAucun;
}

// Besides answering, it stores FJoursConcernesRessource, which CauseDP reads during the later
// steps; it therefore has to run for the resource before Initialiser.
bool TContrainteDeDemiPension::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(base);
  if (!grille.GetActivationDemiPension()) return false;
  const TypeRessourceContexte ressource = contexte.RessourceAEvaluer;
  if (ressource.Genre == Salle) return false;
  auto* requetes = base.Requetes<TRequetesContraintes>();
  // A teacher is kept only when the constraints count exactly one occurrence.
  if (ressource.Genre == Professeur &&
      contexte.ContraintesDeRessource(Professeur, ressource.Numero).NombreDOccurences != 1)
    return false;
  const TypeParametresDemiPension params = grille.GetParametresDemiPension();
  const auto [premier, dernier] = BornesServicesDemiPension(params);
  if (DejeunerInevitable(premier, dernier, ADomaine)) return false;
  // Reset before the test so that a resource of another kind does not inherit the days of the one
  // before; with 0, CauseDP gives no cause on any day.
  FJoursConcernesRessource = 0;
  if (requetes && (ressource.Genre == Classe || ressource.Genre == PartieDivision ||
                   ressource.Genre == Professeur))
    FJoursConcernesRessource = contexte.ContraintesDeRessource(ressource.Genre, ressource.Numero)
                                   .JoursConcernesDemiPension;
  return true;
}

void TContrainteDeDemiPension::Initialiser(TValeursPlaces& AValeursPlaces,
                                           const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(contexte.Base());
  const TypeParametresDemiPension params = grille.GetParametresDemiPension();
  // Kept in fields because Appliquer, RemplirDemiJournees and Finaliser work from the same bounds;
  // the end is exclusive, hence the - 1 wherever a last place is needed.
  std::tie(FDebutServicesDP, FFinServicesDP) = BornesServicesDemiPension(params);
  const bool professeur = contexte.RessourceAEvaluer.Genre == Professeur;
  FServicesProfesseur = professeur ? ServicesActifs(params) : 0;
  if (contexte.OptionsEvaluation.Contient(oeAvecDiagnostic)) AValeursPlaces.ViderJusteRefuses();
  TValeursIntermediaires& libres = *ValeursIntermediairesNumero(0);
  TValeursIntermediaires& nonPleins = *ValeursIntermediairesNumero(1);
  // A run at one place, as each candidate of a trial is tried, reads the counters of its start
  // alone: they are written there alone.
  FDebutUnique = contexte.OptionsEvaluation.Contient(oeAvecPlaceUnique)
                     ? contexte.CoursAEvaluer.PlaceUnique
                     : kTousLesDebuts;
  if (FDebutUnique == kTousLesDebuts) {
    // Counters begin at 0 and receive bits only on starts that can reach the services, further
    // down.
    libres.InitialiserValeurs(0, ADomaine);
    nonPleins.InitialiserValeurs(0, ADomaine);
  } else {
    libres.InitialiserValeursALaPlace(0, ADomaine, FDebutUnique);
    nonPleins.InitialiserValeursALaPlace(0, ADomaine, FDebutUnique);
  }
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint8_t actifs = ServicesActifs(params);
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  for (uint32_t jour = 0; jour < jours; ++jour) {
    if (!grille.GetJoursConcernesDemiPension(static_cast<int32_t>(jour)) ||
        !contexte.JourEstAEvaluer(jour))
      continue;
    const uint32_t debutJour = jour * parJour;
    PlagerViolation(debutJour, debutJour + parJour - 1, pvJournee, kSansLimiteDemiJournee,
                    kSansLimiteDemiJournee);
    // The first start that reaches the services.
    const uint32_t premierDebut =
        FDebutServicesDP < duree ? debutJour : debutJour + FDebutServicesDP - duree + 1;
    const TypeDiagnostic causeLibre = CauseDP(DiagDemiPensionPasDeService, jour);
    const TypeDiagnostic causePlein = CauseDP(DiagDemiPensionMaximaDepasses, jour);
    PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
      TypeInfoDP& info = contexte.InfosDP[jour][ASemaine];
      // Places taken by pupils do not limit a teacher, who gets the active services; other
      // resources begin with those not yet full. Appliquer then takes bits off this same field.
      info.ServicesLibres = professeur ? FServicesProfesseur : info.ServicesNonPleins;
      if (info.ServicesLibres == 0) {
        TypeLimitesDemiJournees limites = LimitesDemiJourneesServices(params, 0, 0, 0);
        // Limits that overlap leave no gap to forbid, so the whole span of the services is taken
        // instead.
        if (limites.DebutSoir < limites.FinMatin) limites = {FDebutServicesDP, FFinServicesDP};
        // No service is left even before the course is placed, so the lunch gap itself is
        // forbidden. DebutSoir is the first afternoon place, hence the - 1, and the strict
        // comparison keeps that range from being empty.
        if (causePlein != DiagAucun && limites.FinMatin < limites.DebutSoir)
          AValeursPlaces.Interdire(ASemaine, debutJour + limites.FinMatin,
                                   debutJour + limites.DebutSoir - 1, duree, masque, nullptr,
                                   DiagDemiPensionMaximaDepasses, DiagnoPourRessource, true);
      }
      // Leaves this week only. Without services, the last place computed below would wrap below
      // zero.
      if (FFinServicesDP == 0) return;
      uint32_t premierPose = premierDebut;
      uint32_t dernierPose = debutJour + FFinServicesDP - 1;
      const bool poses = DebutsLus(premierPose, dernierPose);
      // Bits are put on first and taken off next. With services 0 and 1 active a start holds 3; if
      // the course covers service 0 there it keeps 2, and if it covers both it keeps 0.
      if (poses) libres.IncrementerBits(ASemaine, premierPose, dernierPose, actifs);
      for (int32_t k = 0; k < 4; ++k) {
        if ((actifs & (1U << k)) == 0) continue;
        DecrementerBits(libres, ASemaine, debutJour + params.DebutService(k),
                        debutJour + params.FinService(k) - 1, duree, masque, 1U << k, nullptr,
                        causeLibre);
      }
      // Without a free service this second counter keeps its 0, so there is nothing to put on or
      // take off.
      if (info.ServicesLibres == 0) return;
      if (poses) nonPleins.IncrementerBits(ASemaine, premierPose, dernierPose, info.ServicesLibres);
      for (int32_t k = 0; k < 4; ++k) {
        if ((info.ServicesLibres & (1U << k)) == 0) continue;
        DecrementerBits(nonPleins, ASemaine, debutJour + params.DebutService(k),
                        debutJour + params.FinService(k) - 1, duree, masque, 1U << k, nullptr,
                        causePlein);
      }
    });
  }
}

void TContrainteDeDemiPension::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                         const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(contexte.Base());
  // The current record of the table is the cousin, so the caller must have placed it there.
  const TypeCours& cousin = contexte.TableCours().Courant().Fenetre();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  if (parJour == 0) return;
  const uint32_t place = contexte.PlaceVraieCousin(cousin);
  const uint32_t jour = place / parJour;
  if (!grille.GetJoursConcernesDemiPension(static_cast<int32_t>(jour)) ||
      !contexte.JourEstAEvaluer(jour))
    return;
  const uint32_t debutJour = jour * parJour;
  PlagerViolation(debutJour, debutJour + parJour - 1, pvJournee, kSansLimiteDemiJournee,
                  kSansLimiteDemiJournee);
  const TypeParametresDemiPension params = grille.GetParametresDemiPension();
  const uint32_t position = place - debutJour;
  const uint32_t fin = position + std::max<uint32_t>(cousin.Duree, 1) - 1;
  uint8_t occupes = 0;
  for (int32_t k = 0; k < 4; ++k) {
    const TypeServiceDemiPension& service = params.Service(k);
    // Here fin is the last place held, while service.Fin is the place after the service. For a
    // service from 8 up to 10, a cousin at 7 for 1 place ends at 7 and does not touch it; for 2
    // places it ends at 8 and does.
    if (service.Actif && position < service.Fin && fin >= service.Debut)
      occupes = static_cast<uint8_t>(occupes | (1U << k));
  }
  if (occupes == 0) return;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TypeDiagnostic causeLibre = CauseDP(DiagDemiPensionPasDeService, jour);
  const TypeDiagnostic causePlein = CauseDP(DiagDemiPensionMaximaDepasses, jour);
  // Only the weeks on which the cousin's pupils are the resource's that day.
  const TypeDomaine semaines = contexte.DomaineLienStdRcrMemeJour(ADomaine);
  PourChaqueSemaineDuDomaine(semaines, [&](int32_t ASemaine) {
    TypeInfoDP& info = contexte.InfosDP[jour][ASemaine];
    // Clearing bits gives the same result however many cousins cover a service, and in whatever
    // order they come. RemplirDemiJournees later reads what is left.
    info.ServicesLibres = static_cast<uint8_t>(info.ServicesLibres & ~occupes);
    // An empty span has no starts to lower; the test also keeps the end, FFinServicesDP - 1,
    // valid.
    if (FDebutServicesDP >= FFinServicesDP) return;
    // Whatever start the course takes, these services are no longer free; the
    // starts where the cousin itself is in the way are its occupation's to refuse.
    DecrementerBits(*ValeursIntermediairesNumero(0), ASemaine, debutJour + FDebutServicesDP,
                    debutJour + FFinServicesDP - 1, duree, nullptr, occupes, contexte.Genants(),
                    causeLibre);
    DecrementerBits(*ValeursIntermediairesNumero(1), ASemaine, debutJour + FDebutServicesDP,
                    debutJour + FFinServicesDP - 1, duree, nullptr, occupes, contexte.Genants(),
                    causePlein);
  });
}

// Has to follow the last call to Appliquer, because ServicesLibres decides where lunch can fall
// and so where the halves end.
void TContrainteDeDemiPension::RemplirDemiJournees(TValeursPlaces& AValeursPlaces,
                                                   const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(contexte.Base());
  const TypeParametresDemiPension params = grille.GetParametresDemiPension();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  // The infos of the previous evaluation go first, since days that are skipped below are not
  // rewritten.
  contexte.ViderInfosDJ();
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  for (uint32_t jour = 0; jour < jours; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    const bool avecDemiPension = grille.GetJoursConcernesDemiPension(static_cast<int32_t>(jour));
    PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
      TypeInfoDJ& info = contexte.InfosDJ.AEcrire(jour, static_cast<size_t>(ASemaine));
      if (FFinServicesDP > 0 && contexte.OptionsEvaluation.Contient(oeAvecDiagnostic))
        AValeursPlaces.NotifierPlageBleue(
            DomaineDUneSemaine(ASemaine), jour * parJour + FDebutServicesDP,
            jour * parJour + FFinServicesDP - 1, 0, CauseDP(DiagDemiPensionPasDeService, jour),
            DiagnoPourRessource);
      // The end of the services is given as the end of the morning and their beginning as the
      // start of the afternoon, so the halves overlap. With services from 8 up to 12 the limits
      // are 12 and 8, and place 9 belongs to both. On a day without lunch services these limits
      // stay, and no limits per start are computed.
      info.DJAvant = {FFinServicesDP, FDebutServicesDP};
      if (!avecDemiPension) return;
      // One field serves the successive weeks, so the occupation list keeps its storage. What
      // changes with the week must therefore be written again before Remplir is called.
      TypeEntreesDemiJournees& entrees = FEntreesDemiJournees;
      entrees.Params = params;
      entrees.Libres = contexte.InfosDP[jour][ASemaine].ServicesLibres;
      std::tie(entrees.Premier, entrees.Dernier) = BornesMasque(masque, duree, ASemaine);
      // True only without a mask; a mask counts as possibly holed, even if it happens to be full
      // that week.
      entrees.Contigu = !masque || masque->Duree() == 0;
      RemplirOccupationMasque(masque, duree, ASemaine, entrees.Occupe);
      // 10 places a day and a duration of 3 give 8 starts. A course longer than the day gives 0
      // rather than a wrapped number.
      entrees.NombreDebuts = duree <= parJour ? parJour - duree + 1 : 0;
      FDemiJournees.Remplir(entrees, info);
    });
  }
}

// The half-day infos are filled first, since Traces prints them and the accumulating constraints
// work from them. The counters of services are read before the base Finaliser is called.
void TContrainteDeDemiPension::Finaliser(TValeursPlaces& AValeursPlaces,
                                         const TypeDomaine& ADomaine) {
  RemplirDemiJournees(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeGenreRessource genre = contexte.RessourceAEvaluer.Genre;
  const TValeursIntermediaires* nonPleins = ValeursIntermediairesNumero(1);
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  // Only classes and their parts can earn the bonus for preferred services.
  if ((genre == Classe || genre == PartieDivision) && nonPleins && FFinServicesDP > 0) {
    // From the first start that reaches a service to the last place of one.
    const uint32_t premier = FDebutServicesDP < duree ? 0 : FDebutServicesDP + 1 - duree;
    const uint32_t dernier = FFinServicesDP - 1;
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (!contexte.JourEstAEvaluer(jour)) continue;
      uint32_t premiereLue = jour * parJour + premier;
      uint32_t derniereLue = jour * parJour + dernier;
      if (!DebutsLus(premiereLue, derniereLue)) continue;
      // Also bounded by the number of places, so that the last day cannot lead past the end.
      for (uint32_t place = premiereLue;
           place <= derniereLue && place < AValeursPlaces.NombrePlaces(); ++place) {
        // Weeks are gathered first so that a place receives its bonus in one call for the weeks
        // that earn it.
        TypeDomaine semaines;
        PourChaqueSemaineDuDomaine(ADomaine, [&](int32_t ASemaine) {
          const uint32_t prioritaires = contexte.InfosDP[jour][ASemaine].ServicesPrioritaires;
          // The preferred services must be free together: with a mask of 3, a counter of 7
          // qualifies and one of 5 does not, since 5 & 3 = 1. A mask of 0 is ruled out first,
          // because it would match at whatever start is read.
          if (prioritaires != 0 &&
              (nonPleins->GetValeurBits(ASemaine, place) & prioritaires) == prioritaires)
            semaines.AjouterSemaine(ASemaine);
        });
        if (!semaines.EstVide())
          AValeursPlaces.IncrementerPlace(semaines, place, kBonusServicesPrioritaires, DiagAucun,
                                          DiagnoPourRessource);
      }
    }
  }
  if (TraceActive(tcDemiJourneesContraintes)) Traces(ADomaine);
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// Prints only the first week of the domain, so differences between weeks do not show. A domain
// without a week between 1 and 52 prints nothing.
void TContrainteDeDemiPension::Traces(const TypeDomaine& ADomaine) const {
  TContexteContraintesCours& contexte = ContexteCours();
  int32_t semaine = 1;
  while (semaine <= 52 && !ADomaine.Contient(semaine)) ++semaine;
  if (semaine > 52) return;
  char ligne[160];
  std::snprintf(ligne, sizeof(ligne), "~~~ 1/2 journées cours %u semaine %d",
                contexte.CoursAEvaluer.Numero, semaine);
  Tracer(ligne);
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  for (uint32_t jour = 0; jour < jours; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    const TypeInfoDJ& info = contexte.InfosDJ[jour][semaine];
    std::snprintf(ligne, sizeof(ligne), "    Jour %u : (%u,%u)", jour, info.DJAvant.FinMatin,
                  info.DJAvant.DebutSoir);
    Tracer(ligne);
    std::string suite;
    for (size_t debut = 0; debut < info.DJApres.size(); ++debut) {
      // Five starts go on a line, headed by the number of the first. The previous line is written
      // out when a new one begins, so the last one, full or not, is left to the test after the
      // loop.
      if (debut % 5 == 0) {
        if (!suite.empty()) Tracer(suite);
        std::snprintf(ligne, sizeof(ligne), "           %2zu", debut);
        suite = ligne;
      }
      const TypeDJEmpietees& empietees = info.DJEmpietees[debut];
      // The round brackets hold the end of the morning and the start of the afternoon for that
      // start; the square ones hold the course's places in the morning, between the halves and in
      // the afternoon, in that order.
      std::snprintf(ligne, sizeof(ligne), " (%2u,%2u)[%u,%u,%u] ", info.DJApres[debut].FinMatin,
                    info.DJApres[debut].DebutSoir, empietees.NbPlacesMatin, empietees.NbPlacesJoker,
                    empietees.NbPlacesSoir);
      suite += ligne;
    }
    if (!suite.empty()) Tracer(suite);
  }
  Tracer("~~~ Fin 1/2 journées");
}

}  // namespace calvane
