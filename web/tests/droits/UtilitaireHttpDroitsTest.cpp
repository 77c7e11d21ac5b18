/*
 * Checks the access rules that TUtilitaireHttpDroits applies to web users: which tabs they may
 * open, when they may enter meeting unavailabilities, and which rooms and courses a teacher may
 * book or delete. The fixture puts profiles, teachers and one staff member in a fresh base, while
 * a stub answers from plain containers for meetings, pupils, item rights and the connection mode.
 * The tested object works on both, so a test can change the stub or add rows and see the effect on
 * the next call. GoogleTest builds a new fixture for each test, so no row or counter carries over.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

using R = TypeHttpRessource;
using enum TypeGenreOngletInternet;

// Answers the rights queries from public containers that the tests fill directly. Parent 20 and
// pupils 1 and 2 are plain numbers in these maps, with no row in the base behind them.
class TDonneesDroitsEssai : public IDonneesDroitsHttp {
 public:
  // A right is found when exactly this combination of kind, teacher, target kind and target number
  // was inserted. A right on a room group is therefore not found for a room of that group;
  // climbing to the group is left to the caller.
  bool PrecisionDroitExiste(TypeGenrePrecisionDroit AGenre, uint32_t AProfesseur,
                            TypeGenrePrecisionDroitSur ASur, uint32_t ANumeroSur) override {
    // Counted before the search, so lookups that find nothing count as well; the test on cyclic
    // room groups relies on this.
    ++Recherches;
    return Precisions.count({AGenre, AProfesseur, ASur, ANumeroSur}) != 0;
  }
  bool SessionRencontre(uint32_t ASession, TypeSessionRencontreDroits& ADonnees) override {
    auto trouve = Sessions.find(ASession);
    // For an unknown session ADonnees keeps its former content, so the result must be checked
    // before the data is read.
    if (trouve == Sessions.end()) return false;
    ADonnees = trouve->second;
    return true;
  }
  std::vector<uint32_t> SessionsRencontresProfesseur(uint32_t AProfesseur) override {
    // Indexing a map with an unknown number inserts an empty list and returns it, so a teacher
    // without meetings yields an empty vector rather than an error. The two methods below behave
    // the same way for pupils and parents.
    return RencontresProfesseurs[AProfesseur];
  }
  std::vector<uint32_t> SessionsRencontresEleve(uint32_t AEleve) override {
    return RencontresEleves[AEleve];
  }
  std::vector<uint32_t> ElevesDuResponsable(uint32_t AResponsable) override {
    return Eleves[AResponsable];
  }
  bool EstProfesseurPrincipal(uint32_t AProfesseur) override {
    return ProfesseursPrincipaux.count(AProfesseur) != 0;
  }
  int32_t ModeConnexionApplication() override { return Mode; }

  // The two enums are stored as int, so the ordering that std::tuple already has is enough for the
  // set.
  std::set<std::tuple<int, uint32_t, int, uint32_t>> Precisions;
  // Filled by position: whether the desiderata are published, the first and last day of their
  // entry, then whether the planning is published.
  std::map<uint32_t, TypeSessionRencontreDroits> Sessions;
  std::map<uint32_t, std::vector<uint32_t>> RencontresProfesseurs;
  std::map<uint32_t, std::vector<uint32_t>> RencontresEleves;
  std::map<uint32_t, std::vector<uint32_t>> Eleves;
  std::set<uint32_t> ProfesseursPrincipaux;
  // In mode 4 the main teacher's tabs are expected to follow the AutInternet block that the
  // fixture fills; the test on tabs switches to 1 to leave it.
  int32_t Mode = 4;
  int Recherches = 0;
};

// Teacher FProfesseur has a web profile with the meeting access and the booking of slots;
// teacher FSansDroit has an empty profile. Staff FPersonnel may see the rooms' timetables.
// Parent 20 has pupils 1 and 2; session 5 opens its desiderata from day 46000 to 46002.
class UtilitaireHttpDroitsTest : public ::testing::Test {
 protected:
  // The members below are already initialised when this body runs, so FDroits exists before any
  // row does. Inside the body the order matters: the account and the profiles come before the
  // people, because each person stores the numbers returned by Creer.
  UtilitaireHttpDroitsTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("droits");
    FCompte = comptes.Creer(compte);
    TableDeBase<TXiStatut>(*FBase).Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    TypeAutorisationProfesseur profil =
        TableDeBase<TXiAutorisationProfesseur>(*FBase).NouvelArticle();
    profil.Libelle = "Profil web";
    // Resets the web block, so the rights granted to FProfesseur are exactly those set in the
    // lines that follow.
    profil.AutInternet = {};
    profil.AutInternet.AutRencontres.AccesMesRencontres = true;
    profil.AutInternet.AutRencontres.SaisieIProfMesRencontres = true;
    profil.AutInternet.AutGestionSemaine.ReserverCreneau = true;
    profil.AutInternet.AutGestionSemaine.RechercherCreneauLibre = true;
    profil.AutInternet.AccesZAVSalle = true;
    profil.AutInternet.AutProfPrincipal.SaisieAppGenerale = true;
    const uint32_t numeroProfil = TableDeBase<TXiAutorisationProfesseur>(*FBase).Creer(profil);
    FProfesseur = Professeur("MARTIN", numeroProfil);
    TypeAutorisationProfesseur vide =
        TableDeBase<TXiAutorisationProfesseur>(*FBase).NouvelArticle();
    vide.Libelle = "Sans droit web";
    vide.AutInternet = {};
    FSansDroit = Professeur("DURAND", TableDeBase<TXiAutorisationProfesseur>(*FBase).Creer(vide));

    auto& profilsPersonnel = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    TypeAutorisationPersonnel profilPersonnel = profilsPersonnel.NouvelArticle();
    profilPersonnel.Libelle = "Vie scolaire web";
    profilPersonnel.Autorisations[MCP_Trv].AccesZAVSalles = true;
    // The menus right is set to opposite values in the two rubrics. The tabs test expects
    // Onglet_Menus to be refused, which would fail if the MCP_Calvane rubric were read instead of
    // MCP_Trv.
    profilPersonnel.Autorisations[MCP_Calvane].AutVieEtablissement.ConsulterMenus = true;
    profilPersonnel.Autorisations[MCP_Trv].AutVieEtablissement.ConsulterMenus = false;
    const uint32_t numeroProfilPersonnel = profilsPersonnel.Creer(profilPersonnel);
    TypePersonnel personnel = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
    personnel.Nom = "LEROY";
    personnel.NumeroAutorisation = numeroProfilPersonnel;
    personnel.NumeroAuthentifiant = FCompte;
    personnel.NumeroAuthentifiantENT = FCompte;
    FPersonnel = TableDeBase<TXiPersonnel>(*FBase).Creer(personnel);

    auto& sites = TableDeBase<TXiSite>(*FBase);
    sites.SetSitePrincipal(sites.Creer(TypeSite{0, OCS_Utilisateur, "Site", 0}));
    // Sessions 5 and 6 share the same days but have opposite publication flags, so a refusal for
    // session 6 comes from the flag and not from the date.
    FDonnees.Sessions[5] = {true, 46000.0, 46002.0, false};
    FDonnees.Sessions[6] = {false, 46000.0, 46002.0, true};
    FDonnees.Eleves[20] = {1, 2};
    // Session 5 is placed second in the list of the second pupil, and pupil 1 has no meeting.
    // Parent 20 is accepted only if the search goes past both the first pupil and the first
    // session.
    FDonnees.RencontresEleves[2] = {7, 5};
    FDonnees.RencontresProfesseurs[FProfesseur] = {5};
  }
  // Creates a teacher holding the given profile. FCompte must already be set, since all three
  // account numbers are copied from it; the people of this fixture share that single account.
  uint32_t Professeur(const char* ANom, uint32_t AProfil) {
    TypeProfesseur professeur = TableDeBase<TXiProfesseur>(*FBase).NouvelArticle();
    professeur.Nom = ANom;
    professeur.NumeroAutorisation = AProfil;
    professeur.NumeroAuthentifiant = FCompte;
    professeur.NumeroAuthentifiantENT = FCompte;
    professeur.NumeroAuthentifiantDalvarin = FCompte;
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(*FBase);
    // Each teacher gets a constraints row of his own, created before him so that its number can be
    // stored in his row.
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return TableDeBase<TXiProfesseur>(*FBase).Creer(professeur);
  }
  // Creates a room and returns its number. The tests pass 2 occurrences for a room that acts as a
  // group and keep the default of 1 for a plain one.
  uint32_t Salle(const char* ANom, int32_t AOccurences = 1) {
    TXiSalle& salles = TableDeBase<TXiSalle>(*FBase);
    TypeSalle salle = salles.NouvelArticle();
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    return salles.Creer(salle);
  }

  // Members are initialised in the order of their declaration. FBase must stay first and FDroits
  // last, because the initialisers in between and FDroits itself dereference what is declared
  // above them.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  TDonneesDroitsEssai FDonnees;
  uint32_t FCompte = 0;
  uint32_t FProfesseur = 0;
  uint32_t FSansDroit = 0;
  uint32_t FPersonnel = 0;
  TRef<TUtilitaireHttpDroits> FDroits = Creer<TUtilitaireHttpDroits>(*FBase, FXmlDonnee, FDonnees);
};

TEST_F(UtilitaireHttpDroitsTest, OngletsSelonLeGenreDUtilisateur) {
  struct Cas {
    uint32_t Utilisateur;
    R Genre;
    TypeGenreOngletInternet Onglet;
    bool Autorise;
  };
  // The same tab can give different answers by kind of user: Onglet_Rencontre_Planning is refused
  // to FProfesseur, whose profile lacks that right, yet open to parent 20.
  const Cas cas[] = {
      // Tabs without a rule pass everyone.
      {FSansDroit, R::HttpRessource_Enseignant, Onglet_Releve, true},
      {FSansDroit, R::HttpRessource_Enseignant, Onglet_EmploiDuTemps, true},
      {FPersonnel, R::HttpRessource_Personnel, Onglet_Releve, true},
      {20, R::HttpRessource_Responsable, Onglet_Releve, true},
      // Teachers by their web profile.
      {FProfesseur, R::HttpRessource_Enseignant, Onglet_Rencontre_Desiderata, true},
      {FSansDroit, R::HttpRessource_Enseignant, Onglet_Rencontre_Desiderata, false},
      {FProfesseur, R::HttpRessource_Enseignant, Onglet_Rencontre_Planning, false},
      {FProfesseur, R::HttpRessource_Enseignant, Onglet_CreneauxLibres, true},
      {FProfesseur, R::HttpRessource_Enseignant, Onglet_EmploiDuTempsSalle, true},
      {FSansDroit, R::HttpRessource_Enseignant, Onglet_EmploiDuTempsSalle, false},
      {FProfesseur, R::HttpRessource_Enseignant, Onglet_Saisie_AppreciationsGenerales, true},
      {FProfesseur, R::HttpRessource_Enseignant, Onglet_ConseilDeClasse, false},
      {FProfesseur, R::HttpRessource_Enseignant, Onglet_Accueil, false},
      // A parent passes the meeting tabs that name only teachers.
      {20, R::HttpRessource_Responsable, Onglet_Rencontre_Desiderata, true},
      {20, R::HttpRessource_Responsable, Onglet_Rencontre_Planning, true},
      {20, R::HttpRessource_Responsable, Onglet_Rencontre_Indisponibilites, true},
      // Staff by the web rubric of their profile, never the desktop one.
      {FPersonnel, R::HttpRessource_Personnel, Onglet_EmploiDuTempsSalle, true},
      {FPersonnel, R::HttpRessource_Personnel, Onglet_Menus, false},
      {FPersonnel, R::HttpRessource_Personnel, Onglet_CreneauxLibres, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FDroits->EstOngletAutorise(c.Utilisateur, c.Genre, c.Onglet), c.Autorise)
        << c.Utilisateur << " " << static_cast<int>(c.Onglet);
  // The main teacher's tab follows the connection mode's profile part.
  FDonnees.Mode = 1;
  // The table above expects true for this same teacher and tab in mode 4. In mode 1 the right set
  // in AutInternet no longer counts, so the answer turns to false.
  EXPECT_FALSE(
      FDroits->OngletAutoriseProfesseur(FProfesseur, Onglet_Saisie_AppreciationsGenerales));
  // Being a main teacher opens the class council tab in mode 1, although no right of the profile
  // was changed.
  FDonnees.ProfesseursPrincipaux.insert(FProfesseur);
  EXPECT_TRUE(FDroits->OngletAutoriseProfesseur(FProfesseur, Onglet_ConseilDeClasse));
}

TEST_F(UtilitaireHttpDroitsTest, IndisponibilitesDansLaFenetreEtPourUneSessionDeSesEleves) {
  struct Cas {
    uint32_t Utilisateur;
    R Genre;
    TDateTime Date;
    uint32_t Session;
    bool Autorise;
  };
  // Dates count in days, the fraction being the time of day. The last day is included up to its
  // end: 46002 plus 23.99/24 is about 46002.9996 and passes, while 46003.0 is refused. At the
  // other end 46000.0 passes and 45999.99 does not.
  const Cas cas[] = {
      {20, R::HttpRessource_Responsable, 46001.5, 5, true},
      {20, R::HttpRessource_Responsable, 46000.0, 5, true},
      {20, R::HttpRessource_Responsable, 46002.0 + 23.99 / 24, 5, true},
      {20, R::HttpRessource_Responsable, 45999.99, 5, false},
      {20, R::HttpRessource_Responsable, 46003.0, 5, false},
      // Session 6 does not publish its desiderata; session 9 does not exist.
      {20, R::HttpRessource_Responsable, 46001.0, 6, false},
      {20, R::HttpRessource_Responsable, 46001.0, 9, false},
      // Parent 21 has no pupil with a meeting in the session.
      {21, R::HttpRessource_Responsable, 46001.0, 5, false},
      {FProfesseur, R::HttpRessource_Enseignant, 46001.0, 5, true},
      {FProfesseur, R::HttpRessource_Enseignant, 46004.0, 5, false},
      {FSansDroit, R::HttpRessource_Enseignant, 46001.0, 5, false},
      {1, R::HttpRessource_Eleve, 46001.0, 5, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FDroits->PeutSaisirIndisponibilites(c.Utilisateur, c.Genre, c.Date, c.Session),
              c.Autorise)
        << c.Utilisateur << " " << c.Date << " " << c.Session;
  // The two publication flags are read independently of any date or user. Session 9 is unknown to
  // the stub and counts as unpublished instead of failing.
  EXPECT_TRUE(FDroits->EstPublicationDesiderata(5));
  EXPECT_FALSE(FDroits->EstPublicationPlanning(5));
  EXPECT_TRUE(FDroits->EstPublicationPlanning(6));
  EXPECT_FALSE(FDroits->EstPublicationPlanning(9));
  EXPECT_FALSE(FDroits->PeutSaisirDuree(20, R::HttpRessource_Responsable));
}

TEST_F(UtilitaireHttpDroitsTest, SalleReservableParLeDroitDeSonGroupe) {
  const uint32_t groupe = Salle("Sciences", 2);
  const uint32_t salle = Salle("S12");
  const uint32_t autre = Salle("S13");
  // The second field is the group and the third the room it contains. The right below is given on
  // the group alone, so S12 can be booked only by following this relation; S13 has none and stays
  // refused.
  TableDeBase<TXiRelationSalles>(*FBase).Creer({0, groupe, salle, 0});
  FDonnees.Precisions.insert({GPD_ReservationSalleHebdo, FProfesseur, GPDS_Salle, groupe});
  EXPECT_TRUE(FDroits->EstSalleReservable(salle, FProfesseur));
  EXPECT_TRUE(FDroits->EstSalleReservable(groupe, FProfesseur));
  EXPECT_FALSE(FDroits->EstSalleReservable(autre, FProfesseur));
  // The right belongs to one teacher: the same room through the same group gives nothing to
  // another.
  EXPECT_FALSE(FDroits->EstSalleReservable(salle, FSansDroit));
}

TEST_F(UtilitaireHttpDroitsTest, UnCycleDeGroupesDeSallesSArrete) {
  const uint32_t premier = Salle("A", 2);
  const uint32_t second = Salle("B", 2);
  const uint32_t salle = Salle("S");
  auto& relations = TableDeBase<TXiRelationSalles>(*FBase);
  // The relations lead from S to A, from A to B, and from B back to A. With no right inserted, no
  // room ends the climb early, so only remembering the rooms already visited can stop it.
  relations.Creer({0, premier, salle, 0});
  relations.Creer({0, second, premier, 0});
  relations.Creer({0, premier, second, 0});
  // The climb looks up S, A and B, then meets A again and ends: 3 lookups. A higher count would
  // mean that a room was examined twice.
  EXPECT_FALSE(FDroits->EstSalleReservable(salle, FProfesseur));
  // Each room of the chain is looked up once.
  EXPECT_EQ(FDonnees.Recherches, 3);
}

TEST_F(UtilitaireHttpDroitsTest, CoursSupprimableAvecLesDeuxDroitsSurCeCours) {
  // Both teachers receive the same right on course 40, so the different answers below come from
  // their profiles. FProfesseur is refused course 41, for which no such right was inserted:
  // neither condition suffices alone.
  FDonnees.Precisions.insert({GPD_SuppressionCours, FProfesseur, GPDS_Cours, 40});
  FDonnees.Precisions.insert({GPD_SuppressionCours, FSansDroit, GPDS_Cours, 40});
  EXPECT_TRUE(FDroits->EstCoursSupprimable(40, FProfesseur));
  EXPECT_FALSE(FDroits->EstCoursSupprimable(41, FProfesseur));
  EXPECT_FALSE(FDroits->EstCoursSupprimable(40, FSansDroit));
  // Nor moving, nor adding a teacher, nor changing rooms.
  EXPECT_FALSE(FDroits->EstModificationAnnulable(40, FProfesseur));
}

}  // namespace
}  // namespace calvane
