#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationMatiereMatiereGEP::TXiRelationMatiereMatiereGEP(TXiMatiere& AMatieres,
                                                           TXiMatiereGEP& AMatieresGEP)
    : FMatieres(AMatieres), FMatieresGEP(AMatieresGEP) {
  FIndexMatiere = CreerIndex(true, {"NumeroMatiere", "NumeroMatiereGEP"});
  FIndexMatiereGEP = CreerIndex(true, {"NumeroMatiereGEP", "NumeroMatiere"});
}

void TXiRelationMatiereMatiereGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroMatiereGEP", &FMatieresGEP, true);
}

uint32_t TXiRelationMatiereMatiereGEP::Relation(uint32_t ANumeroMatiere,
                                                uint32_t ANumeroMatiereGEP) {
  TypeRelationMatiereMatiereGEP cle;
  cle.NumeroMatiere = ANumeroMatiere;
  cle.NumeroMatiereGEP = ANumeroMatiereGEP;
  return FIndexMatiere->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationMatiereMatiereGEP::RelationsDeMatiere(uint32_t ANumeroMatiere) {
  TypeRelationMatiereMatiereGEP cle;
  cle.NumeroMatiere = ANumeroMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMatiereGEP::RelationsDeMatiereGEP(
    uint32_t ANumeroMatiereGEP) {
  TypeRelationMatiereMatiereGEP cle;
  cle.NumeroMatiereGEP = ANumeroMatiereGEP;
  return FIndexMatiereGEP->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMatiereGEP::MatieresGEPDeMatiere(uint32_t ANumeroMatiere) {
  std::vector<uint32_t> matieresGEP;
  for (uint32_t relation : RelationsDeMatiere(ANumeroMatiere))
    matieresGEP.push_back(Donnees(relation).NumeroMatiereGEP);
  return matieresGEP;
}

uint32_t TXiRelationMatiereMatiereGEP::MatiereGEPDEtablissement(uint32_t ANumeroMatiere,
                                                                uint32_t ANumeroEtablissement) {
  for (uint32_t matiereGEP : MatieresGEPDeMatiere(ANumeroMatiere)) {
    if (matiereGEP == 0) continue;
    TypeMatiereGEP ligne;
    FMatieresGEP.LireArticle(matiereGEP, ligne);
    if (ligne.NumeroEtablissementBase == ANumeroEtablissement) return matiereGEP;
  }
  return 0;
}

uint32_t TXiRelationMatiereMatiereGEP::RelationDEtablissement(uint32_t ANumeroMatiere,
                                                              uint32_t ANumeroEtablissement) {
  const uint32_t matiereGEP = MatiereGEPDEtablissement(ANumeroMatiere, ANumeroEtablissement);
  if (matiereGEP == 0) return 0;
  return Relation(ANumeroMatiere, matiereGEP);
}

std::unique_ptr<TXiRelationMatiereMatiereGEP> TXiRelationMatiereMatiereGEP::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationMatiereMatiereGEP>(TableDeBase<TXiMatiere>(ABase),
                                                    TableDeBase<TXiMatiereGEP>(ABase));
}

}  // namespace calvane
