#pragma once

// Questions about one course through the calendar: how many weeks it runs,
// the week sets over which its resources stay the same, its classes and
// sites, and the consistency checks run on courses and father courses.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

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
                 TRequetesDomaines& ADomaines);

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

  TXiClasse& FClasses;
  TXiPartieDeClasse& FParties;
  TXiSalle& FSalles;
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelationsCalendrier;
  TXiCalendrier& FCalendriers;
  TXiPeriodeCalendrier& FPeriodes;
  TXiRelationCoursRessource& FRelations;
  TXiCours& FCours;
  TXiMatiere& FMatieres;
  TRequetesDomaines& FDomaines;
};

}  // namespace calvane
