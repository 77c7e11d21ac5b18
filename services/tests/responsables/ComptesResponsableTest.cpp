// A responsible's login accounts go through the accounts' service: a login another responsible
// holds refused with nothing changed, an ENT login taking the CAS account away, a CAS account
// made on its first login, initial accounts by kind, the imported ENT account forced to its
// kind; his contact row replaced through the contacts' service, never one another person holds.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/basestockee/ResultatBase.h"
#include "services/tests/responsables/ResponsablesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

class ComptesResponsable : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  const TypeResponsable& Ligne(uint32_t AResponsable) {
    return Table<TXiResponsable>().Donnees(AResponsable);
  }
  TXiAuthentifiant& Comptes() { return Table<TXiAuthentifiant>(); }
  static TypeLoginChiffre Login(const std::string& AClair) {
    TypeLoginChiffre login;
    login.Creer(AClair);
    return login;
  }
  static std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (EResultat& e) {
      return e.GetResultat()->GetMessage();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(ComptesResponsable, UnLoginDUnAutreResponsableEstRefuseSansRienChanger) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t mere = Responsable("DURAND", "1 rue des Lilas");
  Responsables->ModifierLogin(pere, Login("papa"));
  const TypeAuthentifiant avant = Comptes().Donnees(Ligne(mere).NumeroAuthentifiant);
  EXPECT_EQ(Message([&] { Responsables->ModifierLogin(mere, Login("PAPA")); }),
            "Cet identifiant est déjà utilisé !");
  TypeAuthentifiant record = avant;
  record.Login = Login("papa");
  EXPECT_EQ(Message([&] { Responsables->ModifierAuthentifiant(mere, record, false); }),
            "Cet identifiant est déjà utilisé !");
  EXPECT_TRUE(Comptes().Donnees(Ligne(mere).NumeroAuthentifiant).Login.MemeValeurQue(avant.Login));
  // His own login again, and a free one, pass.
  Responsables->ModifierLogin(pere, Login("papa"));
  Responsables->ModifierLogin(mere, Login("maman"));
  EXPECT_TRUE(Comptes().Donnees(Ligne(mere).NumeroAuthentifiant).Login.MemeValeurQue("maman"));
  EXPECT_TRUE(Comptes().Donnees(Ligne(pere).NumeroAuthentifiant).Login.MemeValeurQue("papa"));
}

TEST_F(ComptesResponsable, SansCompteLeLoginEstRefuseEtLeMotDePasseNeFaitRien) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t compte = Ligne(pere).NumeroAuthentifiant;
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  Responsables->ModifierMotDePasse(pere, motDePasse, true);
  EXPECT_TRUE(Comptes().Donnees(compte).MotDePasse.MemeValeurQue("secret"));
  EXPECT_TRUE(Comptes().Donnees(compte).MasquerMDP);
  // A row written without its standard account.
  TypeResponsable ligne = Ligne(pere);
  ligne.NumeroAuthentifiant = 4242;
  Table<TXiResponsable>().TCustomXi::Modifier(pere, &ligne);
  const size_t comptes = Comptes().NombreArticles();
  EXPECT_EQ(Message([&] { Responsables->ModifierLogin(pere, Login("papa")); }),
            "Modification impossible");
  motDePasse.Creer("autre");
  EXPECT_NO_THROW(Responsables->ModifierMotDePasse(pere, motDePasse, false));
  EXPECT_EQ(Comptes().NombreArticles(), comptes);
  EXPECT_TRUE(Comptes().Donnees(compte).MotDePasse.MemeValeurQue("secret"));
}

TEST_F(ComptesResponsable, LeLoginENTOteLeCompteCASQuUnLoginCASRefait) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  Responsables->ModifierLoginCAS(pere, Login("cas.dupont"));
  const uint32_t cas = Ligne(pere).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Comptes().ArticleExiste(cas));
  EXPECT_EQ(Comptes().Donnees(cas).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(Comptes().Donnees(cas).GenreConnexion, GConnex_Resp);
  Responsables->ModifierLoginCAS(pere, Login("cas.dupont2"));
  EXPECT_EQ(Ligne(pere).NumeroAuthentifiantCAS, cas);
  EXPECT_TRUE(Comptes().Donnees(cas).Login.MemeValeurQue("cas.dupont2"));
  Responsables->ModifierLoginENT(pere, Login("ent.dupont.0000001"));
  EXPECT_FALSE(Comptes().ArticleExiste(cas));
  EXPECT_EQ(Ligne(pere).NumeroAuthentifiantCAS, 0u);
  EXPECT_TRUE(Comptes()
                  .Donnees(Ligne(pere).NumeroAuthentifiantENT)
                  .Login.MemeValeurQue("ent.dupont.0000001"));
  Responsables->ModifierLoginCAS(pere, Login("cas.dupont"));
  EXPECT_TRUE(Comptes().ArticleExiste(Ligne(pere).NumeroAuthentifiantCAS));
}

TEST_F(ComptesResponsable, LeLoginENTExigeSonCompteEtUnResponsable) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  EXPECT_EQ(Message([&] { Responsables->ModifierLoginENT(4242, Login("x")); }),
            "Modification impossible");
  TypeResponsable ligne = Ligne(pere);
  ligne.NumeroAuthentifiantENT = 4242;
  Table<TXiResponsable>().TCustomXi::Modifier(pere, &ligne);
  EXPECT_EQ(Message([&] { Responsables->ModifierLoginENT(pere, Login("x")); }),
            "Modification impossible");
}

TEST_F(ComptesResponsable, UnCompteInitialEstDeSonGenreEtLAncienReste) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  Responsables->ModifierLoginCAS(pere, Login("cas.dupont"));
  const TypeResponsable avant = Ligne(pere);
  const size_t comptes = Comptes().NombreArticles();
  Responsables->AffecterAuthentifiantInitialDeGenre(pere, GAut_Morvex);
  EXPECT_NE(Ligne(pere).NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_TRUE(Comptes().ArticleExiste(avant.NumeroAuthentifiant));
  const TypeAuthentifiant& standard = Comptes().Donnees(Ligne(pere).NumeroAuthentifiant);
  EXPECT_EQ(standard.GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(standard.GenreConnexion, GConnex_Resp);
  Responsables->AffecterAuthentifiantInitialDeGenre(pere, GAut_CAS);
  EXPECT_EQ(Ligne(pere).NumeroAuthentifiantCAS, 0u);
  EXPECT_TRUE(Comptes().ArticleExiste(avant.NumeroAuthentifiantCAS));
  Responsables->AffecterAuthentifiantInitialDeGenre(pere, GAut_Dalvarin);
  EXPECT_EQ(Comptes().NombreArticles(), comptes + 1) << "no account of a kind nobody holds";
}

TEST_F(ComptesResponsable, LeCompteImporteDeLENTEstForceASonGenre) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  TypeAuthentifiant importe = Comptes().NouvelArticle();
  importe.GenreAuthentifiant = GAut_Morvex;
  importe.GenreConnexion = GConnex_Eleves;
  importe.GenreModifMDP = TMMDP_Utilisateur;
  importe.Login = Login("import.dupont");
  Responsables->ModifierAuthentifiantImportENT(pere, importe, false);
  const uint32_t compte = Ligne(pere).NumeroAuthentifiantImportENT;
  ASSERT_TRUE(Comptes().ArticleExiste(compte));
  EXPECT_EQ(Comptes().Donnees(compte).GenreAuthentifiant, GAut_ImportENT);
  EXPECT_EQ(Comptes().Donnees(compte).GenreConnexion, GConnex_Resp);
  EXPECT_EQ(Comptes().Donnees(compte).GenreModifMDP, TMMDP_Initialisation);
  importe.Login = Login("import.dupont2");
  Responsables->ModifierAuthentifiantImportENT(pere, importe, false);
  EXPECT_EQ(Ligne(pere).NumeroAuthentifiantImportENT, compte);
  EXPECT_TRUE(Comptes().Donnees(compte).Login.MemeValeurQue("import.dupont2"));
}

TEST_F(ComptesResponsable, LaFicheDAdresseDUnAutreEstRefuseeUneLibreRemplaceLAncienne) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t mere = Responsable("DURAND", "1 rue des Lilas");
  const uint32_t ancienne = Ligne(pere).NumeroCoordonnees;
  EXPECT_EQ(Message([&] {
              Responsables->ModifierCoordonnees(pere, Ligne(mere).NumeroCoordonnees, true);
            }),
            "Modification impossible");
  EXPECT_EQ(Ligne(pere).NumeroCoordonnees, ancienne);
  TypeResponsable modele = Ligne(pere);
  modele.NumeroCoordonnees = Ligne(mere).NumeroCoordonnees;
  EXPECT_EQ(Message([&] { Responsables->ModifierSurModele(pere, modele); }),
            "Modification impossible");
  EXPECT_EQ(Ligne(pere).NumeroCoordonnees, ancienne);
  TypeCoordonnees libre = Table<TXiCoordonnees>().NouvelArticle();
  libre.Adresse1 = "8 rue Neuve";
  const uint32_t nouvelle = Table<TXiCoordonnees>().Creer(libre);
  Responsables->ModifierCoordonnees(pere, nouvelle, true);
  EXPECT_EQ(Ligne(pere).NumeroCoordonnees, nouvelle);
  EXPECT_FALSE(Table<TXiCoordonnees>().ArticleExiste(ancienne));
}

TEST_F(ComptesResponsable, LeModeleRemplaceUnCompteParUnLibreEtGardeLeVivant) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  const TypeResponsable avant = Ligne(pere);
  TypeAuthentifiant libre = Comptes().NouvelArticle();
  libre.GenreConnexion = GConnex_Resp;
  libre.Login = Login("libre");
  const uint32_t nouveau = Comptes().Creer(libre);
  TypeResponsable modele = avant;
  modele.NumeroAuthentifiant = nouveau;
  modele.NumeroAuthentifiantENT = 4242;
  Responsables->ModifierSurModele(pere, modele);
  EXPECT_EQ(Ligne(pere).NumeroAuthentifiant, nouveau);
  EXPECT_FALSE(Comptes().ArticleExiste(avant.NumeroAuthentifiant));
  EXPECT_EQ(Ligne(pere).NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_TRUE(Comptes().ArticleExiste(avant.NumeroAuthentifiantENT));
}

TEST_F(ComptesResponsable, UnModeleSansCompteGardeLesComptesVivants) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  TypeAuthentifiant cas = Comptes().NouvelArticle();
  cas.GenreAuthentifiant = GAut_CAS;
  cas.GenreConnexion = GConnex_Resp;
  cas.Login = Login("cas-dupont");
  const uint32_t compteCAS = Comptes().Creer(cas);
  TypeResponsable ligne = Ligne(pere);
  ligne.NumeroAuthentifiantCAS = compteCAS;
  Table<TXiResponsable>().Modifier(pere, ligne);
  const uint32_t standard = Ligne(pere).NumeroAuthentifiant;
  ASSERT_TRUE(Comptes().ArticleExiste(standard));
  // 0 and a number naming no account alike.
  for (const uint32_t absent : {0u, 987654u}) {
    SCOPED_TRACE(absent);
    TypeResponsable modele = Ligne(pere);
    modele.NumeroAuthentifiant = absent;
    modele.NumeroAuthentifiantCAS = absent;
    Responsables->ModifierSurModele(pere, modele);
    EXPECT_EQ(Ligne(pere).NumeroAuthentifiant, standard);
    EXPECT_EQ(Ligne(pere).NumeroAuthentifiantCAS, compteCAS);
    EXPECT_TRUE(Comptes().ArticleExiste(standard));
    EXPECT_TRUE(Comptes().ArticleExiste(compteCAS));
  }
}

TEST_F(ComptesResponsable, LesTableauxDonnentDesLoginsEtMotsDePasseNeufs) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t mere = Responsable("DURAND", "1 rue des Lilas");
  const TypeResponsable avantPere = Ligne(pere);
  const TypeAuthentifiant entPere = Comptes().Donnees(avantPere.NumeroAuthentifiantENT);
  const TypeAuthentifiant standardMere = Comptes().Donnees(Ligne(mere).NumeroAuthentifiant);
  Responsables->ModifierLoginENTTableau({pere}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(
      Comptes().Donnees(avantPere.NumeroAuthentifiantENT).Login.MemeValeurQue(entPere.Login));
  Responsables->ModifierMotDePasseAleatoireTableau({mere}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Comptes()
                   .Donnees(Ligne(mere).NumeroAuthentifiant)
                   .MotDePasse.MemeValeurQue(standardMere.MotDePasse));
  Responsables->ModifierLoginSelonModeTableau({pere, mere}, MCL_Nom, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Comptes()
                   .Donnees(Ligne(pere).NumeroAuthentifiant)
                   .Login.MemeValeurQue(Comptes().Donnees(Ligne(mere).NumeroAuthentifiant).Login));
}

// A person whose standard account is gone: a new login is a failure the array records before
// it goes on; a new random password leaves him as he is and counts as done.
TEST_F(ComptesResponsable, SansCompteLeTableauDesLoginsEchoueEtCeluiDesMotsDePasseReussit) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t mere = Responsable("DURAND", "1 rue des Lilas");
  TypeResponsable ligne = Ligne(pere);
  ligne.NumeroAuthentifiant = 4242;
  Table<TXiResponsable>().TCustomXi::Modifier(pere, &ligne);
  const TypeAuthentifiant avantMere = Comptes().Donnees(Ligne(mere).NumeroAuthentifiant);
  const size_t comptes = Comptes().NombreArticles();
  const auto succes = [](const TRef<IResultat>& AResultat) {
    auto* tableau = dynamic_cast<IResultatOperationTableau*>(AResultat.get());
    return tableau ? tableau->NombreSucces() : -1;
  };
  const TRef<IResultat> logins = Responsables->ModifierLoginSelonModeTableau(
      {pere, mere}, MCL_InitialeNomEtPrenomEntier, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(logins);
  EXPECT_TRUE(logins->EstErreur());
  EXPECT_EQ(succes(logins), 1);
  EXPECT_FALSE(
      Comptes().Donnees(Ligne(mere).NumeroAuthentifiant).Login.MemeValeurQue(avantMere.Login))
      << "the array went on after the failure";
  EXPECT_EQ(Ligne(pere).NumeroAuthentifiant, 4242u);
  const TRef<IResultat> motsDePasse = Responsables->ModifierMotDePasseAleatoireTableau(
      {pere, mere}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(motsDePasse);
  EXPECT_FALSE(motsDePasse->EstErreur());
  EXPECT_EQ(succes(motsDePasse), 2);
  EXPECT_FALSE(Comptes().Donnees(Ligne(mere).NumeroAuthentifiant).MasquerMDP);
  EXPECT_EQ(Ligne(pere).NumeroAuthentifiant, 4242u);
  EXPECT_EQ(Comptes().NombreArticles(), comptes);
}

// The complete creations: every field from the parameters, the given accounts or the default
// ones, no CAS account; a duplicate undoes the contact row and the accounts already made.
TEST_F(ComptesResponsable, LesCreationsCompletesPrennentLeursComptesEtUnDoublonNeLaisseRien) {
  const auto creer = [&](bool AAvecComptes, const std::string& AAdresse1, uint32_t AIdPrv) {
    TypeCoordonnees adresse = Table<TXiCoordonnees>().NouvelArticle();
    adresse.Adresse1 = AAdresse1;
    adresse.Email = "parent@exemple.fr";
    TypeAuthentifiant standard = Comptes().NouvelArticle();
    standard.GenreAuthentifiant = GAut_Morvex;
    standard.GenreConnexion = GConnex_Resp;
    standard.Login = Login("parent.leroy" + std::to_string(AIdPrv));
    TypeAuthentifiant ent = Comptes().NouvelArticle();
    ent.GenreAuthentifiant = GAut_ENT;
    ent.GenreConnexion = GConnex_Resp;
    ent.Login = Login("ent.leroy" + std::to_string(AIdPrv));
    uint32_t numero = 0;
    if (AAvecComptes)
      Responsables->CreerAvecInfosComplet("LEROY", "Anne", 0, 0, 0, AIdPrv, true, true, 3, 2, 1, 99,
                                          adresse, standard, ent, numero);
    else
      Responsables->CreerAvecInfosCompletAuthDefaut("LEROY", "Anne", 0, 0, 0, AIdPrv, true, true, 3,
                                                    2, 1, 99, adresse, numero);
    return numero;
  };
  const uint32_t donne = creer(true, "5 rue Basse", 17);
  const TypeResponsable& ligne = Ligne(donne);
  EXPECT_EQ(ligne.IdPrv, 17u);
  EXPECT_TRUE(ligne.EstDelegue);
  EXPECT_TRUE(ligne.DestinataireInfosGenerales);
  EXPECT_EQ(ligne.NbEnfantsACharge, 3u);
  EXPECT_EQ(ligne.NbEnfantsSecondDegre, 2u);
  EXPECT_EQ(ligne.NbEnfantsEtablissement, 1u);
  EXPECT_EQ(ligne.IdentSconet, 99u);
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Coordonnees(donne).Email, "parent@exemple.fr");
  EXPECT_TRUE(Comptes().Donnees(ligne.NumeroAuthentifiant).Login.MemeValeurQue("parent.leroy17"));
  EXPECT_TRUE(Comptes().Donnees(ligne.NumeroAuthentifiantENT).Login.MemeValeurQue("ent.leroy17"));
  const uint32_t parDefaut = creer(false, "6 rue Basse", 18);
  const TypeResponsable& autre = Ligne(parDefaut);
  ASSERT_TRUE(Comptes().ArticleExiste(autre.NumeroAuthentifiant));
  ASSERT_TRUE(Comptes().ArticleExiste(autre.NumeroAuthentifiantENT));
  EXPECT_EQ(Comptes().Donnees(autre.NumeroAuthentifiant).GenreConnexion, GConnex_Resp);
  EXPECT_EQ(Comptes().Donnees(autre.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Coordonnees(parDefaut).Adresse1, "6 rue Basse");

  const size_t fiches = Table<TXiCoordonnees>().NombreArticles();
  const size_t comptes = Comptes().NombreArticles();
  const size_t responsables = Table<TXiResponsable>().NombreArticles();
  for (const bool avecComptes : {true, false}) {
    EXPECT_EQ(Message([&] { creer(avecComptes, "5 RUE basse", 19); }), "Modification impossible")
        << avecComptes;
    EXPECT_EQ(Table<TXiCoordonnees>().NombreArticles(), fiches) << avecComptes;
    EXPECT_EQ(Comptes().NombreArticles(), comptes) << avecComptes;
    EXPECT_EQ(Table<TXiResponsable>().NombreArticles(), responsables) << avecComptes;
  }
}

}  // namespace
}  // namespace calvane
