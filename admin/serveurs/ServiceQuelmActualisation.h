#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/objet/ServicesApplication.h"

namespace calvane {

// What a server's refresh calls on each registered object.
struct IActualisable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C3A5E1D9-27B4-4F60-8E1A-5D9B07F2C648}");
  virtual void Actualiser() = 0;
};

// A millisecond tick count that may wrap.
using TypeHorlogeAdmin = std::function<uint32_t()>;
// The system's monotonic tick count.
uint32_t HorlogeSystemeAdmin();

// Refreshes its objects, on idle, at least APeriodeMs apart while it is active. An object that
// fails spares the others; EAbort ends the pass. A forced refresh leaves out the objects
// registered with the cache flag unless it asks for the caches. Main thread.
class TServiceQuelmActualisation : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceQuelmActualisation, TServiceQuelmNonReentrant)

 public:
  explicit TServiceQuelmActualisation(uint32_t APeriodeMs, TypeHorlogeAdmin AHorloge = nullptr);
  ~TServiceQuelmActualisation() override;

  void Ajouter(const TRef<IActualisable>& AObjet, bool ACache);
  void Enlever(const TRef<IActualisable>& AObjet);
  // A refresh now when active: the objects with the cache flag too when AAvecCaches.
  void Forcer(bool AAvecCaches);
  bool Executer() override;

 private:
  struct TInscrit {
    TRef<IActualisable> Objet;
    bool Cache;
  };
  void Actualiser(bool AAvecCaches);

  uint32_t FPeriodeMs;
  TypeHorlogeAdmin FHorloge;
  uint32_t FDerniere;
  std::vector<TInscrit> FInscrits;
};

}  // namespace calvane
