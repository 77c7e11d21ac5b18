#include <gtest/gtest.h>

#include "shared/systeme/ConfigAdminWindows.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

TEST(ConfigAdminWindows, MachineProxyIsKeptInTheRegistryStore) {
  TDossierEssai dossier;
  TypeInfoProxyHttp lu{7, "x", "y"};
  LireProxyWinHttp(lu);
  EXPECT_EQ(lu, TypeInfoProxyHttp{});
  const TypeInfoProxyHttp proxy{ACCES_PROXY_NOMME, "proxy.lycee:3128", "localhost;*.lycee"};
  EXPECT_TRUE(EcrireProxyWinHttp(proxy));
  LireProxyWinHttp(lu);
  EXPECT_EQ(lu, proxy);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(AutoriserUtilisateursDossier, AMissingFolderGivesTheSystemError) {
  TDossierEssai essai;
  EXPECT_EQ(AutoriserUtilisateursDossier((essai.Chemin() / "absent").string(), false), 2u);
}

}  // namespace
}  // namespace calvane
