/*
 * Builds the item table over its teachings table and declares the link between the two.
 */
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"

#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiItemLivretScolaire::TXiItemLivretScolaire(TXiEnseignementLivretScolaire& AEnseignements)
    : FEnseignements(AEnseignements) {
  // Unique, so a teaching holds no two items of the same rank; the teaching comes first so that it
  // can serve alone as a prefix.
  FIndexEnseignementRang = CreerIndex(true, {"NumeroEnseignementLivretScolaire", "RangAffichage"});
}

void TXiItemLivretScolaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroEnseignementLivretScolaire", &FEnseignements, false);
}

std::unique_ptr<TXiItemLivretScolaire> TXiItemLivretScolaire::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiItemLivretScolaire>(TableDeBase<TXiEnseignementLivretScolaire>(ABase));
}

}  // namespace calvane
