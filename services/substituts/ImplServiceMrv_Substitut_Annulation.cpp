// Cancelling courses and undoing cancellations: a normal course gets cancellation rows, a
// substitute loses the weeks instead.

#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/Requetes_AnnulationsCours.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {

namespace {

struct TMorceauCours {
  uint32_t Place = 0;
  uint32_t Duree = 0;
};

// The parts of the course's span [APlace, APlace + ADuree) outside [ADebut, AFin]; none when
// the two do not meet or the course lies inside.
std::vector<TMorceauCours> DecouperHorsZone(uint32_t APlace, uint32_t ADuree, uint32_t ADebut,
                                            uint32_t AFin) {
  const uint32_t fin = APlace + ADuree;
  // The span's end is exclusive while AFin is inclusive, hence the + 1. A course at 8 lasting 4
  // ends at 12, so a zone starting at 12 does not touch it and gives no piece.
  if (fin <= ADebut || AFin + 1 <= APlace || (ADebut <= APlace && fin <= AFin + 1)) return {};
  std::vector<TMorceauCours> morceaux;
  // A course can stick out on both sides. At place 10 lasting 6, with a zone from 12 to 13, it
  // gives {10, 2} before and {14, 2} after.
  if (APlace < ADebut) morceaux.push_back({APlace, ADebut - APlace});
  if (fin > AFin + 1) morceaux.push_back({AFin + 1, fin - (AFin + 1)});
  return morceaux;
}

// The absence's first and last places on working days, with their weeks, and the grid's week.
struct TBornesAbsence {
  // The order of the fields matters: the two absence methods unpack this struct by position, so
  // exchanging two fields of the same type would compile and swap their meaning.
  uint32_t Debut = 0;
  uint32_t Fin = 0;
  int32_t Premiere = 0;
  int32_t Derniere = 0;
  uint32_t PlacesParSemaineComplete = 0;
  // Serves as the inclusive last place of a week when an absence runs past the week's end.
  uint32_t PlacesParSemaineMoins1 = 0;
};

// Returns false when the requests or the grid are not there, or when the absence has no bounds on
// working days. The callers then return an empty list without touching anything.
bool LireBornesAbsence(TBaseXi& ABase, TBaseXiMrv* ABaseMrv, uint32_t AAbsence,
                       TBornesAbsence& ABornes) {
  auto* absences = ABaseMrv ? ABaseMrv->Requetes<TRequetesAbsenceRessource>() : nullptr;
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(ABase);
  if (!absences || !grille) return false;
  ABornes.PlacesParSemaineComplete = grille->GetPlacesParSemaineComplete();
  ABornes.PlacesParSemaineMoins1 = grille->GetPlacesParSemaineMoins1();
  return absences->BornesOuvreesAbsence(AAbsence, ABornes.Debut, ABornes.Fin, ABornes.Premiere,
                                        ABornes.Derniere);
}

}  // namespace

// Handles the parts of a course that stick out of the absence in its first and last weeks. With
// ACreation true a substitute is made for each part; with false the same parts are computed again
// to find and remove the substitutes made for them, so both directions must keep the same cutting
// rules.
std::vector<uint32_t> TServiceSubstitutDirect::SubstitutsAbsenceAuxBords(
    bool ACreation, uint32_t ACours, const TypeDomaine& ASemaines, uint32_t AAbsence) {
  std::vector<uint32_t> crees;
  TBornesAbsence bornes;
  if (!LireBornesAbsence(Base(), BaseMrv(), AAbsence, bornes)) return crees;
  const auto [debut, fin, premiere, derniere, placesSemaine, derniereDeSemaine] = bornes;
  const TypeCours cours = Cours().Donnees(ACours);
  const uint32_t place = Cours().PlaceReelle(cours);
  std::vector<std::pair<int32_t, std::vector<TMorceauCours>>> semaines;
  if (premiere == derniere) {
    if (ASemaines.Contient(premiere))
      semaines.emplace_back(premiere, DecouperHorsZone(place, cours.Duree, debut, fin));
  } else {
    // In the first week the absence runs to the week's end, in the last it starts at place 0, and
    // the weeks between have no edge. For an absence from place 30 of week 5 to place 12 of week
    // 7, a course at 28 lasting 4 keeps {28, 2} in week 5, and a course at 11 lasting 4 keeps {13,
    // 2} in week 7.
    if (ASemaines.Contient(premiere))
      semaines.emplace_back(premiere,
                            DecouperHorsZone(place, cours.Duree, debut, placesSemaine - 1));
    if (ASemaines.Contient(derniere))
      semaines.emplace_back(derniere, DecouperHorsZone(place, cours.Duree, 0, fin));
  }
  for (const auto& [semaine, morceaux] : semaines) {
    TypeDomaine uneSemaine;
    uneSemaine.AjouterSemaine(semaine);
    for (const TMorceauCours& morceau : morceaux) {
      try {
        if (!ACreation) {
          // The course is its own model here, because the pieces at the edges keep its resources
          // in full.
          RetirerSubstitutsConformes(ACours, ACours, morceau.Place, morceau.Duree, uneSemaine);
          continue;
        }
        if (const uint32_t cree =
                CreerSubstitutPlace(ACours, uneSemaine, uneSemaine, morceau.Place, morceau.Duree,
                                    cForcerNon, TypeDomaine(), cRolePourSubstitut, false))
          crees.push_back(cree);
      } catch (const EExceptionSerialisable&) {
        // One piece that cannot be made does not stop the others.
      }
    }
  }
  return crees;
}

// A substitute is judged by the normal course it stands for, whose row overwrites the local one.
// If either course cannot be read the answer is false.
bool TServiceSubstitutDirect::EstCoursDeCoEnseignement(uint32_t ACours) {
  TypeCours cours;
  if (!LireCoursSiExistant(ACours, cours)) return false;
  if (EstStatutSubstitut(cours.StatutCours) &&
      !LireCoursSiExistant(LiensSubstitution().CoursNormalDeSubstitut(ACours), cours))
    return false;
  return cours.EstUnCoursDeCoEnseignement();
}

// Tells whether the lesson can go on without the absent resource. Missing requests or a missing
// absence give false, so no reduced substitute is attempted.
bool TServiceSubstitutDirect::AbsenceLaisseRessources(uint32_t ACours, uint32_t AAbsence,
                                                      const TypeDomaine& ASemaines) {
  TBaseXiMrv* base = BaseMrv();
  auto* annulations = base ? base->Requetes<TRequetesAnnulationsCours>() : nullptr;
  auto& absences = TableDeBase<TXiAbsenceRessource>(Base());
  if (!annulations || !absences.ArticleExiste(AAbsence)) return false;
  // An absent teacher leaves a course only when another teaches it with them.
  if (absences.Donnees(AAbsence).GenreRessource == Professeur && !EstCoursDeCoEnseignement(ACours))
    return false;
  return !annulations->AbsenceAnnuleCours(ACours, AAbsence, ASemaines);
}

// Complements the method for the edges: it covers the part of the course inside the absence, held
// without the absent resource. The absence is split into intervals of places, each with its weeks,
// and the course is cut against each one. With ACreation false it looks for matching substitutes
// and removes them.
std::vector<uint32_t> TServiceSubstitutDirect::SubstitutsAbsenceSansRessourcesAbsentes(
    bool ACreation, uint32_t ACours, const TypeDomaine& ASemaines, uint32_t AAbsence) {
  std::vector<uint32_t> crees;
  TBaseXiMrv* base = BaseMrv();
  auto& lignesAbsences = TableDeBase<TXiAbsenceRessource>(Base());
  TBornesAbsence bornes;
  if (!base || !lignesAbsences.ArticleExiste(AAbsence) ||
      !LireBornesAbsence(Base(), base, AAbsence, bornes))
    return crees;
  const auto [debut, fin, premiere, derniere, placesSemaine, derniereDeSemaine] = bornes;
  struct TIntervalle {
    TypeDomaine Semaines;
    uint32_t Debut = 0;
    uint32_t Fin = 0;
  };
  const auto semaine = [](int32_t ASemaine) {
    TypeDomaine domaine;
    domaine.AjouterSemaine(ASemaine);
    return domaine;
  };
  std::vector<TIntervalle> intervalles;
  if (premiere == derniere) {
    if (ASemaines.Contient(premiere)) intervalles.push_back({semaine(premiere), debut, fin});
  } else {
    if (ASemaines.Contient(premiere))
      intervalles.push_back({semaine(premiere), debut, derniereDeSemaine});
    if (ASemaines.Contient(derniere)) intervalles.push_back({semaine(derniere), 0, fin});
    TypeDomaine entre;
    // Guarded because neighbouring weeks leave nothing between: from 5 to 7 the interval is week
    // 6, but from 5 to 6 it would run backwards from 6 to 5.
    if (derniere - premiere > 1) entre.AjouterIntervalle(premiere + 1, derniere - 1);
    entre = entre * ASemaines;
    if (!entre.EstVide()) intervalles.push_back({entre, 0, derniereDeSemaine});
  }
  const TypeAbsenceRessource absence = lignesAbsences.Donnees(AAbsence);
  TypeEnsemblesRessources absentes;
  absentes[absence.GenreRessource].Add(absence.NumeroRessource);
  const TypeCours cours = Cours().Donnees(ACours);
  const uint32_t place = Cours().PlaceReelle(cours);
  const TRef<IServiceSubstitut> facade = Facade();
  for (const TIntervalle& intervalle : intervalles) {
    const uint32_t depuis = std::max(place, intervalle.Debut);
    // Turns the inclusive end into an exclusive one. A course at 10 lasting 4 against places 12 to
    // 20 gives 12 up to 14, so a piece of duration 2; an empty overlap is skipped.
    const uint32_t jusqua = std::min(place + cours.Duree, intervalle.Fin + 1);
    if (jusqua <= depuis) continue;
    try {
      const uint32_t temporaire = facade->CreerSubstitutTmp(ACours, intervalle.Semaines,
                                                            intervalle.Semaines, jusqua - depuis);
      // Releases the temporary when the scope ends, which covers the continue below, a normal end
      // and an exception.
      const TSubstitutTmpLibere liberation(*facade, temporaire);
      // Must come before both uses: the placed course would otherwise include the absent resource,
      // and the comparison for removal would expect it.
      SupprimerRelationsDeRessources(*base, temporaire, absentes, intervalle.Semaines, false);
      if (!ACreation) {
        RetirerSubstitutsConformes(ACours, temporaire, depuis, jusqua - depuis,
                                   intervalle.Semaines);
        continue;
      }
      // Passed by reference and possibly changed, so each turn starts again from the course's own
      // number.
      uint32_t reference = ACours;
      if (const uint32_t cree = facade->PoserSubstitutTmp(
              temporaire, reference, intervalle.Semaines, depuis, false, cForcerNon, TypeDomaine()))
        crees.push_back(cree);
    } catch (const EExceptionSerialisable&) {
      // One piece that cannot be made does not stop the others.
    }
  }
  return crees;
}

// Finds substitutes by what they look like, since nothing here records which ones an absence
// created. Status, real place, duration, subject and resources must all agree with the model, so a
// substitute altered since then is left in place.
void TServiceSubstitutDirect::RetirerSubstitutsConformes(uint32_t ACours, uint32_t AModele,
                                                         uint32_t APlace, uint32_t ADuree,
                                                         const TypeDomaine& ASemaines) {
  const TypeCours cours = Cours().Donnees(AModele);
  auto ressources = [&](uint32_t ANumero, const TypeDomaine& ADomaine) {
    std::vector<std::pair<TypeGenreRessource, uint32_t>> liste;
    for (uint32_t relation : Relations().NumerosDeCoursDansDomaine(ANumero, ADomaine))
      liste.emplace_back(Relations().Donnees(relation).GenreRessource,
                         Relations().Donnees(relation).NumeroRessource);
    // Sorted so that two courses with the same resources compare equal whatever the order of their
    // relations.
    std::sort(liste.begin(), liste.end());
    return liste;
  };
  const auto attendues = ressources(AModele, ASemaines);
  for (uint32_t substitut : LiensSubstitution().SubstitutsDeCoursDansDomaine(ACours, ASemaines)) {
    if (!CoursExiste(substitut)) continue;
    const TypeCours& ligne = Cours().Donnees(substitut);
    if (ligne.StatutCours != EnseignementRemplacement || Cours().PlaceReelle(ligne) != APlace ||
        ligne.Duree != ADuree || ligne.NumeroMatiere != cours.NumeroMatiere ||
        ressources(substitut, ASemaines) != attendues)
      continue;
    // Takes only these weeks, and spares the locked ones; the substitute keeps its other weeks.
    EnleverDomaineSubstitut(substitut, ASemaines, 0, cForcerSemainesSaufVerrouillees);
  }
}

TypeDomaine TServiceSubstitutDirect::SemainesFermeesPourCours(uint32_t ACours,
                                                              const TypeDomaine& ASemaines) {
  TypeDomaine fermees;
  TBaseXiMrv* base = BaseMrv();
  if (!base || !CoursExiste(ACours)) return fermees;
  // A week without an open day, then a week where the course's own day is closed.
  if (auto* domaines = base->Requetes<TRequetesDomaines>())
    domaines->DomaineSemainesFermees(fermees);
  if (auto* places = base->Requetes<TRequetesPlaces>()) {
    TypeDomaine jourFerme;
    // Asks only about weeks not already known to be closed, then adds the answer to them. The
    // result may hold weeks outside ASemaines, which does no harm because the caller subtracts it.
    places->DomaineFermeDePlace(Cours().PlaceReelle(Cours().Donnees(ACours)), ASemaines - fermees,
                                jourFerme);
    fermees.AjouterDomaine(jourFerme);
  }
  return fermees;
}

void TServiceSubstitutDirect::AnnulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation,
                                           TypeOptionsAnnulationCours AOptions,
                                           TypeDomaine& ADomaineAnnule,
                                           std::vector<uint32_t>& ASubstitutsCrees) {
  // Both outputs are cleared first, so an early return or a substitute course leaves them empty
  // and not with values from an earlier call.
  ADomaineAnnule = TypeDomaine();
  ASubstitutsCrees.clear();
  TypeDomaine semaines =
      AOptions.Contient(cForcerSemainesVerrouillees) ? ADomaine : ADomaine - SemainesVerrouillees();
  if (AOptions.Contient(cInterdireAnnulationSousJoursFeries))
    semaines = semaines - SemainesFermeesPourCours(ANoCoursInitial, semaines);
  if (semaines.EstVide()) return;
  EnTransactionCours([&] {
    TypeCours cours;
    LireCours(ANoCoursInitial, cours);
    if (EstStatutNormal(cours.StatutCours)) {
      // Read before the new rows are written; afterwards these very weeks would count as not held
      // and no substitute would be created.
      const TypeDomaine nonTenues = DomaineNonTenu(ANoCoursInitial, semaines);
      const TypeDomaine dejaAnnulees = Annulations().DomaineAnnulationDeCoursEtCause(
          ANoCoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation);
      // Avoids a second row for the same cause: weeks 10 to 12 asked with 11 already cancelled add
      // 10 and 12.
      const TypeDomaine nouvelles = semaines - dejaAnnulees;
      if (!nouvelles.EstVide())
        ServiceAnnulations()->AjouterPourLeCours(ANoCoursInitial, AGenreCauseAnnulation,
                                                 ANumeroCauseAnnulation, nouvelles);
      ADomaineAnnule = nouvelles;
      if (AOptions.Contient(cCreerSubstitutsAutomatiquesSiAbsence) &&
          AGenreCauseAnnulation == cacAbsence && !(semaines - nonTenues).EstVide()) {
        // A week in which the course was already not held gets no automatic substitute, as there
        // was no lesson to save.
        const TypeDomaine tenues = semaines - nonTenues;
        ASubstitutsCrees =
            SubstitutsAbsenceAuxBords(true, ANoCoursInitial, tenues, ANumeroCauseAnnulation);
        if (AbsenceLaisseRessources(ANoCoursInitial, ANumeroCauseAnnulation, tenues))
          for (const uint32_t cree : SubstitutsAbsenceSansRessourcesAbsentes(
                   true, ANoCoursInitial, tenues, ANumeroCauseAnnulation))
            ASubstitutsCrees.push_back(cree);
      }
      return;
    }
    if (!EstStatutSubstitut(cours.StatutCours))
      throw EArgumentInvalide("Statut cours non supporté");
    // ADomaineAnnule stays empty in this branch: the weeks are taken from the substitute and no
    // cancellation row exists.
    EnleverDomaineSubstitut(ANoCoursInitial, semaines, 0, cForcerSemainesSaufVerrouillees);
  });
}

bool TServiceSubstitutDirect::DesannulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              bool ASupprimerSubstitutsStandardSiAbsence) {
  if (AGenreCauseAnnulation == cacPourFairePlace)
    throw EArgumentInvalide("Annulations pour faire place non forçables à désannuler");
  TypeCours cours;
  LireCours(ANoCoursInitial, cours);
  if (!EstStatutNormal(cours.StatutCours))
    throw EArgumentInvalide("Seuls les cours normaux sont désannulables");
  // Read before the removal, because afterwards the rows no longer tell which weeks were cancelled
  // for this cause.
  TypeDomaine semaines = Annulations().DomaineAnnulationDeCoursEtCause(
      ANoCoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  if (semaines.EstVide()) return true;
  return EnTransactionCours([&] {
    TVerrouMaj verrou(*this);
    ServiceAnnulations()->EnleverPourLeCours(ANoCoursInitial, AGenreCauseAnnulation,
                                             ANumeroCauseAnnulation, ADomaine);
    // Only weeks both cancelled and asked for count as restored. Cancelled on 10 to 14, asked for
    // 12 to 16 and with 13 cancelled for another cause, the result is 12 and 14.
    semaines = semaines * ADomaine;
    // Still cancelled for another cause: those weeks stay as they are.
    for (uint32_t annulation : Annulations().AnnulationsDeCours(ANoCoursInitial))
      semaines = semaines - Annulations().Donnees(annulation).DomaineAnnulation;
    bool resultat = true;
    if (ASupprimerSubstitutsStandardSiAbsence && AGenreCauseAnnulation == cacAbsence &&
        ANumeroCauseAnnulation != 0 && !semaines.EstVide()) {
      SubstitutsAbsenceAuxBords(false, ANoCoursInitial, semaines, ANumeroCauseAnnulation);
      if (EstCoursDeCoEnseignement(ANoCoursInitial))
        SubstitutsAbsenceSansRessourcesAbsentes(false, ANoCoursInitial, semaines,
                                                ANumeroCauseAnnulation);
      // Whoever stood in for the course at its place goes: the course is held again.
      for (const uint32_t remplacant :
           Facade()->RemplacantsSurPlacePourCours(ANoCoursInitial, semaines))
        if (CoursExiste(remplacant))
          EnleverDomaineSubstitut(remplacant, semaines, 0, cForcerSemainesSaufVerrouillees);
      try {
        FairePlaceSubstitut(ANoCoursInitial, semaines, Cours().PlaceReelle(cours), cours.Duree,
                            cForcerNon, 0, TypeDomaine(), false, false);
      } catch (const EErreurPoseSubstitut&) {
        // The exception stops here so that the transaction goes on: the cancellation remains
        // undone and the caller learns of the conflict from the result.
        resultat = false;
      }
      // Comes last because it depends on the removals and placements above, and it runs even when
      // making room failed.
      MettreAJourAnnulationsPourFairePlace(semaines);
    }
    return resultat;
  });
}

TRef<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimer(
    const std::vector<uint32_t>& ANumerosCours, const TypeDomaine& ADomaine,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeOptionOperationTableau AOption) {
  const TRef<TResultatOperationTableau> resultat = ResultatSurCours();
  EnTransactionCours([&] {
    for (uint32_t numero : ANumerosCours) {
      try {
        AnnulerOuSupprimerUn(numero, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation);
      } catch (const std::exception& erreur) {
        // Rethrown from inside the transaction, so the courses already treated share the fate of
        // the one that failed. Under the other options the loop goes on with the next course.
        if (AOption == OOT_AnnulerSiErreur) throw;
        resultat->AjouterExceptionArticle(erreur, numero, AOption);
      }
    }
  });
  return resultat->ResultatFinal(AOption);
}

}  // namespace calvane
