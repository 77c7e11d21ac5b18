// The download of a 50 MB published base from the stand-in data server, a child process
// reached over the loopback: in full, then, the enciphered cache holding the previous copy,
// as a minimal flux after 1 % of its blocks changed on the data server. Each benchmark
// reports the bytes that the data server sent for one download (from its journal) beside the
// time; "Minimal" also reports its share of the full download's bytes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/connexion/ModuleClientDonneesServeurHttpCVL.h"
#include "application/connexion/TelechargeurRuzBaseServeurPublie.h"
#include "application/telechargement/GestionCacheRuzBase.h"
#include "application/telechargement/UtilitairesTransfertBase.h"
#include "application/transferts/CommandesTransfertFlux.h"
#include "bench/TailleBanc.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {
namespace {

// 1 MB in the smoke run.
const size_t kTailleBase = banc::TailleBanc<size_t>(50u << 20, 1u << 20);
constexpr const char* kNomBase = "Lycée";

// Builds the same pseudo-random bytes at each call, because the seed is fixed. Minimal relies on
// this: the cached copy and the changed image start from the same bytes.
std::vector<uint8_t> ImageBanc() {
  std::vector<uint8_t> octets(kTailleBase);
  uint32_t graine = 12345;
  for (uint8_t& octet : octets) {
    // The multiplication wraps modulo 2^32, which is defined for uint32_t. The byte comes from
    // bits 16 to 23, since the low bits of such a generator repeat after short periods. From 12345
    // the first state is 3554416254, which shifted by 16 gives 54236, so the first byte is 220.
    graine = graine * 1103515245 + 12345;
    octet = static_cast<uint8_t>(graine >> 16);
  }
  return octets;
}

// 1 % of the cache's blocks changed: one byte in every hundredth block.
std::vector<uint8_t> ImageModifiee(std::vector<uint8_t> AImage) {
  const size_t bloc = static_cast<size_t>(TGestionCacheRuzBase::kTailleBloc);
  // XOR with 0xFF flips the whole byte, so each touched block is sure to differ. Block 0 is always
  // touched, so the share rounds up: an image of 250 blocks has blocks 0, 100 and 200 changed. The
  // parameter is a copy, and the caller's image stays as it was.
  for (size_t debut = 0; debut < AImage.size(); debut += 100 * bloc) AImage[debut] ^= 0xFF;
  return AImage;
}

// The session only has to be logged in: the benchmark downloads by itself.
class TTelechargeurSansEffetBanc : public TObjetInterfacable, public virtual ITelechargeurRuzBase {
  CALVANE_CLASSE(TTelechargeurSansEffetBanc, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ITelechargeurRuzBase)

 public:
  // Leaves the name and both streams untouched, so no base is transferred while the session logs
  // in.
  void Telecharger(uint32_t, int32_t, int32_t, int32_t, std::string&, TMemoryStream&,
                   TMemoryStream&) override {}
};

class TModuleBanc : public TModuleClientDonneesServeurHttpCVL {
  CALVANE_CLASSE(TModuleBanc, TModuleClientDonneesServeurHttpCVL)

 public:
  using TModuleClientDonneesServeurHttpCVL::TModuleClientDonneesServeurHttpCVL;

 protected:
  // Reads nothing, to match the downloader above, which puts nothing in the streams.
  void LireBase(TRuzBase&, TMemoryStream&, TMemoryStream&, bool) override {}
};

// A stand-in serving one image, and a logged-in session with it.
class TSessionBanc {
 public:
  TSessionBanc(TBouclePrincipale& ABoucle, const std::string& ADossier, const std::string& ANom,
               const std::vector<uint8_t>& AImage)
      : FBoucle(ABoucle), FJournal(ADossier + "/" + ANom + ".journal") {
    const std::string fichier = ADossier + "/" + ANom + ".base";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child process is started on it.
    std::ofstream(fichier, std::ios::binary)
        .write(reinterpret_cast<const char*>(AImage.data()),
               static_cast<std::streamsize>(AImage.size()));
    FServeur =
        LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI,
                        {"--base", fichier, "--entete", "Base publiée", "--journal", FJournal},
                        std::chrono::seconds(30));
    // rfind from position 0 is a prefix test. A first line "PORT 40123" passes, and substr(5)
    // below then yields "40123".
    if (FServeur.PremiereLigne.rfind("PORT ", 0) != 0) throw Exception("Pas de serveur de données");
    FInformations = Creer<TInformationsMachineAEtats>();
    FInformations->SetAdresse("127.0.0.1");
    FInformations->SetPort(FServeur.PremiereLigne.substr(5));
    FInformations->SetSessionEtablie(true);
    TSingletonDictionnaireExtensions::Ajouter<IInformationsMachineAEtats>(FInformations);
    FModule = CreerPossede<TModuleBanc>(false, TRef<IGestionMessagesEvenementsReseau>(),
                                        TypeGenreProcess::GP_ServeurHttp);
    FMachine =
        Creer<TMachineAEtatsServeurHttp>(FInformations, Creer<TTelechargeurSansEffetBanc>(), [] {
          return Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0, 0});
        });
    FMachine->FMotDePasseSPRStocke.Creer("Secret");
    TSingletonDictionnaireExtensions::Ajouter<IMachineAEtatsClientQuelm>(FMachine);
    FMachine->Demarrer(FModule.get());
    // The timer's callback writes to this local by reference, so the timer must be stopped before
    // the constructor goes on. The test after the loop asks the machine again and not this flag: a
    // base loaded just as the delay ran out still counts.
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(30), false, [&] { echu = true; });
    while (!FMachine->EstBaseChargee() && !echu) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(minuterie);
    if (!FMachine->EstBaseChargee()) throw Exception("Pas de session");
    auto interlocuteurs = Creer<TGestionnaireInterlocuteurs>();
    // A named variable, because the span below needs the address of one element.
    const int32_t numero = kInterlocuteurServeurDonnees;
    interlocuteurs->RecenserInterlocuteur(
        std::span(&numero, 1),
        Creer<TInterlocuteurServeur>(numero, std::vector<TQsClientServeur*>{&FModule->GetClient()},
                                     0));
    TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(
        TRef<IGestionnaireInterlocuteurs>(interlocuteurs));
  }

  // The order matters. The machine stops before its connection closes. The dictionary entries go
  // while the module still exists, since the registered interlocutor holds a pointer to the
  // module's client, and their removal lets a later session register its own. The machine was
  // started with a bare pointer to the module, so it is released first. The child process ends
  // last.
  ~TSessionBanc() {
    FMachine->Arreter();
    FModule->GetClient().Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMachineAEtatsClientQuelm::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationsMachineAEtats::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    FMachine.Reset();
    FModule.reset();
    TerminerProgramme(FServeur.Processus);
  }

  // One download through the cache (none: in full); answers the bytes the data server sent.
  int64_t Telecharger(const TRef<IGestionCacheRuzBase>& ACache) {
    // A new downloader for each call: between two downloads only the cache and the session carry
    // over.
    auto telechargeur = Creer<TTelechargeurRuzBaseServeurPublie>(
        ACache, kNomBase, Creer<TGestionnaireTransfertFluxClient>());
    std::string nom;
    TMemoryStream base;
    TMemoryStream parametres;
    telechargeur->Telecharger(7, 0, 0, 3, nom, base, parametres);
    benchmark::DoNotOptimize(base.Octets().data());
    return DernierOctetsEnvoyes();
  }

 private:
  // The "octets=" of the journal's last "BASE" line.
  int64_t DernierOctetsEnvoyes() const {
    // Opened anew at each call, to see the lines that the child process has added since.
    std::ifstream journal(FJournal);
    // Stays at -1 when no "BASE" line holds the field. Each match overwrites the one before, so
    // the last line wins.
    int64_t octets = -1;
    for (std::string ligne; std::getline(journal, ligne);)
      if (ligne.rfind("BASE ", 0) == 0)
        if (const size_t p = ligne.find("octets="); p != std::string::npos)
          octets = std::stoll(ligne.substr(p + 7));
    // For "octets=52428800", p + 7 skips the name and the equals sign, and stoll stops at the
    // first character that is not a digit.
    return octets;
  }

  // Held by reference: the loop must outlive the session.
  TBouclePrincipale& FBoucle;
  std::string FJournal;
  TProgrammeEnfant FServeur;
  TRef<TInformationsMachineAEtats> FInformations;
  std::unique_ptr<TModuleBanc> FModule;
  TRef<TMachineAEtatsServeurHttp> FMachine;
};

// Must be declared before any TSessionBanc, so that it is destroyed after it: the session uses its
// loop and keeps its files in its folder.
struct TEnvironnementBanc {
  TEnvironnementBanc() {
    TServicesApplication::Installer(&Boucle);
    EnregistrerClassesOrdresBaseUtilisateurs();
    EnregistrerCommandesTransfertFlux();
    EnregistrerClassesErreur();
    // Creating a file reserves a unique name, which is then freed and reused for a folder.
    Dossier = arborescence::CreerFichierUnique(arborescence::DossierTemporaire(), "banc-tel-");
    arborescence::Supprimer(Dossier);
    arborescence::CreerDossiers(Dossier);
  }
  ~TEnvironnementBanc() {
    // The loop is a member, destroyed only after this body, so the services let go of it while it
    // still exists.
    TServicesApplication::Installer(nullptr);
    // With an error code, remove_all reports a failed deletion without throwing from the
    // destructor.
    std::error_code erreur;
    std::filesystem::remove_all(Dossier, erreur);
  }
  TBouclePrincipale Boucle;
  std::string Dossier;
};

// Set by Complet and read by Minimal, which is registered after it. It stays 0 if Complet is
// filtered out, and Minimal then leaves out its share.
int64_t GOctetsComplet = 0;

void Complet(benchmark::State& AEtat) {
  TEnvironnementBanc environnement;
  TSessionBanc session(environnement.Boucle, environnement.Dossier, "complete", ImageBanc());
  int64_t octets = 0;
  for (auto _ : AEtat) {
    const auto debut = std::chrono::steady_clock::now();
    // The empty reference means no cache, hence a full download.
    octets = session.Telecharger({});
    AEtat.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
  GOctetsComplet = octets;
  AEtat.counters["octets_envoyes"] = static_cast<double>(octets);
  // Counts the size of the base and not the bytes sent, here and in Minimal, so both rates compare
  // as base delivered per second.
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * kTailleBase));
}
BENCHMARK(Complet)
    ->UseManualTime()
    ->Iterations(banc::TailleBanc(3, 1))
    ->Unit(benchmark::kMillisecond);

void Minimal(benchmark::State& AEtat) {
  TEnvironnementBanc environnement;
  const std::vector<uint8_t> image = ImageBanc();
  auto cache =
      Creer<TGestionCacheRuzBase>(environnement.Dossier + "/Cache", TCleCacheRuzBase::Generer());
  // The cache holds the copy of the previous connection.
  {
    // The inner scope ends this session before the next one starts, as both register the same
    // interfaces in the one dictionary.
    TSessionBanc avant(environnement.Boucle, environnement.Dossier, "avant", image);
    avant.Telecharger(TRef<IGestionCacheRuzBase>(cache));
  }
  const std::string chemin = cache->Chemin(kNomBase);
  // A download may rewrite the cache file, so the old state is kept aside. Without it, later
  // iterations could find the changed blocks already in the cache.
  const std::string copie = chemin + ".copie";
  std::filesystem::copy_file(chemin, copie);
  TSessionBanc session(environnement.Boucle, environnement.Dossier, "apres", ImageModifiee(image));
  int64_t octets = 0;
  for (auto _ : AEtat) {
    // Restored before the clock starts, so the copy is not timed. The overwrite option is needed
    // because the target exists.
    std::filesystem::copy_file(copie, chemin, std::filesystem::copy_options::overwrite_existing);
    const auto debut = std::chrono::steady_clock::now();
    octets = session.Telecharger(TRef<IGestionCacheRuzBase>(cache));
    AEtat.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
  AEtat.counters["octets_envoyes"] = static_cast<double>(octets);
  // With 1,048,576 bytes sent against 52,428,800 in full, the share is 0.02.
  if (GOctetsComplet > 0)
    AEtat.counters["part_du_complet"] =
        static_cast<double>(octets) / static_cast<double>(GOctetsComplet);
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * kTailleBase));
}
BENCHMARK(Minimal)
    ->UseManualTime()
    ->Iterations(banc::TailleBanc(3, 1))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calvane
