#pragma once

// The internship sessions, each of one kind of internship.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiTypeDeStage;

struct TypeSessionDeStage {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroTypeDeStage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSessionDeStage, (), (Ident, Libelle, NumeroTypeDeStage))
TReferences<TReference<&TypeSessionDeStage::NumeroTypeDeStage, TXiTypeDeStage>> ReferencesArticle(
    const TypeSessionDeStage*);

class TXiSessionDeStage : public TXiMrv<TypeSessionDeStage> {
  CALVANE_CLASSE(TXiSessionDeStage, TXiMrv<TypeSessionDeStage>)

 public:
  static std::unique_ptr<TXiSessionDeStage> CreerDansBase(TBaseXi& ABase);
  explicit TXiSessionDeStage(TXiTypeDeStage& ATypeDeStages);

  void DeclarerReferencements() override;
  // Of the type table's default kind.
  void InitialiserNouvelArticle(TypeSessionDeStage& AArticle) const override;

  // The sessions of the kind, by label.
  std::vector<uint32_t> SessionsDeTypeDeStage(uint32_t AType);
  uint32_t TypeDeStageParDefaut() const;

 private:
  TXiTypeDeStage& FTypeDeStages;
  TIndex* FIndexType;
};

}  // namespace calvane
