// The resources of courses over a base built in code, through the course facade as its
// callers reach them: the weeks of one relation, resources replaced, removed and added in
// lists of courses, fathers and children kept in step, the main teachers of classes put into
// courses, and a resource taken out of its courses before its deletion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/cours/AuxServiceMrv_RessourceCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"
#include "services/structure/ImplServiceMrv_Partition.h"
#include "services/structure/ImplServiceMrv_RelationGroupeComposante.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// Every call in these tests that takes an effective date gets this same value, so a difference in
// outcome comes from the courses, resources, weeks or options of the test and not from the date.
const TypeDateEffet kAnnuel{0, 0, false, false, true};

// Weeks 1 to 30 are the reference domain of the tests: the relations made by Simple start on them
// and Modifier passes them. A test that needs a change to be visible therefore uses another range,
// such as 1 to 10 or 3 to 4.
TypeDomaine SemainesRes(int32_t APremiere, int32_t ADerniere) {
  return essai::SemainesBaseXiMrv(APremiere, ADerniere);
}

// Lists of refusals are compared as text, with the expected and the obtained value both put
// through this function. The same text is streamed when a list that should be empty is not.
std::string TexteRefus(const TypeRefusMultiple& ARefus) {
  return essai::TexteRefusMultiple(ARefus);
}

// GoogleTest builds a new fixture for each test, so rows, occurrence counts and services changed
// by one test never reach another. Within a test, the facade, the service and the table accessors
// all work on the one base held by FEssai.
class ServiceRessourceCoursDirect : public testing::Test {
 protected:
  // The lock counters are created on the base before any service is built over it. All services go
  // into the same FListe; only the facade and the resource service are kept as references, because
  // the tests call those two directly and need the others only to be present in the list.
  ServiceRessourceCoursDirect() {
    CreerCompteursVerrouillagesMorvex(*FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FStock.Ruz,
                                                                   *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceParenteCoursDirect>(FListe, *FStock.Ruz, *FEssai.FBase);
    FFacade =
        TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FStock.Ruz, *FEssai.FBase);
    FService = TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FStock.Ruz,
                                                                             *FEssai.FBase);
    // The tests pick teachers by index, so the order counts: FProfs[0] is "Cinq" and FProfs[3] is
    // "Autre". Four are needed at once where a father already has three taught children and gets
    // one more.
    for (const char* nom : {"Cinq", "Deux", "Neuf", "Autre"})
      FProfs.push_back(essai::NouveauProfesseurCours(FEssai, nom));
    FClasse = FEssai.NouvelleClasse("4A");
    FSalle = FEssai.NouvelleSalle("S1");
  }
  // A destructor body runs before the members are destroyed, so the list lets go of its services
  // while FFacade, FService, FStock and the base in FEssai all still exist.
  ~ServiceRessourceCoursDirect() override { FListe.Vider(); }

  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  TXiRelationCoursRessource& Relations() { return FEssai.Table<TXiRelationCoursRessource>(); }

  // APlace decides whether clashes count. At 50 a course behaves as not placed, so several courses
  // may share a teacher or a room there without a refusal; small places such as 3 or 4 are used
  // when an overlap or an unavailability has to matter.
  uint32_t Simple(uint32_t APlace,
                  std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                  TypeStatutCours AStatut = EnseignementNormal) {
    return essai::NouveauCoursSimple(FEssai, APlace, ARessources, AStatut);
  }
  // Answers 0 when the course does not hold the resource, which is how the tests check a removal.
  // It gives a single number even if the course holds the resource several times, so tests that
  // count occurrences use NumerosDeCoursEtRessource instead.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Relations().RelationDeCoursEtRessource(ACours, AGenre, ARessource);
  }
  // Scans the whole course table and keeps the rows that are children and name APere as their
  // father; the father itself is skipped. The result follows the iteration order of the table, and
  // callers use front(), back() and indexes on it, so a child created later is expected after the
  // earlier ones.
  std::vector<uint32_t> Enfants(uint32_t APere) {
    std::vector<uint32_t> fils;
    for (uint32_t numero : Cours())
      if (numero != APere && Cours().Donnees(numero).Parente == CoursFils &&
          Cours().Donnees(numero).NumeroCoursPere == APere)
        fils.push_back(numero);
    return fils;
  }
  // A father of the class on weeks 1 to 30 with one child per teacher of AProfs.
  uint32_t Pere(const std::vector<uint32_t>& AProfs) {
    // The course starts as a simple one holding only the class; creating the first child is what
    // makes it a father. With an empty AProfs it would therefore stay simple.
    const uint32_t pere = Simple(50, {{TypeGenreRessource::Classe, FClasse}});
    for (uint32_t prof : AProfs) {
      // The teacher is given to the child, with 0 as the replaced resource since nothing leaves.
      // The father gets a relation with him as a consequence, and the tests on a father's last
      // teacher start from that relation.
      const uint32_t fils = FFacade->CreerFils(kAnnuel, pere, SemaineQ, 0, 0, 0, 0, 0);
      // EXPECT is used because an ASSERT macro returns without a value and cannot be used in a
      // function that returns a number. A failure here is reported, but the test goes on with an
      // incomplete father.
      EXPECT_TRUE(
          FFacade->ModifierRessources(kAnnuel, fils, Professeur, 0, prof, SemainesRes(1, 30), {})
              .Vide());
    }
    return pere;
  }
  // The numbers in the returned refusals are positions in ACours, not course numbers: if both
  // courses of {cours, autre} are refused for one cause, the result is that code with {0, 1}. An
  // empty result means that no course was refused.
  TypeRefusMultiple Modifier(const std::vector<uint32_t>& ACours, TypeGenreRessource AGenre,
                             const std::vector<uint32_t>& ARemplacees,
                             const std::vector<uint32_t>& ARemplacantes,
                             TypeOptionsModifRessource AOptions = {}) {
    return FFacade->ModifierRessources(kAnnuel, ACours, AGenre, ARemplacees, ARemplacantes,
                                       SemainesRes(1, 30), AOptions);
  }
  // ADomaine is the complete new set of weeks, not weeks to add. An empty domain takes the
  // resource out of the course: the relation then no longer exists, and Relation answers 0 for it.
  TypeRefus Domaine(uint32_t ARelation, const TypeDomaine& ADomaine,
                    TypeOptionsModifRessource AOptions = {}) {
    return FFacade->SetDomaineRelationCoursRessource(kAnnuel, ARelation, ADomaine, AOptions);
  }

  // Must stay declared before FStock, whose initializer dereferences FEssai.FBase: members are
  // built in the order of their declaration, whatever the constructor does later.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FStock{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TAPICoursNormal> FFacade;
  TRef<TServiceRessourceCoursDirect> FService;
  std::vector<uint32_t> FProfs;
  uint32_t FClasse = 0, FSalle = 0;
};

TEST_F(ServiceRessourceCoursDirect, TheSameWeeksLeaveTheRelationAsItWas) {
  const uint32_t cours = Simple(50, {{Professeur, FProfs[0]}, {Salle, FSalle}});
  const uint32_t relation = Relation(cours, Professeur, FProfs[0]);
  EXPECT_TRUE(Domaine(relation, SemainesRes(1, 30)).Vide());
  EXPECT_EQ(Relations().Donnees(relation).DomaineRelation, SemainesRes(1, 30));
}

// The weeks passed, 3 to 4, differ both from the starting weeks 1 to 30 and from the full domain.
// The result therefore shows that the option overrides the argument, rather than the argument
// being applied or ignored.
TEST_F(ServiceRessourceCoursDirect, AForcedFullDomainGivesTheRelationEveryWeek) {
  const uint32_t cours = Simple(50, {{Professeur, FProfs[0]}, {Salle, FSalle}});
  const uint32_t relation = Relation(cours, Salle, FSalle);
  EXPECT_TRUE(Domaine(relation, SemainesRes(3, 4), {cForcerDomainePlein}).Vide());
  EXPECT_EQ(Relations().Donnees(relation).DomaineRelation, TypeDomaine::Plein());
}

TEST_F(ServiceRessourceCoursDirect, AFathersOrChildsRelationTakesItsWholeWeeksOrNothing) {
  const uint32_t pere = Pere({FProfs[0]});
  const uint32_t fils = Enfants(pere).front();
  // The father and its child go through the same steps, since the rule holds for both sides of the
  // kinship. The relation is written straight into the table on all the weeks of the course.
  for (uint32_t cours : {pere, fils}) {
    // The room is not the course's last resource: only the kin of the course refuses.
    TypeRelationCoursRessource salle = Relations().NouvelArticle();
    salle.NumeroCours = cours;
    salle.GenreRessource = Salle;
    salle.NumeroRessource = FSalle;
    salle.DomaineRelation = Cours().Donnees(cours).DomainePotentiel;
    const uint32_t relation = Relations().Creer(salle);
    // Weeks 1 to 10 are only a part of the course's 1 to 30, so they are refused with the code for
    // a course that is not simple. The whole potential domain, asked for next on the same
    // relation, passes.
    EXPECT_EQ(Domaine(relation, SemainesRes(1, 10)), TypeRefus{CODE_REFUS_COURS_NON_SIMPLE});
    EXPECT_TRUE(Domaine(relation, Cours().Donnees(cours).DomainePotentiel).Vide());
  }
}

TEST_F(ServiceRessourceCoursDirect, RemovingTheOnlyOtherTeacherOfACoTaughtCourseIsRefused) {
  const uint32_t cours =
      Simple(50, {{Professeur, FProfs[0]}, {Professeur, FProfs[1]}, {Salle, FSalle}});
  TypeCours article = Cours().Donnees(cours);
  article.CoEnseignement = true;
  Cours().Modifier(cours, article);
  // Taking out one of two teachers would leave a co-taught course with a single one. The room
  // stays in the course, so this refusal cannot be mistaken for the one that protects a last
  // resource.
  EXPECT_EQ(Domaine(Relation(cours, Professeur, FProfs[1]), TypeDomaine()),
            TypeRefus{CODE_REFUS_COENSEIGNEMENT});
  EXPECT_NE(Relation(cours, Professeur, FProfs[1]), 0u);

  // The same removal is accepted in a historical course. The service then also clears the
  // co-teaching mark, so that the row does not claim several teachers when only FProfs[0] is left.
  const uint32_t historique =
      Simple(50, {{Professeur, FProfs[0]}, {Professeur, FProfs[1]}}, EnseignementHistorique);
  article = Cours().Donnees(historique);
  article.CoEnseignement = true;
  Cours().Modifier(historique, article);
  const TypeRefus refusHistorique =
      Domaine(Relation(historique, Professeur, FProfs[1]), TypeDomaine());
  EXPECT_TRUE(refusHistorique.Vide()) << TexteDeRefus(refusHistorique);
  EXPECT_FALSE(Cours().Donnees(historique).CoEnseignement);
  EXPECT_EQ(Relation(historique, Professeur, FProfs[1]), 0u);
}

// Narrowing the weeks is enough to be refused, not only a removal: with weeks 1 to 10, the course
// would have no resource on weeks 11 to 30. The option cRemplacantGaranti lifts the rule, and the
// service takes the caller's word, as no replacement is present in this test.
TEST_F(ServiceRessourceCoursDirect, TheLastResourceStaysUnlessItsReplacementIsGuaranteed) {
  const uint32_t cours = Simple(50, {{Professeur, FProfs[0]}});
  const uint32_t relation = Relation(cours, Professeur, FProfs[0]);
  EXPECT_EQ(Domaine(relation, SemainesRes(1, 10)), TypeRefus{CODE_REFUS_MULTIPLICITE});
  EXPECT_EQ(Relations().Donnees(relation).DomaineRelation, SemainesRes(1, 30));
  EXPECT_TRUE(Domaine(relation, SemainesRes(1, 10), {cRemplacantGaranti}).Vide());
  EXPECT_EQ(Relations().Donnees(relation).DomaineRelation, SemainesRes(1, 10));
}

TEST_F(ServiceRessourceCoursDirect, AddedWeeksWhereTheTeacherIsTakenRefuseAPlacedCourseOnly) {
  // The teacher teaches at place 3 on weeks 21 to 30 elsewhere.
  TypeDomaine semaines = SemainesRes(21, 30);
  const uint32_t ailleurs = Simple(3, {{Professeur, FProfs[0]}});
  TypeRelationCoursRessource lien = Relations().Donnees(Relation(ailleurs, Professeur, FProfs[0]));
  lien.DomaineRelation = semaines;
  Relations().Modifier(Relation(ailleurs, Professeur, FProfs[0]), lien);
  // In both rounds the relation is first cut to weeks 1 to 20, then extended to 1 to 30, which
  // adds exactly the weeks 21 to 30 taken elsewhere. At place 3 the two courses meet and the
  // relation keeps 1 to 20; at place 50 the same extension passes.
  for (uint32_t place : {3u, 50u}) {
    const uint32_t cours = Simple(place, {{Salle, FSalle}, {Professeur, FProfs[0]}});
    const uint32_t relation = Relation(cours, Professeur, FProfs[0]);
    lien = Relations().Donnees(relation);
    lien.DomaineRelation = SemainesRes(1, 20);
    Relations().Modifier(relation, lien);
    const TypeRefus refus = Domaine(relation, SemainesRes(1, 30));
    if (place == 3) {
      EXPECT_EQ(refus, TypeRefus{CODE_REFUS_SUPERPOSITION});
      EXPECT_EQ(Relations().Donnees(relation).DomaineRelation, SemainesRes(1, 20));
    } else {
      EXPECT_TRUE(refus.Vide()) << TexteDeRefus(refus);
    }
  }
}

TEST_F(ServiceRessourceCoursDirect, ATeachersSubjectChangesOnlyInACourseHeTeaches) {
  const uint32_t cours = Simple(50, {{Professeur, FProfs[0]}});
  const uint32_t matiere = FEssai.NouvelleMatiere("Maths");
  FService->ModifierMatiereProfDansCours(cours, FProfs[0], matiere);
  EXPECT_EQ(Relations().Donnees(Relation(cours, Professeur, FProfs[0])).NumeroMatiere, matiere);
  // A teacher missing from the course is reported by an exception, as this method returns no
  // refusal. The try block is used in place of EXPECT_THROW so that the message can be compared
  // too, and ADD_FAILURE catches the case where nothing is raised.
  try {
    FService->ModifierMatiereProfDansCours(cours, FProfs[1], matiere);
    ADD_FAILURE() << "prof absent du cours";
  } catch (const EOperationNonApplicable& e) {
    EXPECT_STREQ(e.what(), "Ce prof n'est pas dans le cours spécifié");
  }
}

TEST_F(ServiceRessourceCoursDirect, EmptyListsChangeNothing) {
  const uint32_t cours = Simple(50, {{Professeur, FProfs[0]}});
  EXPECT_TRUE(Modifier({cours}, Professeur, {}, {}).empty());
  EXPECT_EQ(Relations().NumerosDeCours(cours).size(), 1u);
}

// The list is handled in order and nothing is rolled back here: premier already has its new
// teacher when the substitute raises. A caller that catches the exception must expect the courses
// before the faulty one to be changed. AjouterProfsPrincipaux behaves otherwise and undoes
// everything.
TEST_F(ServiceRessourceCoursDirect, ASubstituteInTheListRaisesAndEarlierCoursesKeepTheirChange) {
  const uint32_t premier = Simple(50, {{Salle, FSalle}});
  const uint32_t substitut = Simple(50, {{Salle, FSalle}}, EnseignementRemplacement);
  try {
    Modifier({premier, substitut}, Professeur, {}, {FProfs[0]});
    ADD_FAILURE() << "substitut accepté";
  } catch (const EArgumentInvalide& e) {
    EXPECT_STREQ(e.what(), "Modif ressource de substitut ou historique via service normal");
  }
  EXPECT_NE(Relation(premier, Professeur, FProfs[0]), 0u);
  EXPECT_EQ(Relation(substitut, Professeur, FProfs[0]), 0u);
}

TEST_F(ServiceRessourceCoursDirect, ATeacherAlreadyInTheCourseIsRefusedUnlessHeHoldsSeveral) {
  const uint32_t cours = Simple(50, {{Professeur, FProfs[0]}, {Salle, FSalle}});
  const uint32_t autre = Simple(50, {{Professeur, FProfs[0]}, {Salle, FSalle}});
  // Both courses are tried even though the first is refused, and they share one entry because the
  // code is the same: positions 0 and 1 in the list.
  EXPECT_EQ(TexteRefus(Modifier({cours, autre}, Professeur, {}, {FProfs[0]})),
            TexteRefus({{CODE_REFUS_SUPERPOSITION_MEME_COURS, {0, 1}}}));
  auto& profs = FEssai.Table<TXiProfesseur>();
  TypeProfesseur prof = profs.Donnees(FProfs[0]);
  // The limit is the number of occurrences of the teacher. Once it is 2, the addition that was
  // just refused in the same course is accepted.
  prof.NombreDOccurences = 2;
  profs.Modifier(FProfs[0], prof);
  EXPECT_TRUE(Modifier({cours}, Professeur, {}, {FProfs[0]}).empty());
}

TEST_F(ServiceRessourceCoursDirect, ATeacherReplacedInASimpleCourseLeavesItForTheOther) {
  const uint32_t cours = Simple(50, {{Professeur, FProfs[0]}, {Salle, FSalle}});
  EXPECT_TRUE(Modifier({cours}, Professeur, {FProfs[0]}, {FProfs[1]}).empty());
  EXPECT_EQ(Relation(cours, Professeur, FProfs[0]), 0u);
  // Stops the test here if the new teacher is missing, because the next line would otherwise read
  // the data of relation 0.
  ASSERT_NE(Relation(cours, Professeur, FProfs[1]), 0u);
  EXPECT_EQ(Relations().Donnees(Relation(cours, Professeur, FProfs[1])).DomaineRelation,
            SemainesRes(1, 30));
}

// The teacher is added to the father, yet the work lands on a child: three children become four,
// and the last in table order holds FProfs[3]. The existing children are not asked to share him.
TEST_F(ServiceRessourceCoursDirect, ATeacherAddedToAFatherGetsAChildOfHisOwn) {
  const uint32_t pere = Pere({FProfs[0], FProfs[1], FProfs[2]});
  ASSERT_EQ(Enfants(pere).size(), 3u);
  EXPECT_TRUE(Modifier({pere}, Professeur, {}, {FProfs[3]}).empty());
  const std::vector<uint32_t> fils = Enfants(pere);
  ASSERT_EQ(fils.size(), 4u);
  EXPECT_NE(Relation(fils.back(), Professeur, FProfs[3]), 0u);
}

// Emptying the father's own relation removes the teacher and also deletes the child that was his.
// A father left without children normally becomes a simple course again; cConserverPereSansProf
// keeps it a father, ready to receive new children.
TEST_F(ServiceRessourceCoursDirect, TheLastTeacherOfAFatherTakesHisChildrenWithHim) {
  for (bool conserver : {false, true}) {
    const uint32_t pere = Pere({FProfs[2]});
    ASSERT_EQ(Enfants(pere).size(), 1u);
    const uint32_t relation = Relation(pere, Professeur, FProfs[2]);
    ASSERT_NE(relation, 0u);
    TypeOptionsModifRessource options;
    if (conserver) options.Inclure(cConserverPereSansProf);
    const TypeRefus refus = Domaine(relation, TypeDomaine(), options);
    EXPECT_TRUE(refus.Vide()) << TexteDeRefus(refus);
    EXPECT_TRUE(Enfants(pere).empty());
    EXPECT_EQ(Relation(pere, Professeur, FProfs[2]), 0u);
    EXPECT_EQ(Cours().Donnees(pere).Parente, conserver ? CoursPere : CoursSimple);
  }
}

TEST_F(ServiceRessourceCoursDirect, AFatherLosingItsLastTeacherBecomesSimpleWithoutItsOtherChild) {
  const uint32_t pere = Pere({FProfs[2]});
  // A second child of no teacher, in the room only: it is not the teacher's and stays after
  // his children are gone, until the father is made simple.
  const uint32_t sansProf = FFacade->CreerFils(kAnnuel, pere, SemaineQ, 0, 0, 0, 0, 0);
  // Giving the room to the child also gives it to the father. The last expectation of the test
  // depends on this: the father, once simple, still holds the room although the child that brought
  // it is gone.
  ASSERT_TRUE(
      FFacade->ModifierRessources(kAnnuel, sansProf, Salle, 0, FSalle, SemainesRes(1, 30), {})
          .Vide());
  ASSERT_EQ(Enfants(pere).size(), 2u);
  const TypeRefus refus = Domaine(Relation(pere, Professeur, FProfs[2]), TypeDomaine());
  EXPECT_TRUE(refus.Vide()) << TexteDeRefus(refus);
  EXPECT_TRUE(Enfants(pere).empty());
  // Enfants looks only at rows marked as children of this father, so an empty result could also
  // mean a detached course. This checks that the row itself was deleted.
  EXPECT_FALSE(Cours().ArticleExiste(sansProf));
  EXPECT_EQ(Cours().Donnees(pere).Parente, CoursSimple);
  EXPECT_EQ(Relation(pere, Professeur, FProfs[2]), 0u);
  EXPECT_NE(Relation(pere, Salle, FSalle), 0u);
}

TEST_F(ServiceRessourceCoursDirect, AChildsRoomLeavesTheFatherOnlyWhereNoChildStillNeedsIt) {
  // Each case: occurrences of the room, the children that hold it, the father's relations
  // with it after the first child gave it up.
  struct Cas {
    uint32_t Occurences;
    size_t FilsAvecSalle;
    size_t RestentAuPere;
  };
  int rang = 0;
  // With one occurrence and two children, the father holds the room once and keeps it, because the
  // second child still uses it. With two occurrences and two children, it holds the room twice and
  // loses one. When only the first child had the room, the father ends with none in either case.
  for (const Cas& cas : {Cas{1, 1, 0}, Cas{1, 2, 1}, Cas{2, 2, 1}, Cas{2, 1, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << cas.Occurences << " occurrence(s), " << cas.FilsAvecSalle << " child(ren)");
    // A new room in each round keeps the relations left by the earlier cases out of the count made
    // at the end.
    const uint32_t salle = FEssai.NouvelleSalle("Gymnase" + std::to_string(++rang));
    TypeSalle article = FEssai.Table<TXiSalle>().Donnees(salle);
    article.NombreDOccurences = cas.Occurences;
    FEssai.Table<TXiSalle>().Modifier(salle, article);
    const uint32_t pere = Pere({FProfs[0], FProfs[1]});
    const std::vector<uint32_t> fils = Enfants(pere);
    // The father holds the room once per child using it at once, as many as it occurs.
    for (size_t i = 0; i < cas.FilsAvecSalle; ++i) {
      for (uint32_t cours : {fils[i], pere}) {
        // Caps the father's relations at the number of occurrences. For one occurrence and two
        // children, the round i = 0 writes the child and the father, and the round i = 1 writes
        // the child only.
        if (cours == pere && i >= cas.Occurences) continue;
        TypeRelationCoursRessource lien = Relations().NouvelArticle();
        lien.NumeroCours = cours;
        lien.GenreRessource = Salle;
        lien.NumeroRessource = salle;
        lien.DomaineRelation = Cours().Donnees(cours).DomainePotentiel;
        Relations().Creer(lien);
      }
    }
    // Only the first child's relation is emptied; what happens on the father comes from the option
    // cSupprimerDePereSiInutilisee. The father is checked by a count, since one relation out of
    // two may have to stay.
    const TypeRefus refus = Domaine(Relation(fils[0], Salle, salle), TypeDomaine(),
                                    TypeOptionsModifRessource{cSupprimerDePereSiInutilisee});
    EXPECT_TRUE(refus.Vide()) << TexteDeRefus(refus);
    EXPECT_EQ(Relation(fils[0], Salle, salle), 0u);
    EXPECT_EQ(Relations().NumerosDeCoursEtRessource(pere, Salle, salle).size(), cas.RestentAuPere);
  }
}

TEST_F(ServiceRessourceCoursDirect, ASimpleCoursesOneTeacherTakesItsNationalGroupName) {
  TypeGroupeGEP groupe = FEssai.Table<TXiGroupeGEP>().NouvelArticle();
  groupe.Nom = "3A-LV2";
  const uint32_t numeroGroupe = FEssai.Table<TXiGroupeGEP>().Creer(groupe);
  TypeServiceGEP service = FEssai.Table<TXiServiceGEP>().NouvelArticle();
  service.GenreGroupe = EstUnGroupeGEP;
  service.NumeroGroupe = numeroGroupe;
  // The national service names no subject, modality or school: only its group is read.
  const uint32_t numeroService = essai::CreerSansControle(FEssai.Table<TXiServiceGEP>(), service);
  // Each case: the teachers of the course, the one added and the group name it gets.
  struct Cas {
    std::vector<uint32_t> Profs;
    uint32_t Ajoute;
    bool Remplacer;
    std::string Nom;
  };
  // The name is given only if the added teacher ends up alone. Replacing FProfs[0] by FProfs[1]
  // leaves one teacher, so he gets "3A-LV2"; adding FProfs[1] beside FProfs[0] makes two, so the
  // name stays empty; adding him to a course without a teacher gives him the name again.
  for (const Cas& cas :
       {Cas{{FProfs[0]}, FProfs[1], true, "3A-LV2"}, Cas{{FProfs[0]}, FProfs[1], false, ""},
        Cas{{}, FProfs[1], false, "3A-LV2"}}) {
    const uint32_t cours = Simple(50, {{Salle, FSalle}});
    for (uint32_t prof : cas.Profs) ASSERT_TRUE(Modifier({cours}, Professeur, {}, {prof}).empty());
    // The link to the national service is written after the initial teachers are in place, so only
    // the change under test can take the group name from it.
    TypeRelationCoursServiceGEP lien;
    lien.NumeroCoursZav = cours;
    lien.NumeroServiceGEP = numeroService;
    FEssai.Table<TXiRelationCoursServiceGEP>().Creer(lien);
    const TypeRefusMultiple refus = Modifier(
        {cours}, Professeur, cas.Remplacer ? cas.Profs : std::vector<uint32_t>{}, {cas.Ajoute});
    ASSERT_TRUE(refus.empty()) << TexteRefus(refus);
    const uint32_t relation = Relation(cours, Professeur, cas.Ajoute);
    ASSERT_NE(relation, 0u);
    EXPECT_EQ(Relations().Donnees(relation).NomGroupe, cas.Nom)
        << cas.Profs.size() << " teacher(s), replacing " << cas.Remplacer;
  }
}

TEST_F(ServiceRessourceCoursDirect, MainTeachersJoinTheCoursesOfTheirClasses) {
  auto& principaux = FEssai.Table<TXiRelationClassePP>();
  principaux.Creer(TypeRelationClassePP{0, FClasse, FProfs[0]});
  principaux.Creer(TypeRelationClassePP{0, FClasse, FProfs[1]});
  const uint32_t cours =
      Simple(50, {{TypeGenreRessource::Classe, FClasse}, {Professeur, FProfs[0]}});
  const uint32_t sansClasse = Simple(50, {{Salle, FSalle}});
  const uint32_t disparu = Simple(50, {{Salle, FSalle}});
  // The relation goes first and the course row second, so that no relation is left pointing to a
  // course that no longer exists.
  Relations().Supprimer(Relation(disparu, Salle, FSalle));
  Cours().Supprimer(disparu);
  // The missing first course is not counted: the course without a class is at 1.
  EXPECT_EQ(TexteRefus(FService->AjouterProfsPrincipaux(kAnnuel, {disparu, cours, sansClasse})),
            TexteRefus(
                {{CODE_REFUS_SUPERPOSITION_MEME_COURS, {0}}, {CODE_REFUS_COURS_SANS_CLASSE, {1}}}));
  // FProfs[0] is refused because he already teaches the course, but that does not stop the other
  // main teacher of the class from joining it. A refusal at a position therefore does not mean
  // that the course is unchanged.
  EXPECT_NE(Relation(cours, Professeur, FProfs[1]), 0u);
}

TEST_F(ServiceRessourceCoursDirect, AMainTeacherUnavailableRightAfterTheCourseIsNotAdded) {
  FEssai.Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, FClasse, FProfs[2]});
  const uint32_t cours = Simple(4, {{TypeGenreRessource::Classe, FClasse}, {Salle, FSalle}});
  auto& dispos = FEssai.Table<TXiDisponibilite>();
  TypeDisponibilite dispo = dispos.NouvelArticle();
  dispo.GenreArticle = GA_Professeur;
  dispo.NumeroArticle = FProfs[2];
  // A course made at place 4 covers places 4 and 5, so the hard unavailability at 6 does not touch
  // it. The teacher is still refused as unavailable, which shows that the place following the
  // course is looked at as well.
  dispo.PlaceDebut = 6;
  dispo.PlaceFin = 6;
  dispo.GenreDisponibilite = GD_IndisponibiliteDure;
  dispo.DomaineDisponibilite = TypeDomaine::Plein();
  dispos.Creer(dispo);
  EXPECT_EQ(TexteRefus(FService->AjouterProfsPrincipaux(kAnnuel, {cours})),
            TexteRefus({{CODE_REFUS_INDISPONIBLE, {0}}}));
  EXPECT_EQ(Relation(cours, Professeur, FProfs[2]), 0u);
}

TEST_F(ServiceRessourceCoursDirect, AFailedMainTeacherAdditionUndoesAllAndNamesItsCourse) {
  FEssai.Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, FClasse, FProfs[3]});
  const uint32_t premier = Simple(50, {{TypeGenreRessource::Classe, FClasse}});
  // Weeks outside the school year cannot take the teacher: the addition fails for good.
  const uint32_t horsAnnee = Simple(50, {{TypeGenreRessource::Classe, FClasse}});
  const TypeDomaine annee =
      ParametresDeBase<TParametresAnnee>(*FEssai.FBase).GetDomaineAnneeScolaire();
  // If the school year covered every week, the weeks outside it would be empty and the course
  // would no longer set up the failure this test needs.
  ASSERT_FALSE(annee == TypeDomaine::Plein());
  TypeCours article = Cours().Donnees(horsAnnee);
  article.DomainePotentiel = TypeDomaine::Plein() - annee;
  Cours().Modifier(horsAnnee, article);
  // The class relation is moved to the same weeks as its course, so that the course and its only
  // resource stay consistent and the teacher's addition is the step that fails.
  TypeRelationCoursRessource classe =
      Relations().Donnees(Relation(horsAnnee, TypeGenreRessource::Classe, FClasse));
  classe.DomaineRelation = article.DomainePotentiel;
  Relations().Modifier(Relation(horsAnnee, TypeGenreRessource::Classe, FClasse), classe);

  // The exception raised inside is turned into a refusal that carries the position of the failing
  // course, here 1. The course at position 0 comes earlier in the list and could take the teacher,
  // yet it ends without him: the whole call is undone, not just the failing course.
  EXPECT_EQ(TexteRefus(FService->AjouterProfsPrincipaux(kAnnuel, {premier, horsAnnee})),
            TexteRefus({{CODE_REFUS_EXCEPTION, {1}}}));
  EXPECT_EQ(Relation(premier, Professeur, FProfs[3]), 0u);
  EXPECT_EQ(Relation(horsAnnee, Professeur, FProfs[3]), 0u);
}

TEST_F(ServiceRessourceCoursDirect, ADeletedRoomLeavesEveryCourseThatHasAnotherResource) {
  const uint32_t premier = Simple(50, {{Professeur, FProfs[0]}, {Salle, FSalle}});
  const uint32_t second = Simple(3, {{Professeur, FProfs[1]}, {Salle, FSalle}});
  const uint32_t aSupprimer = Simple(50, {{Professeur, FProfs[2]}, {Salle, FSalle}});
  // Courses in the first list are deleted outright, here aSupprimer. The other courses of the room
  // only lose it, and each keeps its teacher.
  RetirerRessourceDeSesCours(FListe, *FEssai.FBase, Salle, FSalle, {aSupprimer}, {}, {},
                             {cAussiDomaineCloture}, {});
  EXPECT_FALSE(Cours().ArticleExiste(aSupprimer));
  // The search covers the full domain, so a relation that had merely been narrowed to fewer weeks
  // would still be found and fail the test.
  EXPECT_TRUE(
      Relations().RelationsDeRessourceDansDomaine(Salle, FSalle, TypeDomaine::Plein()).empty());
  EXPECT_NE(Relation(premier, Professeur, FProfs[0]), 0u);
  EXPECT_NE(Relation(second, Professeur, FProfs[1]), 0u);
}

TEST_F(ServiceRessourceCoursDirect, ATeacherWhoIsACoursesOnlyResourceCannotBeTakenOut) {
  const uint32_t seul = Simple(50, {{Professeur, FProfs[0]}});
  const uint32_t accompagne = Simple(50, {{Professeur, FProfs[0]}, {Salle, FSalle}});
  try {
    RetirerRessourceDeSesCours(FListe, *FEssai.FBase, Professeur, FProfs[0], {}, {}, {},
                               {cAussiDomaineCloture}, {});
    ADD_FAILURE() << "dernière ressource retirée";
  } catch (const EResultat& e) {
    // The exception carries a result object, and its dynamic type tells the cause apart from other
    // failures with the same exception class. The cast removes const because the exception is
    // caught by const reference.
    EXPECT_TRUE(dynamic_cast<TResultatBaseModificationElementImpossible*>(
        const_cast<EResultat&>(e).GetResultat().get()));
    EXPECT_STREQ(e.what(), "Modification impossible");
  }
  EXPECT_NE(Relation(seul, Professeur, FProfs[0]), 0u);
  // The removal is not all or nothing: the course that also has a room has lost the teacher by the
  // time the exception arrives, while the course he holds alone keeps him. A caller that wants
  // neither has to undo the change itself.
  EXPECT_EQ(Relation(accompagne, Professeur, FProfs[0]), 0u);
}

// Across a link the service's row numbers travel as the Idents of the base's stored rows, a
// resource in the table of its kind.
TEST_F(ServiceRessourceCoursDirect, ItsRowNumbersTravelAsRowsOfTheTableOfTheirKind) {
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      FListe.GetProxy(IServiceRessourceCoursDirect::IID).get());
  ASSERT_NE(proxy, nullptr);
  const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
  // Finds how one parameter is serialized from the names of its method and of the parameter;
  // ".Elements" selects the items of a list. The names are plain strings, so renaming a parameter
  // in the interface shows up here at run time and not at compilation.
  auto serialisateur = [&](const char* AMethode, const char* AParametre) {
    return description->GetInfoMethodeDeNom(AMethode)->GetSerialisateurParametre(AParametre);
  };
  const struct {
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } fixes[] = {
      {"ModifierRessources", "AListeCours.Elements", &Cours()},
      {"SetDomaineRelationCoursRessource", "ARelation", &Relations()},
      {"ModifierMatiereProfDansCours", "AProf", &FEssai.Table<TXiProfesseur>()},
      {"AjouterProfsPrincipaux", "ANosCours.Elements", &Cours()},
  };
  for (const auto& c : fixes) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    auto* numero =
        dynamic_cast<TSerialisateurNumeroArticle*>(serialisateur(c.Methode, c.Parametre).get());
    ASSERT_NE(numero, nullptr);
    // Compares addresses: the serializer must refer to the very table object of this base, not
    // just to a table of the same type.
    EXPECT_EQ(numero->Table(), c.Table);
  }
  const struct {
    TypeGenreRessource Genre;
    const TXiClientServeur_* Table;
  } genres[] = {{Professeur, &FEssai.Table<TXiProfesseur>()},
                {TypeGenreRessource::Classe, &FEssai.Table<TXiClasse>()},
                {Salle, &FEssai.Table<TXiSalle>()}};
  // The table of these numbers is not fixed, as it depends on the kind passed in the same call.
  // The serializer reads that kind from the parameter AGenreRessources, then picks the table:
  // teachers, classes or rooms in the kinds checked here.
  for (const char* parametre :
       {"ARessourcesRemplacees.Elements", "ARessourcesRemplacantes.Elements"}) {
    auto* parGenre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        serialisateur("ModifierRessources", parametre).get());
    ASSERT_NE(parGenre, nullptr) << parametre;
    EXPECT_EQ(parGenre->CheminGenre(), "AGenreRessources");
    for (const auto& g : genres) EXPECT_EQ(parGenre->TableDuGenre(g.Genre), g.Table) << g.Genre;
  }
}

TEST_F(ServiceRessourceCoursDirect, AGroupAddedTakesTheClassItHoldsOutOfTheCourse) {
  const uint32_t autre = FEssai.NouvelleClasse("4B");
  TypeGroupe article = FEssai.Table<TXiGroupe>().NouvelArticle();
  article.NomZAV = "G4";
  article.NomCALVANE = "G4";
  const uint32_t groupe = FEssai.Table<TXiGroupe>().Creer(article);
  for (uint32_t classe : {FClasse, autre})
    FEssai.Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, groupe, classe, TypeGenreRessource::Classe});
  const uint32_t cours =
      Simple(50, {{TypeGenreRessource::Classe, FClasse}, {Professeur, FProfs[0]}});
  const TypeRefusMultiple refus = Modifier({cours}, Groupe, {}, {groupe});
  EXPECT_TRUE(refus.empty()) << TexteRefus(refus);
  EXPECT_NE(Relation(cours, Groupe, groupe), 0u);
  // The class now comes with the group, as a component, and so does the other class.
  EXPECT_NE(Relation(cours, TypeGenreRessource::Classe, FClasse), 0u);
  EXPECT_NE(Relation(cours, TypeGenreRessource::Classe, autre), 0u);
  // Exactly one relation must remain. If the class had kept its own place in the course besides
  // coming back through the group, the count would be 2.
  EXPECT_EQ(
      Relations().NumerosDeCoursEtRessource(cours, TypeGenreRessource::Classe, FClasse).size(), 1u);
}

TEST_F(ServiceRessourceCoursDirect, ARelationsPrecisionsAreCheckedThenWrittenAsAsked) {
  const uint32_t cours = Simple(50, {{Professeur, FProfs[0]}});
  const uint32_t relation = Relation(cours, Professeur, FProfs[0]);
  // A subject asked for must be one.
  EXPECT_THROW(FService->ModifierPrecisionDeRelation(relation, {cccMatiereRelation}, 0, 0, 0, ""),
               EExceptionArticleInexistant);
  // The set of fields to write is empty here, yet the number 999 is still checked and raises. A
  // number that matches no row is thus rejected even when its field is not asked for.
  EXPECT_THROW(FService->ModifierPrecisionDeRelation(relation, {}, 0, 0, 999, ""),
               EExceptionArticleInexistant);
  const uint32_t matiere = FEssai.NouvelleMatiere("Histoire");
  FService->ModifierPrecisionDeRelation(relation, {cccMatiereRelation, cccNomGroupeRelation},
                                        matiere, 0, 0, "Gr 1");
  EXPECT_EQ(Relations().Donnees(relation).NumeroMatiere, matiere);
  EXPECT_EQ(Relations().Donnees(relation).NomGroupe, "Gr 1");
}

// Support groups: a class's support partition of two parts, one group on each part.
class DifferenciationGaev : public ServiceRessourceCoursDirect {
 protected:
  // The base fixture is complete before this body runs, so the list already holds the course
  // services. The list is attached to the base after the structure services have joined it and
  // before the two families are created.
  DifferenciationGaev() {
    TServiceInvocable::CreerService<TServiceGroupe>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServicePartition>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServicePartieDeClasse>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRelationPartiesDeClasse>(FListe, *FStock.Ruz,
                                                                     *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRelationGroupeComposante>(FListe, *FStock.Ruz,
                                                                      *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FAnciens = FamilleGaev("A");
    FNouveaux = FamilleGaev("N");
  }
  // Runs before the base fixture's destructor, which empties the list. Detaching first means that
  // the base never keeps a pointer to a list being emptied.
  ~DifferenciationGaev() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  // Creates one support partition on FClasse, with two parts and one group per part. For "A" the
  // parts are A1 and A2 and the groups GA1 and GA2. Groups are returned in suffix order, so index
  // i in FAnciens and index i in FNouveaux denote matching groups.
  std::vector<uint32_t> FamilleGaev(const std::string& ANom) {
    auto& partitions = FEssai.Table<TXiPartition>();
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = FClasse;
    partition.Nom = "Aide " + ANom;
    partition.Gaev = true;
    const uint32_t numeroPartition = partitions.Creer(partition);
    std::vector<uint32_t> groupes;
    for (const char* suffixe : {"1", "2"}) {
      auto& parties = FEssai.Table<TXiPartieDeClasse>();
      TypePartieDeClasse partie = parties.NouvelArticle();
      partie.NumeroClasse = FClasse;
      partie.NumeroPartition = numeroPartition;
      partie.Nom = ANom + suffixe;
      const uint32_t numeroPartie = parties.Creer(partie);
      TypeGroupe groupe = FEssai.Table<TXiGroupe>().NouvelArticle();
      groupe.NomZAV = groupe.NomCALVANE = "G" + ANom + suffixe;
      groupes.push_back(FEssai.Table<TXiGroupe>().Creer(groupe));
      FEssai.Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, groupes.back(), numeroPartie, PartieDivision});
    }
    return groupes;
  }
  size_t NombreGroupes() {
    size_t nombre = 0;
    for ([[maybe_unused]] uint32_t groupe : FEssai.Table<TXiGroupe>()) ++nombre;
    return nombre;
  }
  // Copies the groups into a vector so that the whole content can be compared at once: an extra,
  // missing or repeated group makes the equality fail.
  std::vector<uint32_t> GroupesDe(uint32_t ACours) {
    std::vector<uint32_t> groupes;
    for (uint32_t groupe : Relations().RessourcesDeGenre(ACours, Groupe)) groupes.push_back(groupe);
    return groupes;
  }

  std::vector<uint32_t> FAnciens, FNouveaux;
};

TEST_F(DifferenciationGaev, ItsPreChecksAreRefusalsThatChangeNothing) {
  TypeGroupe article = FEssai.Table<TXiGroupe>().NouvelArticle();
  article.NomZAV = article.NomCALVANE = "Ordinaire";
  const uint32_t ordinaire = FEssai.Table<TXiGroupe>().Creer(article);
  FEssai.Table<TXiRelationGroupeComposante>().Creer(
      TypeRelationGroupeComposante{0, ordinaire, FClasse, TypeGenreRessource::Classe});
  const uint32_t cours = Simple(3, {{Groupe, FAnciens[0]}, {Professeur, FProfs[0]}});
  const uint32_t pere = Pere({FProfs[1]});
  struct Cas {
    uint32_t Cours;
    uint32_t Groupe;
    TypeCodeRefus Code;
  };
  // One case per check: a course number that does not exist, a father where a simple course or a
  // child is required, and a group that holds the class directly instead of a part of a support
  // partition.
  for (const Cas& cas : {Cas{9999, FAnciens[0], CODE_REFUS_COURS_INEXISTANT},
                         Cas{pere, FAnciens[0], CODE_REFUS_COURS_NON_SIMPLE},
                         Cas{cours, ordinaire, CODE_REFUS_CONDITIONS_SPECIFIQUES}}) {
    SCOPED_TRACE(cas.Code);
    // The new group is passed by reference and the service may write to it, so each case starts
    // from a fresh value. After a refusal it must still be the one that was given.
    uint32_t nouveau = FNouveaux[0];
    EXPECT_EQ(FService->DifferencierGaev(kAnnuel, cas.Cours, cas.Groupe, nouveau, "", false),
              TypeRefus{cas.Code});
    EXPECT_EQ(nouveau, FNouveaux[0]);
    EXPECT_EQ(GroupesDe(cours), std::vector<uint32_t>{FAnciens[0]});
  }
}

TEST_F(DifferenciationGaev, TheCourseAndTheCoursesItOverlapsThroughTheFamilyTakeTheNewGroups) {
  // Places 3-4, 4-5, 5-6: the third overlaps the first only through the second; the fourth
  // overlaps none, the fifth holds no group of the family.
  const uint32_t premier = Simple(3, {{Groupe, FAnciens[0]}, {Professeur, FProfs[0]}});
  const uint32_t second = Simple(4, {{Groupe, FAnciens[1]}, {Professeur, FProfs[1]}});
  const uint32_t troisieme = Simple(5, {{Groupe, FAnciens[0]}, {Professeur, FProfs[2]}});
  const uint32_t loin = Simple(20, {{Groupe, FAnciens[1]}, {Professeur, FProfs[3]}});
  const uint32_t autre = Simple(4, {{Salle, FSalle}, {Professeur, FProfs[3]}});
  uint32_t nouveau = FNouveaux[0];
  const TypeRefus refus =
      FService->DifferencierGaev(kAnnuel, premier, FAnciens[0], nouveau, "", false);
  EXPECT_TRUE(refus.Vide()) << TexteDeRefus(refus);
  EXPECT_EQ(GroupesDe(premier), std::vector<uint32_t>{FNouveaux[0]});
  EXPECT_EQ(GroupesDe(second), std::vector<uint32_t>{FNouveaux[1]});
  EXPECT_EQ(GroupesDe(troisieme), std::vector<uint32_t>{FNouveaux[0]});
  EXPECT_EQ(GroupesDe(loin), std::vector<uint32_t>{FAnciens[1]});
  EXPECT_TRUE(GroupesDe(autre).empty());
  EXPECT_NE(Relation(premier, Professeur, FProfs[0]), 0u);
}

TEST_F(DifferenciationGaev, WithoutANewGroupTheFamilyIsCopiedAndItsFirstGroupAnswered) {
  const uint32_t premier = Simple(3, {{Groupe, FAnciens[0]}, {Professeur, FProfs[0]}});
  const uint32_t second = Simple(4, {{Groupe, FAnciens[1]}, {Professeur, FProfs[1]}});
  const size_t groupesAvant = NombreGroupes();
  // Zero asks the service to create the new family itself. On return the variable holds the copy
  // of the group passed in, which is the one that gets the name "Copie".
  uint32_t nouveau = 0;
  const TypeRefus refus =
      FService->DifferencierGaev(kAnnuel, premier, FAnciens[0], nouveau, "Copie", false);
  EXPECT_TRUE(refus.Vide()) << TexteDeRefus(refus);
  ASSERT_NE(nouveau, 0u);
  // The whole family is copied, not only the group named in the call: two groups exist in the old
  // one, so two are added. The overlapping course needs the second copy, which must be neither its
  // old group nor the one answered.
  EXPECT_EQ(NombreGroupes(), groupesAvant + 2);
  EXPECT_EQ(FEssai.Table<TXiGroupe>().Donnees(nouveau).NomCALVANE, "Copie");
  EXPECT_EQ(GroupesDe(premier), std::vector<uint32_t>{nouveau});
  ASSERT_EQ(GroupesDe(second).size(), 1u);
  EXPECT_NE(GroupesDe(second).front(), FAnciens[1]);
  EXPECT_NE(GroupesDe(second).front(), nouveau);
}

TEST_F(DifferenciationGaev, AChildTreatsEveryChildOfItsFather) {
  const uint32_t pere = Pere({FProfs[0], FProfs[1]});
  const std::vector<uint32_t> fils = Enfants(pere);
  ASSERT_EQ(fils.size(), 2u);
  // Only the children receive the group, written straight into the table; the father is not given
  // it. The call therefore has to find the other child through the kinship and not through a group
  // held by the father.
  for (uint32_t enfant : fils) {
    TypeRelationCoursRessource lien = Relations().NouvelArticle();
    lien.NumeroCours = enfant;
    lien.GenreRessource = Groupe;
    lien.NumeroRessource = FAnciens[0];
    lien.DomaineRelation = Cours().Donnees(enfant).DomainePotentiel;
    Relations().Creer(lien);
  }
  uint32_t nouveau = FNouveaux[0];
  // The second child is passed, not the first, so the check on both children shows that the
  // treatment goes back to the siblings that come earlier in the table.
  const TypeRefus refus =
      FService->DifferencierGaev(kAnnuel, fils[1], FAnciens[0], nouveau, "", false);
  EXPECT_TRUE(refus.Vide()) << TexteDeRefus(refus);
  for (uint32_t enfant : fils) EXPECT_EQ(GroupesDe(enfant), std::vector<uint32_t>{FNouveaux[0]});
}

}  // namespace
}  // namespace calvane
