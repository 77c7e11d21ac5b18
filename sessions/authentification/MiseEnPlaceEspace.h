#pragma once

#include <boost/json/object.hpp>
#include <memory>
#include <span>
#include <vector>

#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/authentification/ContexteRequetesAuthentification.h"
#include "sessions/authentification/I_AutorisationsMiseEnPlaceEspace.h"
#include "sessions/authentification/I_ListesEleveMiseEnPlaceEspace.h"
#include "sessions/authentification/I_ListesProfesseurMiseEnPlaceEspace.h"
#include "sessions/scolaire/I_GestionnaireRequetesHttpMrv.h"

namespace calvane {

// "Acces" kinds of a refused login.
enum TypeAccesRefuseEspace : uint8_t {
  AccesRefuse_MauvaiseReponse = 1,
  AccesRefuse_ProfilSansEspace = 2,
  AccesRefuse_InspecteurSansProfesseur = 3,
  AccesRefuse_ConnexionAllegeeSansOnglet = 4,
  AccesRefuse_SansRessource = 5,
  AccesRefuse_SansOnglet = 6,
};

// The set-up of a space right after a right challenge answer: describes the user, narrows
// the session's tabs (already those published for the space) and decides whether the user
// is admitted; a refusal writes "Acces" with its kind. A teacher's description holds the
// classes and groups of each tab when the server program registered the lists that write them;
// without them it holds the teacher alone. The same holds for the pupils' classes, groups and
// grade tabs.
class TMiseEnPlaceEspace {
 public:
  explicit TMiseEnPlaceEspace(TContexteRequetesAuthentification& AContexte)
      : FContexte(AContexte) {}

  bool MettreEnPlace(TParametresConsultationHttp& AParametres);

  // The teacher lists every later instance asks for its base; an empty maker withdraws them.
  static void EnregistrerFabriqueListesProfesseur(
      TFabriqueListesProfesseurMiseEnPlaceEspace AFabrique);
  // The pupil lists every later instance asks for its base; an empty maker withdraws them.
  static void EnregistrerFabriqueListesEleve(TFabriqueListesEleveMiseEnPlaceEspace AFabrique);
  // The writer of the rights object every later instance asks for its base; an empty maker
  // withdraws it (the teachers and staff then get no "autorisations").
  static void EnregistrerFabriqueAutorisations(TFabriqueAutorisationsMiseEnPlaceEspace AFabrique);

 private:
  bool Professeur(TParametresConsultationHttp& AParametres);
  bool Parent(TParametresConsultationHttp& AParametres);
  bool Eleve(TParametresConsultationHttp& AParametres);
  bool MaitreDeStage(TParametresConsultationHttp& AParametres);
  bool Inspecteur(TParametresConsultationHttp& AParametres);
  bool Personnel(TParametresConsultationHttp& AParametres);
  // "OngletInactif" with the tab, and the tab out of the session's set.
  static void Desactiver(TParametresConsultationHttp& AParametres, uint8_t AOnglet);
  static void FermetureJeton(TParametresConsultationHttp& AParametres);
  // A pupil holding a publisher's e-textbook: "autoriserConnexionIManuel" on his row object and
  // the session's e-textbook flag.
  void AutoriserIManuel(TParametresConsultationHttp& AParametres, boost::json::object& AEleve,
                        uint32_t ANumero);
  static void Refuser(TParametresConsultationHttp& AParametres, TypeAccesRefuseEspace AGenre);
  // "EnvoiEmailEtablissement" when the user may write to the school.
  void EnvoiEmailEtablissement(TParametresConsultationHttp& AParametres);
  // "UrlInstallClient" (the rich client's installer for the running version) and, when the
  // rich clients' server is known, "UrlParamClient", when the user may download the client.
  void ClientBureau(TParametresConsultationHttp& AParametres);
  // "Mobile" holding an "Onglet" per tab switched on, in the order given; a tab switched on
  // enters the session's set, a tab switched off leaves it. A teacher's tab is on when he has
  // the right to it, another user's when it is published for the space.
  void OngletsMobiles(TParametresConsultationHttp& AParametres,
                      std::span<const TypeGenreOngletInternet> AOnglets);
  // "listeSessions" of the sessions under AParent; nothing without a session.
  void ListeSessions(boost::json::object& AParent,
                     const std::vector<TypeSessionRencontreEspace>& ASessions);
  // "listeProfesseurs" of a staff member: "Tous les professeurs", then each teacher of his
  // classes and groups with "listeClasses".
  void ListeProfesseursDePersonnel(TParametresConsultationHttp& AParametres);
  // The classes and groups linked to the staff member, as "Classe" elements of the nested
  // description, from which the member chooses whose pupils to follow.
  void ClassesDePersonnel(boost::json::object& ARessource, uint32_t APersonnel);
  // The session's set holds one of the meeting tabs.
  static bool AvecOngletsRencontres(const TParametresHttpSessionMrv& ASession);
  // "ressource" and "Ressource" of the user, the latter holding the user's row again when
  // AImbrique; the "Ressource" element, null for a space without users' table.
  boost::json::object* DecrireUtilisateur(TParametresConsultationHttp& AParametres,
                                          bool AImbrique = true);
  // "derniereConnexion", the date of the teacher's last connection, when his web parameters
  // hold one.
  void DerniereConnexion(TParametresConsultationHttp& AParametres, uint32_t AProfesseur);
  // The registered teacher lists over this base, made at the first teacher; null without them.
  IListesProfesseurMiseEnPlaceEspace* ListesProfesseur();
  // A pupil's description: his row object holding, when the server program registered the
  // pupil lists, his classes, groups and grade tabs.
  boost::json::object DescriptionEleve(uint32_t AEleve, TypeGenreEspace AEspace);
  // The registered pupil lists over this base, made at the first use; null without them.
  IListesEleveMiseEnPlaceEspace* ListesEleve();
  // "autorisations" of that kind in the user's "ressource" object, when the writer is registered.
  void AjouterAutorisations(TParametresConsultationHttp& AParametres,
                            TypeHttpNotificationDonnes AGenre);

  TContexteRequetesAuthentification& FContexte;
  std::unique_ptr<IListesProfesseurMiseEnPlaceEspace> FListesProfesseur;
  bool FListesProfesseurCherchees = false;
  std::unique_ptr<IListesEleveMiseEnPlaceEspace> FListesEleve;
  bool FListesEleveCherchees = false;
  std::unique_ptr<IAutorisationsMiseEnPlaceEspace> FAutorisations;
  bool FAutorisationsCherchees = false;
};

}  // namespace calvane
