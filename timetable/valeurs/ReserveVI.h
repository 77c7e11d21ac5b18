#pragma once

// The process-wide reserve of counter grids, ordered by number of places so
// that a search stops early; a grid borrows a free one of its size and gives
// it back after one pass. Made when the program starts, freed at its end
// (with the stack of idle cumulative grids). Main thread, unsynchronised.

#include <cstddef>
#include <memory>
#include <vector>

namespace calvane {

class TValeursIntermediaires;
class TValeursPlaces;

class TReserveVI {
 public:
  TReserveVI();
  ~TReserveVI();
  TReserveVI(const TReserveVI&) = delete;
  TReserveVI& operator=(const TReserveVI&) = delete;

  // The process-wide reserve; made on first use when the program made none.
  static TReserveVI& Instance();
  static bool Existe();
  static void Creer();
  static void Liberer();

  // A free instance with exactly the grid's places, attached to it; null when none.
  TValeursIntermediaires* ChercherInstance(TValeursPlaces& AValPlaces);
  // Before the first instance with more places; answers the instance.
  TValeursIntermediaires* AjouterInstance(std::unique_ptr<TValeursIntermediaires> AInstance);
  // Frees every instance.
  void Vider();
  size_t Count() const { return FInstances.size(); }

 private:
  std::vector<std::unique_ptr<TValeursIntermediaires>> FInstances;
};

// The engine's process-wide pools for the life of a program: the counter
// grids, the idle cumulative grids and the dictionary of a course's resources.
class TReservesCalculateurProcessus {
 public:
  TReservesCalculateurProcessus();
  ~TReservesCalculateurProcessus();
  TReservesCalculateurProcessus(const TReservesCalculateurProcessus&) = delete;
  TReservesCalculateurProcessus& operator=(const TReservesCalculateurProcessus&) = delete;
};

}  // namespace calvane
