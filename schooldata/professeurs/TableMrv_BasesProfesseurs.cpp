#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiBasesProfesseurs::TXiBasesProfesseurs(TXiProfesseur& AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndexCle = CreerIndex(
      true, {"NumeroProfesseur", "NoGeneration", "InfosRecuperees[ExportBaseProfesseur].Date"});
  FIndexDernierImport =
      CreerIndex(false, {"NumeroProfesseur", "!InfosRecuperees[ImportBaseProfesseur].Date"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiBasesProfesseurs::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

std::vector<uint32_t> TXiBasesProfesseurs::BasesDeProfesseur(uint32_t ANumeroProfesseur) {
  TypeBasesProfesseurs cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiBasesProfesseurs> TXiBasesProfesseurs::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiBasesProfesseurs>(TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
