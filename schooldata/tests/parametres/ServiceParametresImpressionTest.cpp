#include <gtest/gtest.h>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ServiceParametresImpression.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"

namespace calvane {
namespace {

using ServiceParametresImpression = essai::BlocsEssai;

// A page threshold of 0 is ignored: the threshold stays and nothing is recorded.
TEST_F(ServiceParametresImpression, AZeroPageThresholdIsIgnored) {
  auto& impression = Bloc<TParametresImpression>();
  const auto service = Creer<TServiceParametresImpression>(impression);
  service->ModifierSeuilAlarmeSurNombrePages(12);
  EXPECT_EQ(impression.GetSeuilAlarmeNombrePages(), 12u);
  Oublier();
  service->ModifierSeuilAlarmeSurNombrePages(0);
  EXPECT_EQ(impression.GetSeuilAlarmeNombrePages(), 12u);
  EXPECT_TRUE(FPersistance->FModifications.empty());
}

// The option operations give the services' options to kind 0 and the sub-services' to kind 1.
TEST_F(ServiceParametresImpression, OptionsGoToServicesThenSubServices) {
  auto& impression = Bloc<TParametresImpression>();
  const auto service = Creer<TServiceParametresImpression>(impression);
  service->ModifierOptionsImpressionServiceReleve({OISR_Absent}, {OISR_Dispense, OISR_CoeffNul});
  EXPECT_EQ(impression.GetOptionsImpressionServiceReleve(0),
            TypeOptionsImpressionServiceReleve{OISR_Absent});
  EXPECT_EQ(impression.GetOptionsImpressionServiceReleve(1),
            (TypeOptionsImpressionServiceReleve{OISR_Dispense, OISR_CoeffNul}));
  service->ModifierOptionsImpressionServiceBulletin({OISB_SansAppreciation}, {});
  EXPECT_EQ(impression.GetOptionsImpressionServiceBulletin(0),
            TypeOptionsImpressionServiceBulletin{OISB_SansAppreciation});
  EXPECT_EQ(impression.GetOptionsImpressionServiceBulletin(1),
            TypeOptionsImpressionServiceBulletin{});
}

TEST(ServiceParametresImpressionTable, MethodsTakeTheirSlotsInListOrder) {
  const TTableServiceInvocable& table = IServiceParametresImpression::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{727B437A-A58C-48AF-BBF2-71E47DC552C1}"));
  ASSERT_EQ(table.Methodes.size(), 10u);
  EXPECT_EQ(table.Methodes[5].Nom, "ModifierSeuilAlarmeSurNombrePages");
}

}  // namespace
}  // namespace calvane
