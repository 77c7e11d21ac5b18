#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sessions/authentification/ContexteRequetesAuthentification.h"
#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"
#include "sessions/authentification/RequeteHttpAuthentification.h"
#include "sessions/authentification/RequeteHttpIdentification.h"
#include "sessions/cas/ClientCasCalvane.h"
#include "sessions/ent/MrvHttpEnt.h"
#include "sessions/nathan/RequetesHttpIManuelNathan.h"
#include "sessions/parametres/RequeteHttpParametres.h"
#include "sessions/registre/RoutesRequetesHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/requetes/RequeteHttpConsultation.h"
#include "sessions/requetes/RequeteHttpSaisie.h"

namespace calvane {

class TBaseXi;
class TGestionnaireInvocateursMultiples;
class THttpGestionnaireAbonnementXi;

// One name of the registry as it stands: what answers it and what runs before it. A request
// that any space (or any tab) may call has no set of spaces (or tabs).
struct TInscriptionRequeteHttp {
  enum class TypeGenre : uint8_t { Session, Consultation, Saisie };
  std::string Nom;
  TypeGenre Genre = TypeGenre::Consultation;
  std::string Classe;
  std::optional<TypeEnsembleEspacesHttp> Espaces;
  std::optional<TypeEnsembleOngletsHttp> Onglets;
  // Every control in the order it runs.
  std::vector<std::string> Controles;
  // Writes only: the write code and whether the reply waits and the entry is traced.
  int32_t Code = -1;
  bool Attente = false;
  bool Trace = false;
};

// One step of a registry's destruction: the field it frees and how.
struct TEtapeDestructionRegistre {
  const char* Champ;
  std::function<void()> Liberer;
};

// What the registry of one school base is built over; none of it is owned.
struct TDependancesGestionnaireRequetesHttp {
  TBaseXi& Base;
  // The rows, relations and rights of the base that the requests and their controls read.
  IBaseScolaireEspaces* BaseScolaire = nullptr;
  // The publication settings of the spaces and the links between people.
  IRequetesEspacesBase& Requetes;
  // The web-write dialogue with the data server.
  TUtilitaireHttpDialogueServeur& Dialogue;
  TVersionProduitEspaces Version;
  TGestionnaireInvocateursMultiples* GestionnaireEvenements = nullptr;
  IDialogueServeurAuthentification* DialogueAuthentification = nullptr;
  // Tells the data server that a user has authenticated; nothing is told without it.
  std::function<void(uint32_t, TypeGenreEspace)> NotifierAuthentification;
  const THorlogeSessions& Horloge = THorlogeSessions::Systeme();
  // How the links' page parameters are written (the ENT home data links its entries).
  bool ChiffrerAttributPage = true;
  std::string ClePage;
  // Tells a session of the base the outcome of the publisher's sign-on; nobody without it.
  TypeNotificationSessionNathan NotifierSSONathan;
  // The exchanges with the publisher; by default the server's own, over the base and the
  // dialogue.
  TRef<IEchangesIManuelNathan> EchangesNathan;
};

// The request registry of a published school base: each request name maps to one long-lived
// request object shared by every session, known as a read or a write request, with the
// security controls that run before it. It also holds the three session steps
// ("FonctionParametres", "Identification", "Authentification"), which the session runs itself.
// The requests are the rows of the route table it is made with. Names are compared exactly.
// Main thread only; nothing changes once made.
class TGestionnaireRequetesHttp : public TObjetInterfacable,
                                  public virtual IGestionnaireRequetesHttpMrv {
  CALVANE_CLASSE(TGestionnaireRequetesHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireRequetesHttpMrv)

 public:
  // Every space value, and every one but the common space.
  static TypeEnsembleEspacesHttp TousLesEspaces();
  static TypeEnsembleEspacesHttp EspacesSaufCommun();
  // The tabs 0 to 97.
  static TypeEnsembleOngletsHttp TousLesOnglets();

  explicit TGestionnaireRequetesHttp(TDependancesGestionnaireRequetesHttp ADependances);
  ~TGestionnaireRequetesHttp() override;

  // A registry with the requests of the table declared: the publisher's reads, the table's
  // reads, its own writes, then the plain writes; last, with an event manager, the
  // subscription manager that ties the sessions' reference lists to the base's tables.
  template <class TAides>
  static TRef<TGestionnaireRequetesHttp> CreerRegistre(
      TDependancesGestionnaireRequetesHttp ADependances, const TTableRoutesHttp<TAides>& ATable) {
    TRef<TGestionnaireRequetesHttp> registre =
        Creer<TGestionnaireRequetesHttp>(std::move(ADependances));
    registre->Declarer(ATable);
    return registre;
  }
  // The same with plain request objects only: the publisher's reads and the plain writes.
  static TRef<TGestionnaireRequetesHttp> CreerRegistre(
      TDependancesGestionnaireRequetesHttp ADependances);

  // The three session steps, then every read and write name in name order.
  std::vector<TInscriptionRequeteHttp> Inscriptions() const;
  // Runs each step in a guard of its own: a step that raises is journalled in "Exceptions" as
  // "TGestionnaireRequetesHttp.Destroy [<field>]" and the next step runs.
  static void ExecuterEtapesDestruction(const std::vector<TEtapeDestructionRegistre>& AEtapes);
  THttpGestionnaireAbonnementXi* GestionnaireAbonnement() const {
    return FHttpGestionnaireAbonnementXi.get();
  }

  // A read request: the common controls, then the extra ones in order. A name registered
  // twice keeps the last object.
  void AjouterRequeteConsultation(const std::string& ANom, TRef<TRequeteHttpConsultation> ARequete,
                                  bool ASansSignature,
                                  std::vector<TRef<TControleSecurite>> AControles,
                                  TypeEnsembleOngletsHttp AOnglets,
                                  TypeEnsembleEspacesHttp AEspaces);
  // A write request: the common controls, the write-right control, then the extra ones.
  void AjouterRequeteSaisie(const std::string& ANom, TRef<TRequeteHttpSaisie> ARequete,
                            bool ASansSignature, std::vector<TRef<TControleSecurite>> AControles,
                            TypeEnsembleOngletsHttp AOnglets, TypeEnsembleEspacesHttp AEspaces);

  TRequeteHttpConsultation* GetRequeteConsultation(const std::string& ANom) const;
  TRequeteHttpSaisie* GetRequeteSaisie(const std::string& ANom) const;
  // The bytes of files an entry may carry for that session and write code; 0 refuses them.
  int64_t TailleMaxPieceJointe(const TParametresHttpSessionMrv& ASession,
                               int32_t AGenreSaisie) const;
  // Finds the write request of that name (nothing when none) and runs it.
  void LancerRequeteSaisie(const std::string& ANom, TParametresHttpConsultation& AParametres,
                           const std::string& AIdSaisie);

  TXmlDonnee& XmlDonnee() { return FXmlDonnee; }
  IMrvGestionJetonConnexionUtilisateur& JetonUtilisateur() { return *FJetonUtilisateur; }
  // The one-time tokens of the portals without CAS, one set for the base.
  TMrvHttpEnt& JetonsENT() { return *FJetonsENT; }
  // What the CAS sign-on reads and asks of this base: its people and accounts, the
  // connection and ENT tokens of this registry, the data server's dialogue and the ENT home
  // data. It keeps the registry alive.
  TRef<IDonneesClientCas> DonneesClientCas();
  // The ENT home data of a parent or pupil of the base (empty for another space); saved under
  // "wwwroot/AccueilENT/" when the product option "AccueilENT" is on.
  std::string ComposerAccueilENT(TypeGenreEspace AGenreEspace, uint32_t AUtilisateur);
  TUtilitaireHttpDialogueServeur& GetUtilitaireDialogueServeur() { return FDependances.Dialogue; }

  // IGestionnaireRequetesHttp
  bool TraiterPremiereRequete(TSessionUtilisateurXml& ASession, IConnexionHttp& AConnexion,
                              const boost::json::object& ADonnees, boost::json::object& AReponse,
                              boost::json::object& AReponseNonSec) override;
  bool TraiterRequete(TSessionUtilisateurXml& ASession, IConnexionHttp& AConnexion,
                      const std::string& ANom, const boost::json::object& ADonnees,
                      const boost::json::object* ADonneesNonSec, boost::json::object& AReponse,
                      boost::json::object& AReponseNonSec) override;
  bool VerifierUtilisateur(TSessionUtilisateurXml& ASession) override;
  bool EspacePublie(TypeGenreEspace AGenreEspace) override;
  bool AjouterPieceJointe(TSessionUtilisateurXml& ASession, const std::string& AIdSaisie,
                          const std::string& AIdFichier, const std::string& ANomFichier,
                          std::unique_ptr<TFluxSerialisable> AFichier) override;

  // IGestionnaireRequetesHttpMrv
  TGestionnaireInvocateursMultiples* GestionnaireEvenements() override {
    return FDependances.GestionnaireEvenements;
  }
  IBaseScolaireEspaces* BaseScolaire() override { return FDependances.BaseScolaire; }
  bool EstRequeteConsultation(const std::string& ANom) override;
  bool EstRequeteSaisie(const std::string& ANom) override;
  void ExecuterConsultation(TParametresConsultationHttp& AParametres) override;
  void LancerSaisie(TParametresConsultationHttp& AParametres,
                    const std::string& AIdSaisie) override;
  bool Identification(TParametresConsultationHttp& AParametres,
                      const std::string& AIdentifiantCAS) override;
  bool Authentification(TParametresConsultationHttp& AParametres) override;
  void Authentification_PourServeur(uint32_t ANumeroUtilisateur,
                                    TypeGenreEspace AGenreEspace) override;

 private:
  template <class TAides>
  void Declarer(const TTableRoutesHttp<TAides>& ATable) {
    TRef<TAides> aides = ATable.CreerAides(FDependances, FXmlDonnee);
    FAides = aides;
    const TContexteRouteHttp<TAides> contexte{FDependances, FXmlDonnee, PreparerEchangesNathan(),
                                              *aides};
    DeclarerLecturesNathan(
        [&](TypeRequeteNathan AGenre) { return ATable.CreerLectureNathan(contexte, AGenre); });
    for (std::span<const TRouteLectureHttp<TAides>> liste : ATable.Lectures)
      for (const TRouteLectureHttp<TAides>& route : liste)
        AjouterRequeteConsultation(route.Nom, route.Creer(contexte), route.SansSignature,
                                   Controles(route.Controle), Onglets(route.Onglets),
                                   Espaces(route.Espaces));
    for (std::span<const TRouteSaisieHttp<TAides>> liste : ATable.Saisies)
      for (const TRouteSaisieHttp<TAides>& route : liste)
        AjouterRequeteSaisie(route.Nom, route.Creer(contexte), route.SansSignature,
                             Controles(route.Controle), Onglets(route.Onglets),
                             Espaces(route.Espaces));
    DeclarerSaisiesSimples([&](int32_t ACode, bool AAttendreReponse, bool AAvecTrace) {
      return ATable.CreerSaisie(contexte, ACode, AAttendreReponse, AAvecTrace);
    });
    TerminerDeclaration();
  }
  // The exchanges with the publisher that its reads run on: the dependencies' own, or the
  // server's, made over the base and the dialogue.
  TRef<IEchangesIManuelNathan> PreparerEchangesNathan();
  void DeclarerLecturesNathan(
      const std::function<TRef<TRequeteHttpConsultation>(TypeRequeteNathan)>& ACreer);
  void DeclarerSaisiesSimples(
      const std::function<TRef<TRequeteHttpSaisie>(int32_t, bool, bool)>& ACreer);
  void TerminerDeclaration();
  // A route's sets: none named is all but the common space, or any tab.
  static TypeEnsembleEspacesHttp Espaces(std::initializer_list<TypeGenreEspace> AEspaces);
  static TypeEnsembleOngletsHttp Onglets(std::initializer_list<TypeGenreOngletInternet> AOnglets);
  std::vector<TRef<TControleSecurite>> Controles(TypeControleRouteHttp AControle) const;
  // The space, tab and signature controls that every named request gets.
  void AjouterControlesCommuns(TListeControleSecurite& AListe, bool ASansSignature,
                               TypeEnsembleOngletsHttp AOnglets, TypeEnsembleEspacesHttp AEspaces);

  TDependancesGestionnaireRequetesHttp FDependances;
  TXmlDonnee FXmlDonnee;
  TRef<TGestionJetonconnexionUtilisateur> FJetonUtilisateur;
  std::unique_ptr<TMrvHttpEnt> FJetonsENT;
  TContexteRequetesAuthentification FContexte;
  TRequeteHttpParametres FRequeteHttpParametres;
  TRequeteHttpIdentification FRequeteHttpIdentification;
  TRequeteHttpAuthentification FRequeteHttpAuthentification;
  // The server's exchanges with the publisher, when the registry made them: forgotten with it.
  TRef<TEchangesIManuelNathanServeur> FEchangesNathanServeur;
  // The helpers of the route table's requests: they go once the requests have gone.
  TRef<TObjetInterfacable> FAides;
  std::map<std::string, TRef<TRequeteHttpConsultation>, std::less<>> FConsultations;
  std::map<std::string, TRef<TRequeteHttpSaisie>, std::less<>> FSaisies;
  std::unique_ptr<THttpGestionnaireAbonnementXi> FHttpGestionnaireAbonnementXi;
};

}  // namespace calvane
