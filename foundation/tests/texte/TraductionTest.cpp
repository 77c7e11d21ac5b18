#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/texte/Ressources.h"
#include "foundation/texte/Traduction.h"
#include "platform/processus/Processus.h"

namespace calvane {

void EnregistrerRessourcesTestsFoundation(TypeModule AModule);

namespace {

namespace fs = std::filesystem;

// The test program's resources (tests/data/ressources) in a module of their own,
// removed afterwards so that every test sees only the modules it made. Tests that
// ran before in the same process may have declared strings in the program's
// module: they are put aside for the test and restored after it.
class Dictionnaire : public ::testing::Test {
 protected:
  void SetUp() override {
    if (auto drc = TRessources::DonneesBrutes(TRessources::ModulePrincipal(), "DRC"))
      FDrcDuProgramme = std::string(*drc);
    TRessources::AjouterDonneesBrutes(TRessources::ModulePrincipal(), "DRC", "");
    FModule = TRessources::AjouterModule("ressources-essai");
    EnregistrerRessourcesTestsFoundation(FModule);
  }
  void TearDown() override {
    for (TypeModule m : FModulesEnPlus) TRessources::RetirerModule(m);
    TRessources::RetirerModule(FModule);
    TRessources::AttacherModuleDeRessources(TRessources::ModulePrincipal(), 0);
    TRessources::AjouterDonneesBrutes(TRessources::ModulePrincipal(), "DRC", FDrcDuProgramme);
  }
  TypeModule AjouterModule(bool ARessourcesSeulement) {
    FModulesEnPlus.push_back(TRessources::AjouterModule("module", ARessourcesSeulement));
    return FModulesEnPlus.back();
  }
  // Makes the test resources the texts of the program.
  void AttacherAuProgramme() {
    TRessources::AttacherModuleDeRessources(TRessources::ModulePrincipal(), FModule);
  }

  TypeModule FModule = 0;
  std::vector<TypeModule> FModulesEnPlus;
  std::string FDrcDuProgramme;
};

TEST_F(Dictionnaire, LoadsTranslationsOfTheResourceModule) {
  AttacherAuProgramme();
  auto dictionnaire = Creer<TDictionnaireTraductions>();
  EXPECT_EQ(dictionnaire->Module(), FModule);
  EXPECT_EQ(dictionnaire->Traduction("vide"), "");
  EXPECT_EQ(dictionnaire->Traduction("ENTITES"), "a < b & 'c' €");
  EXPECT_EQ(dictionnaire->Traduction("Multiligne"), "ligne 1\r\nligne 2");
  EXPECT_EQ(dictionnaire->Traduction("absente"), "");
  // "Vide" exists (closed by "/>"): 5 keys from CHAINES, plus the one declared only.
  EXPECT_EQ(dictionnaire->NombreTraductions(), 6u);
}

TEST_F(Dictionnaire, BindsDeclaredIdentifiersToTranslations) {
  AttacherAuProgramme();
  auto dictionnaire = Creer<TDictionnaireTraductions>();
  EXPECT_EQ(dictionnaire->TraductionRessource(65001, FModule), "Valeur héxadécimale incorrecte");
  // Declared only: translated by its declared value, escapes decoded.
  EXPECT_EQ(dictionnaire->TraductionRessource(65002, FModule), "Élève\r\n\"cité\" \\ fin");
  EXPECT_EQ(dictionnaire->Traduction("Test_SInconnue"), "Élève\r\n\"cité\" \\ fin");
  // Declared empty and without translation: nothing.
  EXPECT_EQ(dictionnaire->TraductionRessource(65003, FModule), "");
  // The translation wins over the declared value.
  EXPECT_EQ(dictionnaire->TraductionRessource(65004, FModule), "Valeur traduite");
  EXPECT_EQ(dictionnaire->TraductionRessource(65001, TRessources::ModulePrincipal()), "");
}

TEST_F(Dictionnaire, ReadsTheDeclarationFileAsWindows1252) {
  const fs::path fichier =
      fs::temp_directory_path() / ("decl_" + std::to_string(IdentifiantProcessus()) + ".drc");
  {
    std::ofstream f(fichier, std::ios::binary);
    f << "#define Fichier_SAccent "
         "4000\r\nSTRINGTABLE\r\nBEGIN\r\n\tFichier_SAccent,\t\"caf\xE9\"\r\nEND\r\n";
  }
  auto dictionnaire = Creer<TDictionnaireTraductions>(fichier.string());
  fs::remove(fichier);
  EXPECT_EQ(dictionnaire->TraductionRessource(4000, TRessources::ModulePrincipal()), "café");
}

TEST_F(Dictionnaire, RefusesAKeyDeclaredTwice) {
  TypeModule autre = AjouterModule(false);
  TRessources::AjouterDonneesBrutes(
      autre, "DRC", "#define Hexa_SValeurHexaIncorrecte 5\nSTRINGTABLE\nBEGIN\nEND\n");
  try {
    Creer<TDictionnaireTraductions>();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Chaîne de ressource dupliquée Hexa_SValeurHexaIncorrecte");
  }
}

TEST_F(Dictionnaire, TracesDiagnosticsWhenAskedTo) {
  TypeModule langue = AjouterModule(true);
  TRessources::AjouterDonneesBrutes(
      langue, "CHAINES",
      "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">2057</chaine>"
      "<chaine cle=\" Espace\">x</chaine>"
      "<chaine cle=\"Test_SDifferente\">Other value</chaine>");
  TRessources::AttacherModuleDeRessources(TRessources::ModulePrincipal(), langue);
  auto traceur = std::make_unique<TCustomTraceur>();
  TCustomTraceur* t = traceur.get();
  auto dictionnaire = Creer<TDictionnaireTraductions>(std::string(), std::move(traceur));
  std::string trace(static_cast<TMemoryStream&>(t->Flux()).Octets());
  EXPECT_NE(trace.find("    Il y a des espaces en début ou en fin de la clé \" Espace\"\r\n"),
            std::string::npos);
  EXPECT_NE(trace.find("    La chaîne de ressource Test_SDifferente n'a pas la même valeur dans le "
                       "code et dans la base de traductions\r\n"
                       "        Valeur dans le code : \"Valeur du code\"\r\n"
                       "        Valeur dans la base : \"Other value\"\r\n"),
            std::string::npos)
      << trace;
  // Strings without translation are traced for the program's module only.
  EXPECT_EQ(trace.find("Chaîne de ressource inconnue"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Analyse du DRC en ressource dans le module $"), std::string::npos);
}

TEST_F(Dictionnaire, SwitchesLanguageOnlyToAModuleWithTranslations) {
  AttacherAuProgramme();
  auto dictionnaire = Creer<TDictionnaireTraductions>();
  TypeModule vide = AjouterModule(true);
  EXPECT_FALSE(dictionnaire->PreparerChangementDeLangue(vide));
  dictionnaire->ValiderChangementDeLangue(vide);
  EXPECT_EQ(dictionnaire->Module(), FModule);

  TypeModule anglais = AjouterModule(true);
  TRessources::AjouterDonneesBrutes(
      anglais, "CHAINES",
      "<chaine cle=\"Hexa_SValeurHexaIncorrecte\">Incorrect hexadecimal value</chaine>");
  EXPECT_TRUE(dictionnaire->PreparerChangementDeLangue(anglais));
  EXPECT_EQ(dictionnaire->Traduction("Hexa_SValeurHexaIncorrecte"),
            "Valeur héxadécimale incorrecte");
  dictionnaire->ValiderChangementDeLangue(anglais);
  EXPECT_EQ(dictionnaire->Module(), anglais);
  EXPECT_EQ(dictionnaire->TraductionRessource(65001, FModule), "Incorrect hexadecimal value");
}

TEST_F(Dictionnaire, KnowsWhetherAResourceModuleIsLoaded) {
  auto programme = Creer<TDictionnaireTraductions>();
  EXPECT_FALSE(programme->ModuleRessourcesCharge());

  TypeModule langue = AjouterModule(true);
  TRessources::AjouterDonneesBrutes(
      langue, "CHAINES",
      "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">2057</chaine>");
  TRessources::AttacherModuleDeRessources(TRessources::ModulePrincipal(), langue);
  EXPECT_FALSE(Creer<TDictionnaireTraductions>()->ModuleRessourcesCharge());

  TRessources::AjouterDonneesBrutes(
      TRessources::ModulePrincipal(), "DRC",
      "#define ChangementDeLangue_RS_LocaleModuleDeRessources 65535\n");
  EXPECT_TRUE(Creer<TDictionnaireTraductions>()->ModuleRessourcesCharge());
  TRessources::AjouterDonneesBrutes(TRessources::ModulePrincipal(), "DRC", "");
}

// The process-wide dictionary is made once and finalised for good: its first use
// is only seen in a process of its own (a suite named ...ProcessusNeuf is never
// run together with other cases).
class DictionnaireProcessusNeuf : public Dictionnaire {};

TEST_F(DictionnaireProcessusNeuf, ResourceTextsComeFromTheDictionaryOnceItExists) {
  TRessources::AjouterChaine(FModule, 7, std::string(5000, 'x'));
  auto depuisUnThread = [&](int32_t AIdentifiant) {
    std::string texte;
    std::thread([&] { texte = ChargerChaineRessource(AIdentifiant, FModule); }).join();
    return texte;
  };
  // Before the dictionary: the string table, cut to 4,096 characters.
  EXPECT_EQ(depuisUnThread(7), std::string(4096, 'x'));
  EXPECT_EQ(depuisUnThread(65001), "");  // explicit entries replace the declared table

  // The main thread creates the dictionary on first use; other threads then use it.
  EXPECT_EQ(ChargerChaineRessource(65001, FModule), "Valeur héxadécimale incorrecte");
  EXPECT_EQ(depuisUnThread(65001), "Valeur héxadécimale incorrecte");
  EXPECT_EQ(ChargerChaineRessource(7, FModule), "");  // no translation: empty

  TSingletonDictionnaireTraductions::Finaliser();
  EXPECT_EQ(TSingletonDictionnaireTraductions::GetDictionnaire(), nullptr);
  EXPECT_EQ(ChargerChaineRessource(7, FModule), std::string(4096, 'x'));
  EXPECT_THROW(VerifierModuleRessourcesCharge(), Exception);
}

}  // namespace
}  // namespace calvane
