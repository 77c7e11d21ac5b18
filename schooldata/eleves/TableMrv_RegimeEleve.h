/*
 * Defines the regime row, whose meals are packed as bits in one byte, and the table that answers
 * meal questions on it. ARepasMidi and ARepasSoir both go through ARepas, which masks GenreRegime
 * with RepasDe.
 */
#pragma once

// Boarding regimes, with the meals each includes.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"

namespace calvane {

class TCatalogueTablesMrv;

// A set of meals: bit 0 lunch, bit 1 dinner.
using TypeRepasEleve = uint8_t;
constexpr TypeRepasEleve RepasDe(TypeGenreRepasEleve ARepas) {
  // Turns a meal's rank into its bit: rank 1 gives 2. A regime with both meals holds 1 | 2 = 3,
  // and 3 & 2 is not zero, so dinner is found; with 1 alone, 1 & 2 gives 0.
  return static_cast<TypeRepasEleve>(1u << ARepas);
}

struct TypeRegimeEleve {
  uint32_t Ident = 0;
  std::string LibelleCourt;
  std::string LibelleLong;
  // No bit set means no meal, the state of a new row.
  TypeRepasEleve GenreRegime = 0;
  bool Internat = false;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRegimeEleve, (),
                      (Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet))

class TXiRegimeEleve : public TXiMrv<TypeRegimeEleve> {
  CALVANE_CLASSE(TXiRegimeEleve, TXiMrv<TypeRegimeEleve>)

 public:
  TXiRegimeEleve();

  // False for a missing regime.
  bool ARepas(uint32_t ANumero, TypeGenreRepasEleve ARepas) const;
  bool ARepasMidi(uint32_t ANumero) const { return ARepas(ANumero, RepasMidi); }
  bool ARepasSoir(uint32_t ANumero) const { return ARepas(ANumero, RepasSoir); }

  TIndex* IndexLibelleLong() const { return FIndexLibelleLong; }
  TIndex* IndexCodeSconet() const { return FIndexCodeSconet; }

 private:
  TIndex* FIndexLibelleLong;
  TIndex* FIndexCodeSconet;
};

}  // namespace calvane
