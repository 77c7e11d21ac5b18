/*
 * Declares an orientation as a label with a short, long or undetermined cycle, and the table that
 * finds one by its label through a unique index.
 */
#pragma once

// The orientations a pupil may ask for or be given after the current year.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeCycle : uint8_t { CycleIndetermine, CycleCourt, CycleLong };
BOOST_DESCRIBE_ENUM(TypeCycle, CycleIndetermine, CycleCourt, CycleLong)

struct TypeOrientation {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeCycle Cycle = CycleIndetermine;
};
BOOST_DESCRIBE_STRUCT(TypeOrientation, (), (Ident, Libelle, Cycle))

using TXiOrientation_Base = TXiMrv<TypeOrientation>;

class TXiOrientation : public TXiOrientation_Base {
  CALVANE_CLASSE(TXiOrientation, TXiOrientation_Base)

 public:
  TXiOrientation() { FIndexLibelle = CreerIndex(true, {"Libelle"}); }

  uint32_t OrientationDeLibelle(const std::string& ALibelle) {
    // The index holds the label alone, so CycleIndetermine merely fills the record here and
    // orientations of the other cycles are found too.
    return FIndexLibelle->ChercherNumero(TypeOrientation{0, ALibelle, CycleIndetermine}, 1);
  }

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
