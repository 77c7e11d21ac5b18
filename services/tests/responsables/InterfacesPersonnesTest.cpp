// The slots of the guardians', staff's and inspectors' services, of the kinship list and of the
// national-database mirrors of guardians and pupils, which travel on the wire, against the
// committed list.

#include <gtest/gtest.h>

#include <string>

#include "services/interfaces/gep/ServiceEleveGEPDirect.h"
#include "services/interfaces/gep/ServiceRelationBourseEleveGEP.h"
#include "services/interfaces/gep/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/interfaces/historiques/ServiceEleveHistorique.h"
#include "services/interfaces/notation/ServiceRelationEleveService.h"
#include "services/interfaces/responsables/ServiceRelationEleveResponsable.h"
#include "services/personnels/ServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ServiceMrv_Personnel.h"
#include "services/personnels/ServiceMrv_PersonnelHistorique.h"
#include "services/responsables/ServiceMrv_LienParente.h"
#include "services/responsables/ServiceMrv_RelationGroupeEleveGEP.h"
#include "services/responsables/ServiceMrv_RelationMatiereEleveGEP.h"
#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {
namespace {

TEST(InterfacesPersonnes, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("responsables/InterfacesPersonnes.txt");
  const std::string lu = essai::DecrireSlots(
      {&IServiceResponsable::Table(), &IServiceRelationEleveResponsable::Table(),
       &IServiceResponsableGEP::Table(), &IServiceRelationEleveGEPResponsableGEP::Table(),
       &IServiceLienParente::Table(), &IServiceEleveGEPDirect::Table(),
       &IServiceEleveHistorique::Table(), &IServiceRelationBourseEleveGEP::Table(),
       &IServiceRelationGroupeEleveGEP::Table(), &IServiceRelationMatiereEleveGEP::Table(),
       &IServiceRelationEleveService::Table(), &IServicePersonnel::Table(),
       &IServicePersonnelHistorique::Table(), &IServiceFonctionPersonnel::Table(),
       &IServiceInspecteurPedagogique::Table(), &IServiceRelationInspecteurDiscipline::Table()});
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(lu, attendu);
}

}  // namespace
}  // namespace calvane
