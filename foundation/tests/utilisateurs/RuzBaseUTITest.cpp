#include <gtest/gtest.h>

#include <any>
#include <filesystem>

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/evenements/Publisher.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "foundation/texte/Hexa.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "foundation/utilisateurs/RuzBaseUTI.h"
#include "foundation/utilisateurs/RuzServeurs.h"
#include "foundation/utilisateurs/RuzUtilisateurs.h"

namespace calvane {
namespace {

const std::vector<std::string> kNoms = {
    "LiveEdu",     "ProfilServeur",      "ServeurDonnees",         "ServeurSecondaire",
    "Utilisateur", "GroupeUtilisateurs", "AffectationUtilisateur", "NOTIFICATIONS"};

// The messages of a failure's errors, for the test's report.
std::string Decrire(EResultat& AException) {
  std::string texte;
  if (TRef<IResultat> resultat = AException.GetResultat()) {
    texte = resultat->GetMessage();
    for (const auto& fille : resultat->GetTousLesResultats()) texte += " | " + fille->GetMessage();
  }
  return texte;
}

// A users base in memory and its stored image, instantiated at AVersion.
struct TPaireVersion {
  explicit TPaireVersion(const TypeVersion& AVersion, bool AMonoServeur = false) {
    Base->ServeursDonnees->ModeMonoServeur = AMonoServeur;
    Ruz->DefinirProduit(PQS_BASEUTILISATEUR, 7, 0);
    Ruz->InstancierPourVersion(AVersion, true);
  }
  // Writes every stored datum it has, in the order of kNoms.
  std::string Ecrire(const TypeVersion& AVersion) {
    std::vector<TCustomRuzDonnee*> donnees;
    for (const std::string& nom : kNoms)
      if (TCustomRuzDonnee* donnee = Ruz->GetRuzDonneeParNom(nom)) donnees.push_back(donnee);
    TMemoryStream flux;
    try {
      essai::TFormatEssai::Ecrire(flux, AVersion, 0, donnees, {});
    } catch (EResultat& e) {
      throw Exception("écriture : " + Decrire(e));
    }
    return std::string(flux.Octets());
  }
  TRef<IErreur> Lire(const std::string& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter binaire(flux);
    essai::TFormatEssai formateur(binaire);
    TRef<IErreur> erreur;
    try {
      Ruz->LireBase(formateur, erreur);
    } catch (EResultat& e) {
      throw Exception("lecture : " + Decrire(e));
    }
    return erreur;
  }

  std::unique_ptr<TBaseXiUTI> Base = CreerBaseXi<TBaseXiUTI>();
  std::unique_ptr<TRuzBaseUTI> Ruz =
      CreerPossede<TRuzBaseUTI>(*Base, 0, Creer<essai::TListeFormatsEssai>());
};

// Writes rows of an older stored form.
template <class TRuz>
class TRuzAncienne : public TRuzXi {
 public:
  TRuzAncienne(std::string ANom, std::vector<TRuz> ALignes)
      : TRuzXi(std::move(ANom), {3, 0}), FLignes(std::move(ALignes)) {}

 protected:
  void EcrireLigne(IFormatter& AFormateur) override {
    EcrireEnregistrement(AFormateur, &FCourante, InfoType<TRuz>());
  }
  void LireLigne(IFormatter& AFormateur) override {
    LireEnregistrement(AFormateur, &FCourante, InfoType<TRuz>());
  }
  std::vector<uint32_t> NumerosArticles() override {
    std::vector<uint32_t> numeros;
    for (uint32_t i = 1; i <= FLignes.size(); ++i) numeros.push_back(i);
    return numeros;
  }
  uint32_t GetCompteurIdent() override { return 100; }
  void SetCompteurIdent(uint32_t) override {}
  void ArticleVersRuz(uint32_t ANumero, TRef<IErreur>& AErreur) override {
    FCourante = FLignes.at(ANumero - 1);
    AErreur.Reset();
  }
  void RuzVersArticle(uint32_t&, TRef<IErreur>&) override {}

 private:
  std::vector<TRuz> FLignes;
  TRuz FCourante{};
};

template <size_t N>
std::string HexaV1(std::u16string ATexte) {
  std::array<uint8_t, N> valeur{};
  const std::array<uint8_t, 4> cle{1, 2, 3, 4};
  std::copy(cle.begin(), cle.end(), valeur.begin());
  for (size_t i = 0; i < ATexte.size() && 4 + 2 * i + 1 < N; ++i) {
    valeur[4 + 2 * i] = static_cast<uint8_t>(ATexte[i]);
    valeur[4 + 2 * i + 1] = static_cast<uint8_t>(ATexte[i] >> 8);
  }
  ChiffrerBuffer(valeur.data() + 4, valeur.data() + 4, N - 4, cle.data(), 4);
  return HexaDepuisOctets(valeur.data(), N);
}

// Finds or creates the single data server "MonoServeur".
class TGestionMonoServeur : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionMonoServeur(TXiServeurDonnees& AServeurs) : FServeurs(AServeurs) {}
  void InitialiserArticlesObligatoires(bool AVerificationSeulement) override {
    TypeServeurDonnees cle;
    cle.NomSysteme = "MonoServeur";
    uint32_t numero = FServeurs.FParNomSysteme->ChercherNumero(cle);
    if (numero == 0 && !AVerificationSeulement) {
      cle.GUID = "mono";
      numero = FServeurs.Creer(cle);
    }
    FServeurs.SetNumeroMonoServeur(numero);
  }

 private:
  TXiServeurDonnees& FServeurs;
};

TypeServeurDonnees ServeurDeGuid(const std::string& AGUID, const std::string& ANom) {
  TypeServeurDonnees serveur;
  serveur.GUID = AGUID;
  serveur.NomSysteme = ANom;
  return serveur;
}

class RuzBaseUTI : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerStockage();
    EnregistrerBaseUtilisateurs();
  }
};

TEST_F(RuzBaseUTI, ProductAndFormatVersion) {
  TPaireVersion paire({4, 0, 0, 7});
  paire.Ruz->DefinirProduit(20, 7, 0xFFFF);
  EXPECT_EQ(paire.Ruz->VersionFormat, (TypeVersion{4, 0, 0, 7}));
  EXPECT_EQ(paire.Ruz->GetVersionProgramme(), (TypeVersion{4, 0, 0, 7}));
  struct TCas {
    uint8_t Produit;
    uint16_t Acceptes;
    bool Attendu;
  };
  const TCas cas[] = {{20, 0, true},     {16, 0xFFFF, false}, {15, 0x8000, true},
                      {3, 0x0008, true}, {3, 0x0004, false},  {0, 0, false}};
  for (const TCas& c : cas) {
    paire.Ruz->DefinirProduit(20, 7, c.Acceptes);
    EXPECT_EQ(paire.Ruz->ProduitAccepte(c.Produit), c.Attendu) << int(c.Produit);
  }
}

TEST_F(RuzBaseUTI, CurrentFileReadsBackEveryTableWithItsReferences) {
  const TypeVersion version{4, 0, 0, 7};
  TPaireVersion source(version);
  TBaseXiUTI& s = *source.Base;
  TypeLiveEdu compte;
  compte.Email = "a@b.c";
  compte.Etat = ELE_Normal;
  const uint32_t l = s.LiveEdu->Creer(compte);
  TypeServeurDonnees serveur;
  serveur.GUID = "g1";
  serveur.NomSysteme = "Lycée";
  serveur.ParametresPublication.AdressesIPLocale = {"10.0.0.1", "10.0.0.2"};
  const uint32_t sd = s.ServeursDonnees->Creer(serveur);
  TypeServeurSecondaire secondaire;
  secondaire.GUID = "g2";
  secondaire.NomPublie = "web";
  secondaire.Genre = GSS_Relais;
  secondaire.NumeroServeurDonnees = sd;
  s.ServeursSecondaires->Creer(secondaire);
  TypeUtilisateur utilisateur;
  TXiUtilisateur::InitialiserArticle(utilisateur);
  utilisateur.Nom = "Martin";
  utilisateur.LoginUtilisateur.Creer("martin");
  utilisateur.MotDePasse.Creer("secret");
  utilisateur.NumeroLiveEdu = l;
  const uint32_t u = s.Utilisateurs->Creer(utilisateur);
  TypeGroupeUtilisateurs groupe;
  groupe.Nom = "Profs";
  groupe.Autorisations = GA_ModifRestreinte;
  groupe.ConnexionAutorisee[GCM_VIESCOLAIRE] = true;
  groupe.Droits[GCM_ZAV] = {1, 2, 3};
  const uint32_t g = s.GroupesUtilisateurs->Creer(groupe);
  TypeAffectationUtilisateur affectation;
  affectation.NumeroServeurDonnees = sd;
  affectation.NumeroGroupeUtilisateurs = g;
  affectation.NumeroUtilisateur = u;
  s.AffectationsUtilisateurs->Creer(affectation);

  TPaireVersion cible(version);
  TRef<IErreur> erreur = cible.Lire(source.Ecrire(version));
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  TBaseXiUTI& c = *cible.Base;
  ASSERT_EQ(c.Utilisateurs->NombreArticles(), 1u);
  const TypeUtilisateur& lu = c.Utilisateurs->Donnees(c.Utilisateurs->NumeroDIdent(1));
  EXPECT_EQ(lu.Nom, "Martin");
  EXPECT_EQ(lu.MotDePasse.EnClair(), "secret");
  EXPECT_EQ(c.LiveEdu->EmailLiveEdu(lu.NumeroLiveEdu), "a@b.c");
  EXPECT_EQ(c.LiveEdu->EtatLiveEdu(lu.NumeroLiveEdu), ELE_Normal);
  const TypeGroupeUtilisateurs& g2 =
      c.GroupesUtilisateurs->Donnees(c.GroupesUtilisateurs->ChercherParNom("Profs"));
  EXPECT_EQ(g2.Autorisations, GA_ModifRestreinte);
  EXPECT_EQ(g2.Droits[GCM_ZAV], (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(g2.ConnexionAutorisee[GCM_VIESCOLAIRE]);
  EXPECT_FALSE(g2.ConnexionAutorisee[GCM_ZAV]);
  ASSERT_EQ(c.ServeursSecondaires->NombreArticles(), 1u);
  const TypeServeurSecondaire& sec =
      c.ServeursSecondaires->Donnees(c.ServeursSecondaires->NumeroDIdent(1));
  EXPECT_EQ(sec.Genre, GSS_Relais);
  EXPECT_EQ(
      c.ServeursDonnees->Donnees(sec.NumeroServeurDonnees).ParametresPublication.AdressesIPLocale,
      serveur.ParametresPublication.AdressesIPLocale);
  EXPECT_EQ(c.AffectationsUtilisateurs->Autorisation(c.Utilisateurs->NumeroDIdent(1),
                                                     sec.NumeroServeurDonnees),
            GA_ModifRestreinte);
}

TEST_F(RuzBaseUTI, StateBlocksCarryTheServersStates) {
  const TypeVersion version{4, 0, 0, 7};
  TPaireVersion source(version), cible(version);
  for (TPaireVersion* paire : {&source, &cible})
    for (const char* nom : {"A", "B"}) {
      TypeServeurDonnees serveur;
      serveur.GUID = serveur.NomSysteme = nom;
      paire->Base->ServeursDonnees->Creer(serveur);
    }
  TypeServeurDonnees a = source.Base->ServeursDonnees->Donnees(1);
  a.Etat = ES_EnService;
  source.Base->ServeursDonnees->Modifier(1, a);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  source.Ruz->EcrireEtatsServeurs(formateur);
  const Octets octets = Contenu(flux);
  // Marker, two rows, (Ident, state) twice; then the secondary servers' head.
  // States are written as enumerations are: four bytes.
  const Octets attendu = Entier(16909060) + Entier(2) + Entier(1) + Entier(2) + Entier(2) +
                         Entier(0) + Entier(16909060) + Entier(0);
  EXPECT_EQ(octets, attendu);

  auto lire = [&](Octets ABloc) {
    TMemoryStream lecture(Vue(ABloc));
    TBinaryFormatter f(lecture);
    cible.Ruz->LireEtatsServeurs(f);
  };
  lire(attendu);
  EXPECT_EQ(cible.Base->ServeursDonnees->Donnees(1).Etat, ES_EnService);
  // An entry whose Ident has no row is passed over.
  lire(Entier(16909060) + Entier(2) + Entier(9) + Entier(1) + Entier(2) + Entier(1) +
       Entier(16909060) + Entier(0));
  EXPECT_EQ(cible.Base->ServeursDonnees->Donnees(1).Etat, ES_EnService);
  EXPECT_EQ(cible.Base->ServeursDonnees->Donnees(2).Etat, ES_Lance);
  for (const auto& [bloc, message] :
       {std::pair{Entier(16909061) + Entier(2), "décalage"},
        std::pair{Entier(16909060) + Entier(3), "décalage entre nombre d'articles"}}) {
    try {
      lire(bloc);
      ADD_FAILURE() << message;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

// A file of version 3 with two server profiles, two groups of the oldest
// form, a user of the oldest form and an assignment to the second profile.
std::string FichierVersion3(TPaireVersion& AEcrivain) {
  TypeRuzProfilServeurAvant_4_0_0 p1, p2;
  p1.Ident = 10;
  p1.Nom = "Collège";
  p1.PortTcpEcoute = "49300";
  p1.PosteHote = "serveur1";
  p2.Ident = 11;
  p2.Nom = "Lycée";
  TypeRuzGroupeUtilisateursAvant_3_0_1 admin, consult;
  admin.Ident = 1;
  admin.Nom = "Admins";
  admin.Autorisations = 0;
  admin.Droits = {9};
  consult.Ident = 2;
  consult.Nom = "Profs";
  consult.Autorisations = 1;
  consult.Droits = {4, 5};
  TypeRuzUtilisateurAvant_3_0_1 martin;
  martin.Ident = 1;
  martin.NomUtilisateur = "Martin";
  martin.LoginUtilisateurHexa = HexaV1<68>(u"Martin");
  martin.MotDePasseHexa = HexaV1<28>(u"mdp");
  TypeRuzAffectationUtilisateur affectation{1, 11, 1, 2};
  TRuzAncienne<TypeRuzProfilServeurAvant_4_0_0> profils("ProfilServeur", {p1, p2});
  TRuzAncienne<TypeRuzGroupeUtilisateursAvant_3_0_1> groupes("GroupeUtilisateurs",
                                                             {admin, consult});
  TRuzAncienne<TypeRuzUtilisateurAvant_3_0_1> utilisateurs("Utilisateur", {martin});
  TRuzAncienne<TypeRuzAffectationUtilisateur> affectations("AffectationUtilisateur", {affectation});
  TMemoryStream flux;
  essai::TFormatEssai::Ecrire(flux, {3, 0, 0}, 0,
                              {&profils, &groupes, &utilisateurs, &affectations}, {});
  (void)AEcrivain;
  return std::string(flux.Octets());
}

TEST_F(RuzBaseUTI, VersionThreeFileTurnsProfilesIntoDataServersAndConvertsRows) {
  TPaireVersion vide({4, 0, 0, 7});
  const std::string fichier = FichierVersion3(vide);
  TPaireVersion paire({3, 0, 0});
  TRef<IErreur> erreur = paire.Lire(fichier);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  TBaseXiUTI& base = *paire.Base;
  ASSERT_EQ(base.ServeursDonnees->NombreArticles(), 2u);
  const TypeServeurDonnees& college = base.ServeursDonnees->Donnees(1);
  const TypeServeurDonnees& lycee = base.ServeursDonnees->Donnees(2);
  EXPECT_EQ(college.NomSysteme, "Collège");
  EXPECT_EQ(college.NomPublie, "Collège");
  EXPECT_EQ(college.ParametresPublication.PortTcpEcoute, "49300");
  EXPECT_EQ(college.ParametresPublication.NomMachineLocal, "serveur1");
  EXPECT_NE(college.GUID, lycee.GUID);
  EXPECT_EQ(college.GUID.size(), 38u);

  const TypeGroupeUtilisateurs& admins = base.GroupesUtilisateurs->Donnees(1);
  EXPECT_TRUE(admins.ConnexionAutorisee[GCM_ZAV]);
  EXPECT_TRUE(admins.ConnexionAutorisee[GCM_VIESCOLAIRE]);
  EXPECT_TRUE(admins.Droits[GCM_ZAV].empty());
  EXPECT_TRUE(admins.Droits[GCM_VIESCOLAIRE].empty());
  // The file's product (7, not ZAV) puts the rights of the client of school life.
  const TypeGroupeUtilisateurs& profs = base.GroupesUtilisateurs->Donnees(2);
  EXPECT_EQ(profs.Droits[GCM_VIESCOLAIRE], (std::vector<uint8_t>{4, 5}));
  EXPECT_TRUE(profs.ConnexionAutorisee[GCM_VIESCOLAIRE]);
  EXPECT_FALSE(profs.ConnexionAutorisee[GCM_ZAV]);

  ASSERT_EQ(base.Utilisateurs->NombreArticles(), 1u);
  const TypeUtilisateur& martin = base.Utilisateurs->Donnees(1);
  EXPECT_EQ(martin.Nom, "Martin");
  // The legacy login keeps its text and compares ignoring case.
  EXPECT_EQ(martin.LoginUtilisateur.EnClair(), "Martin");
  EXPECT_EQ(martin.LoginUtilisateur.FModeComparaison, 1u);
  EXPECT_EQ(martin.MotDePasse.EnClair(), "mdp");
  ASSERT_EQ(base.AffectationsUtilisateurs->NombreArticles(), 1u);
  EXPECT_EQ(base.AffectationsUtilisateurs->Donnees(1).NumeroServeurDonnees, 2u);
}

TEST_F(RuzBaseUTI, SingleServerModeKeepsOneDataServerAndDropsTheAssignments) {
  TPaireVersion vide({4, 0, 0, 7});
  const std::string fichier = FichierVersion3(vide);
  TPaireVersion paire({3, 0, 0}, true);
  paire.Base->DeclarerGestionnaireArticlesInitiaux(
      TXiServeurDonnees::ClasseStatique(),
      Creer<TGestionMonoServeur>(*paire.Base->ServeursDonnees));
  paire.Lire(fichier);
  TBaseXiUTI& base = *paire.Base;
  ASSERT_EQ(base.ServeursDonnees->NombreArticles(), 1u);
  EXPECT_EQ(base.ServeursDonnees->Donnees(base.ServeursDonnees->NumeroMonoServeur()).NomSysteme,
            "MonoServeur");
  EXPECT_EQ(base.AffectationsUtilisateurs->NombreArticles(), 0u);
  EXPECT_EQ(base.Utilisateurs->NombreArticles(), 1u);
}

TEST_F(RuzBaseUTI, OutermostCommitSavesTheBaseIntoItsFile) {
  namespace fs = std::filesystem;
  const fs::path dossier =
      fs::temp_directory_path() / ("ruz_uti_" + TQSFactoryGUID::CreateGUIDHexa());
  const fs::path fichier = dossier / "Utilisateurs.xyz";
  TPaireVersion paire({4, 0, 0, 7});
  // Without a file, a commit saves nothing and raises nothing.
  TRef<ITransactionBase> externe;
  paire.Ruz->CreerTransaction(false, externe);
  paire.Base->ServeursDonnees->Creer(ServeurDeGuid("g0", "Collège"));
  externe->Commit();

  paire.Ruz->SetNomBase(fichier.string());
  paire.Ruz->CreerTransaction(false, externe);
  TRef<ITransactionBase> interne;
  paire.Ruz->CreerTransaction(false, interne);
  paire.Base->ServeursDonnees->Creer(ServeurDeGuid("g1", "Lycée"));
  interne->Commit();
  EXPECT_FALSE(fs::exists(fichier));
  externe->Commit();
  ASSERT_TRUE(fs::exists(fichier));

  TPaireVersion relue({4, 0, 0, 7});
  TRef<IErreur> erreur;
  // The saving base keeps its file open for writing: read it shared.
  try {
    relue.Ruz->Ouvrir(fichier.string(), erreur, {TypeModeOuvertureFichier::GOF_LectureSeule});
  } catch (EResultat& e) {
    FAIL() << Decrire(e);
  }
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  EXPECT_EQ(relue.Base->ServeursDonnees->NombreArticles(), 2u);
  relue.Ruz.reset();
  paire.Ruz.reset();
  fs::remove_all(dossier);
}

TEST_F(RuzBaseUTI, ChangesOfAStoredTableArePublishedBeforeAndAfterToTheInMemoryBase) {
  struct TTrace {
    std::vector<std::string> Lignes;
    void Recevoir(TPublisher&, const TypeSegments& AEvenement, std::any& AArgument) {
      std::string ligne;
      for (const auto& segment : AEvenement) ligne += (ligne.empty() ? "" : " ") + segment;
      // Before a change, the row concerned comes with it.
      if (const auto* article = std::any_cast<const void*>(&AArgument))
        ligne += " " + static_cast<const TypeServeurDonnees*>(*article)->NomSysteme;
      Lignes.push_back(ligne);
    }
  } trace;
  TPaireVersion paire({4, 0, 0, 7});
  TXiServeurDonnees& serveurs = *paire.Base->ServeursDonnees;
  ASSERT_TRUE(paire.Base->Publisher().AbonnerATable(
      &serveurs, cNotifGenerique, 0, TypeCallbackNotification::Methode<&TTrace::Recevoir>(&trace)));
  const uint32_t numero = serveurs.Creer(ServeurDeGuid("g1", "Lycée"));
  TypeServeurDonnees renomme = serveurs.Donnees(numero);
  renomme.NomSysteme = "Lycée Pasteur";
  serveurs.Modifier(numero, renomme);
  serveurs.Supprimer(numero);
  const std::string n = std::to_string(numero);
  // A creation has no number before, a deletion none after.
  EXPECT_EQ(trace.Lignes, (std::vector<std::string>{
                              "AvantCreation Lycée", "ApresCreation " + n,
                              "AvantModification " + n + " Lycée Pasteur", "ApresModification " + n,
                              "AvantSuppression " + n + " Lycée Pasteur", "ApresSuppression"}));
}

class TJournauxUTIEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournauxUTIEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t,
              const std::string& ADetail, const std::string& AInfos) override {
    Lignes.push_back(ACategorie + "|" + APriorite + "|" + ADetail + "|" + AInfos);
  }
  std::vector<std::string> Lignes;
};

TEST_F(RuzBaseUTI, ABaseDestroyedWithARefusedFlushJournalsItAndRaisesNothing) {
  namespace fs = std::filesystem;
  auto journaux = Creer<TJournauxUTIEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IJournauxEvenements>(journaux);
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  } retrait;
  const fs::path dossier =
      fs::temp_directory_path() / ("ruz_uti_" + TQSFactoryGUID::CreateGUIDHexa());
  TPaireVersion paire({4, 0, 0, 7});
  paire.Ruz->SetNomBase((dossier / "Utilisateurs.xyz").string());
  paire.Ruz->Enregistrer();
  paire.Ruz->SetEcritureCommandes(true);
  TypeCommandeSerialisee commande{{'C'}, {}};
  commande.Actions.Inclure(TypeActionCommandeSerialisee::ACS_EcritureDansFichier);
  paire.Ruz->CommitCommandes({commande}, false, false);
  ASSERT_TRUE(paire.Ruz->FichierRuzBase().CommandesEcrites());
  // A device that takes no flush stands for a disk that refuses it.
  paire.Ruz->FichierRuzBase().EchangerFichierReseau(std::make_unique<TFichierReseau>(
      "/dev/full", false, false, false, TypeModeOuvertureFichier::GOF_LectureEcriture));
  paire.Ruz.reset();
  EXPECT_EQ(journaux->Lignes,
            (std::vector<std::string>{
                "Base|Anomalie|Flush en erreur|Erreur écriture fichier : fermeture base"}));
  fs::remove_all(dossier);
}

TEST_F(RuzBaseUTI, DetachedCopyTakesTheBaseAndLeavesItsTransactionsAlone) {
  TPaireVersion paire({4, 0, 0, 7});
  paire.Ruz->DefinirProduit(20, 5, 0x0010);
  paire.Ruz->SetNomBase("/bases/Utilisateurs.xyz");
  paire.Base->ServeursDonnees->Creer(ServeurDeGuid("g1", "Lycée"));
  {
    std::unique_ptr<TRuzBase> copie = paire.Ruz->CopierBase();
    auto* uti = dynamic_cast<TRuzBaseUTI*>(copie.get());
    ASSERT_NE(uti, nullptr);
    EXPECT_TRUE(uti->Etat(TRuzBase::kEtatCopieDetachee));
    EXPECT_EQ(uti->GetBaseSource(), paire.Ruz.get());
    EXPECT_EQ(uti->BaseUTI, paire.Base.get());
    EXPECT_EQ(uti->VersionFormat, (TypeVersion{4, 0, 0, 5}));
    EXPECT_TRUE(uti->ProduitAccepte(4));
    EXPECT_EQ(uti->GetNomBase(), "/bases/Utilisateurs.xyz");
    EXPECT_EQ(uti->GetIdentifiant(), paire.Ruz->GetIdentifiant());
    EXPECT_EQ(uti->GetVersionBase(), paire.Ruz->GetVersionBase());
    EXPECT_NE(uti->GetRuzDonneeParNom("ServeurDonnees"), nullptr);
  }
  // The in-memory base still opens its transactions through its own base.
  TRef<ITransactionBase> transaction;
  paire.Base->CreerTransaction(false, transaction);
  ASSERT_TRUE(transaction);
  EXPECT_TRUE(paire.Ruz->EnTransaction());
  transaction->Rollback();
}

TEST_F(RuzBaseUTI, ClosingEmptiesTheBaseAndClearsItsName) {
  std::string evenements;  // outlives the base, told of its destruction
  TPaireVersion paire({4, 0, 0, 7});
  paire.Ruz->SetNomBase("/bases/Utilisateurs.xyz");
  paire.Ruz->ActiverEtat(TRuzBase::kEtatChargee);
  paire.Base->ServeursDonnees->Creer(ServeurDeGuid("g1", "Lycée"));
  paire.Ruz->AbonnerEvenements([&](TRuzBase&, TypeEvenementRuzBase AEvenement) {
    evenements += std::to_string(static_cast<int>(AEvenement)) + ";";
  });
  paire.Ruz->FermerBase();
  EXPECT_FALSE(paire.Ruz->EstChargee());
  EXPECT_EQ(paire.Ruz->GetNomBase(), "");
  EXPECT_EQ(paire.Base->ServeursDonnees->NombreArticles(), 0u);
  using E = TypeEvenementRuzBase;
  EXPECT_EQ(evenements, std::to_string(int(E::evt_AvantFermetureBase)) + ";" +
                            std::to_string(int(E::evt_ChargementBaseChange)) + ";" +
                            std::to_string(int(E::evt_NomBaseChange)) + ";");
}

TEST_F(RuzBaseUTI, LegacyLoginOfTheWrongLengthIsRefused) {
  TypeRuzUtilisateurAvant_3_0_1 court;
  court.Ident = 1;
  court.NomUtilisateur = "Court";
  court.LoginUtilisateurHexa = "0102";
  court.MotDePasseHexa = HexaV1<28>(u"x");
  TRuzAncienne<TypeRuzUtilisateurAvant_3_0_1> utilisateurs("Utilisateur", {court});
  TMemoryStream flux;
  essai::TFormatEssai::Ecrire(flux, {3, 0, 0}, 0, {&utilisateurs}, {});
  TPaireVersion paire({3, 0, 0});
  TRef<IErreur> erreur;
  try {
    erreur = paire.Lire(std::string(flux.Octets()));
  } catch (const Exception&) {
  }
  EXPECT_EQ(paire.Base->Utilisateurs->NombreArticles(), 0u);
}

}  // namespace
}  // namespace calvane
