#include "admin/serveurs/ServiceQuelmActualisation.h"

#include <algorithm>
#include <chrono>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

uint32_t HorlogeSystemeAdmin() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

TServiceQuelmActualisation::TServiceQuelmActualisation(uint32_t APeriodeMs,
                                                       TypeHorlogeAdmin AHorloge)
    : FPeriodeMs(APeriodeMs),
      FHorloge(AHorloge ? std::move(AHorloge) : TypeHorlogeAdmin(&HorlogeSystemeAdmin)),
      FDerniere(FHorloge()) {
  TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, false);
}

TServiceQuelmActualisation::~TServiceQuelmActualisation() {
  TServicesApplication::SignalerDestruction(this);
}

void TServiceQuelmActualisation::Ajouter(const TRef<IActualisable>& AObjet, bool ACache) {
  FInscrits.push_back({AObjet, ACache});
}

void TServiceQuelmActualisation::Enlever(const TRef<IActualisable>& AObjet) {
  std::erase_if(FInscrits, [&](const TInscrit& AInscrit) { return AInscrit.Objet == AObjet; });
}

void TServiceQuelmActualisation::Forcer(bool AAvecCaches) {
  if (GetActif()) Actualiser(AAvecCaches);
}

bool TServiceQuelmActualisation::Executer() {
  // Unsigned difference: right across the wrap of the tick count.
  if (FHorloge() - FDerniere >= FPeriodeMs) Actualiser(true);
  return true;
}

void TServiceQuelmActualisation::Actualiser(bool AAvecCaches) {
  FDerniere = FHorloge();
  // A copy: an object may unregister itself or another while it refreshes.
  const std::vector<TInscrit> inscrits = FInscrits;
  for (const TInscrit& inscrit : inscrits) {
    if (inscrit.Cache && !AAvecCaches) continue;
    try {
      inscrit.Objet->Actualiser();
    } catch (const EAbort&) {
      return;
    } catch (const std::exception&) {
      // One failing screen leaves the others up to date.
    }
  }
}

}  // namespace calvane
