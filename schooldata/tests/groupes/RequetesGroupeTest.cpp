/*
 * Checks three small pieces without any database: reducing a set of grading genres to one genre,
 * turning comparison signs into codes and back, and the growth and copy-on-write of a
 * place-and-duration list. The first two run tables of cases through static functions; the last
 * follows one list and its copy through a fixed sequence of appends.
 */
#include <gtest/gtest.h>

#include "schooldata/groupes/ListePlaceEtDuree.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/niveaux/Requetes_Niveau.h"

namespace calvane {
namespace {

// Aucun gets a bit of its own, so a set that holds it differs from the empty set 0.
constexpr TypeEnsembleGenresNotation BitGenre(TypeGenreNotation AGenre) {
  return static_cast<TypeEnsembleGenresNotation>(1u << AGenre);
}

TEST(RequetesGroupe, ResultingGradingGenre) {
  // Two bits give Multiple even when one of them is Aucun; one bit gives its own genre.
  const struct {
    TypeEnsembleGenresNotation genres;
    TypeGenreNotation attendu;
  } cas[] = {
      {0, Aucun},
      {BitGenre(Trimestrielle), Trimestrielle},
      {BitGenre(Annuelle), Annuelle},
      {BitGenre(Aucun), Aucun},
      {BitGenre(Multiple), Multiple},
      {BitGenre(Trimestrielle) | BitGenre(Semestrielle), Multiple},
      {BitGenre(Aucun) | BitGenre(Annuelle), Multiple},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TRequetesGroupe::GenreNotationResultant(c.genres), c.attendu) << int(c.genres);
}

TEST(RequetesNiveau, ComparisonSignsGoBothWays) {
  const struct {
    const char* texte;
    uint8_t valeur;
    const char* retour;
  } cas[] = {{"+", 1, "+"}, {"=", 2, "="}, {"-", 3, "-"}, {"x", 0, ""}, {"", 0, ""}, {"++", 0, ""}};
  for (const auto& c : cas) {
    EXPECT_EQ(TRequetesNiveau::ComparaisonDeTexte(c.texte), c.valeur) << c.texte;
    EXPECT_EQ(TRequetesNiveau::TexteDeComparaison(c.valeur), c.retour) << c.texte;
  }
  EXPECT_EQ(TRequetesNiveau::TexteDeComparaison(4), "");
}

TEST(ListePlaceEtDuree, GrowsToEightThenByHalfAndCopiesASharedArray) {
  TypeListePlaceEtDuree liste;
  // Records a capacity when it changes: 8, 8 + 4 = 12, 12 + 6 = 18, 18 + 9 = 27. The 19th append
  // is the one that passes 18.
  std::vector<size_t> capacites;
  for (uint32_t i = 0; i < 19; ++i) {
    liste.Append(TypePlaceEtDuree{i, 1, SemaineA, {}});
    if (capacites.empty() || capacites.back() != liste.Capacite())
      capacites.push_back(liste.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<size_t>{8, 12, 18, 27}));
  ASSERT_EQ(liste.Items().size(), 19u);
  EXPECT_EQ(liste.Items()[18].Place, 18u);

  TypeListePlaceEtDuree copie = liste;
  copie.Append(TypePlaceEtDuree{99, 2, SemaineA, {}});
  EXPECT_EQ(liste.Nombre(), 19u);
  EXPECT_EQ(copie.Nombre(), 20u);
  EXPECT_EQ(copie.Items()[19].Place, 99u);
  // Both lists now write at index 19; with a buffer still shared, 50 would overwrite the copy's
  // 99.
  liste.Append(TypePlaceEtDuree{50, 2, SemaineA, {}});
  EXPECT_EQ(liste.Items()[19].Place, 50u);
  EXPECT_EQ(copie.Items()[19].Place, 99u);
  liste.Clear();
  EXPECT_TRUE(liste.Items().empty());
  EXPECT_EQ(copie.Nombre(), 20u);
}

}  // namespace
}  // namespace calvane
