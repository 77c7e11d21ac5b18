// The competence tabs' lists and pupil page through the registry: the pillars and their tree,
// the stages of a class or group, a pupil's language services and his validation page.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Class 3A works on mathematics at the second stage and on computing at the third, which
// validates sub-items; 4B on nothing. ARNAUD is in 3A, BERNARD in 4B.
class PagesCompetencesTest : public ::testing::Test {
 protected:
  // Rows refer to each other by the numbers Creer returns, so pillars and stages come before their
  // relations, elements before competences, and classes and pupils before enrolments. Some tests
  // expect literal identifiers such as N="1", so a row inserted ahead of the others in these
  // tables would change their expected text.
  PagesCompetencesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FMath = Pilier("MATH", OCPIL_MATH, "Mathématiques");
    FSciences = Pilier("CSCT", OCPIL_CSCT, "Culture scientifique");
    FInformatique = Pilier("INFCOM", OCPIL_INFCOM, "Informatique");
    FLangue = Pilier("LVE-A2", OCPIL_LVE_A2, "Langue vivante");
    // Only the third stage has a framework equivalence, "A2"; the stage list is expected to show
    // it in place of the label when the language pillar is asked for.
    FPalier2 = Palier("P2", "Palier 2", "", 2);
    FPalier3 = Palier("P3", "Palier 3", "A2", 3);
    // Mathematics and science belong to the second stage, computing and language to the third. The
    // flag for sub-items is set on computing alone, which is why its tree is expected to show
    // sub-items instead of competences.
    Relation(FPalier2, FMath, false);
    Relation(FPalier2, FSciences, false);
    Relation(FPalier3, FInformatique, true);
    Relation(FPalier3, FLangue, false);
    // The first element made, expected as N="1" in the grid's tree; "Outils" below is expected as
    // N="2".
    const uint32_t nombres = Element(FMath, FPalier2, "Nombres");
    // Kept in a member because the evaluation fixtures attach their evaluation to this competence.
    // "Estimer" shares its element and shows whether a page limits itself to the one asked for.
    FCalculer = Competence(nombres, "Calculer", "M1");
    Competence(nombres, "Estimer", "M2");
    const uint32_t outils =
        Competence(Element(FInformatique, FPalier3, "Outils"), "Utiliser", "I1");
    auto& sousItems = TableDeBase<TXiSousItem>(*FBase);
    TypeSousItem sousItem = sousItems.NouvelArticle();
    // Hangs on the computing competence "Utiliser", so it is reached through pillar, element and
    // competence.
    sousItem.NumeroCompetence = outils;
    sousItem.Libelle = "Enregistrer un fichier";
    sousItem.Code = "I1a";
    sousItem.IdSousItem = "I1a";
    sousItems.Creer(sousItem);
    F3A = FPersonnes.Classe("3A");
    F4B = FPersonnes.Classe("4B");
    auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(*FBase);
    // Science is deliberately not given to 3A, and 4B gets no link at all. The three links cover
    // only two distinct stages, which the stage list has to merge.
    classesPiliers.Creer(TypeRelationClassePilierDeCompetence{0, F3A, FMath, FPalier2});
    classesPiliers.Creer(TypeRelationClassePilierDeCompetence{0, F3A, FInformatique, FPalier3});
    classesPiliers.Creer(TypeRelationClassePilierDeCompetence{0, F3A, FLangue, FPalier3});
    FArnaud = FPersonnes.Eleve("ARNAUD");
    FBernard = FPersonnes.Eleve("BERNARD");
    Inscrire(FArnaud, F3A);
    Inscrire(FBernard, F4B);
    FProfesseur = FPersonnes.Professeur("DUPONT");
  }

  // The display order comes from FOrdre, which rises at each call: mathematics is 1, science 2,
  // computing 3 and language 4.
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
  uint32_t Palier(const std::string& ACode, const std::string& ALibelle,
                  const std::string& AEquivalence, int32_t AOrdre) {
    auto& paliers = TableDeBase<TXiPalier>(*FBase);
    TypePalier palier = paliers.NouvelArticle();
    palier.Code = ACode;
    palier.Libelle = ALibelle;
    palier.EquivalenceCadreEuropeen = AEquivalence;
    palier.Ordre = AOrdre;
    return paliers.Creer(palier);
  }
  // The next order within the stage is asked for before the row is created, so the order of the
  // calls in the constructor gives the order of the pillars in their stage.
  void Relation(uint32_t APalier, uint32_t APilier, bool AAvecSousItems) {
    auto& relations = TableDeBase<TXiRelationPalierPilierDeCompetence>(*FBase);
    TypeRelationPalierPilierDeCompetence relation;
    relation.NumeroPalier = APalier;
    relation.NumeroPilierDeCompetence = APilier;
    relation.AvecSousItems = AAvecSousItems;
    relation.OrdreDansPalier = relations.OrdreSuivantDansPalier(APalier);
    relations.Creer(relation);
  }
  // The order is a constant 1, which is enough while a pillar has a single element at a given
  // stage, as here.
  uint32_t Element(uint32_t APilier, uint32_t APalier, const std::string& ALibelle) {
    auto& elements = TableDeBase<TXiElementPilierDeCompetence>(*FBase);
    TypeElementPilierDeCompetence element = elements.NouvelArticle();
    element.NumeroPilierDeCompetence = APilier;
    element.NumeroPalier = APalier;
    element.Libelle = ALibelle;
    element.Ordre = 1;
    return elements.Creer(element);
  }
  // The order is taken from the size of the whole table, not from the element's own competences,
  // so it follows creation order across all elements. The code also serves as the identifier, so
  // callers pass distinct ones.
  uint32_t Competence(uint32_t AElement, const std::string& ALibelle, const std::string& ACode) {
    auto& competences = TableDeBase<TXiCompetence>(*FBase);
    TypeCompetence competence = competences.NouvelArticle();
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Libelle = ALibelle;
    competence.CodeReference = ACode;
    competence.IdCompetence = ACode;
    competence.Ordre = static_cast<int32_t>(competences.NombreArticles()) + 1;
    return competences.Creer(competence);
  }
  // No dates are given: the enrolment keeps those that NouvelArticle provides.
  void Inscrire(uint32_t AEleve, uint32_t AClasse) {
    auto& inscriptions = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    TypeRelationRessourceEleve inscription = inscriptions.NouvelArticle();
    inscription.NumeroEleve = AEleve;
    inscription.NumeroRessource = AClasse;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscriptions.Creer(inscription);
  }
  // The XML carries identifiers and not row numbers, so requests and expected answers both go
  // through this conversion. X is the table that owns the number; the wrong table would give an
  // unrelated identifier.
  template <class X>
  std::string N(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }

  // Plays one whole web request. It opens a session for the user with the single tab AOnglet,
  // signs the data with that same tab and the member, wraps the parameters in an element named
  // after the request, and calls the registry. AParametres is inserted as it stands and must
  // already be valid XML.
  TRegistreWebEssai::TAppelWeb Appel(TypeGenreEspace AEspace, uint32_t AUtilisateur,
                                     const std::string& ANom, O AOnglet,
                                     const std::string& AParametres,
                                     boost::json::object AMembre = {}) {
    auto session = FRegistre.SessionWeb(AEspace, AUtilisateur, {AOnglet});
    // AMembre is the pupil a parent follows; the empty default is what teachers and staff use.
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(AOnglet, {}, std::move(AMembre));
    donnees["xml"] = "<" + ANom + ">" + AParametres + "</" + ANom + ">";
    return FRegistre.AppelWeb(*session, ANom, std::move(donnees));
  }
  TRegistreWebEssai::TAppelWeb Professeur(const std::string& ANom, O AOnglet,
                                          const std::string& AParametres) {
    return Appel(Espace_Professeur, FProfesseur, ANom, AOnglet, AParametres);
  }
  // Gives an empty string when the answer has no XML object. A check that a text is absent
  // therefore also passes on a missing answer, so the tests pair it with a check of the error or
  // of some text present.
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    return xml && xml->is_object() ? std::string(xml->at("V").as_string()) : std::string();
  }
  // Moves on by one character after each match, so overlapping matches count too. Tests usually
  // pass an opening such as "<Eleve " with its space, so that longer tag names starting the same
  // way are not counted.
  static size_t Compter(const std::string& ATexte, const std::string& AMotif) {
    size_t nombre = 0;
    for (size_t position = ATexte.find(AMotif); position != std::string::npos;
         position = ATexte.find(AMotif, position + 1))
      ++nombre;
    return nombre;
  }

  // The base comes first because the people helper and the registry hold references to it, and the
  // clock comes before the registry that uses it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  int32_t FOrdre = 0;
  uint32_t FCalculer = 0;
  uint32_t FMath = 0, FSciences = 0, FInformatique = 0, FLangue = 0;
  uint32_t FPalier2 = 0, FPalier3 = 0, F3A = 0, F4B = 0, FArnaud = 0, FBernard = 0, FProfesseur = 0;
};

TEST_F(PagesCompetencesTest, TheGridListsTheStageTreeOfMathematicsAndTheSciencePillar) {
  const auto appel = Professeur("ListeCompetences", O::Onglet_Competences_Grille,
                                "<Pilier N=\"" + N<TXiPilierDeCompetence>(FMath) +
                                    "\" G=\"3\"/><Palier N=\"" + N<TXiPalier>(FPalier2) + "\"/>");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  // The whole answer is compared, so order and attributes count as well as content. The
  // mathematics pillar comes under a fixed heading rather than its own label, followed by its
  // element and two competences; the science pillar is added after it although it was not asked
  // for, with nothing beneath it.
  EXPECT_EQ(Xml(appel),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ListeCompetencesReponse><Liste>"
            "<Competence G=\"23\" N=\"" +
                N<TXiPilierDeCompetence>(FMath) +
                "\" L=\"Les principaux éléments de mathématiques\"/>"
                "<Competence G=\"24\" N=\"1\" L=\"Nombres\"/>"
                "<Competence G=\"25\" N=\"1\" L=\"Calculer\"/>"
                "<Competence G=\"25\" N=\"2\" L=\"Estimer\"/>"
                "<Competence G=\"23\" N=\"" +
                N<TXiPilierDeCompetence>(FSciences) +
                "\" L=\"Culture scientifique\"/></Liste></ListeCompetencesReponse>\n");
}

TEST_F(PagesCompetencesTest, ThePillarListFollowsTheTabThePillarAndTheStage) {
  struct Cas {
    const char* Nom;
    O Onglet;
    bool Ressource;
    uint32_t Pilier;
    uint32_t Palier;
    size_t Piliers;
    std::vector<std::string> Presents;
    std::vector<std::string> Absents;
  };
  // Piliers is the exact number of pillar entries, those with G="23". Mathematics at the second
  // stage gives 2, as science joins it; at the third stage it gives 1, since science is linked to
  // the second stage only. Without a pillar, a class is enough to get computing, and without
  // either the list is empty but not an error.
  const Cas cas[] = {
      {"outside the grid only pillars",
       O::Onglet_Competences_Releve,
       false,
       FMath,
       FPalier2,
       2,
       {"Culture scientifique"},
       {"G=\"24\"", "G=\"25\""}},
      {"a class without pillar: computing",
       O::Onglet_Competences_Releve,
       true,
       0,
       FPalier3,
       1,
       {"L=\"Informatique\""},
       {"Culture scientifique", "G=\"24\""}},
      {"no class and no pillar: nothing",
       O::Onglet_Competences_Releve,
       false,
       0,
       FPalier3,
       0,
       {},
       {"Informatique"}},
      {"a stage with sub-items lists them",
       O::Onglet_Competences_Grille,
       false,
       FInformatique,
       FPalier3,
       1,
       {"G=\"24\" N=\"2\" L=\"Outils\"", "G=\"28\"", "Enregistrer un fichier"},
       {"G=\"25\""}},
      {"mathematics at the third stage alone",
       O::Onglet_Competences_Releve,
       false,
       FMath,
       FPalier3,
       1,
       {"G=\"23\""},
       {"Culture scientifique"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::string parametres = "<Palier N=\"" + N<TXiPalier>(c.Palier) + "\"/>";
    // A zero means the element is left out of the request, not sent with an empty number.
    if (c.Pilier != 0) parametres += "<Pilier N=\"" + N<TXiPilierDeCompetence>(c.Pilier) + "\"/>";
    if (c.Ressource) parametres += "<Ressource N=\"" + N<TXiClasse>(F3A) + "\" G=\"1\"/>";
    const auto appel = Professeur("ListeCompetences", c.Onglet, parametres);
    ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const std::string xml = Xml(appel);
    // The count catches an extra pillar that the lists of present and absent texts do not name.
    EXPECT_EQ(Compter(xml, "G=\"23\""), c.Piliers) << xml;
    for (const std::string& present : c.Presents)
      EXPECT_NE(xml.find(present), std::string::npos) << present << "\n" << xml;
    for (const std::string& absent : c.Absents)
      EXPECT_EQ(xml.find(absent), std::string::npos) << absent << "\n" << xml;
  }
}

TEST_F(PagesCompetencesTest, StagesWithoutTabAnswerErrorAloneAndJournalTheMissingTab) {
  // Created before the call, because the lines it collects are read after it.
  TRef<TJournalWebEssai> exceptions = Creer<TJournalWebEssai>("Exceptions");
  // The session and the signature do carry a tab; what is missing is the Onglet element inside the
  // XML, which this request reads for itself.
  const auto appel = Professeur("ListePaliers", O::Onglet_Competences_Grille,
                                "<Ressource N=\"" + N<TXiClasse>(F3A) + "\" G=\"1\"/>");
  EXPECT_TRUE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(Xml(appel).find("<Liste"), std::string::npos) << Xml(appel);
  ASSERT_EQ(exceptions->Lignes.size(), 1u);
  EXPECT_NE(exceptions->Lignes[0].find("TRequeteHttpListePaliers - Onglet"), std::string::npos)
      << exceptions->Lignes[0];
}

TEST_F(PagesCompetencesTest, StagesOfAClassOrAPupilsClassByPillarAndLabelMode) {
  struct Cas {
    const char* Nom;
    O Onglet;
    const char* NomRessource;
    uint32_t Classe;
    uint32_t Pilier;
    bool Erreur;
    std::vector<std::string> Paliers;
  };
  // A class without pillars gets an empty list and no error, while a missing class is an error. On
  // the certificate tab the call names mathematics but is expected to get "Palier 3", the
  // computing pillar's stage for 3A, rather than "Palier 2".
  const Cas cas[] = {
      {"each stage of the class once",
       O::Onglet_Competences_Grille,
       "Ressource",
       F3A,
       0,
       false,
       {"Palier 2", "Palier 3"}},
      {"the language pillar by its framework level",
       O::Onglet_Competences_Grille,
       "Ressource",
       F3A,
       FLangue,
       false,
       {"A2"}},
      {"the certificate tabs take the computing pillar",
       O::Onglet_B2I_ParPilier,
       "Ressource",
       F3A,
       FMath,
       false,
       {"Palier 3"}},
      {"the report names the pupil's class",
       O::Onglet_Competences_Releve,
       "ClasseDeLeleve",
       F3A,
       FMath,
       false,
       {"Palier 2"}},
      {"a class without pillars", O::Onglet_Competences_Grille, "Ressource", F4B, 0, false, {}},
      {"no class", O::Onglet_Competences_Grille, "Ressource", 0, 0, true, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The tab is sent twice, here in the XML and again in the signature by Appel, with the same
    // value.
    std::string parametres = "<Onglet G=\"" + std::to_string(static_cast<int>(c.Onglet)) + "\"/>";
    if (c.Classe != 0)
      parametres +=
          "<" + std::string(c.NomRessource) + " N=\"" + N<TXiClasse>(c.Classe) + "\" G=\"1\"/>";
    if (c.Pilier != 0) parametres += "<Pilier N=\"" + N<TXiPilierDeCompetence>(c.Pilier) + "\"/>";
    const auto appel = Professeur("ListePaliers", c.Onglet, parametres);
    EXPECT_EQ(appel.Erreur(), c.Erreur) << boost::json::serialize(appel.Reponse);
    const std::string xml = Xml(appel);
    std::vector<std::string> libelles;
    // Collects the labels in answer order. From each "<Palier " it looks for the next L=" and
    // skips its three characters, then cuts at the closing quote, so L="Palier 2" gives Palier 2.
    // It relies on every stage having that attribute.
    for (size_t position = xml.find("<Palier "); position != std::string::npos;
         position = xml.find("<Palier ", position + 1)) {
      const size_t debut = xml.find("L=\"", position) + 3;
      libelles.push_back(xml.substr(debut, xml.find('"', debut) - debut));
    }
    // Comparing the whole vector checks order, duplicates and absence together: 3A has two pillars
    // at the third stage, yet "Palier 3" may appear only once.
    EXPECT_EQ(libelles, c.Paliers) << xml;
  }
}

// ARNAUD learns English in 3A, chosen for his exam; BERNARD's class has no A2 evaluation.
class PageCompetencesLVETest : public PagesCompetencesTest {
 protected:
  // The base fixture has already run, so the class, the teacher, the language pillar and its stage
  // exist and can be referred to.
  PageCompetencesLVETest() {
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = "ANGLAIS LV1";
    matiere.Code = "AGL1";
    const uint32_t anglais = matieres.Creer(matiere);
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = anglais;
    service.NumeroProfesseur = FProfesseur;
    service.NumeroClasse = F3A;
    FAnglais = services.Creer(service);
    // The service is read back because its identifier is known only after creation. It is then
    // made its own parent and saved, so these steps cannot be folded into the first Creer.
    service = services.Donnees(FAnglais);
    service.IdentServicePere = service.Ident;
    services.Modifier(FAnglais, service);
    TypeRelationElevePilierDeCompetence relation;
    relation.NumeroEleve = FArnaud;
    relation.NumeroPilierDeCompetence = FLangue;
    relation.NumeroPalier = FPalier3;
    relation.NumeroService = FAnglais;
    // The relation's number is needed just below: the exam information points to this relation and
    // through it to the English service.
    const uint32_t numero = TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase).Creer(relation);
    TypeInfosBrevetEleve infos;
    infos.NumeroEleve = FArnaud;
    infos.NumeroPalier = FPalier3;
    infos.NumeroRelationElevePilier = numero;
    TableDeBase<TXiInfosBrevetEleve>(*FBase).Creer(infos);
  }
  // A teacher calls without a member, so AMembre is ignored for him. In the other spaces AMembre
  // is the pupil being followed and AEleve the pupil asked for; passing two different pupils tests
  // the access rule.
  TRegistreWebEssai::TAppelWeb ListeLVE(TypeGenreEspace AEspace, uint32_t AMembre,
                                        uint32_t AEleve) {
    return Appel(AEspace, AEspace == Espace_Professeur ? FProfesseur : 20,
                 "PageCompetences_ListeLVE", O::Onglet_InfoScolarite,
                 "<Eleve N=\"" + N<TXiEleve>(AEleve) + "\" G=\"4\"/>",
                 AEspace == Espace_Professeur
                     ? boost::json::object{}
                     : boost::json::object{{"N", std::to_string(AMembre)}, {"G", 4}});
  }
  uint32_t FAnglais = 0;
};

TEST_F(PageCompetencesLVETest, APupilsLanguageServicesThenTheOneOfHisExam) {
  const auto appel = ListeLVE(Espace_Professeur, 0, FArnaud);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  const std::string service = "<Service N=\"" + N<TXiService>(FAnglais) + "\"";
  // Joining the tag and the service checks their places: the service must open the list and must
  // come again right after the list closes, as the one chosen for the exam.
  const size_t liste = xml.find("<Liste>" + service);
  ASSERT_NE(liste, std::string::npos) << xml;
  EXPECT_NE(xml.find("</Liste>" + service), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<Message"), std::string::npos) << xml;
}

TEST_F(PageCompetencesLVETest, AClassWithoutTheA2EvaluationGetsOnlyTheMessage) {
  // BERNARD is in 4B, which works on no pillar. The call must succeed and explain itself by a
  // message instead of failing.
  const auto appel = ListeLVE(Espace_Professeur, 0, FBernard);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  EXPECT_NE(xml.find("<Message T=\"3\">L'évaluation au niveau A2 de la langue vivante étrangère "
                     "n'est pas prévue pour la classe de l'élève.</Message>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("<Liste"), std::string::npos) << xml;
}

TEST_F(PageCompetencesLVETest, AParentReadsOnlyTheFollowedPupil) {
  // Both calls ask for ARNAUD; only the followed pupil changes, so the refusal of the second can
  // come from nothing else in the request.
  const auto siens = ListeLVE(Espace_Parent, FArnaud, FArnaud);
  ASSERT_FALSE(siens.Erreur()) << boost::json::serialize(siens.Reponse);
  EXPECT_NE(Xml(siens).find("<Liste>"), std::string::npos) << Xml(siens);
  const auto autre = ListeLVE(Espace_Parent, FBernard, FArnaud);
  EXPECT_TRUE(autre.Erreur()) << boost::json::serialize(autre.Reponse);
  EXPECT_EQ(Xml(autre).find("<Service"), std::string::npos) << Xml(autre);
}

TEST_F(PageCompetencesLVETest, ThePupilPageOfATeacherAndOfTheFollowingParentOnly) {
  // The three calls below share these parameters, so only the caller and the followed pupil vary.
  const std::string parametres = "<Eleve N=\"" + N<TXiEleve>(FArnaud) + "\" G=\"4\"/><Pilier N=\"" +
                                 N<TXiPilierDeCompetence>(FLangue) + "\"/><Palier N=\"" +
                                 N<TXiPalier>(FPalier3) + "\"/><Service N=\"" +
                                 N<TXiService>(FAnglais) + "\"/>";
  const auto professeur = Professeur("PageCompetences", O::Onglet_Competences_Releve, parametres);
  ASSERT_FALSE(professeur.Erreur()) << boost::json::serialize(professeur.Reponse);
  const std::string xml = Xml(professeur);
  // On this page the language pillar is expected with G="2"; the certificate test further down
  // expects G="4" for the computing one.
  EXPECT_NE(xml.find("<Pilier G=\"2\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Eleve N=\"" + N<TXiEleve>(FArnaud) + "\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ListeNiveauxDAcquisitions"), std::string::npos) << xml;
  const auto parent = Appel(Espace_Parent, 20, "PageCompetences", O::Onglet_Competences_Releve,
                            parametres, {{"N", std::to_string(FArnaud)}, {"G", 4}});
  ASSERT_FALSE(parent.Erreur()) << boost::json::serialize(parent.Reponse);
  EXPECT_NE(Xml(parent).find("<Pilier G=\"2\""), std::string::npos) << Xml(parent);
  // Same user and same request as the call before, but the member is BERNARD while the XML still
  // names ARNAUD: an error, and no pillar in the answer.
  const auto autre = Appel(Espace_Parent, 20, "PageCompetences", O::Onglet_Competences_Releve,
                           parametres, {{"N", std::to_string(FBernard)}, {"G", 4}});
  EXPECT_TRUE(autre.Erreur()) << boost::json::serialize(autre.Reponse);
  EXPECT_EQ(Xml(autre).find("<Pilier"), std::string::npos) << Xml(autre);
}

// DUPONT's mathematics evaluation of 3A on "Calculer", where ARNAUD is acquired.
class PageCompetencesParEvaluationTest : public PagesCompetencesTest {
 protected:
  // Builds a chain in which each row needs the previous one's number: subject, service,
  // evaluation, link to the competence, then the pupil's result with its level. Changing the order
  // would leave a reference at its default.
  PageCompetencesParEvaluationTest() {
    auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*FBase);
    TypeNiveauDAcquisition acquis = niveaux.NouvelArticle();
    acquis.OrigineCreation = OCNDA_Acquis;
    acquis.Libelle = "Acquis";
    acquis.Abreviation = "A";
    const uint32_t niveau = niveaux.Creer(acquis);
    auto& evaluations = TableDeBase<TXiEvaluation>(*FBase);
    TypeEvaluation evaluation = evaluations.NouvelArticle();
    evaluation.GenreIndividu = GIA_Professeur;
    evaluation.NumeroIndividu = FProfesseur;
    evaluation.Libelle = "Calcul mental";
    evaluation.GenreRessource = TypeGenreRessource::Classe;
    evaluation.NumeroRessource = F3A;
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = "MATHEMATIQUES";
    matiere.Code = "MATHS";
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    FMatiereMaths = matieres.Creer(matiere);
    service.NumeroMatiere = FMatiereMaths;
    service.NumeroProfesseur = FProfesseur;
    service.NumeroClasse = F3A;
    FServiceMaths = services.Creer(service);
    // As for the English service, the row is read back to learn its identifier and then made its
    // own parent.
    service = services.Donnees(FServiceMaths);
    service.IdentServicePere = service.Ident;
    services.Modifier(FServiceMaths, service);
    evaluation.NumeroService = FServiceMaths;
    FEvaluation = evaluations.Creer(evaluation);
    // Reports a refused evaluation here instead of through puzzling failures later. GoogleTest's
    // ASSERT macros cannot be used in a constructor, hence EXPECT.
    EXPECT_NE(FEvaluation, 0u);
    TypeRelationEvaluationSousItem lien;
    // Tells which table NumeroEvaluation refers to; evaluations of earlier years use another kind
    // with the same link table.
    lien.GenreEvaluation = tGE_Evaluation;
    lien.NumeroEvaluation = FEvaluation;
    lien.NumeroCompetence = FCalculer;
    // The qualified name picks the Creer of TCustomXi, which takes a pointer to the row.
    const uint32_t numeroLien =
        TableDeBase<TXiRelationEvaluationSousItem>(*FBase).TCustomXi::Creer(&lien);
    TypeRelationEvaluationEleve resultat;
    // The result hangs on the link and not directly on the evaluation, so it belongs to one
    // competence of it.
    resultat.NumeroRelationEvaluationSousItem = numeroLien;
    resultat.NumeroEleve = FArnaud;
    resultat.NumeroNiveauDAcquisition = niveau;
    resultat.DateEvaluation = 46000;
    resultat.Observation = "Rapide";
    TableDeBase<TXiRelationEvaluationEleve>(*FBase).Creer(resultat);
    // A second teacher with no service and no evaluation, used to test what someone other than the
    // author sees.
    FMartin = FPersonnes.Professeur("MARTIN");
  }
  // The Evaluation element is sent in every case, with its number only if AEvaluation is true and
  // its state only if AEtat is not empty. Page(FMartin, true, false, "1") thus sends G="29" and
  // E="1" without N. AEtat must not be null, since its first character is read.
  TRegistreWebEssai::TAppelWeb Page(uint32_t AProfesseur, bool APalier, bool AEvaluation,
                                    const char* AEtat) {
    std::string parametres = "<Ressource N=\"" + N<TXiClasse>(F3A) +
                             "\" G=\"1\"/><AvecListeElevesClasses>true</AvecListeElevesClasses>";
    if (APalier) parametres += "<Palier N=\"" + N<TXiPalier>(FPalier2) + "\"/>";
    parametres += "<Evaluation G=\"29\"" +
                  (AEvaluation ? " N=\"" + N<TXiEvaluation>(FEvaluation) + "\"" : std::string()) +
                  (*AEtat ? std::string(" E=\"") + AEtat + "\"" : std::string()) + "/>";
    return Appel(Espace_Professeur, AProfesseur, "PageCompetencesParEvaluation",
                 O::Onglet_Evaluation, parametres);
  }
  uint32_t FEvaluation = 0, FMartin = 0, FServiceMaths = 0, FMatiereMaths = 0;
};

TEST_F(PageCompetencesParEvaluationTest, TheAuthorReadsEachPupilsResultsThenThePupilList) {
  const auto appel = Page(FProfesseur, true, true, "");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  // One continuous text is searched, which proves that the level sits inside the competence and
  // the competence inside the pupil.
  EXPECT_NE(xml.find("<PageCompetencesParEvaluationReponse><Eleve N=\"" + N<TXiEleve>(FArnaud) +
                     "\" L=\"ARNAUD\"><Competence G=\"25\" N=\"" + N<TXiCompetence>(FCalculer) +
                     "\" L=\"Calculer\"><NiveauDAcquisition G=\"2\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Observation T=\"3\">Rapide</Observation></Competence></Eleve><ListeEleves>"),
            std::string::npos)
      << xml;
  // ARNAUD counts twice, once with his results and once in the pupil list. A third would mean that
  // a pupil from outside 3A had slipped in.
  EXPECT_EQ(Compter(xml, "<Eleve "), 2u) << xml;
}

TEST_F(PageCompetencesParEvaluationTest, RefusedOrIncompleteCallsAnswerError) {
  struct Cas {
    const char* Nom;
    bool Martin;
    bool Palier;
    bool Evaluation;
    const char* Etat;
    const char* Journal;
  };
  // Each case spoils a single thing, the author, the evaluation or the stage, and keeps the rest
  // valid, so the journal line can be tied to that cause.
  const Cas cas[] = {
      {"another teacher's evaluation", true, true, true, "",
       "l'utilisateur n'a pas accees a l'evaluation"},
      {"no evaluation", false, true, false, "",
       "TRequeteHttpCompetenceParEvaluation - Evaluation incorrect"},
      {"no stage", false, false, true, "", "TRequeteHttpCompetenceParEvaluation - Palier"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new journal for each case lets the test require exactly one line, with nothing left over
    // from the case before.
    TRef<TJournalWebEssai> exceptions = Creer<TJournalWebEssai>("Exceptions");
    const auto appel = Page(c.Martin ? FMartin : FProfesseur, c.Palier, c.Evaluation, c.Etat);
    EXPECT_TRUE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(Xml(appel).find("Calculer"), std::string::npos) << Xml(appel);
    ASSERT_EQ(exceptions->Lignes.size(), 1u);
    EXPECT_NE(exceptions->Lignes[0].find(c.Journal), std::string::npos) << exceptions->Lignes[0];
  }
}

TEST_F(PageCompetencesParEvaluationTest, AnEvaluationBeingMadeAnswersOnlyThePupilList) {
  // Here the missing evaluation is accepted because the state is "1"; the same call with an empty
  // state is an error in the test above. MARTIN may make it although he has no evaluation of his
  // own, and he gets the pupils of 3A without any result.
  const auto appel = Page(FMartin, true, false, "1");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  EXPECT_NE(xml.find("<PageCompetencesParEvaluationReponse><ListeEleves><Eleve N=\"" +
                     N<TXiEleve>(FArnaud) + "\""),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("Calculer"), std::string::npos) << xml;
}

TEST_F(PageCompetencesParEvaluationTest, TheAuthorsEvaluationGoesToTheSubjectServicesOfItsPillar) {
  struct Cas {
    const char* Nom;
    uint32_t Professeur;
    bool Existe;
    const char* Attendu;
    const char* Message;
  };
  // Attendu works as a switch: a null pointer means that an error is expected, and an empty string
  // that the call must succeed. Another teacher is refused without a message, while an unknown
  // evaluation is explained to the user.
  const Cas cas[] = {
      {"the author", FProfesseur, true, "", ""},
      {"another teacher", FMartin, true, nullptr, ""},
      {"no such evaluation", FProfesseur, false, nullptr, "L'évaluation n'existe pas"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The unknown evaluation is named by a number 100 above the one created, which no row of this
    // base should answer to.
    const std::string numero =
        c.Existe ? N<TXiEvaluation>(FEvaluation) : std::to_string(FEvaluation + 100);
    const auto appel =
        Appel(Espace_Professeur, c.Professeur, "ListeServicesDEvaluation",
              O::Onglet_ListeEvaluation, "<Evaluation N=\"" + numero + "\" G=\"29\"/>");
    const std::string xml = Xml(appel);
    if (c.Attendu) {
      ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
      EXPECT_NE(
          xml.find("<ListeServicesDEvaluationReponse><ListeServices><Service N=\"" +
                   N<TXiService>(FServiceMaths) + "\"><Classe G=\"1\" N=\"" + N<TXiClasse>(F3A) +
                   "\" L=\"3A\"/><Profs T=\"3\">DUPONT</Profs></Service></ListeServices>"),
          std::string::npos)
          << xml;
      // Ends the successful case here, so the checks below apply only to refused ones.
      continue;
    }
    EXPECT_TRUE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(xml.find("<Service "), std::string::npos) << xml;
    // Both the signature and its message may be absent; either way the text compared is empty,
    // which is what the other teacher's case expects.
    const boost::json::object* signature = appel.Signature();
    const boost::json::value* message =
        signature ? signature->if_contains("MessageErreur") : nullptr;
    EXPECT_EQ(message ? std::string(message->as_string()) : std::string(), c.Message);
  }
}

// ARNAUD works on mathematics at the second stage; CHARLES, also in 3A, does not.
class PageCompetencesEnGrilleTest : public PageCompetencesParEvaluationTest {
 protected:
  // Adds a second pupil to 3A without a relation to the pillar. As both belong to the class, the
  // relation is the only thing that can keep CHARLES out of the grid.
  PageCompetencesEnGrilleTest() {
    TypeRelationElevePilierDeCompetence relation;
    relation.NumeroEleve = FArnaud;
    relation.NumeroPilierDeCompetence = FMath;
    relation.NumeroPalier = FPalier2;
    relation.Observation = "En progrès";
    TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase).Creer(relation);
    FCharles = FPersonnes.Eleve("CHARLES");
    Inscrire(FCharles, F3A);
  }
  // Stage, pillar, service and class stay fixed; ACompetence alone decides which rows the grid
  // shows, from a whole pillar down to one competence.
  TRegistreWebEssai::TAppelWeb Grille(const std::string& ACompetence) {
    return Appel(
        Espace_Professeur, FProfesseur, "PageCompetencesEnGrille", O::Onglet_Competences_Grille,
        "<Palier N=\"" + N<TXiPalier>(FPalier2) + "\"/><Pilier N=\"" +
            N<TXiPilierDeCompetence>(FMath) + "\"/><Service N=\"" + N<TXiService>(FServiceMaths) +
            "\"/><Ressource N=\"" + N<TXiClasse>(F3A) + "\" G=\"1\"/>" + ACompetence);
  }
  uint32_t FCharles = 0;
};

TEST_F(PageCompetencesEnGrilleTest, APillarGivesACellPerCompetenceForEachPupilOnThePillar) {
  // Uses G="23", the kind of a pillar, so the grid has to unfold it into its competences.
  const auto appel = Grille("<Competence N=\"" + N<TXiPilierDeCompetence>(FMath) + "\" G=\"23\"/>");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  const size_t eleves =
      xml.find("<ListeEleves><Eleve N=\"" + N<TXiEleve>(FArnaud) + "\" L=\"ARNAUD\">");
  ASSERT_NE(eleves, std::string::npos) << xml;
  EXPECT_NE(xml.find("<Observation T=\"3\">En progrès</Observation>"), std::string::npos) << xml;
  // Cells and rows: the two competences of the element, for the single pupil shown.
  EXPECT_EQ(Compter(xml, "<Competence G=\"25\""), 4u) << xml;
  // The count of 4 above is two rows plus two cells for ARNAUD. If CHARLES were shown too, his two
  // cells would make it 6.
  EXPECT_EQ(xml.find("CHARLES"), std::string::npos) << xml;
  // An evaluation on "Calculer" does exist, but it must not be listed while the grid shows several
  // competences.
  EXPECT_EQ(xml.find("G=\"29\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ListeClasses><Classe N=\"" + N<TXiClasse>(F3A) + "\""), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<ListeNiveauxDAcquisitions"), std::string::npos) << xml;
}

TEST_F(PageCompetencesEnGrilleTest, ASingleCompetenceIsFollowedByItsEvaluationsForTheClass) {
  const auto appel = Grille("<Competence N=\"" + N<TXiCompetence>(FCalculer) + "\" G=\"25\"/>");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  EXPECT_NE(xml.find("<ListeCompetences><Competence G=\"25\" N=\"" + N<TXiCompetence>(FCalculer) +
                     "\" L=\"Calculer\"><ElementPilier N=\"1\" L=\"Nombres\"/><Code T=\"3\">"),
            std::string::npos)
      << xml;
  // The evaluation is listed as a row of its own kind, G="29", with the element of its competence,
  // now that the grid is down to one competence.
  EXPECT_NE(xml.find("<Competence G=\"29\" N=\"" + N<TXiEvaluation>(FEvaluation) +
                     "\" L=\"Calcul mental\"><ElementPilier"),
            std::string::npos)
      << xml;
  // "Estimer" belongs to the same element, so its absence shows that the grid stays on the
  // competence and does not widen to the element.
  EXPECT_EQ(xml.find("Estimer"), std::string::npos) << xml;
}

TEST_F(PageCompetencesEnGrilleTest, ASingleCompetenceListsThePupilsEarlierEvaluationsOfItsSubject) {
  // The colour is set on the subject itself, because the earlier evaluation is expected to show
  // that of its subject.
  auto& matieres = TableDeBase<TXiMatiere>(*FBase);
  TypeMatiere maths = matieres.Donnees(FMatiereMaths);
  maths.CouleurMatiere = 0x00336699;
  matieres.Modifier(FMatiereMaths, maths);
  TypeMatiere physique = matieres.NouvelArticle();
  physique.Libelle = "PHYSIQUE";
  physique.Code = "PHYS";
  const uint32_t matierePhysique = matieres.Creer(physique);
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(*FBase);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(*FBase);
  // An evaluation of an earlier year on "Calculer", with ARNAUD's result when asked.
  const auto historique = [&](uint32_t AMatiere, const char* ALibelle, bool AResultat) {
    TypeEvaluationHistorique ligne = historiques.NouvelArticle();
    ligne.Libelle = ALibelle;
    ligne.NumeroMatiere = AMatiere;
    ligne.DateValidation = 45600;
    // Each earlier evaluation gets its own new identifier, so the three made below stay distinct.
    ligne.IdentifiantGUID = TGUID::Nouveau();
    const uint32_t numero = essai::CreerSansControle(historiques, ligne);
    TypeRelationEvaluationSousItem lien;
    // The kind sends NumeroEvaluation to the table of earlier evaluations; the number alone could
    // also match one of the current year.
    lien.GenreEvaluation = tGE_EvaluationHistorique;
    lien.NumeroEvaluation = numero;
    lien.NumeroCompetence = FCalculer;
    const uint32_t numeroLien = essai::CreerSansControle(liens, lien);
    if (AResultat) {
      TypeRelationEvaluationEleve resultat;
      resultat.NumeroRelationEvaluationSousItem = numeroLien;
      resultat.NumeroEleve = FArnaud;
      // No level is set on this result: having taken the evaluation is enough for it to be listed.
      resultat.DateEvaluation = 45600;
      essai::CreerSansControle(TableDeBase<TXiRelationEvaluationEleve>(*FBase), resultat);
    }
    return numero;
  };
  // Of the three, only this one meets both conditions. "Mesures 2024" has a result but another
  // subject, and "Calcul 2023" has the right subject but no result for ARNAUD.
  const uint32_t ancienne = historique(FMatiereMaths, "Calcul 2024", true);
  historique(matierePhysique, "Mesures 2024", true);
  historique(FMatiereMaths, "Calcul 2023", false);

  const auto appel = Grille("<Competence N=\"" + N<TXiCompetence>(FCalculer) + "\" G=\"25\"/>");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  // After the class's evaluation, only the earlier one of the service's subject that ARNAUD
  // took, with its element, date, subject and colour.
  const size_t courante = xml.find("<Competence G=\"29\" N=\"" + N<TXiEvaluation>(FEvaluation));
  const size_t trouvee =
      xml.find("<Competence G=\"35\" N=\"" + N<TXiEvaluationHistorique>(ancienne) +
               "\" L=\"Calcul 2024\"><ElementPilier N=\"1\" L=\"Nombres\"/><Date");
  ASSERT_NE(trouvee, std::string::npos) << xml;
  // The current year's evaluation must come before the earlier one in the answer.
  EXPECT_LT(courante, trouvee) << xml;
  // Cuts out the text from this evaluation to its closing tag, so that the subject and colour
  // checked next cannot be found in some other row.
  const std::string suite = xml.substr(trouvee, xml.find("</Competence>", trouvee) - trouvee);
  EXPECT_NE(suite.find("<Matiere N=\"" + N<TXiMatiere>(FMatiereMaths) + "\" L=\"MATHEMATIQUES\"/>"),
            std::string::npos)
      << suite;
  // The colour is written in decimal: 0x00336699 becomes 3368601.
  EXPECT_NE(suite.find(">" + std::to_string(0x00336699) + "</Couleur>"), std::string::npos)
      << suite;
  EXPECT_EQ(Compter(xml, "<Competence G=\"35\""), 1u) << xml;
  EXPECT_EQ(xml.find("Mesures 2024"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Calcul 2023"), std::string::npos) << xml;
  // A pillar's several rows list no evaluation beside them.
  const auto pilier =
      Grille("<Competence N=\"" + N<TXiPilierDeCompetence>(FMath) + "\" G=\"23\"/>");
  EXPECT_EQ(Xml(pilier).find("G=\"35\""), std::string::npos) << Xml(pilier);
}

TEST_F(PageCompetencesEnGrilleTest, AnElementOfAnotherKindShowsNoRow) {
  // Kind 4 is used for a pupil elsewhere in these tests and is none of the kinds a row can have.
  // The page still succeeds, with an empty list of rows rather than an error.
  const auto appel = Grille("<Competence N=\"1\" G=\"4\"/>");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  EXPECT_NE(xml.find("<ListeCompetences/>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<Competence G=\"25\""), std::string::npos) << xml;
}

TEST_F(PageCompetencesParEvaluationTest, TheTeachersEvaluationsOfHisServiceAtTheStage) {
  struct Cas {
    const char* Nom;
    uint32_t Professeur;
    bool Palier;
    bool Erreur;
    bool Evaluation;
  };
  // A colleague gets a valid page with the pupils but without the author's evaluation, while a
  // missing stage makes the whole call fail.
  const Cas cas[] = {
      {"the author", FProfesseur, true, false, true},
      {"a colleague sees none of them", FMartin, true, false, false},
      {"no stage", FProfesseur, false, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::string parametres = "<Service N=\"" + N<TXiService>(FServiceMaths) +
                             "\"/><Ressource N=\"" + N<TXiClasse>(F3A) + "\" G=\"1\"/>";
    if (c.Palier) parametres += "<Palier N=\"" + N<TXiPalier>(FPalier2) + "\"/>";
    const auto appel =
        Appel(Espace_Professeur, c.Professeur, "PageEvaluations", O::Onglet_Evaluation, parametres);
    EXPECT_EQ(appel.Erreur(), c.Erreur) << boost::json::serialize(appel.Reponse);
    const std::string xml = Xml(appel);
    // Comparing whether the text was found with the expected flag lets one check serve for both
    // presence and absence.
    EXPECT_EQ(
        xml.find("<ListeEvaluations><Evaluation G=\"29\" N=\"" + N<TXiEvaluation>(FEvaluation) +
                 "\" L=\"Calcul mental\"") != std::string::npos,
        c.Evaluation)
        << xml;
    // This fixture creates no evaluation of an earlier year, so a successful page must contain
    // that list as an empty element.
    EXPECT_EQ(xml.find("<ListeEvaluationsHistoriques/>") != std::string::npos, !c.Erreur) << xml;
    EXPECT_EQ(
        xml.find("<ListeEleves><Eleve N=\"" + N<TXiEleve>(FArnaud) + "\"") != std::string::npos,
        !c.Erreur)
        << xml;
  }
}

// A school-life staff member linked to 3A and 4B made an evaluation on "Calculer", which only
// 3A works on at its stage.
TEST_F(PageCompetencesParEvaluationTest, AStaffMembersEvaluationGoesToTheClassesItConcerns) {
  // The profile, account and contact rows are created on the way, because the staff row stores the
  // number of each. The account fills both authentication fields.
  auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
  TypeAutorisationPersonnel profil = profils.NouvelArticle();
  profil.Libelle = "Vie scolaire";
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("claire");
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
  auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
  TypePersonnel personnel = personnels.NouvelArticle();
  personnel.Nom = "CLAIRE";
  personnel.NumeroAutorisation = profils.Creer(profil);
  personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = comptes.Creer(compte);
  personnel.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
  const uint32_t claire = personnels.Creer(personnel);
  // Both classes are given to her, so 4B can be missing from the answer only because it does not
  // work on the evaluated competence, and not for want of access.
  for (uint32_t classe : {F3A, F4B})
    TableDeBase<TXiRelationPersonnelRessource>(*FBase).Creer(
        TypeRelationPersonnelRessource{0, claire, TypeGenreRessource::Classe, classe});
  auto& evaluations = TableDeBase<TXiEvaluation>(*FBase);
  // Reuses the teacher's evaluation and changes only its author. The service stays DUPONT's, which
  // matters for the last call of this test.
  TypeEvaluation evaluation = evaluations.Donnees(FEvaluation);
  evaluation.GenreIndividu = GIA_Personnel;
  evaluation.NumeroIndividu = claire;
  // The rest of the test has no meaning if the author was not changed, so a failure stops it here.
  ASSERT_TRUE(evaluations.Modifier(FEvaluation, evaluation));
  const auto appel =
      Appel(Espace_Etablissement, claire, "ListeServicesDEvaluation", O::Onglet_ListeEvaluation,
            "<Evaluation N=\"" + N<TXiEvaluation>(FEvaluation) + "\" G=\"29\"/>");
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const std::string xml = Xml(appel);
  EXPECT_NE(xml.find("<ListeClasses><Classe G=\"1\" N=\"" + N<TXiClasse>(F3A) + "\" L=\"3A\"/>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("4B"), std::string::npos) << xml;
  // A staff author gets classes where a teacher author gets services; the two lists are not mixed.
  EXPECT_EQ(xml.find("<ListeServices>"), std::string::npos) << xml;
  const auto professeur =
      Appel(Espace_Professeur, FProfesseur, "ListeServicesDEvaluation", O::Onglet_ListeEvaluation,
            "<Evaluation N=\"" + N<TXiEvaluation>(FEvaluation) + "\" G=\"29\"/>");
  // DUPONT still holds the service but is no longer the author, and is now refused: the right
  // comes from authorship.
  EXPECT_TRUE(professeur.Erreur()) << boost::json::serialize(professeur.Reponse);
}

}  // namespace
// The computing certificate page of a pupil, whether the call names no pillar, another one or
// several.
TEST_F(PagesCompetencesTest, TheCertificatePageOfAPupilIsAlwaysTheComputingPillar) {
  const std::string eleve = "<Eleve N=\"" + N<TXiEleve>(FArnaud) + "\" G=\"4\"/><Palier N=\"" +
                            N<TXiPalier>(FPalier3) + "\"/>";
  const std::string math = "<Pilier N=\"" + N<TXiPilierDeCompetence>(FMath) + "\"/>";
  const std::string langue = "<Pilier N=\"" + N<TXiPilierDeCompetence>(FLangue) + "\"/>";
  // Three requests are tried, with no pillar, with mathematics, and with mathematics followed by
  // language. None of them names computing, yet all must give the same page.
  for (const std::string& piliers : {std::string(), math, math + langue}) {
    const auto appel =
        Professeur("PageCompetencesB2IParEleve", O::Onglet_B2I_ParEleve, piliers + eleve);
    ASSERT_FALSE(appel.Erreur()) << piliers << boost::json::serialize(appel.Reponse);
    const std::string xml = Xml(appel);
    // Computing is expected as G="4"; the next two checks make sure that neither of the pillars
    // named in the call appears, whether instead of it or beside it.
    EXPECT_NE(xml.find("<Pilier G=\"4\""), std::string::npos) << piliers << xml;
    EXPECT_EQ(xml.find("<Pilier G=\"3\""), std::string::npos) << piliers << xml;
    EXPECT_EQ(xml.find("<Pilier G=\"2\""), std::string::npos) << piliers << xml;
    EXPECT_NE(xml.find("<PilierPourB2I T=\"2\">true"), std::string::npos) << piliers << xml;
  }
}

}  // namespace calvane
