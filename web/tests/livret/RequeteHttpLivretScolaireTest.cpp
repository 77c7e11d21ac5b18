// The booklet requests through the server's registry: the evaluation levels, the publication
// of the pupil's booklet to families, who may read which view, the booklet's heading, the
// appreciations view and the class's results.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/livret/MrvRequeteHttpLivretScolaire.h"
#include "web/livret/TableAffCvlAppreciationLivretScolaire.h"
#include "web/livret/TableAffCvlCompetenceLivretScolaire.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Martin of 3A (trimestrial) has 10 and 14 in maths in the first term; his parent Paul; Léon
// is another family's parent. Today is 9 December 2025.
class RequeteHttpLivretScolaireTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Runs after the member initialisers, so FRegistre is already built over *FBase when these rows
  // are written. What is added here is the common ground of the tests: marks, term settings, and
  // one parent linked to Martin. Each test then changes only what it studies.
  RequeteHttpLivretScolaireTest() {
    // The two marks average (10 + 14) / 2 = 12. That figure stands behind the "12,00" cells, the
    // N(12) of the class and the 100.0 shares expected further down, so changing either mark moves
    // all of them.
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(14));
    // Each term of 3A gets its class settings, and the row's number is kept at the term's index: 0
    // for the first term, 2 for the last. Publication and the template test use these numbers to
    // change a single term.
    for (const int32_t terme : {0, 1, 2}) {
      FRelations[terme] = ReglagesClasse(F3A, T(kIndiceTrimestre1 + terme), N(1));
      // Maths is graded in the three terms.
      Reglages(FServiceT, T(kIndiceTrimestre1 + terme), true);
    }
    // The registry's stand-in links parent 20 to pupils 1 and 2; the base links Paul to Martin
    // alone.
    while (FPaul < 20) FPaul = Responsable("PETIT" + std::to_string(FPaul));
    // The loop above ends on the first parent whose number is at least 20, which relies on Creer
    // handing out growing numbers. Only that last parent receives a link to Martin here; the ones
    // created on the way serve to push the number up.
    TypeRelationEleveResponsable relation = Table<TXiRelationEleveResponsable>().NouvelArticle();
    relation.NumeroEleve = FEleve3A;
    relation.NumeroResponsable = FPaul;
    relation.AccesEspaceParents = true;
    Table<TXiRelationEleveResponsable>().Creer(relation);
  }

  // Returns the number given by Creer, which the constructor's loop compares with 20. Both account
  // fields point to the base's FCompte, so the parents made here share one account.
  uint32_t Responsable(const std::string& ANom) {
    TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
    responsable.Nom = ANom;
    responsable.NumeroAuthentifiant = FCompte;
    responsable.NumeroAuthentifiantENT = FCompte;
    return Table<TXiResponsable>().Creer(responsable);
  }
  // The report card of the closing term published (or not) from the date.
  void Publication(bool APublie, TDateTime ADate) {
    // The row is read, changed and written back whole, so the term's other settings survive. Both
    // publication fields are overwritten at each call, which lets one test go through several
    // states in turn. Only the third term's row is touched.
    TypeRelationPeriodeNotationClasse ligne =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(FRelations[2]);
    ligne.BulletinPublie = APublie;
    ligne.DatePublicationBulletin = ADate;
    Table<TXiRelationPeriodeNotationClasse>().Modifier(FRelations[2], ligne);
  }
  // Martin's course of study, with one booklet teaching or none.
  void Filiere(TypeOrigineCreationFiliere AOrigine, const char* ALibelle, bool AAvecEnseignement) {
    // Creates the course, then attaches it to Martin alone; pupils added by a test are not given
    // it here. A test that uses FMetaMatiere or FEnseignement must call this first with
    // AAvecEnseignement true, since both stay 0 otherwise.
    TypeFiliere filiere = Table<TXiFiliere>().NouvelArticle();
    filiere.OrigineCreation = AOrigine;
    filiere.LibelleCourt = ALibelle;
    const uint32_t numero = Table<TXiFiliere>().Creer(filiere);
    TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
    eleve.NumeroFiliere = numero;
    Table<TXiEleve>().Modifier(FEleve3A, eleve);
    if (!AAvecEnseignement) return;
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = "MATHEMATIQUES";
    FMetaMatiere = Table<TXiMetaMatiere>().Creer(meta);
    // The teaching joins the new course to the new discipline under EnsCommun. Its number is kept
    // because the items of the booklet refer to it through NumeroEnseignementLivretScolaire.
    FEnseignement = Table<TXiEnseignementLivretScolaire>().Creer(
        TypeEnseignementLivretScolaire{0, numero, FMetaMatiere, EnsCommun, 1});
  }

  // Describes one booklet request, with defaults that suit a teacher reading a class. Zero in
  // Service or MetaMatiere means that the matching XML element is left out, whereas a zero pupil
  // or class number is still written.
  struct TAppel {
    TypeGenreEspace Espace = Espace_Professeur;
    uint32_t Utilisateur = 0;
    int Vue = 0;
    uint32_t Eleve = 0;
    // The class's genre in the teacher's space: 1 class, 2 group.
    int GenreClasse = 1;
    uint32_t Classe = 0;
    uint32_t Service = 0;
    bool AvecDonneesClasse = true;
    uint32_t MetaMatiere = 0;
  };
  // Opens a session, signs the envelope, writes the XML parameters and returns the data of the
  // answer. A new session is opened at each call, so one test can change user, space or view
  // between calls and still share the same base.
  boost::json::object Livret(const TAppel& AAppel) {
    auto session =
        FRegistre.SessionWeb(AAppel.Espace, AAppel.Utilisateur, {O::Onglet_LivretScolaire});
    boost::json::object membre;
    // Only the parents' space names the pupil in the signed part of the request, in addition to
    // the XML. Elsewhere the member stays an empty object, the pupil's own space included.
    if (AAppel.Espace == Espace_Parent) membre = {{"N", std::to_string(AAppel.Eleve)}, {"G", 4}};
    boost::json::object donnees =
        TRegistreWebEssai::SigneeWeb(O::Onglet_LivretScolaire, {}, std::move(membre));
    // The view, the pupil and the class are written whatever their values. For DuProfesseur(1) the
    // text starts with GenreAffichage 1, then Martin's number, then 3A with genre 1.
    std::string xml = "<LivretScolaire><GenreAffichage>" + std::to_string(AAppel.Vue) +
                      "</GenreAffichage><Eleve N=\"" + std::to_string(AAppel.Eleve) +
                      "\" G=\"4\"/><Classe N=\"" + std::to_string(AAppel.Classe) + "\" G=\"" +
                      std::to_string(AAppel.GenreClasse) + "\"/>";
    if (AAppel.Service != 0) xml += "<Service N=\"" + std::to_string(AAppel.Service) + "\"/>";
    // The discipline carries its own nested Service element besides the one at the top level, and
    // its TypeEnseignement is fixed at 0. A test of another type of teaching could not go through
    // this helper as it stands.
    if (AAppel.MetaMatiere != 0)
      xml += "<Discipline N=\"" + std::to_string(AAppel.MetaMatiere) +
             "\"><TypeEnseignement>0</TypeEnseignement><Service N=\"" +
             std::to_string(AAppel.Service) + "\"/></Discipline>";
    xml += std::string("<AvecDonneesClasse>") + (AAppel.AvecDonneesClasse ? "true" : "false") +
           "</AvecDonneesClasse></LivretScolaire>";
    // The XML has to be stored before the next statement, which moves donnees into the call; the
    // object must not be used after that.
    donnees["xml"] = xml;
    const auto appel = FRegistre.AppelWeb(*session, "LivretScolaire", std::move(donnees));
    // EXPECT is used because googletest's ASSERT macros return without a value and so do not
    // compile in a function that returns one. After a failure the helper goes on and reads the
    // data, so the calling test may report further failures.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees();
  }
  // Leaves the view at 0 and the service at 0, so the request has no Service element. Tests of
  // refused access start from this valid request and change one thing at a time, or the pupil
  // together with his class.
  TAppel DuParent() const {
    return {.Espace = Espace_Parent, .Utilisateur = FPaul, .Eleve = FEleve3A, .Classe = F3A};
  }
  // The space comes from TAppel's default, the teacher's. AVue selects 0 for the booklet, 1 for
  // the appreciations or 2 for the competences; the competences tests that need a discipline add
  // MetaMatiere themselves.
  TAppel DuProfesseur(int AVue = 0) const {
    return {.Utilisateur = FTitulaire,
            .Vue = AVue,
            .Eleve = FEleve3A,
            .Classe = F3A,
            .Service = FServiceT};
  }

  // Must stay declared before FRegistre, whose initialiser takes it: members are constructed in
  // the order of their declaration, and destroyed in the reverse order.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  // Row numbers of 3A's class settings, one for each term, indexed from 0.
  uint32_t FRelations[3] = {};
  uint32_t FPaul = 0;
  uint32_t FMetaMatiere = 0;
  uint32_t FEnseignement = 0;
};

TEST_F(RequeteHttpLivretScolaireTest, TheEvaluationLevelsAreTheSameForEveryTeacher) {
  // Calls the registry directly because the Livret helper always sends the "LivretScolaire"
  // request, and this one has another name and takes no XML.
  auto session = FRegistre.SessionWeb(Espace_Professeur, FTitulaire, {O::Onglet_LivretScolaire});
  const auto appel = FRegistre.AppelWeb(*session, "ListeCompetencesLivretScolaire",
                                        TRegistreWebEssai::SigneeWeb(O::Onglet_LivretScolaire));
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  ASSERT_TRUE(donnees.contains("Donnees")) << boost::json::serialize(donnees);
  // The value under "V" is itself JSON text held in a string, so it is parsed a second time before
  // the two lists can be read.
  const boost::json::object niveaux =
      boost::json::parse(donnees.at("Donnees").at("V").as_string()).as_object();
  const boost::json::array& communs = niveaux.at("listeEvaluationsLS").as_array();
  const boost::json::array& langues = niveaux.at("listeEvaluationsLSLV").as_array();
  // Both counts include the "Aucune" entry at index 0: the common scale has four real levels and
  // the language scale six.
  ASSERT_EQ(communs.size(), 5u);
  ASSERT_EQ(langues.size(), 7u);
  for (const boost::json::array* liste : {&communs, &langues}) {
    // A level's G must equal its position in the list. The evaluations stored by other tests rely
    // on the same numbering: level 3 comes back there with G 3 and abbreviation "3".
    for (size_t niveau = 0; niveau < liste->size(); ++niveau)
      EXPECT_EQ((*liste)[niveau].at("G").as_int64(), static_cast<int64_t>(niveau));
    EXPECT_EQ((*liste)[0].at("L").as_string(), "Aucune");
    EXPECT_EQ((*liste)[0].at("abbreviation").as_string(), "");
  }
  EXPECT_EQ(communs[2].at("abbreviation").as_string(), "2");
  EXPECT_NE(langues[1].at("L").as_string(), "");
}

TEST_F(RequeteHttpLivretScolaireTest, FamiliesReadThePublishedBookletOnlyFromItsDate) {
  // 20 June 2026 lies after the fixture's today, 9 December 2025, so the booklet is marked as
  // published but not yet open. The whole object is compared, which proves that nothing but the
  // message is sent, with the date written as day, month and two-digit year.
  Publication(true, EncoderDate(2026, 6, 20));
  const boost::json::object avant = Livret(DuParent());
  EXPECT_EQ(
      avant,
      (boost::json::object{{"message", "Le livret scolaire sera publié à partir du 20/06/26."}}));
  Publication(false, 0);
  // With the flag off the answer is a different message, without a date: the flag is told apart
  // from a date still to come.
  EXPECT_EQ(
      Livret(DuParent()),
      (boost::json::object{{"message", "Le livret scolaire n'est pas publié pour cette classe"}}));
  // 1 December is already past on 9 December, so the same parent now receives the booklet itself
  // and no message.
  Publication(true, EncoderDate(2025, 12, 1));
  const boost::json::object publie = Livret(DuParent());
  EXPECT_FALSE(publie.contains("message"));
  EXPECT_TRUE(publie.contains("eleve"));
  EXPECT_TRUE(publie.contains("piedDePage"));
}

// A later request of the process, a report card among them, finds the grading context the
// booklet found, whichever view it answered.
TEST_F(RequeteHttpLivretScolaireTest, EveryViewLeavesTheGradingContextAsItFoundIt) {
  for (const int vue : {0, 1, 2}) {
    SCOPED_TRACE(vue);
    // The context is set to the second term before each view, a state that a request working
    // through several terms would visibly disturb if it did not put it back.
    Contexte(ParPeriode, T(kIndiceTrimestre1 + 1), Trimestrielle);
    TContexteNotation& contexte = TContexteNotation::Instance();
    // The values differ from one another and are not all zero, so a context merely reset to
    // defaults would fail the comparison as surely as one left modified.
    contexte.ChoixParNotationParGenre = {0, 3, 2, 1, 0};
    contexte.NumeroProfesseurCourant = 0;
    // Held as a value rather than a reference to the singleton, so it still shows the state before
    // the request once the request has run.
    const TContexteNotationSauve avant = contexte.Etat();
    // The answer is not used, but Livret still checks that the call raised no error. The request
    // comes from FTitulaire, so a teacher number left behind in the context would differ from the
    // 0 set above.
    Livret(DuProfesseur(vue));
    EXPECT_EQ(contexte.NumeroProfesseurCourant, 0u);
    EXPECT_EQ(contexte.NumeroPeriodeNotationCourante, avant.NumeroPeriodeNotationCourante);
    EXPECT_EQ(contexte.ChoixNotationCourant, avant.ChoixNotationCourant);
    EXPECT_EQ(contexte.GenreNotationCourant, avant.GenreNotationCourant);
    EXPECT_EQ(contexte.PeriodeNotationCalcul.NumeroPeriodeNotation,
              avant.PeriodeNotationCalcul.NumeroPeriodeNotation);
    EXPECT_EQ(contexte.PeriodeNotationCalcul.DateDebutNotation,
              avant.PeriodeNotationCalcul.DateDebutNotation);
    EXPECT_EQ(contexte.ChoixParNotationParGenre, (TypeChoixParNotationParGenre{0, 3, 2, 1, 0}));
  }
}

TEST_F(RequeteHttpLivretScolaireTest, TeachersReadTheBookletBeforeItIsPublished) {
  // Same state as the one that gives families the "n'est pas publié" message; the teacher gets the
  // booklet all the same. No course of study is set, hence the heading "sans filière".
  Publication(false, 0);
  const boost::json::object livret = Livret(DuProfesseur());
  EXPECT_FALSE(livret.contains("message"));
  EXPECT_EQ(livret.at("avecFiliere"), false);
  EXPECT_EQ(livret.at("eleve").at("libelleEnseignement").as_string(),
            "Livret scolaire partiel standard (sans filière)");
}

TEST_F(RequeteHttpLivretScolaireTest, OutsideTheTeachersSpaceOnlyTheOwnPupilsBookletAnswers) {
  Publication(true, EncoderDate(2025, 12, 1));
  ASSERT_EQ(FEleve3B, 2u);
  TAppel autreFamille = DuParent();
  autreFamille.Eleve = FEleve3B;
  autreFamille.Classe = F3B;
  EXPECT_TRUE(Livret(autreFamille).empty());
  // Martin is Paul's own child here and the booklet is published, so only the view differs from a
  // request that succeeds: view 1 is not answered to a parent.
  TAppel appreciations = DuParent();
  appreciations.Vue = 1;
  EXPECT_TRUE(Livret(appreciations).empty());
  // The pupil is right but the class is not his. The pair has to agree, otherwise nothing is
  // answered.
  TAppel autreClasse = DuParent();
  autreClasse.Classe = F3B;
  EXPECT_TRUE(Livret(autreClasse).empty());
  // The counterpart in the pupil's own space: user and pupil are the same number, and the booklet
  // comes back.
  TAppel lui{.Espace = Espace_Eleve, .Utilisateur = FEleve3A, .Eleve = FEleve3A, .Classe = F3A};
  EXPECT_TRUE(Livret(lui).contains("eleve"));
}

TEST_F(RequeteHttpLivretScolaireTest, TheHeadingNamesTheCourseOfStudyAndItsOfficialText) {
  Filiere(OCF_Pre_Lycee_TerS, "Terminale S", true);
  const boost::json::object livret = Livret(DuProfesseur());
  EXPECT_EQ(livret.at("avecFiliere"), true);
  // The heading joins the course's short name to the text tied to its origin. The three spaces
  // before the bracket belong to the expected string.
  EXPECT_EQ(livret.at("eleve").at("libelleEnseignement").as_string(),
            "Livret scolaire partiel Terminale S   (Bulletin Officiel n°15 du 10 Avril 2014)");
}

TEST_F(RequeteHttpLivretScolaireTest, ACourseOfStudyWithoutTeachingGivesTheStandardBooklet) {
  // The course exists and is attached to Martin, but it has no teaching. The booklet then behaves
  // as if there were no course, and avecFiliere is false.
  Filiere(OCF_Pre_Lycee_1ereST2S, "1ère ST2S", false);
  const boost::json::object livret = Livret(DuProfesseur());
  EXPECT_EQ(livret.at("avecFiliere"), false);
  const boost::json::array& lignes = livret.at("eleve").at("listeLivret").as_array();
  ASSERT_FALSE(lignes.empty()) << boost::json::serialize(livret);
  // Without a stream or a subject group there is no title line, so the first line is already a
  // discipline with its first term.
  EXPECT_EQ(lignes[0].at("titreDiscipline"), true);
  EXPECT_EQ(lignes[0].at("periode").at("L").as_string(), "Trim1");
  EXPECT_EQ(lignes[0].at("rangEleve").to_number<int64_t>(), 1);
  // The general average: the three terms and the year.
  const boost::json::array& moyenne = livret.at("eleve").at("listeMoyenne").as_array();
  ASSERT_EQ(moyenne.size(), 4u) << boost::json::serialize(livret);
  EXPECT_EQ(moyenne[0].at("L").as_string(), "Moyenne générale");
  // Averages are sent as text with a decimal comma and two digits, here 12 as "12,00". Comparing
  // with a number would not work.
  EXPECT_EQ(moyenne[0].at("moyEleve").at("V").as_string(), "12,00");
  EXPECT_EQ(moyenne[3].at("periode").at("L").as_string(), "Année");
  EXPECT_EQ(livret.at("classe").at("listeMoyenne").as_array().size(), 4u);
}

// Petit joins 3A on the first day of the second term: the general average counts him among the
// class's pupils from that term on, and over the year.
TEST_F(RequeteHttpLivretScolaireTest, TheGeneralAverageCountsThePupilsOfEachPeriod) {
  Filiere(OCF_Pre_Lycee_1ereST2S, "1ère ST2S", false);
  // His entry date is the start of the second term, so he must be missing from the first term's
  // count only. He receives no mark in this test, which shows that the count is of pupils present,
  // not of pupils with an average.
  MembreEntre(NouvelEleve("PETIT"), TypeGenreRessource::Classe, F3A, EncoderDate(2025, 12, 1),
              EncoderDate(2026, 7, 3));
  const boost::json::object livret = Livret(DuProfesseur());
  const boost::json::array& moyenne = livret.at("classe").at("listeMoyenne").as_array();
  ASSERT_EQ(moyenne.size(), 4u) << boost::json::serialize(livret);
  // A line without "rangTotal" is recorded as 0 instead of throwing, so a missing total appears in
  // the compared list. Expected are 1 for the first term, with Martin alone, then 2 for the
  // second, the third and the year.
  std::vector<int64_t> effectifs;
  for (const boost::json::value& ligne : moyenne)
    effectifs.push_back(
        ligne.as_object().contains("rangTotal") ? ligne.at("rangTotal").to_number<int64_t>() : 0);
  EXPECT_EQ(effectifs, (std::vector<int64_t>{1, 2, 2, 2})) << boost::json::serialize(moyenne);
}

TEST_F(RequeteHttpLivretScolaireTest, AClassOfSeveralRhythmsHasNoResultLine) {
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  // The genre Multiple gives the class no single rhythm on which to lay out result lines. The list
  // is still present in the answer but empty: at() would throw if the key were missing.
  classe.GenreNotation = Multiple;
  Table<TXiClasse>().Modifier(F3A, classe);
  const boost::json::object vue = Livret(DuProfesseur(1));
  EXPECT_TRUE(vue.at("service").at("listeMoyenne").as_array().empty())
      << boost::json::serialize(vue);
}

TEST_F(RequeteHttpLivretScolaireTest, TheAppreciationsViewTitlesItsPupilsAndGivesTheClassResults) {
  const boost::json::object vue = Livret(DuProfesseur(1));
  // The title counts the pupils and takes the singular for one; with no pupil at all it has no
  // number, as another test shows.
  EXPECT_EQ(vue.at("titre").as_string(), "1 Élève");
  const boost::json::array& lignes = vue.at("listeLivret").as_array();
  // Three terms and the year.
  ASSERT_EQ(lignes.size(), 4u) << boost::json::serialize(vue);
  EXPECT_EQ(lignes[0].at("nombreLignes").to_number<int64_t>(), 4);
  EXPECT_EQ(lignes[3].at("derniereligne"), true);
  // The name sits on the middle line of the pupil's four.
  EXPECT_EQ(lignes[1].at("L").as_string(), "MARTIN");
  EXPECT_FALSE(lignes[0].as_object().contains("L"));
  EXPECT_EQ(lignes[0].at("rangEleve").to_number<int64_t>(), 1);
  // The class's results have the same four lines as the pupil, three terms and the year, with the
  // caption on the second line as the pupil's name is.
  const boost::json::array& resultats = vue.at("service").at("listeMoyenne").as_array();
  ASSERT_EQ(resultats.size(), 4u);
  EXPECT_EQ(resultats[1].at("L").as_string(), "Résultats de la classe");
  // Martin's 12 is the class's only average of the first term.
  EXPECT_DOUBLE_EQ(resultats[0].at("sup12").as_double(), 100.0);
  // A share of zero is left out rather than sent as 0, so readers have to test for the key before
  // using it.
  EXPECT_FALSE(resultats[0].as_object().contains("inf8"));
}

// On a school grading on 10, Martin's 12 on 20 is an average of 6, the upper share's bound.
TEST_F(RequeteHttpLivretScolaireTest, TheClassSharesFollowTheSchoolsScale) {
  // The shares' bounds have to shrink with the scale: 12 becomes 12 × 10 / 20 = 6 and 8 becomes 4.
  // Martin's 6 reaches the upper bound and counts in sup12. With bounds left on 20, the same 6
  // would fall below 8 and appear in inf8.
  ParametresDeBase<TParametresNotation>(*FBase).SetBaremeServiceNotation(ComposerNote(10, 0));
  const boost::json::object vue = Livret(DuProfesseur(1));
  const boost::json::array& resultats = vue.at("service").at("listeMoyenne").as_array();
  ASSERT_EQ(resultats.size(), 4u) << boost::json::serialize(vue);
  EXPECT_FALSE(resultats[0].as_object().contains("inf8")) << boost::json::serialize(vue);
  ASSERT_TRUE(resultats[0].as_object().contains("sup12"));
  EXPECT_DOUBLE_EQ(resultats[0].at("sup12").as_double(), 100.0);
}

// Abel joins 3A after Martin was entered: both views list the class's pupils by name.
TEST_F(RequeteHttpLivretScolaireTest, TheAppreciationsAndCompetencesViewsListThePupilsByName) {
  // Created after Martin, so a list in order of creation or of number would put MARTIN first. Only
  // a sort by name gives the expected order.
  const uint32_t abel = NouvelEleve("ABEL");
  Membre(abel, TypeGenreRessource::Classe, F3A);
  const boost::json::object vue = Livret(DuProfesseur(1));
  std::vector<std::string> noms;
  // A pupil's name is on one of his lines only, so keeping the lines that have "L" gives each
  // pupil once.
  for (const boost::json::value& ligne : vue.at("listeLivret").as_array())
    if (ligne.as_object().contains("L")) noms.emplace_back(ligne.at("L").as_string());
  EXPECT_EQ(noms, (std::vector<std::string>{"ABEL", "MARTIN"})) << boost::json::serialize(vue);
  Filiere(OCF_Pre_Lycee_TerS, "Terminale S", true);
  // The correspondences are also created with Martin first, which keeps the order of these rows
  // from producing the expected result by chance.
  for (uint32_t eleve : {FEleve3A, abel})
    Table<TXiCorrespondanceLivretScolaire>().Creer(
        TypeCorrespondanceLivretScolaire{0, FMetaMatiere, EnsCommun, FServiceT, eleve});
  TXiAffichageCompetenceLivret competences(*FBase, true, F3A, FServiceT, FMetaMatiere, EnsCommun);
  EXPECT_EQ(competences.Remplir(true), (std::vector<uint32_t>{abel, FEleve3A}));
}

TEST_F(RequeteHttpLivretScolaireTest, WithoutAnyPupilTheAppreciationsViewIsTitledPupil) {
  TAppel appel = DuProfesseur(1);
  // A number far above the known service, for which this test creates no row. No pupil can be
  // found for it, so the title falls back to the bare word.
  appel.Service = FServiceA + 1000;
  EXPECT_EQ(Livret(appel).at("titre").as_string(), "Élève");
}

TEST_F(RequeteHttpLivretScolaireTest, TheCompetencesViewWithoutBookletDataAnswersItsMessage) {
  // No course, item or correspondence has been created and no discipline is sent. The message
  // replaces the whole table, which the comparison of the full object confirms.
  EXPECT_EQ(
      Livret(DuProfesseur(2)),
      (boost::json::object{
          {"message", "Le livret scolaire de cette filière ne comporte aucune compétence."}}));
  // The group's booklet, read by the teacher of the group's service.
  TAppel groupe = DuProfesseur(2);
  // The group needs its four values changed together: its teacher, genre 2, the group's number in
  // the class field and the group's service.
  groupe.Utilisateur = FAutre;
  groupe.GenreClasse = 2;
  groupe.Classe = FGroupe;
  groupe.Service = FServiceGroupe;
  EXPECT_TRUE(Livret(groupe).contains("message"));
}

TEST_F(RequeteHttpLivretScolaireTest, TheCompetencesViewListsEachPupilsItemsWithHisLevel) {
  Filiere(OCF_Pre_Lycee_TerS, "Terminale S", true);
  auto& items = Table<TXiItemLivretScolaire>();
  TypeItemLivretScolaire item = items.NouvelArticle();
  item.NumeroEnseignementLivretScolaire = FEnseignement;
  item.RangAffichage = 1;
  item.Libelle = "Raisonner";
  const uint32_t raisonner = items.Creer(item);
  // Gives Martin level 3 on the item, which must come back as G 3 with the abbreviation "3". Item,
  // evaluation and correspondence are three separate rows, and the view brings them together for
  // the pupil.
  Table<TXiEvaluationLivretScolaire>().Creer(
      TypeEvaluationLivretScolaire{0, FEleve3A, raisonner, 3});
  // This row makes Martin appear: it ties him to the service and to the discipline. It must use
  // the same FMetaMatiere as the one sent in the request below.
  Table<TXiCorrespondanceLivretScolaire>().Creer(
      TypeCorrespondanceLivretScolaire{0, FMetaMatiere, EnsCommun, FServiceT, FEleve3A});
  TAppel appel = DuProfesseur(2);
  appel.MetaMatiere = FMetaMatiere;
  const boost::json::object vue = Livret(appel);
  // Here the kind of teaching is followed by the course's short name in brackets, unlike the title
  // line of the stream booklet, which holds the kind alone.
  EXPECT_EQ(vue.at("libelleEnseignement").as_string(),
            "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S (Terminale S)");
  EXPECT_EQ(vue.at("titre").as_string(), "1 Élève");
  const boost::json::array& lignes = vue.at("listeLivret").as_array();
  ASSERT_EQ(lignes.size(), 4u) << boost::json::serialize(vue);
  const boost::json::array& competences = lignes[0].at("listeCompetences").as_array();
  // Martin has a single item, and it is placed on his first line; the next line carries no list at
  // all rather than an empty one.
  ASSERT_EQ(competences.size(), 1u);
  EXPECT_EQ(competences[0].at("L").as_string(), "Raisonner");
  EXPECT_EQ(competences[0].at("evaluation").at("G").to_number<int64_t>(), 3);
  EXPECT_EQ(competences[0].at("evaluation").at("abbreviation").as_string(), "3");
  EXPECT_FALSE(lignes[1].as_object().contains("listeCompetences"));
  for (const boost::json::value& ligne : lignes) EXPECT_EQ(ligne.at("livretEditable"), true);
  EXPECT_EQ(vue.at("service").at("listeMoyenne").as_array().size(), 4u);
}

TEST_F(RequeteHttpLivretScolaireTest, TheStreamBookletStacksTheDisciplinesServiceLinesAndItems) {
  Filiere(OCF_Pre_Lycee_TerS, "Terminale S", true);
  TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
  item.NumeroEnseignementLivretScolaire = FEnseignement;
  item.RangAffichage = 1;
  item.Libelle = "Raisonner";
  const uint32_t raisonner = Table<TXiItemLivretScolaire>().Creer(item);
  // Level 2 here, to be found on the first maths line through itemLS.
  Table<TXiEvaluationLivretScolaire>().Creer(
      TypeEvaluationLivretScolaire{0, FEleve3A, raisonner, 2});
  Table<TXiCorrespondanceLivretScolaire>().Creer(
      TypeCorrespondanceLivretScolaire{0, FMetaMatiere, EnsCommun, FServiceT, FEleve3A});
  const boost::json::object livret = Livret(DuProfesseur());
  const boost::json::array& lignes = livret.at("eleve").at("listeLivret").as_array();
  // The kind's title, then maths: three terms and the year of its one service.
  ASSERT_EQ(lignes.size(), 5u) << boost::json::serialize(livret);
  EXPECT_EQ(lignes[0].at("L").as_string(),
            "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S");
  EXPECT_EQ(lignes[0].at("titreEnseignement"), true);
  EXPECT_EQ(lignes[1].at("L").as_string(), "MATHEMATIQUES");
  EXPECT_EQ(lignes[1].at("titreDiscipline"), true);
  EXPECT_EQ(lignes[2].at("titreService"), true);
  EXPECT_EQ(lignes[1].at("nombreLignes").to_number<int64_t>(), 4);
  EXPECT_EQ(lignes[1].at("itemLS").at("evaluation").at("G").to_number<int64_t>(), 2);
  EXPECT_FALSE(lignes[2].as_object().contains("itemLS"));
  EXPECT_EQ(lignes[1].at("periode").at("L").as_string(), "Trim1");
  EXPECT_EQ(lignes[4].at("periode").at("L").as_string(), "Année");
  EXPECT_EQ(lignes[4].at("derniereligne"), true);
  EXPECT_EQ(lignes[1].at("moyEleve").at("V").as_string(), "12,00");
  const boost::json::array& classe = livret.at("classe").at("listeLivret").as_array();
  // The class list runs parallel to the pupil's, title included, so the same index designates the
  // same line in both. Index 1 is therefore the first term of maths, where Martin's 12 gives 100
  // %.
  ASSERT_EQ(classe.size(), 5u);
  EXPECT_DOUBLE_EQ(classe[1].at("sup12").as_double(), 100.0);
  // The family reads the kind that holds the pupil's data, its numbering unchanged.
  Publication(true, EncoderDate(2025, 12, 1));
  const boost::json::object famille = Livret(DuParent());
  const boost::json::array& siennes = famille.at("eleve").at("listeLivret").as_array();
  ASSERT_EQ(siennes.size(), 5u) << boost::json::serialize(famille);
  EXPECT_EQ(siennes[4].at("G").to_number<int64_t>(), 5);
}

TEST_F(RequeteHttpLivretScolaireTest, AnotherTeacherWhoseRightsMaskAppreciationsReadsStars) {
  TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
  appreciation.NumeroEleve = FEleve3A;
  appreciation.NumeroClasse = F3A;
  appreciation.NumeroService = FServiceT;
  // The appraisal belongs to the first term, so it is expected on the first line of the only
  // service that has marks.
  appreciation.NumeroPeriodeNotation = T(kIndiceTrimestre1);
  appreciation.Rang = 1;
  appreciation.Intitule = "Bien";
  Table<TXiAppreciation>().Creer(appreciation);
  TypeAutorisationProfesseur profil = Table<TXiAutorisationProfesseur>().NouvelArticle();
  profil.Libelle = "Discret";
  // The masking right belongs to a profile, and a teacher gets it through his NumeroAutorisation.
  // A profile of its own is created so that only FAutre is affected and the form teacher keeps his
  // rights.
  profil.AutModeEnseignant.MasquerAppreciation = true;
  TypeProfesseur autre = Table<TXiProfesseur>().Donnees(FAutre);
  autre.NumeroAutorisation = Table<TXiAutorisationProfesseur>().Creer(profil);
  // The qualified name calls the base class's version directly, without virtual dispatch, and
  // passes the row by address. The other updates in these tests use the table's own Modifier with
  // the row itself.
  Table<TXiProfesseur>().TCustomXi::Modifier(FAutre, &autre);
  // Returns an owned string because the booklet it reads is destroyed when the lambda ends; a view
  // into it would be left dangling.
  const auto premiereAppreciation = [&](uint32_t AProfesseur) {
    TAppel appel = DuProfesseur();
    appel.Utilisateur = AProfesseur;
    const boost::json::object livret = Livret(appel);
    return std::string(
        livret.at("eleve").at("listeLivret").as_array().at(0).at("appr").as_string());
  };
  // The leading space comes with the text on a service's line. The masked text is replaced as a
  // whole, without that space.
  EXPECT_EQ(premiereAppreciation(FTitulaire), " Bien");
  EXPECT_EQ(premiereAppreciation(FAutre), "*****");
}

TEST_F(RequeteHttpLivretScolaireTest, ThreeServicesOfAYearlyClassShareTheRowsHeight) {
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  // A yearly class has a single period, so the number of services and items decides the height of
  // the block instead of the terms.
  classe.GenreNotation = Annuelle;
  Table<TXiClasse>().Modifier(F3A, classe);
  Filiere(OCF_Pre_Lycee_TerS, "Terminale S", true);
  for (int32_t rang = 1; rang <= 5; ++rang) {
    TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
    item.NumeroEnseignementLivretScolaire = FEnseignement;
    item.RangAffichage = rang;
    item.Libelle = "Item " + std::to_string(rang);
    Table<TXiItemLivretScolaire>().Creer(item);
  }
  // All three services point to the same discipline, so they share one block under one title
  // instead of having a block each.
  for (uint32_t service : {FServiceT, FServiceA, FServiceB})
    Table<TXiCorrespondanceLivretScolaire>().Creer(
        TypeCorrespondanceLivretScolaire{0, FMetaMatiere, EnsCommun, service, FEleve3A});
  const boost::json::object livret = Livret(DuProfesseur());
  const boost::json::array& lignes = livret.at("eleve").at("listeLivret").as_array();
  // The title, then max(2, 3 services of 2 lines, 5 items) = 6 lines.
  ASSERT_EQ(lignes.size(), 7u) << boost::json::serialize(livret);
  EXPECT_EQ(lignes[1].at("nombreLignes").to_number<int64_t>(), 2);
  EXPECT_EQ(lignes[6].at("derniereligne"), true);
  EXPECT_EQ(lignes[5].at("itemLS").at("L").as_string(), "Item 5");
}

TEST_F(RequeteHttpLivretScolaireTest, AViewThatIsNoSmallNumberAnswersNothing) {
  // The valid views are 0 to 2, so "3" and "-1" fall just outside on each side. "abc" is no number
  // at all, and "9999999999" exceeds the 32-bit range. The XML is written by hand because TAppel
  // holds the view as an int and could not carry such values.
  for (const char* vue : {"3", "-1", "abc", "9999999999", ""}) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FTitulaire, {O::Onglet_LivretScolaire});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_LivretScolaire);
    donnees["xml"] = std::string("<LivretScolaire><GenreAffichage>") + vue +
                     "</GenreAffichage><Classe N=\"" + std::to_string(F3A) +
                     "\" G=\"1\"/></LivretScolaire>";
    const auto appel = FRegistre.AppelWeb(*session, "LivretScolaire", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << vue;
    // An unusable view is not an error of the call: the request succeeds and its data are empty.
    EXPECT_TRUE(appel.Donnees().empty()) << vue << boost::json::serialize(appel.Reponse);
  }
}

TEST_F(RequeteHttpLivretScolaireTest, AnItemRankFarBeyondTheOthersTakesNoLine) {
  Filiere(OCF_Pre_Lycee_TerS, "Terminale S", true);
  TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
  item.NumeroEnseignementLivretScolaire = FEnseignement;
  // The rank fits a signed 32-bit integer, whose maximum is 2147483647, so it is stored as it is.
  // If the block's height followed the largest rank, the booklet would need two billion lines; it
  // must stay at 1 + 4 = 5.
  item.RangAffichage = 2000000000;
  item.Libelle = "Lointain";
  Table<TXiItemLivretScolaire>().Creer(item);
  const boost::json::object livret = Livret(DuProfesseur());
  // The title and maths' lines of the class's rhythm.
  EXPECT_EQ(livret.at("eleve").at("listeLivret").as_array().size(), 5u);
}

TEST_F(RequeteHttpLivretScolaireTest, TheStandardBookletHeadsASubjectGroupsServices) {
  const uint32_t sciences = Table<TXiSurMatiere>().Creer(TypeSurMatiere{0, "SCIENCES"});
  TypeService maths = Table<TXiService>().Donnees(FServiceT);
  // Attaches maths to the subject group and gives it a position in it. The group's name then heads
  // a line of its own, so the four lines of maths start at index 1 and the last has number 5.
  maths.NumeroSurMatiere = sciences;
  maths.OrdreRegroupement = 1;
  Table<TXiService>().Modifier(FServiceT, maths);
  const boost::json::object livret = Livret(DuProfesseur());
  const boost::json::array& lignes = livret.at("eleve").at("listeLivret").as_array();
  ASSERT_EQ(lignes.size(), 5u) << boost::json::serialize(livret);
  EXPECT_EQ(lignes[0].at("L").as_string(), "SCIENCES");
  EXPECT_EQ(lignes[0].at("titreEnseignement"), true);
  EXPECT_EQ(lignes[1].at("titreDiscipline"), true);
  EXPECT_EQ(lignes[1].at("avecRegroupement"), true);
  EXPECT_EQ(lignes[4].at("G").to_number<int64_t>(), 5);
  EXPECT_EQ(livret.at("classe").at("listeLivret").as_array().size(), 5u);
}

TEST_F(RequeteHttpLivretScolaireTest, FamiliesSeeOnlyTheServicesTheBookletShows) {
  Publication(true, EncoderDate(2025, 12, 1));
  // Martin has maths grades; French has nothing to show, the report card keeping no service
  // without assessment or grade.
  Reglages(Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0), T(kIndiceTrimestre1), true);
  // Starts from every option and removes two, so the report card drops services without assessment
  // or without marks. French then disappears for families although its settings for the first term
  // are active.
  TypeOptionsImpressionServiceBulletin options = kToutesOptionsBulletin;
  options.Exclure(OISB_SansDevoir);
  options.Exclure(OISB_AucuneNotation);
  // The options are kept separately for each genre, so both are written; the result then does not
  // depend on which of the two the booklet consults.
  for (int32_t genre : {0, 1})
    ParametresDeBase<TParametresImpression>(*FBase).SetOptionsImpressionServiceBulletin(genre,
                                                                                        options);
  // Keeps the names of discipline lines only. Lines that continue a service lack the
  // "titreDiscipline" key and are skipped.
  const auto disciplines = [](const boost::json::object& ALivret) {
    std::vector<std::string> noms;
    for (const boost::json::value& ligne : ALivret.at("eleve").at("listeLivret").as_array())
      if (ligne.as_object().contains("titreDiscipline"))
        noms.emplace_back(ligne.at("L").as_string());
    return noms;
  };
  // The teacher's list serves as the reference: it must be longer than the family's, and its first
  // entry is the only one that the family sees.
  const std::vector<std::string> professeur = disciplines(Livret(DuProfesseur()));
  const std::vector<std::string> famille = disciplines(Livret(DuParent()));
  EXPECT_GT(professeur.size(), famille.size());
  EXPECT_EQ(famille, (std::vector<std::string>{professeur.front()}));
}

TEST_F(RequeteHttpLivretScolaireTest, OnlyServicesGradedInAnOfficialPeriodHaveABlock) {
  struct TCas {
    const char* Nom;
    int Reglage;  // 0 none, 1 inactive in the first term, 2 active in the first term
    bool Present;
  };
  const TCas cas[] = {{"sans réglage", 0, false}, {"inactif", 1, false}, {"actif", 2, true}};
  for (const TCas& un : cas) {
    const uint32_t matiere = NouvelleMatiere(un.Nom);
    // The services pile up in the same base from one case to the next, so each case looks for its
    // own subject by name instead of counting the lines.
    const uint32_t service = Service(GS_Matiere, matiere, FAutre, F3A, 0, 0);
    // Case 0 creates no settings row at all, and case 1 creates one with the active flag false.
    // Both must give the same result: having a row is not enough, it has to be active.
    if (un.Reglage != 0) Reglages(service, T(kIndiceTrimestre1), un.Reglage == 2);
    std::vector<std::string> disciplines;
    const boost::json::object livret = Livret(DuProfesseur());
    for (const boost::json::value& ligne : livret.at("eleve").at("listeLivret").as_array())
      if (ligne.as_object().contains("titreDiscipline"))
        disciplines.emplace_back(ligne.at("L").as_string());
    EXPECT_EQ(std::find(disciplines.begin(), disciplines.end(), un.Nom) != disciplines.end(),
              un.Present)
        << un.Nom;
  }
}

TEST_F(RequeteHttpLivretScolaireTest, WithoutTheYearlyLineABlockEndsOnItsLastTerm) {
  // The given set replaces the options as a whole, and the yearly line is not in it. The block and
  // the general average then drop from 4 lines to 3.
  ParametresDeBase<TParametresConfiguration>(*FBase).SetOptionsMaquetteLivretScolaireStandard(
      {OMLST_AvecAppreciationsParPeriode, OMLST_AvecMoyenneGenerale});
  const boost::json::object livret = Livret(DuProfesseur());
  const boost::json::array& lignes = livret.at("eleve").at("listeLivret").as_array();
  ASSERT_EQ(lignes.size(), 3u) << boost::json::serialize(livret);
  for (size_t rang = 0; rang < 3; ++rang) {
    EXPECT_EQ(lignes[rang].at("periode").at("G").to_number<int64_t>(), static_cast<int64_t>(rang));
    // The key is expected on each of the three lines, with an explicit false on the first two;
    // at() would throw if it were missing.
    EXPECT_EQ(lignes[rang].at("derniereligne"), rang == 2);
  }
  // The yearly appraisal stays on the block's last line.
  EXPECT_TRUE(lignes[2].as_object().contains("apprAnnuelle"));
  EXPECT_EQ(livret.at("classe").at("listeLivret").as_array().size(), 3u);
  const boost::json::array& moyenne = livret.at("eleve").at("listeMoyenne").as_array();
  ASSERT_EQ(moyenne.size(), 3u) << boost::json::serialize(livret);
  EXPECT_EQ(moyenne[2].at("periode").at("L").as_string(), "Trim3");
}

TEST_F(RequeteHttpLivretScolaireTest, TheReportCardTemplateChoosesTheAppraisalsShown) {
  // Service 0 designates a general appraisal. The rank is only meaningful within one kind, so rank
  // 1 is "Bien" for maths and "Assidu" in the general ones.
  auto appreciation = [&](uint32_t AService, uint32_t ARang, const char* ATexte) {
    TypeAppreciation ligne = Table<TXiAppreciation>().NouvelArticle();
    ligne.NumeroEleve = FEleve3A;
    ligne.NumeroClasse = F3A;
    ligne.NumeroService = AService;
    ligne.NumeroPeriodeNotation = T(kIndiceTrimestre1);
    ligne.Rang = ARang;
    ligne.Intitule = ATexte;
    Table<TXiAppreciation>().Creer(ligne);
  };
  appreciation(FServiceT, 1, "Bien");
  appreciation(FServiceT, 2, "Progrès");
  // General appraisals: rank 1 is attendance, rank 3 the overall one.
  appreciation(0, 1, "Assidu");
  appreciation(0, 3, "Sérieux");
  auto& bulletins = Table<TXiBulletin>();
  TypeBulletin modele = bulletins.NouvelArticle();
  modele.Nom = "Modèle du livret";
  // The titles are indexed from 0 and the appraisals' ranks from 1: entry 1, "Progression",
  // governs rank 2, the text "Progrès".
  modele.Appreciations = {TypeIntituleBulletin{"Appréciations", true},
                          TypeIntituleBulletin{"Progression", false},
                          TypeIntituleBulletin{"Conseil", false}};
  modele.AppreciationsGenerales[AG_Assiduite].Affiche = false;
  modele.AppreciationsGenerales[AG_Globale].Affiche = true;
  const uint32_t numero = bulletins.Creer(modele);
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  // The template is attached to the first term only, the term in which the appraisals above were
  // entered. The first line of each list is therefore the one to read.
  TypeRelationPeriodeNotationClasse relation = relations.Donnees(FRelations[0]);
  relation.NumeroBulletin = numero;
  relations.Modifier(FRelations[0], relation);
  struct TCas {
    bool Progression;
    bool Assiduite;
    const char* Service;
    const char* Generale;
  };
  // A text whose title is hidden leaves no trace, not even a space. On a service's line each text
  // brings its own leading space, whereas the general texts are joined by one space between them.
  const TCas cas[] = {{false, false, " Bien", "Sérieux"},
                      {true, true, " Bien Progrès", "Assidu Sérieux"}};
  for (const TCas& un : cas) {
    modele = bulletins.Donnees(numero);
    modele.Appreciations[1].Affiche = un.Progression;
    modele.AppreciationsGenerales[AG_Assiduite].Affiche = un.Assiduite;
    bulletins.Modifier(numero, modele);
    // The object is copied out in the same statement because the booklet returned by Livret is a
    // temporary that ends with it.
    const boost::json::object eleve = Livret(DuProfesseur()).at("eleve").as_object();
    EXPECT_EQ(eleve.at("listeLivret").as_array().at(0).at("appr").as_string(), un.Service);
    EXPECT_EQ(eleve.at("listeMoyenne").as_array().at(0).at("appr").as_string(), un.Generale);
  }
}

// Two pupils of a trimestrial class: four lines each, the class's figures from the first.
TEST_F(RequeteHttpLivretScolaireTest, TheAppreciationsTableGivesEachPupilHisFourLines) {
  TXiAffichageAppreciationLivret table(*FBase, true, F3A, FServiceT);
  // The pupils are given explicitly, so 3B's pupil is laid out too although the table is built for
  // 3A. Two pupils of four lines each give the 8 expected.
  table.Construire({FEleve3A, FEleve3B}, true);
  ASSERT_EQ(table.NombreDeLignes(), 8);
  struct TCas {
    int32_t Ligne;
    uint32_t Eleve;
    int32_t Place;
    int32_t Indice;
  };
  const TCas cas[] = {{1, FEleve3A, 1, 0},
                      {4, FEleve3A, 4, 5},
                      {5, FEleve3B, 1, 0},
                      {7, FEleve3B, 3, 2},
                      {8, FEleve3B, 4, 5}};
  for (const TCas& un : cas) {
    int32_t place = 0;
    int32_t indice = 0;
    const TypeAffichageAppreciationLivret* ligne = table.LigneDEleve(un.Ligne, place, indice);
    ASSERT_NE(ligne, nullptr) << un.Ligne;
    EXPECT_EQ(ligne->Eleve, un.Eleve) << un.Ligne;
    EXPECT_EQ(place, un.Place) << un.Ligne;
    EXPECT_EQ(indice, un.Indice) << un.Ligne;
  }
  int32_t place = 0;
  int32_t indice = 0;
  // Just past the end and just before the start, the answer is a null pointer, so callers must
  // test it before reading the line.
  EXPECT_EQ(table.LigneDEleve(9, place, indice), nullptr);
  EXPECT_EQ(table.LigneDEleve(0, place, indice), nullptr);
  // Martin's 10 and 14 make the class's first-term average.
  EXPECT_EQ(table.InfosClasse()[0].FMoyenne, N(12));
  EXPECT_EQ(table.GetNumeroNiveau(FEleve3A), Table<TXiClasse>().Donnees(F3A).NumeroNiveau);
}

// The competences table: the pupil of the correspondence with his course's items and level;
// a second build refreshes his items without a second set of lines.
TEST_F(RequeteHttpLivretScolaireTest, TheCompetencesTableKeepsEachPupilOnceWithHisItems) {
  Filiere(OCF_Pre_Lycee_TerS, "Terminale S", true);
  auto& items = Table<TXiItemLivretScolaire>();
  TypeItemLivretScolaire item = items.NouvelArticle();
  item.NumeroEnseignementLivretScolaire = FEnseignement;
  item.RangAffichage = 1;
  item.Libelle = "Raisonner";
  const uint32_t raisonner = items.Creer(item);
  // The number is kept so that the level can be changed later and the table rebuilt.
  const uint32_t evaluation = Table<TXiEvaluationLivretScolaire>().Creer(
      TypeEvaluationLivretScolaire{0, FEleve3A, raisonner, 3});
  Table<TXiCorrespondanceLivretScolaire>().Creer(
      TypeCorrespondanceLivretScolaire{0, FMetaMatiere, EnsCommun, FServiceT, FEleve3A});
  TXiAffichageCompetenceLivret table(*FBase, true, F3A, FServiceT, FMetaMatiere, EnsCommun);
  EXPECT_EQ(table.Remplir(true), std::vector<uint32_t>{FEleve3A});
  EXPECT_EQ(table.NombreDeLignes(), 4);
  const TypesInfosEvaluations* niveaux = table.Evaluations(FEleve3A);
  ASSERT_NE(niveaux, nullptr);
  ASSERT_EQ(niveaux->size(), 1u);
  EXPECT_EQ((*niveaux)[0]->FLibelle, "Raisonner");
  EXPECT_EQ((*niveaux)[0]->FEvaluation, 3);
  // A pupil who is not in the table gives a null pointer. One who is in it without items gives an
  // empty list, as the group test shows.
  EXPECT_EQ(table.Evaluations(FEleve3B), nullptr);
  EXPECT_EQ(table.GetNumerosFiliere(FEleve3A),
            std::vector<uint32_t>{Table<TXiEleve>().NumeroFiliere(FEleve3A)});
  // With 0 in place of a pupil, the courses of the table's pupils are returned; Martin being the
  // only one, it is the same single course.
  EXPECT_EQ(table.GetNumerosFiliere(0),
            std::vector<uint32_t>{Table<TXiEleve>().NumeroFiliere(FEleve3A)});
  TypeEvaluationLivretScolaire niveau = Table<TXiEvaluationLivretScolaire>().Donnees(evaluation);
  niveau.Evaluation = 4;
  Table<TXiEvaluationLivretScolaire>().Modifier(evaluation, niveau);
  // The list is fetched again after the rebuild instead of being read through niveaux, which was
  // obtained before it. The count stays at 4 lines, not 8, although the same pupil is built twice.
  table.Construire({FEleve3A}, true);
  EXPECT_EQ(table.NombreDeLignes(), 4);
  EXPECT_EQ((*table.Evaluations(FEleve3A))[0]->FEvaluation, 4);
  // Another discipline of the same service lists nobody.
  TXiAffichageCompetenceLivret autre(*FBase, true, F3A, FServiceT, FMetaMatiere, EnsSpecialite);
  // The service and the class are the same and only the type of teaching differs, which is enough
  // to match no correspondence.
  EXPECT_TRUE(autre.Remplir(true).empty());
  EXPECT_EQ(autre.NombreDeLignes(), 0);
}

// Group G over 3A (terms) and 3B (semesters), of no single rhythm: Durand of 3B, whose course of
// study has no teaching, comes first with three lines and no item; Martin follows with four.
TEST_F(RequeteHttpLivretScolaireTest, AGroupsCompetencesFollowEachPupilsOwnClassRhythm) {
  Filiere(OCF_Pre_Lycee_TerS, "Terminale S", true);
  TypeGroupe groupe = Table<TXiGroupe>().Donnees(FGroupe);
  // Without a rhythm of its own, the group cannot impose one number of lines on its pupils, so
  // each pupil's lines come from his own class.
  groupe.GenreNotation = Multiple;
  Table<TXiGroupe>().Modifier(FGroupe, groupe);
  Composante(FGroupe, TypeGenreRessource::Classe, F3A);
  Composante(FGroupe, TypeGenreRessource::Classe, F3B);
  TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
  item.NumeroEnseignementLivretScolaire = FEnseignement;
  item.RangAffichage = 1;
  item.Libelle = "Raisonner";
  Table<TXiItemLivretScolaire>().Creer(item);
  // Martin's row is created first, yet 3B's pupil is expected first: the order is that of the
  // names, not of the correspondences.
  for (uint32_t eleve : {FEleve3A, FEleve3B})
    Table<TXiCorrespondanceLivretScolaire>().Creer(
        TypeCorrespondanceLivretScolaire{0, FMetaMatiere, EnsCommun, FServiceGroupe, eleve});
  TXiAffichageCompetenceLivret table(*FBase, false, FGroupe, FServiceGroupe, FMetaMatiere,
                                     EnsCommun);
  EXPECT_EQ(table.Remplir(true), (std::vector<uint32_t>{FEleve3B, FEleve3A}));
  // Two semesters and the year for 3B's pupil, then three terms and the year for Martin: 3 + 4 =
  // 7. The line numbers run on across pupils of different heights, so dividing by a fixed height
  // would not find the pupil.
  ASSERT_EQ(table.NombreDeLignes(), 7);
  std::vector<std::pair<uint32_t, int32_t>> lignes;
  for (int32_t numero = 1; numero <= 7; ++numero) {
    int32_t place = 0;
    int32_t indice = 0;
    const TypeAffichageAppreciationLivret* ligne =
        table.LignesEleves().LigneDEleve(numero, place, indice);
    ASSERT_NE(ligne, nullptr) << numero;
    lignes.emplace_back(ligne->Eleve, indice);
  }
  EXPECT_EQ(lignes, (std::vector<std::pair<uint32_t, int32_t>>{{FEleve3B, 3},
                                                               {FEleve3B, 4},
                                                               {FEleve3B, 5},
                                                               {FEleve3A, 0},
                                                               {FEleve3A, 1},
                                                               {FEleve3A, 2},
                                                               {FEleve3A, 5}}));
  // He is listed, so the pointer is not null, but his course offers no item and the list is empty.
  // Martin has one item, without any evaluation having been entered for him.
  ASSERT_NE(table.Evaluations(FEleve3B), nullptr);
  EXPECT_TRUE(table.Evaluations(FEleve3B)->empty());
  ASSERT_NE(table.Evaluations(FEleve3A), nullptr);
  EXPECT_EQ(table.Evaluations(FEleve3A)->size(), 1u);
}

// Uses no fixture, since the method under test is static and needs neither a base nor a registry.
TEST(LivretScolaireMoyenneTest, TheGeneralAverageLinesFollowTheClassRhythm) {
  struct TCas {
    TypeGenreNotation Genre;
    int32_t Lignes;
    std::vector<int32_t> Indices;
  };
  // Indices 0 to 2 are the terms, 3 and 4 the semesters and 5 the year, which the last line gives
  // in the first three rhythms. A class of several rhythms gets 6 on both lines, outside that
  // range.
  const TCas cas[] = {
      {Trimestrielle, 4, {0, 1, 2, 5}},
      {Semestrielle, 3, {3, 4, 5}},
      {Annuelle, 1, {5}},
      {Multiple, 2, {6, 6}},
  };
  for (const TCas& c : cas) {
    std::vector<int32_t> indices;
    for (int32_t ligne = 1; ligne <= c.Lignes; ++ligne)
      indices.push_back(
          TRequeteHttpLivretScolaire::IndicePeriodeDeLigneMoyenne(c.Genre, ligne, c.Lignes));
    EXPECT_EQ(indices, c.Indices) << static_cast<int>(c.Genre);
  }
}

}  // namespace
}  // namespace calvane
