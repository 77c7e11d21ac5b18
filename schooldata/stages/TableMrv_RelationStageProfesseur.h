#pragma once

// The teachers following each internship, in their order of rank, with
// their assessment.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiStage;
class TXiProfesseur;

struct TypeRelationStageProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroProfesseur = 0;
  int32_t OrdreHierarchique = 0;
  std::string Appreciation;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStageProfesseur, (),
                      (Ident, NumeroStage, NumeroProfesseur, OrdreHierarchique, Appreciation))

class TXiRelationStageProfesseur : public TXiMrv<TypeRelationStageProfesseur> {
  CALVANE_CLASSE(TXiRelationStageProfesseur, TXiMrv<TypeRelationStageProfesseur>)

 public:
  TXiRelationStageProfesseur(TXiStage& AStages, TXiProfesseur& AProfesseurs)
      : FStages(AStages), FProfesseurs(AProfesseurs) {}

  void DeclarerReferencements() override;

 private:
  TXiStage& FStages;
  TXiProfesseur& FProfesseurs;
};

void EnregistrerTableMrv_RelationStageProfesseur(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
