// Rooms substituted week by week on a server-made base, through the resources-of-courses
// service the base lists: a course keeps one room per week set, a weekly course whose rooms
// differ between weeks A and B becomes a week-A course and a week-B copy, and a substitution
// that cannot be split by fortnight changes nothing.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/xi/CustomXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/cours/UtilitaireMrv_SubstitutionRessource.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// The fixture prepares one course with a class and room S0, two rooms to replace it, and the
// number of the link between course and room. The tests then differ in the rooms they give to the
// weeks.
class SubstitutionSallesBase : public essai::TSuppressionRessourcesBase {
 protected:
  SubstitutionSallesBase() {
    FService = FLocale->GetProxyParInterface<IServiceRessourceCoursDirect>();
    FSalle = NouvelleSalle("S0");
    FSalleA = NouvelleSalle("SA");
    FSalleB = NouvelleSalle("SB");
    FCours = Cours({{TypeGenreRessource::Classe, FClasse}, {Salle, FSalle}});
    // A substitution names the link between course and room, not the course, so its number is
    // looked up once, while the course still holds S0.
    FRelation =
        Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(FCours, Salle, FSalle);
    FSemainesA = ParametresDeBase<TParametresAnnee>(*FBase).GetDomaineFrequence(QZ1);
    FSemainesB = ParametresDeBase<TParametresAnnee>(*FBase).GetDomaineFrequence(QZ2);
  }
  uint32_t NouvelleSalle(const std::string& ANom) {
    TypeSalle salle = Table<TXiSalle>().NouvelArticle();
    salle.Ident = ++FIdent;
    salle.Nom = ANom;
    // One occurrence makes it a single room; the group of rooms in a later test has two.
    salle.NombreDOccurences = 1;
    return Table<TXiSalle>().TCustomXi::Creer(&salle);
  }
  // The room of each week of the year: the one of weeks A, the one of weeks B.
  TypeSubstitutionRessource Vecteur(uint32_t ASalleA, uint32_t ASalleB) const {
    TypeSubstitutionRessource entree;
    entree.NumeroRelation = FRelation;
    // Week 1 goes to slot 0 and week 52 to slot 51. Weeks A are tested first, then weeks B, and a
    // week in neither gets 0, the value that asks for no substitution.
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      entree.Salles[static_cast<size_t>(semaine - 1)] = FSemainesA.Contient(semaine)   ? ASalleA
                                                        : FSemainesB.Contient(semaine) ? ASalleB
                                                                                       : 0;
    return entree;
  }
  // Every test applies its substitutions with this same annual effect date.
  static TypeDateEffet Annee() {
    TypeDateEffet annee;
    annee.InitAnnuel(true);
    return annee;
  }
  // The courses holding the room, with their weeks of it.
  std::vector<uint32_t> CoursDeSalle(uint32_t ASalle) {
    std::vector<uint32_t> cours;
    // One number is added per link, so a course linked twice to the room would appear twice.
    // Comparing the result with a one-element vector therefore also rules out duplicate links.
    for (uint32_t numero : Table<TXiRelationCoursRessource>().RelationsDeRessourceDansDomaine(
             Salle, ASalle, TypeDomaine::Plein()))
      cours.push_back(Table<TXiRelationCoursRessource>().Donnees(numero).NumeroCours);
    return cours;
  }
  TypeDomaine SemainesDeSalle(uint32_t ACours, uint32_t ASalle) {
    const uint32_t numero =
        Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, Salle, ASalle);
    // A link number of 0 means that the course does not hold the room; the answer is then an empty
    // set of weeks instead of a read of row 0.
    return numero ? Table<TXiRelationCoursRessource>().Donnees(numero).DomaineRelation
                  : TypeDomaine();
  }

  TRef<IServiceRessourceCoursDirect> FService;
  uint32_t FSalle = 0, FSalleA = 0, FSalleB = 0, FCours = 0, FRelation = 0;
  TypeDomaine FSemainesA, FSemainesB;
};

TEST_F(SubstitutionSallesBase, NoSubstitutedWeekOrTheSameRoomChangesNothing) {
  // A copy by value, taken before the service runs, so that it still shows the first state when
  // the row is read again.
  const TypeCours avant = Table<TXiCours>().Donnees(FCours);
  // The two inputs that must change nothing are 0 in all weeks and the room the course already
  // has. Both run on the same course, so the second also relies on the first having left it
  // intact.
  for (const TypeSubstitutionRessource& entree : {Vecteur(0, 0), Vecteur(FSalle, FSalle)}) {
    FService->AppliquerSubstitutionRessources(Annee(), {entree});
    EXPECT_EQ(CoursDeSalle(FSalle), std::vector<uint32_t>{FCours});
    EXPECT_EQ(SemainesDeSalle(FCours, FSalle), avant.DomainePotentiel);
    const TypeCours apres = Table<TXiCours>().Donnees(FCours);
    EXPECT_EQ(apres.Place, avant.Place);
    EXPECT_EQ(apres.Etat, avant.Etat);
    EXPECT_EQ(apres.Periode, SemaineAB);
  }
}

TEST_F(SubstitutionSallesBase, OneRoomOverAllWeeksReplacesTheRoomAndPlacesTheCourseAgain) {
  FService->AppliquerSubstitutionRessources(Annee(), {Vecteur(FSalleA, FSalleA)});
  EXPECT_TRUE(CoursDeSalle(FSalle).empty());
  EXPECT_EQ(CoursDeSalle(FSalleA), std::vector<uint32_t>{FCours});
  const TypeCours apres = Table<TXiCours>().Donnees(FCours);
  // The base puts the course at place 12, and it must be there again, placed, after its room has
  // changed.
  EXPECT_EQ(apres.Place, 12u);
  EXPECT_TRUE(apres.EstPlace());
}

TEST_F(SubstitutionSallesBase, AGroupOfRoomsTakenOnGivesPriorityToTheCoursesClass) {
  TypeSalle groupe = Table<TXiSalle>().NouvelArticle();
  groupe.Ident = ++FIdent;
  groupe.Nom = "Labos";
  // Two occurrences make this row a group of rooms, the difference from NouvelleSalle on which the
  // test rests.
  groupe.NombreDOccurences = 2;
  const uint32_t labos = Table<TXiSalle>().TCustomXi::Creer(&groupe);
  auto& priorites = Table<TXiPrioriteRessourceGroupeDeSalles>();
  // The group must start without priorities, so that the one found afterwards is known to come
  // from the substitution.
  ASSERT_TRUE(priorites.PrioritesDeGroupe(labos).empty());

  FService->AppliquerSubstitutionRessources(Annee(), {Vecteur(labos, labos)});

  EXPECT_EQ(CoursDeSalle(labos), std::vector<uint32_t>{FCours});
  std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources;
  for (uint32_t numero : priorites.PrioritesDeGroupe(labos))
    ressources.emplace_back(priorites.Donnees(numero).GenreRessource,
                            priorites.Donnees(numero).NumeroRessource);
  EXPECT_EQ(ressources, (std::vector<std::pair<TypeGenreRessource, uint32_t>>{
                            {TypeGenreRessource::Classe, FClasse}}));
}

TEST_F(SubstitutionSallesBase, RoomsDifferingByFortnightMakeAWeekACourseAndAWeekBCopy) {
  // Both sets of weeks must be filled: if one were empty, Vecteur would name a single room and
  // there would be nothing to split.
  ASSERT_FALSE(FSemainesA.EstVide());
  ASSERT_FALSE(FSemainesB.EstVide());
  FService->AppliquerSubstitutionRessources(Annee(), {Vecteur(FSalleA, FSalleB)});

  const std::vector<uint32_t> coursA = CoursDeSalle(FSalleA), coursB = CoursDeSalle(FSalleB);
  // These sizes are asserted because element 0 of both vectors is read below.
  ASSERT_EQ(coursA.size(), 1u);
  ASSERT_EQ(coursB.size(), 1u);
  // Two different courses must hold the two rooms. Which of them is the original one is left open,
  // so the checks below apply to both alike.
  EXPECT_NE(coursA[0], coursB[0]);
  EXPECT_TRUE(CoursDeSalle(FSalle).empty());
  const TypeCours a = Table<TXiCours>().Donnees(coursA[0]);
  const TypeCours b = Table<TXiCours>().Donnees(coursB[0]);
  EXPECT_EQ(a.Periode, SemaineA);
  EXPECT_EQ(b.Periode, SemaineB);
  for (const TypeCours* cours : {&a, &b}) {
    EXPECT_EQ(cours->Place, 12u);
    EXPECT_TRUE(cours->EstPlace());
  }
  // Rooms are not the only links to carry over: the week-B course must have its own link to the
  // class, hence a number other than 0.
  EXPECT_NE(Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
                coursB[0], TypeGenreRessource::Classe, FClasse),
            0u)
      << "the copy keeps the class";
}

TEST_F(SubstitutionSallesBase, TwoRoomsInTheWeeksAOfOnePeriodAreRefusedAndChangeNothing) {
  TypeSubstitutionRessource entree = Vecteur(FSalleA, FSalleB);
  // Finds the second week A among weeks 1 to 30, or gives 0 if there are fewer than two. If weeks
  // A were 1, 3, 5 and so on, it would be 3: slot 2 then receives SB while slot 0 keeps SA.
  const int32_t secondeA = [&] {
    int32_t vues = 0;
    for (int32_t semaine = 1; semaine <= 30; ++semaine)
      if (FSemainesA.Contient(semaine) && ++vues == 2) return semaine;
    return 0;
  }();
  ASSERT_NE(secondeA, 0);
  entree.Salles[static_cast<size_t>(secondeA - 1)] = FSalleB;

  // The exception is caught by hand because its text is checked as well as its type. ADD_FAILURE
  // is reached only when the call returns without throwing.
  try {
    FService->AppliquerSubstitutionRessources(Annee(), {entree});
    ADD_FAILURE() << "no refusal";
  } catch (const ESubstitutionInvalide& e) {
    EXPECT_STREQ(e.what(), "Solution invalide : comporte des quinzaines hétérogènes");
  }
  // The refusal must leave the course as it was: still in S0, in neither new room, weekly and
  // placed.
  EXPECT_EQ(CoursDeSalle(FSalle), std::vector<uint32_t>{FCours});
  EXPECT_TRUE(CoursDeSalle(FSalleA).empty());
  EXPECT_TRUE(CoursDeSalle(FSalleB).empty());
  const TypeCours apres = Table<TXiCours>().Donnees(FCours);
  EXPECT_EQ(apres.Periode, SemaineAB);
  EXPECT_TRUE(apres.EstPlace());
}

TEST_F(SubstitutionSallesBase, AnUnknownRoomOrRelationIsRefusedBeforeAnyChange) {
  TypeSubstitutionRessource salleInconnue = Vecteur(FSalleA, FSalleA);
  // Slot 4 is week 5. A single unknown room among otherwise valid weeks is enough for the whole
  // substitution to be refused.
  salleInconnue.Salles[4] = 9999;
  TypeSubstitutionRessource relationInconnue = Vecteur(FSalleA, FSalleA);
  relationInconnue.NumeroRelation = 9999;
  for (const TypeSubstitutionRessource& entree : {salleInconnue, relationInconnue}) {
    // Both inputs are tried on the same course, so the checks after each refusal also establish
    // the starting point of the next one.
    EXPECT_THROW(FService->AppliquerSubstitutionRessources(Annee(), {entree}),
                 EExceptionArticleInexistant);
    EXPECT_EQ(CoursDeSalle(FSalle), std::vector<uint32_t>{FCours});
    EXPECT_TRUE(CoursDeSalle(FSalleA).empty());
  }
}

}  // namespace
}  // namespace calvane
