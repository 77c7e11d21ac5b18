#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "shared/systeme/QSRegistry.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

TEST(QSRegistry, ValuesPersistUnderTheirKeyAndRoot) {
  TDossierEssai dossier;
  {
    TQSRegistry registre(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registre.SetBaseSiExiste("SOFTWARE\\Quelm\\Produit"));
    EXPECT_EQ(registre.GetKey("Dossier"), "");
    registre.SetBase("SOFTWARE\\Quelm\\Produit");
    EXPECT_EQ(registre.CleCourante(), "SOFTWARE\\Quelm\\Produit\\");
    registre.SetKey("Dossier", "/srv/données\nsur deux lignes = oui");
    registre.SetKey("Nom=avec égal", "[x]");
  }
  TQSRegistry relu(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(relu.SetBaseSiExiste("software\\quelm\\produit\\"));
  EXPECT_EQ(relu.GetKey("DOSSIER"), "/srv/données\nsur deux lignes = oui");
  EXPECT_EQ(relu.GetKey("Nom=avec égal"), "[x]");
  // The other root is another store.
  TQSRegistry utilisateur(HKEY_CURRENT_USER);
  EXPECT_FALSE(utilisateur.SetBaseSiExiste("SOFTWARE\\Quelm\\Produit"));
  EXPECT_TRUE(relu.SetBaseSiExiste("SOFTWARE\\Quelm\\Produit", HKEY_LOCAL_MACHINE));
  EXPECT_FALSE(relu.SetBaseSiExiste("SOFTWARE\\Quelm\\Produit", HKEY_CURRENT_USER));
}

TEST(QSRegistry, WritingWithoutAnOpenKeyIsRefused) {
  TDossierEssai dossier;
  TQSRegistry registre;
  EXPECT_THROW(registre.SetKey("a", "b"), Exception);
}

}  // namespace
}  // namespace calvane
