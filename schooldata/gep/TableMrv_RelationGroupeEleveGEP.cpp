/*
 * Finds groups from a pupil and pupils from a group by searching the two indexes the constructor
 * builds, each led by the field it is asked about. CreerDansBase takes both referenced tables from
 * the base.
 */
#include "schooldata/gep/TableMrv_RelationGroupeEleveGEP.h"

#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationGroupeEleveGEP::TXiRelationGroupeEleveGEP(TXiEleveGEP& AEleveGEPs,
                                                     TXiGroupeGEP& AGroupeGEPs)
    : FEleveGEPs(AEleveGEPs), FGroupeGEPs(AGroupeGEPs) {
  // The same pair is indexed both ways round, so either end can lead a search and the other end
  // then orders the rows.
  FIndexEleveGEP = CreerIndex(true, {"NumeroEleveGEP", "NumeroGroupeGEP"});
  FIndexGroupeGEP = CreerIndex(false, {"NumeroGroupeGEP", "NumeroEleveGEP"});
}

void TXiRelationGroupeEleveGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleveGEP", &FEleveGEPs, false);
  DeclarerReferencement("NumeroGroupeGEP", &FGroupeGEPs, false);
}

std::vector<uint32_t> TXiRelationGroupeEleveGEP::GroupesDEleveGEP(uint32_t AEleveGEP) {
  TypeRelationGroupeEleveGEP cle;
  cle.NumeroEleveGEP = AEleveGEP;
  // The count 1 compares the pupil alone; the key's group stays 0 and takes no part.
  return FIndexEleveGEP->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationGroupeEleveGEP::ElevesDeGroupeGEP(uint32_t AGroupeGEP) {
  TypeRelationGroupeEleveGEP cle;
  cle.NumeroGroupeGEP = AGroupeGEP;
  return FIndexGroupeGEP->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationGroupeEleveGEP> TXiRelationGroupeEleveGEP::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationGroupeEleveGEP>(TableDeBase<TXiEleveGEP>(ABase),
                                                 TableDeBase<TXiGroupeGEP>(ABase));
}

}  // namespace calvane
