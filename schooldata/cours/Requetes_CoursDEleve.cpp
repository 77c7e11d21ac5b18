/*
 * Works out which courses a pupil attends, and who attends a course, by crossing dated memberships
 * with course links that are kept by week. The course lists start in CoursDEleveEntreDates, which
 * gathers candidates from the links of the pupil's classes and parts, then tests attendance at the
 * date each course really has. The place and date-time queries narrow that list week by week,
 * dropping weeks cancelled for the given causes. A second group starts from one course:
 * RessourcesDEleveDansCours finds the pupil's classes and parts in it, and the subject and
 * resource queries build on that result. AttacherRequetesCours must run before
 * RessourcesDuCoursPourEleve, while the date queries also work without it.
 */
#include "schooldata/cours/Requetes_CoursDEleve.h"

#include <algorithm>
#include <array>
#include <limits>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"

namespace calvane {

namespace {

// The causes for which CoursDEleveALaPlace passes over a course when another one is available at
// the same place. A cause left out of this list does not make a course give way.
constexpr TypeCausesAnnulationCours kToutesCausesCoursDEleve{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacCalvaneSuperposition};

// The genres used to list a pupil's resources and those of a course. Groups are left out here, so
// a course linked to the pupil through a group alone is not a candidate in the lists.
constexpr std::array<TypeGenreRessource, 2> kGenresClasseEtPartieCoursDEleve{
    TypeGenreRessource::Classe, PartieDivision};
// Adds groups to the two genres above. EleveSuitCoursALaDate goes through them in this order and
// stops at the first genre that matches.
constexpr std::array<TypeGenreRessource, 3> kGenresEleveCoursDEleve{
    Groupe, TypeGenreRessource::Classe, PartieDivision};

// Compares each pair and stops at the first contact. Bounds are inclusive: 8:00-9:00 and
// 9:00-10:00 touch, because 9:00 <= 9:00 holds both ways. An empty table touches nothing, which
// IntervallesPourConflit relies on to take a resource out of the conflict check.
bool IntervallesDEleveSeTouchent(const TTableauIntervalDateTime& AIntervalles1,
                                 const TTableauIntervalDateTime& AIntervalles2) {
  for (const auto& a : AIntervalles1)
    for (const auto& b : AIntervalles2)
      if (a.DateDebut <= b.DateFin && b.DateDebut <= a.DateFin) return true;
  return false;
}

}  // namespace

TRequetesCoursDEleve::TRequetesCoursDEleve(TParametresAnnee& AAnnee, TRequetesPlaces& APlaces,
                                           TRequetesSubstituts& ASubstituts,
                                           TRequetesEleve& AEleves,
                                           TXiRelationCoursRessource& ARelations,
                                           TXiPartieDeClasse& AParties, TXiCours& ACours,
                                           TXiMatiere& AMatieres)
    : FAnnee(AAnnee),
      FPlaces(APlaces),
      FSubstituts(ASubstituts),
      FEleves(AEleves),
      FRelations(ARelations),
      FParties(AParties),
      FCours(ACours),
      FMatieres(AMatieres) {}

// Callers take the 0 returned here as "no course that week": EleveSuitCoursALaDate and
// EleveSuitCoursSemaine both answer false on it, so a new path in this method must keep 0 for that
// case.
TDateTime TRequetesCoursDEleve::DateDeCoursEnSemaine(uint32_t ACours, int32_t ASemaine) {
  if (FRequetesCours)
    return FRequetesCours->DateHeureDeCoursEnSemaine(ACours, ASemaine, false, false);
  // Objects made without the course queries (the web helpers build their own)
  // read the date from the places alone.
  if (!FCours.ArticleExiste(ACours)) return 0;
  const TypeCours& cours = FCours.Donnees(ACours);
  if (!cours.DomaineCours.Contient(ASemaine)) return 0;
  return FPlaces.DateDePlaceSemaine(FCours.PlaceReelle(cours), ASemaine);
}

// Leaves both outputs untouched when the course does not exist, so the result must be tested
// before they are read. The duration is raised to at least 1 because callers compute p + d - 1 in
// unsigned arithmetic: with p = 0 and d = 0 it would wrap to a huge place.
bool TRequetesCoursDEleve::PlacesDuCours(uint32_t ACours, uint32_t& APlace, uint32_t& ADuree) {
  if (!FCours.ArticleExiste(ACours)) return false;
  const TypeCours& cours = FCours.Donnees(ACours);
  APlace = FCours.PlaceReelle(cours);
  ADuree = std::max<uint32_t>(cours.Duree, 1);
  return true;
}

TypeEnsembleCardinal TRequetesCoursDEleve::CoursDEleveEntreDates(
    uint32_t AEleve, TDateTime ADebut, TDateTime AFin, TypeModeGAEV AOptionGAEV,
    TypeEnsembleEtatsCours AEtats, TEnsemble<TypeParenteCours> AParentesExclues,
    TypeEnsembleStatut AStatuts) {
  TypeEnsembleCardinal candidats;
  for (TypeGenreRessource genre : kGenresClasseEtPartieCoursDEleve) {
    for (uint32_t ressource : FEleves.RessourcesDEleve(genre, AEleve, AOptionGAEV, ADebut, AFin)) {
      TypeDomaine semaines;
      // The weeks in which the pupil belongs to this resource within the dates. They limit the
      // link search below, so a course linked to a class in weeks 10 to 12 is not a candidate for
      // a pupil who left that class in week 8.
      FEleves.DomaineDEleveDansRessource(AEleve, genre, ressource, ADebut, AFin, true, AOptionGAEV,
                                         semaines);
      if (semaines.EstVide()) continue;
      // The status and parent filters are applied here, on the links; the state filter comes
      // later, on the course itself.
      candidats.Add(FRelations.CoursDeRessource(genre, ressource, AStatuts, semaines,
                                                AParentesExclues, false));
    }
  }
  const TypeDomaine entreDates = FAnnee.DomaineEntreDates(ADebut, AFin);
  TypeEnsembleCardinal resultat;
  for (uint32_t numero : candidats) {
    // A link can give a number without a course record, so existence is checked before the state
    // and the data are read.
    if (!FCours.ArticleExiste(numero)) continue;
    const TypeEtatCours etat = FCours.EtatCours(numero);
    if (!AEtats.Contient(etat)) continue;
    const TypeDomaine semaines = FCours.Donnees(numero).DomaineCours * entreDates;
    // No date can be worked out for these courses, so attendance is not tested and the membership
    // weeks used for the candidates are enough. A placed course with no week in the range fails
    // the inner test and is dropped.
    if (!EstPlace(etat) || semaines.EstVide()) {
      if (etat == EnEchec || etat == APoser) resultat.Add(numero);
      continue;
    }
    // The candidate search works by week, but a pupil may change class in the middle of one, so
    // attendance is tested again at the course's own date. One attended week is enough, hence the
    // break. The Contient test skips the gaps between the first and last week.
    for (int32_t semaine = semaines.PremiereSemaine(); semaine <= semaines.DerniereSemaine();
         ++semaine) {
      if (semaines.Contient(semaine) &&
          EleveSuitCoursALaDate(AEleve, numero, 0, DateDeCoursEnSemaine(numero, semaine))) {
        resultat.Add(numero);
        break;
      }
    }
  }
  return resultat;
}

TypeEnsembleCardinal TRequetesCoursDEleve::CoursDEleveDansDomaine(
    uint32_t AEleve, const TypeDomaine& ADomaine, TypeModeGAEV AOptionGAEV,
    TypeEnsembleEtatsCours AEtats, TEnsemble<TypeParenteCours> AParentesExclues,
    TypeEnsembleStatut AStatuts) {
  // An empty domain has no bounds to turn into dates, so it is answered before BornesDomaine is
  // called.
  if (ADomaine.EstVide()) return {};
  TDateTime debut = 0;
  TDateTime fin = 0;
  // Only the outer bounds of the domain go on to the date query. For weeks 3 and 7, the search
  // therefore runs over the whole span from 3 to 7, weeks 4 to 6 included.
  FAnnee.BornesDomaine(ADomaine, debut, fin);
  return CoursDEleveEntreDates(AEleve, FAnnee.DateBorneeDansAnnee(debut),
                               FAnnee.DateBorneeDansAnnee(fin), AOptionGAEV, AEtats,
                               AParentesExclues, AStatuts);
}

TypeEnsembleCardinal TRequetesCoursDEleve::CoursDEleveSemaine(
    uint32_t AEleve, int32_t ASemaine, TypeModeGAEV AOptionGAEV,
    TEnsemble<TypeParenteCours> AParentesExclues, TypeEnsembleStatut AStatuts) {
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  // Limited to placed states, so the failed and to-place courses that CoursDEleveEntreDates can
  // return do not appear for a single week.
  return CoursDEleveDansDomaine(AEleve, semaine, AOptionGAEV, {Impose, Pose}, AParentesExclues,
                                AStatuts);
}

TypeEnsembleCardinal TRequetesCoursDEleve::CoursEffectifsDEleveEntreDates(
    uint32_t AEleve, TypeCausesAnnulationCours ACauses, TypeModeGAEV AOptionGAEV,
    TEnsemble<TypeParenteCours> AParentesExclues, TypeEnsembleStatut AStatuts, TDateTime ADebut,
    TDateTime AFin) {
  const TypeEnsembleCardinal cours = CoursDEleveEntreDates(
      AEleve, ADebut, AFin, AOptionGAEV, {Impose, Pose}, AParentesExclues, AStatuts);
  bool ouvert = false;
  int32_t ws = 0;
  int32_t we = 0;
  // Splits each bound into a place within the week and a week number. The places of a course are
  // also counted within the week, so the two can be compared directly, whichever week is examined.
  const uint32_t ps = FPlaces.PlaceSemaineEtSemaine(FPlaces.PlaceDeDateHeure(ADebut), ws, ouvert);
  const uint32_t pe = FPlaces.PlaceSemaineEtSemaine(FPlaces.PlaceDeDateHeure(AFin), we, ouvert);
  TypeEnsembleCardinal resultat;
  for (uint32_t numero : cours) {
    uint32_t p = 0;
    uint32_t d = 0;
    if (!PlacesDuCours(numero, p, d)) continue;
    const TypeDomaine& domaine = FCours.Donnees(numero).DomaineCours;
    for (int32_t w = ws; w <= we; ++w) {
      if (!domaine.Contient(w)) continue;
      bool aLieu = false;
      if (ws == we)
        aLieu = p + d - 1 >= ps && p < pe;
      else if (w == ws)
        aLieu = p >= ps;
      else if (w == we)
        aLieu = p <= pe;
      else
        aLieu = true;
      if (!aLieu) continue;
      // Cancellation is looked up one week at a time. A course held in weeks 5 and 6 and cancelled
      // in week 5 goes on to the next turn of the loop and is still kept through week 6. With no
      // causes the lookup is skipped and cancelled weeks count too.
      if (!ACauses.Vide()) {
        TypeDomaine semaine;
        semaine.AjouterSemaine(w);
        if (FSubstituts.EstAnnuleDansDomaine(numero, semaine, ACauses)) continue;
      }
      resultat.Add(numero);
      break;
    }
  }
  return resultat;
}

// Collects the weeks in which the course meets the year places APlaceDebut to APlaceFin, both
// included. ADomaine is emptied first, so it is empty whenever the result is false. AVerifierEleve
// also requires the pupil to attend in each week kept; without it AEleve and AOptionGAEV play no
// part.
bool TRequetesCoursDEleve::DomaineEleveDansCoursEntrePlaces(
    uint32_t AEleve, uint32_t ACours, TypeModeGAEV AOptionGAEV, bool AVerifierEleve,
    TypeCausesAnnulationCours ACauses, uint32_t APlaceDebut, uint32_t APlaceFin,
    TypeDomaine& ADomaine) {
  ADomaine.Vider();
  uint32_t p = 0;
  uint32_t d = 0;
  if (!PlacesDuCours(ACours, p, d) || !EstPlace(FCours.EtatCours(ACours))) return false;
  if (APlaceFin < APlaceDebut) return false;
  const TypeDomaine& domaine = FCours.Donnees(ACours).DomaineCours;
  bool valide = false;
  // The weeks of the bounds as given, before closed places are trimmed off. They are compared
  // further down with the weeks of the trimmed bounds.
  const int32_t wd = FAnnee.NumeroSemaineDeDate(FPlaces.DateDePlace(APlaceDebut), valide);
  const int32_t wf = FAnnee.NumeroSemaineDeDate(FPlaces.DateDePlace(APlaceFin), valide);
  // The first and last open places of the range, as week places.
  uint32_t premiere = APlaceDebut;
  while (premiere <= APlaceFin && !FPlaces.PlaceOuvree(premiere, true)) ++premiere;
  uint32_t derniere = APlaceFin;
  // The test on 0 stops the unsigned counter from wrapping when the range starts at place 0.
  while (derniere >= APlaceDebut && derniere > 0 && !FPlaces.PlaceOuvree(derniere, true))
    --derniere;
  // No open place in the range. Past this line at least one exists, so derniere has stopped on an
  // open place not before premiere.
  if (premiere > APlaceFin) return false;
  bool ouvert = false;
  int32_t semainePremiere = 0;
  int32_t semaineDerniere = 0;
  const uint32_t debutPremiere = FPlaces.PlaceSemaineEtSemaine(premiere, semainePremiere, ouvert);
  const uint32_t finDerniere = FPlaces.PlaceSemaineEtSemaine(derniere, semaineDerniere, ouvert);
  for (int32_t w = wd; w <= wf; ++w) {
    if (!domaine.Contient(w)) continue;
    // By default the whole week is accepted; only the first and last weeks of the range are
    // narrowed.
    uint32_t debut = 0;
    uint32_t fin = std::numeric_limits<uint32_t>::max();
    if (w == wd) {
      // The first open place lies in a later week, so this week has no open place within the range
      // and cannot hold the course.
      if (semainePremiere != wd) continue;
      debut = debutPremiere;
    }
    if (w == wf) {
      // Same reasoning at the other end: the last open place falls in an earlier week, so the
      // final week offers nothing.
      if (semaineDerniere != wf) continue;
      fin = finDerniere;
    }
    // The course covers p to p + d - 1 and one shared place is enough. With debut = 20, a course
    // at p = 18 lasting 3 ends on 20 and is kept; lasting 2, it ends on 19 and is skipped.
    if (p + d - 1 < debut || p > fin) continue;
    TypeDomaine semaine;
    semaine.AjouterSemaine(w);
    if (!ACauses.Vide() && FSubstituts.EstAnnuleDansDomaine(ACours, semaine, ACauses)) continue;
    if (AVerifierEleve && !EleveSuitCoursSemaine(AEleve, ACours, AOptionGAEV, w)) continue;
    ADomaine.AjouterSemaine(w);
  }
  return !ADomaine.EstVide();
}

// Starts from the date query, which works by whole weeks, then keeps the courses that meet the
// exact places. AVerifierEleve is false because the date query has already tested attendance; the
// weeks found are used only to decide whether the course stays.
TypeEnsembleCardinal TRequetesCoursDEleve::CoursDEleveEntrePlaces(
    uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin, TypeModeGAEV AOptionGAEV,
    TEnsemble<TypeParenteCours> AParentesExclues, TypeEnsembleStatut AStatuts,
    TypeCausesAnnulationCours ACauses) {
  TypeEnsembleCardinal resultat;
  const TypeEnsembleCardinal cours = CoursDEleveEntreDates(
      AEleve, FPlaces.DateDePlace(APlaceDebut), FPlaces.DateDePlace(APlaceFin), AOptionGAEV,
      {Impose, Pose}, AParentesExclues, AStatuts);
  for (uint32_t numero : cours) {
    TypeDomaine domaine;
    if (DomaineEleveDansCoursEntrePlaces(AEleve, numero, AOptionGAEV, false, ACauses, APlaceDebut,
                                         APlaceFin, domaine))
      resultat.Add(numero);
  }
  return resultat;
}

// Unlike CoursDEleveEntrePlaces, this asks for the pupil to be checked in each week, because the
// weeks themselves are handed back. A course left with no week gets no entry, so a domain in the
// mapping is not empty.
void TRequetesCoursDEleve::CoursDEleveALaPlaceAvecDomaines(uint32_t AEleve, uint32_t APlaceDebut,
                                                           MappingCardinalDomaine& AMapping,
                                                           TypeModeGAEV AOptionGAEV,
                                                           TypeCausesAnnulationCours ACauses,
                                                           uint32_t APlaceFin) {
  AMapping.Clear();
  const TypeEnsembleCardinal cours = CoursDEleveEntreDates(
      AEleve, FPlaces.DateDePlace(APlaceDebut), FPlaces.DateDePlace(APlaceFin), AOptionGAEV,
      {Impose, Pose}, {CoursPere}, kStatutsEmploiDuTemps);
  for (uint32_t numero : cours) {
    TypeDomaine domaine;
    if (DomaineEleveDansCoursEntrePlaces(AEleve, numero, AOptionGAEV, true, ACauses, APlaceDebut,
                                         APlaceFin, domaine))
      AMapping.SetValue(numero, domaine);
  }
}

uint32_t TRequetesCoursDEleve::CoursDEleveALaPlace(uint32_t AEleve, uint32_t APlace) {
  int32_t semaine = 0;
  bool ouvert = false;
  FPlaces.PlaceSemaineEtSemaine(APlace, semaine, ouvert);
  if (!ouvert) return 0;
  MappingCardinalDomaine mapping;
  // Courses cancelled for these two causes are removed outright and cannot be returned even as a
  // last resort. Those cancelled for other causes stay in the mapping for the choice below.
  CoursDEleveALaPlaceAvecDomaines(AEleve, APlace, mapping, 0, {cacJourFerie, cacHistorique},
                                  APlace);
  uint32_t premier = 0;
  TypeDomaine domaineSemaine;
  domaineSemaine.AjouterSemaine(semaine);
  for (uint32_t numero : mapping.Keys(true)) {
    if (premier == 0) premier = numero;
    // If course 12 is cancelled for absence and course 15 is not, 15 is returned; if 12 is alone,
    // it is returned through premier although cancelled. With an empty mapping premier is still 0.
    if (!FSubstituts.EstAnnuleDansDomaine(numero, domaineSemaine, kToutesCausesCoursDEleve))
      return numero;
  }
  return premier;
}

// Joins the two time scales: the pupil's resources are read at the exact date, those of the course
// for the week holding that date. One resource in common, of the same genre, is enough.
bool TRequetesCoursDEleve::EleveSuitCoursALaDate(uint32_t AEleve, uint32_t ACours,
                                                 TypeModeGAEV AOptionGAEV, TDateTime ADate) {
  if (ADate == 0) return false;
  bool valide = false;
  TypeDomaine semaine;
  semaine.AjouterSemaine(FAnnee.NumeroSemaineDeDate(ADate, valide));
  for (TypeGenreRessource genre : kGenresEleveCoursDEleve) {
    const TypeEnsembleCardinal siennes =
        FEleves.RessourcesDEleveALaDate(genre, AEleve, AOptionGAEV, ADate);
    if (siennes.Count() == 0) continue;
    if (siennes.Intersects(FRelations.RessourcesDeCoursDeGenre(ACours, genre, semaine)))
      return true;
  }
  return false;
}

bool TRequetesCoursDEleve::EleveSuitCoursSemaine(uint32_t AEleve, uint32_t ACours,
                                                 TypeModeGAEV AOptionGAEV, int32_t ASemaine) {
  const TDateTime date = DateDeCoursEnSemaine(ACours, ASemaine);
  return date != 0 && EleveSuitCoursALaDate(AEleve, ACours, AOptionGAEV, date);
}

// Stops at the first week attended, so true means at least one week of the domain, not all of
// them.
bool TRequetesCoursDEleve::EleveSuitCoursDansDomaine(uint32_t AEleve, uint32_t ACours,
                                                     TypeModeGAEV AOptionGAEV,
                                                     const TypeDomaine& ADomaine) {
  if (ADomaine.EstVide()) return false;
  for (int32_t w = ADomaine.PremiereSemaine(); w <= ADomaine.DerniereSemaine(); ++w)
    if (ADomaine.Contient(w) && EleveSuitCoursSemaine(AEleve, ACours, AOptionGAEV, w)) return true;
  return false;
}

// Mode 1 leaves GAEV parts out of the conflict check and mode 3 leaves out everything else, in
// both cases by returning no interval. In modes 2 and 3 a GAEV part is judged on the pupil's
// membership of its class instead of the part itself. In other modes each resource uses its own
// intervals.
TTableauIntervalDateTime TRequetesCoursDEleve::IntervallesPourConflit(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TypeModeGAEV AOptionGAEV,
    TDateTime AD1, TDateTime AD2) {
  const bool partieGaev = AGenre == PartieDivision && FEleves.EstPartieGAEV(ANumero);
  if (AOptionGAEV == 1 && partieGaev) return {};
  if (AOptionGAEV == 3 && !partieGaev) return {};
  if ((AOptionGAEV == 2 || AOptionGAEV == 3) && partieGaev)
    return FEleves.IntervallesDEleveDansRessource(AEleve, TypeGenreRessource::Classe,
                                                  FParties.NumeroClasse(ANumero), AD1, AD2, true);
  return FEleves.IntervallesDEleveDansRessource(AEleve, AGenre, ANumero, AD1, AD2, true);
}

// Two resources can clash only in weeks where the course uses both, so memberships are compared
// over the date intervals of those shared weeks. A pupil who moves from one class to another
// between weeks raises no conflict if the course never has both in the same week.
bool TRequetesCoursDEleve::ChevauchementDeRessources(uint32_t AEleve, TypeModeGAEV AOptionGAEV,
                                                     const TypeRessourceEleveDansCours& AR1,
                                                     const TypeRessourceEleveDansCours& AR2) {
  const TypeDomaine communes = AR1.Domaine * AR2.Domaine;
  if (communes.EstVide()) return false;
  for (const TypeIntervalDateTime& intervalle : FAnnee.IntervallesDatesDomaine(communes)) {
    const auto i1 = IntervallesPourConflit(AEleve, AR1.Genre, AR1.Numero, AOptionGAEV,
                                           intervalle.DateDebut, intervalle.DateFin);
    const auto i2 = IntervallesPourConflit(AEleve, AR2.Genre, AR2.Numero, AOptionGAEV,
                                           intervalle.DateDebut, intervalle.DateFin);
    if (IntervallesDEleveSeTouchent(i1, i2)) return true;
  }
  return false;
}

// True with an empty list means the pupil is not in the course, or ADomaine is empty; false comes
// only from one of the two stop options. AConflit keeps its value when the list is emptied, so a
// caller can tell a conflict from a second resource.
bool TRequetesCoursDEleve::RessourcesDEleveDansCours(uint32_t ACours, uint32_t AEleve,
                                                     TypeModeGAEV AOptionGAEV,
                                                     const TypeDomaine& ADomaine,
                                                     bool AArreterAuConflit, bool AUneSeule,
                                                     TypeRessourcesEleveDansCours& ARessources,
                                                     bool& AConflit) {
  ARessources.clear();
  AConflit = false;
  if (ADomaine.EstVide()) return true;
  TDateTime d1 = 0;
  TDateTime d2 = 0;
  FAnnee.BornesDomaine(ADomaine, d1, d2);
  for (TypeGenreRessource genre : kGenresClasseEtPartieCoursDEleve) {
    for (uint32_t ressource : FEleves.RessourcesDEleve(genre, AEleve, AOptionGAEV, d1, d2)) {
      TypeDomaine domaine;
      FEleves.DomaineDEleveDansRessource(AEleve, genre, ressource, d1, d2, true, AOptionGAEV,
                                         domaine);
      domaine.Intersecter(ADomaine);
      // Three conditions meet here: the pupil belongs to the resource, the week was asked for, and
      // the course uses the resource that week. Each resource is stored with just those weeks.
      domaine.Intersecter(FRelations.DomaineCoursAvecRessource(genre, ressource, ACours, domaine));
      if (domaine.EstVide()) continue;
      // Tested before the overlap check, so a failure for a second resource leaves AConflit false
      // even if the two would clash.
      if (AUneSeule && !ARessources.empty()) {
        ARessources.clear();
        return false;
      }
      const TypeRessourceEleveDansCours nouvelle{genre, ressource, domaine};
      // Each new resource is compared with those already accepted, so every pair is looked at
      // once. Without AArreterAuConflit the flag is raised and the new resource is still added.
      for (const TypeRessourceEleveDansCours& autre : ARessources) {
        if (!ChevauchementDeRessources(AEleve, AOptionGAEV, nouvelle, autre)) continue;
        AConflit = true;
        if (AArreterAuConflit) {
          ARessources.clear();
          return false;
        }
      }
      ARessources.push_back(nouvelle);
    }
  }
  return true;
}

// Groups the numbers by genre and drops the weeks. Both stop options are off, so resources in
// conflict are all returned and the conflict flag is not passed on.
bool TRequetesCoursDEleve::RessourcesDEleveSurCours(uint32_t ACours, uint32_t AEleve,
                                                    TypeModeGAEV AOptionGAEV,
                                                    const TypeDomaine& ADomaine,
                                                    TypeEnsemblesRessources& AEnsembles) {
  ViderEnsemblesRessources(AEnsembles);
  TypeRessourcesEleveDansCours ressources;
  bool conflit = false;
  const bool resultat = RessourcesDEleveDansCours(ACours, AEleve, AOptionGAEV, ADomaine, false,
                                                  false, ressources, conflit);
  for (const TypeRessourceEleveDansCours& ressource : ressources)
    AEnsembles[ressource.Genre].Add(ressource.Numero);
  return resultat;
}

uint32_t TRequetesCoursDEleve::MatiereDeCoursPourRessource(uint32_t ACours,
                                                           TypeGenreRessource AGenre,
                                                           uint32_t ARessource,
                                                           const TypeDomaine& ADomaine) {
  if (!FCours.ArticleExiste(ACours)) return 0;
  uint32_t matiere = 0;
  for (uint32_t relation :
       FRelations.NumerosDeCoursEtRessourceDansDomaine(ACours, AGenre, ARessource, ADomaine)) {
    const uint32_t propre = FRelations.Donnees(relation).NumeroMatiere;
    // A link whose subject is 0 or the empty subject takes that of the course. With course subject
    // 4 and links carrying 7 and 0, the values are 7 then 4; they differ, so the answer is 4. Two
    // links carrying 7 give 7.
    const uint32_t celle = propre != 0 && propre != FMatieres.MatiereVide()
                               ? propre
                               : FCours.Donnees(ACours).NumeroMatiere;
    if (matiere != 0 && celle != matiere) return FCours.Donnees(ACours).NumeroMatiere;
    matiere = celle;
  }
  return matiere;
}

uint32_t TRequetesCoursDEleve::MatiereDuCoursPourEleve(uint32_t ACours, uint32_t AEleve,
                                                       TypeModeGAEV AOptionGAEV,
                                                       const TypeDomaine& ADomaine) {
  TypeRessourcesEleveDansCours ressources;
  bool conflit = false;
  if (!RessourcesDEleveDansCours(ACours, AEleve, AOptionGAEV, ADomaine, false, false, ressources,
                                 conflit))
    return 0;
  uint32_t matiere = 0;
  bool premiere = true;
  for (const TypeRessourceEleveDansCours& ressource : ressources) {
    // Each resource is questioned over its own weeks, not the whole of ADomaine, so links from
    // weeks when the pupil is elsewhere do not affect the subject.
    const uint32_t celle =
        MatiereDeCoursPourRessource(ACours, ressource.Genre, ressource.Numero, ressource.Domaine);
    // A flag marks the first resource instead of testing matiere against 0, so a 0 obtained for
    // one resource also counts as a difference from the next.
    if (!premiere && celle != matiere) return FCours.Donnees(ACours).NumeroMatiere;
    matiere = celle;
    premiere = false;
  }
  return matiere;
}

void TRequetesCoursDEleve::RessourcesDuCoursPourEleve(uint32_t ACours, uint32_t AEleve,
                                                      TypeGenreRessource AGenre, bool ACompositions,
                                                      TypeModeGAEV AOptionGAEV,
                                                      const TypeDomaine& ADomaine, bool AConserver,
                                                      TypeEnsemblesRessources& AEnsembles) {
  // Raised before AEnsembles is touched, so the caller's sets are intact when the exception
  // leaves.
  if (!FCoursDeRessource) throw Exception("Requêtes des cours de ressource non fournies");
  if (!AConserver) ViderEnsemblesRessources(AEnsembles);
  TypeEnsemblesRessources siennes;
  if (!RessourcesDEleveSurCours(ACours, AEleve, AOptionGAEV, ADomaine, siennes)) return;
  if (ADomaine.EstVide()) return;
  TDateTime d1 = 0;
  TDateTime d2 = 0;
  FAnnee.BornesDomaine(ADomaine, d1, d2);
  for (TypeGenreRessource genre : kGenresEleveCoursDEleve) {
    for (uint32_t ressource : siennes[genre]) {
      TypeDomaine domaine;
      // RessourcesDEleveSurCours gives numbers without weeks, so the membership weeks are worked
      // out again here. They keep out resources that the course brings in only when the pupil is
      // not a member.
      FEleves.DomaineDEleveDansRessource(AEleve, genre, ressource, d1, d2, true, AOptionGAEV,
                                         domaine);
      domaine.Intersecter(ADomaine);
      if (domaine.EstVide()) continue;
      FCoursDeRessource->RessourcesDeCoursPourRessource(TypeDateEffet{}, AGenre, AEnsembles, true,
                                                        domaine, false, false, false, false,
                                                        ressource, genre, ACours, ACompositions);
    }
  }
}

// The reverse question: goes from the course's classes and parts to their pupils. Links are known
// by week and the bounds are date-times, so weeks are turned back into dates before memberships
// are read.
TypeEnsembleCardinal TRequetesCoursDEleve::ElevesDeCoursEntreDates(uint32_t ACours,
                                                                   TypeModeGAEV AOptionGAEV,
                                                                   TDateTime ADebut,
                                                                   TDateTime AFin) {
  TypeEnsembleCardinal eleves;
  if (!FCours.ArticleExiste(ACours)) return eleves;
  const TypeDomaine semaines = FAnnee.DomaineEntreDates(ADebut, AFin);
  for (TypeGenreRessource genre : kGenresClasseEtPartieCoursDEleve) {
    for (uint32_t ressource : FRelations.RessourcesDeCoursDeGenre(ACours, genre, semaines)) {
      const TypeDomaine utilise =
          FRelations.DomaineCoursAvecRessource(genre, ressource, ACours, semaines);
      TTableauIntervalDateTime intervalles;
      for (TypeIntervalDateTime intervalle : FAnnee.IntervallesDatesDomaine(utilise)) {
        // DomaineEntreDates yields whole weeks, which can reach past the bounds. If ADebut is a
        // Wednesday, an interval starting on the Monday is cut to Wednesday, so a pupil who left
        // on Tuesday is not drawn in by the extra days. An interval left with its start after its
        // end is discarded.
        intervalle.DateDebut = std::max(intervalle.DateDebut, ADebut);
        intervalle.DateFin = std::min(intervalle.DateFin, AFin);
        if (intervalle.DateDebut <= intervalle.DateFin) intervalles.push_back(intervalle);
      }
      if (!intervalles.empty())
        eleves.Add(
            FEleves.ElevesDeRessourceSurIntervalles(genre, ressource, AOptionGAEV, intervalles));
    }
  }
  return eleves;
}

}  // namespace calvane
