/*
 * Checks a map from resources to week sets, the conversions between resource kinds and their
 * codes, and the record that flattens lists held by kind into one ordered list. The tests build
 * their values in place and open no school base.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"

namespace calvane {
namespace {

TEST(DomaineParRessource, UnionOnAddAndRemovalWhenEmpty) {
  TDomaineParRessource domaines;
  domaines.Ajouter(Classe, 5, DomaineSemaines(1, 3));
  domaines.Ajouter(TypeGenreRessourceEtNumero{Classe, 5}, DomaineSemaines(5, 6));
  // Number 5 is reused under another kind: the count of 2 shows that the key is the pair, not the
  // number alone.
  domaines.Ajouter(Groupe, 5, DomaineSemaines(9, 9));
  EXPECT_EQ(domaines.Count(), 2u);
  TypeDomaine lu;
  ASSERT_TRUE(domaines.TryGetValue({Classe, 5}, lu));
  EXPECT_EQ(lu, DomaineSemaines(1, 3) + DomaineSemaines(5, 6));
  // Taking weeks 1 to 2 out of {1-3, 5-6} leaves {3, 5-6}, so the entry stays.
  domaines.Enlever({Classe, 5}, DomaineSemaines(1, 2));
  ASSERT_TRUE(domaines.TryGetValue({Classe, 5}, lu));
  EXPECT_EQ(lu, DomaineSemaines(3, 3) + DomaineSemaines(5, 6));
  // An entry left without weeks is dropped: the lookup then returns false instead of giving an
  // empty set.
  domaines.Enlever({Classe, 5}, TypeDomaine::Plein());
  EXPECT_FALSE(domaines.TryGetValue({Classe, 5}, lu));
  // Removing from a resource that was never added neither throws nor creates an entry; the group
  // alone remains.
  domaines.Enlever({Salle, 1}, TypeDomaine::Plein());
  EXPECT_EQ(domaines.Count(), 1u);
}

TEST(GenreRessource, FamiliesCodesAndDays) {
  struct Cas {
    int32_t a, b;
    bool differentes;
  };
  // The function takes plain integers. A group and a part count as one family, while 5 is reported
  // as different even from itself, unlike Salle.
  const Cas cas[] = {{Groupe, PartieDivision, false},
                     {Professeur, Salle, true},
                     {Salle, Salle, false},
                     {Classe, Professeur, true},
                     {5, 5, true},
                     {-1, Groupe, true}};
  for (const Cas& c : cas) EXPECT_EQ(GenresDeFamillesDifferentes(c.a, c.b), c.differentes);
  EXPECT_EQ(GenreRessourceDeCode(4), Salle);
  EXPECT_EQ(GenreRessourceDeCode(9), Professeur);
  EXPECT_EQ(GenreCibleDeGenreRessource(Classe), 1);
  EXPECT_EQ(GenreCibleDeGenreRessource(Salle), 2);
  EXPECT_EQ(GenreCibleDeGenreRessource(Groupe), 0);
  // 255 has eight bits set, but the result keeps the low seven, one for each day of the week.
  EXPECT_EQ(TMethodesJoursSemaine::CardinalEnEnsemble(255), 0x7F);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(0), 0u);
  // The kind is compared before the number: class 9 sorts before room 1 although 9 is greater than
  // 1.
  EXPECT_TRUE(TypeGenreRessourceEtNumero({Classe, 9}) < TypeGenreRessourceEtNumero({Salle, 1}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(NumerosRessourcesParGenre, OverallOrderFollowsThePermutation) {
  TypeRecNumerosRessourcesParGenre rec;
  rec.NumerosProfesseur = {10, 11};
  rec.NumerosSalle = {40};
  // Each entry gives a kind and an index into that kind's list, not a resource number:
  // {Professeur, 1} picks 11 out of {10, 11}.
  rec.Permutation = {{Salle, 0}, {Professeur, 1}, {Professeur, 0}};
  const auto tableau = static_cast<TypeTableauNumerosRessourcesParGenre>(rec);
  EXPECT_EQ(tableau[Salle], (std::vector<uint32_t>{40}));
  const auto tous = static_cast<TGenreRessourceEtNumeroDynArray>(rec);
  const TGenreRessourceEtNumeroDynArray attendus = {
      {Salle, 40}, {Professeur, 11}, {Professeur, 10}};
  EXPECT_EQ(tous, attendus);

  TypeRecNumerosRessourcesParGenre mauvais = rec;
  // Index 2 is one past the end of the two teachers.
  mauvais.Permutation[1] = {Professeur, 2};
  EXPECT_THROW((void)static_cast<TGenreRessourceEtNumeroDynArray>(mauvais), ERangeError);
  // This drops the last entry, {Professeur, 0}. The bad index is still there and the permutation
  // is now also shorter than the three numbers.
  mauvais.Permutation.pop_back();
  EXPECT_THROW((void)static_cast<TGenreRessourceEtNumeroDynArray>(mauvais), ERangeError);
}

}  // namespace
}  // namespace calvane
