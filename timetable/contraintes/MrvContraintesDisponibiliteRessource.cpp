/*
 * Turns what is recorded about one resource into refused or weighted places for the course being
 * evaluated. Each constraint reads the resource from the shared context, looks up its own source
 * (availability rows and half-days off, absences, partitions, class councils) and writes straight
 * into the TValeursPlaces it is given. They do not call each other; the first also reports ranges
 * to a resource evaluation when one is requested. The council constraint alone keeps results from
 * one call to the next, a table of sessions by place that does not depend on the resource.
 */
#include "timetable/contraintes/MrvContraintesDisponibiliteRessource.h"

#include <algorithm>
#include <set>

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesNiveauCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/evaluation/MrvEvaluerRessource.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// Every place of the weeks from the start place of the first to the end
// place of the last.
void InterdirePlage(TValeursPlaces& AValeursPlaces, const TContexteContraintesCours& AContexte,
                    int32_t ASemaineDebut, uint32_t APlaceDebut, int32_t ASemaineFin,
                    uint32_t APlaceFin, TypeDiagnostic ADiagnostic) {
  const uint32_t dernierePlace = AContexte.InfoBase.PlacesParSemaineMoins1;
  // Weeks outside 1 to 52 are cut off, so a period that overruns the year is refused only for its
  // part inside it.
  for (int32_t semaine = std::max(ASemaineDebut, 1); semaine <= std::min(ASemaineFin, 52);
       ++semaine) {
    TypeDomaine domaine;
    domaine.AjouterSemaine(semaine);
    // Only the first and last weeks are partial. From week 10 place 30 to week 12 place 5, week 10
    // is refused from 30 on, week 11 entirely and week 12 from 0 to 5. If the start week lies
    // before week 1, week 1 is refused from place 0.
    const uint32_t debut = semaine == ASemaineDebut ? APlaceDebut : 0;
    const uint32_t fin = semaine == ASemaineFin ? APlaceFin : dernierePlace;
    for (uint32_t place = debut; place <= fin && place <= dernierePlace; ++place)
      AValeursPlaces.InterdireSurPlace(domaine, place, AContexte.CoursAEvaluer.Duree,
                                       AContexte.CoursAEvaluerPlus.Masque, ADiagnostic,
                                       DiagnoPourRessource);
  }
}

}  // namespace

// Gives the article whose availability rows apply to a resource. A class part has none of its own
// here and uses those of its class, and a kind not listed is looked up as a teacher.
std::pair<TypeGenreArticleDispo, uint32_t> ArticleDisponibilite(TBaseXiMrv& ABase,
                                                                TypeGenreRessource AGenre,
                                                                uint32_t ANumero) {
  switch (AGenre) {
    case PartieDivision:
      return {GA_Classe, TableDeBase<TXiPartieDeClasse>(ABase).NumeroClasse(ANumero)};
    case Classe:
      return {GA_Classe, ANumero};
    case Salle:
      return {GA_Salle, ANumero};
    default:
      return {GA_Professeur, ANumero};
  }
}

// FPlacesPrioritaires doubles as the mode flag: it exists only for a substitute, and Appliquer
// tests the pointer to know whether priorities lift refusals.
TContrainteIndisponibilitesEtVoeuxRessource::TContrainteIndisponibilitesEtVoeuxRessource(
    TBaseXiMrv* ABase, bool APourSubstitut)
    : TContrainteCours(ABase,
                       {DiagVoeuRessource, DiagIndisponibiliteSoupleClasse,
                        DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
                        DiagIndisponibiliteDureRessource, DiagIndisponibiliteEtablissement},
                       DiagAucun),
      FPlacesPrioritaires(APourSubstitut ? std::make_unique<TAssociationCardinalDomaine>()
                                         : nullptr) {}

// A child whose parent is not placed is left out.
bool TContrainteIndisponibilitesEtVoeuxRessource::Applicable(const TypeDomaine& ADomaine) const {
  return TContrainteCours::Applicable(ADomaine) &&
         !ContexteCours().CoursAEvaluerPlus.FilsDePereNonPlace;
}

void TContrainteIndisponibilitesEtVoeuxRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                                            const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeDiagnostics& inactifs = contexte.DiagnosticsInactifs();
  // Switching off the hard diagnostic stops the whole method: wishes, soft unavailability and the
  // half-days off are skipped as well.
  if (inactifs.Contient(DiagIndisponibiliteDureRessource)) return;
  TBaseXiMrv& base = contexte.Base();
  const TypeRessourceContexte ressource = contexte.RessourceAEvaluer;
  const TypeDiagnostic souple = ressource.Genre == Classe || ressource.Genre == PartieDivision
                                    ? DiagIndisponibiliteSoupleClasse
                                : ressource.Genre == Salle ? DiagIndisponibiliteSoupleSalle
                                                           : DiagIndisponibiliteSoupleProf;
  const bool soupleActif = !inactifs.Contient(souple);
  const TypeOptionsEvaluation& options = contexte.OptionsEvaluation;
  const bool placeUnique = options.Contient(oeAvecPlaceUnique);
  auto* jeu = dynamic_cast<TJeuDeContraintesCours*>(Jeu());
  // Stays null unless the best place is asked for and the constraint set is of the expected type,
  // hence the test before each use.
  TEvaluationRessource* evaluation =
      options.Contient(oeAvecMeilleurePlace) && jeu ? jeu->EvaluationRessource() : nullptr;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const auto [genreArticle, article] =
      ArticleDisponibilite(base, ressource.Genre, ressource.Numero);
  auto& disponibilites = TableDeBase<TXiDisponibilite>(base);
  const std::vector<uint32_t> lignes = disponibilites.DisponibilitesDArticle(genreArticle, article);

  // Rebuilt on each call, because the resource and weeks may have changed. It must be complete
  // before the main loop, where a refusal could otherwise be handled before the priority row that
  // lifts it.
  if (FPlacesPrioritaires) {
    FPlacesPrioritaires = std::make_unique<TAssociationCardinalDomaine>();
    for (TypeGenreDisponibilite priorite : {GD_Priorite1, GD_Priorite2})
      for (uint32_t numero : lignes) {
        const TypeDisponibilite& dispo = disponibilites.Donnees(numero);
        if (dispo.GenreDisponibilite != priorite ||
            (dispo.DomaineDisponibilite * ADomaine).EstVide())
          continue;
        for (uint32_t place = dispo.PlaceDebut; place <= dispo.PlaceFin; ++place)
          FPlacesPrioritaires->AjouterDomaineClef(place, dispo.DomaineDisponibilite);
      }
  }
  // Priority wins over unavailability, place by place and week by week. If a place is unavailable
  // in weeks 1 to 10 and has priority in weeks 3 and 4, only weeks 1, 2 and 5 to 10 are refused.
  // Outside substitute mode the weeks pass through untouched.
  auto semainesRefusees = [&](const TypeDomaine& ASemaines, uint32_t APlace) {
    return FPlacesPrioritaires ? ASemaines - FPlacesPrioritaires->GetValeur(APlace) : ASemaines;
  };

  const int32_t poidsVoeu =
      ParametresDeBase<TParametresCalculateur>(base).GetOptionsCalcul(VoeuRessource);
  for (uint32_t numero : lignes) {
    const TypeDisponibilite dispo = disponibilites.Donnees(numero);
    // From here on only the weeks under evaluation count; a row that shares none of them has no
    // effect.
    const TypeDomaine semaines = dispo.DomaineDisponibilite * ADomaine;
    if (semaines.EstVide()) continue;
    switch (dispo.GenreDisponibilite) {
      // A wish never refuses anything: it only adds the configured weight to the places of its
      // range.
      case GD_Voeu:
        for (uint32_t place = dispo.PlaceDebut; place <= dispo.PlaceFin; ++place)
          AValeursPlaces.IncrementerSurPlace(semaines, place, duree, masque, poidsVoeu,
                                             DiagVoeuRessource, DiagnoPourRessource);
        if (evaluation) evaluation->AjouterVoeu(dispo.PlaceDebut, dispo.PlaceFin, semaines);
        break;
      case GD_IndisponibiliteSouple:
        for (uint32_t place = dispo.PlaceDebut; place <= dispo.PlaceFin; ++place) {
          // With the soft diagnostic inactive the place stays open but costs more, and even that
          // cost is dropped under oeAvecPlaceUnique. With it active the place is refused, though
          // only on days to be evaluated.
          if (!soupleActif) {
            if (!placeUnique)
              AValeursPlaces.IncrementerSurPlace(semaines, place, duree, masque,
                                                 kCoutIndisponibiliteSouple, DiagAucun,
                                                 DiagnoPourRessource);
          } else if (contexte.JourDeLaPlaceEstAEvaluer(place)) {
            AValeursPlaces.InterdireSurPlace(semainesRefusees(semaines, place), place, duree,
                                             masque, souple, DiagnoPourRessource);
          }
        }
        // The evaluation receives the full range and weeks, whether the places were refused or
        // only made dearer, and without taking priorities off.
        if (evaluation)
          evaluation->AjouterIndisponibiliteSouple(dispo.PlaceDebut, dispo.PlaceFin, semaines);
        break;
      case GD_IndisponibiliteDure:
        // Unlike a soft row, a hard one has no milder form, but a substitute's priorities still
        // lift it.
        for (uint32_t place = dispo.PlaceDebut; place <= dispo.PlaceFin; ++place)
          if (contexte.JourDeLaPlaceEstAEvaluer(place))
            AValeursPlaces.InterdireSurPlace(semainesRefusees(semaines, place), place, duree,
                                             masque, DiagIndisponibiliteDureRessource,
                                             DiagnoPourRessource);
        if (evaluation)
          evaluation->AjouterIndisponibilite(dispo.PlaceDebut, dispo.PlaceFin, semaines);
        break;
      default:
        break;
    }
  }
  // Runs once after the rows and also when there are none, since half-days off come from the grid
  // and not from the resource.
  AppliquerJoursLibres(AValeursPlaces, ADomaine);
}

// Refuses the grid's days and half-days off for any resource; priorities are not consulted here.
void TContrainteIndisponibilitesEtVoeuxRessource::AppliquerJoursLibres(
    TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(contexte.Base());
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t debutDP = grille.GetDebutDemiPension();
  const uint32_t finDP = grille.GetFinDemiPension();
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  // An empty day is ruled out because debut + parJour - 1 would otherwise fall before the day's
  // start.
  for (uint32_t jour = 0; jour < contexte.InfoBase.JoursParSemaine && parJour > 0; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    const uint32_t debut = jour * parJour;
    const bool matin = grille.GetJoursLibres(0, static_cast<int32_t>(jour));
    const bool soir = grille.GetJoursLibres(1, static_cast<int32_t>(jour));
    // A single half off leaves the pause open: with 10 places a day and a pause from 4 to 6, a
    // free morning gives places 0 to 3 and a free afternoon 6 to 9. The tests on debutDP and finDP
    // avoid an empty half, whose end would come before its start.
    if (matin && soir)
      AValeursPlaces.Interdire(ADomaine, debut, debut + parJour - 1, 0, masque, nullptr,
                               DiagIndisponibiliteEtablissement, DiagnoPourRessource, false);
    else if (matin && debutDP > 0)
      AValeursPlaces.Interdire(ADomaine, debut, debut + debutDP - 1, duree, masque, nullptr,
                               DiagIndisponibiliteEtablissement, DiagnoPourRessource, false);
    else if (soir && finDP < parJour)
      AValeursPlaces.Interdire(ADomaine, debut + finDP, debut + parJour - 1, duree, masque, nullptr,
                               DiagIndisponibiliteEtablissement, DiagnoPourRessource, false);
  }
}

TContrainteAbsenceRessource::TContrainteAbsenceRessource(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagAbsenceRessource}, DiagAucun) {}

void TContrainteAbsenceRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  auto* absences = base.Requetes<TRequetesAbsenceRessource>();
  auto* places = base.Requetes<TRequetesPlaces>();
  // Without either set of requests no absence is applied.
  if (!absences || !places) return;
  const TypeRessourceContexte ressource = contexte.RessourceAEvaluer;
  auto& table = TableDeBase<TXiAbsenceRessource>(base);
  const std::vector<uint32_t> numeros =
      absences->AbsencesDeRessource(ressource.Genre, ressource.Numero, 0, 0);
  // The set drops repeated numbers, so an absence returned several times is applied once.
  for (uint32_t numero : std::set<uint32_t>(numeros.begin(), numeros.end())) {
    if (!table.ArticleExiste(numero)) continue;
    const TypeAbsenceRessource& absence = table.Donnees(numero);
    int32_t semaineDebut = 0;
    int32_t semaineFin = 0;
    bool ouvert = false;
    // An absence stores places that span weeks; each is split into a place within the week and the
    // week itself, the form InterdirePlage expects.
    const uint32_t debut = places->PlaceSemaineEtSemaine(absence.PlaceDebut, semaineDebut, ouvert);
    const uint32_t fin = places->PlaceSemaineEtSemaine(absence.PlaceFin, semaineFin, ouvert);
    InterdirePlage(AValeursPlaces, contexte, semaineDebut, debut, semaineFin, fin,
                   DiagAbsenceRessource);
  }
}

TContrainteChangementSemaineGAEV::TContrainteChangementSemaineGAEV(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagChangementSemaineGAEV}, DiagAucun) {}

void TContrainteChangementSemaineGAEV::Appliquer(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TypeRessourceContexte ressource = contexte.RessourceAEvaluer;
  if (ressource.Genre != PartieDivision) return;
  auto& parties = TableDeBase<TXiPartieDeClasse>(base);
  // Only a class part whose partition satisfies EstGaev is concerned. The row is checked first,
  // because its partition is read next.
  if (!parties.ArticleExiste(ressource.Numero) ||
      !TableDeBase<TXiPartition>(base).EstGaev(parties.NumeroPartition(ressource.Numero)))
    return;
  const TypeCours& cours = contexte.TableCours().Donnees(contexte.CoursAEvaluer.Numero);
  // The weeks of cousins to ignore are added to the course's own. If that leaves nothing, the
  // potential weeks stand in, before the cut to ADomaine.
  TypeDomaine semaines = cours.DomaineCours + contexte.DomaineCousinAIgnorer;
  if (semaines.EstVide()) semaines = cours.DomainePotentiel;
  semaines.Intersecter(ADomaine);
  if (semaines.EstVide()) return;
  // Whole weeks are refused, so neither the course's duration nor its mask plays a part.
  for (uint32_t place = 0; place < contexte.InfoBase.PlacesParSemaine; ++place)
    AValeursPlaces.InterdirePlace(semaines, place, DiagChangementSemaineGAEV, DiagnoPourRessource,
                                  false);
}

TContrainteConseilDeClasse::TContrainteConseilDeClasse(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagPresenceConseil}, DiagAucun) {}

// Returns a reference to a member that the next rebuild overwrites. It also fills
// FPlacesAvecSessions, so it has to be called before that list is read.
const std::vector<std::vector<TContrainteConseilDeClasse::TypeSessionDePlace>>&
TContrainteConseilDeClasse::SessionsParPlace(TRequetesConseils& AConseils,
                                             const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t places = contexte.InfoBase.PlacesParSemaine;
  // The table is reused only within the same non-zero pass, for the same weeks and the same number
  // of places. The resource is not part of the test because sessions are gathered for all
  // resources; a pass number of 0 forces a rebuild each time.
  if (FPassageSessions != 0 && FPassageSessions == contexte.NumeroPassage &&
      FSemainesSessions == ADomaine && FSessionsParPlace.size() == places)
    return FSessionsParPlace;
  FPassageSessions = contexte.NumeroPassage;
  FSemainesSessions = ADomaine;
  FSessionsParPlace.assign(places, {});
  FPlacesAvecSessions.clear();
  for (uint32_t place = 0; place < places; ++place) {
    for (uint32_t session :
         AConseils.SessionsDePlacement(TypePlaceEtDuree{place, 1, SemaineAB, ADomaine}))
      FSessionsParPlace[place].push_back(
          {session, AConseils.RequetesSessions().GetDomaineSession(session)});
    // Keeping the places that have a session spares the caller a walk over the whole week for each
    // resource.
    if (!FSessionsParPlace[place].empty()) FPlacesAvecSessions.push_back(place);
  }
  return FSessionsParPlace;
}

bool TContrainteConseilDeClasse::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteCours::Applicable(ADomaine)) return false;
  const TypeGenreRessource genre = ContexteCours().RessourceAEvaluer.Genre;
  // Classes and class parts are left out: only teachers and rooms are checked against councils.
  return genre == Professeur || genre == Salle;
}

void TContrainteConseilDeClasse::Appliquer(TValeursPlaces& AValeursPlaces,
                                           const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  auto* conseils = contexte.Base().Requetes<TRequetesConseils>();
  if (!conseils) return;
  const TypeRessourceContexte ressource = contexte.RessourceAEvaluer;
  const std::vector<std::vector<TypeSessionDePlace>>& parPlace =
      SessionsParPlace(*conseils, ADomaine);
  // Whether a council of a session meeting the weeks at the place holds the resource.
  auto chevauche = [&](const std::vector<TypeSessionDePlace>& ASessions,
                       const TypePlaceEtDuree& APlacement) {
    // The comparison of weeks comes first, so the request on councils is made only for sessions
    // that share a week with the placement.
    return std::any_of(ASessions.begin(), ASessions.end(), [&](const TypeSessionDePlace& AUne) {
      return !(APlacement.Domaine * AUne.Semaines).EstVide() &&
             conseils->PlacementChevaucheConseilDeRessource(AUne.Session, ressource.Genre, false,
                                                            APlacement, ressource.Numero);
    });
  };
  for (uint32_t place : FPlacesAvecSessions) {
    const std::vector<TypeSessionDePlace>& sessions = parPlace[place];
    // One test over all the weeks discards most places before the costlier search week by week.
    if (!chevauche(sessions, TypePlaceEtDuree{place, 1, SemaineAB, ADomaine})) continue;
    // Only the weeks of a session hold its councils: the others stay open.
    TypeDomaine semaines;
    // With weeks 10 to 12 evaluated and a session held in week 11 alone, only week 11 is refused.
    // Using ADomaine as a whole would close weeks 10 and 12 too.
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!ADomaine.Contient(semaine)) continue;
      TypeDomaine une;
      une.AjouterSemaine(semaine);
      if (chevauche(sessions, TypePlaceEtDuree{place, 1, SemaineAB, une}))
        semaines.AjouterSemaine(semaine);
    }
    AValeursPlaces.InterdireSurPlace(semaines, place, contexte.CoursAEvaluer.Duree,
                                     contexte.CoursAEvaluerPlus.Masque, DiagPresenceConseil,
                                     DiagnoPourRessource);
  }
}

}  // namespace calvane
