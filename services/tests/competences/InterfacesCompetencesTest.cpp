// The slots of the competence services, which travel on the wire, against the
// committed list: each interface's GUID, then each method's slot, name and special
// authorisations.

#include <gtest/gtest.h>

#include <string>

#include "services/competences/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"

namespace calvane {
namespace {

TEST(InterfacesCompetences, SlotsMatchTheCommittedList) {
  const std::string obtenu = essai::DecrireSlots(
      {&IServiceRelationElevePilierDeCompetence::Table(), &IServiceInfosBrevetEleve::Table(),
       &IServiceRelationClassePilierDeCompetence::Table()});
  EXPECT_EQ(obtenu, essai::ListeSlotsCommise("competences/InterfacesCompetences.txt"));
}

}  // namespace
}  // namespace calvane
