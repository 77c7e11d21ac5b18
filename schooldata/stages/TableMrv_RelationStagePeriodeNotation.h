#pragma once

// The grading periods an internship is assessed in.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiStage;
class TXiPeriodeNotation;

struct TypeRelationStagePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStagePeriodeNotation, (),
                      (Ident, NumeroStage, NumeroPeriodeNotation))

class TXiRelationStagePeriodeNotation : public TXiMrv<TypeRelationStagePeriodeNotation> {
  CALVANE_CLASSE(TXiRelationStagePeriodeNotation, TXiMrv<TypeRelationStagePeriodeNotation>)

 public:
  TXiRelationStagePeriodeNotation(TXiStage& AStages, TXiPeriodeNotation& APeriodeNotations)
      : FStages(AStages), FPeriodeNotations(APeriodeNotations) {}

  void DeclarerReferencements() override;

 private:
  TXiStage& FStages;
  TXiPeriodeNotation& FPeriodeNotations;
};

void EnregistrerTableMrv_RelationStagePeriodeNotation(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
