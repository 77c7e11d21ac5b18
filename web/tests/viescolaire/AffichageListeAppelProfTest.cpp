/*
 * Checks the teacher's roll-call table, both the order in which its rows are read and the rule
 * that locks a cell. The fixture fills one base with records of a single pupil, ARNAUD, entered by
 * different authors, and prepares a context in which MARTIN is the author and the columns are
 * editable. The lock test runs through a list of cases: each starts from a blank row and a copy of
 * that context, changes them, gives the context to a new table and asks whether the cell is
 * locked. The answer depends on the column's mode, the author's kind, the user and the records
 * whose numbers the row carries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/viescolaire/AffichageListeAppelProf.h"

namespace calvane {
namespace {

// MARTIN takes the roll call; absences and lateness entered by him, by DURAND and by the
// school-life office (no teacher); observations of three kinds, some written by him.
class AffichageListeAppelProfTest : public ::testing::Test {
 protected:
  // Rows are created before those that refer to them, since a reference is the number returned by
  // the creation: reason before absence, kind before observation, nature before punishment,
  // punishment before session.
  AffichageListeAppelProfTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("MARTIN");
    FAutreProfesseur = FPersonnes.Professeur("DURAND");
    // Deliberately not in alphabetical order, so that a table that merely kept the order of
    // creation would fail the sorting test.
    FZola = Eleve("ZOLA");
    FArnaud = Eleve("ARNAUD");
    FMartin = Eleve("MARTIN");
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Malade";
    const uint32_t malade = motifs.Creer(motif);
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    // One pupil's absences start at distinct places.
    uint32_t place = 0;
    // Each absence covers a single place, taken from the shared counter: the three calls below use
    // places 0, 1 and 2. The author's number is the one thing that otherwise distinguishes them.
    auto absence = [&](uint32_t AProfesseur) {
      TypeAbsenceEleve a = absences.NouvelArticle();
      a.PlaceDebut = a.PlaceFin = place++;
      a.NumeroEleve = FArnaud;
      a.NumeroMotif = malade;
      a.NumeroMotifParent = malade;
      a.NumeroProfesseur = AProfesseur;
      return absences.Creer(a);
    };
    FAbsenceProf = absence(FProfesseur);
    FAbsenceAutre = absence(FAutreProfesseur);
    FAbsenceVS = absence(0);
    auto& retards = TableDeBase<TXiRetard>(*FBase);
    // Carries on with the same counter, so the two late arrivals take places 3 and 4 and do not
    // fall on an absence.
    auto retard = [&](uint32_t AProfesseur) {
      TypeRetard r = retards.NouvelArticle();
      r.NumeroEleve = FArnaud;
      // One pupil is late at most once at a place.
      r.Place = place++;
      r.NumeroProfesseur = AProfesseur;
      return retards.Creer(r);
    };
    FRetardProf = retard(FProfesseur);
    FRetardVS = retard(0);
    auto& genres = TableDeBase<TXiObservation>(*FBase);
    // AGenre matters to the lock: it is the index into the context's observation modes, whereas
    // rows and counters refer to the kind by the number returned here.
    auto genre = [&](TypeOrigineCreationObservation AOrigine, TypeGenreObservationVS AGenre) {
      return genres.Creer(TypeObservation{0, "obs", AOrigine, AGenre});
    };
    FCarnet = genre(OCO_Pre_DefautDeCarnet, OVS_DefautCarnet);
    FParents = genre(OCO_Pre_ObservationParents, OVS_ObservationParent);
    FAutre = genre(OCO_Utilisateur, OVS_Autres);
    auto& observations = TableDeBase<TXiObservationIndividuEleve>(*FBase);
    // AVu is the moment the observation was seen on the web. 0 means not yet seen, and 46000.5
    // means seen, at noon of that day since the fraction is the part of the day elapsed.
    auto observation = [&](uint32_t AGenre, TypeGenreIndividuAuteur AAuteur, uint32_t AIndividu,
                           TDateTime AVu) {
      TypeObservationIndividuEleve o = observations.NouvelArticle();
      o.NumeroObservation = AGenre;
      o.GenreIndividu = AAuteur;
      o.NumeroIndividu = AIndividu;
      o.NumeroEleve = FArnaud;
      o.DTVisuWeb = AVu;
      return observations.Creer(o);
    };
    FObsDuProf = observation(FAutre, GIA_Professeur, FProfesseur, 0);
    FObsDuProfVue = observation(FAutre, GIA_Professeur, FProfesseur, 46000.5);
    FObsAdministration = observation(FAutre, GIA_Administratif, 0, 0);
    FObsAutreProf = observation(FAutre, GIA_Professeur, FAutreProfesseur, 0);
    // Written by another teacher and already seen, two things that each lock an observation of the
    // ordinary kind. The parents' kind must stay open in spite of both.
    FObsParents = observation(FParents, GIA_Professeur, FAutreProfesseur, 46000.5);

    auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = "Retenue";
    nature.GenrePunition = GP_Retenues;
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FArnaud;
    punition.NumeroNaturePunition = natures.Creer(nature);
    FPunition = punitions.Creer(punition);
    auto& seances = TableDeBase<TXiProgrammationPunition>(*FBase);
    TypeProgrammationPunition seance = seances.NouvelArticle();
    seance.NumeroPunition = FPunition;
    // Created before the date is set, and the same variable is then reused for the dated session.
    // Setting the date earlier would date both rows and lose the case without an execution date.
    FSeanceSansDate = seances.Creer(seance);
    seance.DateExecution = 46001;
    FSeanceDatee = seances.Creer(seance);

    // This is the baseline the cases depart from. The user is left at its default, with which an
    // absence can be entered; the cases about rights replace it.
    FContexte.GenreAuteur = GIA_Professeur;
    FContexte.NumeroAuteur = FProfesseur;
    FContexte.NumeroProfesseur = FProfesseur;
    // With the modes editable throughout, a locked cell must be explained by something else,
    // unless the case itself changes a mode.
    FContexte.ModesColonnes.fill(KModeColonneEditable);
    FContexte.ModesObservations.fill(KModeColonneEditable);
  }

  uint32_t Eleve(const char* ANom) { return FPersonnes.Eleve(ANom); }

  // Comes before the people helper, which keeps a reference to it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TypeContexteListeAppel FContexte;
  uint32_t FProfesseur = 0, FAutreProfesseur = 0;
  uint32_t FZola = 0, FArnaud = 0, FMartin = 0;
  uint32_t FAbsenceProf = 0, FAbsenceAutre = 0, FAbsenceVS = 0;
  uint32_t FRetardProf = 0, FRetardVS = 0;
  uint32_t FPunition = 0, FSeanceSansDate = 0, FSeanceDatee = 0;
  uint32_t FCarnet = 0, FParents = 0, FAutre = 0;
  uint32_t FObsDuProf = 0, FObsDuProfVue = 0, FObsAdministration = 0, FObsAutreProf = 0,
           FObsParents = 0;
};

TEST_F(AffichageListeAppelProfTest, RowsReadInThePupilsOrder) {
  TAffichageListeAppelProf table(*FBase);
  // Added as ZOLA, ARNAUD, MARTIN and read back as ARNAUD, MARTIN, ZOLA.
  for (uint32_t eleve : {FZola, FArnaud, FMartin}) {
    TypeAffLigneEleveAppel ligne;
    ligne.NumeroEleve = eleve;
    // The three values are the count for the period and subject, the number of one observation,
    // with 0 for none, and the kind, which repeats the map's key.
    ligne.ListeObservationsObjects[FAutre] = {2, 0, FAutre};
    table.AjouterLigne(std::move(ligne));
  }
  // Fatal, because the reads by index that follow make sense only with three rows; past the end
  // the table returns a blank row instead of failing.
  ASSERT_EQ(table.Nombre(), 3u);
  EXPECT_EQ(table.GetLigne(0).NumeroEleve, FArnaud);
  EXPECT_EQ(table.GetLigne(1).NumeroEleve, FMartin);
  EXPECT_EQ(table.GetLigne(2).NumeroEleve, FZola);
  // The test never sets the sort key, so the table must have filled it in when the rows were
  // added.
  EXPECT_LT(table.GetLigne(0).ChampTri, table.GetLigne(2).ChampTri);
  // Past the end: a zeroed row.
  EXPECT_EQ(table.GetLigne(3).NumeroEleve, 0u);
  EXPECT_TRUE(table.GetLigne(3).ListeObservationsObjects.empty());
  // A pupil without a row gives a null pointer, hence the check before it is dereferenced.
  ASSERT_NE(table.LigneDEleve(FMartin), nullptr);
  EXPECT_EQ(
      table.LigneDEleve(FMartin)->ListeObservationsObjects.at(FAutre).NbObservationPeriodeMatiere,
      2);
  // Clearing must reach the search by pupil as well as the rows; otherwise a pupil of the previous
  // list would still be found.
  table.Vider();
  EXPECT_EQ(table.Nombre(), 0u);
  EXPECT_EQ(table.LigneDEleve(FMartin), nullptr);
}

TEST_F(AffichageListeAppelProfTest, LockOfEachCell) {
  // One situation and the lock expected. Observation is the kind looked at in the observation
  // column and is 0 in the cases about other columns.
  struct Cas {
    const char* Nom;
    TypeColonneDetail Colonne;
    uint32_t Observation;
    bool Verrouillee;
    // What the case changes in the row and in the context.
    std::function<void(TypeAffLigneEleveAppel&, TypeContexteListeAppel&)> Preparer;
  };
  using L = TypeAffLigneEleveAppel;
  using C = TypeContexteListeAppel;
  // The cases go in pairs or small groups that differ by one condition, so that each condition is
  // seen to decide. Modes 0 and 1, hidden and read-only, both lock a cell that would otherwise be
  // open.
  const Cas cas[] = {
      {"read-only mode", ccAbsence, 0, true, [](L&, C& c) { c.ModesColonnes[ccAbsence] = 1; }},
      {"hidden column", ccInfirmerie, 0, true, [](L&, C& c) { c.ModesColonnes[ccInfirmerie] = 0; }},
      {"editable column without rule", ccInfirmerie, 0, false, [](L&, C&) {}},
      {"no absence yet", ccAbsence, 0, false, [](L&, C&) {}},
      {"no right to enter absences", ccAbsence, 0, true,
       [](L&, C& c) {
         // With a teacher as author, this user finds even an empty absence cell locked. The staff
         // cases below keep the same user and change the author's kind, which is enough to open
         // it.
         c.Utilisateur = {0, 17};
       }},
      // The school life's own sheet: its entries, and the teachers', are theirs to change.
      {"staff's sheet, no absence yet", ccAbsence, 0, false,
       [](L&, C& c) {
         c.Utilisateur = {0, 17};
         c.GenreAuteur = GIA_Personnel;
       }},
      {"staff's sheet, a teacher's absence", ccAbsence, 0, false,
       [&](L& l, C& c) {
         // The entry belongs to MARTIN, yet the staff may change it: for that kind of author
         // neither the user's missing right nor the entry's owner counts.
         l.Absence = FAbsenceProf;
         c.Utilisateur = {0, 17};
         c.GenreAuteur = GIA_Personnel;
       }},
      {"staff's sheet, school-life lateness", ccRetard, 0, false,
       [&](L& l, C& c) {
         l.Retard = FRetardVS;
         c.Utilisateur = {0, 17};
         c.GenreAuteur = GIA_Personnel;
       }},
      {"staff's sheet, read-only lateness column", ccRetard, 0, true,
       [&](L& l, C& c) {
         l.Retard = FRetardVS;
         c.Utilisateur = {0, 17};
         c.GenreAuteur = GIA_Personnel;
         // The column's mode prevails over the staff's freedom. The previous case is identical
         // except for this line, and is open.
         c.ModesColonnes[ccRetard] = 1;
       }},
      {"own absence", ccAbsence, 0, false, [&](L& l, C&) { l.Absence = FAbsenceProf; }},
      {"another teacher's absence", ccAbsence, 0, true,
       [&](L& l, C&) { l.Absence = FAbsenceAutre; }},
      {"school-life absence", ccAbsence, 0, true, [&](L& l, C&) { l.Absence = FAbsenceVS; }},
      {"another's absence, changes allowed", ccAbsence, 0, false,
       [&](L& l, C&) {
         // The flag is carried by the row and not by the context, so the permission applies pupil
         // by pupil. It opens entries of another teacher and, for lateness below, of the
         // school-life office.
         l.Absence = FAbsenceAutre;
         l.ModifAbsenceVSAutorisee = true;
       }},
      {"another's absence, administrative author", ccAbsence, 0, false,
       [&](L& l, C& c) {
         l.Absence = FAbsenceAutre;
         // An administrative author is not held to his own entries, so the absence that locks the
         // cell for MARTIN is open here.
         c.GenreAuteur = GIA_Administratif;
       }},
      {"school-life lateness", ccRetard, 0, true, [&](L& l, C&) { l.Retard = FRetardVS; }},
      {"school-life lateness, changes allowed", ccRetard, 0, false,
       [&](L& l, C&) {
         l.Retard = FRetardVS;
         l.ModifAbsenceVSAutorisee = true;
       }},
      {"own lateness", ccRetard, 0, false, [&](L& l, C&) { l.Retard = FRetardProf; }},
      {"programmed punishment", ccPunition, 0, true,
       [&](L& l, C&) {
         // Three conditions lock a punishment together: a detention, a session, and an execution
         // date on that session. The next three cases each remove one of them and expect an open
         // cell.
         l.Punition = FPunition;
         l.ProgPunition = FSeanceDatee;
         l.GenrePunition = GP_Retenues;
       }},
      {"programming without execution date", ccPunition, 0, false,
       [&](L& l, C&) {
         l.Punition = FPunition;
         l.ProgPunition = FSeanceSansDate;
         l.GenrePunition = GP_Retenues;
       }},
      {"programmed homework punishment", ccPunition, 0, false,
       [&](L& l, C&) {
         l.Punition = FPunition;
         l.ProgPunition = FSeanceDatee;
         // The punishment stored in the base is a detention, but the row says homework and the
         // cell is open: the lock follows the genre held by the row.
         l.GenrePunition = GP_Devoir;
       }},
      {"punishment not programmed", ccPunition, 0, false,
       [&](L& l, C&) {
         l.Punition = FPunition;
         l.GenrePunition = GP_Retenues;
       }},
      {"observation kind without counter", ccObservation, FAutre, true, [](L&, C&) {}},
      {"administrative author, no counter", ccObservation, FAutre, false,
       [](L&, C& c) { c.GenreAuteur = GIA_Administratif; }},
      {"counter without observation", ccObservation, FAutre, false,
       [&](L& l, C&) {
         // A counter with no observation behind it leaves nothing to protect, so the cell is open.
         // With no counter for the kind at all, the teacher's cell is locked, as two cases above.
         l.ListeObservationsObjects[FAutre] = {1, 0, FAutre};
       }},
      {"own observation not yet seen", ccObservation, FAutre, false,
       [&](L& l, C&) {
         // Being the author is enough as long as the observation has not been seen; the next case
         // differs only by the date it was seen and is locked.
         l.ListeObservationsObjects[FAutre] = {1, FObsDuProf, FAutre};
       }},
      {"own observation already seen", ccObservation, FAutre, true,
       [&](L& l, C&) {
         l.ListeObservationsObjects[FAutre] = {1, FObsDuProfVue, FAutre};
       }},
      {"the administration's observation", ccObservation, FAutre, true,
       [&](L& l, C&) {
         // Nobody has seen this one, so the lock comes from the author not being the teacher in
         // the context.
         l.ListeObservationsObjects[FAutre] = {1, FObsAdministration, FAutre};
       }},
      {"another teacher's observation", ccObservation, FAutre, true,
       [&](L& l, C&) {
         l.ListeObservationsObjects[FAutre] = {1, FObsAutreProf, FAutre};
       }},
      {"parents' observation of another, seen", ccObservation, FParents, false,
       [&](L& l, C&) {
         // The row refers to the observation that combines another author and a date of viewing;
         // the kind's genre exempts it from both checks.
         l.ListeObservationsObjects[FParents] = {1, FObsParents, FParents};
       }},
      {"read-only genre of the kind", ccObservation, FCarnet, true,
       [&](L& l, C& c) {
         l.ListeObservationsObjects[FCarnet] = {1, 0, FCarnet};
         // Indexed by genre and not by kind number. The cell has a counter and no observation, so
         // this mode is what locks it.
         c.ModesObservations[OVS_DefautCarnet] = 1;
       }},
      {"unknown kind counts as other genre", ccObservation, 999, true,
       [&](L& l, C& c) {
         // A kind missing from the table has no genre to read, so the mode for the other genre
         // applies. It is hidden here, and the lock shows that it was consulted.
         l.ListeObservationsObjects[999] = {1, 0, 999};
         c.ModesObservations[OVS_Autres] = 0;
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeAffLigneEleveAppel ligne;
    ligne.NumeroEleve = FArnaud;
    // A copy, so that a mode or user changed by one case is gone in the next.
    TypeContexteListeAppel contexte = FContexte;
    // Runs before the context is handed to the table, which must receive it with the case's
    // changes.
    c.Preparer(ligne, contexte);
    TAffichageListeAppelProf table(*FBase);
    table.SetContexte(contexte);
    // The row is passed directly and never added to the table, so the answer rests on the row, the
    // context and the records in the base.
    EXPECT_EQ(table.EstVerrouillee(ligne, c.Colonne, c.Observation), c.Verrouillee);
  }
}

}  // namespace
}  // namespace calvane
