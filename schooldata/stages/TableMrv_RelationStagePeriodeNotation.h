#pragma once

// The grading periods an internship is assessed in.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiStage;
class TXiPeriodeNotation;

struct TypeRelationStagePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStagePeriodeNotation, (),
                      (Ident, NumeroStage, NumeroPeriodeNotation))
TReferences<
    TReference<&TypeRelationStagePeriodeNotation::NumeroStage, TXiStage>,
    TReference<&TypeRelationStagePeriodeNotation::NumeroPeriodeNotation, TXiPeriodeNotation>>
ReferencesArticle(const TypeRelationStagePeriodeNotation*);

class TXiRelationStagePeriodeNotation : public TXiMrv<TypeRelationStagePeriodeNotation> {
  CALVANE_CLASSE(TXiRelationStagePeriodeNotation, TXiMrv<TypeRelationStagePeriodeNotation>)

 public:
  static std::unique_ptr<TXiRelationStagePeriodeNotation> CreerDansBase(TBaseXi& ABase);
  TXiRelationStagePeriodeNotation(TXiStage& AStages, TXiPeriodeNotation& APeriodeNotations)
      : FStages(AStages), FPeriodeNotations(APeriodeNotations) {
    FIndexStage = CreerIndex(true, {"NumeroStage", "NumeroPeriodeNotation"});
    CreerIndex(false, {"NumeroPeriodeNotation"});
  }

  void DeclarerReferencements() override;

  bool EstStageDePeriodeNotation(uint32_t AStage, uint32_t APeriode) {
    TypeRelationStagePeriodeNotation cle;
    cle.NumeroStage = AStage;
    cle.NumeroPeriodeNotation = APeriode;
    return FIndexStage->ChercherNumero(cle, 2) != 0;
  }

 private:
  TXiStage& FStages;
  TXiPeriodeNotation& FPeriodeNotations;
  TIndex* FIndexStage;
};

}  // namespace calvane
