#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"

namespace calvane {

TXiIndisponibiliteConseil::TXiIndisponibiliteConseil(TXiConseilDeClasse& AConseils)
    : FConseils(AConseils) {
  FIndexConseil = CreerIndex(false, {"NumeroConseil", "PlaceDebut"});
}

void TXiIndisponibiliteConseil::DeclarerReferencements() {
  DeclarerReferencement("NumeroConseil", &FConseils, false);
}

std::vector<uint32_t> TXiIndisponibiliteConseil::IndisponibilitesDeConseil(
    uint32_t ANumeroConseil) {
  TypeIndisponibiliteConseil cle;
  cle.NumeroConseil = ANumeroConseil;
  return FIndexConseil->NumerosPourCle(cle, 1);
}

void EnregistrerTableMrv_IndisponibiliteConseil(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiIndisponibiliteConseil>([](TBaseXi& ABase) {
    return CreerPossede<TXiIndisponibiliteConseil>(TableDeBase<TXiConseilDeClasse>(ABase));
  });
}

}  // namespace calvane
