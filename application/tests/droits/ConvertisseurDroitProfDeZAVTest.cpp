/*
 * Checks how a record of rights is read from bytes, written back, converted by version and limited
 * by kind of user. The record holds two sets of 256 rights in its first 64 bytes, followed by
 * 32-bit limits: two in the 72-byte layout, four in the 80-byte one. Convertir works from bytes to
 * bytes, so the tests go through Lire and Ecrire to look at single rights.
 */
#include <gtest/gtest.h>

#include "application/droits/ConvertisseurDroitProfDeZAV.h"

namespace calvane {
namespace {

using G = TypeGenreAutorisation;
using Octets = std::vector<uint8_t>;

// 72 bytes: no rights, limits 3 and 4.
Octets Anciens() {
  // The limits start at byte 64, four bytes each with the low byte first, so setting bytes 64 and
  // 68 alone gives 3 and 4.
  Octets octets(72, 0);
  octets[64] = 3;
  octets[68] = 4;
  return octets;
}

TEST(ConvertisseurDroitProfDeZAV, OlderLayoutReadsWithTheLastLimitsCopiedFromTheFirst) {
  const Octets ecrits = TypeDroitsProfZAV::Lire(Anciens()).Ecrire();
  Octets attendu(80, 0);
  attendu[64] = 3;
  attendu[68] = 4;
  attendu[72] = 3;
  attendu[76] = 4;
  EXPECT_EQ(ecrits, attendu);
  // Another length than 72 reads as the current layout.
  Octets courts(76, 0);
  // With 76 bytes there is no copying: bytes 72 to 75 give a third limit of 0, and the fourth,
  // which lies past the end, also reads as 0.
  courts[64] = 3;
  courts[68] = 4;
  EXPECT_EQ(TypeDroitsProfZAV::Lire(courts).Limites, (std::array<int32_t, 4>{3, 4, 0, 0}));
}

TEST(ConvertisseurDroitProfDeZAV, ConversionRunsTheStepsFromTheVersionOfTheRights) {
  struct TCas {
    const char* Nom;
    TypeVersion Version;
    bool Convertis;
  };
  // 23.0.0 lies between two versions that are converted and is still left alone, so a version is
  // not placed in a range: one that is not recognised gets its bytes back unchanged, here still 72
  // long.
  const TCas cas[] = {
      {"23.0.0 inconnue", {23, 0, 0}, false}, {"25.0.0 inconnue", {25, 0, 0}, false},
      {"22.0.0", {22, 0, 0}, true},           {"22.0.1", {22, 0, 1}, true},
      {"24.0.0", {24, 0, 0}, true},
  };
  auto convertisseur = Creer<TConvertisseurDroitProfDeZAV>();
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Octets resultat = convertisseur->Convertir(c.Version, Anciens());
    if (!c.Convertis) {
      EXPECT_EQ(resultat, Anciens());
      continue;
    }
    ASSERT_EQ(resultat.size(), 80u);
    const TypeDroitsProfZAV droits = TypeDroitsProfZAV::Lire(resultat);
    EXPECT_TRUE(droits.Droits1.test(155));
    EXPECT_TRUE(droits.Droits1.test(162));
    EXPECT_TRUE(droits.Droits2.test(181));
    EXPECT_TRUE(droits.Droits2.test(204));
    EXPECT_FALSE(droits.Droits1.test(156));
    // No right 180 in the second set: the third limit goes to 0.
    EXPECT_EQ(droits.Limites, (std::array<int32_t, 4>{3, 4, 0, 4}));
  }
}

TEST(ConvertisseurDroitProfDeZAV, StepsMoveAndClearTheRightsOfTheNewerLayout) {
  TypeDroitsProfZAV droits;
  droits.Droits1.set(61);
  droits.Droits1.set(60);
  droits.Droits2.set(80);
  droits.Droits2.set(81);
  // Right 180 is what keeps the third limit: with it on, 7 survives the conversion, unlike in the
  // previous test.
  droits.Droits2.set(180);
  droits.Limites = {5, 6, 7, 8};
  auto convertisseur = Creer<TConvertisseurDroitProfDeZAV>();
  const TypeDroitsProfZAV depuis2201 =
      TypeDroitsProfZAV::Lire(convertisseur->Convertir({22, 0, 1}, droits.Ecrire()));
  // Rights 156, 157 and 159 appear because 60 and 61 were on, and those two are then cleared.
  // Right 155 is granted even to an empty record, as the previous test shows.
  for (const size_t n : {156u, 157u, 159u, 155u}) EXPECT_TRUE(depuis2201.Droits1.test(n)) << n;
  for (const size_t n : {60u, 61u}) EXPECT_FALSE(depuis2201.Droits1.test(n)) << n;
  // Without right 162 of the second set, rights 80 and 81 go.
  EXPECT_FALSE(depuis2201.Droits2.test(80));
  EXPECT_FALSE(depuis2201.Droits2.test(81));
  EXPECT_EQ(depuis2201.Limites, (std::array<int32_t, 4>{5, 6, 7, 8}));
  // From 24.0.0 only the last step runs: 80 and 81 stay.
  const TypeDroitsProfZAV depuis2400 =
      TypeDroitsProfZAV::Lire(convertisseur->Convertir({24, 0, 0}, droits.Ecrire()));
  EXPECT_TRUE(depuis2400.Droits2.test(80));
  EXPECT_TRUE(depuis2400.Droits2.test(81));
}

TEST(ConvertisseurDroitProfDeZAV, DefaultsAndRestrictionByKind) {
  struct TCas {
    G Genre;
    std::array<int32_t, 4> Limites;
    size_t Present1;
    size_t Absent1;
  };
  // Admin and Modif have the same limits, so the sampled rights must tell the kinds apart: 98 is
  // off for Consult and on for Modif.
  const TCas cas[] = {
      {G::GA_Admin, {52, 52, 52, 52}, 142, 107},
      {G::GA_Consult, {0, 1, 0, 1}, 97, 98},
      {G::GA_Modif, {52, 52, 52, 52}, 98, 99},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    const TypeDroitsProfZAV defauts = TConvertisseurDroitProfDeZAV::Defauts(c.Genre);
    EXPECT_EQ(defauts.Limites, c.Limites);
    EXPECT_TRUE(defauts.Droits1.test(c.Present1));
    EXPECT_FALSE(defauts.Droits1.test(c.Absent1));
    EXPECT_FALSE(defauts.Droits1.test(0));
  }
  TypeDroitsProfZAV vide;
  // Restricting an empty record turns rights on: 255 - 162 + 1 = 94 in the first set and 255 - 204
  // + 1 = 52 in the second.
  TConvertisseurDroitProfDeZAV::Restreindre(vide, G::GA_Admin);
  EXPECT_EQ(vide.Droits1.count(), 94u);  // 162..255
  EXPECT_EQ(vide.Droits2.count(), 52u);  // 204..255
  TypeDroitsProfZAV plein;
  // Starting from a full set shows the other direction: right 3 is taken away for this kind while
  // 161 is kept.
  plein.Droits1.set();
  TConvertisseurDroitProfDeZAV::Restreindre(plein, G::GA_Consult);
  EXPECT_FALSE(plein.Droits1.test(3));
  EXPECT_TRUE(plein.Droits1.test(161));
  const Octets restreints =
      Creer<TConvertisseurDroitProfDeZAV>()->DroitsRestreintsParDefaut(G::GA_Admin);
  ASSERT_EQ(restreints.size(), 80u);
  // Within the byte the lowest bit is right 0, so rights 1, 2 and 6 give 2 + 4 + 64 = 70.
  EXPECT_EQ(restreints[0], 0b01000110);  // rights 1, 2 and 6
}

}  // namespace
}  // namespace calvane
