// Deleting class parts and partitions on a server-made base, through the services the base
// lists: what blocks refuses before anything changes, and a deletion takes the part's pupils,
// courses, links and dependants with it, the last part of a partition taking the partition.

#include <gtest/gtest.h>

#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/tests/cours/VerrousCoursEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/verificateurs/ErreursServicesStructure.h"

namespace calvane {
namespace {

using SuppressionPartiesBase = essai::TSuppressionRessourcesBase;

// Part A gets one dependant of each kind: links, a pupil, a course of its own, shared courses and
// a mark. B and Anglais are the neighbours that must come through untouched, B in the same
// partition and Anglais in another.
TEST_F(SuppressionPartiesBase, APartGoesWithItsPupilsLinksCoursesAndMarks) {
  const uint32_t groupes = Partition("Groupes"), langues = Partition("Langues");
  const uint32_t a = Partie("A", groupes), b = Partie("B", groupes);
  const uint32_t anglais = Partie("Anglais", langues);
  // The test creates no link itself, so this confirms that making the parts did. Otherwise,
  // finding none after the deletion would prove nothing.
  ASSERT_FALSE(Table<TXiRelationPartiesDeClasse>().LiensDePartie(a).empty());
  const uint32_t eleve = NouvelEleve();
  // The pupil is in two parts of different partitions. Removing A must take one membership and
  // leave the one in Anglais.
  Membre(eleve, TypeGenreRessource::PartieDivision, a);
  Membre(eleve, TypeGenreRessource::PartieDivision, anglais);
  const uint32_t seul = Cours({{PartieDivision, a}});
  const uint32_t partage = Cours({{PartieDivision, a}, {TypeGenreRessource::Classe, FAutreClasse}});
  // Same resources as the shared course, but taught as a replacement, to check that this kind of
  // course loses the part as well.
  const uint32_t substitut = Cours(
      {{PartieDivision, a}, {TypeGenreRessource::Classe, FAutreClasse}}, EnseignementRemplacement);
  const uint32_t marque = Modification(a);
  VerrouillerSemaines(3, 5);

  FParties->Supprimer(a, {}, {});

  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(a));
  EXPECT_TRUE(Table<TXiRelationPartiesDeClasse>().LiensDePartie(a).empty());
  EXPECT_TRUE(Table<TXiRelationPartiesDeClasse>().SontLiees(anglais, b)) << "the link to B stays";
  EXPECT_FALSE(Table<TXiRelationPartiesDeClasse>().SontLiees(anglais, a));
  const std::vector<uint32_t> rangees = PartiesDEleve(eleve);
  // Stops the test here if the count is wrong, since the next line reads the first element.
  ASSERT_EQ(rangees.size(), 1u);
  EXPECT_EQ(Table<TXiRelationRessourceEleve>().Donnees(rangees[0]).NumeroRessource, anglais);
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(seul)) << "a course left with no resource goes";
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(partage));
  EXPECT_EQ(
      Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(partage, PartieDivision, a),
      0u);
  EXPECT_NE(Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
                partage, TypeGenreRessource::Classe, FAutreClasse),
            0u);
  EXPECT_EQ(
      Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(substitut, PartieDivision, a),
      0u)
      << "a substitute in locked weeks loses the part too";
  EXPECT_FALSE(Table<TXiModificationRessource>().ArticleExiste(marque));
  // The expected lock is built by hand from the weeks passed to VerrouillerSemaines, so it does
  // not depend on an earlier reading.
  TypeDomaine verrou;
  verrou.AjouterIntervalle(3, 5);
  EXPECT_EQ(SemainesVerrouillees(), verrou) << "the locked weeks come back";
  EXPECT_TRUE(Table<TXiPartition>().ArticleExiste(groupes)) << "B is left in it";
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(b));
}

// Three partitions with one part each, so removing the part of P1 empties P1 and leaves two
// partitions to be coloured again. P2 goes from 0xFFFF80 to 0x800080, and P3 ends with the
// 0xFFFF80 that P2 had.
TEST_F(SuppressionPartiesBase, TheLastPartOfAPartitionTakesThePartitionWithIt) {
  const uint32_t premiere = Partition("P1"), deuxieme = Partition("P2"),
                 troisieme = Partition("P3");
  const uint32_t seule = Partie("A", premiere);
  Partie("B", deuxieme);
  Partie("C", troisieme);
  // Records the colour of P2 while P1 still exists; without it, the check after the deletion would
  // not show a change.
  ASSERT_EQ(Table<TXiPartition>().Donnees(deuxieme).CouleurParties, 0xFFFF80);

  FParties->Supprimer(seule, {}, {});

  EXPECT_FALSE(Table<TXiPartition>().ArticleExiste(premiere));
  // The class is coloured again without it.
  EXPECT_EQ(Table<TXiPartition>().Donnees(deuxieme).CouleurParties, 0x800080);
  EXPECT_EQ(Table<TXiPartition>().Donnees(troisieme).CouleurParties, 0xFFFF80);
}

// What blocks is the kind of the partition, not its content. The refused attempt and the forced
// one use the same part, so the forcing is the one thing that differs between them.
TEST_F(SuppressionPartiesBase, APartOfAGeneratedHalvingIsRefusedUnlessForced) {
  const uint32_t dedoublement = Partition("Dédoublement", GAPDedoublement);
  const uint32_t premiere = Partie("G1", dedoublement);
  // The second part keeps the partition from becoming empty, so the forced deletion removes a part
  // and not the whole partition.
  const uint32_t seconde = Partie("G2", dedoublement);
  const uint32_t cours = Cours({{PartieDivision, premiere}});
  VerrouillerSemaines(3, 5);
  // Caught by hand so that the message can be checked along with the type.
  try {
    FParties->Supprimer(premiere, {}, {});
    FAIL() << "a part of a generated halving went";
  } catch (const EErreurSuppressionPartiesSystem& e) {
    EXPECT_STREQ(e.what(), "Suppression d'une partie d'une partition non modifiable");
  }
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(premiere)) << "a refusal changes nothing";
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(cours));

  // FDBSR_PartitionSystem is the value that lifts this refusal. The course goes too, the part
  // being its sole resource.
  FParties->Supprimer(premiere, TypesForcageDonneesBloquantesSR{FDBSR_PartitionSystem}, {});
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(premiere));
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(seconde));
  TypeDomaine verrou;
  verrou.AjouterIntervalle(3, 5);
  EXPECT_EQ(SemainesVerrouillees(), verrou);
}

// The array holds one real partition and one number that does not exist, to see how each is
// reported. The surrounding rows cover what depends on a partition: its parts, a pupil in one of
// them and a precision that imposes it.
TEST_F(SuppressionPartiesBase, APartitionGoesWithItsPartsAndCountsNoSuccess) {
  const uint32_t dedoublement = Partition("Dédoublement", GAPDedoublement);
  const uint32_t autre = Partition("Autre");
  const uint32_t premiere = Partie("G1", dedoublement), seconde = Partie("G2", dedoublement);
  const uint32_t restante = Partie("X", autre);
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::PartieDivision, premiere);
  const uint32_t cours = Cours({{TypeGenreRessource::Classe, FClasse}});
  TypeSaisiePrecision precision = Table<TXiSaisiePrecision>().NouvelArticle();
  precision.Ident = ++FIdent;
  // A precision is attached to the link between the course and the class, not to the course, so
  // the number of that link is looked up first.
  precision.NumeroRelationCoursRessource =
      Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
          cours, TypeGenreRessource::Classe, FClasse);
  precision.NumeroPartitionImposee = dedoublement;
  precision.NumeroPonderationPrecisee = FPonderation;
  const uint32_t imposee = Table<TXiSaisiePrecision>().TCustomXi::Creer(&precision);

  // With OOT_ContinuerSiErreur the unknown number does not undo the deletion of the real partition
  // or raise an exception; it comes back in the result.
  const TRef<IResultat> resultat =
      FPartitions->SupprimerTableau({dedoublement, 4242}, {}, {}, OOT_ContinuerSiErreur);

  EXPECT_FALSE(Table<TXiPartition>().ArticleExiste(dedoublement));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(premiere));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(seconde));
  EXPECT_TRUE(PartiesDEleve(eleve).empty());
  ASSERT_TRUE(Table<TXiSaisiePrecision>().ArticleExiste(imposee));
  // The precision is kept with its partition set to 0, unlike the parts and the pupil's
  // membership, which are removed.
  EXPECT_EQ(Table<TXiSaisiePrecision>().Donnees(imposee).NumeroPartitionImposee, 0u)
      << "the precision loses its imposed partition";
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(restante));
  // Part X belonged to another partition and loses its links to G1 and G2 along with those parts.
  EXPECT_TRUE(Table<TXiRelationPartiesDeClasse>().LiensDePartie(restante).empty());
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(partiel, nullptr) << "the unknown partition is reported";
  // The count stays at 0 although the partition was deleted, so a caller must not read it as the
  // number of partitions removed. The array form for groups does count its deletions.
  EXPECT_EQ(partiel->NombreSucces(), 0) << "a deleted partition is no success";
  EXPECT_EQ(partiel->ArticlesEnErreur(), std::vector<uint32_t>{4242});
}

TEST_F(SuppressionPartiesBase, TheLockedWeeksAreLiftedForAScopeAndComeBackWhateverTheExit) {
  VerrouillerSemaines(3, 5);
  const TypeDomaine verrou = SemainesVerrouillees();
  // The check inside the scope would also pass if no week had been locked, so the lock is
  // confirmed first.
  ASSERT_FALSE(verrou.EstVide());
  try {
    // The constructor lifts the lock. The object is const because this test never calls Restaurer
    // and leaves the return of the weeks to the destructor.
    const TLeveeVerrouSemaines levee(*FBase);
    EXPECT_TRUE(SemainesVerrouillees().EstVide());
    // Unwinding destroys levee before the handler is entered, so the weeks are already locked
    // again when the catch block runs.
    throw EArgumentInvalide("sortie par exception");
  } catch (const EArgumentInvalide&) {
  }
  EXPECT_EQ(SemainesVerrouillees(), verrou);
}

TEST_F(SuppressionPartiesBase, ARefusedReturnOfTheLockedWeeksFailsTheDeletionAndRollsItBack) {
  const uint32_t groupes = Partition("Groupes");
  const uint32_t a = Partie("A", groupes);
  // Keeps the partition from being emptied, so the deletion concerns the part alone.
  Partie("B", groupes);
  const uint32_t seul = Cours({{PartieDivision, a}});
  const uint32_t partage = Cours({{PartieDivision, a}, {TypeGenreRessource::Classe, FAutreClasse}});
  VerrouillerSemaines(3, 5);
  // Comes after the locking, which therefore succeeds; the refusal is met when the deletion tries
  // to put the weeks back.
  const auto configuration = essai::ConfigurationRefusantLeRetour(*FLocale, *FBase);

  EXPECT_THROW(FParties->Supprimer(a, {}, {}), EOperationNonApplicable);

  // A recorded write shows that the lift took place, so the exception comes from the return of the
  // weeks and not from an earlier refusal.
  ASSERT_FALSE(configuration->Ecrits.empty()) << "the weeks were lifted";
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(a));
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(seul));
  EXPECT_NE(
      Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(partage, PartieDivision, a),
      0u);
}

// Restaurer is called twice on one object. The first call brings the lock back; the second must
// find nothing left to do.
TEST_F(SuppressionPartiesBase, ALiftOfTheWeeksLeftNormallyPutsThemBackOnlyThroughItsRestore) {
  VerrouillerSemaines(3, 5);
  const TypeDomaine verrou = SemainesVerrouillees();
  TLeveeVerrouSemaines levee(*FBase);
  EXPECT_TRUE(SemainesVerrouillees().EstVide());
  levee.Restaurer();
  EXPECT_EQ(SemainesVerrouillees(), verrou);
  // Put in place after the first restore, so Ecrits records nothing of it. If the second call
  // tried to write the weeks again, the list would no longer be empty.
  const auto configuration = essai::ConfigurationRefusantLeRetour(*FLocale, *FBase);
  levee.Restaurer();
  EXPECT_TRUE(configuration->Ecrits.empty()) << "a second restore writes nothing";
}

// The single forms throw on a number with no row, whereas the array form above reports it in its
// result.
TEST_F(SuppressionPartiesBase, AnUnknownPartOrPartitionIsRefused) {
  EXPECT_THROW(FParties->Supprimer(4242, {}, {}), EExceptionArticleInexistant);
  EXPECT_THROW(FPartitions->Supprimer(4242, {}, {}), EExceptionArticleInexistant);
}

// A part a group holds as a component goes too: the group loses that component and keeps its
// others.
TEST_F(SuppressionPartiesBase, APartHeldByAGroupLeavesTheGroupWithItsOtherComponents) {
  const uint32_t groupes = Partition("Groupes");
  const uint32_t a = Partie("A", groupes), b = Partie("B", groupes);
  auto& composantes = Table<TXiRelationGroupeComposante>();
  // Creer returns the new group's number through this variable. The group is made without
  // components, then given both parts of one partition, so the list expected at the end is exactly
  // B.
  uint32_t groupe = 0;
  FLocale->GetProxyParInterface<IServiceGroupe>()->Creer("Latin", false, false, groupe);
  composantes.Creer(TypeRelationGroupeComposante{0, groupe, a, PartieDivision});
  composantes.Creer(TypeRelationGroupeComposante{0, groupe, b, PartieDivision});

  FParties->Supprimer(a, {}, {});

  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(a));
  EXPECT_EQ(composantes.PartiesDeGroupe(groupe), (std::vector<uint32_t>{b}));
}

}  // namespace
}  // namespace calvane
