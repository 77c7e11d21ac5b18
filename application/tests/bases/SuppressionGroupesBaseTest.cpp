// Deleting groups on a server-made base, through the group service the base lists: grades
// refuse unless forced and a refusal changes nothing; a deletion takes the group out of its
// courses, deletes the courses left without a resource, and removes its components, its
// teaching services and its marks; a deletion of the name only keeps its components there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/erreurs/Resultat.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "services/tests/cours/VerrousCoursEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceService.h"

namespace calvane {
namespace {

// Builds groups with their courses, teaching services, homework and marks on a server-made base,
// deletes them through the group or service proxies, then reads the tables to see what went and
// what stayed. The helpers return row numbers, which the tests use later to look the same rows up
// again. Every group made here starts with FClasse as a component, so a test that needs another
// one adds it itself. Several tests lock weeks 3 to 5 first and compare the lock before and after
// the deletion. A second fixture builds on this one and deletes the teaching service instead of
// the group.
class SuppressionGroupesBase : public essai::TSuppressionRessourcesBase {
 protected:
  // FLocale belongs to the base fixture, which is fully constructed before this body runs.
  // GoogleTest builds a new fixture object for each test, so each test asks for its own proxy.
  SuppressionGroupesBase() { FGroupes = FLocale->GetProxyParInterface<IServiceGroupe>(); }

  // The group goes through the service, while its component is written straight to the relation
  // table. The tests that expect RelationsDeGroupe to be empty or not rely on that one FClasse row
  // being there from the start.
  uint32_t Groupe(const std::string& ANom) {
    uint32_t groupe = 0;
    FGroupes->Creer(ANom, false, false, groupe);
    TypeRelationGroupeComposante composante{0, groupe, FClasse, TypeGenreRessource::Classe};
    Table<TXiRelationGroupeComposante>().Creer(composante);
    return groupe;
  }
  // A teaching service of the group, by a teacher of its own.
  uint32_t ServiceDuGroupe(uint32_t AGroupe) {
    // Each call makes a new teacher, so two services of the same group never share one. The
    // increments of FIdent keep the two Idents apart.
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "DUPONT";
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    // The teacher has to be stored first, because the service holds the row number that this call
    // returns. Naming TCustomXi in the call runs that class's own Creer, even if the table class
    // declares a Creer of its own.
    service.NumeroProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    service.NumeroGroupe = AGroupe;
    return Table<TXiService>().TCustomXi::Creer(&service);
  }
  // A homework reaches its group through a teaching service, so each call also makes one. A test
  // that calls this needs no separate call to ServiceDuGroupe to have a group with grades.
  uint32_t Devoir(uint32_t AGroupe) {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.Ident = ++FIdent;
    devoir.NumeroService = ServiceDuGroupe(AGroupe);
    devoir.DateDevoir = FPremiere + 21;
    devoir.Coefficient = 1;
    return Table<TXiDevoir>().TCustomXi::Creer(&devoir);
  }
  // The row names its target by kind and number together. The tests use it as a witness: it must
  // disappear with the group and survive a refusal or a rollback.
  uint32_t Marque(uint32_t AGroupe) {
    TypeModificationRessource modification = Table<TXiModificationRessource>().NouvelArticle();
    modification.GenreRessourceEx = GroupeEx;
    modification.NumeroRessource = AGroupe;
    return Table<TXiModificationRessource>().Creer(modification);
  }
  // Gives the row number of the link between a course and a resource, with 0 standing for no link.
  // The tests therefore compare the result with 0u instead of asking whether a row exists.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, AGenre,
                                                                         ARessource);
  }

  TRef<IServiceGroupe> FGroupes;
};

// The group is the sole resource of one course and shares the other with FAutreClasse. The
// deletion must remove the first course and merely take the group out of the second.
TEST_F(SuppressionGroupesBase, AGroupGoesWithItsCoursesComponentsAndMarks) {
  const uint32_t latin = Groupe("Latin");
  const uint32_t seul = Cours({{TypeGenreRessource::Groupe, latin}});
  const uint32_t partage =
      Cours({{TypeGenreRessource::Groupe, latin}, {TypeGenreRessource::Classe, FAutreClasse}});
  const uint32_t marque = Marque(latin);
  VerrouillerSemaines(3, 5);
  // The lock is read back once set, so the last check compares two readings of the same source,
  // one before the deletion and one after.
  const TypeDomaine verrou = SemainesVerrouillees();

  // The empty second argument forces nothing. The deletion is accepted because this group has no
  // grades.
  FGroupes->Supprimer(latin, {}, {});

  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(latin));
  EXPECT_TRUE(Table<TXiRelationGroupeComposante>().RelationsDeGroupe(latin).empty());
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(seul)) << "a course left with no resource goes";
  // An assertion rather than an expectation, since the two link lookups below mean nothing if the
  // course is gone.
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(partage));
  EXPECT_EQ(Relation(partage, TypeGenreRessource::Groupe, latin), 0u);
  // Without this check, a deletion that stripped the shared course of all its resources would pass
  // too.
  EXPECT_NE(Relation(partage, TypeGenreRessource::Classe, FAutreClasse), 0u);
  EXPECT_FALSE(Table<TXiModificationRessource>().ArticleExiste(marque));
  EXPECT_EQ(SemainesVerrouillees(), verrou);
}

// Neither row is named in the call to Supprimer, so their disappearance shows that the deletion
// finds them from the group. The publication gives its kind as GroupeEx and the staff link as
// TypeGenreRessource::Groupe: two different enumerations for the same group.
TEST_F(SuppressionGroupesBase, AGroupTakesItsPublicationsAndStaffLinksThroughTheirServices) {
  const uint32_t latin = Groupe("Latin");
  TypePublication publication = Table<TXiPublication>().NouvelArticle();
  publication.Ident = ++FIdent;
  publication.GenreRessourceEx = GroupeEx;
  publication.NumeroRessource = latin;
  const uint32_t publiee = Table<TXiPublication>().TCustomXi::Creer(&publication);
  TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
  personnel.Ident = ++FIdent;
  personnel.Nom = "SURVEILLANT";
  // Braces evaluate their elements from left to right: the link takes its Ident, then the staff
  // row is stored and its number goes into the link. The link row itself is stored by the next
  // statement.
  TypeRelationPersonnelRessource lien{++FIdent, Table<TXiPersonnel>().TCustomXi::Creer(&personnel),
                                      TypeGenreRessource::Groupe, latin};
  const uint32_t lie = Table<TXiRelationPersonnelRessource>().TCustomXi::Creer(&lien);

  FGroupes->Supprimer(latin, {}, {});

  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(latin));
  EXPECT_FALSE(Table<TXiPublication>().ArticleExiste(publiee));
  EXPECT_FALSE(Table<TXiRelationPersonnelRessource>().ArticleExiste(lie));
}

// Follows one group through three attempts: a plain deletion, a deletion of the name and a forced
// deletion. The first two must leave the rows in place, as the third works on the same ones.
TEST_F(SuppressionGroupesBase, AGroupWithGradesIsRefusedUnlessForced) {
  const uint32_t latin = Groupe("Latin");
  const uint32_t devoir = Devoir(latin);
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, latin}});
  const uint32_t marque = Marque(latin);
  // A try block is used because the message is checked as well as the type. FAIL leaves the test
  // if nothing is thrown, and an exception of another type is not caught here, so it fails the
  // test.
  try {
    FGroupes->Supprimer(latin, {}, {});
    FAIL() << "a group with grades went";
  } catch (const EErreurSuppressionGroupeAvecNotes& e) {
    EXPECT_STREQ(e.what(), "Suppression d'un groupe avec des notes, appréciations ou évaluations");
  }
  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(latin)) << "a refusal changes nothing";
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(marque));
  EXPECT_FALSE(Table<TXiRelationGroupeComposante>().RelationsDeGroupe(latin).empty());
  // The grades block the deletion of the name as well. This has to come before the forced
  // deletion, while the group still exists.
  EXPECT_THROW(FGroupes->SupprimerLeNomDuGroupe(latin, {}), EErreurSuppressionGroupeAvecNotes);

  // The same call with FDBSR_Notes in the forcing set is accepted, so the grades were the one
  // thing blocking it.
  FGroupes->Supprimer(latin, TypesForcageDonneesBloquantesSR{FDBSR_Notes}, {});
  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(latin));
  // The homework names the teaching service and not the group, so its absence shows that the
  // deletion went on past the service.
  EXPECT_FALSE(Table<TXiDevoir>().ArticleExiste(devoir)) << "its teaching service went with it";
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
}

TEST_F(SuppressionGroupesBase, ADeletionOfTheNameOnlyKeepsTheComponentsInTheCourses) {
  const uint32_t latin = Groupe("Latin");
  // FClasse is both the component that Groupe gave the group and a direct resource of this course.
  // Once the group's name is taken out, the course still has the class and so can stay.
  const uint32_t cours =
      Cours({{TypeGenreRessource::Groupe, latin}, {TypeGenreRessource::Classe, FClasse}});
  FGroupes->SupprimerLeNomDuGroupe(latin, {});
  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(latin));
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_EQ(Relation(cours, TypeGenreRessource::Groupe, latin), 0u);
  EXPECT_NE(Relation(cours, TypeGenreRessource::Classe, FClasse), 0u);
}

TEST_F(SuppressionGroupesBase, AnOldGroupGoesByNameOnlyWhenNoCurrentGroupWouldTakeItsServices) {
  // No group called Grec exists in this test, so this old group has no current group to hand
  // anything to.
  const uint32_t ancien = Groupe("Grec_31/08/2025");
  const uint32_t historique =
      Cours({{TypeGenreRessource::Groupe, ancien}, {TypeGenreRessource::Classe, FAutreClasse}},
            EnseignementHistorique);
  const uint32_t courant = Groupe("Latin");
  Cours({{TypeGenreRessource::Groupe, courant}});
  // Without the suffix "_29/02/2024" this name reads Latin, which is the name of the group created
  // just above. That makes Latin its current group.
  const uint32_t autreAncien = Groupe("Latin_29/02/2024");
  Cours({{TypeGenreRessource::Groupe, autreAncien}, {TypeGenreRessource::Classe, FAutreClasse}},
        EnseignementHistorique);
  // The course of this group was created without EnseignementHistorique, which is enough to refuse
  // it. The refusal must leave the group in place, because the next deletion needs it as the
  // current group of autreAncien.
  EXPECT_THROW(FGroupes->SupprimerLeNomDeLAncienGroupe(courant, {}),
               EErreurSuppressionGroupeNonAncien)
      << "a group with normal courses is no old group";
  FGroupes->SupprimerLeNomDeLAncienGroupe(autreAncien, {});
  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(autreAncien)) << "Latin is its current group";
  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(courant));

  // The case without a current group: the old group still goes, and its historical course stays
  // with FAutreClasse.
  FGroupes->SupprimerLeNomDeLAncienGroupe(ancien, {});
  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(ancien));
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(historique));
  EXPECT_EQ(Relation(historique, TypeGenreRessource::Groupe, ancien), 0u);
}

// The old group's services and evaluations go to its current group; its services keep a part
// in each class the current group reaches and none in a class it does not.
TEST_F(SuppressionGroupesBase, AnOldGroupHandsItsServicesAndEvaluationsToTheCurrentGroup) {
  // The classes are chosen so that the two groups overlap in part. The old group reaches FClasse
  // and FAutreClasse, the current one FClasse and 6C. After the handover a service must have parts
  // in FClasse and 6C: one kept, one dropped and one made.
  const uint32_t troisieme = NouvelleClasse("6C");
  const uint32_t ancien = Groupe("Latin_29/02/2024");
  Table<TXiRelationGroupeComposante>().Creer(
      TypeRelationGroupeComposante{0, ancien, FAutreClasse, TypeGenreRessource::Classe});
  Cours({{TypeGenreRessource::Groupe, ancien}, {TypeGenreRessource::Classe, FAutreClasse}},
        EnseignementHistorique);
  const uint32_t courant = Groupe("Latin");
  Table<TXiRelationGroupeComposante>().Creer(
      TypeRelationGroupeComposante{0, courant, troisieme, TypeGenreRessource::Classe});
  Cours({{TypeGenreRessource::Groupe, courant}});
  // The services are created through their own service here, not written to the table as in
  // ServiceDuGroupe. This is what gives them a part in each class, as the assertion further down
  // confirms.
  const TRef<IServiceService> services = FLocale->GetProxyParInterface<IServiceService>();
  const auto service = [&](uint32_t AGroupe) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    // The group's number is added to the name, so the two teachers have different names.
    professeur.Nom = "DUPONT" + std::to_string(AGroupe);
    TypeService ligne = Table<TXiService>().NouvelArticle();
    ligne.NumeroProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    ligne.GenreService = GS_Matiere;
    ligne.NumeroMatiere = FMatiere;
    ligne.NumeroGroupe = AGroupe;
    uint32_t cree = 0;
    services->Creer(ligne, {}, cree);
    return cree;
  };
  const uint32_t ancienService = service(ancien), courantService = service(courant);
  auto& table = Table<TXiService>();
  // Collects the classes in which a service has a part. It always lists the services of the
  // current group, so it gives a useful answer for the old service only after the handover. Rows
  // with no class are skipped, and a part is tied to its parent by Ident, not by row number.
  const auto partiesDe = [&](uint32_t AService) {
    std::vector<uint32_t> classes;
    for (const uint32_t ligne : table.ListerServicesDeGroupe(courant, true))
      if (table.Donnees(ligne).NumeroClasse != 0 &&
          table.Donnees(ligne).IdentServicePere == table.Donnees(AService).Ident)
        classes.push_back(table.Donnees(ligne).NumeroClasse);
    // Sorting makes the comparison independent of the order in which the table lists the rows.
    std::sort(classes.begin(), classes.end());
    return classes;
  };
  // Checks the starting point: unless the old service has a part in FAutreClasse now, finding none
  // there later would prove nothing.
  ASSERT_EQ(table.ListerServicesDeGroupeEtClasse(ancien, FAutreClasse, true).size(), 1u)
      << "a group service has its part in each class";
  TypeEvaluation evaluation = Table<TXiEvaluation>().NouvelArticle();
  evaluation.Ident = ++FIdent;
  evaluation.GenreRessource = TypeGenreRessource::Groupe;
  evaluation.NumeroRessource = ancien;
  const uint32_t evaluee = Table<TXiEvaluation>().TCustomXi::Creer(&evaluation);

  // Forcing covers both grades and evaluations, as the old group has a teaching service and an
  // evaluation that names it.
  FGroupes->SupprimerLeNomDeLAncienGroupe(
      ancien, TypesForcageDonneesBloquantesSR{FDBSR_Notes, FDBSR_Evaluations});

  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(ancien));
  ASSERT_TRUE(table.ArticleExiste(ancienService));
  // The service keeps its row number and changes group, so the handover moves the row itself
  // instead of making a copy.
  EXPECT_EQ(table.Donnees(ancienService).NumeroGroupe, courant);
  // The expected classes are sorted like the result, since nothing here fixes which of the two has
  // the lower number.
  std::vector<uint32_t> attendues{FClasse, troisieme};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(partiesDe(ancienService), attendues) << "none left in 6B, one made in 6C";
  // The current group's own service must come out with the same two classes, neither losing a part
  // nor gaining one from the handover.
  EXPECT_EQ(partiesDe(courantService), attendues);
  EXPECT_TRUE(table.ListerServicesDeGroupe(ancien, true).empty());
  ASSERT_TRUE(Table<TXiEvaluation>().ArticleExiste(evaluee));
  EXPECT_EQ(Table<TXiEvaluation>().Donnees(evaluee).NumeroRessource, courant);
}

// Its name alone going, a course it is the only resource of cannot lose it: the whole deletion
// is rolled back.
TEST_F(SuppressionGroupesBase, AFailureOnTheWayRollsTheDeletionBack) {
  const uint32_t latin = Groupe("Latin");
  const uint32_t cours = Cours({{TypeGenreRessource::Groupe, latin}});
  // This course could lose the group, as it would still have FAutreClasse. It shows that a change
  // which is possible by itself is not kept when another course makes the deletion fail.
  const uint32_t partage =
      Cours({{TypeGenreRessource::Groupe, latin}, {TypeGenreRessource::Classe, FAutreClasse}});
  const uint32_t marque = Marque(latin);
  VerrouillerSemaines(3, 5);
  const TypeDomaine verrou = SemainesVerrouillees();
  // EXPECT_THROW also accepts types derived from EResultat, so the test does not depend on the
  // exact error raised.
  EXPECT_THROW(FGroupes->SupprimerLeNomDuGroupe(latin, {}), EResultat);
  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(latin));
  EXPECT_NE(Relation(cours, TypeGenreRessource::Groupe, latin), 0u);
  EXPECT_NE(Relation(partage, TypeGenreRessource::Groupe, latin), 0u) << "rolled back";
  EXPECT_FALSE(Table<TXiRelationGroupeComposante>().RelationsDeGroupe(latin).empty());
  EXPECT_TRUE(Table<TXiModificationRessource>().ArticleExiste(marque));
  // The lock must be the same after a failed deletion as after a successful one.
  EXPECT_EQ(SemainesVerrouillees(), verrou);
}

TEST_F(SuppressionGroupesBase, ARefusedReturnOfTheLockedWeeksFailsTheDeletionAndRollsItBack) {
  const uint32_t latin = Groupe("Latin");
  const uint32_t seul = Cours({{TypeGenreRessource::Groupe, latin}});
  const uint32_t partage =
      Cours({{TypeGenreRessource::Groupe, latin}, {TypeGenreRessource::Classe, FAutreClasse}});
  VerrouillerSemaines(3, 5);
  // Installed after the weeks are locked, so that the locking itself goes through the ordinary
  // configuration and the refusal concerns the deletion alone.
  const auto configuration = essai::ConfigurationRefusantLeRetour(*FLocale, *FBase);

  EXPECT_THROW(FGroupes->Supprimer(latin, {}, {}), EOperationNonApplicable);

  // Shows that the deletion got as far as writing to the configuration. Without it, an exception
  // raised before any work would satisfy the remaining checks.
  ASSERT_FALSE(configuration->Ecrits.empty()) << "the weeks were lifted";
  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(latin));
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(seul));
  EXPECT_NE(Relation(partage, TypeGenreRessource::Groupe, latin), 0u);
}

// Grec has a homework and nothing is forced, so it is refused while Latin goes. With
// OOT_ContinuerSiErreur the refusal does not stop the array: one success is counted and Grec is
// listed as the failed row.
TEST_F(SuppressionGroupesBase, TheArrayFormsCountEachGroupDeleted) {
  const uint32_t latin = Groupe("Latin"), grec = Groupe("Grec");
  Devoir(grec);
  const TRef<IResultat> resultat =
      FGroupes->SupprimerTableau({latin, grec}, {}, {}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Table<TXiGroupe>().ArticleExiste(latin));
  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(grec));
  // The call returns the general result type, and the counts are on the derived one. The raw
  // pointer stays valid because resultat holds the object until the test ends.
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreSucces(), 1);
  EXPECT_EQ(partiel->ArticlesEnErreur(), std::vector<uint32_t>{grec});
}

// One row of the parameterized test: two inputs followed by the expected outcome. The initializers
// below fill the fields by position, so the order of the fields matters.
struct TCasGroupeDuService {
  const char* Nom;
  bool ParRepartition;
  // Passed as the second argument when the teaching service is deleted.
  bool SuppressionAutorisee;
  bool GroupeSupprime;
};

// A group service deleted: the group the distribution made goes with it only when the caller
// allows it; a group made by hand, or one another service still names, stays.
class SuppressionServiceGroupeBase : public SuppressionGroupesBase,
                                     public testing::WithParamInterface<TCasGroupeDuService> {
 protected:
  // Takes a copy of the stored group, sets the flag and writes the row back. The flag is written
  // for false as well as true, so the test does not depend on what the group service puts there.
  uint32_t GroupeDistribue(bool AParRepartition) {
    const uint32_t groupe = Groupe("Latin");
    TypeGroupe ligne = Table<TXiGroupe>().Donnees(groupe);
    ligne.CreeParRepartition = AParRepartition;
    Table<TXiGroupe>().Modifier(groupe, ligne);
    return groupe;
  }
};

TEST_P(SuppressionServiceGroupeBase, TheGroupGoesOnlyWhenMadeByTheDistributionAndAllowed) {
  const TCasGroupeDuService& cas = GetParam();
  const uint32_t groupe = GroupeDistribue(cas.ParRepartition);
  // This is the sole service naming the group, so the two flags of the case decide whether the
  // group stays.
  const uint32_t service = ServiceDuGroupe(groupe);

  FLocale->GetProxyParInterface<IServiceService>()->Supprimer(service, cas.SuppressionAutorisee);

  // The service goes in all the cases; what varies is the fate of its group.
  EXPECT_FALSE(Table<TXiService>().ArticleExiste(service));
  // The field says whether the group was deleted, hence the negation of ArticleExiste.
  EXPECT_EQ(!Table<TXiGroupe>().ArticleExiste(groupe), cas.GroupeSupprime);
}

// Both flags true is the one case where the group goes. The other two cases each turn one flag
// off, so each condition is shown to be needed.
INSTANTIATE_TEST_SUITE_P(Cas, SuppressionServiceGroupeBase,
                         testing::Values(TCasGroupeDuService{"DistribueAutorise", true, true, true},
                                         TCasGroupeDuService{"DistribueNonAutorise", true, false,
                                                             false},
                                         TCasGroupeDuService{"ManuelAutorise", false, true, false}),
                         [](const testing::TestParamInfo<TCasGroupeDuService>& AInfo) {
                           // GoogleTest adds this text to the test's name, so it must be unique
                           // and made of letters, digits or underscores, without spaces.
                           return std::string(AInfo.param.Nom);
                         });

// The group is made by the distribution and its deletion is allowed, the combination that removes
// it in the cases above. The second service is the one difference, so it is what keeps the group.
// As a TEST_F this has no parameter and must not call GetParam.
TEST_F(SuppressionServiceGroupeBase, AGroupAnotherServiceNamesStays) {
  const uint32_t groupe = GroupeDistribue(true);
  const uint32_t premier = ServiceDuGroupe(groupe);
  const uint32_t second = ServiceDuGroupe(groupe);

  FLocale->GetProxyParInterface<IServiceService>()->Supprimer(premier, true);

  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(groupe));
  EXPECT_TRUE(Table<TXiService>().ArticleExiste(second));
}

}  // namespace
}  // namespace calvane
