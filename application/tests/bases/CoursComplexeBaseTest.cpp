// A complex course distributed into séances on a server-made base, through the complex-course
// service the base lists: one child course per séance with its teacher and pupils, the course
// becoming their father; refusals leave the course as it was.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/ModeRepartition.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/cours/ServiceMrv_CoursComplexes.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {
namespace {

// Distributes one course of two teachers and a class into child courses, and checks the children,
// the father and the cases refused. The constructor prepares the course and the pupils' list that
// every distribution here uses. The tests describe teachers and groups with the precision helpers
// and call Creer, which runs the service and leaves its results in FGroupes, FFils and FFraction.
// Those results are matched by position: the first child answers to the first teacher precision
// and the first group precision.
class CoursComplexeBase : public essai::TSuppressionRessourcesBase {
 protected:
  CoursComplexeBase() {
    FService = FLocale->GetProxyParInterface<IServiceCoursComplexe>();
    FDupont = Professeur("DUPONT");
    FMartin = Professeur("MARTIN");
    FCours = Cours({{TypeGenreRessource::Professeur, FDupont},
                    {TypeGenreRessource::Professeur, FMartin},
                    {TypeGenreRessource::Classe, FClasse}});
    // The inherited helper makes the course, then its state and duration are set on a copy of the
    // row that is written back. The cancellation test later changes this state again.
    TypeCours ligne = Table<TXiCours>().Donnees(FCours);
    ligne.Etat = APoser;
    ligne.Duree = 2;
    Table<TXiCours>().TCustomXi::Modifier(FCours, &ligne);
    FEleves.NumerosClasse = {FClasse};
    // The entry designates a class by its position in NumerosClasse: position 0 is FClasse. The
    // list has this single entry, so 0 is the only valid index for a group precision that takes
    // its pupils from here.
    FEleves.Permutation = {{TypeGenreRessource::Classe, 0}};
  }
  uint32_t Professeur(const std::string& ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = ANom;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // The order given is the order of the séances. The subject, the alternation and the weighting
  // are the same inherited values for each teacher, so the precisions differ by teacher only.
  std::vector<TypePrecisionProf> PrecisionsProf(std::vector<uint32_t> AProfs) const {
    std::vector<TypePrecisionProf> precisions;
    for (uint32_t prof : AProfs)
      precisions.push_back({prof, FMatiere, FAlternance, FPonderation, {}});
    return precisions;
  }
  // Each group precision takes the class.
  static std::vector<TypePrecisionGroupe> PrecisionsGroupe(size_t ANombre) {
    // In the pair, true means an index into the pupils' list FEleves and false an index into the
    // parts passed to Creer. Here {true, 0} selects FClasse for each séance.
    return std::vector<TypePrecisionGroupe>(ANombre, TypePrecisionGroupe{"", 0, {{true, 0}}});
  }
  // Returns what the service returns, and lets its exceptions through so that tests can expect
  // them. The course, the pupils and the period are fixed; only the mode, precisions, partitions
  // and parts vary.
  bool Creer(TypeModeRepartitionCours AMode, const std::vector<TypePrecisionProf>& AProfs,
             const std::vector<TypePrecisionGroupe>& AGroupes,
             const std::vector<TypeInfoPartition>& APartitions = {},
             const std::vector<TypeInfoPartie>& AParties = {}) {
    TypeDateEffet annee;
    annee.InitAnnuel(true);
    // The results are emptied before the call. Without this, a call that throws or generates
    // nothing would leave the lists of an earlier call to be read as its own.
    FGroupes.clear();
    FFils.clear();
    FFraction = 0;
    return FService->CreerSeancesCours(annee, FCours, TypeDomaine::Plein(), AMode, APartitions,
                                       AParties, {}, FEleves, AProfs, AGroupes, FGroupes, FFils,
                                       FFraction);
  }
  // A relation number of 0 means that the course does not have the resource.
  bool A(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, AGenre,
                                                                         ARessource) != 0;
  }

  TRef<IServiceCoursComplexe> FService;
  uint32_t FDupont = 0, FMartin = 0, FCours = 0;
  TypeRecNumerosRessourcesParGenre FEleves;
  // Both lists are filled by the service, one entry per séance; a 0 in FGroupes means that the
  // séance has no group.
  std::vector<uint32_t> FGroupes, FFils;
  uint32_t FFraction = 0;
};

TEST_F(CoursComplexeBase, StdGivesEachTeacherAChildWithThePupilsUnderTheCourse) {
  ASSERT_TRUE(Creer(rModeRepartitionStd, PrecisionsProf({FDupont, FMartin}), PrecisionsGroupe(2)));
  ASSERT_EQ(FFils.size(), 2u);
  EXPECT_EQ(FGroupes, (std::vector<uint32_t>{0, 0})) << "one class finds no group";
  const TypeCours pere = Table<TXiCours>().Donnees(FCours);
  EXPECT_EQ(pere.Parente, CoursPere);
  EXPECT_EQ(pere.ModeRepartitionReel, TypeModeRepartition::Simple);
  // Each row names a child, the teacher it must have and the one it must not: the first child has
  // DUPONT without MARTIN, the second the reverse. Checking only the presence would miss a child
  // that received both.
  for (const auto& [fils, prof, autre] :
       {std::tuple{FFils[0], FDupont, FMartin}, std::tuple{FFils[1], FMartin, FDupont}}) {
    ASSERT_TRUE(Table<TXiCours>().ArticleExiste(fils));
    EXPECT_EQ(Table<TXiCours>().Donnees(fils).Parente, CoursFils);
    EXPECT_EQ(Table<TXiCours>().Donnees(fils).NumeroCoursPere, FCours);
    EXPECT_TRUE(A(fils, TypeGenreRessource::Professeur, prof));
    EXPECT_FALSE(A(fils, TypeGenreRessource::Professeur, autre));
    EXPECT_TRUE(A(fils, TypeGenreRessource::Classe, FClasse));
  }
}

TEST_F(CoursComplexeBase, NothingToGenerateOrARefusalLeavesTheCourseAsItWas) {
  // This mode has nothing to generate, which the service tells by returning false; the cases that
  // follow are refused by an exception.
  EXPECT_FALSE(
      Creer(rModeRepartitionQuelconque, PrecisionsProf({FDupont, FMartin}), PrecisionsGroupe(2)));
  EXPECT_THROW(Creer(rModeRepartitionQuinzaines, PrecisionsProf({FDupont, FMartin, FDupont}),
                     PrecisionsGroupe(2)),
               ERepartitionCoursComplexe)
      << "a third teacher precision would be read past the séances";
  // The cast hands the service the number 7 as a mode. It has to end in the exception, not in a
  // silent false.
  EXPECT_THROW(Creer(static_cast<TypeModeRepartitionCours>(7), PrecisionsProf({FDupont}),
                     PrecisionsGroupe(2)),
               ERepartitionCoursComplexe);
  // Two ordinary precisions are made first, then the second is pointed at index 5 while the
  // pupils' list has one entry.
  std::vector<TypePrecisionGroupe> horsBornes = PrecisionsGroupe(2);
  horsBornes[1].LstEleves = {{true, 5}};
  EXPECT_THROW(Creer(rModeRepartitionStd, PrecisionsProf({FDupont, FMartin}), horsBornes),
               ERepartitionCoursComplexe)
      << "a pupils' resource past the list given";
  // Creer empties the results at each call, so these two checks speak of the last refusal. The
  // course row read next has been through all four attempts.
  EXPECT_TRUE(FFils.empty());
  EXPECT_EQ(FFraction, 0u);
  const TypeCours apres = Table<TXiCours>().Donnees(FCours);
  EXPECT_EQ(apres.Parente, CoursSimple);
  EXPECT_TRUE(Table<TXiCours>().NumerosCoursFils(FCours).empty());
}

TEST_F(CoursComplexeBase, PartsMadeForTheDistributionGoToTheirChildWithAGroupOfTheirOwn) {
  // The partition and its parts do not exist yet; they are described here and made by the
  // distribution. The 1 and 2 that end the parts tell the two halves apart.
  const std::vector<TypeInfoPartition> partitions = {{FClasse, GAPDedoublement, "Moitiés", false}};
  const std::vector<TypeInfoPartie> parties = {{"G&#", FClasse, 0, GAPDedoublement, 1},
                                               {"G&#", FClasse, 0, GAPDedoublement, 2}};
  // With false, the index refers to the parts above: the first séance takes part 0, the second
  // takes part 1.
  std::vector<TypePrecisionGroupe> groupes = {{"", 0, {{false, 0}}}, {"", 0, {{false, 1}}}};
  ASSERT_TRUE(
      Creer(rModeRepartitionStd, PrecisionsProf({FDupont, FMartin}), groupes, partitions, parties));

  // The class had no partition before, so exactly one is expected, and it must be the one
  // described.
  const std::vector<uint32_t> partitionsClasse = Table<TXiPartition>().PartitionsDeClasse(FClasse);
  ASSERT_EQ(partitionsClasse.size(), 1u);
  EXPECT_EQ(Table<TXiPartition>().Donnees(partitionsClasse[0]).Nom, "Moitiés");
  const std::vector<uint32_t> creees =
      Table<TXiPartieDeClasse>().NumerosPartiesDePartition(partitionsClasse[0]);
  ASSERT_EQ(creees.size(), 2u);
  ASSERT_EQ(FFils.size(), 2u);
  ASSERT_EQ(FGroupes.size(), 2u);
  // A set makes the comparison independent of order. Both parts were given the same name, yet G1
  // and G2 are expected, so the service has to make the names distinct.
  std::set<std::string> noms;
  // Position links everything: child i must have part i and its group. The other part is at 1 - i,
  // so child 0 is checked against part 1 and child 1 against part 0.
  for (size_t i = 0; i < 2; ++i) {
    const uint32_t partie = creees[i];
    noms.insert(Table<TXiPartieDeClasse>().Donnees(partie).Nom);
    EXPECT_TRUE(A(FFils[i], PartieDivision, partie)) << "séance " << i;
    EXPECT_FALSE(A(FFils[i], PartieDivision, creees[1 - i])) << "séance " << i;
    // Stops the test on 0, since the checks that follow look up relations of this group.
    ASSERT_NE(FGroupes[i], 0u) << "a part finds or makes its group";
    EXPECT_TRUE(A(FFils[i], TypeGenreRessource::Groupe, FGroupes[i]));
    EXPECT_TRUE(
        Table<TXiRelationGroupeComposante>().EstComposante(FGroupes[i], PartieDivision, partie));
  }
  EXPECT_EQ(noms, (std::set<std::string>{"G1", "G2"}));
  EXPECT_NE(FGroupes[0], FGroupes[1]);
  EXPECT_TRUE(Table<TXiCours>().Donnees(FCours).ImpressionMonoBloc.Vide())
      << "halves are printed group by group";
}

TEST_F(CoursComplexeBase, PartsBySubjectAreStillPrintedAsOneBlockOnlyInAStandardDistribution) {
  // The same parts by subject go through both modes. The father keeps the regrouping print setting
  // after the standard mode and has an empty setting after the other.
  for (const auto [mode, regroupement] :
       {std::pair{rModeRepartitionStd, true}, std::pair{rModeRepartitionQuinzaines, false}}) {
    const std::vector<TypeInfoPartition> partitions = {{FClasse, GAPMatiere, "Options", false}};
    // Unlike the halves above, both parts are generated by subject and carry the same one,
    // FMatiere.
    const std::vector<TypeInfoPartie> parties = {{"O&#", FClasse, 0, GAPMatiere, FMatiere},
                                                 {"O&#", FClasse, 0, GAPMatiere, FMatiere}};
    std::vector<TypePrecisionGroupe> groupes = {{"", 0, {{false, 0}}}, {"", 0, {{false, 1}}}};
    ASSERT_TRUE(Creer(mode, PrecisionsProf({FDupont, FMartin}), groupes, partitions, parties));
    EXPECT_EQ(Table<TXiCours>().Donnees(FCours).ImpressionMonoBloc,
              regroupement ? TypeImpsMonoBloc{TISC_Regroupement} : TypeImpsMonoBloc{})
        << int(mode);
    // The next mode starts from a simple course again.
    ASSERT_TRUE(FLocale->GetProxyParInterface<IServiceCours>()
                    ->CoursPeresEnSimples(TypeDateEffet{0, 0, false, false, true}, FCours, false,
                                          TypeDomaine::Plein())
                    .Vide());
  }
}

TEST_F(CoursComplexeBase, AnAutomaticHalvingComesWithItsTwoParts) {
  // The service returns the number of the new partition, and 0 for a kind it does not make
  // automatically, as the last check shows.
  const uint32_t partition = FService->CreerPartitionAutomatique(FClasse, GAPDedoublement);
  ASSERT_NE(partition, 0u);
  EXPECT_EQ(Table<TXiPartition>().Donnees(partition).NumeroClasse, FClasse);
  EXPECT_EQ(Table<TXiPartieDeClasse>().NumerosPartiesDePartition(partition).size(), 2u);
  EXPECT_EQ(FService->CreerPartitionAutomatique(FClasse, GAPMatiere), 0u)
      << "only halvings, thirds and girls-and-boys are made automatically";
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(CoursComplexeBase, ASeanceIsCancelledOnTheWeekItsTeacherIsAbsent) {
  TypeCours ligne = Table<TXiCours>().Donnees(FCours);
  // The constructor left the course waiting to be placed. It is marked as placed before the
  // distribution, so that the absence concerns an actual placing.
  ligne.Etat = Pose;
  Table<TXiCours>().TCustomXi::Modifier(FCours, &ligne);
  // The absence is recorded before the distribution, because it is the creation of the children
  // that must take it into account. Its last argument is the week, 5, and its number is the cause
  // looked up below.
  const uint32_t numero = AbsenceProfesseur(FDupont, 12, 13, 5);

  ASSERT_TRUE(Creer(rModeRepartitionStd, PrecisionsProf({FDupont, FMartin}), PrecisionsGroupe(2)));
  ASSERT_EQ(FFils.size(), 2u);
  TypeDomaine semaine5;
  semaine5.AjouterSemaine(5);
  // The cancellation must cover week 5 and no other, and be tied to this absence. MARTIN is not
  // absent, so the second child has no cancellation at all.
  EXPECT_EQ(
      Table<TXiAnnulationCours>().DomaineAnnulationDeCoursEtCause(FFils[0], cacAbsence, numero),
      semaine5);
  EXPECT_TRUE(Table<TXiAnnulationCours>().AnnulationsDeCours(FFils[1]).empty());
}

}  // namespace
}  // namespace calvane
