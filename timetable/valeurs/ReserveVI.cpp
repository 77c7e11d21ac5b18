/*
 * Keeps one process-wide list of TValeursIntermediaires, sorted by ascending number of places, and
 * reuses entries by exact size. ChercherInstance attaches an idle entry to the calling grid; when
 * it answers null, a new one can be handed to AjouterInstance, which keeps the order.
 * TReservesCalculateurProcessus creates the list in its constructor and frees it in its
 * destructor, with two other pools.
 */
#include "timetable/valeurs/ReserveVI.h"

#include <string>

#include "timetable/cousins/MrvRechercheCousins.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/CumulParPlace.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

namespace {

std::unique_ptr<TReserveVI>& Emplacement() {
  static std::unique_ptr<TReserveVI> reserve;
  return reserve;
}

}  // namespace

TReserveVI::TReserveVI() {
  FInstances.reserve(4);
}

TReserveVI::~TReserveVI() {
  if (TraceActive(tcProfilage))
    Tracer("TReserveVI.Count à la destruction = " + std::to_string(FInstances.size()));
}

TReserveVI& TReserveVI::Instance() {
  if (!Emplacement()) Creer();
  return *Emplacement();
}

bool TReserveVI::Existe() {
  return Emplacement() != nullptr;
}

void TReserveVI::Creer() {
  if (!Emplacement()) Emplacement() = std::make_unique<TReserveVI>();
}

void TReserveVI::Liberer() {
  Emplacement().reset();
}

// An entry is free while its ValeursPlaces() is null, so attaching it here hides it from later
// searches until it is detached.
TValeursIntermediaires* TReserveVI::ChercherInstance(TValeursPlaces& AValPlaces) {
  const uint32_t places = AValPlaces.NombrePlaces();
  for (const auto& instance : FInstances) {
    if (instance->NombrePlaces() > places) break;
    if (instance->NombrePlaces() == places && instance->ValeursPlaces() == nullptr) {
      instance->Attacher(AValPlaces);
      return instance.get();
    }
  }
  return nullptr;
}

TValeursIntermediaires* TReserveVI::AjouterInstance(
    std::unique_ptr<TValeursIntermediaires> AInstance) {
  auto position = FInstances.begin();
  // Equal sizes are passed over: 20 added to 10, 20, 30 lands just before 30. The early break in
  // ChercherInstance relies on this order.
  while (position != FInstances.end() && (*position)->NombrePlaces() <= AInstance->NombrePlaces())
    ++position;
  return FInstances.insert(position, std::move(AInstance))->get();
}

void TReserveVI::Vider() {
  if (TraceActive(tcProfilage))
    Tracer("UReserveVI.Count avant clear = " + std::to_string(FInstances.size()));
  // Attached entries are destroyed too, so pointers handed out earlier must not be used after
  // this.
  FInstances.clear();
}

TReservesCalculateurProcessus::TReservesCalculateurProcessus() {
  TReserveVI::Creer();
}

TReservesCalculateurProcessus::~TReservesCalculateurProcessus() {
  TReserveVI::Liberer();
  TCumulParPlace::ViderPile();
  UTPoolDomainePar::Liberer();
}

}  // namespace calvane
