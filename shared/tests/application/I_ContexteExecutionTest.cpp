#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "shared/application/I_ContexteExecution.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/LigneDeCommande.h"

namespace calvane {
namespace {

const std::string KProgramme = "/opt/calvane/ServeurHttpCalvane";

TEST(ContexteExecutionTest, WithoutServeurTheNameIsTheMD5OfTheProgramPathAsABracedGuid) {
  const TLigneDeCommande ligne({KProgramme});
  const auto contexte = CreerContexteServeur("", "/var/lib/calvane", ligne, KProgramme);
  EXPECT_EQ(contexte->GetNom(), "{9A306FD7-A120-C399-7F55-A2D50E2BAB75}");
  EXPECT_EQ(contexte->GetDossier(),
            "/var/lib/calvane/Serveurs/{9A306FD7-A120-C399-7F55-A2D50E2BAB75}/");
  // Another letter case is another installation.
  EXPECT_EQ(NomContexteParDefaut("/opt/Calvane/ServeurHttpCalvane"),
            "{D3514708-A92E-E7BC-828A-1A302FCE005E}");
}

TEST(ContexteExecutionTest, AnExplicitNameWinsOverServeurWhichWinsOverTheDefault) {
  const TLigneDeCommande ligne({KProgramme, "-Serveur", "Lycee"});
  EXPECT_EQ(CreerContexteServeur("", "/b", ligne, KProgramme)->GetNom(), "Lycee");
  EXPECT_EQ(CreerContexteServeur("College", "/b", ligne, KProgramme)->GetNom(), "College");
}

TEST(ContexteExecutionTest, ANameThatWouldLeaveTheFolderIsRefused) {
  for (const char* nom : {"..", ".", "../../etc", "a/b", "a\\b"}) {
    const TLigneDeCommande ligne({KProgramme, "-Serveur", nom});
    EXPECT_THROW(CreerContexteServeur("", "/b", ligne, KProgramme), Exception) << nom;
  }
}

TEST(ContexteExecutionTest, TheFolderEndsWithOneDelimiterAndDefaultsToPlannings) {
  auto contexte = Creer<TContexteExecution>("Nom/", "/base/", "");
  EXPECT_EQ(contexte->GetDossier(), "/base/Plannings/Nom/");
  contexte->SetDescription("le lycée");
  EXPECT_EQ(contexte->GetDescription(), "le lycée");
}

TEST(ContexteExecutionTest, TheHttpServersContextIsNamedAndDescribed) {
  TRef<IContexteExecution> contexte;
  CreerContexteExecutionServeurHttp(CreerInformationApplicationServeurHttp({}), "Lycee", contexte);
  ASSERT_TRUE(contexte);
  EXPECT_EQ(contexte->GetNom(), "Lycee");
  EXPECT_EQ(contexte->GetDescription(), "CALVANE.ruz");
  EXPECT_TRUE(contexte->GetDossier().ends_with("/Serveurs/Lycee/")) << contexte->GetDossier();
}

}  // namespace
}  // namespace calvane
