#pragma once

// The establishments offering an option of a speciality.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiRelationSpecialiteOption;
class TXiEtablissement;

struct TypeRelationOptionEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroRelationSpecialiteOption = 0;
  uint32_t NumeroEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationOptionEtablissement, (),
                      (Ident, NumeroRelationSpecialiteOption, NumeroEtablissement))
TReferences<TReference<&TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                       TXiRelationSpecialiteOption>,
            TReference<&TypeRelationOptionEtablissement::NumeroEtablissement, TXiEtablissement>>
ReferencesArticle(const TypeRelationOptionEtablissement*);

class TXiRelationOptionEtablissement : public TXiMrv<TypeRelationOptionEtablissement> {
  CALVANE_CLASSE(TXiRelationOptionEtablissement, TXiMrv<TypeRelationOptionEtablissement>)

 public:
  TXiRelationOptionEtablissement(TXiRelationSpecialiteOption& ARelationSpecialiteOptions,
                                 TXiEtablissement& AEtablissements)
      : FRelationSpecialiteOptions(ARelationSpecialiteOptions), FEtablissements(AEtablissements) {}

  void DeclarerReferencements() override;

 private:
  TXiRelationSpecialiteOption& FRelationSpecialiteOptions;
  TXiEtablissement& FEtablissements;
};

void EnregistrerTableMrv_RelationOptionEtablissement(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
