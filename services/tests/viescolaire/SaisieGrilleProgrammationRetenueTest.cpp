// The check of a detention placed on the grid: its slot, the refusals in their order, and the
// pupil's programmations it overlaps.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleProgrammationRetenue.h"

namespace calvane {
namespace {

using essai::Lundi;
using essai::Mardi;
using Ecole = essai::TEcoleVieScolaireEssai;

// Each test gets a fresh school holding one pupil and a detention requested on Monday of week 6.
// Helpers write natures, punishments and programmations straight into the tables, then an analyser
// reads them through the school's base. A refusal reaches the tests as an exception, which Refus
// turns into its text so that a whole verdict compares as one string. Places are counted from 0 in
// the entries and from 1 in the stored rows.
class SaisieGrilleProgrammationRetenue : public testing::Test {
 protected:
  SaisieGrilleProgrammationRetenue() {
    FRetenue = Nature("Retenue", GP_Retenues);
    FAutre = Nature("Travail", GP_Autre);
    FPunition = Punition(FRetenue, Ecole::Jour(6, Lundi));
  }
  uint32_t Nature(const std::string& ALibelle, TypeGenrePunition AGenre) {
    auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = ALibelle;
    nature.GenrePunition = AGenre;
    // Set for both natures, so that a punishment left out of the analysis is left out for its kind
    // and not for this flag.
    nature.Programmable = true;
    return natures.Creer(nature);
  }
  uint32_t Punition(uint32_t ANature, TDateTime ADemande) {
    auto& punitions = FEcole.FEssai.Table<TXiPunition>();
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FLea;
    punition.NumeroNaturePunition = ANature;
    // The request's day is the lower bound for the entry: with Monday of week 6, Tuesday of week 5
    // is refused and that Monday itself is accepted.
    punition.DateDemande = ADemande;
    return punitions.Creer(punition);
  }
  // A stored programmation of the punishment on Tuesday of week 6, from a place of the day.
  uint32_t Programmation(uint32_t APunition, uint32_t APlace, int32_t AMinutes,
                         bool ARealisee = false) {
    auto& programmations = FEcole.FEssai.Table<TXiProgrammationPunition>();
    TypeProgrammationPunition programmation = programmations.NouvelArticle();
    programmation.NumeroPunition = APunition;
    programmation.DateExecution = Ecole::Jour(6, Mardi);
    // Stored places start at 1 while the analyser takes them from 0: place 2 of an entry is stored
    // as 3. Without the shift, each overlap would be looked for one place too early.
    programmation.PlaceExecution = APlace + 1;
    // Lengths are fractions of a day, so 60 minutes is 60 / 1440, one twenty-fourth.
    programmation.DureeExecution = TypeDuree(AMinutes / 1440.0);
    // A carried-out programmation is treated differently from a pending one of the same
    // punishment: it refuses the slot, where the pending one is only listed as met.
    if (ARealisee) programmation.Etat = TE_Oui;
    return programmations.Creer(programmation);
  }
  // The message the entry is refused with; empty when accepted.
  std::string Refus(const std::function<void(TUtilitaireMrvSaisieProgrammationRetenue&)>& AEntree) {
    // A new analyser for each call, so that nothing found by an earlier entry can colour the
    // verdict.
    TUtilitaireMrvSaisieProgrammationRetenue analyseur(FEcole.Base());
    try {
      // Only the entry's own exception is turned into text; another type passes through and fails
      // the test instead of being read as a refusal.
      AEntree(analyseur);
    } catch (const TExceptionSaisieProgrammationRetenue& e) {
      return e.what();
    }
    return {};
  }
  std::string Refus(uint32_t APunition, TDateTime ADate, int32_t APlace, int32_t AMinutes) {
    // Converts minutes to a fraction of a day and leaves the catching to the overload above, so
    // both forms report a refusal the same way.
    return Refus([&](TUtilitaireMrvSaisieProgrammationRetenue& AAnalyseur) {
      AAnalyseur.Analyse(APunition, ADate, APlace, TypeDuree(AMinutes / 1440.0));
    });
  }

  // Must stay declared before FLea, whose initialiser calls it: members are built in declaration
  // order, and the constructor's body then uses both.
  Ecole FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  uint32_t FRetenue = 0, FAutre = 0, FPunition = 0;
};

TEST_F(SaisieGrilleProgrammationRetenue, RefusalsComeInTheirOrder) {
  FEcole.Stage(FLea, Ecole::Jour(7, Lundi), Ecole::Jour(7, Lundi));
  // Only place 2 of that Monday is taken. A 90-minute entry from place 1 covers places 1 and 2 and
  // meets it, while one from place 3 covers 3 and 4 and passes.
  FEcole.Absence(FLea, FEcole.Place(8, Lundi, 2), FEcole.Place(8, Lundi, 2), FEcole.FMaladie);
  struct {
    const char* Nom;
    TDateTime Date;
    int32_t Place;
    // An empty message stands for an accepted entry. A zero date falls before every request and so
    // gets the same message as a day too early, and a day outside the year is reported as a
    // holiday.
    const char* Message;
  } const cas[] = {
      {"negative place", Ecole::Jour(6, Mardi), -3, "L'heure de la programmation est incorrecte."},
      {"no day", 0, 2,
       "La date de la programmation ne peut pas être antérieur à la date de la demande."},
      {"before the request", Ecole::Jour(5, Mardi), 2,
       "La date de la programmation ne peut pas être antérieur à la date de la demande."},
      {"on the request's day", Ecole::Jour(6, Lundi), 2, ""},
      {"outside the year", EncoderDate(2026, 7, 20), 2,
       "La date de la programmation est un jour férié."},
      {"bank holiday", EncoderDate(2025, 11, 11), 2,
       "La date de la programmation est un jour férié."},
      {"internship", Ecole::Jour(7, Lundi), 2, "L'élève est en stage dans ce créneau horaire."},
      {"absence", Ecole::Jour(8, Lundi), 1, "L'élève est absent dans ce créneau horaire."},
      {"after the absence", Ecole::Jour(8, Lundi), 3, ""},
  };
  // The rows share one punishment and one school; this works because analysing an entry stores no
  // programmation that a later row could meet.
  for (const auto& c : cas) EXPECT_EQ(Refus(FPunition, c.Date, c.Place, 90), c.Message) << c.Nom;
}

TEST_F(SaisieGrilleProgrammationRetenue, AnotherPunishmentsOrACarriedOutProgrammationIsRefused) {
  // A second punishment of the same pupil and nature, so only its number tells it from the one
  // being placed.
  const uint32_t autre = Punition(FRetenue, Ecole::Jour(6, Lundi));
  Programmation(autre, 2, 60);
  EXPECT_EQ(Refus(FPunition, Ecole::Jour(6, Mardi), 2, 60),
            "L'élève a déjà une autre punition programmée dans ce créneau horaire.");
  // Touching slots do not overlap.
  EXPECT_EQ(Refus(FPunition, Ecole::Jour(6, Mardi), 3, 60), "");
  // The hour from place 1 ends where the other punishment's place 2 begins, which is the touching
  // case on the other side.
  EXPECT_EQ(Refus(FPunition, Ecole::Jour(6, Mardi), 1, 60), "");
  // This one belongs to the punishment being placed, but it is already carried out. The entry is
  // refused, with a message that speaks of a punishment and not of another one.
  Programmation(FPunition, 5, 60, true);
  EXPECT_EQ(Refus(FPunition, Ecole::Jour(6, Mardi), 5, 30),
            "L'élève a déjà une punition programmée dans ce créneau horaire.");
}

TEST_F(SaisieGrilleProgrammationRetenue, TheSlotCoversItsPlacesAndNamesTheProgrammationsItMeets) {
  const uint32_t premiere = Programmation(FPunition, 1, 60);
  const uint32_t seconde = Programmation(FPunition, 3, 60);
  // Lies beyond the slot analysed below, places 1 to 3, and must not appear among the
  // programmations met.
  Programmation(FPunition, 6, 60);
  TUtilitaireMrvSaisieProgrammationRetenue analyseur(FEcole.Base());
  // The 0.4 adds a time of day, which the analyser drops from the date. The 170 minutes make 2.83
  // places of an hour, rounded up to 3, so the slot runs from place 1 to place 3.
  analyseur.Analyse(FPunition, Ecole::Jour(6, Mardi) + 0.4, 1, TypeDuree(170 / 1440.0));
  EXPECT_EQ(analyseur.SaisieProg().Date, Ecole::Jour(6, Mardi));
  EXPECT_EQ(analyseur.SaisieProg().PlaceFin, 3u) << "2 h 50 over places of one hour";
  // Pending programmations of the same punishment do not refuse the entry; they are returned, here
  // in the order of their places, for the caller to deal with.
  EXPECT_EQ(analyseur.ProgrammationsImpacteesParLaNouvelleProgrammation(),
            (std::vector<uint32_t>{premiere, seconde}));
  const TypeProgrammationPunition nouvelle = analyseur.GetDatasNouvelleProgrammation();
  EXPECT_EQ(nouvelle.NumeroPunition, FPunition);
  EXPECT_EQ(nouvelle.PlaceExecution, 2u) << "stored one place on";
  TUtilitaireMrvSaisieProgrammationRetenue court(FEcole.Base());
  // 20 minutes is a third of a place and still takes a whole one, so first and last place are both
  // 4.
  court.Analyse(FPunition, Ecole::Jour(6, Mardi), 4, TypeDuree(20 / 1440.0));
  EXPECT_EQ(court.SaisieProg().PlaceFin, 4u) << "shorter than a place: its first place";
}

TEST_F(SaisieGrilleProgrammationRetenue, ANegativeLengthOnlyChecksTheDay) {
  const uint32_t autre = Punition(FRetenue, Ecole::Jour(6, Lundi));
  // Would refuse an hour at place 2, so the acceptance below shows that the overlap check is
  // skipped.
  Programmation(autre, 2, 60);
  TUtilitaireMrvSaisieProgrammationRetenue analyseur(FEcole.Base());
  EXPECT_NO_THROW(analyseur.Analyse(FPunition, Ecole::Jour(6, Mardi), 2, TypeDuree(-1 / 1440.0)));
  EXPECT_TRUE(analyseur.ProgsChevauchant().empty());
  // The length is negative here too, yet the date is still compared with the request's day.
  EXPECT_EQ(Refus(FPunition, Ecole::Jour(5, Mardi), 2, -1),
            "La date de la programmation ne peut pas être antérieur à la date de la demande.");
}

TEST_F(SaisieGrilleProgrammationRetenue, AnUnschedulablePunishmentGivesAnEmptyResult) {
  auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
  TypeNaturePunition nature = natures.NouvelArticle();
  nature.GenrePunition = GP_Devoir;
  // The flag alone is not enough: with the kind GP_Devoir the punishment is still not analysed.
  nature.Programmable = true;
  const uint32_t devoir = Punition(natures.Creer(nature), Ecole::Jour(6, Lundi));
  TUtilitaireMrvSaisieProgrammationRetenue analyseur(FEcole.Base());
  // The day is before the request and would refuse a detention. No exception here means the
  // analysis stops before its checks, and the punishment number 0 below marks the empty result.
  EXPECT_NO_THROW(analyseur.Analyse(devoir, Ecole::Jour(5, Mardi), 2, TypeDuree(1 / 24.0)));
  EXPECT_EQ(analyseur.GetDatasNouvelleProgrammation().NumeroPunition, 0u);
  // An unknown punishment number takes the same quiet way out and raises nothing.
  EXPECT_NO_THROW(analyseur.Analyse(4242, Ecole::Jour(5, Mardi), 2, TypeDuree(1 / 24.0)));
}

TEST_F(SaisieGrilleProgrammationRetenue, AnExclusionFromTheSchoolRefusesTheSlot) {
  FEcole.Exclusion(FLea, GS_ExclusionTemporaireEtablissement, Ecole::Jour(6, Mardi));
  EXPECT_EQ(Refus(FPunition, Ecole::Jour(6, Mardi), 2, 60),
            "L'élève est exclu de l'établissement dans ce créneau horaire.");
  // Excluded from one class only, the pupil may still serve a detention.
  FEcole.Exclusion(FLea, GS_ExclusionTemporaireClasse, Ecole::Jour(7, Mardi));
  // Week 7 is used so that the exclusion from the school on week 6 plays no part in this verdict.
  EXPECT_EQ(Refus(FPunition, Ecole::Jour(7, Mardi), 2, 60), "");
}

// A programmation postponed to another day meets the entries of the day it was moved to, by the
// place of its postponement, and may not be merged there; the day it left is free.
TEST_F(SaisieGrilleProgrammationRetenue, APostponedProgrammationIsMetWhereItWasMovedTo) {
  const uint32_t reportee = Programmation(FPunition, 2, 60);
  TypeReportPunition report;
  report.DateReport = Ecole::Jour(7, Lundi);
  // One place on, as for PlaceExecution: the programmation now stands at place 5 of the new day.
  report.PlaceReport = 5 + 1;
  TypeProgrammationPunition ligne =
      FEcole.FEssai.Table<TXiProgrammationPunition>().Donnees(reportee);
  // The postponement is created first because the programmation refers to it by number. The row is
  // a copy, so nothing moves until Modifier writes it back.
  ligne.NumeroReportPunition = FEcole.FEssai.Table<TXiReportPunition>().Creer(report);
  FEcole.FEssai.Table<TXiProgrammationPunition>().Modifier(reportee, ligne);
  EXPECT_EQ(Refus(FPunition, Ecole::Jour(6, Mardi), 2, 60), "");
  // One hour and a half from place 4 reaches into place 5.
  TUtilitaireMrvSaisieProgrammationRetenue analyseur(FEcole.Base());
  EXPECT_EQ(Refus([&](TUtilitaireMrvSaisieProgrammationRetenue& AAnalyseur) {
              AAnalyseur.Analyse(FPunition, Ecole::Jour(7, Lundi), 4, TypeDuree(90 / 1440.0));
            }),
            "L'élève a déjà une punition programmée dans ce créneau horaire.");
  // An hour from place 3 ends before the postponed place 5, so it is neither refused nor met.
  analyseur.Analyse(FPunition, Ecole::Jour(7, Lundi), 3, TypeDuree(60 / 1440.0));
  EXPECT_TRUE(analyseur.ProgrammationsImpacteesParLaNouvelleProgrammation().empty());
  // 90 minutes over places of 60 is 1.5, rounded up to 2: places 4 and 5.
  analyseur.Analyse(FPunition, Ecole::Jour(6, Mardi), 4, TypeDuree(90 / 1440.0));
  EXPECT_EQ(analyseur.SaisieProg().PlaceFin, 5u) << "one place and a half covers two";
}

TEST(ExceptionSaisieProgrammationRetenue, EveryKindHasItsFrenchMessage) {
  // The position in this list is the numeric value of the error, so the order is part of what is
  // checked. Positions 6 and 8 carry the same text on purpose of the comparison: they are two
  // distinct values.
  const char* const attendus[] = {
      "L'heure de la programmation est incorrecte.",
      "La date de la programmation ne peut pas être antérieur à la date de la demande.",
      "La date de la programmation est un jour férié.",
      "L'élève est en stage dans ce créneau horaire.",
      "L'élève est exclu de l'établissement dans ce créneau horaire.",
      "L'élève est absent dans ce créneau horaire.",
      "L'élève a déjà une autre punition programmée dans ce créneau horaire.",
      "L'élève a déjà une punition programmée dans ce créneau horaire.",
      "L'élève a déjà une autre punition programmée dans ce créneau horaire.",
      "La punition ne peut pas avoir plusieurs séances",
      ("La punition a déjà été réalisée. Sa programmation ne peut pas être modifiée via la "
       "grille.")};
  // The index is cast to the enumeration, so a value inserted in the middle would shift the later
  // messages and fail here.
  for (size_t erreur = 0; erreur < std::size(attendus); ++erreur)
    EXPECT_EQ(TMessageErreurSaisieProgRetenue::GetMessage(
                  static_cast<TypeErreurSaisieProgRetenue>(erreur)),
              attendus[erreur])
        << erreur;
}

TEST(ExceptionSaisieProgrammationRetenue, TravelsBackAsItsOwnClassWithItsMessage) {
  // Both registrations come before the reading, which has to rebuild the exception as the class
  // that was written.
  EnregistrerClassesExceptionSerialisable();
  EnregistrerExceptionsSaisieProgrammationRetenue();
  for (const bool abandon : {false, true}) {
    TMemoryStream flux;
    TBinaryFormatter formateur{flux};
    if (abandon)
      EcrireException(formateur, TAbandonSaisieProgrammationRetenue("Abandon"));
    else
      EcrireException(formateur, TExceptionSaisieProgrammationRetenue(tEsPR_ferie));
    // Writing leaves the position at the end of the stream; it has to go back to the start for the
    // reading to find the exception.
    flux.SetPosition(0);
    std::unique_ptr<EExceptionSerialisable> lue = LireException(formateur);
    ASSERT_TRUE(lue);
    // Class descriptors are compared by address, so getting back a base class or the other
    // exception fails even if the text is right.
    EXPECT_EQ(&lue->Classe(), abandon ? &TAbandonSaisieProgrammationRetenue::ClasseStatique()
                                      : &TExceptionSaisieProgrammationRetenue::ClasseStatique());
    EXPECT_EQ(lue->Message(),
              abandon ? "Abandon" : "La date de la programmation est un jour férié.");
  }
}

}  // namespace
}  // namespace calvane
