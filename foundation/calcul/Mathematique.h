#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// Floating-point and integer arithmetic errors of the run-time.
CALVANE_EXCEPTION(EMathError, Exception);
CALVANE_EXCEPTION(EInvalidOp, EMathError);
CALVANE_EXCEPTION(EZeroDivide, EMathError);
CALVANE_EXCEPTION(EOverflow, EMathError);
CALVANE_EXCEPTION(EUnderflow, EMathError);
CALVANE_EXCEPTION(EInexactResult, EMathError);
CALVANE_EXCEPTION(EIntError, Exception);
CALVANE_EXCEPTION(EDivByZero, EIntError);

enum TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };

// Saturated integers: these values stand for the infinities, so the finite
// 32-bit range is -2147483646..2147483646 (16-bit: -32766..32766).
inline constexpr int32_t kPlusInfini = 2147483647;
inline constexpr int32_t kMoinsInfini = -2147483647;
inline constexpr int16_t kPlusInfini16 = 32767;
inline constexpr int16_t kMoinsInfini16 = -32767;

// -1, 0 or 1; values closer than max(1e-12, 1e-12 x the smaller magnitude) are equal.
int32_t ComparerReelsTolerant(double AValeur1, double AValeur2);

// Numeric helpers shared by the whole system; never instantiated.
class TMethodesMathematique {
 public:
  TMethodesMathematique() = delete;

  // Saturating addition in place: true when the result is -inf or was just
  // clamped at the low end; an infinite operand already there stays.
  static bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
  static bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);
  // The same where an infinite increment wins over an infinite result.
  static bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement);
  static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
  // AValeur x AMultiplicateur / AValeur100 truncated towards 0, computed exactly;
  // AValeur100 = 0 raises EZeroDivide (EInvalidOp for 0 / 0).
  static int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);
  // 0 and 1 are not prime.
  static bool EstNombrePremier(uint32_t ANombre);
  // Integer part towards -inf; a value a hair below an integer gives that
  // integer; saturates at the infinities (NaN gives +inf).
  static int32_t PartieEntiere(double AReel);
  static int32_t ReelEnEntier(double AReel, TypeArrondi AArrondi);
  static double EntierEnReel(int32_t AEntier);
  // CRC-16/ARC.
  static uint16_t Crc16(const void* ABuffer, uint32_t ATaille);
  // Reflected CRC-32 table, initial value 0 and no final XOR.
  static uint32_t Crc32(const void* ABuffer, uint32_t ATaille);
  // The same over the text's UTF-16 little-endian code units.
  static uint32_t Crc32(std::string_view AChaine);
  // Bits set in the bytes (the members of a set).
  static uint32_t CompterElements(const void* AEnsemble, uint32_t ATaille);
  template <class T>
  static void Permuter(T& AVal1, T& AVal2) {
    std::swap(AVal1, AVal2);
  }
  // Floor division for a positive denominator; 0 raises EDivByZero.
  static int32_t DivExact(int32_t ANum, int32_t ADenom);
  static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod);
};

// An 80-bit extended real as it travels: 64-bit significand with its integer
// bit, then the sign bit and the 15-bit exponent biased by 16383, little-endian.
struct TypeOctetsExtended {
  std::array<uint8_t, 10> Octets{};

  // The exact encoding of a double (every double is an extended).
  static TypeOctetsExtended DepuisDouble(double AValeur);
  friend bool operator==(const TypeOctetsExtended&, const TypeOctetsExtended&) = default;
};

// Conversions that refuse to round: a value the target cannot hold exactly
// raises EInexactResult, one too large EOverflow, one too small for a normal
// target value EUnderflow, a denormal or unnormal source EInvalidOp. Decoded
// bit by bit, whatever the platform's long double.
float ExtendedEnSingle(const TypeOctetsExtended& AValeur);
double ExtendedEnDouble(const TypeOctetsExtended& AValeur);

// True when ADelai is 0 or AMaintenant - ADebut (modulo 2^32) is at most ADelai.
bool DansLeDelai(uint32_t AMaintenant, uint32_t ADebut, uint32_t ADelai);

}  // namespace calvane
