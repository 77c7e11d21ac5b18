#pragma once

// The three grade tables of one combination of averages (raw, net, hyper),
// emptied, and the adding of one trio to them. The tables are borrowed from the
// calculator's reserve and given back with their memory (a table moved out goes
// back empty).

#include <utility>

#include "schooldata/moyennes/RequetesCPCalculMoyenne.h"

namespace calvane {

struct TTablesMoyennes {
  explicit TTablesMoyennes(const TRequetesCPCalculMoyenne& ACalcul)
      : Brutes(ACalcul.Tableaux().Prendre()),
        Nettes(ACalcul.Tableaux().Prendre()),
        Hypers(ACalcul.Tableaux().Prendre()),
        FReserve(ACalcul.Tableaux()) {}
  ~TTablesMoyennes() {
    FReserve.Rendre(std::move(Brutes));
    FReserve.Rendre(std::move(Nettes));
    FReserve.Rendre(std::move(Hypers));
  }
  TTablesMoyennes(const TTablesMoyennes&) = delete;
  TTablesMoyennes& operator=(const TTablesMoyennes&) = delete;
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

  // The raw table's plain mean; the net and hyper tables' weighted means, rounded.
  void Moyennes(const TRequetesCPCalculMoyenne& ACalcul, TypeNote& ABrute, TypeNote& ANette,
                TypeNote& AHyper, TypeArrondiNote AArrondi) const {
    ABrute = ACalcul.CalculerMoyenne(Brutes, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
    ANette = ACalcul.CalculerMoyenne(Nettes, true, KNoteUn, KNoteUn, AArrondi);
    AHyper = ACalcul.CalculerMoyenne(Hypers, true, KNoteUn, KNoteUn, AArrondi);
  }
  // The plain means of the three tables, without rounding.
  void MoyennesSimples(const TRequetesCPCalculMoyenne& ACalcul, TypeNote& ABrute, TypeNote& ANette,
                       TypeNote& AHyper) const {
    ABrute = ACalcul.CalculerMoyenne(Brutes, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
    ANette = ACalcul.CalculerMoyenne(Nettes, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
    AHyper = ACalcul.CalculerMoyenne(Hypers, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  }

  TypeTableauDeNotes Brutes;
  TypeTableauDeNotes Nettes;
  TypeTableauDeNotes Hypers;

 private:
  TReserveTableauxDeNotes& FReserve;
};

}  // namespace calvane
