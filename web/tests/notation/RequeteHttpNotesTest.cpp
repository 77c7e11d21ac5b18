// The teacher's grade sheet, through the server's registry: the classes' periods, the pupils
// and the assessments of the period with every pupil's grade.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "sessions/json/JSONUtilitaire.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Maths of 3A: Martin has 12 in the first assessment of the first term (linked to the first
// and second terms) and no grade in the second; a third assessment is of the second term only.
// The first term's grades are closed; maths is graded in the second term only.
class RequeteHttpNotesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  RequeteHttpNotesTest() {
    FDeuxPeriodes = Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6),
                                       .Principale = T(kIndiceTrimestre1),
                                       .Secondaire = T(kIndiceTrimestre1 + 1)});
    Note(FDeuxPeriodes, FEleve3A, N(12));
    FSansNote =
        Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3), .Principale = T(kIndiceTrimestre1)});
    FSecondTerme = Devoir(
        FServiceT, {.Date = EncoderDate(2026, 1, 12), .Principale = T(kIndiceTrimestre1 + 1)});
    const uint32_t premier = ReglagesClasse(F3A, T(kIndiceTrimestre1), N(1));
    TypeRelationPeriodeNotationClasse cloture =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(premier);
    cloture.NoteCloturee = true;
    Table<TXiRelationPeriodeNotationClasse>().Modifier(premier, cloture);
    ReglagesClasse(F3A, T(kIndiceTrimestre1 + 1), N(2));
    TypeRelationPeriodeNotationService relation =
        Table<TXiRelationPeriodeNotationService>().NouvelArticle();
    relation.NumeroService = FServiceT;
    relation.NumeroPeriodeNotation = T(kIndiceTrimestre1 + 1);
    relation.PeriodeActive = true;
    Table<TXiRelationPeriodeNotationService>().Creer(relation);
  }
  TNoeudXml Feuille(uint32_t APeriode, uint32_t AService = 0) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FTitulaire, {O::Onglet_Saisie_Notes});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_Notes);
    donnees["xml"] = "<PageNotes><Ressource N=\"" + std::to_string(F3A) +
                     "\" G=\"1\"/><Service N=\"" +
                     std::to_string(AService != 0 ? AService : FServiceT) + "\"/><Periode N=\"" +
                     std::to_string(APeriode) + "\" G=\"2\"/></PageNotes>";
    const auto appel = FRegistre.AppelWeb(*session, "PageNotes", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    if (!xml) return {};
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }
  static std::vector<std::string> Numeros(const std::vector<TNoeudXml>& ANoeuds) {
    std::vector<std::string> numeros;
    for (const TNoeudXml& noeud : ANoeuds) numeros.push_back(noeud.Attribut("N"));
    return numeros;
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TDocumentXml FDocument;
  uint32_t FDeuxPeriodes = 0, FSansNote = 0, FSecondTerme = 0;
};

TEST_F(RequeteHttpNotesTest, TheSheetListsThePeriodsAssessmentsOnceAndEveryPupilsGrade) {
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1));
  ASSERT_TRUE(feuille);
  EXPECT_TRUE(feuille.SelectionnerNoeud("Autorisations/ModifierCoefficientGeneral"))
      << FDocument.EnTexte();
  // Only the first term's assessments, the one of both terms once.
  const std::vector<TNoeudXml> devoirs = feuille.SelectionnerNoeuds("ListeDevoirs/Devoir");
  EXPECT_EQ(Numeros(devoirs),
            (std::vector<std::string>{std::to_string(FDeuxPeriodes), std::to_string(FSansNote)}))
      << FDocument.EnTexte();
  ASSERT_EQ(devoirs.size(), 2u);
  const std::string martin = "ListeEleves/Eleve[@N='" + std::to_string(FEleve3A) + "']/Note";
  EXPECT_EQ(devoirs[0].SelectionnerNoeud(martin).Texte(), "12,00") << FDocument.EnTexte();
  // No grade: -2.
  EXPECT_EQ(devoirs[1].SelectionnerNoeud(martin).Texte(), "-2") << FDocument.EnTexte();
  // The pupils of the service, without another class's.
  EXPECT_EQ(Numeros(feuille.SelectionnerNoeuds("ListeEleves/Eleve")),
            (std::vector<std::string>{std::to_string(FEleve3A)}));
  EXPECT_EQ(feuille.SelectionnerNoeud("ServiceEntier").Attribut("N"), std::to_string(FServiceT));
}

// An assessment of early September made after the others comes first by date.
TEST_F(RequeteHttpNotesTest, EachAssessmentCarriesItsRankByDate) {
  const uint32_t septembre =
      Devoir(FServiceT, {.Date = EncoderDate(2025, 9, 8), .Principale = T(kIndiceTrimestre1)});
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1));
  ASSERT_TRUE(feuille);
  std::vector<int> rangs;
  for (const uint32_t devoir : {septembre, FDeuxPeriodes, FSansNote}) {
    const TNoeudXml noeud =
        feuille.SelectionnerNoeud("ListeDevoirs/Devoir[@N='" + std::to_string(devoir) + "']");
    ASSERT_TRUE(noeud && noeud.AttributPresent("P")) << FDocument.EnTexte();
    rangs.push_back(std::stoi(noeud.Attribut("P")));
  }
  EXPECT_LT(rangs[0], rangs[1]) << FDocument.EnTexte();
  EXPECT_LT(rangs[1], rangs[2]) << FDocument.EnTexte();
}

TEST_F(RequeteHttpNotesTest, AClosedPeriodOrOneWithoutGradingIsListedInactive) {
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1 + 1));
  ASSERT_TRUE(feuille);
  const std::string classe = "ListeClasses/Classe[@N='" + std::to_string(F3A) + "']";
  // The closed first term is inactive; the second, graded, is open.
  for (const auto& [indice, inactive] : std::vector<std::pair<int32_t, bool>>{
           {kIndiceTrimestre1, true}, {kIndiceTrimestre1 + 1, false}}) {
    const TNoeudXml periode =
        feuille.SelectionnerNoeud(classe + "/Periode[@N='" + std::to_string(T(indice)) + "']");
    ASSERT_TRUE(periode) << indice << FDocument.EnTexte();
    EXPECT_EQ(periode.Attribut("A") == "1", inactive) << indice << FDocument.EnTexte();
    EXPECT_EQ(periode.Attribut("G"), "2");
  }
  EXPECT_EQ(
      feuille
          .SelectionnerNoeud(classe + "/Periode[@N='" + std::to_string(T(kIndiceTrimestre1 + 1)) +
                             "']/CoefficientClasse")
          .Texte(),
      "2,00")
      << FDocument.EnTexte();
  EXPECT_EQ(
      Numeros(feuille.SelectionnerNoeuds("ListeDevoirs/Devoir")),
      (std::vector<std::string>{std::to_string(FDeuxPeriodes), std::to_string(FSecondTerme)}));
}

// The clock stands on 9 December 2025; 3A's first term ended on 1 December, its second ends on
// 9 March.
TEST_F(RequeteHttpNotesTest, EachClassOpensOnTheTermTodayFallsIn) {
  const struct {
    double Jours;
    int32_t Indice;
  } cas[] = {{-10, kIndiceTrimestre1}, {0, kIndiceTrimestre1 + 1}, {100, kIndiceTrimestre1 + 2}};
  double avance = 0;
  for (const auto& c : cas) {
    FHorloge.Avancer((c.Jours - avance) * 86400);
    avance = c.Jours;
    TNoeudXml feuille = Feuille(T(kIndiceTrimestre1));
    ASSERT_TRUE(feuille);
    const std::vector<TNoeudXml> parDefaut =
        feuille.SelectionnerNoeuds("ListeClasses/Classe/PeriodeParDefaut");
    ASSERT_EQ(parDefaut.size(), 1u) << c.Jours << FDocument.EnTexte();
    EXPECT_EQ(parDefaut[0].Attribut("N"), std::to_string(T(c.Indice))) << c.Jours;
  }
}

// A pupil who left 3A in October and came back in November; Martin's 12 carries an absence
// mask; the page ends with the correction files and the largest attached document.
TEST_F(RequeteHttpNotesTest, PupilsCarryTheirMembershipIntervalsAndGradesTheirMask) {
  auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  annee.SetPremiereDate(EncoderDate(2025, 9, 1));
  annee.SetDerniereDate(EncoderDate(2026, 7, 3));
  const uint32_t revenu = NouvelEleve("BERNARD");
  MembreEntre(revenu, TypeGenreRessource::Classe, F3A, EncoderDate(2025, 9, 1),
              EncoderDate(2025, 10, 15));
  MembreEntre(revenu, TypeGenreRessource::Classe, F3A, EncoderDate(2025, 11, 3),
              EncoderDate(2026, 7, 3));
  const uint32_t note = Table<TXiNoteDEleve>().ChercherNote(FDeuxPeriodes, FEleve3A);
  ASSERT_NE(note, 0u);
  Table<TXiMasqueNote>().Creer(TypeMasqueNote{0, note, KNoteAbsent});
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1));
  ASSERT_TRUE(feuille);
  auto dates = [&](uint32_t AEleve) {
    std::vector<std::string> textes;
    for (const TNoeudXml& date :
         feuille.SelectionnerNoeuds("ListeEleves/Eleve[@N='" + std::to_string(AEleve) +
                                    "']/Classe[@N='" + std::to_string(F3A) + "']/*"))
      textes.push_back(date.NomLocal() + " " + date.Texte().substr(0, 10));
    return textes;
  };
  EXPECT_EQ(dates(revenu), (std::vector<std::string>{"DateDebut 01/09/2025", "DateFin 15/10/2025",
                                                     "DateDebut 03/11/2025", "DateFin 03/07/2026"}))
      << FDocument.EnTexte();
  EXPECT_EQ(dates(FEleve3A),
            (std::vector<std::string>{"DateDebut 01/09/2025", "DateFin 03/07/2026"}));
  // A maths share of a class has no group.
  EXPECT_FALSE(feuille.SelectionnerNoeud("ListeEleves/Eleve/Groupe"));
  const std::string martin = "ListeDevoirs/Devoir[@N='" + std::to_string(FDeuxPeriodes) +
                             "']/ListeEleves/Eleve[@N='" + std::to_string(FEleve3A) + "']";
  EXPECT_EQ(feuille.SelectionnerNoeud(martin + "/Note").Texte(), "12,00");
  EXPECT_EQ(feuille.SelectionnerNoeud(martin + "/Masque").Texte(), "Abs") << FDocument.EnTexte();
  EXPECT_FALSE(feuille.SelectionnerNoeud("ListeDevoirs/Devoir[@N='" + std::to_string(FSansNote) +
                                         "']/ListeEleves/Eleve/Masque"));
  EXPECT_TRUE(feuille.SelectionnerNoeud("ListeCorriges")) << FDocument.EnTexte();
  EXPECT_TRUE(feuille.SelectionnerNoeud("TailleMaxDocJoint")) << FDocument.EnTexte();
}

// A removed correction leaves its label behind on the assessment: the sheet names a correction
// only while its file is attached, as the list of corrections does.
TEST_F(RequeteHttpNotesTest, AnAssessmentNamesItsCorrectionOnlyWhileTheFileIsAttached) {
  auto corrige = [&](uint32_t ADevoir, const char* ALibelle, uint32_t AFichier) {
    TypeDevoir devoir = Table<TXiDevoir>().Donnees(ADevoir);
    devoir.LibelleCorrige = ALibelle;
    devoir.NumeroFichierExterneCorrige = AFichier;
    Table<TXiDevoir>().Modifier(ADevoir, devoir);
  };
  TypeFichierExterne fichier;
  fichier.CheminRelatif = "corrige.pdf";
  corrige(FDeuxPeriodes, "corrige.pdf", TableDeBase<TXiFichierExterne>(*FBase).Creer(fichier));
  corrige(FSansNote, "retire.pdf", 0);
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1));
  ASSERT_TRUE(feuille);
  auto libelle = [&](uint32_t ADevoir) -> std::string {
    const TNoeudXml noeud = feuille.SelectionnerNoeud(
        "ListeDevoirs/Devoir[@N='" + std::to_string(ADevoir) + "']/LibelleCorrige");
    return noeud ? noeud.Texte() : "(none)";
  };
  EXPECT_EQ(libelle(FDeuxPeriodes), "corrige.pdf") << FDocument.EnTexte();
  EXPECT_EQ(libelle(FSansNote), "(none)") << FDocument.EnTexte();
  EXPECT_EQ(Numeros(feuille.SelectionnerNoeuds("ListeCorriges/Devoir")),
            std::vector<std::string>{std::to_string(FDeuxPeriodes)});
}

// An assessment of 3A's French share that its reading sub-service shares: the sub-service's
// sheet names, under it, the class and periods of the parent share's link; its own assessment,
// which the parent does not share, names none.
TEST_F(RequeteHttpNotesTest, AParentServicesAssessmentNamesItsClassAndPeriods) {
  const uint32_t commun =
      Devoir(FPart3A, {.Principale = T(kIndiceTrimestre1), .Secondaire = T(kIndiceTrimestre1 + 1)});
  Lien(commun, FLecturePart3A, T(kIndiceTrimestre1), 0);
  const uint32_t propre = Devoir(FLecturePart3A, {.Principale = T(kIndiceTrimestre1)});
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1), FLecturePart3A);
  ASSERT_TRUE(feuille);
  const std::string devoir = "ListeDevoirs/Devoir[@N='" + std::to_string(commun) + "']";
  const std::vector<TNoeudXml> classes =
      feuille.SelectionnerNoeuds(devoir + "/ListeClasses/Classe");
  ASSERT_EQ(Numeros(classes), std::vector<std::string>{std::to_string(F3A)}) << FDocument.EnTexte();
  EXPECT_EQ(classes[0].SelectionnerNoeud("Service").Attribut("N"), std::to_string(FPart3A));
  EXPECT_EQ(Numeros(classes[0].SelectionnerNoeuds("Periode")),
            (std::vector<std::string>{std::to_string(T(kIndiceTrimestre1)),
                                      std::to_string(T(kIndiceTrimestre1 + 1))}));
  EXPECT_TRUE(
      feuille.SelectionnerNoeud("ListeDevoirs/Devoir[@N='" + std::to_string(propre) + "']"));
  EXPECT_FALSE(feuille.SelectionnerNoeud("ListeDevoirs/Devoir[@N='" + std::to_string(propre) +
                                         "']/ListeClasses"));
}

// The algebra sub-service's sheet for the first term: the tree starts at maths, its subject
// service, with the first term's settings, and lists algebra, graded in that term, not geometry.
// The titular teacher enters maths grades; algebra is his colleague's.
TEST_F(RequeteHttpNotesTest, TheTreeStartsAtTheSubjectServiceAndKeepsTheTermsSubServices) {
  Reglages(FServiceT, T(kIndiceTrimestre1), true, true, 512);
  Reglages(FServiceA, T(kIndiceTrimestre1), true);
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1), FServiceA);
  ASSERT_TRUE(feuille);
  const std::vector<TNoeudXml> sommets = feuille.SelectionnerNoeuds("Service");
  ASSERT_EQ(Numeros(sommets), std::vector<std::string>{std::to_string(FServiceT)})
      << FDocument.EnTexte();
  const TNoeudXml maths = sommets[0];
  EXPECT_FALSE(maths.AttributPresent("A"));
  EXPECT_EQ(maths.SelectionnerNoeud("EstUnService").Texte(), "true");
  EXPECT_EQ(maths.SelectionnerNoeud("Classe").Attribut("N"), std::to_string(F3A));
  EXPECT_EQ(maths.SelectionnerNoeud("Professeur").Attribut("N"), std::to_string(FTitulaire));
  EXPECT_EQ(maths.SelectionnerNoeud("Matiere").Attribut("N"), std::to_string(FMaths));
  EXPECT_TRUE(maths.SelectionnerNoeud("Matiere/Couleur"));
  // Ranked by label: after the blank subject and Francais, though made before Francais.
  EXPECT_EQ(maths.SelectionnerNoeud("Matiere").Attribut("P"), "3");
  const TNoeudXml reglage = maths.SelectionnerNoeud("ListePeriodes/Periode");
  ASSERT_TRUE(reglage);
  EXPECT_EQ(reglage.Attribut("N"), std::to_string(T(kIndiceTrimestre1)));
  EXPECT_EQ(reglage.SelectionnerNoeud("Coefficient").Texte(), "2,00");
  EXPECT_EQ(reglage.SelectionnerNoeud("AvecBonusMalus").Texte(), "true");
  EXPECT_EQ(reglage.SelectionnerNoeud("ArrondiEleve").Texte(), "PasDArrondi");
  const std::vector<TNoeudXml> sousServices = maths.SelectionnerNoeuds("Service");
  ASSERT_EQ(Numeros(sousServices), std::vector<std::string>{std::to_string(FServiceA)});
  EXPECT_EQ(sousServices[0].Attribut("A"), "1");
  EXPECT_EQ(sousServices[0].SelectionnerNoeud("EstUnService").Texte(), "false");
  // A sub-service names its sub-subject, not the subject of the same number.
  const TNoeudXml sousMatiere = sousServices[0].SelectionnerNoeud("Matiere");
  ASSERT_TRUE(sousMatiere);
  EXPECT_EQ(sousMatiere.Attribut("N"), std::to_string(FAlgebre));
  EXPECT_EQ(sousMatiere.Attribut("L"), "Algebre") << FDocument.EnTexte();
  EXPECT_EQ(sousMatiere.Attribut("P"), "1");
  EXPECT_TRUE(sousMatiere.SelectionnerNoeud("Couleur"));
  // Without a period, every sub-service and the settings of each period linked.
  feuille = Feuille(0, FServiceA);
  ASSERT_TRUE(feuille);
  EXPECT_EQ(Numeros(feuille.SelectionnerNoeuds("Service/Service")),
            (std::vector<std::string>{std::to_string(FServiceA), std::to_string(FServiceB)}))
      << FDocument.EnTexte();
  EXPECT_EQ(Numeros(feuille.SelectionnerNoeuds("Service/ListePeriodes/Periode")),
            (std::vector<std::string>{std::to_string(T(kIndiceTrimestre1)),
                                      std::to_string(T(kIndiceTrimestre1 + 1))}));
}

// The assessment without grades is a quiz's run: it carries the run as its teacher sees it;
// maths is no sports exam service, so no assessment says whether it is a sports one.
TEST_F(RequeteHttpNotesTest, AnAssessmentGradedByAQuizCarriesItsRun) {
  TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
  qcm.Libelle = "Les fractions";
  qcm.NombreQuestionsTotal = 1;
  qcm.NombreQuestionsSoumises = 1;
  // The quiz's owner and content are not under test: written without its checks.
  qcm.Ident = Table<TXiQCM>().NouvelIdent();
  TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
  execution.NumeroQCM = Table<TXiQCM>().TCustomXi::Creer(&qcm);
  execution.NumeroDevoir = FSansNote;
  execution.NombreQuestionsSoumises = 1;
  Table<TXiExecutionQCM>().Creer(execution);
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1));
  ASSERT_TRUE(feuille);
  auto devoir = [&](uint32_t ADevoir) {
    return feuille.SelectionnerNoeud("ListeDevoirs/Devoir[@N='" + std::to_string(ADevoir) + "']");
  };
  const TNoeudXml run = devoir(FSansNote).SelectionnerNoeud("ExcecutionQCM");
  ASSERT_TRUE(run) << FDocument.EnTexte();
  EXPECT_EQ(run.Attribut("T"), std::to_string(static_cast<int>(TypeHttpVariable::TypeHttpJSON)));
  EXPECT_TRUE(boost::json::parse(run.Texte()).is_object()) << run.Texte();
  EXPECT_FALSE(devoir(FDeuxPeriodes).SelectionnerNoeud("ExcecutionQCM"));
  EXPECT_FALSE(feuille.SelectionnerNoeud("ListeDevoirs/Devoir/EstUneAPSA"));
  EXPECT_EQ(feuille.SelectionnerNoeud("Service/EstCompatibleAPSA").Texte(), "false");
}

TEST_F(RequeteHttpNotesTest, AGroupServiceListsItsClassesShareByShare) {
  // The group is made of both classes: each share's pupils are those of its class.
  Composante(FGroupe, TypeGenreRessource::Classe, F3A);
  Composante(FGroupe, TypeGenreRessource::Classe, F3B);
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1), FServiceGroupe);
  ASSERT_TRUE(feuille);
  EXPECT_EQ(Numeros(feuille.SelectionnerNoeuds("ListeClasses/Classe")),
            (std::vector<std::string>{std::to_string(F3A), std::to_string(F3B)}))
      << FDocument.EnTexte();
  EXPECT_EQ(Numeros(feuille.SelectionnerNoeuds("ListeClasses/Classe/Service")),
            (std::vector<std::string>{std::to_string(FPart3A), std::to_string(FPart3B)}));
  EXPECT_EQ(Numeros(feuille.SelectionnerNoeuds("ListeEleves/Eleve")),
            (std::vector<std::string>{std::to_string(FEleve3A), std::to_string(FEleve3B)}))
      << FDocument.EnTexte();
  EXPECT_EQ(feuille.SelectionnerNoeud("ServiceEntier").Attribut("N"),
            std::to_string(FServiceGroupe));
}

// A subject service attached to maths stands under it and names it; the general coefficient is
// to be shown only while the class has no coefficient set for the term.
TEST_F(RequeteHttpNotesTest, TheTreeNamesEachAttachmentAndWhetherTheClassHasCoefficientSets) {
  auto& services = Table<TXiService>();
  const uint32_t rattache = Service(GS_Matiere, FFrancais, FTitulaire, F3A, 0, 0);
  TypeService ligne = services.Donnees(rattache);
  ligne.IdentServiceRattachement = services.IdentDeNumero(FServiceT);
  services.Modifier(rattache, ligne);
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1), rattache);
  ASSERT_TRUE(feuille);
  const TNoeudXml maths = feuille.SelectionnerNoeud("Service");
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  EXPECT_EQ(maths.Attribut("N"), std::to_string(FServiceT));
  EXPECT_EQ(maths.SelectionnerNoeud("NumeroRattachement").Texte(), "0");
  EXPECT_EQ(maths.SelectionnerNoeud("AfficherCoefficientGeneral").Texte(), "true");
  std::vector<std::string> rattachements;
  for (const TNoeudXml& fils : maths.SelectionnerNoeuds("Service"))
    if (fils.Attribut("N") == std::to_string(rattache))
      rattachements.push_back(fils.SelectionnerNoeud("NumeroRattachement").Texte());
  EXPECT_EQ(rattachements,
            std::vector<std::string>{std::to_string(services.IdentDeNumero(FServiceT))})
      << FDocument.EnTexte();

  // A set of another class, then one of 3A for the term.
  auto& jeux = Table<TXiJeuCoefficient>();
  TypeJeuCoefficient jeu = jeux.NouvelArticle();
  jeu.NumeroClasse = F3B;
  jeu.NumeroPeriodeNotation = T(kIndiceTrimestre1);
  jeu.Libelle = "Options";
  jeux.Creer(jeu);
  feuille = Feuille(T(kIndiceTrimestre1), rattache);
  ASSERT_TRUE(feuille);
  EXPECT_EQ(feuille.SelectionnerNoeud("Service/AfficherCoefficientGeneral").Texte(), "true");
  jeu.NumeroClasse = F3A;
  jeux.Creer(jeu);
  feuille = Feuille(T(kIndiceTrimestre1), rattache);
  ASSERT_TRUE(feuille);
  EXPECT_EQ(feuille.SelectionnerNoeud("Service/AfficherCoefficientGeneral").Texte(), "false")
      << FDocument.EnTexte();
}

// A group service follows the sets of the classes it is split into.
TEST_F(RequeteHttpNotesTest, AGroupServiceHidesTheGeneralCoefficientWhenOneOfItsClassesHasASet) {
  Composante(FGroupe, TypeGenreRessource::Classe, F3A);
  Composante(FGroupe, TypeGenreRessource::Classe, F3B);
  TNoeudXml feuille = Feuille(T(kIndiceTrimestre1), FServiceGroupe);
  ASSERT_TRUE(feuille);
  EXPECT_EQ(feuille.SelectionnerNoeud("Service/AfficherCoefficientGeneral").Texte(), "true")
      << FDocument.EnTexte();
  TypeJeuCoefficient jeu = Table<TXiJeuCoefficient>().NouvelArticle();
  jeu.NumeroClasse = F3B;
  jeu.NumeroPeriodeNotation = T(kIndiceTrimestre1);
  jeu.Libelle = "Options";
  Table<TXiJeuCoefficient>().Creer(jeu);
  feuille = Feuille(T(kIndiceTrimestre1), FServiceGroupe);
  ASSERT_TRUE(feuille);
  EXPECT_EQ(feuille.SelectionnerNoeud("Service/AfficherCoefficientGeneral").Texte(), "false")
      << FDocument.EnTexte();
}

}  // namespace
}  // namespace calvane
