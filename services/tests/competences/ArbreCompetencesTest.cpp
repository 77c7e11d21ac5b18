// The competence tree's services over a base built in code: ranks exchanged through a temporary
// rank and numbered again after a deletion, an element's deletion with everything under it (or
// nothing when a cascade fails), an item moved to another pillar taking its pupils' results
// along, and the pillars given to a class with their pupils' relations.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "foundation/xi/CustomXi.h"
#include "foundation/xi/XiClientServeur.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "services/competences/ImplServiceMrv_Competence.h"
#include "services/competences/ImplServiceMrv_ElementPilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/competences/ImplServiceMrv_Palier.h"
#include "services/competences/ImplServiceMrv_PilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_RelationPalierPilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_SousItem.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/competences/ImportCompetences.h"

namespace calvane {
namespace {

using essai::kAujourdhuiEssai;

// Refuses every deletion of the table it stands before; the rest reaches the table.
class TRefusSuppression : public TObjetInterfacable, public virtual IPersistanceXi {
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceXi)

 public:
  // Keeps only a reference, so the table must outlive this object, which is itself handed to that
  // table as its delegate.
  explicit TRefusSuppression(TCustomXi& ATable) : FTable(ATable) {}
  // The qualified name switches off virtual dispatch: TCustomXi's own Creer runs, not an override
  // of it in the table's class. Modifier does the same.
  uint32_t Creer(const void* AArticle) override { return FTable.TCustomXi::Creer(AArticle); }
  bool Modifier(uint32_t ANumero, const void* AArticle) override {
    return FTable.TCustomXi::Modifier(ANumero, AArticle);
  }
  // Throws instead of returning false, so a service can't overlook the refusal and its cascade is
  // broken off in the middle.
  bool Supprimer(uint32_t) override { throw EArgumentInvalide("Suppression refusée"); }
  void GetNom(std::string& ANom) override { ANom = "refus"; }

 private:
  TCustomXi& FTable;
};

// Registers the services the tests call in one list and hands that list to the base, so that
// services and tests work on the same tables. Tests then either go through Service<...>() to
// exercise the rules or read Table<...>() to check the rows directly.
class ArbreCompetencesTest : public ::testing::Test, public essai::TBaseCompetencesElevesEssai {
 protected:
  ArbreCompetencesTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceCompetence>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceElementPilierDeCompetence>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceSousItem>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServicePilierDeCompetence>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServicePalier>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationClassePilierDeCompetence>(FListe, *FImage.Ruz,
                                                                              base);
    TServiceInvocable::CreerService<TServiceRelationPalierPilierDeCompetence>(FListe, *FImage.Ruz,
                                                                              base);
    TServiceInvocable::CreerService<TServiceEvaluation>(FListe, *FImage.Ruz, base);
    // The lambda reads FMaintenant each time the service asks for the time, so a test that changes
    // the field later also changes what this service sees.
    TServiceInvocable::CreerService<TServiceRelationEvaluationSousItem>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TServiceInvocable::CreerService<TServiceRelationEvaluationEleve>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluationHistorique>(FListe, *FImage.Ruz, base);
    // The base receives the address of the list and not a list of its own making, so the services
    // have to be registered in FListe itself.
    TSetupBaseXi::SetServices(base, &FListe);
    // The tree doesn't keep its element's number, so it is read back from one of the items under
    // it.
    FElement = Table<TXiCompetence>().Donnees(FArbre.Item).NumeroElementPilierDeCompetence;
  }

  // The element's items ranked 1, 2 (the tree's), then 3, 4...
  std::vector<uint32_t> Items(int32_t ANombre) {
    // The tree's two items always come first, so a count below 3 still returns both of them.
    std::vector<uint32_t> items{FArbre.Item, FArbre.AutreItem};
    TypeCompetence premier = Table<TXiCompetence>().Donnees(FArbre.Item);
    // The tree leaves the first item's rank unset, so it is written here straight into the table.
    // The ranks then run without a gap: Items(5) gives 1, 2, 3, 4, 5.
    premier.Ordre = 1;
    Table<TXiCompetence>().Modifier(FArbre.Item, premier);
    for (int32_t rang = 3; rang <= ANombre; ++rang) {
      uint32_t item = 0;
      Service<IServiceCompetence>()->Creer(FElement, rang, "Item " + std::to_string(rang),
                                           "I" + std::to_string(rang), false, item);
      items.push_back(item);
    }
    return items;
  }
  // A deleted item is reported as 0 instead of being left out, so each rank stays at the position
  // of its item and one comparison checks both deletions and renumbering.
  std::vector<int32_t> Rangs(const std::vector<uint32_t>& AItems) {
    std::vector<int32_t> rangs;
    for (uint32_t item : AItems)
      rangs.push_back(Table<TXiCompetence>().ArticleExiste(item)
                          ? Table<TXiCompetence>().Donnees(item).Ordre
                          : 0);
    return rangs;
  }
  // Makes the row that ties a pupil to a pillar at a stage. Results on items are attached to its
  // number, so a test needs it before it can record any.
  uint32_t Relation(uint32_t AEleve, uint32_t APilier, uint32_t APalier) {
    uint32_t numero = 0;
    Service<IServiceRelationElevePilierDeCompetence>()->Creer(AEleve, APilier, APalier, 0, numero);
    return numero;
  }
  // A class evaluation of 3A linked to the item, with the pupil's result at it.
  uint32_t LienEvaluation(uint32_t AItem) {
    uint32_t evaluation = 0;
    // The evaluation has to exist before the link, which stores its number. Only the link's number
    // is returned, since that is the row a cascade is expected to remove.
    Service<IServiceEvaluation>()->CreerDePersonnel(
        GIA_Administratif, 0, TypeGenreRessource::Classe, FClasse, 0, "Lecture", evaluation);
    uint32_t lien = 0;
    Service<IServiceRelationEvaluationSousItem>()->CreerAvecCompetence(tGE_Evaluation, evaluation,
                                                                       AItem, lien);
    return lien;
  }

  // The element both of the tree's items belong to, filled in by the constructor.
  uint32_t FElement = 0;
};

TEST_F(ArbreCompetencesTest, RanksAreExchangedAndNumberedAgainAfterADeletion) {
  const std::vector<uint32_t> items = Items(5);
  // The items ranked 3 and 5 trade places and the one at 4 doesn't move: 1, 2, 3, 4, 5 becomes 1,
  // 2, 5, 4, 3.
  Service<IServiceCompetence>()->EchangerOrdre(items[2], items[4]);
  EXPECT_EQ(Rangs(items), (std::vector<int32_t>{1, 2, 5, 4, 3}));
  // Repeating the exchange restores 1 to 5, so the deletions below start from a plain sequence.
  Service<IServiceCompetence>()->EchangerOrdre(items[2], items[4]);
  Service<IServiceCompetence>()->Supprimer(items[4]);
  // Deleting rank 5 moves nothing, but deleting rank 2 brings 3 down to 2 and 4 down to 3. With 0
  // for the two deleted items, that reads 1, 0, 2, 3, 0.
  Service<IServiceCompetence>()->Supprimer(items[1]);
  EXPECT_EQ(Rangs(items), (std::vector<int32_t>{1, 0, 2, 3, 0}));

  // A braced list is evaluated from left to right, so the sub-items are created in the order A to
  // D and ranked 1 to 4.
  const std::vector<uint32_t> sousItems{SousItem(FArbre.Item, "A"), SousItem(FArbre.Item, "B"),
                                        SousItem(FArbre.Item, "C"), SousItem(FArbre.Item, "D")};
  Service<IServiceSousItem>()->EchangerOrdre(sousItems[1], sousItems[3]);
  // After the exchange A, B, C, D hold 1, 4, 3, 2. Removing A lowers each of the others by one,
  // giving 3, 2, 1.
  Service<IServiceSousItem>()->Supprimer(sousItems[0]);
  std::vector<int32_t> rangs;
  for (uint32_t sousItem : sousItems)
    rangs.push_back(Table<TXiSousItem>().ArticleExiste(sousItem)
                        ? Table<TXiSousItem>().Donnees(sousItem).Ordre
                        : 0);
  EXPECT_EQ(rangs, (std::vector<int32_t>{0, 3, 2, 1}));
}

TEST_F(ArbreCompetencesTest, APillarsDeletionNumbersThePositiveRanksLeft) {
  auto& piliers = Table<TXiPilierDeCompetence>();
  // The tree has D1 at 1 and LVE-A2 at 2; D4 moves to 3, then -99 and 4.
  Service<IServicePilierDeCompetence>()->ModifierOrdre(FArbre.Sciences, 3);
  uint32_t horsSequence = 0, quatrieme = 0;
  // A negative rank is accepted and puts the pillar outside the sequence, so the renumbering must
  // neither count it nor change it.
  Service<IServicePilierDeCompetence>()->Creer("Hors", "H", "HORS", -99, OCPIL_Utilisateur, false,
                                               horsSequence);
  Service<IServicePilierDeCompetence>()->Creer("Quatre", "Q", "QUATRE", 4, OCPIL_Utilisateur, false,
                                               quatrieme);
  // The deleted pillar had rank 2, so 3 becomes 2 and 4 becomes 3, while 1 and -99 stay as they
  // are.
  Service<IServicePilierDeCompetence>()->Supprimer(FLVE);
  const std::vector<uint32_t> restants{FArbre.Langue, FArbre.Sciences, horsSequence, quatrieme};
  std::vector<int32_t> rangs;
  for (uint32_t pilier : restants) rangs.push_back(piliers.Donnees(pilier).Ordre);
  EXPECT_EQ(rangs, (std::vector<int32_t>{1, 2, -99, 3}));

  uint32_t refuse = 0;
  // Zero is refused although -99 was accepted above, so the check is not a plain test for less
  // than one.
  EXPECT_TRUE(Leve<EOrdrePlusPetitQueUn>([&] {
    Service<IServicePilierDeCompetence>()->Creer("Zéro", "Z", "ZERO", 0, OCPIL_Utilisateur, false,
                                                 refuse);
  }));
  EXPECT_EQ(refuse, 0U);
}

TEST_F(ArbreCompetencesTest, AStageGivenAnothersRankLeavesItTheFormerRank) {
  const auto& paliers = Table<TXiPalier>();
  // A copy of the row is edited, so the table still holds the old rank until the service is called
  // and can work out the exchange.
  TypePalier p1 = paliers.Donnees(FP1);
  const int32_t ancien = p1.Ordre;
  p1.Ordre = paliers.Donnees(FP2).Ordre;
  p1.Libelle = "Palier un";
  // The whole row is passed with a new label as well as a new rank, to show that the exchange of
  // ranks doesn't lose the other changes.
  Service<IServicePalier>()->Modifier(FP1, p1);
  EXPECT_EQ(paliers.Donnees(FP1).Ordre, 12);
  EXPECT_EQ(paliers.Donnees(FP1).Libelle, "Palier un");
  // The second stage takes the rank the first one gave up; otherwise both would stand at 12.
  EXPECT_EQ(paliers.Donnees(FP2).Ordre, ancien);
}

TEST_F(ArbreCompetencesTest, AnElementGoesWithEverythingUnderItLockedResultsToo) {
  VerrouillerApresUnJour();
  const uint32_t relation = Relation(FEleve, FArbre.Langue, FArbre.Palier);
  const uint32_t sousItem = SousItem(FArbre.Item, "VOIX");
  // Dated 30 days before the test's day, 8 February for 10 March, which is well past the one-day
  // lock set above.
  const uint32_t verrouille = ResultatItem(relation, FArbre.Item, kAujourdhuiEssai - 30);
  ResultatSousItem(relation, sousItem, kAujourdhuiEssai - 30);
  uint32_t resultatElement = 0;
  Service<IServiceRelationEleveElementPilier>()->Creer(
      FEleve, FElement, relation, FArbre.Niveaux[OCNDA_Acquis], kAujourdhuiEssai, resultatElement);
  // The link is on the other item, so the cascade has to go through every item of the element and
  // not only the one with results.
  const uint32_t lien = LienEvaluation(FArbre.AutreItem);

  // A refused deletion of the element's results leaves the element and everything under it.
  auto& resultatsElements = Table<TXiRelationEleveElementPilier>();
  // The table's present delegate is kept so that it can be put back once the refusal has been
  // tried.
  const TRef<IPersistanceXi> stockee = resultatsElements.GetDelegueModifications();
  resultatsElements.SetDelegueModifications(Creer<TRefusSuppression>(resultatsElements));
  // The refusal comes from only one of the tables the cascade touches. The rows checked next are
  // in other tables, so they show that the deletion as a whole was undone or never begun.
  EXPECT_ANY_THROW(Service<IServiceElementPilierDeCompetence>()->Supprimer(FElement));
  // Must be restored before the second attempt, which would otherwise be refused in the same way.
  resultatsElements.SetDelegueModifications(stockee);
  EXPECT_TRUE(Table<TXiElementPilierDeCompetence>().ArticleExiste(FElement));
  EXPECT_TRUE(Table<TXiCompetence>().ArticleExiste(FArbre.Item));
  EXPECT_TRUE(Table<TXiSousItem>().ArticleExiste(sousItem));
  EXPECT_TRUE(Table<TXiRelationEleveCompetence>().ArticleExiste(verrouille));
  EXPECT_TRUE(Table<TXiRelationEvaluationSousItem>().ArticleExiste(lien));

  Service<IServiceElementPilierDeCompetence>()->Supprimer(FElement);
  EXPECT_FALSE(Table<TXiElementPilierDeCompetence>().ArticleExiste(FElement));
  // The tree has no items outside this element, so an empty table is the expected result and not
  // merely one row fewer.
  EXPECT_EQ(Table<TXiCompetence>().NombreArticles(), 0U);
  EXPECT_EQ(Table<TXiSousItem>().NombreArticles(), 0U);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().NombreArticles(), 0U);
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().NombreArticles(), 0U);
  EXPECT_EQ(resultatsElements.NombreArticles(), 0U);
  EXPECT_EQ(Table<TXiRelationEvaluationSousItem>().NombreArticles(), 0U);
  // The pupil's relation belongs to the pillar, not to the element, so it outlives the element and
  // the results under it.
  EXPECT_TRUE(Table<TXiRelationElevePilierDeCompetence>().ArticleExiste(relation));
}

TEST_F(ArbreCompetencesTest, AnItemMovedToAnotherPillarTakesItsResultsToTheNewPillar) {
  VerrouillerApresUnJour();
  const uint32_t ancienne = Relation(FEleve, FArbre.Langue, FArbre.Palier);
  // The level is put on the old relation so that finding Expert on the new one shows it was
  // carried over and not set by default.
  Service<IServiceRelationElevePilierDeCompetence>()->ModifierNiveauDAcquisition(
      ancienne, FArbre.Niveaux[OCNDA_Expert]);
  const uint32_t libre = ResultatItem(ancienne, FArbre.Item, kAujourdhuiEssai);
  const uint32_t autreAncienne = Relation(FAutreEleve, FArbre.Langue, FArbre.Palier);
  // The second pupil has a result on the same item, 30 days old and so locked, while the first
  // pupil's is from the test's day. One move thus meets both cases.
  const uint32_t verrouille = ResultatItem(autreAncienne, FArbre.Item, kAujourdhuiEssai - 30);
  uint32_t elementSciences = 0;
  // The new element differs from the old in its stage as well as its pillar, so the pupil's
  // relation must be looked for under Sciences and FP1.
  Service<IServiceElementPilierDeCompetence>()->Creer(FArbre.Sciences, FP1, 1, "Observer", "OBS",
                                                      false, elementSciences);

  TypeCompetence item = Table<TXiCompetence>().Donnees(FArbre.Item);
  item.NumeroElementPilierDeCompetence = elementSciences;
  Service<IServiceCompetence>()->ModifierSurModele(FArbre.Item, item);

  auto& relations = Table<TXiRelationElevePilierDeCompetence>();
  // The test never creates this relation. Finding it shows that the move makes the one the pupil
  // lacks before attaching the result to it.
  const uint32_t nouvelle = relations.ChercherRelation(FEleve, FArbre.Sciences, FP1, 0);
  ASSERT_NE(nouvelle, 0U);
  EXPECT_EQ(relations.Donnees(nouvelle).NumeroNiveauDAcquisition, FArbre.Niveaux[OCNDA_Expert]);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Donnees(libre).NumeroRelationElevePilier, nouvelle);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Donnees(verrouille).NumeroRelationElevePilier,
            autreAncienne)
      << "a locked result stays where it was";
  // A locked result doesn't hold back the item: it changes element while the second pupil's result
  // stays on the old relation.
  EXPECT_EQ(Table<TXiCompetence>().Donnees(FArbre.Item).NumeroElementPilierDeCompetence,
            elementSciences);
}

TEST_F(ArbreCompetencesTest, AMoveOfAMissingItemOrToAMissingElementChangesNothing) {
  TypeCompetence item = Table<TXiCompetence>().Donnees(FArbre.Item);
  const TypeCompetence avant = item;
  // The label is changed along with the missing element, so an unchanged label at the end shows
  // that no part of the row was saved before the refusal.
  item.NumeroElementPilierDeCompetence = 9999;
  item.Libelle = "Autre";
  EXPECT_TRUE(Leve<EExceptionArticleInexistant>(
      [&] { Service<IServiceCompetence>()->ModifierSurModele(FArbre.Item, item); }));
  EXPECT_TRUE(Leve<EExceptionArticleInexistant>(
      [&] { Service<IServiceCompetence>()->ModifierSurModele(9999, item); }));
  EXPECT_EQ(Table<TXiCompetence>().Donnees(FArbre.Item).Libelle, avant.Libelle);
}

TEST_F(ArbreCompetencesTest, AClassPillarGivesItsPupilsTheirRelationsAndTakesThemBack) {
  VerrouillerApresUnJour();
  const TRef<IServiceRelationClassePilierDeCompetence> classes =
      Service<IServiceRelationClassePilierDeCompetence>();
  uint32_t lve = 0, langue = 0;
  // The class is given two pillars but each pupil gets three relations: the LVE-A2 pillar yields
  // one for ANGLAIS and one for ESPAGNOL, the D1 pillar a single one ending in 0.
  classes->Creer(FClasse, FLVE, FP1, lve);
  classes->Creer(FClasse, FArbre.Langue, FP1, langue);
  const std::vector<std::string> attendues{"D1/P1/0", "LVE-A2/P1/ANGLAIS", "LVE-A2/P1/ESPAGNOL"};
  EXPECT_EQ(RelationsDe(FEleve), attendues);
  EXPECT_EQ(RelationsDe(FAutreEleve), attendues);

  const uint32_t relation =
      Table<TXiRelationElevePilierDeCompetence>().ChercherRelation(FEleve, FArbre.Langue, FP1, 0);
  // A locked result is put under the relation about to go. Unlike a move, which leaves locked
  // results where they are, taking the pillar back deletes them.
  const uint32_t verrouille = ResultatItem(relation, FArbre.Item, kAujourdhuiEssai - 30);
  // Only the relations of the pillar taken back may go; the two LVE-A2 ones given through the
  // other link have to remain.
  classes->Supprimer(langue);
  EXPECT_EQ(RelationsDe(FEleve),
            (std::vector<std::string>{"LVE-A2/P1/ANGLAIS", "LVE-A2/P1/ESPAGNOL"}));
  EXPECT_FALSE(Table<TXiRelationEleveCompetence>().ArticleExiste(verrouille));
  EXPECT_FALSE(Table<TXiRelationClassePilierDeCompetence>().ArticleExiste(langue));
  // The class and the pillar exist here and only the stage 9999 does not, so the exception is owed
  // to the stage alone.
  EXPECT_TRUE(Leve<EExceptionArticleInexistant>([&] {
    uint32_t numero = 0;
    classes->Creer(FClasse, FLVE, 9999, numero);
  }));
}

// The reload takes the pillar coded "INFCOM" from the reference list the process holds for the
// base; without that pillar the call is refused before anything is read.
TEST_F(ArbreCompetencesTest, TheReloadReadsTheInfcomPillarFromTheReferenceList) {
  const auto service = Service<IServiceRelationPalierPilierDeCompetence>();
  // Called while the base has no such pillar, so the refusal is tested before the row is created a
  // few lines further on.
  EXPECT_THROW(service->RechargerSousItemsDepuisXML(), EExceptionArticleInexistant);
  auto& piliers = Table<TXiPilierDeCompetence>();
  TypePilierDeCompetence infcom = piliers.NouvelArticle();
  // This code is what ties the stored pillar to the one in the file; their labels differ on
  // purpose.
  infcom.Code = "INFCOM";
  infcom.Libelle = "Informatique";
  infcom.OrigineCreation = OCPIL_Utilisateur;
  const uint32_t pilier = piliers.Creer(infcom);
  const std::string fichier = testing::TempDir() + "/competences_rechargement.xml";
  // The stream is a temporary destroyed at the end of the statement, so the file is flushed and
  // closed before the importer opens it.
  std::ofstream(fichier)
      << R"(<r><PilierDeCompetence Code="INFCOM" Libelle="Informatique 2" LibelleCourt="Info"
         Ordre="5"/></r>)";
  // The reload takes no path, so the file has to be loaded into the reference list first. The
  // result is checked because without the list the reload would have nothing to read.
  ASSERT_NE(
      TImportateurCompetenceFactrory::GetImportateurCompetence(*FEssai.FBase, false, true, fichier),
      nullptr);
  service->RechargerSousItemsDepuisXML();
  // The list belongs to the process and not to the fixture, so it is released here to keep it from
  // reaching tests that run later.
  TImportateurCompetenceFactrory::Liberer();
  std::remove(fichier.c_str());
  // The label passes from "Informatique" to "Informatique 2" on the same row, so the reload
  // updates the stored pillar instead of adding another.
  EXPECT_EQ(piliers.Donnees(pilier).Libelle, "Informatique 2");
}

}  // namespace
}  // namespace calvane
