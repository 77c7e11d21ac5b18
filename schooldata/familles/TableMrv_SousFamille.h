#pragma once

// Sub-families of a family; names are unique within one family.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;
struct TypeSousFamille {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroFamille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSousFamille, (), (Ident, Nom, NumeroFamille))
TReferences<TReference<&TypeSousFamille::NumeroFamille, TXiFamille>> ReferencesArticle(
    const TypeSousFamille*);

class TXiSousFamille : public TXiMrv<TypeSousFamille> {
  CALVANE_CLASSE(TXiSousFamille, TXiMrv<TypeSousFamille>)

 public:
  // Keeps the families for its whole life.
  explicit TXiSousFamille(TXiFamille& AFamilles);
  static std::unique_ptr<TXiSousFamille> CreerDansBase(TBaseXi& ABase);

  void DeclarerReferencements() override;

  std::vector<uint32_t> SousFamillesDeFamille(uint32_t AFamille);
  // 0 when the sub-family is absent.
  uint32_t FamilleDeSousFamille(uint32_t ASousFamille) const;

 private:
  TXiFamille& FFamilles;
  TIndex* FIndexFamilleNom;
};

}  // namespace calvane
