#include <gtest/gtest.h>

#include "web/fichiers/GenerateurDonneesJS.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/fichiers/MrvGlossaireOngletInternet.h"
#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane {
namespace {

std::string Donnees(uint32_t AGenreEspace, std::set<std::string> AScripts) {
  TMrvGenerateurDonneesJS generateur(AGenreEspace, std::move(AScripts));
  generateur.Generer();
  return generateur.Donnees();
}

bool AvecObjet(const std::string& ADonnees, const std::string& AType) {
  return ADonnees.find("var " + AType + "={") != std::string::npos;
}

struct TCasEnumeres {
  uint32_t Espace;
  std::set<std::string> Scripts;
  const char* Type;
  bool Present;
};

TEST(GenerateurDonneesJSTest, LesEnumeresSelonLEspaceEtSesScripts) {
  const TCasEnumeres cas[] = {
      {1, {}, "TypeOptionDemandeFamille", false},
      {1, {"InterfacePageOrientations"}, "TypeOptionDemandeFamille", true},
      {3, {"InterfacePageOrientations"}, "TypeReponseParent", true},
      {2, {}, "TypeGenreCategorieDossier", true},
      {1, {}, "TypeGenreCategorieDossier", true},
      {3, {}, "TypeGenreCategorieDossier", false},
      // A mobile teachers' space is not the teachers' space.
      {8, {}, "TypeGenreCategorieDossier", false},
      {3, {"ValidationMotDePasse"}, "TypeOptionGenerationMotDePasse", true},
      {3, {"PageCompteEnfants"}, "TypeOptionGenerationMotDePasse", true},
      {3, {"PageCompteParent"}, "TypeOptionGenerationMotDePasse", false},
      {5, {"InterfaceCreneauxLibres"}, "TypeResultatRechercheCreneauxLibres", true},
      {5, {}, "TypeResultatRechercheCreneauxLibres", false},
      {0, {}, "TypeGenreEvenementVS", true},
  };
  for (const TCasEnumeres& c : cas)
    EXPECT_EQ(AvecObjet(Donnees(c.Espace, c.Scripts), c.Type), c.Present)
        << c.Type << " espace " << c.Espace;
}

TEST(GenerateurDonneesJSTest, ObjetsDansLOrdreEtConstantesALaFin) {
  const std::string donnees = Donnees(2, {"InterfacePageOrientations"});
  EXPECT_TRUE(donnees.starts_with(
      "var TypeGestionRenvoisImp={impRenvoisAucun:0,impRenvoisSousBloc:1,impRenvoisApresPage:2,"
      "impRenvoisCumulesALaFin:3};\r\nvar TypeHttpNotificationDonnes={"));
  EXPECT_NE(donnees.find("\r\nvar TypeNumerotation={n123:0,nABC:1,NRoman:2};\r\n"),
            std::string::npos);
  EXPECT_NE(donnees.find("ODO_AvecEtablissementDAcceuil:3,"), std::string::npos);
  EXPECT_LT(donnees.find("var TypeGenreEvenementVS="),
            donnees.find("var TypeGenreCategorieDossier="));
  EXPECT_LT(donnees.find("var TypeGenreCategorieDossier="),
            donnees.find("var TypeOptionDemandeFamille="));
  EXPECT_TRUE(donnees.ends_with(
      "var c_constantesJSON={noeudJSON:\"D\",Signature:\"_Signature_\",SignatureAttente:\"_"
      "SignatureAttente_\",Donnees:\"donnees\"};\r\n"));
  EXPECT_EQ(donnees.find("alert"), std::string::npos);
}

TEST(GenerateurDonneesJSTest, AvecLOptionDebugChaqueObjetEstGarde) {
  TOptionDebugActiveeEssai debug;
  const std::string donnees = Donnees(3, {});
  EXPECT_TRUE(donnees.starts_with(
      "if (window[\"TypeGestionRenvoisImp\"]) alert (\"enumere TypeGestionRenvoisImp écrase une "
      "globale (message du serveur)\");\r\nvar TypeGestionRenvoisImp={"));
}

TEST(MrvGlossaireOngletInternetTest, LibellesSelonLEspace) {
  struct Cas {
    uint32_t Onglet;
    uint32_t Espace;
    const char* Libelle;
  } const cas[] = {
      {62, 1, "Par classe"},
      {62, 13, "Charge de travail des classes"},
      {62, 3, "Cahier de textes"},
      {16, 1, "Personnel"},
      {16, 8, "Emploi du temps"},
      {21, 2, "Compte parent"},
      {21, 3, "Compte"},
      {2 + 128, 3, "Vie de l'établissement"},
      {97, 3, "Professeurs"},
      {0, 1, ""},
      {63, 1, ""},
      {98, 1, ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(GetLibelleOnglet(c.Onglet, c.Espace), c.Libelle) << c.Onglet << "/" << c.Espace;
  EXPECT_EQ(GetLibelleImpressionOnglet(16), "Emploi du temps");
  EXPECT_EQ(GetLibelleImpressionOnglet(60), "Emploi du temps");
  EXPECT_EQ(GetLibelleImpressionOnglet(59), "");
}

size_t Lignes(const std::string& APage, const std::string& ACle) {
  size_t nombre = 0;
  const std::string motif = "GTraductions.add(\"" + ACle + "\", ";
  for (size_t p = APage.find(motif); p != std::string::npos; p = APage.find(motif, p + 1)) ++nombre;
  return nombre;
}

std::vector<std::string> Textes(const std::string& APage, const std::string& ACle) {
  std::vector<std::string> textes;
  const std::string motif = "GTraductions.add(\"" + ACle + "\", \"";
  for (size_t p = APage.find(motif); p != std::string::npos; p = APage.find(motif, p + 1)) {
    const size_t debut = p + motif.size();
    textes.push_back(APage.substr(debut, APage.find("\");\r\n", debut) - debut));
  }
  return textes;
}

TEST(TraductionsEspacesTest, LesConstantesPuisLesLibellesDeChaqueOnglet) {
  TMrvGestionnaireTraductionHttp traductions(nullptr);
  const std::string page = traductions.GetPage(1);
  EXPECT_TRUE(page.starts_with("var TypeGestionRenvoisImp={"));
  EXPECT_LT(page.find("var c_constantesJSON="), page.find("GTraductions.add("));
  EXPECT_EQ(Lignes(page, "Onglet.Libelle"), 98u);
  EXPECT_EQ(Lignes(page, "Onglet.LibelleImpression"), 98u);
  EXPECT_EQ(Lignes(page, "Onglet.ToutesLesInformations"), 1u);
  const std::vector<std::string> libelles = Textes(page, "Onglet.Libelle");
  ASSERT_EQ(libelles.size(), 98u);
  EXPECT_EQ(libelles[16], "Personnel");
  EXPECT_EQ(libelles[62], "Par classe");
  EXPECT_EQ(libelles[0], "");
  EXPECT_EQ(Textes(page, "Onglet.LibelleImpression")[60], "Emploi du temps");
  EXPECT_EQ(Textes(traductions.GetPage(13), "Onglet.Libelle")[62], "Charge de travail des classes");
  EXPECT_NE(page.find("GTraductions.add(\"Onglet.Libelle\", \"\");\r\n"), std::string::npos);
}

}  // namespace
}  // namespace calvane
