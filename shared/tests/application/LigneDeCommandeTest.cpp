#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/fichiers/Partition.h"
#include "shared/application/I_ContexteExecution.h"
#include "shared/application/LigneDeCommande.h"

namespace calvane {
namespace {

TEST(LigneDeCommande, WordsAfterDoubleMinusBelongToDebugging) {
  const TLigneDeCommande ligne({"prog", "-svc", "--", "-x", "1"});
  EXPECT_EQ(ligne.ParamCount(), 1);
  EXPECT_EQ(ligne.ParamStr(1), "-svc");
  EXPECT_EQ(ligne.ParamStr(2), "");
  EXPECT_EQ(ligne.ParamStr(-1), "");
  EXPECT_FALSE(ligne.ParametrePresent("x"));
  EXPECT_TRUE(ligne.ParametrePresent("svc"));
  EXPECT_EQ(ligne.ParamsDbg(), (std::vector<std::string>{"-x", "1"}));
  const TLigneDeCommande sans({"prog", "-a"});
  EXPECT_EQ(sans.ParamCount(), 1);
  EXPECT_TRUE(sans.ParamsDbg().empty());
  EXPECT_TRUE(TLigneDeCommande({"prog", "--"}).ParamsDbg().empty());
}

TEST(LigneDeCommande, SwitchesAreCaseSensitiveWithASign) {
  struct Cas {
    const char* mot;
    bool port;
  } cas[] = {{"-Port", true}, {"/Port", true},   {"-port", false},
             {"Port", false}, {"--Port", false}, {"-Port2", false}};
  for (const Cas& c : cas)
    EXPECT_EQ(TLigneDeCommande({"prog", c.mot}).IemeParametreEst(1, "Port"), c.port) << c.mot;
}

TEST(LigneDeCommande, ValueIsTheNextWordBeforeDoubleMinus) {
  std::string valeur = "avant";
  EXPECT_TRUE(TLigneDeCommande({"prog", "/Port", "--", "8080"}).ValeurParam("Port", valeur));
  EXPECT_EQ(valeur, "");
  EXPECT_TRUE(TLigneDeCommande({"prog", "-Port", "-x"}).ValeurParam("Port", valeur));
  EXPECT_EQ(valeur, "-x");
  valeur = "avant";
  EXPECT_FALSE(TLigneDeCommande({"prog", "--", "-Port", "1"}).ValeurParam("Port", valeur));
  EXPECT_EQ(valeur, "avant");
}

TEST(LancementADistance, RebuildsTheOriginalCommandLine) {
  const TLigneDeCommande ligne(
      {"copie", "-CopieLocale", "-ExeOriginal", "P", "-Contexte", "X", "-Port", "8080"});
  const TLancementADistance lancement(ligne, false);
  EXPECT_TRUE(lancement.EstInitialementLanceSurDisqueDistant());
  EXPECT_EQ(lancement.ExeOriginalDistant(), "P");
  EXPECT_EQ(lancement.LigneDeCommandeOriginale(), "P -Port 8080 ");
  EXPECT_EQ(TLancementADistance::FormatterParametres("\\\\srv\\p.exe", "Ctx"),
            "-CopieLocale -ExeOriginal \"\\\\srv\\p.exe\" -Contexte \"Ctx\"");
}

TEST(LancementADistance, TheProcessIsNotALocalCopy) {
  EXPECT_FALSE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
  EXPECT_EQ(TSingletonLancementADistance::ExeOriginalDistant(), "");
  EXPECT_FALSE(TLigneDeCommande::Processus().ParamStr(0).empty());
}

TEST(LancementADistance, TheSwitchesOfALocalCopyNameTheProcesssContext) {
  EXPECT_EQ(TSingletonLancementADistance::FormatterParametres("P"),
            "-CopieLocale -ExeOriginal \"P\" -Contexte \"\"");
  TSingletonDictionnaireExtensions::Ajouter<IContexteExecution>(
      Creer<TContexteExecution>("Lycee", "/tmp/base", "Serveurs"));
  EXPECT_EQ(TSingletonLancementADistance::FormatterParametres("P"),
            "-CopieLocale -ExeOriginal \"P\" -Contexte \"Lycee\"");
  TSingletonDictionnaireExtensions::SupprimerExtension(IContexteExecution::IID);
}

TEST(LancementADistance, LocalAndMissingPathsAreNotNetworkDrives) {
  EXPECT_FALSE(EstSurDisqueDistant("/proc"));
  EXPECT_FALSE(EstSurDisqueDistant("/chemin/inexistant"));
}

}  // namespace
}  // namespace calvane
