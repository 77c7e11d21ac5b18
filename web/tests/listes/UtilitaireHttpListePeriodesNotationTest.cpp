/*
 * Checks the lists of grading periods and date ranges that TUtilitaireHttpListePeriodesNotation
 * writes as XML nodes, along with its year labels, default period and meta-subject helpers. A
 * first fixture builds a base with a school year, period end dates and a clock set by hand; a
 * second one derives from it and adds periods, a class and the publication dates of its
 * transcripts. Tests usually move the clock, call the object under test on a root node, then
 * compare the result with expected text. Because that text is the serialised answer, the order of
 * elements and attributes counts as much as their values.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

// Stands in for the session clock. The fixture hands the same instance to the objects under test,
// so assigning Date between two calls changes what they take for today without rebuilding
// anything.
class THorlogePeriodesEssai : public THorlogeSessions {
 public:
  TDateTime Maintenant() const override { return Date; }
  // The whole part is the day and the fraction the time within it: a date + 0.5 is noon, and a
  // bare EncoderDate is midnight at the start of that day.
  TDateTime Date = 0;
};

class ListePeriodesNotationTest : public ::testing::Test {
 protected:
  // The members declared further down are already built when this body runs, so the base can be
  // filled here.
  ListePeriodesNotationTest() { InitialiserAnnee(); }
  void InitialiserAnnee() {
    TypeGrilleParDefaut grille;
    // Five open days followed by two closed ones. The months test depends on open days, since a
    // month without any is normally left out.
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FBase).InitialiserDepuis(grille);
    Annee().InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    // Trimesters and semesters overlap: 30 November and 28 February close the first two
    // trimesters, 31 January the first semester. No end is set for the third trimester or the
    // second semester, which take whatever comes later.
    Annee().SetDateFinPeriodeNotation(PremierTrimestre, EncoderDate(2025, 11, 30));
    Annee().SetDateFinPeriodeNotation(SecondTrimestre, EncoderDate(2026, 2, 28));
    Annee().SetDateFinPeriodeNotation(PremierSemestre, EncoderDate(2026, 1, 31));
    // Noon on 14 January 2026 lies in the second trimester and in the first semester, so the
    // default period differs with the kind of grading.
    FHorloge.Date = EncoderDate(2026, 1, 14) + 0.5;
  }
  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FBase); }

  // Each range as "G|L|DateDebut|DateFin".
  std::vector<std::string> Plages(uint8_t AFlags, bool AAvecMoisVides = false) {
    // A new document for each call, so that ranges from an earlier call in the same test can't mix
    // with these.
    const TDocumentXml document = TDocumentXml::Charger("<Reponse/>");
    const TNoeudXml racine = document.ElementDocument();
    FPeriodes->AjouterListePeriodesDates(racine, AFlags, AAvecMoisVides);
    const TNoeudXml liste = TXmlNoeudsReponse::Fils(racine, "ListePeriodes");
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can't be used in a function
    // that returns a value.
    EXPECT_TRUE(liste);
    std::vector<std::string> plages;
    for (const TNoeudXml& periode : liste.Fils()) {
      EXPECT_EQ(periode.Nom(), "Periode");
      // A date range is told apart by G alone; N is used by the lists of stored periods.
      EXPECT_FALSE(periode.AttributPresent("N"));
      // A missing date node gives "-", so it can't be confused with a node whose text is empty.
      auto date = [&](const char* ANom) -> std::string {
        const TNoeudXml noeud = TXmlNoeudsReponse::Fils(periode, ANom);
        return noeud ? noeud.Texte() : "-";
      };
      plages.push_back(periode.Attribut("G") + "|" + periode.Attribut("L") + "|" +
                       date("DateDebut") + "|" + date("DateFin"));
    }
    return plages;
  }

  // The order of these members matters: each is built from ones declared above it and destroyed
  // before them. Moving FHorloge or FBase down would hand out references to objects not yet built.
  THorlogePeriodesEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
  TRef<TUtilitaireHttpListePeriodesNotation> FPeriodes =
      Creer<TUtilitaireHttpListePeriodesNotation>(*FBase, *FDivers, FXmlDonnee, FHorloge);
};

// Only bits 0x010 and 0x020 decide the label; the others are ignored. 0x11C contains 0x010 without
// 0x020, hence trimesters, while 0x1CD has several bits set but neither of these two, hence an
// empty label.
TEST_F(ListePeriodesNotationTest, YearLabelFollowsTheKindBits) {
  struct Cas {
    uint16_t Flags;
    const char* Libelle;
  };
  const Cas cas[] = {{0x010, "Année (Trois trimestres)"},
                     {0x020, "Année (Deux semestres)"},
                     {0x030, "Année complète"},
                     {0x040, ""},
                     {0x1CD, ""},
                     {0x11C, "Année (Trois trimestres)"}};
  for (const Cas& c : cas)
    EXPECT_EQ(TUtilitaireHttpListePeriodesNotation::LibelleAnnee(c.Flags), c.Libelle) << c.Flags;
}

// An end date is compared as midnight of that day: 30 November at 0h is still the first trimester,
// and noon the same day already gives the second. With both kinds allowed the trimesters win, so
// 28 February gives the second trimester and not the second semester. With neither, the answer is
// PeriodeContinue whatever the date.
TEST_F(ListePeriodesNotationTest, DefaultPeriodFollowsNowAndTheEndDatesOfThePeriods) {
  struct Cas {
    TDateTime Maintenant;
    bool Trimestre;
    bool Semestre;
    TypePeriodeNotationOfficielle Attendu;
  };
  const Cas cas[] = {
      {EncoderDate(2026, 6, 1), true, false, TroisiemeTrimestre},
      {EncoderDate(2025, 11, 30), true, false, PremierTrimestre},
      {EncoderDate(2025, 11, 30) + 0.5, true, false, SecondTrimestre},
      {EncoderDate(2026, 2, 28), true, true, SecondTrimestre},
      {EncoderDate(2026, 1, 31), false, true, PremierSemestre},
      {EncoderDate(2026, 2, 1), false, true, SecondSemestre},
      {EncoderDate(2025, 10, 1), false, false, PeriodeContinue},
  };
  for (const Cas& c : cas) {
    FHorloge.Date = c.Maintenant;
    EXPECT_EQ(FPeriodes->GenrePeriodeParDefaut(c.Trimestre, c.Semestre), c.Attendu) << c.Maintenant;
  }
}

// Bits 0 to 4 of the flags each ask for one range, whose G is the bit's rank: 0x1F gives G 0 to 4,
// and 0x09 (bits 0 and 3) gives today and the current month. Weeks run from Monday to Sunday, so
// the one around Wednesday the 14th is 12 to 18 January.
TEST_F(ListePeriodesNotationTest, FixedRangesAroundToday) {
  // Wednesday 14 January 2026.
  EXPECT_EQ(Plages(0x1F),
            (std::vector<std::string>{
                "0|Aujourd'hui|14/01/2026|14/01/2026", "1|Semaine précédente|05/01/2026|11/01/2026",
                "2|Semaine en cours|12/01/2026|18/01/2026", "3|Mois en cours|01/01/2026|31/01/2026",
                "4|Année complète|01/09/2025|03/07/2026"}));
  // After the year: everything is held inside it.
  FHorloge.Date = EncoderDate(2026, 8, 20);
  // 20 August is first brought back to the last day of the year, 3 July. The current month is then
  // July, not August, and its end is cut from the 31st to the 3rd.
  EXPECT_EQ(Plages(0x09), (std::vector<std::string>{"0|Aujourd'hui|03/07/2026|03/07/2026",
                                                    "3|Mois en cours|01/07/2026|03/07/2026"}));
  // With no bit set the ListePeriodes node is still written, as Plages expects to find it, but it
  // has no child.
  EXPECT_TRUE(Plages(0).empty());
}

TEST_F(ListePeriodesNotationTest, MonthsWithoutWorkingDayAreLeftOutUnlessAsked) {
  // The year is stretched to 31 August; with the fixture's end on 3 July, August would not be a
  // candidate at all.
  Annee().InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 8, 31), true);
  // The holiday covers the whole of August, which leaves that month without a working day.
  TableDeBase<TXiJourFerie>(*FBase).Creer(
      TypeJourFerie{0, EncoderDate(2026, 8, 1), EncoderDate(2026, 8, 31), "Été"});
  auto mois = Plages(KPlageMois);
  // Fatal, since the next lines read the front, the sixth and the last entries. September to
  // August makes twelve months, less August gives eleven; counting from September as 0, index 5 is
  // February.
  ASSERT_EQ(mois.size(), 11u);
  EXPECT_EQ(mois.front(), "7|septembre 2025|01/09/2025|30/09/2025");
  EXPECT_EQ(mois[5], "7|février 2026|01/02/2026|28/02/2026");
  EXPECT_EQ(mois.back(), "7|juillet 2026|01/07/2026|31/07/2026");
  auto tous = Plages(KPlageMois, true);
  ASSERT_EQ(tous.size(), 12u);
  EXPECT_EQ(tous.back(), "7|août 2026|01/08/2026|31/08/2026");
}

// The long label is the basis of the result. The short one is appended only when the caller asks
// for it and the meta-subject is an optional one. The two records are given nothing but their
// labels, so HISTOIRE-GEOGRAPHIE stays the same with or without the request.
TEST_F(ListePeriodesNotationTest, OptionalSubjectMetaSubjectAddsItsShortLabelWhenAsked) {
  auto& metas = TableDeBase<TXiMetaMatiere>(*FBase);
  TypeMetaMatiere option = metas.NouvelArticle();
  option.Libelle = "LATIN";
  option.LibelleLong = "OPTION FACULTATIVE";
  const uint32_t numeroOption = metas.Creer(option);
  TypeMetaMatiere histoire = metas.NouvelArticle();
  histoire.Libelle = "HG";
  histoire.LibelleLong = "HISTOIRE-GEOGRAPHIE";
  const uint32_t numeroHistoire = metas.Creer(histoire);
  struct Cas {
    uint32_t Meta;
    bool AvecOption;
    const char* Attendu;
  };
  const Cas cas[] = {{numeroOption, true, "OPTION FACULTATIVE LATIN"},
                     {numeroOption, false, "OPTION FACULTATIVE"},
                     {numeroHistoire, true, "HISTOIRE-GEOGRAPHIE"},
                     {numeroHistoire, false, "HISTOIRE-GEOGRAPHIE"}};
  for (const Cas& c : cas) {
    std::string libelle;
    EXPECT_TRUE(FPeriodes->LibelleMetaMatiere(c.Meta, c.AvecOption, libelle));
    EXPECT_EQ(libelle, c.Attendu);
  }
  // Starts with some text to show that an unknown number empties the output as well as returning
  // false, so a caller never keeps the label of a previous lookup.
  std::string libelle = "ancien";
  EXPECT_FALSE(FPeriodes->LibelleMetaMatiere(9999, true, libelle));
  EXPECT_EQ(libelle, "");
}

// The six predefined periods and one of the school's own; class 3A graded by trimesters, its
// three transcripts published on 5 December, 10 March and 20 June.
class ListesPeriodesClasseTest : public ListePeriodesNotationTest {
 protected:
  ListesPeriodesClasseTest() {
    // The special rows reset the parameters: the year is set again after them.
    CreerLignesSpecialesWebEssai(*FBase);
    InitialiserAnnee();
    // The order of the rows is significant: the index is cast to TypePeriodeNotationOfficielle
    // below, and index + 1 to the creation origin. FPredefinies has one slot per row, so a row
    // added here needs a larger array.
    const struct {
      const char* Libelle;
      TypeGenreNotation Genre;
      uint8_t Rang;
    } predefinies[] = {{"1er trimestre", Trimestrielle, 0}, {"2e trimestre", Trimestrielle, 1},
                       {"3e trimestre", Trimestrielle, 2},  {"1er semestre", Semestrielle, 0},
                       {"2e semestre", Semestrielle, 1},    {"Année", Annuelle, 0}};
    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    for (size_t i = 0; i < std::size(predefinies); ++i) {
      TypePeriodeNotation periode = periodes.NouvelArticle();
      periode.Libelle = predefinies[i].Libelle;
      periode.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(i + 1);
      periode.InfosPeriodeNotation.GenreNotation = predefinies[i].Genre;
      // The rank goes into the field of the period's own kind and the other field gets 0: "2e
      // semestre" has NotationSemestrielle 1 and NotationTrimestrielle 0.
      periode.InfosPeriodeNotation.NotationTrimestrielle = static_cast<TypeNotationTrimestrielle>(
          predefinies[i].Genre == Trimestrielle ? predefinies[i].Rang : 0);
      periode.InfosPeriodeNotation.NotationSemestrielle = static_cast<TypeNotationSemestrielle>(
          predefinies[i].Genre == Semestrielle ? predefinies[i].Rang : 0);
      FPredefinies[i] = periodes.Creer(periode);
      // Needs the number returned by Creer, so the row must exist before it can be declared as the
      // predefined period of that type.
      periodes.DefinirPeriodePredefinie(FPredefinies[i],
                                        static_cast<TypePeriodeNotationOfficielle>(i));
    }
    // Gets neither a creation origin nor a predefined type, which makes it a period of the
    // school's own: the lists show it with G 4 instead of 2.
    TypePeriodeNotation brevet = periodes.NouvelArticle();
    brevet.Libelle = "Brevet blanc";
    brevet.Modifiable = true;
    FBrevetBlanc = periodes.Creer(brevet);
    auto& bulletins = TableDeBase<TXiBulletin>(*FBase);
    bulletins.SetBulletinStandard(bulletins.Creer(bulletins.NouvelArticle()));
    // Must come before the calls to Relation, which read FClasse. Only the three trimesters get a
    // relation with the class.
    FClasse = Classe("3A", Trimestrielle);
    Relation(FPredefinies[0], EncoderDate(2025, 12, 5));
    Relation(FPredefinies[1], EncoderDate(2026, 3, 10));
    Relation(FPredefinies[2], EncoderDate(2026, 6, 20));
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
  }
  uint32_t Classe(const char* ANom, TypeGenreNotation AGenre) {
    return FPersonnes.Classe(ANom, AGenre);
  }
  // Links FClasse to a period and publishes its transcript on the given date. Fields not set here
  // keep the defaults of NouvelArticle, among them a published report card, which the grade tabs
  // test has to withdraw.
  uint32_t Relation(uint32_t APeriode, TDateTime APublication) {
    auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase);
    TypeRelationPeriodeNotationClasse relation = relations.NouvelArticle();
    relation.NumeroClasse = FClasse;
    relation.NumeroPeriodeNotation = APeriode;
    relation.RelevePublie = true;
    relation.DatePublicationReleve = APublication;
    return relations.Creer(relation);
  }
  // Cuts the serialised document from its root "<R" to the last character that isn't a newline, so
  // that expected strings need neither the text before the root nor the final line break.
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  // The answers carry the identifier given by IdentDeNumero, not the row number that the tables
  // work with. Expected texts must go through this conversion.
  std::string N(uint32_t APeriode) const {
    return std::to_string(TableDeBase<TXiPeriodeNotation>(*FBase).IdentDeNumero(APeriode));
  }
  // Expected text of a predefined period in a list that shows transcript dates. Lists without
  // dates use a closed Periode element instead and are spelled out in their tests.
  std::string Periode(size_t AIndice, const char* ALibelle, const char* ADate) const {
    return "<Periode G=\"2\" N=\"" + N(FPredefinies[AIndice]) + "\" L=\"" + ALibelle +
           "\"><DatePublication T=\"7\">" + ADate + "</DatePublication></Periode>";
  }

  // Built after the base fixture, so FBase already exists, and before the constructor body, which
  // creates the class through it.
  TPersonnesWebEssai FPersonnes{*FBase};
  std::array<uint32_t, 6> FPredefinies{};
  uint32_t FBrevetBlanc = 0;
  uint32_t FClasse = 0;
  TDocumentXml FDocument;
  TNoeudXml FRacine;
};

TEST_F(ListesPeriodesClasseTest, YearEntryOnceTodayReachesEveryTranscriptDate) {
  TypeEnsembleCardinal publiees;
  FPeriodes->PeriodesPubliees(FClasse, true, false, publiees);
  // On the fixture's 14 January only the first of the three dates has passed, yet all three
  // periods are in the set: a future date doesn't keep a published transcript out of it.
  EXPECT_TRUE(publiees.IsEqual({FPredefinies[0], FPredefinies[1], FPredefinies[2]}));
  const std::string trimestres = Periode(0, "1er trimestre", "05/12/2025") +
                                 Periode(1, "2e trimestre", "10/03/2026") +
                                 Periode(2, "3e trimestre", "20/06/2026");
  // Before the second date: no year entry.
  FHorloge.Date = EncoderDate(2026, 3, 9) + 0.9;
  // 0x109 includes bit 0x100, which makes the year entry depend on the publication dates, but
  // neither kind bit, so the trimesters named in the year label aren't dictated by the caller. The
  // empty name and -1 put the periods directly under the root, without a tab. On 9 March the
  // second trimester has ended, hence the third as default.
  FPeriodes->AjouterListePeriodesClasse(FRacine, {}, {}, 0x109, publiees, FClasse, -1);
  EXPECT_EQ(Reponse(), "<R>" + trimestres + "<PeriodeParDefaut N=\"" + N(FPredefinies[2]) +
                           "\" L=\"3e trimestre\"/></R>");
  // On the third date, with the date of the third trimester.
  FRacine = FDocument.Noeud().CreerElement("R");
  // Replaces the root filled by the first call; otherwise Reponse would show both lists one after
  // the other.
  FDocument.SetElementDocument(FRacine);
  FHorloge.Date = EncoderDate(2026, 6, 20) + 0.1;
  FPeriodes->AjouterListePeriodesClasse(FRacine, {}, {}, 0x109, publiees, FClasse, -1);
  // The year entry comes before the trimesters and bears the latest of their dates, the day from
  // which the whole year can be seen.
  EXPECT_EQ(Reponse(),
            "<R><Periode G=\"1\" N=\"0\" L=\"Année (Trois trimestres)\">"
            "<DatePublication T=\"7\">20/06/2026</DatePublication></Periode>" +
                trimestres + "<PeriodeParDefaut N=\"" + N(FPredefinies[2]) +
                "\" L=\"3e trimestre\"/></R>");
}

TEST_F(ListesPeriodesClasseTest, UnpublishedTrimesterLeavesNoYearEntry) {
  TypeEnsembleCardinal periodes;
  periodes.Add(FPredefinies[0]);
  periodes.Add(FPredefinies[2]);
  TDateTime date = -1;
  // The year needs every trimester of the class in the set; the first and third don't make up for
  // the missing second.
  EXPECT_FALSE(FPeriodes->AnneePubliee(periodes, FClasse, date, 0x118));
  periodes.Add(FPredefinies[1]);
  FHorloge.Date = EncoderDate(2026, 7, 1);
  EXPECT_TRUE(FPeriodes->AnneePubliee(periodes, FClasse, date, 0x118));
  // The date handed back is the latest of 5 December, 10 March and 20 June.
  EXPECT_EQ(date, EncoderDate(2026, 6, 20));
  // Without the publication-date test every listed trimester counts as published.
  FHorloge.Date = EncoderDate(2025, 9, 2);
  EXPECT_TRUE(FPeriodes->AnneePubliee(periodes, FClasse, date, 0x018));
  // Same clock and same set as the line above; only bit 0x100 differs. On 2 September none of the
  // three dates has been reached, so with the test on, the year isn't published.
  EXPECT_FALSE(FPeriodes->AnneePubliee(periodes, FClasse, date, 0x118));
}

// With an empty set the list holds neither a period nor a default period, just the message. The
// second argument names the enclosing element and the last one, 12, becomes its G.
TEST_F(ListesPeriodesClasseTest, NoPublishedPeriodGivesTheMessageOnly) {
  TypeEnsembleCardinal aucune;
  FPeriodes->AjouterListePeriodesClasse(FRacine, "Onglet",
                                        "Aucun relevé de notes n'est publié pour cet élève", 0,
                                        aucune, FClasse, 12);
  EXPECT_EQ(Reponse(),
            "<R><Onglet G=\"12\"><Message T=\"3\">Aucun relevé de notes n'est publié pour cet "
            "élève</Message></Onglet></R>");
}

TEST_F(ListesPeriodesClasseTest, ClosedGradesMarkThePeriodInactive) {
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase);
  // Takes the whole record, changes one field and writes it back under the same number, so the
  // publication settings of the relation are kept.
  TypeRelationPeriodeNotationClasse relation =
      relations.Donnees(relations.ChercherParClasseEtPeriode(FClasse, FPredefinies[1]));
  relation.NoteCloturee = true;
  relations.Modifier(relations.ChercherParClasseEtPeriode(FClasse, FPredefinies[1]), relation);
  FHorloge.Date = EncoderDate(2025, 10, 1);
  FPeriodes->AjouterPeriodesDeClasse(FRacine, FClasse, true);
  // This list shows no publication dates, and its year entry is present although no transcript
  // date has been reached on 1 October. Only the closed period carries A="1". The school's own
  // period follows the predefined ones, and the default comes last.
  EXPECT_EQ(Reponse(),
            "<R><Periode G=\"1\" N=\"0\" L=\"Année (Trois trimestres)\"/>"
            "<Periode G=\"2\" N=\"" +
                N(FPredefinies[0]) +
                "\" L=\"1er trimestre\"/>"
                "<Periode G=\"2\" N=\"" +
                N(FPredefinies[1]) +
                "\" L=\"2e trimestre\" A=\"1\"/>"
                "<Periode G=\"2\" N=\"" +
                N(FPredefinies[2]) +
                "\" L=\"3e trimestre\"/>"
                "<Periode G=\"4\" N=\"" +
                N(FBrevetBlanc) +
                "\" L=\"Brevet blanc\"/>"
                "<PeriodeParDefaut N=\"" +
                N(FPredefinies[0]) + "\" L=\"1er trimestre\"/></R>");
}

// The year appears here as the stored period, with G 2 and its own N, not as the added entry with
// G 1 and N 0, which would list it twice. TS1 has no relation with any period, so being listed
// doesn't depend on having one.
TEST_F(ListesPeriodesClasseTest, YearlyClassListsTheYearPeriodWithoutYearEntry) {
  const uint32_t annuelle = Classe("TS1", Annuelle);
  FPeriodes->AjouterPeriodesDeClasse(FRacine, annuelle, true);
  EXPECT_EQ(Reponse(), "<R><Periode G=\"2\" N=\"" + N(FPredefinies[5]) +
                           "\" L=\"Année\"/>"
                           "<Periode G=\"4\" N=\"" +
                           N(FBrevetBlanc) +
                           "\" L=\"Brevet blanc\"/>"
                           "<PeriodeParDefaut N=\"" +
                           N(FPredefinies[5]) + "\" L=\"Année\"/></R>");
}

TEST_F(ListesPeriodesClasseTest, GroupOfSeveralKindsTakesTheKindsOfTheClasses) {
  // The base now has a class graded by trimesters (3A) and one by semesters (2A). The group isn't
  // linked to either of them here, yet being Multiple it gets both kinds.
  Classe("2A", Semestrielle);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = "LAT";
  groupe.GenreNotation = Multiple;
  const uint32_t latin = groupes.Creer(groupe);
  FHorloge.Date = EncoderDate(2025, 10, 1);
  // Only the predefined periods: the school's own are left out.
  TypeEnsembleCardinal periodes;
  FPeriodes->ToutesLesPeriodes(periodes);
  FPeriodes->AjouterListePeriodesGroupe(FRacine, {}, 0x001, periodes, latin, -1);
  std::string attendu = "<R>";
  // Indices 0 to 4 are the trimesters and semesters. Index 5, the year, is left out because no
  // class is graded yearly.
  for (size_t i : {0, 1, 2, 3, 4})
    attendu += "<Periode G=\"2\" N=\"" + N(FPredefinies[i]) + "\" L=\"" +
               TableDeBase<TXiPeriodeNotation>(*FBase).Donnees(FPredefinies[i]).Libelle + "\"/>";
  // Both kinds: the default period follows the trimesters.
  attendu += "<PeriodeParDefaut N=\"" + N(FPredefinies[0]) + "\" L=\"1er trimestre\"/></R>";
  EXPECT_EQ(Reponse(), attendu);
}

// The grade tabs of a pupil of 3A, whose first trimester's report card is also published.
TEST_F(ListesPeriodesClasseTest, GradeTabsOfAPupilFollowThePublicationsOfHisClass) {
  const uint32_t eleve = FPersonnes.Eleve("ARNAUD");
  // The tabs are asked for with the pupil alone, so the class and its publications are reached
  // through this relation. It covers the whole school year and therefore the test's 14 January.
  TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
      TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FClasse, eleve,
                                 EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});
  // A new relation publishes its report card: those of the later trimesters are withdrawn.
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase);
  // Changes the report card flag only; the transcript of the same relation stays published with
  // its date, so the two kinds of tab can be checked apart.
  auto publierBulletin = [&](size_t AIndice, bool APublie) {
    const uint32_t numero = relations.ChercherParClasseEtPeriode(FClasse, FPredefinies[AIndice]);
    TypeRelationPeriodeNotationClasse relation = relations.Donnees(numero);
    relation.BulletinPublie = APublie;
    relations.Modifier(numero, relation);
  };
  publierBulletin(1, false);
  publierBulletin(2, false);
  FHorloge.Date = EncoderDate(2026, 1, 14) + 0.5;

  FPeriodes->AjouterOngletsNotes(eleve, FRacine, Espace_Eleve);
  // Same entry as the fixture's Periode but without a date, which is how every tab except 38 shows
  // it.
  auto periode = [&](size_t AIndice, const char* ALibelle) {
    return "<Periode G=\"2\" N=\"" + N(FPredefinies[AIndice]) + "\" L=\"" + ALibelle + "\"/>";
  };
  const std::string trimestres =
      periode(0, "1er trimestre") + periode(1, "2e trimestre") + periode(2, "3e trimestre");
  // Today falls in the second trimester.
  const std::string parDefaut =
      "<PeriodeParDefaut N=\"" + N(FPredefinies[1]) + "\" L=\"2e trimestre\"/>";
  const std::string annee = "<Periode G=\"1\" N=\"0\" L=\"Année (Trois trimestres)\"/>";
  // Each tab filters its own periods, while the default comes from the clock alone: tabs 13 and 41
  // name the second trimester as default although they list only the first. In tab 38, 14 January
  // is before 20 June, hence no year entry.
  EXPECT_EQ(Reponse(),
            "<R>"
            "<Onglet G=\"12\">" +
                trimestres + parDefaut +
                "</Onglet>"
                "<Onglet G=\"13\">" +
                periode(0, "1er trimestre") + parDefaut +
                "</Onglet>"
                // The absences: the year entry always, no period of the school's own.
                "<Onglet G=\"19\">" +
                annee + trimestres + parDefaut +
                "</Onglet>"
                "<Onglet G=\"41\">" +
                periode(0, "1er trimestre") + parDefaut +
                "</Onglet>"
                // No graph published; the year entry waits for the last transcript date.
                "<Onglet G=\"38\">"
                "<Periode G=\"2\" N=\"" +
                N(FPredefinies[0]) +
                "\" L=\"1er trimestre\"><DatePublication T=\"7\">05/12/2025</DatePublication>"
                "</Periode><Periode G=\"2\" N=\"" +
                N(FPredefinies[1]) +
                "\" L=\"2e trimestre\"><DatePublication T=\"7\">10/03/2026</DatePublication>"
                "</Periode><Periode G=\"2\" N=\"" +
                N(FPredefinies[2]) +
                "\" L=\"3e trimestre\"><DatePublication T=\"7\">20/06/2026</DatePublication>"
                "</Periode>" +
                parDefaut + "</Onglet></R>");

  // The companies' space keeps the transcript, the report card and the absences only; a pupil
  // without published report card gets the message.
  TDocumentXml document;
  // A separate root keeps the five tabs written above out of the count. It isn't made the
  // document's element, since the nodes are read directly and never serialised.
  const TNoeudXml racine = document.Noeud().CreerElement("R");
  publierBulletin(0, false);
  FPeriodes->AjouterOngletsNotes(eleve, racine, Espace_Entreprise);
  std::vector<std::string> onglets;
  for (const TNoeudXml& onglet : racine.Fils()) onglets.push_back(onglet.Attribut("G"));
  EXPECT_EQ(onglets, (std::vector<std::string>{"12", "13", "19"}));
  // Tab 13 is second in the list. Its single child must be the message, so the default period is
  // left out too when nothing is published.
  ASSERT_EQ(racine.Fils()[1].NombreFils(), 1u);
  EXPECT_EQ(TXmlNoeudsReponse::Fils(racine.Fils()[1], "Message").Texte(),
            "Aucun bulletin n'est publié pour cet élève");
}

// A meta-subject service that only counts what it is asked.
class TServiceMetaMatiereListeEssai : public TObjetInterfacable,
                                      public TServiceMetaMatiereNonApplicable {
  CALVANE_CLASSE(TServiceMetaMatiereListeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMetaMatiere)

 public:
  // The number handed out is the running count of calls, so the first call gives 1 and no number
  // comes twice from one instance.
  void Creer(const std::string&, const std::string&, uint32_t, uint32_t& ANumeroCree) override {
    ANumeroCree = ++Appels;
  }
  void ChercherOuCreerNonDesignee(uint32_t& ANumero) override { ANumero = ++Appels; }
  void Modifier(uint32_t, TypeMetaMatiere&, bool) override { ++Appels; }
  // Shared by the three methods: a call to Modifier also moves the next number forward.
  uint32_t Appels = 0;
};

TEST_F(ListePeriodesNotationTest, MetaSubjectServiceComesFromTheBasesServiceList) {
  TRef<IServiceMetaMatiere> service;
  // Without a service list, or without that service in it, the base refuses.
  EXPECT_THROW(TUtilitaireHttpListePeriodesNotation::ObtenirServiceMetaMatiere(*FBase, service),
               Exception);
  // Created only after the refusal has been checked, because from here on the base has a service
  // list.
  essai::TServicesBaseEssai services(*FBase);
  // Kept under its concrete type so that the test can read Appels, which the interface doesn't
  // offer.
  const TRef<TServiceMetaMatiereListeEssai> implementation = Creer<TServiceMetaMatiereListeEssai>();
  services.Ajouter<IServiceMetaMatiere>(implementation);
  TUtilitaireHttpListePeriodesNotation::ObtenirServiceMetaMatiere(*FBase, service);
  ASSERT_TRUE(service);
  uint32_t numero = 0;
  service->ChercherOuCreerNonDesignee(numero);
  // A result of 1 together with one counted call shows that the service obtained is the very
  // object that was added, not another instance.
  EXPECT_EQ(numero, 1u);
  EXPECT_EQ(implementation->Appels, 1u);
}

}  // namespace
}  // namespace calvane
