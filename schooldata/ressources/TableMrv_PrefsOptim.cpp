/*
 * Keeps the optimiser preferences reachable by resource: the constructor's unique index on kind
 * and number is the one PrefsDeRessource later searches.
 */
#include "schooldata/ressources/TableMrv_PrefsOptim.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPrefsOptim::TXiPrefsOptim() {
  // At most one row per resource.
  FIndexRessource = CreerIndex(true, {"GenreRessource", "NumeroRessource"});
}

void TXiPrefsOptim::DeclarerReferencements() {
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

uint32_t TXiPrefsOptim::PrefsDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
  TypePrefsOptim cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  return FIndexRessource->ChercherNumero(cle, 2);
}

void TXiPrefsOptim::InitialiserNouvelArticle(TypePrefsOptim& AArticle) const {
  AArticle = TypePrefsOptim{};
  // The struct's own default is 0 gaps, so the value is set after the reset, which would otherwise
  // wipe it.
  AArticle.NbTrous = 2;
}

}  // namespace calvane
