#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "http/journaux/I_FournisseurLogStatistiques.h"
#include "http/journaux/JournalHttpCommun.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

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

void Ecrire(const fs::path& AChemin, const std::string& ATexte) {
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary) << ATexte;
}

std::string Lire(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  std::stringstream texte;
  texte << flux.rdbuf();
  return texte.str();
}

class FournisseurLogStatistiquesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier =
        fs::temp_directory_path() /
        ("stats_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier / "appli");
    FListe = Creer<TListeFournisseurLogStatistiques>(
        (FDossier / "appli").string(), "Stats", 1,
        [this](const std::string& ACategorie, const std::string& APriorite,
               const std::string& AMessage, const std::string& AOrigine) {
          FAnomalies.push_back(ACategorie + "|" + APriorite + "|" + AMessage + "|" + AOrigine);
        });
  }
  void TearDown() override {
    FListe = nullptr;
    fs::remove_all(FDossier);
  }
  std::string Trace() { return Lire(FDossier / "appli" / "StatsHebergement.trace"); }

  fs::path FDossier;
  TRef<TListeFournisseurLogStatistiques> FListe;
  std::vector<std::string> FAnomalies;
};

TEST_F(FournisseurLogStatistiquesTest, CopiesThePreviousDayOfAStatisticsJournal) {
  TRef<TJournalHttpEvenementsStats> journal = Creer<TJournalHttpEvenementsStats>(
      "EvenementsConsole", "Console_Evenements", "", true, 5, true,
      (FDossier / "Journaux" / "Evenements").string() + "/.log");
  const fs::path hier = journal->GetCheminFichierStatistiques();
  Ecrire(hier, "<Evenements/>");
  Ecrire(FDossier / "dest" / "Stats" / "EvenementsConsole" / hier.filename(), "ancien");
  FListe->Ajouter(journal);
  FListe->TransfererLogHier((FDossier / "dest").string());
  EXPECT_EQ(Lire(FDossier / "dest" / "Stats" / "EvenementsConsole" / hier.filename()),
            "<Evenements/>");
  EXPECT_TRUE(FAnomalies.empty());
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
  FListe->Ajouter(Creer<TFournisseurEssai>((FDossier / "hier" / "a.log").string(), "Bloque"));
  FListe->Ajouter(Creer<TFournisseurEssai>((FDossier / "hier" / "absent.log").string(), "Absent"));
  FListe->Ajouter(Creer<TFournisseurEssai>((FDossier / "hier" / "b.log").string(), "Libre"));
  FListe->TransfererLogHier((FDossier / "dest").string());
  ASSERT_EQ(FAnomalies.size(), 1u);
  EXPECT_EQ(FAnomalies[0], "Base|Anomalie|Impossible de créer le répertoire " +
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
  FListe->Enlever(premier);
  EXPECT_EQ(FListe->GetNombre(), 1);
  EXPECT_EQ(FListe->GetFournisseur(0), second);
  EXPECT_EQ(FListe->GetFournisseur(1), nullptr);
  EXPECT_NE(Trace().find("Suppression du journal TFournisseurEssai"), std::string::npos);
}

}  // namespace
}  // namespace calvane
