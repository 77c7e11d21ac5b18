/*
 * Accumulates values per place and week along with the courses behind them, and recycles its
 * instances through a stack. Instancier takes the last one released or builds one, and Liberer
 * empties an instance before stacking it. That order matters, because Instancier does not clear an
 * instance whose size already fits.
 */
#include "timetable/valeurs/CumulParPlace.h"

#include <vector>

namespace calvane {

namespace {

std::vector<std::unique_ptr<TCumulParPlace>>& Pile() {
  static std::vector<std::unique_ptr<TCumulParPlace>> pile;
  return pile;
}

}  // namespace

TCumulParPlace::TCumulParPlace(const TypeInfoGrilleCalcul& AInfosBase)
    : TValeursHebdoParPlace(AInfosBase.PlacesParSemaine),
      FInfoBase(AInfosBase),
      FGenants(
          std::make_unique<TGenantsParPlace>(static_cast<int32_t>(AInfosBase.PlacesParSemaine))) {}

std::unique_ptr<TCumulParPlace> TCumulParPlace::Instancier(const TypeInfoGrilleCalcul& AInfosBase) {
  auto& pile = Pile();
  if (pile.empty()) return std::make_unique<TCumulParPlace>(AInfosBase);
  std::unique_ptr<TCumulParPlace> instance = std::move(pile.back());
  pile.pop_back();
  // Values and courses are rebuilt together, so that both cover the same number of places.
  if (instance->NombrePlaces() != AInfosBase.PlacesParSemaine) {
    instance->FValeurs.assign(AInfosBase.PlacesParSemaine, TypeValeurIntParSemaine{});
    instance->FGenants =
        std::make_unique<TGenantsParPlace>(static_cast<int32_t>(AInfosBase.PlacesParSemaine));
  }
  // Copied even when the size fits, since grids with equal weekly totals may differ in places per
  // day.
  instance->FInfoBase = AInfosBase;
  return instance;
}

void TCumulParPlace::Liberer(std::unique_ptr<TCumulParPlace>& AInstance) {
  if (!AInstance) return;
  AInstance->Vider();
  AInstance->FGenants->Vider();
  Pile().push_back(std::move(AInstance));
}

void TCumulParPlace::ViderPile() {
  Pile().clear();
  // Clearing a vector keeps its capacity; this asks for that memory back too.
  Pile().shrink_to_fit();
}

size_t TCumulParPlace::TaillePile() {
  return Pile().size();
}

TGenants TCumulParPlace::GetGenants(uint32_t APlace, int32_t ASemaine) const {
  return FGenants->GetTGenants(static_cast<int32_t>(APlace), ASemaine);
}

void TCumulParPlace::IncrementerValeursSurJourSaufGenants(int32_t ASemaine, uint32_t AJour,
                                                          const TTableauDomaine* AGenants,
                                                          int32_t AValeur, uint32_t ANumeroCours) {
  const uint32_t parJour = FInfoBase.PlacesParJour;
  for (uint32_t i = 0; i < parJour; ++i) {
    // The table is indexed by position in the day, not by place in the week. Positions beyond its
    // count, or a null table, exclude nothing.
    if (AGenants && i < AGenants->GetCount() && AGenants->GetDomaine(i).Contient(ASemaine))
      continue;
    // With 10 places per day, position 3 of day 2 is place 23.
    const uint32_t place = AJour * parJour + i;
    if (place >= NombrePlaces()) break;
    IncrementerValeur(ASemaine, place, AValeur);
    FGenants->AjouterGenant(ANumeroCours, static_cast<int32_t>(place), ASemaine, false);
  }
}

}  // namespace calvane
