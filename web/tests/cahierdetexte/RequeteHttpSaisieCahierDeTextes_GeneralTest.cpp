// The settings and lists of the teacher's homework-book entry form that hold for every lesson.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <utility>

#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// MARTIN may attach documents of up to 2,000 kB; two users' categories, one filed under by a
// lesson content, and one homework model of his.
class RequeteHttpSaisieCahierDeTextes_GeneralTest : public ::testing::Test,
                                                    public TCahierDeTexteEssai {
 protected:
  // The order of the steps matters: the profile must exist before the teacher's row can name it,
  // and the category before the content filed under it. Profile, teacher, content and model are
  // filled in local objects, so a change reaches the base only through Creer or Modifier.
  RequeteHttpSaisieCahierDeTextes_GeneralTest() {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Documents";
    profil.AutInternet.AutCahierDeTexte.JoindreDocument = true;
    // Expected back unchanged, as 2000 in TailleDocuments.
    profil.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 2000;
    FMartin = Professeur("MARTIN", "Paul");
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur fiche = professeurs.Donnees(FMartin);
    fiche.NumeroAutorisation = profils.Creer(profil);
    professeurs.Modifier(FMartin, fiche);
    auto& categories = TableDeBase<TXiCategorieCahierDeTexte>(*FBase);
    // Sortie is created before Atelier and the page is expected to list them in that order, so
    // swapping these two lines, or sorting the list by label, breaks TheFormSettingsAndLists.
    FUtilisee = categories.Creer(TypeCategorieCahierDeTexte{0, OCCCDT_Utilisateur, "Sortie"});
    FLibre = categories.Creer(TypeCategorieCahierDeTexte{0, OCCCDT_Utilisateur, "Atelier"});
    TypeContenuDeCours contenu;
    // This link is the one difference between the two categories besides their labels, and it is
    // what turns Supprimable to false for Sortie.
    contenu.NumeroCategorie = FUtilisee;
    contenu.Titre = "Musée";
    TableDeBase<TXiContenuDeCours>(*FBase).Creer(contenu);
    auto& modeles = TableDeBase<TXiModeleTravailAFaire>(*FBase);
    TypeModeleTravailAFaire modele = modeles.NouvelArticle();
    modele.NumeroProfesseur = FMartin;
    modele.Libelle = "Exercices";
    // Comes back as G="2" on the Modele node.
    modele.GenreTAF = G2_AFaire;
    FModele = modeles.Creer(modele);
  }
  // Keeps the XML page alone, for the tests that do not look at the JSON part.
  std::string General(bool ADomaine) { return Appeler(ADomaine).second; }
  // The JSON part of the reply and the XML page.
  std::pair<boost::json::object, std::string> Appeler(bool ADomaine) {
    // Each call opens its own session, so two calls in one test do not share session state. The
    // session is opened with the same tab that the request is signed for.
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, FMartin, {O::Onglet_Saisie_CahierDeTextes});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_CahierDeTextes);
    // MARTIN is named by his table number, the value Professeur returned. DemandeDomainePresence
    // is the one part of the request that changes between tests.
    donnees["xml"] = std::string("<PageSaisieCahierDeTextes_General><Ressource N=\"") +
                     std::to_string(FMartin) + "\" G=\"3\"/><DemandeDomainePresence>" +
                     (ADomaine ? "true" : "false") +
                     "</DemandeDomainePresence></PageSaisieCahierDeTextes_General>";
    const auto appel =
        FRegistre.AppelWeb(*session, "PageSaisieCahierDeTextes_General", std::move(donnees));
    // A refused call fails the test without stopping it: the code below still runs and may return
    // an empty page.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    // Both lookups give a null pointer when the key is absent, and the is_object test comes before
    // as_object, which throws on another kind of value. A reply without an XML page therefore ends
    // as an empty string.
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return {appel.Reponse,
            texte && texte->is_string() ? std::string(texte->as_string()) : std::string()};
  }

  // Declared before FRegistre, which takes it in its initialiser: members are built in the order
  // of declaration.
  THorlogeWebEssai FHorloge;
  // Built over the base before the constructor body runs, so the registry exists before MARTIN,
  // the categories and the model are added.
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FMartin = 0, FUtilisee = 0, FLibre = 0, FModele = 0;
};

// The page is asked for without the presence weeks, which have their own test.
TEST_F(RequeteHttpSaisieCahierDeTextes_GeneralTest, TheFormSettingsAndLists) {
  const std::string xml = General(false);
  // One search for the whole run of text checks the order and adjacency of the settings and the
  // periods as well as their values. Period 0 has no label. PublierUrl is expected true although
  // the fixture sets nothing but JoindreDocument and the size.
  EXPECT_NE(
      xml.find("<PageSaisieCahierDeTextes_GeneralReponse><PublierDocuments T=\"2\">true"
               "</PublierDocuments><PublierUrl T=\"2\">true</PublierUrl>"
               "<TailleDocuments T=\"20\">2000</TailleDocuments><ListePeriodes><Periode G=\"0\"/>"
               "<Periode G=\"1\" L=\"15 jours avant ce cours\"/>"
               "<Periode G=\"2\" L=\"1 mois avant ce cours\"/>"
               "<Periode G=\"3\" L=\"3 mois avant ce cours\"/>"
               "<Periode G=\"4\" L=\"6 mois avant ce cours\"/>"
               "<Periode G=\"5\" L=\"sur toute l'année\"/></ListePeriodes>"),
      std::string::npos)
      << xml;
  // A category filed under by a content stays editable but cannot be deleted.
  EXPECT_NE(xml.find("<Categorie N=\"" + std::to_string(FUtilisee) +
                     "\" L=\"Sortie\"><Editable T=\"2\">true</Editable>"
                     "<Supprimable T=\"2\">false</Supprimable></Categorie>"
                     "<Categorie N=\"" +
                     std::to_string(FLibre) +
                     "\" L=\"Atelier\"><Editable T=\"2\">true</Editable>"
                     "<Supprimable T=\"2\">true</Supprimable></Categorie>"),
            std::string::npos)
      << xml;
  // The model belongs to the teacher who asks for the form, and is expected to be editable.
  EXPECT_NE(xml.find("<Modele G=\"2\" N=\"" + std::to_string(FModele) +
                     "\" L=\"Exercices\"><Editable T=\"2\">true</Editable></Modele>"),
            std::string::npos)
      << xml;
}

// A built-in category can be neither edited nor deleted.
TEST_F(RequeteHttpSaisieCahierDeTextes_GeneralTest, ABuiltInCategoryIsNotEditable) {
  // No content is filed under this category, so Supprimable is false because of its kind, not
  // because it is in use as with Sortie.
  const uint32_t devoir = TableDeBase<TXiCategorieCahierDeTexte>(*FBase).Creer(
      TypeCategorieCahierDeTexte{0, OCCCDT_Pre_Devoir, "Devoir"});
  const std::string xml = General(false);
  EXPECT_NE(xml.find("<Categorie N=\"" + std::to_string(devoir) +
                     "\" L=\"Devoir\"><Editable T=\"2\">false</Editable>"
                     "<Supprimable T=\"2\">false</Supprimable></Categorie>"),
            std::string::npos)
      << xml;
}

// Asked for, the weeks MARTIN really teaches come with the form (his lesson runs in weeks 3 to
// 5, another teacher's all year); not asked for, they do not.
TEST_F(RequeteHttpSaisieCahierDeTextes_GeneralTest, ThePresenceWeeksOnlyWhenAsked) {
  const uint32_t maths = Matiere("Maths");
  const uint32_t sienne = Cours(2, maths);
  auto& cours = TableDeBase<TXiCours>(*FBase);
  // The row is a local copy: the new weeks count once Modifier has written them back. Vider comes
  // first because the lesson starts with the whole year, and adding 3 to 5 to that would change
  // nothing.
  TypeCours ligne = cours.Donnees(sienne);
  ligne.DomaineCours.Vider();
  ligne.DomaineCours.AjouterIntervalle(3, 5);
  cours.Modifier(sienne, ligne);
  Lien(sienne, TypeGenreRessource::Professeur, FMartin);
  Lien(sienne, TypeGenreRessource::Classe, FClasseA);
  // This lesson keeps its full year, so a domain wider than weeks 3 to 5 in the reply would show
  // that another teacher's lessons were counted.
  const uint32_t autre = Cours(4, maths);
  Lien(autre, TypeGenreRessource::Professeur, FAuteur);
  Lien(autre, TypeGenreRessource::Classe, FClasseB);

  // Gives the Domaine value as text, or an empty string when donnees or Domaine is absent. The
  // empty string is how the second half of the test sees that nothing was sent.
  const auto domaine = [](const boost::json::object& AReponse) {
    const boost::json::value* donnees = AReponse.if_contains("donnees");
    const boost::json::value* valeur =
        donnees && donnees->is_object() ? donnees->as_object().if_contains("Domaine") : nullptr;
    return valeur ? boost::json::serialize(*valeur) : std::string();
  };
  const auto [avec, xmlAvec] = Appeler(true);
  // The comparison is made on the serialised text, so the order of the two keys counts as well.
  EXPECT_EQ(domaine(avec), R"({"_T":8,"V":"[3..5]"})") << boost::json::serialize(avec);
  // The weeks come in addition to the usual page, not in its place.
  EXPECT_NE(xmlAvec.find("<ListePeriodes>"), std::string::npos) << xmlAvec;
  const auto [sans, xmlSans] = Appeler(false);
  EXPECT_EQ(domaine(sans), "") << boost::json::serialize(sans);
}

}  // namespace
}  // namespace calvane
