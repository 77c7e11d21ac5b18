#pragma once

#include <cstdint>
#include <vector>

#include "schooldata/notes/Note.h"

namespace calvane {

// The grades of one pupil in one service, with their coefficients, scales and options;
// positions count from 1. A value type: copying it copies its arrays.
struct TypeTableauDeNotes {
  std::vector<TypeNote> FTableNotes;
  std::vector<TypeNote> FTableCoefficients;
  std::vector<TypeNote> FTableBaremes;
  std::vector<bool> FTableFacultatifsBonus;
  std::vector<bool> FTableFacultatifsNotes;
  std::vector<bool> FTableSiSuperieuresA10;
  std::vector<bool> FTableRamenerSur20;
  uint16_t NombreMaxNotes = 0;
  uint16_t NombreNotes = 0;
  uint16_t NombreNotesFacultativesBonus = 0;
  uint16_t NombreNotesFacultativesNotes = 0;
  uint16_t NombreNotesSurBaremeAutreQue20 = 0;
  uint16_t NombreTotalNotes = 0;

  TypeNote Note(int AIndice) const { return FTableNotes[AIndice - 1]; }
  TypeNote Coefficient(int AIndice) const { return FTableCoefficients[AIndice - 1]; }
  TypeNote Bareme(int AIndice) const { return FTableBaremes[AIndice - 1]; }
  bool FacultatifBonus(int AIndice) const { return FTableFacultatifsBonus[AIndice - 1]; }
  bool FacultatifNote(int AIndice) const { return FTableFacultatifsNotes[AIndice - 1]; }
  bool SiSuperieureA10(int AIndice) const { return FTableSiSuperieuresA10[AIndice - 1]; }
  bool RamenerSur20(int AIndice) const { return FTableRamenerSur20[AIndice - 1]; }
  void SetNote(int AIndice, TypeNote AValeur) { FTableNotes[AIndice - 1] = AValeur; }
  void SetCoefficient(int AIndice, TypeNote AValeur) { FTableCoefficients[AIndice - 1] = AValeur; }
  void SetBareme(int AIndice, TypeNote AValeur) { FTableBaremes[AIndice - 1] = AValeur; }
  void SetFacultatifBonus(int AIndice, bool AValeur) {
    FTableFacultatifsBonus[AIndice - 1] = AValeur;
  }
  void SetFacultatifNote(int AIndice, bool AValeur) {
    FTableFacultatifsNotes[AIndice - 1] = AValeur;
  }
  void SetSiSuperieureA10(int AIndice, bool AValeur) {
    FTableSiSuperieuresA10[AIndice - 1] = AValeur;
  }
  void SetRamenerSur20(int AIndice, bool AValeur) { FTableRamenerSur20[AIndice - 1] = AValeur; }

  bool EstAlloue() const { return !FTableNotes.empty(); }
  void FixerCapacite(uint16_t ACapacite);
  // Capacity 0, every counter 0.
  void InitialiserTableauDeNotes();
  // Capacity 5, every counter 0.
  void ViderTableauDeNotes();

  // Optional as a bonus among ordinary grades or grades optional as a grade.
  bool EstBonusEcarte(int AIndice) const;
  TypeLongNote SommeCoefficients() const;
  // -1 when no number grade qualifies; ties go to the larger coefficient, then the first.
  int IndiceNoteLaPlusHaute() const;
  int IndiceNoteLaPlusBasse() const;
  void AppliquerCoefficientsExtremes(TypeNote ACoefficientPlusHaute,
                                     TypeNote ACoefficientPlusBasse);
  // 0 for a grade that is not a number; else 1 + the number of greater grades.
  int RangNote(TypeNote ANote, TypeNote ABareme) const;
};

inline void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible) {
  ACible = ASource;
}

}  // namespace calvane
