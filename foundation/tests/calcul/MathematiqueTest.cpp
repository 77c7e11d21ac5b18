/*
 * Pins down the arithmetic helpers at their limits: saturating sums and products, rounding, floor
 * division, checksums, bit counts, tick delays and the ten-byte extended format. The extreme
 * integers serve as infinities, so many cases check which infinity wins and that a finite result
 * does not turn into the negative one. The tests are independent and share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/calcul/Mathematique.h"

namespace calvane {
namespace {

using M = TMethodesMathematique;

struct CasIncrement {
  int32_t Depart, Increment, Attendu;
  bool Retour;
};

// The return value tells only of the low end: it is true when the result is minus infinity or was
// clamped there, and false when it saturates upwards. A finite sum that is too low stops at
// -2147483646, short of kMoinsInfini. A start that is already infinite keeps its value whatever
// the increment.
TEST(Mathematique, SaturatingAdditionKeepsTheInfinitiesAndClampsTheLowEnd) {
  const CasIncrement cas[] = {
      {2147483640, 10, kPlusInfini, false},
      {2147483640, 7, kPlusInfini, false},  // a sum of exactly +inf is +inf
      {-2147483640, -10, -2147483646, true},
      {kPlusInfini, kMoinsInfini, kPlusInfini, false},
      {kMoinsInfini, 5, kMoinsInfini, true},
      {5, kMoinsInfini, kMoinsInfini, true},
      {5, kPlusInfini, kPlusInfini, false},
      {-5, 3, -2, false},
      {10, -20, -10, false},
  };
  for (const auto& c : cas) {
    int32_t v = c.Depart;
    EXPECT_EQ(M::IncrementerSansDebordement(v, c.Increment), c.Retour)
        << c.Depart << " " << c.Increment;
    EXPECT_EQ(v, c.Attendu) << c.Depart << " " << c.Increment;
  }
  // 32760 + 10 = 32770, beyond the 16-bit maximum of 32767.
  int16_t court = 32760;
  EXPECT_FALSE(M::IncrementerSansDebordement(court, int16_t{10}));
  EXPECT_EQ(court, kPlusInfini16);
}

// The opposite rule to IncrementerSansDebordement: when both are infinite, the increment's sign is
// kept.
TEST(Mathematique, InfiniteIncrementWinsInDebordeSurAjout) {
  int16_t v = kPlusInfini16;
  EXPECT_TRUE(M::DebordeSurAjout(v, kMoinsInfini16));
  EXPECT_EQ(v, kMoinsInfini16);
  v = -32760;
  EXPECT_TRUE(M::DebordeSurAjout(v, int16_t{-10}));
  EXPECT_EQ(v, -32766);
}

TEST(Mathematique, SaturatingProduct) {
  // 65536 * 32768 is 2^31, one more than an int32_t can hold.
  EXPECT_EQ(M::ProduitSansDebordement(65536, 32768), kPlusInfini);
  EXPECT_EQ(M::ProduitSansDebordement(-65536, 32768), kMoinsInfini);
  EXPECT_EQ(M::ProduitSansDebordement(0, 12345), 0);
  EXPECT_EQ(M::ProduitSansDebordement(-3, -7), 21);
}

TEST(Mathematique, PourcentageTruncatesTowardsZeroAndRefusesZeroDivisor) {
  EXPECT_EQ(M::PourcentageValeur(7, 50, 100), 3);
  // -3.5 gives -3, where a floor would give -4.
  EXPECT_EQ(M::PourcentageValeur(-7, 50, 100), -3);
  // The product is 4e18, so it needs a 64-bit intermediate although the result fits in 32 bits.
  EXPECT_EQ(M::PourcentageValeur(2000000000, 2000000000, 2000000000), 2000000000);
  EXPECT_THROW(M::PourcentageValeur(1, 1, 0), EZeroDivide);
  // Zero over zero raises a different exception from a non-zero value over zero.
  EXPECT_THROW(M::PourcentageValeur(0, 1, 0), EInvalidOp);
}

TEST(Mathematique, PrimalityAnswersFalseForZeroAndOne) {
  // 9, 25, 49 and 121 are squares of primes, which a trial division stopping just short of the
  // root would miss. The last case lies near the 32-bit top, where squaring a divisor in 32 bits
  // could overflow.
  const std::pair<uint32_t, bool> cas[] = {
      {0, false},  {1, false},  {2, true},  {3, true},    {4, false},         {9, false},
      {25, false}, {49, false}, {97, true}, {121, false}, {4294967291u, true}};
  for (auto [n, premier] : cas) EXPECT_EQ(M::EstNombrePremier(n), premier) << n;
}

TEST(Mathematique, IntegerPartToleratesRoundingNoiseAndSaturates) {
  // This is the double just below 3, so it counts as 3, while 2.99 is too far off and is cut to 2.
  EXPECT_EQ(M::PartieEntiere(2.9999999999999996), 3);
  EXPECT_EQ(M::PartieEntiere(2.99), 2);
  EXPECT_EQ(M::PartieEntiere(-0.5), -1);
  EXPECT_EQ(M::PartieEntiere(1e300), kPlusInfini);
  EXPECT_EQ(M::PartieEntiere(-1e300), kMoinsInfini);
  EXPECT_EQ(M::PartieEntiere(std::nan("")), kPlusInfini);
  EXPECT_EQ(M::ReelEnEntier(2.5, ArrondiAuPlusProche), 3);
  // Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2.
  EXPECT_EQ(M::ReelEnEntier(-2.5, ArrondiAuPlusProche), -2);
  EXPECT_EQ(M::ReelEnEntier(2.1, ArrondiParExces), 3);
  EXPECT_EQ(M::ReelEnEntier(2.9, ArrondiParDefaut), 2);
  EXPECT_TRUE(std::isinf(M::EntierEnReel(kMoinsInfini)));
  EXPECT_LT(M::EntierEnReel(kMoinsInfini), 0);
  EXPECT_EQ(M::EntierEnReel(12), 12.0);
}

TEST(Mathematique, FloorDivisionAndItsRemainder) {
  EXPECT_EQ(M::DivExact(-7, 2), -4);
  EXPECT_EQ(M::DivExact(7, 2), 3);
  EXPECT_EQ(M::DivExact(-8, 2), -4);
  int32_t d = 0, m = 0;
  M::DivModExact(-7, 2, d, m);
  // -7 = 2 * -4 + 1, so the remainder is not negative. The language's own division would give -3
  // and -1.
  EXPECT_EQ(d, -4);
  EXPECT_EQ(m, 1);
  EXPECT_THROW(M::DivExact(1, 0), EDivByZero);
}

TEST(Mathematique, ChecksumsOfTheCheckString) {
  const std::string chiffres = "123456789";
  // Not the 0xCBF43926 that common CRC-32 routines give for this string, so such a routine cannot
  // replace this one.
  EXPECT_EQ(M::Crc32(chiffres.data(), 9), 0x2DFD2D88u);
  EXPECT_EQ(M::Crc16(chiffres.data(), 9), 0xBB3D);
  // The string overload works on two bytes per character, low byte first, so "abc" is summed as
  // six bytes.
  const uint8_t abc[] = {0x61, 0x00, 0x62, 0x00, 0x63, 0x00};
  EXPECT_EQ(M::Crc32("abc"), M::Crc32(abc, sizeof(abc)));
  EXPECT_EQ(M::Crc32(nullptr, 0), 0u);
}

TEST(Mathematique, CountsSetBits) {
  const uint8_t octets[] = {0xFF, 0x01, 0x80};
  EXPECT_EQ(M::CompterElements(octets, 1), 8u);
  EXPECT_EQ(M::CompterElements(octets, 3), 10u);
}

TEST(Mathematique, DelayAcrossTheTickWrap) {
  // Unsigned subtraction survives the wrap: 5 - 4294967290 is 11 modulo 2^32, within 20.
  EXPECT_TRUE(DansLeDelai(5, 4294967290u, 20));
  EXPECT_FALSE(DansLeDelai(100, 0, 50));
  // A delay of 0 means no limit, and the limit itself is still inside the delay.
  EXPECT_TRUE(DansLeDelai(100, 0, 0));
  EXPECT_TRUE(DansLeDelai(50, 0, 50));
}

TEST(Mathematique, ExtendedTravelsAsTenBytes) {
  const TypeOctetsExtended un = TypeOctetsExtended::DepuisDouble(1.0);
  // Low byte first: eight mantissa bytes whose top bit is the explicit integer bit, then the
  // exponent 0x3FFF. For -2.0 the exponent is 0x4000 and the sign bit makes it 0xC000.
  const TypeOctetsExtended attendu{{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}};
  EXPECT_EQ(un, attendu);
  const TypeOctetsExtended moinsDeux{{0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}};
  EXPECT_EQ(TypeOctetsExtended::DepuisDouble(-2.0), moinsDeux);
  EXPECT_EQ(ExtendedEnDouble(moinsDeux), -2.0);
  const double denormal = std::numeric_limits<double>::denorm_min();
  // The wider exponent holds the value, but going back would give a denormal double, and that is
  // refused.
  EXPECT_THROW(ExtendedEnDouble(TypeOctetsExtended::DepuisDouble(denormal)), EUnderflow);
}

TEST(Mathematique, NarrowingRefusesWhatTheTargetCannotHold) {
  for (double v : {0.0, -0.0, 1.5, -1e300, 3.0e-300, std::numeric_limits<double>::infinity()}) {
    const double rendu = ExtendedEnDouble(TypeOctetsExtended::DepuisDouble(v));
    EXPECT_EQ(rendu, v);
    // Needed for -0.0, which compares equal to 0.0.
    EXPECT_EQ(std::signbit(rendu), std::signbit(v));
  }
  EXPECT_TRUE(std::isnan(ExtendedEnDouble(TypeOctetsExtended::DepuisDouble(std::nan("")))));
  EXPECT_EQ(ExtendedEnSingle(TypeOctetsExtended::DepuisDouble(1.5)), 1.5f);
  // 0.1 as a double has more significant bits than a float, so it is refused, not rounded.
  EXPECT_THROW(ExtendedEnSingle(TypeOctetsExtended::DepuisDouble(0.1)), EInexactResult);
  EXPECT_THROW(ExtendedEnSingle(TypeOctetsExtended::DepuisDouble(1e300)), EOverflow);
  EXPECT_THROW(ExtendedEnSingle(TypeOctetsExtended::DepuisDouble(1e-300)), EUnderflow);
  // One bit below the double's precision.
  TypeOctetsExtended fin = TypeOctetsExtended::DepuisDouble(1.0);
  fin.Octets[0] = 0x01;
  EXPECT_THROW(ExtendedEnDouble(fin), EInexactResult);
  // An unnormal (integer bit clear) is an invalid operand.
  const TypeOctetsExtended anormal{{0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}};
  EXPECT_THROW(ExtendedEnDouble(anormal), EInvalidOp);
}

}  // namespace
}  // namespace calvane
