/*
 * Checks the French texts, dates, durations and colours that the visu query classes compose for
 * absences, late arrivals, meals, punishments, sanctions and pupil files. The fixture fills the
 * time grid and creates one pupil, and its helpers then store rows directly in the tables and hand
 * back their numbers. A test links such rows by number, asks a query object for a text by row
 * number, and compares it with the exact expected string. Rows must therefore exist before the row
 * that refers to them, and a number that names no row is expected to give an empty or neutral
 * result. The tables belong to the fixture, so rows created earlier in a test stay visible to its
 * later checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "schooldata/visu/RequetesVisu_AbsenceInternat.h"
#include "schooldata/visu/RequetesVisu_AbsenceRepas.h"
#include "schooldata/visu/RequetesVisu_Communication.h"
#include "schooldata/visu/RequetesVisu_ConvocationVieScolaire.h"
#include "schooldata/visu/RequetesVisu_Dossier.h"
#include "schooldata/visu/RequetesVisu_ElementDossier.h"
#include "schooldata/visu/RequetesVisu_PassageInfirmerie.h"
#include "schooldata/visu/RequetesVisu_Punition.h"
#include "schooldata/visu/RequetesVisu_Retard.h"
#include "schooldata/visu/RequetesVisu_Sanction.h"

namespace calvane {
namespace {

// A school year from Monday 1 September 2025, ten slots a day from 8h00, each ending at :55.
class RequetesVisuVieScolaireTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Runs after the field initialisers, so the title row behind FMadame already exists when the
  // grid and the pupil are created.
  RequetesVisuVieScolaireTest() {
    // Without these start and end labels the hours in the absence texts, such as "de 10h00 à
    // 10h55", would have no source.
    auto& horaires = Table<TXiLibelleHoraire>();
    for (uint32_t place = 0; place < 10; ++place)
      for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        // A time is a fraction of a day, hence minutes over 1440. Place 2 starts at (8 + 2) * 60 =
        // 600 minutes, 600 / 1440 or 10h00, and ends at 655 / 1440, or 10h55.
        libelle.Horaire =
            ((8 + place) * 60 + (position == TypePositionPlage::H_Fin ? 55 : 0)) / 1440.0;
        // The text is derived from the number just stored, so the two forms of one label cannot
        // disagree.
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        horaires.Creer(libelle);
      }
    FEleve = NouvelEleve("DUPONT");
  }

  // Made without the checks of the services, under an identity of its own.
  template <class X, class T>
  uint32_t Ligne(const T& ALigne) {
    // Works on a copy because the identity must be written into the row; the caller's record keeps
    // its own and can be reused for a further row.
    T ligne = ALigne;
    // One counter serves the rows of every table made here: the first gets 701, the next 702,
    // whatever their types, so no two of them share an identity within a test.
    ligne.Ident = 700 + ++FIdents;
    // The qualified name picks the Creer of TCustomXi, which takes the address of a record, and
    // passes over any Creer that X declares itself.
    return Table<X>().TCustomXi::Creer(&ligne);
  }
  // Returns a staff member titled "Mme" and named Anne. With an empty AFonction no function row is
  // made and the number keeps the value NouvelArticle gave it; the function otherwise shows in
  // brackets, as in "Mme DURAND Anne (CPE)".
  uint32_t Personnel(std::string ANom, std::string AFonction) {
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Nom = std::move(ANom);
    personnel.Prenom = "Anne";
    personnel.NumeroCivilite = FMadame;
    if (!AFonction.empty()) {
      TypeFonctionPersonnel fonction = Table<TXiFonctionPersonnel>().NouvelArticle();
      fonction.Nom = std::move(AFonction);
      personnel.NumeroFonction = Ligne<TXiFonctionPersonnel>(fonction);
    }
    return Ligne<TXiPersonnel>(personnel);
  }
  // Sets no title and no subject, which is why the expected texts show the bare "MARTIN Paul".
  uint32_t Professeur(std::string ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = std::move(ANom);
    professeur.Prenom = "Paul";
    return Ligne<TXiProfesseur>(professeur);
  }
  // Dupont's absence, or another pupil's where Dupont already has one that
  // starts at that place: a pupil's absences start at distinct places.
  uint32_t Absence(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AProfesseur = 0) {
    // The pupil is chosen before the row is stored, so the loop compares against earlier absences
    // only. After Absence(2, 2), a call Absence(2, 25) finds start 2 taken and goes to a new pupil
    // "ABSENT1"; a third one starting at 2 goes to "ABSENT2".
    TypeAbsenceEleve absence = Table<TXiAbsenceEleve>().NouvelArticle();
    absence.NumeroEleve = FEleve;
    for (uint32_t numero : Table<TXiAbsenceEleve>().AbsencesDEleve(FEleve))
      if (Table<TXiAbsenceEleve>().PlaceDebut(numero) == APlaceDebut)
        absence.NumeroEleve = NouvelEleve("ABSENT" + std::to_string(++FAbsents));
    // Places count slots from the first Monday, ten a day: 25 is 2 * 10 + 5, slot 5 of Wednesday.
    // The end place is included, so an absence from 2 to 2 lasts one slot.
    absence.PlaceDebut = APlaceDebut;
    absence.PlaceFin = APlaceFin;
    // Zero means no teacher, which the absence texts render as "aucun".
    absence.NumeroProfesseur = AProfesseur;
    return Ligne<TXiAbsenceEleve>(absence);
  }
  // ADuree is in minutes, and 0 means no known length. Unlike Absence, this keeps to the same
  // pupil even when two rows share a place.
  uint32_t Retard(uint32_t APlace, uint32_t ADuree) {
    TypeRetard retard = Table<TXiRetard>().NouvelArticle();
    retard.NumeroEleve = FEleve;
    retard.Place = APlace;
    retard.Duree = ADuree;
    return Ligne<TXiRetard>(retard);
  }
  // Looks for a nature of the genre first and creates one only if there is none, so repeated
  // sanctions of one genre share a single nature row.
  uint32_t NatureSanction(TypeGenreSanction AGenre) {
    // Labels are unique: one nature for each genre.
    for (uint32_t existante : Table<TXiNatureSanction>().ListeNumeros())
      if (Table<TXiNatureSanction>().Donnees(existante).GenreSanction == AGenre) return existante;
    TypeNatureSanction nature = Table<TXiNatureSanction>().NouvelArticle();
    // The label carries the numeric value of the genre, and that number reaches expected texts
    // such as "Nature 3 2 jours". Renumbering the genres would change those strings.
    nature.Libelle = "Nature " + std::to_string(AGenre);
    nature.GenreSanction = AGenre;
    return Ligne<TXiNatureSanction>(nature);
  }
  // A date of 0 means not set. AJours is a plain quantity whose unit depends on the genre: days
  // for most exclusions, nights for boarding, hours for GS_Responsabilisation.
  uint32_t Sanction(TypeGenreSanction AGenre, TDateTime ADebut, TDateTime AFin, float AJours) {
    TypeSanction sanction = Table<TXiSanction>().NouvelArticle();
    sanction.NumeroEleve = FEleve;
    sanction.NumeroNatureSanction = NatureSanction(AGenre);
    // The request date is the same for each sanction made here, so it cannot tell two of them
    // apart.
    sanction.DateDemande = EncoderDate(2025, 9, 12);
    sanction.DateDebut = ADebut;
    sanction.DateFin = AFin;
    sanction.NombreDeJours = AJours;
    return Ligne<TXiSanction>(sanction);
  }
  // Ties a file element to a row of the table its genre implies. The number is stored unchecked,
  // so an element may point at a row that was never created.
  uint32_t Element(TypeGenreElementDossier AGenre, uint32_t ANumero) {
    TypeElementDossier element = Table<TXiElementDossier>().NouvelArticle();
    element.GenreElement = AGenre;
    element.NumeroElement = ANumero;
    return Ligne<TXiElementDossier>(element);
  }
  // AEnvoi tells an outgoing medium from an incoming one, and it decides whether a correspondence
  // counts as received.
  uint32_t Media(std::string ALibelle, bool AEnvoi) {
    TypeMedia media = Table<TXiMedia>().NouvelArticle();
    media.Libelle = std::move(ALibelle);
    media.Envoi = AEnvoi;
    return Ligne<TXiMedia>(media);
  }

  // Table can be called here because base classes are constructed before fields. Ligne could not:
  // it increments FIdents, which is declared further down and is not yet initialised at this
  // point.
  const uint32_t FMadame = Table<TXiCivilite>().Creer(TypeCivilite{0, OCC_Utilisateur, "Mme"});
  // Zero until the constructor body stores the pupil; the row helpers read it at each call.
  uint32_t FEleve = 0;
  // Numbers the extra pupils made by Absence, which keeps their names distinct.
  int32_t FAbsents = 0;
  // Shared by every call of Ligne whatever the table, and incremented before use, so the first
  // offset is 1.
  uint32_t FIdents = 0;
};

TEST_F(RequetesVisuVieScolaireTest, PeriodesDesAbsencesALInternat) {
  auto& visu = Requetes<TRequetesVisuAbsenceInternat>();
  // Goes through Ligne, so the dates are stored as given, including an end of 0.
  const auto absence = [this](TDateTime ADebut, TDateTime AFin) {
    TypeAbsenceInternat ligne = Table<TXiAbsenceInternat>().NouvelArticle();
    ligne.NumeroEleve = FEleve;
    ligne.DateDebut = ADebut;
    ligne.DateFin = AFin;
    return Ligne<TXiAbsenceInternat>(ligne);
  };
  const uint32_t trois = absence(EncoderDate(2025, 10, 6), EncoderDate(2025, 10, 8));
  // A pupil has one boarding absence per start.
  const uint32_t une = absence(EncoderDate(2025, 10, 9), EncoderDate(2025, 10, 9));
  // An end of 0 stands for an absence without a known end; asking for its end date must give an
  // empty text and not the calendar's day zero.
  const uint32_t sansFin = absence(EncoderDate(2025, 10, 10), 0);
  // Equal start and end give "le", different ones "du ... au ...", and AvecAnnee adds a two-digit
  // year. The number une + 40 lies well beyond the three rows made here, and 0 names no row: both
  // expect an empty text.
  const struct {
    uint32_t Absence;
    bool AvecAnnee;
    const char* Periode;
  } cas[] = {
      {trois, true, "du 06/10/25 au 08/10/25"},
      {trois, false, "du 06/10 au 08/10"},
      {une, false, "le 09/10"},
      {une, true, "le 09/10/25"},
      {une + 40, true, ""},
      {0, true, ""},
  };
  for (const auto& un : cas)
    EXPECT_EQ(visu.PeriodeAbsenceInternat(un.Absence, un.AvecAnnee), un.Periode) << un.Periode;
  // With the flags (false, true) the year has four digits, with (true, false) on the next line it
  // has two.
  EXPECT_EQ(visu.DateDebutAbsenceInternat(trois, false, true), "06/10/2025");
  EXPECT_EQ(visu.DateFinAbsenceInternat(trois, true, false), "08/10/25");
  EXPECT_EQ(visu.DateFinAbsenceInternat(sansFin, true, true), "");
}

TEST_F(RequetesVisuVieScolaireTest, RepasDesAbsencesAuxRepas) {
  auto& visu = Requetes<TRequetesVisuAbsenceRepas>();
  // One row per pupil and date: each case on a day of its own.
  const auto absence = [this](bool AMidi, bool ASoir, int32_t AJour = 6) {
    TypeAbsenceRepas ligne = Table<TXiAbsenceRepas>().NouvelArticle();
    ligne.NumeroEleve = FEleve;
    ligne.DateRepas = EncoderDate(2025, 10, AJour);
    // The field holds one set per meal. Noon receives EAR_Effective and evening EAR_Prevue, yet
    // both meals are named in the text, so a planned absence counts there as much as an actual
    // one.
    if (AMidi) ligne.GenreAbsenceRepas[RepasMidi].Inclure(EAR_Effective);
    if (ASoir) ligne.GenreAbsenceRepas[RepasSoir].Inclure(EAR_Prevue);
    return Ligne<TXiAbsenceRepas>(ligne);
  };
  // Meals come out in the order noon then evening, joined by ", ". Brackets surround the list only
  // when there is something in it: with no meal and EntreParentheses true the result is empty, not
  // "()".
  const struct {
    bool Midi;
    bool Soir;
    bool EntreParentheses;
    const char* Repas;
  } cas[] = {
      {true, false, false, "Midi"},      {false, true, true, "(Soir)"},
      {true, true, false, "Midi, Soir"}, {true, true, true, "(Midi, Soir)"},
      {false, false, true, ""},
  };
  // Starts at 7 because day 6 is the default used by the row made after the loop. The five cases
  // take days 7 to 11; the increment inside the assertion is sound since EXPECT_EQ evaluates its
  // arguments once.
  int32_t jour = 7;
  for (const auto& un : cas)
    EXPECT_EQ(visu.Repas(absence(un.Midi, un.Soir, jour++), un.EntreParentheses), un.Repas)
        << un.Repas;
  // Relies on the default day, 6 October, which the dates expected below repeat.
  const uint32_t deux = absence(true, true);
  EXPECT_EQ(visu.TexteAbsenceRepas(deux, true, false, true), "le 06/10/25 (Midi, Soir)");
  EXPECT_EQ(visu.DateRepas(deux, false, true), "06/10/2025");
  EXPECT_EQ(visu.Repas(deux + 40, false), "");
}

TEST_F(RequetesVisuVieScolaireTest, JourEtDureeDesRetards) {
  auto& visu = Requetes<TRequetesVisuRetard>();
  // Tuesday 2 September, slot 3.
  const uint32_t cinq = Retard(13, 5);
  const uint32_t sansDuree = Retard(13, 0);
  EXPECT_EQ(visu.DateRetard(cinq, false), "02/09/2025");
  EXPECT_EQ(visu.DateRetard(cinq, true), "mar. 02/09/2025");
  EXPECT_EQ(visu.DureeRetard(cinq), "5mn");
  // A length of zero is left out altogether and not shown as "0mn".
  EXPECT_EQ(visu.DureeRetard(sansDuree), "");
  EXPECT_EQ(visu.DateRetard(cinq + 40, false), "");
}

TEST_F(RequetesVisuVieScolaireTest, PeriodesDesAbsencesDesEleves) {
  auto& visu = Requetes<TRequetesVisuAbsenceEleve>();
  // Monday 1 September slot 2 (10h00-10h55); Wednesday 3 September slot 5 (13h00-13h55).
  const uint32_t heure = Absence(2, 2);
  // Starts at the same place as the previous absence, so it belongs to another pupil. The period
  // texts depend only on the places and are not affected.
  const uint32_t jours = Absence(2, 25);
  // This end place is a marker for an absence still running, not a slot to be converted into a
  // date.
  const uint32_t ouverte = Absence(2, TRequetesAbsenceEleve::kPlaceFinOuverte);
  // The end hour is that of the last slot's end, so slot 5 gives 13h55 and not 13h00. A running
  // absence is worded "depuis le" and shows no hour even when AvecHeures is true.
  const struct {
    uint32_t Absence;
    bool AvecHeures;
    bool AvecAnnee;
    const char* Periode;
  } cas[] = {
      {heure, true, false, "le 01/09 de 10h00 à 10h55"},
      {heure, false, true, "le 01/09/25"},
      {jours, true, false, "du 01/09 à 10h00 au 03/09 à 13h55"},
      {jours, false, false, "du 01/09 au 03/09"},
      {ouverte, true, false, "depuis le 01/09"},
      {ouverte, false, true, "depuis le 01/09/25"},
      {jours + 40, true, true, ""},
  };
  for (const auto& un : cas)
    EXPECT_EQ(visu.PeriodeAbsence(un.Absence, un.AvecHeures, un.AvecAnnee), un.Periode)
        << un.Periode;
  EXPECT_EQ(visu.DateDebutAbsence(jours), "01/09/2025");
  EXPECT_EQ(visu.DateFinAbsence(jours), "03/09/2025");
}

TEST_F(RequetesVisuVieScolaireTest, TextesDUneAbsenceEtMotsDeJustification) {
  auto& visu = Requetes<TRequetesVisuAbsenceEleve>();
  // Reads the whole row, changes the first name and writes it back, so the other fields of the
  // pupil are kept. This has to precede the checks, which expect "DUPONT Jean".
  auto eleve = Table<TXiEleve>().Donnees(FEleve);
  eleve.Prenom = "Jean";
  Table<TXiEleve>().TCustomXi::Modifier(FEleve, &eleve);
  const uint32_t sansProfesseur = Absence(2, 2);
  // The start place is already taken by Dupont, so this absence is another pupil's; only the
  // teacher's entry of its texts is compared.
  const uint32_t avecProfesseur = Absence(2, 2, Professeur("MARTIN"));
  // The order of the entries matters to callers that index them: period with year and hours, then
  // pupil, then teacher.
  EXPECT_EQ(visu.TextesAbsence(sansProfesseur),
            (std::vector<std::string>{"le 01/09/25 de 10h00 à 10h55", "DUPONT Jean", "aucun"}));
  EXPECT_EQ(visu.TextesAbsence(avecProfesseur)[2], "MARTIN Paul");
  // An unknown absence gives an empty vector, not three empty strings, so entry 2 may be read only
  // when the absence exists.
  EXPECT_TRUE(visu.TextesAbsence(avecProfesseur + 40).empty());

  // visu was obtained before these settings change and is expected to follow each change, so the
  // wording must be looked up at the time of the call.
  auto& parametres = ParametresDeBase<TParametresAbsenceEleve>(*FBase);
  parametres.SetMesureAbsenteismeSelonNonJustifie(true);
  EXPECT_EQ(visu.MotJustifiee(), "justifiée");
  EXPECT_EQ(visu.MotNonJustifiees(), "non justifiées");
  // The result is a format pattern: "%d" stays in it for the caller to replace with the count.
  EXPECT_EQ(visu.DetailNonJustifiees(), "dont %d sont non justifiées");
  // The other measure swaps "justifiée" for "réglée" throughout, with gender and number agreeing
  // as before.
  parametres.SetMesureAbsenteismeSelonNonJustifie(false);
  EXPECT_EQ(visu.MotJustifiees(), "réglées");
  EXPECT_EQ(visu.MotNonJustifiee(), "non réglée");
  EXPECT_EQ(visu.DetailNonJustifiee(), "dont %d est non réglée");
}

TEST_F(RequetesVisuVieScolaireTest, EvenementsEtPhraseDUneConvocation) {
  auto& visu = Requetes<TRequetesVisuConvocationVieScolaire>();
  // APersonnel may be 0, in which case the sentence drops its "par ..." part.
  const auto convocation = [this](uint32_t APersonnel) {
    TypeConvocationVieScolaire ligne = Table<TXiConvocationVieScolaire>().NouvelArticle();
    ligne.NumeroEleve = FEleve;
    ligne.GenreIndividu = GIA_Personnel;
    ligne.NumeroIndividu = APersonnel;
    // Day plus fraction: (14 * 60 + 30) / 1440 is 870 / 1440, shown as 14:30.
    ligne.DTConvocation = EncoderDate(2025, 9, 15) + (14 * 60 + 30) / 1440.0;
    ligne.Commentaire = "Venir avec le carnet";
    return Ligne<TXiConvocationVieScolaire>(ligne);
  };
  // Attaches one event to a convocation; ANumero is a row number in the table that AGenre implies.
  const auto evenement = [this](uint32_t AConvocation, TypeGenreConvocationVieScolaire AGenre,
                                uint32_t ANumero) {
    Ligne<TXiConvocationVieScolaireEvenement>(
        TypeConvocationVieScolaireEvenement{0, AConvocation, AGenre, ANumero});
  };
  const uint32_t sansEvenement = convocation(0);
  const uint32_t avecEvenements = convocation(Personnel("DURAND", ""));
  evenement(avecEvenements, CVS_Retard, Retard(13, 5));
  // An event of this genre without a row contributes no text, and must not leave a doubled
  // separator between its neighbours.
  evenement(avecEvenements, CVS_Comportement, 0);
  // Belongs to a different convocation number, so it must appear in neither of the two lists
  // checked below.
  evenement(sansEvenement + 40, CVS_Retard, Retard(13, 5));
  evenement(avecEvenements, CVS_Absence, Absence(2, 2));
  TypeObservation observation = Table<TXiObservation>().NouvelArticle();
  observation.Libelle = "Oubli de matériel";
  // The label is two steps away: the event points to the pupil's observation, which points to the
  // observation that holds "Oubli de matériel".
  TypeObservationIndividuEleve observationEleve =
      Table<TXiObservationIndividuEleve>().NouvelArticle();
  observationEleve.NumeroEleve = FEleve;
  observationEleve.NumeroObservation = Ligne<TXiObservation>(observation);
  evenement(avecEvenements, CVS_Observation, Ligne<TXiObservationIndividuEleve>(observationEleve));

  EXPECT_EQ(visu.EvenementsConvocation(sansEvenement), "");
  // Events keep the order in which they were added. The late arrival is dated with its full year,
  // while the absence uses its period text with hours and without a year.
  EXPECT_EQ(visu.EvenementsConvocation(avecEvenements),
            "Retard 02/09/2025 , Absence le 01/09 de 10h00 à 10h55 , Oubli de matériel");
  // The first argument selects the sentence: 0 describes the convocation, 1 gives a fixed phrase
  // that needs no convocation, and 2 gives nothing even for an existing one.
  EXPECT_EQ(visu.TexteConvocation(0, avecEvenements),
            "Convocation à la vie scolaire par Mme DURAND Anne le 15/09/2025 à 14:30");
  EXPECT_EQ(visu.TexteConvocation(0, sansEvenement),
            "Convocation à la vie scolaire le 15/09/2025 à 14:30");
  EXPECT_EQ(visu.TexteConvocation(1, 0), "Cet élève a une absence non réglée");
  EXPECT_EQ(visu.TexteConvocation(2, avecEvenements), "");
  EXPECT_EQ(visu.TexteConvocation(0, avecEvenements + 40), "");
  EXPECT_EQ(visu.DateConvocation(sansEvenement), "15/09/2025");
  EXPECT_EQ(visu.CommentaireConvocation(sansEvenement), "Venir avec le carnet");
  // The separator is placed only between two non-empty texts, which lets a list be built up
  // starting from an empty string.
  EXPECT_EQ(TRequetesVisuConvocationVieScolaire::JoindreAvecSeparateur("", "b", "-"), "b");
  EXPECT_EQ(TRequetesVisuConvocationVieScolaire::JoindreAvecSeparateur("a", "b", " , "), "a , b");
}

TEST_F(RequetesVisuVieScolaireTest, MediaEtCommentaireDUneCommunication) {
  auto& visu = Requetes<TRequetesVisuCommunication>();
  TypeLettreEnvoyeeCP lettre;
  lettre.LibelleLettreType = "Convocation des parents";
  const uint32_t envoyee = Ligne<TXiLettreEnvoyee>(lettre);
  // Both numbers may be given at once, so that the tests can show which one supplies the text.
  const auto communication = [this](uint32_t AMedia, uint32_t ALettre) {
    TypeCommunication ligne = Table<TXiCommunication>().NouvelArticle();
    ligne.NumeroEleve = FEleve;
    ligne.Date = EncoderDate(2025, 9, 15);
    ligne.NumeroMedia = AMedia;
    ligne.NumeroLettreEnvoyee = ALettre;
    ligne.Interlocuteur = "La mère";
    // Holds a line break so that the flattening of comments can be checked: the pair \r\n becomes
    // a single space.
    ligne.Commentaire = "Appel\r\nrappeler lundi";
    return Ligne<TXiCommunication>(ligne);
  };
  const uint32_t telephone = Media("Téléphone", false);
  const uint32_t appel = communication(telephone, 0);
  const uint32_t courrier = communication(telephone, envoyee);
  EXPECT_EQ(visu.MediaCommunication(appel), "Téléphone");
  // This row has a medium as well as a letter, and the letter's label takes precedence over
  // "Téléphone".
  EXPECT_EQ(visu.MediaCommunication(courrier), "Convocation des parents");
  EXPECT_EQ(visu.CommentaireCommunication(appel), "Appel rappeler lundi");
  EXPECT_EQ(visu.InterlocuteurCommunication(appel), "La mère");
  EXPECT_EQ(visu.DateCommunication(appel), "15/09/2025");
  EXPECT_EQ(visu.MediaCommunication(courrier + 40), "");
}

TEST_F(RequetesVisuVieScolaireTest, DetailDUnePunition) {
  auto& visu = Requetes<TRequetesVisuPunition>();
  TypeNaturePunition nature = Table<TXiNaturePunition>().NouvelArticle();
  // This label is what NaturePunition returns. The detail texts open with "Devoir" all the same,
  // so that word does not come from the label.
  nature.Libelle = "Retenue";
  const uint32_t retenue = Ligne<TXiNaturePunition>(nature);
  // Zero for a requester means none, and an empty comment leaves out the comment line. The
  // circumstance is the same throughout, so its presence depends only on the flag given to
  // DetailPunition.
  const auto punition = [&](uint32_t APersonnel, uint32_t AProfesseur, std::string ACommentaire) {
    TypePunition ligne = Table<TXiPunition>().NouvelArticle();
    ligne.NumeroEleve = FEleve;
    ligne.NumeroNaturePunition = retenue;
    ligne.DateDemande = EncoderDate(2025, 9, 15);
    ligne.NumeroPersonnelDemandeur = APersonnel;
    ligne.NumeroProfesseurDemandeur = AProfesseur;
    ligne.CommentaireDemande = std::move(ACommentaire);
    ligne.Circonstance = "En étude";
    return Ligne<TXiPunition>(ligne);
  };
  const uint32_t martin = Professeur("MARTIN");
  const uint32_t seule = punition(0, 0, "");
  // The staff member comes before the teacher.
  const uint32_t parCPE = punition(Personnel("DURAND", "CPE"), martin, std::string(300, 'x'));
  const uint32_t parProfesseur = punition(0, martin, "");
  // Supplies the "Devoir rendu: Oui" line. The session is passed to DetailPunition by its own
  // number, and 0 or an unknown number simply omits that line.
  TypeProgrammationPunition seance = Table<TXiProgrammationPunition>().NouvelArticle();
  seance.NumeroPunition = parCPE;
  seance.Etat = TE_Oui;
  const uint32_t rendue = Ligne<TXiProgrammationPunition>(seance);

  EXPECT_EQ(visu.DetailPunition(seule, 0, true),
            "Devoir demandé le 15/09/2025\r\nCirconstance: En étude");
  EXPECT_EQ(visu.DetailPunition(seule, 0, false), "Devoir demandé le 15/09/2025");
  // Shows the full order of parts: request, requester, state of the work, comment, circumstance,
  // joined by \r\n without a trailing break. The 300 characters of the comment are reduced to 250.
  EXPECT_EQ(visu.DetailPunition(parCPE, rendue, true),
            "Devoir demandé le 15/09/2025\r\nMme DURAND Anne (CPE)\r\nDevoir rendu: Oui\r\n"
            "Commentaire: " +
                std::string(250, 'x') + "\r\nCirconstance: En étude");
  // A teacher without discipline nor subject is named alone.
  EXPECT_EQ(visu.DetailPunition(parProfesseur, rendue + 40, false),
            "Devoir demandé le 15/09/2025\r\nMARTIN Paul");
  EXPECT_EQ(visu.NaturePunition(seule), "Retenue");
  EXPECT_EQ(visu.CirconstancePunition(seule), "En étude");
  EXPECT_EQ(visu.DateDemandePunition(seule), "15/09/2025");
  EXPECT_EQ(visu.DetailPunition(seule + 40, 0, true), "");
}

// A comment or circumstance is cut at 250 characters, never inside one, whatever its bytes.
TEST_F(RequetesVisuVieScolaireTest, UnCommentaireEstCoupeA250CaracteresEntiers) {
  auto& visu = Requetes<TRequetesVisuPunition>();
  TypeNaturePunition nature = Table<TXiNaturePunition>().NouvelArticle();
  nature.Libelle = "Retenue";
  const uint32_t retenue = Ligne<TXiNaturePunition>(nature);
  // Takes a string and not a char because one character may span several bytes in UTF-8.
  auto repete = [](const char* ACaractere, int ANombre) {
    std::string texte;
    for (int indice = 0; indice < ANombre; ++indice) texte += ACaractere;
    return texte;
  };
  // Lengths are counted in characters, not bytes: 300 two-byte characters keep 250, or 500 bytes.
  // The leading "a" shifts the three-byte ones, leaving 1 + 249 characters in 748 bytes. Four-byte
  // characters count as one each, and a text of exactly 250 characters comes back whole although
  // it has 500 bytes.
  const struct {
    std::string Texte;
    std::string Garde;
  } cas[] = {
      {repete("\xC3\xA9", 300), repete("\xC3\xA9", 250)},
      {"a" + repete("\xE2\x82\xAC", 299), "a" + repete("\xE2\x82\xAC", 249)},
      {repete("\xF0\x9F\x98\x80", 251), repete("\xF0\x9F\x98\x80", 250)},
      {repete("\xC3\xA9", 250), repete("\xC3\xA9", 250)},
  };
  for (const auto& un : cas) {
    TypePunition ligne = Table<TXiPunition>().NouvelArticle();
    ligne.NumeroEleve = FEleve;
    ligne.NumeroNaturePunition = retenue;
    ligne.DateDemande = EncoderDate(2025, 9, 15);
    // The same text goes into both fields, and each is cut on its own: the limit is not shared
    // between them.
    ligne.CommentaireDemande = un.Texte;
    ligne.Circonstance = un.Texte;
    const uint32_t punition = Ligne<TXiPunition>(ligne);
    // The byte size printed on failure differs for each case (600, 898, 1004 and 500), so it
    // identifies the one that failed.
    EXPECT_EQ(visu.DetailPunition(punition, 0, true),
              "Devoir demandé le 15/09/2025\r\nCommentaire: " + un.Garde +
                  "\r\nCirconstance: " + un.Garde)
        << un.Texte.size();
  }
}

TEST_F(RequetesVisuVieScolaireTest, DureesDesSanctionsSelonLeurNature) {
  auto& visu = Requetes<TRequetesVisuSanction>();
  // The genre picks the unit, and decimals use a comma. A half day at the establishment becomes
  // "1/2 journée". A zero quantity gives an empty text, and so does a warning even when it holds a
  // quantity.
  const struct {
    TypeGenreSanction Genre;
    float Jours;
    const char* Duree;
  } cas[] = {
      {GS_ExclusionTemporaireEtablissement, 0.5f, "1/2 journée"},
      {GS_ExclusionTemporaireClasse, 1.5f, "1,5 jour"},
      {GS_ExclusionDP, 3, "3 jours"},
      {GS_Autre_Exclusion, 1, "1 jour"},
      {GS_ExclusionInternat, 2, "2 nuits"},
      {GS_ExclusionInternat, 1, "1 nuit"},
      {GS_Responsabilisation, 1, "1 heures"},
      {GS_Responsabilisation, 0.5f, "0,5 Heure"},
      {GS_Avertissement, 2, ""},
      {GS_ExclusionTemporaireClasse, 0, ""},
  };
  // The sanctions pile up on one pupil, but none has suspended days set, so no "+" part is
  // expected for the later ones.
  for (const auto& un : cas)
    EXPECT_EQ(visu.DureeSanction(Sanction(un.Genre, 0, 0, un.Jours)), un.Duree) << un.Duree;
  const uint32_t sanction = Sanction(GS_ExclusionInternat, 0, 0, 3);
  // The genre comes from the row and the quantity from the argument: the row holds 3 nights, yet
  // the text is "1 nuit".
  EXPECT_EQ(visu.DureeNature(Table<TXiSanction>().Donnees(sanction), 1), "1 nuit");
  EXPECT_EQ(visu.DureeSanction(sanction + 40), "");
}

// A sanction's length adds the suspended days of the earlier sanctions it takes up.
TEST_F(RequetesVisuVieScolaireTest, LaDureeDUneSanctionAjouteLeSursisQuElleReprend) {
  auto& visu = Requetes<TRequetesVisuSanction>();
  const uint32_t premiere = Sanction(GS_ExclusionTemporaireClasse, 0, 0, 1);
  TypeSanction ligne = Table<TXiSanction>().Donnees(premiere);
  // The suspended days are kept apart from NombreDeJours: this sanction has 1 day of its own and 2
  // suspended.
  ligne.Sursis = GSU_SursisPartiel;
  ligne.DureeSursis = 2;
  Table<TXiSanction>().Modifier(premiere, ligne);
  const uint32_t seconde = Sanction(GS_ExclusionTemporaireClasse, 0, 0, 3);
  // The two parts are listed, not summed into 5. The first sanction still reads "1 jour", so its
  // own suspended days are not added to itself.
  EXPECT_EQ(visu.DureeSanction(seconde), "3 jours + 2 jours");
  EXPECT_EQ(visu.DureeSanction(premiere), "1 jour");
  // Another genre takes nothing up.
  EXPECT_EQ(visu.DureeSanction(Sanction(GS_ExclusionTemporaireEtablissement, 0, 0, 1)), "1 jour");
}

TEST_F(RequetesVisuVieScolaireTest, DatesSursisEtLibellesDesSanctions) {
  auto& visu = Requetes<TRequetesVisuSanction>();
  const TDateTime lundi = EncoderDate(2025, 9, 15);
  const TDateTime mercredi = EncoderDate(2025, 9, 17);
  const uint32_t classe = Sanction(GS_ExclusionTemporaireClasse, lundi, mercredi, 3);
  const uint32_t jour = Sanction(GS_ExclusionTemporaireEtablissement, lundi, lundi, 1);
  // Same day and same genre as the previous sanction; only the half-day length and the start set
  // below should turn "le" into "l'après-midi du".
  const uint32_t apresMidi = Sanction(GS_ExclusionTemporaireEtablissement, lundi, lundi, 0.5f);
  auto ligne = Table<TXiSanction>().Donnees(apresMidi);
  ligne.DemiJourneeDebut = ApresMidi;
  Table<TXiSanction>().TCustomXi::Modifier(apresMidi, &ligne);
  // Has a start but no end. The dates text stays empty while both labels show the start with its
  // year, so the labels of this genre do not rely on DatesSanction's result.
  const uint32_t definitive = Sanction(GS_ExclusionDefinitive, lundi, 0, 0);
  const uint32_t avertissement = Sanction(GS_Avertissement, 0, 0, 0);
  // The short and long forms differ in the naming of the exclusion, while the dates inside them
  // are the same. A warning gives three empty texts, like an unknown number.
  const struct {
    uint32_t Sanction;
    const char* Dates;
    const char* Court;
    const char* Long;
  } cas[] = {
      {classe, "du 15/09 au 17/09", "Classe du 15/09 au 17/09",
       "Exclusion de la classe du 15/09 au 17/09"},
      {jour, "le 15/09", "Étab. le 15/09", "Exclusion de l'établissement le 15/09"},
      {apresMidi, "l'après-midi du 15/09", "Étab. l'après-midi du 15/09",
       "Exclusion de l'établissement l'après-midi du 15/09"},
      {definitive, "", "Définitive 15/09/25", "Exclusion définitive depuis le 15/09/25"},
      {avertissement, "", "", ""},
      {avertissement + 40, "", "", ""},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(visu.DatesSanction(un.Sanction, false), un.Dates) << un.Long;
    EXPECT_EQ(visu.LibelleSanction(un.Sanction, true), un.Court) << un.Long;
    EXPECT_EQ(visu.LibelleSanction(un.Sanction, false), un.Long) << un.Long;
  }
  // Suspension: none is worth a word only for a temporary exclusion, in the long form.
  EXPECT_EQ(visu.SursisSanction(avertissement, false), "");
  EXPECT_EQ(visu.SursisSanction(classe, false), "Aucun");
  EXPECT_EQ(visu.SursisSanction(classe, true), "");
  // The variable still holds the afternoon sanction, so it must be reloaded before being written
  // to this one, or that row's content would overwrite it.
  ligne = Table<TXiSanction>().Donnees(classe);
  ligne.Sursis = GSU_SursisPartiel;
  ligne.DureeSursis = 1;
  Table<TXiSanction>().TCustomXi::Modifier(classe, &ligne);
  EXPECT_EQ(visu.SursisSanction(classe, true), "1 jour");
  // DureeSursis is still 1 here, which shows that a lifted suspension is worded by its state and
  // no longer by its length.
  ligne.Sursis = GSU_SursisLeve;
  Table<TXiSanction>().TCustomXi::Modifier(classe, &ligne);
  EXPECT_EQ(visu.SursisSanction(classe, true), "Levé");
}

TEST_F(RequetesVisuVieScolaireTest, ExclusionDeDemiPensionSelonLesRepasDuRegime) {
  auto& visu = Requetes<TRequetesVisuSanction>();
  const TDateTime lundi = EncoderDate(2025, 9, 15);
  // Created once and read again after each change of regime, so the meals in its label must come
  // from the pupil's current regime and not from the sanction.
  const uint32_t sansRegime = Sanction(GS_ExclusionDP, lundi, lundi, 1);
  // Without a regime the short form leaves the meal part out, whereas the long form states "(aucun
  // repas)".
  EXPECT_EQ(visu.LibelleSanction(sansRegime, true), "le 15/09");
  EXPECT_EQ(visu.LibelleSanction(sansRegime, false), "Exclusion DP (aucun repas) le 15/09");
  // Each meal is a bit, and the last case combines both with |, then casts the result back to the
  // field's type.
  const struct {
    TypeRepasEleve Repas;
    const char* Court;
    const char* Long;
  } cas[] = {
      {RepasDe(RepasMidi), "(midi) le 15/09", "Exclusion DP (midi) le 15/09"},
      {RepasDe(RepasSoir), "(soir) le 15/09", "Exclusion DP (soir) le 15/09"},
      {static_cast<TypeRepasEleve>(RepasDe(RepasMidi) | RepasDe(RepasSoir)),
       "(midi et soir) le 15/09", "Exclusion DP (midi et soir) le 15/09"},
  };
  for (const auto& un : cas) {
    TypeRegimeEleve regime = Table<TXiRegimeEleve>().NouvelArticle();
    regime.LibelleLong = un.Long;
    regime.GenreRegime = un.Repas;
    auto eleve = Table<TXiEleve>().Donnees(FEleve);
    // The regime row must be stored first, since the pupil refers to it by number. The pupil is
    // reloaded on each pass and then points to the newest regime.
    eleve.ScolariteActive.NumeroRegimeEleve = Ligne<TXiRegimeEleve>(regime);
    Table<TXiEleve>().TCustomXi::Modifier(FEleve, &eleve);
    EXPECT_EQ(visu.LibelleSanction(sansRegime, true), un.Court);
    EXPECT_EQ(visu.LibelleSanction(sansRegime, false), un.Long);
  }
}

TEST_F(RequetesVisuVieScolaireTest, CategoriesEtCouleursDesDossiers) {
  auto& visu = Requetes<TRequetesVisuDossier>();
  // The last two categories have neither label nor colour: their expected values are an empty text
  // and 0, the same as for a missing file.
  const struct {
    TypeGenreCategorieDossier Genre;
    const char* Libelle;
    TColor Couleur;
  } cas[] = {
      {CD_Comportement, "Comportement", 8421600},
      {CD_Absenteisme, "Absentéisme", 15627970},
      {CD_Sante, "Santé", 6605421},
      {CD_Social, "Famille / Social", 14918788},
      {CD_Divers, "Divers", 8300276},
      {CD_Stage, "", 0},
      {CD_Aucun, "", 0},
  };
  for (const auto& un : cas) {
    TypeDossier dossier = Table<TXiDossier>().NouvelArticle();
    dossier.GenreCategorieDossier = un.Genre;
    // Reuses the label as the comment, which also covers an empty comment for the two unlabelled
    // categories.
    dossier.Commentaire = un.Libelle;
    const uint32_t numero = Ligne<TXiDossier>(dossier);
    EXPECT_EQ(visu.CategorieDossier(numero), un.Libelle);
    EXPECT_EQ(visu.CouleurDossier(numero), un.Couleur) << un.Libelle;
    EXPECT_EQ(visu.CommentaireDossier(numero), un.Libelle);
  }
  // The static lookup accepts a value outside the listed categories and answers 0 instead of
  // failing.
  EXPECT_EQ(TRequetesVisuDossier::CouleurCategorieDossier(200), 0);
  EXPECT_EQ(visu.CouleurDossier(0), 0);
  EXPECT_EQ(visu.CategorieDossier(0), "");
}

TEST_F(RequetesVisuVieScolaireTest, ComptesParGenreDElement) {
  // Zero takes the singular, as in "0 retard", and the plural starts at 2. Genres without a
  // wording give an empty text whatever the count.
  const struct {
    TypeGenreElementDossier Genre;
    int32_t Nombre;
    const char* Texte;
  } cas[] = {
      {GE_Retard, 1, "1 retard"},
      {GE_Retard, 0, "0 retard"},
      {GE_Retard, 2, "2 retards"},
      {GE_Communication, 3, "3 correspondances"},
      {GE_ConvocationVS, 1, "1 convocation VS"},
      {GE_PassageInfirmerie, 4, ""},
      {GE_AbsenceRepas, 1, ""},
  };
  for (const auto& un : cas)
    EXPECT_EQ(TRequetesVisuElementDossier::LibelleNombre(un.Genre, un.Nombre), un.Texte);
  EXPECT_EQ(TRequetesVisuElementDossier::LibelleGenre(GE_Communication), "Correspondance");
  EXPECT_EQ(TRequetesVisuElementDossier::LibelleGenre(GE_Dispense), "Dispense");
  EXPECT_EQ(TRequetesVisuElementDossier::LibelleGenre(GE_AbsenceInternat), "");
  auto& visu = Requetes<TRequetesVisuElementDossier>();
  // The two late arrivals fall on different days, places 13 and 23, and both belong to the
  // fixture's pupil, so the count below is 2.
  Retard(13, 5);
  Retard(23, 5);
  EXPECT_EQ(visu.LibelleNombrePourEleve(GE_Retard, FEleve), "2 retards");
  EXPECT_EQ(visu.LibelleNombrePourEleve(GE_Sanction, FEleve), "0 sanction");
}

TEST_F(RequetesVisuVieScolaireTest, TextesEtCouleurDesElementsDUnDossier) {
  auto& visu = Requetes<TRequetesVisuElementDossier>();
  // The element refers to the absence, and its text is read through that link: places 2 and 25
  // become 1 and 3 September.
  const uint32_t absence = Element(GE_Absence, Absence(2, 25));
  TypeDispense ligneDispense = Table<TXiDispense>().NouvelArticle();
  ligneDispense.NumeroEleve = FEleve;
  ligneDispense.DateDebut = EncoderDate(2025, 9, 1);
  ligneDispense.DateFin = EncoderDate(2025, 9, 30);
  ligneDispense.Commentaire = "Certificat";
  const uint32_t dispense = Element(GE_Dispense, Ligne<TXiDispense>(ligneDispense));
  TypeConvocationVieScolaire ligneConvocation = Table<TXiConvocationVieScolaire>().NouvelArticle();
  ligneConvocation.DTConvocation = EncoderDate(2025, 9, 15);
  const uint32_t convocation =
      Element(GE_ConvocationVS, Ligne<TXiConvocationVieScolaire>(ligneConvocation));
  TypeCommunication ligneCommunication = Table<TXiCommunication>().NouvelArticle();
  ligneCommunication.Date = EncoderDate(2025, 9, 16);
  ligneCommunication.NumeroMedia = Media("Téléphone", false);
  ligneCommunication.Interlocuteur = "Le père";
  const uint32_t recue = Element(GE_Communication, Ligne<TXiCommunication>(ligneCommunication));
  // The record is reused with only its medium changed. The first row is unaffected because Ligne
  // stored a copy, so the two correspondences differ in direction alone.
  ligneCommunication.NumeroMedia = Media("Courrier", true);
  const uint32_t envoyee = Element(GE_Communication, Ligne<TXiCommunication>(ligneCommunication));
  const uint32_t sanction =
      Element(GE_Sanction, Sanction(GS_ExclusionTemporaireClasse, EncoderDate(2025, 9, 15),
                                    EncoderDate(2025, 9, 16), 2));
  // No infirmary row is created in this test, so number 1 leads nowhere. The colour depends on the
  // genre and is still found, while the date comes out empty.
  const uint32_t infirmerie = Element(GE_PassageInfirmerie, 1);

  EXPECT_EQ(visu.DateElement(absence), "Du 01/09/2025 au 03/09/2025");
  // For an absence the detail is the bare name of the genre and the label is empty; other genres
  // put the genre's name, " - " and the detail into the label.
  EXPECT_EQ(visu.DetailElement(absence), "Absence");
  EXPECT_EQ(visu.LibelleElement(absence), "");
  EXPECT_EQ(visu.AbreviationElement(absence), "A");
  EXPECT_EQ(visu.DateElement(dispense), "Du 01/09/2025 au 30/09/2025");
  EXPECT_EQ(visu.CommentaireElement(dispense), "Certificat");
  EXPECT_EQ(visu.DetailElement(convocation), "Convocation vie scolaire");
  EXPECT_EQ(visu.LibelleElement(convocation),
            "Convocation vie scolaire - Convocation vie scolaire");
  EXPECT_EQ(visu.DateElement(convocation), "Le 15/09/2025");
  // Received is the opposite of the medium's Envoi, and it is what adds "(réception)" to the
  // label.
  EXPECT_TRUE(visu.EstCorrespondanceRecue(recue));
  EXPECT_FALSE(visu.EstCorrespondanceRecue(envoyee));
  EXPECT_EQ(visu.LibelleElement(recue), "Correspondance (réception) - Téléphone");
  EXPECT_EQ(visu.LibelleElement(envoyee), "Correspondance - Courrier");
  EXPECT_EQ(visu.InterlocuteurElement(recue), "Le père");
  EXPECT_EQ(visu.InterlocuteurElement(absence), "");
  // The detail is the label of the nature followed by the length, so a change in DureeSanction's
  // wording shows up here too.
  EXPECT_EQ(visu.DetailElement(sanction), "Nature 3 2 jours");
  EXPECT_EQ(visu.LibelleElement(sanction), "Sanction - Nature 3 2 jours");
  EXPECT_EQ(visu.AbreviationElement(sanction), "S");
  // The colours of the kinds: red in the low byte.
  EXPECT_EQ(visu.CouleurElement(absence), 245 | 222 << 8 | 179 << 16);
  // Shifts bind tighter than |, so no brackets are needed: 153 << 8 is 39168 and 51 << 16 is
  // 3342336, which together make 3381504.
  EXPECT_EQ(visu.CouleurElement(infirmerie), 0 | 153 << 8 | 51 << 16);
  // An element that does not exist gets white and not 0, unlike the file colours, where a missing
  // row gives 0.
  EXPECT_EQ(visu.CouleurElement(infirmerie + 40), 0xFFFFFF);
  EXPECT_EQ(visu.DateElement(infirmerie), "");
  EXPECT_EQ(visu.AbreviationElement(infirmerie), "");
}

TEST_F(RequetesVisuVieScolaireTest, CommentaireConfidentielDUnPassageALInfirmerie) {
  auto& visu = Requetes<TRequetesVisuPassageInfirmerie>();
  TypePassageInfirmerie passage = Table<TXiPassageInfirmerie>().NouvelArticle();
  passage.NumeroEleve = FEleve;
  passage.Commentaire = "Maux de tête\r\nrepos";
  const uint32_t ouvert = Ligne<TXiPassageInfirmerie>(passage);
  // The same record now makes a second row with an identical comment, so the differences checked
  // below come from confidentiality and the arguments.
  passage.CommentaireConfidentiel = true;
  passage.HeureDepart = EncoderDate(2025, 9, 15);
  const uint32_t confidentiel = Ligne<TXiPassageInfirmerie>(passage);
  // The last argument flattens line breaks into one space; with false they are kept as stored.
  EXPECT_EQ(visu.CommentairePassage(ouvert, false, true), "Maux de tête repos");
  EXPECT_EQ(visu.CommentairePassage(ouvert, false, false), "Maux de tête\r\nrepos");
  // Without the right given by the second argument, a confidential comment is replaced by a
  // notice. With it, on the next check, the real text is returned and flattened as usual.
  EXPECT_EQ(visu.CommentairePassage(confidentiel, false, false),
            "Réservé exclusivement à l'infirmerie");
  EXPECT_EQ(visu.CommentairePassage(confidentiel, true, true), "Maux de tête repos");
  EXPECT_EQ(visu.CommentairePassage(confidentiel + 40, true, true), "");
}

}  // namespace
}  // namespace calvane
