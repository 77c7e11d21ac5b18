#pragma once

// Forecast teachers grouped under a father forecast teacher.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseurPrevisionnel;

struct TypeRelationProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurPrevisionnel, (), (Ident, NumeroPere, NumeroFils))

class TXiRelationProfesseurPrevisionnel : public TXiMrv<TypeRelationProfesseurPrevisionnel> {
  CALVANE_CLASSE(TXiRelationProfesseurPrevisionnel, TXiMrv<TypeRelationProfesseurPrevisionnel>)

 public:
  explicit TXiRelationProfesseurPrevisionnel(TXiProfesseurPrevisionnel& AProfesseurPrevisionnels)
      : FProfesseurPrevisionnels(AProfesseurPrevisionnels) {}

  void DeclarerReferencements() override;

 private:
  TXiProfesseurPrevisionnel& FProfesseurPrevisionnels;
};

void EnregistrerTableMrv_RelationProfesseurPrevisionnel(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
