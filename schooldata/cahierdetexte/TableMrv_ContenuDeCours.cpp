/*
 * Ties each lesson content to its category, through a declared reference and an index that lists
 * the contents of one category.
 */
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"

#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiContenuDeCours::TXiContenuDeCours(TXiCategorieCahierDeTexte& ACategories)
    : FCategories(ACategories) {
  FIndexCategorie = CreerIndex(false, {"NumeroCategorie"});
}

void TXiContenuDeCours::DeclarerReferencements() {
  // The last argument lets the number be 0, for a content without category.
  DeclarerReferencement("NumeroCategorie", &FCategories, true);
}

std::vector<uint32_t> TXiContenuDeCours::ContenusDeCategorie(uint32_t ACategorie) {
  TypeContenuDeCours cle;
  // Category 0 is not refused: it lists the contents that have no category.
  cle.NumeroCategorie = ACategorie;
  return FIndexCategorie->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiContenuDeCours> TXiContenuDeCours::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiContenuDeCours>(TableDeBase<TXiCategorieCahierDeTexte>(ABase));
}

}  // namespace calvane
