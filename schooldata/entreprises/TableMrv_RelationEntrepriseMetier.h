/*
 * Defines the row that ties a company to a trade and the table class that searches such rows by
 * either number. The indexes and the reference declarations quote the row's field names as
 * strings, so a renamed field must be changed there too. CreerDansBase fetches both referenced
 * tables from the base before it makes this one.
 */
#pragma once

// The trades of the companies that take interns.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEntreprise;
class TXiMetier;

struct TypeRelationEntrepriseMetier {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroMetier = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEntrepriseMetier, (), (Ident, NumeroEntreprise, NumeroMetier))
TReferences<TReference<&TypeRelationEntrepriseMetier::NumeroEntreprise, TXiEntreprise>,
            TReference<&TypeRelationEntrepriseMetier::NumeroMetier, TXiMetier>>
ReferencesArticle(const TypeRelationEntrepriseMetier*);

class TXiRelationEntrepriseMetier : public TXiMrv<TypeRelationEntrepriseMetier> {
  CALVANE_CLASSE(TXiRelationEntrepriseMetier, TXiMrv<TypeRelationEntrepriseMetier>)

 public:
  static std::unique_ptr<TXiRelationEntrepriseMetier> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationEntrepriseMetier(TXiEntreprise& AEntreprises, TXiMetier& AMetiers);

  void DeclarerReferencements() override;

  // Gives the numbers of link rows, not of trades; MetiersDeLEntreprise turns them into trades.
  std::vector<uint32_t> NumerosDEntreprise(uint32_t AEntreprise);
  std::vector<uint32_t> NumerosDeMetier(uint32_t AMetier);
  // The trades of the company, in trade order.
  std::vector<uint32_t> MetiersDeLEntreprise(uint32_t AEntreprise);

 private:
  TXiEntreprise& FEntreprises;
  TXiMetier& FMetiers;
  // Set in the constructor body and used by the finders without a null test.
  TIndex* FIndexEntrepriseMetier;
  TIndex* FIndexMetier;
};

}  // namespace calvane
