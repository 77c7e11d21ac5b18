/*
 * Keeps the table of intervention kinds and the label texts of the predefined ones. The origin
 * index holds the predefined rows alone, each origin once, and InterventionPredefinie searches it.
 * The labels come from the resource array, which has to be declared through
 * EnregistrerChainesTypeInterventionInfirmerie.
 */
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The order follows the enum from its second value, as the label is read at origin minus 1:
// OCTIII_Pre_Prolongee is 2 and gives entry 1, "Prolongée".
constexpr TChaineRessource kLibellesTypesInterventionInfirmerie[] = {
    {"TableMrv_TypeInterventionInfirmerie_SBreve", 95000, "Brève"},
    {"TableMrv_TypeInterventionInfirmerie_SProlongee", 95001, "Prolongée"},
    {"TableMrv_TypeInterventionInfirmerie_STemporaire", 95002, "Temporaire"},
};

}  // namespace

// Labels stay free of an index: the default-rows manager adds a predefined
// kind even beside a school's kind of the same label.
TXiTypeInterventionInfirmerie::TXiTypeInterventionInfirmerie() {
  FIndexOrigine =
      CreerIndexFiltre({"OrigineCreation"}, &TXiTypeInterventionInfirmerie::PredicatOrigine);
}

int32_t TXiTypeInterventionInfirmerie::PredicatOrigine(
    const TypeTypeInterventionInfirmerie& AType) const {
  return AType.OrigineCreation == OCTIII_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiTypeInterventionInfirmerie::InterventionPredefinie(uint8_t AOrigine) {
  // The raw byte is checked before the cast; 0 and anything above 3 give 0.
  if (AOrigine == OCTIII_Utilisateur || AOrigine > OCTIII_Pre_Temporaire) return 0;
  TypeTypeInterventionInfirmerie cle;
  cle.OrigineCreation = static_cast<TypeOrigineCreationTypeInterventionInfirmerie>(AOrigine);
  return FIndexOrigine->ChercherNumero(cle, 1);
}

std::string LibelleTypeInterventionInfirmerie(
    TypeOrigineCreationTypeInterventionInfirmerie AOrigine) {
  if (AOrigine == OCTIII_Utilisateur || AOrigine > OCTIII_Pre_Temporaire) return {};
  return ChaineRessource(kLibellesTypesInterventionInfirmerie[AOrigine - 1]);
}

void EnregistrerChainesTypeInterventionInfirmerie() {
  DeclarerChainesRessources(kLibellesTypesInterventionInfirmerie);
}

}  // namespace calvane
