#include <gtest/gtest.h>

#include "application/surveillance/EtatServeurConsole.h"

namespace calvane {
namespace {

struct TCasNomBase {
  bool Connecte;
  bool Chargee;
  const char* Attendu;
};

// The console names the loaded base only while the server is connected and holds it: a base
// kept from a lost connection is not the data server's any more.
TEST(EtatServeurConsole, NamesTheBaseOnlyWhileConnectedWithTheBaseLoaded) {
  const TCasNomBase cas[] = {
      {true, true, "Lycee.ruz"}, {false, true, ""}, {true, false, ""}, {false, false, ""}};
  for (const TCasNomBase& essai : cas) {
    TSourcesSurveillanceServeurHttp sources;
    sources.ConnecteAuServeur = [&] { return essai.Connecte; };
    sources.BaseChargee = [&] { return essai.Chargee; };
    sources.NomBaseChargee = [] { return std::string("Lycee.ruz"); };
    const TRef<TEtatServeurConsole> etat = Creer<TEtatServeurConsole>(std::move(sources));
    EXPECT_EQ(etat->NomBaseChargee(), essai.Attendu)
        << "connecté " << essai.Connecte << ", chargée " << essai.Chargee;
  }
}

// Without its sources (a server still starting) the state reads as nothing running.
TEST(EtatServeurConsole, WithoutSourcesNothingRunsAndNothingWaits) {
  const TRef<TEtatServeurConsole> etat =
      Creer<TEtatServeurConsole>(TSourcesSurveillanceServeurHttp{});
  EXPECT_FALSE(etat->ConnecteAuServeur());
  EXPECT_FALSE(etat->EspacesPublies());
  EXPECT_FALSE(etat->ModeExclusif());
  EXPECT_EQ(etat->NomBaseChargee(), "");
  EXPECT_EQ(etat->NbrSaisiesEnAttente(), 0u);
}

}  // namespace
}  // namespace calvane
