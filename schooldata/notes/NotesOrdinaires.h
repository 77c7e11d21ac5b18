#pragma once

// Ordinary grades (neither optional nor counted only above half the scale) kept for a mean
// without a grade table: the calculator reads them as it reads a table that AjouterNote filled
// with the same grades in the same order, so that the averages of a whole class need not fill,
// lend and empty a table of seven arrays for every pupil and service. Positions count from 1,
// as a table's do. The memory stays between uses (Vider).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "schooldata/notes/Note.h"

namespace calvane {

class TNotesOrdinaires {
 public:
  // Every counter 0.
  void Vider();
  // As AjouterNote adds an ordinary grade: a code weighs nothing. ABaremeCalcul is the
  // calculator's scale, which the grades on another scale are counted against.
  // Inline: asked for every grade of every average.
  void Ajouter(TypeNote ANote, TypeNote ACoefficient, TypeNote ABareme, bool ARamenerSur20,
               TypeNote ABaremeCalcul) {
    // Room for a pupil's grades of a term in one allocation rather than a growth at each
    // doubling.
    constexpr size_t kPlacesInitiales = 16;
    if (FNotes.capacity() == 0) FNotes.reserve(kPlacesInitiales);
    const bool numerique = EstNoteNumerique(ANote);
    FNotes.push_back({ANote, numerique ? ACoefficient : TypeNote{0}, ABareme, ARamenerSur20});
    ++NombreTotalNotes;
    if (numerique) ++NombreNotes;
    if (ABareme != ABaremeCalcul) ++NombreNotesSurBaremeAutreQue20;
  }

  TypeNote Note(int AIndice) const { return FNotes[Place(AIndice)].Note; }
  TypeNote Coefficient(int AIndice) const { return FNotes[Place(AIndice)].Coefficient; }
  TypeNote Bareme(int AIndice) const { return FNotes[Place(AIndice)].Bareme; }
  bool RamenerSur20(int AIndice) const { return FNotes[Place(AIndice)].RamenerSur20; }
  // What a table answers for its ordinary grades.
  static bool FacultatifNote(int) { return false; }
  static bool FacultatifBonus(int) { return false; }
  static bool SiSuperieureA10(int) { return false; }
  static bool EstBonusEcarte(int) { return false; }
  TypeLongNote SommeCoefficients() const;

  uint16_t NombreNotes = 0;
  uint16_t NombreNotesSurBaremeAutreQue20 = 0;
  uint16_t NombreTotalNotes = 0;
  static constexpr uint16_t NombreNotesFacultativesBonus = 0;
  static constexpr uint16_t NombreNotesFacultativesNotes = 0;

 private:
  struct TNote {
    TypeNote Note = 0;
    TypeNote Coefficient = 0;
    TypeNote Bareme = 0;
    bool RamenerSur20 = false;
  };
  static size_t Place(int AIndice) { return static_cast<size_t>(AIndice) - 1; }
  std::vector<TNote> FNotes;
};

}  // namespace calvane
