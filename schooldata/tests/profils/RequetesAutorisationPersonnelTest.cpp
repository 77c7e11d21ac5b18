/*
 * Asks the rights queries whether a given teacher or staff member may do something, against a
 * small school base built anew for each test. The first fixture creates the people, their two
 * profiles, the classes and the group; tests then rewrite a whole profile, add services or
 * pillars, and ask again. Answers combine the profile block chosen by the application kind with
 * facts from other tables, such as who is principal teacher of a class. The second fixture adds
 * pupils, periods and the group, team and grading-service queries, and compares answers given with
 * and without them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"

namespace calvane {
namespace {

// One staff member and two teachers with their profiles, two classes, a
// group made of both, pillars by code, in a school base.
class DroitsCombines : public ::testing::Test {
 protected:
  // Profiles come before people, because each person stores the row number of a profile, and
  // classes and teachers come before the principal-teacher relation for the same reason. The
  // qualified TCustomXi::Creer call uses the base class's version, which takes the address of a
  // record, and the Ident of each row is chosen here.
  DroitsCombines() {
    TypeAutorisationPersonnel profilPers;
    profilPers.Ident = 5;
    profilPers.Libelle = "Vie scolaire";
    FProfilPers = Table<TXiAutorisationPersonnel>().TCustomXi::Creer(&profilPers);
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = 6;
    personnel.Nom = "Leroy";
    personnel.NumeroAutorisation = FProfilPers;
    FPers = Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
    // The same record is used again, so whatever is not reassigned stays as for the first person.
    // A profile number of 0 makes someone who exists but has no profile.
    personnel.Ident = 7;
    personnel.Nom = "SansProfil";
    personnel.NumeroAutorisation = 0;
    FPersSansProfil = Table<TXiPersonnel>().TCustomXi::Creer(&personnel);

    TypeAutorisationProfesseur profilProf;
    profilProf.Ident = 8;
    profilProf.Libelle = "Profs";
    // Has to be filled before Professeur() is called, since that helper copies FProfilProf into
    // the teacher.
    FProfilProf = Table<TXiAutorisationProfesseur>().TCustomXi::Creer(&profilProf);
    FProf = Professeur(11, "Dupont");
    FAutreProf = Professeur(12, "Durand");
    FClasseA = Classe(41, "3A");
    FClasseB = Classe(42, "3B");
    // The group starts with no class in it. Each test adds the classes it needs through
    // ComposanteDuGroupe().
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.Ident = 51;
    groupe.NomCALVANE = "G1";
    FGroupe = Table<TXiGroupe>().TCustomXi::Creer(&groupe);
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = 21;
    matiere.Libelle = "Maths";
    FMatiere = Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    // The teacher is the principal teacher of 3A.
    TypeRelationClassePP pp;
    pp.NumeroClasse = FClasseA;
    pp.NumeroProfesseur = FProf;
    Table<TXiRelationClassePP>().Creer(pp);
  }

  // All teachers made here share one profile row, so ProfilProf() changes the rights of both at
  // once. When their answers differ, the cause is their role or their services, not the profile.
  uint32_t Professeur(uint32_t AIdent, const char* ANom) {
    TypeProfesseur prof = Table<TXiProfesseur>().NouvelArticle();
    prof.Ident = AIdent;
    prof.Nom = ANom;
    prof.NumeroAutorisation = FProfilProf;
    return Table<TXiProfesseur>().TCustomXi::Creer(&prof);
  }
  uint32_t Classe(uint32_t AIdent, const char* ANom) {
    TypeClasse classe = Table<TXiClasse>().NouvelArticle();
    classe.Ident = AIdent;
    classe.Nom = ANom;
    return Table<TXiClasse>().TCustomXi::Creer(&classe);
  }
  // Gives access to a table of the test's base. Tests write through it after FRequetes has been
  // built, and expect the queries to take the new rows into account.
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  // Each call adds one class and removes none, so two calls turn a one-class group into a
  // two-class group. Several tests ask the same question before and after the second call.
  void ComposanteDuGroupe(uint32_t AClasse) {
    TypeRelationGroupeComposante composante;
    composante.NumeroGroupe = FGroupe;
    composante.GenreComposante = TypeGenreRessource::Classe;
    composante.NumeroComposante = AClasse;
    Table<TXiRelationGroupeComposante>().Creer(composante);
  }
  // A class or group of 0 means the service has none: (prof, 3A, 0) is a class service, (prof, 0,
  // group) a group service.
  uint32_t Service(uint32_t AProf, uint32_t AClasse, uint32_t AGroupe) {
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = AProf;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    const uint32_t numero = services.Creer(service);
    // The row is read back because its Ident is known only once it has been created. It is then
    // stored as the parent's Ident too, which makes the service its own parent.
    service = services.Donnees(numero);
    service.IdentServicePere = service.Ident;
    services.Modifier(numero, service);
    return numero;
  }
  // Code and origin are separate arguments so that a test can pair a predefined origin with a code
  // the rights do not know. The order counts up from 1 in order of creation.
  uint32_t Pilier(const std::string& ACode, TypeOrigineCreationPilier AOrigine) {
    TypePilierDeCompetence pilier;
    pilier.Code = ACode;
    pilier.Libelle = ACode;
    pilier.OrigineCreation = AOrigine;
    pilier.Ordre = ++FOrdrePilier;
    return Table<TXiPilierDeCompetence>().Creer(pilier);
  }
  // Replaces the whole profile instead of editing it: the record starts blank, so rights granted
  // by an earlier call are gone unless AChanger sets them again. Ident and label must repeat the
  // constructor's values for the row to keep them.
  void ProfilPers(const std::function<void(TypeAutorisationPersonnel&)>& AChanger) {
    TypeAutorisationPersonnel profil{};
    profil.Ident = 5;
    profil.Libelle = "Vie scolaire";
    AChanger(profil);
    Table<TXiAutorisationPersonnel>().Modifier(FProfilPers, profil);
  }
  // Same replacement for the teachers' profile. Passing a function that does nothing therefore
  // withdraws the rights granted before.
  void ProfilProf(const std::function<void(TypeAutorisationProfesseur&)>& AChanger) {
    TypeAutorisationProfesseur profil{};
    profil.Ident = 8;
    profil.Libelle = "Profs";
    AChanger(profil);
    Table<TXiAutorisationProfesseur>().Modifier(FProfilProf, profil);
  }

  // Must stay the first member: the initialisers below use it, and members are initialised in the
  // order of declaration. It is also destroyed last, after the queries that refer to its tables.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TParametresConfiguration* FConfiguration = &ParametresDeBase<TParametresConfiguration>(*FBase);
  // Built without the group, team and grading-service queries, which are left at their defaults.
  // The derived fixture builds a second object with them, and some tests compare the two.
  TRequetesAutorisation FRequetes{
      Table<TXiAutorisationProfesseur>(), Table<TXiProfesseur>(),
      TSourcesDroitsComplementaires{*FConfiguration, Table<TXiAutorisationPersonnel>(),
                                    Table<TXiPersonnel>(), Table<TXiPilierDeCompetence>(),
                                    Table<TXiService>(), Table<TXiRelationClassePP>(),
                                    Table<TXiRelationGroupeComposante>()}};
  // From here on the fields hold row numbers returned on creation, which are not the Ident values
  // given to the records. They are 0 until the constructor body fills them.
  uint32_t FProfilPers = 0;
  uint32_t FPers = 0;
  uint32_t FPersSansProfil = 0;
  uint32_t FProfilProf = 0;
  uint32_t FProf = 0;
  uint32_t FAutreProf = 0;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
  uint32_t FGroupe = 0;
  uint32_t FMatiere = 0;
  int32_t FOrdrePilier = 0;
};

// Staff getters: the answer for the kinds 0, 1, 2, 4 and 12 when the right is
// set in the web block only, then in the desktop block only.
TEST_F(DroitsCombines, DroitsDuPersonnelSelonLeGenreDApplication) {
  // Donner sets one right in whichever block it is handed, and Lire asks for it with a person and
  // a kind. The two arrays hold the expected answers by position in the list of kinds, not by kind
  // value: the fourth entry is for kind 4, the fifth for kind 12.
  struct TCas {
    const char* Nom;
    std::function<void(personnel::TypeRubriqueAutorisation&)> Donner;
    std::function<bool(TRequetesAutorisation&, uint32_t, uint8_t)> Lire;
    std::array<bool, 5> SiWeb;
    std::array<bool, 5> SiBureau;
  };
  // The cases cover four patterns. Getters without a kind read the web block, so all five answers
  // are alike. With "NC", kind 4 reads the web block and 0, 1, 2 and 12 the desktop one. "N1"
  // reads the desktop block for kind 1 alone, and "N4" the web block for kind 4 alone; the
  // remaining kinds are refused whatever the profile says. For example, AccesPageAccueil set in
  // the desktop block gives false five times.
  const TCas cas[] = {
      {"ConsulterAbsence N",
       [](auto& B) { B.AutAbsence.ConsulterAbsence = true; },
       [](auto& Q, uint32_t P, uint8_t) { return Q.PersConsulterAbsence(P); },
       {true, true, true, true, true},
       {false, false, false, false, false}},
      {"ValiderCompetences N",
       [](auto& B) { B.AutCompetence.ValiderCompetences = true; },
       [](auto& Q, uint32_t P, uint8_t) { return Q.PersValiderCompetences(P); },
       {true, true, true, true, true},
       {false, false, false, false, false}},
      {"ConsulterTrombinoscope NC",
       [](auto& B) { B.AutEleve.ConsulterTrombinoscope = true; },
       [](auto& Q, uint32_t P, uint8_t G) { return Q.PersConsulterTrombinoscope(P, G); },
       {false, false, false, true, false},
       {true, true, true, false, true}},
      {"DefautCarnet N1",
       [](auto& B) { B.AutPunition.AutoriserSaisie_DefautCarnet = true; },
       [](auto& Q, uint32_t P, uint8_t G) { return Q.PersAutoriserSaisie_DefautCarnet(P, G); },
       {false, false, false, true, false},
       {false, true, false, false, false}},
      {"AccesPageAccueil N4",
       [](auto& B) { B.AutInfos.AccesPageAccueil = true; },
       [](auto& Q, uint32_t P, uint8_t G) { return Q.PersAccesPageAccueil(P, G); },
       {false, false, false, true, false},
       {false, false, false, false, false}},
      {"AccesZAVSalles NC",
       [](auto& B) { B.AccesZAVSalles = true; },
       [](auto& Q, uint32_t P, uint8_t G) { return Q.PersAccesZAVSalles(P, G); },
       {false, false, false, true, false},
       {true, true, true, false, true}},
  };
  // Order and length must match the expected arrays, which are read with the same index.
  const uint8_t genres[] = {0, 1, 2, 4, 12};
  for (const TCas& c : cas) {
    for (bool web : {true, false}) {
      // Since the profile is rewritten from blank in each round, the right is present in one block
      // only, and a getter that reads the wrong block is caught.
      ProfilPers([&](TypeAutorisationPersonnel& AProfil) {
        c.Donner(AProfil.Autorisations[web ? MCP_Trv : MCP_Calvane]);
      });
      for (size_t i = 0; i < std::size(genres); ++i) {
        EXPECT_EQ(c.Lire(FRequetes, FPers, genres[i]), (web ? c.SiWeb : c.SiBureau)[i])
            << c.Nom << (web ? " web" : " desktop") << " kind " << int(genres[i]);
        // A person without a profile and a person number that does not exist are both refused, in
        // every case and for each kind, without an exception.
        EXPECT_FALSE(c.Lire(FRequetes, FPersSansProfil, genres[i])) << c.Nom;
        EXPECT_FALSE(c.Lire(FRequetes, 999, genres[i])) << c.Nom;
      }
    }
  }
}

TEST_F(DroitsCombines, SaisieAutoriseeSelonLeMode) {
  // Each right is given in one mode only, so the expectations that follow can show that the mode
  // passed in picks the block and that nothing leaks from the other one.
  ProfilPers([](TypeAutorisationPersonnel& AProfil) {
    AProfil.Autorisations[MCP_Calvane].SaisieAutorisee = true;
    AProfil.Autorisations[MCP_Trv].AutEleve.ConsulterTrombinoscope = true;
    AProfil.Autorisations[MCP_Trv].AutVieEtablissement.ConsulterAgenda = true;
  });
  EXPECT_TRUE(FRequetes.PersSaisieAutorisee(FPers, MCP_Calvane));
  EXPECT_FALSE(FRequetes.PersSaisieAutorisee(FPers, MCP_Trv));
  EXPECT_FALSE(FRequetes.PersSaisieAutorisee(FPersSansProfil, MCP_Calvane));
  EXPECT_TRUE(FRequetes.PersConsulterTrombinoscopeDansMode(FPers, MCP_Trv));
  EXPECT_FALSE(FRequetes.PersConsulterTrombinoscopeDansMode(FPers, MCP_Calvane));
  // Both facts are needed.
  EXPECT_FALSE(FRequetes.PersAgendaUniquementMesEvenements(FPers));
  // ConsulterAgenda has to be given again, because this call replaces the profile. Earlier it was
  // set alone and the answer was false; with UniquementMesEvenements beside it the answer becomes
  // true.
  ProfilPers([](TypeAutorisationPersonnel& AProfil) {
    AProfil.Autorisations[MCP_Trv].AutVieEtablissement.ConsulterAgenda = true;
    AProfil.Autorisations[MCP_Trv].AutVieEtablissement.UniquementMesEvenements = true;
  });
  EXPECT_TRUE(FRequetes.PersAgendaUniquementMesEvenements(FPers));
}

// "MATH" and "CSCT" share the third pillar right; a user pillar follows the
// personal right; a predefined pillar with an unknown code follows none.
TEST_F(DroitsCombines, PiliersParLeurCode) {
  const uint32_t csct = Pilier("CSCT", OCPIL_CSCT);
  const uint32_t math = Pilier("MATH", OCPIL_MATH);
  const uint32_t francais = Pilier("LANGFRANC", OCPIL_LANGFRANC);
  const uint32_t perso = Pilier("PERSO", OCPIL_Utilisateur);
  // Predefined by its origin but with a code outside the known ones. It must not fall back to the
  // personal right, which the teacher holds below.
  const uint32_t inconnu = Pilier("XYZ", OCPIL_HUMAN);
  // SaisirPilier1 goes into the other block on purpose: the teacher must be refused "LANGFRANC",
  // which shows that pillar rights are read from AutInternet.
  ProfilProf([](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutCompetence.SaisirCompetences = true;
    AProfil.AutInternet.AutCompetence.SaisirPilier3 = true;
    AProfil.AutInternet.AutCompetence.SaisirPilierPerso = true;
    AProfil.AutModeEnseignant.AutCompetence.SaisirPilier1 = true;
  });
  // The reverse of the teacher's rights: pillar 1 in the web block, pillar 3 in the desktop block.
  // The staff member is thus allowed "LANGFRANC" and refused "CSCT" and "MATH".
  ProfilPers([](TypeAutorisationPersonnel& AProfil) {
    AProfil.Autorisations[MCP_Trv].AutCompetence.AccesCompetences = true;
    AProfil.Autorisations[MCP_Trv].AutCompetence.AccesPilier1 = true;
    AProfil.Autorisations[MCP_Calvane].AutCompetence.AccesPilier3 = true;
  });
  // Expected answers for the teacher, then for the staff member. The last row asks for pillar 0,
  // which is no row at all and is refused to both.
  const struct {
    uint32_t Pilier;
    bool Prof;
    bool Pers;
  } cas[] = {{csct, true, false},  {math, true, false},     {francais, false, true},
             {perso, true, false}, {inconnu, false, false}, {0, false, false}};
  for (const auto& un : cas) {
    EXPECT_EQ(FRequetes.ProfSaisiePilier(FProf, un.Pilier), un.Prof) << un.Pilier;
    EXPECT_EQ(FRequetes.PersAccesPilier(FPers, un.Pilier), un.Pers) << un.Pilier;
    // The face the competence queries ask.
    EXPECT_EQ(FRequetes.ProfesseurAutorisePourPilier(FProf, un.Pilier), un.Prof) << un.Pilier;
    EXPECT_EQ(FRequetes.PersonnelAutorisePourPilier(FPers, un.Pilier), un.Pers) << un.Pilier;
  }
  // Person number 0 is refused even for pillars that are open to the real teacher and staff
  // member.
  EXPECT_FALSE(FRequetes.ProfSaisiePilier(0, csct));
  EXPECT_FALSE(FRequetes.ProfesseurAutorisePourPilier(0, csct));
  EXPECT_FALSE(FRequetes.PersonnelAutorisePourPilier(0, francais));
  // Without the competence right no pillar is open.
  ProfilProf([](TypeAutorisationProfesseur& AProfil) {
    // Pillar 3 alone: the general SaisirCompetences granted earlier disappears with the old
    // profile. Both the lookup by pillar and the direct getter must then say no.
    AProfil.AutInternet.AutCompetence.SaisirPilier3 = true;
  });
  EXPECT_FALSE(FRequetes.ProfSaisiePilier(FProf, csct));
  EXPECT_FALSE(FRequetes.ProfSaisirPilier3(FProf));
}

TEST_F(DroitsCombines, ModifierLesDevoirsDUnService) {
  // Added before the services are queried so that the group stands for 3A alone, the class whose
  // principal teacher is FProf.
  ComposanteDuGroupe(FClasseA);
  const uint32_t deClasse = Service(FAutreProf, FClasseA, 0);
  const uint32_t deGroupe = Service(FAutreProf, 0, FGroupe);
  const uint32_t sien = Service(FProf, 0, FGroupe);
  // The right is put in AutInternet, the block that kind 4 reads. Both teachers hold it, since
  // they share the profile.
  ProfilProf([](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutProfPrincipal.ModifDevoirsAutresProfs = true;
  });
  EXPECT_TRUE(FRequetes.ProfPeutModifierDevoirsService(FProf, deClasse, 4));
  // The service names no class. The answer is yes because its group leads to 3A only, where this
  // teacher is principal.
  EXPECT_TRUE(FRequetes.ProfPeutModifierDevoirsService(FProf, deGroupe, 4));
  // Holding the right is not enough: this teacher is principal of no class and does not teach the
  // service.
  EXPECT_FALSE(FRequetes.ProfPeutModifierDevoirsService(FAutreProf, sien, 4));
  // A group of two classes: only its own teacher.
  ComposanteDuGroupe(FClasseB);
  // Same teacher, service and right as before; the second class in the group is the only change,
  // and it takes the permission away.
  EXPECT_FALSE(FRequetes.ProfPeutModifierDevoirsService(FProf, deGroupe, 4));
  EXPECT_TRUE(FRequetes.ProfPeutModifierDevoirsService(FProf, sien, 4));
  // Without the right, only the service's own teacher.
  ProfilProf([](TypeAutorisationProfesseur&) {});
  EXPECT_FALSE(FRequetes.ProfPeutModifierDevoirsService(FProf, deClasse, 4));
  // The service's own teacher needs no right from the profile, which has just been emptied.
  EXPECT_TRUE(FRequetes.ProfPeutModifierDevoirsService(FAutreProf, deClasse, 4));
}

TEST_F(DroitsCombines, AppreciationsEtGAEV) {
  // SaisieAppGenerale differs between blocks so that the kinds can be told apart: 4 reads
  // AutInternet and gives true, 12 reads AutDalvarin and gives false, 0 reads AutModeEnseignant
  // and gives true.
  ProfilProf([](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutProfPrincipal.SaisieAppGenerale = true;
    AProfil.AutDalvarin.AutProfPrincipal.SaisieAppGenerale = false;
    AProfil.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale = true;
    AProfil.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true;
    AProfil.AutInternet.GestionGAEVAutorisee = true;
  });
  EXPECT_TRUE(FRequetes.ProfSaisieAppGenerale(FProf, 4));
  EXPECT_FALSE(FRequetes.ProfSaisieAppGenerale(FProf, 12));
  EXPECT_TRUE(FRequetes.ProfSaisieAppGenerale(FProf, 0));
  // The right and the role are both required. FProf is principal of 3A but not of 3B, and the
  // other teacher has the same profile but is principal of neither.
  EXPECT_TRUE(FRequetes.ProfPeutSaisirAppreciationGenerale(FProf, FClasseA));
  EXPECT_FALSE(FRequetes.ProfPeutSaisirAppreciationGenerale(FProf, FClasseB));
  EXPECT_FALSE(FRequetes.ProfPeutSaisirAppreciationGenerale(FAutreProf, FClasseA));
  // A service of the other teacher in 3B, where FProf has no role.
  const uint32_t service = Service(FAutreProf, FClasseB, 0);
  EXPECT_TRUE(FRequetes.ProfPeutSaisirAppreciationService(FAutreProf, service, FClasseB));
  // The class passed in decides, not the class of the service: FProf is accepted for this 3B
  // service when asked about 3A, and refused when asked about 3B.
  EXPECT_TRUE(FRequetes.ProfPeutSaisirAppreciationService(FProf, service, FClasseA));
  EXPECT_FALSE(FRequetes.ProfPeutSaisirAppreciationService(FProf, service, FClasseB));
  // Off in the configuration, the profile does not count.
  ASSERT_NE(FConfiguration, nullptr);
  // The configuration is checked on top of the profile, which grants the right throughout. Only
  // the switch changes between this refusal and the acceptance after it.
  FConfiguration->SetGestionGAEVDansCalvane(false);
  EXPECT_FALSE(FRequetes.ProfGestionGAEVAutorisee(FProf, 4));
  FConfiguration->SetGestionGAEVDansCalvane(true);
  EXPECT_TRUE(FRequetes.ProfGestionGAEVAutorisee(FProf, 4));
  // Kind 2 does not read the web block, where the right was given, so the answer is no even with
  // the configuration on.
  EXPECT_FALSE(FRequetes.ProfGestionGAEVAutorisee(FProf, 2));
}

// Without a kind the getters ask the running program: the web block in this
// server, the desktop block in a desktop client.
TEST_F(DroitsCombines, SansGenreLeProgrammeEnCours) {
  // The two Booleans are set in the web block only and the size in the desktop block only, so a
  // change of block reverses all three answers.
  ProfilProf([](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutCahierDeTexte.JoindreDocument = true;
    AProfil.AutInternet.AccesToutBulletin = true;
    AProfil.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 64;
  });
  EXPECT_TRUE(FRequetes.ProfJoindreDocument(FProf));
  EXPECT_TRUE(FRequetes.ProfAccesToutBulletin(FProf));
  // The size of 64 belongs to the desktop block; the web block of this blank profile gives 0.
  EXPECT_EQ(FRequetes.ProfTailleMaxDocJoint(FProf), 0);
  // Registering this application information is what makes the getters take the program for a
  // desktop client. Nothing in the profile or in FRequetes changes, so the running program is
  // looked up at each call, not when the queries are built.
  TSingletonDictionnaireExtensions::Ajouter(
      TRef<IInformationApplication>(Creer<TInformationApplicationCustomMrv>(PQS_CALVANE, 1)));
  EXPECT_FALSE(FRequetes.ProfJoindreDocument(FProf));
  EXPECT_FALSE(FRequetes.ProfAccesToutBulletin(FProf));
  EXPECT_EQ(FRequetes.ProfTailleMaxDocJoint(FProf), 64);
  // The dictionary is shared by the process, so the entry has to go before the next test, or
  // getters called without a kind would keep reading the desktop block. EXPECT failures do not
  // stop a test, so this line is reached after them too.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

// Three pupils of the year: 1 in 3A, 2 in 3B, 3 in 3A until December then in
// 3B; the rights read through the teaching-team, grading-service and group
// queries.
class DroitsSurLesEleves : public DroitsCombines {
 protected:
  // Runs after the base constructor, so the classes already exist, and after the initialisers of
  // the members declared below.
  DroitsSurLesEleves() {
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    // The rank starts at 1 while the vector starts at 0: pupil 1 is FEleves[0] with Ident 61,
    // pupil 3 is FEleves[2] with Ident 63.
    for (uint32_t rang = 1; rang <= 3; ++rang) {
      TypeEleve eleve;
      eleve.Ident = 60 + rang;
      eleve.Nom = "Eleve" + std::to_string(rang);
      FEleves.push_back(Table<TXiEleve>().TCustomXi::Creer(&eleve));
    }
    Membre(FEleves[0], FClasseA, EncoderDate(2025, 9, 1), DateInfinie);
    Membre(FEleves[1], FClasseB, EncoderDate(2025, 9, 1), DateInfinie);
    // Pupil 3 gets two memberships that follow each other without gap or overlap: 3A up to 31
    // December, 3B from 1 January.
    Membre(FEleves[2], FClasseA, EncoderDate(2025, 9, 1), EncoderDate(2025, 12, 31));
    Membre(FEleves[2], FClasseB, EncoderDate(2026, 1, 1), DateInfinie);
  }

  // Places a pupil in a class between two dates. The counter is raised before use, so the Idents
  // run 71, 72, 73 and so on, and DateInfinie stands for a membership without end.
  void Membre(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve relation;
    relation.Ident = 70 + ++FRelations;
    relation.NumeroEleve = AEleve;
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = AClasse;
    relation.DateDebut = ADebut;
    relation.DateFin = AFin;
    Table<TXiRelationRessourceEleve>().TCustomXi::Creer(&relation);
  }
  uint32_t Periode(uint32_t AIdent, const char* ALibelle) {
    TypePeriodeNotation periode;
    periode.Ident = AIdent;
    periode.Libelle = ALibelle;
    return Table<TXiPeriodeNotation>().TCustomXi::Creer(&periode);
  }
  // Stores the setting of one service in one period. A setting with AActive false is a row that
  // says no, which is not the same thing as having no row; the period test covers both.
  void ReglageDePeriode(uint32_t APeriode, uint32_t AService, bool AActive) {
    TypeRelationPeriodeNotationService relation;
    relation.Ident = 90 + ++FReglages;
    relation.NumeroPeriodeNotation = APeriode;
    relation.NumeroService = AService;
    relation.PeriodeActive = AActive;
    Table<TXiRelationPeriodeNotationService>().TCustomXi::Creer(&relation);
  }
  // Passing false also rewrites the profile from blank, so it withdraws any other teacher right as
  // well, not just this one.
  void DroitModifierAppreciations(bool AAccorde) {
    ProfilProf([AAccorde](TypeAutorisationProfesseur& AProfil) {
      AProfil.AutInternet.AutProfPrincipal.ModifAppAutresProfs = AAccorde;
    });
  }

  // Declared before the query objects that take it by name, since members are initialised in
  // declaration order. It refers to an object reached through FBase and does not own it.
  TRequetesEleve& FRequetesEleve = *FBase->RequetesEleve();
  TRequetesEquipePedagogique FEquipe{FRequetesEleve, Table<TXiRelationClassePP>()};
  // Designated initialisers must follow the order in which the struct declares its fields, so a
  // new source has to be inserted at its declared place, not appended. The group queries used here
  // come from the base and are not the FGroupes member below.
  TRequetesServiceNotation FServicesNotation{
      TSourcesServiceNotation{.Annee = ParametresDeBase<TParametresAnnee>(*FBase),
                              .Brevet = ParametresDeBase<TParametresBrevet>(*FBase),
                              .Services = Table<TXiService>(),
                              .PeriodesServices = Table<TXiRelationPeriodeNotationService>(),
                              .Eleves = FRequetesEleve,
                              .Periodes = Table<TXiPeriodeNotation>(),
                              .CoefficientsGeneraux = Table<TXiCoefficientGeneral>(),
                              .Coefficients = *FBase->Requetes<TRequetesCoefficient>(),
                              .Devoirs = Table<TXiDevoir>(),
                              .DevoirsServices = Table<TXiRelationDevoirService>(),
                              .Classes = Table<TXiClasse>(),
                              .Groupes = *FBase->Requetes<TRequetesGroupe>(),
                              .Bonus = Table<TXiRelationEleveService>(),
                              .MetaMatieres = Table<TXiMetaMatiere>(),
                              .PeriodesClasses = Table<TXiRelationPeriodeNotationClasse>(),
                              .Notes = Table<TXiNoteDEleve>(),
                              .Matieres = Table<TXiMatiere>(),
                              .Niveaux = Table<TXiNiveau>(),
                              .NiveauxPeriodes = Table<TXiRelationNiveauPeriodeNotation>(),
                              .TableEleves = Table<TXiEleve>(),
                              .MetaMatieresEleves = Table<TXiRelationMetaMatiereEleve>(),
                              .SousMatieres = Table<TXiSousMatiere>(),
                              .Examens = Table<TXiExamenScolaire>(),
                              .NiveauxMetaMatieres = Table<TXiRelationNiveauMetaMatiere>(),
                              .ProfesseursMetaMatieres = Table<TXiRelationProfMetaMatiere>(),
                              .Evaluations = Table<TXiEvaluation>(),
                              .EvaluationsEleves = Table<TXiRelationEvaluationEleve>(),
                              .Appreciations = Table<TXiAppreciation>(),
                              .AppreciationsAnnuelles = Table<TXiAppreciationAnnuelle>()}};
  TRequetesGroupe FGroupes{ParametresDeBase<TParametresAnnee>(*FBase),
                           Table<TXiClasse>(),
                           Table<TXiGroupe>(),
                           Table<TXiNiveau>(),
                           Table<TXiPartieDeClasse>(),
                           Table<TXiRelationGroupeComposante>(),
                           Table<TXiRelationPersonnelRessource>(),
                           FRequetesEleve};
  // Takes the same tables and configuration as FRequetes, plus pointers to the three query members
  // above. Those must therefore be declared earlier, so that they are built before this object and
  // destroyed after it.
  TRequetesAutorisation FRequetesAvecEquipe{
      Table<TXiAutorisationProfesseur>(), Table<TXiProfesseur>(),
      TSourcesDroitsComplementaires{
          *FConfiguration, Table<TXiAutorisationPersonnel>(), Table<TXiPersonnel>(),
          Table<TXiPilierDeCompetence>(), Table<TXiService>(), Table<TXiRelationClassePP>(),
          Table<TXiRelationGroupeComposante>(), &FGroupes, &FEquipe, &FServicesNotation}};
  // Indexed from 0, in the order of creation.
  std::vector<uint32_t> FEleves;
  uint32_t FRelations = 0;
  uint32_t FReglages = 0;
};

// The principal teacher of 3A may write on a 3B service for the pupils whose
// class of the year is 3A, given the right; pupil 3 left 3A in December.
TEST_F(DroitsSurLesEleves, AppreciationDUnServicePourUnEleve) {
  // Belongs to the other teacher and to 3B, so FProf can be accepted only through his role in the
  // pupil's class.
  const uint32_t service = Service(FAutreProf, FClasseB, 0);
  DroitModifierAppreciations(true);
  struct TCas {
    uint32_t Prof;
    uint32_t Eleve;
    bool Attendu;
  };
  // The service's own teacher is accepted even for pupil 1, who is not in 3B. FProf is accepted
  // for pupil 1 of 3A, and refused for pupil 3, who moved to 3B, and for pupil 2, who was never in
  // 3A. Teacher 0 is refused.
  const TCas cas[] = {
      {FAutreProf, FEleves[1], true}, {FAutreProf, FEleves[0], true}, {FProf, FEleves[0], true},
      {FProf, FEleves[2], false},     {FProf, FEleves[1], false},     {0, FEleves[0], false},
  };
  for (const TCas& unCas : cas)
    EXPECT_EQ(FRequetesAvecEquipe.ProfPeutSaisirAppreciationServiceEleve(unCas.Prof, service,
                                                                         unCas.Eleve),
              unCas.Attendu)
        << unCas.Prof << " " << unCas.Eleve;
  // The team queries offer two readings of the role. Counting every class of the year, FProf is
  // principal teacher of pupil 3; counting the pupil's class of the year, he is not. The refusal
  // above agrees with the second reading.
  EXPECT_TRUE(FEquipe.EstProfPrincipalDUneClasseDeLEleve(FProf, FEleves[2]));
  EXPECT_FALSE(FEquipe.EstProfPrincipalDeLEleve(FProf, FEleves[2]));
  // Without the teaching-team queries only the service's teachers.
  EXPECT_FALSE(FRequetes.ProfPeutSaisirAppreciationServiceEleve(FProf, service, FEleves[0]));
  EXPECT_TRUE(FRequetes.ProfPeutSaisirAppreciationServiceEleve(FAutreProf, service, FEleves[0]));
  // Same teacher, service and pupil as an accepted case; withdrawing the right is enough to turn
  // the answer to no.
  DroitModifierAppreciations(false);
  EXPECT_FALSE(
      FRequetesAvecEquipe.ProfPeutSaisirAppreciationServiceEleve(FProf, service, FEleves[0]));
}

// A teacher may write a pupil's appraisal in the period when one of the
// pupil's services of that class, graded in the period, is his.
TEST_F(DroitsSurLesEleves, AppreciationDUnEleveSelonLaPeriode) {
  // Three periods for three states of the same service: one with an active setting, one with an
  // inactive setting, one with no setting at all.
  const uint32_t active = Periode(81, "T1");
  const uint32_t inactive = Periode(82, "T2");
  const uint32_t sansReglage = Periode(83, "T3");
  const uint32_t service = Service(FAutreProf, FClasseA, 0);
  ReglageDePeriode(active, service, true);
  ReglageDePeriode(inactive, service, false);
  struct TCas {
    uint32_t Periode;
    uint32_t Classe;
    uint32_t Eleve;
    bool Attendu;
  };
  // With an active setting the service's teacher is accepted; inactive and missing settings are
  // both refused. Period 0 puts no condition on the period. The class and the pupil must also fit:
  // asking about 3B fails because the service is in 3A, and pupil 2 fails because he was never in
  // 3A.
  const TCas cas[] = {
      {active, FClasseA, FEleves[0], true},
      {0, FClasseA, FEleves[0], true},
      {inactive, FClasseA, FEleves[0], false},
      {sansReglage, FClasseA, FEleves[0], false},
      {active, FClasseB, FEleves[0], false},
      {active, FClasseA, FEleves[1], false},
      // Pupil 3 followed the 3A service in the autumn.
      {active, FClasseA, FEleves[2], true},
  };
  for (const TCas& unCas : cas)
    EXPECT_EQ(FRequetesAvecEquipe.ProfPeutSaisirAppreciationEleve(FAutreProf, unCas.Periode,
                                                                  unCas.Classe, unCas.Eleve),
              unCas.Attendu)
        << unCas.Periode << " " << unCas.Classe << " " << unCas.Eleve;
  // The question for a whole class follows the same conditions on period and class, without a
  // pupil.
  EXPECT_TRUE(FRequetesAvecEquipe.ProfPeutSaisirAppreciationClasse(FAutreProf, active, FClasseA));
  EXPECT_FALSE(
      FRequetesAvecEquipe.ProfPeutSaisirAppreciationClasse(FAutreProf, inactive, FClasseA));
  EXPECT_FALSE(FRequetesAvecEquipe.ProfPeutSaisirAppreciationClasse(FAutreProf, active, FClasseB));
  // The principal teacher of 3A, with the right, whatever the services.
  EXPECT_FALSE(FRequetesAvecEquipe.ProfPeutSaisirAppreciationClasse(FProf, inactive, FClasseA));
  DroitModifierAppreciations(true);
  EXPECT_TRUE(FRequetesAvecEquipe.ProfPeutSaisirAppreciationClasse(FProf, inactive, FClasseA));
  // Pupil 2 is in 3B, yet the answer is yes, because on this path the class passed in is compared
  // with the teacher's role and the pupil's own class does not matter. The same pupil asked with
  // 3B gives no.
  EXPECT_TRUE(
      FRequetesAvecEquipe.ProfPeutSaisirAppreciationEleve(FProf, inactive, FClasseA, FEleves[1]));
  EXPECT_FALSE(
      FRequetesAvecEquipe.ProfPeutSaisirAppreciationEleve(FProf, inactive, FClasseB, FEleves[1]));
}

// A pupil follows his classes' services without group and the class-and-group
// services of his groups inside that class, never a service of the group alone.
TEST_F(DroitsSurLesEleves, ServicesDUnEleve) {
  // Makes 3B the group's only class, which places pupil 2 in the group through his class, with no
  // membership of his own.
  ComposanteDuGroupe(FClasseB);
  const uint32_t deB = Service(FAutreProf, FClasseB, 0);
  const uint32_t deBEtG = Service(FProf, FClasseB, FGroupe);
  // The number is not kept: this service of the group alone must appear in none of the lists
  // below.
  Service(FProf, 0, FGroupe);
  const uint32_t deA = Service(FAutreProf, FClasseA, 0);
  const TDateTime debut = EncoderDate(2025, 9, 1);
  const TDateTime fin = EncoderDate(2026, 7, 3);
  // The vectors are compared element by element, so the order counts as well as the content: the
  // class service first, then the class-and-group service created after it.
  EXPECT_EQ(FServicesNotation.ListerServicesDeLEleve(FEleves[1], debut, fin).Items(),
            (std::vector<uint32_t>{deB, deBEtG}));
  EXPECT_EQ(FServicesNotation.ListerServicesDeLEleve(FEleves[0], debut, fin).Items(),
            (std::vector<uint32_t>{deA}));
  // Pupil 3 over the autumn only: 3A's service.
  EXPECT_EQ(
      FServicesNotation.ListerServicesDeLEleve(FEleves[2], debut, EncoderDate(2025, 10, 1)).Items(),
      (std::vector<uint32_t>{deA}));
  // Period 0 leaves the period aside, and no extra right has been granted. FProf is accepted for
  // pupil 2 because he teaches the class-and-group service in that pupil's list, and refused for
  // pupil 1, whose list has no service of 3B.
  EXPECT_TRUE(FRequetesAvecEquipe.ProfPeutSaisirAppreciationEleve(FProf, 0, FClasseB, FEleves[1]));
  EXPECT_FALSE(FRequetesAvecEquipe.ProfPeutSaisirAppreciationEleve(FProf, 0, FClasseB, FEleves[0]));
}

// The classes of a group service come from the group queries: a group of two
// classes leaves only the service's own teacher.
TEST_F(DroitsSurLesEleves, ClassesDuGroupeParLesRequetesDeGroupe) {
  ComposanteDuGroupe(FClasseA);
  const uint32_t deGroupe = Service(FAutreProf, 0, FGroupe);
  ProfilProf([](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutProfPrincipal.ModifDevoirsAutresProfs = true;
  });
  // With 3A as the group's only class, its principal teacher may change the assignments of a
  // colleague's group service.
  EXPECT_TRUE(FRequetesAvecEquipe.ProfPeutModifierDevoirsService(FProf, deGroupe, 4));
  // The new row is added after the queries were built and after a first answer, so the group's
  // classes must be read afresh at each call for the next expectation to hold.
  ComposanteDuGroupe(FClasseB);
  EXPECT_FALSE(FRequetesAvecEquipe.ProfPeutModifierDevoirsService(FProf, deGroupe, 4));
  EXPECT_TRUE(FRequetesAvecEquipe.ProfPeutModifierDevoirsService(FAutreProf, deGroupe, 4));
}

}  // namespace
}  // namespace calvane
