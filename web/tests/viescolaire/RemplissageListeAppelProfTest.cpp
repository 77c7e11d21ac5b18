/*
 * Checks how a teacher's roll-call table is filled and how its pupils, absences, latenesses and
 * exemptions become XML elements. Two fixtures build a fresh base for each test: the first calls a
 * class with no lesson behind it, the second calls a lesson of a class, which changes what the
 * period counters count. Their constructors write the base data and prepare FContexte (who calls,
 * which columns are editable) and FDemande (which places, counted from which date). A test of the
 * table adds its own events, calls Remplir and only then reads rows, because the filling works
 * from the rows present at that moment. Places are numbered through the year, so a place divided
 * by the places per day gives the day and the remainder gives the slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "foundation/temps/OutilDuree.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/viescolaire/AffichageListeAppelProf.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {
namespace {

// A year from Monday 1 September 2025, twenty half-hour places a day from 8:00 (Tuesday's
// places are 20 to 39). MARTIN takes the roll call of class 3A on Tuesday from 9:00 to 10:00
// (places 22 and 23), counting from Monday. ZOLA is on an internship that week.
class RemplissageListeAppelProfTest : public ::testing::Test {
 protected:
  // Both bounds belong to the roll call, and several cases turn on that: an absence ending at 22
  // still overlaps it, while one starting at 24 comes after it.
  static constexpr uint32_t KPremiere = 22;
  static constexpr uint32_t KDerniere = 23;

  // Rows are created in the order in which their numbers are needed: the class and a pupil before
  // the relation that joins them, the internship before its dates. Moving a dependent row earlier
  // would store a number that is still 0.
  RemplissageListeAppelProfTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    TypeGrilleParDefaut defaut;
    defaut.SequencesParJour = 20;
    defaut.PlacesParSequence = 1;
    grille.InitialiserDepuis(defaut);
    auto& horaires = TableDeBase<TXiLibelleHoraire>(*FBase);
    // Each place gets two rows, one for its start and one for its end, so the end of a place and
    // the start of the next carry the same time.
    for (uint32_t place = 0; place < 20; ++place)
      for (auto position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        // Times are fractions of a day, so minutes are divided by 1440. Place 2 starts at (480 +
        // 60) / 1440 = 0.375, which is 9:00, and place 19 ends at (480 + 570 + 30) / 1440 = 0.75,
        // which is 18:00. The .0 keeps the division from being an integer one, which would give 0.
        libelle.Horaire =
            (8 * 60 + place * 30 + (position == TypePositionPlage::H_Fin ? 30 : 0)) / 1440.0;
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        horaires.Creer(libelle);
      }
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    FProfesseur = FPersonnes.Professeur("MARTIN");
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Malade";
    FMotif = motifs.Creer(motif);
    FClasse = FPersonnes.Classe("3A");
    // Created in reverse alphabetical order on purpose for the order test: a table that simply
    // followed creation would not put ARNAUD first. FEleves keeps the creation order, hence the
    // indexes used below.
    for (const char* nom : {"ZOLA", "BERNARD", "ARNAUD"}) {
      const uint32_t eleve = FPersonnes.Eleve(nom);
      // Membership runs from the first day of the year without an end, so a change in who is
      // listed can come from the internship only, not from the class.
      TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(TypeRelationRessourceEleve{
          0, TypeGenreRessource::Classe, FClasse, eleve, EncoderDate(2025, 9, 1), DateInfinie});
      FEleves.push_back(eleve);
    }
    FZola = FEleves[0];
    FBernard = FEleves[1];
    FArnaud = FEleves[2];
    // An internship takes two rows: one naming the pupil, and one giving a period and pointing to
    // the first by its number.
    auto& stages = TableDeBase<TXiStage>(*FBase);
    TypeStage stage = stages.NouvelArticle();
    stage.NumeroEleve = FZola;
    TypeDatesStage dates;
    dates.NumeroStage = stages.Creer(stage);
    // Monday to Friday of the first week, which includes the Tuesday roll call but not the
    // following Monday.
    dates.DateDebut = EncoderDate(2025, 9, 1);
    dates.DateFin = EncoderDate(2025, 9, 5);
    TableDeBase<TXiDatesStage>(*FBase).Creer(dates);

    // The same teacher is author and caller. His number also decides which punishments are counted
    // and whether a lateness may be changed, so events given another teacher, or 0, behave
    // differently.
    FContexte.GenreAuteur = GIA_Professeur;
    FContexte.NumeroAuteur = FProfesseur;
    FContexte.NumeroProfesseur = FProfesseur;
    // Columns and observations start out editable, so the counters and current events are filled.
    // A test that wants them left out must change the modes before it calls Remplir.
    FContexte.ModesColonnes.fill(KModeColonneEditable);
    FContexte.ModesObservations.fill(KModeColonneEditable);
    // No lesson is named in the request. The class given by GenreRessource and Ressource supplies
    // the pupils instead, and each event then counts once rather than once per missed lesson.
    FContexte.SansCours = true;
    FDemande.PremierePlace = KPremiere;
    FDemande.DernierePlace = KDerniere;
    FDemande.DateComptage = EncoderDate(2025, 9, 1);
    FDemande.GenreRessource = TAffichageListeAppelProf::KRessourceClasse;
    FDemande.Ressource = FClasse;
  }

  // Adds an absence from ADebut to AFin, both included, and returns its number for comparison with
  // the row. By default it is unsettled and names no teacher (0). The same reason serves as its
  // own parent, so both reason numbers are valid.
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, bool AReglee = false,
                   uint32_t AProfesseur = 0) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = AEleve;
    absence.NumeroMotif = FMotif;
    absence.NumeroMotifParent = FMotif;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    absence.Reglee = AReglee;
    absence.NumeroProfesseur = AProfesseur;
    return absences.Creer(absence);
  }
  // Adds a lateness, which lies at a single place rather than over a range. Leaving AProfesseur at
  // 0 makes it one that no teacher entered, which is what the locking test relies on.
  uint32_t Retard(uint32_t AEleve, uint32_t APlace, uint32_t AProfesseur = 0) {
    auto& retards = TableDeBase<TXiRetard>(*FBase);
    TypeRetard retard = retards.NouvelArticle();
    retard.NumeroEleve = AEleve;
    retard.Place = APlace;
    retard.NumeroProfesseur = AProfesseur;
    return retards.Creer(retard);
  }
  // Fills the table again from the current base and request, then returns its first row. The list
  // must therefore not be empty. Tests look rows up again after a refill rather than keep
  // references across it.
  const TypeAffLigneEleveAppel& Remplir() {
    FTable.Remplir(FContexte, FDemande);
    return FTable.GetLigne(0);
  }
  // Finds a row by pupil, so that tests do not depend on row order. A missing pupil is reported as
  // a failure.
  const TypeAffLigneEleveAppel& Ligne(uint32_t AEleve) const {
    const TypeAffLigneEleveAppel* ligne = FTable.LigneDEleve(AEleve);
    static const TypeAffLigneEleveAppel vide;
    // EXPECT does not stop the function, so a null pointer still reaches the return. The static
    // empty row avoids dereferencing it and lets the remaining checks run, although the test has
    // already failed.
    EXPECT_NE(ligne, nullptr);
    return ligne ? *ligne : vide;
  }

  // Members are built in the order they are declared. FBase must stay ahead of FPersonnes and
  // FTable, and FHorloge ahead of FTable, because these take references to them in their
  // initialisers.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  THorlogeWebEssai FHorloge;
  TPersonnesWebEssai FPersonnes{*FBase};
  TAffichageListeAppelProf FTable{*FBase, FHorloge};
  TypeContexteListeAppel FContexte;
  TypeDemandeListeAppel FDemande;
  std::vector<uint32_t> FEleves;
  uint32_t FProfesseur = 0, FMotif = 0, FClasse = 0, FZola = 0, FBernard = 0, FArnaud = 0;
};

TEST_F(RemplissageListeAppelProfTest, PupilNameInTheFormattersNameThenFirstNameLayout) {
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  // The whole row is read, changed and written back, so the fields set when the pupil was created
  // are kept. This must come before Remplir for the new names to reach the table.
  TypeEleve bernard = eleves.Donnees(FBernard);
  bernard.Prenom = "Léa";
  bernard.Prenom2 = "Marie";
  eleves.Modifier(FBernard, bernard);
  Remplir();
  ASSERT_NE(FTable.LigneDEleve(FBernard), nullptr);
  // The first first name only: the other two belong to the longer layouts.
  EXPECT_EQ(FTable.LigneDEleve(FBernard)->NomPrenomEleve, "BERNARD Léa");
}

// Covers three things that have to agree: the rows, the set of listed pupils and the set of pupils
// on internship. ZOLA belongs to the class but appears in the last set only.
TEST_F(RemplissageListeAppelProfTest, PupilsOfTheClassInTheirOrderButThoseOnInternship) {
  Remplir();
  ASSERT_EQ(FTable.Nombre(), 2u);
  EXPECT_EQ(FTable.GetLigne(0).NumeroEleve, FArnaud);
  EXPECT_EQ(FTable.GetLigne(1).NumeroEleve, FBernard);
  EXPECT_EQ(FTable.LigneDEleve(FZola), nullptr);
  EXPECT_TRUE(FTable.ElevesEnStage().IsEqual({FZola}));
  EXPECT_TRUE(FTable.ElevesListes().Contains(FArnaud));
  EXPECT_FALSE(FTable.ElevesListes().Contains(FZola));
  // With no first name to show, the layout gives the family name alone, with no space after it.
  EXPECT_EQ(FTable.GetLigne(0).NomPrenomEleve, "ARNAUD");
  EXPECT_EQ(FTable.GetLigne(0).NumeroProfesseur, FProfesseur);

  // Once the internship is over, the pupil is called again; a second filling starts afresh.
  FDemande.PremierePlace = FDemande.DernierePlace = 7 * 20 + 2;
  // Place 7 * 20 + 2 = 142 is Monday 8 September at 9:00, after the internship ended on the 5th.
  // ZOLA must be back in the rows, and the internship set must be empty rather than still hold the
  // previous result.
  Remplir();
  EXPECT_EQ(FTable.Nombre(), 3u);
  EXPECT_EQ(FTable.ElevesEnStage().Count(), 0);
}

// The count runs from the count date to the end of the roll call and ignores the length of an
// absence. The row also names the event that touches the roll call itself, which need not be the
// first one counted.
TEST_F(RemplissageListeAppelProfTest, WithoutLessonEachEventCountsOne) {
  const uint32_t lundi = Absence(FArnaud, 2, 3);
  // Ends at the roll call's first place: the row's absence.
  const uint32_t courante = Absence(FArnaud, 21, KPremiere);
  // Starts at place 24, right after the roll call, so it must be neither counted nor taken as the
  // current absence. ARNAUD's total stays at 2.
  Absence(FArnaud, KDerniere + 1, KDerniere + 3);
  Retard(FBernard, 5);
  // The last place is included: of the latenesses at 5, 23 and 24, the first two are counted and
  // only the one at 23 becomes the row's.
  const uint32_t retard = Retard(FBernard, KDerniere);
  Retard(FBernard, KDerniere + 1);
  Remplir();
  const TypeAffLigneEleveAppel& arnaud = Ligne(FArnaud);
  EXPECT_EQ(arnaud.NbAbsencesPeriodeMatiere, 2);
  EXPECT_EQ(arnaud.Absence, courante);
  EXPECT_NE(arnaud.Absence, lundi);
  const TypeAffLigneEleveAppel& bernard = Ligne(FBernard);
  EXPECT_EQ(bernard.NbRetardsPeriodeMatiere, 2);
  EXPECT_EQ(bernard.Retard, retard);
  EXPECT_EQ(bernard.NbAbsencesPeriodeMatiere, 0);
}

// Moving the count date to Tuesday makes place 20 the first one that counts. ARNAUD's events at
// places 2 to 3 and 5 fall before it and leave his counters at zero.
TEST_F(RemplissageListeAppelProfTest, EventsBeforeTheCountDateAreNotCounted) {
  FDemande.DateComptage = EncoderDate(2025, 9, 2);
  Absence(FArnaud, 2, 3);
  Retard(FArnaud, 5);
  // An open absence that began on Monday counts from the count date and is the row's.
  const uint32_t ouverte = Absence(FBernard, 4, 0xFFFFFFFF);
  Remplir();
  EXPECT_EQ(Ligne(FArnaud).NbAbsencesPeriodeMatiere, 0);
  EXPECT_EQ(Ligne(FArnaud).NbRetardsPeriodeMatiere, 0);
  EXPECT_EQ(Ligne(FArnaud).Absence, 0u);
  // The absence starts at place 4, before the count date, but has no end and so reaches both the
  // counted period and the roll call. It counts once and is also the current one.
  EXPECT_EQ(Ligne(FBernard).NbAbsencesPeriodeMatiere, 1);
  EXPECT_EQ(Ligne(FBernard).Absence, ouverte);
}

// Hidden columns must not stop the filling of what concerns the pupil himself: his convocation and
// a sanction that excludes him. Events that would normally fill the other columns are created too,
// otherwise the zeros would prove nothing.
TEST_F(RemplissageListeAppelProfTest, AllModesHiddenLeaveIdentityConvocationSanctionOnly) {
  auto& parametres = ParametresDeBase<TParametresAbsenceEleve>(*FBase);
  parametres.SetConvocationDossierVieScolaire(true);
  auto& convocations = TableDeBase<TXiConvocationVieScolaire>(*FBase);
  TypeConvocationVieScolaire convocation = convocations.NouvelArticle();
  convocation.NumeroEleve = FArnaud;
  // At 14:00 on Tuesday, four hours after the roll call ends: the convocation shows for the whole
  // day, not just for the places being called.
  convocation.DTConvocation = EncoderDate(2025, 9, 2) + 14.0 / 24;
  const uint32_t numeroConvocation = convocations.Creer(convocation);
  auto& natures = TableDeBase<TXiNatureSanction>(*FBase);
  TypeNatureSanction nature = natures.NouvelArticle();
  nature.Libelle = "Exclusion de classe";
  nature.GenreSanction = GS_ExclusionTemporaireClasse;
  auto& sanctions = TableDeBase<TXiSanction>(*FBase);
  TypeSanction sanction = sanctions.NouvelArticle();
  sanction.NumeroEleve = FBernard;
  sanction.NumeroNatureSanction = natures.Creer(nature);
  sanction.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
  sanction.DateDebut = EncoderDate(2025, 9, 2);
  sanction.DateFin = EncoderDate(2025, 9, 3);
  const uint32_t exclusion = sanctions.Creer(sanction);
  Absence(FArnaud, 21, KPremiere);
  Retard(FBernard, KDerniere);
  // Only the kind of observation exists here, with no observation of a pupil. With editable modes
  // a kind alone already gives each row an entry with a count of 0, so the empty lists checked
  // below show that the hidden mode is respected.
  TableDeBase<TXiObservation>(*FBase).Creer(
      TypeObservation{0, "Carnet", OCO_Pre_DefautDeCarnet, OVS_DefautCarnet});

  FContexte.ModesColonnes.fill(KModeColonneCachee);
  FContexte.ModesObservations.fill(KModeColonneCachee);
  Remplir();
  for (uint32_t eleve : {FArnaud, FBernard}) {
    SCOPED_TRACE(eleve);
    const TypeAffLigneEleveAppel& ligne = Ligne(eleve);
    // Summing the counters gives one check for five columns. The numbers of the current events are
    // summed the same way below, 0 meaning that there is none.
    EXPECT_EQ(ligne.NbAbsencesPeriodeMatiere + ligne.NbRetardsPeriodeMatiere +
                  ligne.NbExclusionsPeriodeMatiere + ligne.NbPsgsInfirmeriePeriodeMatiere +
                  ligne.NbPunitionsPeriodeMatiere,
              0);
    EXPECT_EQ(ligne.Absence + ligne.Retard + ligne.Punition + ligne.Exclusion, 0u);
    EXPECT_TRUE(ligne.ListeObservationsObjects.empty());
  }
  EXPECT_EQ(Ligne(FArnaud).ConvocationVS, numeroConvocation);
  EXPECT_TRUE(Ligne(FArnaud).EstConvoque.Contient(cvsPersonnel));
  EXPECT_FALSE(Ligne(FBernard).EstConvoque.Contient(cvsPersonnel));
  EXPECT_EQ(Ligne(FBernard).ExcluSanction, exclusion);
  EXPECT_EQ(Ligne(FArnaud).ExcluSanction, 0u);
}

// A pupil is convoked when an unsettled absence finishes before the last place of the roll call,
// since he is then back in class. One that still covers the last place does not convoke him yet.
TEST_F(RemplissageListeAppelProfTest, AutomaticConvocationAfterAnUnsettledAbsence) {
  ParametresDeBase<TParametresAbsenceEleve>(*FBase).SetConvocationAutomatiqueSurAbsence(true);
  struct Cas {
    const char* Nom;
    uint32_t Debut;
    uint32_t Fin;
    bool Reglee;
    bool Convoque;
  };
  const Cas cas[] = {
      {"ended on Monday", 2, 3, false, true},
      {"settled", 2, 3, true, false},
      {"ends at the first place", 21, KPremiere, false, true},
      {"runs to the last place", 21, KDerniere, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t absence = Absence(FArnaud, c.Debut, c.Fin, c.Reglee);
    Remplir();
    EXPECT_EQ(Ligne(FArnaud).EstConvoque.Contient(cvsAuto), c.Convoque);
    EXPECT_FALSE(Ligne(FBernard).EstConvoque.Contient(cvsAuto));
    // Each case removes its absence before the next one is added. The unsettled absence of an
    // earlier case would otherwise still convoke ARNAUD and hide the result of the settled one.
    TableDeBase<TXiAbsenceEleve>(*FBase).Supprimer(absence);
  }
  // Without the parameter nobody is convoked.
  Absence(FArnaud, 2, 3);
  ParametresDeBase<TParametresAbsenceEleve>(*FBase).SetConvocationAutomatiqueSurAbsence(false);
  Remplir();
  EXPECT_FALSE(Ligne(FArnaud).EstConvoque.Contient(cvsAuto));
}

// ARNAUD's lateness names no teacher and BERNARD's names the caller. The parameter changes only
// the first: the teacher's own entry stays unlocked with either value.
TEST_F(RemplissageListeAppelProfTest, SchoolLifeLatenessLockedUnlessTheParameterAllowsIt) {
  Retard(FArnaud, KPremiere);
  Retard(FBernard, KPremiere, FProfesseur);
  for (bool autorise : {false, true}) {
    SCOPED_TRACE(autorise);
    ParametresDeBase<TParametresAbsenceEleve>(*FBase).SetAutorisationProfASupprimerAbsenceVS(
        autorise);
    // The parameter is changed between two fillings, and the lock is asked for only after the
    // refill, so that the row and the setting belong to the same pass.
    Remplir();
    EXPECT_EQ(FTable.EstVerrouillee(Ligne(FArnaud), ccRetard), !autorise);
    EXPECT_FALSE(FTable.EstVerrouillee(Ligne(FBernard), ccRetard));
  }
}

TEST_F(RemplissageListeAppelProfTest, InfirmaryVisitsPunishmentsAndObservations) {
  auto& passages = TableDeBase<TXiPassageInfirmerie>(*FBase);
  TypePassageInfirmerie passage = passages.NouvelArticle();
  passage.NumeroEleve = FArnaud;
  passage.HeureDepart = EncoderDate(2025, 9, 1) + 10.0 / 24;
  passage.HeureRetour = EncoderDate(2025, 9, 1) + 11.0 / 24;
  passages.Creer(passage);
  // The same structure is used again with new times, so the pupil stays ARNAUD. The second visit
  // lasts from 9:15 to 9:45, inside the roll call, and is the one the row names, while both are
  // counted.
  passage.HeureDepart = EncoderDate(2025, 9, 2) + 9.25 / 24;
  passage.HeureRetour = EncoderDate(2025, 9, 2) + 9.75 / 24;
  const uint32_t visite = passages.Creer(passage);

  auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
  TypeNaturePunition nature = natures.NouvelArticle();
  nature.Libelle = "Exclusion de cours";
  nature.OrigineCreation = OCNP_Pre_ExclusionCours;
  nature.GenrePunition = GP_ExclusionCours;
  const uint32_t exclusion = natures.Creer(nature);
  // Only the label, origin and kind change from the previous nature. Exclusions from lessons have
  // their own counter and column, so the two natures must not be mixed in the totals.
  nature.Libelle = "Retenue";
  nature.OrigineCreation = OCNP_Utilisateur;
  nature.GenrePunition = GP_Retenues;
  const uint32_t retenue = natures.Creer(nature);
  auto& punitions = TableDeBase<TXiPunition>(*FBase);
  // Adds a punishment for BERNARD at a place of the year, asked for by the given teacher, or by
  // none when AProfesseur is 0.
  auto punition = [&](uint32_t ANature, uint32_t APlace, uint32_t AProfesseur) {
    TypePunition p = punitions.NouvelArticle();
    p.NumeroEleve = FBernard;
    p.NumeroNaturePunition = ANature;
    // Integer division turns the place into a day offset: 22 / 20 = 1 gives Tuesday, and 3 / 20 =
    // 0 gives Monday. The date therefore agrees with the place stored next to it.
    p.DateDemande = EncoderDate(2025, 9, 1) + APlace / 20;
    p.PlaceDemandee = APlace;
    p.DureePunition = 1;
    p.NumeroProfesseurDemandeur = AProfesseur;
    return punitions.Creer(p);
  };
  const uint32_t exclusionCourante = punition(exclusion, KPremiere, FProfesseur);
  // No teacher asked for this exclusion, yet it is counted with the one at the roll call, giving
  // 2. The punishment counter, by contrast, leaves out the one asked for by DURAND.
  punition(exclusion, 3, 0);
  const uint32_t retenueCourante = punition(retenue, KDerniere, FProfesseur);
  punition(retenue, 4, FProfesseur);
  // Another teacher's punishment is not counted for this one.
  punition(retenue, 5, FPersonnes.Professeur("DURAND"));

  auto& genres = TableDeBase<TXiObservation>(*FBase);
  const uint32_t carnet =
      genres.Creer(TypeObservation{0, "Carnet", OCO_Pre_DefautDeCarnet, OVS_DefautCarnet});
  auto& observations = TableDeBase<TXiObservationIndividuEleve>(*FBase);
  auto observation = [&](TDateTime ADate) {
    TypeObservationIndividuEleve o = observations.NouvelArticle();
    o.NumeroObservation = carnet;
    o.NumeroEleve = FArnaud;
    o.DTObservation = ADate;
    return observations.Creer(o);
  };
  observation(EncoderDate(2025, 9, 1) + 0.5);
  // 0.7 of a day is 16:48, well after the roll call. The row still names this observation, which
  // shows that the current observation is matched by day and not by place.
  const uint32_t duJour = observation(EncoderDate(2025, 9, 2) + 0.7);

  Remplir();
  const TypeAffLigneEleveAppel& arnaud = Ligne(FArnaud);
  EXPECT_EQ(arnaud.NbPsgsInfirmeriePeriodeMatiere, 2);
  EXPECT_EQ(arnaud.PsgInfirmerie, visite);
  ASSERT_EQ(arnaud.ListeObservationsObjects.count(carnet), 1u);
  EXPECT_EQ(arnaud.ListeObservationsObjects.at(carnet).NbObservationPeriodeMatiere, 2);
  EXPECT_EQ(arnaud.ListeObservationsObjects.at(carnet).ObservationIndEleve, duJour);
  const TypeAffLigneEleveAppel& bernard = Ligne(FBernard);
  EXPECT_EQ(bernard.NbExclusionsPeriodeMatiere, 2);
  EXPECT_EQ(bernard.Exclusion, exclusionCourante);
  EXPECT_EQ(bernard.NbPunitionsPeriodeMatiere, 2);
  EXPECT_EQ(bernard.Punition, retenueCourante);
  EXPECT_EQ(bernard.GenrePunition, GP_Retenues);
  // BERNARD has no observation but still has an entry for the kind, with a count of 0. at() would
  // throw if the entry were missing.
  EXPECT_EQ(bernard.ListeObservationsObjects.at(carnet).NbObservationPeriodeMatiere, 0);
}

// Class 3A has mathematics on Monday and Tuesday at 10:00 and on Tuesday at 12:00 and 13:00,
// physics on Tuesday at 11:00, every week. Ten year places a day: Monday 1 September's 10:00
// is place 2, Tuesday's 10:00 place 12. The roll call is Tuesday's 12:00 lesson.
TEST_F(RemplissageListeAppelProfTest, ExclusionSanctionCoversTheRollCallByItsDaysAndHalfDays) {
  // Afternoons start at place 10 of the day (13:00); the roll call is on Tuesday morning.
  ParametresDeBase<TParametresGrille>(*FBase).SetPlaceDemiJourneeAbsence(10);
  auto& natures = TableDeBase<TXiNatureSanction>(*FBase);
  // Creates a kind of sanction and returns its number. The kind, more than the dates, decides
  // whether a sanction can exclude the pupil from the roll call.
  auto nature = [&](const char* ALibelle, TypeGenreSanction AGenre) {
    TypeNatureSanction ligne = natures.NouvelArticle();
    ligne.Libelle = ALibelle;
    ligne.GenreSanction = AGenre;
    return natures.Creer(ligne);
  };
  const uint32_t classe = nature("Exclusion de classe", GS_ExclusionTemporaireClasse);
  const uint32_t definitive = nature("Exclusion définitive", GS_ExclusionDefinitive);
  const uint32_t autre = nature("Exclusion autre", GS_Autre_Exclusion);
  const uint32_t internat = nature("Exclusion internat", GS_ExclusionInternat);
  const uint32_t avertissement = nature("Avertissement", GS_Avertissement);
  const TDateTime lundi = EncoderDate(2025, 9, 1);
  const TDateTime mardi = EncoderDate(2025, 9, 2);
  struct Cas {
    const char* Nom;
    uint32_t Nature;
    TDateTime Debut;
    TDateTime Fin;
    float Jours;
    TypeDemiJournee DemiJournee;
    bool Couvre;
  };
  // Tuesday's half-day cases share the same dates and differ only in the starting half: 0.5 day
  // from the morning covers 9:00 to 10:00, from the afternoon it does not. An end date of 0 means
  // no limit for a definitive exclusion with a start, but does not keep another exclusion running.
  // Boarding exclusions and warnings do not count even when their dates cover Tuesday.
  const Cas cas[] = {
      {"class exclusion over Monday and Tuesday", classe, lundi, mardi, 2, Matin, true},
      {"half a day on Tuesday morning", classe, mardi, mardi, 0.5f, Matin, true},
      {"half a day on Tuesday afternoon", classe, mardi, mardi, 0.5f, ApresMidi, false},
      {"class exclusion ended on Monday", classe, lundi, lundi, 1, Matin, false},
      {"definitive exclusion since Monday", definitive, lundi, 0, 0, Matin, true},
      {"definitive exclusion without a start", definitive, 0, 0, 0, Matin, false},
      {"other exclusion without an end", autre, lundi, 0, 1, Matin, false},
      {"other exclusion on Tuesday", autre, mardi, mardi, 1, Matin, true},
      {"boarding exclusion", internat, lundi, mardi, 2, Matin, false},
      {"warning", avertissement, lundi, mardi, 2, Matin, false},
  };
  auto& sanctions = TableDeBase<TXiSanction>(*FBase);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeSanction sanction = sanctions.NouvelArticle();
    sanction.NumeroEleve = FBernard;
    sanction.NumeroNatureSanction = c.Nature;
    sanction.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
    sanction.DateDebut = c.Debut;
    sanction.DateFin = c.Fin;
    sanction.NombreDeJours = c.Jours;
    sanction.DemiJourneeDebut = c.DemiJournee;
    const uint32_t numero = sanctions.Creer(sanction);
    Remplir();
    // The row names the sanction that covers the roll call, or 0. ARNAUD is checked each time too,
    // so that a sanction cannot spill over to a pupil it does not concern.
    EXPECT_EQ(Ligne(FBernard).ExcluSanction, c.Couvre ? numero : 0u);
    EXPECT_EQ(Ligne(FArnaud).ExcluSanction, 0u);
    // Removed so that the next case is judged alone. A covering sanction left behind would fill
    // ExcluSanction in the cases that expect 0.
    sanctions.Supprimer(numero);
  }
}

// Calls a lesson instead of a bare class, with ten places a day: places 2, 12, 14 and 15 are
// mathematics and 13 is physics. The base class is built before the members, so FBase already
// exists when FTable takes its reference.
class ListeAppelDeCoursTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Place 14 is Tuesday's slot 4, since 14 = 1 * 10 + 4. A mathematics lesson lies on each side of
  // it, at 12 and 15, with physics at 13 between the first of them and the roll call.
  static constexpr uint32_t KPlaceAppel = 14;

  ListeAppelDeCoursTest() {
    FMaths = Matiere("Mathématiques");
    const uint32_t physique = Matiere("Physique");
    FProfesseur = Professeur("MARTIN", "Jean");
    for (auto [place, matiere] :
         {std::pair{2u, FMaths}, std::pair{12u, FMaths}, std::pair{14u, FMaths},
          std::pair{15u, FMaths}, std::pair{13u, physique}}) {
      const uint32_t cours = Cours(place, matiere);
      Lien(cours, TypeGenreRessource::Classe, FClasseA);
      // The lesson's number is known only once it is created, so it is picked out here by its
      // place and later becomes the lesson of the request.
      if (place == KPlaceAppel) FCours = cours;
    }
    for (const char* nom : {"ARNAUD", "BERNARD"}) {
      const uint32_t eleve = Eleve(nom, "Léa");
      TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(TypeRelationRessourceEleve{
          0, TypeGenreRessource::Classe, FClasseA, eleve, EncoderDate(2025, 9, 1), DateInfinie});
      FEleves.push_back(eleve);
    }
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Malade";
    FMotif = motifs.Creer(motif);
    FContexte.GenreAuteur = GIA_Professeur;
    FContexte.NumeroAuteur = FProfesseur;
    FContexte.NumeroProfesseur = FProfesseur;
    FContexte.ModesColonnes.fill(KModeColonneEditable);
    // The lesson leads to the class and to the subject, so no resource is given. The places must
    // match those of the lesson.
    FDemande.Cours = FCours;
    FDemande.PremierePlace = KPlaceAppel;
    FDemande.DernierePlace = KPlaceAppel;
    FDemande.DateComptage = EncoderDate(2025, 9, 1);
  }
  // Same convention as in the other fixture: both places are included, so equal bounds mean a
  // single place.
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = AEleve;
    absence.NumeroMotif = FMotif;
    absence.NumeroMotifParent = FMotif;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    return absences.Creer(absence);
  }

  THorlogeWebEssai FHorloge;
  TAffichageListeAppelProf FTable{*FBase, FHorloge};
  TypeContexteListeAppel FContexte;
  TypeDemandeListeAppel FDemande;
  std::vector<uint32_t> FEleves;
  uint32_t FMaths = 0, FProfesseur = 0, FCours = 0, FMotif = 0;
};

// With a lesson, counters follow its subject and count lessons rather than events: a single
// absence can count several times, and an event during another subject does not count at all.
TEST_F(ListeAppelDeCoursTest, CountsTheLessonsOfTheSubjectUpToTheRollCall) {
  // Monday and Tuesday: three mathematics lessons up to the roll call's, not physics nor the
  // lesson after the roll call.
  const uint32_t absence = Absence(FEleves[0], 0, 19);
  // Late for Monday's mathematics and for Tuesday's physics.
  for (uint32_t place : {2u, 13u}) {
    TypeRetard retard;
    retard.NumeroMotif = retard.NumeroMotifParent = MotifRetardInconnuWebEssai(*FBase);
    retard.NumeroEleve = FEleves[1];
    retard.Place = place;
    TableDeBase<TXiRetard>(*FBase).Creer(retard);
  }
  FTable.Remplir(FContexte, FDemande);
  ASSERT_EQ(FTable.Nombre(), 2u);
  const TypeAffLigneEleveAppel* arnaud = FTable.LigneDEleve(FEleves[0]);
  ASSERT_NE(arnaud, nullptr);
  EXPECT_EQ(arnaud->NumeroCours, FCours);
  // One absence over places 0 to 19 gives 3, for the mathematics lessons at 2, 12 and 14. Place 13
  // is another subject and 15 comes after the roll call.
  EXPECT_EQ(arnaud->NbAbsencesPeriodeMatiere, 3);
  EXPECT_EQ(arnaud->Absence, absence);
  const TypeAffLigneEleveAppel* bernard = FTable.LigneDEleve(FEleves[1]);
  ASSERT_NE(bernard, nullptr);
  EXPECT_EQ(bernard->NbRetardsPeriodeMatiere, 1);
  // The counted lateness was on Monday. Nothing happened at place 14, so the row has no current
  // lateness even though its counter is 1.
  EXPECT_EQ(bernard->Retard, 0u);
}

TEST_F(ListeAppelDeCoursTest, AbsentAtTheTeachersPreviousLessonOfTheSubject) {
  // MARTIN gives every mathematics lesson: the one before Tuesday's roll call (slot 4) is
  // Tuesday's slot 2, not Monday's.
  auto& cours = TableDeBase<TXiCours>(*FBase);
  // The constructor links the lessons to the class only. The previous lesson is sought among those
  // of the calling teacher, so he must be linked to the mathematics lessons before the table is
  // filled. Physics stays without him.
  for (uint32_t numero : cours)
    if (cours.Donnees(numero).NumeroMatiere == FMaths)
      Lien(numero, TypeGenreRessource::Professeur, FProfesseur);
  struct Cas {
    const char* Nom;
    uint32_t Debut;
    uint32_t Fin;
    bool Absent;
  };
  // Only the latest earlier lesson matters, the one at place 12. Being absent before it, during
  // the roll call or at the physics lesson in between must leave the flag off.
  const Cas cas[] = {
      {"absent at Tuesday's slot 2", 12, 12, true},
      {"absent at Monday's lesson only", 2, 2, false},
      {"absent at the roll call's lesson only", KPlaceAppel, KPlaceAppel, false},
      {"absent at the physics lesson in between", 13, 13, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t absence = Absence(FEleves[0], c.Debut, c.Fin);
    FTable.Remplir(FContexte, FDemande);
    ASSERT_NE(FTable.LigneDEleve(FEleves[0]), nullptr);
    EXPECT_EQ(FTable.LigneDEleve(FEleves[0])->AbsentAuDernierCoursDuProf, c.Absent);
    EXPECT_FALSE(FTable.LigneDEleve(FEleves[1])->AbsentAuDernierCoursDuProf);
    // The absence is removed before the next case, since the one at place 12 would keep the flag
    // set for those that follow.
    TableDeBase<TXiAbsenceEleve>(*FBase).Supprimer(absence);
  }
  // Another teacher's roll call has no previous lesson of his own.
  Absence(FEleves[0], 12, 12);
  // The absence at place 12 would set the flag for MARTIN. DURAND gives none of these lessons, so
  // there is no previous lesson to compare with and the flag stays off.
  FContexte.NumeroProfesseur = Professeur("DURAND", "Paul");
  FTable.Remplir(FContexte, FDemande);
  EXPECT_FALSE(FTable.LigneDEleve(FEleves[0])->AbsentAuDernierCoursDuProf);
}

// An absence without an end is cut on both sides before its lessons are counted: by the count date
// at the start and by the roll call at the end.
TEST_F(ListeAppelDeCoursTest, OpenAbsenceCountsFromTheCountDate) {
  FDemande.DateComptage = EncoderDate(2025, 9, 2);
  Absence(FEleves[0], 0, KPlaceFinAbsenceOuverte);
  FTable.Remplir(FContexte, FDemande);
  const TypeAffLigneEleveAppel* arnaud = FTable.LigneDEleve(FEleves[0]);
  ASSERT_NE(arnaud, nullptr);
  // Tuesday's two mathematics lessons up to the roll call's.
  EXPECT_EQ(arnaud->NbAbsencesPeriodeMatiere, 2);
}

// The row takes the number of an exemption whose subject is the lesson's and whose dates include
// the day. It stays at 0 for a pupil without one.
TEST_F(ListeAppelDeCoursTest, ExemptionFromTheLessonsSubject) {
  TypeDispense dispense;
  dispense.NumeroEleve = FEleves[1];
  dispense.NumeroMatiere = FMaths;
  dispense.DateDebut = EncoderDate(2025, 9, 1);
  dispense.DateFin = EncoderDate(2025, 9, 30);
  const uint32_t numero = TableDeBase<TXiDispense>(*FBase).Creer(dispense);
  FTable.Remplir(FContexte, FDemande);
  EXPECT_EQ(FTable.LigneDEleve(FEleves[1])->Dispense, numero);
  EXPECT_EQ(FTable.LigneDEleve(FEleves[0])->Dispense, 0u);
}

// Uses the XML helper directly, without filling the table. Durations are read from the lessons
// actually planned under an absence, whatever their subject, not from the length of the absence.
TEST_F(ListeAppelDeCoursTest, AbsenceHoursAreItsMissedLessonsAndALatenessNamesItsSubjects) {
  TXmlDonnee xml(*FBase);
  TRef<TUtilitaireDivers> divers = Creer<TUtilitaireDivers>(*FBase, xml);
  TRef<TUtilitaireHttpAbsence> absences =
      Creer<TUtilitaireHttpAbsence>(*FBase, *divers, xml, FHorloge);
  TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      1001, Espace_Professeur, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
      TRef<ICryptageXml>(), nullptr, FHorloge);
  boost::json::object reponse;
  TParametresHttpConsultation appel(*session, "PageAppel", boost::json::object{}, nullptr, reponse,
                                    nullptr, nullptr, FHorloge);
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("VieScolaire");
  // The root element has to be attached to the document before the helper appends children to it.
  document.SetElementDocument(racine);
  TRef<TOutilDuree> outil = Creer<TOutilDuree>();
  const TypeDuree place = ParametresDeBase<TParametresGrille>(*FBase).GetDureePlace();
  // If a place had no duration, the expected text would be the same for any number of lessons and
  // the comparisons below would prove nothing.
  ASSERT_GT(place.FValeur, 0);
  // Builds the expected text by adding the duration of one place APlaces times, then formatting it
  // with the duration tool. The expectation thus follows the grid instead of fixing a text here.
  // It works because each of these lessons lasts one place.
  auto heures = [&](int32_t APlaces) {
    TypeDuree duree;
    for (int32_t i = 0; i < APlaces; ++i) duree.Inc(place);
    return outil->DureeEnHeuresEtMinutes(duree);
  };
  struct Cas {
    const char* Nom;
    uint32_t Debut;
    uint32_t Fin;
    int32_t Lecons;
  };
  // Monday's mathematics, Tuesday's three mathematics and one physics lessons.
  const Cas cas[] = {
      {"Monday and Tuesday", 0, 19, 5},
      {"Tuesday's physics", 13, 13, 1},
      {"Wednesday without lessons", 20, 29, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t numero = Absence(FEleves[0], c.Debut, c.Fin);
    // These absences are not removed between cases, unlike in the table tests: each element is
    // asked for by its own number, so earlier ones do not affect it.
    const TNoeudXml detail = absences->AjouterAbsence(appel, racine, true, numero);
    ASSERT_TRUE(detail);
    EXPECT_EQ(TXmlNoeudsReponse::Fils(detail, "NbrHeures").Texte(), heures(c.Lecons));
    // With the third argument false, the element must leave the duration out altogether.
    EXPECT_FALSE(TXmlNoeudsReponse::Fils(absences->AjouterAbsence(appel, racine, false, numero),
                                         "NbrHeures"));
  }

  auto& retards = TableDeBase<TXiRetard>(*FBase);
  // Creates the lateness and returns its XML element directly, as only its place varies between
  // the two checks.
  auto retard = [&](uint32_t APlace) {
    TypeRetard ligne = retards.NouvelArticle();
    ligne.NumeroMotif = ligne.NumeroMotifParent = MotifRetardInconnuWebEssai(*FBase);
    ligne.NumeroEleve = FEleves[1];
    ligne.Place = APlace;
    return absences->AjouterRetard(appel, racine, retards.Creer(ligne));
  };
  const TNoeudXml physique = retard(13);
  ASSERT_TRUE(physique);
  const std::vector<TNoeudXml> matieres = physique.SelectionnerNoeuds("Matiere");
  ASSERT_EQ(matieres.size(), 1u);
  EXPECT_EQ(matieres[0].Attribut("L"), "Physique");
  // Late at a place without a lesson: no subject.
  const TNoeudXml sansCours = retard(16);
  ASSERT_TRUE(sansCours);
  EXPECT_TRUE(sansCours.SelectionnerNoeuds("Matiere").empty());
}

// The time lost is counted within the requested period, not over the whole exemption, which runs
// to 30 September. No roll call limits it here, so the lesson at place 15 counts too.
TEST_F(ListeAppelDeCoursTest, ExemptionElementWithTheLessonTimeItFreesWithinThePeriod) {
  TypeDispense dispense;
  dispense.NumeroEleve = FEleves[1];
  dispense.NumeroMatiere = FMaths;
  dispense.DateDebut = EncoderDate(2025, 9, 1);
  dispense.DateFin = EncoderDate(2025, 9, 30);
  dispense.Commentaire = "Entorse";
  const uint32_t numero = TableDeBase<TXiDispense>(*FBase).Creer(dispense);
  TXmlDonnee xml(*FBase);
  TRef<TUtilitaireDivers> divers = Creer<TUtilitaireDivers>(*FBase, xml);
  TRef<TUtilitaireHttpAbsence> absences =
      Creer<TUtilitaireHttpAbsence>(*FBase, *divers, xml, FHorloge);
  TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      1001, Espace_Professeur, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
      TRef<ICryptageXml>(), nullptr, FHorloge);
  boost::json::object reponse;
  TParametresHttpConsultation appel(*session, "PageVieScolaire", boost::json::object{}, nullptr,
                                    reponse, nullptr, nullptr, FHorloge);
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("VieScolaire");
  document.SetElementDocument(racine);
  TRef<TOutilDuree> outil = Creer<TOutilDuree>();
  const TypeDuree place = ParametresDeBase<TParametresGrille>(*FBase).GetDureePlace();
  ASSERT_GT(place.FValeur, 0);
  auto heures = [&](int32_t APlaces) {
    TypeDuree duree;
    for (int32_t i = 0; i < APlaces; ++i) duree.Inc(place);
    return outil->DureeEnHeuresEtMinutes(duree);
  };
  // Monday's mathematics lesson, then Tuesday's three: physics is not the exempted subject.
  const TNoeudXml lundi = absences->AjouterDispense(appel, racine, EncoderDate(2025, 9, 1),
                                                    EncoderDate(2025, 9, 1), numero);
  ASSERT_TRUE(lundi);
  EXPECT_EQ(lundi.Attribut("G"), std::to_string(numero));
  EXPECT_EQ(TXmlNoeudsReponse::Fils(lundi, "HeuresPerdues").Texte(), heures(1));
  EXPECT_EQ(TXmlNoeudsReponse::Fils(lundi, "Commentaire").Texte(), "Entorse");
  EXPECT_EQ(TXmlNoeudsReponse::Fils(lundi, "Matiere").Attribut("L"), "Mathématiques");
  const TNoeudXml deuxJours = absences->AjouterDispense(appel, racine, EncoderDate(2025, 9, 1),
                                                        EncoderDate(2025, 9, 2), numero);
  ASSERT_TRUE(deuxJours);
  // Four lessons over the two days: place 2 on Monday, then 12, 14 and 15 on Tuesday. Physics at
  // 13 would have made it five.
  EXPECT_EQ(TXmlNoeudsReponse::Fils(deuxJours, "HeuresPerdues").Texte(), heures(4));
  // No exemption has this number, so the helper must return an empty node, which tests as false,
  // instead of an element without content.
  EXPECT_FALSE(absences->AjouterDispense(appel, racine, EncoderDate(2025, 9, 1),
                                         EncoderDate(2025, 9, 2), numero + 100));
}

// Combines the filled table with the XML helper: the row supplies the pupil's state at the roll
// call, while the exempted lessons are listed for the whole day.
TEST_F(ListeAppelDeCoursTest, PupilElementWithHisExemptionsAndExclusion) {
  TypeDispense dispense;
  dispense.NumeroEleve = FEleves[1];
  dispense.NumeroMatiere = FMaths;
  dispense.DateDebut = EncoderDate(2025, 9, 1);
  dispense.DateFin = EncoderDate(2025, 9, 30);
  const uint32_t numero = TableDeBase<TXiDispense>(*FBase).Creer(dispense);
  auto& natures = TableDeBase<TXiNatureSanction>(*FBase);
  TypeNatureSanction nature = natures.NouvelArticle();
  nature.Libelle = "Exclusion";
  nature.GenreSanction = GS_ExclusionTemporaireEtablissement;
  TypeSanction sanction = TableDeBase<TXiSanction>(*FBase).NouvelArticle();
  sanction.NumeroEleve = FEleves[0];
  sanction.NumeroNatureSanction = natures.Creer(nature);
  sanction.NumeroObjetDossier = ObjetDossierWebEssai(*FBase);
  sanction.DateDebut = EncoderDate(2025, 9, 1);
  sanction.DateFin = EncoderDate(2025, 9, 5);
  TableDeBase<TXiSanction>(*FBase).Creer(sanction);
  // The exemption and the sanction must exist before this call, because the rows passed to
  // AjouterEleve below come from this filling.
  FTable.Remplir(FContexte, FDemande);

  TXmlDonnee xml(*FBase);
  TRef<TUtilitaireDivers> divers = Creer<TUtilitaireDivers>(*FBase, xml);
  TRef<TUtilitaireHttpAbsence> absences =
      Creer<TUtilitaireHttpAbsence>(*FBase, *divers, xml, FHorloge);
  TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      1001, Espace_Professeur, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
      TRef<ICryptageXml>(), nullptr, FHorloge);
  boost::json::object reponse;
  TParametresHttpConsultation appel(*session, "PageAppel", boost::json::object{}, nullptr, reponse,
                                    nullptr, nullptr, FHorloge);
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("Appel");
  document.SetElementDocument(racine);
  const TDateTime mardi = EncoderDate(2025, 9, 2);

  const TNoeudXml bernard = absences->AjouterEleve(0, appel, mardi, FEleves[1], racine,
                                                   FTable.LigneDEleve(FEleves[1]), FTable);
  ASSERT_TRUE(bernard);
  EXPECT_EQ(TXmlNoeudsReponse::Fils(bernard, "ComplementInfo").Texte(), "");
  EXPECT_EQ(TXmlNoeudsReponse::Fils(bernard, "EstDispense").Texte(), "true");
  // Tuesday's three mathematics lessons (year places 12, 14 and 15), not physics.
  std::vector<std::string> places;
  // One element per exempted lesson, each repeating the number of the same exemption. A single
  // span from 12 to 15 would wrongly include physics.
  for (const TNoeudXml& fils : bernard.SelectionnerNoeuds("Dispense")) {
    EXPECT_EQ(fils.Attribut("G"), std::to_string(numero));
    places.push_back(TXmlNoeudsReponse::Fils(fils, "PlaceDebut").Texte() + "-" +
                     TXmlNoeudsReponse::Fils(fils, "PlaceFin").Texte());
  }
  // Sorted because the order of the elements is not part of what is checked. Comparing as text
  // works here since the places all have two digits.
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<std::string>{"12-12", "14-14", "15-15"}));

  const TNoeudXml arnaud = absences->AjouterEleve(0, appel, mardi, FEleves[0], racine,
                                                  FTable.LigneDEleve(FEleves[0]), FTable);
  ASSERT_TRUE(arnaud);
  EXPECT_EQ(TXmlNoeudsReponse::Fils(arnaud, "ComplementInfo").Texte(), "[Exclu étab]");
  EXPECT_EQ(TXmlNoeudsReponse::Fils(arnaud, "EstExclu").Texte(), "true");
  // The exclusion gives ARNAUD a label and a flag, but no exempted lessons: the two states are
  // reported separately.
  EXPECT_TRUE(arnaud.SelectionnerNoeuds("Dispense").empty());
  // On a day outside the exemption nothing is exempted.
  const TNoeudXml octobre = absences->AjouterEleve(1, appel, EncoderDate(2025, 10, 7), FEleves[1],
                                                   racine, nullptr, FTable);
  ASSERT_TRUE(octobre);
  EXPECT_TRUE(octobre.SelectionnerNoeuds("Dispense").empty());
  EXPECT_FALSE(TXmlNoeudsReponse::Fils(octobre, "ComplementInfo"));
}

}  // namespace
}  // namespace calvane
