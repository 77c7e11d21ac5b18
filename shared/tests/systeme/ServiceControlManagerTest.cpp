#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/registre/MagasinCles.h"
#include "platform/services/TableServices.h"
#include "shared/systeme/ServiceControlManager.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

const auto KSansAttente = [](uint32_t) {};

TEST(ServiceControlManager, InstallsListsSortedAndFiltersByTitleAndProgram) {
  TDossierEssai dossier;
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceQuelm());
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
      "B", "beta serveur", "desc B", "/opt/b/serveur", "-Serveur \"x\"", "CALVANE", {"HTTP"}));
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("A", "Alpha serveur", "desc A",
                                                         "/opt/a/serveur", "", "", {}));
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("A", "autre", "", "/x", "", "", {}));
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT("../x", "t", "", "/x", "", "", {}));
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceQuelm());

  const auto services = TServiceControlManager::ListerServicesQuelm("", "");
  ASSERT_EQ(services.size(), 2u);
  EXPECT_EQ(services[0].Titre, "Quelm - Alpha serveur");
  EXPECT_EQ(services[1].Titre, "Quelm - beta serveur");
  EXPECT_EQ(services[1].Executable, "\"/opt/b/serveur\" -Serveur \"x\" -svc");
  EXPECT_EQ(services[1].EtatEnClair(), "Arrêté");
  EXPECT_EQ(services[1].ModeDemarrageEnClair(), "Automatique");

  EXPECT_EQ(TServiceControlManager::ListerServicesQuelm("beta", "").size(), 1u);
  EXPECT_EQ(TServiceControlManager::ListerServicesQuelm("Beta", "").size(), 0u);
  EXPECT_EQ(TServiceControlManager::ListerServicesQuelm("", "/OPT/A/").size(), 1u);
  EXPECT_EQ(TServiceControlManager::ListerServicesWindowsDExe({"/opt/a", "/opt/"}),
            (std::vector<std::string>{"A", "A", "B"}));
  EXPECT_TRUE(TServiceControlManager::ChangerDescriptionServiceNT("A", "nouvelle"));
  EXPECT_EQ(TServiceControlManager::ListerServicesQuelm("Alpha", "")[0].Description, "nouvelle");
}

TEST(ServiceControlManager, ServiceListNumbersFromOne) {
  TDossierEssai dossier;
  TServiceControlManager::InstallerServiceNT("A", "a", "", "/x", "", "", {});
  TServiceControlManager::InstallerServiceNT("B", "b", "", "/x", "", "", {});
  TListeServices liste;
  EXPECT_FALSE(liste.Charger(nullptr));
  EXPECT_EQ(liste.NombreServices(), 0u);
  TTableServices table;
  ASSERT_TRUE(liste.Charger(&table));
  ASSERT_EQ(liste.NombreServices(), 2u);
  EXPECT_EQ(liste.GetService(0), nullptr);
  EXPECT_EQ(liste.GetService(1)->Ident, "A");
  EXPECT_EQ(liste.GetService(2)->Ident, "B");
  EXPECT_EQ(liste.GetService(3), nullptr);
}

TEST(ServiceControlManager, StartsAndStopsAServiceProgram) {
  TDossierEssai dossier;
  // The switch added for services ends up as the shell's $0.
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("Dormeur", "dormeur", "", "/bin/sh",
                                                         "-c \"exec sleep 30\"", "", {}));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("Dormeur"), 1u);
  // The program never reports itself running: the start stays pending and fails.
  uint32_t etat = 4, code = 99;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", etat, code, KSansAttente));
  EXPECT_EQ(etat, 2u);
  EXPECT_EQ(code, 0u);
  // The manager's pauses last until the program has ended (ten seconds at most).
  const auto jusquALArret = [](uint32_t) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (TServiceControlManager::EtatDuServiceNT("Dormeur") == 3 &&
           std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  etat = 1;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", etat, code, jusquALArret));
  EXPECT_EQ(etat, 1u);
  etat = 0;
  EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT("Dormeur", etat, code, KSansAttente));
  EXPECT_EQ(etat, 0u);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle("Dormeur"));
}

// A descriptor that the starting program left open without close-on-exec (a library's socket,
// a pipe it inherited) is not the service's: the service would keep it open for as long as it
// runs, and whoever waits for its end with it.
TEST(ServiceControlManager, AStartedServiceInheritsNoneOfTheStartersDescriptors) {
  TDossierEssai dossier;
  // Opened without close-on-exec.
  std::FILE* fichier = std::fopen("/dev/null", "r");
  ASSERT_NE(fichier, nullptr);
  const int herite = fileno(fichier);
  ASSERT_GE(herite, 3);
  const std::filesystem::path rapport = dossier.Chemin() / "descripteur";
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
      "Temoin", "temoin", "", "/bin/sh",
      "-c \"if [ -e /proc/self/fd/" + std::to_string(herite) + " ]; then echo ouvert; else echo "
      "ferme; fi > " + rapport.string() + ".tmp && mv " + rapport.string() + ".tmp " +
          rapport.string() + "\"",
      "", {}));
  uint32_t etat = 4, code = 0;
  TServiceControlManager::ChangerEtatServiceNT("Temoin", etat, code, KSansAttente);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(rapport) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::fclose(fichier);
  std::ifstream lu(rapport);
  std::string texte;
  std::getline(lu, texte);
  EXPECT_EQ(texte, "ferme");
}

constexpr const char* KOrdreGroupes = "SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder";

TEST(ServiceControlManager, ALaterSystemGetsNoGroupButADelayedStartAndRestartActions) {
  TDossierEssai dossier;
  TMagasinCles magasin(FichierRacineRegistre("machine"));
  magasin.EcrireValeur(KOrdreGroupes, "List", "Base\nReseau");
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT("S", "s", "", "/x", "", "CALVANE", {}));
  const auto entree = TTableServices().Lire("S");
  ASSERT_TRUE(entree);
  EXPECT_EQ(entree->Groupe, "");
  EXPECT_TRUE(entree->DemarrageDiffere);
  EXPECT_EQ(entree->DelaisRedemarrage, (std::vector<uint32_t>{60000, 60000, 900000}));
  EXPECT_EQ(entree->DelaiRazEchecs, 1800u);
  EXPECT_EQ(magasin.LireValeur(KOrdreGroupes, "List"), "Base\nReseau");
}

TEST(ServiceControlManager, AnOldSystemRegistersTheGroupInTheGroupOrderOnce) {
  TDossierEssai dossier;
  TMagasinCles magasin(FichierRacineRegistre("machine"));
  magasin.EcrireValeur(KOrdreGroupes, "List", "Base\nReseau");
  ASSERT_TRUE(
      TServiceControlManager::InstallerServiceNT("S1", "s1", "", "/x", "", "CALVANE", {}, 5));
  ASSERT_TRUE(
      TServiceControlManager::InstallerServiceNT("S2", "s2", "", "/x", "", "CALVANE", {}, 5));
  const auto entree = TTableServices().Lire("S1");
  ASSERT_TRUE(entree);
  EXPECT_EQ(entree->Groupe, "CALVANE");
  EXPECT_FALSE(entree->DemarrageDiffere);
  EXPECT_EQ(magasin.LireValeur(KOrdreGroupes, "List"), "Base\nReseau\nCALVANE");
  // A group differing only by case is another group.
  TServiceControlManager::ModifierGroupeRegistre("calvane");
  EXPECT_EQ(magasin.LireValeur(KOrdreGroupes, "List"), "Base\nReseau\nCALVANE\ncalvane");
}

TEST(ServiceControlManager, NoGroupOrderIsCreatedWhereNoneCanBeRead) {
  TDossierEssai dossier;
  TServiceControlManager::ModifierGroupeRegistre("CALVANE");
  TServiceControlManager::ModifierGroupeRegistre("");
  EXPECT_FALSE(TMagasinCles(FichierRacineRegistre("machine")).CleExiste(KOrdreGroupes));
}

size_t NombreDeLignes(const std::filesystem::path& AFichier) {
  std::ifstream flux(AFichier);
  size_t lignes = 0;
  for (std::string ligne; std::getline(flux, ligne);) ++lignes;
  return lignes;
}

// Waits, within a few seconds, until the file has at least ALignes lines.
bool AttendreLignes(const std::filesystem::path& AFichier, size_t ALignes) {
  for (int i = 0; i < 500 && NombreDeLignes(AFichier) < ALignes; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return NombreDeLignes(AFichier) >= ALignes;
}

// The process that started the service's last run (its watcher), from the trace.
std::string PereDuService(const std::filesystem::path& ATrace) {
  std::ifstream flux(ATrace);
  std::string pid;
  for (std::string ligne; std::getline(flux, ligne);) pid = ligne;
  return pid;
}

std::string NomProcessus(const std::string& APid) {
  std::ifstream flux("/proc/" + APid + "/comm");
  std::string nom;
  std::getline(flux, nom);
  return nom;
}

// Whether the watcher APid still runs. It is a fork of this program: another
// program there is the process that adopted the run once its watcher had
// ended; an ended watcher may stay as a zombie where nobody reaps what init
// adopted.
bool ProcessusEnVie(const std::string& APid) {
  if (NomProcessus(APid) != NomProcessus("self")) return false;
  std::ifstream flux("/proc/" + APid + "/stat");
  std::string etat;
  if (!std::getline(flux, etat)) return false;
  const size_t fin = etat.rfind(')');
  return fin != std::string::npos && fin + 2 < etat.size() && etat[fin + 2] != 'Z' &&
         etat[fin + 2] != 'X';
}

// Waits until the watcher of the service has ended (ten seconds at most): no
// run of the service can start after that.
bool AttendreFinDuPere(const std::filesystem::path& ATrace) {
  const std::string pere = PereDuService(ATrace);
  if (pere.empty()) return false;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ProcessusEnVie(pere)) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Each run writes a line: the process that started it.
TypeEntreeService ServiceScript(const std::filesystem::path& ATrace, int ACodeSortie) {
  TypeEntreeService entree;
  entree.Ident = "Script";
  entree.LigneDeCommande = "/bin/sh -c \"echo $PPID >> '" + ATrace.string() + "'; exit " +
                           std::to_string(ACodeSortie) + "\"";
  entree.DelaisRedemarrage = {20, 20, 100};
  entree.DelaiRazEchecs = 1800;
  return entree;
}

TEST(TableServices, AFailedServiceIsStartedAgainUntilItsEntryGoes) {
  TDossierEssai dossier;
  const auto trace = dossier.Chemin() / "trace";
  TTableServices table;
  ASSERT_TRUE(table.Installer(ServiceScript(trace, 3)));
  ASSERT_TRUE(table.Demarrer("Script"));
  // Two short delays, then the last one for every later failure.
  EXPECT_TRUE(AttendreLignes(trace, 5));
  const size_t lignes = NombreDeLignes(trace);
  ASSERT_TRUE(table.Supprimer("Script"));
  // The watcher ends once the entry has gone, after at most the run that had
  // already started.
  EXPECT_TRUE(AttendreFinDuPere(trace));
  EXPECT_LE(NombreDeLignes(trace), lignes + 1);
}

TEST(TableServices, ACleanEndOrAServiceWithoutDelaysIsNotStartedAgain) {
  struct TCas {
    const char* Nom;
    int CodeSortie;
    bool AvecDelais;
  };
  for (const TCas cas : {TCas{"fin propre", 0, true}, TCas{"sans délais", 3, false}}) {
    SCOPED_TRACE(cas.Nom);
    TDossierEssai dossier;
    const auto trace = dossier.Chemin() / "trace";
    TTableServices table;
    TypeEntreeService entree = ServiceScript(trace, cas.CodeSortie);
    if (!cas.AvecDelais) entree.DelaisRedemarrage.clear();
    ASSERT_TRUE(table.Installer(entree));
    ASSERT_TRUE(table.Demarrer("Script"));
    EXPECT_TRUE(AttendreLignes(trace, 1));
    EXPECT_TRUE(AttendreFinDuPere(trace));
    EXPECT_EQ(NombreDeLignes(trace), 1u);
    table.Supprimer("Script");
  }
}

TEST(ServiceControlManager, RemovingReportsTheStateOfEachService) {
  TDossierEssai dossier;
  TServiceControlManager::InstallerServiceNT("A", "Serveur A", "", "/x", "", "", {});
  TServiceControlManager::InstallerServiceNT("B", "Serveur B", "", "/x", "", "", {});
  std::string message;
  TServiceControlManager::DesinstallerServicesQuelm("Serveur", message, KSansAttente);
  EXPECT_EQ(message,
            "Le service Quelm - Serveur A a été supprimé, il n'est plus enregistré comme service "
            "Windows.\r\nLe service Quelm - Serveur B a été supprimé, il n'est plus enregistré "
            "comme service Windows.");
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceQuelm());
}

TEST(ServiceControlManager, UnknownServicesAndRequestsFail) {
  TDossierEssai dossier;
  uint32_t etat = 4, code = 0;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("absent", etat, code, KSansAttente));
  TServiceControlManager::InstallerServiceNT("A", "a", "", "/x", "", "", {});
  etat = 7;
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("A", etat, code, KSansAttente));
  etat = 1;  // not running
  EXPECT_FALSE(TServiceControlManager::ChangerEtatServiceNT("A", etat, code, KSansAttente));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT("absent"), 0u);
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT("absent"));
}

}  // namespace
}  // namespace calvane
