#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/xml/DocumentXml.h"
#include "shared/application/PersistanceInfosServeursAdministres.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class ServeursAdministresTest : public ::testing::Test {
 protected:
  ServeursAdministresTest()
      : FDossier(fs::temp_directory_path() /
                 ("calvane_serveurs_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    fs::remove_all(FDossier);
    fs::create_directories(FDossier / "progs");
    FListe.emplace(
        (FDossier / "donnees").string(),
        TPersistanceInfosServeursAdministres::NomMutex("Calvane", "Serveur", {24, 0, 5}, "FR"),
        "1");
  }
  ~ServeursAdministresTest() override { fs::remove_all(FDossier); }

  std::string Programme(const std::string& ANom) {
    const fs::path chemin = FDossier / "progs" / ANom;
    std::ofstream(chemin) << "x";
    return chemin.string();
  }
  TypeInfosServeurAdministre Infos(const std::string& AId, const std::string& AChemin,
                                   TypeVersion AVersion) {
    return {"tube", "Nom " + AId, "desc", AId, AChemin, std::move(AVersion), "{G}"};
  }
  std::string Contenu() {
    std::ifstream fichier(FListe->NomFichier());
    std::stringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
  }
  std::vector<std::string> Identifiants() {
    std::vector<std::string> ids;
    for (const auto& infos : FListe->GetInfosServeursAdministres())
      ids.push_back(infos.IdentifiantServiceWindows);
    return ids;
  }

  fs::path FDossier;
  std::optional<TPersistanceInfosServeursAdministres> FListe;
};

TEST_F(ServeursAdministresTest, WritesTheFileFormat) {
  TypeVersion ancienne{9};
  ASSERT_TRUE(FListe->AjouterInfosServeur(Infos("S1", "/p/s1", {24, 0, 5, 17}), ancienne));
  EXPECT_TRUE(ancienne.Numeros.empty());
  EXPECT_EQ(Contenu(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<ROOT VERSION=\"1\">\n  <SERVEURS>\n    <SERVEUR>\n"
            "      <NOMTUBENOMME>tube</NOMTUBENOMME>\n      <NOM>Nom S1</NOM>\n"
            "      <DESCRIPTIF>desc</DESCRIPTIF>\n"
            "      <IDENTIFIANTSERVICEWINDOWS>S1</IDENTIFIANTSERVICEWINDOWS>\n"
            "      <CHEMINCOMPLETEXE>/p/s1</CHEMINCOMPLETEXE>\n      <TypeVersion>\n"
            "        <Numero>24</Numero>\n        <Numero>0</Numero>\n"
            "        <Numero>5</Numero>\n        <Numero>17</Numero>\n      </TypeVersion>\n"
            "      <GUID>{G}</GUID>\n    </SERVEUR>\n  </SERVEURS>\n</ROOT>\n");
  EXPECT_EQ(FListe->NomFichier(),
            (FDossier / "donnees" / "ListeServeursAdministrables.xml").string());
  EXPECT_EQ(TPersistanceInfosServeursAdministres::NomMutex("Calvane", "Serveur", {24, 0, 5}, "FR"),
            "Global\\CalvaneServeur240FR");
}

TEST_F(ServeursAdministresTest, AnEntryWhoseProgramWasDeletedLeavesTheListAndTheFile) {
  const std::string chemin = Programme("s1");
  TypeVersion ancienne;
  FListe->AjouterInfosServeur(Infos("S1", chemin, {1}), ancienne);
  FListe->AjouterInfosServeur(Infos("S2", Programme("s2"), {1}), ancienne);
  EXPECT_EQ(Identifiants(), (std::vector<std::string>{"S1", "S2"}));
  fs::remove(chemin);
  EXPECT_EQ(Identifiants(), std::vector<std::string>{"S2"});
  EXPECT_EQ(Contenu().find("<IDENTIFIANTSERVICEWINDOWS>S1<"), std::string::npos);
  EXPECT_NE(Contenu().find("<IDENTIFIANTSERVICEWINDOWS>S2<"), std::string::npos);
  // The program coming back does not bring its entry back.
  Programme("s1");
  EXPECT_EQ(Identifiants(), std::vector<std::string>{"S2"});
}

TEST_F(ServeursAdministresTest, AddingAServerPrunesEntriesOfDeletedPrograms) {
  const std::string chemin = Programme("s1");
  TypeVersion ancienne;
  FListe->AjouterInfosServeur(Infos("S1", chemin, {1}), ancienne);
  fs::remove(chemin);
  ASSERT_TRUE(FListe->AjouterInfosServeur(Infos("S2", Programme("s2"), {1}), ancienne));
  EXPECT_EQ(Contenu().find("<IDENTIFIANTSERVICEWINDOWS>S1<"), std::string::npos);
  EXPECT_EQ(Identifiants(), std::vector<std::string>{"S2"});
}

TEST_F(ServeursAdministresTest, AddingTheSameServerTwiceWritesNothing) {
  const std::string chemin = Programme("s1");
  TypeVersion ancienne;
  ASSERT_TRUE(FListe->AjouterInfosServeur(Infos("S1", chemin, {1, 2}), ancienne));
  const auto date = fs::last_write_time(FListe->NomFichier());
  const std::string avant = Contenu();
  TypeInfosServeurAdministre memes = Infos("S1", chemin, {1, 2});
  memes.IdentifiantServiceWindows = "s1";  // the key ignores case
  EXPECT_FALSE(FListe->AjouterInfosServeur(memes, ancienne));
  EXPECT_EQ(Contenu(), avant);
  EXPECT_EQ(fs::last_write_time(FListe->NomFichier()), date);
}

TEST_F(ServeursAdministresTest, ANewVersionReplacesTheEntryAtTheEnd) {
  TypeVersion ancienne;
  FListe->AjouterInfosServeur(Infos("S1", Programme("s1"), {1, 2}), ancienne);
  FListe->AjouterInfosServeur(Infos("S2", Programme("s2"), {1}), ancienne);
  // Another case of the identifier still names the same entry: no duplicate is left.
  EXPECT_TRUE(FListe->AjouterInfosServeur(Infos("s1", Programme("s1"), {1, 3}), ancienne));
  EXPECT_EQ(ancienne, (TypeVersion{1, 2}));
  const auto infos = FListe->GetInfosServeursAdministres();
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[1].IdentifiantServiceWindows, "s1");
  EXPECT_EQ(infos[1].Version, (TypeVersion{1, 3}));
}

TEST_F(ServeursAdministresTest, UpdatesTheVersionOfAProgram) {
  const std::string chemin = Programme("Serveur");
  TypeVersion ancienne;
  FListe->AjouterInfosServeur(Infos("S1", chemin, {1}), ancienne);
  std::string autreCasse = chemin;
  autreCasse.back() = 'R';
  FListe->MettreAJourVersionInstallation(autreCasse, {2, 0});
  const auto infos = FListe->GetInfosServeursAdministres();
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].Version, (TypeVersion{2, 0}));
  EXPECT_EQ(infos[0].GUID, "{G}");
  EXPECT_LT(Contenu().find("</TypeVersion>"), Contenu().find("<GUID>"));
}

TEST_F(ServeursAdministresTest, IdentifiersAreQuotedInSelections) {
  TypeVersion ancienne;
  FListe->AjouterInfosServeur(Infos("S1", Programme("s1"), {1}), ancienne);
  const std::string hostile = "x\"] | //SERVEUR[NOM!=\"'";
  EXPECT_FALSE(FListe->SupprimerServeur(hostile));
  EXPECT_EQ(Identifiants(), std::vector<std::string>{"S1"});
  FListe->AjouterInfosServeur(Infos(hostile, Programme("s2"), {1}), ancienne);
  EXPECT_TRUE(FListe->SupprimerServeur(hostile));
  EXPECT_EQ(Identifiants(), std::vector<std::string>{"S1"});
  EXPECT_TRUE(FListe->SupprimerServeur("S1"));
  EXPECT_FALSE(FListe->SupprimerServeur("S1"));
}

TEST_F(ServeursAdministresTest, AFileOfAnotherRootIsRefusedAndLeftAlone) {
  const std::string autre =
      "<AUTRE><SERVEURS><SERVEUR><IDENTIFIANTSERVICEWINDOWS>S1"
      "</IDENTIFIANTSERVICEWINDOWS><CHEMINCOMPLETEXE>/</CHEMINCOMPLETEXE>"
      "</SERVEUR></SERVEURS></AUTRE>";
  std::ofstream(FListe->NomFichier()) << autre;
  EXPECT_THROW(FListe->GetInfosServeursAdministres(), EXmlPlateforme);
  TypeVersion ancienne;
  EXPECT_THROW(FListe->AjouterInfosServeur(Infos("S2", Programme("s2"), {1}), ancienne),
               EXmlPlateforme);
  EXPECT_EQ(Contenu(), autre);
}

TEST_F(ServeursAdministresTest, TheLockIsHeldAcrossHolders) {
  TVerrouNomme verrou(FDossier.string(), "Global\\Essai");
  TVerrouNomme autre(FDossier.string(), "Global\\Essai");
  EXPECT_EQ(fs::path(verrou.NomFichier()).filename(), "Global_Essai.lock");
  std::atomic<bool> tenu{false};
  verrou.Acquerir();
  EXPECT_FALSE(autre.EssayerAcquerir(std::chrono::milliseconds(0)));
  std::thread fil([&] {
    TGardeVerrouNomme garde(autre);
    tenu = true;
  });
  EXPECT_FALSE(tenu);
  verrou.Liberer();
  fil.join();
  EXPECT_TRUE(tenu);
}

}  // namespace
}  // namespace calvane
