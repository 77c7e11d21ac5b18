/*
 * Answers questions about a course by combining week sets: the weeks it may use
 * (DomainePotentiel), the weeks it is placed in (DomaineCours), those of its resource relations
 * and those of the calendar's periods. Between week sets, * keeps the common weeks and - removes
 * weeks. Methods that test ArticleExiste first give an empty, zero or false answer for a missing
 * course, while those that start with LireArticle let its exception through. Several checks treat
 * a father course and its children as one family and begin by finding the father. No result is
 * kept between calls; the tables and parameters are shared by reference.
 */
#include "schooldata/cours/Requetes_Cours.h"

#include <algorithm>

#include "schooldata/cours/DomainePar.h"

namespace calvane {

TRequetesCours::TRequetesCours(
    TXiClasse& AClasses, TXiPartieDeClasse& AParties, TXiSalle& ASalles,
    TXiRelationAlternancePeriodeCalendrierCalendrier& ARelationsCalendrier,
    TXiCalendrier& ACalendriers, TXiPeriodeCalendrier& APeriodes,
    TXiRelationCoursRessource& ARelations, TXiCours& ACours, TXiMatiere& AMatieres,
    TParametresGrille& AGrille, TParametresAnnee& AAnnee, TRequetesDomaines& ADomaines,
    TRequetesPlaces& APlaces)
    : FClasses(AClasses),
      FParties(AParties),
      FSalles(ASalles),
      FRelationsCalendrier(ARelationsCalendrier),
      FCalendriers(ACalendriers),
      FPeriodes(APeriodes),
      FRelations(ARelations),
      FCours(ACours),
      FMatieres(AMatieres),
      FGrille(AGrille),
      FAnnee(AAnnee),
      FDomaines(ADomaines),
      FPlaces(APlaces) {}

// Goes from the course's place in the week to a place in the year, then to a date.
TDateTime TRequetesCours::DateHeureDeCoursEnSemaine(uint32_t ACours, int32_t ASemaine,
                                                    bool AAvecHeure, bool AAFin) {
  if (ASemaine <= 0 || !FCours.ArticleExiste(ACours)) return 0;
  const TypeCours& cours = FCours.Donnees(ACours);
  if (!cours.DomaineCours.Contient(ASemaine)) return 0;
  uint32_t place = FCours.PlaceReelle(cours);
  // Moves to the last place the course covers: from place 10 with Duree 3, the end is place 12.
  // Duree 0 stays on the start place, because adding Duree - 1 would step back by one.
  if (AAFin && cours.Duree > 0) place += cours.Duree - 1;
  const uint32_t placeAnnee = FPlaces.PlaceAnnee(place, ASemaine);
  return AAvecHeure ? FPlaces.DateHeureDePlace(placeAnnee, AAFin) : FPlaces.DateDePlace(placeAnnee);
}

TypeDuree TRequetesCours::DureeDeCours(uint32_t ACours) const {
  if (!FCours.ArticleExiste(ACours)) return TypeDuree();
  return FGrille.DureeDePlaces(static_cast<int32_t>(FCours.Donnees(ACours).Duree));
}

void TRequetesCours::DomaineEntreDates(const TypeIntervalDateTime& ADates, int32_t AJour,
                                       TypeDomaine& ADomaine) {
  ADomaine.Vider();
  // A bound of 0 is open. With both open, the set is weeks 1 to 52, whatever the last week of the
  // school year.
  if (ADates.DateDebut == 0 && ADates.DateFin == 0) {
    ADomaine.AjouterIntervalle(1, 52);
    return;
  }
  // An open start keeps week 1 and day 0, and an open end keeps the last week and last day of the
  // grid, so the day comparisons below leave an open side unchanged. Days count from 0.
  int32_t premiere = 1;
  int32_t jourPremiere = 0;
  if (ADates.DateDebut != 0 &&
      !FPlaces.SemaineEtJourDeDate(0, premiere, ADates.DateDebut, jourPremiere))
    return;
  int32_t derniere = static_cast<int32_t>(FAnnee.GetNumeroDerniereSemaine());
  int32_t jourDerniere = static_cast<int32_t>(FGrille.GetJoursParSemaineMoins1());
  if (ADates.DateFin != 0 &&
      !FPlaces.SemaineEtJourDeDate(1, derniere, ADates.DateFin, jourDerniere))
    return;
  // The edge weeks count only if the course's day falls inside the range. A start on day 3 of week
  // 10 moves a day 1 course to week 11; an end on day 1 of week 20 moves a day 3 course back to
  // week 19.
  if (AJour < jourPremiere) ++premiere;
  if (jourDerniere < AJour) --derniere;
  // The bounds can cross: from day 2 to day 4 of week 10, a day 1 course gets 11 and 10, which
  // leaves the set empty.
  if (premiere <= derniere) ADomaine.AjouterIntervalle(premiere, derniere);
}

void TRequetesCours::DomaineDeCoursSelonDates(uint32_t ACours, const TypeIntervalDateTime& ADates,
                                              TypeDomaine& ADomaine) {
  ADomaine.Vider();
  if (!FCours.ArticleExiste(ACours)) return;
  const TypeCours& cours = FCours.Donnees(ACours);
  const uint32_t placesParJour = FGrille.GetPlacesParJour();
  // The day is the place divided by the places per day: place 25 with 10 places a day is day 2. A
  // course that is not placed counts as day 0, and the test on placesParJour avoids a division by
  // zero.
  const int32_t jour = (cours.Etat == Impose || cours.Etat == Pose) && placesParJour != 0
                           ? static_cast<int32_t>(FCours.PlaceReelle(cours) / placesParJour)
                           : 0;
  TypeDomaine semaines;
  DomaineEntreDates(ADates, jour, semaines);
  ADomaine = cours.DomainePotentiel * semaines;
}

void TRequetesCours::DomaineCoursEntreInstants(uint32_t ACours, TDateTime ADebut, TDateTime AFin,
                                               TypeDomaine& ADomaine) {
  ADomaine.Vider();
  if (!FCours.ArticleExiste(ACours)) return;
  const TDateTime premiere = FAnnee.GetPremiereDate();
  const TDateTime derniere = FAnnee.GetDerniereDate();
  // An interval that misses the school year, or that is reversed, gives no week.
  if (ADebut > derniere || AFin < premiere || ADebut > AFin) return;
  ADomaine = FCours.Donnees(ACours).DomaineCours;
  bool valide = false;
  const int32_t semaineDebut = FAnnee.NumeroSemaineDeDate(std::max(ADebut, premiere), valide);
  // Weeks before the starting one go without computing a date; the two edge weeks alone need the
  // course's own date. With a start on the Wednesday of week 10, a Monday course loses week 10 and
  // keeps week 11.
  for (int32_t semaine = 1; semaine < semaineDebut; ++semaine) ADomaine.EnleverSemaine(semaine);
  if (ADomaine.Contient(semaineDebut) &&
      DateHeureDeCoursEnSemaine(ACours, semaineDebut, false, false) < ADebut)
    ADomaine.EnleverSemaine(semaineDebut);
  const int32_t semaineFin = FAnnee.NumeroSemaineDeDate(std::min(AFin, derniere), valide);
  for (int32_t semaine = semaineFin + 1; semaine <= 52; ++semaine) ADomaine.EnleverSemaine(semaine);
  if (ADomaine.Contient(semaineFin) &&
      DateHeureDeCoursEnSemaine(ACours, semaineFin, false, false) > AFin)
    ADomaine.EnleverSemaine(semaineFin);
}

void TRequetesCours::DomaineCoursDansIntervalles(uint32_t ACours,
                                                 const TTableauIntervalDateTime& AIntervalles,
                                                 TypeDomaine& ADomaine) {
  ADomaine.Vider();
  for (const TypeIntervalDateTime& intervalle : AIntervalles) {
    // DomaineCoursEntreInstants empties its output, so each interval needs a set of its own;
    // passing ADomaine directly would keep just the last interval.
    TypeDomaine semaines;
    DomaineCoursEntreInstants(ACours, intervalle.DateDebut, intervalle.DateFin, semaines);
    ADomaine.AjouterDomaine(semaines);
  }
}

void TRequetesCours::DomaineCoursUtile(const TypeCours& ACours, const TypeDomaine& ADomaine,
                                       TypeDomaine& AResultat, bool ASansPeriodesCloturees,
                                       bool AEntierSiNonFractionnable) {
  constexpr TypeEnsembleStatut kStatutsSansPeriodes{EnseignementRemplacement, EnseignementAnnule,
                                                    EnseignementPermanence, EnseignementHistorique};
  // For these statuses the calendar's periods are ignored and both flags have no effect.
  if (kStatutsSansPeriodes.Contient(ACours.StatutCours)) {
    AResultat = ACours.DomainePotentiel * ADomaine;
    return;
  }
  // A course that cannot be split may keep its whole potential, including weeks outside ADomaine,
  // when the caller asks for it.
  TypeDomaine semaines = !ACours.Fractionnable && AEntierSiNonFractionnable
                             ? ACours.DomainePotentiel
                             : ACours.DomainePotentiel * ADomaine;
  // Closed weeks are removed before the step to periods, so that they do not themselves bring a
  // period in. The closed weeks are looked up by the calendar's rank, not its number.
  if (ASansPeriodesCloturees)
    semaines.EnleverDomaine(
        FDomaines.SemainesPeriodesCloturees(FCalendriers.Rang(ACours.NumeroCalendrier)));
  // The step to touched periods can add weeks: with periods 1-4 and 5-8, weeks 3-5 give 1-8. The
  // result may therefore go beyond ADomaine.
  FDomaines.DomaineDesPeriodesTouchees(semaines, ACours.NumeroCalendrier, AResultat);
}

void TRequetesCours::DomaineCoursUtileDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                              TypeDomaine& AResultat, bool ASansPeriodesCloturees,
                                              bool AEntierSiNonFractionnable) {
  AResultat.Vider();
  if (!FCours.ArticleExiste(ACours)) return;
  DomaineCoursUtile(FCours.Donnees(ACours), ADomaine, AResultat, ASansPeriodesCloturees,
                    AEntierSiNonFractionnable);
}

// Classes count whether attached directly or through one of their parts.
bool TRequetesCours::CoursDEtablissement(uint32_t ACours, uint32_t AEtablissement) {
  for (uint32_t classe : ClassesConcernees(ACours, FAnnee.GetDomaineAnneeScolaire()))
    if (FClasses.NumeroEtablissementBase(classe) == AEtablissement) return true;
  return false;
}

bool TRequetesCours::DepasseDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
  if (ACours.StatutCours != EnseignementNormal && ACours.StatutCours != EnseignementPermanence)
    return false;
  // A course wholly outside ADomaine is not an overflow; it must share at least one week with it.
  if (ACours.DomainePotentiel.EstDisjoint(ADomaine)) return false;
  TypeDomaine dehors = ACours.DomainePotentiel - ADomaine;
  // A normal course ignores weeks outside the school year, while a permanence course keeps them.
  // With potential weeks 1-10 and ADomaine 5-10, weeks 1-4 remain and the answer is true if one of
  // them belongs to the year.
  if (ACours.StatutCours == EnseignementNormal)
    dehors.Intersecter(FAnnee.GetDomaineAnneeScolaire());
  return !dehors.EstVide();
}

bool TRequetesCours::CoursCompatibleAvecCalendrier(uint32_t ACours, uint32_t ACalendrier) {
  // A set is made of whole periods when extending it to the periods it touches changes nothing.
  // With periods 1-4 and 5-8, weeks 1-4 pass, but weeks 1-5 become 1-8 and fail.
  const auto entieres = [&](const TypeDomaine& ASemaines) {
    if (ACalendrier == 0) return ASemaines == TypeDomaine::Plein();
    TypeDomaine touchees;
    FDomaines.DomaineDesPeriodesTouchees(ASemaines, ACalendrier, touchees);
    return touchees == ASemaines;
  };
  TypeCours cours;
  FCours.LireArticle(ACours, cours);
  if (!entieres(cours.DomainePotentiel)) return false;
  // A relation has its own week set, which can cut a period even when the course's weeks do not.
  for (uint32_t relation : FRelations.NumerosDeCours(ACours))
    if (!entieres(FRelations.Donnees(relation).DomaineRelation)) return false;
  return true;
}

bool TRequetesCours::CompatibleAvecCalendrier(uint32_t ACours, uint32_t ACalendrier) {
  TypeCours cours;
  FCours.LireArticle(ACours, cours);
  // Other statuses are accepted without looking at their weeks.
  if (cours.StatutCours != EnseignementNormal) return true;
  // A child is replaced by its father, so the family gets the same answer whichever member is
  // given.
  const uint32_t pere = cours.Parente == CoursFils ? cours.NumeroCoursPere : ACours;
  TypeCours tete;
  FCours.LireArticle(pere, tete);
  if (tete.Parente == CoursPere)
    for (uint32_t fils : FCours.NumerosCoursFils(pere))
      if (!CoursCompatibleAvecCalendrier(fils, ACalendrier)) return false;
  return CoursCompatibleAvecCalendrier(pere, ACalendrier);
}

void TRequetesCours::DomaineQuinzaineDeFils(uint32_t ACours, const TypeDomaine& ADomaine,
                                            TypeDomaine& AResultat) {
  AResultat.Vider();
  TypeCours cours;
  FCours.LireArticle(ACours, cours);
  if (cours.Parente != CoursFils) return;
  TypeCours pere;
  FCours.LireArticle(cours.NumeroCoursPere, pere);
  if (pere.Parente != CoursPere || pere.Periode != SemaineAB) return;
  TypeDomaine quinzaines;
  FDomaines.DomaineDesPeriodesDeQuinzaine(pere.NumeroCalendrier, quinzaines);
  const TypeDomaine semaines = pere.DomainePotentiel * ADomaine * quinzaines;
  // The test covers the father's other children too, so a child can receive these weeks because of
  // a sibling.
  if (FilsSansSemaineDeSaQuinzaine(cours.NumeroCoursPere, semaines)) AResultat = semaines;
}

void TRequetesCours::DomaineChoixSemaineImpossible(uint32_t ACours, const TypeDomaine& ADomaine,
                                                   TypeDomaine& AResultat) {
  AResultat.Vider();
  TypeCours pere;
  FCours.LireArticle(ACours, pere);
  if (pere.Parente != CoursPere || pere.Periode != SemaineAB) return;
  // Starts from the placed weeks, where DomaineQuinzaineDeFils uses the potential ones.
  const TypeDomaine semaines = pere.DomaineCours * ADomaine;
  TypeDomaine duCalendrier;
  FDomaines.DomaineDesPeriodesTouchees(semaines, pere.NumeroCalendrier, duCalendrier);
  if (FilsSansSemaineDeSaQuinzaine(ACours, semaines * duCalendrier))
    AResultat = semaines * duCalendrier;
}

bool TRequetesCours::FilsSansSemaineDeSaQuinzaine(uint32_t APere, const TypeDomaine& ASemaines) {
  // Frequency 1 stands for the A weeks and 2 for the B weeks. If ASemaines holds A weeks alone, a
  // child of B weeks makes the answer true; children with another period never do.
  const TypeDomaine semainesA = ASemaines * FAnnee.GetDomaineFrequence(1);
  const TypeDomaine semainesB = ASemaines * FAnnee.GetDomaineFrequence(2);
  for (uint32_t fils : FCours.NumerosCoursFils(APere)) {
    const TypeGenrePeriode periode = FCours.Donnees(fils).Periode;
    if ((periode == SemaineA && semainesA.EstVide()) ||
        (periode == SemaineB && semainesB.EstVide()))
      return true;
  }
  return false;
}

// Stops at the first part whose generation mode is not in the list. Parts without a row are
// skipped.
bool TRequetesCours::FilsAvecPartieNonDedoublee(uint32_t APere, const TypeDomaine& ADomaine) {
  constexpr TEnsemble<TypeGenreGenerationAutomatiquePartie> kDedoublements{
      GAPDedoublement, GAPUnTiersDeuxTiers, GAPFillesGarcons, GAPDedoublementManuel};
  for (uint32_t fils : FCours.NumerosCoursFils(APere))
    for (uint32_t partie : FRelations.RessourcesDeCoursDeGenre(fils, PartieDivision, ADomaine))
      if (FParties.ArticleExiste(partie) &&
          !kDedoublements.Contient(FParties.Donnees(partie).GenerationAutomatique))
        return true;
  return false;
}

int32_t TRequetesCours::NombreSemainesDeCours(const TypeCours& ACours,
                                              const TypeDomaine& ADomaine) {
  // A placed course is counted on its actual weeks, with no halving.
  if (ACours.Etat == Impose || ACours.Etat == Pose)
    return FDomaines.NombreSemainesOuvertes(ACours.DomaineCours * ADomaine);
  const int32_t nombre = FDomaines.NombreSemainesOuvertes(ACours.DomainePotentiel * ADomaine);
  // A course not yet placed that does not run in both fortnights gets half the open weeks, rounded
  // up: 7 give 4, and 8 give 4 as well.
  return ACours.Periode == SemaineAB ? nombre : (nombre + 1) / 2;
}

std::vector<TypeDomaine> TRequetesCours::DomainesParRessources(uint32_t ACours,
                                                               const TypeDomaine& ADomaine) {
  if (!FCours.ArticleExiste(ACours)) return {};
  const TypeCours& cours = FCours.Donnees(ACours);
  // No split is made here, so the list holds exactly one set, which may be empty.
  if (cours.StatutCours != EnseignementNormal || !FCalendriers.ExisteCalendrier())
    return {ADomaine * cours.DomainePotentiel};
  // The set of resources is the key, so periods with the same resources share one week set. If
  // periods 1-4, 5-8 and 9-12 use X, Y and X, the list holds 1-4 with 9-12, and 5-8.
  TDomainePar<TypeSetGenreRessourceEtNumero> parRessources;
  for (uint32_t periode : FRelationsCalendrier.PeriodesDeCalendrier(cours.NumeroCalendrier, 0)) {
    if (!FPeriodes.ArticleExiste(periode)) continue;
    const TypeDomaine semaines = FPeriodes.Donnees(periode).DomainePeriode * ADomaine;
    if (semaines.EstVide()) continue;
    parRessources.AddDomaine(FRelations.EnsembleRessourcesDeCours(ACours, semaines), semaines);
  }
  return parRessources.ListeDomaines();
}

// A part contributes the class it belongs to, so the result mixes classes attached directly with
// those reached through parts.
TypeEnsembleCardinal TRequetesCours::ClassesConcernees(uint32_t ACours,
                                                       const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal classes;
  for (uint32_t classe :
       FRelations.RessourcesDeCoursDeGenre(ACours, TypeGenreRessource::Classe, ADomaine))
    classes.Add(classe);
  for (uint32_t partie : FRelations.RessourcesDeCoursDeGenre(ACours, PartieDivision, ADomaine))
    if (FParties.ArticleExiste(partie)) classes.Add(FParties.Donnees(partie).NumeroClasse);
  return classes;
}

TypeEnsembleCardinal TRequetesCours::SitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  bool AAvecSiteDuCours) {
  TypeEnsembleCardinal sites;
  if (!FCours.ArticleExiste(ACours)) return sites;
  const TypeCours& cours = FCours.Donnees(ACours);
  // Site 0 means no site and is left out, here and for rooms, so that it cannot pass for a second
  // site in SiteDeCours.
  if (AAvecSiteDuCours && cours.NumeroSite != 0) sites.Add(cours.NumeroSite);
  for (uint32_t salle :
       FRelations.RessourcesDeCoursDeGenre(ACours, Salle, ADomaine * cours.DomainePotentiel))
    if (FSalles.ArticleExiste(salle) && FSalles.Donnees(salle).NumeroSite != 0)
      sites.Add(FSalles.Donnees(salle).NumeroSite);
  return sites;
}

// The course's own site wins over those of its rooms, yet APlusieurs still reports a difference: a
// course on site 2 with a room on site 5 gives 2 and true. Without an own site, the first of the
// set is returned, or 0 if there is none.
uint32_t TRequetesCours::SiteDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                     bool& APlusieurs) {
  const TypeEnsembleCardinal sites = SitesDeCours(ACours, ADomaine, true);
  APlusieurs = sites.Count() > 1;
  const uint32_t propre = FCours.ArticleExiste(ACours) ? FCours.Donnees(ACours).NumeroSite : 0;
  if (propre != 0) return propre;
  return sites.Count() > 0 ? sites.GetVal(0) : 0;
}

// The flags add up instead of stopping at the first: a father course with one teacher and nothing
// else to report gives 0x01 | 0x02 = 0x03. CoursSansAnomalie relies on 0 meaning that no flag was
// raised.
uint32_t TRequetesCours::DiagnosticCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours cours;
  FCours.LireArticle(ACours, cours);
  uint32_t drapeaux = 0;
  if (cours.StatutCours != EnseignementNormal && cours.StatutCours != EnseignementPermanence)
    drapeaux |= kStatutNonEnseignement;
  if (MoinsDeDeuxProfesseurs(ACours, ADomaine)) drapeaux |= kMoinsDeDeuxProfesseurs;
  if (cours.Parente == CoursPere) drapeaux |= kCoursPere;
  if (cours.Parente == CoursFils) drapeaux |= kCoursFils;
  if (cours.ModeRepartition != TypeModeRepartition::Aucun) drapeaux |= kAvecModeRepartition;
  if (VarieDansDomaine(ACours, ADomaine * cours.DomainePotentiel, true))
    drapeaux |= kVarieDansDomaine;
  // Teacher relations are read without regard to ADomaine. A relation with the empty subject does
  // not count as a different one, and one mismatch is enough.
  for (uint32_t relation : FRelations.NumerosDeCoursEtGenre(ACours, Professeur)) {
    const uint32_t matiere = FRelations.Donnees(relation).NumeroMatiere;
    if (matiere != FMatieres.MatiereVide() && matiere != cours.NumeroMatiere) {
      drapeaux |= kMatiereDeProfesseur;
      break;
    }
  }
  return drapeaux;
}

// Looks for a member of the family, or a resource of a member, present in some of the weeks but
// not in others. Given a child, it starts again from the father and includes the siblings.
bool TRequetesCours::VarieDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                      bool AAvecSalles) {
  TypeCours cours;
  FCours.LireArticle(ACours, cours);
  if (ADomaine.EstVide() || cours.StatutCours != EnseignementNormal) return false;
  uint32_t tete = ACours;
  if (cours.Parente == CoursFils) tete = cours.NumeroCoursPere;
  std::vector<uint32_t> membres{tete};
  TypeCours premier;
  FCours.LireArticle(tete, premier);
  if (premier.Parente == CoursPere) {
    const std::vector<uint32_t> fils = FCours.NumerosCoursFils(tete);
    membres.insert(membres.end(), fils.begin(), fils.end());
  }
  for (uint32_t membre : membres) {
    TypeCours ligne;
    FCours.LireArticle(membre, ligne);
    const TypeDomaine semaines = ligne.DomainePotentiel * ADomaine;
    // Absence from all the weeks is not a variation, but partial presence is: over weeks 1-10, a
    // member running in 1-6 gives true.
    if (!semaines.EstVide() && semaines != ADomaine) return true;
    for (uint32_t relation : FRelations.NumerosDeCours(membre)) {
      const TypeRelationCoursRessource& lien = FRelations.Donnees(relation);
      if (lien.GenreRessource == Salle && !AAvecSalles) continue;
      // From here the member's weeks are either empty or equal to ADomaine, so a relation is
      // compared with the full set; for an absent member nothing is common and no relation counts.
      const TypeDomaine communes = lien.DomaineRelation * semaines;
      if (!communes.EstVide() && communes != semaines) return true;
    }
  }
  return false;
}

// The order of the tests decides the code when several faults exist: 1 not a father, 2 teachers
// lacking, 3 a child with another duration or period, 4 potential weeks different from ADomaine, 5
// a closed period touched.
int32_t TRequetesCours::AnomalieCoursPere(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours pere;
  FCours.LireArticle(ACours, pere);
  if (pere.Parente != CoursPere) return 1;
  const std::vector<uint32_t> fils = FCours.NumerosCoursFils(ACours);
  if (MoinsDeDeuxProfesseurs(ACours, ADomaine)) return 2;
  // The father needs two teachers in ADomaine, and each child at least one.
  for (uint32_t enfant : fils)
    if (FRelations.RessourcesDeCoursDeGenre(enfant, Professeur, ADomaine).Count() == 0) return 2;
  for (uint32_t enfant : fils) {
    TypeCours ligne;
    FCours.LireArticle(enfant, ligne);
    // Children of a SemaineQ father are expected in SemaineA; otherwise they must carry the
    // father's own period.
    const TypeGenrePeriode attendue = pere.Periode == SemaineQ ? SemaineA : pere.Periode;
    if (ligne.Duree != pere.Duree || ligne.Periode != attendue) return 3;
  }
  if (pere.DomainePotentiel != ADomaine) return 4;
  // The course given, not whichever row the course table last made current.
  const TypeDomaine cloturees =
      FDomaines.SemainesPeriodesCloturees(FCalendriers.Rang(pere.NumeroCalendrier));
  if (!cloturees.EstDisjoint(pere.DomainePotentiel)) return 5;
  return 0;
}

bool TRequetesCours::PeriodeDisponibleDansCalendrier(uint32_t ACours, uint32_t APeriode) {
  return FCours.ArticleExiste(ACours) && FRelationsCalendrier.ExistePourPeriodeEtCalendrier(
                                             APeriode, FCours.Donnees(ACours).NumeroCalendrier);
}

bool TRequetesCours::FilsIdentiques(uint32_t ACours) {
  if (!FCours.EstCoursPere(ACours)) return false;
  // The father's row is copied, so the comparison does not depend on the rows read in the loop.
  const TypeCours pere = FCours.Donnees(ACours);
  for (uint32_t enfant : FCours.NumerosCoursFils(ACours)) {
    const TypeCours& ligne = FCours.Donnees(enfant);
    // The child's period goes through PeriodeReelle, whereas AnomalieCoursPere compares the stored
    // one. A father without children reaches the end and gives true.
    if (ligne.Duree != pere.Duree || FCours.PeriodeReelle(ligne) != pere.Periode) return false;
  }
  return true;
}

}  // namespace calvane
