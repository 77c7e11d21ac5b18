#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"

#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationMatiereMEFGEP::TXiRelationMatiereMEFGEP(TXiMatiereGEP& AMatieres, TXiMEFGEP& AMEFs)
    : FMatieres(AMatieres), FMEFs(AMEFs) {
  FIndexMatiere = CreerIndex(true, {"NumeroMatiereGEP", "NumeroMEFGEP", "ModaliteDElection"});
  FIndexMEF = CreerIndex(false, {"NumeroMEFGEP"});
}

void TXiRelationMatiereMEFGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiereGEP", &FMatieres, false);
  DeclarerReferencement("NumeroMEFGEP", &FMEFs, false);
}

std::vector<uint32_t> TXiRelationMatiereMEFGEP::RelationsDeMatiereGEP(uint32_t AMatiere) {
  TypeRelationMatiereMEFGEP cle;
  cle.NumeroMatiereGEP = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMEFGEP::RelationsDeMEFGEP(uint32_t AMEF) {
  TypeRelationMatiereMEFGEP cle;
  cle.NumeroMEFGEP = AMEF;
  return FIndexMEF->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationMatiereMEFGEP::Relation(uint32_t AMatiere, uint32_t AMEF,
                                            TypeModaliteDElection AModalite) {
  TypeRelationMatiereMEFGEP cle;
  cle.NumeroMatiereGEP = AMatiere;
  cle.NumeroMEFGEP = AMEF;
  cle.ModaliteDElection = AModalite;
  return FIndexMatiere->ChercherNumero(cle, 3);
}

std::unique_ptr<TXiRelationMatiereMEFGEP> TXiRelationMatiereMEFGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationMatiereMEFGEP>(TableDeBase<TXiMatiereGEP>(ABase),
                                                TableDeBase<TXiMEFGEP>(ABase));
}

}  // namespace calvane
