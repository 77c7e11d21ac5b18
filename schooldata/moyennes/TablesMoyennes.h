#pragma once

// The three grade tables of one combination of averages (raw, net, hyper),
// emptied, and the adding of one trio to them.

#include "schooldata/moyennes/RequetesCPCalculMoyenne.h"

namespace calvane {

struct TTablesMoyennes {
  TTablesMoyennes() {
    Brutes.ViderTableauDeNotes();
    Nettes.ViderTableauDeNotes();
    Hypers.ViderTableauDeNotes();
  }
  // ACoefficientNette weighs the net average, ACoefficient the other two; AFacultatif makes
  // them optional bonus grades.
  void Ajouter(const TRequetesCPCalculMoyenne& ACalcul, TypeNote ABrute, TypeNote ANette,
               TypeNote AHyper, TypeNote ACoefficient, TypeNote ACoefficientNette,
               bool AFacultatif) {
    const TypeNote bareme = ACalcul.BaremeCalcul();
    ACalcul.AjouterNote(Brutes, ABrute, ACoefficient, false, AFacultatif, false, bareme, false);
    ACalcul.AjouterNote(Nettes, ANette, ACoefficientNette, false, AFacultatif, false, bareme,
                        false);
    ACalcul.AjouterNote(Hypers, AHyper, ACoefficient, false, AFacultatif, false, bareme, false);
  }

  TypeTableauDeNotes Brutes;
  TypeTableauDeNotes Nettes;
  TypeTableauDeNotes Hypers;
};

}  // namespace calvane
