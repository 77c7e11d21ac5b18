/*
 * Checks the recreation table and the table of time sequences through their public calls alone.
 * Each test builds its own table, fills it with Creer and compares the row number that Creer
 * returned with what the lookups give back. In both tables 0 is the answer for a place or sequence
 * that holds no row.
 */
#include <gtest/gtest.h>

#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"

namespace calvane {
namespace {

TEST(Recreations, UneSeuleParPlaceEtLesInitialesNePartentPas) {
  TXiRecreation recreations;
  const uint32_t matin = recreations.Creer(TypeRecreation{0, "Matin", 3, true, OCR_Matin});
  recreations.DeclarerArticleInitial(matin);
  const uint32_t midi = recreations.Creer(TypeRecreation{0, "Midi", 5, false, OCR_Utilisateur});
  const uint32_t soir = recreations.Creer(TypeRecreation{0, "Soir", 1, true, OCR_Utilisateur});
  // Place 3 already belongs to matin, so a second row there is refused even though its label
  // differs.
  EXPECT_ANY_THROW(recreations.Creer(TypeRecreation{0, "Double", 3, true, OCR_Utilisateur}));
  EXPECT_EQ(recreations.RecreationALaPlace(3), matin);
  EXPECT_EQ(recreations.RecreationALaPlace(4), 0u);
  EXPECT_FALSE(recreations.ArticleSupprimable(matin));
  EXPECT_TRUE(recreations.ArticleSupprimable(midi));
  // Midi and soir both carry this origin, yet the lookup gives 0: user breaks are not found as
  // automatic ones.
  EXPECT_EQ(recreations.RecreationAutomatique(OCR_Utilisateur), 0u);
  EXPECT_EQ(recreations.RecreationAutomatique(OCR_Matin), matin);

  // The initial break counts as absent only when asked.
  EXPECT_FALSE(recreations.PlaceSansRecreation(3, false));
  EXPECT_TRUE(recreations.PlaceSansRecreation(3, true));
  EXPECT_FALSE(recreations.PlaceSansRecreation(1, true));
  EXPECT_TRUE(recreations.PlaceSansRecreation(4, false));
  // Soir was created last but sits at place 1, so the list follows places, not creation. Midi at
  // place 5 is inactive and left out.
  EXPECT_EQ(recreations.PlacesRecreationsActives(), (std::vector<uint32_t>{1, 3}));
  EXPECT_TRUE(recreations.AvecRecreationActive());
  for (uint32_t numero : {matin, soir}) {
    TypeRecreation ligne = recreations.Donnees(numero);
    ligne.Active = false;
    recreations.Modifier(numero, ligne);
  }
  EXPECT_TRUE(recreations.PlacesRecreationsActives().empty());
  EXPECT_FALSE(recreations.AvecRecreationActive());
}

TEST(SequencesHoraires, LuesParNumeroEtToutesDansLOrdreDesSequences) {
  TXiSequenceHoraire sequences;
  sequences.Creer(TypeSequenceHoraire{0, 2, "S3", true, false});
  const uint32_t premiere = sequences.Creer(TypeSequenceHoraire{0, 0, "S1", true, true});
  EXPECT_EQ(sequences.TrouverSequenceHoraire(0), premiere);
  EXPECT_EQ(sequences.TrouverSequenceHoraire(1), 0u);
  // The row starts with junk values so that the failed read below is seen to clear them.
  TypeSequenceHoraire lue{7, 7, "x", true, true};
  EXPECT_FALSE(sequences.LireSequenceHoraire(1, lue));
  EXPECT_EQ(lue.Code, "");
  EXPECT_EQ(lue.Sequence, 0u);
  ASSERT_TRUE(sequences.LireSequenceHoraire(2, lue));
  EXPECT_EQ(lue.Code, "S3");
  const std::vector<TypeSequenceHoraire> toutes = sequences.ToutesSequencesHoraires();
  ASSERT_EQ(toutes.size(), 2u);
  EXPECT_EQ(toutes[0].Code, "S1");
  EXPECT_EQ(toutes[1].Code, "S3");
}

}  // namespace
}  // namespace calvane
