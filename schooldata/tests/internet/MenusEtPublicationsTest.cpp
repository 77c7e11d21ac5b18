/*
 * Checks five areas published online: meals and their foods, answer lists, timetable publications
 * and teachers' textbooks, with the uniqueness and reference rules of each. Rows under test go
 * through their tables' own Creer, while the teachers and the calendar they refer to are inserted
 * unchecked. The tests then compare the row numbers returned by the lookups, including their
 * order. Each test has a new base from the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Rows of the other tables are made without the checks of the services,
// each under an identity of its own.
class MenusEtPublications : public ::testing::Test {
 protected:
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  template <class X, class T>
  uint32_t Ligne(T ALigne) {
    return essai::CreerSansControle(Table<X>(), ALigne);
  }
  uint32_t Professeur(const char* ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    return Ligne<TXiProfesseur>(professeur);
  }
  // The checked Creer is used here, unlike in Professeur, so a second food of the same name and
  // kind throws.
  uint32_t Aliment(const char* ANom, TypeGenrePlat APlat) {
    return Table<TXiInternetAliment>().Creer(TypeInternetAliment{0, ANom, APlat});
  }
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
};

TEST_F(MenusEtPublications, AMealIsFoundByItsExactDateAndListsItsFoodsByKind) {
  auto& repas = Table<TXiInternetRepas>();
  auto& liens = Table<TXiInternetRelationRepasAliment>();
  const double lundi = 46000;
  const uint32_t dejeuner = repas.Creer(TypeInternetRepas{0, lundi, "Déjeuner", true});
  // The fraction matters: this meal is found at lundi + 1.5, and a search at lundi + 1 returns 0.
  // Dates are matched exactly and not by whole day.
  const uint32_t diner = repas.Creer(TypeInternetRepas{0, lundi + 1.5, "Dîner", false});
  // The label differs from the first meal's, so the date alone is enough for the refusal.
  EXPECT_ANY_THROW(repas.Creer(TypeInternetRepas{0, lundi, "Autre", true}));
  EXPECT_EQ(repas.RepasDeDate(lundi), dejeuner);
  EXPECT_EQ(repas.RepasDeDate(lundi + 1), 0u);
  EXPECT_EQ(repas.RepasDeDate(lundi + 1.5), diner);

  // The kinds alternate, dessert, starter, dessert, so a list in creation order cannot be mistaken
  // for one grouped by kind.
  const uint32_t tarte = Aliment("Tarte", Dessert);
  const uint32_t carottes = Aliment("Carottes", Entree);
  const uint32_t fruit = Aliment("Fruit", Dessert);
  EXPECT_ANY_THROW(Aliment("Tarte", Dessert));
  // The foods are linked in another order than they were created. The expected lists follow the
  // food numbers, tarte, carottes, fruit, hence lien2, lien3, lien1.
  const uint32_t lien1 = liens.Creer(TypeInternetRelationRepasAliment{0, dejeuner, fruit});
  const uint32_t lien2 = liens.Creer(TypeInternetRelationRepasAliment{0, dejeuner, tarte});
  const uint32_t lien3 = liens.Creer(TypeInternetRelationRepasAliment{0, dejeuner, carottes});
  const uint32_t lien4 = liens.Creer(TypeInternetRelationRepasAliment{0, diner, tarte});
  EXPECT_ANY_THROW(liens.Creer(TypeInternetRelationRepasAliment{0, dejeuner, tarte}));
  EXPECT_EQ(liens.RelationsDeRepas(dejeuner), (Numeros{lien2, lien3, lien1}));
  EXPECT_EQ(liens.RelationsDAliment(tarte), (Numeros{lien2, lien4}));
  EXPECT_EQ(liens.AlimentsDeRepas(dejeuner), (Numeros{tarte, carottes, fruit}));
  // Filtering by kind keeps that same order and drops carottes, the starter; a kind absent from
  // the meal gives an empty list.
  EXPECT_EQ(liens.AlimentsDeRepasEtPlat(dejeuner, Dessert), (Numeros{tarte, fruit}));
  EXPECT_TRUE(liens.AlimentsDeRepasEtPlat(dejeuner, Fromage).empty());
  // A meal without any link is a separate case from a meal whose links have other kinds.
  const uint32_t vide = repas.Creer(TypeInternetRepas{0, lundi + 7, "Férié", false});
  EXPECT_TRUE(liens.AlimentsDeRepasEtPlat(vide, Dessert).empty());
}

TEST_F(MenusEtPublications, TheAnswersOfAListHaveDistinctTexts) {
  const uint32_t liste = Table<TXiInternetEnumere>().Creer(TypeInternetEnumere{0, "Avis", false});
  auto& reponses = Table<TXiInternetListeReponse>();
  // The third value is the rank. Non and Oui share rank 1 and Bof has 0, so equal ranks are
  // allowed in one list.
  const uint32_t non = reponses.Creer(TypeInternetListeReponse{0, liste, 1, "Non"});
  const uint32_t oui = reponses.Creer(TypeInternetListeReponse{0, liste, 1, "Oui"});
  const uint32_t bof = reponses.Creer(TypeInternetListeReponse{0, liste, 0, "Bof"});
  // A new rank does not rescue a repeated text: distinctness within a list rests on the text
  // alone.
  EXPECT_ANY_THROW(reponses.Creer(TypeInternetListeReponse{0, liste, 3, "Oui"}));
  EXPECT_THROW(reponses.Creer(TypeInternetListeReponse{0, liste + 1, 0, "Peut-être"}),
               EExceptionReferencementInvalide);
  // Bof leads by its rank 0, and the tie at rank 1 leaves Non before Oui. Sorting by text happens
  // to give the same sequence.
  EXPECT_EQ(reponses.ReponsesParRang(liste), (Numeros{bof, non, oui}));
  EXPECT_EQ(reponses.ReponsesParTexte(liste), (Numeros{bof, non, oui}));
}

TEST_F(MenusEtPublications, ATimetableIsPublishedOnceOfEachKindPerCalendar) {
  auto& publications = Table<TXiPublication>();
  const uint32_t martin = Professeur("MARTIN");
  TypeCalendrier calendrier = Table<TXiCalendrier>().NouvelArticle();
  calendrier.Rang = 1;
  const uint32_t annuel = Ligne<TXiCalendrier>(calendrier);
  // Value-initialises the row before filling the four fields that decide whether it is a
  // duplicate, so no other field varies between calls.
  const auto publier = [&](TypeGenreRessourceEx AGenre, uint32_t ARessource,
                           TypeGenrePublication APublication, uint32_t ACalendrier) {
    TypePublication publication{};
    publication.GenreRessourceEx = AGenre;
    publication.NumeroRessource = ARessource;
    publication.GenrePublication = APublication;
    publication.NumeroCalendrier = ACalendrier;
    return publications.Creer(publication);
  };
  const uint32_t html = publier(ProfesseurEx, martin, gpZavHTML, annuel);
  EXPECT_ANY_THROW(publier(ProfesseurEx, martin, gpZavHTML, annuel));
  // Changing just the publication kind, or on the next line just the calendar, is enough for a new
  // row. Calendar 0 is accepted.
  const uint32_t imprime = publier(ProfesseurEx, martin, gpZavImpression, annuel);
  const uint32_t sansCalendrier = publier(ProfesseurEx, martin, gpZavHTML, 0);
  // No subject 4321 is created in this test, yet the row is accepted, while a missing teacher is
  // refused: the existence check depends on the resource kind.
  EXPECT_NE(publier(MatiereEx, 4321, gpZavHTML, 0), 0u);
  EXPECT_THROW(publier(ProfesseurEx, martin + 40, gpZavHTML, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(publications.PublicationsDeRessource(martin, ProfesseurEx),
            (Numeros{html, imprime, sansCalendrier}));
  // The publication with calendar 0 is left out here, although it appears in the teacher's list
  // above.
  EXPECT_EQ(publications.PublicationsDeCalendrier(annuel), (Numeros{html, imprime}));
}

TEST_F(MenusEtPublications, AFirstTextbookMakesItsTeacherActive) {
  auto& manuels = Table<TXiIManuel>();
  const uint32_t martin = Professeur("MARTIN");
  EXPECT_FALSE(manuels.ProfesseurAvecManuelActif(martin));
  TypeIManuel manuel = manuels.NouvelArticle();
  EXPECT_EQ(manuel.Statut, 0);
  manuel.NumeroProfesseur = martin;
  // Status 4 does not count as active. The teacher's first textbook therefore changes nothing, and
  // the answer turns true with the next one, whose status is 0.
  manuel.Statut = 4;
  const uint32_t ancien = manuels.Creer(manuel);
  EXPECT_FALSE(manuels.ProfesseurAvecManuelActif(martin));
  manuel.Statut = 0;
  const uint32_t nouveau = manuels.Creer(manuel);
  EXPECT_TRUE(manuels.ProfesseurAvecManuelActif(martin));
  // This list is not filtered by status: the inactive textbook is returned too.
  EXPECT_EQ(manuels.ManuelsDeProfesseur(martin), (Numeros{ancien, nouveau}));
}

}  // namespace
}  // namespace calvane
