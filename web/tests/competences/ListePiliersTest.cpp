/*
 * Checks the XML that TUtilitaireHttpCompetences writes for the pages on competences, against a
 * base that gtest rebuilds for each test. The first fixture fills a tree of pillars, elements,
 * competences and sub-items at one stage; the second extends it with acquisition levels and pupils
 * related to the language pillar. A test adds the rows it needs, sets a parameter record, calls a
 * writing method on a root node, then compares the whole text or chosen nodes. Rows refer to each
 * other by number while the XML carries idents, so expected texts convert one to the other.
 * Writing appends to the root it is given, so a test that reads a second page uses another root or
 * first removes the earlier node.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

using TParametresPiliers = TUtilitaireHttpCompetences::TypeHttpParametresCompetence;

// The French pillar validates sub-items at the college level, the language pillar does not;
// each has one element pillar with one competence, the French competence two sub-items.
class ListePiliersTest : public ::testing::Test {
 protected:
  // The order of the steps matters: Relation and Element read FPalier, so the stage must be stored
  // before they are called, and both need the number of a pillar that already exists. A step moved
  // above the creation of the stage would link its rows to stage 0.
  ListePiliersTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    // CreerElement makes the root without placing it in the document. Without this call Reponse
    // would not find the root in the text of FDocument.
    FDocument.SetElementDocument(FRacine);
    FFrancais = Pilier("LANGFRANC", OCPIL_LANGFRANC, "Maîtrise de la langue");
    FLangue = Pilier("LVE-A2", OCPIL_LVE_A2, "Langue vivante");
    auto& paliers = TableDeBase<TXiPalier>(*FBase);
    TypePalier palier = paliers.NouvelArticle();
    palier.Code = "P3";
    palier.Libelle = "Palier 3";
    FPalier = paliers.Creer(palier);
    Relation(FFrancais, true);
    Relation(FLangue, false);
    const uint32_t elementFrancais = Element(FFrancais, "Lire", 1);
    // An element of another level is not this page's.
    auto& elements = TableDeBase<TXiElementPilierDeCompetence>(*FBase);
    TypeElementPilierDeCompetence autre = elements.NouvelArticle();
    TypePalier autrePalier = paliers.NouvelArticle();
    autrePalier.Code = "P4";
    autrePalier.Libelle = "Palier 4";
    // Stages never share an order.
    autrePalier.Ordre = 4;
    // This element shares the French pillar and differs by its stage alone, so a page that chose
    // elements by pillar without looking at the stage would show it and fail the comparison of the
    // whole text.
    autre.NumeroPilierDeCompetence = FFrancais;
    autre.NumeroPalier = paliers.Creer(autrePalier);
    autre.Libelle = "Autre palier";
    elements.Creer(autre);
    FCompetenceFrancais = Competence(elementFrancais, "Lire seul", "C1");
    // The sub-items are created against their order on purpose: S2 comes first with order 2, then
    // S1 with order 1. The page must give S1 before S2, which tells sorting by Ordre apart from
    // sorting by creation.
    SousItem(FCompetenceFrancais, "Lire à voix haute", "S2", 2, true);
    SousItem(FCompetenceFrancais, "Lire un texte", "S1", 1, false);
    Competence(Element(FLangue, "Écouter", 1), "Comprendre", "L1");
    // Of the parameter record, the fixture sets the stage and nothing else. A test adds the
    // pillar, pupil, relation or service that its call needs.
    FParametres.NumeroPalier = FPalier;
  }

  // Returns the number of the new pillar, which the other rows use as their key. Each call takes
  // the next rank from FOrdre, so the French pillar gets 1, the language pillar 2, and a pillar
  // added later by a test 3 or more.
  uint32_t Pilier(const std::string& ACode, TypeOrigineCreationPilier AOrigine,
                  const std::string& ALibelle) {
    auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
    TypePilierDeCompetence pilier = piliers.NouvelArticle();
    pilier.Code = ACode;
    pilier.Libelle = ALibelle;
    pilier.OrigineCreation = AOrigine;
    pilier.Ordre = ++FOrdre;
    return piliers.Creer(pilier);
  }
  // Places the pillar in the stage FPalier. The sub-item flag belongs to this link and not to the
  // pillar, so the same pillar could validate sub-items at one stage and not at another.
  void Relation(uint32_t APilier, bool AAvecSousItems) {
    TypeRelationPalierPilierDeCompetence relation;
    relation.NumeroPalier = FPalier;
    relation.NumeroPilierDeCompetence = APilier;
    relation.AvecSousItems = AAvecSousItems;
    // Each pillar holds its own rank in the stage.
    auto& relations = TableDeBase<TXiRelationPalierPilierDeCompetence>(*FBase);
    relation.OrdreDansPalier = relations.OrdreSuivantDansPalier(FPalier);
    relations.Creer(relation);
  }
  // An element hangs from a pillar and a stage at once; here the stage is always FPalier. An
  // element for another stage has to be built by hand, as the constructor does for its
  // counterexample.
  uint32_t Element(uint32_t APilier, const std::string& ALibelle, int32_t AOrdre) {
    auto& elements = TableDeBase<TXiElementPilierDeCompetence>(*FBase);
    TypeElementPilierDeCompetence element = elements.NouvelArticle();
    element.NumeroPilierDeCompetence = APilier;
    element.NumeroPalier = FPalier;
    element.Libelle = ALibelle;
    element.Ordre = AOrdre;
    return elements.Creer(element);
  }
  // ACode fills both the reference code, which the list of pillars shows in the Code node, and the
  // identifier, so two calls with the same code would break the uniqueness of the second.
  uint32_t Competence(uint32_t AElement, const std::string& ALibelle, const std::string& ACode) {
    auto& competences = TableDeBase<TXiCompetence>(*FBase);
    TypeCompetence competence = competences.NouvelArticle();
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Libelle = ALibelle;
    competence.CodeReference = ACode;
    competence.IdCompetence = ACode;  // unique in the referential
    return competences.Creer(competence);
  }
  // AOrdre decides the place among the sub-items of the competence, whatever the order of
  // creation. AOptionnel comes out as the Optionnel node, which the page writes for sub-items and
  // not for the competence above them.
  uint32_t SousItem(uint32_t ACompetence, const std::string& ALibelle, const std::string& ACode,
                    int32_t AOrdre, bool AOptionnel) {
    auto& sousItems = TableDeBase<TXiSousItem>(*FBase);
    TypeSousItem sousItem = sousItems.NouvelArticle();
    sousItem.NumeroCompetence = ACompetence;
    sousItem.Libelle = ALibelle;
    sousItem.Code = ACode;
    sousItem.IdSousItem = ACode;  // unique in the referential
    sousItem.Ordre = AOrdre;
    sousItem.Optionnel = AOptionnel;
    return sousItems.Creer(sousItem);
  }
  template <class X>
  std::string N(uint32_t ANumero) const {
    // The XML names a row by its ident, while the fixtures keep its number. The template argument
    // picks the table, and it must be the one that gave the number, since a number means nothing
    // in another table.
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }
  // Gives the text of FDocument from the root R onwards: whatever precedes the root is cut, and so
  // are the line ends after it, so that a test can compare with a plain literal. It reads
  // FDocument alone; a page written to a test's own document must be read through its nodes.
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    return texte.substr(debut, texte.find_last_not_of('\n') + 1 - debut);
  }

  // Members are built in the order of their declaration and destroyed in reverse. The base comes
  // first because the members below that take *FBase need it, and it therefore also outlives them.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXmlDonnee{*FBase};
  THorlogeWebEssai FHorloge;
  // Built from the base, the XML data and the clock, so it has to stay declared after all three.
  TRef<TUtilitaireHttpCompetences> FCompetences =
      Creer<TUtilitaireHttpCompetences>(*FBase, FXmlDonnee, FHorloge);
  TDocumentXml FDocument;
  // Created from FDocument, which must therefore be declared above it. The constructor body then
  // makes it the document's root element.
  TNoeudXml FRacine = FDocument.Noeud().CreerElement("R");
  uint32_t FFrancais = 0;
  uint32_t FLangue = 0;
  uint32_t FPalier = 0;
  uint32_t FCompetenceFrancais = 0;
  // Last rank given to a pillar. It starts at 0 and Pilier increments it before use, so the first
  // pillar has rank 1.
  int32_t FOrdre = 0;
  TParametresPiliers FParametres;
};

// Both pillars go through one call with one parameter record, so the second must not inherit what
// the first left there: the sub-item flag goes from true to false, and PilierLVE appears for the
// language pillar alone.
TEST_F(ListePiliersTest, EachPillarWithItsTreeAndTheLanguageFlagOnTheLanguagePillarOnly) {
  FCompetences->AjouterListePiliers(FRacine, FParametres, {FFrancais, FLangue});
  const std::string vrai = R"( T="2">true<)";
  const std::string faux = R"( T="2">false<)";
  // The idents follow the order of creation in the constructor. The elements take 1 for Lire, 2
  // for the one of the other stage and 3 for Écouter, hence N 1 and 3 here with 2 absent. The
  // sub-items show 2 before 1, because the one created second has the lower order. G tells the
  // kind of line: 24 for an element, 25 for a competence, 28 for a sub-item.
  EXPECT_EQ(Reponse(),
            "<R><ListePiliers>"
            // The French pillar: its sub-items follow their competence, in their order.
            "<Pilier G=\"1\" N=\"" +
                N<TXiPilierDeCompetence>(FFrancais) +
                "\" L=\"Maîtrise de la langue\">"
                "<AvecSousItems" +
                vrai +
                "/AvecSousItems>"
                "<Competence G=\"24\" N=\"1\" L=\"Lire\"/>"
                "<Competence G=\"25\" N=\"1\" L=\"Lire seul\"><Code T=\"3\">C1</Code></Competence>"
                "<Competence G=\"28\" N=\"2\" L=\"Lire un texte\"><Optionnel" +
                faux +
                "/Optionnel><Code T=\"3\">S1</Code></Competence>"
                "<Competence G=\"28\" N=\"1\" L=\"Lire à voix haute\"><Optionnel" +
                vrai +
                "/Optionnel><Code T=\"3\">S2</Code></Competence>"
                "</Pilier>"
                // The language pillar: no sub-items at this level, and its own flag.
                "<Pilier G=\"2\" N=\"" +
                N<TXiPilierDeCompetence>(FLangue) +
                "\" L=\"Langue vivante\">"
                "<AvecSousItems" +
                faux +
                "/AvecSousItems>"
                "<PilierLVE" +
                vrai +
                "/PilierLVE>"
                "<Competence G=\"24\" N=\"3\" L=\"Écouter\"/>"
                "<Competence G=\"25\" N=\"2\" L=\"Comprendre\"><Code T=\"3\">L1</Code></Competence>"
                "</Pilier></ListePiliers></R>");
  // The record keeps the flag of the last pillar written.
  EXPECT_FALSE(FParametres.AvecSousItems);
}

// The default pillar is reached through a chain: the service gives its subject, the subject its
// meta-subject, and the meta-subject its pillar. The rows are created from the far end of the
// chain, as each needs the number of the one it points to.
TEST_F(ListePiliersTest, DefaultPillarIsThatOfTheMetaSubjectOfTheServicesSubject) {
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(*FBase);
  TypeMetaMatiere metaMatiere = metaMatieres.NouvelArticle();
  metaMatiere.Libelle = "FRANCAIS";
  metaMatiere.NumeroPilierDeCompetence = FFrancais;
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Libelle = "FRANCAIS";
  matiere.NumeroMetaMatiere = metaMatieres.Creer(metaMatiere);
  auto& services = TableDeBase<TXiService>(*FBase);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = matieres.Creer(matiere);
  service.NumeroProfesseur = FPersonnes.Professeur("MARTIN");
  FParametres.NumeroService = services.Creer(service);

  // The list of pillars is empty, so the node of the default pillar stands alone in ListePiliers
  // and shows that it does not depend on the pillars asked for. It carries the pillar's kind,
  // ident and label, without the tree below.
  FCompetences->AjouterListePiliers(FRacine, FParametres, {});
  EXPECT_EQ(Reponse(), "<R><ListePiliers><PilierParDefaut G=\"1\" N=\"" +
                           N<TXiPilierDeCompetence>(FFrancais) +
                           "\" L=\"Maîtrise de la langue\"/></ListePiliers></R>");

  // A service without such a subject, or no service, names no default pillar.
  FParametres.NumeroService = 0;
  // A new document is needed: FRacine still holds the list written above, in which a default
  // pillar is present.
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("R");
  FCompetences->AjouterListePiliers(racine, FParametres, {});
  EXPECT_EQ(
      TXmlNoeudsReponse::Fils(TXmlNoeudsReponse::Fils(racine, "ListePiliers"), "PilierParDefaut"),
      TNoeudXml());
}

// Runs AjouterPilier over pairs of pillar and stage and reads the flags from the two nodes it
// writes, Pilier and Palier. Each pair has a fresh parameter record and document, so nothing
// carries over from one to the next.
TEST_F(ListePiliersTest, PillarNodeTellsItsKindOfPillarAndLevel) {
  struct Cas {
    std::string Code;
    TypeOrigineCreationPilier Origine;
    std::string Palier;
    bool PourB2I, PourA2, PourB2IBO, Ecole, College;
  };
  // The INFCOM rows keep the pillar and change the stage. PilierPourB2I stays true at P3, P2 and
  // P1, whereas PilierPourB2IBO is true at P3 and P2 and false at P1. P2 counts as school level
  // and P3 as college level; P1 and P4 are neither.
  const std::vector<Cas> cas = {
      {"INFCOM", OCPIL_INFCOM, "P3", true, false, true, false, true},
      {"INFCOM", OCPIL_INFCOM, "P2", true, false, true, true, false},
      {"INFCOM", OCPIL_INFCOM, "P1", true, false, false, false, false},
      {"LVE-A2", OCPIL_LVE_A2, "P3", false, true, false, false, true},
      {"MATH", OCPIL_MATH, "P4", false, false, false, false, false},
  };
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
  auto& paliers = TableDeBase<TXiPalier>(*FBase);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Code + " " + c.Palier);
    // The base already holds LVE-A2 from the fixture, and INFCOM once the first case has run, so a
    // pillar is created only when the search gives 0. A second one with the same code would make
    // the search by code ambiguous.
    uint32_t pilier = piliers.PilierDeCode(c.Code, true);
    if (pilier == 0) pilier = Pilier(c.Code, c.Origine, "Pilier " + c.Code);
    // Stages are unique by code: an existing one is taken again.
    uint32_t palier = paliers.ChercherParCode(c.Palier);
    if (palier == 0) {
      TypePalier ligne = paliers.NouvelArticle();
      ligne.Code = c.Palier;
      ligne.Libelle = "Palier " + c.Palier;
      // The number of stages grows with each creation, so each new stage gets another order, and
      // the 100 added keeps it clear of the fixture's explicit order 4.
      ligne.Ordre = 100 + static_cast<int32_t>(paliers.NombreArticles());
      palier = paliers.Creer(ligne);
    }
    TParametresPiliers parametres;
    parametres.NumeroPilier = pilier;
    parametres.NumeroPalier = palier;
    TDocumentXml document;
    const TNoeudXml racine = document.Noeud().CreerElement("R");
    FCompetences->AjouterPilier(racine, parametres);
    // Gives the text of a child of Pilier or Palier. A flag must be written as true or false to
    // pass, since the comparison is with one of those words; an empty text would fail.
    auto valeur = [&](const char* AParent, const char* ANom) {
      return TXmlNoeudsReponse::Fils(TXmlNoeudsReponse::Fils(racine, AParent), ANom).Texte();
    };
    auto texte = [](bool AValeur) { return std::string(AValeur ? "true" : "false"); };
    EXPECT_EQ(valeur("Pilier", "PilierPourB2I"), texte(c.PourB2I));
    EXPECT_EQ(valeur("Pilier", "PilierPourA2"), texte(c.PourA2));
    // Compared with the same expectation as PilierPourA2: in these cases the choice of the exam
    // language is offered for the LVE-A2 pillar and for no other.
    EXPECT_EQ(valeur("Pilier", "AvecChoixLangueBrevet"), texte(c.PourA2));
    EXPECT_EQ(valeur("Pilier", "PilierPourB2IBO"), texte(c.PourB2IBO));
    EXPECT_EQ(valeur("Palier", "EstDeNiveauEcole"), texte(c.Ecole));
    EXPECT_EQ(valeur("Palier", "EstDeNiveauCollege"), texte(c.College));
    // The expected kind is asked of GenrePilier itself, so this checks that the node and the
    // method agree. The literal kinds, 1 for French and 2 for the language pillar, are checked by
    // the test of the whole list.
    EXPECT_EQ(TXmlNoeudsReponse::Fils(racine, "Pilier").Attribut("G"),
              std::to_string(FCompetences->GenrePilier(pilier)));
  }
}

// Writes one competence for one pupil. The level and date come from his validation of that
// competence, a row apart from his relation to the pillar, to which the test gives neither level
// nor date.
TEST_F(ListePiliersTest, ElementPillarCarriesTheValidationOfThePupil) {
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*FBase);
  TypeNiveauDAcquisition ligneNiveau = niveaux.NouvelArticle();
  ligneNiveau.OrigineCreation = OCNDA_Acquis;
  ligneNiveau.Libelle = "Acquis";
  const uint32_t acquis = niveaux.Creer(ligneNiveau);
  const uint32_t eleve = FPersonnes.Eleve("ARNAUD");
  TypeRelationElevePilierDeCompetence relation;
  relation.NumeroEleve = eleve;
  relation.NumeroPilierDeCompetence = FFrancais;
  relation.NumeroPalier = FPalier;
  FParametres.NumeroPilier = FFrancais;
  FParametres.NumeroEleve = eleve;
  // The relation is stored first because the validation below refers to it by number. The same
  // number goes into the parameters, so the page and the validation speak of the same relation.
  FParametres.NumeroRelationElevePilier =
      TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase).Creer(relation);
  TypeRelationEleveCompetence validation;
  validation.NumeroEleve = eleve;
  validation.NumeroCompetence = FCompetenceFrancais;
  validation.NumeroRelationElevePilier = FParametres.NumeroRelationElevePilier;
  validation.NumeroNiveauDAcquisition = acquis;
  // Dates are counted in days: 45992 is 01/12/2025, as the check on the Date node shows, and a
  // fraction would be the time of day.
  validation.DateEvaluation = 45992;
  TableDeBase<TXiRelationEleveCompetence>(*FBase).Creer(validation);

  // With these flags the competence is written without its Code node, although the fixture gave it
  // the code C1.
  FCompetences->AjouterCompetence(FRacine, FParametres, false, false, false, FCompetenceFrancais);
  const TNoeudXml competence = TXmlNoeudsReponse::Fils(FRacine, "Competence");
  EXPECT_EQ(TXmlNoeudsReponse::Fils(competence, "Code"), TNoeudXml());
  const TNoeudXml niveau = TXmlNoeudsReponse::Fils(competence, "NiveauDAcquisition");
  EXPECT_EQ(niveau.Attribut("N"), N<TXiNiveauDAcquisition>(acquis));
  EXPECT_EQ(niveau.Attribut("G"), std::to_string(OCNDA_Acquis));
  EXPECT_EQ(TXmlNoeudsReponse::Fils(competence, "Date").Texte().substr(0, 10), "01/12/2025");
  // Without sub-items at the level, the competence stands alone.
  EXPECT_EQ(FRacine.NombreFils(), 1u);
}

// Pupils related to the language pillar at the level, each with his level, date and observation.
class EleveCompetencesTest : public ListePiliersTest {
 protected:
  // Runs after the constructor of the base fixture, so the language pillar already exists and can
  // be made the pillar of the page. The tests can still replace it in their parameters.
  EleveCompetencesTest() {
    auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*FBase);
    int32_t ordre = 0;
    for (auto [origine, libelle] :
         {std::pair{OCNDA_Acquis, "Acquis"}, std::pair{OCNDA_NonAcquis, "Non acquis"}}) {
      TypeNiveauDAcquisition niveau = niveaux.NouvelArticle();
      niveau.OrigineCreation = origine;
      niveau.Libelle = libelle;
      niveau.Ordre = ++ordre;
      // The position in this list is what Eleve takes as its level: 0 for Acquis and 1 for Non
      // acquis.
      FNiveaux.push_back(niveaux.Creer(niveau));
    }
    FParametres.NumeroPilier = FLangue;
  }
  // Creates a pupil with his relation to the language pillar and his exam record, and returns the
  // pupil's number. ANiveau is an index into FNiveaux and is not checked, so it must be 0 or 1.
  // The number of the relation is kept in FRelations for the tests that pass it to the page.
  uint32_t Eleve(const std::string& ANom, int ANiveau, TDateTime ADate,
                 const std::string& AObservation, bool ALangueDuBrevet) {
    const uint32_t eleve = FPersonnes.Eleve(ANom);
    TypeRelationElevePilierDeCompetence relation;
    relation.NumeroEleve = eleve;
    relation.NumeroPilierDeCompetence = FLangue;
    relation.NumeroPalier = FPalier;
    relation.NumeroNiveauDAcquisition = FNiveaux[ANiveau];
    relation.Date = ADate;
    relation.Observation = AObservation;
    FRelations[eleve] = TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase).Creer(relation);
    TypeInfosBrevetEleve infos;
    infos.NumeroEleve = eleve;
    infos.NumeroPalier = FPalier;
    // The exam record is created in both cases. The pupil's exam language is this pillar when the
    // record names his relation, and 0 means that it is not. FRelations must be filled before this
    // line.
    infos.NumeroRelationElevePilier = ALangueDuBrevet ? FRelations[eleve] : 0;
    TableDeBase<TXiInfosBrevetEleve>(*FBase).Creer(infos);
    return eleve;
  }
  // The children of the "Eleve" node before its element pillars, as name=value (or name:G).
  std::string Resume() const {
    // Condenses the pupil's node to one line. Each part ends with a space, so the expected texts
    // do too. A child with a G attribute gives name:G and its text is ignored; another gives
    // name=text, with nothing after the sign when the text is empty. A missing node gives the word
    // absent, which an empty node cannot be taken for.
    const TNoeudXml eleve = TXmlNoeudsReponse::Fils(FRacine, "Eleve");
    if (!eleve) return "absent";
    std::string texte = eleve.AttributPresent("N") ? "N " : "";
    if (eleve.AttributPresent("A")) texte += "A=" + eleve.Attribut("A") + " ";
    for (const TNoeudXml& fils : eleve.Fils()) {
      // The competence lines come after the pupil's own data, so the first one ends the summary.
      // Data written after it would not appear here.
      if (fils.Nom() == "Competence") break;
      texte += fils.Nom() +
               (fils.AttributPresent("G") ? ":" + fils.Attribut("G") : "=" + fils.Texte()) + " ";
    }
    return texte;
  }

  // Numbers of the acquisition levels, in the order in which the constructor creates them.
  std::vector<uint32_t> FNiveaux;
  // From the number of a pupil to the number of his relation to the language pillar. Reading it
  // with brackets for a pupil not made by Eleve would insert 0, the value that stands for no
  // relation.
  std::map<uint32_t, uint32_t> FRelations;
};

// A single pupil is given by NumeroEleve together with his relation, and ListeEleves stays empty.
// His node then has the N attribute and gives the observation before the date.
TEST_F(EleveCompetencesTest, SinglePupilWithHisRelationAndItsTree) {
  const uint32_t arnaud = Eleve("ARNAUD", 0, 45992, "Bien", true);
  FParametres.NumeroEleve = arnaud;
  FParametres.NumeroRelationElevePilier = FRelations[arnaud];
  FCompetences->AjouterEleve(FRacine, FParametres);
  EXPECT_EQ(Resume(), "N NiveauDAcquisition:" + std::to_string(OCNDA_Acquis) +
                          " Observation=Bien Date=01/12/2025 LanguePourBrevet=true "
                          "EstSortiDeLEtablissement=false ");
  // The element pillar and its competence follow, without codes.
  const TNoeudXml eleve = TXmlNoeudsReponse::Fils(FRacine, "Eleve");
  std::vector<std::string> arbre;
  // Keeps the kind of each line and marks those that have a Code child. The language pillar has
  // one element and one competence at this stage, hence 24 then 25, and no mark as the codes are
  // left out here.
  for (const TNoeudXml& fils : eleve.Fils())
    if (fils.Nom() == "Competence")
      arbre.push_back(fils.Attribut("G") + (TXmlNoeudsReponse::Fils(fils, "Code") ? "+code" : ""));
  EXPECT_EQ(arbre, (std::vector<std::string>{"24", "25"}));
}

// Covers two pupils who differ from the ordinary case. The one who left keeps his node, with A=1
// and EstSortiDeLEtablissement true; the one without a relation to the pillar gets no node at all.
TEST_F(EleveCompetencesTest, PupilWhoLeftAndPupilWithoutRelation) {
  const uint32_t parti = Eleve("PARTI", 1, 45992, "", false);
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  // The row is read, changed and written back whole, so its other fields keep their values. Day
  // 45900 is 31/08/2025. The assertion stops the test if the change is refused, as the checks
  // below would then concern a pupil who is still present.
  TypeEleve fiche = eleves.Donnees(parti);
  fiche.DateSortieEtablissement = 45900;
  ASSERT_TRUE(eleves.Modifier(parti, fiche));
  FParametres.NumeroEleve = parti;
  FParametres.NumeroRelationElevePilier = FRelations[parti];
  FCompetences->AjouterEleve(FRacine, FParametres);
  EXPECT_EQ(Resume(), "N A=1 NiveauDAcquisition:" + std::to_string(OCNDA_NonAcquis) +
                          " Observation= Date=01/12/2025 LanguePourBrevet=false "
                          "EstSortiDeLEtablissement=true ");

  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("R");
  // Created through FPersonnes and not through Eleve, which would have given him a relation. The
  // empty root below then proves that nothing is written for him, not even an empty node.
  FParametres.NumeroEleve = FPersonnes.Eleve("SANS");
  FParametres.NumeroRelationElevePilier = 0;
  FCompetences->AjouterEleve(racine, FParametres);
  EXPECT_EQ(racine.NombreFils(), 0u);
}

// Several pupils share one Eleve node without N. A value on which they agree is written as it is;
// one on which they differ is replaced or left out, depending on the field.
TEST_F(EleveCompetencesTest, MultiSelectionStandsForSeveralWhereThePupilsDiffer) {
  struct Cas {
    const char* Nom;
    std::vector<std::tuple<int, TDateTime, const char*, bool>> Eleves;
    std::string Attendu;
  };
  const std::string acquis = "NiveauDAcquisition:" + std::to_string(OCNDA_Acquis);
  // In the second case Acquis and Non acquis give G 100 in place of a level's own kind. In the
  // third the dates 01/12/2025 and 02/12/2025 differ, so the Date node is missing; Bien and Assez
  // bien become Multiple; and one pupil without the exam language is enough to make
  // LanguePourBrevet false.
  const std::vector<Cas> cas = {
      {"all alike",
       {{0, 45992, "Bien", true}, {0, 45992, "Bien", true}},
       acquis + " Date=01/12/2025 Observation=Bien LanguePourBrevet=true "},
      {"levels differ",
       {{0, 45992, "Bien", true}, {1, 45992, "Bien", true}},
       "NiveauDAcquisition:100 Date=01/12/2025 Observation=Bien LanguePourBrevet=true "},
      {"dates and observations differ, one not the exam language",
       {{0, 45992, "Bien", true}, {0, 45993, "Assez bien", false}},
       acquis + " Observation=Multiple LanguePourBrevet=false "},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The parameters are shared by the cases, so the pupils of the previous one must go. The
    // counter goes on from case to case, so the six pupils are named E1 to E6 without a repeated
    // name.
    FParametres.ListeEleves.clear();
    for (const auto& [niveau, date, observation, langue] : c.Eleves)
      FParametres.ListeEleves.push_back(
          Eleve("E" + std::to_string(++rang), niveau, date, observation, langue));
    // AjouterEleve adds a node without replacing the one already there. If the former node stayed,
    // Resume could read the result of the previous case.
    if (const TNoeudXml ancien = TXmlNoeudsReponse::Fils(FRacine, "Eleve"))
      FRacine.RetirerFils(ancien);
    FCompetences->AjouterEleve(FRacine, FParametres);
    EXPECT_EQ(Resume(), c.Attendu + "EstSortiDeLEtablissement=false ");
  }
}

// Checks that one call writes two lists: the pupils with their class and the periods spent in it,
// then the class with the pillars linked to it. The language pillar, to which both pupils are
// related, does not appear, because the class is linked to the French one alone.
TEST_F(EleveCompetencesTest, PupilsWithTheirClassesMembershipsAndTheClassesPillars) {
  // The year runs from 01/09/2025 to 03/07/2026. These limits must be set before the page is
  // written, because they cut the memberships below.
  ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(EncoderDate(2025, 9, 1),
                                                                    EncoderDate(2026, 7, 3), true);
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t arnaud = Eleve("ARNAUD", 0, 0, "", false);
  const uint32_t bernard = Eleve("BERNARD", 0, 0, "", false);
  auto& appartenances = TableDeBase<TXiRelationRessourceEleve>(*FBase);
  // ARNAUD left the class at the end of November and came back in January.
  appartenances.Creer(TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, arnaud,
                                                 EncoderDate(2025, 8, 25),
                                                 EncoderDate(2025, 11, 30)});
  appartenances.Creer(TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, arnaud,
                                                 EncoderDate(2026, 1, 5), EncoderDate(2026, 9, 1)});
  TableDeBase<TXiRelationClassePilierDeCompetence>(*FBase).Creer(
      TypeRelationClassePilierDeCompetence{0, classe, FFrancais, FPalier});

  FCompetences->AjouterListeElevesEtClasses(FRacine, {arnaud, bernard},
                                            TypeHttpRessource::HttpRessource_Classe, classe);
  EXPECT_EQ(
      Reponse(),
      "<R><ListeEleves><Eleve N=\"" + N<TXiEleve>(arnaud) + "\" L=\"ARNAUD\"><Classe N=\"" +
          N<TXiClasse>(classe) +
          "\" L=\"3A\"/>"
          // Each membership within the year.
          "<DateDebut T=\"7\">01/09/2025</DateDebut><DateFin T=\"7\">30/11/2025</DateFin>"
          "<DateDebut T=\"7\">05/01/2026</DateDebut><DateFin T=\"7\">03/07/2026</DateFin>"
          "<EstSortiDeLEtablissement T=\"2\">false</EstSortiDeLEtablissement></Eleve>"
          // BERNARD has no class this year.
          "<Eleve N=\"" +
          N<TXiEleve>(bernard) +
          "\" L=\"BERNARD\"><EstSortiDeLEtablissement T=\"2\">false</EstSortiDeLEtablissement>"
          "</Eleve></ListeEleves><ListeClasses><Classe N=\"" +
          N<TXiClasse>(classe) + "\" L=\"3A\"><Pilier G=\"1\" N=\"" +
          N<TXiPilierDeCompetence>(FFrancais) +
          "\" L=\"Maîtrise de la langue\"/></Classe></ListeClasses></R>");
}

// The services are found through the pupils: those of the class who are related to the language
// pillar at the asked stage bring the service named in their relation.
TEST_F(EleveCompetencesTest, LanguageServicesOfTheClassPupilsAtTheLevel) {
  ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(EncoderDate(2025, 9, 1),
                                                                    EncoderDate(2026, 7, 3), true);
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t professeur = FPersonnes.Professeur("MARTIN");
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  auto& services = TableDeBase<TXiService>(*FBase);
  // Creates a class service when APere is 0, and otherwise a group service under APere. AMatiere
  // serves in the first case only: a group service takes the subject of its parent, and the
  // subject prepared with an empty label is not stored.
  auto service = [&](const char* AMatiere, uint32_t APere) {
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = AMatiere;
    TypeService ligne = services.NouvelArticle();
    ligne.GenreService = GS_Matiere;
    ligne.NumeroMatiere = APere == 0 ? matieres.Creer(matiere) : services.GetNumeroMatiere(APere);
    ligne.NumeroProfesseur = professeur;
    ligne.NumeroClasse = classe;
    if (APere != 0) {
      // A class-and-group service under its class service.
      TypeGroupe groupe = TableDeBase<TXiGroupe>(*FBase).NouvelArticle();
      groupe.NomCALVANE = "G1";
      ligne.NumeroGroupe = TableDeBase<TXiGroupe>(*FBase).Creer(groupe);
      ligne.IdentServicePere = services.IdentDeNumero(APere);
    }
    const uint32_t numero = services.Creer(ligne);
    // A class service is its own parent. Its ident exists only once the row is stored, so the row
    // is created, read back to get the ident, then written again with it.
    if (APere == 0) {
      ligne = services.Donnees(numero);
      ligne.IdentServicePere = ligne.Ident;
      services.Modifier(numero, ligne);
    }
    return numero;
  };
  const uint32_t anglais = service("ANGLAIS", 0);
  const uint32_t anglaisGroupe = service("", anglais);
  const uint32_t allemand = service("ALLEMAND", 0);
  // The fixture's Eleve is not used here, since it sets neither a service nor a stage of one's
  // choice. The membership covers the whole year, so the pupil belongs to the class at any date in
  // it.
  auto eleve = [&](const char* ANom, uint32_t AService, uint32_t APalier) {
    const uint32_t numero = FPersonnes.Eleve(ANom);
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, classe, numero,
                                   EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});
    TypeRelationElevePilierDeCompetence relation;
    relation.NumeroEleve = numero;
    relation.NumeroPilierDeCompetence = FLangue;
    relation.NumeroPalier = APalier;
    relation.NumeroService = AService;
    TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase).Creer(relation);
  };
  // The first two relations lead to the same line: the group service goes up to ANGLAIS, which the
  // second names directly, and duplicates are written once. The third names ALLEMAND but at
  // another stage, so that service must not appear.
  eleve("ARNAUD", anglaisGroupe, FPalier);
  eleve("BERNARD", anglais, FPalier);
  eleve("CAMUS", allemand, FPalier + 1);
  FCompetences->AjouterListeServicesLVE(FRacine, FPalier, TypeHttpRessource::HttpRessource_Classe,
                                        classe);
  // The group's service stands for its class service, written once; another level's is left.
  EXPECT_EQ(Reponse(), "<R><ListeServicesLVE><Service N=\"" + N<TXiService>(anglais) +
                           "\" L=\"ANGLAIS - MARTIN\"/></ListeServicesLVE></R>");
}

// Follows evaluations from the table to the lines under a competence. Two services and two
// subjects are set up alike, so that whatever belongs to German shows up as an error if the filter
// on the service or on the subject fails.
TEST_F(EleveCompetencesTest, EvaluationsOfTheServiceFollowTheCompetenceWithThePupilsResults) {
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t professeur = FPersonnes.Professeur("MARTIN");
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  auto& services = TableDeBase<TXiService>(*FBase);
  auto service = [&](const char* AMatiere) {
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = AMatiere;
    TypeService ligne = services.NouvelArticle();
    ligne.GenreService = GS_Matiere;
    ligne.NumeroMatiere = matieres.Creer(matiere);
    ligne.NumeroProfesseur = professeur;
    ligne.NumeroClasse = classe;
    return services.Creer(ligne);
  };
  const uint32_t anglais = service("ANGLAIS");
  const uint32_t allemand = service("ALLEMAND");
  uint32_t comprendre = 0;
  auto& competences = TableDeBase<TXiCompetence>(*FBase);
  // The fixture does not keep the number of this competence, so it is found by its label. The
  // value 0 means not found, and the assertion below stops the test rather than letting it link
  // evaluations to no competence.
  for (uint32_t numero : competences)
    if (competences.Donnees(numero).Libelle == "Comprendre") comprendre = numero;
  ASSERT_NE(comprendre, 0u);

  const uint32_t arnaud = Eleve("ARNAUD", 0, 45992, "", false);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(*FBase);
  auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(*FBase);
  // Links an evaluation to the competence and stores the pupil's result under that link. The
  // observation repeats the label of the evaluation, so the page shows which evaluation a result
  // came from.
  auto resultat = [&](TypeGenreEvaluation AGenre, uint32_t AEvaluation, const char* AObservation) {
    TypeRelationEvaluationSousItem lien;
    // The kind is part of the key: current and historical evaluations live in two tables with
    // their own numbers, so a number alone would not say which row is meant.
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroCompetence = comprendre;
    TypeRelationEvaluationEleve ligne;
    ligne.NumeroRelationEvaluationSousItem = essai::CreerSansControle(liens, lien);
    ligne.NumeroEleve = arnaud;
    ligne.NumeroNiveauDAcquisition = FNiveaux[0];
    ligne.DateEvaluation = 45993;
    ligne.Observation = AObservation;
    resultats.Creer(ligne);
  };
  // The evaluations name neither author nor level: only the page is under test.
  auto& evaluations = TableDeBase<TXiEvaluation>(*FBase);
  auto evaluation = [&](uint32_t AService, const char* ALibelle) {
    TypeEvaluation ligne = evaluations.NouvelArticle();
    ligne.NumeroService = AService;
    ligne.Libelle = ALibelle;
    ligne.GenreRessource = TypeGenreRessource::Classe;
    ligne.NumeroRessource = classe;
    // The half day is noon. The line under the competence shows the date without the time, as the
    // check of its children further down tells.
    ligne.DateValidation = 45992.5;
    const uint32_t numero = essai::CreerSansControle(evaluations, ligne);
    resultat(tGE_Evaluation, numero, ALibelle);
    return numero;
  };
  const uint32_t ecoute = evaluation(anglais, "Écoute");
  evaluation(allemand, "Hörverstehen");
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(*FBase);
  // A historical evaluation carries a subject and no service, so it is matched to the page through
  // the subject of the page's service. Day 45600 is 04/11/2024.
  auto historique = [&](uint32_t AMatiere, const char* ALibelle) {
    TypeEvaluationHistorique ligne = historiques.NouvelArticle();
    ligne.Libelle = ALibelle;
    ligne.NumeroMatiere = AMatiere;
    ligne.DateValidation = 45600;
    ligne.IdentifiantGUID = TGUID::Nouveau();
    const uint32_t numero = essai::CreerSansControle(historiques, ligne);
    resultat(tGE_EvaluationHistorique, numero, ALibelle);
    return numero;
  };
  const uint32_t ancienne = historique(services.GetNumeroMatiere(anglais), "Écoute 2024");
  historique(services.GetNumeroMatiere(allemand), "Hören 2024");

  FParametres.NumeroService = anglais;
  FParametres.NumeroEleve = arnaud;
  FParametres.NumeroRelationElevePilier = FRelations[arnaud];
  FCompetences->AjouterEleve(FRacine, FParametres);
  const TNoeudXml eleve = TXmlNoeudsReponse::Fils(FRacine, "Eleve");
  std::vector<std::string> arbre;
  for (const TNoeudXml& fils : eleve.Fils())
    if (fils.Nom() == "Competence") arbre.push_back(fils.Attribut("G") + " " + fils.Attribut("L"));
  // Only the service's evaluation and the pupil's earlier one in its subject follow.
  EXPECT_EQ(arbre, (std::vector<std::string>{"24 Écouter", "25 Comprendre", "29 Écoute",
                                             "35 Écoute 2024"}));
  // AjouterEleve also reports in the parameters the historical evaluations it kept. The German one
  // must be missing there as well as in the tree.
  EXPECT_TRUE(FParametres.ListeEvaluationsHistoriques.IsEqual({ancienne}));
  const TNoeudXml courante = eleve.SelectionnerNoeud("Competence[@G='29']");
  ASSERT_TRUE(courante);
  EXPECT_EQ(courante.Attribut("N"), N<TXiEvaluation>(ecoute));
  // Nobody connected may enter it; the historical one is never active.
  EXPECT_EQ(courante.Attribut("A"), "1");
  EXPECT_EQ(eleve.SelectionnerNoeud("Competence[@G='35']").Attribut("A"), "1");
  std::vector<std::string> contenu;
  // The level has an empty text because its value sits in attributes. The date 02/12/2025 comes
  // from the pupil's result, day 45993, and DateValidation from the evaluation itself, day 45992.
  for (const TNoeudXml& fils : courante.Fils()) contenu.push_back(fils.Nom() + "=" + fils.Texte());
  EXPECT_EQ(contenu, (std::vector<std::string>{"DateValidation=01/12/2025", "NiveauDAcquisition=",
                                               "Date=02/12/2025", "Observation=Écoute"}));

  // A multi-selection shows no evaluation.
  FParametres.ListeEleves = {arnaud, Eleve("BERNARD", 0, 45992, "", false)};
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("R");
  FCompetences->AjouterEleve(racine, FParametres);
  EXPECT_FALSE(TXmlNoeudsReponse::Fils(racine, "Eleve").SelectionnerNoeud("Competence[@G='29']"));
}

// Writes the same evaluation twice, with details for one pillar and then without details for both,
// to tell the effect of the flag from that of the set of pillars.
TEST_F(ListePiliersTest, EvaluationListWithItsLinksOfTheAskedPillars) {
  const uint32_t classe = FPersonnes.Classe("3A");
  const uint32_t professeur = FPersonnes.Professeur("MARTIN");
  uint32_t comprendre = 0;
  auto& competences = TableDeBase<TXiCompetence>(*FBase);
  for (uint32_t numero : competences)
    if (competences.Donnees(numero).Libelle == "Comprendre") comprendre = numero;
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(*FBase);
  uint32_t elementLangue = 0;
  uint32_t elementFrancais = 0;
  // The constructor does not keep these numbers, so the rows are found by label. Labels must stay
  // distinct in the fixture, as the last match wins.
  for (uint32_t numero : elements) {
    if (elements.Donnees(numero).Libelle == "Écouter") elementLangue = numero;
    if (elements.Donnees(numero).Libelle == "Lire") elementFrancais = numero;
  }
  auto& sousItems = TableDeBase<TXiSousItem>(*FBase);
  uint32_t lireTexte = 0;
  for (uint32_t numero : sousItems)
    if (sousItems.Donnees(numero).Libelle == "Lire un texte") lireTexte = numero;
  auto& evaluations = TableDeBase<TXiEvaluation>(*FBase);
  TypeEvaluation ligne = evaluations.NouvelArticle();
  ligne.Libelle = "Contrôle";
  ligne.Descriptif = "Lecture et écoute";
  ligne.DateValidation = 45992.5;
  ligne.GenreRessource = TypeGenreRessource::Classe;
  ligne.NumeroRessource = classe;
  ligne.GenreIndividu = GIA_Professeur;
  ligne.NumeroIndividu = professeur;
  const uint32_t controle = evaluations.Creer(ligne);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(*FBase);
  // Links the evaluation to a point in the tree. The rows above it are given too, and a sub-item
  // of 0 means that the link stops at the competence.
  auto lien = [&](uint32_t ASousItem, uint32_t ACompetence, uint32_t AElement) {
    TypeRelationEvaluationSousItem article;
    article.NumeroEvaluation = controle;
    article.NumeroSousItem = ASousItem;
    article.NumeroCompetence = ACompetence;
    article.NumeroElementPilierDeCompetence = AElement;
    liens.Creer(article);
  };
  // One link for each pillar, at two depths: the first reaches a sub-item and comes out with kind
  // 28, the second stops at a competence and comes out with kind 25.
  lien(lireTexte, FCompetenceFrancais, elementFrancais);
  lien(0, comprendre, elementLangue);

  // Only the French pillar asked, with the details; a teacher's evaluation without service
  // names neither subject nor teacher.
  TypeEnsembleCardinal piliers;
  piliers.Add(FFrancais);
  // The number 9999 belongs to no evaluation. It must be passed over without a node and without
  // stopping the list.
  FCompetences->AjouterListeEvaluations(FRacine, {controle, 9999}, true, piliers);
  EXPECT_EQ(
      Reponse(),
      "<R><ListeEvaluations><Evaluation G=\"29\" N=\"" + N<TXiEvaluation>(controle) +
          "\" L=\"Contrôle\"><Descriptif T=\"3\">Lecture et écoute</Descriptif>"
          "<DateValidation T=\"7\">01/12/2025 12:00:00</DateValidation>"
          "<AcquiseParDefaut T=\"2\">false</AcquiseParDefaut>"
          "<Classe G=\"1\" N=\"" +
          N<TXiClasse>(classe) +
          "\" L=\"3A\"/><Informations T=\"3\"> - </Informations>"
          "<Palier N=\"" +
          N<TXiPalier>(FPalier) + "\" L=\"Palier 3\"/><Competence G=\"28\" N=\"" +
          N<TXiSousItem>(lireTexte) + "\" L=\"Lire un texte\"><Pilier G=\"1\" N=\"" +
          N<TXiPilierDeCompetence>(FFrancais) +
          "\" L=\"Maîtrise de la langue\"/></Competence></Evaluation></ListeEvaluations></R>");

  // Without details: the links of both pillars, with no pillar node.
  piliers.Add(FLangue);
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("R");
  FCompetences->AjouterListeEvaluations(racine, {controle}, false, piliers);
  const TNoeudXml evaluation =
      TXmlNoeudsReponse::Fils(TXmlNoeudsReponse::Fils(racine, "ListeEvaluations"), "Evaluation");
  std::vector<std::string> enfants;
  // Sums up each child as its name and kind, with a plus sign after a competence that has
  // children. Neither competence has the sign, so the pillar node is gone, and Classe,
  // Informations and Palier are absent as well.
  for (const TNoeudXml& fils : evaluation.Fils())
    enfants.push_back(fils.Nom() + (fils.AttributPresent("G") ? fils.Attribut("G") : "") +
                      (fils.NombreFils() > 0 && fils.Nom() == "Competence" ? "+" : ""));
  EXPECT_EQ(enfants, (std::vector<std::string>{"Descriptif", "DateValidation", "AcquiseParDefaut",
                                               "Competence28", "Competence25"}));
}

// The label is made of the pillar, the subject of the service in brackets for a language pillar,
// and the stage. The service is a real one in two of the three cases, so that the kind of pillar
// alone explains the difference between them.
TEST_F(ListePiliersTest, FullLabelOfThePillarNamesTheLevelAndTheLanguageServicesSubject) {
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Libelle = "ANGLAIS";
  auto& services = TableDeBase<TXiService>(*FBase);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = matieres.Creer(matiere);
  service.NumeroProfesseur = FPersonnes.Professeur("MARTIN");
  service.NumeroClasse = FPersonnes.Classe("3A");
  const uint32_t anglais = services.Creer(service);
  struct TCas {
    uint32_t Pilier;
    uint32_t Service;
    std::string Attendu;
  };
  // The second case is the telling one: the French pillar receives the English service and its
  // label stays the same as without a service.
  const TCas cas[] = {
      {FFrancais, 0, "Maîtrise de la langue au Palier 3"},
      {FFrancais, anglais, "Maîtrise de la langue au Palier 3"},
      {FLangue, anglais, "Langue vivante (ANGLAIS) au Palier 3"},
  };
  for (const TCas& c : cas) {
    TParametresPiliers parametres;
    parametres.NumeroPilier = c.Pilier;
    parametres.NumeroPalier = FPalier;
    parametres.NumeroService = c.Service;
    TDocumentXml document;
    const TNoeudXml racine = document.Noeud().CreerElement("R");
    FCompetences->AjouterPilier(racine, parametres);
    EXPECT_EQ(TXmlNoeudsReponse::Fils(TXmlNoeudsReponse::Fils(racine, "Pilier"), "LibelleComplet")
                  .Texte(),
              c.Attendu);
  }
}

// The profile, the account and the contact details are created first because the staff row refers
// to them by number. The evaluation has no service, yet its Informations node holds the author's
// first name and name, where a teacher's would hold a bare separator.
TEST_F(ListePiliersTest, AnEvaluationOfAStaffMemberIsSignedWithHisFirstNameAndName) {
  auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
  TypeAutorisationPersonnel profil = profils.NouvelArticle();
  profil.Libelle = "Profil";
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("aleroy");
  auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
  TypePersonnel personnel = personnels.NouvelArticle();
  personnel.Nom = "LEROY";
  personnel.Prenom = "Anne";
  personnel.NumeroAutorisation = profils.Creer(profil);
  // One account serves for both references, so a single login row is enough for the staff member.
  personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = comptes.Creer(compte);
  personnel.NumeroCoordonnees = TableDeBase<TXiCoordonnees>(*FBase).Creer(
      TableDeBase<TXiCoordonnees>(*FBase).NouvelArticle());
  const uint32_t leroy = personnels.Creer(personnel);
  auto& evaluations = TableDeBase<TXiEvaluation>(*FBase);
  TypeEvaluation ligne = evaluations.NouvelArticle();
  ligne.Libelle = "Bilan";
  ligne.GenreRessource = TypeGenreRessource::Classe;
  ligne.NumeroRessource = FPersonnes.Classe("3B");
  ligne.GenreIndividu = GIA_Personnel;
  ligne.NumeroIndividu = leroy;
  const uint32_t bilan = evaluations.Creer(ligne);
  // The set of pillars is empty and the evaluation has no link. The evaluation is still written
  // with its details, so Informations does not depend on the pillars.
  FCompetences->AjouterListeEvaluations(FRacine, {bilan}, true, {});
  const TNoeudXml evaluation =
      TXmlNoeudsReponse::Fils(TXmlNoeudsReponse::Fils(FRacine, "ListeEvaluations"), "Evaluation");
  EXPECT_EQ(TXmlNoeudsReponse::Fils(evaluation, "Informations").Texte(), "Anne LEROY");
}

// Another author's evaluation is described by its service's subject and teachers.
TEST_F(ListePiliersTest, AnEvaluationOfATeacherIsDescribedByItsSubjectAndTeachers) {
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Libelle = "ANGLAIS";
  auto& services = TableDeBase<TXiService>(*FBase);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = matieres.Creer(matiere);
  service.NumeroProfesseur = FPersonnes.Professeur("MARTIN");
  service.NumeroClasse = FPersonnes.Classe("3A");
  auto& evaluations = TableDeBase<TXiEvaluation>(*FBase);
  TypeEvaluation ligne = evaluations.NouvelArticle();
  ligne.Libelle = "Oral";
  ligne.GenreRessource = TypeGenreRessource::Classe;
  ligne.NumeroRessource = service.NumeroClasse;
  ligne.GenreIndividu = GIA_Professeur;
  ligne.NumeroIndividu = service.NumeroProfesseur;
  // The service is stored here, once its class and teacher have been read from the same record for
  // the evaluation above.
  ligne.NumeroService = services.Creer(service);
  const uint32_t oral = evaluations.Creer(ligne);
  // Without a service, neither subject nor teacher.
  ligne.Libelle = "Sans service";
  // The record of the first evaluation is used again, so what must differ is changed: the label,
  // the service and the identifier. The author stays a teacher, which shows that his name is taken
  // from the service and not from NumeroIndividu.
  ligne.NumeroService = 0;
  ligne.IdentifiantGUID = evaluations.NouvelArticle().IdentifiantGUID;  // each its own
  const uint32_t sansService = evaluations.Creer(ligne);
  FCompetences->AjouterListeEvaluations(FRacine, {oral, sansService}, true, {});
  std::vector<std::string> informations;
  for (const TNoeudXml& evaluation : TXmlNoeudsReponse::Fils(FRacine, "ListeEvaluations").Fils())
    if (evaluation.Nom() == "Evaluation")
      informations.push_back(TXmlNoeudsReponse::Fils(evaluation, "Informations").Texte());
  ASSERT_EQ(informations.size(), 2u);
  // Only the start is compared here, so text after the teacher's name would be accepted. In the
  // second evaluation subject and teacher are both empty and the separator between them remains.
  EXPECT_TRUE(informations[0].starts_with("ANGLAIS - MARTIN")) << informations[0];
  EXPECT_EQ(informations[1], " - ");
}

// Goes through the whole request: the XML parameters are turned into the parameter record, then
// the page is written from that record. The three parts give one pupil, several pupils and an
// empty selection.
TEST_F(EleveCompetencesTest, CompetencePageReadsItsParametersAndWritesThePage) {
  const uint32_t arnaud = Eleve("ARNAUD", 0, 45992, "Bien", false);
  const uint32_t bernard = Eleve("BERNARD", 1, 45992, "", false);
  const TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      1001, Espace_Professeur, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
      TRef<ICryptageXml>(), nullptr, FHorloge);
  // The user's number is set by hand on the session, and the kind of user comes out as a teacher
  // for this teacher's space. Both must reach the parameter record.
  session->FNumeroUtilisateur = 12;
  boost::json::object reponse;
  TParametresHttpConsultation appel(*session, "PageCompetences", boost::json::object{}, nullptr,
                                    reponse, nullptr, nullptr, FHorloge);
  // The request carries idents, as the pages do, and RemplirCompetences must turn them back into
  // the numbers checked below.
  const std::string pilierPalier = "<Pilier N=\"" + N<TXiPilierDeCompetence>(FLangue) +
                                   "\"/><Palier N=\"" + N<TXiPalier>(FPalier) + "\"/>";

  // One pupil: his relation is found and the page follows.
  TParametresPiliers unique;
  // For one pupil the Eleve node carries the ident itself. The request does not name the relation:
  // it is found from the pupil, the pillar and the stage.
  const TDocumentXml parametres = TDocumentXml::Charger("<P>" + pilierPalier + "<Eleve N=\"" +
                                                        N<TXiEleve>(arnaud) + "\"/></P>");
  FCompetences->RemplirCompetences(appel, parametres.ElementDocument(), FRacine, unique);
  EXPECT_EQ(unique.NumeroPilier, FLangue);
  EXPECT_EQ(unique.NumeroPalier, FPalier);
  EXPECT_EQ(unique.NumeroEleve, arnaud);
  EXPECT_EQ(unique.NumeroRelationElevePilier, FRelations[arnaud]);
  EXPECT_EQ(unique.NumeroUtilisateur, 12u);
  EXPECT_EQ(unique.GenreUtilisateur, TypeHttpRessource::HttpRessource_Enseignant);
  EXPECT_TRUE(unique.ListeEleves.empty());
  std::vector<std::string> enfants;
  // The names are compared in order, so moving, adding or removing a node of the page makes this
  // fail.
  for (const TNoeudXml& fils : FRacine.Fils()) enfants.push_back(fils.Nom());
  EXPECT_EQ(enfants,
            (std::vector<std::string>{
                "NotationClasse", "Pilier", "Palier", "Eleve", "AvecSaisie", "AvecSaisieItems",
                "AvecSaisieDomaine", "AvecSaisieCompetences",
                "AvecConsultationObservationSaisieCompetences", "ListeNiveauxDAcquisitions"}));
  // "No evaluation" first, then each level of the table.
  EXPECT_EQ(TXmlNoeudsReponse::Fils(FRacine, "ListeNiveauxDAcquisitions").NombreFils(), 3u);

  // A multi-selection lists its pupils.
  TParametresPiliers selection;
  // For several pupils the outer Eleve node has no ident and holds one Eleve node for each. The
  // record then receives the list in the order of the request. Their levels are Acquis and Non
  // acquis, so the page shows the kind 100 used when pupils differ.
  const TDocumentXml plusieurs =
      TDocumentXml::Charger("<P>" + pilierPalier + "<Eleve><Eleve N=\"" + N<TXiEleve>(arnaud) +
                            "\"/><Eleve N=\"" + N<TXiEleve>(bernard) + "\"/></Eleve></P>");
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("R");
  FCompetences->RemplirCompetences(appel, plusieurs.ElementDocument(), racine, selection);
  EXPECT_EQ(selection.ListeEleves, (std::vector<uint32_t>{arnaud, bernard}));
  EXPECT_EQ(TXmlNoeudsReponse::Fils(TXmlNoeudsReponse::Fils(racine, "Eleve"), "NiveauDAcquisition")
                .Attribut("G"),
            "100");

  // A multi-selection without pupil is refused.
  TParametresPiliers vide;
  // An Eleve node with neither ident nor children is a selection of nobody. It raises an exception
  // instead of giving an empty page.
  const TDocumentXml aucun = TDocumentXml::Charger("<P>" + pilierPalier + "<Eleve/></P>");
  EXPECT_THROW(FCompetences->RemplirCompetences(appel, aucun.ElementDocument(), racine, vide),
               EExceptionConsultationHttp);
}

}  // namespace
}  // namespace calvane
