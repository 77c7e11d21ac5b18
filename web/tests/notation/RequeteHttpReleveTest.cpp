// The transcript, through the server's registry: what the mobile spaces and a whole-year
// context show, today's limit of a pupil's averages and the period kinds a teacher may ask.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// One request of the transcript and the elements its answer holds or lacks.
struct CasReleve {
  // Printed at the head of a failure message, since one loop runs several cases through the same
  // checks.
  const char* Nom;
  TypeGenreEspace Espace;
  uint32_t Periode;
  // Sent as the G attribute of the Periode node. The cases pair 2 with a term and 1 with the whole
  // year, so it must be changed together with Periode.
  int Genre;
  // Paths are relative to the node handed to VerifierNoeuds: a service's line in one test, the
  // general line in another. An element named in neither list is left unchecked.
  std::vector<const char*> Presents, Absents;
};

// The checks are EXPECT, so one wrong element does not hide the next. Callers assert first that
// ANoeud exists; on an empty node the absent list would prove nothing.
void VerifierNoeuds(const CasReleve& ACas, const TNoeudXml& ANoeud) {
  for (const char* present : ACas.Presents)
    EXPECT_TRUE(ANoeud.SelectionnerNoeud(present)) << ACas.Nom << " " << present;
  for (const char* absent : ACas.Absents)
    EXPECT_FALSE(ANoeud.SelectionnerNoeud(absent)) << ACas.Nom << " " << absent;
}

// Martin of 3A has 10 and 14 in maths in the first term, the 14 published on 20 December;
// 3A's transcript template shows everything it can. Today is 9 December 2025.
class RequeteHttpReleveTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Runs before each test, after the base class and the members are built: the registry already
  // exists when these rows are written, and the requests come later still.
  RequeteHttpReleveTest() {
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    // Published eleven days after the clock's day, this grade separates the readers: a teacher's
    // average is (10 + 14) / 2 = 12, a pupil's stays at 10.
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3),
                            .Principale = T(kIndiceTrimestre1),
                            .Publication = EncoderDate(2025, 12, 20)}),
         FEleve3A, N(14));
    // The three terms have consecutive indices from kIndiceTrimestre1, so the offset alone picks
    // the period.
    for (const int32_t terme : {0, 1, 2}) {
      ReglagesClasse(F3A, T(kIndiceTrimestre1 + terme), N(1));
      // Maths is graded in each term, which keeps its line for the year.
      TypeRelationPeriodeNotationService note =
          Table<TXiRelationPeriodeNotationService>().NouvelArticle();
      note.NumeroService = FServiceT;
      note.NumeroPeriodeNotation = T(kIndiceTrimestre1 + terme);
      note.PeriodeActive = true;
      Table<TXiRelationPeriodeNotationService>().Creer(note);
    }
    // The template is created before the class is changed, because the class stores the number
    // that Creer returns.
    TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().NouvelArticle();
    maquette.Libelle = "Complet";
    // With these switches on, an element that a test finds absent is withheld by the space or the
    // context, not by the template.
    maquette.AfficherMoyenneDevoirs = maquette.AfficherMoyenneClasse = true;
    maquette.AfficheMoyennesInfEtSup = maquette.AfficheMoyennesAnneeEtPeriode = true;
    maquette.AfficherAppreciations = maquette.AfficherMoyenneGenerale = true;
    maquette.AppliquerOrdreMatiereBulletin = true;
    // The whole row is read, changed in one field and written back, so the class keeps its other
    // values.
    TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
    classe.NumeroMaquetteReleve = Table<TXiMaquetteReleve>().Creer(maquette);
    Table<TXiClasse>().Modifier(F3A, classe);
  }

  // Plays one complete request: a new session, the signed data with the XML order, the call, then
  // the parsed answer. It returns the root element, or an empty node when the answer has no xml.
  // FDocument is replaced whenever an answer is parsed, so failure messages print the latest one.
  TNoeudXml Releve(TypeGenreEspace AEspace, uint32_t APeriode, int AGenre = 2) {
    // Whatever space is not the teacher's signs in as Martin, so Espace_Eleve and Mobile_Eleve ask
    // for the same pupil with the same identity.
    const bool professeur = AEspace == Espace_Professeur;
    auto session =
        FRegistre.SessionWeb(AEspace, professeur ? FTitulaire : FEleve3A, {O::Onglet_Releve});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Releve);
    donnees["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(FEleve3A) +
                     "\" G=\"4\"/><Periode N=\"" + std::to_string(APeriode) + "\" G=\"" +
                     std::to_string(AGenre) + "\"/></PageReleve>";
    const auto appel = FRegistre.AppelWeb(*session, "PageReleve", std::move(donnees));
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. It
    // also means that a test expecting a refusal still requires a reply without error.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    // The empty node converts to false, which callers test before they read anything from it.
    if (!xml) return {};
    // The document is kept in a member so that it outlives this call, for the nodes the caller
    // goes on reading and for its messages.
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }
  // Finds the maths line by the service's number, not by its position, so other services in the
  // list do not disturb the tests.
  TNoeudXml Maths(const TNoeudXml& AReponse) {
    return AReponse.SelectionnerNoeud("ListeServices/Service[@N='" + std::to_string(FServiceT) +
                                      "']");
  }

  // Must stay declared before FRegistre, whose initializer takes it: members are built in
  // declaration order and destroyed in the reverse one.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TDocumentXml FDocument;
};

// The data are the same for the three cases; the space and the period alone change what the line
// holds. A term gives the pupil's average to a teacher but not to the mobile space, and the whole
// year swaps it for the annual and period averages.
TEST_F(RequeteHttpReleveTest, WhatEachSpaceAndContextShowsOnALine) {
  const CasReleve cas[] = {
      {"teacher, term",
       Espace_Professeur,
       T(kIndiceTrimestre1),
       2,
       {"MoyenneEleve", "MoyenneClasse", "MoyenneInf", "MoyenneSup", "Appreciation", "Devoir"},
       {"MoyenneAnnuelle", "MoyennePeriode"}},
      {"mobile pupil, term",
       Mobile_Eleve,
       T(kIndiceTrimestre1),
       2,
       {"MoyenneClasse", "Devoir"},
       {"MoyenneEleve", "MoyenneInf", "MoyenneSup", "Appreciation", "MoyenneAnnuelle",
        "MoyennePeriode"}},
      {"teacher, whole year",
       Espace_Professeur,
       T(kIndiceAnnuelle),
       1,
       {"MoyenneAnnuelle", "MoyennePeriode"},
       {"MoyenneEleve", "MoyenneInf", "MoyenneSup"}},
  };
  // The fatal assertion ends the test at the first case without a maths line, whereas wrong
  // elements inside a line let the following cases run.
  for (const CasReleve& c : cas) {
    const TNoeudXml maths = Maths(Releve(c.Espace, c.Periode, c.Genre));
    ASSERT_TRUE(maths) << c.Nom << FDocument.EnTexte();
    VerifierNoeuds(c, maths);
  }
}

// The general line carries the pupil's general average under the pupil's switch and the class's,
// never the year's or the periods' ones that a whole-year context puts on the lines.
TEST_F(RequeteHttpReleveTest, TheGeneralLineCarriesOnlyThePupilsAndTheClasssAverages) {
  // Same requests as for the service lines, with different expectations: in the whole-year case
  // the class's average stays here, while MoyenneAnnuelle and MoyennePeriode, present on the maths
  // line, must not appear.
  const CasReleve cas[] = {
      {"teacher, term",
       Espace_Professeur,
       T(kIndiceTrimestre1),
       2,
       {"MoyenneEleve", "MoyenneClasse"},
       {"MoyenneAnnuelle", "MoyennePeriode", "ClassementEleve", "Evolution"}},
      {"mobile pupil, term",
       Mobile_Eleve,
       T(kIndiceTrimestre1),
       2,
       {"MoyenneClasse"},
       {"MoyenneEleve", "MoyenneAnnuelle", "MoyennePeriode"}},
      {"teacher, whole year",
       Espace_Professeur,
       T(kIndiceAnnuelle),
       1,
       {"MoyenneClasse"},
       {"MoyenneEleve", "MoyenneAnnuelle", "MoyennePeriode", "ClassementEleve", "Evolution"}},
  };
  for (const CasReleve& c : cas) {
    // General hangs directly under the root, beside the list of services, so Maths cannot be used
    // to reach it.
    const TNoeudXml general = Releve(c.Espace, c.Periode, c.Genre).SelectionnerNoeud("General");
    ASSERT_TRUE(general) << c.Nom << FDocument.EnTexte();
    VerifierNoeuds(c, general);
  }
}

// The transcript's template shows the absences and the unjustified ones: Martin missed a
// morning with an acceptable reason and one without in the term, which his class closes at the
// end of November; the footer comes after the lines. With the switches off, no footer.
TEST_F(RequeteHttpReleveTest, TheFooterShowsWhatTheTranscriptsTemplateShows) {
  // Reads the template again at each call and writes it back, so the two absence switches change
  // together and those set by the fixture survive.
  auto maquette = [&](bool AAvec) {
    const uint32_t numero = Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve;
    TypeMaquetteReleve ligne = Table<TXiMaquetteReleve>().Donnees(numero);
    ligne.AfficherAbsence = ligne.AfficherAbsenceInjustifiees = AAvec;
    Table<TXiMaquetteReleve>().Modifier(numero, ligne);
  };
  // The rows are written through the base class's Creer, with keys given by hand: 1 for 29
  // September, 2 for 30 September.
  uint32_t ident = 0;
  for (const auto& [jour, recevable] :
       {std::pair{EncoderDate(2025, 9, 29), true}, std::pair{EncoderDate(2025, 9, 30), false}}) {
    TypeAbsenceEleve ligne;
    ligne.Ident = ++ident;
    ligne.NumeroEleve = FEleve3A;
    // Start and end are the same place, the first of the day, so each absence covers a single
    // place.
    ligne.PlaceDebut = ligne.PlaceFin =
        static_cast<uint32_t>(FBase->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(jour));
    ligne.DemiJourneesBulletin = 100;
    // The sole difference between the two rows apart from the day: true on the 29th, false on the
    // 30th. That is what makes the expected counts 2 and 1.
    ligne.MotifRecevable = recevable;
    Table<TXiAbsenceEleve>().TCustomXi::Creer(&ligne);
  }
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  // The first term's settings row for 3A is looked up and modified rather than created again,
  // which keeps the values ReglagesClasse gave it.
  const uint32_t relation = relations.ChercherParClasseEtPeriode(F3A, T(kIndiceTrimestre1));
  TypeRelationPeriodeNotationClasse reglage = relations.Donnees(relation);
  // Both absences, at the end of September, fall before this closing date, so neither is cut off
  // by it.
  reglage.DateClotureVS = EncoderDate(2025, 11, 30);
  relations.Modifier(relation, reglage);
  maquette(true);
  const TNoeudXml releve = Releve(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(releve);
  const TNoeudXml pied = releve.SelectionnerNoeud("ListeAbsences");
  ASSERT_TRUE(pied) << FDocument.EnTexte();
  // Both rows count here, the acceptable one included; the next figure keeps just the one whose
  // reason is not acceptable.
  EXPECT_EQ(pied.SelectionnerNoeud("NombreAbsences").Texte(), "2") << FDocument.EnTexte();
  EXPECT_EQ(pied.SelectionnerNoeud("NombreAbsencesInjustifiees").Texte(), "1");
  // The test neither records a lateness nor switches its display on, so the footer must not carry
  // an empty count.
  EXPECT_FALSE(pied.SelectionnerNoeud("NombreRetards"));
  // The following-sibling axis matches if the footer has the same parent as ListeServices and
  // comes after it, so this checks order as well as presence.
  EXPECT_TRUE(releve.SelectionnerNoeud("ListeServices/following-sibling::ListeAbsences"))
      << FDocument.EnTexte();
  // The absences stay in the base; with nothing but the switches changed, the footer's
  // disappearance can come from the template alone.
  maquette(false);
  const TNoeudXml sansPied = Releve(Espace_Eleve, T(kIndiceTrimestre1));
  ASSERT_TRUE(sansPied);
  EXPECT_FALSE(sansPied.SelectionnerNoeud("ListeAbsences")) << FDocument.EnTexte();
}

// The same term is asked twice over the same grades, once as Martin and once as his teacher, so
// the difference comes from the reader.
TEST_F(RequeteHttpReleveTest, APupilsTranscriptStopsAtTodayATeachersDoesNot) {
  const TNoeudXml eleve = Maths(Releve(Espace_Eleve, T(kIndiceTrimestre1)));
  ASSERT_TRUE(eleve) << FDocument.EnTexte();
  EXPECT_EQ(eleve.SelectionnerNoeud("MoyenneEleve").Texte(), "10,00");
  // The assessment not yet published is left out of the list altogether, not shown without its
  // grade.
  EXPECT_EQ(eleve.SelectionnerNoeuds("Devoir").size(), 1u);
  const TNoeudXml professeur = Maths(Releve(Espace_Professeur, T(kIndiceTrimestre1)));
  ASSERT_TRUE(professeur) << FDocument.EnTexte();
  // Both grades count for the teacher: (10 + 14) / 2 = 12. The decimal separator is a comma in
  // this answer.
  EXPECT_EQ(professeur.SelectionnerNoeud("MoyenneEleve").Texte(), "12,00");
  const std::vector<TNoeudXml> devoirs = professeur.SelectionnerNoeuds("Devoir");
  ASSERT_EQ(devoirs.size(), 2u) << FDocument.EnTexte();
  // The second line is November's: its grade is shown to the teacher although its publication day
  // has not come.
  EXPECT_EQ(devoirs[1].SelectionnerNoeud("Note").Texte(), "14,00");
}

// Martin's 8 of a November quiz is masked as absent; the quiz's run and its correction file
// come with it; his other grades carry neither mask nor run.
TEST_F(RequeteHttpReleveTest, AnAssessmentShowsItsMaskItsQuizRunAndItsCorrection) {
  // A third assessment beside the fixture's two, without a publication date of its own here, so
  // Martin can see it on the clock's day.
  const uint32_t quiz =
      Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 17), .Principale = T(kIndiceTrimestre1)});
  const uint32_t note = Note(quiz, FEleve3A, N(8));
  // The mask is attached to the grade's number, not to the assessment's, which is why the result
  // of Note is kept.
  Table<TXiMasqueNote>().Creer(TypeMasqueNote{0, note, KNoteAbsent});
  TypeDevoir corrige = Table<TXiDevoir>().Donnees(quiz);
  corrige.LibelleCorrige = "Corrigé du quiz";
  corrige.NumeroFichierExterneCorrige = 1;
  // The qualified call runs the base class's Modifier instead of the table's own. The external
  // file number 1 written above matches no file created by this test.
  Table<TXiDevoir>().TCustomXi::Modifier(quiz, &corrige);
  TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
  qcm.Libelle = "Les fractions";
  qcm.NombreQuestionsTotal = qcm.NombreQuestionsSoumises = 1;
  // The quiz's owner and content are not under test: written without its checks.
  qcm.Ident = Table<TXiQCM>().NouvelIdent();
  TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
  // The quiz is stored first because its run needs the number; the run then links that quiz to the
  // assessment.
  execution.NumeroQCM = Table<TXiQCM>().TCustomXi::Creer(&qcm);
  execution.NumeroDevoir = quiz;
  execution.NombreQuestionsSoumises = 1;
  Table<TXiExecutionQCM>().Creer(execution);
  const TNoeudXml maths = Maths(Releve(Espace_Eleve, T(kIndiceTrimestre1)));
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  // Selected by number, since the line holds another assessment and its position is not what is
  // tested here.
  const TNoeudXml devoir = maths.SelectionnerNoeud("Devoir[@N='" + std::to_string(quiz) + "']");
  ASSERT_TRUE(devoir) << FDocument.EnTexte();
  // The mask does not erase the grade: Note still gives 8,00, while NoteAffichee carries the text
  // to show.
  EXPECT_EQ(devoir.SelectionnerNoeud("Note").Texte(), "8,00");
  EXPECT_EQ(devoir.SelectionnerNoeud("NoteAffichee").Texte(), "Abs*") << FDocument.EnTexte();
  EXPECT_EQ(devoir.SelectionnerNoeud("Masque").Texte(), "Abs");
  EXPECT_EQ(devoir.SelectionnerNoeud("LibelleCorrige").Texte(), "Corrigé du quiz");
  const TNoeudXml run = devoir.SelectionnerNoeud("ExcecutionQCM");
  ASSERT_TRUE(run) << FDocument.EnTexte();
  // The run is JSON text inside an XML element. The parser throws on malformed text, which also
  // fails the test; the check then requires an object.
  EXPECT_TRUE(boost::json::parse(run.Texte()).is_object()) << run.Texte();
  const std::vector<TNoeudXml> devoirs = maths.SelectionnerNoeuds("Devoir");
  // Three assessments exist, but the one published on 20 December is hidden from the pupil.
  // October's remains at index 0, the quiz at index 1.
  ASSERT_EQ(devoirs.size(), 2u);
  for (const char* absent : {"NoteAffichee", "Masque", "ExcecutionQCM", "LibelleCorrige"})
    EXPECT_FALSE(devoirs[0].SelectionnerNoeud(absent)) << absent;
}

// The assessments carry their rank by date, whatever the order they were made in: the one of
// September, made last, comes before October's and November's.
TEST_F(RequeteHttpReleveTest, EachAssessmentCarriesItsRankByDate) {
  // Made after the two of the constructor, so its number and its date give opposite orders: a rank
  // taken from creation would put it last.
  const uint32_t septembre =
      Devoir(FServiceT, {.Date = EncoderDate(2025, 9, 15), .Principale = T(kIndiceTrimestre1)});
  Note(septembre, FEleve3A, N(11));
  const TNoeudXml maths = Maths(Releve(Espace_Professeur, T(kIndiceTrimestre1)));
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  // Keyed by date, the map is walked in chronological order whatever the order of the XML. The
  // three dates must differ, or one entry would overwrite another and the size check would fail.
  std::map<TDateTime, int> rangs;
  for (const TNoeudXml& devoir : maths.SelectionnerNoeuds("Devoir")) {
    ASSERT_TRUE(devoir.AttributPresent("P")) << FDocument.EnTexte();
    // N holds the assessment's number, with which its date is read back from the table rather than
    // from the answer.
    const uint32_t numero = static_cast<uint32_t>(std::stoul(devoir.Attribut("N")));
    rangs[Table<TXiDevoir>().Donnees(numero).DateDevoir] = std::stoi(devoir.Attribut("P"));
  }
  ASSERT_EQ(rangs.size(), 3u) << FDocument.EnTexte();
  // Starting at -1 accepts a first rank of 0. The comparison is strict, so equal ranks fail, but
  // ranks need not be consecutive.
  int precedent = -1;
  for (const auto& [date, rang] : rangs) {
    EXPECT_GT(rang, precedent) << FDocument.EnTexte();
    precedent = rang;
  }
}

TEST_F(RequeteHttpReleveTest, OnlyATeacherMayAskAllAssessmentsOrTheYear) {
  // Both kinds go with the annual period, so the pupil and the teacher send the same order and
  // differ by their space.
  for (const int genre : {0, 1}) {
    const TNoeudXml eleve = Releve(Espace_Eleve, T(kIndiceAnnuelle), genre);
    // Two forms of refusal are accepted: no xml in the reply, or a root without children. The
    // first comes back from Releve as an empty node.
    EXPECT_TRUE(!eleve || !eleve.PremierFils()) << genre << FDocument.EnTexte();
    EXPECT_TRUE(Maths(Releve(Espace_Professeur, T(kIndiceAnnuelle), genre))) << genre;
  }
}

// The transcript's general appraisal is entered by a principal teacher of the class who holds
// the right to enter general appraisals.
TEST_F(RequeteHttpReleveTest, TheGeneralAppraisalNeedsAPrincipalTeacherWithTheRight) {
  TypeMaquetteReleve maquette =
      Table<TXiMaquetteReleve>().Donnees(Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve);
  // Added to the fixture's switches for this test alone, before the first request, so that it
  // holds in the three passes.
  maquette.AfficherAppreciationPiedDeReleve = true;
  Table<TXiMaquetteReleve>().Modifier(Table<TXiClasse>().Donnees(F3A).NumeroMaquetteReleve,
                                      maquette);
  struct TCas {
    bool Principal;
    bool Droit;
  };
  // Each condition is first tried without the other, then both together: only the last pass
  // expects true.
  for (const TCas& cas : {TCas{false, true}, TCas{true, false}, TCas{true, true}}) {
    const bool principal = cas.Principal, droit = cas.Droit;
    SCOPED_TRACE(std::string(principal ? "principal" : "not principal") +
                 (droit ? ", with the right" : ", without the right"));
    auto& principaux = Table<TXiRelationClassePP>();
    // Clears the links of the class at the start of each pass, so the principal teacher added by
    // one pass does not carry over to the next.
    for (const uint32_t lien : principaux.RelationsDeClasse(F3A)) principaux.Supprimer(lien);
    if (principal) principaux.Creer(TypeRelationClassePP{0, F3A, FTitulaire});
    // Set before the request, and Releve opens a new session at each call, so no pass reuses the
    // session of the one before.
    DroitsWebDe(FTitulaire, [&](TypeAutorisationModeEnseignant& AWeb) {
      AWeb.AutProfPrincipal.SaisieAppGenerale = droit;
    });
    const TNoeudXml releve = Releve(Espace_Professeur, T(kIndiceTrimestre1));
    const std::string attendu = principal && droit ? "true" : "false";
    EXPECT_EQ(releve.SelectionnerNoeud("ListeAppreciations/Editable").Texte(), attendu)
        << FDocument.EnTexte();
    // The flag appears at two levels, on the list and on the general appraisal itself, and the two
    // must agree.
    EXPECT_EQ(releve.SelectionnerNoeud("ListeAppreciations/AppreciationGenerale/Editable").Texte(),
              attendu);
  }
}

}  // namespace
}  // namespace calvane
