#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEtablissementLV1::TXiRelationEtablissementLV1(TXiEtablissement& AEtablissements,
                                                         TXiLV1& ALV1s)
    : FEtablissements(AEtablissements), FLV1s(ALV1s) {
  FIndexEtablissementLV1 = CreerIndex(true, {"NumeroEtablissement", "NumeroLV1"});
  FIndexLV1 = CreerIndex(false, {"NumeroLV1", "NumeroEtablissement"});
}

void TXiRelationEtablissementLV1::DeclarerReferencements() {
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
  DeclarerReferencement("NumeroLV1", &FLV1s, false);
}

std::vector<uint32_t> TXiRelationEtablissementLV1::NumerosDEtablissement(uint32_t AEtablissement) {
  TypeRelationEtablissementLV1 cle;
  cle.NumeroEtablissement = AEtablissement;
  return FIndexEtablissementLV1->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEtablissementLV1::NumerosDeLV1(uint32_t ALV1) {
  TypeRelationEtablissementLV1 cle;
  cle.NumeroLV1 = ALV1;
  return FIndexLV1->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEtablissementLV1::LV1DEtablissement(uint32_t AEtablissement) {
  std::vector<uint32_t> langues;
  for (uint32_t numero : NumerosDEtablissement(AEtablissement))
    langues.push_back(Donnees(numero).NumeroLV1);
  return langues;
}

std::unique_ptr<TXiRelationEtablissementLV1> TXiRelationEtablissementLV1::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationEtablissementLV1>(TableDeBase<TXiEtablissement>(ABase),
                                                   TableDeBase<TXiLV1>(ABase));
}

}  // namespace calvane
