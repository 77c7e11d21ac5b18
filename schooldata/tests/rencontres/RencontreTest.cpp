/*
 * Runs the meetings and sessions tables against a test base held in memory by a fixture, and
 * checks which references they accept, how their lists are sorted and what their queries return.
 * The fixture first stores a period, the sessions that point to it, then teachers and pupils, so
 * the numbers a meeting needs exist before a test starts. Tests build a meeting with Nouvelle,
 * adjust it if needed and store it through Creer, whose checks are part of what is tested. A
 * second fixture replaces the clock of the sessions table to see which day a new session receives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;
using Numeros = std::vector<uint32_t>;

// Two sessions, two pupils, the empty teacher and two real ones.
class Rencontres : public ::testing::Test {
 protected:
  // The order matters: Session() writes FPeriode into the records it creates, so the period comes
  // first.
  void SetUp() override {
    auto& periodes = FBase->Table<TXiPeriodeCalendrier>();
    TypePeriodeCalendrier periode = periodes.NouvelArticle();
    periode.Ident = ++FIdent;
    // The qualified name calls the TCustomXi version of Creer directly, not a version the table
    // class may declare itself. Teachers and pupils are stored the same way, which is why Ident is
    // filled by hand from FIdent: 201 for the period, 202 to 204 for the teachers, 205 and 206 for
    // the pupils.
    FPeriode = periodes.TCustomXi::Creer(&periode);
    FSessionA = Session("Premier trimestre", 45000.75);
    FSessionB = Session("Deuxième trimestre", 45090);
    auto& professeurs = FBase->Table<TXiProfesseur>();
    // The blank name goes to ProfesseurVide. The conditional assignment then fills FPetit while it
    // is still 0 and FGrand after that, so the order of the names decides which field gets which
    // teacher.
    for (const char* nom : {"", "Petit", "Grand"}) {
      TypeProfesseur professeur = professeurs.NouvelArticle();
      professeur.Ident = ++FIdent;
      professeur.Nom = nom;
      const uint32_t numero = professeurs.TCustomXi::Creer(&professeur);
      if (std::string(nom).empty())
        professeurs.ProfesseurVide = numero;
      else
        (FPetit ? FGrand : FPetit) = numero;
    }
    // Same filling rule as for the teachers: Martin is stored first and takes FMartin, then Durand
    // takes FDurand.
    for (const char* nom : {"Martin", "Durand"}) {
      TypeEleve eleve = FBase->Table<TXiEleve>().NouvelArticle();
      eleve.Ident = ++FIdent;
      eleve.Nom = nom;
      (FMartin ? FDurand : FMartin) = FBase->Table<TXiEleve>().TCustomXi::Creer(&eleve);
    }
    // Called last, once ProfesseurVide has its number and the records exist.
    FBase->DeclarerValeursInterdites();
  }

  // Goes through the table's own Creer, unlike the period, and ties each session to FPeriode,
  // which must already be set.
  uint32_t Session(const char* ALibelle, TDateTime AJour) {
    TypeSessionRencontre session = FSessions.NouvelArticle();
    session.Libelle = ALibelle;
    session.Jour = AJour;
    session.NumeroPeriodeCalendrier = FPeriode;
    return FSessions.Creer(session);
  }

  // Stores nothing, so a test can still change state, wishes or urgency before it calls Creer.
  // Fields other than the three references keep the defaults of NouvelArticle.
  TypeRencontre Nouvelle(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
    TypeRencontre rencontre = FRencontres.NouvelArticle();
    rencontre.NumeroSessionRencontre = ASession;
    rencontre.NumeroEleve = AEleve;
    rencontre.NumeroProfesseur = AProfesseur;
    return rencontre;
  }

  uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
    return FRencontres.Creer(Nouvelle(ASession, AEleve, AProfesseur));
  }

  // Reads the stored record, replaces three fields and writes it all back, so the references and
  // wishes survive the change.
  void Changer(uint32_t ARencontre, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree) {
    TypeRencontre rencontre = FRencontres.Donnees(ARencontre);
    rencontre.Etat = AEtat;
    rencontre.Place = APlace;
    rencontre.Duree = ADuree;
    FRencontres.Modifier(ARencontre, rencontre);
  }

  // Must stay declared before FSessions and FRencontres: members are initialised in declaration
  // order, and both references are taken from this base.
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiSessionRencontre& FSessions = FBase->Table<TXiSessionRencontre>();
  TXiRencontre& FRencontres = FBase->Table<TXiRencontre>();
  // Last Ident given out; it is incremented before each use, so the first record gets 201.
  uint32_t FIdent = 200;
  uint32_t FPeriode = 0, FSessionA = 0, FSessionB = 0;
  uint32_t FPetit = 0, FGrand = 0, FMartin = 0, FDurand = 0;
};

// A new meeting holds the empty teacher, which is refused on creation and on
// change; every reference is required.
TEST_F(Rencontres, UnVraiProfesseurEstExige) {
  const TypeRencontre nouvelle = FRencontres.NouvelArticle();
  EXPECT_EQ(nouvelle.NumeroProfesseur, FBase->Table<TXiProfesseur>().ProfesseurVide);
  EXPECT_EQ(nouvelle.Place, 1440u);
  EXPECT_EQ(nouvelle.Duree, 5u);
  EXPECT_EQ(nouvelle.Etat, APoser);
  EXPECT_TRUE(nouvelle.EstExtraite);
  EXPECT_ANY_THROW(FRencontres.Creer(Nouvelle(FSessionA, FMartin, nouvelle.NumeroProfesseur)));
  // Each row spoils one reference and keeps the other two valid, first with 0, then with 99, a
  // number no record has. A failure thus points to a single missing check.
  const struct {
    uint32_t Session;
    uint32_t Eleve;
    uint32_t Professeur;
  } invalides[] = {{0, FMartin, FPetit},  {FSessionA, 0, FPetit},  {FSessionA, FMartin, 0},
                   {99, FMartin, FPetit}, {FSessionA, 99, FPetit}, {FSessionA, FMartin, 99}};
  for (const auto& un : invalides)
    EXPECT_ANY_THROW(Rencontre(un.Session, un.Eleve, un.Professeur))
        << un.Session << " " << un.Eleve << " " << un.Professeur;
  const uint32_t rencontre = Rencontre(FSessionA, FMartin, FPetit);
  // Modifying is tested on a meeting that was accepted at creation, so the teacher is the one
  // thing that can cause the refusal.
  TypeRencontre changee = FRencontres.Donnees(rencontre);
  changee.NumeroProfesseur = FBase->Table<TXiProfesseur>().ProfesseurVide;
  EXPECT_ANY_THROW(FRencontres.Modifier(rencontre, changee));
  // The refused change must leave the stored record as it was, still with Petit.
  EXPECT_EQ(FRencontres.ProfesseurDeRencontre(rencontre), FPetit);
  // An unknown meeting gives 0 here, where JourDeRencontre and NonUrgenceDeRencontre raise.
  EXPECT_EQ(FRencontres.ProfesseurDeRencontre(99), 0u);
  // A session that still has a meeting cannot be deleted.
  EXPECT_ANY_THROW(FSessions.Supprimer(FSessionA));
}

// The meetings are created in an order that matches none of the expected lists, so a list that
// merely kept creation order would fail. Session A comes before B, then Petit before Grand and
// Martin before Durand: the order in which the teachers and pupils were stored, not the
// alphabetical one.
TEST_F(Rencontres, ListesParEleveProfesseurEtSession) {
  const uint32_t bPetitMartin = Rencontre(FSessionB, FMartin, FPetit);
  const uint32_t aGrandMartin = Rencontre(FSessionA, FMartin, FGrand);
  const uint32_t aPetitMartin = Rencontre(FSessionA, FMartin, FPetit);
  const uint32_t aPetitDurand = Rencontre(FSessionA, FDurand, FPetit);
  EXPECT_EQ(FRencontres.RencontresDEleve(FMartin),
            (Numeros{aPetitMartin, aGrandMartin, bPetitMartin}));
  EXPECT_EQ(FRencontres.RencontresDeProfesseur(FPetit),
            (Numeros{aPetitMartin, aPetitDurand, bPetitMartin}));
  // A teacher number of 0 means any teacher; the next check passes a real one and keeps a single
  // meeting.
  EXPECT_EQ(FRencontres.RencontresDeSessionEtEleve(FSessionA, FMartin, 0),
            (Numeros{aPetitMartin, aGrandMartin}));
  EXPECT_EQ(FRencontres.RencontresDeSessionEtEleve(FSessionA, FMartin, FGrand),
            Numeros{aGrandMartin});
  EXPECT_TRUE(FRencontres.RencontresDeSessionEtEleve(FSessionB, FDurand, 0).empty());
  EXPECT_EQ(FRencontres.RencontresDEleveDansSession(FMartin, FSessionB), Numeros{bPetitMartin});
  EXPECT_EQ(FRencontres.RencontresDeProfesseurDansSession(FPetit, FSessionA),
            (Numeros{aPetitMartin, aPetitDurand}));
  // Petit has two meetings in session A, yet the session is listed once.
  EXPECT_EQ(FRencontres.SessionsDeProfesseur(FPetit), (Numeros{FSessionA, FSessionB}));
  EXPECT_EQ(FRencontres.SessionsDeProfesseur(FGrand), Numeros{FSessionA});
  EXPECT_EQ(FRencontres.SessionsDEleve(FDurand), Numeros{FSessionA});
  EXPECT_TRUE(FRencontres.SessionsDEleve(99).empty());
}

// Extracted meetings first, then by state, then the most urgent first.
TEST_F(Rencontres, OrdreDesRencontresDUneSession) {
  // Sets the three sort keys by hand, so each meeting can be strong on one key and weak on
  // another.
  auto rencontre = [&](uint32_t AEleve, uint32_t AProfesseur, bool AExtraite, TypeEtatCours AEtat,
                       int32_t ANonUrgence) {
    TypeRencontre article = Nouvelle(FSessionA, AEleve, AProfesseur);
    article.EstExtraite = AExtraite;
    article.Etat = AEtat;
    article.NonUrgence = ANonUrgence;
    return FRencontres.Creer(article);
  };
  // Has the lowest NonUrgence, 0, and still ends up last, because not being extracted outweighs
  // the other keys.
  const uint32_t nonExtraite = rencontre(FMartin, FPetit, false, EnEchec, 0);
  const uint32_t aPoserPeuUrgente = rencontre(FMartin, FGrand, true, APoser, 6);
  const uint32_t aPoserUrgente = rencontre(FDurand, FPetit, true, APoser, 1);
  // Has the highest NonUrgence, 7, and still comes first: the state Pose sorts ahead of APoser
  // before urgency is looked at. Between the two APoser meetings, 1 then comes before 6.
  const uint32_t posee = rencontre(FDurand, FGrand, true, Pose, 7);
  const uint32_t autreSession = Rencontre(FSessionB, FMartin, FPetit);
  EXPECT_EQ(FRencontres.RencontresDeSession(FSessionA),
            (Numeros{posee, aPoserUrgente, aPoserPeuUrgente, nonExtraite}));
  EXPECT_EQ(FRencontres.RencontresDeSession(FSessionB), Numeros{autreSession});
}

// The rank goes from 0, most urgent, to 7, least urgent. It is not symmetric: teacher
// Indispensable with pupil Souhaite gives 1, the reverse gives 2. Rows with PasRencontre on either
// side fall to 7 even when the other wish is Indispensable.
TEST_F(Rencontres, NonUrgenceDesVoeux) {
  const struct {
    TypeVoeuRencontre Professeur;
    TypeVoeuRencontre Eleve;
    int32_t Rang;
  } cas[] = {
      {Indispensable, Indispensable, 0}, {Indispensable, Souhaite, 1},
      {Indispensable, Facultatif, 3},    {Souhaite, Indispensable, 2},
      {Souhaite, Souhaite, 5},           {Souhaite, Facultatif, 6},
      {Facultatif, Indispensable, 4},    {Facultatif, Souhaite, 7},
      {Facultatif, Facultatif, 7},       {PasRencontre, Indispensable, 7},
      {Indispensable, PasRencontre, 7},
  };
  for (const auto& un : cas)
    EXPECT_EQ(NonUrgenceDeVoeux(un.Professeur, un.Eleve), un.Rang) << un.Professeur << un.Eleve;
  TypeRencontre article = Nouvelle(FSessionA, FMartin, FPetit);
  // An asymmetric pair on purpose: swapping the two wishes would give 1 instead of the expected 2.
  article.VoeuProfesseur = Souhaite;
  article.VoeuEleve = Indispensable;
  const uint32_t rencontre = FRencontres.Creer(article);
  EXPECT_EQ(FRencontres.NonUrgenceDeRencontre(rencontre), 2);
  EXPECT_ANY_THROW(FRencontres.NonUrgenceDeRencontre(99));
}

TEST_F(Rencontres, HeuresEtIntervalles) {
  const uint32_t rencontre = Rencontre(FSessionA, FMartin, FPetit);
  // All starts lie between 17:00 and 18:00, so the limit is minute 1080. From 17:50 (1070), 15
  // minutes end at 1085 and exceed it, while 10 end exactly at 1080 and do not. From 17:00, 60
  // minutes fit and 61 do not.
  const struct {
    uint32_t Duree;
    uint32_t Minute;
    bool Depasse;
  } heures[] = {{15, 17 * 60 + 50, true},
                {10, 17 * 60 + 50, false},
                {60, 17 * 60, false},
                {61, 17 * 60, true},
                {5, 17 * 60 + 59, true}};
  for (const auto& un : heures) {
    // The meeting is left unplaced, with the Place of a new one, so the start time tested is the
    // argument and not the stored place.
    Changer(rencontre, APoser, 1440, un.Duree);
    EXPECT_EQ(FRencontres.DepasseHeure(rencontre, un.Minute), un.Depasse)
        << un.Duree << " " << un.Minute;
  }
  // An unknown meeting exceeds nothing; no exception is raised.
  EXPECT_FALSE(FRencontres.DepasseHeure(99, 17 * 60 + 59));
  // The meeting occupies 1020 to 1030 in each row. Ending at 1030 is still inside, a bound of 1029
  // is one minute short, and a first minute of 1021 makes it start too early. APoser and EnEchec
  // give false even when the place lies outside, since such a meeting is not placed.
  const struct {
    TypeEtatCours Etat;
    uint32_t Premiere;
    uint32_t Derniere;
    bool Hors;
  } intervalles[] = {{Pose, 1020, 1030, false},   {Pose, 1020, 1029, true},
                     {Impose, 1021, 1100, true},  {Impose, 1000, 1030, false},
                     {APoser, 1021, 1029, false}, {EnEchec, 1100, 1200, false}};
  for (const auto& un : intervalles) {
    Changer(rencontre, un.Etat, 1020, 10);
    EXPECT_EQ(FRencontres.PlaceeHorsIntervalle(rencontre, un.Premiere, un.Derniere), un.Hors)
        << un.Etat << " " << un.Premiere << ".." << un.Derniere;
  }
}

TEST_F(Rencontres, JoursDesSessions) {
  const uint32_t rencontre = Rencontre(FSessionA, FMartin, FPetit);
  // The day is that of the session, returned with its time fraction.
  EXPECT_EQ(FRencontres.JourDeRencontre(rencontre), 45000.75);
  EXPECT_ANY_THROW(FRencontres.JourDeRencontre(99));
  EXPECT_ANY_THROW(FSessions.JourDeSession(99));
  EXPECT_EQ(FSessions.JourDeSession(FSessionB), 45090);
  // Whole days are compared: the evening of the first day is within.
  EXPECT_EQ(FSessions.SessionsHorsDates(45000.9, 45089.1), Numeros{FSessionB});
  // Both bounds are inclusive: 45090 keeps session B inside, while session A, on day 45000, falls
  // before 45001.
  EXPECT_EQ(FSessions.SessionsHorsDates(45001, 45090), Numeros{FSessionA});
  EXPECT_TRUE(FSessions.SessionsHorsDates(45000, 45090).empty());
  // An unknown session answers true, whereas JourDeSession raises for the same number.
  EXPECT_TRUE(FSessions.SansProfesseurAbsentDeSession(99));
  EXPECT_FALSE(FSessions.SansProfesseurAbsentDeSession(FSessionA));
  EXPECT_EQ(FSessions.LibelleDeSession(FSessionB), "Deuxième trimestre");
}

// Three meetings are stored over two sessions and one is made optional, so the count of 2 spans
// the whole table and relies on new meetings being indispensable by default.
TEST_F(Rencontres, RencontresIndispensables) {
  EXPECT_EQ(FRencontres.NombreRencontresIndispensables(), 0);
  Rencontre(FSessionA, FMartin, FPetit);
  TypeRencontre facultative = Nouvelle(FSessionA, FDurand, FPetit);
  facultative.EstIndispensable = false;
  FRencontres.Creer(facultative);
  Rencontre(FSessionB, FDurand, FGrand);
  EXPECT_EQ(FRencontres.NombreRencontresIndispensables(), 2);
}

// The school year of the base runs from 1 September 2025 to 3 July 2026.
class NouvellesSessionsRencontre : public ::testing::Test, public essai::TBaseXiMrvEssai {};

TEST_F(NouvellesSessionsRencontre, ANewSessionFallsOnTodayWithinTheYear) {
  auto& sessions = Table<TXiSessionRencontre>();
  struct Cas {
    const char* Nom;
    TDateTime Aujourdhui;
    TDateTime Jour;
  };
  // One case per branch: within the year the time of day (+ 0.6) is dropped, after the year the
  // last day is used, and before it the first day.
  const Cas cas[] = {
      {"in the year", EncoderDate(2026, 3, 10) + 0.6, EncoderDate(2026, 3, 10)},
      {"in the summer after the year", EncoderDate(2026, 8, 1), EncoderDate(2026, 7, 3)},
      {"before the year", EncoderDate(2025, 8, 20), EncoderDate(2025, 9, 1)},
  };
  for (const Cas& c : cas) {
    // The lambda refers to an element of cas, which lives until the end of the test, so the clock
    // stays valid after the iteration that set it.
    sessions.SetMaintenant([&c] { return c.Aujourdhui; });
    EXPECT_EQ(sessions.NouvelArticle().Jour, c.Jour) << c.Nom;
  }
}

}  // namespace
}  // namespace calvane
