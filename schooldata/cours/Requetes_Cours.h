#pragma once

// Questions about one course through the calendar: how many weeks it runs,
// the week sets over which its resources stay the same, its classes and
// sites, and the consistency checks run on courses and father courses.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/Duree.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"

namespace calvane {

class TRequetesCours : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCours, TRequetesXi)

 public:
  // Flags of DiagnosticCours.
  static constexpr uint32_t kMoinsDeDeuxProfesseurs = 0x01;
  static constexpr uint32_t kCoursPere = 0x02;
  static constexpr uint32_t kCoursFils = 0x04;
  static constexpr uint32_t kAvecModeRepartition = 0x08;
  static constexpr uint32_t kVarieDansDomaine = 0x10;
  static constexpr uint32_t kMatiereDeProfesseur = 0x20;
  static constexpr uint32_t kStatutNonEnseignement = 0x40;

  // Keeps every reference for its whole life and owns none.
  TRequetesCours(TXiClasse& AClasses, TXiPartieDeClasse& AParties, TXiSalle& ASalles,
                 TXiRelationAlternancePeriodeCalendrierCalendrier& ARelationsCalendrier,
                 TXiCalendrier& ACalendriers, TXiPeriodeCalendrier& APeriodes,
                 TXiRelationCoursRessource& ARelations, TXiCours& ACours, TXiMatiere& AMatieres,
                 TParametresGrille& AGrille, TParametresAnnee& AAnnee, TRequetesDomaines& ADomaines,
                 TRequetesPlaces& APlaces);

  // The date (and time, at the start or the end of the course) of the course
  // in the week; 0 for week 0, a missing course or a week it does not run.
  TDateTime DateHeureDeCoursEnSemaine(uint32_t ACours, int32_t ASemaine, bool AAvecHeure,
                                      bool AAFin);
  TypeDuree DureeDeCours(uint32_t ACours) const;
  // The weeks between the dates, for a course on day AJour of the week; an
  // empty range gives every week.
  void DomaineEntreDates(const TypeIntervalDateTime& ADates, int32_t AJour, TypeDomaine& ADomaine);
  void DomaineDeCoursSelonDates(uint32_t ACours, const TypeIntervalDateTime& ADates,
                                TypeDomaine& ADomaine);
  // The course's weeks whose occurrence lies from ADebut to AFin.
  void DomaineCoursEntreInstants(uint32_t ACours, TDateTime ADebut, TDateTime AFin,
                                 TypeDomaine& ADomaine);
  void DomaineCoursDansIntervalles(uint32_t ACours, const TTableauIntervalDateTime& AIntervalles,
                                   TypeDomaine& ADomaine);
  // The weeks of the calendar's periods that the course may use within D.
  void DomaineCoursUtile(const TypeCours& ACours, const TypeDomaine& ADomaine,
                         TypeDomaine& AResultat, bool ASansPeriodesCloturees,
                         bool AEntierSiNonFractionnable);
  void DomaineCoursUtileDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                TypeDomaine& AResultat, bool ASansPeriodesCloturees,
                                bool AEntierSiNonFractionnable);
  // One of the classes of the course over the year belongs to the establishment.
  bool CoursDEtablissement(uint32_t ACours, uint32_t AEtablissement);
  // A teaching course that meets D and keeps weeks outside it.
  bool DepasseDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
  // Its weeks and those of its relations are whole periods of the calendar
  // (every week without calendar). Raises EExceptionArticleInexistant for a
  // missing course.
  bool CompatibleAvecCalendrier(uint32_t ACours, uint32_t ACalendrier);
  // For a child of a father of both fortnights: the father's weeks within D
  // and the fortnight periods of its calendar, when a child of one fortnight
  // finds none of its fortnight there; empty otherwise. Raises
  // EExceptionArticleInexistant for a missing course or father.
  void DomaineQuinzaineDeFils(uint32_t ACours, const TypeDomaine& ADomaine, TypeDomaine& AResultat);
  // For a father of both fortnights: its placed weeks within D and its
  // calendar's weeks, when a child of one fortnight finds none of its
  // fortnight there; empty otherwise. Raises EExceptionArticleInexistant for a
  // missing course.
  void DomaineChoixSemaineImpossible(uint32_t ACours, const TypeDomaine& ADomaine,
                                     TypeDomaine& AResultat);
  // One child has, in D, a class part not made by halving or thirds.
  bool FilsAvecPartieNonDedoublee(uint32_t APere, const TypeDomaine& ADomaine);

  // Placed: the open weeks of DomaineCours ∩ D; else of the potential weeks,
  // halved (rounded up) for a course of one fortnight.
  int32_t NombreSemainesDeCours(const TypeCours& ACours, const TypeDomaine& ADomaine);
  // One week set per distinct set of resources over the calendar's periods.
  std::vector<TypeDomaine> DomainesParRessources(uint32_t ACours, const TypeDomaine& ADomaine);
  TypeEnsembleCardinal ClassesConcernees(uint32_t ACours, const TypeDomaine& ADomaine);
  TypeEnsembleCardinal SitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                    bool AAvecSiteDuCours);
  uint32_t SiteDeCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& APlusieurs);

  // Raises EExceptionArticleInexistant for a missing course.
  uint32_t DiagnosticCours(uint32_t ACours, const TypeDomaine& ADomaine);
  bool CoursSansAnomalie(uint32_t ACours, const TypeDomaine& ADomaine) {
    return DiagnosticCours(ACours, ADomaine) == 0;
  }
  bool VarieDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSalles);
  // 0 for a sound father course, else the code of the first fault found.
  int32_t AnomalieCoursPere(uint32_t ACours, const TypeDomaine& ADomaine);
  bool PeriodeDisponibleDansCalendrier(uint32_t ACours, uint32_t APeriode);
  bool FilsIdentiques(uint32_t ACours);

 private:
  bool MoinsDeDeuxProfesseurs(uint32_t ACours, const TypeDomaine& ADomaine) {
    return FRelations.RessourcesDeCoursDeGenre(ACours, Professeur, ADomaine).Count() < 2;
  }
  bool CoursCompatibleAvecCalendrier(uint32_t ACours, uint32_t ACalendrier);
  // A child of A weeks without an A week among the weeks, or of B weeks without a B week.
  bool FilsSansSemaineDeSaQuinzaine(uint32_t APere, const TypeDomaine& ASemaines);

  TXiClasse& FClasses;
  TXiPartieDeClasse& FParties;
  TXiSalle& FSalles;
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelationsCalendrier;
  TXiCalendrier& FCalendriers;
  TXiPeriodeCalendrier& FPeriodes;
  TXiRelationCoursRessource& FRelations;
  TXiCours& FCours;
  TXiMatiere& FMatieres;
  TParametresGrille& FGrille;
  TParametresAnnee& FAnnee;
  TRequetesDomaines& FDomaines;
  TRequetesPlaces& FPlaces;
};

}  // namespace calvane
