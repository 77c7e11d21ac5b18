#pragma once

// What the course converters of an older base ask of the course services
// (course correction and cancellation), done on the loaded tables themselves:
// the correction services are not in this program yet. Each change is applied
// without the checks of a user's modification and recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"

namespace calvane {

class TServicesCoursLocaux {
 public:
  TServicesCoursLocaux(TXiCours* ACours, TXiAnnulationCours* AAnnulations,
                       TXiRelationCoursRessource* ARelations)
      : FCours(ACours), FAnnulations(AAnnulations), FRelations(ARelations) {}

  // Each raises EExceptionArticleInexistant for a row that does not exist.
  void DoModifierCours_Corr(uint32_t ANumeroCours, const TypeCours& AContenuCours);
  void DoModifierRelationCoursRessource_Corr(uint32_t ANumeroRelation,
                                             const TypeRelationCoursRessource& AContenuRelation);
  void SupprimerAnnulation(uint32_t ANumeroAnnulation);
  void ModifierDomaineAnnulation(uint32_t ANumeroAnnulation, const TypeDomaine& ADomaineEnleve,
                                 const TypeDomaine& ADomaineAjoute);

  // "operation number" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiCours* FCours;
  TXiAnnulationCours* FAnnulations;
  TXiRelationCoursRessource* FRelations;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
