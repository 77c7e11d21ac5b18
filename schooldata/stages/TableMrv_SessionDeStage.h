#pragma once

// The internship sessions, each of one kind of internship.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiTypeDeStage;

struct TypeSessionDeStage {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroTypeDeStage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSessionDeStage, (), (Ident, Libelle, NumeroTypeDeStage))

class TXiSessionDeStage : public TXiMrv<TypeSessionDeStage> {
  CALVANE_CLASSE(TXiSessionDeStage, TXiMrv<TypeSessionDeStage>)

 public:
  explicit TXiSessionDeStage(TXiTypeDeStage& ATypeDeStages) : FTypeDeStages(ATypeDeStages) {}

  void DeclarerReferencements() override;

 private:
  TXiTypeDeStage& FTypeDeStages;
};

void EnregistrerTableMrv_SessionDeStage(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
