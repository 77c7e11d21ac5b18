// Staff members' and inspectors' login accounts go through the accounts' service: a login
// another holds refused, a missing account refused by name, an ENT login taking the CAS account
// away, each population's connection kind on the accounts it is given, logins and passwords
// drawn for an array; their contact row through the contacts' service, never one another
// person holds.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/personnels/ImplServiceMrv_PersonnelHistorique.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

class ComptesPersonnels : public ::testing::Test {
 protected:
  ComptesPersonnels() {
    FPersonnels = TServiceInvocable::CreerService<TServicePersonnel>(FListe, *FImage.Ruz, Base());
    FInspecteurs =
        TServiceInvocable::CreerService<TServiceInspecteurPedagogique>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServicePersonnelHistorique>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, Base())
        ->SetMaintenant(&Maintenant);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, Base());
    TSetupBaseXi::SetServices(Base(), &FListe);
  }
  ~ComptesPersonnels() override {
    TSetupBaseXi::SetServices(Base(), nullptr);
    FListe.Vider();
  }

  static TDateTime Maintenant() { return EncoderDate(2026, 1, 12); }
  TBaseXiMrv& Base() { return *FEssai.FBase; }
  template <class X>
  X& Table() {
    return FEssai.Table<X>();
  }
  TXiAuthentifiant& Comptes() { return Table<TXiAuthentifiant>(); }
  uint32_t Personnel(const std::string& ANom, const std::string& APrenom = "Paul") {
    uint32_t numero = 0;
    FPersonnels->Creer(ANom, APrenom, numero);
    return numero;
  }
  const TypePersonnel& LignePersonnel(uint32_t APersonnel) {
    return Table<TXiPersonnel>().Donnees(APersonnel);
  }
  uint32_t Inspecteur(const std::string& ANom) {
    uint32_t numero = 0;
    FInspecteurs->Creer(ANom, "Louis", numero);
    return numero;
  }
  const TypeInspecteurPedagogique& LigneInspecteur(uint32_t AInspecteur) {
    return Table<TXiInspecteurPedagogique>().Donnees(AInspecteur);
  }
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

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServicePersonnel> FPersonnels;
  TRef<TServiceInspecteurPedagogique> FInspecteurs;
};

TEST_F(ComptesPersonnels, UnLoginDUnAutrePersonnelEstRefuseEtUnCompteAbsentAussi) {
  const uint32_t martin = Personnel("MARTIN");
  const uint32_t durand = Personnel("DURAND");
  FPersonnels->ModifierLoginInternet(martin, Login("direction"));
  const uint32_t compte = LignePersonnel(durand).NumeroAuthentifiant;
  const TypeAuthentifiant avant = Comptes().Donnees(compte);
  EXPECT_EQ(Message([&] { FPersonnels->ModifierLoginInternet(durand, Login("Direction")); }),
            "Cet identifiant est déjà utilisé !");
  TypeAuthentifiant record = avant;
  record.Login = Login("direction");
  EXPECT_EQ(Message([&] { FPersonnels->ModifierAuthentifiant(durand, record, false); }),
            "Cet identifiant est déjà utilisé !");
  EXPECT_TRUE(Comptes().Donnees(compte).Login.MemeValeurQue(avant.Login));
  FPersonnels->ModifierLoginInternet(durand, Login("vie.scolaire"));
  EXPECT_TRUE(Comptes().Donnees(compte).Login.MemeValeurQue("vie.scolaire"));
  // A row written without its standard account.
  TypePersonnel ligne = LignePersonnel(durand);
  ligne.NumeroAuthentifiant = 4242;
  Table<TXiPersonnel>().TCustomXi::Modifier(durand, &ligne);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  for (const auto& [nom, appel] :
       std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"login", [&] { FPersonnels->ModifierLoginInternet(durand, Login("autre")); }},
           {"password", [&] { FPersonnels->ModifierMotDePasseInternet(durand, motDePasse, true); }},
           {"account", [&] { FPersonnels->ModifierAuthentifiant(durand, record, false); }},
       })
    EXPECT_EQ(Message(appel), "Modification impossible") << nom;
  EXPECT_TRUE(Comptes().Donnees(compte).Login.MemeValeurQue("vie.scolaire"));
}

TEST_F(ComptesPersonnels, LeMotDePasseDuPersonnelEstChiffreEtDate) {
  const uint32_t martin = Personnel("MARTIN");
  const uint32_t compte = LignePersonnel(martin).NumeroAuthentifiant;
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  FPersonnels->ModifierMotDePasseInternet(martin, motDePasse, true);
  EXPECT_TRUE(Comptes().Donnees(compte).MotDePasse.MemeValeurQue("secret"));
  EXPECT_TRUE(Comptes().Donnees(compte).MasquerMDP);
  EXPECT_EQ(Comptes().Donnees(compte).DateModifMDP, Maintenant());
  FPersonnels->AffecterMotDePasseAleatoireTableau({martin}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Comptes().Donnees(compte).MotDePasse.MemeValeurQue("secret"));
}

TEST_F(ComptesPersonnels, LeLoginENTOteLeCompteCASQuUnLoginCASRefait) {
  const uint32_t martin = Personnel("MARTIN");
  const uint32_t inspecteur = Inspecteur("BERNARD");
  const struct {
    const char* Nom;
    std::function<void(const TypeLoginChiffre&)> LoginCAS;
    std::function<void(const TypeLoginChiffre&)> LoginENT;
    std::function<uint32_t()> CAS;
    std::function<uint32_t()> ENT;
    TypeGenreConnexion Connexion;
  } cas[] = {
      {"staff", [&](const TypeLoginChiffre& L) { FPersonnels->ModifierLoginCAS(martin, L); },
       [&](const TypeLoginChiffre& L) { FPersonnels->ModifierLoginENT(martin, L); },
       [&] { return LignePersonnel(martin).NumeroAuthentifiantCAS; },
       [&] { return LignePersonnel(martin).NumeroAuthentifiantENT; }, GConnex_PersonnelProfs},
      {"inspector",
       [&](const TypeLoginChiffre& L) { FInspecteurs->ModifierLoginCAS(inspecteur, L); },
       [&](const TypeLoginChiffre& L) { FInspecteurs->ModifierLoginENT(inspecteur, L); },
       [&] { return LigneInspecteur(inspecteur).NumeroAuthentifiantCAS; },
       [&] { return LigneInspecteur(inspecteur).NumeroAuthentifiantENT; }, GConnex_Academie},
  };
  for (const auto& un : cas) {
    un.LoginCAS(Login(std::string("cas.") + un.Nom));
    const uint32_t compteCAS = un.CAS();
    ASSERT_TRUE(Comptes().ArticleExiste(compteCAS)) << un.Nom;
    EXPECT_EQ(Comptes().Donnees(compteCAS).GenreAuthentifiant, GAut_CAS) << un.Nom;
    EXPECT_EQ(Comptes().Donnees(compteCAS).GenreConnexion, un.Connexion) << un.Nom;
    un.LoginENT(Login(std::string("ent.") + un.Nom + ".00000001"));
    EXPECT_FALSE(Comptes().ArticleExiste(compteCAS)) << un.Nom;
    EXPECT_EQ(un.CAS(), 0u) << un.Nom;
    EXPECT_TRUE(
        Comptes().Donnees(un.ENT()).Login.MemeValeurQue(std::string("ent.") + un.Nom + ".00000001"))
        << un.Nom;
    un.LoginCAS(Login(std::string("cas.") + un.Nom));
    EXPECT_TRUE(Comptes().ArticleExiste(un.CAS())) << un.Nom;
  }
  EXPECT_EQ(Message([&] { FPersonnels->ModifierLoginENT(4242, Login("x")); }),
            "Modification impossible");
  EXPECT_EQ(Message([&] { FInspecteurs->ModifierLoginENT(4242, Login("x")); }),
            "Modification impossible");
}

TEST_F(ComptesPersonnels, LeCompteImporteEstForceAuGenreEtALaPopulation) {
  const uint32_t martin = Personnel("MARTIN");
  const uint32_t inspecteur = Inspecteur("BERNARD");
  auto record = [&] {
    TypeAuthentifiant importe = Comptes().NouvelArticle();
    importe.GenreAuthentifiant = GAut_Morvex;
    importe.GenreConnexion = GConnex_Eleves;
    importe.GenreModifMDP = TMMDP_Utilisateur;
    return importe;
  };
  TypeAuthentifiant personnel = record();
  FPersonnels->ModifierAuthentifiantImportENT(martin, personnel, false);
  TypeAuthentifiant academie = record();
  FInspecteurs->ModifierAuthentifiantImportENT(inspecteur, academie, false);
  const struct {
    uint32_t Compte;
    TypeGenreConnexion Connexion;
  } cas[] = {{LignePersonnel(martin).NumeroAuthentifiantImportENT, GConnex_PersonnelProfs},
             {LigneInspecteur(inspecteur).NumeroAuthentifiantImportENT, GConnex_Academie}};
  for (const auto& un : cas) {
    ASSERT_TRUE(Comptes().ArticleExiste(un.Compte));
    EXPECT_EQ(Comptes().Donnees(un.Compte).GenreAuthentifiant, GAut_ImportENT);
    EXPECT_EQ(Comptes().Donnees(un.Compte).GenreConnexion, un.Connexion);
    EXPECT_EQ(Comptes().Donnees(un.Compte).GenreModifMDP, TMMDP_Initialisation);
  }
}

TEST_F(ComptesPersonnels, UnCompteInitialDeGenreRemplaceSansSupprimer) {
  const uint32_t martin = Personnel("MARTIN");
  FPersonnels->ModifierLoginCAS(martin, Login("cas.martin"));
  const TypePersonnel avant = LignePersonnel(martin);
  FPersonnels->AffecterAuthentifiantInitialDeGenre(martin, GAut_ENT);
  EXPECT_NE(LignePersonnel(martin).NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_EQ(Comptes().Donnees(LignePersonnel(martin).NumeroAuthentifiantENT).GenreAuthentifiant,
            GAut_ENT);
  EXPECT_TRUE(Comptes().ArticleExiste(avant.NumeroAuthentifiantENT));
  FPersonnels->AffecterAuthentifiantInitialDeGenre(martin, GAut_CAS);
  EXPECT_EQ(LignePersonnel(martin).NumeroAuthentifiantCAS, 0u);
  EXPECT_TRUE(Comptes().ArticleExiste(avant.NumeroAuthentifiantCAS));
  const size_t comptes = Comptes().NombreArticles();
  const TypePersonnel milieu = LignePersonnel(martin);
  FInspecteurs->AffecterAuthentifiantInitialDeGenre(Inspecteur("BERNARD"), GAut_ImportENT);
  FPersonnels->AffecterAuthentifiantInitialDeGenre(martin, GAut_ImportENT);
  EXPECT_EQ(LignePersonnel(martin).NumeroAuthentifiantImportENT,
            milieu.NumeroAuthentifiantImportENT);
  // The inspector's two default accounts only.
  EXPECT_EQ(Comptes().NombreArticles(), comptes + 2);
}

TEST_F(ComptesPersonnels, LesLoginsSelonLeModeRestentUniques) {
  const uint32_t premier = Personnel("MARTIN");
  const uint32_t second = Personnel("MARTIN", "Pierre");
  const uint32_t inspecteur = Inspecteur("MARTIN");
  FPersonnels->ModifierLoginSelonModeTableau({premier, second}, MCL_Nom, OOT_ContinuerSiErreur);
  FInspecteurs->ModifierLoginSelonModeTableau({inspecteur}, MCL_Nom, OOT_ContinuerSiErreur);
  const TypeAuthentifiant& un = Comptes().Donnees(LignePersonnel(premier).NumeroAuthentifiant);
  const TypeAuthentifiant& deux = Comptes().Donnees(LignePersonnel(second).NumeroAuthentifiant);
  EXPECT_FALSE(un.Login.MemeValeurQue(deux.Login));
  EXPECT_EQ(Comptes().Donnees(LigneInspecteur(inspecteur).NumeroAuthentifiant).GenreConnexion,
            GConnex_Academie);
}

TEST_F(ComptesPersonnels, UnTableauDeLoginsENTNoteLesEchecsEtContinue) {
  const uint32_t sansENT = Inspecteur("BERNARD");
  const uint32_t avecENT = Inspecteur("DUVAL");
  TypeInspecteurPedagogique ligne = LigneInspecteur(sansENT);
  ligne.NumeroAuthentifiantENT = 4242;
  Table<TXiInspecteurPedagogique>().TCustomXi::Modifier(sansENT, &ligne);
  const TypeAuthentifiant avant =
      Comptes().Donnees(LigneInspecteur(avecENT).NumeroAuthentifiantENT);
  const TRef<IResultat> resultat =
      FInspecteurs->ModifierLoginENTTableau({sansENT, avecENT}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(Comptes()
                   .Donnees(LigneInspecteur(avecENT).NumeroAuthentifiantENT)
                   .Login.MemeValeurQue(avant.Login));
}

TEST_F(ComptesPersonnels, LaFicheDAdresseDUnAutreEstRefuseeUneLibreRemplaceLAncienne) {
  const uint32_t martin = Personnel("MARTIN");
  const uint32_t durand = Personnel("DURAND");
  TypeCoordonnees adresse = Table<TXiCoordonnees>().NouvelArticle();
  adresse.Adresse1 = "1 rue Neuve";
  FPersonnels->ModifierCoordonnees(martin, adresse);
  FPersonnels->ModifierCoordonnees(durand, adresse);
  const uint32_t fiche = LignePersonnel(martin).NumeroCoordonnees;
  ASSERT_TRUE(Table<TXiCoordonnees>().ArticleExiste(fiche));
  EXPECT_EQ(Table<TXiCoordonnees>().Donnees(fiche).Adresse1, "1 rue Neuve");
  EXPECT_EQ(Message([&] {
              FPersonnels->ModifierReferenceCoordonnees(
                  martin, LignePersonnel(durand).NumeroCoordonnees, true);
            }),
            "Modification impossible");
  TypePersonnel modele = LignePersonnel(martin);
  modele.NumeroCoordonnees = LignePersonnel(durand).NumeroCoordonnees;
  EXPECT_EQ(Message([&] { FPersonnels->ModifierSurModele(martin, modele); }),
            "Modification impossible");
  EXPECT_EQ(LignePersonnel(martin).NumeroCoordonnees, fiche);
  adresse.Adresse1 = "2 rue Neuve";
  const uint32_t libre = Table<TXiCoordonnees>().Creer(adresse);
  FPersonnels->ModifierReferenceCoordonnees(martin, libre, true);
  EXPECT_EQ(LignePersonnel(martin).NumeroCoordonnees, libre);
  EXPECT_FALSE(Table<TXiCoordonnees>().ArticleExiste(fiche));
  const uint32_t inspecteur = Inspecteur("BERNARD");
  FInspecteurs->ModifierCoordonnees(inspecteur, adresse);
  const uint32_t ficheInspecteur = LigneInspecteur(inspecteur).NumeroCoordonnees;
  adresse.Adresse1 = "3 rue Neuve";
  FInspecteurs->ModifierCoordonnees(inspecteur, adresse);
  EXPECT_EQ(LigneInspecteur(inspecteur).NumeroCoordonnees, ficheInspecteur);
  EXPECT_EQ(Table<TXiCoordonnees>().Donnees(ficheInspecteur).Adresse1, "3 rue Neuve");
}

TEST_F(ComptesPersonnels, LeModeleDuPersonnelRemplaceLeCompteStandardParUnLibre) {
  const uint32_t martin = Personnel("MARTIN");
  const TypePersonnel avant = LignePersonnel(martin);
  TypeAuthentifiant libre = Comptes().NouvelArticle();
  libre.Login = Login("libre");
  const uint32_t nouveau = Comptes().Creer(libre);
  TypePersonnel modele = avant;
  modele.NumeroAuthentifiant = nouveau;
  modele.Nom = "MARTINEZ";
  FPersonnels->ModifierSurModele(martin, modele);
  EXPECT_EQ(LignePersonnel(martin).NumeroAuthentifiant, nouveau);
  EXPECT_EQ(LignePersonnel(martin).Nom, "MARTINEZ");
  EXPECT_FALSE(Comptes().ArticleExiste(avant.NumeroAuthentifiant));
  EXPECT_EQ(LignePersonnel(martin).Ident, avant.Ident);
}

TEST_F(ComptesPersonnels, UnModeleAuCompteNulGardeLeCompteVivant) {
  const uint32_t martin = Personnel("MARTIN");
  const uint32_t compteMartin = LignePersonnel(martin).NumeroAuthentifiant;
  ASSERT_TRUE(Comptes().ArticleExiste(compteMartin));
  TypePersonnel personnel = LignePersonnel(martin);
  personnel.NumeroAuthentifiant = 0;
  FPersonnels->ModifierSurModele(martin, personnel);
  EXPECT_EQ(LignePersonnel(martin).NumeroAuthentifiant, compteMartin);
  EXPECT_TRUE(Comptes().ArticleExiste(compteMartin));
}

// A consent the person refused survives a change of address; it follows an address that
// appears or goes.
TEST_F(ComptesPersonnels, LeConsentementAuMelSuitLAdresseQuiApparaitOuDisparait) {
  struct TCas {
    const char* Avant;
    bool ConsentAvant;
    const char* Apres;
    bool Corriger;
    bool ConsentApres;
  };
  const TCas cas[] = {
      {"a@ecole.fr", false, "b@ecole.fr", true, false},
      {"a@ecole.fr", true, "b@ecole.fr", true, true},
      {"", false, "b@ecole.fr", true, true},
      {"a@ecole.fr", true, "", true, false},
      {"", false, "b@ecole.fr", false, false},
  };
  std::string prenom = "Paul";
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Avant) + " -> " + c.Apres);
    prenom += "e";
    const uint32_t martin = Personnel("MARTIN", prenom);
    FPersonnels->ModifierEmail(martin, c.Avant, false);
    FPersonnels->ModifierAccepteEmail(martin, c.ConsentAvant);
    FPersonnels->ModifierEmail(martin, c.Apres, c.Corriger);
    const TypeCoordonnees& fiche =
        Table<TXiCoordonnees>().Donnees(LignePersonnel(martin).NumeroCoordonnees);
    EXPECT_EQ(fiche.Email, c.Apres);
    EXPECT_EQ(fiche.EmailAutorise, c.ConsentApres);
  }
}

// On his contact row the number takes the dialling code it belongs to; without a row, a new
// one holds only the number.
TEST_F(ComptesPersonnels, LePortableDUneFicheExistantePrendSonIndicatif) {
  const uint32_t sansFiche = Personnel("MARTIN");
  FPersonnels->ModifierTelephonePortable(sansFiche, "0692123456");
  const uint32_t nouvelle = LignePersonnel(sansFiche).NumeroCoordonnees;
  ASSERT_TRUE(Table<TXiCoordonnees>().ArticleExiste(nouvelle));
  EXPECT_EQ(Table<TXiCoordonnees>().Donnees(nouvelle).TelephonePortable.Numero, "0692123456");
  EXPECT_EQ(Table<TXiCoordonnees>().Donnees(nouvelle).TelephonePortable.Indicatif, "");
  FPersonnels->ModifierIndicatif(sansFiche, "+33");
  FPersonnels->ModifierTelephonePortable(sansFiche, "0694123456");
  EXPECT_EQ(LignePersonnel(sansFiche).NumeroCoordonnees, nouvelle);
  EXPECT_EQ(Table<TXiCoordonnees>().Donnees(nouvelle).TelephonePortable.Numero, "0694123456");
  EXPECT_EQ(Table<TXiCoordonnees>().Donnees(nouvelle).TelephonePortable.Indicatif, "+594");
  FPersonnels->ModifierIndicatif(sansFiche, "+33");
  EXPECT_EQ(Table<TXiCoordonnees>().Donnees(nouvelle).TelephonePortable.Indicatif, "+594");
}

}  // namespace
}  // namespace calvane
