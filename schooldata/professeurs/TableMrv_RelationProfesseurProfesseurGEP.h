#pragma once

// Each teacher's row in the national database's mirror, with the
// national identifier of the person.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseur;
class TXiProfesseurGEP;

struct TypeRelationProfesseurProfesseurGEP {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroProfesseurGEP = 0;
  std::string NumeroIndividuGEP;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurProfesseurGEP, (),
                      (Ident, NumeroProfesseur, NumeroProfesseurGEP, NumeroIndividuGEP))
TReferences<TReference<&TypeRelationProfesseurProfesseurGEP::NumeroProfesseur, TXiProfesseur>,
            TReference<&TypeRelationProfesseurProfesseurGEP::NumeroProfesseurGEP, TXiProfesseurGEP>>
ReferencesArticle(const TypeRelationProfesseurProfesseurGEP*);

class TXiRelationProfesseurProfesseurGEP : public TXiMrv<TypeRelationProfesseurProfesseurGEP> {
  CALVANE_CLASSE(TXiRelationProfesseurProfesseurGEP, TXiMrv<TypeRelationProfesseurProfesseurGEP>)

 public:
  TXiRelationProfesseurProfesseurGEP(TXiProfesseur& AProfesseurs, TXiProfesseurGEP& AProfesseurGEPs)
      : FProfesseurs(AProfesseurs), FProfesseurGEPs(AProfesseurGEPs) {}

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
  TXiProfesseurGEP& FProfesseurGEPs;
};

void EnregistrerTableMrv_RelationProfesseurProfesseurGEP(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
