#pragma once

// Whether a course is a personalised-support course: one whose pupil
// resources are all GAEV parts or groups, whose pupils may change from one
// week to the next. Holds no state.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"

namespace calvane {

// 0 every pupil resource is GAEV, 1 none is, 2 no group nor part, 3 mixed.
enum TypeEtatGAEV : uint8_t { eGAEV_Tous, eGAEV_Aucun, eGAEV_Neutre, eGAEV_Mixte };

class TRequetesGAEV : public TRequetesXi {
  CALVANE_CLASSE(TRequetesGAEV, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesGAEV(TXiCours& ACours, TXiPartieDeClasse& AParties,
                TXiRelationCoursRessource& ARelations, TRequetesEleve& AEleves)
      : FCours(ACours), FParties(AParties), FRelations(ARelations), FEleves(AEleves) {}

  static TypeEtatGAEV CombinerEtatsGAEV(TypeEtatGAEV AEtat1, TypeEtatGAEV AEtat2);

  bool EstRessourceGAEV(TypeGenreRessource AGenre, uint32_t ANumero);
  // A father course: with AMode 2 the combination of its children's states,
  // with AMode 1 its own, otherwise neutral. APartitions receives the
  // partitions of the GAEV parts met.
  TypeEtatGAEV EtatGAEVCours(uint32_t ACours, uint8_t AMode, TypeEnsembleCardinal& APartitions);
  bool EstCoursGAEV(uint32_t ACours, bool APereSeul);

 private:
  TypeEtatGAEV EtatPropre(uint32_t ACours, TypeEnsembleCardinal& APartitions);

  TXiCours& FCours;
  TXiPartieDeClasse& FParties;
  TXiRelationCoursRessource& FRelations;
  TRequetesEleve& FEleves;
};

}  // namespace calvane
