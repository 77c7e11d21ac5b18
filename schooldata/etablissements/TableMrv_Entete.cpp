#include "schooldata/etablissements/TableMrv_Entete.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSPrincipal{"TableMrv_Entete_SPrincipal", 70500, "Principal"};

}  // namespace

std::string LibelleEntetePrincipal() {
  return ChaineRessource(kSPrincipal);
}

void EnregistrerChainesEntete() {
  static constexpr TChaineRessource kChaines[] = {kSPrincipal};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
