#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kLibellesTypesInterventionInfirmerie[] = {
    {"TableMrv_TypeInterventionInfirmerie_SBreve", 95000, "Brève"},
    {"TableMrv_TypeInterventionInfirmerie_SProlongee", 95001, "Prolongée"},
    {"TableMrv_TypeInterventionInfirmerie_STemporaire", 95002, "Temporaire"},
};

}  // namespace

std::string LibelleTypeInterventionInfirmerie(
    TypeOrigineCreationTypeInterventionInfirmerie AOrigine) {
  if (AOrigine == OCTIII_Utilisateur || AOrigine > OCTIII_Pre_Temporaire) return {};
  return ChaineRessource(kLibellesTypesInterventionInfirmerie[AOrigine - 1]);
}

void EnregistrerTableMrv_TypeInterventionInfirmerie(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiTypeInterventionInfirmerie>();
}

void EnregistrerChainesTypeInterventionInfirmerie() {
  DeclarerChainesRessources(kLibellesTypesInterventionInfirmerie);
}

}  // namespace calvane
