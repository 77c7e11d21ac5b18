#include "schooldata/etablissements/TableMrv_EtablissementBase.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiEtablissementBase::TXiEtablissementBase(TXiEntete& AEntetes, TXiEtablissement& AEtablissements)
    : FEntetes(AEntetes), FEtablissements(AEtablissements) {
  FIndexRang = CreerIndexFiltre({"Rang"}, &TXiEtablissementBase::PredicatIndex);
  FIndexEntete = CreerIndex(false, {"NumeroEnteteParDefaut"});
  FIndexEtablissement = CreerIndex(false, {"NumeroEtablissement"});
}

void TXiEtablissementBase::DeclarerReferencements() {
  DeclarerReferencement("NumeroEnteteParDefaut", &FEntetes, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

int32_t TXiEtablissementBase::PredicatIndex(const TypeEtablissementBase& AEtablissement) const {
  return AEtablissement.Rang == Et_Principal ? modeUnique : modeNonUnique;
}

void TXiEtablissementBase::InitialiserNouvelArticle(TypeEtablissementBase& AArticle) const {
  TXiMrv<TypeEtablissementBase>::InitialiserNouvelArticle(AArticle);
  AArticle.Sensible = false;
  AArticle.OrigineConstruction = OC_NouvelleBase;
  AArticle.NumeroEnteteParDefaut = FEntetes.EntetePrincipal();
}

bool TXiEtablissementBase::ArticleSupprimable(uint32_t ANumero) {
  return ANumero != EtablissementPrincipal();
}

uint32_t TXiEtablissementBase::EtablissementDeRang(TypeRangEtablissement ARang) {
  TypeEtablissementBase cle;
  cle.Rang = ARang;
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexRang->ChercherNumero(cle);
}

std::vector<uint32_t> TXiEtablissementBase::EtablissementsDeEntete(uint32_t ANumeroEntete) {
  TypeEtablissementBase cle;
  cle.NumeroEnteteParDefaut = ANumeroEntete;
  return FIndexEntete->NumerosPourCle(cle);
}

std::unique_ptr<TXiEtablissementBase> TXiEtablissementBase::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiEtablissementBase>(TableDeBase<TXiEntete>(ABase),
                                            TableDeBase<TXiEtablissement>(ABase));
}

}  // namespace calvane
