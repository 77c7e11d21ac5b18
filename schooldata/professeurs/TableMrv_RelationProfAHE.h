#pragma once

// The hours of each additional duty that a teacher holds.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseur;

struct TypeRelationProfAHE {
  uint32_t Ident = 0;
  // A row of the additional-duty table, which this program does not hold yet.
  uint32_t NumeroAHE = 0;
  uint32_t NumeroProfesseur = 0;
  TypeDuree DureeAHE;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfAHE, (), (Ident, NumeroAHE, NumeroProfesseur, DureeAHE))

class TXiRelationProfAHE : public TXiMrv<TypeRelationProfAHE> {
  CALVANE_CLASSE(TXiRelationProfAHE, TXiMrv<TypeRelationProfAHE>)

 public:
  explicit TXiRelationProfAHE(TXiProfesseur& AProfesseurs) : FProfesseurs(AProfesseurs) {}

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
};

void EnregistrerTableMrv_RelationProfAHE(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
