// The labels of the day's time sequences: laid out again for every position of the grid's day,
// changed by position, and reached by the table's initial rows through the base's list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_Sequence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/sites/ServicesReferentiels.h"
#include "services/tests/relations/ServicesDecritsEssai.h"
#include "storage/tables/grille/RuzTableMrv_Sequence.h"

namespace calvane {
namespace {

// Checks the label rows of a day's sequences, and further down the service for the grid's own
// sequences. The fixture sets a day of ten positions and lists its services on the base, which is
// how the table's manager of initial rows reaches them. Fills and changes go through the service,
// and Lignes then reads the whole table back as strings, so that one comparison covers position,
// code and both flags. The number of rows follows the day's length held in the grid parameters,
// not the number of rows given.
class SequencesHoraires : public essai::TServicesDecritsEssai {
 protected:
  SequencesHoraires() {
    EnregistrerServicesReferentiels();
    // The day's length has to be set before a fill: with 10, the valid positions run from 0 to 9.
    ParametresDeBase<TParametresGrille>(*FEssai.FBase).SetSequencesParJour(10);
    FSequences = Service<TServiceSequenceHoraire>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  // This body runs before the inherited members are destroyed, so the base drops its pointer while
  // the list still exists.
  ~SequencesHoraires() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  TXiSequenceHoraire& Table() { return FEssai.Table<TXiSequenceHoraire>(); }
  // Code, then "E" / "I" for each flag shown, position by position.
  std::vector<std::string> Lignes() {
    std::vector<std::string> lignes;
    // Position 3 with the code Pause, hidden on screen but printed, reads "3:PauseI"; in "2:3EI"
    // the 2 is the position and the 3 is the code. An empty row is just "3:".
    for (const TypeSequenceHoraire& ligne : Table().ToutesSequencesHoraires())
      lignes.push_back(std::to_string(ligne.Sequence) + ":" + ligne.Code +
                       (ligne.AffichageEcran ? "E" : "") + (ligne.AffichageImpression ? "I" : ""));
    return lignes;
  }
  static TypeSequenceHoraire Modele(uint32_t ASequence, const std::string& ACode, bool AEcran,
                                    bool AImpression) {
    TypeSequenceHoraire ligne;
    ligne.Sequence = ASequence;
    ligne.Code = ACode;
    ligne.AffichageEcran = AEcran;
    ligne.AffichageImpression = AImpression;
    return ligne;
  }

  TRef<TServiceSequenceHoraire> FSequences;
};

TEST_F(SequencesHoraires, TenSequencesAreCodedOneToTenAndShownWhateverWasThere) {
  // Leaves hidden rows behind, M1 at position 0 and empty codes after it, so the default fill has
  // to overwrite both codes and flags.
  FSequences->InitialiserSequencesDepuis({Modele(0, "M1", false, false)});
  FSequences->RemplirSequencesParDefaut();
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0:1EI", "1:2EI", "2:3EI", "3:4EI", "4:5EI",
                                                "5:6EI", "6:7EI", "7:8EI", "8:9EI", "9:10EI"}));
  // Ten and not twenty: a fill replaces the rows already there instead of adding to them.
  EXPECT_EQ(NombreLignes<TXiSequenceHoraire>(), 10u);
}

TEST_F(SequencesHoraires, ThreeGivenRowsAreCopiedByOrderTheOthersLeftEmpty) {
  // Every position gets a code first, so the empty ones expected from 3 to 9 prove that old labels
  // were cleared.
  FSequences->RemplirSequencesParDefaut();
  // Their own positions are not looked at: the order of the array decides.
  FSequences->InitialiserSequencesDepuis(
      {Modele(7, "M1", true, false), Modele(7, "M2", false, true), Modele(0, "M3", false, false)});
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0:M1E", "1:M2I", "2:M3",
                                                "3:", "4:", "5:", "6:", "7:", "8:", "9:"}));
}

TEST_F(SequencesHoraires, RowsBeyondTheDayAreIgnored) {
  // Shortens the day from ten to two, which leaves the third row given without a position.
  ParametresDeBase<TParametresGrille>(*FEssai.FBase).SetSequencesParJour(2);
  FSequences->InitialiserSequencesDepuis(
      {Modele(0, "A", true, true), Modele(1, "B", true, true), Modele(2, "C", true, true)});
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"0:AEI", "1:BEI"}));
}

TEST_F(SequencesHoraires, ChangesGoByPositionAndAnUnknownPositionIsRefused) {
  FSequences->RemplirSequencesParDefaut();
  FSequences->ModifierCode(3, "Pause");
  FSequences->ModifierAffichageEcran(3, false);
  FSequences->ModifierAffichageImpression(9, false);
  // Taken after the accepted changes and compared in full at the end, so a refused call that wrote
  // anything would show.
  const std::vector<std::string> lignes = Lignes();
  EXPECT_EQ(lignes[3], "3:PauseI");
  EXPECT_EQ(lignes[9], "9:10E");
  EXPECT_EQ(lignes[2], "2:3EI");
  // 10 is the first position past the end of a ten-sequence day, since positions start at 0.
  for (const auto& appel : std::vector<std::function<void()>>{
           [&] { FSequences->ModifierCode(10, "X"); },
           [&] { FSequences->ModifierAffichageEcran(10, false); },
           [&] { FSequences->ModifierAffichageImpression(10, false); }})
    EXPECT_EQ(Message(appel), "Sequence incorrecte");
  EXPECT_EQ(Lignes(), lignes);
}

TEST_F(SequencesHoraires, TheTablesInitialRowsComeThroughTheListedService) {
  // The table is emptied so that the ten rows found below can only come from the manager.
  for (uint32_t numero : Table().ListeNumeros()) Table().Supprimer(numero);
  TGestionnaireArticlesInitiauxSequenceHoraire gestionnaire(
      Table(), ParametresDeBaseSiPresent<TParametresGrille>(*FEssai.FBase), FEssai.FBase.get());
  gestionnaire.InitialiserArticlesObligatoires(false);
  // The journal must hold this single call: the rows were made by the service found through the
  // base, not written by the manager itself.
  EXPECT_EQ(gestionnaire.Services().Journal(),
            (std::vector<std::string>{"IServiceSequenceHoraire.RemplirSequencesParDefaut"}));
  EXPECT_EQ(Lignes().size(), 10u);
  EXPECT_EQ(Lignes().back(), "9:10EI");
}

// Covers the grid's sequences, which live in another table than the day's labels. Nothing here
// goes through the base's list, so this fixture does not attach it and needs no destructor.
class SequencesDeLaGrille : public essai::TServicesDecritsEssai {
 protected:
  SequencesDeLaGrille() {
    EnregistrerServicesReferentiels();
    FSequences = Service<TServiceSequence>();
  }
  TRef<TServiceSequence> FSequences;
};

TEST_F(SequencesDeLaGrille, ASequenceIsMadeFromItsCodeFirstPlaceAndLengthAndDeletedOnlyWhenThere) {
  uint32_t numero = 0;
  FSequences->Creer("MAT", 2, 3, numero);
  ASSERT_NE(numero, 0u);
  const TypeSequence lue = FEssai.Table<TXiSequence>().Donnees(numero);
  EXPECT_EQ(lue.CodeSequence, "MAT");
  EXPECT_EQ(lue.PlaceDebut, 2u);
  EXPECT_EQ(lue.DureeSequence, 3u);
  // Counted once the row exists: the refused deletions must leave this number alone and the real
  // one must lower it by exactly one.
  const size_t avant = NombreLignes<TXiSequence>();
  // For 0 only the presence of a message is checked; for an unknown number its exact text is.
  EXPECT_NE(Message([&] { FSequences->Supprimer(0); }), "");
  EXPECT_EQ(Message([&] { FSequences->Supprimer(numero + 1000); }), "Article inexistant");
  EXPECT_EQ(NombreLignes<TXiSequence>(), avant);
  FSequences->Supprimer(numero);
  EXPECT_EQ(NombreLignes<TXiSequence>(), avant - 1);
}

}  // namespace
}  // namespace calvane
