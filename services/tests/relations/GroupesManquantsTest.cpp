// The missing groups of courses, through the real course and group services of a stored test
// base: one table of courses (two classes, an existing group, two teachers, a council, one
// class), the locks given back, and the fictitious services of the course cache in simulation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/relations/UtilitaireMrv_ImportExport.h"
#include "services/relations/UtilitaireMrv_ServicesNotationsInactifs.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/cours/VerrousCoursEssai.h"
#include "services/tests/structure/GroupesEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Prepares courses with chosen teachers, classes and status, has the missing groups generated, and
// reads back the resources and groups in the tables. The services of courses run on the test base,
// while two substitutes placed behind proxies record what is asked of the locks and the
// configuration. The last two tests go through the cache of fictitious services instead: it
// describes the group a course would get and has to leave the tables unchanged.
class GroupesManquants : public essai::TGroupesEssai {
 protected:
  GroupesManquants() {
    TBaseXi& base = *FEssai.FBase;
    CreerCompteursVerrouillagesMorvex(base);
    TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FImage.Ruz, base);
    // The substitute is registered under its interface through a local proxy, so the code under
    // test finds it in the list. The fixture keeps the same object in FSubstitut and can read its
    // lock count afterwards.
    TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
    proxy->SetImplementation(FSubstitut);
    FListe.SetProxy(IServiceSubstitut::IID, proxy);
    TSetupBaseXi::SetServices(base, &FListe);
    TRef<IProxyServiceInvocable> configuration =
        Creer<TProxyServiceLocal>(IServiceParametresConfiguration::IID);
    // The same arrangement for the configuration: the values written through the interface are
    // collected in FConfiguration->Ecrits in the order they arrive.
    configuration->SetImplementation(FConfiguration);
    FListe.SetProxy(IServiceParametresConfiguration::IID, configuration);
    // A second class beside FClasse, which comes from the base fixture; a course needs both to be
    // a candidate for a group.
    FClasseB = FEssai.NouvelleClasse("6B");
    FProf = essai::NouveauProfesseurCours(FEssai, "Martin");
    FAutreProf = essai::NouveauProfesseurCours(FEssai, "Durand");
    FMatiere = FEssai.NouvelleMatiere("MATHS");
  }

  uint32_t Cours(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                 TypeStatutCours AStatut = EnseignementNormal) {
    // The counter gives the successive courses of a test the values 10, 11, 12 and so on, so no
    // two are created with the same one.
    const uint32_t cours = essai::NouveauCoursSimple(FEssai, 10 + FRang++, ARessources, AStatut);
    // The helper does not take a subject, so the course is read back, given one and saved. All
    // courses of a test share FMatiere.
    TypeCours article = FEssai.Table<TXiCours>().Donnees(cours);
    article.NumeroMatiere = FMatiere;
    FEssai.Table<TXiCours>().Modifier(cours, article);
    return cours;
  }
  // Asks over the full domain, so a resource is found whatever weeks it covers. The answer is
  // indexed by kind of resource.
  TypeEnsemblesRessources Ressources(uint32_t ACours) {
    return FEssai.Table<TXiRelationCoursRessource>().RessourcesDeCoursParGenre(
        ACours, TypeDomaine::Plein());
  }
  // The classes of the one group of the course; empty when it has none or several.
  std::vector<uint32_t> ClassesDuGroupe(uint32_t ACours) {
    const TypeEnsemblesRessources ressources = Ressources(ACours);
    // The check has to come before GetVal(0), which needs at least one group. An empty result also
    // makes a wrong number of groups fail the comparison in the test.
    if (ressources[TypeGenreRessource::Groupe].Count() != 1) return {};
    return Composantes().ClassesComposantesDeGroupe(
        ressources[TypeGenreRessource::Groupe].GetVal(0));
  }

  // Both substitutes are created by their initialisers, so they already exist when the
  // constructor's body hands them to the proxies. FConfiguration needs the base, which the base
  // fixture has built by then.
  TRef<essai::TSubstitutVerrouEssai> FSubstitut = Creer<essai::TSubstitutVerrouEssai>();
  TRef<essai::TConfigurationEssai> FConfiguration =
      Creer<essai::TConfigurationEssai>(*FEssai.FBase);
  uint32_t FClasseB = 0;
  uint32_t FProf = 0;
  uint32_t FAutreProf = 0;
  uint32_t FMatiere = 0;
  uint32_t FRang = 0;
};

TEST_F(GroupesManquants, OnlyACourseOfSeveralClassesAndOneTeacherGetsAGroup) {
  // The one candidate: two classes and one teacher. The three courses that follow each change one
  // thing: a second teacher, the status of a council, a single class.
  const uint32_t deuxClasses = Cours({{Professeur, FProf}, {Classe, FClasse}, {Classe, FClasseB}});
  const uint32_t deuxProfs =
      Cours({{Professeur, FProf}, {Professeur, FAutreProf}, {Classe, FClasse}, {Classe, FClasseB}});
  const uint32_t conseil =
      Cours({{Professeur, FProf}, {Classe, FClasse}, {Classe, FClasseB}}, ConseilDeClasse);
  const uint32_t uneClasse = Cours({{Professeur, FProf}, {Classe, FClasse}});
  // The count is taken after the courses are prepared, so the difference below can come only from
  // the generation.
  const int32_t groupesAvant = Table().NombreArticles();

  std::vector<uint32_t> groupes;
  // Five numbers go in, the last of them naming no course. It is passed over without an exception
  // and does not stop the others.
  GenererGroupesManquants(*FEssai.FBase, {deuxClasses, deuxProfs, conseil, uneClasse, 9999},
                          groupes);

  // Stops the test before groupes[0] is read if the list is empty.
  ASSERT_EQ(groupes.size(), 1u);
  EXPECT_EQ(Table().NombreArticles(), groupesAvant + 1);
  // A group made by the generation carries this mark.
  EXPECT_TRUE(Table().Donnees(groupes[0]).CreeParRepartition);
  EXPECT_EQ(ClassesDuGroupe(deuxClasses), (std::vector<uint32_t>{FClasse, FClasseB}));
  // The courses that were turned down keep their resources as they were: no group was attached to
  // them.
  for (const uint32_t cours : {deuxProfs, conseil, uneClasse})
    EXPECT_EQ(Ressources(cours)[TypeGenreRessource::Groupe].Count(), 0) << cours;
  // Every lock taken during the generation has been released, including for the courses that got
  // no group.
  EXPECT_EQ(FSubstitut->Verrous, 0);
}

TEST_F(GroupesManquants, AnExistingGroupOfTheSameClassesIsReused) {
  const uint32_t existant = Groupe("6AB");
  // The existing group gets exactly the two classes of the course below; this match is what makes
  // it reusable.
  for (const uint32_t classe : {FClasse, FClasseB})
    Composantes().Creer(TypeRelationGroupeComposante{0, existant, classe, Classe});
  const uint32_t cours = Cours({{Professeur, FProf}, {Classe, FClasse}, {Classe, FClasseB}});
  std::vector<uint32_t> groupes;
  GenererGroupesManquants(*FEssai.FBase, {cours}, groupes);
  // The output list names the group used for the course, whether new or reused, so a caller cannot
  // take its size as the number of groups created.
  EXPECT_EQ(groupes, (std::vector<uint32_t>{existant}));
  EXPECT_EQ(Ressources(cours)[TypeGenreRessource::Groupe].Items(),
            (std::vector<uint32_t>{existant}));
}

TEST_F(GroupesManquants, TheLockedWeeksAreLiftedThenGivenBack) {
  const TypeDomaine verrou = essai::SemainesBaseXiMrv(3, 5);
  // Set directly in the parameters of the base, not through the configuration service, so this
  // first write does not appear in Ecrits.
  ParametresDeBase<TParametresConfiguration>(*FEssai.FBase).SetDomaineVerrouSemaines(verrou);
  const uint32_t cours = Cours({{Professeur, FProf}, {Classe, FClasse}, {Classe, FClasseB}});
  std::vector<uint32_t> groupes;
  GenererGroupesManquants(*FEssai.FBase, {cours}, groupes);
  // Two writes in this order: an empty domain, which lifts the lock, then weeks 3 to 5 as they
  // were. With the second missing, the weeks would stay open after the generation.
  EXPECT_EQ(FConfiguration->Ecrits, (std::vector<TypeDomaine>{TypeDomaine(), verrou}));
  EXPECT_EQ(FSubstitut->Verrous, 0);
}

TEST_F(GroupesManquants, ASimulatedGenerationNamesTheGroupItWouldCreateAndChangesNothing) {
  const uint32_t cours = Cours({{Professeur, FProf}, {Classe, FClasse}, {Classe, FClasseB}});
  // Groups and course resources are both counted, since a generation would add a group and also
  // change what is attached to the course.
  const int32_t groupesAvant = Table().NombreArticles();
  const int32_t liensAvant = FEssai.Table<TXiRelationCoursRessource>().NombreArticles();
  TCacheCoursPourServicesInactifs cache(*FEssai.FBase, true, true, true, true);
  TDictionnaireInfosCours infos;
  cache.GetInfosCoursDeCours({cours}, infos);

  // The two assertions guard the at() calls that follow: the course must be in the dictionary and
  // have exactly one service.
  ASSERT_EQ(infos.count(cours), 1u);
  ASSERT_EQ(infos.at(cours)->size(), 1u);
  const TypeInfosServiceFictif& service = infos.at(cours)->at(0);
  // Number 0 together with a name marks a group that does not exist yet. A group already in the
  // table is described the other way round, by its number and an empty name.
  EXPECT_EQ(service.NumeroGroupe, 0u);
  EXPECT_FALSE(service.NomGroupeFictif.empty());
  // With several classes the single class field stays 0 and the set Classes holds them both.
  EXPECT_EQ(service.NumeroClasse, 0u);
  EXPECT_TRUE(service.Classes.IsEqual({FClasse, FClasseB}));
  EXPECT_EQ(Table().NombreArticles(), groupesAvant);
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().NombreArticles(), liensAvant);
  EXPECT_EQ(Ressources(cours)[TypeGenreRessource::Groupe].Count(), 0);
}

TEST_F(GroupesManquants, ASimulationFindingARealGroupNamesItByNumber) {
  const uint32_t existant = Groupe("6AB");
  // The same composition as the course below, so the simulation finds this group and has none to
  // invent.
  for (const uint32_t classe : {FClasse, FClasseB})
    Composantes().Creer(TypeRelationGroupeComposante{0, existant, classe, Classe});
  const uint32_t cours = Cours({{Professeur, FProf}, {Classe, FClasse}, {Classe, FClasseB}});
  TCacheCoursPourServicesInactifs cache(*FEssai.FBase, true, true, true, true);
  TDictionnaireInfosCours infos;
  cache.GetInfosCoursDeCours({cours}, infos);
  ASSERT_EQ(infos.count(cours), 1u);
  const TypeInfosServiceFictif& service = infos.at(cours)->at(0);
  // The number is the one in the table, which a caller can use directly; the fictitious name stays
  // empty because nothing has to be created.
  EXPECT_EQ(service.NumeroGroupe, existant);
  EXPECT_TRUE(service.NomGroupeFictif.empty());
  EXPECT_EQ(Ressources(cours)[TypeGenreRessource::Groupe].Count(), 0) << "rolled back";
}

}  // namespace
}  // namespace calvane
