#pragma once

// The grading services as the averages and the grade pages see them, and
// the rights of the connected user over grades, appraisals and pages. The
// helpers read the current service row and move it only inside a save and
// restore; the rights tests answer by kind of user: a teacher, a staff
// member, or a user of the users base, who holds his group's school-life
// rights (named by their element numbers).

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/droits/DroitsClientVieScolaire.h"
#include "schooldata/notation/BaseCouranteNotes.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/profils/Requetes_Autorisation.h"

namespace calvane {

class TBaseXiUTI;
class TXiService;

// The connected user of a request: his teacher row (0 when he is not a teacher) and his staff
// Ident (0 when he is not a staff member). With neither, a user of the users base, known by the
// login of his connection and his row there.
struct TUtilisateurCourantService {
  TUtilisateurCourantService(uint32_t AProfesseur = 0, uint32_t APersonnel = 0)
      : NumeroProfesseurCourant(AProfesseur), NumeroPersonnelCourant(APersonnel) {}

  uint32_t NumeroProfesseurCourant = 0;
  uint32_t NumeroPersonnelCourant = 0;
  std::string Login;
  uint32_t NumeroUtilisateur = 0;
  TBaseXiUTI* BaseUtilisateurs = nullptr;
  uint32_t ServeurDonnees = 0;
  // The school base's administrator teacher.
  uint32_t NumeroProfesseurAdministrateur = 1;

  bool AvecProfesseurCourant() const { return NumeroProfesseurCourant != 0; }
  bool AvecPersonnelCourant() const { return NumeroPersonnelCourant != 0; }
  bool SansProfesseurNiPersonnel() const {
    return !AvecProfesseurCourant() && !AvecPersonnelCourant();
  }
  bool EstAdministrateur() const {
    return NumeroProfesseurCourant == NumeroProfesseurAdministrateur;
  }
  bool EstProfesseurOrdinaire() const {
    return NumeroProfesseurCourant > NumeroProfesseurAdministrateur;
  }
  // Gets the group's rights instead of a teacher's in the appraisal tests.
  bool EstProfesseurPrivilegie() const {
    return NumeroPersonnelCourant == 0 && !EstProfesseurOrdinaire();
  }
};

// What AjouterServiceLigneMatiere gathers and the filters it applies (0 or
// none: no filter); AParLiensEleve reads the meta-subjects through the
// pupil's own links.
struct TDonneesLignesMatiere {
  TypeEnsembleCardinal Services;
  uint32_t Classe = 0;
  const TypeEnsembleCardinal* MetaMatieres = nullptr;
  uint32_t Professeur = 0;
  uint32_t Eleve = 0;
  bool ParLiensEleve = false;
};

class TService {
 public:
  TService() = delete;

  // Services.
  // The subject's label of a subject service, the sub-subject's of a sub-subject service.
  static std::string StrLibelleMatiere(TBaseXi& ABase, uint32_t AService);
  static bool AfficherSousMatiereService(TBaseXi& ABase, uint32_t AService);
  // To the service the current one is attached to; true without one or when it exists.
  static bool AccederServiceRattachement(TBaseXi& ABase);
  // To the subject service of the current one (of the same class for a class share's
  // sub-subject); false, nothing moved, when there is none.
  static bool AccederServiceDeMatiere(TBaseXi& ABase);
  // A subject service that makes a line of the general average: not a class share whose
  // subject service is attached elsewhere.
  static bool EstLigneMatiere(TBaseXi& ABase);
  // Optional when a subject service attached to no other.
  static bool EstServiceFacultatif(TBaseXi& ABase);
  // The same of AService, current or not.
  static bool EstServiceFacultatif(TBaseXi& ABase, uint32_t AService);
  // The same read from the services' table, already found (a general average asks it for each
  // service of each pupil).
  static bool EstServiceFacultatif(TXiService& AServices, uint32_t AService);
  // The teacher teaches the current service, one of its sub-services or attached services.
  static bool EstEnseigneParProfesseur(TBaseXi& ABase, uint32_t AProfesseur);
  static int32_t NombreServicesRattaches(TBaseXi& ABase);
  // The current teacher's services with their subject services and, for those shown in the
  // transcript, their sub-services and attached services: once each, ascending, the service
  // current, until AAction answers true.
  // The current pupil's subject services of the year in the class whose meta-subject is the
  // given one (through his own links when he sits an exam), and the first of them (0: none).
  static TypeEnsembleCardinal ServicesDeLElevePourMetaMatiere(TBaseXi& ABase, uint32_t AClasse,
                                                              uint32_t AMetaMatiere);
  static uint32_t PremierServiceDeLElevePourMetaMatiere(TBaseXi& ABase, uint32_t AClasse,
                                                        uint32_t AMetaMatiere);
  // The current subject service's sub-subject services active for ACalcul, each current with
  // ACalcul installed as the context's selection for the call, until AAction answers true.
  static bool MettrePeriodeNotationService(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                           void* ADonnees,
                                           const TypePeriodeNotationCalcul& ACalcul);
  static bool ServicesDuProfesseur(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                   void* ADonnees);
  // The Ident of the service the current subject service is attached to (for a service
  // without class, the first of its shares' attachments); false without one.
  static bool IdentServiceDeMatiere(TBaseXi& ABase, uint32_t& AIdent);
  // Of a co-taught service: the first teacher of its sub-subject services other than its own.
  static uint32_t ProfesseurCoEnseignant(TBaseXi& ABase);
  // The current service's teacher when asked and, co-taught, its sub-subject teachers.
  static void ProfesseursDuService(TBaseXi& ABase, TypeEnsembleCardinal& AProfesseurs,
                                   bool AAvecTitulaire, bool AVider);
  // The notation genres of the classes of the current service, its sub-services and attached
  // services: bit g for genre g.
  static uint8_t GenresNotationDesServices(TBaseXi& ABase);
  static bool EstVisibleDansReleve(TBaseXi& ABase, uint32_t AService);
  // The current service's subject's Booleans as bits (1 extracted, 2 speciality, 4 modern
  // language); 0 without service or subject.
  static int32_t FlagsMatiere(TBaseXi& ABase);
  static constexpr int32_t kFlagMatiereExtraite = 1;
  static constexpr int32_t kFlagMatiereSpecialite = 2;
  static constexpr int32_t kFlagMatiereLVE = 4;
  // The names (a TypeModeNomEtPrenom layout) of ProfesseursDuService of the service, by name,
  // joined by ", "; empty for a missing service.
  static std::string StrProfesseursDuService(TBaseXi& ABase, uint32_t AService, bool AAvecTitulaire,
                                             int32_t AMode);
  // The current service may stand in the context's period: any service for a choice that is
  // no default period, else one whose class is of the context's genre (or an attached or
  // child service of one).
  static bool ServiceCompatibleGenrePeriode(TBaseXi& ABase);

  // The connected user's group rights: level 1's without a login, level 3's for a login of
  // no user or of a user without a group on the data server; built anew at each call.
  static DroitsUtilisateur DroitsUtilisateurConnecte(
      const TUtilisateurCourantService& AUtilisateur);
  // The built-in group of the class councils.
  static bool EstGroupeConseilDeClasse(TBaseXiUTI* ABaseUtilisateurs, uint32_t AGroupe);
  static bool UtilisateurDansGroupeConseilDeClasse(const TUtilisateurCourantService& AUtilisateur);

  // Walks' actions: the current service, when a subject line of the filters of the
  // TDonneesLignesMatiere of ADonnees, joins its services; the current service's teacher joins
  // the TypeEnsembleCardinal of ADonnees.
  static bool AjouterServiceLigneMatiere(TBaseXi& ABase, void* ADonnees);
  static bool AjouterProfesseurDuService(TBaseXi& ABase, void* ADonnees);

  // Rights tests.
  // A right read only from the group rights: never for a teacher or a staff member.
  static bool AutoriseDroit(const TUtilisateurCourantService& AUtilisateur, size_t AElement);
  static bool AutoriseDroit8(const TUtilisateurCourantService& AUtilisateur) {
    return AutoriseDroit(AUtilisateur, 8);
  }
  static bool AutoriseDroit15(const TUtilisateurCourantService& AUtilisateur) {
    return AutoriseDroit(AUtilisateur, 15);
  }
  static bool AutoriseDroit47(const TUtilisateurCourantService& AUtilisateur) {
    return AutoriseDroit(AUtilisateur, 47);
  }
  static bool AutoriseDroit48(const TUtilisateurCourantService& AUtilisateur) {
    return AutoriseDroit(AUtilisateur, 48);
  }
  static bool AutoriseDroit106(const TUtilisateurCourantService& AUtilisateur) {
    return AutoriseDroit(AUtilisateur, 106);
  }
  static bool AutoriseDroit120(const TUtilisateurCourantService& AUtilisateur) {
    return AutoriseDroit(AUtilisateur, 120);
  }
  // The right of the punishment list of a pupil's school-life detail: element 4.
  static bool AutoriseListePunitions(const TUtilisateurCourantService& AUtilisateur) {
    return AutoriseDroit(AUtilisateur, kDroitListePunitions);
  }
  static constexpr size_t kDroitListePunitions = 4;
  static bool AutoriseProfesseurOuDroit146(const TUtilisateurCourantService& AUtilisateur);
  static bool AutoriseDroits100A103(const TUtilisateurCourantService& AUtilisateur);
  static bool AutoriseLivretScolaire(const TUtilisateurCourantService& AUtilisateur);
  static bool AutorisationProfesseurReservee(const TUtilisateurCourantService&) { return false; }
  static bool ProfesseurPeutImprimerBulletin(uint32_t) { return false; }
  // A teacher of the pupil's team with the right to the file; a group's right 145.
  static bool AutoriseFicheEleve(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase,
                                 uint32_t AEleve);
  // A group's right 18; otherwise a principal teacher of the pupil who may enter it.
  static bool AutoriseAppGeneraleEleve(const TUtilisateurCourantService& AUtilisateur,
                                       TBaseXi& ABase, uint32_t AEleve);
  static bool AutoriseAppGeneraleClasse(const TUtilisateurCourantService& AUtilisateur,
                                        TBaseXi& ABase, uint32_t AClasse);
  // Over the current service and class: a group's right 19; otherwise the service's
  // teacher, or a principal teacher of the class allowed to change the others' appraisals.
  static bool AutoriseAppAutresProfsClasseCourante(const TUtilisateurCourantService& AUtilisateur,
                                                   TBaseXi& ABase);
  // The same with the class made current for the test; false for class 0.
  static bool AutoriseAppAutresProfsClasse(const TUtilisateurCourantService& AUtilisateur,
                                           TBaseXi& ABase, uint32_t AClasse);

  // Teacher profile readers: false for teacher 0 or without a profile; the rows they move are
  // put back.
  static bool ProfesseurPeutModifierAppreciationsAutresProfs(TBaseXi& ABase, uint32_t AProfesseur);
  static bool AppreciationVisiblePourProfesseur(TBaseXi& ABase, uint32_t AProfesseur, bool AWeb);
  static bool ProfesseurPeutSaisirAppreciationGenerale(TBaseXi& ABase, uint32_t AProfesseur,
                                                       bool ALivret, bool AWeb);
  // True for teacher 0.
  static bool ProfesseurPeutModifierSaFiche(TBaseXi& ABase, uint32_t AProfesseur);
  static bool ProfesseurAccedePhotosEleves(TBaseXi& ABase, uint32_t AProfesseur);
  static bool ProfesseurPeutModifierPhotoEleve(TBaseXi& ABase, uint32_t AProfesseur);
  static bool ProfesseurAccedeLoginEleve(TBaseXi& ABase, uint32_t AProfesseur);

  // The staff row of the connected staff member's Ident, 0 when none.
  static uint32_t PersonnelCourant(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase);
  // A staff member allowed by his profile; a group's right 34.
  static bool AutoriseEnvoiSMS(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase);
  // Only a staff member for his own row, when his profile's web rubric lets him.
  static bool AutoriseFichePersonnel(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase,
                                     uint32_t APersonnel);

  // The connected user is the users base's super user.
  static bool EstSuperUtilisateurConnecte(const TUtilisateurCourantService& AUtilisateur);
  // This server's connected-user manager knows of no authorised data server.
  static bool ServeurAutoriseUtilisateurConnecte(const TUtilisateurCourantService&) {
    return false;
  }
  // Groups of pupils handled here: only when the configuration says so and the base has
  // courses; a teacher by his profile's kind of application, a group's right 117.
  static bool AutoriseGestionGAEV(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase);
  // A teacher by his profile, a group's right 121.
  static bool AutoriseGestionNonGAEV(const TUtilisateurCourantService& AUtilisateur,
                                     TBaseXi& ABase);

  // More rights tests, by kind of user.
  static bool AutoriseLoginEleve(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase,
                                 uint32_t AEleve);
  static bool AutoriseFicheProfesseur(const TUtilisateurCourantService& AUtilisateur,
                                      TBaseXi& ABase);
  static bool AutorisePhotosEleves(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase);
  // For a teacher only of a pupil of his team.
  static bool AutorisePhotosDeLEleve(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase,
                                     uint32_t AEleve);
  static bool AutoriseModifPhotoClasse(const TUtilisateurCourantService& AUtilisateur,
                                       TBaseXi& ABase);
  static bool AutoriseModifPhotoEleve(const TUtilisateurCourantService& AUtilisateur,
                                      TBaseXi& ABase, uint32_t AEleve);
  static bool AutoriseDroit121(const TUtilisateurCourantService& AUtilisateur) {
    return AutoriseDroit(AUtilisateur, 121);
  }
  static bool AutoriseSaisieAppGeneraleEleve(const TUtilisateurCourantService& AUtilisateur,
                                             TBaseXi& ABase, uint32_t AEleve);
  static bool AutoriseSaisieAppGeneraleClasse(const TUtilisateurCourantService& AUtilisateur,
                                              TBaseXi& ABase, uint32_t AClasse);
  // Of the current pupil row.
  static bool AutoriseAppGeneraleEleveCourant(const TUtilisateurCourantService& AUtilisateur,
                                              TBaseXi& ABase);
  static bool AutoriseAppGeneraleEleveCourantBis(const TUtilisateurCourantService& AUtilisateur,
                                                 TBaseXi& ABase) {
    return AutoriseAppGeneraleEleveCourant(AUtilisateur, ABase);
  }
  // A class council member; otherwise the teacher of the service (made current for the test)
  // or a principal teacher of the current pupil allowed to change the others' appraisals.
  static bool AutoriseAppAutresProfsService(const TUtilisateurCourantService& AUtilisateur,
                                            TBaseXi& ABase, uint32_t AService);
  // The teacher teaches the service, or is a principal teacher of the current pupil allowed to
  // change the others' appraisals.
  static bool ProfesseurDuServiceOuPrincipalDeLEleve(TBaseXi& ABase, uint32_t AService,
                                                     uint32_t AProfesseur);
  // Over the current service and pupil rows.
  static bool AutoriseAppAutresProfsEleve(const TUtilisateurCourantService& AUtilisateur,
                                          TBaseXi& ABase);
  static bool AutoriseSaisieAppAutresProfs(const TUtilisateurCourantService& AUtilisateur,
                                           TBaseXi& ABase);
  static bool AutoriseSaisieAppAutresProfsClasse(const TUtilisateurCourantService& AUtilisateur,
                                                 TBaseXi& ABase);

  // A teacher: his profile's roll-call right for the application kind asking; a staff member:
  // never; a user of the users base: always.
  static bool AutoriseAppelAbsences(const TUtilisateurCourantService& AUtilisateur,
                                    TRequetesAutorisation& AAutorisations,
                                    uint8_t AGenreApplication = kGenreApplicationWeb);
  static bool AutoriseAppelRetards(const TUtilisateurCourantService& AUtilisateur,
                                   TRequetesAutorisation& AAutorisations,
                                   uint8_t AGenreApplication = kGenreApplicationWeb);
};

}  // namespace calvane
