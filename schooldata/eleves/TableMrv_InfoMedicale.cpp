#include "schooldata/eleves/TableMrv_InfoMedicale.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiInfoMedicale::TXiInfoMedicale() {
  FIndexTypeLibelle = CreerIndex(true, {"TypeInfo", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiInfoMedicale::PredicatOrigine);
}

int32_t TXiInfoMedicale::PredicatOrigine(const TypeInfoMedicale& AInfo) const {
  return AInfo.OrigineCreation == OCIFM_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiInfoMedicale::InfoDOrigine(TypeOrigineCreationInfoMedicale AOrigine) {
  if (AOrigine == OCIFM_Utilisateur) return 0;
  TypeInfoMedicale cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

uint32_t TXiInfoMedicale::InfoDeTypeEtLibelle(TypeGenreInfoMedicale ATypeInfo,
                                              const std::string& ALibelle) {
  TypeInfoMedicale cle;
  cle.TypeInfo = ATypeInfo;
  cle.Libelle = ALibelle;
  return FIndexTypeLibelle->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiInfoMedicale::InfosMedicalesDeGenre(TypeGenreInfoMedicale ATypeInfo) {
  TypeInfoMedicale cle;
  cle.TypeInfo = ATypeInfo;
  return FIndexTypeLibelle->NumerosPourCle(cle, 1);
}

void TXiInfoMedicale::Vider() {
  TXiMrv<TypeInfoMedicale>::Vider();
  FProteges.clear();
}

}  // namespace calvane
