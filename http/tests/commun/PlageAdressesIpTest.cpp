/*
 * Checks lists of IPv4 addresses and ranges read from text separated by semicolons. Addresses are
 * parsed strictly, then compared as 32-bit numbers with the first byte highest.
 */
#include <gtest/gtest.h>

#include "http/commun/PlageAdressesIp.h"

namespace calvane {
namespace {

// An unreadable address is passed on as an empty result, which no range contains; "::1" below
// relies on this.
bool Contient(const TPlagesAdressesIp& APlages, const char* AAdresse) {
  return APlages.Contient(AnalyserAdresseIPStricte(AAdresse));
}

TEST(IPAddressTest, ReadsOnlyTheStrictDottedForm) {
  // Blanks before a number are allowed. The bytes 10, 1, 2 and 3 give 0A, 01, 02 and 03.
  EXPECT_EQ(ValeurOrdonnee(*AnalyserAdresseIPStricte(" 10. 1.2.3")), 0x0A010203u);
  EXPECT_EQ(AnalyserAdresseIPStricte(" 10. 1.2.3")->ToString(), "10.1.2.3");
  EXPECT_EQ(ValeurOrdonnee(*AnalyserAdresseIPStricte("255.255.255.255")), 0xFFFFFFFFu);
  // Short forms, hexadecimal, IPv6, values above 255, empty parts, trailing text and four-digit
  // parts are all refused.
  for (const char* mauvais : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "127.1", "0x7f.0.0.1", "::1",
                              "1..2.3", "1.2.3.4 x", "1.2.3.0004"})
    EXPECT_FALSE(AnalyserAdresseIPStricte(mauvais)) << mauvais;
  EXPECT_EQ(ValeurOrdonnee(TIPAddress(TypeAddressIPV4InBytes{192, 0, 2, 1})), 0xC0000201u);
}

TEST(PlagesAdressesIpTest, SinglesAndRanges) {
  TPlagesAdressesIp plages;
  EXPECT_TRUE(plages.Initialiser("127.0.0.1; 10.0.0.0-10.255.255.255"));
  EXPECT_TRUE(Contient(plages, "10.1.2.3"));
  EXPECT_TRUE(Contient(plages, "127.0.0.1"));
  EXPECT_FALSE(Contient(plages, "11.0.0.0"));
  EXPECT_FALSE(Contient(plages, "::1"));
}

TEST(PlagesAdressesIpTest, RangeComparesAsUnsignedNumbers) {
  TPlagesAdressesIp plages;
  // This range crosses from 0x7FFFFFFF to 0x80000000. Signed comparison would put its end before
  // its start and match nothing.
  EXPECT_TRUE(plages.Initialiser("127.255.255.255-128.0.0.1"));
  EXPECT_TRUE(Contient(plages, "128.0.0.0"));
  EXPECT_FALSE(Contient(plages, "128.0.0.2"));
  EXPECT_TRUE(plages.Initialiser("200.0.0.0-255.255.255.255"));
  EXPECT_TRUE(Contient(plages, "250.1.1.1"));
}

TEST(PlagesAdressesIpTest, AnUnreadablePieceIsSkippedAloneAndListed) {
  TPlagesAdressesIp plages;
  // False reports the bad piece, yet the addresses around it still count.
  EXPECT_FALSE(plages.Initialiser("127.0.0.1; bad; 10.0.0.1"));
  EXPECT_TRUE(Contient(plages, "127.0.0.1"));
  EXPECT_TRUE(Contient(plages, "10.0.0.1"));
  ASSERT_EQ(plages.PiecesRejetees().size(), 1u);
  EXPECT_EQ(plages.PiecesRejetees()[0], "bad");
  // A new reading forgets the former ranges and rejections.
  EXPECT_TRUE(plages.Initialiser("10.0.0.2"));
  EXPECT_FALSE(Contient(plages, "127.0.0.1"));
  EXPECT_TRUE(plages.PiecesRejetees().empty());
}

TEST(PlagesAdressesIpTest, EmptyListContainsNothing) {
  TPlagesAdressesIp plages;
  // Empty text is a valid list, not a rejected piece.
  EXPECT_TRUE(plages.Initialiser(""));
  EXPECT_FALSE(Contient(plages, "127.0.0.1"));
}

}  // namespace
}  // namespace calvane
