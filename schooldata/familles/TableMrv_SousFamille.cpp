#include "schooldata/familles/TableMrv_SousFamille.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::unique_ptr<TXiSousFamille> TXiSousFamille::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSousFamille>(TableDeBase<TXiFamille>(ABase));
}

TXiSousFamille::TXiSousFamille(TXiFamille& AFamilles) : FFamilles(AFamilles) {
  FIndexFamilleNom = CreerIndex(true, {"NumeroFamille", "Nom"});
}

void TXiSousFamille::DeclarerReferencements() {
  DeclarerReferencement("NumeroFamille", &FFamilles, false);
}

std::vector<uint32_t> TXiSousFamille::SousFamillesDeFamille(uint32_t AFamille) {
  TypeSousFamille cle;
  cle.NumeroFamille = AFamille;
  return FIndexFamilleNom->NumerosPourCle(cle, 1);
}

uint32_t TXiSousFamille::FamilleDeSousFamille(uint32_t ASousFamille) const {
  TypeSousFamille sousFamille;
  if (!LireArticleSiExistant(ASousFamille, sousFamille)) return 0;
  return sousFamille.NumeroFamille;
}

}  // namespace calvane
