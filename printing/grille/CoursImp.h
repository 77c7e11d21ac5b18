#pragma once

#include <cstdint>
#include <vector>

#include "printing/grille/OptionsImprimableGrille.h"

namespace calvane {

// The week frequency of a course: every week, or the first or second week of a fortnight.
inline constexpr int32_t KFrequenceHebdomadaire = 0;
inline constexpr int32_t KFrequenceQZ1 = 1;
inline constexpr int32_t KFrequenceQZ2 = 2;

// One course placed in a grid: its source fields, then what the placement decides.
struct TypeCoursImp {
  uint32_t NumeroCours = 0;
  TypeTrancheImp Tranche = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  int32_t Frequence = KFrequenceHebdomadaire;
  uint32_t RangChrono = 0;
  uint32_t RangAlpha = 0;
  uint32_t IdBlocHoraire = 0;
  bool SeulCours = false;
  uint32_t NombreCouloirs = 0;
  uint32_t NumeroCouloir = 0;
  uint32_t IdLiaison = 0;
  bool HabillerHoraireDebut = false;
  bool HabillerHoraireFin = false;
  bool DeporterHoraireFin = false;
  bool EstAnnule = false;
  bool EstDemandeReservation = false;
  bool EstRegroupe = false;
  std::vector<uint32_t> ListeCoursFils;
};

// The course rows of one grid, in memory, with their four orders: by tranche (iteration), by
// block (lane allocation), by lane (time inserts) and by identity (merging across tranches).
class TXiCoursImp {
 public:
  enum TypeIndex : uint8_t { FTriTranche, FTriBloc, FTriCouloir, FTriIdentiques };

  // The row's number, from 0.
  int32_t Ajouter(TypeCoursImp ACours);
  void Vider() { FLignes.clear(); }
  int32_t Nombre() const { return static_cast<int32_t>(FLignes.size()); }
  // EListIndexError for a row that does not exist.
  const TypeCoursImp& Ligne(int32_t ANumero) const;
  TypeCoursImp& Ligne(int32_t ANumero);
  // The row numbers in the index's order.
  std::vector<int32_t> Ordre(TypeIndex AIndex) const;
  // <0, 0, >0 over the index's first ANbCles keys (0: all of them).
  static int32_t Comparer(TypeIndex AIndex, const TypeCoursImp& ACours1,
                          const TypeCoursImp& ACours2, int32_t ANbCles = 0);

 private:
  std::vector<TypeCoursImp> FLignes;
};

}  // namespace calvane
