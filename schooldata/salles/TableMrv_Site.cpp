/*
 * Indexes the sites by unique name, and by origin for the preset main site alone, and forgets the
 * main site's number when emptied.
 */
#include "schooldata/salles/TableMrv_Site.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSite::TXiSite() {
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiSite::PredicatIndex);
}

int32_t TXiSite::PredicatIndex(const TypeSite& ASite) const {
  // User sites stay out of this index, so many of them can share the same origin.
  return ASite.OrigineCreation == OCS_Pre_Principal ? modeUnique : modeNonIndexe;
}

void TXiSite::Vider() {
  TXiMrv<TypeSite>::Vider();
  FSitePrincipal = 0;
}

}  // namespace calvane
