// Partitions and class parts: the partitions that have parts are coloured in turn, a part
// carries only the generation values its kind allows, and a new part is linked to the parts of
// the class's other partitions.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"
#include "services/structure/ImplServiceMrv_Partition.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/structure/ResultatTableauEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

// The partition, part and part-link services share one list, which is also given to the base, so
// that work started in one service or table can reach the others. Tests create rows through
// Partition and Partie and read the results in the tables. FClasse is the class used unless a test
// makes another.
class PartiesEtPartitions : public testing::Test {
 protected:
  PartiesEtPartitions() {
    FPartitions =
        TServiceInvocable::CreerService<TServicePartition>(FListe, *FImage.Ruz, *FEssai.FBase);
    FParties =
        TServiceInvocable::CreerService<TServicePartieDeClasse>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRelationPartiesDeClasse>(FListe, *FImage.Ruz,
                                                                     *FEssai.FBase);
    // The base receives a pointer to the list, not a list of its own, so FListe must outlive this
    // setting or the setting must be undone, as the destructor does.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FClasse = FEssai.NouvelleClasse("6A");
  }
  ~PartiesEtPartitions() override {
    // The base lets go of the list before it is emptied. In the other order, the base would for a
    // moment point to a list whose services are going away.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  TXiPartition& Partitions() { return FEssai.Table<TXiPartition>(); }
  TXiPartieDeClasse& Parties() { return FEssai.Table<TXiPartieDeClasse>(); }
  TXiRelationPartiesDeClasse& Liens() { return FEssai.Table<TXiRelationPartiesDeClasse>(); }
  // The defaults give a plain partition, neither GAEV nor generated; tests that need another kind
  // name it.
  uint32_t Partition(const std::string& ANom, bool AGaev = false,
                     TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
    uint32_t numero = 0;
    FPartitions->Creer(ANom, FClasse, AGeneration, AGaev, numero);
    return numero;
  }
  // With ALiens false the part is created without links to the parts of other partitions, which
  // keeps tests about colours or setters free of link rows.
  uint32_t Partie(const std::string& ANom, uint32_t APartition, bool ALiens = true) {
    uint32_t numero = 0;
    FParties->Creer(ANom, FClasse, APartition, ALiens, numero);
    return numero;
  }

  // The order of these members matters: the image is built from FEssai's base, so FEssai comes
  // first. Members are destroyed in reverse, so the service references and the list go before the
  // image and the base they work on.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServicePartition> FPartitions;
  TRef<TServicePartieDeClasse> FParties;
  uint32_t FClasse = 0;
};

// P2 has no part and is skipped without using up a turn: P1 gets 0x800080, P3 gets 0xFFFF80 and P4
// gets 0x800080 again. Had P2 counted, P3 would have taken the first colour.
TEST_F(PartiesEtPartitions, PartitionsWithPartsTakeTheTwoColoursInTurn) {
  const uint32_t premiere = Partition("P1"), vide = Partition("P2"), deuxieme = Partition("P3"),
                 troisieme = Partition("P4");
  Partie("A", premiere, false);
  Partie("B", deuxieme, false);
  Partie("C", troisieme, false);
  // A colour that is neither of the two makes it visible that the update leaves the empty
  // partition untouched, and does not reset it.
  FPartitions->ModifierCouleurParties(vide, 0x123456);
  FPartitions->MettreAJourCouleurDeClasse(FClasse);
  EXPECT_EQ(Partitions().Donnees(premiere).CouleurParties, 0x800080);
  EXPECT_EQ(Partitions().Donnees(deuxieme).CouleurParties, 0xFFFF80);
  EXPECT_EQ(Partitions().Donnees(troisieme).CouleurParties, 0x800080);
  EXPECT_EQ(Partitions().Donnees(vide).CouleurParties, 0x123456) << "no part, no colour";
  EXPECT_THROW(FPartitions->MettreAJourCouleurDeClasse(4242), EExceptionArticleInexistant);
}

// Nothing here asks for the colours to be updated: adding a part does it. The second partition
// gets the other colour because the first one now has a part.
TEST_F(PartiesEtPartitions, TheFirstPartOfAPartitionColoursTheClass) {
  const uint32_t premiere = Partition("P1"), deuxieme = Partition("P2");
  Partie("A", premiere, false);
  EXPECT_EQ(Partitions().Donnees(premiere).CouleurParties, 0x800080);
  Partie("B", deuxieme, false);
  EXPECT_EQ(Partitions().Donnees(deuxieme).CouleurParties, 0xFFFF80);
}

TEST(ValeurGenerationPartie, EachKindAllowsItsValuesOnly) {
  // Each row gives the kind, the value, whether the subject exists and the expected answer. For
  // GAPMatiere the same value 7 is accepted or refused by the flag alone; halving takes 1 and 2
  // but neither 0 nor 3; GAPAucun takes 0 and refuses 1.
  const struct {
    TypeGenreGenerationAutomatiquePartie Genre;
    uint32_t Valeur;
    bool MatiereExiste;
    bool Valide;
  } cas[] = {
      {GAPAucun, 0, false, true},
      {GAPAucun, 1, false, false},
      {GAPMatiere, 7, true, true},
      {GAPMatiere, 7, false, false},
      {GAPDedoublement, 1, false, true},
      {GAPDedoublement, 2, false, true},
      {GAPDedoublement, 3, false, false},
      {GAPDedoublement, 0, false, false},
      {GAPUnTiersDeuxTiers, 0, false, false},
      {GAPUnTiersDeuxTiers, 1, false, false},
      {GAPFillesGarcons, 2, false, true},
      {GAPAutre, 0, false, true},
      {GACalvaneGAEV, 1, false, false},
      {GAPDedoublementManuel, 2, false, true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ValeurGenerationValide(c.Genre, c.Valeur, c.MatiereExiste), c.Valide)
        << static_cast<int>(c.Genre) << " " << c.Valeur;
}

TEST_F(PartiesEtPartitions, AnInvalidGenerationValueWritesNothing) {
  const uint32_t partition = Partition("Dédoublement");
  uint32_t partie = 0;
  // A try block is used instead of EXPECT_THROW because the text of the error is checked as well
  // as its type.
  try {
    FParties->CreerParGenerationAuto("G3", FClasse, partition, GAPDedoublement, 3, partie);
    FAIL();
  } catch (const EArgumentInvalide& e) {
    EXPECT_STREQ(e.what(), "valeur génération invalide");
  }
  // The value must be checked before the row is written, otherwise the refused part would be found
  // in the partition here.
  EXPECT_TRUE(Parties().NumerosPartiesDePartition(partition).empty());
  // The same partition accepts value 1, so the earlier refusal came from the value 3 and not from
  // the partition or the kind.
  FParties->CreerParGenerationAuto("G1", FClasse, partition, GAPDedoublement, 1, partie);
  EXPECT_EQ(Parties().Donnees(partie).ValeurGeneration, 1u);
}

// Parts are added one at a time because links are made when a part is created, towards the parts
// that already exist. The expected links therefore depend on the order of creation as well as on
// the kinds of the partitions.
TEST_F(PartiesEtPartitions, ANewPartIsLinkedToThePartsOfTheOtherPartitions) {
  const uint32_t groupes = Partition("Groupes"), gaev = Partition("GAEV", true);
  const uint32_t produit = Partition("Calvane", false, GAPCalvaneNonGAEV);
  const uint32_t a = Partie("A", groupes);
  uint32_t generee = 0;
  // At this point the only other part is a user part, so the generated part ends up with no link
  // to it.
  FParties->CreerParGenerationAuto("C1", FClasse, produit, GAPCalvaneNonGAEV, 0, generee);
  EXPECT_EQ(Liens().LienDeParties(generee, a), 0u) << "a product part links to GAEV parts only";
  const uint32_t b = Partie("B", groupes);
  EXPECT_EQ(Liens().LienDeParties(b, generee), 0u) << "nor is a user part linked to it";
  EXPECT_EQ(Liens().LienDeParties(b, a), 0u) << "the same partition";
  // When G is created, three parts stand in other partitions: two user parts and the generated
  // one. A GAEV part is linked to each of them, and the links are obligatory.
  const uint32_t g = Partie("G", gaev);
  for (const uint32_t autre : {a, b, generee}) {
    SCOPED_TRACE(autre);
    ASSERT_NE(Liens().LienDeParties(g, autre), 0u);
    // A link is looked up by an ordered pair, so both directions must be found. These are ASSERTs
    // because the row read below needs a number other than 0.
    ASSERT_NE(Liens().LienDeParties(autre, g), 0u);
    EXPECT_TRUE(Liens().Donnees(Liens().LienDeParties(g, autre)).Obligatoire);
  }
  const uint32_t autrePartition = Partition("Autres");
  // D meets both cases at once: its link to a user part of another partition is optional, while
  // its link to the GAEV part is obligatory.
  const uint32_t d = Partie("D", autrePartition);
  EXPECT_FALSE(Liens().Donnees(Liens().LienDeParties(d, a)).Obligatoire);
  EXPECT_TRUE(Liens().Donnees(Liens().LienDeParties(d, g)).Obligatoire);
  const uint32_t sansLiens = Partie("E", autrePartition, false);
  EXPECT_TRUE(Liens().LiensDePartie1(sansLiens).empty());
  EXPECT_EQ(Liens().LienDeParties(d, generee), 0u);
}

TEST_F(PartiesEtPartitions, AHalvedClassGetsNoSecondHalving) {
  // A partition of the halving kind is enough to count the class as halved, even though this one
  // has no parts.
  Partition("Dédoublement", false, GAPDedoublementManuel);
  const size_t avant = Partitions().NombreArticles();
  // The number starts at 42 so that finding 0 afterwards proves the call wrote it; starting at 0
  // would prove nothing.
  uint32_t creee = 42;
  FPartitions->CreerDedoublement(FClasse, creee);
  EXPECT_EQ(creee, 0u);
  EXPECT_EQ(Partitions().NombreArticles(), avant);
}

TEST_F(PartiesEtPartitions, AHalvingMakesItsPartitionAndTwoPartsOnce) {
  uint32_t creee = 0;
  FPartitions->CreerDedoublement(FClasse, creee);
  ASSERT_NE(creee, 0u);
  const TypePartition partition = Partitions().Donnees(creee);
  // The expected name is read from the base's own settings instead of being written here, so the
  // test holds whatever name those settings give.
  EXPECT_EQ(partition.Nom, ParametresDeBase<TParametresRessources>(*FEssai.FBase)
                               .GetNomPartitionPredefini(partitionDedoublement));
  EXPECT_EQ(partition.NumeroClasse, FClasse);
  EXPECT_EQ(partition.GenerationAutomatique, GAPDedoublementManuel);
  EXPECT_FALSE(partition.Gaev);
  const std::vector<uint32_t> parties = Parties().NumerosPartiesDePartition(creee);
  // Exactly two parts are required before going on, because parties[0] and parties[1] are read
  // further down.
  ASSERT_EQ(parties.size(), 2u);
  std::vector<uint32_t> valeurs;
  for (const uint32_t partie : parties) {
    EXPECT_EQ(Parties().Donnees(partie).GenerationAutomatique, GAPDedoublementManuel);
    EXPECT_EQ(Parties().Donnees(partie).NumeroClasse, FClasse);
    EXPECT_FALSE(Parties().Donnees(partie).Nom.empty());
    valeurs.push_back(Parties().Donnees(partie).ValeurGeneration);
  }
  // The values are sorted before comparison, since what matters is that one part has 1 and the
  // other 2, not the order in which the table lists them.
  std::sort(valeurs.begin(), valeurs.end());
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{1, 2}));
  EXPECT_NE(Parties().Donnees(parties[0]).Nom, Parties().Donnees(parties[1]).Nom);

  const size_t avant = Partitions().NombreArticles();
  uint32_t seconde = 42;
  FPartitions->CreerDedoublement(FClasse, seconde);
  EXPECT_EQ(seconde, 0u) << "a class is halved once";
  EXPECT_EQ(Partitions().NombreArticles(), avant);

  const uint32_t autre = FEssai.NouvelleClasse("6B");
  // One class is already halved and the other is not. Afterwards each has exactly one halving
  // partition: the new class got its own and the first did not get a second.
  FPartitions->CreerDedoublementTableau({FClasse, autre}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Partitions().PartitionsDedoublementDeClasse(autre).size(), 1u);
  EXPECT_EQ(Partitions().PartitionsDedoublementDeClasse(FClasse).size(), 1u);
}

// The halving array's result is over the partitions and goes back to a remote caller; a class
// that fails has no partition to name, not even one that bears the class's number.
TEST_F(PartiesEtPartitions, AClassThatFailsItsHalvingNamesNoPartitionInTheResult) {
  auto& classes = FEssai.Table<TXiClasse>();
  const uint32_t premiere = FEssai.NouvelleClasse("6C"), seconde = FEssai.NouvelleClasse("6D");
  // Names of their own: a class's partitions are named apart.
  int32_t rang = 0;
  // Partitions are created until one gets a number that no class bears. Used as a class number, it
  // is absent from the classes and yet matches a real partition, the case where the result could
  // name the wrong row.
  uint32_t homonyme = Partition("P" + std::to_string(++rang));
  while (classes.ArticleExiste(homonyme)) homonyme = Partition("P" + std::to_string(++rang));
  // The search starts just above and climbs until the number belongs to neither a class nor a
  // partition, which gives the plain case of an unknown number.
  uint32_t sansHomonyme = homonyme + 1;
  while (classes.ArticleExiste(sansHomonyme) || Partitions().ArticleExiste(sansHomonyme))
    ++sansHomonyme;
  // Each case has a class of its own because a class can be halved only once; with the same class,
  // the second case would create nothing.
  const struct {
    uint32_t FClasse;
    uint32_t FClasseAbsente;
  } cas[] = {{premiere, sansHomonyme}, {seconde, homonyme}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.FClasseAbsente);
    // The array holds one class that can be halved and one number with no class. The failure of
    // the second must not undo the first, which the check on its halving partition below confirms.
    essai::VerifierEchecHorsTable(
        FPartitions->CreerDedoublementTableau({c.FClasse, c.FClasseAbsente}, OOT_ContinuerSiErreur),
        Partitions());
    EXPECT_EQ(Partitions().PartitionsDedoublementDeClasse(c.FClasse).size(), 1u);
  }
}

TEST_F(PartiesEtPartitions, SettersChangeTheirFieldsOnly) {
  const uint32_t partition = Partition("P1");
  const uint32_t partie = Partie("A", partition, false);
  // Unlike CreerParGenerationAuto, which throws on a value that is not valid, this call is
  // expected to return quietly and leave the kind at GAPAucun. The next call, with an accepted
  // pair, shows that the setter does write.
  FParties->ModifierGenerationAutomatique(partie, GAPMatiere, 5);
  EXPECT_EQ(Parties().Donnees(partie).GenerationAutomatique, GAPAucun);
  FParties->ModifierGenerationAutomatique(partie, GAPAutre, 0);
  EXPECT_EQ(Parties().Donnees(partie).GenerationAutomatique, GAPAutre);
  FParties->ModifierEffectif(partie, 14);
  FParties->ModifierNom(partie, "Moitié");
  EXPECT_EQ(Parties().Donnees(partie).Effectif, 14u);
  EXPECT_EQ(Parties().Donnees(partie).Nom, "Moitié");
  FPartitions->ModifierNom(partition, "Demi");
  FPartitions->ModifierGAEV(partition, true);
  EXPECT_EQ(Partitions().Donnees(partition).Nom, "Demi");
  EXPECT_TRUE(Partitions().Donnees(partition).Gaev);
  // The variant for a subject looks the subject up, so a number with no row throws instead of
  // being ignored.
  EXPECT_THROW(FParties->ModifierGenerationAutomatiqueMatiere(partie, 4242),
               EExceptionArticleInexistant);
}

TEST_F(PartiesEtPartitions, TheirRowNumbersTravelAsRowsOfTheirTables) {
  // Follows a service's identifier to its proxy, then to the method, the parameter and its
  // serialiser. It gives null when the proxy is not a generic one or the parameter is not sent as
  // a row number. The caller does not own the returned pointer.
  const auto serialisateur = [&](const TGUID& AGuid, const char* AMethode,
                                 const char* AParametre) -> TSerialisateurNumeroArticle* {
    auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(AGuid).get());
    if (!proxy) return nullptr;
    return dynamic_cast<TSerialisateurNumeroArticle*>(proxy->GetInfoServiceInvocable()
                                                          ->GetInfoMethodeDeNom(AMethode)
                                                          ->GetSerialisateurParametre(AParametre)
                                                          .get());
  };
  const struct {
    const TGUID& Guid;
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } cas[] = {
      {IServicePartition::IID, "CreerDedoublement", "ANumeroClasse", &FEssai.Table<TXiClasse>()},
      {IServicePartition::IID, "CreerDedoublement", "ANumeroCree", &Partitions()},
      {IServicePartition::IID, "SupprimerTableau", "ATableauPartitions.Elements", &Partitions()},
      {IServicePartieDeClasse::IID, "CreerParGenerationAuto", "ANumeroPartition", &Partitions()},
      {IServicePartieDeClasse::IID, "ModifierEffectifTableau", "ATableauPartiesDeClasse.Elements",
       &Parties()},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    TSerialisateurNumeroArticle* numero = serialisateur(c.Guid, c.Methode, c.Parametre);
    ASSERT_NE(numero, nullptr);
    // The pointers are compared, so the serialiser must refer to the very table object of this
    // base, not just to one of the same type.
    EXPECT_EQ(numero->Table(), c.Table);
  }
}

// Both interfaces go through the same check, each with its identifier and its method names. A
// method added, renamed or moved in either interface has to be reflected in these lists.
TEST(ServiceMrvPartitionTable, SlotsOfThePartitionAndPartServices) {
  const struct {
    const TTableServiceInvocable& Table;
    const char* Guid;
    std::vector<std::string> Methodes;
  } cas[] = {
      {IServicePartition::Table(),
       "{42B571D1-7D39-4F87-A516-84BB0797D0BF}",
       {"CreerSurModele", "Creer", "CreerDedoublement", "CreerDedoublementTableau", "ModifierNom",
        "ModifierCouleurParties", "ModifierGenerationAutomatique", "ModifierGAEV",
        "MettreAJourCouleurDeClasse", "Supprimer", "SupprimerTableau"}},
      {IServicePartieDeClasse::Table(),
       "{D76966B2-6BD9-492E-AA88-237EAA35719E}",
       {"CreerSurModele", "Creer", "CreerParGenerationAuto", "ModifierNom", "ModifierEffectif",
        "ModifierEffectifTableau", "ModifierHorsEnseignement", "ModifierGenerationAutomatique",
        "ModifierGenerationAutomatiqueMatiere", "ModifierDivisionGEP", "ModifierNomDivisionGEP",
        "Supprimer", "SupprimerTableau"}},
  };
  for (const auto& c : cas) essai::VerifierEmplacements(c.Table, c.Guid, c.Methodes);
}

}  // namespace
}  // namespace calvane
