#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"

namespace calvane {

enum class TypePwdChar : uint8_t { tcNum, tcLet, tcMin, tcMaj, tcSpe };
using TypesPwdChar = TEnsemble<TypePwdChar, TypePwdChar::tcNum, TypePwdChar::tcSpe>;
// One count per class; -1 is unlimited.
using TypeOccurences = std::array<int32_t, 5>;

inline constexpr TypeOccurences KOccurencesIllimitees{-1, -1, -1, -1, -1};

// Random strings drawn from character classes (generated passwords, identifiers, tokens) and
// the check of a chosen string against class rules. Draws come from the cryptographic
// generator; the drawing alphabets leave out 0, 1, i, l and o in both cases.
class TCustomCodage {
 public:
  TCustomCodage() = delete;

  // Raises when the classes cannot give the length asked (a pool too small without
  // repetition, an empty pool).
  static void GetRandomString(int32_t ALongueur, bool ASansRepetition, std::string& AChaine,
                              const TypeOccurences& AMaxOccurences, TypesPwdChar ARequises,
                              TypesPwdChar APermises);
  static void GetRandomString(int32_t ALongueur, bool ASansRepetition, std::string& AChaine,
                              TypesPwdChar ARequises, TypesPwdChar APermises) {
    GetRandomString(ALongueur, ASansRepetition, AChaine, KOccurencesIllimitees, ARequises,
                    APermises);
  }

  // Characters are counted as Unicode characters; the forbidden strings are compared in lower
  // case.
  static bool VerifierString(const std::string& AChaine, int32_t ALongueurMin, bool& AInterdit,
                             bool& ARepetition, bool& ATropCourt, TypesPwdChar& AClassesEnEchec,
                             const TypeOccurences& AMaxOccurences,
                             const std::vector<std::string>& AChainesInterdites,
                             TypesPwdChar ARequises, bool AVerifierRepetitions);

  // The drawing alphabet of a class.
  static const std::string& AlphabetTirage(TypePwdChar AClasse);
};

}  // namespace calvane
