/*
 * Builds two indexes over the pupil-to-subject rows and answers searches with a key and the number
 * of leading index fields to compare. Keys are written as positional braces, so they rely on the
 * member order of TypeRelationMatiereEleveGEP.
 */
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"

#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationMatiereEleveGEP::TXiRelationMatiereEleveGEP(TXiEleveGEP& AEleveGEPs,
                                                       TXiMatiereGEP& AMatiereGEPs)
    : FEleveGEPs(AEleveGEPs), FMatiereGEPs(AMatiereGEPs) {
  FIndexEleve = CreerIndex(true, {"NumeroEleveGEP", "Rang", "NumeroMatiereGEP"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiereGEP"});
}

uint32_t TXiRelationMatiereEleveGEP::ChercherRelation(uint32_t ANumeroEleveGEP, uint32_t ARang,
                                                      uint32_t ANumeroMatiereGEP) {
  // The braces follow the members (Ident, Rang, pupil, subject), while the parameters come pupil
  // first. All four are uint32_t, so a swap would still build and look up the wrong row. The 3
  // covers the whole index.
  return FIndexEleve->ChercherNumero({0, ARang, ANumeroEleveGEP, ANumeroMatiereGEP}, 3);
}

std::vector<uint32_t> TXiRelationMatiereEleveGEP::NumerosDEleveGEP(uint32_t ANumeroEleveGEP) {
  // The 1 stops after the pupil, so the zero rank and subject are not compared.
  return FIndexEleve->NumerosPourCle({0, 0, ANumeroEleveGEP, 0}, 1);
}

std::vector<uint32_t> TXiRelationMatiereEleveGEP::NumerosDeMatiereGEP(uint32_t ANumeroMatiereGEP) {
  return FIndexMatiere->NumerosPourCle({0, 0, 0, ANumeroMatiereGEP}, 1);
}

void TXiRelationMatiereEleveGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleveGEP", &FEleveGEPs, false);
  DeclarerReferencement("NumeroMatiereGEP", &FMatiereGEPs, false);
}

std::unique_ptr<TXiRelationMatiereEleveGEP> TXiRelationMatiereEleveGEP::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationMatiereEleveGEP>(TableDeBase<TXiEleveGEP>(ABase),
                                                  TableDeBase<TXiMatiereGEP>(ABase));
}

}  // namespace calvane
