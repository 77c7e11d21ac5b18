#include <gtest/gtest.h>

#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

TEST(TLibellesUniques, RepeatedLabelsGetTheirRankInParentheses) {
  TLibellesUniques libelles;
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (2)");
  EXPECT_EQ(libelles.Prendre("Stage 2nde"), "Stage 2nde");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (3)");
  // A label that already looks like a variant takes its own place.
  EXPECT_EQ(libelles.Prendre("Stage 3e (4)"), "Stage 3e (4)");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (5)");
}

TEST(OrdreFonction, ManagementFirstAndNoFunctionLast) {
  const std::pair<TypeGenreFonctionPersonnel, uint32_t> cas[] = {
      {FP_Aucune, 6},
      {FP_Direction, 1},
      {FP_VieScolaire, 2},
      {FP_Administratif, 3},
      {FP_Encadrement, 4},
      {FP_Autre, 5},
      {static_cast<TypeGenreFonctionPersonnel>(9), 6}};
  for (auto [genre, ordre] : cas)
    EXPECT_EQ(TUtilitaireHttpListe::OrdreFonction(genre), ordre) << int(genre);
}

TEST(ListeGroupesVisibles, OnlyVisibleGroupsWithAWebName) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  CreerLignesSpecialesWebEssai(*base);
  TXmlDonnee xml{*base};
  TRef<TUtilitaireDivers> divers = Creer<TUtilitaireDivers>(*base, xml);
  TRef<TUtilitaireHttpListe> listes = Creer<TUtilitaireHttpListe>(*base, *divers, xml);
  auto& groupes = TableDeBase<TXiGroupe>(*base);
  auto groupe = [&](const char* ANom, bool AVisible) {
    TypeGroupe article = groupes.NouvelArticle();
    article.NomCALVANE = ANom;
    article.NomZAV = ANom;
    article.Visible = AVisible;
    return groupes.Creer(article);
  };
  const uint32_t anglais = groupe("ANG1", true);
  groupe("CACHE", false);
  groupe("", true);
  const uint32_t latin = groupe("LAT", true);
  std::vector<uint32_t> visibles{99};
  listes->ListeGroupesVisibles(visibles);
  EXPECT_EQ(visibles, (std::vector<uint32_t>{anglais, latin}));
}

// The lists of one base and a reply document rooted at "R".
class ListesXmlTest : public ::testing::Test {
 protected:
  ListesXmlTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FDocument.SetElementDocument(FRacine);
  }
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  template <class X>
  std::string N(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXml{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXml);
  TRef<TUtilitaireHttpListe> FListes = Creer<TUtilitaireHttpListe>(*FBase, *FDivers, FXml);
  TDocumentXml FDocument;
  TNoeudXml FRacine = FDocument.Noeud().CreerElement("R");
};

TEST_F(ListesXmlTest, PreviousYearsOnlyWhenThereAreAny) {
  EXPECT_FALSE(FListes->AjouterListeAnneesPrecedentes(FRacine));
  EXPECT_EQ(Reponse(), "<R/>");
  auto& annees = TableDeBase<TXiAnneePrecedente>(*FBase);
  const uint32_t annee = annees.Creer(
      TypeAnneePrecedente{0, "2024-2025", EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4) + 0.75});
  EXPECT_TRUE(FListes->AjouterListeAnneesPrecedentes(FRacine));
  EXPECT_EQ(Reponse(), "<R><ListeAnneesPrecedentes><Annee N=\"" + N<TXiAnneePrecedente>(annee) +
                           "\" L=\"2024-2025\"><DateDebut T=\"7\">02/09/2024</DateDebut>"
                           "<DateFin T=\"7\">04/07/2025 18:00:00</DateFin></Annee>"
                           "</ListeAnneesPrecedentes></R>");
}

TEST_F(ListesXmlTest, CivilitiesWithABlankNameAreLeftOut) {
  auto& civilites = TableDeBase<TXiCivilite>(*FBase);
  const uint32_t madame = civilites.Creer(TypeCivilite{0, OCC_Utilisateur, "Mme"});
  civilites.Creer(TypeCivilite{0, OCC_Utilisateur, "  "});
  auto& fonctions = TableDeBase<TXiFonctionEntreprise>(*FBase);
  const uint32_t gerant = fonctions.Creer(TypeFonctionEntreprise{0, "Gérant"});
  FListes->AjouterCivilites(FRacine);
  FListes->AjouterListeFonctions(FRacine);
  EXPECT_EQ(Reponse(), "<R><Civilites><Civilite N=\"" + N<TXiCivilite>(madame) +
                           "\" L=\"Mme\"/></Civilites><ListeFonctions><Fonction N=\"" +
                           N<TXiFonctionEntreprise>(gerant) +
                           "\" L=\"Gérant\"/></ListeFonctions></R>");
}

TEST_F(ListesXmlTest, TabReadFromTheKindOfAChild) {
  struct Cas {
    const char* Xml;
    bool Lu;
    uint32_t Onglet;
  };
  const Cas cas[] = {
      {"<P><Onglet G=\"45\"/></P>", true, 45},         {"<P><Onglet G=\"97\"/></P>", true, 97},
      {"<P><Onglet G=\"98\"/></P>", false, 0},         {"<P><Onglet G=\"-1\"/></P>", false, 0},
      {"<P><Onglet G=\"4294967341\"/></P>", false, 0}, {"<P><Onglet/></P>", false, 0},
      {"<P><Autre G=\"45\"/></P>", false, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Xml);
    const TDocumentXml document = TDocumentXml::Charger(c.Xml);
    TypeGenreOngletInternet onglet = static_cast<TypeGenreOngletInternet>(12);
    EXPECT_EQ(TUtilitaireHttpListe::LireGenreOnglet(document.ElementDocument(), "Onglet", onglet),
              c.Lu);
    EXPECT_EQ(static_cast<uint32_t>(onglet), c.Onglet);
  }
}

TEST_F(ListesXmlTest, GuardiansWhoTakeMessagesInTheSpace) {
  TPersonnesWebEssai personnes(*FBase);
  const uint32_t eleve = personnes.Eleve("MARTIN");
  // Anne takes the teachers' messages, Paul the school's general information.
  const uint32_t anne = personnes.Responsable("MARTIN", "Anne", "anne@exemple.fr", false);
  const uint32_t paul = personnes.Responsable("MARTIN", "Paul", "paul@exemple.fr", true);
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(*FBase);
  auto lier = [&](uint32_t AResponsable, bool AInfosProfesseur) {
    TypeRelationEleveResponsable lien = liens.NouvelArticle();
    lien.NumeroEleve = eleve;
    lien.NumeroResponsable = AResponsable;
    lien.DestinataireInfosProfesseur = AInfosProfesseur;
    liens.Creer(lien);
  };
  lier(anne, true);
  lier(paul, false);
  auto noeudEleve = [&](const std::string& AResponsable, const std::string& AEmail,
                        uint32_t ANumero) {
    return "<Ressource N=\"" + N<TXiEleve>(eleve) + "\" L=\"MARTIN\"><Ressource N=\"" +
           N<TXiResponsable>(ANumero) + "\" L=\"MARTIN " + AResponsable + "\"/><EMail T=\"3\">" +
           AEmail + "</EMail></Ressource>";
  };
  struct Cas {
    TypeGenreEspace Espace;
    std::string Attendu;
  };
  const Cas cas[] = {
      {Espace_Professeur, "<R>" + noeudEleve("Anne", "anne@exemple.fr", anne) + "</R>"},
      {Espace_Etablissement, "<R>" + noeudEleve("Paul", "paul@exemple.fr", paul) + "</R>"},
      {Espace_Parent, "<R/>"},
      {Espace_Eleve, "<R/>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.Espace));
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
    FListes->AjouterResponsablesDEleve(FRacine, eleve, c.Espace);
    EXPECT_EQ(Reponse(), c.Attendu);
  }
  // No guardian taking messages: not even the pupil's node.
  FRacine = FDocument.Noeud().CreerElement("R");
  FDocument.SetElementDocument(FRacine);
  FListes->AjouterResponsablesDEleve(FRacine, personnes.Eleve("SEUL"), Espace_Professeur);
  EXPECT_EQ(Reponse(), "<R/>");
}

TEST_F(ListesXmlTest, PupilRecipientWithHisAddress) {
  TPersonnesWebEssai personnes(*FBase);
  const uint32_t eleve = personnes.Eleve("DURAND");
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
  TypeCoordonnees adresse = coordonnees.NouvelArticle();
  adresse.Email = "theo@exemple.fr";
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  TypeEleve article = eleves.Donnees(eleve);
  article.NumeroCoordonnees = coordonnees.Creer(adresse);
  eleves.Modifier(eleve, article);
  FListes->AjouterEleveDestinataire(FRacine, eleve);
  FListes->AjouterEleveDestinataire(FRacine, 4040);
  EXPECT_EQ(Reponse(),
            "<R><Ressource N=\"" + N<TXiEleve>(eleve) +
                "\" L=\"DURAND\"><EMail T=\"3\">theo@exemple.fr</EMail></Ressource></R>");
}

}  // namespace
}  // namespace calvane
