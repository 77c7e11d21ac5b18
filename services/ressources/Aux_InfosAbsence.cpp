/*
 * Finds which course occurrences fall under one resource absence. The first walk gathers them: the
 * absence is cut into weeks, the courses of each linked resource are read week by week, and those
 * that meet the absence are clipped to it and stored by course number. ParcourirCours then filters
 * what was stored by status, year places and historical cancellation, and hands each remaining
 * occurrence to a callback; InfosCoursSousAbsence is that walk with a callback that copies into a
 * list. Occurrences are held in week places plus a week, while bounds and holidays are checked in
 * year places, so conversions run both ways.
 */
#include "services/ressources/Aux_InfosAbsence.h"

#include <algorithm>

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

template <class R>
R& RequetesInfosAbsence(TBaseXiMrv& ABase) {
  R* requetes = ABase.Requetes<R>();
  if (!requetes) throw Exception("Requêtes absentes");
  return *requetes;
}

TypeDomaine SemaineDOccurrence(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

}  // namespace

TInfosAbsences::TInfosAbsences(TBaseXiMrv& ABaseXiMrv, uint32_t ANumeroAbsence,
                               bool APrendreEnComptePrioriteAbsences,
                               TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence)
    : FBaseXiMrv(ABaseXiMrv),
      FNumeroAbsence(ANumeroAbsence),
      FPrendreEnComptePrioriteAbsences(APrendreEnComptePrioriteAbsences),
      FOptionsCoursSurAbsence(AOptionsCoursSurAbsence) {}

// The stored occurrences are a snapshot: nothing here refreshes them if the base changes after
// this has run.
void TInfosAbsences::Construire() {
  FConstruit = true;
  auto& absences = TableDeBase<TXiAbsenceRessource>(FBaseXiMrv);
  TypeAbsenceRessource absence;
  absences.LireArticle(FNumeroAbsence, absence);
  const uint32_t parSemaine =
      ParametresDeBase<TParametresGrille>(FBaseXiMrv).GetPlacesParSemaineComplete();
  // Without places per week the divisions below would be by zero; with a reversed range there is
  // nothing to gather. Both leave an empty map.
  if (parSemaine == 0 || absence.PlaceFin < absence.PlaceDebut) return;

  TypeListeGenreRessourceEtNumero liees;
  // The composantes option is ignored when the absent resource is itself a PartieDivision.
  RequetesInfosAbsence<TRequetesRessource>(FBaseXiMrv)
      .RessourcesLiees(TypeDateEffet{}, absence.GenreRessource, absence.NumeroRessource,
                       FOptionsCoursSurAbsence.Contient(opaAvecComposantes) &&
                           absence.GenreRessource != PartieDivision,
                       FOptionsCoursSurAbsence.Contient(opaAvecClasseMere), false, false, liees);

  auto& cours = TableDeBase<TXiCours>(FBaseXiMrv);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBaseXiMrv);
  auto& feries = TableDeBase<TXiJourFerie>(FBaseXiMrv);
  TRequetesPlaces& places = RequetesInfosAbsence<TRequetesPlaces>(FBaseXiMrv);
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                   EnseignementPermanence, EnseignementHistorique};
  for (const TypeGenreRessourceEtNumero& ressource : liees.VersTableau()) {
    // The range is walked in slices that never cross a week, because a course has one year place
    // per week.
    uint32_t debut = absence.PlaceDebut;
    while (debut <= absence.PlaceFin) {
      // Weeks count from 1. With 100 places per week, place 250 gives 250 / 100 + 1 = 3, and that
      // week ends at 3 * 100 - 1 = 299.
      const auto semaine = static_cast<int32_t>(debut / parSemaine + 1);
      const uint32_t finSemaine = semaine * parSemaine - 1;
      const uint32_t fin = std::min(absence.PlaceFin, finSemaine);
      for (uint32_t numero : liens.CoursDeRessource(ressource.Genre, ressource.Numero, statuts,
                                                    SemaineDOccurrence(semaine), {}, false)) {
        const TypeCours& lu = cours.Donnees(numero);
        const uint32_t annee = places.PlaceAnnee(cours.PlaceReelle(lu), semaine);
        // Keeps a course that shares at least one place with the slice. A course at 10 lasting 2
        // fills 10 and 11: for a slice starting at 11, 12 < 12 is false and it stays; starting at
        // 12, 12 < 13 drops it. Adding 1 to debut avoids subtracting from an unsigned zero.
        if (annee > fin || annee + lu.Duree < debut + 1) continue;
        if (!lu.DomaineCours.Contient(semaine)) continue;
        if (feries.EstJourFerie(places.DateDePlace(annee))) continue;
        EnregistrerOccurrence(numero, lu, ressource, debut, fin);
      }
      debut = std::max(absence.PlaceDebut, finSemaine + 1);
    }
  }
}

// Clips the course to the slice in week places, then stores it whole or, for a teacher under the
// priority rule, as the runs of places where his pupils are not all away.
void TInfosAbsences::EnregistrerOccurrence(uint32_t ACours, const TypeCours& ACoursLu,
                                           const TypeGenreRessourceEtNumero& ARessource,
                                           uint32_t ADebut, uint32_t AFin) {
  TRequetesPlaces& places = RequetesInfosAbsence<TRequetesPlaces>(FBaseXiMrv);
  const uint32_t placeCours = TableDeBase<TXiCours>(FBaseXiMrv).PlaceReelle(ACoursLu);
  const uint32_t derniereCours = placeCours + ACoursLu.Duree - 1;
  int32_t semaine = 0;
  bool ouvertDebut = false;
  bool ouvertFin = false;
  const uint32_t placeDebut = places.PlaceSemaineEtSemaine(ADebut, semaine, ouvertDebut);
  int32_t semaineFin = 0;
  const uint32_t placeFin = places.PlaceSemaineEtSemaine(AFin, semaineFin, ouvertFin);
  // A bound clips only when its place was reported open. A course on 10 to 13 with an absence from
  // 12 keeps 12 to 13, a length of 2.
  const uint32_t premiere = ouvertDebut ? std::max(placeCours, placeDebut) : placeCours;
  const uint32_t derniere = ouvertFin ? std::min(derniereCours, placeFin) : derniereCours;
  if (derniere < premiere) return;
  const auto numeroSemaine = static_cast<uint8_t>(semaine);

  // Merging is asked for here because several linked resources can lead to the same course; they
  // then share one occurrence.
  if (!FPrendreEnComptePrioriteAbsences || ARessource.Genre != Professeur) {
    AjouterOccurrence(ACours, premiere, numeroSemaine, derniere - premiere + 1, ARessource, true);
    return;
  }
  // A teacher's course whose classes are all away at a place is not the teacher's to miss.
  const TypeEnsemblesRessources ressources =
      TableDeBase<TXiRelationCoursRessource>(FBaseXiMrv)
          .RessourcesDeCoursDansDomaine(ACours, SemaineDOccurrence(semaine), false, false);
  const TypeEnsembleCardinal& classes = ressources[TypeGenreRessource::Classe];
  const TypeEnsembleCardinal& parties = ressources[PartieDivision];
  auto& absences = RequetesInfosAbsence<TRequetesAbsenceRessource>(FBaseXiMrv);
  const auto couverte = [&](uint32_t APlaceSemaine) {
    // Without this test a course with no class and no partie would pass both loops and count as
    // covered, and so disappear from the teacher's absence.
    if (classes.Count() + parties.Count() == 0) return false;
    const uint32_t annee = places.PlaceAnnee(APlaceSemaine, semaine);
    for (uint32_t classe : classes)
      if (!absences.RessourceAbsenteEntre(TypeGenreRessource::Classe, classe, true, annee, annee))
        return false;
    for (uint32_t partie : parties)
      if (!absences.RessourceAbsenteEntre(PartieDivision, partie, true, annee, annee)) return false;
    return true;
  };
  uint32_t debutSerie = 0;
  bool dansSerie = false;
  // Splits the course into runs of uncovered places. With places 10 to 14 and only 12 covered, it
  // stores 10 for 2 places, then 13 for 2 places.
  for (uint32_t place = premiere; place <= derniere; ++place) {
    if (!couverte(place)) {
      if (!dansSerie) debutSerie = place;
      dansSerie = true;
      continue;
    }
    if (dansSerie)
      AjouterOccurrence(ACours, debutSerie, numeroSemaine, place - debutSerie, ARessource, false);
    dansSerie = false;
  }
  // A run still open at the end includes the last place, hence the + 1 that the inner case does
  // not need.
  if (dansSerie)
    AjouterOccurrence(ACours, debutSerie, numeroSemaine, derniere - debutSerie + 1, ARessource,
                      false);
}

void TInfosAbsences::AjouterOccurrence(uint32_t ACours, uint32_t APlace, uint8_t ASemaine,
                                       uint32_t ADuree,
                                       const TypeGenreRessourceEtNumero& ARessource,
                                       bool AFusionner) {
  // Place, length and week must all match to share an occurrence; a different clipping of the same
  // course stays separate.
  if (AFusionner) {
    const auto [debut, fin] = FInfosCoursNumeroSurAbsence.equal_range(ACours);
    for (auto it = debut; it != fin; ++it) {
      TInfosCoursSurAbsence& infos = *it->second;
      if (infos.FPlace == APlace && infos.FDuree == ADuree && infos.FSemaine == ASemaine) {
        infos.AjouterRessource(ARessource);
        return;
      }
    }
  }
  auto infos = std::make_unique<TInfosCoursSurAbsence>(APlace, ASemaine, ADuree);
  infos->AjouterRessource(ARessource);
  FInfosCoursNumeroSurAbsence.emplace(ACours, std::move(infos));
}

bool TInfosAbsences::ParcourirCours(const TypeProcedureParcoursCoursAbsenceObject& AFaireCeQuIlFaut,
                                    void* AParametre, TypeEnsembleStatut AStatutsDuCours,
                                    bool AIgnorerCoursHistorises, uint32_t APlaceMin,
                                    uint32_t APLaceMax) {
  if (!FConstruit) Construire();
  auto& cours = TableDeBase<TXiCours>(FBaseXiMrv);
  auto& annulations = TableDeBase<TXiAnnulationCours>(FBaseXiMrv);
  TRequetesPlaces& places = RequetesInfosAbsence<TRequetesPlaces>(FBaseXiMrv);
  // Puts the current course back to 0 on each way out, including an exception raised by the
  // callback.
  struct TRetablir {
    uint32_t& FCours;
    ~TRetablir() { FCours = 0; }
  } retablir{FCoursCourant};
  bool resultat = false;
  for (const auto& [numero, infos] : FInfosCoursNumeroSurAbsence) {
    // The occurrences were gathered earlier, so a course may have been deleted since, even by a
    // previous callback.
    if (!cours.ArticleExiste(numero)) continue;
    if (!AStatutsDuCours.Contient(cours.Donnees(numero).StatutCours)) continue;
    const uint32_t premiere = places.PlaceAnnee(infos->FPlace, infos->FSemaine);
    const uint32_t derniere = places.PlaceAnnee(infos->FPlace + infos->FDuree - 1, infos->FSemaine);
    if (APlaceMin != 0 && derniere < APlaceMin) continue;
    if (APLaceMax != 0 && APLaceMax < premiere) continue;
    const TInfosCoursSurAbsence copie = *infos;
    if (AIgnorerCoursHistorises &&
        annulations.EstAnnuleHistoriqueDansDomaine(numero, SemaineDOccurrence(copie.FSemaine)))
      continue;
    // Set before the call because the occurrence itself does not carry its course number;
    // InfosCoursSousAbsence reads it from here.
    FCoursCourant = numero;
    resultat = AFaireCeQuIlFaut(AParametre, copie, FNumeroAbsence);
    if (resultat) break;
  }
  return resultat;
}

// The callback answers false each time, so the walk is never cut short. The list is ordered by
// course number, then by order of discovery.
std::vector<TypeInfoCoursSousAbsence> TInfosAbsences::InfosCoursSousAbsence(
    TypeEnsembleStatut AStatutsDuCours, bool AIgnorerCoursHistorises, uint32_t APlaceMin,
    uint32_t APLaceMax) {
  std::vector<TypeInfoCoursSousAbsence> resultat;
  ParcourirCours(
      [&](void*, const TInfosCoursSurAbsence& AInfos, uint32_t) {
        resultat.push_back(
            {FCoursCourant, AInfos.FPlace, AInfos.FDuree, AInfos.FSemaine, AInfos.FRessources});
        return false;
      },
      nullptr, AStatutsDuCours, AIgnorerCoursHistorises, APlaceMin, APLaceMax);
  return resultat;
}

}  // namespace calvane
