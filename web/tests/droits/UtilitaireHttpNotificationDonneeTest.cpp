/*
 * Checks the rights that TUtilitaireHttpNotificationDonnee writes as JSON for a logged-in user,
 * and the rule that a session receives each kind once. The fixture builds a school year, a working
 * week and a clock that the tests can move, then creates teachers and staff whose profiles are
 * filled by a function given by each case. Helpers open a session, ask for the rights and return
 * the resulting object or its dates. Most checks compare sets of member names, because for many
 * rights the absence of a member is what says that the right is not held.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/droits/DonneesDroitsHttpBase.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/droits/UtilitaireHttpNotificationDonnee.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

using TModeDatesNotificationEssai = TUtilitaireHttpNotificationDonnee::TypeModeDatesSaisieAbsence;

// The names of an object's members, in a sorted set.
std::set<std::string> MembresNotificationEssai(const boost::json::object& AObjet) {
  // Comparing names as a set makes the checks independent of the order in which the members were
  // written.
  std::set<std::string> noms;
  for (const auto& membre : AObjet) noms.insert(std::string(membre.key()));
  return noms;
}

// A school year from Monday 1 September 2025, a grid from Monday to Friday, and the rights of
// the base's teachers and staff.
class UtilitaireHttpNotificationDonneeTest : public ::testing::Test {
 protected:
  UtilitaireHttpNotificationDonneeTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    // The year must be known before the dates are tested: 1 September 2025 is the limit before
    // which no absence day may be offered.
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    // Walks the seven days from Monday 1 September 2025 and opens those whose index is below 5.
    // Friday the 5th has index 4 and is open; Saturday the 6th has index 5 and is closed.
    for (int32_t jour = 0; jour < 7; ++jour)
      grille.SetJoursOuvres(jour, grille.IndiceJourDeDate(EncoderDate(2025, 9, 1) + jour) < 5);
    // Gives each test the same starting day, a Wednesday; the test on dates then moves the clock
    // for each of its cases.
    Aujourdhui(EncoderDate(2025, 11, 12));
  }

  // Sets the clock to 09:36 on the given day, 0.4 being a fraction of a day. The clock moves by a
  // difference in seconds: from 12 to 16 November this is 4 times 86400, or 345600. The difference
  // is negative when a case goes back to an earlier day.
  void Aujourdhui(TDateTime ADate) {
    FHorloge.Avancer((ADate + 0.4 - FHorloge.Maintenant()) * 86400.0);
  }
  // Opens a session in the given space without any login, which is why the user's number is set by
  // hand afterwards. The session shares the fixture's clock.
  TRef<TParametresHttpSessionMrv> Session(TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    TRef<TParametresHttpSessionMrv> session =
        Creer<TParametresHttpSessionMrv>(9, AEspace, nullptr, TypeEtatModeExclusifHttp::emeh_Normal,
                                         "", "", TRef<ICryptageXml>(), nullptr, FHorloge);
    session->FNumeroUtilisateur = AUtilisateur;
    return session;
  }
  // A teacher whose profile is the web profile that AModifier fills.
  uint32_t Professeur(const std::function<void(TypeAutorisationProfesseur&)>& AModifier) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    // The counter is raised here and used again for the name, so several teachers can be created
    // in one test with distinct labels and names.
    profil.Libelle = "Profil web " + std::to_string(++FProfils);
    // Both blocks are emptied before AModifier runs, so a case grants just the rights it names.
    profil.AutInternet = {};
    profil.AutModeEnseignant = {};
    AModifier(profil);
    const uint32_t numero = FPersonnes.Professeur("MARTIN" + std::to_string(FProfils));
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    // This is a copy of the row: the new profile number reaches the base only through the call to
    // Modifier.
    TypeProfesseur professeur = professeurs.Donnees(numero);
    professeur.NumeroAutorisation = profils.Creer(profil);
    professeurs.Modifier(numero, professeur);
    return numero;
  }
  // Creates a staff member whose web rubric is filled by AModifier. The function receives the
  // MCP_Trv rubric alone, so a case cannot touch the other rubrics of the profile.
  uint32_t Personnel(const std::function<void(personnel::TypeRubriqueAutorisation&)>& AModifier) {
    auto& profils = TableDeBase<TXiAutorisationPersonnel>(*FBase);
    TypeAutorisationPersonnel profil = profils.NouvelArticle();
    profil.Libelle = "Vie scolaire " + std::to_string(++FProfils);
    AModifier(profil.Autorisations[MCP_Trv]);
    TypePersonnel ligne = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
    ligne.Nom = "LEROY" + std::to_string(FProfils);
    ligne.NumeroAutorisation = profils.Creer(profil);
    // The account of the base's people.
    for (uint32_t compte : TableDeBase<TXiAuthentifiant>(*FBase)) {
      // Takes the first account of the table and stops. At least one account must exist, otherwise
      // the loop does not run and the row keeps the numbers given by NouvelArticle.
      ligne.NumeroAuthentifiant = compte;
      ligne.NumeroAuthentifiantENT = compte;
      break;
    }
    return TableDeBase<TXiPersonnel>(*FBase).Creer(ligne);
  }
  // The "autorisations" written for the user with a fresh session.
  boost::json::object Autorisations(TypeHttpNotificationDonnes AGenre, uint32_t AUtilisateur) {
    // The space must agree with the kind asked for: the teacher's kind gets the teachers' space,
    // any other kind the school's. A new session is needed at each call, since one that had
    // already received this kind would be given nothing.
    TRef<TParametresHttpSessionMrv> session =
        Session(AGenre == THND_AutorisationProfesseur ? TypeGenreEspace::Espace_Professeur
                                                      : TypeGenreEspace::Espace_Etablissement,
                AUtilisateur);
    boost::json::object cible;
    EXPECT_TRUE(FNotification->AjouterAutorisations(*session, AGenre, AUtilisateur, cible));
    // The kind must be marked as sent by the call itself; the once-per-session rule rests on this
    // mark.
    EXPECT_TRUE(session->DonneeEnvoyee(AGenre));
    // Returns a copy, as cible ends with this method. If the member was not written, at() throws
    // and the test fails here.
    return cible.at("autorisations").as_object();
  }
  // The dates of "DateSaisieAbsence" as "dd/mm/yyyy", then "actif" or "inactif".
  std::vector<std::string> Dates(uint32_t AUtilisateur, TModeDatesNotificationEssai AMode) {
    // Flattens the dates and the flag into one list, keeping the order in which the dates were
    // written. The flag comes last, so a list is never empty and a case can state its whole
    // expectation in one line.
    boost::json::object objet;
    FNotification->AjouterDatesSaisieAbsence(objet, AUtilisateur, AMode);
    std::vector<std::string> dates;
    for (const auto& date : objet.at("DateSaisieAbsence").as_array())
      dates.emplace_back(date.at("V").as_string());
    dates.emplace_back(objet.at("DateSaisieAbsenceCouranteActive").as_bool() ? "actif" : "inactif");
    return dates;
  }

  // The order of declaration is the order of construction: the base and the clock come first, then
  // the rights and utility objects, and FNotification after them because it is built from both.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  THorlogeWebEssai FHorloge;
  TDonneesDroitsHttpBase FDonnees{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
  TRef<TUtilitaireHttpDroits> FDroits = Creer<TUtilitaireHttpDroits>(*FBase, FXmlDonnee, FDonnees);
  TRef<TUtilitaireHttpNotificationDonnee> FNotification =
      Creer<TUtilitaireHttpNotificationDonnee>(*FBase, FXmlDonnee, *FDivers, *FDroits);
  TPersonnesWebEssai FPersonnes{*FBase};
  int FProfils = 0;
};

// A teacher's rights come from the web block of his profile; only those that hold are written,
// but the absence-entry dates and the course rights' number of weeks always are.
TEST_F(UtilitaireHttpNotificationDonneeTest, ATeachersRightsWriteOnlyWhatHolds) {
  // Members expected whatever the profile; they are merged into the expectation of each case,
  // which then lists just what its own rights add.
  const std::set<std::string> toujours = {"DateSaisieAbsence", "DateSaisieAbsenceCouranteActive",
                                          "cours"};
  struct Cas {
    const char* Nom;
    std::function<void(TypeAutorisationProfesseur&)> Profil;
    std::set<std::string> Ecrits;
    std::set<std::string> Cours;
    uint32_t Semaines;
  };
  // An empty profile still gives AvecSaisieHorsCours and AvecSaisieSurGrille, because these two
  // express the lack of a restriction. The third case sets LimiterSaisieSurSesCours and
  // SaisieSimplifieeAncienAppel, and both members disappear.
  const Cas cas[] = {
      {"profil vide",
       [](TypeAutorisationProfesseur&) {},
       {"AvecSaisieHorsCours", "AvecSaisieSurGrille"},
       {},
       0},
      {"bloc du mode enseignant seul",
       [](TypeAutorisationProfesseur& AProfil) {
         // These rights are set in the other block, AutModeEnseignant. The expectation equals that
         // of the empty profile, so a right read from the wrong block would show up as an extra
         // member.
         AProfil.AutModeEnseignant.AccesPhotoEleve = true;
         AProfil.AutModeEnseignant.AutAbsence.SaisieAppelAbsence = true;
         AProfil.AutModeEnseignant.AutGestionSemaine.DeplacerMesCours = true;
       },
       {"AvecSaisieHorsCours", "AvecSaisieSurGrille"},
       {},
       0},
      {"appel limité",
       [](TypeAutorisationProfesseur& AProfil) {
         TypeAutorisationAbsence& absence = AProfil.AutInternet.AutAbsence;
         absence.AfficherSaisieAppelEtVS = true;
         absence.LimiterSaisieSurSesCours = true;
         absence.SaisieSimplifieeAncienAppel = true;
         absence.SaisieAppelAbsence = true;
         absence.SaisieAppelRetard = true;
         absence.SaisieAutrePunition = true;
       },
       {"AvecSaisieAppelEtVS", "AvecSaisieAppel", "AvecSaisieAbsence", "AvecSaisieRetard",
        "AvecSaisiePunition"},
       {},
       0},
      {"fiches, dossiers et cours",
       [](TypeAutorisationProfesseur& AProfil) {
         TypeAutorisationModeEnseignant& web = AProfil.AutInternet;
         web.AccesFicheEleve = true;
         web.AccesPhotoEleve = true;
         web.AutDossierVieScolaire.CreerDossierVieScolaire = true;
         web.AutProfPrincipal.SaisieAppGenerale = true;
         web.AutCompetence.ValiderItems = true;
         web.AutGestionSemaine.DeplacerMesCours = true;
         web.AutGestionSemaine.RechercherCreneauLibre = true;
         // The number of weeks is a value, not a yes or no: 3 here must appear as
         // nbSemainesModifiables, and the cases that leave it unset expect 0 rather than a missing
         // member.
         web.AutGestionSemaine.NbSemainesApresModif = 3;
       },
       {"AvecSaisieHorsCours", "AvecSaisieSurGrille", "ConsulterIdentiteEleve",
        "ConsulterPhotosEleves", "CreerDossiersVS", "avecSaisieAppreciationsGenerales",
        "AvecSaisieItems"},
       {"deplacerCours", "avecRechercheCreneauxLibres"},
       3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const boost::json::object autorisations =
        Autorisations(THND_AutorisationProfesseur, Professeur(c.Profil));
    std::set<std::string> attendus = c.Ecrits;
    attendus.insert(toujours.begin(), toujours.end());
    EXPECT_EQ(MembresNotificationEssai(autorisations), attendus);
    // Members missing from the object are skipped, since the comparison of names has already
    // settled their presence; this checks that a written right holds true.
    for (const char* nom : {"AvecSaisieHorsCours", "AvecSaisieAppel", "ConsulterPhotosEleves"})
      if (const boost::json::value* valeur = autorisations.if_contains(nom))
        EXPECT_TRUE(valeur->as_bool()) << nom;
    const boost::json::object& cours = autorisations.at("cours").as_object();
    std::set<std::string> coursAttendus = c.Cours;
    coursAttendus.insert("nbSemainesModifiables");
    EXPECT_EQ(MembresNotificationEssai(cours), coursAttendus);
    // to_number accepts any JSON number that fits exactly, so the check does not depend on whether
    // the value was stored as signed or unsigned.
    EXPECT_EQ(cours.at("nbSemainesModifiables").to_number<int64_t>(), c.Semaines);
  }
}

// The teacher's course entry and the groups' management need the base: a course, and the
// school's option beside the right.
TEST_F(UtilitaireHttpNotificationDonneeTest, CourseEntryAndGroupsFollowTheBase) {
  // The teacher holds the groups' right from the start, so its absence from the first result comes
  // from the school's option, which is switched off on the next line.
  const uint32_t professeur = Professeur(
      [](TypeAutorisationProfesseur& AProfil) { AProfil.AutInternet.GestionGAEVAutorisee = true; });
  ParametresDeBase<TParametresConfiguration>(*FBase).SetGestionGAEVDansCalvane(false);
  boost::json::object autorisations = Autorisations(THND_AutorisationProfesseur, professeur);
  EXPECT_FALSE(autorisations.contains("AvecSaisieCours"));
  EXPECT_FALSE(autorisations.contains("AvecGestionGroupesGAEV"));
  // The rows a new course points to.
  auto& alternances = TableDeBase<TXiAlternance>(*FBase);
  // Each Creer returns the number of the new row, which is then registered as the table's
  // predefined or default row. This is done for the alternance, the modality and the weighting
  // before the course is created.
  alternances.DefinirAlternancePredefinie(
      OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
  auto& modalites = TableDeBase<TXiModalite>(*FBase);
  modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
  auto& ponderations = TableDeBase<TXiPonderation>(*FBase);
  ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
  auto& cours = TableDeBase<TXiCours>(*FBase);
  TypeCours ligne = cours.NouvelArticle();
  ligne.Duree = 1;
  // The course is placed on weeks 1 to 52.
  ligne.DomaineCours.AjouterIntervalle(1, 52);
  ligne.NumeroMatiere = TableDeBase<TXiMatiere>(*FBase).MatiereVide();
  cours.Creer(ligne);
  ParametresDeBase<TParametresConfiguration>(*FBase).SetGestionGAEVDansCalvane(true);
  // The teacher and his profile have not changed, only the base has. The helper opens another
  // session, so the first sending does not hide this one.
  autorisations = Autorisations(THND_AutorisationProfesseur, professeur);
  EXPECT_TRUE(autorisations.at("AvecSaisieCours").as_bool());
  EXPECT_TRUE(autorisations.at("AvecGestionGroupesGAEV").as_bool());
}

// A staff member always gets the call and its entries, never the punishments (written false);
// the photos, the grid, the open absences and the other entries follow his web rights and the
// school's absence parameters.
TEST_F(UtilitaireHttpNotificationDonneeTest, AStaffMembersRightsFollowHisWebRights) {
  // AvecSaisiePunition belongs here although staff do not have the right: it is written with the
  // value false, where other missing rights are simply left out. Its presence therefore proves
  // nothing, and the loop below checks its value separately.
  const std::set<std::string> toujours = {
      "AvecSaisieAppelEtVS",         "AvecSaisieAppel",
      "AvecSaisieHorsCours",         "AvecSaisieExclusion",
      "AvecSaisiePassageInfirmerie", "AvecSaisiePunition",
      "DateSaisieAbsence",           "DateSaisieAbsenceCouranteActive"};
  struct Cas {
    const char* Nom;
    std::function<void(personnel::TypeRubriqueAutorisation&)> Profil;
    bool AbsencesOuvertes;
    std::set<std::string> Ecrits;
  };
  // The simplified entry removes AvecSaisieSurGrille, which the two other cases keep.
  // AvecSaisieAbsenceOuverte comes with the school's parameter, set to true in this second case
  // alone.
  const Cas cas[] = {
      {"profil vide", [](personnel::TypeRubriqueAutorisation&) {}, false, {"AvecSaisieSurGrille"}},
      {"saisie simplifiée",
       [](personnel::TypeRubriqueAutorisation& ABloc) {
         ABloc.AutAbsence.SaisieSimplifiee_AncienAppel = true;
       },
       true,
       {"AvecSaisieAbsenceOuverte"}},
      {"tout permis",
       [](personnel::TypeRubriqueAutorisation& ABloc) {
         ABloc.AutEleve.ConsulterTrombinoscope = true;
         ABloc.AutPunition.AutoriserSaisie_DefautCarnet = true;
         ABloc.AutPunition.AutoriserSaisie_ObservationsParents = true;
         ABloc.AutVieEtablissement.AutoriserSaisieAgendas = true;
       },
       false,
       {"AvecSaisieSurGrille", "ConsulterPhotosEleves", "AvecSaisieDefautCarnet",
        "AvecSaisieObservationsParents", "AvecSaisieAgenda"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The parameter belongs to the base, not to the profile, so it is set again for each case;
    // otherwise the value of the second case would remain for the third.
    ParametresDeBase<TParametresAbsenceEleve>(*FBase).SetSaisieAbsOuverteAutorisee(
        c.AbsencesOuvertes);
    const boost::json::object autorisations =
        Autorisations(THND_AutorisationPersonnel, Personnel(c.Profil));
    std::set<std::string> attendus = c.Ecrits;
    attendus.insert(toujours.begin(), toujours.end());
    EXPECT_EQ(MembresNotificationEssai(autorisations), attendus);
    EXPECT_FALSE(autorisations.at("AvecSaisiePunition").as_bool());
    EXPECT_TRUE(autorisations.at("AvecSaisieHorsCours").as_bool());
  }
}

// The days on which absences may be entered: today when it is a working day and not a bank
// holiday; for staff the previous working day otherwise; for a teacher as many earlier working
// days as his right allows, never before the first day of the year.
TEST_F(UtilitaireHttpNotificationDonneeTest, AbsenceEntryDatesSkipClosedDays) {
  // The first and last day are the same, so the holiday lasts one day: Tuesday 11 November 2025.
  TableDeBase<TXiJourFerie>(*FBase).Creer(
      TypeJourFerie{0, EncoderDate(2025, 11, 11), EncoderDate(2025, 11, 11), "Armistice"});
  // Gives a teacher the right to go back AJours days. The count is captured by value, so the inner
  // function keeps its own copy when it is passed on as a std::function.
  const auto professeur = [this](uint32_t AJours) {
    return Professeur([AJours](TypeAutorisationProfesseur& AProfil) {
      AProfil.AutInternet.AutAbsence.SaisieNbJoursAvant = AJours;
    });
  };
  struct Cas {
    const char* Nom;
    TDateTime Jour;
    bool Personnel;
    uint32_t JoursAvant;
    std::vector<std::string> Attendu;
  };
  // Wednesday 12 November with 2 earlier days gives the 12th, skips the holiday on the 11th, takes
  // Monday the 10th, skips the weekend and ends on Friday the 7th. On Sunday the 16th, today is
  // left out without using up the count, so the 14th and 13th remain and the flag is inactive.
  // Staff get the 14th in place of that Sunday, with the flag active. On 2 September 3 days are
  // allowed, but the year's start leaves one.
  const Cas cas[] = {
      {"mercredi après un férié",
       EncoderDate(2025, 11, 12),
       false,
       2,
       {"12/11/2025", "10/11/2025", "07/11/2025", "actif"}},
      {"aucun jour avant", EncoderDate(2025, 11, 12), false, 0, {"12/11/2025", "actif"}},
      {"dimanche, professeur",
       EncoderDate(2025, 11, 16),
       false,
       2,
       {"14/11/2025", "13/11/2025", "inactif"}},
      {"jour férié, professeur", EncoderDate(2025, 11, 11), false, 1, {"10/11/2025", "inactif"}},
      {"dimanche, personnel", EncoderDate(2025, 11, 16), true, 0, {"14/11/2025", "actif"}},
      {"jour férié, personnel", EncoderDate(2025, 11, 11), true, 0, {"10/11/2025", "actif"}},
      {"premier jour de l'année", EncoderDate(2025, 9, 1), false, 3, {"01/09/2025", "actif"}},
      {"lendemain du premier jour",
       EncoderDate(2025, 9, 2),
       false,
       3,
       {"02/09/2025", "01/09/2025", "actif"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Aujourdhui(c.Jour);
    // A new person is created for each case; JoursAvant has no effect when the case is about
    // staff.
    const uint32_t utilisateur = c.Personnel
                                     ? Personnel([](personnel::TypeRubriqueAutorisation&) {})
                                     : professeur(c.JoursAvant);
    // The mode is passed explicitly and has to match the kind of user created just above.
    EXPECT_EQ(Dates(utilisateur, c.Personnel ? TModeDatesNotificationEssai::Personnel
                                             : TModeDatesNotificationEssai::Professeur),
              c.Attendu);
  }
}

// A kind is sent once per session: a second call adds nothing until a change clears it; the
// notifications of a reply add the rights of the space's user only.
TEST_F(UtilitaireHttpNotificationDonneeTest, AKindIsSentOncePerSession) {
  // An empty profile is enough here, because some members are written for a teacher whatever his
  // rights.
  const uint32_t professeur = Professeur([](TypeAutorisationProfesseur&) {});
  TRef<TParametresHttpSessionMrv> session = Session(TypeGenreEspace::Espace_Professeur, professeur);
  boost::json::object premiere;
  EXPECT_TRUE(FNotification->AjouterNotifications(*session, premiere));
  EXPECT_TRUE(premiere.contains("autorisations"));
  boost::json::object seconde;
  // The first call marked the kind as sent, so both the general call and the direct one below
  // return false and leave the object untouched.
  EXPECT_FALSE(FNotification->AjouterNotifications(*session, seconde));
  EXPECT_FALSE(FNotification->AjouterAutorisations(*session, THND_AutorisationProfesseur,
                                                   professeur, seconde));
  EXPECT_TRUE(seconde.empty());
  // A list kind is not a rights kind.
  EXPECT_FALSE(
      FNotification->AjouterAutorisations(*session, THND_ListeProfesseur, professeur, seconde));
  EXPECT_TRUE(seconde.empty());
  // Clears the marks of what was sent, so the same session receives the rights again. The object
  // is still empty at this point, as checked just above.
  session->Reinitialiser();
  EXPECT_TRUE(FNotification->AjouterNotifications(*session, seconde));

  // The number is that of a teacher, but the session is in the parents' space: the space decides
  // which rights are sent, and none are for this one.
  TRef<TParametresHttpSessionMrv> parent = Session(TypeGenreEspace::Espace_Parent, professeur);
  boost::json::object signature;
  EXPECT_FALSE(FNotification->AjouterNotifications(*parent, signature));
  EXPECT_TRUE(signature.empty());
  TRef<TParametresHttpSessionMrv> personnel =
      Session(TypeGenreEspace::Espace_Etablissement,
              Personnel([](personnel::TypeRubriqueAutorisation&) {}));
  EXPECT_TRUE(FNotification->AjouterNotifications(*personnel, signature));
  // A teacher with an empty profile does not get this member, while staff always do, so its
  // presence shows that the staff rights were written.
  EXPECT_TRUE(signature.at("autorisations").as_object().contains("AvecSaisiePunition"));
}

}  // namespace
}  // namespace calvane
