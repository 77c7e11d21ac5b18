#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCoordonneesMemoire::TXiCoordonneesMemoire(TXiDepartement& ADepartements, TXiPays& APays,
                                             TXiVille& AVilles)
    : FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  FIndexDepartement = CreerIndex(false, {"NumeroDepartement"});
  FIndexPays = CreerIndex(false, {"NumeroPays"});
  FIndexVille = CreerIndex(false, {"NumeroVille"});
}

void TXiCoordonneesMemoire::DeclarerReferencements() {
  DeclarerReferencement("NumeroDepartement", &FDepartements, true);
  DeclarerReferencement("NumeroPays", &FPays, true);
  DeclarerReferencement("NumeroVille", &FVilles, true);
}

std::vector<uint32_t> TXiCoordonneesMemoire::CoordonneesDePays(uint32_t APays) {
  TypeCoordonnees cle;
  cle.NumeroPays = APays;
  return FIndexPays->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiCoordonneesMemoire::CoordonneesDeVille(uint32_t AVille) {
  TypeCoordonnees cle;
  cle.NumeroVille = AVille;
  return FIndexVille->NumerosPourCle(cle);
}

std::unique_ptr<TXiCoordonneesMemoire> TXiCoordonneesMemoire::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiCoordonneesMemoire>(TableDeBase<TXiDepartement>(ABase),
                                             TableDeBase<TXiPays>(ABase),
                                             TableDeBase<TXiVille>(ABase));
}

}  // namespace calvane
