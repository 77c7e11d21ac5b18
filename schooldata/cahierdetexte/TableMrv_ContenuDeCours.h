#pragma once

// The contents of lessons written in the homework book, each in a category.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiCategorieCahierDeTexte;

struct TypeContenuDeCours {
  uint32_t Ident = 0;
  // A row of the homework-book categories, or 0.
  uint32_t NumeroCategorie = 0;
  std::string Titre;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeContenuDeCours, (), (Ident, NumeroCategorie, Titre, Libelle))
TReferences<TReference<&TypeContenuDeCours::NumeroCategorie, TXiCategorieCahierDeTexte, false>>
ReferencesArticle(const TypeContenuDeCours*);

class TXiContenuDeCours : public TXiMrv<TypeContenuDeCours> {
  CALVANE_CLASSE(TXiContenuDeCours, TXiMrv<TypeContenuDeCours>)

 public:
  static std::unique_ptr<TXiContenuDeCours> CreerDansBase(TBaseXi& ABase);
  explicit TXiContenuDeCours(TXiCategorieCahierDeTexte& ACategories);

  void DeclarerReferencements() override;

  // The contents of the category, in row order.
  std::vector<uint32_t> ContenusDeCategorie(uint32_t ACategorie);

 private:
  TXiCategorieCahierDeTexte& FCategories;
  TIndex* FIndexCategorie;
};

}  // namespace calvane
