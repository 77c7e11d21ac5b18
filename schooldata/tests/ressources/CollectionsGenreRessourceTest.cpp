/*
 * Checks the collections that hold resources as pairs of kind and number: a sorted set without
 * duplicates, its comparer, and a list that keeps order and repeats. It also covers a list of
 * numbers with domains and a total of durations per resource and subject. No base is needed; each
 * test fills its own containers and looks at contents, capacity and sharing between copies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/ListeMatiereDureeParRessource.h"
#include "schooldata/ressources/ListeNumerosEtDomaines.h"

namespace calvane {
namespace {

using R = TypeGenreRessourceEtNumero;

std::vector<R> Elements(const TypeEnsembleGenreRessourceEtNumero& AEnsemble) {
  return AEnsemble.VersTableau();
}

TEST(EnsembleRessources, KeepsOneOfEachInKindThenNumberOrder) {
  TypeEnsembleGenreRessourceEtNumero ensemble;
  EXPECT_TRUE(ensemble.Ajouter({Classe, 5}));
  EXPECT_TRUE(ensemble.Ajouter({Professeur, 9}));
  EXPECT_FALSE(ensemble.Ajouter({Classe, 5}));
  // Professeur was added second but comes first, because the kind is compared before the number: 9
  // against 5 plays no part.
  EXPECT_EQ(Elements(ensemble), (std::vector<R>{{Professeur, 9}, {Classe, 5}}));
  EXPECT_TRUE(ensemble.Contient({Classe, 5}));
  EXPECT_FALSE(ensemble.Contient({Classe, 6}));
  int32_t position = -1;
  // On a miss, position receives the index where the element would be inserted: Groupe sorts
  // between Professeur and Classe, hence 1.
  EXPECT_FALSE(ensemble.Chercher({Groupe, 1}, position));
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(ensemble.Retirer({Professeur, 9}));
  EXPECT_FALSE(ensemble.Retirer({Professeur, 9}));
  EXPECT_EQ(Elements(ensemble), (std::vector<R>{{Classe, 5}}));
}

TEST(EnsembleRessources, ACopySharesUntilOneSideChanges) {
  TypeEnsembleGenreRessourceEtNumero premier;
  premier.Ajouter({Salle, 1});
  TypeEnsembleGenreRessourceEtNumero copie = premier;
  copie.Ajouter({Salle, 2});
  copie.Retirer({Salle, 1});
  EXPECT_EQ(Elements(premier), (std::vector<R>{{Salle, 1}}));
  EXPECT_EQ(Elements(copie), (std::vector<R>{{Salle, 2}}));
  // The iterator keeps the contents it started with. {Salle, 0} is added afterwards and would sort
  // first, yet the iterator returns {Salle, 1} and then ends.
  TIterateurRessources iterateur = premier.Iterateur();
  premier.Ajouter({Salle, 0});
  ASSERT_TRUE(iterateur.Encore());
  EXPECT_EQ(iterateur.Suivant(), (R{Salle, 1}));
  EXPECT_FALSE(iterateur.Encore());
}

TEST(EnsembleRessources, CapacityGrowsToEightThenByHalf) {
  TypeEnsembleGenreRessourceEtNumero ensemble;
  std::vector<int32_t> capacites;
  for (uint32_t n = 1; n <= 13; ++n) {
    ensemble.Ajouter({Groupe, n});
    capacites.push_back(ensemble.Capacite());
  }
  // Index n - 1 holds the capacity after n additions: 8 at the first, 8 + 4 = 12 at the ninth, 12
  // + 6 = 18 at the thirteenth.
  EXPECT_EQ(capacites[0], 8);
  EXPECT_EQ(capacites[8], 12);
  EXPECT_EQ(capacites[12], 18);
  ensemble.Vider();
  EXPECT_EQ(ensemble.Count(), 0);
  // Emptying keeps the memory for reuse.
  EXPECT_EQ(ensemble.Capacite(), 18);
}

TEST(EnsembleRessources, UnionAndIntersectionInOnePass) {
  TypeEnsembleGenreRessourceEtNumero a, b, c;
  // The repeated {Classe, 3} is dropped, so a holds two elements.
  a.Affecter({{Classe, 3}, {Professeur, 1}, {Classe, 3}});
  b.AjouterTableau({{Classe, 3}, {Salle, 2}});
  UnionEnsembles(a, b, c);
  EXPECT_EQ(Elements(c), (std::vector<R>{{Professeur, 1}, {Classe, 3}, {Salle, 2}}));
  // c still holds the union; the result replaces it instead of adding to it.
  IntersectionEnsembles(a, b, c);
  EXPECT_EQ(Elements(c), (std::vector<R>{{Classe, 3}}));
  // Returns how many elements were really added: {Classe, 3} was already present, so just {Salle,
  // 2} counts.
  EXPECT_EQ(a.AjouterEnsemble(b), 1);
  EXPECT_EQ(a.Count(), 3);
  // Extracting also removes the element, which leaves two for SupprimerPlage to clear.
  EXPECT_EQ(a.ExtraireA(0), (R{Professeur, 1}));
  a.SupprimerPlage(0, 2);
  EXPECT_EQ(a.Count(), 0);
}

TEST(ComparateurEnsembleRessources, EqualSetsHashAlikeAndTheTopByteIsNotHashed) {
  const TComparateurEnsembleRessources& comparateur = ComparateurEnsembleRessources();
  TypeEnsembleGenreRessourceEtNumero a, b, c;
  a.Affecter({{Classe, 5}, {Professeur, 9}});
  b.Affecter({{Professeur, 9}, {Classe, 5}});
  // Differs from a solely in the highest byte of the teacher's number: equality sees it, the hash
  // does not, so a collision here is expected.
  c.Affecter({{Classe, 5}, {Professeur, 9 | 0x01000000}});
  EXPECT_TRUE(comparateur.Equals(a, b));
  EXPECT_EQ(comparateur.GetHashCode(a), comparateur.GetHashCode(b));
  EXPECT_FALSE(comparateur.Equals(a, c));
  EXPECT_EQ(comparateur.GetHashCode(a), comparateur.GetHashCode(c));
  TypeEnsembleGenreRessourceEtNumero un;
  un.Ajouter({Groupe, 0x030201});
  // 2166136261 xor 1 (kind), then bytes 01, 02, 03, each multiplied by 16777619.
  uint32_t h = 2166136261u;
  // The unsigned product wraps modulo 2 to the power 32, which the hash relies on; the bytes are
  // taken from the lowest up.
  for (uint32_t v : {1u, 1u, 2u, 3u}) h = (h ^ v) * 16777619u;
  EXPECT_EQ(comparateur.GetHashCode(un), static_cast<int32_t>(h));
  // With nothing to mix in, the hash stays at its starting value.
  EXPECT_EQ(comparateur.GetHashCode({}), static_cast<int32_t>(2166136261u));
}

TEST(ListeRessources, IndexesElementsAndRangeErrors) {
  TypeListeGenreRessourceEtNumero liste;
  liste.Ajouter({Classe, 1});
  EXPECT_EQ(liste.Ajouter({Salle, 2}), 1);
  liste.Ajouter({Classe, 1});
  // An absent element gives minus the count minus one: three items, so -4, which cannot be
  // mistaken for an index.
  EXPECT_EQ(liste.IndexDe({Professeur, 7}), -4);
  // The second argument is the starting index, so the match at 0 is skipped and the one at 2 is
  // found.
  EXPECT_EQ(liste.IndexDe({Classe, 1}, 1), 2);
  EXPECT_TRUE(liste.Contains({Salle, 2}));
  // Negative indexes count back from the end, -1 being the last item; with three items, 3 and -4
  // are both out of range.
  EXPECT_EQ(liste.Element(-1), (R{Classe, 1}));
  EXPECT_EQ(liste.Element(1), (R{Salle, 2}));
  EXPECT_THROW(liste.Element(3), ERangeError);
  EXPECT_THROW(liste.Element(-4), ERangeError);
  TypeListeGenreRessourceEtNumero copie = liste;
  // Returns the number removed. The original still has its three items, so changing a copy does
  // not affect it.
  EXPECT_EQ(copie.RemoveAll({Classe, 1}), 2);
  EXPECT_EQ(liste.Count(), 3);
  EXPECT_EQ(copie.VersTableau(), (std::vector<R>{{Salle, 2}}));
  const TypeListeGenreRessourceEtNumero somme = copie + liste;
  // Repeats are kept when lists are joined: 1 item from copie, then 3 from liste.
  EXPECT_EQ(somme.Count(), 4);
  EXPECT_EQ(somme.Element(0), (R{Salle, 2}));
  EXPECT_EQ(copie._ItemsByRef().size(), 1u);
}

TEST(ListeNumerosEtDomaines, GrowsByTenThenByAHundred) {
  TypeListeNumerosEtDomaines liste;
  std::vector<int32_t> capacites;
  for (uint32_t n = 1; n <= 31; ++n) {
    liste.Ajouter(n, TypeDomaine::Plein(), 1);
    capacites.push_back(liste.Capacite());
  }
  // Capacity goes 10, 20, 30 in steps of ten, then the thirty-first addition takes it to 130.
  EXPECT_EQ(capacites[0], 10);
  EXPECT_EQ(capacites[10], 20);
  EXPECT_EQ(capacites[29], 30);
  EXPECT_EQ(capacites[30], 130);
  EXPECT_EQ(liste.VersTableau().size(), 31u);
  EXPECT_EQ(liste[30].Numero, 31u);
  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  // Unlike the resource set, this list gives up its capacity when emptied.
  EXPECT_EQ(liste.Capacite(), 0);
}

TEST(ListeMatiereDureeParRessource, DurationsAddUpAndTheLongestSubjectWins) {
  TListeMatiereDureeParRessource liste;
  liste.AjouterUneMatiereAUneRessource(7, 3, TypeDuree::Heures(1));
  liste.AjouterUneMatiereAUneRessource(7, 3, TypeDuree::Minutes(30));
  // Ties with subject 3, whose 1 hour and 30 minutes also make 90. Subject 1 wins although it was
  // added later, so "first met" below is not the order of adding.
  liste.AjouterUneMatiereAUneRessource(7, 1, TypeDuree::Minutes(90));
  // A zero duration still registers resource 8, but its longest subject is then 0.
  liste.AjouterUneMatiereAUneRessource(8, 2, TypeDuree());
  // Durations convert to fractions of a day, so 1.5 hours is 1.5 / 24; the comparison tolerates
  // the rounding of the sum.
  EXPECT_DOUBLE_EQ(static_cast<double>(liste.DureePourLaRessourceEtLaMatiere(7, 3)), 1.5 / 24);
  EXPECT_EQ(static_cast<double>(liste.DureePourLaRessourceEtLaMatiere(9, 3)), 0.0);
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(7), 1u);  // equal durations: the first met
  EXPECT_EQ(liste.MatiereMaxDureeDeRessource(8), 0u);
  EXPECT_EQ(liste.NumerosRessource(), (std::vector<uint32_t>{7, 8}));
  liste.Vider();
  EXPECT_TRUE(liste.NumerosMatieresDeRessource(7).empty());
}

}  // namespace
}  // namespace calvane
