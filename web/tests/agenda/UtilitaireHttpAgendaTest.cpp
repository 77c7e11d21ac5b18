#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/agenda/UtilitaireHttpAgenda.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

constexpr uint32_t KUtilisateur = 12;
constexpr uint32_t KMembre = 40;

class UtilitaireHttpAgendaTest : public ::testing::Test {
 protected:
  UtilitaireHttpAgendaTest() { CreerLignesSpecialesWebEssai(*FBase); }

  // A call of the space by user 12, about member 40.
  std::unique_ptr<TParametresHttpConsultation> Appel(TypeGenreEspace AEspace) {
    FSession = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                                TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                                TRef<ICryptageXml>(), nullptr, FHorloge);
    FSession->FNumeroUtilisateur = KUtilisateur;
    auto appel = std::make_unique<TParametresHttpConsultation>(
        *FSession, "PageAgenda", boost::json::object{}, nullptr, FReponse, nullptr, nullptr,
        FHorloge);
    appel->NumeroMembre = KMembre;
    return appel;
  }
  uint32_t Evenement(TypeGenreIndividuAuteur AGenre, uint32_t AAuteur, bool APublie) {
    auto& evenements = TableDeBase<TXiInternetEvenement>(*FBase);
    TypeInternetEvenement evenement = evenements.NouvelArticle();
    evenement.Titre = "Sortie au musée";
    evenement.DateDeDebut = 46001;
    evenement.HeureDeDebut = 0.375;
    evenement.DateDeFin = 46001;
    evenement.HeureDeFin = 0.5;
    evenement.Couleur = 0x0000FF;
    evenement.Commentaire = "Prévoir un pique-nique";
    evenement.Publie = APublie;
    evenement.GenreIndividu = AGenre;
    evenement.NumeroIndividu = AAuteur;
    // Authors of bare numbers: the author's row is not what these tests read.
    evenement.Ident = 900 + evenements.NombreArticles();
    return evenements.TCustomXi::Creer(&evenement);
  }
  template <class X>
  std::string Ident(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }

  THorlogeWebEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireHttpAgenda> FAgenda = Creer<TUtilitaireHttpAgenda>(*FBase, FXmlDonnee);
  TRef<TParametresHttpSessionMrv> FSession;
  boost::json::object FReponse;
};

TEST_F(UtilitaireHttpAgendaTest, OwnerSeesUnpublishedEventsOthersOnlyPublishedOnes) {
  struct Cas {
    TypeGenreEspace Espace;
    TypeGenreIndividuAuteur Genre;
    uint32_t Auteur;
    bool Publie;
    bool Visible;
    bool Proprietaire;
  };
  const Cas cas[] = {
      {Espace_Professeur, GIA_Professeur, KUtilisateur, false, true, true},
      {Espace_Professeur, GIA_Professeur, KUtilisateur, true, true, true},
      // The same number as another kind of author is not the teacher.
      {Espace_Professeur, GIA_Personnel, KUtilisateur, false, false, false},
      {Espace_Professeur, GIA_Professeur, 99, false, false, false},
      {Espace_Professeur, GIA_Professeur, 99, true, true, false},
      {Espace_Etablissement, GIA_Personnel, KUtilisateur, false, true, true},
      {Espace_Etablissement, GIA_Professeur, KUtilisateur, false, false, false},
      // Spaces without owners: the member is the individual, and never owns.
      {Espace_Parent, GIA_Professeur, KMembre, false, false, false},
      {Espace_Eleve, GIA_Professeur, KMembre, true, true, false},
      {Espace_Entreprise, GIA_Personnel, KMembre, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message()
                 << int(c.Espace) << " " << int(c.Genre) << " " << c.Auteur << " " << c.Publie);
    const uint32_t evenement = Evenement(c.Genre, c.Auteur, c.Publie);
    auto appel = Appel(c.Espace);
    bool proprietaire = !c.Proprietaire;
    EXPECT_EQ(FAgenda->EstEvenementVisible(*appel, evenement, proprietaire), c.Visible);
    EXPECT_EQ(proprietaire, c.Proprietaire);
  }
}

TEST_F(UtilitaireHttpAgendaTest, MissingEventIsNotVisible) {
  auto appel = Appel(Espace_Professeur);
  bool proprietaire = true;
  EXPECT_FALSE(FAgenda->EstEvenementVisible(*appel, 0, proprietaire));
  EXPECT_FALSE(proprietaire);
  EXPECT_FALSE(FAgenda->EstEvenementVisible(*appel, 77, proprietaire));
  boost::json::array liste;
  FAgenda->AjouterEvenement(*appel, liste, true, 77);
  EXPECT_TRUE(liste.empty());
}

TEST_F(UtilitaireHttpAgendaTest, UnpublishedEventOnlyForItsOwnerWithNonPublie) {
  const uint32_t evenement = Evenement(GIA_Professeur, KUtilisateur, false);
  boost::json::array liste;
  FAgenda->AjouterEvenement(*Appel(Espace_Parent), liste, false, evenement);
  EXPECT_TRUE(liste.empty());
  FAgenda->AjouterEvenement(*Appel(Espace_Professeur), liste, false, evenement);
  const boost::json::value attendu = boost::json::parse(
      R"([{"L":"Sortie au musée","N":")" + Ident<TXiInternetEvenement>(evenement) +
      R"(","DateDebut":{"_T":7,"V":"10/12/2025 09:00:00"},)"
      R"("DateFin":{"_T":7,"V":"10/12/2025 12:00:00"},)"
      R"("Commentaire":{"_T":3,"V":"Prévoir un pique-nique"},)"
      R"("CouleurCellule":{"_T":4,"V":"#FF0000"},"nonPublie":{"_T":2,"V":"true"}}])");
  EXPECT_EQ(boost::json::value(liste), attendu) << boost::json::serialize(liste);
}

TEST_F(UtilitaireHttpAgendaTest, DetailsListAudiencesAndFilesOnly) {
  auto& evenements = TableDeBase<TXiInternetEvenement>(*FBase);
  const uint32_t evenement = Evenement(GIA_Personnel, 5, true);
  TypeInternetEvenement article = evenements.Donnees(evenement);
  article.SansHoraire = true;
  article.ListePublics = {InternetPublic_Parent, InternetPublic_MaitreDeStage};
  evenements.Modifier(evenement, article);

  TPersonnesWebEssai personnes(*FBase);
  const uint32_t troisiemeA = personnes.Classe("3A");
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = "LAT";
  const uint32_t latin = groupes.Creer(groupe);
  auto& publics = TableDeBase<TXiInternetRelationEvenementPublic>(*FBase);
  auto ajouterPublic = [&](uint32_t AEvenement, uint32_t ANumero, TypeGenreInternetPublic AGenre) {
    TypeInternetRelationEvenementPublic relation;
    relation.NumeroInternetEvenement = AEvenement;
    relation.NumeroPublic = ANumero;
    relation.GenrePublic = AGenre;
    publics.Creer(relation);
  };
  ajouterPublic(evenement, troisiemeA, InternetPublic_Classe);
  ajouterPublic(evenement, latin, InternetPublic_Groupe);
  ajouterPublic(evenement + 1, troisiemeA, InternetPublic_Groupe);
  // A teacher who no longer exists is left out.
  ajouterPublic(evenement, 999, InternetPublic_Professeur);

  auto& documents = TableDeBase<TXiDocJointEtablissement>(*FBase);
  auto document = [&](TypeNatureLienExterne ANature, const char* ALibelle) {
    TypeDocJointEtablissement d;
    d.LienExterne.NatureDocument = ANature;
    d.LienExterne.LibellePublie = ALibelle;
    const uint32_t numero = documents.Creer(d);
    auto& liens = TableDeBase<TXiInternetRelationEvenementDocJointEtablissement>(*FBase);
    liens.Creer({0, numero, evenement});
    return numero;
  };
  document(DJ_URL, "Site du musée");
  const uint32_t plan = document(DJ_Fichier, "Plan");

  boost::json::array liste;
  FAgenda->AjouterEvenement(*Appel(Espace_Parent), liste, true, evenement);
  const boost::json::value attendu = boost::json::parse(
      R"([{"L":"Sortie au musée","N":")" + Ident<TXiInternetEvenement>(evenement) +
      R"(","DateDebut":{"_T":7,"V":"10/12/2025 09:00:00"},)"
      R"("DateFin":{"_T":7,"V":"10/12/2025 12:00:00"},)"
      R"("Commentaire":{"_T":3,"V":"Prévoir un pique-nique"},)"
      R"("CouleurCellule":{"_T":4,"V":"#FF0000"},"sansHoraire":{"_T":2,"V":"true"},)"
      R"("Public":{"avecParent":{"_T":2,"V":"true"},"avecMDS":{"_T":2,"V":"true"}},)"
      R"("ListeClassesGroupes":[{"L":"3A","N":")" +
      Ident<TXiClasse>(troisiemeA) + R"(","G":1},{"L":"LAT","N":")" + Ident<TXiGroupe>(latin) +
      R"(","G":2}],"ListeProfs":[],)"
      R"("PiecesJointes":[{"L":"Plan","N":")" +
      Ident<TXiDocJointEtablissement>(plan) + R"(","G":1}]}])");
  EXPECT_EQ(boost::json::value(liste), attendu) << boost::json::serialize(liste);
}

TEST_F(UtilitaireHttpAgendaTest, ClassCouncilEventsAreLeftOut) {
  auto& evenements = TableDeBase<TXiInternetEvenement>(*FBase);
  const uint32_t evenement = Evenement(GIA_Personnel, 5, true);
  TypeInternetEvenement article = evenements.Donnees(evenement);
  article.Genre = GIE_ConseilDeClasse;
  evenements.Modifier(evenement, article);
  boost::json::array liste;
  FAgenda->AjouterEvenement(*Appel(Espace_Professeur), liste, false, evenement);
  EXPECT_TRUE(liste.empty());
}

}  // namespace
}  // namespace calvane
