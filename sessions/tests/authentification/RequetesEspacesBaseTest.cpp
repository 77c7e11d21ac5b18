/*
 * Checks what TRequetesEspacesBase answers about the web spaces: published tabs, access rights,
 * mail and client settings, classes, tutors, inspectors and meeting sessions. Each test writes its
 * own rows into a fresh test base, builds the request object over that base, then compares answers
 * for known, unknown and zero numbers. The fixture supplies a shared tree of publication settings,
 * while the later standalone tests start from a base of their own. Two pieces of state live
 * outside any base, the registered connection parameters and the registered maker of tab rights,
 * so the tests that set them must also withdraw them. Rows are referred to by number in some
 * tables and by Ident in the settings tree, and the two must not be mixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "sessions/authentification/RequetesEspacesBase.h"

namespace calvane {
namespace {

using TGenrePublicationEssai = TypeGenreEspace;
using TPublication = TXiPublicationSurInternet;

// The publication settings of the pupils' and teachers' spaces:
//   Espace 3 (pupils, published)          Espace 1 (teachers, not published)
//     Theme = 4                             Onglet 0
//     Onglet 0                                Onglet 23 (not published)
//       Onglet 7                              Onglet 32
//       Onglet 12 (not published)
//         Onglet 16
//       Onglet 32
//         Onglet 45
//       Onglet 120
//         Onglet 21
//       "Couleur" (a variable named like a tab container)
class RequetesEspacesBaseTest : public ::testing::Test {
 protected:
  // Runs before each test body, so a test may add to the tree without touching the others. Parents
  // come first because a child stores the Ident that Noeud returned for its parent.
  void SetUp() override {
    const uint32_t eleves = Noeud(0, "Espace", 3, true);
    Variable(eleves, "Theme", TPublication::KTypeCardinal, "4");
    const uint32_t racine = Noeud(eleves, "Onglet", 0, true);
    // The ranks (7 has 2, 12 has 1, 32 has 3, 120 has 4) differ from both the creation order and
    // the index order, so a listing sorted by the wrong key gives a different sequence.
    Noeud(racine, "Onglet", 7, true, 2);
    const uint32_t releve = Noeud(racine, "Onglet", 12, false, 1);
    Noeud(releve, "Onglet", 16, true);
    const uint32_t parametrage = Noeud(racine, "Onglet", 32, true, 3);
    Noeud(parametrage, "Onglet", 45, true);
    const uint32_t horsBornes = Noeud(racine, "Onglet", 120, true, 4);
    Noeud(horsBornes, "Onglet", 21, true);
    // A value that carries the containers' name: a filter on the name alone lets 50 through, as
    // ListeFils does below, whereas the published tabs must leave it out.
    Variable(racine, "Onglet", TPublication::KTypeBooleen, "1", 50);

    // Nothing in this space is published, neither the space itself nor its tabs, so whatever tab
    // is still reported for teachers cannot come from the publication flags.
    const uint32_t professeurs = Noeud(0, "Espace", 1, false);
    const uint32_t racineProfesseurs = Noeud(professeurs, "Onglet", 0, false);
    Noeud(racineProfesseurs, "Onglet", 23, false);
    Noeud(racineProfesseurs, "Onglet", 32, false);
  }

  // Adds a container under the node whose Ident is APere, 0 meaning the top level. Creer returns a
  // row number, which is read back to get the Ident, since children are attached by Ident.
  // Returning the row number instead would hang them under the wrong node.
  uint32_t Noeud(uint32_t APere, const std::string& ANom, uint32_t AIndice, bool APublie,
                 uint32_t ARang = 0) {
    TypePublicationSurInternet noeud;
    noeud.IdentPere = APere;
    noeud.Nom = ANom;
    noeud.Indice = AIndice;
    noeud.Rang = ARang;
    noeud.Publie = APublie;
    return Table().Donnees(Table().Creer(noeud)).Ident;
  }
  // Adds a typed value under a container. The value is held as text together with its kind, and a
  // typed read depends on that kind. It returns nothing because the tests hang no node below a
  // value.
  void Variable(uint32_t APere, const std::string& ANom, uint8_t AType, const std::string& AValeur,
                uint32_t AIndice = 0) {
    TypePublicationSurInternet noeud;
    noeud.IdentPere = APere;
    noeud.Nom = ANom;
    noeud.Indice = AIndice;
    noeud.TypeVariable = AType;
    noeud.Valeur = AValeur;
    noeud.Publie = true;
    Table().Creer(noeud);
  }
  TPublication& Table() { return FBase->Table<TPublication>(); }
  // Copies the set into a vector of int in its iteration order. The widening matters for failure
  // messages, since gtest prints an 8-bit number as a character.
  static std::vector<int> Liste(const IRequetesEspacesBase::TypeEnsembleOnglets& AOnglets) {
    std::vector<int> liste;
    for (uint8_t onglet : AOnglets) liste.push_back(onglet);
    return liste;
  }

  // Initialised when the fixture is constructed, hence before SetUp uses Table(). gtest constructs
  // one fixture per test, so each test owns its base and drops it at the end.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
};

TEST_F(RequetesEspacesBaseTest, ChildrenComeInNameRankIndexOrderAndRecursionKeepsTheNameFilter) {
  // The inner call finds the pupils' space at the top level and the outer one its root tab.
  // IdentCategorie returns an Ident, which is what ListeFils expects as parent.
  const uint32_t racine =
      Table().IdentCategorie(Table().IdentCategorie(0, "Espace", 3), "Onglet", 0);
  // 0 means not found but is also the top level as a parent, so going on with it would list the
  // children of another place.
  ASSERT_NE(racine, 0u);
  std::vector<uint32_t> indices;
  // ListeFils returns row numbers, not tab indices, hence the read of each row. The names are all
  // equal here, so the order rests on the next keys: ranks 1, 2, 3, 4 give 12, 7, 32, 120, and the
  // value 50, created without a rank, comes first.
  for (uint32_t numero : Table().ListeFils(racine, "Onglet", 0, false))
    indices.push_back(Table().Donnees(numero).Indice);
  EXPECT_EQ(indices, (std::vector<uint32_t>{50, 12, 7, 32, 120}));
  indices.clear();
  // With recursion, the walk goes below children that the index filter rejects. 12 matches and
  // brings 16, while 32 and 120 are not listed themselves but their children 45 and 21 are.
  for (uint32_t numero : Table().ListeFils(racine, "Onglet", 12, true))
    indices.push_back(Table().Donnees(numero).Indice);
  // The index filter holds on the first level only.
  EXPECT_EQ(indices, (std::vector<uint32_t>{12, 16, 45, 21}));
}

TEST_F(RequetesEspacesBaseTest, NodeLookupByIdentAndTypedReads) {
  const uint32_t eleves = Table().IdentCategorie(0, "Espace", 3);
  // An empty name and index 0 name the node by its Ident, not a child of it.
  const uint32_t numero = Table().NumeroNoeud(eleves, "", 0);
  // Stops here when the lookup fails, because row 0 would then be read by the next check.
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(Table().Donnees(numero).Ident, eleves);
  // The text "4" reads as the number 4 because the value was stored with the cardinal kind.
  EXPECT_EQ(Table().ValeurCardinal(eleves, "Theme"), 4u);
  // A variable of another kind reads as nothing.
  EXPECT_FALSE(Table().ValeurBooleen(eleves, "Theme"));
  // "Theme" does exist under this space, but as a value, and IdentCategorie finds only containers.
  // The result is therefore 0, the same as for a name that is absent.
  EXPECT_EQ(Table().IdentCategorie(eleves, "Theme", 0), 0u);
  // The fixture creates spaces 3 and 1 only, so space 2 gives row number 0.
  EXPECT_EQ(Table().NumeroNoeud(0, "Espace", 2), 0u);
}

// The pupils' tree is walked in full: an unpublished or excluded node drops itself, not its
// branch. From 0, 7, 12, 16, 32, 45, 120, 21 and the value 50, the nodes 12, 32, 120 and 50 fall
// out, and the rest comes back in ascending order.
TEST_F(RequetesEspacesBaseTest, PublishedTabsCountUnderUnpublishedOnesAndTeachersSeeEvery) {
  TRequetesEspacesBase requetes(*FBase);
  // 0 is the tab tree's own root; 12 is not published but its published child 16 counts; the
  // settings tab never counts, its child does; 120 is beyond the set but its child counts.
  EXPECT_EQ(Liste(requetes.OngletsPublies(TGenrePublicationEssai::Espace_Eleve)),
            (std::vector<int>{0, 7, 16, 21, 45}));
  // Every node of this space is stored as unpublished, yet 0 and 23 are returned, so the flags do
  // not count for teachers. The settings tab 32 stays out here too.
  EXPECT_EQ(Liste(requetes.OngletsPublies(TGenrePublicationEssai::Espace_Professeur)),
            (std::vector<int>{0, 23}));
  // No settings entry exists for the parents' space, which gives an empty set rather than an
  // error.
  EXPECT_TRUE(requetes.OngletsPublies(TGenrePublicationEssai::Espace_Parent).Vide());
}

TEST_F(RequetesEspacesBaseTest, SpacePublicationThemeAndLabels) {
  TRequetesEspacesBase requetes(*FBase);
  // A mobile space takes its desktop space's publication, as its page handler does; an entry
  // of its own in the settings changes nothing.
  Noeud(0, "Espace", TGenrePublicationEssai::Mobile_Eleve, false);
  // Pairs a space with its expected publication. The loop below takes each desktop space with its
  // mobile one so that a difference within a pair shows up.
  struct Cas {
    TGenrePublicationEssai Genre;
    bool Publie;
  };
  // The mobile pupils' space must read true although its own entry, just added, says false. The
  // teachers' pair is false by its stored flag, and the parents' pair is false because no entry
  // exists.
  for (const Cas& c : {Cas{TGenrePublicationEssai::Espace_Eleve, true},
                       Cas{TGenrePublicationEssai::Mobile_Eleve, true},
                       Cas{TGenrePublicationEssai::Espace_Professeur, false},
                       Cas{TGenrePublicationEssai::Mobile_Professeur, false},
                       Cas{TGenrePublicationEssai::Espace_Parent, false},
                       Cas{TGenrePublicationEssai::Mobile_Parent, false}})
    EXPECT_EQ(requetes.EspacePublie(c.Genre), c.Publie) << c.Genre;
  EXPECT_EQ(requetes.ThemeEspace(TGenrePublicationEssai::Espace_Eleve), 4u);
  // A space without an entry has no theme value to read and yields 0, where the pupils' space
  // yields the stored 4.
  EXPECT_EQ(requetes.ThemeEspace(TGenrePublicationEssai::Espace_Parent), 0u);
  EXPECT_EQ(requetes.LibelleEspace(TGenrePublicationEssai::Espace_Eleve), "Espace Élèves");
  EXPECT_EQ(requetes.LibelleEspace(TGenrePublicationEssai::Espace_Etablissement),
            "Espace Vie scolaire");
  // A space without a label gives an empty string, so a caller has to be ready to show nothing.
  EXPECT_EQ(requetes.LibelleEspace(TGenrePublicationEssai::Espace_Commun), "");
}

// Two teachers differ by their profile alone, one with web rights switched on and one with the
// same rights switched off. Access and the derived flags must follow the profile that the
// teacher's row points to.
TEST_F(RequetesEspacesBaseTest, TeacherWebAccessFollowsTheProfile) {
  auto& profils = FBase->Table<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Avec web";
  profil.AutInternet.SaisieNotes = true;
  profil.AutInternet.ActivationIManuelNathan = true;
  profil.AutInternet.AutProfPrincipal.SaisieAppGenerale = true;
  const uint32_t avecWeb = profils.Creer(profil);
  // The same record serves for the second profile, so each right switched on above has to be
  // switched off again. One left on would carry over into "Sans web" and could change the answers
  // expected for DURAND.
  profil.AutInternet.ActivationIManuelNathan = false;
  profil.AutInternet.AutProfPrincipal.SaisieAppGenerale = false;
  profil.Libelle = "Sans web";
  profil.AutInternet.SaisieNotes = false;
  const uint32_t sansWeb = profils.Creer(profil);
  auto& comptes = FBase->Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("prof");
  const uint32_t numeroCompte = comptes.Creer(compte);
  // The status row goes in before any constraints row. The tests in this document that create
  // constraints through the table's own Creer all keep this order.
  FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
  auto& professeurs = FBase->Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  // The three account references of the teacher point to one account, which both teachers share.
  // The accounts therefore cannot explain the difference in the answers.
  professeur.NumeroAuthentifiant = numeroCompte;
  professeur.NumeroAuthentifiantENT = numeroCompte;
  professeur.NumeroAuthentifiantDalvarin = numeroCompte;
  professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  professeur.Nom = "DUPONT";
  professeur.NumeroAutorisation = avecWeb;
  const uint32_t dupont = professeurs.Creer(professeur);
  professeur.Nom = "DURAND";
  // The account is shared but the constraints are not: each teacher gets a row of his own, as in
  // the other tests that create teachers this way.
  professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  professeur.NumeroAutorisation = sansWeb;
  const uint32_t durand = professeurs.Creer(professeur);

  TRequetesEspacesBase requetes(*FBase);
  EXPECT_TRUE(requetes.ProfesseurAccesInternet(dupont));
  EXPECT_FALSE(requetes.ProfesseurAccesInternet(durand));
  // An unknown teacher is refused rather than reported as an error, and further down his web
  // profile reads with its flags off.
  EXPECT_FALSE(requetes.ProfesseurAccesInternet(9999));
  // The e-textbook and main-teacher flags of the web profile.
  EXPECT_TRUE(requetes.ProfilInternetProfesseur(dupont).IManuelNathan);
  // The profile has no such flag set directly: the test only switched on SaisieAppGenerale among
  // the main-teacher rights, and that one right is enough to make this true.
  EXPECT_TRUE(requetes.ProfilInternetProfesseur(dupont).ProfesseurPrincipal);
  EXPECT_FALSE(requetes.ProfilInternetProfesseur(durand).IManuelNathan);
  EXPECT_FALSE(requetes.ProfilInternetProfesseur(durand).ProfesseurPrincipal);
  EXPECT_FALSE(requetes.ProfilInternetProfesseur(9999).IManuelNathan);
  // The setting is changed after the request object was built and between two calls on it. The
  // answers false then true show that it is read at each call, not kept from construction.
  auto& configuration = ParametresDeBase<TParametresConfiguration>(*FBase);
  configuration.SetGestionB2I(false);
  EXPECT_FALSE(requetes.GestionB2I());
  configuration.SetGestionB2I(true);
  EXPECT_TRUE(requetes.GestionB2I());
}

TEST_F(RequetesEspacesBaseTest, PasswordRulesComeFromTheConfiguration) {
  auto& configuration = ParametresDeBase<TParametresConfiguration>(*FBase);
  // Written through the same configuration parameters that the request object reads, so 9 has to
  // travel from the base to the answer.
  configuration.SetTailleMinMotDePasse(9);
  TRequetesEspacesBase requetes(*FBase);
  EXPECT_EQ(requetes.TailleMinMotDePasse(), 9);
}

// The pupils' space (3) lets its users write to the school by its setting, the parents' (2)
// forbids it, the tutors' (4) has no setting; a teacher and a staff member by the web
// authorisation of their profile. The addresses are those of "Divers/EnvoiEmail".
TEST_F(RequetesEspacesBaseTest, TheMailToTheSchoolFollowsTheSpacesSettingOrTheProfile) {
  // NumeroNoeud gives a row number, but Variable needs an Ident as parent, so the row is read to
  // convert one into the other.
  const uint32_t pupilles = Table().Donnees(Table().NumeroNoeud(0, "Espace", 3)).Ident;
  Variable(pupilles, "AutoriserEmailEtablissement", TPublication::KTypeBooleen, "true");
  const uint32_t parents = Noeud(0, "Espace", 2, true);
  Variable(parents, "AutoriserEmailEtablissement", TPublication::KTypeBooleen, "false");
  // This space exists and is published but carries no mail setting, which must count as a refusal
  // and not as a permission.
  Noeud(0, "Espace", 4, true);
  TRequetesEspacesBase requetes(*FBase);
  // Asked before the "Divers" node exists, the address comes back empty. The same object is asked
  // again at the end, once the rows are there, and must then give the stored addresses.
  EXPECT_EQ(requetes.AdressesEmailEtablissement().Webmaster, "");
  const uint32_t divers = Noeud(0, "Divers", 0, true);
  const uint32_t courriel = Noeud(divers, "EnvoiEmail", 0, true);
  Variable(courriel, "Webmaster", TPublication::KTypeChaine, "webmaster@college.test");
  Variable(courriel, "Secretariat", TPublication::KTypeChaine, "secretariat@college.test");

  auto& comptes = FBase->Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("courriel");
  const uint32_t numeroCompte = comptes.Creer(compte);
  FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  auto& profilsProfesseurs = FBase->Table<TXiAutorisationProfesseur>();
  auto& professeurs = FBase->Table<TXiProfesseur>();
  auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
  // Creates a teacher with a profile of his own and returns his number. The two groups of rights
  // get opposite values on purpose: reading AutModeEnseignant instead of AutInternet would turn
  // each expected answer round.
  const auto professeur = [&](const char* ANom, bool AMail) {
    TypeAutorisationProfesseur profil = profilsProfesseurs.NouvelArticle();
    profil.Libelle = ANom;
    profil.AutInternet.AutoriserEnvoieMailEtablissement = AMail;
    profil.AutModeEnseignant.AutoriserEnvoieMailEtablissement = !AMail;
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroAuthentifiant = numeroCompte;
    ligne.NumeroAuthentifiantENT = numeroCompte;
    ligne.NumeroAuthentifiantDalvarin = numeroCompte;
    ligne.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    ligne.NumeroAutorisation = profilsProfesseurs.Creer(profil);
    return professeurs.Creer(ligne);
  };
  auto& profilsPersonnels = FBase->Table<TXiAutorisationPersonnel>();
  auto& personnels = FBase->Table<TXiPersonnel>();
  // Does the same for a staff member, with opposite values in the MCP_Trv and MCP_Calvane entries.
  // The answers expected below match the MCP_Trv entry.
  const auto personnel = [&](const char* ANom, bool AMail) {
    TypeAutorisationPersonnel profil = profilsPersonnels.NouvelArticle();
    profil.Libelle = ANom;
    profil.Autorisations[MCP_Trv].AutInfos.EstAutoriseAEnvoyerMailEtablissement = AMail;
    profil.Autorisations[MCP_Calvane].AutInfos.EstAutoriseAEnvoyerMailEtablissement = !AMail;
    TypePersonnel ligne = personnels.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroAuthentifiant = numeroCompte;
    ligne.NumeroAuthentifiantENT = numeroCompte;
    ligne.NumeroAutorisation = profilsPersonnels.Creer(profil);
    return personnels.Creer(ligne);
  };
  struct Cas {
    TGenrePublicationEssai Espace;
    uint32_t Utilisateur;
    bool Autorise;
  };
  // The calls to the two helpers inside this list create their rows while the table is being
  // built. The user number 1 given for the first four spaces is a filler, since there the answer
  // comes from the space's setting and not from the person. Teacher 9999 does not exist and is
  // refused.
  const Cas cas[] = {
      {TGenrePublicationEssai::Espace_Eleve, 1, true},
      {TGenrePublicationEssai::Espace_Parent, 1, false},
      {TGenrePublicationEssai::Espace_Entreprise, 1, false},
      {TGenrePublicationEssai::Espace_Academie, 1, false},
      {TGenrePublicationEssai::Espace_Professeur, professeur("DUPONT", true), true},
      {TGenrePublicationEssai::Mobile_Professeur, professeur("DURAND", false), false},
      {TGenrePublicationEssai::Espace_Professeur, 9999, false},
      {TGenrePublicationEssai::Espace_Etablissement, personnel("LEROY", true), true},
      {TGenrePublicationEssai::Espace_Etablissement, personnel("MOREAU", false), false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(requetes.EnvoiEmailEtablissementAutorise(c.Espace, c.Utilisateur), c.Autorise)
        << static_cast<int>(c.Espace) << " " << c.Utilisateur;
  // Read from the object built before these rows existed, which shows that the empty answer given
  // earlier was not kept.
  const TypeAdressesEmailEtablissement adresses = requetes.AdressesEmailEtablissement();
  EXPECT_EQ(adresses.Webmaster, "webmaster@college.test");
  EXPECT_EQ(adresses.Secretariat, "secretariat@college.test");
}

// Where the rich clients connect, as the registered connection parameters give it.
class TClientRicheEspacesEssai : public TObjetInterfacable,
                                 public virtual IParametresConnexionClientRiche {
  CALVANE_INTERFACES(TObjetInterfacable, IParametresConnexionClientRiche)

 public:
  // Only the address and the port take part in the check. The designation is empty and the setters
  // drop their argument, so a value can be changed only through the two public fields.
  std::string GetDesignation() override { return {}; }
  void SetDesignation(const std::string&) override {}
  std::string GetAdresseExterne() override { return Adresse; }
  void SetAdresseExterne(const std::string&) override {}
  std::string GetPortExterne() override { return Port; }
  void SetPortExterne(const std::string&) override {}
  // Filled by the test before the object is registered. An empty string stands for a parameter
  // that is not configured.
  std::string Adresse;
  std::string Port;
};

// A teacher and a staff member may download the desktop client by the web authorisation of
// their profile (the staff member's of the current connection mode); the other users never.
TEST_F(RequetesEspacesBaseTest, TheDesktopClientFollowsTheTeachersOrTheStaffsProfile) {
  auto& comptes = FBase->Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("client");
  const uint32_t numeroCompte = comptes.Creer(compte);
  FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  auto& profilsProfesseurs = FBase->Table<TXiAutorisationProfesseur>();
  auto& professeurs = FBase->Table<TXiProfesseur>();
  auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
  // Creates a teacher whose web right is AClient and whose teaching-mode right is the opposite, so
  // that an answer taken from the wrong group fails for DUPONT and for DURAND alike.
  const auto professeur = [&](const char* ANom, bool AClient) {
    TypeAutorisationProfesseur profil = profilsProfesseurs.NouvelArticle();
    profil.Libelle = ANom;
    profil.AutInternet.AutoriserTelechargementClient = AClient;
    profil.AutModeEnseignant.AutoriserTelechargementClient = !AClient;
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroAuthentifiant = numeroCompte;
    ligne.NumeroAuthentifiantENT = numeroCompte;
    ligne.NumeroAuthentifiantDalvarin = numeroCompte;
    ligne.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    ligne.NumeroAutorisation = profilsProfesseurs.Creer(profil);
    return professeurs.Creer(ligne);
  };
  auto& profilsPersonnels = FBase->Table<TXiAutorisationPersonnel>();
  auto& personnels = FBase->Table<TXiPersonnel>();
  // Sets opposite rights for the two connection entries. With no other mode chosen by the test,
  // the MCP_Trv entry is the one that the expected answers follow.
  const auto personnel = [&](const char* ANom, bool AClient) {
    TypeAutorisationPersonnel profil = profilsPersonnels.NouvelArticle();
    profil.Libelle = ANom;
    profil.Autorisations[MCP_Trv].AutInfos.EstAutoriseATelechargerClient = AClient;
    profil.Autorisations[MCP_Calvane].AutInfos.EstAutoriseATelechargerClient = !AClient;
    TypePersonnel ligne = personnels.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroAuthentifiant = numeroCompte;
    ligne.NumeroAuthentifiantENT = numeroCompte;
    ligne.NumeroAutorisation = profilsPersonnels.Creer(profil);
    return personnels.Creer(ligne);
  };
  struct Cas {
    TGenrePublicationEssai Espace;
    uint32_t Utilisateur;
    bool Autorise;
  };
  // Created ahead of the table because two cases need the same teacher: his right must be the same
  // from the desktop space and from the mobile one.
  const uint32_t dupont = professeur("DUPONT", true);
  const Cas cas[] = {
      {TGenrePublicationEssai::Espace_Professeur, dupont, true},
      {TGenrePublicationEssai::Mobile_Professeur, dupont, true},
      {TGenrePublicationEssai::Espace_Professeur, professeur("DURAND", false), false},
      {TGenrePublicationEssai::Espace_Professeur, 9999, false},
      {TGenrePublicationEssai::Espace_Etablissement, personnel("LEROY", true), true},
      {TGenrePublicationEssai::Espace_Etablissement, personnel("MOREAU", false), false},
      {TGenrePublicationEssai::Espace_Eleve, 1, false},
      {TGenrePublicationEssai::Espace_Parent, 1, false},
  };
  TRequetesEspacesBase requetes(*FBase);
  // The message names the space and the user of the failing case, since the two booleans alone
  // would not tell which row of the table is wrong.
  for (const Cas& c : cas)
    EXPECT_EQ(requetes.TelechargementClientAutorise(c.Espace, c.Utilisateur), c.Autorise)
        << static_cast<int>(c.Espace) << " " << c.Utilisateur;
}

// The rich clients' server is known when both its address and its port are: those of the
// registered connection parameters, else those of the publication settings "Divers".
TEST_F(RequetesEspacesBaseTest, TheRichClientsServerIsKnownByItsAddressAndPort) {
  // One node serves all cases, so the values written under it outlive a round of the loop and have
  // to be cleared by the next.
  const uint32_t divers = Noeud(0, "Divers", 0, true);
  // Adresse and Port are those of the connection parameters, used only when Enregistre is set. The
  // other pair goes under "Divers", and Connu is the expected answer.
  struct Cas {
    bool Enregistre;
    std::string Adresse;
    std::string Port;
    std::string AdressePublication;
    std::string PortPublication;
    bool Connu;
  };
  // The first four cases show that the publication settings need both halves. The last two are the
  // delicate ones: once parameters are registered they decide alone, so a registered address
  // without a port gives false even though "Divers" holds a complete pair.
  const Cas cas[] = {
      {false, "", "", "", "", false},
      {false, "", "", "ecole.test", "", false},
      {false, "", "", "", "49300", false},
      {false, "", "", "ecole.test", "49300", true},
      {true, "client.ecole.test", "49301", "", "", true},
      {true, "client.ecole.test", "", "ecole.test", "49300", false},
      {true, "", "49301", "ecole.test", "49300", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Enregistre) + c.Adresse + ":" + c.Port + " " +
                 c.AdressePublication + ":" + c.PortPublication);
    // Replaces both settings in each round. Without the removal, the third case, which has only
    // the port 49300, would still find the address "ecole.test" left by the second and would come
    // out true instead of false.
    for (const auto& [nom, valeur] : {std::pair{"AdresseServeur", c.AdressePublication},
                                      std::pair{"PortTCP", c.PortPublication}}) {
      const uint32_t numero = Table().NumeroNoeud(divers, nom, 0);
      if (numero != 0) Table().Supprimer(numero);
      // An empty value is not written at all, so these cases test an absent setting rather than
      // one that is present and blank.
      if (!valeur.empty()) Variable(divers, nom, TPublication::KTypeChaine, valeur);
    }
    // Created in every round but registered only when the case asks for it; otherwise the object
    // is dropped at the end of the round and has no effect.
    TRef<TClientRicheEspacesEssai> client = Creer<TClientRicheEspacesEssai>();
    client->Adresse = c.Adresse;
    client->Port = c.Port;
    if (c.Enregistre)
      TSingletonDictionnaireExtensions::Ajouter<IParametresConnexionClientRiche>(client);
    TRequetesEspacesBase requetes(*FBase);
    EXPECT_EQ(requetes.ServeurClientRicheConnu(), c.Connu);
    // The dictionary is shared by the whole process, so the entry has to go before the next case
    // and the next test. The check above is an EXPECT, which does not leave the loop, so a wrong
    // answer still reaches this removal.
    if (c.Enregistre)
      TSingletonDictionnaireExtensions::SupprimerExtension(IParametresConnexionClientRiche::IID);
  }
}

TEST_F(RequetesEspacesBaseTest, TheLockedWeeksComeFromTheConfiguration) {
  TypeDomaine verrou;
  // A domain of weeks 5 to 8 goes through the configuration and must come back equal as a whole,
  // not merely non-empty.
  verrou.AjouterIntervalle(5, 8);
  ParametresDeBase<TParametresConfiguration>(*FBase).SetDomaineVerrouSemaines(verrou);
  TRequetesEspacesBase requetes(*FBase);
  EXPECT_EQ(requetes.DomaineVerrouSemaines(), verrou);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The exam sheet follows the flag of the class the pupil is in this year; a pupil holds an
// e-textbook by an opened licence of his own.
TEST(RequetesEspacesBaseBrevet, APupilsExamSheetIsPublishedWhenHisClassPublishesIt) {
  essai::TBaseXiMrvEssai ecole;
  const uint32_t publiee = ecole.NouvelleClasse("3A");
  const uint32_t nonPubliee = ecole.NouvelleClasse("3B");
  // The row is copied, changed and written back with Modifier; changing the copy alone would leave
  // the base as it was. Class 3A is not touched, so its true answer below rests on the flag that a
  // new class starts with.
  TypeClasse classe = ecole.Table<TXiClasse>().Donnees(nonPubliee);
  classe.PublierBrevet = false;
  ecole.Table<TXiClasse>().Modifier(nonPubliee, classe);
  const uint32_t lea = ecole.NouvelEleve("LEA");
  const uint32_t tom = ecole.NouvelEleve("TOM");
  // Stays out of any class, so there is no flag to follow and the exam sheet counts as
  // unpublished.
  const uint32_t sansClasse = ecole.NouvelEleve("SANS");
  ecole.Membre(lea, TypeGenreRessource::Classe, publiee);
  ecole.Membre(tom, TypeGenreRessource::Classe, nonPubliee);

  // A licence of a pupil, and one of a teacher of the same number as another pupil.
  uint32_t durand = 0;
  // Creates teachers until one receives the same row number as TOM. If TOM is number 2, at most
  // the Idents 400 and 401 are tried. The qualified call picks the base-class Creer over the
  // table's own, so these teachers need no account, profile or constraints.
  for (uint32_t ident = 400; ident < 400 + tom && durand < tom; ++ident) {
    TypeProfesseur professeur = ecole.Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ident;
    professeur.Nom = "DURAND" + std::to_string(ident);
    durand = ecole.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // The licence check below proves something only if the two numbers really coincide, so the test
  // stops if the loop did not reach TOM's number.
  ASSERT_EQ(durand, tom);
  TypeIManuel manuel;
  manuel.NumeroProfesseur = durand;
  manuel.Titre = "Maths";
  auto& licences = ecole.Table<TXiRelationIManuelProprietaire>();
  // One record is reused for the three licences, so each block must reset every field that
  // differs. The status is set once for the first two and changed for the third.
  TypeRelationIManuelProprietaire licence = licences.NouvelArticle();
  licence.NumeroIManuel = ecole.Table<TXiIManuel>().Creer(manuel);
  licence.GenreProprietaire = PIM_Eleve;
  licence.NumeroProprietaire = lea;
  licence.CleActivation = "CLE-LEA";
  licence.Statut = TXiRelationIManuelProprietaire::KStatutOuvert;
  licences.Creer(licence);
  // This open licence carries TOM's number but belongs to a teacher. TOM must still be found
  // without an e-textbook, which holds only if the owner's kind is compared along with the number.
  licence.GenreProprietaire = PIM_Professeur;
  licence.NumeroProprietaire = durand;
  licence.CleActivation = "CLE-DURAND";
  licences.Creer(licence);
  // A pupil's licence still in its first state opens nothing.
  licence.GenreProprietaire = PIM_Eleve;
  licence.NumeroProprietaire = sansClasse;
  licence.CleActivation = "CLE-SANS";
  licence.Statut = TXiRelationIManuelProprietaire::KStatutInitial;
  licences.Creer(licence);

  TRequetesEspacesBase requetes(*ecole.FBase);
  EXPECT_TRUE(requetes.ClassePublieBrevet(lea));
  EXPECT_FALSE(requetes.ClassePublieBrevet(tom));
  EXPECT_FALSE(requetes.ClassePublieBrevet(sansClasse));
  // Pupil 0 stands for no pupil and gets the same refusal as a pupil without a class.
  EXPECT_FALSE(requetes.ClassePublieBrevet(0));
  EXPECT_TRUE(requetes.EleveAvecIManuel(lea));
  EXPECT_FALSE(requetes.EleveAvecIManuel(tom));
  // A licence does exist for this pupil, so the false answer comes from its status and not from a
  // missing row.
  EXPECT_FALSE(requetes.EleveAvecIManuel(sansClasse));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A tutor's pupils are those of the internships he is tutor of, each once, existing ones only.
TEST(RequetesEspacesBaseStages, ATutorsPupilsAreThoseOfHisInternshipsAndHisCompanyNamesHim) {
  essai::TBaseXiMrvEssai ecole;
  const uint32_t lea = ecole.NouvelEleve("LEA");
  const uint32_t tom = ecole.NouvelEleve("TOM");
  const uint32_t zoe = ecole.NouvelEleve("ZOE");
  TypeEntreprise entreprise = ecole.Table<TXiEntreprise>().NouvelArticle();
  entreprise.RaisonSociale = "Garage Bernard";
  auto& maitres = ecole.Table<TXiMaitreDeStage>();
  TypeMaitreDeStage maitre = maitres.NouvelArticle();
  maitre.Nom = "BERNARD";
  // The company is created inside the assignment because the tutor stores the number that Creer
  // returns.
  maitre.NumeroEntreprise = ecole.Table<TXiEntreprise>().Creer(entreprise);
  maitre.NumeroAuthentifiant = maitre.NumeroAuthentifiantENT = ecole.FCompte;
  const uint32_t bernard = maitres.Creer(maitre);
  maitre.Nom = "SANS ENTREPRISE";
  maitre.NumeroEntreprise = 0;
  // A stored tutor whose company was lost: no service would write it.
  maitre.Ident = 77;
  // Goes through the base-class Creer with an Ident set by hand, which stores the tutor with
  // company 0. The record still holds the account numbers of the first tutor.
  const uint32_t autre = maitres.TCustomXi::Creer(&maitre);
  auto& stages = ecole.Table<TXiStage>();
  auto& tuteurs = ecole.Table<TXiRelationStageMaitreDeStage>();
  // Adds one internship for the pupil and links it to the tutor. The tutor is not in the
  // internship row but in a separate relation, which needs the internship's number and so is
  // created second.
  const auto stage = [&](uint32_t AEleve, uint32_t AMaitre) {
    TypeStage ligne = stages.NouvelArticle();
    ligne.NumeroEleve = AEleve;
    TypeRelationStageMaitreDeStage relation = tuteurs.NouvelArticle();
    relation.NumeroStage = stages.Creer(ligne);
    relation.NumeroMaitreDeStage = AMaitre;
    tuteurs.Creer(relation);
  };
  // TOM is entered twice and before LEA, though LEA was created first. The expected list {tom,
  // lea} therefore checks two things at once: a pupil appears once, and the order is that of the
  // internships, not of the pupils' numbers.
  stage(tom, bernard);
  stage(lea, bernard);
  stage(tom, bernard);
  stage(zoe, autre);

  TRequetesEspacesBase requetes(*ecole.FBase);
  EXPECT_EQ(requetes.ElevesDeMaitreDeStage(bernard), (std::vector<uint32_t>{tom, lea}));
  EXPECT_EQ(requetes.ElevesDeMaitreDeStage(autre), (std::vector<uint32_t>{zoe}));
  EXPECT_TRUE(requetes.ElevesDeMaitreDeStage(0).empty());
  EXPECT_EQ(requetes.RaisonSocialeDeMaitreDeStage(bernard), "Garage Bernard");
  // A tutor without a company gives an empty name, while his pupils are still found through the
  // internships.
  EXPECT_EQ(requetes.RaisonSocialeDeMaitreDeStage(autre), "");
}

// An inspector's subjects in the order of the subjects, each with its teachers.
TEST(RequetesEspacesBaseInspecteur, TheSubjectsOfAnInspectorWithTheirTeachers) {
  essai::TBaseXiMrvEssai ecole;
  TypeInspecteurPedagogique inspecteur;
  inspecteur.Nom = "ROUX";
  inspecteur.NumeroAuthentifiant = inspecteur.NumeroAuthentifiantENT = ecole.FCompte;
  const uint32_t roux = ecole.Table<TXiInspecteurPedagogique>().Creer(inspecteur);
  ecole.Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  // Creates a teacher that the table's own Creer can take, with account, profile and constraints,
  // and returns his number.
  const auto professeur = [&](const std::string& ANom) {
    auto& professeurs = ecole.Table<TXiProfesseur>();
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Nom = ANom;
    // Borrows the first profile already present in the base, as no right matters here. This relies
    // on the table having at least one row, because begin() of an empty table must not be
    // dereferenced.
    ligne.NumeroAutorisation = *ecole.Table<TXiAutorisationProfesseur>().begin();
    ligne.NumeroAuthentifiant = ligne.NumeroAuthentifiantENT = ligne.NumeroAuthentifiantDalvarin =
        ecole.FCompte;
    auto& contraintes = ecole.Table<TXiContraintesProfesseur>();
    ligne.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(ligne);
  };
  const uint32_t dupont = professeur("DUPONT");
  const uint32_t durand = professeur("DURAND");
  auto& disciplines = ecole.Table<TXiDiscipline>();
  // Created in the order Lettres, Histoire, Arts, which is neither alphabetical nor the order in
  // which the inspector's links are added below, so the expected result can only come from the
  // order of the subjects themselves.
  const uint32_t lettres = disciplines.Creer(TypeDiscipline{0, "L", 0, "Lettres"});
  const uint32_t histoire = disciplines.Creer(TypeDiscipline{0, "H", 0, "Histoire"});
  const uint32_t sansProfesseur = disciplines.Creer(TypeDiscipline{0, "A", 0, "Arts"});
  auto& suivies = ecole.Table<TXiRelationInspecteurDiscipline>();
  // Linked as Histoire, Arts, Lettres, yet the answer must read Lettres, Histoire, Arts.
  for (uint32_t discipline : {histoire, sansProfesseur, lettres})
    suivies.Creer(TypeRelationInspecteurDiscipline{0, roux, discipline});
  auto& enseignees = ecole.Table<TXiRelationProfesseurDiscipline>();
  enseignees.Creer(TypeRelationProfesseurDiscipline{0, durand, lettres, {}});
  enseignees.Creer(TypeRelationProfesseurDiscipline{0, dupont, lettres, {}});
  enseignees.Creer(TypeRelationProfesseurDiscipline{0, dupont, histoire, {}});

  TRequetesEspacesBase requetes(*ecole.FBase);
  const std::vector<TypeMatiereInspecteurEspace> matieres = requetes.MatieresDInspecteur(roux);
  // The checks below index the vector up to 2, so a wrong size has to stop the test first.
  ASSERT_EQ(matieres.size(), 3u);
  EXPECT_EQ(matieres[0].Discipline, lettres);
  // Only the number of teachers is checked for this subject, which leaves their order open. DURAND
  // was linked before DUPONT.
  EXPECT_EQ(matieres[0].Professeurs.size(), 2u);
  EXPECT_EQ(matieres[1], (TypeMatiereInspecteurEspace{histoire, {dupont}}));
  // A subject that nobody teaches is kept with an empty list; it does not vanish from the
  // inspector's subjects.
  EXPECT_EQ(matieres[2], (TypeMatiereInspecteurEspace{sansProfesseur, {}}));
  EXPECT_TRUE(requetes.MatieresDInspecteur(0).empty());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Rules that allow teacher 7 tabs 16 and 23, staff member 8 tab 60, and give pupil 9 the
// competence tab.
class TDroitsMiseEnPlaceEssai : public IDroitsMiseEnPlaceEspace {
 public:
  bool ProfesseurADroitOnglet(uint32_t AProfesseur, uint8_t AOnglet) override {
    return AProfesseur == 7 && (AOnglet == 16 || AOnglet == 23);
  }
  bool PersonnelADroitOnglet(uint32_t APersonnel, uint8_t AOnglet) override {
    return APersonnel == 8 && AOnglet == 60;
  }
  bool EleveAvecCompetences(uint32_t AEleve) override { return AEleve == 9; }
  // Returns the list that the test put in the public field, and only for teacher 7. Anyone else
  // gets an empty list, so a wrong number passed on by the caller shows up.
  std::vector<TypeSessionRencontreMiseEnPlace> SessionsRencontresProfesseur(
      uint32_t AProfesseur) override {
    return AProfesseur == 7 ? SessionsProfesseur : std::vector<TypeSessionRencontreMiseEnPlace>{};
  }
  std::vector<TypeSessionRencontreMiseEnPlace> SessionsRencontresEleve(uint32_t AEleve) override {
    return AEleve == 9 ? SessionsEleve : std::vector<TypeSessionRencontreMiseEnPlace>{};
  }
  // Filled by the test through a plain pointer after the rules were made, which is how the session
  // lists can be changed under an existing request object.
  std::vector<TypeSessionRencontreMiseEnPlace> SessionsProfesseur;
  std::vector<TypeSessionRencontreMiseEnPlace> SessionsEleve;
};

// Withdraws the rules whatever the test's outcome.
struct TRetraitDroitsEssai {
  // Registers an empty maker, which puts back the state in which no rules exist. It runs in a
  // destructor so that a failed ASSERT, which returns early from the test, cannot skip it.
  ~TRetraitDroitsEssai() { TRequetesEspacesBase::EnregistrerFabriqueDroits({}); }
};

TEST(RequetesEspacesBaseDroits, TabRightsAndCompetencesFollowTheRegisteredRules) {
  // Declared first and so destroyed last. The maker registered below captures local variables by
  // reference and must not stay registered once this test has ended.
  TRetraitDroitsEssai retrait;
  auto base = essai::BaseAvecLignesSpeciales();
  {
    // None registered: the cautious answers.
    TRequetesEspacesBase requetes(*base);
    // Teacher 7 with tab 16, staff member 8 with tab 60 and pupil 9 are the very cases that the
    // rules allow later, so the refusals here come from the absence of rules.
    EXPECT_FALSE(requetes.ProfesseurADroitOnglet(7, 16));
    EXPECT_FALSE(requetes.PersonnelADroitOnglet(8, 60));
    EXPECT_FALSE(requetes.EleveAvecCompetences(9));
    EXPECT_TRUE(requetes.SessionsRencontresProfesseur(7).empty());
  }
  int fabriques = 0;
  TBaseXi* baseDemandee = nullptr;
  TDroitsMiseEnPlaceEssai* regles = nullptr;
  // Counts its calls and notes which base it was given. It also keeps a plain pointer to the rules
  // while their ownership passes to the caller, so regles may be used only as long as the request
  // object keeps them.
  TRequetesEspacesBase::EnregistrerFabriqueDroits([&](TBaseXi& ABase) {
    ++fabriques;
    baseDemandee = &ABase;
    auto faites = std::make_unique<TDroitsMiseEnPlaceEssai>();
    regles = faites.get();
    return faites;
  });
  TRequetesEspacesBase requetes(*base);
  struct Cas {
    uint32_t Professeur;
    uint8_t Onglet;
    bool Droit;
  };
  // Covers an allowed teacher with two allowed tabs and one refused, then another teacher and
  // number 0 with a tab that only teacher 7 may open.
  for (const Cas& c : {Cas{7, 16, true}, Cas{7, 23, true}, Cas{7, 29, false}, Cas{6, 16, false},
                       Cas{0, 16, false}}) {
    SCOPED_TRACE(std::to_string(c.Professeur) + "/" + std::to_string(c.Onglet));
    EXPECT_EQ(requetes.ProfesseurADroitOnglet(c.Professeur, c.Onglet), c.Droit);
  }
  EXPECT_TRUE(requetes.PersonnelADroitOnglet(8, 60));
  // Tab 16 is allowed to a teacher but not to this staff member, so the two kinds of user must
  // reach different rules.
  EXPECT_FALSE(requetes.PersonnelADroitOnglet(8, 16));
  EXPECT_TRUE(requetes.EleveAvecCompetences(9));
  EXPECT_FALSE(requetes.EleveAvecCompetences(10));
  // The rules of one instance are made once, over its base.
  EXPECT_EQ(fabriques, 1);
  // Compares addresses: the maker must receive the very base that the request object was built
  // over. The nine calls made so far led to a single set of rules.
  EXPECT_EQ(baseDemandee, base.get());

  // The sessions the rules list are described by their rows; a session whose row is gone is
  // left out.
  auto& periodes = base->Table<TXiPeriodeCalendrier>();
  // The session needs a calendar period to point to. It is written by the base-class Creer with an
  // Ident chosen by hand, so its other fields stay as NouvelArticle left them.
  TypePeriodeCalendrier periode = periodes.NouvelArticle();
  periode.Ident = 900;
  const uint32_t annee = periodes.TCustomXi::Creer(&periode);
  auto& sessions = base->Table<TXiSessionRencontre>();
  TypeSessionRencontre ligne = sessions.NouvelArticle();
  ligne.Libelle = "Réunion";
  // The fraction .75 is exact in binary, so the strict equality below is sound. It also shows that
  // the part after the point is not cut off on the way.
  ligne.Jour = 46000.75;
  ligne.NumeroPeriodeCalendrier = annee;
  const uint32_t reunion = sessions.Creer(ligne);
  // Each entry holds a session number and two visibility flags, for wishes and then for planning.
  // The second number has no row, so two entries must give one session. The lists are set after
  // the rules were created, hence they are asked for again at each call.
  regles->SessionsProfesseur = {{reunion, true, false}, {reunion + 50, true, true}};
  regles->SessionsEleve = {{reunion, false, true}};
  const std::vector<TypeSessionRencontreEspace> duProfesseur =
      requetes.SessionsRencontresProfesseur(7);
  ASSERT_EQ(duProfesseur.size(), 1u);
  EXPECT_EQ(duProfesseur[0].Numero, reunion);
  EXPECT_EQ(duProfesseur[0].Libelle, "Réunion");
  EXPECT_EQ(duProfesseur[0].Jour, 46000.75);
  EXPECT_TRUE(duProfesseur[0].VisibleDesiderataIndispo);
  EXPECT_FALSE(duProfesseur[0].VisiblePlanning);
  const std::vector<TypeSessionRencontreEspace> deLEleve = requetes.SessionsRencontresEleve(9);
  // The same session reaches the pupil with the two flags the other way round: they belong to the
  // rule's entry for that person, not to the session's row.
  ASSERT_EQ(deLEleve.size(), 1u);
  EXPECT_FALSE(deLEleve[0].VisibleDesiderataIndispo);
  EXPECT_TRUE(deLEleve[0].VisiblePlanning);
  EXPECT_TRUE(requetes.SessionsRencontresEleve(10).empty());

  // A maker that cannot serve the base leaves the cautious answers.
  TRequetesEspacesBase::EnregistrerFabriqueDroits(
      [](TBaseXi&) -> std::unique_ptr<IDroitsMiseEnPlaceEspace> { return nullptr; });
  // A new object is built because the earlier one already holds the rules it was given; only an
  // object made after the change can show what the new maker leads to.
  TRequetesEspacesBase sansRegles(*base);
  EXPECT_FALSE(sansRegles.ProfesseurADroitOnglet(7, 16));
  EXPECT_FALSE(sansRegles.EleveAvecCompetences(9));
}

// A staff member enters the web space when the web entry of his profile allows entering.
TEST(RequetesEspacesBaseDroits, AStaffMemberEntersByTheWebEntryOfHisProfile) {
  auto base = essai::BaseAvecLignesSpeciales();
  auto& profils = base->Table<TXiAutorisationPersonnel>();
  TypeAutorisationPersonnel web = profils.NouvelArticle();
  web.Libelle = "Web";
  // The two profiles are mirror images, each allowing entry in one mode and refusing it in the
  // other. Had both entries been equal, reading the wrong one would go unnoticed.
  web.Autorisations[MCP_Trv].SaisieAutorisee = true;
  web.Autorisations[MCP_Calvane].SaisieAutorisee = false;
  const uint32_t profilWeb = profils.Creer(web);
  TypeAutorisationPersonnel bureau = profils.NouvelArticle();
  bureau.Libelle = "Bureau";
  bureau.Autorisations[MCP_Trv].SaisieAutorisee = false;
  bureau.Autorisations[MCP_Calvane].SaisieAutorisee = true;
  const uint32_t profilBureau = profils.Creer(bureau);
  auto& comptes = base->Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("vie.scolaire");
  const uint32_t numeroCompte = comptes.Creer(compte);
  auto& personnels = base->Table<TXiPersonnel>();
  TypePersonnel personnel = personnels.NouvelArticle();
  personnel.NumeroAuthentifiant = numeroCompte;
  personnel.NumeroAuthentifiantENT = numeroCompte;
  personnel.Nom = "LEROY";
  personnel.NumeroAutorisation = profilWeb;
  const uint32_t leroy = personnels.Creer(personnel);
  // The record is reused, so both staff members share the same account and differ only in name and
  // profile.
  personnel.Nom = "MOREAU";
  personnel.NumeroAutorisation = profilBureau;
  const uint32_t moreau = personnels.Creer(personnel);

  TRequetesEspacesBase requetes(*base);
  EXPECT_TRUE(requetes.PersonnelAccesInternet(leroy));
  // The "Bureau" profile does allow entry, but under MCP_Calvane, and that does not open the web
  // space.
  EXPECT_FALSE(requetes.PersonnelAccesInternet(moreau));
  EXPECT_FALSE(requetes.PersonnelAccesInternet(9999));
}

// Staff member LEROY follows class 6A (twice), group G1, a class part and a class that is
// gone; MOREAU only a class part. DUPONT, main teacher of 6A, is in its teaching team, DURAND in
// G1's by a course; MARTIN teaches nothing of theirs.
TEST(RequetesEspacesBasePersonnel, AStaffMembersClassesAndTheTeachersOfTheirTeams) {
  essai::TBaseXiMrvEssai ecole;
  // Writes a row through the base-class Creer instead of the table's own, so that incomplete rows
  // can be stored. ALigne is taken by value, so the address passed on is that of a private copy.
  // The caller must set an Ident.
  const auto brut = [](auto& ATable, auto ALigne) { return ATable.TCustomXi::Creer(&ALigne); };
  // Incremented before each use, so the first row gets 5001 and no two rows written here share an
  // Ident, even across tables.
  uint32_t ident = 5000;
  const uint32_t sixiemeA = ecole.NouvelleClasse("6A");
  TypeGroupe groupe = ecole.Table<TXiGroupe>().NouvelArticle();
  groupe.Ident = ++ident;
  groupe.NomCALVANE = "G1";
  const uint32_t g1 = brut(ecole.Table<TXiGroupe>(), groupe);
  TypePersonnel personnel = ecole.Table<TXiPersonnel>().NouvelArticle();
  personnel.Ident = ++ident;
  personnel.Nom = "LEROY";
  const uint32_t leroy = brut(ecole.Table<TXiPersonnel>(), personnel);
  personnel.Ident = ++ident;
  personnel.Nom = "MOREAU";
  const uint32_t moreau = brut(ecole.Table<TXiPersonnel>(), personnel);
  auto& professeurs = ecole.Table<TXiProfesseur>();
  const auto professeur = [&](const char* ANom) {
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Ident = ++ident;
    ligne.Nom = ANom;
    return brut(professeurs, ligne);
  };
  // Created in the order MARTIN, DURAND, DUPONT, the reverse of the alphabet, so that a team
  // sorted by name cannot be mistaken for one in creation order.
  const uint32_t martin = professeur("MARTIN");
  const uint32_t durand = professeur("DURAND");
  const uint32_t dupont = professeur("DUPONT");
  // DUPONT is tied to 6A only by being its main teacher, with no course at all, which must be
  // enough to put him in the team.
  brut(ecole.Table<TXiRelationClassePP>(), TypeRelationClassePP{++ident, sixiemeA, dupont});
  // DURAND and G1 never refer to each other directly. They are joined because both are linked to
  // this course, held in weeks 1 to 10.
  const uint32_t cours = ecole.NouveauCours(0, essai::SemainesBaseXiMrv(1, 10));
  ecole.Lien(cours, TypeGenreRessource::Professeur, durand);
  ecole.Lien(cours, TypeGenreRessource::Groupe, g1);
  auto& relations = ecole.Table<TXiRelationPersonnelRessource>();
  // LEROY's five rows must reduce to two: the class part 77 is neither a class nor a group, class
  // 9999 does not exist, and 6A comes twice.
  for (const auto& [numero, genre, ressource] :
       {std::tuple{leroy, TypeGenreRessource::Classe, sixiemeA},
        std::tuple{leroy, TypeGenreRessource::Groupe, g1},
        std::tuple{leroy, TypeGenreRessource::PartieDivision, 77u},
        std::tuple{leroy, TypeGenreRessource::Classe, 9999u},
        std::tuple{leroy, TypeGenreRessource::Classe, sixiemeA},
        std::tuple{moreau, TypeGenreRessource::PartieDivision, 77u}})
    brut(relations, TypeRelationPersonnelRessource{++ident, numero, genre, ressource});

  TRequetesEspacesBase requetes(*ecole.FBase);
  const std::vector<TypeClassePersonnelEspace> classes = requetes.ClassesDePersonnel(leroy);
  EXPECT_EQ(classes.size(), 2u);
  // The boolean tells a group (true) from a class (false). Each expected entry is searched for
  // rather than compared by position, which leaves the order of the answer open.
  for (const TypeClassePersonnelEspace& attendue :
       {TypeClassePersonnelEspace{false, sixiemeA}, TypeClassePersonnelEspace{true, g1}})
    EXPECT_NE(std::find(classes.begin(), classes.end(), attendue), classes.end());
  EXPECT_TRUE(requetes.ClassesDePersonnel(moreau).empty());
  EXPECT_TRUE(requetes.PersonnelAvecRessource(leroy));
  // A class part is enough to count as a followed resource, although it gives MOREAU no class and,
  // further down, no teacher.
  EXPECT_TRUE(requetes.PersonnelAvecRessource(moreau));
  // No row has received this number yet, so it stands for an unknown staff member.
  EXPECT_FALSE(requetes.PersonnelAvecRessource(ident + 1));
  // In the order of the real teachers: by name.
  const std::vector<TypeProfesseurPersonnelEspace> equipe = requetes.ProfesseursDePersonnel(leroy);
  // The team must hold two teachers and not three; on failure the message prints MARTIN's number,
  // to be compared with the team's members.
  ASSERT_EQ(equipe.size(), 2u) << martin;
  // Each teacher comes with only those followed classes through which he belongs to the team:
  // DUPONT with 6A, DURAND with the group.
  EXPECT_EQ(equipe[0], (TypeProfesseurPersonnelEspace{dupont, {{false, sixiemeA}}}));
  EXPECT_EQ(equipe[1], (TypeProfesseurPersonnelEspace{durand, {{true, g1}}}));
  EXPECT_TRUE(requetes.ProfesseursDePersonnel(moreau).empty());

  EXPECT_FALSE(requetes.AvecAnneesPrecedentes());
  // A single row is enough to turn the answer to true, and the object built before it was written
  // sees it.
  brut(ecole.Table<TXiAnneePrecedente>(), TypeAnneePrecedente{++ident, "2024-2025", 0, 0});
  EXPECT_TRUE(requetes.AvecAnneesPrecedentes());
}

}  // namespace
}  // namespace calvane
