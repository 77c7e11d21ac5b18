/*
 * Stores journeys between two sites and finds them by either end, through one index for each
 * direction of search.
 */
#include "schooldata/salles/TableMrv_TrajetSite.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiTrajetSite::TXiTrajetSite(TXiSite& ASites) : FSites(ASites) {
  // Unique per ordered pair: from site 1 to site 2 and from 2 to 1 are two different rows.
  FIndexSitesAB = CreerIndex(true, {"NumeroSiteA", "NumeroSiteB"});
  FIndexSitesBA = CreerIndex(false, {"NumeroSiteB", "NumeroSiteA"});
}

void TXiTrajetSite::DeclarerReferencements() {
  DeclarerReferencement("NumeroSiteA", &FSites, false);
  DeclarerReferencement("NumeroSiteB", &FSites, false);
}

std::vector<uint32_t> TXiTrajetSite::TrajetsDepuisSite(uint32_t ASite) {
  TypeTrajetSite cle;
  cle.NumeroSiteA = ASite;
  return FIndexSitesAB->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiTrajetSite::TrajetsVersSite(uint32_t ASite) {
  TypeTrajetSite cle;
  cle.NumeroSiteB = ASite;
  // Site B leads this index, so journeys are found without knowing where they start.
  return FIndexSitesBA->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiTrajetSite> TXiTrajetSite::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiTrajetSite>(TableDeBase<TXiSite>(ABase));
}

}  // namespace calvane
