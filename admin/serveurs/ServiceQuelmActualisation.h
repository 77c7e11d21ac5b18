#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/objet/ServicesApplication.h"

namespace calvane {

// What a server's refresh calls on each registered object.
struct IActualisable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4A9C3747-3532-4017-B1C4-A976183B9E78}");
  virtual void Actualiser() = 0;
};

// A millisecond tick count that may wrap.
using TypeHorlogeAdmin = std::function<uint32_t()>;
// Asks the main loop to wake up after AMs milliseconds, should nothing else wake it.
using TypeReveilAdmin = std::function<void(uint32_t AMs)>;
// The system's monotonic tick count.
uint32_t HorlogeSystemeAdmin();

// Refreshes its objects on idle while it is active, at least APeriodeMs apart, and at once
// when forced, just activated or asked to by ActualiserAuProchainPassage. Idle passes run
// only when the loop wakes up: each refresh asks for a wake-up when the next one is due. The
// objects of the cache list (those that keep a server's
// data) are refreshed by the periodic refresh and by a forced one that asks for the caches;
// those of the screen list by every refresh. An object that fails spares the others; EAbort
// ends the walk of its list. Main thread.
class TServiceQuelmActualisation : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceQuelmActualisation, TServiceQuelmNonReentrant)

 public:
  // AReveil null: a one-shot timer of the installed main loop.
  explicit TServiceQuelmActualisation(uint32_t APeriodeMs, TypeHorlogeAdmin AHorloge = nullptr,
                                      TypeReveilAdmin AReveil = nullptr);
  ~TServiceQuelmActualisation() override;

  // A change makes the next idle pass refresh.
  void SetActif(bool AValeur) override;
  // The next idle pass refreshes, whether or not the period has run out, and the loop is
  // woken for it.
  void ActualiserAuProchainPassage();
  // Once per list.
  void Ajouter(const TRef<IActualisable>& AObjet, bool ACache);
  void Enlever(const TRef<IActualisable>& AObjet, bool ACache);
  void Actualiser(bool AAvecCaches);
  bool Executer() override;

 private:
  void Parcourir(const std::vector<TRef<IActualisable>>& AListe);

  uint32_t FPeriodeMs;
  TypeHorlogeAdmin FHorloge;
  TypeReveilAdmin FReveil;
  bool FDejaFait = false;
  uint32_t FDerniere = 0;
  std::vector<TRef<IActualisable>> FCaches;
  std::vector<TRef<IActualisable>> FEcrans;
};

}  // namespace calvane
