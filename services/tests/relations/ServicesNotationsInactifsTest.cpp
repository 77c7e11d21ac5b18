// The fictitious grading services of courses: one table of courses (one class, two classes, a
// group over two classes, an uncovered part, a fortnightly course, a father), the selections,
// the cache's life through the base's table events, and the test of a service's group deletion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/relations/UtilitaireMrv_ServicesNotationsInactifs.h"
#include "services/tests/cours/ProfesseurEssai.h"

namespace calvane {
namespace {

// Checks which courses yield a fictitious grading service, for which class or group, and when the
// cache computes them again. A small school gives a grid, one subject, one teacher and two
// classes, and builds courses and groups on demand. Results come back in a dictionary keyed by
// course number, in which a course without a service has no entry. Changing a table does not
// refresh the cache by itself, so the tests send the table events themselves and count
// computations around them. The last cases ask whether a service's group may be deleted with it.
class TEcoleServicesFictifs {
 public:
  // Lessons of one place of 55 minutes.
  TEcoleServicesFictifs() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.DureeSequence = TypeDuree::Minutes(55);
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(Base()).InitialiserDepuis(grille);
    FMatiere = FEssai.NouvelleMatiere("MATHS");
    FProf = essai::NouveauProfesseurCours(FEssai, "Martin");
    FClasseA = FEssai.NouvelleClasse("6A");
    FClasseB = FEssai.NouvelleClasse("6B");
  }

  // The row is created first, then read back to set its period and a duration of one place, which
  // the grid makes 55 minutes. The teacher is linked to each course, so an empty resource list
  // still gives a course with a teacher but no class.
  uint32_t Cours(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                 TypeGenrePeriode APeriode = SemaineAB) {
    const uint32_t cours = FEssai.NouveauCours(10, essai::SemainesBaseXiMrv(1, 40), FMatiere);
    TypeCours article = FEssai.Table<TXiCours>().Donnees(cours);
    article.Periode = APeriode;
    article.Duree = 1;
    FEssai.Table<TXiCours>().Modifier(cours, article);
    FEssai.Lien(cours, Professeur, FProf);
    for (const auto& [genre, numero] : ARessources) FEssai.Lien(cours, genre, numero);
    return cours;
  }
  uint32_t Groupe(const std::string& ANom,
                  std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> AComposantes,
                  bool AParRepartition = false) {
    auto& groupes = FEssai.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomZAV = ANom;
    groupe.NomCALVANE = ANom;
    groupe.CreeParRepartition = AParRepartition;
    const uint32_t numero = groupes.Creer(groupe);
    auto& compositions = FEssai.Table<TXiRelationGroupeComposante>();
    // The pair gives the kind first and the number second, while the composition row takes the
    // number before the kind.
    for (const auto& [genre, composante] : AComposantes)
      compositions.Creer(TypeRelationGroupeComposante{0, numero, composante, genre});
    return numero;
  }
  TBaseXi& Base() { return *FEssai.FBase; }
  // What the stored base announces after a change of one of its rows.
  template <class X>
  void Annoncer(TypeOperation AOperation, uint32_t ANumero) {
    std::any rien;
    Base().Publisher().NotifierTable(&FEssai.Table<X>(), AOperation, rien, ANumero);
  }

  essai::TBaseXiMrvEssai FEssai;
  uint32_t FMatiere = 0;
  uint32_t FProf = 0;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
};

// What one course of the table should give: no service, or one service of a class or a group.
struct TCasCours {
  const char* Nom;
  // At 0 the course must be absent from the dictionary, and the remaining fields are not looked
  // at.
  int32_t Services;
  // A service has either a group or a class, never both: the other number must be 0.
  bool DeGroupe;
  // Size of the service's class list: 2 for the group over 6A and 6B, but 0 for a service of a
  // single class, which is held in NumeroClasse instead.
  int32_t Classes;
  // Whole minutes taught, compared as a fraction of a day: 55 / 1440 is about 0.0382. The
  // fortnightly course gives half of 55, which is 27.5, and is expected as 27.
  double Minutes;
};

class ServicesFictifsDeCours : public testing::TestWithParam<TCasCours> {
 protected:
  // Matches the case by its name; a name that none of the tests recognises falls through to the
  // last course, the father. A new case therefore needs its own branch here.
  uint32_t CoursDuCas(const std::string& ANom) {
    if (ANom == "UneClasse") return FEcole.Cours({{Classe, FEcole.FClasseA}});
    if (ANom == "DeuxClassesSansGroupe")
      return FEcole.Cours({{Classe, FEcole.FClasseA}, {Classe, FEcole.FClasseB}});
    if (ANom == "GroupeSurDeuxClasses") {
      const uint32_t groupe =
          FEcole.Groupe("G1", {{Classe, FEcole.FClasseA}, {Classe, FEcole.FClasseB}});
      // The course holds both classes and the group that covers them. Without the group, the same
      // two classes give no service at all, as the case before shows.
      return FEcole.Cours({{Classe, FEcole.FClasseA}, {Classe, FEcole.FClasseB}, {Groupe, groupe}});
    }
    if (ANom == "PartieNonCouverte")
      return FEcole.Cours({{PartieDivision, FEcole.FEssai.NouvellePartie(FEcole.FClasseA, "P1")}});
    if (ANom == "QuinzaineDe55Minutes") return FEcole.Cours({{Classe, FEcole.FClasseA}}, SemaineA);
    // A father course never has an entry.
    const uint32_t cours = FEcole.Cours({{Classe, FEcole.FClasseA}});
    TypeCours article = FEcole.FEssai.Table<TXiCours>().Donnees(cours);
    article.Parente = CoursPere;
    FEcole.FEssai.Table<TXiCours>().Modifier(cours, article);
    return cours;
  }

  TEcoleServicesFictifs FEcole;
};

TEST_P(ServicesFictifsDeCours, OneServicePerPieceOfOneClassOrOneGroup) {
  const TCasCours& cas = GetParam();
  const uint32_t cours = CoursDuCas(cas.Nom);
  TCacheCoursPourServicesInactifs cache(FEcole.Base(), false, false, false, true);
  TDictionnaireInfosCours infos;
  // Besides the real course it asks for 0 and 9999, which must leave no entry: the size checked
  // below is 1, not 3.
  cache.GetInfosCoursDeCours({cours, 0, 9999}, infos);
  if (cas.Services == 0) {
    EXPECT_TRUE(infos.empty());
    return;
  }
  // Must hold before the entry is read, since at() throws when the course has no entry.
  ASSERT_EQ(infos.size(), 1u);
  const TListeInfosServicesFictifs& liste = *infos.at(cours);
  ASSERT_EQ(static_cast<int32_t>(liste.size()), cas.Services);
  const TypeInfosServiceFictif& service = liste[0];
  EXPECT_EQ(service.NumeroMatiere, FEcole.FMatiere);
  EXPECT_TRUE(service.Professeurs.IsEqual({FEcole.FProf}));
  EXPECT_EQ(service.Domaine, TypeDomaine::Plein());
  EXPECT_EQ(service.NumeroGroupe != 0, cas.DeGroupe);
  EXPECT_EQ(service.NumeroClasse != 0, !cas.DeGroupe);
  EXPECT_EQ(service.Classes.Count(), cas.Classes);
  if (cas.DeGroupe) {
    EXPECT_EQ(service.NomGroupeFictif, "G1");
    EXPECT_EQ(service.RangGroupeFictif, 1u);
    EXPECT_TRUE(service.ComposantesClasseDuGroupe.IsEqual({FEcole.FClasseA, FEcole.FClasseB}));
  }
  // The tolerance is in days and far below half a minute (about 0.00035), so 27 and 27.5 minutes
  // cannot be confused.
  EXPECT_NEAR(static_cast<double>(service.HeuresEnseignees), cas.Minutes / 1440, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cours, ServicesFictifsDeCours,
                         testing::Values(TCasCours{"UneClasse", 1, false, 0, 55},
                                         TCasCours{"DeuxClassesSansGroupe", 0, false, 0, 0},
                                         TCasCours{"GroupeSurDeuxClasses", 1, true, 2, 55},
                                         TCasCours{"PartieNonCouverte", 0, false, 0, 0},
                                         TCasCours{"QuinzaineDe55Minutes", 1, false, 0, 27},
                                         TCasCours{"CoursPere", 0, false, 0, 0}),
                         [](const testing::TestParamInfo<TCasCours>& AInfo) {
                           return AInfo.param.Nom;
                         });

class SelectionServicesFictifs : public testing::Test {
 protected:
  TEcoleServicesFictifs FEcole;
};

TEST_F(SelectionServicesFictifs, AnEmptyOrUnhandledSelectionEmptiesTheCallersDictionary) {
  FEcole.Cours({{Classe, FEcole.FClasseA}});
  TCacheCoursPourServicesInactifs cache(FEcole.Base(), false, false, false, true);
  const struct {
    TypeGenreRessourceEx Genre;
    std::vector<uint32_t> Selection;
  } cas[] = {{ProfesseurEx, {}}, {InvalideEx, {FEcole.FProf}}, {GroupeEx, {FEcole.FProf}}};
  for (const auto& [genre, selection] : cas) {
    TDictionnaireInfosCours infos;
    // Put there beforehand so that the test can tell a dictionary that was emptied from one that
    // was merely never filled.
    infos[77] = std::make_unique<TListeInfosServicesFictifs>(1);
    cache.GetInfosCoursDeSelection(genre, selection, infos);
    EXPECT_TRUE(infos.empty()) << static_cast<int>(genre);
  }
}

TEST_F(SelectionServicesFictifs, TeachersClassesAndSubjectsReachTheirCourses) {
  const uint32_t deA = FEcole.Cours({{Classe, FEcole.FClasseA}});
  const uint32_t deB = FEcole.Cours({{Classe, FEcole.FClasseB}});
  TCacheCoursPourServicesInactifs cache(FEcole.Base(), false, false, false, true);
  // Gives the course numbers in the dictionary's own order, so the comparisons below depend on
  // that order as well as on the content.
  const auto cles = [](const TDictionnaireInfosCours& AInfos) {
    std::vector<uint32_t> cours;
    for (const auto& [numero, liste] : AInfos) cours.push_back(numero);
    return cours;
  };
  TDictionnaireInfosCours infos;
  cache.GetInfosCoursDeSelection(ProfesseurEx, {FEcole.FProf}, infos);
  EXPECT_EQ(cles(infos), (std::vector<uint32_t>{deA, deB}));
  // The same dictionary is reused: course A, found by the call before, must be gone, because each
  // call replaces the content instead of adding to it.
  cache.GetInfosCoursDeSelection(ClasseEx, {FEcole.FClasseB}, infos);
  EXPECT_EQ(cles(infos), (std::vector<uint32_t>{deB}));
  cache.GetInfosCoursDeSelection(MatiereEx, {FEcole.FMatiere}, infos);
  EXPECT_EQ(cles(infos), (std::vector<uint32_t>{deA, deB}));
  // An unplaced course is no course of a subject.
  TypeCours article = FEcole.FEssai.Table<TXiCours>().Donnees(deB);
  // No event is announced for this change: this object was made without the cache, so the next
  // call reads the table again.
  article.Etat = APoser;
  FEcole.FEssai.Table<TXiCours>().Modifier(deB, article);
  cache.GetInfosCoursDeSelection(MatiereEx, {FEcole.FMatiere}, infos);
  EXPECT_EQ(cles(infos), (std::vector<uint32_t>{deA}));
}

TEST_F(SelectionServicesFictifs, WithTheCacheACourseIsComputedOnceUntilItOrALinkChanges) {
  const uint32_t cours = FEcole.Cours({{Classe, FEcole.FClasseA}});
  const uint32_t autre = FEcole.Cours({{Classe, FEcole.FClasseB}});
  // With its first two flags set, the object keeps what it computes and subscribes to the base's
  // events. Clearing the first one alone is enough to lose both, as a later test shows.
  TCacheCoursPourServicesInactifs cache(FEcole.Base(), true, true, false, true);
  ASSERT_TRUE(cache.EstAbonne());
  TDictionnaireInfosCours infos;
  cache.GetInfosCoursDeCours({cours, autre}, infos);
  EXPECT_EQ(cache.NombreCalculs(), 2);
  cache.GetInfosCoursDeCours({cours, autre}, infos);
  EXPECT_EQ(cache.NombreCalculs(), 2) << "answered from the cache";
  ASSERT_EQ(infos.size(), 2u);

  // A second class makes the course one of no service, once recomputed.
  FEcole.Annoncer<TXiRelationCoursRessource>(cNotifApresCreation,
                                             FEcole.FEssai.Lien(cours, Classe, FEcole.FClasseB));
  // Only the course whose link was announced is computed again, which takes the count from 2 to 3;
  // the other is answered from the cache.
  cache.GetInfosCoursDeCours({cours, autre}, infos);
  EXPECT_EQ(cache.NombreCalculs(), 3);
  // A course that no longer yields a service loses its entry rather than keeping an empty list.
  EXPECT_EQ(infos.count(cours), 0u);
  EXPECT_EQ(infos.count(autre), 1u);

  TypeCours article = FEcole.FEssai.Table<TXiCours>().Donnees(autre);
  article.Periode = SemaineA;
  // The stored row now says fortnightly, but the cached answer still stands: the count stays at 3
  // until a modification is announced.
  FEcole.FEssai.Table<TXiCours>().Modifier(autre, article);
  // A creation of a course is no reason to recompute it.
  FEcole.Annoncer<TXiCours>(cNotifApresCreation, autre);
  cache.GetInfosCoursDeCours({autre}, infos);
  EXPECT_EQ(cache.NombreCalculs(), 3);
  FEcole.Annoncer<TXiCours>(cNotifApresModification, autre);
  cache.GetInfosCoursDeCours({autre}, infos);
  EXPECT_EQ(cache.NombreCalculs(), 4);
  // The hours come from the new period, which shows that the fourth computation read the changed
  // row.
  EXPECT_NEAR(static_cast<double>(infos.at(autre)->at(0).HeuresEnseignees), 27.0 / 1440, 1e-9);
}

TEST_F(SelectionServicesFictifs, ALinkMovedToAnotherCourseRecomputesBothCourses) {
  // Starts with no resource but the teacher, so that its only class link is the one made next,
  // whose number is needed to move it.
  const uint32_t quitte = FEcole.Cours({});
  const uint32_t lien = FEcole.FEssai.Lien(quitte, Classe, FEcole.FClasseA);
  const uint32_t rejoint = FEcole.Cours({{Classe, FEcole.FClasseB}});
  TCacheCoursPourServicesInactifs cache(FEcole.Base(), true, true, false, true);
  TDictionnaireInfosCours infos;
  cache.GetInfosCoursDeCours({quitte, rejoint}, infos);
  ASSERT_EQ(infos.size(), 2u);

  // The class moves: the course it leaves keeps no class, the one it joins holds two.
  auto& liens = FEcole.FEssai.Table<TXiRelationCoursRessource>();
  // Sent before the row changes, while the link still names the course being left. After the
  // change the row names only the course joined, and the other one would keep its old entry in the
  // cache.
  FEcole.Annoncer<TXiRelationCoursRessource>(cNotifAvantModification, lien);
  TypeRelationCoursRessource relation = liens.Donnees(lien);
  relation.NumeroCours = rejoint;
  liens.Modifier(lien, relation);
  FEcole.Annoncer<TXiRelationCoursRessource>(cNotifApresModification, lien);
  cache.GetInfosCoursDeCours({quitte, rejoint}, infos);
  // Two computations at first, then one more for each of the two courses: 2 + 2 = 4.
  EXPECT_EQ(cache.NombreCalculs(), 4);
  EXPECT_TRUE(infos.empty()) << "neither course is one of a single class any more";
}

TEST_F(SelectionServicesFictifs, WithoutTheCacheEveryCallRecomputesAndNothingIsSubscribed) {
  const uint32_t cours = FEcole.Cours({{Classe, FEcole.FClasseA}});
  // The teaching services' caller: no simulation, so neither cache nor subscription.
  TCacheCoursPourServicesInactifs cache(FEcole.Base(), false, true, false, true);
  EXPECT_FALSE(cache.EstAbonne());
  TDictionnaireInfosCours infos;
  cache.GetInfosCoursDeCours({cours}, infos);
  cache.GetInfosCoursDeCours({cours}, infos);
  // The same course asked for twice counts 2; with the cache the count would be 1.
  EXPECT_EQ(cache.NombreCalculs(), 2);
  EXPECT_EQ(infos.size(), 1u);
}

TEST_F(SelectionServicesFictifs, TheCallersListsAreCopiesOfTheCachedOnes) {
  const uint32_t cours = FEcole.Cours({{Classe, FEcole.FClasseA}});
  TCacheCoursPourServicesInactifs cache(FEcole.Base(), true, true, false, true);
  TDictionnaireInfosCours infos;
  cache.GetInfosCoursDeCours({cours}, infos);
  // Empties the caller's list only. If the dictionary shared its lists with the cache, this would
  // also spoil the answer to later calls.
  infos.at(cours)->clear();
  TDictionnaireInfosCours encore;
  cache.GetInfosCoursDeCours({cours}, encore);
  ASSERT_EQ(encore.at(cours)->size(), 1u);
}

// Whether a deleted service's group may go with it.
struct TCasGroupeSupprimable {
  const char* Nom;
  // Whether the group was created by distribution; a group that was not is kept.
  bool ParRepartition;
  // Gives the service a class as well as its group, which is enough to keep the group.
  bool AvecClasse;
  TypeGenreService Genre;
  // Stores a service row on the same group before the question is asked.
  bool AutreService;
  bool Eleve;
  // Whether other services are looked for at all; when false, one that uses the group does not
  // keep it.
  bool VerifierServices;
  bool Attendu;
};

class GroupeDuServiceSupprimable : public testing::TestWithParam<TCasGroupeSupprimable> {};

TEST_P(GroupeDuServiceSupprimable, OnlyADistributionGroupNothingElseHoldsGoes) {
  const TCasGroupeSupprimable& cas = GetParam();
  TEcoleServicesFictifs ecole;
  const uint32_t groupe =
      ecole.Groupe("G1", {{Classe, ecole.FClasseA}, {Classe, ecole.FClasseB}}, cas.ParRepartition);
  // The group is used by a course and has two class compositions in each case, so a positive
  // answer shows that neither of these keeps it.
  const uint32_t cours = ecole.Cours({{Groupe, groupe}});
  (void)cours;
  auto& services = ecole.FEssai.Table<TXiService>();
  TypeService service = services.NouvelArticle();
  service.GenreService = cas.Genre;
  service.NumeroMatiere = ecole.FMatiere;
  service.NumeroProfesseur = ecole.FProf;
  service.NumeroGroupe = groupe;
  if (cas.AvecClasse) service.NumeroClasse = ecole.FClasseA;
  if (cas.AutreService) services.Creer(service);
  // A single pupil in the group is enough to keep it, even when the other services are not looked
  // at.
  if (cas.Eleve) ecole.FEssai.Membre(ecole.FEssai.NouvelEleve("Durand"), Groupe, groupe);
  EXPECT_EQ(TUtilitaireServicesInactifs::LeGroupeDuServicePeutEtreSupprime(ecole.Base(), service,
                                                                           cas.VerifierServices),
            cas.Attendu);
}

// Each case departs from the first in one field, except AutreServiceVerifie, which sets two:
// another service exists and is looked for. Its neighbours set one of the two each and both allow
// the deletion, so it takes the pair to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Services, GroupeDuServiceSupprimable,
    testing::Values(TCasGroupeSupprimable{"CoursEtCompositionsSeuls", true, false, GS_Matiere,
                                          false, false, false, true},
                    TCasGroupeSupprimable{"AutreServiceIgnore", true, false, GS_Matiere, true,
                                          false, false, true},
                    TCasGroupeSupprimable{"AutreServiceVerifie", true, false, GS_Matiere, true,
                                          false, true, false},
                    TCasGroupeSupprimable{"SansAutreServiceVerifie", true, false, GS_Matiere, false,
                                          false, true, true},
                    TCasGroupeSupprimable{"UnEleveDuGroupe", true, false, GS_Matiere, false, true,
                                          false, false},
                    TCasGroupeSupprimable{"GroupeDeLUtilisateur", false, false, GS_Matiere, false,
                                          false, false, false},
                    TCasGroupeSupprimable{"ClasseEtGroupe", true, true, GS_Matiere, false, false,
                                          false, false},
                    TCasGroupeSupprimable{"SousMatiere", true, false, GS_SousMatiere, false, false,
                                          false, false}),
    [](const testing::TestParamInfo<TCasGroupeSupprimable>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
