#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "foundation/tests/utilisateurs/LignesEssaiUtilisateurs.h"
#include "foundation/utilisateurs/FluxBaseUtilisateurs.h"

namespace calvane {
namespace {

const TypeVersion kVersion{4, 0, 0, 7};

// A users base and its stored image, instantiated at the current format.
struct TPaireFlux {
  TPaireFlux() {
    Ruz->DefinirProduit(PQS_BASEUTILISATEUR, 7, 0);
    Ruz->InstancierPourVersion(kVersion, false);
  }
  std::unique_ptr<TBaseXiUTI> Base = CreerBaseXi<TBaseXiUTI>();
  std::unique_ptr<TRuzBaseUTI> Ruz =
      CreerPossede<TRuzBaseUTI>(*Base, 0, Creer<essai::TListeFormatsEssai>());
};


TypeUtilisateur Utilisateur(const std::string& ANom, uint32_t ALiveEdu) {
  TypeUtilisateur utilisateur;
  TXiUtilisateur::InitialiserArticle(utilisateur);
  utilisateur.Nom = ANom;
  utilisateur.LoginUtilisateur.Creer(ANom);
  utilisateur.NumeroLiveEdu = ALiveEdu;
  return utilisateur;
}

TypeServeurDonnees ServeurDansEtat(const std::string& ANom, TypeEtatServeur AEtat = ES_Arrete) {
  TypeServeurDonnees serveur;
  serveur.GUID = serveur.NomSysteme = ANom;
  serveur.Etat = AEtat;
  return serveur;
}

Octets Ecrire(TRuzBaseUTI& ABase, bool AServeursSeulement) {
  TMemoryStream flux;
  EcrireBaseUtilisateursDansFlux(ABase, flux, AServeursSeulement);
  return Contenu(flux);
}

// A value of the size-prefixed formatter: its size, then its four bytes.
Octets Valeur(int32_t AValeur) {
  return Entier(4) + Entier(AValeur);
}

class FluxBaseUtilisateurs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerStockage();
    EnregistrerBaseUtilisateurs();
  }
};

TEST_F(FluxBaseUtilisateurs, ServersAloneLeaveTheUsersTablesOutOfTheImage) {
  TPaireFlux source;
  source.Base->Utilisateurs->Creer(Utilisateur("Martin", 0));
  const Octets octets = Ecrire(*source.Ruz, true);
  // The image: the head of its format, then the stored data in name order,
  // the users' tables left out; an empty table is its Ident counter and its
  // row count.
  const Octets image = Octets{0x52, 0x5A} + Entier(4) + Octets{4, 0, 0, 7, 7} + Entier(0) +
                       Octets{'D'} + Chaine("NOTIFICATIONS") + Octets{'D'} +
                       Chaine("ServeurDonnees") + Entier(0) + Entier(0) + Octets{'D'} +
                       Chaine("ServeurSecondaire") + Entier(0) + Entier(0);
  // Then the states of the data servers and of the secondary servers: a
  // marker and a row count each.
  const Octets attendu = Entier(static_cast<int32_t>(image.size())) + image + Valeur(16909060) +
                         Valeur(0) + Valeur(16909060) + Valeur(0);
  EXPECT_EQ(octets, attendu);

  TPaireFlux cible;
  TMemoryStream flux(Vue(octets));
  TRef<IErreur> erreur;
  LireBaseUtilisateursDepuisFlux(*cible.Ruz, flux, true, erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  EXPECT_EQ(cible.Base->Utilisateurs->NombreArticles(), 0u);
}

TEST_F(FluxBaseUtilisateurs, WholeBaseIsMergedIntoTheLiveOneWithTheServersStates) {
  TPaireFlux source;
  TBaseXiUTI& s = *source.Base;
  const uint32_t compte = AvecIdent(*s.LiveEdu, 2, Compte("nouveau@x"));
  AvecIdent(*s.Utilisateurs, 5, Utilisateur("Martin-copie", compte));
  AvecIdent(*s.Utilisateurs, 7, Utilisateur("Nouveau", 0));
  AvecIdent(*s.ServeursDonnees, 1, ServeurDansEtat("Lycée", ES_EnService));
  const Octets octets = Ecrire(*source.Ruz, false);
  // The states follow the image: the data server's Ident and state.
  const Octets etats = Valeur(16909060) + Valeur(1) + Valeur(1) + Valeur(ES_EnService) +
                       Valeur(16909060) + Valeur(0);
  ASSERT_GT(octets.size(), etats.size());
  EXPECT_EQ(Octets(octets.end() - static_cast<ptrdiff_t>(etats.size()), octets.end()), etats);

  TPaireFlux vivante;
  TBaseXiUTI& v = *vivante.Base;
  const uint32_t ancien = AvecIdent(*v.LiveEdu, 1, Compte("ancien@x"));
  const uint32_t garde = AvecIdent(*v.LiveEdu, 2, Compte("garde@x"));
  const uint32_t martin = AvecIdent(*v.Utilisateurs, 5, Utilisateur("Martin", ancien));
  AvecIdent(*v.Utilisateurs, 6, Utilisateur("Parti", 0));
  AvecIdent(*v.ServeursDonnees, 1, ServeurDansEtat("Lycée"));
  TMemoryStream flux(Vue(octets));
  flux.SetPosition(flux.Size());
  TRef<IErreur> erreur;
  LireBaseUtilisateursDepuisFlux(*vivante.Ruz, flux, false, erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");

  ASSERT_EQ(v.Utilisateurs->NombreArticles(), 2u);
  EXPECT_EQ(v.Utilisateurs->NumeroDIdent(5), martin);
  EXPECT_EQ(v.Utilisateurs->Donnees(martin).Nom, "Martin-copie");
  EXPECT_EQ(v.Utilisateurs->Donnees(martin).NumeroLiveEdu, garde);
  EXPECT_EQ(v.Utilisateurs->NumeroDIdent(6), 0u);
  EXPECT_NE(v.Utilisateurs->NumeroDIdent(7), 0u);
  EXPECT_EQ(v.LiveEdu->NombreArticles(), 1u);
  EXPECT_EQ(v.LiveEdu->EmailLiveEdu(garde), "nouveau@x");
  EXPECT_EQ(v.ServeursDonnees->Donnees(v.ServeursDonnees->NumeroDIdent(1)).Etat, ES_EnService);
}

TEST_F(FluxBaseUtilisateurs, TruncatedStreamLeavesTheLiveBaseUnmerged) {
  TPaireFlux source;
  AvecIdent(*source.Base->Utilisateurs, 5, Utilisateur("Martin", 0));
  Octets octets = Ecrire(*source.Ruz, false);
  TPaireFlux vivante;
  AvecIdent(*vivante.Base->Utilisateurs, 6, Utilisateur("Reste", 0));
  for (size_t taille : {size_t{0}, size_t{3}, octets.size() / 2}) {
    TMemoryStream flux(
        Vue(Octets(octets.begin(), octets.begin() + static_cast<ptrdiff_t>(taille))));
    TRef<IErreur> erreur;
    EXPECT_ANY_THROW(LireBaseUtilisateursDepuisFlux(*vivante.Ruz, flux, false, erreur)) << taille;
    EXPECT_EQ(vivante.Base->Utilisateurs->NombreArticles(), 1u) << taille;
  }
}

}  // namespace
}  // namespace calvane
