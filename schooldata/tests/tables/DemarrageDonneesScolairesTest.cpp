#include <gtest/gtest.h>

#include <string>

#include "foundation/texte/Ressources.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"

namespace calvane {
namespace {

// Each unit's texts are in the program's string table once the school data
// has been declared at start-up.
TEST(DemarrageDonneesScolaires, DeclaresTheTextsOfEveryUnit) {
  EnregistrerDonneesScolaires();
  EnregistrerDonneesScolaires();  // a second start-up declaration is harmless
  const struct {
    int32_t Identifiant;
    const char* Texte;
  } cas[] = {
      {71000, "- Non encore désigné -"},
      {70500, "Principal"},
      {70501, "HISTOIRE DES ARTS"},
      {69502, "La rencontre aura lieu dans la mesure du possible"},
      {99422, "Classe"},
      {99482, "jours"},
      {99600, "Sans public"},
  };
  const TypeModule principal = TRessources::ModulePrincipal();
  for (const auto& c : cas)
    EXPECT_EQ(TRessources::Chaine(principal, c.Identifiant).value_or("?"), c.Texte)
        << c.Identifiant;
  for (int32_t identifiant : {70502, 69550})
    EXPECT_TRUE(TRessources::Chaine(principal, identifiant).has_value()) << identifiant;
}

}  // namespace
}  // namespace calvane
