/*
 * Checks how availability rows are found by kind of article, article number, weeks and place. Each
 * test adds its rows through the fixture's Disponibilite helper, then queries the table with week
 * sets chosen to fall inside, across or between the stored ones. An article is known by its kind
 * and number together, so room 4 and class 4 must stay apart.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

// Both ends are included; a start after the end gives a set of no week.
TypeDomaine SemainesDisponibilite(int32_t ADebut, int32_t AFin) {
  TypeDomaine domaine;
  for (int32_t s = ADebut; s <= AFin; ++s) domaine.AjouterSemaine(s);
  return domaine;
}

class Disponibilites : public ::testing::Test {
 protected:
  // Places ADebut and AFin are both part of the row.
  uint32_t Disponibilite(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                         TypeGenreDisponibilite AGenreDispo, uint32_t ADebut, uint32_t AFin,
                         const TypeDomaine& ASemaines) {
    TypeDisponibilite disponibilite = FTable.NouvelArticle();
    disponibilite.GenreArticle = AGenre;
    disponibilite.NumeroArticle = AArticle;
    disponibilite.GenreDisponibilite = AGenreDispo;
    disponibilite.PlaceDebut = ADebut;
    disponibilite.PlaceFin = AFin;
    disponibilite.DomaineDisponibilite = ASemaines;
    return FTable.Creer(disponibilite);
  }

  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiDisponibilite& FTable = FBase->Table<TXiDisponibilite>();
};

TEST_F(Disponibilites, RowsOfAnArticleMeetingWeeks) {
  const uint32_t dure =
      Disponibilite(GA_Salle, 4, GD_IndisponibiliteDure, 10, 12, SemainesDisponibilite(1, 10));
  const uint32_t voeu = Disponibilite(GA_Salle, 4, GD_Voeu, 0, 3, SemainesDisponibilite(20, 30));
  const uint32_t autreSalle =
      Disponibilite(GA_Salle, 5, GD_IndisponibiliteDure, 10, 12, SemainesDisponibilite(1, 52));
  const uint32_t classe =
      Disponibilite(GA_Classe, 4, GD_IndisponibiliteDure, 10, 12, SemainesDisponibilite(1, 52));

  // The wish comes first although it was created second, so the list is not in order of creation.
  EXPECT_EQ(FTable.DisponibilitesDArticle(GA_Salle, 4), (std::vector<uint32_t>{voeu, dure}));
  EXPECT_EQ(FTable.DisponibilitesDeGenreArticle(GA_Salle).size(), 3u);
  EXPECT_EQ(FTable.DisponibilitesDeGenreArticle(GA_Classe), (std::vector<uint32_t>{classe}));
  // Weeks 5 to 25 meet both rows of room 4 (1 to 10 and 20 to 30), and sharing some weeks is
  // enough. Weeks 11 to 19 fall in the gap and find nothing.
  EXPECT_EQ(FTable.DisponibilitesSurDomaine(4, GA_Salle, SemainesDisponibilite(5, 25)),
            (std::vector<uint32_t>{voeu, dure}));
  EXPECT_EQ(FTable.DisponibilitesSurDomaine(4, GA_Salle, SemainesDisponibilite(11, 19)),
            (std::vector<uint32_t>{}));
  EXPECT_EQ(
      FTable.DisponibilitesDeGenreSurDomaine(4, GA_Salle, SemainesDisponibilite(1, 52), GD_Voeu),
      (std::vector<uint32_t>{voeu}));
  EXPECT_NE(autreSalle, 0u);
}

TEST_F(Disponibilites, HardUnavailabilityCoversPlacesAndWeeks) {
  Disponibilite(GA_Professeur, 2, GD_IndisponibiliteDure, 10, 12, SemainesDisponibilite(1, 10));
  Disponibilite(GA_Professeur, 2, GD_IndisponibiliteSouple, 20, 22, SemainesDisponibilite(1, 52));
  // The hard row covers places 10 to 12 in weeks 1 to 10. Place 12 in week 10 tests both upper
  // bounds at once, 9 and 13 lie just outside, and weeks 11 to 52 miss it. Place 21 is covered,
  // but by a soft row, which does not count.
  struct {
    uint32_t Place;
    TypeDomaine Semaines;
    bool Attendu;
  } const cas[] = {
      {10, SemainesDisponibilite(1, 20), true},   {12, SemainesDisponibilite(10, 10), true},
      {13, SemainesDisponibilite(1, 20), false},  {9, SemainesDisponibilite(1, 20), false},
      {11, SemainesDisponibilite(11, 52), false}, {21, SemainesDisponibilite(1, 52), false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(FTable.EstIndisponibleDur(2, GA_Professeur, c.Semaines, c.Place), c.Attendu)
        << c.Place;
  EXPECT_FALSE(FTable.EstIndisponibleDur(3, GA_Professeur, SemainesDisponibilite(1, 52), 10));
  // An unknown row covers no place and does not throw.
  EXPECT_FALSE(FTable.DisponibiliteCouvrePlace(999, 10));
}

}  // namespace
}  // namespace calvane
