// The appraisal-entry pages of a service, through the server's registry: the report card's
// (pupil lines with the shown appraisal slots, the class appraisal, the ECTS switches) and the
// transcript's (its appraisal, the sub-service lines it asks for).

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// 3A's first term on the standard report card, which shows the teachers' slots 1 and 3 and
// hides 2; Martin has 12 in maths and the maths appraisal "Bon travail" in slot 1 and "Sérieux"
// on the transcript; the class has the maths appraisal "Classe agréable". Group G is made of
// 3A and 3B.
class RequeteHttpAppreciationsServiceTest : public ::testing::Test,
                                            public essai::TBaseMoyennesEssai {
 protected:
  // GoogleTest builds a new fixture for each test, and this body runs after the base class and the
  // members are built, so the rows below are written once FRegistre already exists.
  RequeteHttpAppreciationsServiceTest() {
    // ReglagesClasse gives back the key of 3A's row for the term, which is then read again,
    // completed and saved under the same key.
    const uint32_t relation = ReglagesClasse(F3A, T(kIndiceTrimestre1), N(1));
    TypeRelationPeriodeNotationClasse reglages =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(relation);
    reglages.NumeroBulletin = FBulletinStandard;
    // The closing flag is reported on its own: the first test expects "Cloture" to be "true" while
    // "Editable" stays "true" for the service's teacher.
    reglages.AppCloturee = true;
    Table<TXiRelationPeriodeNotationClasse>().Modifier(relation, reglages);
    TypeBulletin bulletin = Table<TXiBulletin>().Donnees(FBulletinStandard);
    // The index starts at 0 and the slots at 1, so rang 1 gives "Titre 2" with its shown flag
    // false: slot 2 is the hidden one.
    for (uint32_t rang = 0; rang < 3; ++rang)
      bulletin.Appreciations[rang] = {"Titre " + std::to_string(rang + 1), rang != 1};
    Table<TXiBulletin>().Modifier(FBulletinStandard, bulletin);
    // This is the one grade the fixture enters, so Martin's maths average and the class's are both
    // 12,00 and his count of assessments is "1/1".
    Note(Devoir(FServiceT, {.Principale = T(kIndiceTrimestre1)}), FEleve3A, N(12));
    Appreciation(FEleve3A, FServiceT, 1, "Bon travail");
    // Rank 0 holds the transcript's appraisal of the same pupil and service; the report card's
    // slots start at 1, so the two texts do not mix.
    Appreciation(FEleve3A, FServiceT, 0, "Sérieux");
    // Pupil 0 with rank 9 makes this the appraisal of the class for the service, the one expected
    // under "AppreciationClasse".
    Appreciation(0, FServiceT, 9, "Classe agréable");
    Composante(FGroupe, TypeGenreRessource::Classe, F3A);
    Composante(FGroupe, TypeGenreRessource::Classe, F3B);
  }
  // Records one appraisal of 3A for the first term. Class and term are fixed here, so callers vary
  // just the pupil (0 for the class as a whole), the service, the rank and the text.
  void Appreciation(uint32_t AEleve, uint32_t AService, uint32_t ARang, const char* ATexte) {
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = AEleve;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = AService;
    appreciation.NumeroPeriodeNotation = T(kIndiceTrimestre1);
    appreciation.Rang = ARang;
    appreciation.Intitule = ATexte;
    Table<TXiAppreciation>().Creer(appreciation);
  }
  // 3A's transcript template, showing appraisals, per sub-service or not.
  void MaquetteReleve(bool AParSousService) {
    // May be called several times in one test: the first call creates the template if 3A has none,
    // and later calls change the flags of that same template.
    auto& maquettes = Table<TXiMaquetteReleve>();
    TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
    if (classe.NumeroMaquetteReleve == 0) {
      TypeMaquetteReleve maquette = maquettes.NouvelArticle();
      maquette.Libelle = "Appréciations";
      // Creer gives the new template's key, and the class row must be saved with it, or the next
      // call would read 0 again and create another template.
      classe.NumeroMaquetteReleve = maquettes.Creer(maquette);
      Table<TXiClasse>().Modifier(F3A, classe);
    }
    // The template is read back by its key so that a new one and an existing one take the same
    // path for the two flags.
    TypeMaquetteReleve maquette = maquettes.Donnees(classe.NumeroMaquetteReleve);
    maquette.AfficherAppreciations = true;
    maquette.AfficherAppreciationParSousService = AParSousService;
    maquettes.Modifier(classe.NumeroMaquetteReleve, maquette);
  }
  // Asks for one appraisal page as the given teacher and returns the root element of the reply's
  // XML, or an empty node when the reply has none. The document is kept in FDocument, which each
  // reply with XML replaces, so failure messages print the latest one.
  TNoeudXml Page(const char* APage, uint32_t AUtilisateur, uint32_t AService,
                 bool AGroupe = false) {
    // The string_view makes this a comparison of the characters; comparing the bare pointer with a
    // literal would compare addresses.
    const O onglet = std::string_view(APage) == "PageAppreciationsReleve"
                         ? O::Onglet_Saisie_AppreciationsReleve
                         : O::Onglet_Saisie_AppreciationsBulletin;
    auto session = FRegistre.SessionWeb(Espace_Professeur, AUtilisateur, {onglet});
    // The request data is prepared for the same tab the session was opened with, so both have to
    // come from the one variable.
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(onglet);
    // The resource is 3A with G="1", or group G with G="2" when AGroupe is set. The period is the
    // first term in each request, with G="2" as the report card's tests send for a term.
    donnees["xml"] = std::string("<") + APage + "><Ressource N=\"" +
                     std::to_string(AGroupe ? FGroupe : F3A) + "\" G=\"" + (AGroupe ? "2" : "1") +
                     "\"/><Service N=\"" + std::to_string(AService) + "\"/><Periode N=\"" +
                     std::to_string(T(kIndiceTrimestre1)) + "\" G=\"2\"/></" + APage + ">";
    const auto appel = FRegistre.AppelWeb(*session, APage, std::move(donnees));
    // An EXPECT is needed here, since GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns a node.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    if (!xml) return {};
    // The XML travels as a string under the key "V" of the "xml" object, so it is parsed a second
    // time, as a document.
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }
  // Keeps the nodes' order and repeats, so comparing the result with a list checks the count and
  // the order as well as the values.
  static std::vector<std::string> Attributs(const std::vector<TNoeudXml>& ANoeuds,
                                            const char* AAttribut) {
    std::vector<std::string> valeurs;
    for (const TNoeudXml& noeud : ANoeuds) valeurs.push_back(noeud.Attribut(AAttribut));
    return valeurs;
  }
  // The "*" path selects child elements, which leaves text nodes out of the list.
  static std::vector<std::string> Noms(const TNoeudXml& ANoeud) {
    std::vector<std::string> noms;
    for (const TNoeudXml& fils : ANoeud.SelectionnerNoeuds("*")) noms.push_back(fils.Nom());
    return noms;
  }

  // Declared before FRegistre because members are built in declaration order and the registry's
  // initialiser takes the clock.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TDocumentXml FDocument;
};

TEST_F(RequeteHttpAppreciationsServiceTest, AReportCardLineCarriesTheShownSlotsAndFigures) {
  TNoeudXml page = Page("PageAppreciationsBulletin", FTitulaire, FServiceT);
  ASSERT_TRUE(page);
  const std::vector<TNoeudXml> eleves = page.SelectionnerNoeuds("Eleve");
  // An ASSERT, because front() below is undefined on an empty list. Martin is the one pupil
  // expected in 3A.
  ASSERT_EQ(Attributs(eleves, "N"), (std::vector<std::string>{std::to_string(FEleve3A)}))
      << FDocument.EnTexte();
  const TNoeudXml& martin = eleves.front();
  // "Appreciation" comes twice, once for each shown slot, even though just one of them has a text.
  EXPECT_EQ(Noms(martin), (std::vector<std::string>{"Classe", "GenreNotation", "Service",
                                                    "NombreDevoirs", "MoyenneEleve", "Appreciation",
                                                    "Appreciation", "Editable", "Cloture"}))
      << FDocument.EnTexte();
  EXPECT_EQ(martin.SelectionnerNoeud("Classe").Attribut("N"), std::to_string(F3A));
  EXPECT_EQ(martin.SelectionnerNoeud("NombreDevoirs").Texte(), "1/1");
  // Averages are written with a decimal comma and two decimals, while the credits tested further
  // down use a point.
  EXPECT_EQ(martin.SelectionnerNoeud("MoyenneEleve").Texte(), "12,00");
  // Slots 1 and 3 shown, 2 hidden; slot 3 has no appraisal yet.
  EXPECT_EQ(Attributs(martin.SelectionnerNoeuds("Appreciation"), "G"),
            (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(martin.SelectionnerNoeud("Appreciation[@G='1']").Attribut("L"), "Bon travail")
      << FDocument.EnTexte();
  EXPECT_EQ(martin.SelectionnerNoeud("Editable").Texte(), "true");
  EXPECT_EQ(martin.SelectionnerNoeud("Cloture").Texte(), "true");
  // The titles with their letters, then the class appraisal with its markers kept.
  EXPECT_EQ(Attributs(page.SelectionnerNoeuds("IntituleAppreciation"), "L"),
            (std::vector<std::string>{"App. A : Titre 1", "App. C : Titre 3"}));
  EXPECT_EQ(page.SelectionnerNoeud("AppreciationClasse/Titre").Texte(),
            "Appréciation générale de la classe #1 pour le service #2");
  EXPECT_EQ(page.SelectionnerNoeud("AppreciationClasse/Appreciation").Texte(), "Classe agréable");
  EXPECT_EQ(page.SelectionnerNoeud("MoyenneClasse").Texte(), "12,00") << FDocument.EnTexte();
}

TEST_F(RequeteHttpAppreciationsServiceTest, AGroupListsEachClassServiceWithItsClass) {
  // The last argument sends the group as the resource instead of 3A, together with the group's own
  // service.
  TNoeudXml page = Page("PageAppreciationsBulletin", FAutre, FServiceGroupe, true);
  ASSERT_TRUE(page);
  const std::vector<TNoeudXml> eleves = page.SelectionnerNoeuds("Eleve");
  EXPECT_EQ(Attributs(eleves, "N"),
            (std::vector<std::string>{std::to_string(FEleve3A), std::to_string(FEleve3B)}))
      << FDocument.EnTexte();
  std::vector<std::string> classes, services;
  for (const TNoeudXml& eleve : eleves) {
    // Both lists are filled in the pupils' order, so entry 0 is Martin's line and entry 1 the
    // pupil of 3B.
    classes.push_back(eleve.SelectionnerNoeud("Classe").Attribut("N"));
    services.push_back(eleve.SelectionnerNoeud("Service").Attribut("N"));
  }
  EXPECT_EQ(classes, (std::vector<std::string>{std::to_string(F3A), std::to_string(F3B)}));
  // The request named FServiceGroupe, but each line carries the share of its pupil's class, which
  // is the service an appraisal of that pupil belongs to.
  EXPECT_EQ(services, (std::vector<std::string>{std::to_string(FPart3A), std::to_string(FPart3B)}));
  // No class appraisal for a group.
  EXPECT_FALSE(page.SelectionnerNoeud("AppreciationClasse")) << FDocument.EnTexte();
}

TEST_F(RequeteHttpAppreciationsServiceTest, AClassShareOfAGroupListsItsOwnClassOnly) {
  // Same teacher as for the group, but the resource is 3A itself and the service its share, so the
  // 3B pupil drops out and the class appraisal comes back.
  TNoeudXml page = Page("PageAppreciationsBulletin", FAutre, FPart3A);
  ASSERT_TRUE(page);
  EXPECT_EQ(Attributs(page.SelectionnerNoeuds("Eleve"), "N"),
            (std::vector<std::string>{std::to_string(FEleve3A)}))
      << FDocument.EnTexte();
  EXPECT_TRUE(page.SelectionnerNoeud("AppreciationClasse"));
}

TEST_F(RequeteHttpAppreciationsServiceTest, TheAutomaticCreditsNeedTheServicesTeacherAndCredits) {
  struct TCas {
    const char* Nom;
    bool Titulaire;
    int32_t Credits;
    bool Attendu;
  };
  for (const TCas& cas : {TCas{"teacher with credits", true, 2500, true},
                          TCas{"another teacher with credits", false, 2500, false},
                          TCas{"teacher without credits", true, 0, false}}) {
    auto& relations = Table<TXiRelationPeriodeNotationService>();
    // A key of 0 means the service has no settings for the term. They are created then, and the
    // later cases find the row and change its credits.
    uint32_t relation = relations.ChercherParPeriodeEtService(T(kIndiceTrimestre1), FServiceT);
    if (relation == 0) relation = Reglages(FServiceT, T(kIndiceTrimestre1), true);
    TypeRelationPeriodeNotationService reglages = relations.Donnees(relation);
    // Credits are stored in thousandths: 2500 is written "2.5" on the page.
    reglages.NombreECTS = cas.Credits;
    relations.Modifier(relation, reglages);
    TNoeudXml page =
        Page("PageAppreciationsBulletin", cas.Titulaire ? FTitulaire : FAutre, FServiceT);
    ASSERT_TRUE(page) << cas.Nom;
    EXPECT_EQ(page.SelectionnerNoeud("AvecCalculAutoECTS").Texte(), cas.Attendu ? "true" : "false")
        << cas.Nom << FDocument.EnTexte();
    // When either condition fails the element is absent altogether, rather than present with a
    // zero or an empty text.
    EXPECT_EQ(static_cast<bool>(page.SelectionnerNoeud("nbECTSService")), cas.Attendu) << cas.Nom;
    if (cas.Attendu) EXPECT_EQ(page.SelectionnerNoeud("nbECTSService").Texte(), "2.5");
    // Nobody else may enter the pupil's appraisal of the service.
    EXPECT_EQ(page.SelectionnerNoeud("Eleve/Editable").Texte(), cas.Titulaire ? "true" : "false")
        << cas.Nom;
  }
}

TEST_F(RequeteHttpAppreciationsServiceTest, TheTranscriptsAppraisalAndItsSubServiceLines) {
  struct TCas {
    bool ParSousService;
    const char* MatiereEditable;
    std::vector<std::string> SousLignes;
  };
  // The two cases run on the same template, first without and then with the appraisals per
  // sub-service, so the second shows what the switch alone changes.
  for (const TCas& cas :
       {TCas{false, "true", {}},
        TCas{true, "false", {std::to_string(FServiceA), std::to_string(FServiceB)}}}) {
    MaquetteReleve(cas.ParSousService);
    TNoeudXml page = Page("PageAppreciationsReleve", FTitulaire, FServiceT);
    ASSERT_TRUE(page);
    const TNoeudXml martin = page.SelectionnerNoeud("Eleve");
    ASSERT_TRUE(martin) << FDocument.EnTexte();
    // Martin also has "Bon travail" in slot 1, which must not appear here: the transcript shows
    // rank 0 alone.
    EXPECT_EQ(Attributs(martin.SelectionnerNoeuds("Appreciation"), "G"),
              (std::vector<std::string>{"0"}))
        << FDocument.EnTexte();
    EXPECT_EQ(martin.SelectionnerNoeud("Appreciation").Attribut("L"), "Sérieux");
    // A subject line whose graded sub-services carry the appraisals is not entered itself.
    EXPECT_EQ(martin.SelectionnerNoeud("Editable").Texte(), cas.MatiereEditable)
        << cas.ParSousService << FDocument.EnTexte();
    // Sub-service lines are "Eleve" elements nested in the pupil's own "Eleve", each naming its
    // sub-service, hence the path relative to his line.
    EXPECT_EQ(Attributs(martin.SelectionnerNoeuds("Eleve/Service"), "N"), cas.SousLignes)
        << FDocument.EnTexte();
    EXPECT_EQ(page.SelectionnerNoeud("IntituleAppreciation").Attribut("L"),
              "Appréciation du relevé de notes");
    // The class does have an appraisal for this service, yet the transcript page leaves it out.
    EXPECT_FALSE(page.SelectionnerNoeud("AppreciationClasse"));
  }
}

// A teacher who does not teach the service enters its appraisals as a principal teacher of the
// pupil's class holding the right to modify the others' appraisals; neither alone is enough.
TEST_F(RequeteHttpAppreciationsServiceTest, APrincipalTeacherWithTheRightEntersTheAppraisals) {
  struct TCas {
    const char* Nom;
    bool Principal;
    bool Droit;
    const char* Attendu;
  };
  for (const TCas& cas : {TCas{"neither", false, false, "false"},
                          TCas{"principal teacher without the right", true, false, "false"},
                          TCas{"the right without being principal teacher", false, true, "false"},
                          TCas{"principal teacher with the right", true, true, "true"}}) {
    SCOPED_TRACE(cas.Nom);
    auto& principaux = Table<TXiRelationClassePP>();
    // Principal teachers left by the base or by the previous case are removed first, so each case
    // starts from a class without any.
    for (const uint32_t lien : principaux.RelationsDeClasse(F3A)) principaux.Supprimer(lien);
    if (cas.Principal) principaux.Creer(TypeRelationClassePP{0, F3A, FAutre});
    // The right is written in each case, false included, so that one case's setting does not carry
    // over to the next.
    DroitsWebDe(FAutre, [&](TypeAutorisationModeEnseignant& AWeb) {
      AWeb.AutProfPrincipal.ModifAppAutresProfs = cas.Droit;
    });
    const TNoeudXml page = Page("PageAppreciationsBulletin", FAutre, FServiceT);
    ASSERT_TRUE(page);
    EXPECT_EQ(page.SelectionnerNoeud("Eleve/Editable").Texte(), cas.Attendu) << FDocument.EnTexte();
    // The class appraisal obeys the same rule as the pupil's, so both are compared with the one
    // expected value.
    EXPECT_EQ(page.SelectionnerNoeud("AppreciationClasse/Editable").Texte(), cas.Attendu);
  }
}

// With the template's credits, a pupil's line tells the service's credits for the term and the
// pupil's, after its appraisals; the service's teacher alone may enter them.
TEST_F(RequeteHttpAppreciationsServiceTest, APupilsLineCarriesTheCreditsTheTemplateShows) {
  TypeBulletin bulletin = Table<TXiBulletin>().Donnees(FBulletinStandard);
  bulletin.AfficherECTS = true;
  Table<TXiBulletin>().Modifier(FBulletinStandard, bulletin);
  auto& relations = Table<TXiRelationPeriodeNotationService>();
  uint32_t relation = relations.ChercherParPeriodeEtService(T(kIndiceTrimestre1), FServiceT);
  if (relation == 0) relation = Reglages(FServiceT, T(kIndiceTrimestre1), true);
  TypeRelationPeriodeNotationService reglages = relations.Donnees(relation);
  reglages.NombreECTS = 3500;
  relations.Modifier(relation, reglages);
  // The pupil's credits hang on the service's settings row for the term, not on the service
  // itself, which is why the relation's key is needed. 2250 thousandths are written "2.25".
  Table<TXiECTSEleve>().Creer(TypeECTSEleve{0, FEleve3A, relation, 2250});
  for (const auto& [utilisateur, editable] :
       {std::pair{FTitulaire, "true"}, std::pair{FAutre, "false"}}) {
    const TNoeudXml page = Page("PageAppreciationsBulletin", utilisateur, FServiceT);
    ASSERT_TRUE(page);
    const TNoeudXml martin = page.SelectionnerNoeud("Eleve");
    ASSERT_TRUE(martin) << FDocument.EnTexte();
    // Both teachers get the same elements, the three credit ones standing between the appraisals
    // and "Editable"; the user changes just the value of "ECTSEditable".
    EXPECT_EQ(Noms(martin), (std::vector<std::string>{
                                "Classe", "GenreNotation", "Service", "NombreDevoirs",
                                "MoyenneEleve", "Appreciation", "Appreciation", "nbECTSService",
                                "ECTSEditable", "ECTS", "Editable", "Cloture"}))
        << FDocument.EnTexte();
    EXPECT_EQ(martin.SelectionnerNoeud("nbECTSService").Texte(), "3.5");
    EXPECT_EQ(martin.SelectionnerNoeud("ECTS").Texte(), "2.25");
    EXPECT_EQ(martin.SelectionnerNoeud("ECTSEditable").Texte(), editable);
  }
}

}  // namespace
}  // namespace calvane
