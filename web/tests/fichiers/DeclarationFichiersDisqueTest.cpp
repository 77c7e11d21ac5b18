/*
 * Loads declarations from a small web client written to a temporary folder, and checks which files
 * are found, reported missing, minified or kept for debugging. The fixture writes the files and
 * turns resource reading off; each test then sets its options and calls Charger. Options that
 * select declarations are set before loading, except in the last test, where a change made
 * afterwards must cause a reload. Minification options act later, when a file is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/serialisation/Flux.h"
#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A web client on disk under a root folder of its own: "wwwroot\Espace\Declaration\main.xml"
// and its source folder "wwwroot", a declaration reserved for debugging and a missing file.
constexpr const char* KCode = "if (x) {\n  assert(x);\n  y(); // c\n}\n";

// Each test works in a folder named after itself, so tests of this fixture do not share files.
class DeclarationSurDisqueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FRacine = fs::path(testing::TempDir()) /
              ("declaration_disque_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, since TearDown would not have run then.
    fs::remove_all(FRacine);
    // Absente.xml is named here but never written, and neither is the absent.js of Prod.xml: they
    // are the two missing files that the tests expect.
    Ecrire("wwwroot/Espace/Declaration/main.xml",
           MainEssai("<chemin>wwwroot\\</chemin>"
                     "<declaration>Espace\\Declaration\\Prod.xml</declaration>"
                     "<declaration debug=\"true\">Espace\\Declaration\\Debug.xml</declaration>"
                     "<declaration>Espace\\Declaration\\Absente.xml</declaration>"));
    Ecrire("wwwroot/Espace/Declaration/Prod.xml",
           R"(<fichiers commande="nepasnumeroter">
  <fichier espace="TOUS"><nom>Espace\prod.js</nom></fichier>
  <fichier espace="TOUS"><nom>Espace\absent.js</nom></fichier>
  <fichier espace="TOUS"><nom>Espace\code.js</nom><nom>Espace\style.css</nom></fichier>
  <fichier espace="TOUS" offuscation="ignorer"><nom>Espace\brut.js</nom></fichier>
  <fichier espace="Professeur" debug="true"><fichier><nom>Espace\trace.js</nom></fichier><nom>Espace\outil.js</nom></fichier>
</fichiers>)");
    Ecrire(
        "wwwroot/Espace/Declaration/Debug.xml",
        R"(<fichiers commande="nepasnumeroter"><fichier espace="TOUS"><nom>Espace\debug.js</nom></fichier></fichiers>)");
    Ecrire("wwwroot/Espace/prod.js", "prod");
    Ecrire("wwwroot/Espace/debug.js", "debug");
    Ecrire("wwwroot/Espace/outil.js", "outil");
    Ecrire("wwwroot/Espace/trace.js", "trace");
    Ecrire("wwwroot/Espace/code.js", KCode);
    Ecrire("wwwroot/Espace/brut.js", KCode);
    Ecrire("wwwroot/Espace/style.css", "p { color : red } /* c */");
    // Without this the client could come from the program's resources instead of the folder just
    // written.
    OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  }
  void TearDown() override { fs::remove_all(FRacine); }
  void Ecrire(const std::string& ANom, const std::string& AContenu) {
    fs::create_directories((FRacine / ANom).parent_path());
    // Binary mode keeps each line feed as one byte, so that what is read back can equal KCode
    // exactly on Windows too.
    std::ofstream(FRacine / ANom, std::ios::binary) << AContenu;
  }
  std::unique_ptr<TDeclarationFichiersHttp> Charger() {
    return std::make_unique<TDeclarationFichiersHttp>("Espace\\Declaration\\main.xml",
                                                      FRacine.string(), "Essai");
  }
  // The marker tells a file that cannot be opened from one that is empty. The cast requires the
  // declaration to hand out memory streams.
  std::string Lire(TDeclarationFichiersHttp& ADeclaration, const std::string& ANom) {
    std::unique_ptr<TStream> flux = ADeclaration.GetStreamFichier(ANom, 1);
    return flux ? std::string(static_cast<TMemoryStream&>(*flux).Octets()) : "<absent>";
  }
  static bool Publie(TDeclarationFichiersHttp& ADeclaration, const std::string& ANom) {
    TInfosPublicationFichierEspaces* fichier = nullptr;
    return ADeclaration.GetFichier(ANom, fichier);
  }

  // As a member it is built before SetUp changes the options and destroyed after TearDown, so it
  // spans the whole test.
  TReglagesFichiersInternetEssai FReglages;
  fs::path FRacine;
};

TEST_F(DeclarationSurDisqueTest, FichiersTrouvesParLesDossiersSourcesSansValeurDeControle) {
  std::unique_ptr<TDeclarationFichiersHttp> declaration = Charger();
  // The order counts: absent.js is reported while Prod.xml is handled, before the third
  // declaration is found missing.
  EXPECT_EQ(declaration->FichiersManquants(),
            (std::vector<std::string>{"Espace\\absent.js", "Espace\\Declaration\\Absente.xml"}));
  // The declarations written above give no CRC, so there is nothing to compare and no file can
  // count as altered.
  EXPECT_TRUE(declaration->FichiersAlteres().empty());
  // The lookup ignores case and the kind of slash: the file is declared as Espace\prod.js.
  std::unique_ptr<TStream> flux = declaration->GetStreamFichier("espace/prod.js", 1);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(static_cast<TMemoryStream&>(*flux).Octets(), "prod");
  // Two ways of reserving a file for debugging: debug.js through its whole declaration, outil.js
  // through its own element.
  EXPECT_FALSE(Publie(*declaration, "Espace\\debug.js"));
  EXPECT_FALSE(Publie(*declaration, "Espace\\outil.js"));
}

TEST_F(DeclarationSurDisqueTest, LesScriptsLusSurLeDisqueSontReduitsQuandLesReglagesLeDemandent) {
  std::unique_ptr<TDeclarationFichiersHttp> declaration = Charger();
  // Read before the options are set, then again from the same object: they apply at each read,
  // with no reload.
  EXPECT_EQ(Lire(*declaration, "espace/code.js"), KCode);
  auto& reglages = OptionsCommunProduitsFichiersInternet().Offuscateur;
  reglages.ActiverOffuscateurJs = true;
  reglages.ActiverOffuscateurCss = true;
  reglages.SupprimerCommentaires = true;
  reglages.SupprimerCaracteresInutile = true;
  reglages.SupprimerAssert = true;
  // The assert call goes but its semicolon stays, which explains the one after the brace. The
  // comment, the line breaks and the spaces go too.
  EXPECT_EQ(Lire(*declaration, "espace/code.js"), "if(x){;y();}");
  // In the style sheet only the comment and the space before it go; the spaces inside the rule
  // remain.
  EXPECT_EQ(Lire(*declaration, "espace/style.css"), "p { color : red }");
  // A file declared as not to be minified is served as written (and ends with a ";" in bundles).
  EXPECT_EQ(Lire(*declaration, "espace/brut.js"), KCode);
}

TEST_F(DeclarationSurDisqueTest, DeclarationsDeDebugLuesSeulementEnModeDebug) {
  OptionsCommunProduitsFichiersInternet().InclureFichiersDebug = true;
  std::unique_ptr<TDeclarationFichiersHttp> declaration = Charger();
  EXPECT_TRUE(Publie(*declaration, "Espace\\debug.js"));
  EXPECT_TRUE(Publie(*declaration, "Espace\\outil.js"));
  // The nested file of a debugging element is registered first, as a member of no bundle.
  TInfosPublicationFichierEspaces* trace = nullptr;
  declaration->GetFichier("Espace\\trace.js", trace);
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->Commande(), CommandeFichierInternet_Ignorer);
  // The nested element names no space, so it takes Professeur from the element around it: space 1
  // is included and space 2 is not.
  EXPECT_TRUE(trace->EstDansEspace(1));
  EXPECT_FALSE(trace->EstDansEspace(2));
  TInfosPublicationFichierEspaces* outil = nullptr;
  declaration->GetFichier("Espace\\outil.js", outil);
  // Comparing the two numbers, not fixed values, keeps the check valid if files are declared ahead
  // of them.
  EXPECT_EQ(outil->Numero(), trace->Numero() + 1);
}

TEST_F(DeclarationSurDisqueTest, AvecLOptionDebugLaDeclarationSeRechargeQuandLeModeChange) {
  TOptionDebugActiveeEssai debug;
  std::unique_ptr<TDeclarationFichiersHttp> declaration = Charger();
  EXPECT_FALSE(Publie(*declaration, "Espace\\debug.js"));
  // Charger is not called again: the next lookup on the same object must notice the change.
  OptionsCommunProduitsFichiersInternet().InclureFichiersDebug = true;
  EXPECT_TRUE(Publie(*declaration, "Espace\\debug.js"));
  // Still the same two missing files, so the reload starts the list afresh and does not add to it.
  EXPECT_EQ(declaration->FichiersManquants().size(), 2u);
}

}  // namespace
}  // namespace calvane
