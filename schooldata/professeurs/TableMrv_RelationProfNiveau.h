#pragma once

// The levels each teacher teaches, with the most classes wanted of each.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseur;
class TXiNiveau;

struct TypeRelationProfNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroNiveau = 0;
  int32_t Ordre = 0;
  int32_t NombreMaxClasses = 0;
  int32_t NombreClasses = 0;
  TypeDuree DureeNiveau;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfNiveau, (),
                      (Ident, NumeroProf, NumeroNiveau, Ordre, NombreMaxClasses, NombreClasses,
                       DureeNiveau, CreationManuelle))

class TXiRelationProfNiveau : public TXiMrv<TypeRelationProfNiveau> {
  CALVANE_CLASSE(TXiRelationProfNiveau, TXiMrv<TypeRelationProfNiveau>)

 public:
  TXiRelationProfNiveau(TXiProfesseur& AProfesseurs, TXiNiveau& ANiveaux)
      : FProfesseurs(AProfesseurs), FNiveaux(ANiveaux) {}

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
  TXiNiveau& FNiveaux;
};

void EnregistrerTableMrv_RelationProfNiveau(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
