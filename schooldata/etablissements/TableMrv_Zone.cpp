#include "schooldata/etablissements/TableMrv_Zone.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiZone::TXiZone() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrdre = CreerIndex(false, {"Ordre", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiZone::PredicatIndex);
}

int32_t TXiZone::PredicatIndex(const TypeZone& AZone) const {
  return AZone.OrigineCreation == OCZ_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiZone::ArticleSupprimable(uint32_t ANumero) {
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation == OCZ_Utilisateur;
}

}  // namespace calvane
