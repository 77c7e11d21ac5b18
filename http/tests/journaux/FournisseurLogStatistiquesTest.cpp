/*
 * Runs the list of statistics log providers against real files in a temporary folder. A provider
 * supplies a file path and a label, and TransfererLogHier copies the file to dest/Stats/label
 * under its own name. The fixture builds a new list for each test, redirects the registry to a
 * folder of its own and publishes an in-memory event journal that receives failures. The tests
 * then check the copied files, the recorded events and the text of the list's trace.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "foundation/texte/I_JournalEvenements.h"
#include "http/journaux/I_FournisseurLogStatistiques.h"
#include "http/journaux/JournalHttpCommun.h"
#include "shared/systeme/QSRegistry.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Returns two fixed strings, so a test can pick a source that is missing or a label whose folder
// cannot be made.
class TFournisseurEssai : public TObjetInterfacable, public virtual IFournisseurLogStatistiques {
  CALVANE_CLASSE(TFournisseurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFournisseurLogStatistiques)

 public:
  TFournisseurEssai(std::string AChemin, std::string ANom)
      : FChemin(std::move(AChemin)), FNom(std::move(ANom)) {}
  std::string GetCheminFichierStatistiques() override { return FChemin; }
  std::string GetNomStatistiques() override { return FNom; }

 private:
  std::string FChemin, FNom;
};

// The application's event journals, keeping what is written.
class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournauxEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
              const std::string& ADetail, const std::string& AInfos) override {
    // The five arguments are joined into one string, so a single comparison checks the category,
    // priority, level, detail and origin together.
    Evenements.push_back(ACategorie + "|" + APriorite + "|" + std::to_string(ANiveau) + "|" +
                         ADetail + "|" + AInfos);
  }
  std::vector<std::string> Evenements;
};

void Ecrire(const fs::path& AChemin, const std::string& ATexte) {
  // An ofstream does not create missing folders: without this step the open would fail and nothing
  // would be written.
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary) << ATexte;
}

std::string Lire(const fs::path& AChemin) {
  // A file that cannot be opened yields an empty string, so a test that must tell absent from
  // empty uses fs::exists.
  std::ifstream flux(AChemin, std::ios::binary);
  std::stringstream texte;
  texte << flux.rdbuf();
  return texte.str();
}

class FournisseurLogStatistiquesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, which keeps tests apart; what an interrupted run
    // left there is removed first.
    FDossier =
        fs::temp_directory_path() /
        ("stats_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier / "appli");
    // The trace's level comes from the traces key of this test's own registry.
    const char* ancien = std::getenv("CALVANE_DOSSIER_CONFIG");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned. The
    // optional stays empty when the variable was not set at all.
    if (ancien) FAncienDossierConfig = ancien;
    ::setenv("CALVANE_DOSSIER_CONFIG", (FDossier / "config").c_str(), 1);
    TQSRegistry registre;
    // The level is stored before the list is created; the test that empties this key likewise
    // builds a new list afterwards.
    registre.SetBase("Software\\Quelm Sorbalint\\Traces");
    registre.SetKey("StatsHebergement", "1");
    FListe = Creer<TListeFournisseurLogStatistiques>((FDossier / "appli").string(), "Stats");
    TSingletonDictionnaireExtensions::Ajouter<IJournauxEvenements>(FJournaux);
  }
  void TearDown() override {
    // Undoes the publication made in SetUp, so that a later test does not find this test's
    // journal.
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    // The list goes before the folder is deleted, since its trace file lies inside it.
    FListe = nullptr;
    if (FAncienDossierConfig)
      ::setenv("CALVANE_DOSSIER_CONFIG", FAncienDossierConfig->c_str(), 1);
    else
      ::unsetenv("CALVANE_DOSSIER_CONFIG");
    fs::remove_all(FDossier);
  }
  std::string Trace() { return Lire(FDossier / "appli" / "StatsHebergement.trace"); }

  fs::path FDossier;
  std::optional<std::string> FAncienDossierConfig;
  TRef<TListeFournisseurLogStatistiques> FListe;
  TRef<TJournauxEssai> FJournaux = Creer<TJournauxEssai>();
};

TEST_F(FournisseurLogStatistiquesTest, CopiesThePreviousDayOfAStatisticsJournal) {
  TRef<TJournalHttpEvenementsStats> journal = Creer<TJournalHttpEvenementsStats>(
      "EvenementsConsole", "Console_Evenements", "", true, 5, true,
      (FDossier / "Journaux" / "Evenements").string() + "/.log");
  // The journal itself says which file is yesterday's, so the test computes no date.
  const fs::path hier = journal->GetCheminFichierStatistiques();
  Ecrire(hier, "<Evenements/>");
  // A file of the same name already waits at the destination with other content: the copy has to
  // replace it.
  Ecrire(FDossier / "dest" / "Stats" / "EvenementsConsole" / hier.filename(), "ancien");
  FListe->Ajouter(journal);
  FListe->TransfererLogHier((FDossier / "dest").string());
  EXPECT_EQ(Lire(FDossier / "dest" / "Stats" / "EvenementsConsole" / hier.filename()),
            "<Evenements/>");
  EXPECT_TRUE(FJournaux->Evenements.empty());
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Ajout du journal TJournalHttpEvenementsStats"), std::string::npos);
  EXPECT_NE(trace.find("Transfert log d'hier de TJournalHttpEvenementsStats"), std::string::npos);
  EXPECT_NE(trace.find("Transfert du log " + hier.string()), std::string::npos) << trace;
}

TEST_F(FournisseurLogStatistiquesTest, AFailureIsRecordedAndTheNextProviderStillHandled) {
  Ecrire(FDossier / "hier" / "a.log", "a");
  Ecrire(FDossier / "hier" / "b.log", "b");
  // A file where the first provider's folder should be made.
  Ecrire(FDossier / "dest" / "Stats" / "Bloque", "fichier");
  // The three cases come in this order on purpose: a folder that cannot be made, a source that
  // does not exist, then a good one that is reached only if neither stops the loop.
  FListe->Ajouter(Creer<TFournisseurEssai>((FDossier / "hier" / "a.log").string(), "Bloque"));
  FListe->Ajouter(Creer<TFournisseurEssai>((FDossier / "hier" / "absent.log").string(), "Absent"));
  FListe->Ajouter(Creer<TFournisseurEssai>((FDossier / "hier" / "b.log").string(), "Libre"));
  FListe->TransfererLogHier((FDossier / "dest").string());
  // Only the blocked folder counts as an event. The missing source leaves just a line in the
  // trace, and no destination folder is made for it.
  ASSERT_EQ(FJournaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournaux->Evenements[0], "Base|Anomalie|1|Impossible de créer le répertoire " +
                                          (FDossier / "dest" / "Stats" / "Bloque").string() +
                                          "|TransfererLogHier");
  EXPECT_FALSE(fs::exists(FDossier / "dest" / "Stats" / "Absent"));
  EXPECT_EQ(Lire(FDossier / "dest" / "Stats" / "Libre" / "b.log"), "b");
  EXPECT_NE(Trace().find("Log d'hier inexistant"), std::string::npos);
}

TEST_F(FournisseurLogStatistiquesTest, ProvidersAreRemovedAndCounted) {
  TRef<IFournisseurLogStatistiques> premier = Creer<TFournisseurEssai>("x", "X");
  TRef<IFournisseurLogStatistiques> second = Creer<TFournisseurEssai>("y", "Y");
  FListe->Ajouter(premier);
  FListe->Ajouter(second);
  // Removing the first entry moves the second from index 1 to index 0; index 1 is then past the
  // end and gives null.
  FListe->Enlever(premier);
  EXPECT_EQ(FListe->GetNombre(), 1);
  EXPECT_EQ(FListe->GetFournisseur(0), second);
  EXPECT_EQ(FListe->GetFournisseur(1), nullptr);
  EXPECT_NE(Trace().find("Suppression du journal TFournisseurEssai"), std::string::npos);
}

TEST_F(FournisseurLogStatistiquesTest, WithoutALevelInTheRegistryTheTraceStaysOff) {
  TQSRegistry registre;
  registre.SetBase("Software\\Quelm Sorbalint\\Traces");
  registre.SetKey("StatsHebergement", "");
  // The list from SetUp was created with level 1, so it is dropped and its trace file deleted
  // before a list is built under the emptied key.
  FListe = nullptr;
  fs::remove(FDossier / "appli" / "StatsHebergement.trace");
  FListe = Creer<TListeFournisseurLogStatistiques>((FDossier / "appli").string(), "Stats");
  FListe->Ajouter(Creer<TFournisseurEssai>("x", "X"));
  EXPECT_EQ(FListe->Trace().NiveauActivation(), 0);
  EXPECT_EQ(Trace().find("Ajout du journal"), std::string::npos);
}

TEST_F(FournisseurLogStatistiquesTest, PublishedListIsFoundThroughTheRegistry) {
  EXPECT_EQ(ListeFournisseurLogStatistiques(), nullptr);
  TSingletonDictionnaireExtensions::Ajouter<IListeFournisseurLogStatistiques>(FListe);
  // The cast gives the address of the interface part of the list, which is what the lookup returns
  // and may differ from the address of the object.
  EXPECT_EQ(ListeFournisseurLogStatistiques().get(),
            static_cast<IListeFournisseurLogStatistiques*>(FListe.get()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeFournisseurLogStatistiques::IID);
  EXPECT_EQ(ListeFournisseurLogStatistiques(), nullptr);
}

}  // namespace
}  // namespace calvane
