/*
 * Links timetable courses to teaching services and reads the links from either side. Two indexes
 * hold the same two columns in opposite order, because a search on the leading part of a key works
 * only for the column that comes first.
 */
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationCoursServiceGEP::TXiRelationCoursServiceGEP(TXiCours& ACours, TXiServiceGEP& AServices)
    : FCours(ACours), FServices(AServices) {
  FIndexCours = CreerIndex(true, {"NumeroCoursZav", "NumeroServiceGEP"});
  FIndexService = CreerIndex(false, {"NumeroServiceGEP", "NumeroCoursZav"});
}

void TXiRelationCoursServiceGEP::DeclarerReferencements() {
  // Both ends are declared with false: a link row is there to join a course and a service.
  DeclarerReferencement("NumeroCoursZav", &FCours, false);
  DeclarerReferencement("NumeroServiceGEP", &FServices, false);
}

std::vector<uint32_t> TXiRelationCoursServiceGEP::RelationsDeCours(uint32_t ACours) {
  TypeRelationCoursServiceGEP cle;
  cle.NumeroCoursZav = ACours;
  // The 1 limits the comparison to NumeroCoursZav. For course 4 with services 8 and 9, both rows
  // match; comparing two columns would look for service 0.
  return FIndexCours->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationCoursServiceGEP::RelationsDeServiceGEP(uint32_t AService) {
  TypeRelationCoursServiceGEP cle;
  cle.NumeroServiceGEP = AService;
  // The same partial search through the mirrored index, where NumeroServiceGEP leads.
  return FIndexService->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationCoursServiceGEP> TXiRelationCoursServiceGEP::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationCoursServiceGEP>(TableDeBase<TXiCours>(ABase),
                                                  TableDeBase<TXiServiceGEP>(ABase));
}

}  // namespace calvane
