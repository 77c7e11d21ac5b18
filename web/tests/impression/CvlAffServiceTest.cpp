/*
 * Builds lists of services for classes, teachers or pupils and checks which lines they keep, what
 * they count and how they sort. Contexte sets the choice of assignments and the period, then
 * ConstruireAffichageServices fills the table of the current display record. CalculerValeursDeTri
 * works on the list already built and sets the values that the sort index follows. A change to the
 * data shows in the list only after another build, which is why several tests build twice or more.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/CacheAffichageServices.h"
#include "web/impression/CvlAffService.h"
#include "web/impression/TableAffCvl_AffichageService.h"

namespace calvane {
namespace {

// Martin (3A) and Durand (3B); the maths service of 3A with two sub-subject services; the French
// service of group G with its shares in 3A and 3B. Each test builds its display in its own record.
class CvlAffServiceTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // The services of the lines in the order of the sort index.
  std::vector<uint32_t> ServicesTries() {
    // The walk uses the table's own cursor, so it moves the current record; a test that depends on
    // that record has to save it first.
    std::vector<uint32_t> services;
    TXiAffichageService& table = *FInfos.TableAffichageService;
    auto& courant = table.Courant();
    for (bool ok = courant.AccederAuPremier(*table.IndexTri()); ok;
         ok = courant.Avancer(*table.IndexTri()))
      services.push_back(courant.Fenetre().NumeroService);
    return services;
  }
  // Gives the first line of the service, or null when the list has none. The pointer leads into
  // the table, so it is asked for again after each build instead of being kept.
  const TypeAffichageService* Ligne(uint32_t AService) {
    TXiAffichageService& table = *FInfos.TableAffichageService;
    for (uint32_t numero : table.ListeNumeros())
      if (table.Donnees(numero).NumeroService == AService) return &table.Donnees(numero);
    return nullptr;
  }
  // A service that is not in the list gets the list's size, which compares as after every listed
  // one. A test on order therefore needs to know that both services are present.
  static size_t Position(const std::vector<uint32_t>& AServices, uint32_t AService) {
    return static_cast<size_t>(std::find(AServices.begin(), AServices.end(), AService) -
                               AServices.begin());
  }

  TypeInfosAffichageService FInfos;
  // The build and sort functions find FInfos through this guard, not through an argument. It comes
  // after FInfos so that the record outlives it.
  TGardeInfosAffichageService FGarde{FInfos};
};

TEST(TableAffichageService, EqualSortValuesOrderByTheParentThenTheInformationLineFirst) {
  essai::TBaseNotationEssai base;
  auto possedee = CreerPossede<TXiAffichageService>(*base.FBase);
  TXiAffichageService& table = *possedee;
  const TypeAffichageService defaut = table.NouvelArticle();
  EXPECT_TRUE(defaut.Actif);
  EXPECT_TRUE(defaut.Visible);
  EXPECT_EQ(defaut.SeuilECTS, 0xFFFE);
  const struct {
    uint32_t Service;
    uint32_t RangMatiereDuPere;
    bool EstInfo;
    uint32_t RangClasse;
    bool Visible;
  } lignes[] = {{1, 2, false, 1, true},
                {2, 1, false, 2, true},
                {3, 1, true, 3, true},
                {4, 1, false, 1, true},
                {5, 0, true, 0, false}};
  for (const auto& un : lignes) {
    TypeAffichageService ligne = table.NouvelArticle();
    ligne.NumeroService = un.Service;
    ligne.RangMatiereDuPere = un.RangMatiereDuPere;
    ligne.EstInfo = un.EstInfo;
    ligne.RangClasse = un.RangClasse;
    ligne.Visible = un.Visible;
    // One sort text for all lines makes every comparison a tie, so only the flags and ranks can
    // decide the order.
    ligne.ChampDuTri = "Maths";
    table.Creer(ligne);
  }
  std::vector<uint32_t> ordre;
  auto& courant = table.Courant();
  for (bool ok = courant.AccederAuPremier(*table.IndexTri()); ok;
       ok = courant.Avancer(*table.IndexTri()))
    ordre.push_back(courant.Fenetre().NumeroService);
  // Parent's subject first, the information line before the others, then the own ranks; the
  // hidden line last.
  EXPECT_EQ(ordre, (std::vector<uint32_t>{3, 4, 2, 1, 5}));
}

TEST_F(CvlAffServiceTest, APupilListWithAFilterClassKeepsOnlyThatClasssServices) {
  Contexte(TousLesDevoirs, 0);
  const uint32_t eleves[] = {FEleve3A, FEleve3B};
  // The fourth argument is the filter class, with 0 for no filter; the last one drops services
  // that are inactive on the current period.
  ConstruireAffichageServices(*FBase, GL_Eleve, eleves, F3A, false);
  EXPECT_TRUE(FInfos.GroupeParClasse);
  EXPECT_NE(Ligne(FServiceT), nullptr);
  EXPECT_TRUE(Ligne(FServiceT)->EstInfo);
  // Durand's class share goes; a service of the filter class stays.
  EXPECT_EQ(Ligne(FPart3B), nullptr);
  for (uint32_t numero : FInfos.TableAffichageService->ListeNumeros()) {
    const uint32_t service = FInfos.TableAffichageService->Donnees(numero).NumeroService;
    EXPECT_NE(Table<TXiService>().GetClasse(service), F3B) << service;
  }
}

TEST_F(CvlAffServiceTest, AFilterClassKeepsAGroupHoldingOneOfItsPupilsAndDropsOneHoldingNone) {
  // The service is created with class 0, so its only tie to a class is the component of its group.
  // The filter has to go through that component to decide.
  const auto groupe = [this](const char* ANom, uint32_t AClasse) {
    TypeGroupe ligne = Table<TXiGroupe>().NouvelArticle();
    ligne.NomCALVANE = ANom;
    ligne.NomZAV = ANom;
    const uint32_t numero = Table<TXiGroupe>().Creer(ligne);
    Composante(numero, TypeGenreRessource::Classe, AClasse);
    return Service(GS_Matiere, FFrancais, Professeur(ANom), 0, numero, 0);
  };
  const uint32_t avecMartin = groupe("Atelier 3A", F3A);
  const uint32_t avecDurand = groupe("Atelier 3B", F3B);
  Contexte(TousLesDevoirs, 0);
  const uint32_t eleves[] = {FEleve3A, FEleve3B};
  // Without a filter both groups are listed, which shows that the later absence of the second one
  // comes from the filter alone.
  ConstruireAffichageServices(*FBase, GL_Eleve, eleves, 0, false);
  EXPECT_NE(Ligne(avecMartin), nullptr);
  EXPECT_NE(Ligne(avecDurand), nullptr);
  ConstruireAffichageServices(*FBase, GL_Eleve, eleves, F3A, false);
  EXPECT_NE(Ligne(avecMartin), nullptr);
  EXPECT_EQ(Ligne(avecDurand), nullptr);
  EXPECT_EQ(FInfos.NumeroClassePourFiltre, F3A);
}

// The lists of one generation share what they ask again (ranks, pupils of services and classes,
// the filter class's graded assessments): each reads as the same list built alone, under each
// pupil's own class and under each period.
TEST_F(CvlAffServiceTest, ListsSharingOneCacheReadAsTheSameListsBuiltAlone) {
  // The same helper as a group of one class, but with a list of classes, so that one service can
  // be shared by pupils of 3A and 3B.
  const auto groupe = [this](const char* ANom, std::initializer_list<uint32_t> AClasses) {
    TypeGroupe ligne = Table<TXiGroupe>().NouvelArticle();
    ligne.NomCALVANE = ligne.NomZAV = ANom;
    const uint32_t numero = Table<TXiGroupe>().Creer(ligne);
    for (uint32_t classe : AClasses) Composante(numero, TypeGenreRessource::Classe, classe);
    return Service(GS_Matiere, FFrancais, Professeur(ANom), 0, numero, 0);
  };
  const uint32_t commun = groupe("Atelier", {F3A, F3B});
  const uint32_t de3A = groupe("Atelier 3A", {F3A});
  const uint32_t premier = Devoir(commun, {.Principale = T(0)});
  const uint32_t second = Devoir(commun, {.Principale = T(1)});
  Note(premier, FEleve3A, N(12));
  Note(premier, FEleve3B, N(9));
  // Martin has a mark in both periods and Durand only in the first. This makes the expected count
  // differ in the cases below: 2 and 1 over the whole year, 1 for Martin in the first period, 0
  // for Durand in the second.
  Note(second, FEleve3A, N(14));
  // Each line's service and the figures the shared passes give, in the order of the sort index.
  const auto lignes = [this] {
    // Signed 64-bit values hold both the unsigned ranks and the counts that can be -1, so whole
    // lists compare with a single equality.
    std::vector<std::vector<int64_t>> liste;
    for (uint32_t service : ServicesTries()) {
      const TypeAffichageService& l = *Ligne(service);
      liste.push_back({l.NumeroService, l.RangMatiere, l.RangSousMatiere, l.RangClasse,
                       l.RangGroupe, l.RangProfesseur, l.RangSurMatiereDuPere, l.RangClasseDuPere,
                       l.RangGroupeDuPere, l.RangProfesseurDuPere, l.NombreDevoirs,
                       l.NombreDevoirsService, l.NombreDevoirsEleves, l.NombreEvaluationsPeriode});
    }
    return liste;
  };
  const struct {
    uint32_t Eleve, Classe;
    TypeChoixNotation Choix;
    // A value of -1 stands for no period and is passed to Contexte as 0; other values are indexes
    // for T.
    int32_t Periode;
    uint32_t NotesDeClasse;
  } cas[] = {{FEleve3A, F3A, TousLesDevoirs, -1, 2},
             {FEleve3B, F3B, TousLesDevoirs, -1, 1},
             {FEleve3A, F3A, ParPeriode, 0, 1},
             {FEleve3B, F3B, ParPeriode, 1, 0}};
  // With a null cache the list is built alone; otherwise the build may reuse what earlier lists
  // left in the cache.
  const auto construire = [&](const auto& ACas, TCacheAffichageServices* ACache) {
    Contexte(ACas.Choix, ACas.Periode < 0 ? 0 : T(ACas.Periode));
    const uint32_t eleves[] = {ACas.Eleve};
    ConstruireAffichageServices(*FBase, GL_Eleve, eleves, ACas.Classe, false, ACache);
  };
  std::vector<std::vector<std::vector<int64_t>>> seules;
  // The reference lists are all built before the cache exists, so nothing shared can have reached
  // them.
  for (const auto& c : cas) {
    construire(c, nullptr);
    ASSERT_NE(Ligne(commun), nullptr);
    EXPECT_EQ(Ligne(commun)->NombreDevoirs, c.NotesDeClasse) << c.Eleve << " " << c.Periode;
    EXPECT_EQ(Ligne(de3A) != nullptr, c.Classe == F3A) << c.Eleve;
    seules.push_back(lignes());
  }
  TCacheAffichageServices cache(*FBase);
  // One cache serves the four cases in turn. The class changes at each step and the period changes
  // twice, so an answer kept under too narrow a key would make a list differ from its reference.
  // No record is modified while the cache is in use.
  for (size_t i = 0; i < std::size(cas); ++i) {
    construire(cas[i], &cache);
    EXPECT_EQ(lignes(), seules[i]) << i;
  }
}

TEST_F(CvlAffServiceTest, APupilListCountsTheAssignmentsItsPupilsAreGradedOn) {
  TypeGroupe ligne = Table<TXiGroupe>().NouvelArticle();
  ligne.NomCALVANE = ligne.NomZAV = "Atelier";
  const uint32_t atelier = Table<TXiGroupe>().Creer(ligne);
  Composante(atelier, TypeGenreRessource::Classe, F3A);
  Composante(atelier, TypeGenreRessource::Classe, F3B);
  const uint32_t service = Service(GS_Matiere, FFrancais, Professeur("Atelier"), 0, atelier, 0);
  const uint32_t premier = Devoir(service, {});
  const uint32_t second = Devoir(service, {});
  Note(premier, FEleve3A, N(12));
  Note(second, FEleve3A, N(14));
  // Durand's mark falls on an assignment Martin already has: three marks spread over two
  // assignments, and NombreDevoirs must give 2.
  Note(premier, FEleve3B, N(9));
  const uint32_t maths = Devoir(FServiceT, {});
  // This assignment has no mark. It raises NombreDevoirsService to 2 but leaves NombreDevoirs at
  // 1.
  Devoir(FServiceT, {});
  Note(maths, FEleve3A, N(15));
  Contexte(TousLesDevoirs, 0);
  const uint32_t eleves[] = {FEleve3A, FEleve3B};
  ConstruireAffichageServices(*FBase, GL_Eleve, eleves, F3A, false);
  ASSERT_NE(Ligne(service), nullptr);
  ASSERT_NE(Ligne(FServiceT), nullptr);
  // Martin is graded twice in the workshop, Durand once; only Martin follows maths.
  EXPECT_EQ(Ligne(service)->NombreDevoirsEleves, -1);
  EXPECT_EQ(Ligne(FServiceT)->NombreDevoirsEleves, 1);
  EXPECT_EQ(Ligne(FServiceT)->NombreDevoirs, 1u);
  EXPECT_EQ(Ligne(FServiceT)->NombreDevoirsService, 2u);
  EXPECT_EQ(Ligne(service)->NombreDevoirs, 2u);
}

TEST_F(CvlAffServiceTest, APupilListCountsTheEvaluationsOfItsPupilsWhoFollowTheService) {
  const TDateTime octobre = EncoderDate(2025, 10, 6);
  // A pupil's result points to this link between evaluation and sub-item, not to the evaluation,
  // so the link must be created first and its number kept.
  TypeRelationEvaluationSousItem lien;
  lien.NumeroEvaluation = Evaluation("Oral", FServiceT, FTitulaire, octobre);
  lien.NumeroSousItem = FSousItem;
  lien.NumeroCompetence = FCompetence;
  lien.NumeroElementPilierDeCompetence = FElement;
  const uint32_t oral = Table<TXiRelationEvaluationSousItem>().Creer(lien);
  const auto resultat = [&](uint32_t AEleve) {
    TypeRelationEvaluationEleve relation;
    relation.NumeroRelationEvaluationSousItem = oral;
    relation.NumeroEleve = AEleve;
    Table<TXiRelationEvaluationEleve>().Creer(relation);
  };
  resultat(FEleve3A);
  // Nobody has a result for this one. It adds nothing to the pupils' figures, but a class list,
  // which counts the service's evaluations, finds 2.
  Evaluation("Ecrit", FServiceT, FTitulaire, octobre);
  Contexte(ParPeriode, T(0));
  const uint32_t eleves[] = {FEleve3A, FEleve3B};
  ConstruireAffichageServices(*FBase, GL_Eleve, eleves, 0, false);
  ASSERT_NE(Ligne(FServiceT), nullptr);
  ASSERT_TRUE(Ligne(FServiceT)->EstInfo);
  // Only Martin follows maths: evaluated in one of its two evaluations.
  EXPECT_EQ(Ligne(FServiceT)->NombreEvaluationsPeriode, 1);
  // Once a member of 3A, Durand follows maths too and enters the comparison with 0 results against
  // Martin's 1, hence the -1. A result of his own brings both to 1 again.
  Membre(FEleve3B, TypeGenreRessource::Classe, F3A);
  ConstruireAffichageServices(*FBase, GL_Eleve, eleves, 0, false);
  EXPECT_EQ(Ligne(FServiceT)->NombreEvaluationsPeriode, -1) << "Martin once, Durand never";
  resultat(FEleve3B);
  ConstruireAffichageServices(*FBase, GL_Eleve, eleves, 0, false);
  EXPECT_EQ(Ligne(FServiceT)->NombreEvaluationsPeriode, 1);
  // A class list counts the service's evaluations of the period.
  const uint32_t classes[] = {F3A};
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  EXPECT_EQ(Ligne(FServiceT)->NombreEvaluationsPeriode, 2);
}

TEST_F(CvlAffServiceTest, AnInactiveServiceIsDroppedOnTheCurrentPeriodOnlyElseFlagged) {
  // The main service is inactive and its sub-service active on the same period, so the two lines
  // must be told apart.
  Reglages(FServiceT, T(0), false);
  Reglages(FServiceA, T(0), true);
  Contexte(ParPeriode, T(0));
  const uint32_t professeurs[] = {FTitulaire, FCoA};
  ConstruireAffichageServices(*FBase, GL_Professeur, professeurs, 0, true);
  EXPECT_EQ(Ligne(FServiceT), nullptr);
  // The teacher stays in the selection's information even though his inactive service gets no
  // line.
  EXPECT_TRUE(FInfos.InfosSelection.Contains(FTitulaire));

  ConstruireAffichageServices(*FBase, GL_Professeur, professeurs, 0, false);
  ASSERT_NE(Ligne(FServiceT), nullptr);
  EXPECT_TRUE(Ligne(FServiceT)->ServiceInactifSurPeriodeCourante);
  ASSERT_NE(Ligne(FServiceA), nullptr);
  EXPECT_FALSE(Ligne(FServiceA)->ServiceInactifSurPeriodeCourante);
  // The sub-service hangs from its subject service.
  EXPECT_EQ(Ligne(FServiceA)->NumeroServicePere, FServiceT);
}

TEST_F(CvlAffServiceTest, SortingByAssignmentsPutsTwelveBeforeThree) {
  Contexte(ParPeriode, T(0));
  for (int32_t i = 0; i < 12; ++i) Devoir(FServiceT, {.Principale = T(0)});
  for (int32_t i = 0; i < 3; ++i) Devoir(FPart3A, {.Principale = T(0)});
  // This assignment belongs to another period than the one in Contexte, so the count for French
  // stays at 3.
  Devoir(FPart3A, {.Principale = T(1)});
  const uint32_t classes[] = {F3A};
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  ASSERT_NE(Ligne(FServiceT), nullptr);
  ASSERT_NE(Ligne(FPart3A), nullptr);
  EXPECT_EQ(Ligne(FPart3A)->NombreDevoirsService, 3u);
  // The information line counts its sub-services' assignments too.
  Devoir(FServiceA, {.Principale = T(0)});
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  // The service's own count stays at 12 while NombreDevoirs also takes in the sub-service: 12 + 1
  // = 13.
  EXPECT_EQ(Ligne(FServiceT)->NombreDevoirsService, 12u);
  EXPECT_EQ(Ligne(FServiceT)->NombreDevoirs, 13u);
  CalculerValeursDeTri("ColServiceNombreDevoirs", "ColServiceMatiere", GL_Classe);
  const std::vector<uint32_t> ordre = ServicesTries();
  // The larger count comes first: the index puts maths ahead of the 3 assignments of French.
  EXPECT_LT(Position(ordre, FServiceT), Position(ordre, FPart3A));
  EXPECT_EQ(FInfos.ColonneDeTri, "ColServiceNombreDevoirs");

  // A missing column falls back on subject then class.
  CalculerValeursDeTri("", "ColServiceNombreDevoirs", GL_Classe);
  EXPECT_EQ(FInfos.ColonneDeTri, "ColServiceMatiere");
  EXPECT_EQ(FInfos.ColonneDeTri2, "ColServiceEleve");
  const std::vector<uint32_t> parMatiere = ServicesTries();
  // "Francais" before "Maths".
  EXPECT_LT(Position(parMatiere, FPart3A), Position(parMatiere, FServiceT));
}

TEST_F(CvlAffServiceTest, TheGeneralCoefficientIsTheClasssForTheSubjectOnThePeriod) {
  TypeCoefficientGeneral coefficient = Table<TXiCoefficientGeneral>().NouvelArticle();
  coefficient.NumeroMatiere = FMaths;
  coefficient.NumeroClasse = F3A;
  // The coefficient is found by subject, class and period together, so all three have to match the
  // list's context.
  coefficient.NumeroPeriodeNotation = T(0);
  coefficient.Coefficient = 512;
  Table<TXiCoefficientGeneral>().Creer(coefficient);
  Contexte(ParPeriode, T(0));
  const uint32_t classes[] = {F3A};
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  ASSERT_NE(Ligne(FServiceT), nullptr);
  ASSERT_NE(Ligne(FPart3A), nullptr);
  EXPECT_EQ(Ligne(FServiceT)->CoefficientGeneral, 512);
  // French has no coefficient recorded and falls back to 256. Sorting puts the higher value first,
  // so the 512 of maths precedes it.
  EXPECT_EQ(Ligne(FPart3A)->CoefficientGeneral, 256);
  EXPECT_TRUE(Ligne(FServiceT)->AvecCoefficientGeneral);
  CalculerValeursDeTri("ColServiceCoefficientGeneral", "ColServiceMatiere", GL_Classe);
  const std::vector<uint32_t> ordre = ServicesTries();
  EXPECT_LT(Position(ordre, FServiceT), Position(ordre, FPart3A));
}

TEST_F(CvlAffServiceTest, TheCoefficientSetColumnSortsByTheCurrentPupilsSet) {
  TypeJeuCoefficient jeu = Table<TXiJeuCoefficient>().NouvelArticle();
  jeu.NumeroClasse = F3A;
  jeu.NumeroPeriodeNotation = T(0);
  // The set comes first because both the coefficient and the pupil's relation refer to its number.
  // The chain is pupil, set, then coefficient of the subject in that set.
  const uint32_t numeroJeu = Table<TXiJeuCoefficient>().Creer(jeu);
  TypeCoefficientGeneral coefficient = Table<TXiCoefficientGeneral>().NouvelArticle();
  coefficient.NumeroMatiere = FMaths;
  coefficient.NumeroJeuCoefficient = numeroJeu;
  coefficient.NumeroClasse = F3A;
  coefficient.NumeroPeriodeNotation = T(0);
  coefficient.Coefficient = 768;
  Table<TXiCoefficientGeneral>().Creer(coefficient);
  TypeRelationEleveJeuCoefficient relation =
      Table<TXiRelationEleveJeuCoefficient>().NouvelArticle();
  relation.NumeroEleve = FEleve3A;
  relation.NumeroJeuCoefficient = numeroJeu;
  relation.NumeroPeriodeNotation = T(0);
  Table<TXiRelationEleveJeuCoefficient>().Creer(relation);
  Contexte(ParPeriode, T(0));
  const uint32_t classes[] = {F3A};
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  ASSERT_NE(Ligne(FServiceT), nullptr);
  ASSERT_NE(Ligne(FPart3A), nullptr);
  // Each call computes the sort values again before subtracting, since they depend on the pupil
  // who is current at that moment; the list itself is not rebuilt.
  const auto ecart = [&] {
    CalculerValeursDeTri("ColServiceJeuCoefficient", "ColServiceMatiere", GL_Classe);
    return Ligne(FServiceT)->ValeurDuTri - Ligne(FPart3A)->ValeurDuTri;
  };
  // Without a current pupil, every line weighs 256.
  EXPECT_EQ(ecart(), 0);
  ASSERT_TRUE(Table<TXiEleve>().Courant().Acceder(FEleve3A));
  // The difference is -512: a higher coefficient gives a lower sort value, so an ascending index
  // places maths first.
  EXPECT_EQ(ecart(), 256 - 768) << "maths weighs 768 in Martin's set, French 256";
  const std::vector<uint32_t> ordre = ServicesTries();
  EXPECT_LT(Position(ordre, FServiceT), Position(ordre, FPart3A));
  // Durand follows no set.
  ASSERT_TRUE(Table<TXiEleve>().Courant().Acceder(FEleve3B));
  EXPECT_EQ(ecart(), 0);
}

TEST_F(CvlAffServiceTest, AGroupServiceOnATeacherListTakesTheGeneralCoefficientsOfItsClasses) {
  Contexte(ParPeriode, T(0));
  const auto general = [&](uint32_t AClasse, uint16_t ACoefficient) {
    TypeCoefficientGeneral coefficient = Table<TXiCoefficientGeneral>().NouvelArticle();
    coefficient.NumeroMatiere = FFrancais;
    coefficient.NumeroClasse = AClasse;
    coefficient.NumeroPeriodeNotation = T(0);
    coefficient.Coefficient = ACoefficient;
    Table<TXiCoefficientGeneral>().Creer(coefficient);
  };
  // Only one of the group's two classes has a coefficient so far; the other must not count as a
  // differing 256.
  general(F3A, 384);
  const uint32_t professeurs[] = {FAutre};
  // Returns a copy, so the result stays usable after the next build. If the line is absent a
  // default record comes back, which the check on NumeroService catches.
  const auto ligne = [&] {
    ConstruireAffichageServices(*FBase, GL_Professeur, professeurs, 0, false);
    const TypeAffichageService* groupe = Ligne(FServiceGroupe);
    return groupe ? *groupe : TypeAffichageService{};
  };
  TypeAffichageService groupe = ligne();
  ASSERT_EQ(groupe.NumeroService, FServiceGroupe);
  EXPECT_EQ(groupe.CoefficientGeneral, 384) << "3B gives none, 3A's is kept";
  EXPECT_FALSE(groupe.PlusieursCoefficientsGeneraux);
  general(F3B, 640);
  groupe = ligne();
  // With 384 for 3A and 640 for 3B no single value fits: the field takes 0xFFFF and the flag says
  // why.
  EXPECT_EQ(groupe.CoefficientGeneral, 0xFFFF);
  EXPECT_TRUE(groupe.PlusieursCoefficientsGeneraux);
  // A class list shows the group behind each class, as it was.
  const uint32_t classes[] = {F3A};
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  ASSERT_NE(Ligne(FPart3A), nullptr);
  EXPECT_EQ(Ligne(FPart3A)->CoefficientGeneral, 384);
}

TEST_F(CvlAffServiceTest, EvaluationsAreCountedOnThePeriodAndTheYearForInformationLines) {
  Evaluation("Octobre", FServiceT, FTitulaire, EncoderDate(2025, 10, 6));
  // January lies outside the period in Contexte, so the period's count is 1 while the yearly count
  // includes it. Only two evaluations are created here; the third in the yearly count was already
  // in the data.
  Evaluation("Janvier", FServiceT, FTitulaire, EncoderDate(2026, 1, 12));
  Contexte(ParPeriode, T(0));
  const uint32_t professeurs[] = {FTitulaire};
  ConstruireAffichageServices(*FBase, GL_Professeur, professeurs, 0, false);
  ASSERT_NE(Ligne(FServiceT), nullptr);
  EXPECT_EQ(Ligne(FServiceT)->NombreEvaluationsPeriode, 1);
  EXPECT_EQ(Ligne(FServiceT)->NombreEvaluationsTotales, 3);
}

TEST_F(CvlAffServiceTest, OptionalCoefficientsOfAUserPeriodOfTheLevelSortTheirColumn) {
  const uint32_t niveau = Niveau(F3A, "Troisieme");
  TypeRelationNiveauPeriodeNotation relation;
  // The link between level and period is what makes the period a column of the list; a coefficient
  // alone would not tell which classes have it.
  relation.NumeroNiveau = niveau;
  relation.NumeroPeriodeNotation = FPeriodeUtilisateur;
  Table<TXiRelationNiveauPeriodeNotation>().Creer(relation);
  TypeCoefficientGeneral coefficient = Table<TXiCoefficientGeneral>().NouvelArticle();
  coefficient.NumeroMatiere = FMaths;
  coefficient.NumeroClasse = F3A;
  coefficient.NumeroPeriodeNotation = FPeriodeUtilisateur;
  coefficient.Coefficient = 768;
  Table<TXiCoefficientGeneral>().Creer(coefficient);
  Contexte(TousLesDevoirs, 0);
  const uint32_t classes[] = {F3A, F3B};
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  EXPECT_TRUE(FInfos.TabColPeriodeCoeff.IsEqual({FPeriodeUtilisateur}));
  // Coefficients are kept apart from the lines, under the pair of period and line number. The line
  // is therefore looked up first, then the index. A result of -1 means no record, which differs
  // from the stored value 0xFFFE.
  const auto coefficientDe = [this](uint32_t AService) -> int32_t {
    TXiAffichageService& table = *FInfos.TableAffichageService;
    for (uint32_t numero : table.ListeNumeros()) {
      if (table.Donnees(numero).NumeroService != AService) continue;
      TypeInfosCoefficientOptionnel cle;
      cle.NumeroPeriodeNotation = FPeriodeUtilisateur;
      cle.NumeroAffichageService = numero;
      const uint32_t trouve =
          FInfos.TableCoefficientOptionnel->FIndexPeriodeLigne->ChercherNumero(cle);
      return trouve ? FInfos.TableCoefficientOptionnel->Donnees(trouve).Coefficient : -1;
    }
    return -1;
  };
  EXPECT_EQ(coefficientDe(FServiceT), 768);
  EXPECT_EQ(coefficientDe(FPart3A), 256);
  // 3B's level does not have the period.
  EXPECT_EQ(coefficientDe(FPart3B), 0xFFFE);
  // The column of a period is named by "P" followed by its number. The order is 768, then 256, and
  // 0xFFFE last, although it is the largest number.
  CalculerValeursDeTri("P" + std::to_string(FPeriodeUtilisateur), "ColServiceMatiere", GL_Classe);
  const std::vector<uint32_t> ordre = ServicesTries();
  EXPECT_LT(Position(ordre, FServiceT), Position(ordre, FPart3A));
  EXPECT_LT(Position(ordre, FPart3A), Position(ordre, FPart3B));
}

TEST_F(CvlAffServiceTest, ActivePeriodsTextsAndTheirOrder) {
  const struct {
    const char* Nom;
    std::vector<bool> Actives;  // T1, T2, T3, the year
    const char* Texte;
  } cas[] = {
      {"every relation active", {true, true, true, true}, "Toutes"},
      {"three terms", {true, true, true, false}, "T1,2,3"},
      {"two terms", {true, true, false, false}, "T1,2"},
      {"none active", {false, false, false, false}, "Aucune"},
  };
  std::vector<uint32_t> services;
  for (const auto& un : cas) {
    const uint32_t service = Service(GS_Matiere, FFrancais, Professeur(un.Nom), F3A, 0, 0);
    // These indexes match the positions in Actives; the last one, 5, is the year. Each service
    // thus gets four settings, active or not.
    const int32_t periodes[] = {0, 1, 2, 5};
    for (size_t i = 0; i < un.Actives.size(); ++i) Reglages(service, T(periodes[i]), un.Actives[i]);
    services.push_back(service);
  }
  for (size_t i = 0; i < services.size(); ++i)
    EXPECT_EQ(TextePeriodesService(*FBase, services[i]), cas[i].Texte) << cas[i].Nom;
  // Service 0 has no settings to go through and reads like one with every period active.
  EXPECT_EQ(TextePeriodesService(*FBase, 0), "Toutes");

  Contexte(TousLesDevoirs, 0);
  const uint32_t classes[] = {F3A};
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  CalculerValeursDeTri("ColServicePeriodesNotationActives", "ColServiceProfesseur", GL_Classe);
  const std::vector<uint32_t> ordre = ServicesTries();
  // The cases are declared in the expected order, so comparing neighbours is enough. The order
  // cannot come from the teachers' names: by name, "none active" would precede "three terms".
  for (size_t i = 1; i < services.size(); ++i)
    EXPECT_LT(Position(ordre, services[i - 1]), Position(ordre, services[i])) << cas[i].Nom;
}

TEST_F(CvlAffServiceTest, WithoutACurrentRecordNothingIsBuiltAndTheLineStackRestores) {
  {
    TypeInfosAffichageService* precedentes = InfosAffichageServiceCourantes();
    // The accessor returns a reference, so the current record can be removed for a moment. It is
    // put back before anything else in the test uses it.
    InfosAffichageServiceCourantes() = nullptr;
    const uint32_t classes[] = {F3A};
    ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
    InfosAffichageServiceCourantes() = precedentes;
  }
  EXPECT_EQ(FInfos.TableAffichageService, nullptr);
  // Nothing was pushed and there is no table yet; the call must simply have no effect.
  DepilerLigneCourante();

  const uint32_t classes[] = {F3A};
  ConstruireAffichageServices(*FBase, GL_Classe, classes, 0, false);
  auto& courant = FInfos.TableAffichageService->Courant();
  ASSERT_TRUE(courant.AccederAuPremier(*FInfos.TableAffichageService->IndexTri()));
  const uint32_t premiere = courant.NumeroArticleCourant();
  // Pushing remembers the current line, so code can move the cursor and then come back to it. The
  // move that follows succeeds only if the list has at least two lines, without which the return
  // would prove nothing.
  EmpilerLigneCourante();
  ASSERT_TRUE(courant.Avancer(*FInfos.TableAffichageService->IndexTri()));
  DepilerLigneCourante();
  EXPECT_EQ(courant.NumeroArticleCourant(), premiere);
  // With true the table remains but is emptied; with false the table itself goes and the pointer
  // becomes null.
  LibererAffichageServices(true);
  ASSERT_NE(FInfos.TableAffichageService, nullptr);
  EXPECT_EQ(FInfos.TableAffichageService->NombreArticles(), 0u);
  LibererAffichageServices(false);
  EXPECT_EQ(FInfos.TableAffichageService, nullptr);
}

}  // namespace
}  // namespace calvane
