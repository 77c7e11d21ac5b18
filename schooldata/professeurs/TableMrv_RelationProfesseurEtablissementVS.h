#pragma once

// The establishments whose school life each teacher takes part in.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiProfesseur;
class TXiEtablissement;

struct TypeRelationProfesseurEtablissementVS {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurEtablissementVS, (),
                      (Ident, NumeroProfesseur, NumeroEtablissement))
TReferences<
    TReference<&TypeRelationProfesseurEtablissementVS::NumeroProfesseur, TXiProfesseur>,
    TReference<&TypeRelationProfesseurEtablissementVS::NumeroEtablissement, TXiEtablissement>>
ReferencesArticle(const TypeRelationProfesseurEtablissementVS*);

class TXiRelationProfesseurEtablissementVS : public TXiMrv<TypeRelationProfesseurEtablissementVS> {
  CALVANE_CLASSE(TXiRelationProfesseurEtablissementVS,
                 TXiMrv<TypeRelationProfesseurEtablissementVS>)

 public:
  TXiRelationProfesseurEtablissementVS(TXiProfesseur& AProfesseurs,
                                       TXiEtablissement& AEtablissements)
      : FProfesseurs(AProfesseurs), FEtablissements(AEtablissements) {}

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
  TXiEtablissement& FEtablissements;
};

void EnregistrerTableMrv_RelationProfesseurEtablissementVS(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
