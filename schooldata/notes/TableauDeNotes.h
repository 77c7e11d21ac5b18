#pragma once

#include <cstddef>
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

  // The array place of position AIndice (from 1), unsigned: a place of the Booleans' arrays is
  // then a shift and a mask.
  static size_t Place(int AIndice) { return static_cast<size_t>(AIndice) - 1; }
  TypeNote Note(int AIndice) const { return FTableNotes[Place(AIndice)]; }
  TypeNote Coefficient(int AIndice) const { return FTableCoefficients[Place(AIndice)]; }
  TypeNote Bareme(int AIndice) const { return FTableBaremes[Place(AIndice)]; }
  bool FacultatifBonus(int AIndice) const { return FTableFacultatifsBonus[Place(AIndice)]; }
  bool FacultatifNote(int AIndice) const { return FTableFacultatifsNotes[Place(AIndice)]; }
  bool SiSuperieureA10(int AIndice) const { return FTableSiSuperieuresA10[Place(AIndice)]; }
  bool RamenerSur20(int AIndice) const { return FTableRamenerSur20[Place(AIndice)]; }
  void SetNote(int AIndice, TypeNote AValeur) { FTableNotes[Place(AIndice)] = AValeur; }
  void SetCoefficient(int AIndice, TypeNote AValeur) {
    FTableCoefficients[Place(AIndice)] = AValeur;
  }
  void SetBareme(int AIndice, TypeNote AValeur) { FTableBaremes[Place(AIndice)] = AValeur; }
  void SetFacultatifBonus(int AIndice, bool AValeur) {
    FTableFacultatifsBonus[Place(AIndice)] = AValeur;
  }
  void SetFacultatifNote(int AIndice, bool AValeur) {
    FTableFacultatifsNotes[Place(AIndice)] = AValeur;
  }
  void SetSiSuperieureA10(int AIndice, bool AValeur) {
    FTableSiSuperieuresA10[Place(AIndice)] = AValeur;
  }
  void SetRamenerSur20(int AIndice, bool AValeur) { FTableRamenerSur20[Place(AIndice)] = AValeur; }

  bool EstAlloue() const { return !FTableNotes.empty(); }
  void FixerCapacite(uint16_t ACapacite);
  // Capacity 0, every counter 0.
  void InitialiserTableauDeNotes();
  // Capacity 5, every counter 0.
  void ViderTableauDeNotes();
  // Capacity ACapacite, every counter 0.
  void ViderTableauDeNotes(uint16_t ACapacite);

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
