#include "admin/serveurs/ServiceQuelmActualisation.h"

#include <algorithm>
#include <chrono>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

uint32_t HorlogeSystemeAdmin() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

namespace {

void ReveillerBoucle(uint32_t AMs) {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  if (!boucle || !boucle->EstThreadPrincipal()) return;
  // The timer only wakes the loop; the idle pass that follows does the refresh.
  boucle->DemarrerMinuterie(std::chrono::milliseconds(AMs), false, [] {});
}

}  // namespace

TServiceQuelmActualisation::TServiceQuelmActualisation(uint32_t APeriodeMs,
                                                       TypeHorlogeAdmin AHorloge,
                                                       TypeReveilAdmin AReveil)
    : FPeriodeMs(APeriodeMs),
      FHorloge(AHorloge ? std::move(AHorloge) : TypeHorlogeAdmin(&HorlogeSystemeAdmin)),
      FReveil(AReveil ? std::move(AReveil) : TypeReveilAdmin(&ReveillerBoucle)) {
  TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, false);
}

TServiceQuelmActualisation::~TServiceQuelmActualisation() {
  TServicesApplication::SignalerDestruction(this);
}

void TServiceQuelmActualisation::SetActif(bool AValeur) {
  if (AValeur == GetActif()) return;
  TServiceQuelmNonReentrant::SetActif(AValeur);
  FDejaFait = false;
}

void TServiceQuelmActualisation::ActualiserAuProchainPassage() {
  FDejaFait = false;
  FReveil(0);
}

void TServiceQuelmActualisation::Ajouter(const TRef<IActualisable>& AObjet, bool ACache) {
  std::vector<TRef<IActualisable>>& liste = ACache ? FCaches : FEcrans;
  if (std::find(liste.begin(), liste.end(), AObjet) == liste.end()) liste.push_back(AObjet);
}

void TServiceQuelmActualisation::Enlever(const TRef<IActualisable>& AObjet, bool ACache) {
  std::erase(ACache ? FCaches : FEcrans, AObjet);
}

bool TServiceQuelmActualisation::Executer() {
  const uint32_t maintenant = FHorloge();
  // Unsigned difference: right across the wrap of the tick count.
  if (FDejaFait && maintenant - FDerniere < FPeriodeMs) return true;
  FDejaFait = true;
  FDerniere = maintenant;
  FReveil(FPeriodeMs);
  Actualiser(true);
  return true;
}

void TServiceQuelmActualisation::Actualiser(bool AAvecCaches) {
  if (AAvecCaches) Parcourir(FCaches);
  Parcourir(FEcrans);
}

void TServiceQuelmActualisation::Parcourir(const std::vector<TRef<IActualisable>>& AListe) {
  // A copy: an object may unregister itself or another while it refreshes.
  const std::vector<TRef<IActualisable>> objets = AListe;
  for (const TRef<IActualisable>& objet : objets) {
    // An earlier object may have switched the refresh off.
    if (!GetActif()) continue;
    try {
      objet->Actualiser();
    } catch (const EAbort&) {
      return;
    } catch (const std::exception&) {
      // One failing screen leaves the others up to date.
    }
  }
}

}  // namespace calvane
