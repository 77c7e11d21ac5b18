#pragma once

// The periods of each internship: a first and a last day.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiStage;

struct TypeDatesStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDatesStage, (), (Ident, NumeroStage, DateDebut, DateFin))
TReferences<TReference<&TypeDatesStage::NumeroStage, TXiStage>> ReferencesArticle(
    const TypeDatesStage*);

class TXiDatesStage : public TXiMrv<TypeDatesStage> {
  CALVANE_CLASSE(TXiDatesStage, TXiMrv<TypeDatesStage>)

 public:
  static std::unique_ptr<TXiDatesStage> CreerDansBase(TBaseXi& ABase);
  explicit TXiDatesStage(TXiStage& AStages);

  void DeclarerReferencements() override;

  // The internship's periods, the latest-ending first.
  std::vector<uint32_t> DatesDeStage(uint32_t AStage);
  // Every period of the base by increasing first day.
  std::vector<uint32_t> DatesParDebut();
  // The period that ends last; 0 without any.
  uint32_t DerniereDateDeStage(uint32_t AStage);
  // The periods, latest-ending first, that end on a later day than ADate.
  std::vector<uint32_t> DatesDeStageFinissantApres(uint32_t AStage, TDateTime ADate);
  // The periods as intervals, by increasing first day.
  TTableauIntervalDateTime IntervallesDeStage(uint32_t AStage);

 private:
  TXiStage& FStages;
  TIndex* FIndexStage;
  TIndex* FIndexFin;
  TIndex* FIndexDebut;
};

}  // namespace calvane
