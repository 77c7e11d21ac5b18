#pragma once

// The establishments offering each speciality.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiSpecialite;
class TXiEtablissement;

struct TypeRelationSpecialiteEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSpecialiteEtablissement, (),
                      (Ident, NumeroSpecialite, NumeroEtablissement))
TReferences<TReference<&TypeRelationSpecialiteEtablissement::NumeroSpecialite, TXiSpecialite>,
            TReference<&TypeRelationSpecialiteEtablissement::NumeroEtablissement, TXiEtablissement>>
ReferencesArticle(const TypeRelationSpecialiteEtablissement*);

class TXiRelationSpecialiteEtablissement : public TXiMrv<TypeRelationSpecialiteEtablissement> {
  CALVANE_CLASSE(TXiRelationSpecialiteEtablissement, TXiMrv<TypeRelationSpecialiteEtablissement>)

 public:
  TXiRelationSpecialiteEtablissement(TXiSpecialite& ASpecialites, TXiEtablissement& AEtablissements)
      : FSpecialites(ASpecialites), FEtablissements(AEtablissements) {}

  void DeclarerReferencements() override;

 private:
  TXiSpecialite& FSpecialites;
  TXiEtablissement& FEtablissements;
};

void EnregistrerTableMrv_RelationSpecialiteEtablissement(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
