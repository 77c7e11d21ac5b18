// The slots of the room, room-group link, meeting-link, violation and council-session
// services, which travel on the wire, against the committed list.

#include <gtest/gtest.h>

#include <string>

#include "services/conseils/ServiceMrv_SessionConseil.h"
#include "services/cours/ServiceMrv_Violation.h"
#include "services/interfaces/rencontres/ServiceRelationRencontreResponsable.h"
#include "services/rencontres/ServiceMrv_RelationRencontreMatiere.h"
#include "services/salles/ServiceMrv_RelationSalles.h"
#include "services/salles/ServiceMrv_RelationSessionRencontreProfSalle.h"
#include "services/salles/ServiceMrv_Salle.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"

namespace calvane {
namespace {

TEST(InterfacesSalles, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("salles/InterfacesSalles.txt");
  const std::string lu = essai::DecrireSlots(
      {&IServiceSalle::Table(), &IServiceRelationSalles::Table(),
       &IServiceRelationSessionRencontreProfSalle::Table(), &IServiceViolation::Table(),
       &IServiceSessionConseil::Table(), &IServiceRelationRencontreMatiere::Table(),
       &IServiceRelationRencontreResponsable::Table()});
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(lu, attendu);
}

}  // namespace
}  // namespace calvane
