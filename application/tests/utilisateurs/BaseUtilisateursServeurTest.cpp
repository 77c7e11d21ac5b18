#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application/utilisateurs/BaseUtilisateursReseauServeur.h"
#include "application/utilisateurs/GestionBaseUtilisateurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The users-base services of the data server: each creation lands in the local copy at once.
class TCreationLocaleUTI : public TObjetInterfacable,
                           public virtual ICreationArticlesBaseUtilisateurs {
  CALVANE_INTERFACES(TObjetInterfacable, ICreationArticlesBaseUtilisateurs)

 public:
  TBaseXiUTI* Base = nullptr;
  bool Refuser = false;
  int Creations = 0;
  // The data server numbers its rows.
  uint32_t Ident = 0;
  std::vector<uint32_t> GroupesDeconnexion;

  void CreerServeurDonnees(const TypeServeurDonnees& AServeur) override {
    Compter();
    TypeServeurDonnees serveur = AServeur;
    serveur.GUID = "guid-" + AServeur.NomSysteme;
    serveur.Ident = ++Ident;
    Base->ServeursDonnees->Creer(serveur);
  }
  void CreerUtilisateur(const TypeUtilisateur& AUtilisateur) override {
    Compter();
    TypeUtilisateur utilisateur = AUtilisateur;
    utilisateur.Ident = ++Ident;
    Base->Utilisateurs->Creer(utilisateur);
  }
  void CreerGroupeUtilisateurs(const TypeGroupeUtilisateurs& AGroupe) override {
    Compter();
    TypeGroupeUtilisateurs groupe = AGroupe;
    groupe.Ident = ++Ident;
    Base->GroupesUtilisateurs->Creer(groupe);
  }
  void CreerAffectationUtilisateur(const TypeAffectationUtilisateur& AAffectation) override {
    Compter();
    TypeAffectationUtilisateur affectation = AAffectation;
    affectation.Ident = ++Ident;
    Base->AffectationsUtilisateurs->Creer(affectation);
  }
  void ModifierOptionsDeconnexionAutomatique(uint32_t AGroupe, bool AActive,
                                             uint32_t ADelai) override {
    EXPECT_FALSE(AActive);
    EXPECT_EQ(ADelai, 7200u);
    GroupesDeconnexion.push_back(AGroupe);
  }

 private:
  void Compter() {
    if (Refuser) throw Exception("refusé par le serveur");
    ++Creations;
  }
};

class TInfosServeurEssaiUTI : public TInfosServeurConnecteMorvex {
 public:
  explicit TInfosServeurEssaiUTI(uint8_t AGenre) { FGenreConnecte = AGenre; }
};

// Gives the creation double the base of each new pair.
class TInstanciateurEssaiUTI : public TInstanciateurBaseUTIMRVClient {
 public:
  TInstanciateurEssaiUTI(uint8_t AGenreConnecte, TRef<TCreationLocaleUTI> ACreation,
                         TRef<IListeRuzFormatterClass> AFormats)
      : TInstanciateurBaseUTIMRVClient(Creer<TInfosServeurEssaiUTI>(AGenreConnecte),
                                       std::move(AFormats), ACreation),
        FCreation(std::move(ACreation)) {}
  void CreerBaseUtilisateurs(std::unique_ptr<TBaseXiUTI>& ABase,
                             std::unique_ptr<TRuzBaseUTI>& AImage) override {
    TInstanciateurBaseUTIMRVClient::CreerBaseUtilisateurs(ABase, AImage);
    FCreation->Base = ABase.get();
  }

 private:
  TRef<TCreationLocaleUTI> FCreation;
};

// The test format as the users base's own (the product of a file is its format's).
class TListeFormatsProfilsEssai : public TListeRuzFormatterClass {
  CALVANE_CLASSE(TListeFormatsProfilsEssai, TListeRuzFormatterClass)

 protected:
  void EnregistrerClasses() override {
    static const TClasseRuzFormatter classe = [] {
      TClasseRuzFormatter format = essai::TFormatEssai::ClasseFormat();
      format.GetProduit = [] { return uint8_t{PQS_BASEUTILISATEUR}; };
      return format;
    }();
    FClasseParDefaut = &classe;
    FClasses = {&classe};
  }
};

class TGestionEssaiUTI : public TGestionBaseUtilisateurs {
 public:
  using TGestionBaseUtilisateurs::TGestionBaseUtilisateurs;
  std::vector<std::string> Messages;

 protected:
  void AfficherMessage(const std::string& AMessage) override { Messages.push_back(AMessage); }
};

struct TComptesUTI {
  uint32_t Serveurs, Utilisateurs, Groupes, Affectations;
  friend bool operator==(const TComptesUTI&, const TComptesUTI&) = default;
};

TComptesUTI Comptes(TBaseXiUTI& ABase) {
  return {ABase.ServeursDonnees->NombreArticles(), ABase.Utilisateurs->NombreArticles(),
          ABase.GroupesUtilisateurs->NombreArticles(),
          ABase.AffectationsUtilisateurs->NombreArticles()};
}

void PrintTo(const TComptesUTI& AComptes, std::ostream* AFlux) {
  *AFlux << AComptes.Serveurs << "/" << AComptes.Utilisateurs << "/" << AComptes.Groupes << "/"
         << AComptes.Affectations;
}

class BaseUtilisateursServeur : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerStockage();
    EnregistrerBaseUtilisateurs();
  }
  void SetUp() override {
    FDossier = fs::temp_directory_path() /
               ("uti_serveur_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  void TearDown() override {
    FGestion = nullptr;
    std::error_code code;
    fs::remove_all(FDossier, code);
  }
  TGestionEssaiUTI& Gestion(uint8_t AGenreConnecte, const std::string& AFichier = {},
                            TRef<IListeRuzFormatterClass> AFormats = nullptr) {
    if (!AFormats) AFormats = Creer<TListeFormatsProfilsEssai>();
    FGestion = Creer<TGestionEssaiUTI>(
        Creer<TInstanciateurEssaiUTI>(AGenreConnecte, FCreation, std::move(AFormats)), AFichier,
        FDossier.string());
    return *FGestion;
  }
  std::string NomUtilisateur(uint32_t ANumero) {
    return FGestion->GetBaseUtilisateurs()->Utilisateurs->Donnees(ANumero).Nom;
  }

  fs::path FDossier;
  TRef<TCreationLocaleUTI> FCreation = Creer<TCreationLocaleUTI>();
  TRef<TGestionEssaiUTI> FGestion;
};

TEST_F(BaseUtilisateursServeur, InitialRowsByConnectedServerKind) {
  struct Cas {
    uint8_t GenreConnecte;
    TComptesUTI Attendus;
  };
  const Cas cas[] = {
      // No data server: the two accounts, the administration group and the two default groups.
      {0, {1, 2, 3, 2}},
      // The school-life client: five staff accounts, six staff groups, five assignments more.
      {3, {1, 7, 9, 7}},
  };
  for (const Cas& c : cas) {
    FCreation = Creer<TCreationLocaleUTI>();
    TGestionEssaiUTI& gestion = Gestion(c.GenreConnecte);
    gestion.Construire();
    TBaseXiUTI& base = *gestion.GetBaseUtilisateurs();
    EXPECT_EQ(Comptes(base), c.Attendus) << int(c.GenreConnecte);
    EXPECT_EQ(NomUtilisateur(base.Utilisateurs->NumeroSuperUtilisateur), "Superviseur");
    EXPECT_EQ(NomUtilisateur(base.Utilisateurs->NumeroInvite), "Invité");
    EXPECT_EQ(
        base.Utilisateurs->Donnees(base.Utilisateurs->NumeroSuperUtilisateur).GenreUtilisateur,
        GU_SuperUtilisateur);
    EXPECT_NE(base.ServeursDonnees->NumeroMonoServeur(), 0u);
    const TypeGroupeUtilisateurs& administration =
        base.GroupesUtilisateurs->Donnees(base.GroupesUtilisateurs->NumeroGroupeAdministration);
    EXPECT_EQ(administration.Nom, "Administration");
    EXPECT_EQ(administration.Autorisations, GA_Admin);
    EXPECT_EQ(base.AffectationsUtilisateurs->NumeroGroupe(
                  base.Utilisateurs->NumeroInvite, base.ServeursDonnees->NumeroMonoServeur()),
              base.GroupesUtilisateurs->NumeroGroupeAdministration);
    EXPECT_EQ(FCreation->GroupesDeconnexion.size(), 3u);

    // A second initialisation finds every row and creates none.
    const int creations = FCreation->Creations;
    base.InitialiserArticles(nullptr, false);
    EXPECT_EQ(Comptes(base), c.Attendus);
    EXPECT_EQ(FCreation->Creations, creations);
  }
}

TEST_F(BaseUtilisateursServeur, StaffGroupsAndAssignments) {
  TGestionEssaiUTI& gestion = Gestion(3);
  gestion.Construire();
  TBaseXiUTI& base = *gestion.GetBaseUtilisateurs();
  struct Cas {
    const char* Groupe;
    const char* Utilisateur;
  };
  const Cas cas[] = {{"CPE", "CPE"},
                     {"Surveillants", "Surveillants"},
                     {"Conseillers d'orientation", "Conseiller d'orientation"},
                     {"Infirmier(e)", "Infirmier(e)"},
                     {"Conseil de classe", "Conseil de classe"}};
  for (const Cas& c : cas) {
    const uint32_t groupe = base.GroupesUtilisateurs->ChercherParNom(c.Groupe);
    ASSERT_NE(groupe, 0u) << c.Groupe;
    const TypeGroupeUtilisateurs& ligne = base.GroupesUtilisateurs->Donnees(groupe);
    EXPECT_EQ(ligne.Autorisations, GA_Modif);
    EXPECT_FALSE(ligne.ConnexionAutorisee[GCM_ZAV]);
    EXPECT_TRUE(ligne.ConnexionAutorisee[GCM_VIESCOLAIRE]);
    bool trouve = false;
    for (uint32_t n : base.Utilisateurs->ListeNumeros())
      if (base.Utilisateurs->Donnees(n).Nom == c.Utilisateur)
        trouve = base.AffectationsUtilisateurs->NumeroGroupe(
                     n, base.ServeursDonnees->NumeroMonoServeur()) == groupe;
    EXPECT_TRUE(trouve) << c.Utilisateur;
  }
  EXPECT_NE(base.GroupesUtilisateurs->ChercherParNom("Encadrement social"), 0u);
  const TypeGroupeUtilisateurs& modification =
      base.GroupesUtilisateurs->Donnees(base.GroupesUtilisateurs->ChercherParNom("Modification"));
  EXPECT_TRUE(modification.ConnexionAutorisee[GCM_ZAV]);
  EXPECT_FALSE(modification.ConnexionAutorisee[GCM_VIESCOLAIRE]);
}

TEST_F(BaseUtilisateursServeur, RefusedOrLookUpOnlyCreationsLeaveRowsMissing) {
  FCreation->Refuser = true;
  TGestionEssaiUTI& gestion = Gestion(3);
  ASSERT_NO_THROW(gestion.Construire());
  TBaseXiUTI& base = *gestion.GetBaseUtilisateurs();
  EXPECT_EQ(Comptes(base), (TComptesUTI{0, 0, 0, 0}));
  EXPECT_EQ(base.Utilisateurs->NumeroSuperUtilisateur, 0u);

  FCreation->Refuser = false;
  base.InitialiserArticles(nullptr, true);
  EXPECT_EQ(Comptes(base), (TComptesUTI{0, 0, 0, 0}));
  EXPECT_EQ(FCreation->Creations, 0);
}

TEST_F(BaseUtilisateursServeur, WithoutFileTheLoadTouchesNothing) {
  TGestionEssaiUTI& gestion = Gestion(0);
  gestion.Construire();
  EXPECT_EQ(gestion.ChargerFichier(true), RCU_SansFichier);
  EXPECT_TRUE(fs::is_empty(FDossier));
}

// The test format stores tables by name, so rows that refer to tables stored after them cannot
// be read back: the file cases run on bases whose initial rows the data server refused.
TEST_F(BaseUtilisateursServeur, MissingFileIsCreatedThenRead) {
  FCreation->Refuser = true;
  TGestionEssaiUTI& gestion = Gestion(0, "Utilisateurs.profils");
  gestion.Construire();
  EXPECT_EQ(gestion.ChargerFichier(false), RCU_Cree) << testing::PrintToString(gestion.Messages);
  EXPECT_TRUE(fs::exists(FDossier / "Utilisateurs.profils"));

  TGestionEssaiUTI& relue = Gestion(0, "Utilisateurs.profils");
  relue.Construire();
  EXPECT_EQ(relue.ChargerFichier(false), RCU_Lu) << testing::PrintToString(relue.Messages);
  EXPECT_TRUE(relue.Messages.empty());
}

TEST_F(BaseUtilisateursServeur, FileOfAnotherProductIsRefusedAndKeptAside) {
  FCreation->Refuser = true;
  {
    TGestionEssaiUTI& ecriture = Gestion(0, "Utilisateurs.profils");
    ASSERT_EQ(ecriture.ChargerFichier(false), RCU_Cree);
  }
  FGestion = nullptr;
  // Read as a file whose format belongs to another product.
  TGestionEssaiUTI& gestion =
      Gestion(0, "Utilisateurs.profils", Creer<essai::TListeFormatsEssai>());
  gestion.Construire();
  EXPECT_EQ(gestion.ChargerFichier(false), RCU_Recree) << testing::PrintToString(gestion.Messages);
  ASSERT_GE(gestion.Messages.size(), 2u);
  EXPECT_EQ(gestion.Messages[0],
            "Lecture de la base utilisateurs Utilisateurs.profils impossible (Fichier profils avec "
            "mauvais nom de produit)");
  EXPECT_NE(gestion.Messages[1].find("Utilisateurs.profils.illisible"), std::string::npos);
  EXPECT_TRUE(fs::exists(FDossier / "Utilisateurs.profils.illisible"));
  EXPECT_TRUE(fs::exists(FDossier / "Utilisateurs.profils"));
}

TEST_F(BaseUtilisateursServeur, LockFailureMessages) {
  fs::path fichier = FDossier / "Utilisateurs.profils";
  auto base = CreerBaseXi<TBaseXiUTI>();
  auto image = CreerPossede<TRuzBaseUTI>(*base, 0, Creer<essai::TListeFormatsEssai>());
  TGestionnaireResultatVerrouillageFichierUTI gestion;
  using M = TypeModeOuvertureFichier;
  auto message = [&] {
    image->SetNomBase(fichier.string());
    try {
      gestion.SurEchec(*image, M::GOF_LectureEcriture, M::GOF_Aucun);
    } catch (const EExceptionVerrouillageFichierUTI& e) {
      return e.Message();
    }
    return std::string("aucune exception");
  };
  EXPECT_EQ(message(),
            "Vous ne possédez pas les droits permettant d'écrire le fichier Utilisateurs.profils");
  std::ofstream(fichier) << "x";
  EXPECT_EQ(message(), "Le fichier Utilisateurs.profils est en cours d'utilisation.");
  fs::permissions(fichier, fs::perms::owner_read);
  EXPECT_EQ(message(), "Le fichier Utilisateurs.profils est en lecture seule.");
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

class BaseUtilisateursReseau : public BaseUtilisateursServeur {};

TEST_F(BaseUtilisateursReseau, RowsFromTheDataServerAreTranslatedToTheBase) {
  TGestionEssaiUTI& gestion = Gestion(0);
  gestion.Construire();
  auto reseau = Creer<TBaseUtilisateursReseauServeur>(TRef<TGestionBaseUtilisateurs>(&gestion));
  TBaseXiUTI& base = *gestion.GetBaseUtilisateurs();
  using T = TypeGenreTableBU;

  TypeLoginChiffre login;
  login.Creer("dupont");
  TypeUtilisateurReseau utilisateur;
  utilisateur.Ident = 500;
  utilisateur.Nom = "Dupont";
  utilisateur.LoginUtilisateur = login.EnChaine();
  utilisateur.GenreUtilisateur = GU_Standard;
  ASSERT_TRUE(reseau->Creer(utilisateur));
  const uint32_t numero = reseau->NumeroDeIdent(T::GT_Utilisateur, 500);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(reseau->NumeroDeLogin(login), numero);
  TypeUtilisateurReseau relu;
  ASSERT_TRUE(reseau->LireUtilisateur(numero, relu));
  EXPECT_EQ(relu.Ident, 500u);
  EXPECT_EQ(relu.Nom, "Dupont");
  EXPECT_EQ(relu.LoginUtilisateur, utilisateur.LoginUtilisateur);
  EXPECT_EQ(relu.GenreUtilisateur, GU_Standard);

  // References travel as identifiers and land as row numbers.
  const uint32_t serveur = base.ServeursDonnees->NumeroMonoServeur();
  const uint32_t groupe = base.GroupesUtilisateurs->NumeroGroupeAdministration;
  TypeAffectationUtilisateurReseau affectation;
  affectation.Ident = 600;
  affectation.IdentServeurDonnees = base.ServeursDonnees->Donnees(serveur).Ident;
  affectation.IdentGroupeUtilisateurs = base.GroupesUtilisateurs->Donnees(groupe).Ident;
  affectation.IdentUtilisateur = 500;
  ASSERT_TRUE(reseau->Creer(affectation));
  EXPECT_EQ(base.AffectationsUtilisateurs->NumeroGroupe(numero, serveur), groupe);

  utilisateur.Prenom = "Jean";
  EXPECT_TRUE(reseau->Modifier(numero, utilisateur));
  EXPECT_EQ(base.Utilisateurs->Donnees(numero).Prenom, "Jean");
  EXPECT_FALSE(reseau->Modifier(9999, utilisateur));
  TypeUtilisateurReseau hostile = utilisateur;
  hostile.Ident = 501;
  hostile.LoginUtilisateur = "zz";
  EXPECT_FALSE(reseau->Creer(hostile));
  EXPECT_EQ(reseau->NumeroSuperUtilisateur(), base.Utilisateurs->NumeroSuperUtilisateur);

  const uint32_t numeroAffectation = reseau->NumeroDeIdent(T::GT_AffectationUtilisateur, 600);
  EXPECT_TRUE(reseau->Supprimer(T::GT_AffectationUtilisateur, numeroAffectation));
  EXPECT_EQ(reseau->NumeroDeIdent(T::GT_AffectationUtilisateur, 600), 0u);
  EXPECT_FALSE(reseau->Supprimer(T::GT_AffectationUtilisateur, 0));
}

TEST_F(BaseUtilisateursReseau, AGroupRightsLevelOutsideTheKnownLevelsIsRefused) {
  TGestionEssaiUTI& gestion = Gestion(0);
  gestion.Construire();
  auto reseau = Creer<TBaseUtilisateursReseauServeur>(TRef<TGestionBaseUtilisateurs>(&gestion));
  TBaseXiUTI& base = *gestion.GetBaseUtilisateurs();
  const auto groupeDe = [&](uint32_t AIdent, int32_t ANiveau) {
    TypeGroupeUtilisateursReseau groupe;
    groupe.Ident = AIdent;
    groupe.Nom = "Groupe " + std::to_string(AIdent);
    groupe.Autorisations = ANiveau;
    return groupe;
  };
  ASSERT_TRUE(reseau->Creer(groupeDe(700, GA_Consult)));
  const uint32_t existant = reseau->NumeroDeIdent(TypeGenreTableBU::GT_GroupeUtilisateurs, 700);
  ASSERT_NE(existant, 0u);
  struct {
    int32_t niveau;
    bool accepte;
  } const cas[] = {
      {GA_Admin, true},
      {GA_ModifRestreinte, true},
      {GA_Consult, true},
      {4, false},
      // Its low byte is the administration level.
      {256, false},
      {-1, false},
  };
  uint32_t ident = 700;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.niveau);
    EXPECT_EQ(reseau->Creer(groupeDe(++ident, c.niveau)), c.accepte);
    const uint32_t numero = reseau->NumeroDeIdent(TypeGenreTableBU::GT_GroupeUtilisateurs, ident);
    EXPECT_EQ(numero != 0, c.accepte);
    if (numero != 0) EXPECT_EQ(base.GroupesUtilisateurs->Donnees(numero).Autorisations, c.niveau);
    // Nor may a change give an existing group such a level.
    EXPECT_EQ(reseau->Modifier(existant, groupeDe(700, c.niveau)), c.accepte);
    EXPECT_EQ(base.GroupesUtilisateurs->Donnees(existant).Autorisations,
              c.accepte ? c.niveau : GA_Consult);
    ASSERT_TRUE(reseau->Modifier(existant, groupeDe(700, GA_Consult)));
  }
}

TEST_F(BaseUtilisateursReseau, ServerProfilesTravelBothWays) {
  TGestionEssaiUTI& source = Gestion(0);
  source.Construire();
  auto emission = Creer<TBaseUtilisateursReseauServeur>(TRef<TGestionBaseUtilisateurs>(&source));
  TypeServeurDonneesReseau serveur;
  serveur.Ident = 77;
  serveur.GUID = "g77";
  serveur.NomSysteme = "Lycee";
  ASSERT_TRUE(emission->Creer(serveur));
  const std::vector<uint8_t> octets =
      emission->Ecrire(TypeContenuBaseUtilisateurs::CBU_ProfilsServeurs);
  ASSERT_FALSE(octets.empty());
  TRef<TGestionEssaiUTI> garde = FGestion;

  FCreation->Refuser = true;
  TGestionEssaiUTI& cible = Gestion(0);
  cible.Construire();
  auto reception = Creer<TBaseUtilisateursReseauServeur>(TRef<TGestionBaseUtilisateurs>(&cible));
  reception->Lire(TypeContenuBaseUtilisateurs::CBU_ProfilsServeurs, octets);
  EXPECT_NE(reception->NumeroDeIdent(TypeGenreTableBU::GT_ServeurDonnees, 77), 0u);
  EXPECT_EQ(cible.GetBaseUtilisateurs()->Utilisateurs->NombreArticles(), 0u);
}

}  // namespace
}  // namespace calvane
