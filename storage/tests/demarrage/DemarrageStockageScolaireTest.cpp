#include <gtest/gtest.h>

#include "foundation/texte/Ressources.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"

namespace calvane {
namespace {

// The stored tables' messages are in the program's string table once the
// server has declared them at start-up.
TEST(DemarrageStockageScolaire, DeclaresTheTextsOfTheStoredTables) {
  EnregistrerStockageScolaire();
  EnregistrerStockageScolaire();  // a second start-up declaration is harmless
  const struct {
    int32_t Identifiant;
    const char* Texte;
  } cas[] = {
      {71500, "Erreur convertisseurs PostTable %s"},
      {76500, "Ressource inexistante"},
      {77010, "Site internet"},
      {76001, "Erreur à la récupération de la discipline du professeur No %s"},
  };
  const TypeModule principal = TRessources::ModulePrincipal();
  for (const auto& c : cas)
    EXPECT_EQ(TRessources::Chaine(principal, c.Identifiant).value_or("?"), c.Texte)
        << c.Identifiant;
  EXPECT_TRUE(TRessources::Chaine(principal, 78003).has_value());
}

}  // namespace
}  // namespace calvane
