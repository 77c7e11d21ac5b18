#include "schooldata/groupes/TableMrv_GroupeGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiGroupeGEP::TXiGroupeGEP(TLiensTablesExterieures ALiens) : FLiens(std::move(ALiens)) {
  FIndexEtablissementNom = CreerIndex(true, {"NumeroEtablissementBase", "Nom"});
  FIndexContrat = CreerIndex(false, {"NumeroContrat"});
}

void TXiGroupeGEP::DeclarerReferencements() {
  DeclarerReferencementSiPresent(*this, "NumeroContrat", FLiens.Contrats, false);
  DeclarerReferencementSiPresent(*this, "NumeroEtablissementBase", FLiens.EtablissementsBase,
                                 false);
}

void TXiGroupeGEP::InitialiserNouvelArticle(TypeGroupeGEP& AArticle) const {
  TXiMrv<TypeGroupeGEP>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroEtablissementBase = FLiens.LireEtablissementPrincipal();
  AArticle.NumeroContrat = FLiens.LireContratVide();
}

std::vector<uint32_t> TXiGroupeGEP::GroupesGEPDeContrat(uint32_t ANumeroContrat) {
  TypeGroupeGEP cle;
  cle.NumeroContrat = ANumeroContrat;
  return FIndexContrat->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiGroupeGEP::GroupesGEPDEtablissementBase(
    uint32_t ANumeroEtablissementBase) {
  TypeGroupeGEP cle;
  cle.NumeroEtablissementBase = ANumeroEtablissementBase;
  return FIndexEtablissementNom->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiGroupeGEP> TXiGroupeGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiGroupeGEP>(LiensTablesExterieures(ABase));
}

}  // namespace calvane
