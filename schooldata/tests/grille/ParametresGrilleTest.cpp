/*
 * Checks the grid block that holds the shape of the school week and derives sizes from it, such as
 * places per day and per week. A change made by a setter passes through a range check, a snapshot
 * for the open transaction, a numbered record in the persistence and, for some values, an event.
 * The tests follow that path from both entrances, the setters and the replay by number. They then
 * cover storage and loading, the conversions between weekdays, ranks and dates, and copying.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/tests/base/BaseEssai.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"

namespace calvane {
namespace {

using essai::TBaseTransEssai;
using essai::TPersistanceEssai;
using essai::TTransactionEssai;

class TPublisherEssai : public TPublisherParametresBase {
 public:
  bool EvenementsInhibes() override { return false; }
};

// A grid block with the defaults, attached to a transactional base, a
// recording persistence and a publisher whose events are collected.
class ParametresGrille : public ::testing::Test {
 protected:
  void SetUp() override {
    // The defaults are loaded before the persistence and the publisher are attached, so the lists
    // of records and events start empty and a test can count from zero.
    FGrille->InitialiserValeursParDefaut();
    FGrille->SetBaseTrans(FBaseTrans);
    FGrille->SetPersistance(FPersistance);
    FGrille->SetPublisher(&FPublisher);
    // The callback holds the address of this fixture and adds each event to FEvenements in order
    // of arrival.
    FPublisher.AbonnerATout(TypeCallbackNotification::Methode<&ParametresGrille::Recevoir>(this));
  }
  void Recevoir(TPublisher&, const TypeSegments& AEvenement, std::any&) {
    FEvenements.push_back(AEvenement);
  }
  // The caller must keep the returned reference for as long as it needs the transaction, since
  // Copies and Rollback go through it.
  TRef<ITransactionBase> Debuter() {
    TRef<ITransactionBase> t;
    FBaseTrans->CreerTransaction(false, t);
    return t;
  }
  // Counts the snapshots held by a transaction. It must come from FBaseTrans, because the cast
  // gives null for another concrete type and the result is used without a test.
  size_t Copies(const TRef<ITransactionBase>& ATransaction) {
    return dynamic_cast<TTransactionEssai*>(ATransaction.get())->NombreInfos();
  }
  std::vector<std::string> NomsEnregistres(size_t AIndice) {
    // The names are kept in the order in which the setter wrote them, which the selector test
    // compares. An index with no record raises through at() instead of reading past the list.
    std::vector<std::string> noms;
    for (const auto& p : FPersistance->FModifications.at(AIndice).Parametres)
      noms.push_back(p->GetNom());
    return noms;
  }

  TRef<TBaseTransEssai> FBaseTrans = Creer<TBaseTransEssai>();
  TRef<TPersistanceEssai> FPersistance = Creer<TPersistanceEssai>();
  TPublisherEssai FPublisher;
  std::unique_ptr<TParametresGrille> FGrille = CreerPossede<TParametresGrille>();
  std::vector<TypeSegments> FEvenements;
};

TEST_F(ParametresGrille, DefaultGrid) {
  struct Cas {
    const char* nom;
    uint32_t valeur, attendu;
  };
  const TParametresGrille& g = *FGrille;
  // Ten sequences of two places give 20 places a day, 6 working days give 120 a week, and the
  // complete week counts all seven days, hence 140. A place lasts half of the 60-minute sequence.
  // The default lunch service ends at 9, one before the end of the break itself.
  const Cas cas[] = {
      {"PlacesParJour", g.GetPlacesParJour(), 20},
      {"JoursParSemaine", g.GetJoursParSemaine(), 6},
      {"PlacesParSemaine", g.GetPlacesParSemaine(), 120},
      {"BitsetsParSemaineMoins1", g.GetBitsetsParSemaineMoins1(), 3},
      {"BitsetsParSemaine", g.GetBitsetsParSemaine(), 4},
      {"DureePlaceEnMinutes", g.GetDureePlaceEnMinutes(), 30},
      {"DureeSequenceEnMinutes", g.GetDureeSequenceEnMinutes(), 60},
      {"PlacesParSemaineComplete", g.GetPlacesParSemaineComplete(), 140},
      {"DebutDemiPension", g.GetDebutDemiPension(), 8},
      {"FinDemiPension", g.GetFinDemiPension(), 10},
      {"PlaceDemiJourneeAbsence", g.GetPlaceDemiJourneeAbsence(), 10},
      {"PremierJourSemaine", g.GetPremierJourSemaine(), 2},
      {"DebutServiceDemiPension 3", g.GetDebutServiceDemiPension(3), 8},
      {"FinServiceDemiPension 3", g.GetFinServiceDemiPension(3), 9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.valeur, c.attendu);
  }
  // Days are numbered from 0 for Monday, so day 2 is Wednesday and day 5 is Saturday, the last day
  // concerned by lunch.
  EXPECT_TRUE(g.GetJoursLibres(ApresMidi, 2));
  EXPECT_FALSE(g.GetJoursLibres(Matin, 2));
  EXPECT_TRUE(g.GetJoursConcernesDemiPension(5));
  EXPECT_FALSE(g.GetJoursConcernesDemiPension(6));
  EXPECT_FALSE(g.GetJourneeContinue());
  EXPECT_TRUE(FPersistance->FModifications.empty());
}

TEST_F(ParametresGrille, SizesOfOtherGrids) {
  // 4 days of 16 places: 64 places take three words.
  FGrille->SetSequencesParJour(8);
  // Days 4 and 5 are Friday and Saturday. Closing them leaves 4 days of 8 x 2 places. The word
  // count fits 64 / 32 + 1 = 3, so a week that fills its words exactly still gets one more.
  FGrille->SetJoursOuvres(4, false);
  FGrille->SetJoursOuvres(5, false);
  EXPECT_EQ(FGrille->GetPlacesParSemaine(), 64u);
  EXPECT_EQ(FGrille->GetBitsetsParSemaine(), 3u);

  // Two sequences of two hours: four hours fill the day, so it is continuous.
  TypeGrilleParDefaut deuxSequences;
  deuxSequences.SequencesParJour = 2;
  deuxSequences.DureeSequence = TypeDuree::Heures(2);
  auto grille = CreerPossede<TParametresGrille>();
  grille->InitialiserDepuis(deuxSequences);
  EXPECT_EQ(grille->GetPlacesParJour(), 4u);
  EXPECT_TRUE(grille->GetJourneeContinue());
  // With 4 places in the day, both ends of the break fall on 4, just past the last place, so the
  // break is empty.
  EXPECT_EQ(grille->GetDebutDemiPension(), 4u);
  EXPECT_EQ(grille->GetFinDemiPension(), 4u);

  auto vide = CreerPossede<TParametresGrille>();
  // On a block where no defaults were loaded, the count is the largest 32-bit signed integer
  // rather than an error.
  EXPECT_EQ(vide->NombrePlacesDeDuree(TypeDuree::Heures(1)), 2147483647);
  // Places last 30 minutes here, and 95 / 30 is a little over 3, so the part of a place left over
  // is not counted.
  EXPECT_EQ(FGrille->NombrePlacesDeDuree(TypeDuree::Minutes(95)), 3);
}

TEST_F(ParametresGrille, SameValueTwiceTakesOneSnapshotAndOneRecord) {
  // The transaction has to be open before the first setter, otherwise there is nothing to take the
  // snapshot.
  TRef<ITransactionBase> t = Debuter();
  FGrille->SetDebutDemiPension(7);
  FGrille->SetDebutDemiPension(7);
  EXPECT_EQ(Copies(t), 1u);
  ASSERT_EQ(FPersistance->FModifications.size(), 1u);
  // Each setter has a fixed number that is written with its record. AppliquerModification takes
  // the same kind of number to find the setter again.
  EXPECT_EQ(FPersistance->FModifications[0].Indice, 7);
  EXPECT_EQ(NomsEnregistres(0), std::vector<std::string>{"ADebutDemiPension"});
}

TEST_F(ParametresGrille, RollbackRestoresStoredAndDerivedValues) {
  TRef<ITransactionBase> t = Debuter();
  FGrille->SetPlacesParSequence(4);
  FGrille->SetSequencesParJour(5);
  // Two setters on the same block still leave one copy, the state before the first change, which
  // is what a rollback needs.
  EXPECT_EQ(Copies(t), 1u);
  EXPECT_EQ(FGrille->GetDureePlaceEnMinutes(), 15u);
  EXPECT_EQ(FGrille->GetPlacesParSemaine(), 120u);
  // Four places in five sequences over six days make 120, the same total as the defaults. A sixth
  // sequence brings it to 144, so the check after the rollback can tell a restored total from a
  // stale one.
  FGrille->SetSequencesParJour(6);
  EXPECT_EQ(FGrille->GetPlacesParSemaine(), 144u);
  t->Rollback();
  EXPECT_EQ(FGrille->GetPlacesParSequence(), 2u);
  EXPECT_EQ(FGrille->GetSequencesParJour(), 10u);
  // The derived sizes must go back together with the stored values: 60 / 2 is 30 minutes again,
  // and the week has its four words again.
  EXPECT_EQ(FGrille->GetDureePlaceEnMinutes(), 30u);
  EXPECT_EQ(FGrille->GetPlacesParSemaine(), 120u);
  EXPECT_EQ(FGrille->GetBitsetsParSemaine(), 4u);
}

TEST_F(ParametresGrille, SelectorsAreRecordedBeforeTheValue) {
  FGrille->SetJoursLibres(Matin, 3, true);
  FGrille->SetJoursOuvres(6, true);
  ASSERT_EQ(FPersistance->FModifications.size(), 2u);
  // The record carries the half-day, then the day, then the value. A replay needs the selectors to
  // know which cell the value belongs to.
  EXPECT_EQ(FPersistance->FModifications[0].Indice, 15);
  EXPECT_EQ(NomsEnregistres(0),
            (std::vector<std::string>{"ADemiJourneeJoursLibres", "AJourSemaineJoursLibres",
                                      "AJoursLibres"}));
  EXPECT_EQ(NomsEnregistres(1),
            (std::vector<std::string>{"AIndiceJoursOuvresJoursOuvres", "AJoursOuvres"}));
  EXPECT_EQ(FGrille->GetJoursParSemaine(), 7u);
  // Two changes were recorded but one event arrived: opening a day notifies, while freeing a
  // half-day does not.
  ASSERT_EQ(FEvenements.size(), 1u);
  EXPECT_EQ(FEvenements[0].back(), "JOURSOUVRES");
}

TEST_F(ParametresGrille, ReplayByNumberRunsTheWholeSetter) {
  TDictionnaireParametres dictionnaire;
  // The dictionary is searched by the name used when the setter records, so the spelling of these
  // names is part of the stored format.
  dictionnaire.Ajouter(CreerParametreCardinal(1, "APremierJourSemaine").get());
  FGrille->AppliquerModification(3, dictionnaire);
  EXPECT_EQ(FGrille->GetPremierJourSemaine(), 1u);
  ASSERT_EQ(FEvenements.size(), 1u);
  EXPECT_EQ(FEvenements[0], (TypeSegments{"PARAMBASE", "TParametresGrille", "ApresModification",
                                          "PremierJourSemaine"}));
  // The replay goes through the setter, so it adds a record of its own besides the event.
  EXPECT_EQ(FPersistance->FModifications.size(), 1u);

  FGrille->AppliquerModification(3, dictionnaire);  // unchanged: nothing at all
  EXPECT_EQ(FEvenements.size(), 1u);
  // A number that matches no setter is ignored without an exception.
  FGrille->AppliquerModification(19, dictionnaire);  // no such setter
  EXPECT_EQ(FPersistance->FModifications.size(), 1u);

  TDictionnaireParametres selecteurs;
  // The selector is a signed integer and the value an unsigned one; both must be present for
  // setter 11 to reach service 2.
  selecteurs.Ajouter(CreerParametreInteger(2, "AIndiceServiceDPEffectifServiceDemiPension").get());
  selecteurs.Ajouter(CreerParametreCardinal(30, "AEffectifServiceDemiPension").get());
  FGrille->AppliquerModification(11, selecteurs);
  EXPECT_EQ(FGrille->GetEffectifServiceDemiPension(2), 30u);
}

TEST_F(ParametresGrille, ReplayWithAMissingNameRaises) {
  TDictionnaireParametres dictionnaire;
  // Setter 1 changes the sequences per day, so the name supplied here belongs to another setter
  // and the lookup fails.
  dictionnaire.Ajouter(CreerParametreCardinal(3, "APlacesParSequence").get());
  try {
    FGrille->AppliquerModification(1, dictionnaire);
    FAIL();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), "Nom de paramètres inconnu");
  }
  // The lookup fails before anything is stored, so the default of 10 is still there.
  EXPECT_EQ(FGrille->GetSequencesParJour(), 10u);
}

TEST_F(ParametresGrille, WithoutPersistanceStoresAndNotifiesButRecordsNothing) {
  FGrille->SetPersistance(nullptr);
  FGrille->SetPremierJourSemaine(3);
  EXPECT_EQ(FGrille->GetPremierJourSemaine(), 3u);
  EXPECT_EQ(FEvenements.size(), 1u);
  EXPECT_TRUE(FPersistance->FModifications.empty());
}

TEST_F(ParametresGrille, WeekdaysOutsideTheWeekOrAWeekWithoutWorkingDayAreRefused) {
  // Weekdays run from 1 to 7. The last value does not fit a signed 32-bit integer and would turn
  // negative if it were converted before the check.
  for (uint32_t jour : {0u, 8u, 4000000000u}) {
    SCOPED_TRACE(jour);
    EXPECT_THROW(FGrille->SetPremierJourSemaine(jour), ERangeError);
    TDictionnaireParametres dictionnaire;
    dictionnaire.Ajouter(CreerParametreCardinal(jour, "APremierJourSemaine").get());
    EXPECT_THROW(FGrille->AppliquerModification(3, dictionnaire), ERangeError);
  }
  EXPECT_EQ(FGrille->GetPremierJourSemaine(), 2u);
  // Closing days 0 to 4 leaves Saturday as the single working day, so the refusal that follows
  // concerns the last one. A week with no working day would give the searches for the next one
  // nowhere to stop.
  for (int32_t d = 0; d < 5; ++d) FGrille->SetJoursOuvres(d, false);
  EXPECT_THROW(FGrille->SetJoursOuvres(5, false), ERangeError);
  EXPECT_EQ(FGrille->GetJoursParSemaine(), 1u);
  EXPECT_THROW(FGrille->SetJoursOuvres(7, true), ERangeError);
  // Five records for the five days closed: a refused value leaves no trace in the persistence,
  // whether it came from a setter or from a replay.
  EXPECT_EQ(FPersistance->FModifications.size(), 5u);
}

TEST_F(ParametresGrille, StoredFieldsInTheirFixedOrderAndLoadingRecomputes) {
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  Serialiser(TFSElements::Format(), FGrille.get(), f);
  const std::string octets(flux.Octets());
  // The total size pins the layout: a field added, removed or resized changes it, and data already
  // stored would no longer be read at the right positions.
  ASSERT_EQ(octets.size(), 117u);
  // Places per sequence, sequences per day, one hour as a real, Monday, then the working days.
  EXPECT_EQ(octets.substr(0, 31), std::string("\x02\x00\x00\x00\x0A\x00\x00\x00"
                                              "\x55\x55\x55\x55\x55\x55\xA5\x3F"
                                              "\x02\x00\x00\x00"
                                              "\x01\x01\x01\x01\x01\x01\x00"
                                              "\x00\x00\x08\x00\x00\x00",
                                              31));
  // The half-day split of absences comes last.
  EXPECT_EQ(octets.substr(113), std::string("\x0A\x00\x00\x00", 4));

  // The same stream and formatter serve for reading, so the position must go back to the start
  // first.
  flux.Seek(0, TypeOrigineFlux::Debut);
  auto lue = CreerPossede<TParametresGrille>();
  Deserialiser(TFSPersistanceParametresBase::Format(), lue.get(), f);
  // The block that reads starts without the defaults, so a total of 120 shows that the derived
  // sizes are worked out again from the fields read.
  EXPECT_EQ(lue->GetPlacesParSemaine(), 120u);
  EXPECT_EQ(lue->GetFinServiceDemiPension(2), 9u);
  EXPECT_TRUE(lue->GetJoursLibres(ApresMidi, 5));
}

TEST_F(ParametresGrille, DaysOfTheGridWeek) {
  // Weekday numbers start at 1 for Sunday, while grid indices start at 0 for the first weekday of
  // the grid, here 2. Sunday therefore gets (1 - 2 + 7) % 7 = 6.
  EXPECT_EQ(FGrille->IndiceJourSemaine(2), 0);  // Monday
  EXPECT_EQ(FGrille->IndiceJourSemaine(1), 6);  // Sunday
  EXPECT_EQ(FGrille->JourSemaineDIndice(6), 1);
  const TDateTime mercredi = EncoderDate(2014, 9, 3);
  EXPECT_EQ(FGrille->DebutSemaineDeDate(mercredi), EncoderDate(2014, 9, 1));
  EXPECT_EQ(FGrille->FinSemaineDeDate(mercredi), EncoderDate(2014, 9, 7));
  // The starting day is not counted: Thursday, Friday, Saturday, then Monday 8 since Sunday is
  // skipped.
  EXPECT_EQ(FGrille->AjouterJoursOuvres(4, mercredi), EncoderDate(2014, 9, 8));
  EXPECT_EQ(FGrille->DernierJourOuvre(), 5);
  // Both ends count. From 3 to 17 September there are 15 days, less two Sundays, which makes 13.
  EXPECT_EQ(FGrille->NombreJoursOuvresEntre(mercredi, mercredi + 14), 13);
  // A range whose end comes before its start gives 0, not a negative count.
  EXPECT_EQ(FGrille->NombreJoursOuvresEntre(mercredi + 1, mercredi), 0);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Defaults: Monday to Saturday, 20 places a day, afternoons from place 10,
// lunch break from place 8 to 10, free afternoons on days 2 and 5.
TEST_F(ParametresGrille, WorkingDayRanksWithAClosedDay) {
  // Closing Wednesday leaves days 0, 1, 3, 4 and 5, so ranks and day indices differ from rank 2
  // onwards. Rank 2 is day 3, a Thursday, whose weekday number is 5.
  FGrille->SetJoursOuvres(2, false);
  struct Cas {
    const char* nom;
    int32_t obtenu, attendu;
  };
  bool ouvert = true;
  const TParametresGrille& g = *FGrille;
  const Cas cas[] = {
      {"working day 0", g.IndiceJourOuvre(0), 0},
      {"working day 2 skips the closed day", g.IndiceJourOuvre(2), 3},
      {"beyond the working days", g.IndiceJourOuvre(5), 5},
      {"weekday of working day 2", g.JourSemaineDuJourOuvre(2), 5},
      {"days before day 3", g.NombreJoursOuvres(3), 2},
      {"rank of day 4", g.RangJourOuvre(4, ouvert), 3},
      {"before a Friday", g.NombreJoursOuvresAvantDate(EncoderDate(2014, 9, 5)), 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.obtenu, c.attendu);
  }
  // A closed day has no rank: the result is -1 and the flag is cleared. An index outside the week
  // raises instead.
  EXPECT_EQ(FGrille->RangJourOuvre(2, ouvert), -1);
  EXPECT_FALSE(ouvert);
  EXPECT_THROW(FGrille->RangJourOuvre(7, ouvert), ERangeError);
}

TEST_F(ParametresGrille, PlacesInFreeHalfDays) {
  struct Cas {
    int32_t place;
    bool demiJourneeLibre, autourPause;
  };
  // Places are written as day x 20 + place in the day. The two columns hold what each of the two
  // queries must answer for the same place.
  const Cas cas[] = {
      {2 * 20 + 10, true, true},    // Wednesday afternoon
      {2 * 20 + 9, false, false},   // Wednesday lunch break, morning worked
      {2 * 20 + 7, false, false},   // Wednesday morning
      {0 * 20 + 15, false, false},  // Monday afternoon
      {5 * 20 + 19, true, true},    // Saturday's last place
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.place);
    EXPECT_EQ(FGrille->PlaceDansDemiJourneeLibre(c.place), c.demiJourneeLibre);
    EXPECT_EQ(FGrille->PlaceLibreAutourPause(c.place), c.autourPause);
  }
  // Place 49 lies in the Wednesday break. The free afternoon alone did not make it free; with the
  // morning free as well, both sides of the break are.
  FGrille->SetJoursLibres(Matin, 2, true);
  EXPECT_TRUE(FGrille->PlaceLibreAutourPause(2 * 20 + 9));
}

TEST_F(ParametresGrille, RecordsOfTheGrid) {
  const TypeInfoGrilleCalcul info = FGrille->GetInfoGrilleCalcul();
  EXPECT_EQ(info.JoursParSemaine, 6u);
  // The fields ending in Moins1 hold the highest index, one below the count: 20 places a day are
  // numbered 0 to 19.
  EXPECT_EQ(info.PlacesParJourMoins1, 19u);
  EXPECT_EQ(info.PlacesParSemaineMoins1, 119u);
  EXPECT_EQ(info.BitsetsParSemaine, 4u);
  // The capacity is set before the record is taken, so that the record can show it.
  FGrille->SetEffectifServiceDemiPension(1, 80);
  const TypeParametresDemiPension dp = FGrille->GetParametresDemiPension();
  EXPECT_EQ(dp.DebutDemiPension, 8u);
  EXPECT_EQ(dp.Service(1).Effectif, 80u);
  EXPECT_EQ(dp.FinService(3), 9u);
  // Services are numbered from 0 to 3, and the record refuses a number beyond them.
  EXPECT_THROW(dp.Service(4), ERangeError);
  // One bit a day, with Monday in the lowest: six bits set stand for Monday to Saturday.
  EXPECT_EQ(FGrille->JoursConcernesDemiPensionEnEnsemble(), 0x3F);
  EXPECT_TRUE(FGrille->GetJoursLibresEnRecord()[ApresMidi][5]);
  EXPECT_EQ(FGrille->NomJourGrille(0, true), "lundi");
  // This function takes a weekday number, not a grid index, so 1 is Sunday. A number past 7 gives
  // an empty name and does not raise.
  EXPECT_EQ(TMethodesCalendrier::JourDelphiToStr(1, true), "dimanche");
  EXPECT_EQ(TMethodesCalendrier::JourDelphiToStr(8, true), "");
}

TEST_F(ParametresGrille, CopyTakesEveryValueAndRecordsNothing) {
  FGrille->SetSequencesParJour(8);
  auto copie = CreerPossede<TParametresGrille>();
  copie->SetPersistance(FPersistance);
  // The setter called above has already added a record to the shared persistence, so the count is
  // taken just before the copy.
  const size_t avant = FPersistance->FModifications.size();
  copie->CopierDe(*FGrille);
  EXPECT_EQ(copie->GetPlacesParJour(), 16u);
  // The copy has 16 places on 6 days, so the derived sizes follow the source too.
  EXPECT_EQ(copie->GetPlacesParSemaine(), 96u);
  EXPECT_EQ(copie->GetDebutDemiPension(), 8u);
  EXPECT_EQ(FPersistance->FModifications.size(), avant);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A stored grid whose first weekday, working days or sequence length the day
// walks and minute counts cannot take is refused when read, as by the setters.
TEST_F(ParametresGrille, HostileStoredValuesAreRefused) {
  struct Cas {
    const char* nom;
    size_t position;
    std::string octets;
  };
  // The positions follow the stored order: sequence length at 8, first weekday at 16, seven
  // working-day flags from 20. A change in that order must be carried over here.
  const Cas cas[] = {
      {"first weekday 0", 16, std::string("\x00\x00\x00\x00", 4)},
      {"first weekday 8", 16, std::string("\x08\x00\x00\x00", 4)},
      {"no working day", 20, std::string(7, '\0')},
      {"sequence not a number", 8, std::string("\x00\x00\x00\x00\x00\x00\xF8\x7F", 8)},
      {"sequence of two days", 8, std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8)},
  };
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  Serialiser(TFSElements::Format(), FGrille.get(), f);
  const std::string valides(flux.Octets());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string octets = valides;
    // Each replacement has the size of what it covers, so the fields behind it stay in place and
    // the refusal comes from the value, not from a stream that is too short.
    octets.replace(c.position, c.octets.size(), c.octets);
    TMemoryStream lu(octets);
    TBinaryFormatter lecteur(lu);
    auto grille = CreerPossede<TParametresGrille>();
    EXPECT_THROW(Deserialiser(TFSPersistanceParametresBase::Format(), grille.get(), lecteur),
                 ERangeError);
  }
  EXPECT_THROW(FGrille->SetDureeSequence(TypeDuree(-0.5)), ERangeError);
  // A value that is not a number makes ordinary comparisons false, so a range check must be
  // written so that it is refused too.
  EXPECT_THROW(FGrille->SetDureeSequence(TypeDuree(std::numeric_limits<double>::quiet_NaN())),
               ERangeError);
}

// A date past the calendar's limits keeps its weekday however many days are added to it (a day's
// step is lost in its magnitude): the search for the next working day would never end on a grid
// whose working days miss that weekday, so such a date is refused.
TEST_F(ParametresGrille, AddingWorkingDaysToADateOutsideTheCalendarIsRefused) {
  // At 1e16 neighbouring doubles are 2 apart, so adding one day gives the same number back.
  const TDateTime horsCalendrier[] = {-5.5e303, 5.5e303, 1e16,
                                      std::numeric_limits<double>::quiet_NaN(),
                                      -std::numeric_limits<double>::infinity()};
  for (TDateTime date : horsCalendrier)
    EXPECT_THROW(FGrille->AjouterJoursOuvres(1, date), ERangeError) << date;
  // The last days a date can name still count.
  EXPECT_EQ(FGrille->AjouterJoursOuvres(1, EncoderDate(9999, 12, 29)), EncoderDate(9999, 12, 30));
}

}  // namespace
}  // namespace calvane
