// Forecast teaching services over a forecast built in code: fathers split per kind of
// duration, their headcount, grouping, deletion and deactivation, the changes of durations and
// the alignments and needs that follow them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "services/tests/previsionnel/PrevisionEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

// Drives the forecast services through the fixture's service objects, then reads the tables back,
// so results are judged on stored rows. A father comes from a curriculum relation and a forecast
// class. Needs are linked to the father, while alignments, courses and teachers are reached from
// its children. The fixture's small readers follow those links, and two derived fixtures add
// grouped needs and creation through the link between class and curriculum. Numbers reached
// through a row must be taken before the call that deletes it. The constant is -101 held in an
// unsigned field: given as a headcount it asks for a recomputation, and on a need it marks a
// structure count not yet made.
constexpr uint32_t kMoins101 = static_cast<uint32_t>(-101);

// Compares with the plain number 0.0, which lets a computed total be tested without building a
// duration for it.
bool EstNulle(const TypeDuree& ADuree) {
  return ADuree.ComparerAvec(0.0) == 0;
}

// Readers shared by the tests. Each goes back to the tables when called, so a number kept in a
// local is the state before the next service call, and the reader has to be called again to see
// the state after it.
class ServicesPrevisionnels : public essai::TPrevisionEssai {
 protected:
  // The order of this list matters to the tests: for a father with whole-class and reduced hours,
  // index 0 is the whole-class child and index 1 the reduced one.
  std::vector<uint32_t> Fils(uint32_t AService) {
    return FEssai.Table<TXiRelationServicesPrevisionnels>().Fils(AService, false).Items();
  }
  // A course belongs either to a service or to an alignment, so the lookup gives one of the two
  // numbers and 0 for the other. The same course can therefore be found by a different path before
  // and after its service is aligned.
  uint32_t Cours(uint32_t AService) {
    const TypeServicePrevisionnel& service = Lu(AService);
    auto& cours = FEssai.Table<TXiCoursPrevisionnel>();
    // Unaligned service: the course carries the service's own number, and asking by alignment
    // would find nothing of it.
    if (service.NumeroAlignementMatiere == 0) return cours.CoursDeServiceEtAlignement(AService, 0);
    return cours.CoursDeServiceEtAlignement(0, Alignement(AService));
  }
  // Gives the number of the alignment itself. The service's NumeroAlignementMatiere is a row of
  // another table, the subject within the alignment, so the two numbers must not be compared with
  // each other.
  uint32_t Alignement(uint32_t AService) {
    return FEssai.Table<TXiServicePrevisionnel>().AlignementDeService(AService);
  }
  // Teachers are reached through the subject's row in the alignment, not through the course. For a
  // service without alignment the tests count the rows of the teacher table instead.
  std::vector<uint32_t> Professeurs(uint32_t AService) {
    return FEssai.Table<TXiProfesseurPrevisionnel>().ProfesseursPrevDAlignementMatiere(
        Lu(AService).NumeroAlignementMatiere);
  }
  // The kinds of the service's needs, in need order.
  std::vector<TypeGenreDureePrev> Besoins(uint32_t AService) {
    std::vector<TypeGenreDureePrev> genres;
    for (uint32_t besoin :
         FEssai.Table<TXiRelationStructureServiceClassePrev>().StructuresDeService(AService))
      genres.push_back(FEssai.Table<TXiStructureClassePrev>().Donnees(besoin).GenreDuree);
    return genres;
  }
  // The need of one kind linked to the service, compared with 0 to know whether there is one. Once
  // needs are grouped, two fathers give the same number here.
  uint32_t Besoin(uint32_t AService, TypeGenreDureePrev AGenre) {
    return FEssai.Table<TXiRelationStructureServiceClassePrev>().StructureDeServiceEtGenre(AService,
                                                                                           AGenre);
  }
  // The duration is asked of the forecast queries and comes back in the last argument; it is not
  // read from a field of the course row.
  TypeDuree DureeCours(uint32_t ACours) {
    TypeDuree duree;
    RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(*FEssai.FBase)
        .DureeDeCoursPrevParNumero(ACours, false, duree);
    return duree;
  }
  // The number of rows of every forecast table.
  std::vector<size_t> Comptes() {
    // Equal counts show that no row was gained or lost in these nine tables, not that the fields
    // are unchanged: one row deleted and another created in the same table give the same count.
    // Curriculum relations are not counted, so making one does not disturb a comparison. The order
    // is free as long as two results of this method are compared.
    return {NombreLignes<TXiServicePrevisionnel>(),
            NombreLignes<TXiRelationServicesPrevisionnels>(),
            NombreLignes<TXiCoursPrevisionnel>(),
            NombreLignes<TXiAlignementPrevisionnel>(),
            NombreLignes<TXiAlignementMatierePrevisionnel>(),
            NombreLignes<TXiProfesseurPrevisionnel>(),
            NombreLignes<TXiStructureClassePrev>(),
            NombreLignes<TXiRelationStructureServiceClassePrev>(),
            NombreLignes<TXiRelationServicePrevisionnelMatiereMEF>()};
  }
};

// Needs no fixture, since just the static tables of the interfaces are read. The names are given
// in slot order: a method inserted in the middle of an interface moves those after it, and the
// list has to be changed at the same place.
TEST(ServicesPrevisionnelsEmplacements, SlotsInInterfaceOrder) {
  essai::VerifierEmplacements(IServiceServicePrevisionnel::Table(),
                              "{76FC294B-8092-464C-A53E-8FBB0F46B77B}",
                              {"CreerSurModele",
                               "CreerFilsEnGroupe",
                               "CreerSelonRelationMatiereMEFPourClassePrev",
                               "ModifierSurModele",
                               "ModifierDesactive",
                               "ModifierDesactiveTableau",
                               "ModifierAlignementMatierePrevisionnel",
                               "ModifierAlignementMatierePrevisionnelTableau",
                               "ModifierDiscipline",
                               "ModifierDisciplineTableau",
                               "ModifierEffectif",
                               "ModifierEffectifTableau",
                               "ModifierPonderation",
                               "ModifierPonderationTableau",
                               "ModifierModaliteDElection",
                               "ModifierMatiere",
                               "ModifierMatiereTableau",
                               "ModifierCreationManuelle",
                               "ModifierCreationManuelleTableau",
                               "ModifierNombreDeFils",
                               "ActualisationDureeClasseEntiere",
                               "ActualisationDureeDedoublee",
                               "ActualisationDureeReduite",
                               "ActualisationDuree",
                               "ModifierPere",
                               "CreerFilsDePere",
                               "CreerRegroupement",
                               "CreerAlignement",
                               "SupprimerAlignement",
                               "DetacherDAlignement",
                               "ActualisationDureeTableau",
                               "DetacherTableauDAlignement",
                               "CreerSelonRelationClassePrevMEF",
                               "CreerDeMEFPourClassePrev",
                               "ForcerDesactivationCrees",
                               "Supprimer",
                               "SupprimerTableau",
                               "DetacherDeSesRegroupements",
                               "DetacherTableauDeSesRegroupements"});
  essai::VerifierEmplacements(
      IServiceStructureClassePrev::Table(), "{3889E2EA-50CF-4D4D-95D8-29986C72F204}",
      {"CreerSurModele", "Creer", "ModifierDiscipline", "ModifierDisciplineTableau",
       "ModifierEffectif", "ModifierNombreStructures", "ModifierNombreStructuresTableau",
       "CreerDeServicePrevPourGenresDuree", "Regrouper", "SupprimerLeRegroupement",
       "SupprimerDeServicePrevPourGenresDuree", "Supprimer"});
  essai::VerifierEmplacements(
      IServiceAlignementPrevisionnel::Table(), "{D1563B0E-6D02-40F6-AC66-49BA742A5619}",
      {"CreerSurModele", "Creer", "ModifierMatiere", "ModifierMatiereTableau", "ModifierCouleur",
       "RegrouperAvecCible", "RegrouperTableauAvecCible", "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(
      IServiceAlignementMatierePrevisionnel::Table(), "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}",
      {"CreerSurModele", "Creer", "ModifierSurModele", "Supprimer", "SupprimerTableau"});
  essai::VerifierEmplacements(IServiceProfesseurPrevisionnel::Table(),
                              "{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}",
                              {"CreerSurModele",
                               "Creer",
                               "ModifierSurModele",
                               "ModifierEtatServiceEtProfs",
                               "ModifierChangementEtatProfPrevisionnel",
                               "ModifierChangementEtatProfSouhaite",
                               "ModifierProfDeLaDiscipline",
                               "ModifierDiscipline",
                               "ModifierProfPropose",
                               "ModifierProfSouhaite",
                               "ModifierDuree",
                               "InitialiserDuree",
                               "ModifierEstRattache",
                               "Regroupement",
                               "RegroupementTableau",
                               "ModifierEtatServiceEtProfsTableau",
                               "ModifierChangementEtatTableauProfPrevisionnel",
                               "ModifierChangementEtatTableauProfSouhaite",
                               "ModifierDisciplineTableau",
                               "ModifierProfProposeTableau",
                               "ModifierProfSouhaiteTableau",
                               "InitialiserDureeTableau",
                               "ModifierEstRattacheTableau",
                               "Supprimer",
                               "SupprimerTableau"});
}

// The three numbers given to Relation are the hours for the whole class, for split groups and for
// reduced groups. Here 2, 0 and 1 give one child of 2 hours and one of 1 hour, and no child for
// the kind at zero.
TEST_F(ServicesPrevisionnels, AFatherSplitsIntoWholeClassThenReducedWithTheComputedHeadcount) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 1), FClasseA);
  const TypeServicePrevisionnel lu = Lu(pere);
  EXPECT_TRUE(lu.EstPere);
  // A father with nothing above it is its own father, so this field is not 0 at the top of a tree.
  EXPECT_EQ(lu.NumeroServicePere, pere);
  EXPECT_EQ(lu.NombreDeFils, 2u);
  EXPECT_EQ(lu.Effectif, 28u) << "the pupils of the class in the curriculum";
  const std::vector<uint32_t> fils = Fils(pere);
  ASSERT_EQ(fils.size(), 2u);
  // Each child carries the hours of its own kind and leaves the other at the default duration: 2
  // and 0 for the first, 0 and 1 for the second.
  EXPECT_EQ(Lu(fils[0]).DureeClasse, TypeDuree::Heures(2));
  EXPECT_EQ(Lu(fils[0]).DureeReduite, TypeDuree());
  EXPECT_EQ(Lu(fils[1]).DureeReduite, TypeDuree::Heures(1));
  EXPECT_EQ(Lu(fils[1]).DureeClasse, TypeDuree());
  for (const uint32_t un : fils) {
    EXPECT_FALSE(Lu(un).EstPere);
    EXPECT_EQ(Lu(un).NumeroServicePere, pere);
    EXPECT_EQ(Lu(un).Effectif, 28u);
    // Each child is aligned on its own, with its course and one vacant teacher.
    EXPECT_NE(Lu(un).NumeroAlignementMatiere, 0u);
    // A new alignment has this colour. The tests that take a service out of a shared alignment
    // expect to find it there again.
    EXPECT_EQ(FEssai.Table<TXiAlignementPrevisionnel>().Donnees(Alignement(un)).Couleur,
              0x1FFFFFFF);
    EXPECT_NE(Cours(un), 0u);
    // Has to stop the test when it fails, because the next check reads the first teacher of the
    // list.
    ASSERT_EQ(Professeurs(un).size(), 1u);
    EXPECT_EQ(
        FEssai.Table<TXiProfesseurPrevisionnel>().Donnees(Professeurs(un)[0]).NumeroProfSouhaite,
        0u);
  }
  // The course lasts as long as its child, 2 hours, not as long as the father's total of 3.
  EXPECT_EQ(DureeCours(Cours(fils[0])), TypeDuree::Heures(2));
  // The father's needs, one per kind it has hours of, not yet counted.
  EXPECT_EQ(Besoins(pere), (std::vector<TypeGenreDureePrev>{gdpClasse, gdpReduite}));
  const TypeStructureClassePrev& besoin =
      FEssai.Table<TXiStructureClassePrev>().Donnees(Besoin(pere, gdpClasse));
  EXPECT_EQ(besoin.NombreStructures, kMoins101);
  EXPECT_EQ(besoin.NumeroDiscipline, FDiscipline);
  // Needs stay on the father: splitting it links none to its children.
  EXPECT_TRUE(Besoins(fils[0]).empty());
}

// A headcount given as a number is stored as it is and copied downwards: 5 reaches the father and
// both children. The -101 value is not stored; it makes the service count again, which brings the
// three back to 28.
TEST_F(ServicesPrevisionnels, TheComputedHeadcountIsPassedOnToTheChildren) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 1), FClasseA);
  FServices->ModifierEffectif(pere, 5);
  for (const uint32_t un : {pere, Fils(pere)[0], Fils(pere)[1]}) EXPECT_EQ(Lu(un).Effectif, 5u);
  FServices->ModifierEffectif(pere, kMoins101);
  for (const uint32_t un : {pere, Fils(pere)[0], Fils(pere)[1]}) EXPECT_EQ(Lu(un).Effectif, 28u);
  // A child computes from its top father.
  FServices->ModifierEffectif(Fils(pere)[1], 3);
  FServices->ModifierEffectif(Fils(pere)[1], kMoins101);
  EXPECT_EQ(Lu(Fils(pere)[1]).Effectif, 28u);
  // Asked to recompute, a father already right still has its children recompute.
  FServices->ModifierEffectif(Fils(pere)[0], 3);
  FServices->ModifierEffectif(pere, kMoins101);
  EXPECT_EQ(Lu(Fils(pere)[0]).Effectif, 28u);
}

// With 2 whole-class hours and nothing else the father has a single child, so deleting that child
// leaves it with none. The alignment and course numbers are read first, because they can't be
// reached through the child once it is gone.
TEST_F(ServicesPrevisionnels, TheLastChildDeletedDeactivatesItsFather) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 0), FClasseA);
  const uint32_t fils = Fils(pere).front();
  const uint32_t alignement = Alignement(fils);
  const uint32_t cours = Cours(fils);
  ASSERT_EQ(Besoins(pere).size(), 1u);
  FServices->Supprimer(fils);
  EXPECT_FALSE(Existe(fils));
  // The father is kept as a row but switched off, with its child count brought down from 1 to 0.
  EXPECT_TRUE(Lu(pere).Desactive);
  EXPECT_EQ(Lu(pere).NombreDeFils, 0u);
  EXPECT_TRUE(Besoins(pere).empty()) << "a deactivated father needs no structure";
  EXPECT_FALSE(FEssai.Table<TXiAlignementPrevisionnel>().ArticleExiste(alignement));
  EXPECT_FALSE(FEssai.Table<TXiCoursPrevisionnel>().ArticleExiste(cours));
  // No other father exists in this test, so an empty table is enough to show that the child's
  // teacher went with it.
  EXPECT_EQ(NombreLignes<TXiProfesseurPrevisionnel>(), 0u);
}

TEST_F(ServicesPrevisionnels, AFatherDeletedTakesItsChildrenAndTheirCourses) {
  // A second father in another class, made before the first count, shows that the deletion stops
  // at the rows of the father it was given.
  const uint32_t garde = Pere(Relation(FMEF30, 1, 0, 0), FClasseB);
  const std::vector<size_t> seul = Comptes();
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 1), FClasseA);
  // Proves that the father really added rows; without this the comparison after the deletion could
  // hold for nothing.
  ASSERT_NE(Comptes(), seul);
  FServices->Supprimer(pere);
  EXPECT_EQ(Comptes(), seul) << "every row the father brought is gone";
  EXPECT_TRUE(Existe(garde));
  EXPECT_EQ(Message([&] { FServices->Supprimer(pere); }), "Article inexistant");
}

// The service keeps its number and becomes the grouping, while its hours move to a new father made
// under it and split like any other. The old children disappear: 1 grouping, 1 father and 2
// children make the 4 rows counted.
TEST_F(ServicesPrevisionnels, AGroupingHoldsOneNewFatherSplitInTurn) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 1), FClasseA);
  // Row numbers are reused: the children are told by their identity.
  std::vector<uint32_t> anciens;
  // Ident is kept rather than the row number, because a new service may take the number of a
  // deleted child and would then look like the old one.
  for (const uint32_t un : Fils(pere)) anciens.push_back(Lu(un).Ident);
  FServices->CreerRegroupement(pere);
  for (const uint32_t numero : FEssai.Table<TXiServicePrevisionnel>().ListeNumeros())
    for (const uint32_t ancien : anciens) EXPECT_NE(Lu(numero).Ident, ancien);
  EXPECT_EQ(NombreLignes<TXiServicePrevisionnel>(), 4u) << "the grouping, one father, two children";
  EXPECT_TRUE(Lu(pere).EstRegroupement);
  EXPECT_FALSE(Lu(pere).Desactive);
  EXPECT_EQ(Lu(pere).NombreDeFils, 1u);
  EXPECT_TRUE(Besoins(pere).empty()) << "the needs go to the father it holds";
  const std::vector<uint32_t> tenus = Fils(pere);
  ASSERT_EQ(tenus.size(), 1u);
  const TypeServicePrevisionnel tenu = Lu(tenus[0]);
  EXPECT_TRUE(tenu.EstPere);
  EXPECT_FALSE(tenu.EstRegroupement);
  // The held service has EstPere set yet points to the grouping. Being a father and being one's
  // own father are thus two different things, and the refusal tested at the end depends on the
  // second.
  EXPECT_EQ(tenu.NumeroServicePere, pere);
  EXPECT_EQ(tenu.DureeClasse, TypeDuree::Heures(2));
  EXPECT_EQ(tenu.DureeReduite, TypeDuree::Heures(1));
  EXPECT_EQ(tenu.NombreDeFils, 2u);
  EXPECT_EQ(Fils(tenus[0]).size(), 2u);
  EXPECT_EQ(Besoins(tenus[0]), (std::vector<TypeGenreDureePrev>{gdpClasse, gdpReduite}));
  // A service that is not its own father is never grouped.
  const std::vector<size_t> avant = Comptes();
  // No error is raised here: the call returns and leaves the row counts as they were.
  FServices->CreerRegroupement(tenus[0]);
  EXPECT_EQ(Comptes(), avant);
}

// Two kinds of service refuse children: one that is itself a child, and a grouping. Both refusals
// come as an exception, and the second is also checked to leave no row behind.
TEST_F(ServicesPrevisionnels, ChildrenAreMadeOnlyUnderAPlainFather) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 0), FClasseA);
  uint32_t cree = 0;
  EXPECT_THROW(
      FServices->CreerFilsEnGroupe(Fils(pere)[0], TypeDuree::Heures(1), 3, gdpClasse, false, cree),
      EResultat);
  FServices->CreerRegroupement(pere);
  const std::vector<size_t> avant = Comptes();
  EXPECT_THROW(FServices->CreerFilsDePere(pere, false), EResultat);
  EXPECT_EQ(Comptes(), avant);
}

// The relation has hours of two kinds, so the missing children and needs come from the
// deactivation asked for at creation, not from empty durations. Reactivating does the work that
// was held back: 2 children and 2 needs.
TEST_F(ServicesPrevisionnels, ADeactivatedFatherGetsNoChildNorNeed) {
  const uint32_t pere = 0;
  uint32_t cree = pere;
  FServices->CreerSelonRelationMatiereMEFPourClassePrev(Relation(FMEF30, 2, 0, 1), FClasseA, true,
                                                        cree);
  EXPECT_TRUE(Lu(cree).Desactive);
  EXPECT_TRUE(Fils(cree).empty());
  EXPECT_TRUE(Besoins(cree).empty());
  // Reactivated, it is split and gets its needs.
  FServices->ModifierDesactive(cree, false);
  EXPECT_EQ(Fils(cree).size(), 2u);
  EXPECT_EQ(Besoins(cree).size(), 2u);
  // Deactivated again, its children lose their alignments and it its needs.
  FServices->ModifierDesactive(cree, true);
  // The children stay as rows below the father after the second deactivation. They are switched
  // off with it, and their link to an alignment is cleared.
  for (const uint32_t un : Fils(cree)) {
    EXPECT_TRUE(Lu(un).Desactive);
    EXPECT_EQ(Lu(un).NumeroAlignementMatiere, 0u);
  }
  EXPECT_TRUE(Besoins(cree).empty());
  EXPECT_EQ(NombreLignes<TXiAlignementPrevisionnel>(), 0u);
}

// Follows one course through a change of owner: held by the alignment, given to the service when
// the child is deactivated, then taken back by a new alignment. Its number stays the same
// throughout, and one course row exists at the end.
TEST_F(ServicesPrevisionnels, AReactivatedChildIsAlignedOnTheCourseItKept) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 0), FClasseA);
  const uint32_t fils = Fils(pere).front();
  FServices->ModifierDesactive(fils, true);
  EXPECT_EQ(Lu(fils).NumeroAlignementMatiere, 0u);
  // The child has no alignment at this point, so the reader searches by service. Finding a course
  // shows that it was handed over and not deleted with the alignment.
  const uint32_t cours = Cours(fils);
  ASSERT_NE(cours, 0u) << "the course is the service's again";
  EXPECT_EQ(NombreLignes<TXiProfesseurPrevisionnel>(), 0u);
  FServices->ModifierDesactive(fils, false);
  EXPECT_NE(Lu(fils).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(Cours(fils), cours) << "the same course, now the alignment's";
  // Once aligned, the course no longer names the service. If both owners were kept, the lookup by
  // service and the one by alignment would each find it.
  EXPECT_EQ(FEssai.Table<TXiCoursPrevisionnel>().Donnees(cours).NumeroServicePrev, 0u);
  EXPECT_EQ(NombreLignes<TXiCoursPrevisionnel>(), 1u);
  EXPECT_EQ(Professeurs(fils).size(), 1u);
  // Another subject: the child is aligned again, on that subject.
  const uint32_t physique = Matiere("Physique");
  FServices->ModifierMatiere(fils, physique);
  EXPECT_EQ(FEssai.Table<TXiAlignementPrevisionnel>().Donnees(Alignement(fils)).NumeroMatiere,
            physique);
  // The alignment on the former subject is not left behind: there is still one row, now on the new
  // subject.
  EXPECT_EQ(NombreLignes<TXiAlignementPrevisionnel>(), 1u);
  EXPECT_EQ(Message([&] { FServices->ModifierMatiere(fils, 0); }), "Article inexistant");
}

// The discipline goes from the father to its children, except to one marked as made by hand. The
// mark is set before the change, since it is read while the discipline is passed on.
TEST_F(ServicesPrevisionnels, TheDisciplineLeavesChildrenMadeByHandAlone) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 1), FClasseA);
  const std::vector<uint32_t> fils = Fils(pere);
  FServices->ModifierCreationManuelle(fils[1], true);
  const uint32_t physique = Discipline("Physique");
  ASSERT_NE(physique, 0u);
  FServices->ModifierDiscipline(pere, physique);
  EXPECT_EQ(Lu(pere).NumeroDiscipline, physique);
  EXPECT_EQ(Lu(fils[0]).NumeroDiscipline, physique);
  EXPECT_EQ(Lu(fils[1]).NumeroDiscipline, FDiscipline) << "made by hand";
  // The reduced-group need changes even though the reduced child kept its discipline, because
  // needs follow the father and not the child of the same kind.
  for (const TypeGenreDureePrev genre : {gdpClasse, gdpReduite})
    EXPECT_EQ(FEssai.Table<TXiStructureClassePrev>().Donnees(Besoin(pere, genre)).NumeroDiscipline,
              physique)
        << "the needs follow the father";
}

// A kind going from 0 to 1 hour creates its child and its need, and going back to 0 deletes both.
// The father's child count follows, from 1 to 2 and back to 1.
TEST_F(ServicesPrevisionnels, AReducedDurationMakesAndDeletesItsChild) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 0), FClasseA);
  ASSERT_EQ(Fils(pere).size(), 1u);
  FServices->ActualisationDureeReduite(pere, TypeDuree::Heures(1));
  std::vector<uint32_t> fils = Fils(pere);
  ASSERT_EQ(fils.size(), 2u);
  EXPECT_EQ(Lu(fils[1]).DureeReduite, TypeDuree::Heures(1));
  EXPECT_EQ(Lu(fils[1]).Effectif, 28u);
  EXPECT_EQ(Lu(pere).DureeReduite, TypeDuree::Heures(1));
  EXPECT_EQ(Lu(pere).NombreDeFils, 2u);
  EXPECT_NE(Besoin(pere, gdpReduite), 0u);
  FServices->ActualisationDureeReduite(pere, TypeDuree());
  EXPECT_FALSE(Existe(fils[1]));
  // The whole-class child keeps its row through both changes; the reduced one alone is made and
  // removed.
  EXPECT_EQ(Fils(pere), std::vector<uint32_t>{fils[0]});
  EXPECT_EQ(Lu(pere).NombreDeFils, 1u);
  // One child is left, so the father stays active, unlike when its last child is deleted.
  EXPECT_FALSE(Lu(pere).Desactive);
  EXPECT_EQ(Besoins(pere), std::vector<TypeGenreDureePrev>{gdpClasse})
      << "the reduced-group need goes";
}

// Going from 2 to 3 hours does not create a second child for the extra hour. The existing child is
// raised to 3, and the new duration goes on to its course and to the teacher's row.
TEST_F(ServicesPrevisionnels, AWholeClassDurationRaisedAddsToItsChild) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 0), FClasseA);
  const uint32_t fils = Fils(pere).front();
  FServices->ActualisationDureeClasseEntiere(pere, TypeDuree::Heures(3));
  EXPECT_EQ(Fils(pere), std::vector<uint32_t>{fils});
  EXPECT_EQ(Lu(fils).DureeClasse, TypeDuree::Heures(3));
  EXPECT_EQ(Lu(pere).DureeClasse, TypeDuree::Heures(3));
  EXPECT_EQ(DureeCours(Cours(fils)), TypeDuree::Heures(3));
  EXPECT_EQ(FEssai.Table<TXiProfesseurPrevisionnel>().Donnees(Professeurs(fils)[0]).Duree,
            TypeDuree::Heures(3))
      << "the teacher carries the course's new duration";
  // Zero hours for the father's single kind removes the child and the need together.
  FServices->ActualisationDureeClasseEntiere(pere, TypeDuree());
  EXPECT_FALSE(Existe(fils));
  EXPECT_TRUE(Besoins(pere).empty());
}

// The durations are given in the order whole class, split groups, reduced groups, so 2, 0 and 1
// are exactly what the father already has.
TEST_F(ServicesPrevisionnels, TheSameThreeDurationsChangeNothing) {
  const uint32_t pere = Pere(Relation(FMEF30, 2, 0, 1), FClasseA);
  const std::vector<size_t> avant = Comptes();
  // The need's number is checked besides the counts, which alone would also accept a need deleted
  // and replaced by another.
  const uint32_t besoin = Besoin(pere, gdpClasse);
  FServices->ActualisationDuree(pere, TypeDuree::Heures(2), TypeDuree(), TypeDuree::Heures(1));
  EXPECT_EQ(Comptes(), avant);
  EXPECT_EQ(Besoin(pere, gdpClasse), besoin);
  // A change of one of them reaches that kind's needs only.
  FServices->ActualisationDuree(pere, TypeDuree::Heures(2), TypeDuree(), TypeDuree());
  EXPECT_EQ(Besoins(pere), std::vector<TypeGenreDureePrev>{gdpClasse});
  EXPECT_EQ(Besoin(pere, gdpClasse), besoin);
}

// Sets up two services sharing one need and one alignment. Both fathers come from the same
// relation, so subject and hours match and the class alone differs. The grouping is made by a
// method the test calls, not in a set-up step, so a test can also start from fathers that are
// still apart.
class AlignementsPrevisionnels : public ServicesPrevisionnels {
 protected:
  // Two fathers of the subject, one per forecast class, whose whole-class needs are grouped:
  // their children end in one alignment.
  void Aligner() {
    const uint32_t relation = Relation(FMEF30, 2, 0, 0);
    FPereA = Pere(relation, FClasseA);
    FPereB = Pere(relation, FClasseB);
    FFilsA = Fils(FPereA).front();
    FFilsB = Fils(FPereB).front();
    uint32_t cible = 0;
    // The order of the list counts: the need of the first father is the one kept, and the second
    // father is linked to it.
    FBesoins->Regrouper({Besoin(FPereA, gdpClasse), Besoin(FPereB, gdpClasse)}, cible);
    FBesoin = cible;
  }

  uint32_t FPereA = 0;
  uint32_t FPereB = 0;
  uint32_t FFilsA = 0;
  uint32_t FFilsB = 0;
  // The shared need after Aligner, 0 before. It is the number the first father's need already had.
  uint32_t FBesoin = 0;
};

// Before grouping, each child has its own alignment, course and vacant teacher, and each father
// its own need. Afterwards one row of each is left, reached from both sides.
TEST_F(AlignementsPrevisionnels, GroupedNeedsAlignTheChildren) {
  Aligner();
  EXPECT_EQ(FBesoin, Besoin(FPereA, gdpClasse)) << "the first need is kept";
  EXPECT_EQ(Besoin(FPereB, gdpClasse), FBesoin);
  EXPECT_EQ(NombreLignes<TXiStructureClassePrev>(), 1u);
  EXPECT_EQ(Alignement(FFilsA), Alignement(FFilsB));
  EXPECT_EQ(NombreLignes<TXiAlignementPrevisionnel>(), 1u);
  EXPECT_EQ(Cours(FFilsA), Cours(FFilsB));
  EXPECT_EQ(NombreLignes<TXiCoursPrevisionnel>(), 1u);
  EXPECT_EQ(Professeurs(FFilsA).size(), 1u) << "one vacant place, the larger of the two";
}

// Deleting one of the two fathers removes its link to the shared need but not the need itself,
// which still serves the other. The remaining child keeps its alignment too.
TEST_F(AlignementsPrevisionnels, AFatherDeletedLeavesTheGroupedNeedToTheOther) {
  Aligner();
  FServices->Supprimer(FPereB);
  EXPECT_TRUE(FEssai.Table<TXiStructureClassePrev>().ArticleExiste(FBesoin));
  EXPECT_EQ(FEssai.Table<TXiRelationStructureServiceClassePrev>().ServicesDeStructure(FBesoin),
            std::vector<uint32_t>{FPereA});
  EXPECT_FALSE(Existe(FFilsB));
  EXPECT_NE(Alignement(FFilsA), 0u);
}

// A different election mode can't stay in the same grouping, so the changed father leaves the
// shared need for a new one, and its child takes the mode. The shared need stays with the other
// father.
TEST_F(AlignementsPrevisionnels, AChangedElectionModeTakesTheFatherOutOfItsGrouping) {
  Aligner();
  FServices->ModifierModaliteDElection(FPereA, Facultative);
  EXPECT_EQ(Lu(FFilsA).ModaliteDElection, Facultative);
  const uint32_t propre = Besoin(FPereA, gdpClasse);
  EXPECT_NE(propre, FBesoin) << "a need of its own";
  EXPECT_EQ(FEssai.Table<TXiRelationStructureServiceClassePrev>().ServicesDeStructure(FBesoin),
            std::vector<uint32_t>{FPereB});
  // With one father gone from it, the need is back to the not-yet-counted value.
  EXPECT_EQ(FEssai.Table<TXiStructureClassePrev>().Donnees(FBesoin).NombreStructures, kMoins101);
  // A father alone on its need stays there.
  FServices->ModifierModaliteDElection(FPereA, Normale);
  EXPECT_EQ(Besoin(FPereA, gdpClasse), propre);
}

// A child carries one kind of hours, so giving it 3 reduced hours clears its 2 whole-class hours.
// It can't share a 2-hour course any more, so it leaves for an alignment and a course of its own,
// and the other child still has 2 hours.
TEST_F(AlignementsPrevisionnels, AChildsNewDurationDetachesItFromTheSharedAlignment) {
  Aligner();
  const uint32_t partage = Alignement(FFilsA);
  FServices->ActualisationDureeReduite(FFilsB, TypeDuree::Heures(3));
  EXPECT_EQ(Lu(FFilsB).DureeReduite, TypeDuree::Heures(3));
  EXPECT_EQ(Lu(FFilsB).DureeClasse, TypeDuree()) << "the other kinds are cleared";
  EXPECT_NE(Alignement(FFilsB), partage);
  EXPECT_EQ(Alignement(FFilsA), partage);
  EXPECT_EQ(DureeCours(Cours(FFilsB)), TypeDuree::Heures(3));
  EXPECT_EQ(DureeCours(Cours(FFilsA)), TypeDuree::Heures(2));
  // A child made by hand keeps its duration.
  FServices->ModifierCreationManuelle(FFilsA, true);
  // The duration asked for, 5 hours, is ignored without an error, and the child stays at 2.
  FServices->ActualisationDureeClasseEntiere(FFilsA, TypeDuree::Heures(5));
  EXPECT_EQ(Lu(FFilsA).DureeClasse, TypeDuree::Heures(2));
}

TEST_F(AlignementsPrevisionnels, RemovingTheAlignmentOfOneOfTwoLeavesTheOtherAlone) {
  Aligner();
  const uint32_t alignement = Alignement(FFilsA);
  // Sets another colour first, so that the value found after the removal must have been written by
  // it and not left from the creation.
  FAlignements->ModifierCouleur(alignement, 0x00FF00);
  FServices->SupprimerAlignement(FFilsB);
  EXPECT_EQ(Lu(FFilsB).NumeroAlignementMatiere, 0u);
  // The removed child is given a course of its own with the same 2 hours, owned by the service.
  // The shared course can't be handed over while the other child is still in the alignment.
  const uint32_t propre = Cours(FFilsB);
  ASSERT_NE(propre, 0u);
  EXPECT_EQ(FEssai.Table<TXiCoursPrevisionnel>().Donnees(propre).NumeroServicePrev, FFilsB);
  EXPECT_EQ(DureeCours(propre), TypeDuree::Heures(2));
  EXPECT_EQ(Alignement(FFilsA), alignement);
  EXPECT_EQ(FEssai.Table<TXiAlignementPrevisionnel>().Donnees(alignement).Couleur, 0x1FFFFFFF);

  // The last service of an alignment: the alignment goes and the course is the service's again.
  const uint32_t cours = Cours(FFilsA);
  FServices->SupprimerAlignement(FFilsA);
  EXPECT_FALSE(FEssai.Table<TXiAlignementPrevisionnel>().ArticleExiste(alignement));
  EXPECT_EQ(Lu(FFilsA).NumeroAlignementMatiere, 0u);
  ASSERT_TRUE(FEssai.Table<TXiCoursPrevisionnel>().ArticleExiste(cours));
  // The course changes owner completely: the service's number is filled in, the alignment's goes
  // to 0, and the level is kept.
  const TypeCoursPrevisionnel rendu = FEssai.Table<TXiCoursPrevisionnel>().Donnees(cours);
  EXPECT_EQ(rendu.NumeroServicePrev, FFilsA);
  EXPECT_EQ(rendu.NumeroAlignementPrev, 0u);
  EXPECT_EQ(rendu.NumeroNiveau, FNiveau);
  EXPECT_EQ(NombreLignes<TXiAlignementMatierePrevisionnel>(), 0u);
}

// Unlike the plain removal of an alignment, detaching leaves the service aligned, but on its own.
// The second argument, false, leaves the teachers behind, so the new alignment starts with one
// place without a wished teacher.
TEST_F(AlignementsPrevisionnels, DetachingWithoutTeachersGivesANewAlignmentAndOneVacantPlace) {
  Aligner();
  const uint32_t ancien = Alignement(FFilsA);
  // Both levels are kept for comparison, the alignment and the subject's row within it, because
  // detaching has to renew the two of them.
  const uint32_t ancienAligne = Lu(FFilsB).NumeroAlignementMatiere;
  FServices->DetacherDAlignement(FFilsB, false);
  EXPECT_NE(Alignement(FFilsB), ancien);
  EXPECT_NE(Lu(FFilsB).NumeroAlignementMatiere, ancienAligne);
  EXPECT_EQ(Alignement(FFilsA), ancien);
  const uint32_t nouveau = Cours(FFilsB);
  ASSERT_NE(nouveau, 0u);
  EXPECT_NE(nouveau, Cours(FFilsA));
  EXPECT_EQ(FEssai.Table<TXiCoursPrevisionnel>().Donnees(nouveau).NumeroNiveau, FNiveau);
  const std::vector<uint32_t> professeurs = Professeurs(FFilsB);
  ASSERT_EQ(professeurs.size(), 1u);
  EXPECT_EQ(FEssai.Table<TXiProfesseurPrevisionnel>().Donnees(professeurs[0]).NumeroProfSouhaite,
            0u);
  EXPECT_EQ(FEssai.Table<TXiAlignementPrevisionnel>().Donnees(ancien).Couleur, 0x1FFFFFFF);
}

// Undoes the whole effect of the grouping: the fathers have separate needs again and the children
// separate alignments.
TEST_F(AlignementsPrevisionnels, UngroupingGivesEachServiceItsNeedAndAlignmentBack) {
  Aligner();
  FBesoins->SupprimerLeRegroupement(FBesoin);
  EXPECT_NE(Besoin(FPereA, gdpClasse), 0u);
  EXPECT_NE(Besoin(FPereB, gdpClasse), 0u);
  EXPECT_NE(Besoin(FPereA, gdpClasse), Besoin(FPereB, gdpClasse));
  EXPECT_NE(Alignement(FFilsA), Alignement(FFilsB));
  // The need now serves one father, so it is no longer a grouping, and asking again is refused
  // with a message.
  EXPECT_EQ(Message([&] { FBesoins->SupprimerLeRegroupement(Besoin(FPereA, gdpClasse)); }),
            "Ce besoin n'est pas un regroupement");
}

// Two different refusals. A single need is turned down at once, while two needs that could go
// together fail later, when their children have no alignment to merge. The second case has more to
// undo.
TEST_F(AlignementsPrevisionnels, NeedsThatCannotBeGroupedChangeNothing) {
  const uint32_t relation = Relation(FMEF30, 2, 0, 0);
  const uint32_t pereA = Pere(relation, FClasseA);
  const uint32_t pereB = Pere(relation, FClasseB);
  uint32_t cible = 0;
  EXPECT_EQ(Message([&] { FBesoins->Regrouper({Besoin(pereA, gdpClasse)}, cible); }),
            "Ces besoins ne sont pas regroupables");
  // Children without alignment: the grouping is undone whole.
  for (const uint32_t pere : {pereA, pereB}) FServices->ModifierDesactive(Fils(pere).front(), true);
  const std::vector<size_t> avant = Comptes();
  EXPECT_EQ(Message([&] {
              FBesoins->Regrouper({Besoin(pereA, gdpClasse), Besoin(pereB, gdpClasse)}, cible);
            }),
            "Alignement impossible.");
  // The counts and the two separate needs show that nothing of the failed attempt stays, neither a
  // merged need nor a moved link.
  EXPECT_EQ(Comptes(), avant);
  EXPECT_NE(Besoin(pereB, gdpClasse), Besoin(pereA, gdpClasse));
}

// For split groups the number given is not used: 5 is asked and 2 is stored, whereas a whole-class
// need keeps its 5. The need made by splitting a father with 1 split-group hour also has 2, not
// the uncounted value.
TEST_F(ServicesPrevisionnels, ANeedOfSplitGroupsCountsTwoStructures) {
  uint32_t besoin = 0;
  FBesoins->Creer(FDiscipline, gdpDedoublee, 5, besoin);
  EXPECT_EQ(FEssai.Table<TXiStructureClassePrev>().Donnees(besoin).NombreStructures, 2u);
  FBesoins->Creer(FDiscipline, gdpClasse, 5, besoin);
  EXPECT_EQ(FEssai.Table<TXiStructureClassePrev>().Donnees(besoin).NombreStructures, 5u);
  const uint32_t pere = Pere(Relation(FMEF30, 0, 1, 0), FClasseA);
  EXPECT_EQ(
      FEssai.Table<TXiStructureClassePrev>().Donnees(Besoin(pere, gdpDedoublee)).NombreStructures,
      2u);
}

TEST_F(ServicesPrevisionnels, AChildLinkedUnderAFatherKeepsTheFathersOwnFather) {
  auto& liens = *Service<TServiceRelationServicesPrevisionnels>();
  TypeServicePrevisionnel modele = FEssai.Table<TXiServicePrevisionnel>().NouvelArticle();
  modele.NumeroClassePrev = FClasseA;
  modele.NumeroMatiere = FMaths;
  uint32_t sansPere = 0;
  FServices->CreerSurModele(modele, sansPere);
  uint32_t fils = 0;
  // The model now describes services that are not fathers, and it is used again for those created
  // further down.
  modele.EstPere = false;
  FServices->CreerSurModele(modele, fils);
  // Receives the number of the link, which is what Supprimer needs. The second creation writes
  // over it, so the deletion at the end removes the link of the second child.
  uint32_t lien = 0;
  liens.Creer(sansPere, fils, lien);
  EXPECT_EQ(Lu(sansPere).NumeroServicePere, sansPere) << "without father, its own";
  EXPECT_TRUE(Lu(sansPere).EstPere);
  EXPECT_EQ(Lu(fils).NumeroServicePere, sansPere);
  EXPECT_FALSE(Lu(fils).EstPere);
  // With a father G, the father keeps G.
  uint32_t grandPere = 0;
  FServices->CreerSurModele(modele, grandPere);
  // Puts the father under another service while keeping its father flag. Linking a new child below
  // must then leave this field alone, where a father without one is set to itself.
  FServices->ModifierPere(sansPere, true, grandPere);
  uint32_t autreFils = 0;
  FServices->CreerSurModele(modele, autreFils);
  liens.Creer(sansPere, autreFils, lien);
  EXPECT_EQ(Lu(sansPere).NumeroServicePere, grandPere);
  // Unlinked, the child is its own father.
  liens.Supprimer(lien);
  EXPECT_EQ(Lu(autreFils).NumeroServicePere, autreFils);
  EXPECT_TRUE(Lu(autreFils).EstPere);
  EXPECT_EQ(Message([&] { liens.Supprimer(lien); }), "Article inexistant");
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Creation here starts from the link between a class and a curriculum, not from the class alone.
// That call returns no service number, so the fathers have to be looked up by class afterwards.
class CursusPrevisionnels : public ServicesPrevisionnels {
 protected:
  uint32_t Cursus(uint32_t AClassePrev, uint32_t AMEF) {
    return FEssai.Table<TXiRelationClassePrevMEF>().RelationDeClassePrevEtMEF(AClassePrev, AMEF);
  }
  // Deactivated fathers are in this list too; the forced deactivation test relies on finding them
  // here.
  std::vector<uint32_t> Peres(uint32_t AClassePrev) {
    return FEssai.Table<TXiServicePrevisionnel>().ServicesPeresDeClassePrev(AClassePrev, true);
  }
};

// Two relations of different curricula with the same subject and hours share a father in one
// class. The headcount goes from 28 to 48, the second curriculum adding 20, and the father ends
// linked to both relations.
TEST_F(CursusPrevisionnels, AnEquivalentRelationOfTheClassJoinsTheFatherAlreadyServingIt) {
  const uint32_t trente = Relation(FMEF30, 2, 0, 1);
  const uint32_t trenteCinq = Relation(FMEF35, 2, 0, 1);
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseA, FMEF30), trente);
  ASSERT_EQ(Peres(FClasseA).size(), 1u);
  const uint32_t pere = Peres(FClasseA).front();
  EXPECT_EQ(Lu(pere).Effectif, 28u);
  EXPECT_EQ(Fils(pere).size(), 2u);
  EXPECT_FALSE(Lu(pere).Desactive);
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseA, FMEF35), trenteCinq);
  EXPECT_EQ(Peres(FClasseA), std::vector<uint32_t>{pere}) << "no second father";
  EXPECT_EQ(Lu(pere).Effectif, 48u) << "the pupils of both curricula";
  for (const uint32_t un : Fils(pere)) EXPECT_EQ(Lu(un).Effectif, 48u);
  EXPECT_EQ(FEssai.Table<TXiRelationServicePrevisionnelMatiereMEF>()
                .RelationsMatiereMEFDeService(pere)
                .size(),
            2u);
  // A relation with other durations is another father.
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseA, FMEF35), Relation(FMEF35, 3, 0, 0));
  EXPECT_EQ(Peres(FClasseA).size(), 2u);
}

// The first class is given a service whose discipline differs from the fixture's, so finding that
// discipline in the second class proves where it came from.
TEST_F(CursusPrevisionnels, AFatherWithoutDisciplineTakesOneFromAClassSharingTheCurriculum) {
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseA, FMEF30), Relation(FMEF30, 1, 0, 0));
  const uint32_t modele = Peres(FClasseA).front();
  const uint32_t physique = Discipline("Physique");
  ASSERT_NE(physique, 0u);
  FServices->ModifierDiscipline(modele, physique);
  const uint32_t sansDiscipline = Relation(FMEF30, 2, 0, 0);
  TypeRelationMatiereMEF lue = FEssai.Table<TXiRelationMatiereMEF>().Donnees(sansDiscipline);
  // Without a discipline on the relation, the father has nothing of its own to take and has to
  // search the classes of the curriculum.
  lue.NumeroDiscipline = 0;
  FEssai.Table<TXiRelationMatiereMEF>().Modifier(sansDiscipline, lue);
  // The curriculum's classes are tried in order: the first service of the subject in the
  // first of them gives its discipline.
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseB, FMEF30), sansDiscipline);
  ASSERT_EQ(Peres(FClasseB).size(), 1u);
  const uint32_t pere = Peres(FClasseB).front();
  EXPECT_EQ(Lu(pere).NumeroDiscipline, physique);
  EXPECT_EQ(Lu(Fils(pere).front()).NumeroDiscipline, physique) << "passed on to its child";
}

// The forced state belongs to the service object and not to one call, so it also covers a second
// creation in another class. It must be cleared explicitly before fathers are made active again.
TEST_F(CursusPrevisionnels, ForcedDeactivationHoldsUntilCleared) {
  FServices->ForcerDesactivationCrees(true);
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseA, FMEF30), Relation(FMEF30, 2, 0, 1));
  ASSERT_EQ(Peres(FClasseA).size(), 1u);
  EXPECT_TRUE(Lu(Peres(FClasseA).front()).Desactive);
  EXPECT_TRUE(Fils(Peres(FClasseA).front()).empty());
  EXPECT_TRUE(Besoins(Peres(FClasseA).front()).empty());
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseB, FMEF30), Relation(FMEF30, 3, 0, 0));
  EXPECT_TRUE(Lu(Peres(FClasseB).front()).Desactive) << "the flag is kept between calls";
  FServices->ForcerDesactivationCrees(false);
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseB, FMEF30), Relation(FMEF30, 1, 0, 0));
  // The class also holds the 3-hour father made while the flag was set, so the one made after
  // clearing it is picked out by its 1 hour.
  for (const uint32_t pere : Peres(FClasseB))
    if (Lu(pere).DureeClasse == TypeDuree::Heures(1)) EXPECT_FALSE(Lu(pere).Desactive);
  // Without any duration a father is made deactivated anyway.
  FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseB, FMEF30), Relation(FMEF30, 0, 0, 0));
  for (const uint32_t pere : Peres(FClasseB))
    if (EstNulle(TXiServicePrevisionnel::DureeTotale(Lu(pere)))) EXPECT_TRUE(Lu(pere).Desactive);
}

// Three relations are passed over without an error: one deactivated, one that holds another, and
// the one it holds. All have hours, so empty durations do not explain why nothing is made.
TEST_F(CursusPrevisionnels, ADeactivatedOrGroupedRelationChangesNothing) {
  const uint32_t desactivee = Relation(FMEF30, 2, 0, 0);
  TypeRelationMatiereMEF lue = FEssai.Table<TXiRelationMatiereMEF>().Donnees(desactivee);
  lue.Desactivee = true;
  FEssai.Table<TXiRelationMatiereMEF>().Modifier(desactivee, lue);
  const uint32_t mere = Relation(FMEF30, 2, 0, 0);
  TypeRelationRelationsMatiereMEF groupe =
      FEssai.Table<TXiRelationRelationsMatiereMEF>().NouvelArticle();
  groupe.NumeroRelationMere = mere;
  groupe.NumeroRelationFille = Relation(FMEF30, 1, 0, 0);
  essai::CreerSansControle(FEssai.Table<TXiRelationRelationsMatiereMEF>(), groupe);
  // Counted once the relations are in place, just before the calls, so any later difference would
  // come from them.
  const std::vector<size_t> avant = Comptes();
  for (const uint32_t relation : {desactivee, mere, groupe.NumeroRelationFille})
    FServices->CreerSelonRelationClassePrevMEF(Cursus(FClasseA, FMEF30), relation);
  EXPECT_EQ(Comptes(), avant);
}

// The numbers of the two relations are not kept, since the service finds them through the
// curriculum. They are on different subjects, so they give two fathers and do not join in one.
TEST_F(CursusPrevisionnels, EveryRelationOfACurriculumTheClassHas) {
  Relation(FMEF30, 2, 0, 0);
  Relation(FMEF30, 1, 0, 0, Matiere("Physique"));
  FServices->CreerDeMEFPourClassePrev(FMEF30, FClasseA);
  EXPECT_EQ(Peres(FClasseA).size(), 2u);
  // A curriculum the class does not have gives nothing.
  const std::vector<size_t> avant = Comptes();
  FServices->CreerDeMEFPourClassePrev(FMEF35, FClasseB);
  EXPECT_EQ(Comptes(), avant);
}

}  // namespace
}  // namespace calvane
