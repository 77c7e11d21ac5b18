/*
 * Checks the conversion of fractions to double, their reset value, and the reading of a teaching
 * kind from its label. Both conversions run as parameterised suites, one test per row, and the
 * label reader reports success by its return value and the kind through an output argument.
 */
#include <gtest/gtest.h>

#include "schooldata/valeurs/GenreEnseignement.h"
#include "schooldata/valeurs/UtilitairesCalculFraction.h"

namespace calvane {
namespace {

struct TCasFraction {
  int32_t Numerateur;
  uint64_t Denominateur;
  double Valeur;
};

class ValeursFractions : public testing::TestWithParam<TCasFraction> {};

TEST_P(ValeursFractions, EnDouble) {
  TFraction fraction;
  fraction.Numerateur = GetParam().Numerateur;
  fraction.Denominateur = GetParam().Denominateur;
  EXPECT_DOUBLE_EQ(fraction.ToDouble(), GetParam().Valeur);
}

// A zero denominator gives 0 instead of a division. The negative rows need a signed conversion:
// mixing int32_t with uint64_t directly would turn -1 into a huge positive number. The last
// denominator is 2^32, which would become 0 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(Cas, ValeursFractions,
                         testing::Values(TCasFraction{3, 4, 0.75}, TCasFraction{5, 0, 0},
                                         TCasFraction{-1, 2, -0.5},
                                         TCasFraction{-7, 0x100000000ull, -7.0 / 4294967296.0}));

TEST(Fractions, InitialiserDonneZeroSurUn) {
  TFraction fraction{-3, 0};
  fraction.Initialiser();
  EXPECT_EQ(fraction.Numerateur, 0);
  EXPECT_EQ(fraction.Denominateur, 1u);
  EXPECT_EQ(fraction.ToDouble(), 0.0);
  auto dictionnaire = CreerDictionnaireFractions();
  ASSERT_NE(dictionnaire, nullptr);
  EXPECT_TRUE(dictionnaire->empty());
}

struct TCasGenreEnseignement {
  const char* Libelle;
  bool Reconnu;
  TypeGenreEnseignement Genre;  // the output; EnsAutres stays when not recognised
};

class GenresEnseignement : public testing::TestWithParam<TCasGenreEnseignement> {};

TEST_P(GenresEnseignement, DeLibelle) {
  // Starts at the value expected for unknown labels, so a recognised row, which expects another
  // kind, proves that the output was written.
  TypeGenreEnseignement genre = EnsAutres;
  EXPECT_EQ(GenreEnseignementDeLibelle(GetParam().Libelle, genre), GetParam().Reconnu);
  EXPECT_EQ(genre, GetParam().Genre);
}

// Labels match exactly: a lower-case initial, a missing accent or a trailing space is enough for a
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Cas, GenresEnseignement,
    testing::Values(TCasGenreEnseignement{"Commun", true, EnsCommun},
                    TCasGenreEnseignement{"commun", false, EnsAutres},
                    TCasGenreEnseignement{"Spécialité", true, EnsSpecialite},
                    TCasGenreEnseignement{"Specialite", false, EnsAutres},
                    TCasGenreEnseignement{"LV", true, EnsLV},
                    TCasGenreEnseignement{"LV spécifique", true, EnsLvSpecifique},
                    TCasGenreEnseignement{"LV facultative", true, EnsLVFacultative},
                    TCasGenreEnseignement{"Spécifique optionnel", true, EnsSpecifiqueOptionnel},
                    TCasGenreEnseignement{"Commun ", false, EnsAutres}));

}  // namespace
}  // namespace calvane
