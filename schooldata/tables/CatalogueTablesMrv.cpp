/*
 * Gathers the tables of every domain into one catalogue, sorted by rank, and creates them in a
 * base in that order.
 */
#include "schooldata/tables/CatalogueTablesMrv.h"

#include <algorithm>

#include "schooldata/tables/DomainesTablesMrv.h"

namespace calvane {

void TCatalogueTablesMrv::CreerTables(TBaseXi& ABase) const {
  // Each table is added before the next creator runs, because a creator may look up earlier tables
  // in ABase.
  for (const auto& entree : FEntrees) ABase.AjouterTable(entree.Creer(ABase));
}

namespace {

TCatalogueTablesMrv ConstruireCatalogue() {
  TCatalogueTablesMrv catalogue;
  PourChaqueDomaineTablesMrv([&]<class Domaine>(std::type_identity<Domaine>) {
    EnregistrerTablesDomaine<Domaine>(catalogue);
  });
  // The base creates its tables by their rank, whatever the order of the domains above.
  std::vector<TEntreeCatalogueTables> entrees = catalogue.Entrees();
  // Entries of equal rank keep the order in which their domains registered them.
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const TEntreeCatalogueTables& A, const TEntreeCatalogueTables& B) {
                     return A.Rang < B.Rang;
                   });
  TCatalogueTablesMrv ordonne;
  for (auto& entree : entrees) ordonne.Enregistrer(std::move(entree));
  return ordonne;
}

}  // namespace

const TCatalogueTablesMrv& CatalogueTablesMrv() {
  // Built on the first call; the language makes concurrent first callers wait for it.
  static const TCatalogueTablesMrv catalogue = ConstruireCatalogue();
  return catalogue;
}

}  // namespace calvane
