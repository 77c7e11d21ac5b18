/*
 * Provides saturating integer arithmetic, real-to-integer rounding, checksums and exact conversion
 * of 80-bit reals. The integer helpers treat the largest value and its opposite as infinities and
 * compute in 64 bits before narrowing. Rounding goes through PartieEntiere, which leans on
 * ComparerReelsTolerant so that noise in the last digits does not lose a unit. Both narrowing
 * conversions of an extended share Retrecir, which raises an exception rather than round. The
 * checksum tables are built at compile time, and no function here keeps state between calls.
 */
#include "foundation/calcul/Mathematique.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/texte/Utf16.h"

namespace calvane {

namespace {

// An infinite result is left alone, then an infinite increment replaces a finite result. The two
// ends clamp differently: in 16 bits, 32000 + 1000 becomes 32767 (+inf) and answers false, while
// -32000 - 1000 becomes -32766, the lowest finite value, and answers true.
template <class T, T kMax>
bool Incrementer(T& AResultat, T AIncrement) {
  constexpr T kMin = static_cast<T>(-kMax);
  if (AResultat == kMax || AResultat == kMin) return AResultat == kMin;
  if (AIncrement == kMax || AIncrement == kMin) {
    AResultat = AIncrement;
    return AResultat == kMin;
  }
  const int64_t somme = int64_t{AResultat} + AIncrement;
  if (AResultat >= 0) {
    AResultat = AIncrement >= 0 && somme > kMax ? kMax : static_cast<T>(somme);
    return false;
  }
  // A sum equal to kMin is clamped as well, since storing it would turn a finite sum into -inf.
  if (AIncrement < 0 && somme <= kMin) {
    AResultat = static_cast<T>(kMin + 1);
    return true;
  }
  AResultat = static_cast<T>(somme);
  return false;
}

// Each entry is the effect of pushing one byte through the register, low bit first. Entry 128
// shows it: seven shifts bring it down to 1, and the eighth drops that bit and leaves the
// polynomial itself.
template <class T, size_t N>
constexpr std::array<T, 256> TableReflechie(T APolynome) {
  std::array<T, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    T crc = static_cast<T>(i);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 1) ? static_cast<T>((crc >> 1) ^ APolynome) : static_cast<T>(crc >> 1);
    table[i] = crc;
  }
  return table;
}

constexpr auto kTableCrc16 = TableReflechie<uint16_t, 16>(0xA001);
constexpr auto kTableCrc32 = TableReflechie<uint32_t, 32>(0xEDB88320u);

// Takes and returns the raw register, with no inversion at either end, so a text fed in pieces
// gives the same value as in one block.
uint32_t AjouterCrc32(uint32_t ACrc, const uint8_t* AOctets, size_t ATaille) {
  for (size_t i = 0; i < ATaille; ++i) ACrc = (ACrc >> 8) ^ kTableCrc32[(ACrc ^ AOctets[i]) & 0xFF];
  return ACrc;
}

uint64_t Mantisse(const TypeOctetsExtended& AValeur) {
  uint64_t m = 0;
  for (int i = 7; i >= 0; --i) m = (m << 8) | AValeur.Octets[i];
  return m;
}

// Bit 15 is the sign and the low 15 bits are the biased exponent.
uint16_t ChampExposant(const TypeOctetsExtended& AValeur) {
  return static_cast<uint16_t>(AValeur.Octets[8] | (AValeur.Octets[9] << 8));
}

// Exact narrowing to a binary format with `ABitsFraction` stored fraction bits
// and the exponent range [AEMin, AEMax]; answers the target's bit pattern.
uint64_t Retrecir(const TypeOctetsExtended& AValeur, int ABitsFraction, int AEMin, int AEMax,
                  int ABitsExposant) {
  const uint64_t m = Mantisse(AValeur);
  const uint16_t champ = ChampExposant(AValeur);
  const uint64_t signe = (champ & 0x8000) ? 1 : 0;
  const int32_t exposant = champ & 0x7FFF;
  const int decalageSigne = ABitsFraction + ABitsExposant;
  const uint64_t exposantMax = (uint64_t{1} << ABitsExposant) - 1;
  const uint64_t bitEntier = uint64_t{1} << 63;
  // The highest exponent covers infinities and NaNs. Both need the integer bit; an infinity has no
  // other bit set, and its sign is kept.
  if (exposant == 0x7FFF) {
    if ((m & bitEntier) == 0) throw EInvalidOp("Opération en virgule flottante incorrecte");
    if ((m << 1) == 0) return (signe << decalageSigne) | (exposantMax << ABitsFraction);
    if ((m & (uint64_t{1} << 62)) == 0)  // signalling NaN
      throw EInvalidOp("Opération en virgule flottante incorrecte");
    // A quiet NaN keeps only the top bits of its payload; losing the others does not raise
    // EInexactResult.
    const uint64_t charge = (m << 1) >> (64 - ABitsFraction);
    return (signe << decalageSigne) | (exposantMax << ABitsFraction) | charge |
           (uint64_t{1} << (ABitsFraction - 1));
  }
  if (exposant == 0) {
    if (m == 0) return signe << decalageSigne;
    throw EInvalidOp("Opération en virgule flottante incorrecte");  // denormal operand
  }
  if ((m & bitEntier) == 0) throw EInvalidOp("Opération en virgule flottante incorrecte");
  const int32_t e = exposant - 16383;
  // Range is tested before precision, so a value that is both too large and inexact is reported as
  // an overflow.
  if (e > AEMax) throw EOverflow("Débordement de capacité en virgule flottante");
  if (e < AEMin) throw EUnderflow("Dépassement de capacité inférieur en virgule flottante");
  // Low bits the target has no room for: 40 for a single, 11 for a double. One of them set means
  // rounding would be needed, so 0.5 passes to single but the double nearest to 0.1 does not.
  const int perdus = 63 - ABitsFraction;
  if ((m & ((uint64_t{1} << perdus) - 1)) != 0)
    throw EInexactResult("Résultat inexact en virgule flottante");
  const uint64_t fraction = (m >> perdus) & ((uint64_t{1} << ABitsFraction) - 1);
  // The smallest normal exponent maps to 1 because field 0 is kept for zero and denormals. For a
  // double, e = 0 gives 0 + 1022 + 1 = 1023.
  const uint64_t biaise = static_cast<uint64_t>(e - AEMin + 1);
  return (signe << decalageSigne) | (biaise << ABitsFraction) | fraction;
}

}  // namespace

int32_t ComparerReelsTolerant(double AValeur1, double AValeur2) {
  // The tolerance grows with the values: around 1e15 it is about 1000, and for magnitudes up to 1
  // it stays at 1e-12. Equality is therefore not transitive: 0 equals 1e-12 and 1e-12 equals
  // 2e-12, yet 0 is below 2e-12.
  const double tolerance =
      std::max(1e-12, std::min(std::fabs(AValeur1), std::fabs(AValeur2)) * 1e-12);
  if (std::fabs(AValeur1 - AValeur2) <= tolerance) return 0;
  return AValeur1 < AValeur2 ? -1 : 1;
}

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement) {
  return Incrementer<int32_t, kPlusInfini>(AResultat, AIncrement);
}

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement) {
  return Incrementer<int16_t, kPlusInfini16>(AResultat, AIncrement);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& AResultat, int16_t AIncrement) {
  // Copying the infinite increment first makes Incrementer stop at its opening test and keep it.
  if (AIncrement == kPlusInfini16 || AIncrement == kMoinsInfini16) AResultat = AIncrement;
  return Incrementer<int16_t, kPlusInfini16>(AResultat, AIncrement);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
  // Also guards the division below, and makes 0 win over an infinite second factor.
  if (AVal1 == 0) return 0;
  const int64_t abs1 = std::llabs(int64_t{AVal1});
  const int64_t abs2 = std::llabs(int64_t{AVal2});
  // Dividing the limit tells whether the product fits before it is formed. For 65536 x 65536 the
  // quotient is 32767, 65536 is not below it, and the answer is +inf.
  if (abs2 < kPlusInfini / abs1) return AVal1 * AVal2;
  return (AVal1 >= 0) == (AVal2 >= 0) ? kPlusInfini : kMoinsInfini;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur,
                                                 int32_t AValeur100) {
  // The product needs 64 bits, but the final quotient must fit in 32: nothing saturates here.
  const int64_t produit = int64_t{AValeur} * AMultiplicateur;
  if (AValeur100 == 0) {
    if (produit == 0) throw EInvalidOp("Opération en virgule flottante incorrecte");
    throw EZeroDivide("Division en virgule flottante par zéro");
  }
  // Exact: with |produit| < 2^62 the extended quotient never rounds onto an integer.
  return static_cast<int32_t>(produit / AValeur100);
}

bool TMethodesMathematique::EstNombrePremier(uint32_t ANombre) {
  if (ANombre < 2) return false;
  if (ANombre % 2 == 0) return ANombre == 2;
  const auto racine = static_cast<uint32_t>(std::sqrt(static_cast<double>(ANombre)));
  // Written as d - 2 < racine, the bound lets d reach racine + 1. For 9 the root 3 is tried and
  // divides; for 3 the root is 1 and the loop is not entered.
  for (uint32_t d = 3; d - 2 < racine; d += 2)
    if (ANombre % d == 0) return false;
  return true;
}

int32_t TMethodesMathematique::PartieEntiere(double AReel) {
  // These tests come before the cast because converting a NaN or an out-of-range real to an
  // integer is undefined.
  if (std::isnan(AReel) || AReel > kPlusInfini) return kPlusInfini;
  if (AReel < kMoinsInfini) return kMoinsInfini;
  const auto n = static_cast<int64_t>(std::floor(AReel));
  const auto suivant = static_cast<double>(n + 1);
  // 2.9999999999999 has floor 2 but lies within the tolerance of 3, so it gives 3.
  if (ComparerReelsTolerant(suivant, AReel) <= 0)
    return static_cast<int32_t>(std::min<int64_t>(n + 1, kPlusInfini));
  return static_cast<int32_t>(n);
}

int32_t TMethodesMathematique::ReelEnEntier(double AReel, TypeArrondi AArrondi) {
  switch (AArrondi) {
    case ArrondiAuPlusProche:
      return PartieEntiere(AReel + 0.5);
    case ArrondiParExces:
      // Rounds up by negating twice: 2.3 becomes -2.3, then -3, then 3. The tolerance is mirrored,
      // so a value a hair above 3 stays 3, and the opposite infinities negate without overflow.
      return -PartieEntiere(-AReel);
    default:
      return PartieEntiere(AReel);
  }
}

double TMethodesMathematique::EntierEnReel(int32_t AEntier) {
  if (AEntier == kMoinsInfini) return -std::numeric_limits<double>::infinity();
  if (AEntier == kPlusInfini) return std::numeric_limits<double>::infinity();
  return AEntier;
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, uint32_t ATaille) {
  const auto* octets = static_cast<const uint8_t*>(ABuffer);
  uint16_t crc = 0;
  for (uint32_t i = 0; i < ATaille; ++i)
    crc = static_cast<uint16_t>((crc >> 8) ^ kTableCrc16[(crc ^ octets[i]) & 0xFF]);
  return crc;
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, uint32_t ATaille) {
  return AjouterCrc32(0, static_cast<const uint8_t*>(ABuffer), ATaille);
}

uint32_t TMethodesMathematique::Crc32(std::string_view AChaine) {
  uint32_t crc = 0;
  // Hashing UTF-16 units makes "A" count as the bytes 0x41 0x00, so the result differs from the
  // buffer overload run on the same UTF-8 text.
  for (char16_t unite : Utf8VersUtf16(AChaine)) {
    const uint8_t octets[2] = {static_cast<uint8_t>(unite & 0xFF),
                               static_cast<uint8_t>(unite >> 8)};
    crc = AjouterCrc32(crc, octets, 2);
  }
  return crc;
}

uint32_t TMethodesMathematique::CompterElements(const void* AEnsemble, uint32_t ATaille) {
  const auto* octets = static_cast<const uint8_t*>(AEnsemble);
  uint32_t nombre = 0;
  for (uint32_t i = 0; i < ATaille; ++i) nombre += static_cast<uint32_t>(std::popcount(octets[i]));
  return nombre;
}

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom) {
  int32_t div = 0, mod = 0;
  DivModExact(ANum, ADenom, div, mod);
  return div;
}

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv,
                                        int32_t& AMod) {
  if (ADenom == 0) throw EDivByZero("Division par zéro");
  int64_t quotient = int64_t{ANum} / ADenom;
  // C++ division truncates towards 0, so a negative inexact quotient is lowered by one: -7 by 2
  // goes from -3 to -4 with remainder 1. With a positive denominator the remainder stays in
  // 0..ADenom - 1.
  if (ANum < 0 && quotient * ADenom != ANum) --quotient;
  ADiv = static_cast<int32_t>(quotient);
  AMod = static_cast<int32_t>(int64_t{ANum} - quotient * ADenom);
}

TypeOctetsExtended TypeOctetsExtended::DepuisDouble(double AValeur) {
  const auto bits = std::bit_cast<uint64_t>(AValeur);
  const bool negatif = (bits >> 63) != 0;
  const auto exposant = static_cast<int32_t>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  // A zero matches none of the branches below and keeps both fields at 0; only its sign is added.
  uint64_t mantisse = 0;
  int32_t champ = 0;
  if (exposant == 0x7FF) {
    champ = 0x7FFF;
    mantisse = (uint64_t{1} << 63) | (fraction << 11);
  } else if (exposant != 0) {
    // Swaps the bias of 1023 for 16383 and makes the implicit leading 1 explicit: 1.0 gives field
    // 16383 and a mantissa with only bit 63 set.
    champ = exposant - 1023 + 16383;
    mantisse = (uint64_t{1} << 63) | (fraction << 11);
  } else if (fraction != 0) {  // denormal double: a normal extended
    // Shifts the highest set bit up to bit 63 and lowers the exponent to match. The smallest
    // denormal has fraction 1, a shift of 63 and so field 16383 - 1074 = 15309.
    const int decalage = std::countl_zero(fraction);
    mantisse = fraction << decalage;
    champ = -1074 - decalage + 16383 + 63;
  }
  TypeOctetsExtended resultat;
  for (int i = 0; i < 8; ++i) resultat.Octets[i] = static_cast<uint8_t>(mantisse >> (8 * i));
  const auto haut = static_cast<uint16_t>(champ | (negatif ? 0x8000 : 0));
  resultat.Octets[8] = static_cast<uint8_t>(haut & 0xFF);
  resultat.Octets[9] = static_cast<uint8_t>(haut >> 8);
  return resultat;
}

float ExtendedEnSingle(const TypeOctetsExtended& AValeur) {
  return std::bit_cast<float>(static_cast<uint32_t>(Retrecir(AValeur, 23, -126, 127, 8)));
}

double ExtendedEnDouble(const TypeOctetsExtended& AValeur) {
  return std::bit_cast<double>(Retrecir(AValeur, 52, -1022, 1023, 11));
}

bool DansLeDelai(uint32_t AMaintenant, uint32_t ADebut, uint32_t ADelai) {
  // The unsigned difference survives a wrap of the counter: from 0xFFFFFFF0 to 0x10 it is 32.
  return ADelai == 0 || static_cast<uint32_t>(AMaintenant - ADebut) <= ADelai;
}

}  // namespace calvane
