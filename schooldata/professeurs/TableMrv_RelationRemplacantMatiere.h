#pragma once

// The subjects a substitute teacher can take over.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiMatiere;
class TXiProfesseur;

struct TypeRelationRemplacantMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroRemplacant = 0;
  uint32_t NumeroMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRemplacantMatiere, (), (Ident, NumeroRemplacant, NumeroMatiere))

class TXiRelationRemplacantMatiere : public TXiMrv<TypeRelationRemplacantMatiere> {
  CALVANE_CLASSE(TXiRelationRemplacantMatiere, TXiMrv<TypeRelationRemplacantMatiere>)

 public:
  TXiRelationRemplacantMatiere(TXiProfesseur& AProfesseurs, TXiMatiere& AMatieres)
      : FProfesseurs(AProfesseurs), FMatieres(AMatieres) {}

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
  TXiMatiere& FMatieres;
};

void EnregistrerTableMrv_RelationRemplacantMatiere(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
