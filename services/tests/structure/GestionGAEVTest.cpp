// The GAEV service's remote description: its GUID and its one slot; the course and the
// partitions travel as rows of their tables.

#include <gtest/gtest.h>

#include "foundation/invocation/TableServiceInvocable.h"
#include "services/structure/ServiceMrv_GestionGAEV.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

TEST(ServiceMrvGestionGAEVTable, SlotsOfTheGaevService) {
  EnregistrerServiceGestionGAEV();
  essai::VerifierEmplacements(IServiceGestionGAEV::Table(),
                              "{7D8D5976-BDC5-4605-81FA-6D8EF17C55E8}", {"ModifierGAEVDuCours"});
  EXPECT_EQ(NumerosArticlesServiceGestionGAEV().size(), 2u);
}

}  // namespace
}  // namespace calvane
