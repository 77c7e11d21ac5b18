#pragma once

// The options of each speciality.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiSpecialite;
class TXiOption;

struct TypeRelationSpecialiteOption {
  uint32_t Ident = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroOption = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSpecialiteOption, (), (Ident, NumeroSpecialite, NumeroOption))
TReferences<TReference<&TypeRelationSpecialiteOption::NumeroSpecialite, TXiSpecialite>,
            TReference<&TypeRelationSpecialiteOption::NumeroOption, TXiOption>>
ReferencesArticle(const TypeRelationSpecialiteOption*);

class TXiRelationSpecialiteOption : public TXiMrv<TypeRelationSpecialiteOption> {
  CALVANE_CLASSE(TXiRelationSpecialiteOption, TXiMrv<TypeRelationSpecialiteOption>)

 public:
  TXiRelationSpecialiteOption(TXiSpecialite& ASpecialites, TXiOption& AOptions)
      : FSpecialites(ASpecialites), FOptions(AOptions) {}

  void DeclarerReferencements() override;

 private:
  TXiSpecialite& FSpecialites;
  TXiOption& FOptions;
};

void EnregistrerTableMrv_RelationSpecialiteOption(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
