/*
 * Runs the PDF generation request as each web space would and checks who gets which document, with
 * what refusal text. The fixture gives the four kinds of document the same pair of fakes:
 * parameters that take their resource straight from the JSON, and a manager that notes what it was
 * given and then throws. Demander builds a session and a call, turns the exception that comes back
 * into a short text, and leaves in FVu what the manager saw. Publier must come first where an
 * answer depends on publication. A last test, without the fixture, checks how a title becomes a
 * file name.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <optional>

#include "foundation/invocation/InvocateurMultiple.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/notation/RequeteHttpGenerationPDF.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/tests/notation/UtilitairesNotationEssai.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {
namespace {

using ON = TypeGenreOngletInternet;

// What the kind's manager was given; its start stops the request before any page.
struct TVuGestion {
  // The resource as the manager receives it, after the request has had its chance to replace the
  // one the call names.
  uint32_t Numero = 0;
  uint8_t Genre = 0;
  uint8_t GenreUtilisateur = 0;
};

// Takes the resource and period as plain numbers from keys known to the tests, so that a case can
// name a row directly.
class TParametresPDFEssai : public TParametresGenerationPDF {
 public:
  void Lire(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON) override {
    // The base reads first, so the values set below win over whatever it stored.
    TParametresGenerationPDF::Lire(AXmlDonnee, AJSON);
    // The row the call names ("numeroEssai"), 99 for a row of no table.
    NumeroRessource = 99;
    // as_int64 throws on a number stored as unsigned, so Demander casts its numbers to int64_t
    // before putting them in the JSON.
    if (const boost::json::value* numero = AJSON.if_contains("numeroEssai"))
      NumeroRessource = static_cast<uint32_t>(numero->as_int64());
    if (const boost::json::value* periode = AJSON.if_contains("periodeEssai"))
      NumeroPeriode = static_cast<uint32_t>(periode->as_int64());
    // The mere presence of "classe" makes the resource a class; its content is not looked at here.
    GenreRessource =
        static_cast<uint8_t>(AJSON.contains("classe") ? TypeHttpRessource::HttpRessource_Classe
                                                      : TypeHttpRessource::HttpRessource_Eleve);
  }
};

// Holds a reference to the fixture's FVu, so what it records is still there once the exception has
// ended the request.
class TGestionPDFEssai : public TGestionGenerationPDF {
 public:
  TGestionPDFEssai(TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t AUtilisateur,
                   uint8_t AGenre, TRapport& ARapport, std::optional<TVuGestion>& AVu)
      : TGestionGenerationPDF(ABase, AParametres, AUtilisateur, AGenre, ARapport), FVu(AVu) {}
  void Initialiser() override {
    // Recorded before the throw: a filled FVu is the proof that the request let the call through.
    FVu = TVuGestion{FParametresPDF.NumeroRessource, FParametresPDF.GenreRessource,
                     FGenreUtilisateur};
    // Demander compares this text to recognise the stop. Changed here alone, accepted calls would
    // come back as "message: ..." instead of an empty text.
    throw EExceptionImpressionAnnoncee("arrêt de l'essai");
  }
  std::string GetNomRessource() override { return {}; }

 private:
  std::optional<TVuGestion>& FVu;
};

// PETIT is in 3A, whose principal teacher is DUPONT, with one period. Nothing is published yet:
// each test calls Publier for the state it needs.
class RequeteHttpGenerationPDFTest : public ::testing::Test {
 protected:
  RequeteHttpGenerationPDFTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FClasse = FPersonnes.Classe("3A");
    FEleve = FPersonnes.Eleve("PETIT");
    // Starts as the pupil's own class. A test may point it at another one, while Publier goes on
    // publishing FClasse.
    FClasseNommee = FClasse;
    // The teacher of the calls is 3A's principal teacher.
    FProfesseur = FPersonnes.Professeur("DUPONT");
    TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, FClasse, FProfesseur});
    // This enrolment ties PETIT to 3A, and so to the class's publication settings and to DUPONT's
    // teaching.
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasse;
    inscription.NumeroEleve = FEleve;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = "Trimestre 1";
    FPeriode = periodes.Creer(periode);
    // The second factory captures the fixture, so managers of every kind write to the one FVu.
    const TGenreGenerationPDF genre{
        [] { return std::make_unique<TParametresPDFEssai>(); },
        [this](TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t AUtilisateur,
               uint8_t AGenre, TRapport& ARapport) -> std::unique_ptr<TGestionGenerationPDF> {
          return std::make_unique<TGestionPDFEssai>(ABase, AParametres, AUtilisateur, AGenre,
                                                    ARapport, FVu);
        }};
    // With the same fakes for the four kinds, a difference between two answers comes from the
    // request's own checks, not from the document.
    for (auto kind : {TypeHttpGenerationPDF::ZAV, TypeHttpGenerationPDF::ReleveDeNotes,
                      TypeHttpGenerationPDF::Bulletin, TypeHttpGenerationPDF::LivretScolaire})
      FRequete->DefinirGenre(kind, genre);
  }

  // Runs the request; the refusal's class and text, empty when it went as far as the manager.
  // The class's period, its transcript and report card published or not, from a day.
  void Publier(bool AReleve, bool ABulletin, TDateTime ADate, uint32_t APeriode = 0) {
    TypeRelationPeriodeNotationClasse relation;
    relation.NumeroClasse = FClasse;
    // Period 0 stands for the fixture's first period.
    relation.NumeroPeriodeNotation = APeriode != 0 ? APeriode : FPeriode;
    auto& bulletins = TableDeBase<TXiBulletin>(*FBase);
    // The report card is created once and shared by the later relations of the same test.
    if (FBulletin == 0) FBulletin = bulletins.Creer(bulletins.NouvelArticle());
    relation.NumeroBulletin = FBulletin;
    relation.RelevePublie = AReleve;
    relation.BulletinPublie = ABulletin;
    // Both documents get the same day. A date of 0 counts as already reached.
    relation.DatePublicationReleve = relation.DatePublicationBulletin = ADate;
    // Each call adds a row. To change a period already related to the class, modify its row, as
    // the booklet test does.
    TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase).Creer(relation);
  }

  // Gives "refus: " and the text for a security refusal, "message: " and the text for an announced
  // one, an empty text when the fake manager stopped the request, and "sans erreur" when nothing
  // was thrown, which no case expects.
  std::string Demander(TypeGenreEspace AEspace, ON AOnglet, int64_t AGenre, bool AClasse,
                       boost::json::object& AReponse) {
    // A new session for each call, so that a tab authorised for one case does not carry over to
    // the next.
    auto session =
        Creer<TParametresHttpSessionMrv>(9, AEspace, nullptr, TypeEtatModeExclusifHttp::emeh_Normal,
                                         "", "", TRef<ICryptageXml>(), nullptr, FHorloge);
    // Only the teacher is a person of the base, since his rights depend on his classes. The others
    // are user 7, the number expected when a pupil asks for his own timetable.
    session->FNumeroUtilisateur = AEspace == TypeGenreEspace::Espace_Professeur ? FProfesseur : 7;
    session->FOngletsAutorises.Inclure(NumeroOnglet(AOnglet));
    boost::json::object donnees{
        {"genreGenerationPDF", AGenre},
        {"options", {{"portrait", true}, {"taillePolice", 9}, {"taillePoliceMin", 7}}}};
    if (AClasse) donnees["classe"] = boost::json::object{{"N", "3"}};
    donnees["numeroEssai"] = static_cast<int64_t>(AClasse ? FClasseNommee : FEleve);
    donnees["periodeEssai"] = static_cast<int64_t>(FPeriode);
    boost::json::object racine{{"donnees", donnees}};
    TParametresHttpConsultation parametres(*session, "GenerationPDF", racine, nullptr, AReponse,
                                           nullptr, nullptr, FHorloge);
    // The member is the named pupil in every space; a parent's document is expected to be his.
    parametres.NumeroMembre = FEleve;
    parametres.GenreMembre = GenreMembreHttp_Eleve;
    // Without this, what an earlier accepted call recorded would pass for the result of this one.
    FVu.reset();
    try {
      FRequete->Traiter(parametres);
    } catch (const EExceptionSecuriteHttp& erreur) {
      return "refus: " + erreur.Message();
    } catch (const EExceptionConsultationHttpAvecMessage& erreur) {
      return erreur.Message() == "arrêt de l'essai" ? "" : "message: " + erreur.Message();
    }
    return "sans erreur";
  }

  // The order of these members matters: FOutils and FPersonnes are built on *FBase, FHorloge
  // refers into FOutils and FRequete uses its utilities. C++ initialises members in the order of
  // declaration and destroys them in reverse.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TUtilitairesNotationEssai FOutils{*FBase};
  // The one clock of the session, the parameters and the tests: advancing it moves the day for
  // later calls.
  THorlogeWebEssai& FHorloge = FOutils.FHorloge;
  TRef<TRequeteHttpGenerationPDF> FRequete =
      Creer<TRequeteHttpGenerationPDF>(nullptr, *FOutils.FUtilitaires);
  std::optional<TVuGestion> FVu;
  TPersonnesWebEssai FPersonnes{*FBase};
  uint32_t FClasse = 0;
  uint32_t FEleve = 0;
  // The class a call names.
  uint32_t FClasseNommee = 0;
  uint32_t FProfesseur = 0;
  uint32_t FPeriode = 0;
  uint32_t FBulletin = 0;
};

TEST_F(RequeteHttpGenerationPDFTest, SpacesTabsAndTheDocumentsResource) {
  // Everything is published, so the refusals below come from the space, the tab or the resource.
  Publier(true, true, 0);
  constexpr uint8_t eleve = static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Eleve);
  const struct {
    TypeGenreEspace Espace;
    ON Onglet;
    // The kind as the JSON carries it: 0 timetable, 1 transcript, 2 report card, 3 booklet.
    int64_t Genre;
    bool Classe;
    std::string Issue;
    // Read only when Issue is empty. In the pupil's timetable case the call names FEleve but 7 is
    // expected: the connected user replaces the named pupil.
    uint32_t Numero;
  } cas[] = {
      // A pupil's report card is refused even with its tab; the timetable is the pupil's own.
      {TypeGenreEspace::Espace_Eleve, ON::Onglet_Bulletin, 2, false,
       "refus: PDF bulletin non autorisé", 0},
      {TypeGenreEspace::Espace_Eleve, ON::Onglet_EmploiDuTemps, 0, false, "", 7},
      // A parent's documents are the signature member's; a class's is refused.
      {TypeGenreEspace::Espace_Parent, ON::Onglet_EmploiDuTemps, 0, false, "", FEleve},
      {TypeGenreEspace::Espace_Parent, ON::Onglet_Releve, 1, false, "", FEleve},
      {TypeGenreEspace::Espace_Parent, ON::Onglet_Bulletin, 2, true,
       "refus: PDF bulletin non autorisé", 0},
      {TypeGenreEspace::Espace_Parent, ON::Onglet_LivretScolaire, 3, true,
       "refus: PDF livret scolaire non autorisé", 0},
      // A teacher names the document; a timetable needs one of its tabs.
      {TypeGenreEspace::Espace_Professeur, ON::Onglet_Bulletin, 2, true, "", FClasse},
      {TypeGenreEspace::Espace_Professeur, ON::Onglet_Releve, 0, false,
       "refus: PDF ZAV non autorisé", 0},
      // An unknown kind is a timetable.
      {TypeGenreEspace::Espace_Professeur, ON::Onglet_EmploiDuTempsSalle, 9, false, "", FEleve},
  };
  for (const auto& un : cas) {
    boost::json::object reponse;
    EXPECT_EQ(Demander(un.Espace, un.Onglet, un.Genre, un.Classe, reponse), un.Issue)
        << static_cast<int>(un.Espace) << " " << un.Genre;
    EXPECT_FALSE(reponse.contains("url"));
    if (un.Issue.empty()) {
      ASSERT_TRUE(FVu.has_value());
      EXPECT_EQ(FVu->Numero, un.Numero) << static_cast<int>(un.Espace) << " " << un.Genre;
      // Teachers are left out because their report card case is a class's.
      if (un.Espace != TypeGenreEspace::Espace_Professeur) EXPECT_EQ(FVu->Genre, eleve);
    } else {
      EXPECT_FALSE(FVu.has_value());
    }
  }
}

// The timetable's memos, partly hidden cancelled courses and teacher names follow the kind of
// the connected user, which each space that may ask for it gives.
TEST_F(RequeteHttpGenerationPDFTest, TheTimetableKnowsTheKindOfUserOfEverySpace) {
  using R = TypeHttpRessource;
  // User 7 serves every space but the teacher's, so the kind expected here follows from the space
  // and not from the number.
  const struct {
    TypeGenreEspace Espace;
    R Utilisateur;
  } cas[] = {
      {TypeGenreEspace::Espace_Professeur, R::HttpRessource_Enseignant},
      {TypeGenreEspace::Espace_Parent, R::HttpRessource_Responsable},
      {TypeGenreEspace::Espace_Eleve, R::HttpRessource_Eleve},
      {TypeGenreEspace::Espace_Entreprise, R::HttpRessource_MaitreDeStage},
      {TypeGenreEspace::Espace_Academie, R::HttpRessource_InspecteurPedagogique},
      {TypeGenreEspace::Espace_Etablissement, R::HttpRessource_Personnel},
  };
  for (const auto& un : cas) {
    boost::json::object reponse;
    ASSERT_EQ(Demander(un.Espace, ON::Onglet_EmploiDuTemps, 0, false, reponse), "")
        << static_cast<int>(un.Espace);
    ASSERT_TRUE(FVu.has_value());
    EXPECT_EQ(FVu->GenreUtilisateur, static_cast<uint8_t>(un.Utilisateur))
        << static_cast<int>(un.Espace);
  }
}

// A teacher's report card or transcript of a class or pupil outside his teaching is refused
// before anything is made.
TEST_F(RequeteHttpGenerationPDFTest, ATeachersDocumentIsOfHisTeachingOnly) {
  // Published, so that only the teacher's link to the class or pupil can cause the refusals.
  Publier(true, true, 0);
  FClasseNommee = FPersonnes.Classe("3B");
  boost::json::object reponse;
  EXPECT_EQ(Demander(TypeGenreEspace::Espace_Professeur, ON::Onglet_Bulletin, 2, true, reponse),
            "refus: PDF bulletin non autorisé");
  EXPECT_FALSE(FVu.has_value());
  // Demander names FEleve, so replacing it makes the next call ask for MARTIN, whom the fixture
  // has not enrolled in 3A.
  FEleve = FPersonnes.Eleve("MARTIN");
  EXPECT_EQ(Demander(TypeGenreEspace::Espace_Professeur, ON::Onglet_Releve, 1, false, reponse),
            "refus: PDF relevé de notes non autorisé");
  EXPECT_FALSE(FVu.has_value());
  EXPECT_FALSE(reponse.contains("url"));
}

// Outside the teachers' space a transcript or report card waits for its class's period to be
// published and for its publication day.
TEST_F(RequeteHttpGenerationPDFTest, TranscriptsAndReportCardsWaitForTheirPublication) {
  // A TDateTime counts days: floor drops the time, and adding 3 gives midnight three days ahead.
  const TDateTime demain = std::floor(FHorloge.Maintenant()) + 3;  // 12/12/25
  // The two flags differ under one future date, which tells the two messages apart: an unpublished
  // transcript is said to be unpublished, with no mention of the date, while the published report
  // card announces its day.
  Publier(false, true, demain);
  const struct {
    TypeGenreEspace Espace;
    ON Onglet;
    int64_t Genre;
    std::string Issue;
  } cas[] = {
      {TypeGenreEspace::Espace_Parent, ON::Onglet_Releve, 1,
       "message: Le relevé de notes  n'est pas publié"},
      {TypeGenreEspace::Espace_Parent, ON::Onglet_Bulletin, 2,
       "message: Le bulletin sera publié à partir du 12/12/25."},
      {TypeGenreEspace::Espace_Professeur, ON::Onglet_Releve, 1, ""},
  };
  for (const auto& un : cas) {
    boost::json::object reponse;
    EXPECT_EQ(Demander(un.Espace, un.Onglet, un.Genre, false, reponse), un.Issue) << un.Genre;
    EXPECT_FALSE(reponse.contains("url"));
  }
  // The clock advances in seconds: 3 * 86400 is three days, which brings it to the publication day
  // itself, already enough.
  FHorloge.Avancer(3 * 86400);
  boost::json::object reponse;
  EXPECT_EQ(Demander(TypeGenreEspace::Espace_Parent, ON::Onglet_Bulletin, 2, false, reponse), "");
  ASSERT_TRUE(FVu.has_value());
  EXPECT_EQ(FVu->Numero, FEleve);
}

// Outside the teachers' space a booklet's PDF is given as its page is: at once for a class with
// no settings for its closing term, whatever its other terms say; else once the closing term's
// report card is published, from its publication date on.
TEST_F(RequeteHttpGenerationPDFTest, BookletsFollowTheClosingTermsReportCard) {
  auto& classes = TableDeBase<TXiClasse>(*FBase);
  TypeClasse classe = classes.Donnees(FClasse);
  // Graded by terms, the class closes with its third term, declared below as a predefined period.
  classe.GenreNotation = Trimestrielle;
  classes.Modifier(FClasse, classe);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
  TypePeriodeNotation troisieme = periodes.NouvelArticle();
  troisieme.Libelle = "Trimestre 3";
  const uint32_t cloture = periodes.Creer(troisieme);
  periodes.DefinirPeriodePredefinie(cloture, TroisiemeTrimestre);
  // Today, 9 December 2025, lies in the school year, into which the publication's day is clamped.
  auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  // 12/12/25 lies between these two dates, so clamping leaves it unchanged and the message
  // expected below can quote it.
  annee.SetPremiereDate(EncoderDate(2025, 9, 1));
  annee.SetDerniereDate(EncoderDate(2026, 7, 3));
  // The first term's report card is not published: it does not hold the booklet back.
  Publier(false, false, 0);
  const std::string nonPublie = "message: Le livret scolaire n'est pas publié pour cette classe";
  const auto demander = [this](TypeGenreEspace AEspace) {
    boost::json::object reponse;
    std::string issue = Demander(AEspace, ON::Onglet_LivretScolaire, 3, false, reponse);
    EXPECT_FALSE(reponse.contains("url"));
    return issue;
  };
  // The closing term has no relation with the class yet, hence the immediate answer.
  EXPECT_EQ(demander(TypeGenreEspace::Espace_Parent), "");
  ASSERT_TRUE(FVu.has_value());
  EXPECT_EQ(FVu->Numero, FEleve);

  const TDateTime dansTroisJours = std::floor(FHorloge.Maintenant()) + 3;  // 12/12/25
  // From here the closing term has settings, and the same parent's call is refused.
  Publier(false, false, dansTroisJours, cloture);
  EXPECT_EQ(demander(TypeGenreEspace::Espace_Parent), nonPublie);
  EXPECT_FALSE(FVu.has_value());
  EXPECT_EQ(demander(TypeGenreEspace::Espace_Professeur), "");
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase);
  const uint32_t numero = relations.ChercherParClasseEtPeriode(FClasse, cloture);
  TypeRelationPeriodeNotationClasse relation = relations.Donnees(numero);
  // Only the flag changes. The date is still three days away, so the answer moves from "not
  // published" to the day of publication.
  relation.BulletinPublie = true;
  relations.Modifier(numero, relation);
  EXPECT_EQ(demander(TypeGenreEspace::Espace_Parent),
            "message: Le livret scolaire sera publié à partir du 12/12/25.");
  FHorloge.Avancer(3 * 86400);
  EXPECT_EQ(demander(TypeGenreEspace::Espace_Parent), "");
  ASSERT_TRUE(FVu.has_value());
  EXPECT_EQ(FVu->Numero, FEleve);
}

// Separators and control characters are removed, not replaced: "../../etc/passwd" loses its three
// slashes and keeps its dots, giving "....etcpasswd". Accented letters stay. An empty title, or
// one of just two dots, falls back to "fichier".
TEST(NomFichierGenerationPDF, TitleWithoutSeparatorsOrControls) {
  const struct {
    std::string Titre;
    std::string Nom;
  } cas[] = {
      {"Bulletin de DUPONT Zoé", "Bulletin de DUPONT Zoé.pdf"},
      {"", "fichier.pdf"},
      {"Emploi du temps de ../../etc/passwd", "Emploi du temps de ....etcpasswd.pdf"},
      {"a\\b\r\nc\x01\x7F", "abc.pdf"},
      {"..", "fichier.pdf"},
  };
  for (const auto& un : cas) EXPECT_EQ(NomFichierGenerationPDF(un.Titre), un.Nom) << un.Titre;
}

}  // namespace
}  // namespace calvane
