/*
 * Declares the row record of the GEP groups and the table class over it, which finds groups by
 * contract or by base establishment. The record's two foreign columns are tied by type to the
 * tables they refer to, so a column and its target are stated together. Both lookups return row
 * numbers, not records.
 */
#pragma once

// Groups of the national school database, per base establishment and contract.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/LiensTablesExterieures.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TXiContrat;
class TXiEtablissementBase;

struct TypeGroupeGEP {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Effectif = 0;
  bool Traite = false;
  std::string ANFF;
  uint32_t NumeroEtablissementBase = 0;
  uint32_t NumeroContrat = 0;
};
// A field left out of this list is invisible to code that walks the struct through Boost.Describe,
// so a new field goes both here and in the struct.
BOOST_DESCRIBE_STRUCT(TypeGroupeGEP, (),
                      (Ident, Nom, Effectif, Traite, ANFF, NumeroEtablissementBase, NumeroContrat))
TReferences<TReference<&TypeGroupeGEP::NumeroEtablissementBase, TXiEtablissementBase>,
            TReference<&TypeGroupeGEP::NumeroContrat, TXiContrat>>
ReferencesArticle(const TypeGroupeGEP*);

class TXiGroupeGEP : public TXiMrv<TypeGroupeGEP> {
  CALVANE_CLASSE(TXiGroupeGEP, TXiMrv<TypeGroupeGEP>)

 public:
  static std::unique_ptr<TXiGroupeGEP> CreerDansBase(TBaseXi& ABase);
  explicit TXiGroupeGEP(TLiensTablesExterieures ALiens);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeGroupeGEP& AArticle) const override;

  std::vector<uint32_t> GroupesGEPDeContrat(uint32_t ANumeroContrat);
  // In name order.
  std::vector<uint32_t> GroupesGEPDEtablissementBase(uint32_t ANumeroEtablissementBase);

 private:
  TLiensTablesExterieures FLiens;
  TIndex* FIndexEtablissementNom;
  TIndex* FIndexContrat;
};

}  // namespace calvane
