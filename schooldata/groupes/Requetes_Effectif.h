#pragma once

// The headcount of a course: the headcounts entered on its groups, classes
// and parts or, where none is entered, their pupils, each pupil counted once.
// −1 when a headcount cannot be given. Holds no state.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"

namespace calvane {

class TRequetesEffectif : public TRequetesXi {
  CALVANE_CLASSE(TRequetesEffectif, TRequetesXi)

 public:
  static constexpr uint32_t kSansEffectif = 0xFFFFFFFF;

  // Keeps every reference for its whole life and owns none.
  TRequetesEffectif(TXiGroupe& AGroupes, TXiClasse& AClasses, TXiPartieDeClasse& AParties,
                    TXiRelationGroupeComposante& AComposantes,
                    TXiRelationCoursRessource& ARelations, TRequetesEleve& AEleves);

  // The headcount entered on a group, class or part (0 for a missing row);
  // kSansEffectif for the other kinds.
  uint32_t EffectifSaisi(TypeGenreRessource AGenre, uint32_t ANumero);
  // The entered headcount when there is one (added to ATotalSaisi), else the
  // pupils on ADate among those of the weeks, less those already in AEleves
  // (they are added to it). −1 for another kind or a GAEV part without an
  // entered headcount.
  int32_t EffectifDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                              const TypeDomaine& ADomaine, TDateTime ADate, uint32_t& ATotalSaisi,
                              TypeEnsembleCardinal& AEleves);
  // Over today's pupils; a class or part counted through a group, or a part
  // of a class on the course, is not counted again.
  int32_t EffectifDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // The same on a given date.
  int32_t EffectifDeCoursALaDate(uint32_t ACours, const TypeDomaine& ADomaine, TDateTime ADate);

 private:
  TXiGroupe& FGroupes;
  TXiClasse& FClasses;
  TXiPartieDeClasse& FParties;
  TXiRelationGroupeComposante& FComposantes;
  TXiRelationCoursRessource& FRelations;
  TRequetesEleve& FEleves;
};

}  // namespace calvane
