// The choice lists of the teacher's file-entry window.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Two behaviour reasons, one filed under; a health reason; staff ROUX and BLANC; the pupil
// PETIT and her mother.
class RequeteHttpDossiers_FenetreTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Sets the rows in a fixed order, because later rows need the numbers of earlier ones: the file
  // needs the pupil and a reason, and the relation needs the pupil and her mother.
  RequeteHttpDossiers_FenetreTest() {
    FDupont = Professeur("DUPONT", "Jean");
    FPetit = Eleve("PETIT", "Léa");
    auto& objets = TableDeBase<TXiObjetDossier>(*FBase);
    // Starts each reason from a fresh row and returns the number given by Creer, which the tests
    // put into the Motif elements they expect.
    const auto objet = [&](TypeGenreCategorieDossier ACategorie, const char* ALibelle) {
      TypeObjetDossier ligne = objets.NouvelArticle();
      ligne.GenreCategorieDossier = ACategorie;
      ligne.Libelle = ALibelle;
      return objets.Creer(ligne);
    };
    FInsolence = objet(CD_Comportement, "Insolence");
    FRetards = objet(CD_Comportement, "Retards");
    FVaccin = objet(CD_Sante, "Vaccin");
    // This one file ties the pupil to Insolence. Retards shares the category but has no file, so
    // the two reasons must differ in EstUtilise and in nothing else that the test sets up.
    TypeDossier dossier;
    dossier.GenreCategorieDossier = CD_Comportement;
    dossier.NumeroEleve = FPetit;
    dossier.NumeroObjetDossier = FInsolence;
    dossier.DateDossier = EncoderDate(2025, 10, 6);
    TableDeBase<TXiDossier>(*FBase).Creer(dossier);
    // ROUX is created before BLANC on purpose for the order check: the expected row numbers are 1
    // and 2, so a list in creation order would put ROUX first and fail.
    for (const char* nom : {"ROUX", "BLANC"}) {
      TypePersonnel personnel = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
      personnel.Nom = nom;
      personnel.Prenom = "Lou";
      personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = FCompte;
      TableDeBase<TXiPersonnel>(*FBase).Creer(personnel);
    }
    // The mother has her own row, and the relation below is what links her to the pupil. The
    // window is expected to offer her only through that pupil.
    FMere = Responsable("PETIT", "Anne");
    TypeRelationEleveResponsable relation;
    relation.NumeroEleve = FPetit;
    relation.NumeroResponsable = FMere;
    TableDeBase<TXiRelationEleveResponsable>(*FBase).Creer(relation);
  }
  // Sends the window request as DUPONT with AParametres as the body of the root element, and
  // returns the XML text of the answer. An error is recorded with EXPECT, so the test goes on, and
  // an answer of another shape gives an empty string.
  std::string Fenetre(const std::string& AParametres) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FDupont, {O::Onglet_Dossier});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dossier);
    donnees["xml"] = "<PageDossiers_Fenetre>" + AParametres + "</PageDossiers_Fenetre>";
    const auto appel = FRegistre.AppelWeb(*session, "PageDossiers_Fenetre", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    // The XML travels as a string under "V" of the "xml" object. Each level is tested before it is
    // read, so a missing one gives null instead of an exception.
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }
  static bool Contient(const std::string& ATexte, const std::string& AMorceau) {
    return ATexte.find(AMorceau) != std::string::npos;
  }

  // FRegistre is built from FHorloge, and members are initialised in the order of their
  // declaration, so the clock must stay above it.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FDupont = 0, FPetit = 0, FMere = 0, FInsolence = 0, FRetards = 0, FVaccin = 0;
};

TEST_F(RequeteHttpDossiers_FenetreTest, TheWindowsChoiceLists) {
  const std::string xml = Fenetre("<Eleve N=\"" + std::to_string(FPetit) + "\" G=\"4\"/>");
  // The categories in the window's order, the reason filed under marked as used.
  const size_t comportement = xml.find("<Categorie G=\"0\"");
  const size_t sante = xml.find("<Categorie G=\"2\"");
  const size_t social = xml.find("<Categorie G=\"3\"");
  const size_t divers = xml.find("<Categorie G=\"4\"");
  // Only the last position needs this check. A category not found has the position npos, the
  // largest size_t, which is never less than another position, so the chain of comparisons below
  // fails if an earlier one is missing.
  ASSERT_NE(divers, std::string::npos) << xml;
  EXPECT_LT(comportement, sante);
  EXPECT_LT(sante, social);
  EXPECT_LT(social, divers);
  EXPECT_FALSE(Contient(xml, "<Categorie G=\"1\"")) << xml;
  // Both reasons are matched as one string, so this also proves that Retards follows Insolence
  // directly, with nothing between them.
  EXPECT_TRUE(Contient(xml, "<Motif N=\"" + std::to_string(FInsolence) +
                                "\" L=\"Insolence\"><EstUtilise T=\"2\">true</EstUtilise>"
                                "<EstParDefaut T=\"2\">false</EstParDefaut></Motif><Motif N=\"" +
                                std::to_string(FRetards) +
                                "\" L=\"Retards\"><EstUtilise T=\"2\">false</EstUtilise>"))
      << xml;
  // The position between the health category and the next one shows that the reason is listed
  // under its own category.
  const size_t vaccin = xml.find("L=\"Vaccin\"");
  EXPECT_GT(vaccin, sante);
  EXPECT_LT(vaccin, social);
  // The staff by name.
  const size_t blanc = xml.find("<RespAdmin G=\"34\" N=\"2\" L=\"BLANC Lou\"/>");
  const size_t roux = xml.find("<RespAdmin G=\"34\" N=\"1\" L=\"ROUX Lou\"/>");
  ASSERT_NE(blanc, std::string::npos) << xml;
  EXPECT_LT(blanc, roux);
  EXPECT_TRUE(Contient(xml, "<Responsable N=\"" + std::to_string(FMere) + "\"")) << xml;
}

TEST_F(RequeteHttpDossiers_FenetreTest, NoGuardianWithoutAPupil) {
  const std::string xml = Fenetre("");
  // Proves that a filled window came back. An empty string would also satisfy the check below that
  // no guardian is present.
  EXPECT_TRUE(Contient(xml, "<Categorie G=\"0\"")) << xml;
  EXPECT_FALSE(Contient(xml, "<Responsable")) << xml;
}

}  // namespace
}  // namespace calvane
