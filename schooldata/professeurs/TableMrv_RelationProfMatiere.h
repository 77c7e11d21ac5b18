#pragma once

// The subjects each teacher teaches, the main one marked.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseur;
class TXiMatiere;

struct TypeRelationProfMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroMatiere = 0;
  bool MatierePrincipale = false;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfMatiere, (),
                      (Ident, NumeroProf, NumeroMatiere, MatierePrincipale, CreationManuelle))
TReferences<TReference<&TypeRelationProfMatiere::NumeroProf, TXiProfesseur>,
            TReference<&TypeRelationProfMatiere::NumeroMatiere, TXiMatiere>>
ReferencesArticle(const TypeRelationProfMatiere*);

class TXiRelationProfMatiere : public TXiMrv<TypeRelationProfMatiere> {
  CALVANE_CLASSE(TXiRelationProfMatiere, TXiMrv<TypeRelationProfMatiere>)

 public:
  TXiRelationProfMatiere(TXiProfesseur& AProfesseurs, TXiMatiere& AMatieres)
      : FProfesseurs(AProfesseurs), FMatieres(AMatieres) {}

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
  TXiMatiere& FMatieres;
};

void EnregistrerTableMrv_RelationProfMatiere(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
