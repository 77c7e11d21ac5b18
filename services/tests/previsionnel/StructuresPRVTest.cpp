// Forecast structures: the numbers of classes and groups computed from the headcount of the
// relations a structure covers, the discipline links following them, and a structure that goes
// with its last relation.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/previsionnel/ImplServiceMrv_StructurePRV.h"
#include "services/previsionnel/ServicesPrevisionnel.h"
#include "services/structure/ImplServiceMrv_RelationDisciplineStructurePRV.h"
#include "services/tests/relations/ServicesDecritsEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"

namespace calvane {
namespace {

// Runs the forecast structure services against a test database and checks the rows they leave
// behind. The fixture registers the services and creates one level, one subject and one
// discipline; its helpers then build curricula, relations and structures from these. A test
// usually makes relations, ties them to a structure in list order, calls a service through
// FService or FLiens, then reads the tables back. Counts and discipline links are checked
// separately, because the links follow a count only when the call asks for it or the count is
// calculated.
class StructuresPRV : public essai::TServicesDecritsEssai {
 protected:
  StructuresPRV() {
    EnregistrerServicesPrevisionnel();
    FService = Service<TServiceStructurePRV>();
    FLiens = Service<TServiceRelationStructureMatiereMEF>();
    // The returned reference is dropped on purpose: no test calls this service directly, it only
    // has to be obtained before the base is given the list.
    Service<TServiceRelationDisciplineStructurePRV>();
    // The base receives the address of FListe, so this setting must not outlive the fixture; the
    // destructor resets it to null.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    TypeNiveau niveau = FEssai.Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "2nde";
    FNiveau = essai::CreerSansControle(FEssai.Table<TXiNiveau>(), niveau);
    TypeMatiere matiere = FEssai.Table<TXiMatiere>().NouvelArticle();
    matiere.Libelle = "Mathématiques";
    FMatiere = essai::CreerSansControle(FEssai.Table<TXiMatiere>(), matiere);
    FDiscipline = Discipline("Maths");
  }
  // Runs before the parent fixture's members are destroyed, so FEssai.FBase can still be used here
  // and the base is not left pointing at the list.
  ~StructuresPRV() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  uint32_t Discipline(const std::string& ALibelle) {
    TypeDiscipline discipline = FEssai.Table<TXiDiscipline>().NouvelArticle();
    // The name is the table's unique key.
    discipline.Nom = ALibelle;
    discipline.Libelle = ALibelle;
    return essai::CreerSansControle(FEssai.Table<TXiDiscipline>(), discipline);
  }
  // The class size limit belongs to the curriculum, not to the relation, and 0 stands for no
  // limit. The counter keeps the codes distinct within a test.
  uint32_t MEF(uint32_t AEffectifParClasse) {
    TypeMEF mef = FEssai.Table<TXiMEF>().NouvelArticle();
    mef.Code = "MEF " + std::to_string(++FCompteur);
    mef.Libelle = mef.Code;
    mef.NumeroNiveau = FNiveau;
    mef.EffectifParClasse = AEffectifParClasse;
    return essai::CreerSansControle(FEssai.Table<TXiMEF>(), mef);
  }
  // A relation of the subject in a new curriculum, with hours of every kind.
  uint32_t Relation(uint32_t AEffectif, uint32_t AEffectifParClasse, uint32_t AEffectifParGroupe,
                    uint32_t ADiscipline = 0) {
    // Every call creates its own curriculum, so two relations of one structure can have different
    // class limits although they share the subject and the level.
    TypeRelationMatiereMEF relation = FEssai.Table<TXiRelationMatiereMEF>().NouvelArticle();
    relation.NumeroMatiere = FMatiere;
    relation.NumeroMEF = MEF(AEffectifParClasse);
    // The default 0 leaves the relation without a discipline, which suits tests that do not look
    // at discipline links.
    relation.NumeroDiscipline = ADiscipline;
    relation.Effectif = AEffectif;
    relation.EffectifParGroupe = AEffectifParGroupe;
    // Three hours for the whole class against one for the other kinds: the last test tells by
    // these values which duration was copied into a structure.
    relation.DureeClasseEtablissement = TypeDuree::Heures(3);
    relation.DureeDedoubleeEtablissement = TypeDuree::Heures(1);
    relation.DureeReduiteEtablissement = TypeDuree::Heures(1);
    return essai::CreerSansControle(FEssai.Table<TXiRelationMatiereMEF>(), relation);
  }
  // Creates a structure and attaches the relations in the order given. That order matters, since
  // the discipline links take the discipline of the first relation.
  uint32_t Structure(TypeGenreDureePrev AGenre, const std::vector<uint32_t>& ARelations) {
    uint32_t structure = 0;
    // The standard weighting, which a new relation also gets.
    const uint32_t ponderation =
        FEssai.Table<TXiRelationMatiereMEF>().NouvelArticle().NumeroPonderation;
    // Each structure its own duration: the key of the table includes it.
    FService->Creer(FNiveau, FMatiere, FMatiere, 0, ponderation, TypeDuree::Heures(++FCompteur),
                    AGenre, Normale, structure);
    for (uint32_t relation : ARelations) {
      uint32_t lien = 0;
      // The id of the new link is not kept; a test that needs it reads it back with
      // RelationsDeStructure.
      FLiens->Creer(structure, relation, lien);
    }
    return structure;
  }
  const TypeStructurePRV& Lue(uint32_t AStructure) {
    return FEssai.Table<TXiStructurePRV>().Donnees(AStructure);
  }
  // The (index, discipline) of the structure's links of that kind, by position.
  std::vector<std::pair<uint32_t, uint32_t>> LiensDiscipline(uint32_t AStructure,
                                                             TypeGenreStructure AGenre) {
    auto& liens = FEssai.Table<TXiRelationDisciplineStructurePRV>();
    std::vector<std::pair<uint32_t, uint32_t>> lus;
    for (uint32_t lien : liens.RelationsDeStructureEtGenre(AStructure, AGenre))
      lus.emplace_back(liens.Donnees(lien).IndiceStructure, liens.Donnees(lien).NumeroDiscipline);
    return lus;
  }
  // Gives -1 when the result does not offer the table interface, so that a missing interface
  // cannot pass for zero successes.
  static int32_t Succes(const TRef<IResultat>& AResultat) {
    const TRef<IResultatOperationTableau> tableau =
        Interroger<IResultatOperationTableau>(AResultat);
    return tableau ? tableau->NombreSucces() : -1;
  }

  TRef<TServiceStructurePRV> FService;
  TRef<TServiceRelationStructureMatiereMEF> FLiens;
  uint32_t FNiveau = 0;
  uint32_t FMatiere = 0;
  uint32_t FDiscipline = 0;
  // Shared by MEF and Structure, so a value is never used twice in one test: with two relations
  // first, the curricula take 1 and 2 and the structure lasts 3 hours.
  int FCompteur = 0;
};

// Needs no database, hence the plain TEST. The list must change together with the interface: a
// method added, removed or moved there shifts the slots compared here.
TEST(ServiceStructurePRV, SlotsInInterfaceOrder) {
  essai::VerifierEmplacements(
      IServiceStructurePRV::Table(), "{F0771858-9D35-4085-A0C3-90E5C10DDB60}",
      {"CreerSurModele", "Creer", "CreerDeRelationMatiereMEF", "ModifierNiveau",
       "ModifierNiveauTableau", "ModifierMatiere", "ModifierSousMatiere",
       "ModifierSousMatiereTableau", "ModifierDiscipline", "ModifierDisciplineTableau",
       "ModifierPonderation", "ModifierPonderationTableau", "ModifierDureeMEF",
       "ModifierNombreClasses", "ModifierNombreGroupes", "ModifierModalite", "Supprimer",
       "SupprimerTableau", "CalculerNombreStructures"});
}

// Headcounts of the relations are added up, divided by the smallest limit and rounded up. The kind
// of hours decides whether the result goes to classes or groups; the other count is 0.
TEST_F(StructuresPRV, ClassesAndGroupsFollowTheHeadcountAndTheSmallestLimit) {
  struct TCas {
    const char* Nom;
    TypeGenreDureePrev Genre;
    // (headcount, pupils per class, pupils per group) of each relation.
    std::vector<std::array<uint32_t, 3>> Relations;
    uint32_t Classes;
    uint32_t Groupes;
  };
  // 31 + 30 = 61 pupils at 30 per class need 3 classes, where a limit of 35 would give 2. Split
  // hours make two groups of each class, so 6. Exactly 60 stays at 2, with no spare class. For
  // reduced hours the group limit counts: 25 pupils at 10 make 3.
  const TCas cas[] = {
      {"61 pupils, classes of 30 and 35", gdpClasse, {{31, 30, 0}, {30, 35, 0}}, 3, 0},
      {"the same split", gdpDedoublee, {{31, 30, 0}, {30, 35, 0}}, 0, 6},
      {"60 pupils exactly", gdpClasse, {{30, 30, 0}, {30, 35, 0}}, 2, 0},
      {"reduced groups of 12 and 10", gdpReduite, {{15, 30, 12}, {10, 30, 10}}, 0, 3},
  };
  for (const TCas& un : cas) {
    std::vector<uint32_t> relations;
    for (const auto& [effectif, parClasse, parGroupe] : un.Relations)
      relations.push_back(Relation(effectif, parClasse, parGroupe, FDiscipline));
    const uint32_t structure = Structure(un.Genre, relations);
    const TRef<IResultat> resultat =
        FService->CalculerNombreStructures({structure}, OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(Lue(structure).NombreClasses, un.Classes) << un.Nom;
    EXPECT_EQ(Lue(structure).NombreGroupes, un.Groupes) << un.Nom;
    EXPECT_EQ(Succes(resultat), 1) << un.Nom;
    EXPECT_TRUE(ArticlesEnErreurDeResultat(resultat).empty()) << un.Nom;
    // One discipline link per class and per group.
    EXPECT_EQ(LiensDiscipline(structure, GS_Classe).size(), un.Classes) << un.Nom;
    EXPECT_EQ(LiensDiscipline(structure, GS_Groupe).size(), un.Groupes) << un.Nom;
  }
}

TEST_F(StructuresPRV, NoHeadcountLeavesTheStructureAloneAndUncounted) {
  const uint32_t structure = Structure(gdpClasse, {Relation(0, 30, 0)});
  // Starting from 4 makes an untouched count visible: a calculation that wrote 0 for the empty
  // headcount would show.
  FService->ModifierNombreClasses(structure, 4, false);
  const TRef<IResultat> resultat =
      FService->CalculerNombreStructures({structure}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Lue(structure).NombreClasses, 4u);
  EXPECT_EQ(Succes(resultat), 0);
}

TEST_F(StructuresPRV, NoSizeLimitIsAFailureOnlyAndClearsTheCounts) {
  // Both limits are 0, so 25 pupils cannot be divided into classes, unlike the next structure,
  // where 25 at 30 per class gives 1.
  const uint32_t sansLimite = Structure(gdpClasse, {Relation(25, 0, 0, FDiscipline)});
  const uint32_t avecLimite = Structure(gdpClasse, {Relation(25, 30, 0, FDiscipline)});
  // Gives the structure two classes with their links beforehand, so that the clearing of both can
  // be observed.
  FService->ModifierNombreClasses(sansLimite, 2, true);
  ASSERT_EQ(LiensDiscipline(sansLimite, GS_Classe).size(), 2u);
  // The failing structure comes first in the list; the second one gets its count only if the loop
  // survives the failure.
  const TRef<IResultat> resultat = FService->CalculerNombreStructures(
      {sansLimite, avecLimite}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{sansLimite});
  EXPECT_EQ(Succes(resultat), 1) << "only the structure that got its counts";
  EXPECT_EQ(Lue(sansLimite).NombreClasses, 0u);
  EXPECT_TRUE(LiensDiscipline(sansLimite, GS_Classe).empty());
  EXPECT_EQ(Lue(avecLimite).NombreClasses, 1u) << "the loop goes on";
  // Under the cancelling option the failure is not raised either: the loop goes on.
  FService->ModifierNombreClasses(avecLimite, 5, false);
  EXPECT_NO_THROW(
      FService->CalculerNombreStructures({sansLimite, avecLimite}, OOT_AnnulerSiErreur));
  EXPECT_EQ(Lue(avecLimite).NombreClasses, 1u);
}

TEST_F(StructuresPRV, GroupLinksFollowTheNumberOfGroups) {
  const uint32_t autre = Discipline("Physique");
  const uint32_t structure =
      Structure(gdpReduite, {Relation(20, 30, 10, FDiscipline), Relation(5, 30, 10, autre)});
  // Four groups all take FDiscipline, although the second relation carries another one: links are
  // not shared out between the relations.
  FService->ModifierNombreGroupes(structure, 4, true);
  using P = std::pair<uint32_t, uint32_t>;
  EXPECT_EQ(
      LiensDiscipline(structure, GS_Groupe),
      (std::vector<P>{{1, FDiscipline}, {2, FDiscipline}, {3, FDiscipline}, {4, FDiscipline}}))
      << "the first relation's discipline";
  auto& liens = FEssai.Table<TXiRelationDisciplineStructurePRV>();
  // The ids are kept to show that shrinking to 2 leaves the first two rows in place instead of
  // deleting all four and creating new ones.
  const std::vector<uint32_t> avant = liens.RelationsDeStructureEtGenre(structure, GS_Groupe);
  FService->ModifierNombreGroupes(structure, 2, true);
  EXPECT_EQ(liens.RelationsDeStructureEtGenre(structure, GS_Groupe),
            (std::vector<uint32_t>{avant[0], avant[1]}))
      << "indices 3 and 4 deleted";
  // Growing again fills in the missing indices 3 and 4 after the two rows that were kept.
  FService->ModifierNombreGroupes(structure, 4, true);
  EXPECT_EQ(
      LiensDiscipline(structure, GS_Groupe),
      (std::vector<P>{{1, FDiscipline}, {2, FDiscipline}, {3, FDiscipline}, {4, FDiscipline}}));
  // With false the count becomes 1 while the four links stay, so the caller who passes it accepts
  // that the two differ.
  FService->ModifierNombreGroupes(structure, 1, false);
  EXPECT_EQ(LiensDiscipline(structure, GS_Groupe).size(), 4u) << "without the flag, untouched";
  EXPECT_TRUE(LiensDiscipline(structure, GS_Classe).empty());
}

TEST_F(StructuresPRV, AStructureWithoutRelationGetsNoDisciplineLink) {
  const uint32_t structure = Structure(gdpClasse, {});
  // The count is stored even though the links are asked for; with no relation there is no
  // discipline to take, so none is created.
  FService->ModifierNombreClasses(structure, 3, true);
  EXPECT_EQ(Lue(structure).NombreClasses, 3u);
  EXPECT_TRUE(LiensDiscipline(structure, GS_Classe).empty());
  // Only one structure exists in this test, so this id matches no row and the call answers false
  // instead of throwing.
  EXPECT_FALSE(FService->ActualiserRelationsDiscipline(structure + 1000));
}

TEST_F(StructuresPRV, DetachingTheOnlyRelationDeletesTheStructure) {
  const uint32_t seule = Structure(gdpClasse, {Relation(20, 30, 0, FDiscipline)});
  FService->ModifierNombreClasses(seule, 1, true);
  // Read before detaching, because the link row disappears with the structure and its id is needed
  // for the checks below.
  const uint32_t lienSeul =
      FEssai.Table<TXiRelationStructureMatiereMEF>().RelationsDeStructure(seule).front();
  const uint32_t deuxLiens = Structure(gdpClasse, {Relation(20, 30, 0), Relation(10, 30, 0)});
  const std::vector<uint32_t> liensDouble =
      FEssai.Table<TXiRelationStructureMatiereMEF>().RelationsDeStructure(deuxLiens);

  FLiens->DetacherStructure(lienSeul);
  EXPECT_FALSE(FEssai.Table<TXiStructurePRV>().ArticleExiste(seule));
  EXPECT_FALSE(FEssai.Table<TXiRelationStructureMatiereMEF>().ArticleExiste(lienSeul));
  EXPECT_TRUE(FEssai.Table<TXiRelationDisciplineStructurePRV>().RelationsDeStructure(seule).empty())
      << "its discipline links go with it";

  // With two relations attached, only the chosen link is removed; the structure lives on with the
  // other one.
  FLiens->DetacherStructure(liensDouble[0]);
  EXPECT_TRUE(FEssai.Table<TXiStructurePRV>().ArticleExiste(deuxLiens));
  EXPECT_EQ(FEssai.Table<TXiRelationStructureMatiereMEF>().RelationsDeStructure(deuxLiens),
            std::vector<uint32_t>{liensDouble[1]});
  // This link was already deleted above, so detaching it a second time is reported as an error
  // rather than ignored.
  EXPECT_EQ(Message([&] { FLiens->DetacherStructure(lienSeul); }), "Article inexistant");
}

TEST_F(StructuresPRV, AStructureFromARelationTakesTheKindItHasHoursOf) {
  const uint32_t relation = Relation(20, 30, 10, FDiscipline);
  auto& relations = FEssai.Table<TXiRelationMatiereMEF>();
  TypeRelationMatiereMEF lue = relations.Donnees(relation);
  // Removes the split hours only, leaving 3 hours for the class and 1 for reduced groups, so that
  // one of the requested kinds has nothing behind it.
  lue.DureeDedoubleeEtablissement = TypeDuree();
  relations.Modifier(relation, lue);
  struct TCas {
    TypeGenreDureePrev Demande;
    TypeGenreDureePrev Genre;
    double Heures;
  } cas[] = {{gdpClasse, gdpClasse, 3}, {gdpReduite, gdpReduite, 1}, {gdpDedoublee, gdpClasse, 0}};
  for (const TCas& un : cas) {
    uint32_t cree = 0;
    FService->CreerDeRelationMatiereMEF(relation, un.Demande, cree);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(Lue(cree).GenreDuree, un.Genre);
    EXPECT_EQ(Lue(cree).DureeMEF, TypeDuree::Heures(un.Heures));
    EXPECT_EQ(Lue(cree).NumeroNiveau, FNiveau);
    EXPECT_EQ(Lue(cree).NumeroDiscipline, FDiscipline);
    // The relation serves only as a source of values; attaching it to the new structure is a
    // separate step left to the caller.
    EXPECT_TRUE(FEssai.Table<TXiRelationStructureMatiereMEF>().RelationsDeStructure(cree).empty());
  }
  // A curriculum without level gives nothing.
  TypeMEF mef = FEssai.Table<TXiMEF>().Donnees(lue.NumeroMEF);
  mef.NumeroNiveau = 0;
  FEssai.Table<TXiMEF>().Modifier(lue.NumeroMEF, mef);
  const size_t avant = NombreLignes<TXiStructurePRV>();
  // A non-zero start value shows that the call itself writes 0 when it creates nothing.
  uint32_t cree = 77;
  FService->CreerDeRelationMatiereMEF(relation, gdpClasse, cree);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(NombreLignes<TXiStructurePRV>(), avant);
  // A relation that does not exist raises an error, whereas a curriculum without level just gives
  // back 0.
  EXPECT_EQ(Message([&] { FService->CreerDeRelationMatiereMEF(0, gdpClasse, cree); }),
            "Article inexistant");
}

}  // namespace
}  // namespace calvane
