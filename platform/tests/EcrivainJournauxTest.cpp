#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/fichiers/EcrivainJournaux.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class EcrivainJournauxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parametrised case's name holds a slash: kept, it would make a folder
    // inside a folder that the tear-down leaves behind.
    std::string cas = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(cas.begin(), cas.end(), '/', '-');
    FDossier =
        fs::temp_directory_path() / ("ecrivain-journaux-" + std::to_string(::getpid()) + "-" + cas);
    fs::remove_all(FDossier);
    FFichier = (FDossier / "Journal" / "2024-01-02.log").string();
  }
  void TearDown() override {
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  TypeLigneJournal Ligne(uint64_t ASource, const std::string& ATexte) const {
    TypeLigneJournal ligne;
    ligne.Source = ASource;
    ligne.Fichier = FFichier;
    ligne.Texte = ATexte + "\r\n";
    return ligne;
  }
  std::string Contenu() const { return Contenu(FFichier); }
  static std::string Contenu(const std::string& AFichier) {
    std::ifstream flux(AFichier, std::ios::binary);
    std::stringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  }
  // Another process tracing into the same file with a writer of its own.
  void TracerDansUnAutreProcessus(const std::string& ATexte) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      {
        TEcrivainJournaux ecrivain;
        ecrivain.Ecrire(Ligne(ecrivain.NouvelleSource(), ATexte));
      }
      ::_exit(0);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  }

  fs::path FDossier;
  std::string FFichier;
};

TEST_F(EcrivainJournauxTest, ABurstFromSeveralThreadsArrivesWholeAndInOrder) {
  constexpr int KSources = 4;
  constexpr int KLignes = 3000;
  const std::string entete = "<Journal>\r\n";
  const std::string pied = "\r\n</Journal>";
  {
    // A small buffer: the burst is written out in many pieces, each before the footer.
    TEcrivainJournaux ecrivain({.TailleTampon = 256, .DelaiEcriture = 1h});
    std::vector<std::thread> threads;
    for (int source = 0; source < KSources; ++source)
      threads.emplace_back([&, source] {
        const uint64_t identite = ecrivain.NouvelleSource();
        for (int numero = 0; numero < KLignes; ++numero) {
          TypeLigneJournal ligne =
              Ligne(identite, "S" + std::to_string(source) + " L" + std::to_string(numero));
          ligne.Entete = entete;
          ligne.Pied = pied;
          ecrivain.Ecrire(std::move(ligne));
        }
      });
    for (std::thread& thread : threads) thread.join();
  }
  const std::string contenu = Contenu();
  ASSERT_TRUE(contenu.starts_with(entete)) << contenu.substr(0, 100);
  ASSERT_TRUE(contenu.ends_with(pied));
  std::istringstream lignes(
      contenu.substr(entete.size(), contenu.size() - entete.size() - pied.size()));
  std::vector<int> suivante(KSources, 0);
  std::string ligne;
  int total = 0;
  while (std::getline(lignes, ligne, '\n')) {
    int source = -1;
    int numero = -1;
    char fin = 0;
    ASSERT_EQ(std::sscanf(ligne.c_str(), "S%d L%d%c", &source, &numero, &fin), 3) << ligne;
    ASSERT_EQ(fin, '\r') << ligne;
    ASSERT_TRUE(source >= 0 && source < KSources) << ligne;
    ASSERT_EQ(numero, suivante[source]) << ligne;
    ++suivante[source];
    ++total;
  }
  EXPECT_EQ(total, KSources * KLignes);
}

TEST_F(EcrivainJournauxTest, ASecondProcessIsKeptOutWhileTheFirstHoldsTheFile) {
  TEcrivainJournaux ecrivain({.TailleTampon = 1 << 20, .DelaiEcriture = 1h});
  const uint64_t source = ecrivain.NouvelleSource();
  ecrivain.Ecrire(Ligne(source, "premier 1"));
  ecrivain.Vider();
  TracerDansUnAutreProcessus("second refusé");
  ecrivain.Ecrire(Ligne(source, "premier 2"));
  ecrivain.Vider();
  EXPECT_EQ(Contenu(), "premier 1\r\npremier 2\r\n");
  // Once the first lets the file go, the other process's line goes at its end, and the first
  // one's next line after it.
  ecrivain.Oublier(source);
  ecrivain.Vider();
  TracerDansUnAutreProcessus("second admis");
  ecrivain.Ecrire(Ligne(source, "premier 3"));
  ecrivain.Vider();
  EXPECT_EQ(Contenu(), "premier 1\r\npremier 2\r\nsecond admis\r\npremier 3\r\n");
}

TEST_F(EcrivainJournauxTest, AFilesFirstLineHoldsItBeforeAnyFlushSoASecondProcessIsKeptOut) {
  TEcrivainJournaux ecrivain({.TailleTampon = 1 << 20, .DelaiEcriture = 1h});
  const uint64_t source = ecrivain.NouvelleSource();
  ecrivain.Ecrire(Ligne(source, "premier 1"));
  // The deadline only bounds a failure: the first line comes as soon as the writer has it.
  const auto limite = std::chrono::steady_clock::now() + 30s;
  while (Contenu().empty() && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
  ASSERT_EQ(Contenu(), "premier 1\r\n");
  TracerDansUnAutreProcessus("second refusé");
  ecrivain.Ecrire(Ligne(source, "premier 2"));
  ecrivain.Vider();
  EXPECT_EQ(Contenu(), "premier 1\r\npremier 2\r\n");
}

TEST_F(EcrivainJournauxTest, EachWriteGoesAtTheFilesCurrentEnd) {
  TEcrivainJournaux ecrivain({.TailleTampon = 1 << 20, .DelaiEcriture = 1h});
  const uint64_t source = ecrivain.NouvelleSource();
  ecrivain.Ecrire(Ligne(source, "avant"));
  ecrivain.Vider();
  // A writer that ignores the lock appends while the file is held open.
  std::ofstream(FFichier, std::ios::binary | std::ios::app) << "dehors\r\n";
  ecrivain.Ecrire(Ligne(source, "après"));
  ecrivain.Vider();
  EXPECT_EQ(Contenu(), "avant\r\ndehors\r\naprès\r\n");
}

TEST_F(EcrivainJournauxTest, DeletingAFileDropsItsLinesNotYetWritten) {
  TEcrivainJournaux ecrivain({.TailleTampon = 1 << 20, .DelaiEcriture = 1h});
  const uint64_t source = ecrivain.NouvelleSource();
  ecrivain.Ecrire(Ligne(source, "écrite"));
  ecrivain.Vider();
  ecrivain.Ecrire(Ligne(source, "en attente"));
  ecrivain.Supprimer(FFichier);
  ecrivain.Ecrire(Ligne(source, "nouvelle"));
  ecrivain.Vider();
  EXPECT_EQ(Contenu(), "nouvelle\r\n");
}

// The writer holds a buffered line until its deadline (an hour), so lines queued meanwhile wake
// it only for what cannot wait that long.
TEST_F(EcrivainJournauxTest, ASourcesFirstLineIntoAFileComesAtOnceWhileAnotherWaitsForItsDeadline) {
  TEcrivainJournaux ecrivain({.TailleTampon = 1 << 20, .DelaiEcriture = 1h});
  const uint64_t source = ecrivain.NouvelleSource();
  ecrivain.Ecrire(Ligne(source, "ouvre"));
  ecrivain.Vider();
  ecrivain.Ecrire(Ligne(source, "en attente"));
  // Another journal's first line, queued behind it: once it is in its file, the writer holds
  // the line above for its deadline.
  TypeLigneJournal repere = Ligne(ecrivain.NouvelleSource(), "repère");
  repere.Fichier = (FDossier / "Autre" / "2024-01-02.log").string();
  ecrivain.Ecrire(repere);
  // The deadlines only bound a failure.
  auto limite = std::chrono::steady_clock::now() + 30s;
  while (Contenu(repere.Fichier).empty() && std::chrono::steady_clock::now() < limite)
    std::this_thread::yield();
  ASSERT_EQ(Contenu(repere.Fichier), "repère\r\n");
  // The day's file changes: the journal's next line opens the new file at once.
  TypeLigneJournal lendemain = Ligne(source, "lendemain");
  lendemain.Fichier = (FDossier / "Journal" / "2024-01-03.log").string();
  ecrivain.Ecrire(lendemain);
  limite = std::chrono::steady_clock::now() + 30s;
  while (Contenu(lendemain.Fichier).empty() && std::chrono::steady_clock::now() < limite)
    std::this_thread::yield();
  EXPECT_EQ(Contenu(lendemain.Fichier), "lendemain\r\n");
  // Moving to the new file closed the old one, writing out its buffered line.
  EXPECT_EQ(Contenu(), "ouvre\r\nen attente\r\n");
}

TEST_F(EcrivainJournauxTest, LinesQueuedBehindABufferedOneAreWrittenOnceTheyFillABuffer) {
  TEcrivainJournaux ecrivain({.TailleTampon = 64, .DelaiEcriture = 1h});
  const uint64_t source = ecrivain.NouvelleSource();
  ecrivain.Ecrire(Ligne(source, "ouvre"));
  ecrivain.Vider();
  std::string attendu = "ouvre\r\n";
  for (int numero = 0; numero < 10; ++numero) {
    const std::string texte = "ligne numéro " + std::to_string(numero);
    ecrivain.Ecrire(Ligne(source, texte));
    attendu += texte + "\r\n";
  }
  // The deadline only bounds a failure: over 64 bytes the writer is woken to write them out.
  const auto limite = std::chrono::steady_clock::now() + 30s;
  while (Contenu().size() < 64 && std::chrono::steady_clock::now() < limite)
    std::this_thread::yield();
  EXPECT_GE(Contenu().size(), 64u);
  EXPECT_TRUE(attendu.starts_with(Contenu())) << Contenu();
  ecrivain.Vider();
  EXPECT_EQ(Contenu(), attendu);
}

struct CasEcriture {
  const char* Nom;
  TEcrivainJournaux::TypeReglages Reglages;
};

class EcritureSansVider : public EcrivainJournauxTest,
                          public ::testing::WithParamInterface<CasEcriture> {};

TEST_P(EcritureSansVider, LinesReachTheFileWithoutBeingFlushed) {
  TEcrivainJournaux ecrivain(GetParam().Reglages);
  ecrivain.Ecrire(Ligne(ecrivain.NouvelleSource(), "une ligne de vingt octets"));
  // The deadline only bounds a failure; the line comes as soon as the writer writes it out.
  const auto limite = std::chrono::steady_clock::now() + 30s;
  while (Contenu().empty() && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
  EXPECT_EQ(Contenu(), "une ligne de vingt octets\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Declencheurs, EcritureSansVider,
    ::testing::Values(CasEcriture{"TamponPlein", {.TailleTampon = 8, .DelaiEcriture = 1h}},
                      CasEcriture{"LigneAgee", {.TailleTampon = 1 << 20, .DelaiEcriture = 5ms}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
