/*
 * Checks the 256-element set of school-life rights: two small numbers packed into it, the defaults
 * of each access level, the mask applied to stored rights and the byte form. The first helper
 * lists the elements present in increasing order, so results can be compared as plain vectors. The
 * second counts the elements within a range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/droits/DroitsClientVieScolaire.h"

namespace calvane {
namespace {

std::vector<size_t> ElementsDroitsVieScolaire(const TypeEnsembleDroitsVieScolaire& AEnsemble) {
  std::vector<size_t> elements;
  for (size_t element = 0; element < AEnsemble.size(); ++element)
    if (AEnsemble.test(element)) elements.push_back(element);
  return elements;
}

// Both bounds are included, so 140 to 191 spans 52 elements.
size_t NombreDroitsVieScolaireDansPlage(const TypeEnsembleDroitsVieScolaire& AEnsemble,
                                        size_t ADebut, size_t AFin) {
  size_t nombre = 0;
  for (size_t element = ADebut; element <= AFin; ++element) nombre += AEnsemble.test(element);
  return nombre;
}

TEST(DroitsClientVieScolaire, NumbersAreWrittenAsWeightsInTheirSixElements) {
  struct Cas {
    uint32_t Nombre;
    std::vector<size_t> Premier;
    uint32_t Relu;
  };
  // Elements 223 to 228 weigh 1, 2, 4, 8, 16 and 32, so 52 is 4 + 16 + 32, or 225, 227 and 228. In
  // 100 the part worth 64 has no element and is lost, which reads back as 36.
  const Cas cas[] = {
      {52, {225, 227, 228}, 52},
      {0, {}, 0},
      {1, {223}, 1},
      {63, {223, 224, 225, 226, 227, 228}, 63},
      {100, {225, 228}, 36},
  };
  for (const Cas& c : cas) {
    TypeEnsembleDroitsVieScolaire ensemble;
    ensemble.set(3);  // emptied first
    TDroitsClientVieScolaire::EcrireNombreDroits1(c.Nombre, ensemble);
    EXPECT_EQ(ElementsDroitsVieScolaire(ensemble), c.Premier) << c.Nombre;
    EXPECT_EQ(TDroitsClientVieScolaire::LireNombreDroits1(ensemble), c.Relu) << c.Nombre;
    // The set still holds the first number, yet only the second's elements are expected
    // afterwards. Calling the two writers in turn on one set therefore keeps only the last number.
    TDroitsClientVieScolaire::EcrireNombreDroits2(c.Nombre, ensemble);
    std::vector<size_t> second;
    for (const size_t element : c.Premier) second.push_back(element + 6);
    EXPECT_EQ(ElementsDroitsVieScolaire(ensemble), second) << c.Nombre;
    EXPECT_EQ(TDroitsClientVieScolaire::LireNombreDroits2(ensemble), c.Relu) << c.Nombre;
  }
}

TEST(DroitsClientVieScolaire, EachLevelHasItsDefaults) {
  const TypeEnsembleDroitsVieScolaire admin = TDroitsClientVieScolaire::DroitsDuProfil(GA_Admin);
  EXPECT_FALSE(admin.test(0));
  // Every element except 0.
  EXPECT_EQ(admin.count(), 255u);
  const TypeEnsembleDroitsVieScolaire modif = TDroitsClientVieScolaire::DroitsDuProfil(GA_Modif);
  EXPECT_EQ(modif.count(), 175u);
  EXPECT_FALSE(modif.test(105));
  EXPECT_FALSE(modif.test(119));
  EXPECT_FALSE(modif.test(122));
  EXPECT_TRUE(modif.test(126));
  const TypeEnsembleDroitsVieScolaire consult =
      TDroitsClientVieScolaire::DroitsDuProfil(GA_Consult);
  EXPECT_EQ(consult, TDroitsClientVieScolaire::DroitsDuProfil(GA_ModifRestreinte));
  EXPECT_FALSE(consult.test(222));
  EXPECT_EQ(TDroitsClientVieScolaire::LireNombreDroits1(consult), 52u);
  EXPECT_EQ(TDroitsClientVieScolaire::LireNombreDroits2(consult), 52u);
  EXPECT_EQ(NombreDroitsVieScolaireDansPlage(consult, 140, 191), 52u);
  // The 52 elements of the range 140 to 191 are all present. Each stored number 52 takes three
  // elements, six for both, and five more lie elsewhere.
  EXPECT_EQ(consult.count(), 52u + 5u + 6u);
}

TEST(DroitsClientVieScolaire, TheMaskOfALevelBoundsWhatAGroupHolds) {
  TypeEnsembleDroitsVieScolaire stockes;
  for (const size_t element : {8, 135, 145, 200, 222}) stockes.set(element);
  // The mask is not the set of defaults: 222 is absent from the defaults of GA_Consult but passes
  // its mask.
  EXPECT_EQ(ElementsDroitsVieScolaire(TDroitsClientVieScolaire::MasquerDroits(GA_Consult, stockes)),
            (std::vector<size_t>{145, 222}));
  EXPECT_EQ(ElementsDroitsVieScolaire(
                TDroitsClientVieScolaire::MasquerDroits(GA_ModifRestreinte, stockes)),
            (std::vector<size_t>{145, 222}));
  EXPECT_EQ(ElementsDroitsVieScolaire(TDroitsClientVieScolaire::MasquerDroits(GA_Modif, stockes)),
            (std::vector<size_t>{8, 145}));
  // Even the administrator's mask drops 135, 200 and 222, although that level's defaults contain
  // them.
  EXPECT_EQ(ElementsDroitsVieScolaire(TDroitsClientVieScolaire::MasquerDroits(GA_Admin, stockes)),
            (std::vector<size_t>{8, 145}));
}

// Element k is bit k mod 8 of byte k div 8, in exactly 32 bytes.
TEST(DroitsClientVieScolaire, TheSetTravelsAsItsThirtyTwoBytes) {
  TypeEnsembleDroitsVieScolaire ensemble;
  for (const size_t element : {1, 8, 145, 255}) ensemble.set(element);
  // Element 145 is 18 * 8 + 1, so it is bit 1 of byte 18; 255 is bit 7 of byte 31.
  std::vector<uint8_t> attendus(32, 0);
  attendus[0] = 0x02;
  attendus[1] = 0x01;
  attendus[18] = 0x02;
  attendus[31] = 0x80;
  const std::vector<uint8_t> octets = TDroitsClientVieScolaire::EnsembleDroitsEnTableau(ensemble);
  EXPECT_EQ(octets, attendus);
  EXPECT_EQ(TDroitsClientVieScolaire::Lire(octets), ensemble);
  // A short array reads as empty past its end; bytes past the 32nd are not read.
  EXPECT_EQ(ElementsDroitsVieScolaire(TDroitsClientVieScolaire::Lire({0x02})),
            (std::vector<size_t>{1}));
  std::vector<uint8_t> longs(40, 0xFF);
  EXPECT_EQ(TDroitsClientVieScolaire::Lire(longs).count(), 256u);
}

}  // namespace
}  // namespace calvane
