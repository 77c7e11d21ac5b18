/*
 * Describes one past session as a row with a label, a kind and a year, and the table that stores
 * such rows. The row refers to its kind by number, and the table keeps the kinds table at hand to
 * declare that link.
 */
#pragma once

// The internship sessions of past years.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiTypeDeStage;

struct TypeSessionDeStageHistorique {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroTypeDeStage = 0;
  int32_t Annee = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSessionDeStageHistorique, (), (Ident, Libelle, NumeroTypeDeStage, Annee))
TReferences<TReference<&TypeSessionDeStageHistorique::NumeroTypeDeStage, TXiTypeDeStage>>
ReferencesArticle(const TypeSessionDeStageHistorique*);

class TXiSessionDeStageHistorique : public TXiMrv<TypeSessionDeStageHistorique> {
  CALVANE_CLASSE(TXiSessionDeStageHistorique, TXiMrv<TypeSessionDeStageHistorique>)

 public:
  static std::unique_ptr<TXiSessionDeStageHistorique> CreerDansBase(TBaseXi& ABase);
  explicit TXiSessionDeStageHistorique(TXiTypeDeStage& ATypeDeStages);

  void DeclarerReferencements() override;

  // Its school year; 0 when the row is missing.
  int32_t AnneeDeSession(uint32_t ASession) const {
    // The row is read after the existence test only; a row whose year is still the default also
    // gives 0.
    return ArticleExiste(ASession) ? Donnees(ASession).Annee : 0;
  }

 private:
  // Held by reference, not owned: the kinds table must outlive this one.
  TXiTypeDeStage& FTypeDeStages;
};

}  // namespace calvane
