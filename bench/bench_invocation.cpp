// Calls through a generic proxy and a skeleton on the same process (the bytes
// are handed to the other side's list by the local invoker, or by an invoker
// of the benchmark through the list's general path), and the cipher of logins.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/InvocateurLocal.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMesure(M)                        \
  M(int32_t, Additionner, (int32_t, AGauche), (int32_t, ADroite)) \
  M(std::string, Concatener, (const std::vector<std::string>&, AParties))
CALVANE_INTERFACE_INVOCABLE(IServiceMesure, ::calvane::IInterface,
                            "{5B0E2A44-1C3D-4E8F-9A7B-6C5D4E3F2A1B}",
                            CALVANE_METHODES_IServiceMesure);
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMesure, CALVANE_METHODES_IServiceMesure)

namespace {

class TServiceMesure : public TServiceInvocable, public virtual IServiceMesure {
  CALVANE_CLASSE(TServiceMesure, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceMesure)

 public:
  using TServiceInvocable::TServiceInvocable;
  int32_t Additionner(int32_t AGauche, int32_t ADroite) override { return AGauche + ADroite; }
  std::string Concatener(const std::vector<std::string>& AParties) override {
    std::string r;
    for (const std::string& p : AParties) r += p;
    return r;
  }

 protected:
  void DeclarerProxies() override { RecenserInterface<IServiceMesure>(false, -1); }
};

class TInvocateurDirect : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurDirect, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  explicit TInvocateurDirect(TListeProxiesServicesInvocables& ACible) : FCible(ACible) {}
  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    return FCible.InvoquerViaProxy(AService, AMethode, FContexte, std::move(AParametres), FAnnexes);
  }
  void InvoquerServiceEnPlace(const TGUID& AService, int32_t AMethode, TOctets& AOctets, bool,
                              uint32_t) override {
    FCible.InvoquerViaProxyEnPlace(AService, AMethode, FContexte, AOctets, FAnnexes);
  }
  uint32_t TypeDeClient() override { return 1; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

 private:
  TListeProxiesServicesInvocables& FCible;
  // Kept, as a link keeps its own: nothing of a call outlives it.
  const TRef<IContexteSerialisation> FContexte;
  const TOctets FAnnexes;
};

struct TLien {
  TListeProxiesServicesInvocables Serveur, Client;
  TRef<IServiceMesure> Distant;
  // Through the local invoker, or through the benchmark's own invoker and the
  // list's general path.
  explicit TLien(bool ALocal = true) {
    EnregistrerServicesInvocables();
    TServiceInvocable::CreerService<TServiceGestionProxies>(Serveur, nullptr);
    TServiceInvocable::CreerService<TServiceMesure>(Serveur);
    TRef<IInvocateurService> invocateur;
    if (ALocal)
      invocateur = Creer<TInvocateurLocal>(Serveur);
    else
      invocateur = Creer<TInvocateurDirect>(Serveur);
    RecupererProxiesDistants(Client, invocateur, nullptr);
    Distant = Client.GetProxyParInterface<IServiceMesure>();
  }
  ~TLien() {
    Distant.Reset();
    Client.Vider();
    Serveur.Vider();
  }
};

void AppelEntiers(benchmark::State& AEtat) {
  TLien lien;
  int32_t total = 0;
  for (auto _ : AEtat) total += lien.Distant->Additionner(total & 0xFF, 1);
  benchmark::DoNotOptimize(total);
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(AppelEntiers);

// The same call against its limit: the two integers packed with memcpy into a
// buffer, unpacked, the method called through its interface (a virtual call
// that the compiler can neither inline nor fold), and the result packed and
// unpacked the same way. The buffer escapes after each packing, so that the
// copies are made, not folded away.
constexpr int32_t KAppelsParLot = 1000;

void AppelEntiersContreDirect(benchmark::State& AEtat, bool ALocal) {
  TLien lien(ALocal);
  TListeProxiesServicesInvocables sansProxies;
  TRef<TServiceMesure> local = Creer<TServiceMesure>(sansProxies);
  IServiceMesure* direct = local.get();
  benchmark::DoNotOptimize(direct);
  uint8_t tampon[16];
  int32_t total = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (int32_t i = 0; i < KAppelsParLot; ++i)
          total += lien.Distant->Additionner(total & 0xFF, 1);
        benchmark::DoNotOptimize(total);
      },
      [&] {
        for (int32_t i = 0; i < KAppelsParLot; ++i) {
          const int32_t a = total & 0xFF, b = 1;
          std::memcpy(tampon, &a, 4);
          std::memcpy(tampon + 4, &b, 4);
          benchmark::DoNotOptimize(tampon);
          int32_t x, y;
          std::memcpy(&x, tampon, 4);
          std::memcpy(&y, tampon + 4, 4);
          const int32_t r = direct->Additionner(x, y);
          std::memcpy(tampon + 8, &r, 4);
          benchmark::DoNotOptimize(tampon);
          int32_t lu;
          std::memcpy(&lu, tampon + 8, 4);
          total += lu;
        }
        benchmark::DoNotOptimize(total);
      });
  AEtat.SetItemsProcessed(AEtat.iterations() * KAppelsParLot);
}
BENCHMARK_CAPTURE(AppelEntiersContreDirect, invocateur_local, true)->UseManualTime();
BENCHMARK_CAPTURE(AppelEntiersContreDirect, invocateur_par_la_liste, false)->UseManualTime();

void AppelTableauDeChaines(benchmark::State& AEtat) {
  TLien lien;
  std::vector<std::string> parties(static_cast<size_t>(AEtat.range(0)), "élève ");
  for (auto _ : AEtat) benchmark::DoNotOptimize(lien.Distant->Concatener(parties));
  AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}
BENCHMARK(AppelTableauDeChaines)->Arg(10)->Arg(1000);

void ChiffrementLogin(benchmark::State& AEtat) {
  const std::string texte = "identifiant.tres.long@etablissement";
  for (auto _ : AEtat) {
    std::string clair;
    DechiffrerChaine(ChiffrerChaine(texte), clair);
    benchmark::DoNotOptimize(clair);
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(ChiffrementLogin);

}  // namespace
}  // namespace calvane
