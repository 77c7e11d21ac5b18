// The slots of the families' services, which travel on the wire, against the committed list.

#include <gtest/gtest.h>

#include <string>

#include "services/familles/ServiceMrv_Famille.h"
#include "services/familles/ServiceMrv_FamilleGenerique.h"
#include "services/familles/ServiceMrv_SousFamille.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"

namespace calvane {
namespace {

TEST(InterfacesFamilles, SlotsMatchTheCommittedList) {
  const std::string obtenu =
      essai::DecrireSlots({&IServiceFamille::Table(), &IServiceRelationFamille::Table(),
                           &IServiceFamilleGenerique::Table(), &IServiceSousFamille::Table()});
  EXPECT_EQ(obtenu, essai::ListeSlotsCommise("familles/InterfacesFamilles.txt"));
}

}  // namespace
}  // namespace calvane
