/*
 * Checks the iCalendar text made from the agenda of a school base: which events are written, on
 * which dates, and with what title and description. A test fills the base through helpers that
 * create events or a whole class council, then generates the text for a range of weeks and either
 * searches it for exact fragments or reads it back as events. The clock is fixed, so the result
 * does not depend on the day of the run. The case that needs several fresh bases builds them
 * itself and calls the static generator on them.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "web/ical/ExportIcalAgenda.h"
#include "web/tests/ical/IcalEssai.h"

namespace calvane {
namespace {

class ExportIcalAgendaTest : public testing::Test, public TBaseIcalEssai {
 protected:
  // Makes an all-day event whose two dates are both included; a test that needs hours changes the
  // row afterwards.
  uint32_t Evenement(const char* ATitre, TDateTime ADebut, TDateTime AFin, bool APublie = true) {
    TypeInternetEvenement evenement;
    evenement.Titre = ATitre;
    evenement.DateDeDebut = ADebut;
    evenement.DateDeFin = AFin;
    evenement.SansHoraire = true;
    evenement.Publie = APublie;
    return TableDeBase<TXiInternetEvenement>(*FBase).Creer(evenement);
  }
  // The whole agenda, as the administrator's.
  std::string Generer(const TypeDomaine& ASemaines, bool AControlerPublication = true) {
    return GenererDe(*FBase, ASemaines, AControlerPublication);
  }
  static std::string GenererDe(TBaseXiMrv& ABase, const TypeDomaine& ASemaines,
                               bool AControlerPublication = true) {
    TExportIcalAgenda exportIcal(ABase, ASemaines, "", false, false, false, AControlerPublication,
                                 nullptr);
    // Noon on 2 September 2014: half a day is added to the date.
    exportIcal.SetMaintenant([] { return EncoderDate(2014, 9, 2) + 0.5; });
    TypeRessourceImp administrateur;
    administrateur.Init(0, TypeGenreRessourceImp::AutreImp);
    std::vector<std::string> flux;
    EXPECT_TRUE(exportIcal.GenererFluxICAL(administrateur, 0, flux)) << "never empty";
    return flux.at(0);
  }
  // EXPECT_TRUE does not stop the test on an unreadable text; the empty list returned then lets
  // the caller's own count fail without dereferencing an absent value.
  std::vector<TEvenementLu> Lire(const std::string& ATexte) {
    std::optional<std::vector<TEvenementLu>> lus = LireCalendrier(ATexte);
    EXPECT_TRUE(lus.has_value()) << ATexte;
    return lus.value_or(std::vector<TEvenementLu>{});
  }

  TZoneParisEssai FZone;
};

TEST_F(ExportIcalAgendaTest, AnEventMetInSeveralWeeksIsWrittenOnce) {
  // Monday to Wednesday of week 3.
  Evenement("Stage", EncoderDate(2014, 9, 15), EncoderDate(2014, 9, 17));
  Evenement("Semaine 2", EncoderDate(2014, 9, 8), EncoderDate(2014, 9, 8));
  // Week 3 begins on Monday 15 September, so the event of the 8th lies outside the range asked
  // for.
  const std::string texte = Generer(Semaines(3, 4));
  EXPECT_NE(texte.find("PRODID;LANGUAGE=fr:©Quelm-Sorbalint - CalVane2014\r\n"), std::string::npos);
  EXPECT_NE(texte.find("X-WR-CALNAME;LANGUAGE=fr:Agenda administrateur - "), std::string::npos);
  const std::vector<TEvenementLu> evenements = Lire(texte);
  ASSERT_EQ(evenements.size(), 1u) << texte;
  EXPECT_EQ(evenements[0].Resume, "Stage");
  EXPECT_EQ(evenements[0].Debut, "20140915");
  // The end date is exclusive: a last day on the 17th is written as the 18th.
  EXPECT_EQ(evenements[0].Fin, "20140918");
  EXPECT_EQ(evenements[0].Uid.substr(evenements[0].Uid.size() - 4), " - 3");
}

// With Wednesday closed, the five working days of a week run from Monday to Saturday: a
// Saturday event belongs to its week.
TEST_F(ExportIcalAgendaTest, AWeekEndsOnItsLastWorkingDayPastAClosedWeekday) {
  auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
  const TDateTime mercredi = EncoderDate(2014, 9, 17);
  // Runs from Monday 15 to Sunday 21: Wednesday 17 and Sunday are closed, which leaves 15, 16, 18,
  // 19 and 20 open, five days. Counting five calendar days from Monday would stop on Friday 19 and
  // lose the event of the 20th.
  for (TDateTime jour = mercredi - 2; jour <= mercredi + 4; jour += 1)
    grille.SetJoursOuvres(grille.IndiceJourDeDate(jour), jour != mercredi && jour < mercredi + 4);
  ASSERT_EQ(grille.GetJoursParSemaine(), 5u);
  Evenement("Portes ouvertes", EncoderDate(2014, 9, 20), EncoderDate(2014, 9, 20));
  const std::vector<TEvenementLu> evenements = Lire(Generer(Semaines(3, 3)));
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_EQ(evenements[0].Debut, "20140920");
}

TEST_F(ExportIcalAgendaTest, AReversedOrUnpublishedEventIsNotWritten) {
  Evenement("A l'envers", EncoderDate(2014, 9, 17), EncoderDate(2014, 9, 15));
  Evenement("Brouillon", EncoderDate(2014, 9, 16), EncoderDate(2014, 9, 16), false);
  EXPECT_TRUE(Lire(Generer(Semaines(1, 52))).empty());
  // Without the publication check the draft appears, but the reversed event stays out: its dates
  // exclude it whatever the check.
  const std::vector<TEvenementLu> sansControle = Lire(Generer(Semaines(1, 52), false));
  ASSERT_EQ(sansControle.size(), 1u);
  EXPECT_EQ(sansControle[0].Resume, "Brouillon");
}

TEST_F(ExportIcalAgendaTest, AnAllDayEventEndsTheDayAfterAndATimedOneKeepsItsHours) {
  Evenement("Réveillon", EncoderDate(2014, 12, 24), EncoderDate(2014, 12, 24));
  auto& table = TableDeBase<TXiInternetEvenement>(*FBase);
  const uint32_t reunion = Evenement("Réunion", EncoderDate(2014, 9, 10), EncoderDate(2014, 9, 10));
  TypeInternetEvenement ligne = table.Donnees(reunion);
  // SansHoraire must be off for the hours to be written. They are fractions of a day: 17:30 is
  // 1050 / 1440, about 0.729, and 19 / 24 is 19:00.
  ligne.SansHoraire = false;
  ligne.HeureDeDebut = (17 * 60 + 30) / 1440.0;
  ligne.HeureDeFin = 19 / 24.0;
  ligne.Commentaire = "Ordre du jour\r\nBudget; sorties";
  table.Modifier(reunion, ligne);
  const std::string texte = Generer(Semaines(1, 52));
  EXPECT_NE(texte.find("DTSTART;VALUE=DATE:20141224\r\nDTEND;VALUE=DATE:20141225\r\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("DTSTART:20140910T173000\r\nDTEND:20140910T190000\r\n"), std::string::npos);
  // The CR and the LF of the comment each become an escaped line break between spaces, hence two
  // in a row; the semicolon gets a backslash, as the format asks.
  EXPECT_NE(texte.find("DESCRIPTION;LANGUAGE=fr:Titre : Réunion \\n Commentaire : Ordre du jour "
                       "\\n  \\n Budget\\; sorties \\n \r\n"),
            std::string::npos)
      << texte;
  EXPECT_EQ(Lire(texte).size(), 2u);
}

// A class council of 3A on Tuesday 16 September 2014 in "Salle du conseil", with its agenda
// event; Marie DURAND convoked as its president.
struct TConseilEssai {
  uint32_t Conseil = 0;
  uint32_t Principale = 0;
};

// Rows are created in the order of their references: the session and the course, then the council
// that joins them, the president, the convocation and the agenda event. APeutPresider changes the
// president's right alone; she is convoked as president in both cases.
TConseilEssai CreerConseil(TBaseIcalEssai& AEssai, bool APeutPresider) {
  TBaseXiMrv& base = *AEssai.FBase;
  TypeSessionConseil session;
  session.Libelle = "Premier trimestre";
  session.DateDebut = EncoderDate(2014, 9, 15);
  session.DateFin = EncoderDate(2014, 9, 19);
  session.PlacesParSequence = 1;
  session.DureeParJour = 10;
  // The qualified name calls the Creer of the base class TCustomXi, not one that the derived table
  // may declare.
  const uint32_t numeroSession = TableDeBase<TXiSessionConseil>(base).TCustomXi::Creer(&session);
  // Tuesday of the session, at its third place.
  const uint32_t cours = AEssai.Cours(12, AEssai.FMaths);
  auto& tableCours = TableDeBase<TXiCours>(base);
  TypeCours ligne = tableCours.Donnees(cours);
  ligne.StatutCours = ConseilDeClasse;
  tableCours.Modifier(cours, ligne);
  AEssai.Lien(cours, TypeGenreRessource::Classe, AEssai.FClasseA);
  auto& salles = TableDeBase<TXiSalle>(base);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "Salle du conseil";
  salle.NumeroSite = TableDeBase<TXiSite>(base).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
  AEssai.Lien(cours, TypeGenreRessource::Salle, salles.Creer(salle));
  TConseilEssai resultat;
  resultat.Conseil = TableDeBase<TXiConseilDeClasse>(base).Creer(
      TypeConseilDeClasse{0, numeroSession, cours, 0, 0, false});
  auto& personnels = TableDeBase<TXiPersonnel>(base);
  TypePersonnel principale = personnels.NouvelArticle();
  principale.Nom = "DURAND";
  principale.Prenom = "Marie";
  principale.PresidentConseil = APeutPresider;
  principale.NumeroAuthentifiant = principale.NumeroAuthentifiantENT = AEssai.FCompte;
  resultat.Principale = personnels.Creer(principale);
  TableDeBase<TXiConvocationConseil>(base).Creer(
      TypeConvocationConseil{0, resultat.Conseil, GCC_President, resultat.Principale, true});
  // No date is set, and the title is one the output must not show: both have to come from the
  // council, designated by NumeroRessourceAgenda.
  TypeInternetEvenement evenement;
  evenement.Titre = "ignoré";
  evenement.Genre = GIE_ConseilDeClasse;
  evenement.NumeroRessourceAgenda = resultat.Conseil;
  evenement.SansHoraire = true;
  evenement.Publie = true;
  TableDeBase<TXiInternetEvenement>(base).Creer(evenement);
  return resultat;
}

TEST_F(ExportIcalAgendaTest, AClassCouncilTakesItsDayTitleRoomAndTwoDelegates) {
  const TConseilEssai conseil = CreerConseil(*this, false);
  auto& convocations = TableDeBase<TXiConvocationConseil>(*FBase);
  // Three parents for two places: the third must show as "..." and not by name.
  for (const char* nom : {"ALPHA", "BETA", "GAMMA"})
    convocations.Creer(TypeConvocationConseil{0, conseil.Conseil, GCC_Responsable,
                                              Responsable(nom, "Claire"), true});
  const std::string texte = Generer(Semaines(1, 52));
  const std::vector<TEvenementLu> evenements = Lire(texte);
  ASSERT_EQ(evenements.size(), 1u) << texte;
  EXPECT_EQ(evenements[0].Resume, "Conseil de classe 3A");
  EXPECT_FALSE(evenements[0].JourEntier) << "a council has its hours";
  // Eight characters keep the date of the course and leave the hour unchecked.
  EXPECT_EQ(evenements[0].Debut.substr(0, 8), "20140916");
  EXPECT_NE(texte.find("Salle : Salle du conseil \\n Parents délégués : ALPHA\\, BETA\\, ... \\n "),
            std::string::npos)
      << texte;
  // Convoked as president without the right to preside, she is not named.
  EXPECT_EQ(texte.find("Président"), std::string::npos);
}

// The president who may preside is named after the room; the pupil delegates come after the
// parents, one, two, or the first two and "...".
TEST_F(ExportIcalAgendaTest, TheCouncilsPresidentAndPupilDelegatesAreNamed) {
  // The expected texts are fragments: the first ties the president to the room, the second ties
  // the pupils to the president, and the others check the end of the list. Pupils are written with
  // an initial, "L." for Léa, where the parents of the previous test had their surname alone.
  const struct {
    std::vector<const char*> Eleves;
    const char* Attendu;
  } cas[] = {
      {{}, "Salle : Salle du conseil \\n Président : DURAND \\n "},
      {{"ALPHA"}, "Président : DURAND \\n Élèves délégués : L. ALPHA \\n "},
      {{"ALPHA", "BETA"}, "Élèves délégués : L. ALPHA\\, L. BETA \\n "},
      {{"ALPHA", "BETA", "GAMMA"}, "Élèves délégués : L. ALPHA\\, L. BETA\\, ... \\n "},
  };
  for (const auto& c : cas) {
    // A base of its own for each case, so that the delegates do not add up.
    TBaseIcalEssai essai;
    const TConseilEssai conseil = CreerConseil(essai, true);
    auto& convocations = TableDeBase<TXiConvocationConseil>(*essai.FBase);
    for (const char* nom : c.Eleves)
      convocations.Creer(
          TypeConvocationConseil{0, conseil.Conseil, GCC_Eleve, essai.Eleve(nom, "Léa"), true});
    const std::string texte = GenererDe(*essai.FBase, Semaines(1, 52));
    EXPECT_NE(texte.find(c.Attendu), std::string::npos) << texte;
    // Both sides are truth values: the heading must be present exactly when there are delegates,
    // so an empty list leaves no bare heading.
    EXPECT_EQ(texte.find("Élèves délégués") != std::string::npos, !c.Eleves.empty()) << texte;
  }
}

}  // namespace
}  // namespace calvane
