#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationMetaMatiereEleve::TXiRelationMetaMatiereEleve(TXiMetaMatiere& AMetaMatieres,
                                                         TXiEleve& AEleves, TXiMatiere& AMatieres,
                                                         TXiService& AServices)
    : FMetaMatieres(AMetaMatieres), FEleves(AEleves), FMatieres(AMatieres), FServices(AServices) {
  FIndexMetaMatiereMatiereEleve =
      CreerIndex(true, {"NumeroMetaMatiere", "NumeroMatiere", "NumeroEleve"});
  FIndexMetaMatiereServiceEleve =
      CreerIndex(false, {"NumeroMetaMatiere", "NumeroService", "NumeroEleve"});
  FIndexEleve = CreerIndex(false, {"NumeroEleve"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
  FIndexService = CreerIndex(false, {"NumeroService"});
}

void TXiRelationMetaMatiereEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, false);
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, true);
  DeclarerReferencement("NumeroService", &FServices, true);
}

uint32_t TXiRelationMetaMatiereEleve::ChercherRelation(uint32_t AMetaMatiere, uint32_t AMatiere,
                                                       uint32_t AEleve) {
  TypeRelationMetaMatiereEleve cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  cle.NumeroMatiere = AMatiere;
  cle.NumeroEleve = AEleve;
  return FIndexMetaMatiereMatiereEleve->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::ListerParMetaMatiere(uint32_t AMetaMatiere) {
  TypeRelationMetaMatiereEleve cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiereServiceEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::ListerParEleve(uint32_t AEleve) {
  TypeRelationMetaMatiereEleve cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::ListerParMatiere(uint32_t AMatiere) {
  TypeRelationMetaMatiereEleve cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMetaMatiereEleve::ListerParMetaMatiereEtEleve(
    uint32_t AMetaMatiere, uint32_t AEleve) {
  // The pupil is the last field of the unique index: walk the meta-subject's part of it.
  TypeRelationMetaMatiereEleve cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  std::vector<uint32_t> relations;
  for (uint32_t numero : FIndexMetaMatiereMatiereEleve->NumerosPourCle(cle, 1))
    if (Donnees(numero).NumeroEleve == AEleve) relations.push_back(numero);
  return relations;
}

std::unique_ptr<TXiRelationMetaMatiereEleve> TXiRelationMetaMatiereEleve::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationMetaMatiereEleve>(
      TableDeBase<TXiMetaMatiere>(ABase), TableDeBase<TXiEleve>(ABase),
      TableDeBase<TXiMatiere>(ABase), TableDeBase<TXiService>(ABase));
}

}  // namespace calvane
