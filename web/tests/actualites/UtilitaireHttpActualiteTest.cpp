#include <gtest/gtest.h>

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/actualites/UtilitaireHttpActualite.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

// The type attribute of a value child.
std::string T(TypeHttpVariable AType) {
  return "T=\"" + std::to_string(static_cast<unsigned>(AType)) + "\"";
}

// Today is day 46000 of the test clock. A published category, a teacher who reads as the user
// and a pupil whose family answers.
class UtilitaireHttpActualiteTest : public ::testing::Test {
 protected:
  UtilitaireHttpActualiteTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FProfesseur = FPersonnes.Professeur("DUPONT");
    FEleve = FPersonnes.Eleve("ARNAUD");
    FCategorie = Categorie("Sorties", true);
  }

  uint32_t Categorie(const std::string& ANom, bool APubliee) {
    auto& categories = TableDeBase<TXiInternetCategorie>(*FBase);
    TypeInternetCategorie categorie = categories.NouvelArticle();
    categorie.Nom = ANom;
    categorie.Publiee = APubliee;
    return categories.Creer(categorie);
  }
  // An item published from day 45990 to day 46000 (today).
  uint32_t Actualite(TypeGenreReponseInternetInfosDiverses AGenre,
                     void (*AModifier)(TypeInternetInfosDiverses&) = nullptr) {
    auto& actualites = TableDeBase<TXiInternetInfosDiverses>(*FBase);
    TypeInternetInfosDiverses actualite = actualites.NouvelArticle();
    actualite.NumeroCategorie = FCategorie;
    actualite.Titre = "Sortie au musée";
    actualite.TitreQuestion = "Participation";
    actualite.Signataire = "La direction";
    actualite.TexteQuestion = "<p>Départ à 8 h</p>";
    actualite.TailleReponse = 200;
    actualite.GenreReponse = AGenre;
    actualite.DateDePublicationDebut = 45990;
    actualite.DateDePublicationFin = 46000;
    actualite.InfoPubliee = true;
    if (AModifier) AModifier(actualite);
    return actualites.Creer(actualite);
  }
  void MarquerLue(uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t ALecteur,
                  bool ALue) {
    TypeInternetRelationActualitePublic relation;
    relation.NumeroInternetActualite = AActualite;
    relation.GenrePublic = AGenre;
    relation.NumeroPublic = ALecteur;
    relation.ActualiteLu = ALue;
    TableDeBase<TXiInternetRelationActualitePublic>(*FBase).Creer(relation);
  }
  void Repondre(uint32_t AActualite, const std::string& ATexte, std::initializer_list<int> AChoix) {
    TypeInternetReponseQuest reponse;
    reponse.NumeroInternetInfosDiverses = AActualite;
    reponse.NumeroEleve = FEleve;
    reponse.TexteReponse = ATexte;
    TypeDomaine choix;
    for (int valeur : AChoix) choix.AjouterSemaine(valeur);
    reponse.ReponseEnumere.FSemaines = choix.FSemaines;
    TableDeBase<TXiInternetReponseQuest>(*FBase).Creer(reponse);
  }

  // A request of the space: the user is the teacher, the member the pupil.
  std::unique_ptr<TParametresHttpConsultation> Appel(TypeGenreEspace AEspace) {
    FSession = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                                TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                                TRef<ICryptageXml>(), nullptr, FHorloge);
    FSession->FNumeroUtilisateur = FProfesseur;
    auto appel = std::make_unique<TParametresHttpConsultation>(
        *FSession, "PageActualites", boost::json::object{}, nullptr, FReponse, nullptr, nullptr,
        FHorloge);
    appel->NumeroMembre = FEleve;
    return appel;
  }
  // The reply written for the item under a fresh root.
  std::string Ecrire(TypeGenreEspace AEspace, uint32_t AActualite, bool ATous = false) {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().CreerElement("R");
    document.SetElementDocument(racine);
    FActualites->AjouterActualite(*Appel(AEspace), racine, ATous, AActualite);
    const std::string texte = document.EnTexte();
    const size_t debut = texte.find("<R");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  template <class X>
  std::string N(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }

  THorlogeWebEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXml{*FBase};
  TRef<TUtilitaireHttpActualite> FActualites =
      Creer<TUtilitaireHttpActualite>(*FBase, FXml, FHorloge);
  TRef<TParametresHttpSessionMrv> FSession;
  boost::json::object FReponse;
  uint32_t FProfesseur = 0, FEleve = 0, FCategorie = 0;
};

TEST_F(UtilitaireHttpActualiteTest, ShownOnlyWhenPublishedTodayAndQuestionsOnlyToParents) {
  struct Cas {
    const char* Nom;
    TypeGenreEspace Espace;
    TypeGenreReponseInternetInfosDiverses Genre;
    void (*Modifier)(TypeInternetInfosDiverses&);
    bool Ecrit;
  };
  const Cas cas[] = {
      {"plain news, teacher", Espace_Professeur, Aucune, nullptr, true},
      {"plain news, parent", Espace_Parent, Aucune, nullptr, true},
      {"question, teacher", Espace_Professeur, OuiNon, nullptr, false},
      {"question, pupil", Espace_Eleve, Textuelle, nullptr, false},
      {"question, staff", Espace_Etablissement, Enumere, nullptr, false},
      {"question, parent", Espace_Parent, OuiNon, nullptr, true},
      {"not yet published", Espace_Professeur, Aucune,
       [](TypeInternetInfosDiverses& A) { A.DateDePublicationDebut = 46001; }, false},
      {"published until yesterday", Espace_Professeur, Aucune,
       [](TypeInternetInfosDiverses& A) { A.DateDePublicationFin = 45999; }, false},
      {"starting today", Espace_Professeur, Aucune,
       [](TypeInternetInfosDiverses& A) { A.DateDePublicationDebut = 46000; }, true},
      {"withdrawn", Espace_Professeur, Aucune,
       [](TypeInternetInfosDiverses& A) { A.InfoPubliee = false; }, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t actualite = Actualite(c.Genre, c.Modifier);
    const std::string reponse = Ecrire(c.Espace, actualite);
    EXPECT_EQ(reponse.find("<Actualite ") != std::string::npos, c.Ecrit) << reponse;
  }
}

TEST_F(UtilitaireHttpActualiteTest, ItemOfAnUnpublishedOrMissingCategoryIsNotShown) {
  FCategorie = Categorie("Brouillons", false);
  EXPECT_EQ(Ecrire(Espace_Professeur, Actualite(Aucune)), "<R/>");
  EXPECT_EQ(Ecrire(Espace_Professeur, 0), "<R/>");
  EXPECT_EQ(Ecrire(Espace_Professeur, 999), "<R/>");
}

TEST_F(UtilitaireHttpActualiteTest, ReadItemLeftOutUnlessAllAreAsked) {
  const uint32_t lue = Actualite(Aucune);
  MarquerLue(lue, InternetPublic_Professeur, FProfesseur, true);
  const uint32_t nonLue = Actualite(Aucune);
  MarquerLue(nonLue, InternetPublic_Professeur, FProfesseur, false);
  // Read by another teacher only: still unread for this one.
  const uint32_t lueParAutre = Actualite(Aucune);
  MarquerLue(lueParAutre, InternetPublic_Professeur, FPersonnes.Professeur("PETIT"), true);
  // Read by a pupil: the mark belongs to that audience.
  const uint32_t lueParEleve = Actualite(Aucune);
  MarquerLue(lueParEleve, InternetPublic_Eleve, FEleve, true);
  EXPECT_TRUE(FActualites->EstActualiteLue(lue, FProfesseur, InternetPublic_Professeur));
  EXPECT_FALSE(FActualites->EstActualiteLue(nonLue, FProfesseur, InternetPublic_Professeur));
  EXPECT_FALSE(FActualites->EstActualiteLue(lueParAutre, FProfesseur, InternetPublic_Professeur));
  EXPECT_TRUE(FActualites->EstActualiteLue(lueParEleve, FEleve, InternetPublic_Eleve));
  EXPECT_FALSE(FActualites->EstActualiteLue(lueParEleve, FEleve, InternetPublic_Professeur));

  EXPECT_EQ(Ecrire(Espace_Professeur, lue), "<R/>");
  const std::string tous = Ecrire(Espace_Professeur, lue, true);
  EXPECT_NE(tous.find("<AvecReponse " + T(TypeHttpVariable::TypeHttpBoolean) + ">true<"),
            std::string::npos)
      << tous;
  for (uint32_t actualite : {nonLue, lueParAutre}) {
    const std::string reponse = Ecrire(Espace_Professeur, actualite);
    EXPECT_NE(reponse.find("<AvecReponse " + T(TypeHttpVariable::TypeHttpBoolean) + ">false<"),
              std::string::npos)
        << reponse;
  }
}

TEST_F(UtilitaireHttpActualiteTest, FamilyReadsAnItemOnceItAnswered) {
  const uint32_t repondue = Actualite(OuiNon);
  Repondre(repondue, "", {1});
  const uint32_t ouverte = Actualite(OuiNon);
  EXPECT_EQ(Ecrire(Espace_Parent, repondue), "<R/>");
  EXPECT_NE(Ecrire(Espace_Parent, repondue, true).find("<Actualite "), std::string::npos);
  EXPECT_NE(Ecrire(Espace_Parent, ouverte).find("<Actualite "), std::string::npos);
}

TEST_F(UtilitaireHttpActualiteTest, ElementOfAPlainItemWithItsDocuments) {
  const uint32_t actualite = Actualite(Aucune);
  auto& documents = TableDeBase<TXiDocJointEtablissement>(*FBase);
  TypeDocJointEtablissement document;
  document.LienExterne.NatureDocument = DJ_Fichier;
  document.LienExterne.LibellePublie = "Programme";
  const uint32_t programme = documents.Creer(document);
  auto& liens = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(*FBase);
  liens.Creer({0, programme, actualite});
  // A document of another item is not this one's.
  document.LienExterne.LibellePublie = "Menu";
  liens.Creer({0, documents.Creer(document), Actualite(Aucune)});

  const std::string s = T(TypeHttpVariable::TypeHttpString);
  EXPECT_EQ(Ecrire(Espace_Professeur, actualite),
            "<R><Actualite N=\"" + N<TXiInternetInfosDiverses>(actualite) +
                "\" L=\"Sortie au musée\"><Categorie N=\"" + N<TXiInternetCategorie>(FCategorie) +
                "\" L=\"Sorties\"/><Message " + T(TypeHttpVariable::TypeHttpHtml) +
                ">&lt;p&gt;Départ à 8 h&lt;/p&gt;</Message><Signataire " + s +
                ">La direction</Signataire><TitreQuestion " + s +
                ">Participation</TitreQuestion><AvecReponse " +
                T(TypeHttpVariable::TypeHttpBoolean) + ">false</AvecReponse><TailleReponse " +
                T(TypeHttpVariable::TypeHttpCardinal) + ">200</TailleReponse><FichierExterne N=\"" +
                N<TXiDocJointEtablissement>(programme) +
                "\" L=\"Programme\"/><Reponse G=\"0\"/></Actualite></R>");
}

TEST_F(UtilitaireHttpActualiteTest, ParentAnswerByKind) {
  auto& enumeres = TableDeBase<TXiInternetEnumere>(*FBase);
  const uint32_t liste = enumeres.Creer({0, "Repas", true});
  auto& lignes = TableDeBase<TXiInternetListeReponse>(*FBase);
  // Shown by rank, not by creation.
  const uint32_t poisson = lignes.Creer({0, liste, 2, "Poisson"});
  const uint32_t viande = lignes.Creer({0, liste, 1, "Viande"});
  const std::string e = T(TypeHttpVariable::TypeHttpEnsembleCardinal);
  const std::string libelles = "<LibelleReponse N=\"" + N<TXiInternetListeReponse>(viande) +
                               "\" L=\"Viande\"/><LibelleReponse N=\"" +
                               N<TXiInternetListeReponse>(poisson) + "\" L=\"Poisson\"/>";
  const std::string multiple =
      "<ChoixMultiple " + T(TypeHttpVariable::TypeHttpBoolean) + ">true</ChoixMultiple>";
  const std::string ouiNon = "<LibelleReponse L=\"Oui\"/><LibelleReponse L=\"Non\"/>";
  struct Cas {
    const char* Nom;
    TypeGenreReponseInternetInfosDiverses Genre;
    bool Repondue;
    std::string Reponse;
  };
  const Cas cas[] = {
      {"text, answered", Textuelle, true,
       "<Reponse G=\"1\"><ValeurReponse " + T(TypeHttpVariable::TypeHttpString) +
           ">Oui, avec plaisir</ValeurReponse></Reponse>"},
      {"text, unanswered", Textuelle, false,
       "<Reponse G=\"1\"><ValeurReponse " + T(TypeHttpVariable::TypeHttpString) + "/></Reponse>"},
      {"yes or no, answered", OuiNon, true,
       "<Reponse G=\"2\">" + ouiNon + "<ValeurReponse " + e + ">[1..2]</ValeurReponse></Reponse>"},
      {"yes or no, unanswered", OuiNon, false,
       "<Reponse G=\"2\">" + ouiNon + "<ValeurReponse " + e + ">[]</ValeurReponse></Reponse>"},
      {"list, answered", Enumere, true,
       "<Reponse G=\"3\">" + libelles + "<ValeurReponse " + e + ">[1..2]</ValeurReponse>" +
           multiple + "</Reponse>"},
      {"list, unanswered", Enumere, false,
       "<Reponse G=\"3\">" + libelles + "<ValeurReponse " + e + ">[]</ValeurReponse>" + multiple +
           "</Reponse>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t actualite = Actualite(c.Genre);
    auto& actualites = TableDeBase<TXiInternetInfosDiverses>(*FBase);
    TypeInternetInfosDiverses article = actualites.Donnees(actualite);
    article.NumeroEnumere = c.Genre == Enumere ? liste : 0;
    actualites.Modifier(actualite, article);
    if (c.Repondue) Repondre(actualite, "Oui, avec plaisir", {1, 2});
    const std::string reponse = Ecrire(Espace_Parent, actualite, true);
    const size_t debut = reponse.find("<Reponse ");
    ASSERT_NE(debut, std::string::npos) << reponse;
    EXPECT_EQ(reponse.substr(debut, reponse.find("</Actualite>") - debut), c.Reponse);
  }
}

TEST_F(UtilitaireHttpActualiteTest, AnswerOfAnotherPupilIsNotTheFamilys) {
  const uint32_t actualite = Actualite(Textuelle);
  const uint32_t autre = FPersonnes.Eleve("BERNARD");
  TypeInternetReponseQuest reponse;
  reponse.NumeroInternetInfosDiverses = actualite;
  reponse.NumeroEleve = autre;
  reponse.TexteReponse = "Non";
  TableDeBase<TXiInternetReponseQuest>(*FBase).Creer(reponse);
  const std::string texte = Ecrire(Espace_Parent, actualite);
  EXPECT_NE(texte.find("<AvecReponse " + T(TypeHttpVariable::TypeHttpBoolean) + ">false<"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("<ValeurReponse " + T(TypeHttpVariable::TypeHttpString) + "/>"),
            std::string::npos)
      << texte;
}

}  // namespace
}  // namespace calvane
