// In a base the server makes, the courses a class council keeps are linked and unlinked
// through the service the base lists.

#include <gtest/gtest.h>

#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "services/structure/ImplServiceMrv_RelationConseilCoursMaintenu.h"

namespace calvane {
namespace {

TEST(RelationConseilCoursMaintenuBaseServeur, ACouncilKeepsACourseThroughTheBasesService) {
  // The registrations come before the base is made, so that its service list can be filled from
  // them.
  EnregistrerUnitesServeur();
  essai::TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceRelationConseilCoursMaintenu> liens =
      serveur.FLocale->GetProxyParInterface<IServiceRelationConseilCoursMaintenu>();
  // The cast shows that the interface is served by the local implementation itself and not by a
  // forwarding proxy.
  ASSERT_NE(dynamic_cast<TServiceRelationConseilCoursMaintenu*>(liens.get()), nullptr);
  // The two rows take different offsets, 40 and 41, from the same starting ident, so their idents
  // do not clash.
  const uint32_t conseil = essai::LigneChargee<TXiConseilDeClasse>(base, essai::KIdentsCharges + 40,
                                                                   TypeConseilDeClasse{});
  const uint32_t cours =
      essai::LigneChargee<TXiCours>(base, essai::KIdentsCharges + 41, TypeCours{});
  ASSERT_NE(conseil, 0u);
  ASSERT_NE(cours, 0u);

  // Filled by Creer with the number of the new link, which Supprimer then needs.
  uint32_t lien = 0;
  liens->Creer(conseil, cours, lien);
  auto& table = TableDeBase<TXiRelationConseilCoursMaintenu>(base);
  // Comparing the whole list also shows that the link was made once and that no other course is
  // attached.
  EXPECT_EQ(table.CoursMaintenusDeConseil(conseil), std::vector<uint32_t>{cours});
  liens->Supprimer(lien);
  EXPECT_FALSE(table.ArticleExiste(lien));
}

}  // namespace
}  // namespace calvane
