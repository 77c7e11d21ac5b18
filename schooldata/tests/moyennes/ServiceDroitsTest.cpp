/*
 * Checks which rights TService grants to a session without login, a user of the users base, a
 * staff member or a teacher, and how it walks services with a callback. The fixture keeps a users
 * base beside the school base, and its helpers build the TUtilisateurCourantService that the
 * static checks receive. Several checks take no row number and work on the current row of a table,
 * so the tests call Acceder first. Many then verify that the current row is back where it was,
 * since callers share that position.
 */
#include <gtest/gtest.h>

#include "foundation/utilisateurs/BaseXiUTI.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/droits/AutorisationPersonnel.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"

namespace calvane {
namespace {

TEST(DroitsUtilisateur, ElementsThatAreNoRightNeverReachTheRecord) {
  TypeEnsembleDroitsVieScolaire tous;
  tous.set();
  // With all elements set on entry, whatever is missing from the record afterwards was dropped by
  // the conversion itself.
  const DroitsUtilisateur droits = TDroitsClientVieScolaire::EnsembleVersDroits(tous);
  for (const size_t element :
       {0, 30, 32, 33, 116, 130, 135, 139, 192, 200, 219, 223, 228, 229, 234, 238, 255})
    EXPECT_FALSE(droits.Droit(element)) << element;
  for (const size_t element : {1, 29, 31, 34, 115, 117, 129, 140, 191, 220, 222, 235, 237})
    EXPECT_TRUE(droits.Droit(element)) << element;
  EXPECT_EQ(droits.Droits.count(), 183u);
  // Each number is spread in binary over elements of the set, so a full set reads as six bits on:
  // 32 + 16 + 8 + 4 + 2 + 1 = 63.
  EXPECT_EQ(droits.Nombre1, 63u);
  EXPECT_EQ(droits.Nombre2, 63u);
  // Back to a set: the rights and the two numbers, nothing else.
  DroitsUtilisateur lus;
  lus.Droits.set(8);
  // Element 135 is one of those refused above. It is forced into the record here to show that the
  // way back filters it too, and does not rely on the record being well formed.
  lus.Droits.set(135);
  lus.Nombre1 = 52;
  lus.Nombre2 = 1;
  const TypeEnsembleDroitsVieScolaire ensemble = TDroitsClientVieScolaire::DroitsVersEnsemble(lus);
  EXPECT_TRUE(ensemble.test(8));
  EXPECT_FALSE(ensemble.test(135));
  EXPECT_EQ(TDroitsClientVieScolaire::LireNombreDroits1(ensemble), 52u);
  EXPECT_EQ(TDroitsClientVieScolaire::LireNombreDroits2(ensemble), 1u);
  // Right 8 takes one element, 52 = 32 + 16 + 4 takes three and 1 takes one, which makes five. A
  // sixth would mean that 135 had passed or that a number had spilled into other elements.
  EXPECT_EQ(ensemble.count(), 1u + 3u + 1u);
}

// A users base with a data server, the groups "Consultation" (level 3) and "Saisie" (level 1),
// each holding elements 4, 8 and 145, the built-in group "Conseil de classe", and users
// assigned to them on the server.
class ServiceDroitsTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  ServiceDroitsTest() {
    TypeServeurDonnees serveur{};
    serveur.Ident = 1;
    // Naming TCustomXi selects that class's own Creer, which takes the address of a record, in
    // place of any Creer declared by the derived table.
    FServeur = FUtilisateurs->ServeursDonnees->TCustomXi::Creer(&serveur);
    FConsultation = Groupe("Consultation", GA_Consult, {4, 8, 145});
    FSaisie = Groupe("Saisie", GA_Modif, {4, 8, 145});
    FConseil = Groupe("Conseil de classe", GA_Consult, {62, 106, 140});
    FUtilisateurs->GroupesUtilisateurs->AjouterGroupeParDefaut(FConseil);
    FLecteur = Utilisateur(10, FConsultation);
    FSaisisseur = Utilisateur(11, FSaisie);
    FMembreConseil = Utilisateur(12, FConseil);
    // Group 0 makes Utilisateur skip the assignment, so this user exists in the base but has no
    // group on the server.
    FSansGroupe = Utilisateur(13, 0);
  }
  uint32_t Groupe(const char* ANom, TypeGenreAutorisation ANiveau,
                  std::initializer_list<size_t> AElements) {
    TypeGroupeUtilisateurs groupe{};
    // The ident follows the row count, so each group created gets a new one. This holds as long as
    // no test deletes a group before adding another.
    groupe.Ident = static_cast<uint32_t>(FUtilisateurs->GroupesUtilisateurs->NombreArticles() + 1);
    groupe.Nom = ANom;
    groupe.Autorisations = ANiveau;
    TypeEnsembleDroitsVieScolaire droits;
    for (const size_t element : AElements) droits.set(element);
    // Just the GCM_VIESCOLAIRE entry is filled; the group's other entries keep the value given by
    // the initialisation above.
    groupe.Droits[GCM_VIESCOLAIRE] = TDroitsClientVieScolaire::EnsembleDroitsEnTableau(droits);
    return FUtilisateurs->GroupesUtilisateurs->TCustomXi::Creer(&groupe);
  }
  uint32_t Utilisateur(uint32_t AIdent, uint32_t AGroupe) {
    TypeUtilisateur utilisateur{};
    utilisateur.Ident = 1000 + AIdent;
    utilisateur.Nom = "U" + std::to_string(AIdent);
    utilisateur.LoginUtilisateur.Creer(utilisateur.Nom);
    // Creer returns a row number, which is not the ident 1000 + AIdent. The assignment below and
    // NumeroUtilisateur in a session both use this row number.
    const uint32_t numero = FUtilisateurs->Utilisateurs->Creer(utilisateur);
    // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return without a value
    // and cannot be used in a function that returns one.
    EXPECT_NE(numero, 0u);
    if (AGroupe != 0) {
      // The assignment joins user and group for FServeur, the same server that DeLaBase puts in
      // the session. Its first value is built from the user's row number, so two users never share
      // it.
      TypeAffectationUtilisateur affectation{100 + numero, FServeur, AGroupe, numero, true};
      EXPECT_NE(FUtilisateurs->AffectationsUtilisateurs->TCustomXi::Creer(&affectation), 0u);
    }
    return numero;
  }
  // Builds a session of the users base. An empty login gets level 1 whatever the groups hold,
  // while a login whose number matches no user falls to level 3. The session receives a plain
  // pointer to a base the fixture owns, so it must not be used after the fixture is gone.
  TUtilisateurCourantService DeLaBase(const char* ALogin, uint32_t AUtilisateur) {
    TUtilisateurCourantService utilisateur;
    utilisateur.Login = ALogin;
    utilisateur.NumeroUtilisateur = AUtilisateur;
    utilisateur.BaseUtilisateurs = FUtilisateurs.get();
    utilisateur.ServeurDonnees = FServeur;
    return utilisateur;
  }
  // A teacher's session is the one without login plus a teacher number, so that number alone must
  // turn off the level 1 rights an empty login would bring. Each such session names FTitulaire as
  // administrator, which is why he can pass a check that the same session refuses to another
  // teacher.
  TUtilisateurCourantService Professeur(uint32_t AProfesseur) {
    TUtilisateurCourantService utilisateur = DeLaBase("", 0);
    utilisateur.NumeroProfesseurCourant = AProfesseur;
    utilisateur.NumeroProfesseurAdministrateur = FTitulaire;
    return utilisateur;
  }

  // A staff row of Ident AIdent with the profile AProfil.
  uint32_t Personnel(uint32_t AIdent, uint32_t AProfil) {
    TypePersonnel ligne = Table<TXiPersonnel>().NouvelArticle();
    // The ident is what a session carries to name a staff member, whereas the value returned at
    // the end is the row number. Tests must not swap the two.
    ligne.Ident = AIdent;
    ligne.Nom = "P" + std::to_string(AIdent);
    ligne.NumeroAutorisation = AProfil;
    return Table<TXiPersonnel>().TCustomXi::Creer(&ligne);
  }

  std::unique_ptr<TBaseXiUTI> FUtilisateurs = CreerBaseXi<TBaseXiUTI>();
  uint32_t FServeur = 0;
  uint32_t FConsultation = 0;
  uint32_t FSaisie = 0;
  uint32_t FConseil = 0;
  uint32_t FLecteur = 0;
  uint32_t FSaisisseur = 0;
  uint32_t FMembreConseil = 0;
  uint32_t FSansGroupe = 0;
};

TEST_F(ServiceDroitsTest, EachKindOfUserGetsTheRightsOfItsGroupOrLevel) {
  // The staff member deliberately logs in as the user of the entry group. That group grants right
  // 8, so the false expected for him proves that the staff number sets the group's rights aside.
  TUtilisateurCourantService personnel = DeLaBase("cpe", FSaisisseur);
  personnel.NumeroPersonnelCourant = 17;
  const struct {
    const char* Nom;
    TUtilisateurCourantService Utilisateur;
    bool Droit8;
    bool Droit106;
    bool Fiche;
    bool Punitions;
    // Expected for the session without login, the staff member and the teacher. The users named in
    // the users base do not get it, not even the one in the entry group, whose elements are 4, 8
    // and 145.
    bool Droits100A103;
  } cas[] = {
      {"no login: level 1", DeLaBase("", 0), true, true, true, true, true},
      {"a login of no user: level 3", DeLaBase("inconnu", 999), false, false, true, false, false},
      {"a user without a group here: level 3", DeLaBase("u13", FSansGroupe), false, false, true,
       false, false},
      {"a reading group loses 4 and 8", DeLaBase("u10", FLecteur), false, false, true, false,
       false},
      {"an entry group keeps 4 and 8", DeLaBase("u11", FSaisisseur), true, false, true, true,
       false},
      {"a staff member reads no group right", personnel, false, false, false, false, true},
      {"a teacher neither", Professeur(FCoA), false, false, false, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(TService::AutoriseDroit8(c.Utilisateur), c.Droit8);
    EXPECT_EQ(TService::AutoriseDroit106(c.Utilisateur), c.Droit106);
    EXPECT_EQ(TService::AutoriseListePunitions(c.Utilisateur), c.Punitions);
    EXPECT_EQ(TService::AutoriseDroits100A103(c.Utilisateur), c.Droits100A103);
    // The pupil's file is not asked for a teacher, so the false in the teacher's Fiche column is a
    // filler and states no rule.
    if (!c.Utilisateur.AvecProfesseurCourant())
      EXPECT_EQ(TService::AutoriseFicheEleve(c.Utilisateur, *FBase, FEleve3A), c.Fiche);
  }
  EXPECT_TRUE(TService::AutoriseDroit120(DeLaBase("", 0)));
  EXPECT_TRUE(TService::AutoriseProfesseurOuDroit146(Professeur(FCoA)));
  // He is no teacher, and the group behind his login holds 145 but not 146, so neither half of the
  // condition is met.
  EXPECT_FALSE(TService::AutoriseProfesseurOuDroit146(personnel));
}

TEST_F(ServiceDroitsTest, GroupsOfPupilsAreHandledOnlyWhereTheConfigurationSays) {
  const TUtilisateurCourantService niveau1 = DeLaBase("", 0);
  auto& configuration = ParametresDeBase<TParametresConfiguration>(*FBase);
  // Configuration and course are both needed. The setting is turned on before any course exists,
  // then turned off once one does, so that each refusal has a single cause.
  configuration.SetGestionGAEVDansCalvane(true);
  EXPECT_FALSE(TService::AutoriseGestionGAEV(niveau1, *FBase)) << "no course";
  NouveauCours(0, TypeDomaine::Plein());
  configuration.SetGestionGAEVDansCalvane(false);
  EXPECT_FALSE(TService::AutoriseGestionGAEV(niveau1, *FBase)) << "not configured";
  configuration.SetGestionGAEVDansCalvane(true);
  EXPECT_TRUE(TService::AutoriseGestionGAEV(niveau1, *FBase));
  EXPECT_FALSE(TService::AutoriseGestionGAEV(DeLaBase("u10", FLecteur), *FBase));
  // The second constructor argument is the staff number. The setting and the course are in place
  // by now, so the refusal comes from the kind of user.
  EXPECT_FALSE(TService::AutoriseGestionGAEV(TUtilisateurCourantService(0, 17), *FBase));
  EXPECT_TRUE(TService::AutoriseGestionNonGAEV(niveau1, *FBase));
  EXPECT_FALSE(TService::AutoriseGestionNonGAEV(DeLaBase("u10", FLecteur), *FBase));
  // The super user.
  EXPECT_FALSE(TService::EstSuperUtilisateurConnecte(DeLaBase("u10", FLecteur)));
  // The row is read, changed in one field and written back, which keeps the user's name and login
  // as they were.
  TypeUtilisateur super = FUtilisateurs->Utilisateurs->Donnees(FLecteur);
  super.GenreUtilisateur = GU_SuperUtilisateur;
  FUtilisateurs->Utilisateurs->TCustomXi::Modifier(FLecteur, &super);
  // This session has the same content as the one refused above. The answer changes because the
  // kind of user is read from the users base at each check and is not carried by the session.
  EXPECT_TRUE(TService::EstSuperUtilisateurConnecte(DeLaBase("u10", FLecteur)));
  // Being the super user and being authorised by the server are separate answers: the session just
  // recognised still fails here.
  EXPECT_FALSE(TService::ServeurAutoriseUtilisateurConnecte(DeLaBase("u10", FLecteur)));
}

TEST_F(ServiceDroitsTest, TheClassCouncilGroupReadsItsOwnBookletRights) {
  EXPECT_TRUE(TService::UtilisateurDansGroupeConseilDeClasse(DeLaBase("u12", FMembreConseil)));
  EXPECT_FALSE(TService::UtilisateurDansGroupeConseilDeClasse(DeLaBase("u10", FLecteur)));
  // The member's row number is not enough. With an empty login the session counts as one without a
  // user, and the group behind the number is not looked at.
  EXPECT_FALSE(TService::UtilisateurDansGroupeConseilDeClasse(DeLaBase("", FMembreConseil)));
  // Its level masks 62 and 106 away.
  EXPECT_FALSE(TService::AutoriseLivretScolaire(DeLaBase("u12", FMembreConseil)));
  EXPECT_TRUE(TService::AutoriseLivretScolaire(DeLaBase("", 0)));
  EXPECT_TRUE(TService::AutoriseLivretScolaire(Professeur(FCoA)));
}

TEST_F(ServiceDroitsTest, TheAdministratorTeacherReadsTheGroupsRightNotHisProfile) {
  // Level 1 holds right 18; neither teacher is a principal teacher.
  EXPECT_TRUE(TService::AutoriseAppGeneraleEleve(Professeur(FTitulaire), *FBase, FEleve3A));
  // This session differs from the previous one in the teacher number alone. FCoA is not the
  // administrator it names, so the level 1 right does not apply to him.
  EXPECT_FALSE(TService::AutoriseAppGeneraleEleve(Professeur(FCoA), *FBase, FEleve3A));
  TUtilisateurCourantService lecteur = DeLaBase("u10", FLecteur);
  // The reader's group holds 4, 8 and 145, so right 18 is missing whatever its level masks, for
  // the pupil and for the class alike.
  EXPECT_FALSE(TService::AutoriseAppGeneraleEleve(lecteur, *FBase, FEleve3A));
  EXPECT_FALSE(TService::AutoriseAppGeneraleClasse(lecteur, *FBase, F3A));
}

TEST_F(ServiceDroitsTest, TheOtherTeachersAppraisalsOfAService) {
  auto& services = Table<TXiService>();
  // The current service is B while the checks below ask about A. If a check moved to A and did not
  // come back, the comparison further down would show it.
  services.Courant().Acceder(FServiceB);
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  EXPECT_TRUE(
      TService::AutoriseAppAutresProfsService(DeLaBase("u12", FMembreConseil), *FBase, FServiceA));
  EXPECT_FALSE(TService::AutoriseAppAutresProfsService(DeLaBase("", 0), *FBase, FServiceA));
  // FCoA teaches service A and FAutre does not, which is what separates this answer from the next
  // one.
  EXPECT_TRUE(TService::AutoriseAppAutresProfsService(Professeur(FCoA), *FBase, FServiceA));
  EXPECT_FALSE(TService::AutoriseAppAutresProfsService(Professeur(FAutre), *FBase, FServiceA));
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceB);
  // These two variants take no pupil and use the one made current at the start of the test. They
  // give FTitulaire and FCoA the same answers as the version that is handed FEleve3A.
  EXPECT_TRUE(TService::AutoriseAppGeneraleEleveCourant(Professeur(FTitulaire), *FBase));
  EXPECT_FALSE(TService::AutoriseAppGeneraleEleveCourantBis(Professeur(FCoA), *FBase));
}

TEST_F(ServiceDroitsTest, TheOtherTeachersAppraisalsOfAClassLeaveEveryRowInPlace) {
  auto& services = Table<TXiService>();
  auto& classes = Table<TXiClasse>();
  services.Courant().Acceder(FServiceT);
  classes.Courant().Acceder(F3B);
  // Class 0 must be refused without disturbing the current class, so the early way out is held to
  // the same rule as the full check.
  EXPECT_FALSE(TService::AutoriseAppAutresProfsClasse(Professeur(FTitulaire), *FBase, 0));
  EXPECT_EQ(classes.Courant().NumeroArticleCourant(), F3B);
  TUtilisateurCourantService titulaire = Professeur(FTitulaire);
  titulaire.NumeroProfesseurAdministrateur = 1;
  EXPECT_TRUE(TService::AutoriseAppAutresProfsClasse(titulaire, *FBase, F3A));
  EXPECT_FALSE(TService::AutoriseAppAutresProfsClasse(Professeur(FAutre), *FBase, F3A));
  EXPECT_EQ(classes.Courant().NumeroArticleCourant(), F3B);
  // A sub-subject service whose subject does not take appraisals per sub-service.
  services.Courant().Acceder(FServiceA);
  EXPECT_FALSE(TService::AutoriseAppAutresProfsClasse(DeLaBase("", 0), *FBase, F3A));
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceA);
  TypeService t = services.Donnees(FServiceT);
  // The flag is changed on T, yet the answer changes while A is current. The check climbs from the
  // sub-subject service to the subject's service to read it, then has to return to A.
  t.AppreciationParSousService = true;
  services.Modifier(FServiceT, t);
  EXPECT_TRUE(TService::AutoriseAppAutresProfsClasse(DeLaBase("", 0), *FBase, F3A));
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceA);
}

TEST_F(ServiceDroitsTest, AServicesSubjectTeachersAndKind) {
  // A sub-subject service gives its own label and not that of the subject above it; service 0
  // gives an empty text instead of failing.
  EXPECT_EQ(TService::StrLibelleMatiere(*FBase, FServiceA), "Algebre");
  EXPECT_EQ(TService::StrLibelleMatiere(*FBase, FServiceT), "Maths");
  EXPECT_EQ(TService::StrLibelleMatiere(*FBase, 0), "");
  auto& services = Table<TXiService>();
  services.Courant().Acceder(FServiceT);
  EXPECT_TRUE(TService::EstEnseigneParProfesseur(*FBase, FCoB));
  EXPECT_FALSE(TService::EstEnseigneParProfesseur(*FBase, FAutre));
  EXPECT_TRUE(TService::EstLigneMatiere(*FBase));
  // An optional service attached to another is not optional.
  const uint32_t option = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
  TypeService ligne = services.Donnees(option);
  ligne.Facultatif = true;
  services.Modifier(option, ligne);
  services.Courant().Acceder(option);
  EXPECT_TRUE(TService::EstServiceFacultatif(*FBase));
  // The attachment is stored as the other service's ident, not as its row number. The same copy
  // still has Facultatif set, so the attachment is the sole reason for the new answer.
  ligne.IdentServiceRattachement = services.Donnees(FServiceT).Ident;
  services.Modifier(option, ligne);
  EXPECT_FALSE(TService::EstServiceFacultatif(*FBase));
  services.Courant().Acceder(FServiceT);
  EXPECT_EQ(TService::NombreServicesRattaches(*FBase), 1);
  // FAutre was refused for this service at the start of the test. He now counts because the
  // optional service attached to it is his, so attaching a service widens who teaches the main
  // one.
  EXPECT_TRUE(TService::EstEnseigneParProfesseur(*FBase, FAutre));
  services.Courant().Acceder(FServiceA);
  // Unlike the checks that restore the position, this call is meant to move it: from sub-subject
  // service A it leaves the subject's service T current. A caller that still needs A must note it
  // beforehand.
  EXPECT_TRUE(TService::AccederServiceDeMatiere(*FBase));
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceT);
}

TEST_F(ServiceDroitsTest, TheTeachersOfAServiceByNameAndItsSubjectsFlags) {
  auto& services = Table<TXiService>();
  services.Courant().Acceder(FServiceGroupe);
  const auto& visu = Requetes<TRequetesVisuProfesseur>();
  const std::string titulaire = visu.Nom(FTitulaire, 0), coA = visu.Nom(FCoA, 0),
                    coB = visu.Nom(FCoB, 0);
  // The expected lists below are built from these names, so one is first compared with plain text.
  // The assertion is fatal because the comparisons would prove little with wrong or empty names.
  ASSERT_EQ(titulaire, "Titulaire");
  // The third argument decides whether FTitulaire joins the co-teachers of T. With false, the list
  // stops after the co-teachers.
  EXPECT_EQ(TService::StrProfesseursDuService(*FBase, FServiceT, true, 0),
            coA + ", " + coB + ", " + titulaire);
  EXPECT_EQ(TService::StrProfesseursDuService(*FBase, FServiceT, false, 0), coA + ", " + coB);
  EXPECT_EQ(TService::StrProfesseursDuService(*FBase, FServiceB, false, 0), coB)
      << "a sub-subject service names its own teacher";
  EXPECT_EQ(TService::StrProfesseursDuService(*FBase, 0, true, 0), "");
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceGroupe);

  // The flag is put on Maths, and service A, labelled Algebre, must report it as well: a
  // sub-subject service answers with the flags of its subject. The group service and service 0
  // report none.
  TypeMatiere maths = Table<TXiMatiere>().Donnees(FMaths);
  maths.EstLVE = true;
  Table<TXiMatiere>().Modifier(FMaths, maths);
  const struct {
    uint32_t Service;
    int32_t Flags;
  } cas[] = {{FServiceT, TService::kFlagMatiereLVE},
             {FServiceA, TService::kFlagMatiereLVE},
             {FServiceGroupe, 0},
             {0, 0}};
  for (const auto& un : cas) {
    services.Courant().Acceder(un.Service);
    EXPECT_EQ(TService::FlagsMatiere(*FBase), un.Flags) << un.Service;
  }
}

TEST_F(ServiceDroitsTest, AStaffMemberSendsSmsAndEditsHisFileByHisProfile) {
  TypeAutorisationPersonnel profil{};
  profil.Ident = 505;
  profil.Libelle = "Vie scolaire";
  profil.Autorisations[0].AutAbsence.AutoriserEnvoi_SMS = true;  // the desktop's, not read
  const uint32_t sansSMS = Table<TXiAutorisationPersonnel>().TCustomXi::Creer(&profil);
  profil.Ident = 506;
  profil.Libelle = "CPE";
  // The record is reused, so the second profile still has the SMS right at index 0 as well. The
  // two profiles therefore differ by index 1, and that index alone explains the different answers
  // for the two staff members.
  profil.Autorisations[1].AutAbsence.AutoriserEnvoi_SMS = true;
  profil.Autorisations[1].AutInfos.ModifierFichePersonnel = true;
  const uint32_t avecSMS = Table<TXiAutorisationPersonnel>().TCustomXi::Creer(&profil);
  const uint32_t cpe = Personnel(601, avecSMS);
  const uint32_t surveillant = Personnel(602, sansSMS);
  EXPECT_TRUE(TAutorisationPersonnel::LaPersonneEstAutoriseeAEnvoyerSMS(*FBase, cpe));
  EXPECT_FALSE(TAutorisationPersonnel::LaPersonneEstAutoriseeAEnvoyerSMS(*FBase, surveillant));
  // A row number that no staff member has gives a refusal and not an error.
  EXPECT_FALSE(TAutorisationPersonnel::LaPersonneEstAutoriseeAEnvoyerSMS(*FBase, 9999));
  // The session holds ident 601, and PersonnelCourant turns it into the row number that Personnel
  // returned. The checks that compare a staff member with a given row depend on this translation.
  const TUtilisateurCourantService deCpe(0, 601);
  EXPECT_EQ(TService::PersonnelCourant(deCpe, *FBase), cpe);
  EXPECT_TRUE(TService::AutoriseEnvoiSMS(deCpe, *FBase));
  EXPECT_FALSE(TService::AutoriseEnvoiSMS(TUtilisateurCourantService(0, 602), *FBase));
  EXPECT_FALSE(TService::AutoriseEnvoiSMS(Professeur(FCoA), *FBase));
  EXPECT_TRUE(TService::AutoriseEnvoiSMS(DeLaBase("", 0), *FBase)) << "level 1 holds 34";
  EXPECT_TRUE(TService::AutoriseFichePersonnel(deCpe, *FBase, cpe));
  EXPECT_FALSE(TService::AutoriseFichePersonnel(deCpe, *FBase, surveillant)) << "not his own";
  // The session without login passes the SMS check above through its level, but has no staff
  // member of its own and is refused here.
  EXPECT_FALSE(TService::AutoriseFichePersonnel(DeLaBase("", 0), *FBase, cpe));
}

TEST_F(ServiceDroitsTest, AStaffMemberSeesThePhotosHisWebProfileOrTheClassCouncilAllows) {
  // Staff member 611's profile opens the photo board in its web rubric, 612's in the desktop's.
  for (const auto& [ident, rubrique] : {std::pair{611u, 1}, std::pair{612u, 0}}) {
    TypeAutorisationPersonnel profil{};
    profil.Ident = ident;
    profil.Autorisations[rubrique].AutEleve.ConsulterTrombinoscope = true;
    Personnel(ident, Table<TXiAutorisationPersonnel>().TCustomXi::Creer(&profil));
  }
  // Staff member 612 is refused through his own profile, so the photos granted to this session can
  // come from nothing but his login's place in the class council's group.
  TUtilisateurCourantService duConseil = DeLaBase("u12", FMembreConseil);
  duConseil.NumeroPersonnelCourant = 612;
  const struct {
    const char* Nom;
    TUtilisateurCourantService Utilisateur;
    bool Photos;
  } cas[] = {
      {"the web rubric allows the photo board", TUtilisateurCourantService(0, 611), true},
      {"only the desktop rubric allows it", TUtilisateurCourantService(0, 612), false},
      {"the same member in the class council's group", duConseil, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(TService::AutorisePhotosEleves(c.Utilisateur, *FBase), c.Photos);
    // A staff member is not held to a teaching team.
    EXPECT_EQ(TService::AutorisePhotosDeLEleve(c.Utilisateur, *FBase, NouvelEleve(c.Nom)),
              c.Photos);
  }
}

TEST_F(ServiceDroitsTest, ATeachersServicesBringTheirSubjectAndItsSubServices) {
  auto& professeurs = Table<TXiProfesseur>();
  professeurs.Courant().Acceder(FCoA);
  std::vector<uint32_t> vus;
  EXPECT_FALSE(TService::ServicesDuProfesseur(
      *FBase,
      [&](TBaseXi&, void*) {
        vus.push_back(Table<TXiService>().Courant().NumeroArticleCourant());
        // The callback moves the current teacher on purpose. The walk must still finish FCoA's
        // services, and put him back at the end.
        professeurs.Courant().Acceder(FAutre);
        // Returning false lets the walk go on, as the three services gathered show; the walk then
        // returns false itself.
        return false;
      },
      nullptr));
  // FCoA co-teaches T and teaches A. B belongs to FCoB and is reached through T, as one of its
  // sub-services.
  EXPECT_EQ(vus, (std::vector<uint32_t>{FServiceT, FServiceA, FServiceB}));
  EXPECT_EQ(professeurs.Courant().NumeroArticleCourant(), FCoA);
  TypeService t = Table<TXiService>().Donnees(FServiceT);
  // Once T is hidden from the report, B is no longer brought in. A stays because FCoA teaches it
  // himself, and T because he still co-teaches it.
  t.VisibleDansReleve = false;
  Table<TXiService>().Modifier(FServiceT, t);
  vus.clear();
  TService::ServicesDuProfesseur(
      *FBase,
      [&](TBaseXi&, void*) {
        vus.push_back(Table<TXiService>().Courant().NumeroArticleCourant());
        return false;
      },
      nullptr);
  EXPECT_EQ(vus, (std::vector<uint32_t>{FServiceT, FServiceA}));
}

TEST_F(ServiceDroitsTest, ASubjectsSubServicesActiveInAPeriodSeeItsSelection) {
  // A is active in period T(0) and B is not, while the context is set on T(1). The walk must
  // therefore follow the period it is handed and not the one selected.
  Reglages(FServiceA, T(0), true);
  Reglages(FServiceB, T(0), false);
  Contexte(NotationParDefaut, T(1));
  TypePeriodeNotationCalcul terme1;
  Table<TXiPeriodeNotation>().RemplirPeriodeNotationCalcul(NotationParDefaut, T(0), 0, 0, terme1);
  auto& services = Table<TXiService>();
  services.Courant().Acceder(FServiceT);
  std::vector<uint32_t> vus;
  TService::MettrePeriodeNotationService(
      *FBase,
      [&](TBaseXi&, void*) {
        // TContexteNotation is a shared instance, and the walk switches its period before calling
        // back. Code run from the callback sees T(0); the T(1) selected earlier has to be back
        // once the walk returns.
        EXPECT_EQ(TContexteNotation::Instance().PeriodeNotationCalcul.NumeroPeriodeNotation, T(0));
        vus.push_back(services.Courant().NumeroArticleCourant());
        return false;
      },
      nullptr, terme1);
  // T is the starting point and is not passed to the callback itself, and B is left out as
  // inactive, which leaves A.
  EXPECT_EQ(vus, std::vector<uint32_t>{FServiceA});
  EXPECT_EQ(TContexteNotation::Instance().PeriodeNotationCalcul.NumeroPeriodeNotation, T(1));
  EXPECT_EQ(services.Courant().NumeroArticleCourant(), FServiceT);
}

TEST_F(ServiceDroitsTest, WalksGatherSubjectLinesAndTeachers) {
  TypeEnsembleCardinal professeurs;
  // The walk moves through the services of the class, and the callback adds to the structure
  // passed by pointer. That structure must be of the type the callback expects, since a set serves
  // here and a TDonneesLignesMatiere further down.
  PourChaqueServiceDeClasse(*FBase, F3A, TService::AjouterProfesseurDuService, &professeurs, true);
  // FCoA and FCoB each teach T and one of its sub-services, yet appear once.
  EXPECT_EQ(professeurs.Items(), (std::vector<uint32_t>{FTitulaire, FCoA, FCoB, FAutre}));
  TDonneesLignesMatiere lignes;
  PourChaqueServiceDeClasse(*FBase, F3A, TService::AjouterServiceLigneMatiere, &lignes, true);
  // Sub-services A and B make no line of their own; T covers them. FPart3A is the class's share of
  // the group service.
  EXPECT_EQ(lignes.Services.Items(), (std::vector<uint32_t>{FServiceT, FPart3A}));
  TDonneesLignesMatiere deCoB;
  // Setting a teacher narrows the gathering to his lines. FCoB also teaches B, but B is a
  // sub-service, so T is the single result.
  deCoB.Professeur = FCoB;
  PourChaqueServiceDeClasse(*FBase, F3A, TService::AjouterServiceLigneMatiere, &deCoB, true);
  EXPECT_EQ(deCoB.Services.Items(), std::vector<uint32_t>{FServiceT});
}

TEST_F(ServiceDroitsTest, ServiceTeachersGenresAndAttachments) {
  auto& services = Table<TXiService>();
  services.Courant().Acceder(FServiceT);
  // T has two co-teachers, FCoA and FCoB, and this call returns just one of them; a service
  // without co-teacher gives 0.
  EXPECT_EQ(TService::ProfesseurCoEnseignant(*FBase), FCoA);
  TypeEnsembleCardinal professeurs;
  // A number that belongs to no teacher of the service is planted in the set. Its absence
  // afterwards shows that true as the last argument empties the set before filling it.
  professeurs.Add(999);
  TService::ProfesseursDuService(*FBase, professeurs, false, true);
  EXPECT_EQ(professeurs.Items(), (std::vector<uint32_t>{FCoA, FCoB}));
  TService::ProfesseursDuService(*FBase, professeurs, true, false);
  EXPECT_TRUE(professeurs.Contains(FTitulaire));
  services.Courant().Acceder(FServiceA);
  // FCoA is the service's own teacher here, not a co-teacher, and is kept even though the third
  // argument is false.
  TService::ProfesseursDuService(*FBase, professeurs, false, true);
  EXPECT_EQ(professeurs.Items(), std::vector<uint32_t>{FCoA});
  EXPECT_EQ(TService::ProfesseurCoEnseignant(*FBase), 0u);
  services.Courant().Acceder(FServiceGroupe);
  EXPECT_EQ(TService::GenresNotationDesServices(*FBase), 0);
  services.Courant().Acceder(FServiceT);
  // The result is a mask with one bit per genre, so 0 for the group service means no genre at all,
  // and not the genre numbered 0.
  EXPECT_EQ(TService::GenresNotationDesServices(*FBase), 1 << Trimestrielle);
  uint32_t ident = 0;
  EXPECT_FALSE(TService::IdentServiceDeMatiere(*FBase, ident));
  TypeService part = services.Donnees(FPart3B);
  // The share of 3B is attached to T, not the group service itself. The group service must then
  // find T's ident by way of its share.
  part.IdentServiceRattachement = services.Donnees(FServiceT).Ident;
  services.Modifier(FPart3B, part);
  services.Courant().Acceder(FServiceGroupe);
  EXPECT_TRUE(TService::IdentServiceDeMatiere(*FBase, ident));
  EXPECT_EQ(ident, services.Donnees(FServiceT).Ident);
  // A term's context keeps the services of its genre's classes; 3B's share stands for the
  // group service.
  Contexte(NotationParDefaut, T(3), Semestrielle);
  EXPECT_TRUE(TService::ServiceCompatibleGenrePeriode(*FBase));
  services.Courant().Acceder(FServiceT);
  EXPECT_TRUE(TService::ServiceCompatibleGenrePeriode(*FBase)) << "through the share attached";
  // A is a sub-service of T, but the attachment that lets T through does not extend to it.
  services.Courant().Acceder(FServiceA);
  EXPECT_FALSE(TService::ServiceCompatibleGenrePeriode(*FBase));
  // The same service A passes once the context runs between dates, so the genre of its class is no
  // longer held against it.
  Contexte(EntreDates, 0);
  EXPECT_TRUE(TService::ServiceCompatibleGenrePeriode(*FBase));
}

TEST_F(ServiceDroitsTest, TeacherProfilesAndThePhotoAndAppraisalRights) {
  auto& profils = Table<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Principal";
  profil.AutModeEnseignant.AccesPhotoEleve = true;
  profil.AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve = true;
  profil.AutModeEnseignant.AutTRV.AccesLoginEleve = true;
  profil.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true;
  // The two sections are set to opposite values so that the last argument of
  // AppreciationVisiblePourProfesseur can be seen to choose between them: true reads AutInternet,
  // which hides, and false reads AutModeEnseignant, which does not.
  profil.AutInternet.MasquerAppreciation = true;
  profil.AutModeEnseignant.MasquerAppreciation = false;
  profil.AutInternet.ModifierFicheProf = true;
  const uint32_t numero = profils.Creer(profil);
  TypeProfesseur professeur = Table<TXiProfesseur>().Donnees(FAutre);
  professeur.NumeroAutorisation = numero;
  Table<TXiProfesseur>().TCustomXi::Modifier(FAutre, &professeur);
  // The calls below name FAutre, 0 or 9999 while FCoA is current, and the position is compared
  // after the last of them.
  Table<TXiProfesseur>().Courant().Acceder(FCoA);
  EXPECT_TRUE(TService::ProfesseurAccedePhotosEleves(*FBase, FAutre));
  EXPECT_TRUE(TService::ProfesseurPeutModifierPhotoEleve(*FBase, FAutre));
  EXPECT_TRUE(TService::ProfesseurAccedeLoginEleve(*FBase, FAutre));
  EXPECT_TRUE(TService::ProfesseurPeutModifierAppreciationsAutresProfs(*FBase, FAutre));
  EXPECT_FALSE(TService::AppreciationVisiblePourProfesseur(*FBase, FAutre, true));
  EXPECT_TRUE(TService::AppreciationVisiblePourProfesseur(*FBase, FAutre, false));
  EXPECT_TRUE(TService::ProfesseurPeutModifierSaFiche(*FBase, FAutre));
  // Teacher 0 has no single default: he may change his file but is refused the pupils' photos.
  EXPECT_TRUE(TService::ProfesseurPeutModifierSaFiche(*FBase, 0));
  EXPECT_FALSE(TService::ProfesseurAccedePhotosEleves(*FBase, 0));
  EXPECT_FALSE(TService::ProfesseurAccedePhotosEleves(*FBase, 9999));
  EXPECT_EQ(Table<TXiProfesseur>().Courant().NumeroArticleCourant(), FCoA);

  // A principal teacher of 3A with that profile may change its photos, the others not.
  Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, F3A, FAutre});
  // The class photo check takes no class number and works on the current one, so F3A must be
  // current before it is called.
  Table<TXiClasse>().Courant().Acceder(F3A);
  EXPECT_TRUE(TService::AutoriseModifPhotoClasse(Professeur(FAutre), *FBase));
  EXPECT_FALSE(TService::AutoriseModifPhotoClasse(Professeur(FCoB), *FBase));
  EXPECT_TRUE(TService::AutorisePhotosEleves(Professeur(FAutre), *FBase));
  EXPECT_TRUE(TService::AutorisePhotosDeLEleve(Professeur(FAutre), *FBase, FEleve3A))
      << "the principal teacher of his class";
  EXPECT_FALSE(TService::AutorisePhotosDeLEleve(Professeur(FAutre), *FBase, NouvelEleve("SEUL")))
      << "not of a pupil outside his team";
  EXPECT_TRUE(TService::AutorisePhotosDeLEleve(DeLaBase("", 0), *FBase, FEleve3A));
  // A principal of the pupil may change the others' appraisals of him.
  Table<TXiEleve>().Courant().Acceder(FEleve3A);
  // The two checks that follow take neither pupil nor service. They depend on the rows made
  // current here, and FCoA passes as a co-teacher of T.
  Table<TXiService>().Courant().Acceder(FServiceT);
  EXPECT_TRUE(TService::AutoriseAppAutresProfsEleve(Professeur(FAutre), *FBase));
  EXPECT_TRUE(TService::AutoriseSaisieAppAutresProfs(Professeur(FCoA), *FBase)) << "a co-teacher";
  // The offset gives a teacher number that this test has not created, and it is refused.
  EXPECT_FALSE(TService::AutoriseSaisieAppAutresProfs(Professeur(FCoB + 1000), *FBase));
  // Users of the users base read rights 1, 62, 63 and 140.
  const struct {
    const char* Nom;
    TUtilisateurCourantService Utilisateur;
    bool Photos;
    bool ModifPhoto;
    bool Saisie;
  } cas[] = {
      {"level 1", DeLaBase("", 0), true, true, true},
      {"level 3", DeLaBase("u10", FLecteur), false, false, false},
      {"the class council", DeLaBase("u12", FMembreConseil), true, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(TService::AutorisePhotosEleves(c.Utilisateur, *FBase), c.Photos);
    EXPECT_EQ(TService::AutoriseModifPhotoClasse(c.Utilisateur, *FBase), c.ModifPhoto);
    EXPECT_EQ(TService::AutoriseModifPhotoEleve(c.Utilisateur, *FBase, FEleve3A), c.ModifPhoto);
    EXPECT_EQ(TService::AutoriseSaisieAppGeneraleEleve(c.Utilisateur, *FBase, FEleve3A), c.Saisie);
    // One Saisie column serves two checks, so the right to enter general appraisals and the right
    // to enter the other teachers' must agree for these users.
    EXPECT_EQ(TService::AutoriseSaisieAppAutresProfsClasse(c.Utilisateur, *FBase), c.Saisie);
  }
}

}  // namespace
}  // namespace calvane
