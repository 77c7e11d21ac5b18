#pragma once

// The date and hour of a place of the weekly grid, and the text of a duration
// counted in places.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

struct IParametresGrille;
class TRequetesPlaces;
class TRequetesVisuJour;
class TXiLibelleHoraire;

class TRequetesVisuPlaces : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuPlaces, TRequetesVisu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuPlaces(const TRequetesPlaces& APlaces, TXiLibelleHoraire& ALibellesHoraires,
                      const IParametresGrille& AGrille, const TRequetesVisuJour& AJours)
      : FPlaces(APlaces), FLibellesHoraires(ALibellesHoraires), FGrille(AGrille), FJours(AJours) {}

  // The date of a place of the week in that week, in the display format; with
  // a word, followed by " word hour" when the slot has a start hour.
  std::string DateEtHeureDePlace(uint32_t APlace, int32_t ASemaine, std::string_view AFormat,
                                 std::string_view AMot) const;
  // The duration of that many places of the grid, as the program's duration
  // tool writes it; empty when the program has none.
  std::string TexteDureeDePlaces(uint32_t ANombre) const;

 private:
  const TRequetesPlaces& FPlaces;
  TXiLibelleHoraire& FLibellesHoraires;
  const IParametresGrille& FGrille;
  const TRequetesVisuJour& FJours;
};

}  // namespace calvane
