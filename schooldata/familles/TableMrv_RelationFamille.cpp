#include "schooldata/familles/TableMrv_RelationFamille.h"

#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::unique_ptr<TXiRelationFamille> TXiRelationFamille::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationFamille>(TableDeBase<TXiFamille>(ABase),
                                          TableDeBase<TXiSousFamille>(ABase));
}

TXiRelationFamille::TXiRelationFamille(TXiFamille& AFamilles, TXiSousFamille& ASousFamilles)
    : FFamilles(AFamilles), FSousFamilles(ASousFamilles) {
  FIndexSousFamilleElement =
      CreerIndex(true, {"NumeroSousFamille", "NumeroElement", "GenreFamilleElement"});
  FIndexElementFamille =
      CreerIndex(false, {"NumeroElement", "GenreFamilleElement", "NumeroFamille"});
  FIndexElement = CreerIndex(false, {"NumeroElement", "GenreFamilleElement"});
  FIndexFamille = CreerIndex(false, {"NumeroFamille"});
}

void TXiRelationFamille::DeclarerReferencements() {
  DeclarerReferencement("NumeroFamille", &FFamilles, false);
  DeclarerReferencement("NumeroSousFamille", &FSousFamilles, false);
  DeclarerReferencementParGenre<TypeGenreFamille>(false, false, "GenreFamilleElement",
                                                  "NumeroElement");
}

std::vector<uint32_t> TXiRelationFamille::NumerosDElement(uint32_t ANumeroElement,
                                                          TypeGenreFamille AGenreFamilleElement) {
  TypeRelationFamille cle;
  cle.NumeroElement = ANumeroElement;
  cle.GenreFamilleElement = AGenreFamilleElement;
  return FIndexElement->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationFamille::NumerosDeFamille(uint32_t ANumeroFamille) {
  TypeRelationFamille cle;
  cle.NumeroFamille = ANumeroFamille;
  return FIndexFamille->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationFamille::NumerosDeSousFamille(uint32_t ANumeroSousFamille) {
  TypeRelationFamille cle;
  cle.NumeroSousFamille = ANumeroSousFamille;
  return FIndexSousFamilleElement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationFamille::NumerosDeFamilleEtGenre(
    uint32_t ANumeroFamille, TypeGenreFamille AGenreFamilleElement) const {
  std::vector<uint32_t> numeros;
  for (uint32_t numero : ListeNumeros()) {
    const TypeRelationFamille& relation = Donnees(numero);
    if (relation.NumeroFamille == ANumeroFamille &&
        relation.GenreFamilleElement == AGenreFamilleElement)
      numeros.push_back(numero);
  }
  return numeros;
}

}  // namespace calvane
