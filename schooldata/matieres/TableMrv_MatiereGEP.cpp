#include "schooldata/matieres/TableMrv_MatiereGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMatiereGEP::TXiMatiereGEP(TXiEtablissementBase& AEtablissementsBase)
    : FEtablissementsBase(AEtablissementsBase) {
  FIndexEtablissementCode = CreerIndex(true, {"NumeroEtablissementBase", "Code"});
  FIndexEtablissementMatricule = CreerIndex(true, {"NumeroEtablissementBase", "Matricule"});
  FIndexLibelleLong = CreerIndex(false, {"LibelleLong"});
  FIndexLibelle = CreerIndex(false, {"Libelle"});
}

void TXiMatiereGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroEtablissementBase", &FEtablissementsBase, false);
}

void TXiMatiereGEP::InitialiserNouvelArticle(TypeMatiereGEP& AArticle) const {
  TXiMrv<TypeMatiereGEP>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroEtablissementBase = FEtablissementsBase.EtablissementPrincipal();
}

uint32_t TXiMatiereGEP::MatiereGEPDeCode(uint32_t ANumeroEtablissement, const std::string& ACode) {
  TypeMatiereGEP cle;
  cle.NumeroEtablissementBase = ANumeroEtablissement;
  cle.Code = ACode;
  return FIndexEtablissementCode->ChercherNumero(cle);
}

std::vector<uint32_t> TXiMatiereGEP::MatieresGEPDEtablissement(uint32_t ANumeroEtablissement) {
  TypeMatiereGEP cle;
  cle.NumeroEtablissementBase = ANumeroEtablissement;
  return FIndexEtablissementMatricule->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiMatiereGEP> TXiMatiereGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMatiereGEP>(TableDeBase<TXiEtablissementBase>(ABase));
}

}  // namespace calvane
