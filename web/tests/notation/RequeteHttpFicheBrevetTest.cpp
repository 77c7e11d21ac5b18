// A pupil's exam sheet through the server's registry: who gets only a message, the publication
// to families, each discipline's points and the totals.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "platform/xml/DocumentXml.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "schooldata/tests/notes/NoteEssai.h"
#include "web/notation/RequeteHttpFicheBrevet.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Martin of 3A, a final-year class, sits the exam with maths (compulsory, coefficient 1: 10 and
// 14 in the first term), French (compulsory, coefficient 2, no grade) and Latin (optional,
// coefficient 1, no grade). Today is 9 December 2025.
class RequeteHttpFicheBrevetTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Each test starts from this state, and several undo one piece of it to reach a refusal. The
  // order matters: the exam must exist before any discipline is added, because Discipline() links
  // its row to FExamen.
  RequeteHttpFicheBrevetTest() {
    // With the grade of 14 below, the maths average is (10 + 14) / 2 = 12, the figure that the
    // sheet and discipline tests look for.
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(14));
    FNiveau = Niveau(F3A, "3EME");
    // This designation is what makes 3A count as a final-year class; giving the class a level is
    // not enough. With position 4 set back to 0, the sheet answers only a message.
    Table<TXiNiveau>().DesignerNiveau(4, FNiveau);
    TypeExamenScolaire examen = Table<TXiExamenScolaire>().NouvelArticle();
    examen.Abreviation = "DNB";
    examen.LibelleLong = "Brevet série générale";
    FExamen = Table<TXiExamenScolaire>().Creer(examen);
    // Rows are read as copies, changed and written back with Modifier; changing the copy alone
    // leaves the table as it was.
    TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
    eleve.NumeroExamenScolaire = FExamen;
    Table<TXiEleve>().Modifier(FEleve3A, eleve);
    // The second argument is the rank within the exam. Ranks 1, 2 and 3 are why the tests can read
    // maths, French and Latin at indexes 0, 1 and 2.
    FMetaMaths = Discipline("MATHEMATIQUES", 1, N(1), false);
    const uint32_t maths = FMetaMaths;
    TypeMatiere matiere = Table<TXiMatiere>().Donnees(FMaths);
    // This link takes the grades of the maths service into the exam discipline. French and Latin
    // get no such link, so they stay without an average.
    matiere.NumeroMetaMatiere = maths;
    Table<TXiMatiere>().Modifier(FMaths, matiere);
    FMetaFrancais = Discipline("FRANCAIS", 2, N(2), false);
    // Latin's number is not kept, since the tests reach it only by its position on the sheet.
    Discipline("LATIN", 3, N(1), true);
    // The registry's stand-in session of parent 20 reads Martin.
    uint32_t parent = 0;
    // The session is opened for user 20, so a parent must hold exactly that number. Rows are added
    // until Creer returns 20; the earlier ones are only filler. The loop stops at the first number
    // of 20 or more, so it relies on the numbering passing through 20.
    while (parent < 20) {
      TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
      responsable.Nom = "PETIT" + std::to_string(parent);
      responsable.NumeroAuthentifiant = FCompte;
      responsable.NumeroAuthentifiantENT = FCompte;
      parent = Table<TXiResponsable>().Creer(responsable);
    }
    TypeRelationEleveResponsable relation = Table<TXiRelationEleveResponsable>().NouvelArticle();
    relation.NumeroEleve = FEleve3A;
    relation.NumeroResponsable = parent;
    // Both the link and this flag are needed for the parent to get the sheet; clearing the flag
    // alone is enough to lose it.
    relation.AccesEspaceParents = true;
    Table<TXiRelationEleveResponsable>().Creer(relation);
  }

  // Creates the discipline and its link to FExamen, then returns the discipline's number, not the
  // link's. The rank, the coefficient and the optional flag sit on the link, so they belong to the
  // discipline within this exam. FExamen must be set before the call.
  uint32_t Discipline(const char* ALibelle, uint32_t AOrdre, TypeNote ACoefficient,
                      bool AFacultatif) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ALibelle;
    const uint32_t numero = Table<TXiMetaMatiere>().Creer(meta);
    TypeRelationExamenScolaireMetaMatiere relation;
    relation.NumeroExamenScolaire = FExamen;
    relation.NumeroMetaMatiere = numero;
    relation.Ordre = AOrdre;
    relation.Coefficient = ACoefficient;
    relation.Facultatif = AFacultatif;
    Table<TXiRelationExamenScolaireMetaMatiere>().Creer(relation);
    return numero;
  }
  // Sets the flag and the date together, since a family needs both: the flag raised and a date
  // already reached on the test's clock. The other fields of the class are kept because its row is
  // read first.
  void Publication(bool APublie, TDateTime ADate) {
    TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
    classe.PublierBrevet = APublie;
    classe.DatePublierBrevet = ADate;
    Table<TXiClasse>().Modifier(F3A, classe);
  }
  // Asks for the sheet as the given user and returns the root of the XML reply, or an empty node
  // when the reply holds no XML. A pupil the user may not read gives that empty node and no error,
  // so tests check such a refusal with EXPECT_FALSE on the result.
  TNoeudXml Fiche(TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t AEleve) {
    auto session = FRegistre.SessionWeb(AEspace, AUtilisateur, {O::Onglet_FicheBrevet});
    boost::json::object membre;
    // A parent's request also names the pupil in its signed part, with the same number and the
    // same G of 4 as the Eleve element below. The other spaces leave that member empty.
    if (AEspace == Espace_Parent) membre = {{"N", std::to_string(AEleve)}, {"G", 4}};
    boost::json::object donnees =
        TRegistreWebEssai::SigneeWeb(O::Onglet_FicheBrevet, {}, std::move(membre));
    donnees["xml"] =
        "<PageFicheBrevet><Eleve N=\"" + std::to_string(AEleve) + "\" G=\"4\"/></PageFicheBrevet>";
    const auto appel = FRegistre.AppelWeb(*session, "PageFicheBrevet", std::move(donnees));
    // EXPECT and not ASSERT, because the fatal GoogleTest macros can only be used in functions
    // returning void. A failure is recorded and the function goes on.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    if (!xml) return {};
    // The document is kept in the fixture, so the returned node comes from FDocument, and failure
    // messages can print the whole reply with EnTexte(). The next call replaces it, so read the
    // nodes of one reply before asking for another.
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }
  // Same path as Fiche() for the page that starts from a discipline: it names class 3A and the
  // discipline instead of a pupil, and the session is always the teacher FTitulaire. It overwrites
  // FDocument as well.
  TNoeudXml ParDiscipline(uint32_t AMetaMatiere) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FTitulaire,
                                        {O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline});
    boost::json::object donnees =
        TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline);
    donnees["xml"] = "<PageAppreciationsBrevetParDiscipline><Classe N=\"" + std::to_string(F3A) +
                     "\"/><MetaMatiere N=\"" + std::to_string(AMetaMatiere) +
                     "\"/></PageAppreciationsBrevetParDiscipline>";
    const auto appel =
        FRegistre.AppelWeb(*session, "PageAppreciationsBrevetParDiscipline", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    if (!xml) return {};
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }
  // Martin's exam appraisal of the discipline, kept at the first level.
  void AppreciationExamen(uint32_t AMetaMatiere, const char* ATexte) {
    uint32_t premier = 0;
    // Takes the first level the table yields, then stops. That level is found by its place in the
    // table and not through FNiveau; premier would stay 0 if there were no level.
    for (const uint32_t niveau : Table<TXiNiveau>()) {
      premier = niveau;
      break;
    }
    TypeAppreciationAnnuelle appreciation = Table<TXiAppreciationAnnuelle>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroMetaMatiere = AMetaMatiere;
    appreciation.NumeroNiveau = premier;
    appreciation.Libelle = ATexte;
    Table<TXiAppreciationAnnuelle>().Creer(appreciation);
  }
  // Keeps three outcomes apart: a fixed text when no sheet came back, the refusal's text when
  // there is one, and an empty string for a sheet without a Message. Comparing with "" therefore
  // proves that a sheet was given.
  std::string Message(TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    const TNoeudXml fiche = Fiche(AEspace, AUtilisateur, FEleve3A);
    if (!fiche) return "(aucune réponse)";
    const TNoeudXml message = fiche.SelectionnerNoeud("Message");
    return message ? message.Texte() : std::string();
  }

  // The clock is declared before the registry because members are built in declaration order and
  // the registry receives the clock. Both exist before the constructor's body fills the tables.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TDocumentXml FDocument;
  uint32_t FNiveau = 0;
  uint32_t FExamen = 0;
  uint32_t FMetaMaths = 0;
  uint32_t FMetaFrancais = 0;
};

TEST_F(RequeteHttpFicheBrevetTest, OutsideTheFinalYearOnlyTheMessageAnswers) {
  // Only the designation is withdrawn; the class keeps its level and the pupil his exam, so the
  // message can come from nothing else.
  Table<TXiNiveau>().DesignerNiveau(4, 0);
  const TNoeudXml fiche = Fiche(Espace_Professeur, FTitulaire, FEleve3A);
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche.SelectionnerNoeud("Editable").Texte(), "true");
  EXPECT_EQ(fiche.SelectionnerNoeud("Message").Texte(),
            "Seuls les élèves de troisième ont une fiche brevet");
  // The reply is still a sheet with Editable and Message, but the list of disciplines is left out
  // altogether instead of being sent empty.
  EXPECT_FALSE(fiche.SelectionnerNoeud("ListeDisciplines")) << FDocument.EnTexte();
}

TEST_F(RequeteHttpFicheBrevetTest, EachRefusalAnswersItsMessage) {
  Publication(false, 0);
  EXPECT_EQ(Message(Espace_Parent, 20), "Le brevet de l'élève n'est pas publié");
  // Teachers read the sheet before it is published.
  EXPECT_EQ(Message(Espace_Professeur, FTitulaire), "");
  // The flag is up but 20 June 2026 is later than the clock's 9 December 2025, so the parent is
  // told the date, written as day, month and two-digit year.
  Publication(true, EncoderDate(2026, 6, 20));
  EXPECT_EQ(Message(Espace_Parent, 20), "Le brevet de l'élève sera publié à partir du 20/06/26");
  // 1 December is already past on the test's clock, so the same parent now gets the sheet with no
  // message.
  Publication(true, EncoderDate(2025, 12, 1));
  EXPECT_EQ(Message(Espace_Parent, 20), "");
  TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
  // Zero stands for no exam. The class is published at this point and the reader is a teacher, so
  // this refusal depends neither on publication nor on the space.
  eleve.NumeroExamenScolaire = 0;
  Table<TXiEleve>().Modifier(FEleve3A, eleve);
  EXPECT_EQ(Message(Espace_Professeur, FTitulaire), "Aucun brevet n'est défini pour cet élève");
}

// The registry lets parent 20's session name pupil 2; the base does not link them.
TEST_F(RequeteHttpFicheBrevetTest, AnotherFamilysPupilGetsNoSheet) {
  // The class is published first so that a missing sheet cannot be put down to publication.
  Publication(true, EncoderDate(2025, 12, 1));
  EXPECT_FALSE(Fiche(Espace_Parent, 20, FEleve3B));
}

// A link the school closed to the parents' space gives no sheet, though it names the pupil.
TEST_F(RequeteHttpFicheBrevetTest, APupilWhoseLinkIsClosedToTheParentGetsNoSheet) {
  Publication(true, EncoderDate(2025, 12, 1));
  // This first read shows that the parent does get the sheet while the link is open, so the
  // refusal at the end comes from the flag alone.
  ASSERT_TRUE(Fiche(Espace_Parent, 20, FEleve3A));
  auto& relations = Table<TXiRelationEleveResponsable>();
  // Closes each link in the table, without looking for the one between parent 20 and Martin.
  for (uint32_t numero : relations.ListeNumeros().Items()) {
    TypeRelationEleveResponsable relation = relations.Donnees(numero);
    relation.AccesEspaceParents = false;
    relations.Modifier(numero, relation);
  }
  EXPECT_FALSE(Fiche(Espace_Parent, 20, FEleve3A));
}

TEST_F(RequeteHttpFicheBrevetTest, TheDisciplinesGiveTheirPointsAndTheTotals) {
  const TNoeudXml fiche = Fiche(Espace_Professeur, FTitulaire, FEleve3A);
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche.SelectionnerNoeud("Titre").Texte(), "Brevet série générale");
  const auto disciplines = fiche.SelectionnerNoeuds("ListeDisciplines/Discipline");
  // Fatal on purpose: the lines below index the list up to 2. Latin is listed too, although it
  // counts in no total.
  ASSERT_EQ(disciplines.size(), 3u) << FDocument.EnTexte();
  const TNoeudXml& maths = disciplines[0];
  EXPECT_EQ(maths.Attribut("L"), "MATHEMATIQUES");
  EXPECT_EQ(maths.SelectionnerNoeud("MoyenneEleve").Texte(), "12,00") << FDocument.EnTexte();
  // Points are the average times the coefficient, 12 x 1 = 12.
  EXPECT_EQ(maths.SelectionnerNoeud("NoteGlobale").Texte(), "12,00");
  // Coefficient 1: no base of its own.
  EXPECT_FALSE(maths.SelectionnerNoeud("BaseNoteGlobale"));
  // French has no grade: no points, but its base counts.
  const TNoeudXml& francais = disciplines[1];
  EXPECT_FALSE(francais.SelectionnerNoeud("NoteGlobale"));
  // The base is the maximum grade times the coefficient, 20 x 2 = 40. It is sent because the
  // coefficient differs from 1.
  EXPECT_EQ(francais.SelectionnerNoeud("BaseNoteGlobale").Texte(), "40,00");
  // An optional discipline counts in neither total.
  EXPECT_EQ(disciplines[2].SelectionnerNoeud("Facultatif").Texte(), "true");
  // Latin has no grade, so there is nothing above the pass mark to give a bonus.
  EXPECT_FALSE(disciplines[2].SelectionnerNoeud("Bonus"));
  // Only maths brings points, 12. The base below adds maths and French, 20 + 40 = 60, so a
  // compulsory discipline without a grade lowers the pupil's result.
  EXPECT_EQ(fiche.SelectionnerNoeud("TotalPoints").Texte(), "12,00");
  EXPECT_EQ(fiche.SelectionnerNoeud("BaseTotalPoints").Texte(), "60,00");
  // The opinion node is present even though this test creates no exam record for Martin.
  EXPECT_TRUE(fiche.SelectionnerNoeud("Infos/Avis"));
}

// Mathematics holds maths and physics. Martin has 12 in maths and no grade in physics; Paul, of
// his class, has 8 in maths and 20 in physics. Martin's class figure is the mean of the class
// averages of his two services, (10 + 20) / 2 = 15, not the class's mean of each pupil's
// mathematics, (12 + 14) / 2 = 13.
TEST_F(RequeteHttpFicheBrevetTest, TheClassFigureIsTheMeanOfThePupilsServicesClassAverages) {
  TypeMatiere physique = Table<TXiMatiere>().NouvelArticle();
  physique.Libelle = physique.Code = "PHYSIQUE";
  // Sharing the maths discipline puts two services under one line of the sheet, the case where the
  // two ways of averaging differ.
  physique.NumeroMetaMatiere = FMetaMaths;
  const uint32_t physique3A =
      Service(GS_Matiere, Table<TXiMatiere>().Creer(physique), FAutre, F3A, 0, 0);
  const uint32_t paul = NouvelEleve("PAUL");
  Membre(paul, TypeGenreRessource::Classe, F3A);
  const TDevoirEssai devoir{.Date = EncoderDate(2025, 10, 8), .Principale = T(kIndiceTrimestre1)};
  // The maths service's class average becomes (12 + 8) / 2 = 10. In physics Paul is the only one
  // graded, so that average is his 20. Paul's own mathematics would be (8 + 20) / 2 = 14.
  Note(Devoir(FServiceT, devoir), paul, N(8));
  Note(Devoir(physique3A, devoir), paul, N(20));
  const TNoeudXml fiche = Fiche(Espace_Professeur, FTitulaire, FEleve3A);
  ASSERT_TRUE(fiche);
  // Selects the first discipline of the list, which is maths because of its rank of 1.
  const TNoeudXml maths = fiche.SelectionnerNoeud("ListeDisciplines/Discipline");
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  // Martin has no physics grade, so that service leaves his own average at 12, yet its class
  // average still counts in the class figure below.
  EXPECT_EQ(maths.SelectionnerNoeud("MoyenneEleve").Texte(), "12,00") << FDocument.EnTexte();
  EXPECT_EQ(maths.SelectionnerNoeud("MoyenneClasse").Texte(), "15,00") << FDocument.EnTexte();
}

TEST_F(RequeteHttpFicheBrevetTest, TheSheetShowsTheExamAppraisalAndTheTeachersRight) {
  // Written before the request, for the maths discipline only; the sheet is expected to show it on
  // that line.
  AppreciationExamen(FMetaMaths, "Bon travail");
  const TNoeudXml fiche = Fiche(Espace_Professeur, FTitulaire, FEleve3A);
  ASSERT_TRUE(fiche);
  const auto disciplines = fiche.SelectionnerNoeuds("ListeDisciplines/Discipline");
  ASSERT_EQ(disciplines.size(), 3u);
  EXPECT_EQ(disciplines[0].SelectionnerNoeud("Appreciation").Attribut("L"), "Bon travail")
      << FDocument.EnTexte();
  // The maths teacher enters the maths appraisal, not the French one.
  EXPECT_EQ(disciplines[0].SelectionnerNoeud("Editable").Texte(), "true");
  EXPECT_EQ(disciplines[1].SelectionnerNoeud("Editable").Texte(), "false");
}

TEST_F(RequeteHttpFicheBrevetTest, ADisciplinesPageListsThePupilsWhoseExamHoldsIt) {
  AppreciationExamen(FMetaMaths, "Bon travail");
  const TNoeudXml page = ParDiscipline(FMetaMaths);
  ASSERT_TRUE(page);
  EXPECT_EQ(page.SelectionnerNoeud("IntituleAppreciation").Attribut("L"), "Appréciation");
  const auto eleves = page.SelectionnerNoeuds("ListeEleves/Eleve");
  // Martin is the only pupil of 3A whose row carries the exam, so the list holds him alone.
  ASSERT_EQ(eleves.size(), 1u) << FDocument.EnTexte();
  EXPECT_EQ(eleves[0].Attribut("N"), std::to_string(FEleve3A));
  EXPECT_EQ(eleves[0].SelectionnerNoeud("ExamenScolaire/LibelleLong").Texte(),
            "Brevet série générale");
  EXPECT_EQ(eleves[0].SelectionnerNoeud("MoyenneEleve").Texte(), "12,00");
  EXPECT_EQ(eleves[0].SelectionnerNoeud("AfficherMessageAPSA").Texte(), "false");
  EXPECT_EQ(eleves[0].SelectionnerNoeud("Editable").Texte(), "true");
  EXPECT_EQ(eleves[0].SelectionnerNoeud("Appreciation").Attribut("L"), "Bon travail");
  // Martin is the only graded pupil here, so the class average equals his own 12.
  EXPECT_EQ(page.SelectionnerNoeud("MoyenneClasse").Texte(), "12,00");
  EXPECT_FALSE(page.SelectionnerNoeud("Message"));
  // French has no service at all: no average to explain, nothing to enter.
  const TNoeudXml francais = ParDiscipline(FMetaFrancais);
  ASSERT_TRUE(francais);
  const TNoeudXml martin = francais.SelectionnerNoeud("ListeEleves/Eleve");
  ASSERT_TRUE(martin) << FDocument.EnTexte();
  EXPECT_EQ(martin.SelectionnerNoeud("AfficherMessageAPSA").Texte(), "false");
  EXPECT_EQ(martin.SelectionnerNoeud("Editable").Texte(), "false");
  EXPECT_FALSE(martin.SelectionnerNoeud("Appreciation"));
  // A discipline of no pupil's exam.
  TypeMetaMatiere autre = Table<TXiMetaMatiere>().NouvelArticle();
  autre.Libelle = "ARTS";
  // This discipline gets no link to FExamen, so no pupil qualifies. The page still comes back,
  // carrying a message in place of the pupils.
  const TNoeudXml arts = ParDiscipline(Table<TXiMetaMatiere>().Creer(autre));
  ASSERT_TRUE(arts);
  EXPECT_EQ(arts.SelectionnerNoeud("Message").Texte(),
            "Aucun service n'est affecté à cette discipline brevet.");
}

// Martin's third-stage record names his level and the maths pillar's result of his maths
// service; his language result of no service is left out.
TEST_F(RequeteHttpFicheBrevetTest, FamiliesReadTheCommonCoreLevelWhenTheClassPublishesIt) {
  Publication(true, EncoderDate(2025, 12, 1));
  TypeNiveauDAcquisition acquis = Table<TXiNiveauDAcquisition>().NouvelArticle();
  acquis.Libelle = "Acquis";
  const uint32_t niveau = Table<TXiNiveauDAcquisition>().Creer(acquis);
  // Adds one result of Martin for a pillar at stage P3 and returns its number. Both results get
  // the same level, so only the service, present or 0, can explain why one is left out.
  auto resultat = [&](uint32_t APilier, uint32_t AService) {
    TypeRelationElevePilierDeCompetence ligne =
        Table<TXiRelationElevePilierDeCompetence>().NouvelArticle();
    ligne.NumeroEleve = FEleve3A;
    ligne.NumeroPilierDeCompetence = APilier;
    ligne.NumeroPalier = Palier("P3");
    ligne.NumeroService = AService;
    ligne.NumeroNiveauDAcquisition = niveau;
    return Table<TXiRelationElevePilierDeCompetence>().Creer(ligne);
  };
  // The number is kept because the record below points to this result, which must therefore be
  // created first.
  const uint32_t maths = resultat(FMath, FServiceT);
  resultat(FLangue, 0);
  TypeInfosBrevetEleve fiche = Table<TXiInfosBrevetEleve>().NouvelArticle();
  fiche.NumeroEleve = FEleve3A;
  fiche.NumeroPalier = Palier("P3");
  fiche.NumeroRelationElevePilier = maths;
  fiche.NumeroNiveauDAcquisitionSocle = niveau;
  fiche.DateAttestationSocle = EncoderDate(2025, 11, 20);
  Table<TXiInfosBrevetEleve>().Creer(fiche);

  // Not for a class that does not publish competences, nor for teachers.
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  classe.PublierCompetence = false;
  Table<TXiClasse>().Modifier(F3A, classe);
  // The sheet itself is published to the parent, so only the class's competence flag can hide the
  // stage here.
  EXPECT_FALSE(Fiche(Espace_Parent, 20, FEleve3A).SelectionnerNoeud("Palier"))
      << FDocument.EnTexte();
  classe.PublierCompetence = true;
  Table<TXiClasse>().Modifier(F3A, classe);
  // Read while the class publishes competences, so the node is missing because of the teachers'
  // space and not because of the flag.
  EXPECT_FALSE(Fiche(Espace_Professeur, FTitulaire, FEleve3A).SelectionnerNoeud("Palier"));
  const TNoeudXml palier = Fiche(Espace_Parent, 20, FEleve3A).SelectionnerNoeud("Palier");
  ASSERT_TRUE(palier) << FDocument.EnTexte();
  EXPECT_EQ(palier.Attribut("L"), "Socle commun de compétences - Palier 3");
  EXPECT_TRUE(palier.SelectionnerNoeud("DateAttestationSocle"));
  EXPECT_EQ(palier.SelectionnerNoeud("NiveauDAcquisition").Attribut("L"), "Acquis");
  const auto piliers = palier.SelectionnerNoeuds("Pilier");
  // Two results were created; the one with service 0 must not appear.
  ASSERT_EQ(piliers.size(), 1u) << FDocument.EnTexte();
  EXPECT_EQ(piliers[0].Attribut("L"), "MATH - Maths");
  EXPECT_EQ(piliers[0].SelectionnerNoeud("NiveauDAcquisition").Attribut("L"), "Acquis");
}

// Martin also has a record of the second stage, made after his exam-stage record: the sheet
// reads the opinion and the regional language of the exam's stage.
TEST_F(RequeteHttpFicheBrevetTest, TheOpinionAndRegionalLanguageAreThoseOfTheExamsStage) {
  // Creates an opinion with the given wording and returns its number, to be stored in a pupil's
  // record.
  auto avis = [&](const char* ALibelle) {
    TypeAvisChefDEtablissement ligne = Table<TXiAvisChefDEtablissement>().NouvelArticle();
    ligne.Libelle = ALibelle;
    return Table<TXiAvisChefDEtablissement>().Creer(ligne);
  };
  auto fiche = [&](const char* APalier, uint32_t AAvis, uint32_t ALangue) {
    TypeInfosBrevetEleve ligne = Table<TXiInfosBrevetEleve>().NouvelArticle();
    ligne.NumeroEleve = FEleve3A;
    ligne.NumeroPalier = Palier(APalier);
    ligne.NumeroAvisChefDEtablissement = AAvis;
    ligne.EvaluationA2LangueRegionale = ALangue;
    Table<TXiInfosBrevetEleve>().Creer(ligne);
  };
  // The order of these two calls is the point of the test: the P2 record comes last, so code that
  // simply took the latest record would show "Réservé". The opinions and language values differ so
  // that a mix-up shows.
  fiche("P3", avis("Favorable"), 1);
  fiche("P2", avis("Réservé"), 2);
  const TNoeudXml reponse = Fiche(Espace_Professeur, FTitulaire, FEleve3A);
  ASSERT_TRUE(reponse);
  EXPECT_EQ(reponse.SelectionnerNoeud("Infos/Avis").Texte(), "Favorable") << FDocument.EnTexte();
  // The stored value 1 of the P3 record reads "Validé"; the P2 record holds 2.
  EXPECT_EQ(reponse.SelectionnerNoeud("Infos/EvaluationA2Regionale").Texte(), "Validé");
}

// One case of the points rule: the first four values after the label are inputs, the rest are
// expected results. The label is printed on failure, since the cases share one loop.
struct TCasPoints {
  const char* Cas;
  TypeNote Moyenne;
  TypeNote Coefficient;
  bool Facultatif;
  // Takes the discipline out of both points and base whatever its grade. An optional one still
  // shows its bonus: 15 gives a bonus of 5 and 0 points.
  bool NonCalculee;
  TypeLongNote Points;
  TypeLongNote Base;
  // Tells a bonus that is not shown from its value. An optional discipline at exactly 10 has none,
  // since the average must be above the pass mark.
  bool AvecBonus;
  TypeNote Bonus;
};

// Out of 20, pass mark 10.
const TCasPoints KCasPoints[] = {
    {"obligatoire", N(12), N(1), false, false, N(12), N(20), false, 0},
    {"coefficient 2,50", N(12), ComposerNote(2, 50), false, false, N(30), N(50), false, 0},
    {"facultative à la moyenne", N(10), N(1), true, false, 0, 0, false, 0},
    {"facultative au-dessus", ComposerNote(14, 50), N(2), true, false, N(9), 0, true,
     ComposerNote(4, 50)},
    {"facultative sans note", KNoteSansValeur, N(1), true, false, 0, 0, false, 0},
    {"absent", KNoteAbsent, N(1), false, false, 0, 0, false, 0},
    {"dispensé", KNoteDispense, N(1), false, false, 0, 0, false, 0},
    {"non noté", KNoteNonNote, N(1), false, false, 0, 0, false, 0},
    {"sans note", KNoteSansValeur, N(2), false, false, 0, N(40), false, 0},
    {"non calculée", N(15), N(1), false, true, 0, 0, false, 0},
    {"non calculée facultative", N(15), N(1), true, true, 0, 0, true, N(5)},
};

// Compulsory: 12 with coefficient 2.50 gives 12 x 2.5 = 30 points out of 20 x 2.5 = 50. Optional:
// 14.50 with coefficient 2 gives (14.5 - 10) x 2 = 9 points and no base, while the bonus stays
// unweighted at 4.50. Absent, exempt and ungraded marks give neither points nor base, but a
// compulsory discipline with no grade at all keeps its base, 20 x 2 = 40.
TEST(PointsDisciplineBrevetTest, EachDisciplineAddsItsPointsAndItsBase) {
  for (const TCasPoints& cas : KCasPoints) {
    // The rule is a static function of its arguments, so these cases need neither the fixture nor
    // its tables. The last two arguments are the maximum grade and the pass mark.
    const TypePointsDisciplineBrevet points = TRequeteHttpFicheBrevet::PointsDiscipline(
        cas.Moyenne, cas.Coefficient, cas.Facultatif, cas.NonCalculee, N(20), N(10));
    EXPECT_EQ(points.Points, cas.Points) << cas.Cas;
    EXPECT_EQ(points.Base, cas.Base) << cas.Cas;
    EXPECT_EQ(points.AvecBonus, cas.AvecBonus) << cas.Cas;
    EXPECT_EQ(points.Bonus, cas.Bonus) << cas.Cas;
  }
}

}  // namespace
}  // namespace calvane
