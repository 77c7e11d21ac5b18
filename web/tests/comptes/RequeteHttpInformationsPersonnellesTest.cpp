// The personal information page of the guardians', staff, teachers' and tutors' spaces, through
// the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Paul is Léa's legal guardian and Tom's contact without legal rank. Anne (head of school
// life) and Marc (no function) are staff; PROF a teacher; Eve a tutor at ACME.
class RequeteHttpInformationsPersonnellesTest : public ::testing::Test {
 protected:
  RequeteHttpInformationsPersonnellesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    // The test sessions know guardian 20 with pupils 1 and 2, tutor 30 with pupil 3.
    for (int autre = 1; autre < 20; ++autre)
      FPersonnes.Responsable("AUTRE" + std::to_string(autre), "", "", false);
    // Rows take their numbers in the order they are created, so the 19 fillers above make Paul
    // number 20, the guardian the test sessions know. Adding or removing a guardian before this
    // line shifts the number and stops the guardian test at its first assertion.
    FPaul = FPersonnes.Responsable("PETIT", "Paul", "paul@exemple.fr", true);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    auto& responsables = TableDeBase<TXiResponsable>(*FBase);
    // The contact details live in a row of their own, reached through the guardian's
    // NumeroCoordonnees. The row is copied, changed and written back whole, so the e-mail address
    // set when Paul was created is kept beside the new postal address.
    TypeCoordonnees adresse = coordonnees.Donnees(responsables.Donnees(FPaul).NumeroCoordonnees);
    adresse.Adresse1 = "3 rue des Lilas";
    adresse.SMSAutorise = true;
    coordonnees.TCustomXi::Modifier(responsables.Donnees(FPaul).NumeroCoordonnees, &adresse);
    // The order matters here too: Léa, Tom and Zoé become pupils 1, 2 and 3, and the sessions tie
    // 1 and 2 to the guardian and 3 to the tutor.
    FLea = FPersonnes.Eleve("LEA");
    FTom = FPersonnes.Eleve("TOM");
    FStagiaire = FPersonnes.Eleve("ZOE");
    auto& relations = TableDeBase<TXiRelationEleveResponsable>(*FBase);
    // The two links carry opposite values, so a page that mixed them up would show. Léa's has
    // legal rank 1 and receives the report, Tom's has rank 0 and does not.
    for (uint32_t eleve : {FLea, FTom}) {
      TypeRelationEleveResponsable relation = relations.NouvelArticle();
      relation.NumeroEleve = eleve;
      relation.NumeroResponsable = FPaul;
      relation.ResponsableLegal = eleve == FLea ? 1 : 0;
      relation.DestinataireBulletin = eleve == FLea;
      relations.Creer(relation);
    }

    auto& fonctions = TableDeBase<TXiFonctionPersonnel>(*FBase);
    TypeFonctionPersonnel cpe = fonctions.NouvelArticle();
    cpe.Nom = "CPE";
    cpe.GenreFonction = FP_VieScolaire;
    const uint32_t vieScolaire = fonctions.Creer(cpe);
    auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    TypeAutorisationPersonnel profil = profils.NouvelArticle();
    profil.Libelle = "Vie scolaire";
    // Anne and Marc share this one profile, which lets them edit their own record. What differs
    // between their pages therefore comes from the function and not from the rights.
    profil.Autorisations[MCP_Trv].AutInfos.ModifierFichePersonnel = true;
    const uint32_t numeroProfil = profils.Creer(profil);
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
    // The loop runs over the addresses of the two members, so the same pointer picks the name and
    // function and later receives the number of the new row. Marc gets function 0, which stands
    // for no function.
    for (uint32_t* numero : {&FAnne, &FMarc}) {
      TypePersonnel personnel = personnels.NouvelArticle();
      personnel.Nom = numero == &FAnne ? "ANNE" : "MARC";
      personnel.NumeroFonction = numero == &FAnne ? vieScolaire : 0;
      personnel.DestinataireInfosParent = true;
      personnel.NumeroAutorisation = numeroProfil;
      TypeAuthentifiant compte = comptes.NouvelArticle();
      compte.Login.Creer(personnel.Nom);
      // One account serves as both the local and the ENT account. It has to be created before the
      // staff row, which only stores its number.
      personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = comptes.Creer(compte);
      personnel.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
      *numero = personnels.Creer(personnel);
    }
    FProfesseur = FPersonnes.Professeur("PROF");

    auto& entreprises = TableDeBase<TXiEntreprise>(*FBase);
    TypeEntreprise entreprise = entreprises.NouvelArticle();
    entreprise.RaisonSociale = "ACME";
    entreprise.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
    // The company comes before the tutors because Eve's row below stores its number, just as it
    // stores the number of the function.
    const uint32_t acme = entreprises.TCustomXi::Creer(&entreprise);
    const uint32_t gerante =
        TableDeBase<TXiFonctionEntreprise>(*FBase).Creer(TypeFonctionEntreprise{0, "Gérante"});
    auto& maitres = TableDeBase<TXiMaitreDeStage>(*FBase);
    // The 29 fillers make Eve tutor number 30, the one the test sessions know. Their Idents run
    // from 501 to 529, clear of the 600 given to Eve.
    for (int autre = 1; autre < 30; ++autre) {
      TypeMaitreDeStage maitre = maitres.NouvelArticle();
      maitre.Ident = 500 + autre;
      maitre.Nom = "AUTRE" + std::to_string(autre);
      maitre.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
      maitres.TCustomXi::Creer(&maitre);
    }
    TypeMaitreDeStage eve = maitres.NouvelArticle();
    eve.Ident = 600;
    eve.Nom = "EVE";
    eve.NumeroEntreprise = acme;
    eve.NumeroFonctionEntreprise = gerante;
    eve.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
    FEve = maitres.TCustomXi::Creer(&eve);
  }

  // Opens a session limited to the personal information tab, sends the page request through the
  // registry and returns the XML text of the reply. A reply without XML gives an empty string, so
  // checks that a text is absent also hold when nothing was answered.
  std::string Page(TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    auto session = FRegistre.SessionWeb(AEspace, AUtilisateur, {O::Onglet_InfosPerso});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_InfosPerso, {},
        AEspace == Espace_Parent ? boost::json::object{{"N", std::to_string(FLea)}, {"G", 4}}
        : AEspace == Espace_Entreprise
            ? boost::json::object{{"N", std::to_string(FStagiaire)}, {"G", 4}}
            : boost::json::object{});
    donnees["xml"] = "<PageInfosPerso/>";
    const auto appel = FRegistre.AppelWeb(*session, "PageInfosPerso", std::move(donnees));
    // This check records an error without stopping, so the reply is still read and the caller's
    // own checks run as well.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    return xml ? std::string(xml->at("V").as_string()) : std::string();
  }
  // A plain substring search: expected fragments must match the order of attributes and the
  // adjacency of elements exactly, without any XML parsing.
  static bool Contient(const std::string& AXml, const std::string& ATexte) {
    return AXml.find(ATexte) != std::string::npos;
  }

  // The base is declared first because the helpers and the registry below hold on to it. Members
  // are destroyed in reverse order, so it outlives them.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FPaul = 0, FLea = 0, FTom = 0, FStagiaire = 0, FAnne = 0, FMarc = 0, FProfesseur = 0,
           FEve = 0;
};

TEST_F(RequeteHttpInformationsPersonnellesTest, AGuardianGetsHisDetailsAndEachLinksRecipients) {
  // Checked first because the sessions refer to these rows by fixed numbers; a shift in the
  // fixture then fails here and not in the page's content.
  ASSERT_EQ(FPaul, 20u);
  ASSERT_EQ(FLea, 1u);
  const std::string xml = Page(Espace_Parent, FPaul);
  // The fragment spans two elements, so it also fixes that AvecSMS comes immediately before
  // Informations.
  EXPECT_TRUE(Contient(xml, "<AvecSMS T=\"2\">true</AvecSMS><Informations>")) << xml;
  EXPECT_TRUE(Contient(xml, "<Nom T=\"3\">PETIT</Nom><Prenoms T=\"3\">Paul</Prenoms>")) << xml;
  EXPECT_TRUE(Contient(xml, "<Adresse1 T=\"3\">3 rue des Lilas</Adresse1>")) << xml;
  EXPECT_TRUE(Contient(xml, "<EMail T=\"3\">paul@exemple.fr</EMail>")) << xml;
  EXPECT_TRUE(Contient(xml,
                       "<EMailAutorise T=\"2\">true</EMailAutorise>"
                       "<SMSAutorise T=\"2\">true</SMSAutorise>"))
      << xml;
  // The positions of the two pupils serve as starting points for the searches below. Those
  // searches have no end bound, but the links hold opposite values, so a true expected from Léa's
  // position on belongs to her and a false from Tom's on to him.
  const size_t lea = xml.find("<Eleve G=\"4\" N=\"" + std::to_string(FLea) + "\"");
  const size_t tom = xml.find("<Eleve G=\"4\" N=\"" + std::to_string(FTom) + "\"");
  ASSERT_NE(lea, std::string::npos) << xml;
  ASSERT_NE(tom, std::string::npos) << xml;
  EXPECT_NE(xml.find("<EstDestinataireBulletin T=\"2\">true", lea), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ResponsableLegal T=\"2\">true", lea), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ResponsableLegal T=\"2\">false", tom), std::string::npos) << xml;
  // The closing Eleve tag in the fragment shows that this flag follows the pupils and belongs to
  // the guardian's page, not to one pupil.
  EXPECT_TRUE(Contient(xml, "</Eleve><EstDestinataireInfosGenerales T=\"2\">true")) << xml;
}

TEST_F(RequeteHttpInformationsPersonnellesTest, AStaffMemberGetsTheParentsConsentOnlyByFunction) {
  const std::string anne = Page(Espace_Etablissement, FAnne);
  // AvecSaisie is the first child of Informations, and it is true here with the edit right of the
  // shared profile.
  EXPECT_TRUE(Contient(anne, "<Informations><AvecSaisie T=\"2\">true</AvecSaisie>")) << anne;
  EXPECT_TRUE(Contient(anne, "<EMailParentAutorise T=\"2\">true")) << anne;
  const std::string marc = Page(Espace_Etablissement, FMarc);
  EXPECT_TRUE(Contient(marc, "<EMailEtablissementAutorise")) << marc;
  // Marc's row has the same DestinataireInfosParent as Anne's, so the missing element comes from
  // his having no function of the school life kind.
  EXPECT_FALSE(Contient(marc, "EMailParentAutorise")) << marc;
  // A staff member whose row is gone gets nothing at all.
  EXPECT_FALSE(Contient(Page(Espace_Etablissement, 999), "AvecSMS"));
}

TEST_F(RequeteHttpInformationsPersonnellesTest, ATeachersMobileComesBeforeItsPrefix) {
  auto& comptes = TableDeBase<TXiLiveEdu>(*FBase);
  TypeLiveEdu compte;
  compte.Email = "prof@exemple.fr";
  compte.MotDePasse.Creer("Secret-42");
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  TypeProfesseur professeur = professeurs.Donnees(FProfesseur);
  // The account is created first so that the teacher's row can store its number, and the row is
  // written back before the page is asked for, since the page reads it from the base.
  professeur.NumeroLiveEdu = comptes.Creer(compte);
  professeurs.Modifier(FProfesseur, professeur);
  const std::string xml = Page(Espace_Professeur, FProfesseur);
  EXPECT_TRUE(Contient(xml, "<InfosLiveEdu><WindowsLiveID T=\"3\">prof@exemple.fr</WindowsLiveID>"))
      << xml;
  EXPECT_TRUE(Contient(xml, "<Nom T=\"3\">PROF</Nom>")) << xml;
  // The two positions are compared because the order of the elements is what is under test, not
  // just their presence.
  const size_t portable = xml.find("<TelephonePortable");
  ASSERT_NE(portable, std::string::npos) << xml;
  EXPECT_GT(xml.find("<IndicatifTel"), portable) << xml;
  EXPECT_TRUE(Contient(xml, "<EMailParentAutorise")) << xml;
}

TEST_F(RequeteHttpInformationsPersonnellesTest, ATutorGetsHisFunctionCompanyAndTheFunctions) {
  ASSERT_EQ(FEve, 30u);
  ASSERT_EQ(FStagiaire, 3u);
  const std::string xml = Page(Espace_Entreprise, FEve);
  // The label comes from the function row the tutor points to, and ACME below from his company
  // row. The page thus follows both numbers, while ListeFonctions offers the functions as a list.
  EXPECT_TRUE(Contient(xml, "L=\"Gérante\"")) << xml;
  EXPECT_TRUE(Contient(xml, "<Entreprise N=")) << xml;
  EXPECT_TRUE(Contient(xml, "L=\"ACME\"")) << xml;
  EXPECT_TRUE(Contient(xml, "<ListeFonctions")) << xml;
  EXPECT_TRUE(Contient(xml, "<AvecSaisieListes T=\"2\">false</AvecSaisieListes>")) << xml;
}

TEST_F(RequeteHttpInformationsPersonnellesTest, APupilsSpaceAnswersNothing) {
  // The helper still requires a call without error, so the pupil's space must answer normally and
  // merely leave the information out.
  EXPECT_FALSE(Contient(Page(Espace_Eleve, FLea), "Informations"));
}

}  // namespace
}  // namespace calvane
