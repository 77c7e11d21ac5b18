/*
 * Builds the two indexes of the regimes and tests a meal against the bits of GenreRegime.
 */
#include "schooldata/eleves/TableMrv_RegimeEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRegimeEleve::TXiRegimeEleve() {
  FIndexLibelleLong = CreerIndex(true, {"LibelleLong"});
  FIndexCodeSconet = CreerIndex(false, {"CodeSconet"});
}

bool TXiRegimeEleve::ARepas(uint32_t ANumero, TypeGenreRepasEleve ARepas) const {
  // The existence test must stay first: Donnees is read only for a regime that exists. Inside this
  // body ARepas is the parameter, not the method.
  return ArticleExiste(ANumero) && (Donnees(ANumero).GenreRegime & RepasDe(ARepas)) != 0;
}

}  // namespace calvane
