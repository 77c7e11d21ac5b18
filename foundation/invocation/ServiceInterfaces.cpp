#include "foundation/invocation/ServiceInterfaces.h"

#include <algorithm>

#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

// Set false when its thread ends, so that the storages know the thread's list is dead.
struct TTemoinThreadServiceInterfaces {
  std::shared_ptr<std::atomic<bool>> Vivant = std::make_shared<std::atomic<bool>>(true);
  ~TTemoinThreadServiceInterfaces() { *Vivant = false; }
};

const std::shared_ptr<std::atomic<bool>>& TemoinThreadServiceInterfaces() {
  thread_local TTemoinThreadServiceInterfaces temoin;
  return temoin.Vivant;
}

TRef<IInterface> IdentiteServiceInterfaces(const TRef<IInterface>& AInterface) {
  return AInterface ? Interroger<IInterface>(AInterface) : TRef<IInterface>();
}

}  // namespace

TStockageInterfacesParThread::~TStockageInterfacesParThread() = default;

TStockageInterfacesParThread::TypeListe& TStockageInterfacesParThread::GetDonnees() {
  const std::shared_ptr<std::atomic<bool>>& temoin = TemoinThreadServiceInterfaces();
  TVerrouMutex verrou(FVerrou);
  TEntree& entree = FDonnees[std::this_thread::get_id()];
  // An ended thread's identifier may come back with a new thread.
  if (entree.Vivant != temoin) {
    entree.Liste.clear();
    entree.Vivant = temoin;
  }
  return entree.Liste;
}

void TStockageInterfacesParThread::Nettoyer() {
  std::vector<TypeListe> morts;
  {
    TVerrouMutex verrou(FVerrou);
    for (auto entree = FDonnees.begin(); entree != FDonnees.end();) {
      if (entree->second.Vivant && *entree->second.Vivant) {
        ++entree;
        continue;
      }
      morts.push_back(std::move(entree->second.Liste));
      entree = FDonnees.erase(entree);
    }
  }
  // Released outside the lock: a released object may reach a storage again.
}

int32_t TStockageInterfacesParThread::NombreListes() const {
  TVerrouMutex verrou(FVerrou);
  return static_cast<int32_t>(FDonnees.size());
}

TServiceInterfaces::TServiceInterfaces(std::unique_ptr<TStockageInterfacesParThread> AStockage)
    : FStockage(AStockage ? std::move(AStockage)
                          : std::make_unique<TStockageInterfacesParThread>()),
      FSurErreur(Creer<TObjInvocateurMultiplePtrMethode<void(const TRef<IErreur>&)>>()) {}

TServiceInterfaces::~TServiceInterfaces() {
  TServicesApplication::SignalerDestruction(this);
}

bool TServiceInterfaces::Ajouter(const TRef<IInterface>& AInterface) {
  const TRef<IInterface> identite = IdentiteServiceInterfaces(AInterface);
  if (!identite) return false;
  TStockageInterfacesParThread::TypeListe& liste = FStockage->GetDonnees();
  if (std::find(liste.begin(), liste.end(), identite) != liste.end()) return false;
  liste.push_back(identite);
  return true;
}

bool TServiceInterfaces::Enlever(const TRef<IInterface>& AInterface) {
  const TRef<IInterface> identite = IdentiteServiceInterfaces(AInterface);
  if (!identite) return false;
  TStockageInterfacesParThread::TypeListe& liste = FStockage->GetDonnees();
  const auto position = std::find(liste.begin(), liste.end(), identite);
  if (position == liste.end()) return false;
  liste.erase(position);
  return true;
}

bool TServiceInterfaces::Executer() {
  FStockage->Nettoyer();
  TRef<IErreur> erreur;
  Verifier(erreur);
  if (erreur) FSurErreur->GetInvocateur()(erreur);
  return true;
}

}  // namespace calvane
