#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/Type_GenreEspace.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"

namespace calvane {

class TBaseXiMrv;
class TXmlDonnee;
class TParametresHttpSession;
struct IConnexionHttp;
struct ICompteRenduTraitementDecale;
struct IServiceTrelvix;

// The kinds of error element in the data server's answer to an entry.
enum TypeHttpMessageErreurSaisie : uint8_t {
  hmes_InterdictionDroits = 0,
  hmes_SaisieCours_AjoutRessourceCours = 1,
  hmes_CreneauxLibres_RessourcesAbsentes = 2,
  hmes_CreneauxLibres_RessourcesIncompatibles = 3,
  hmes_PieceJointe_TailleRefusee = 4,
};

// The school base's dialogue with the data server: sends the entries made in the web spaces
// through the data server's service, plus the password recovery, the CAS login and
// publisher-identifier changes, the notice of an authentication and the automatic closing of
// weeks. Every exchange is refused in exclusive mode. One per loaded base; main thread only.
class TUtilitaireHttpDialogueServeurMrv : public TUtilitaireHttpDialogueServeur {
 public:
  // The identifier of the current connection to the data server, carried by every call.
  using TIdentConnexion = std::function<int32_t()>;
  // The data server's service; by default the base's proxy.
  using TFournisseurService = std::function<TRef<IServiceTrelvix>()>;

  TUtilitaireHttpDialogueServeurMrv(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee,
                                    TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                    TRef<IBlackListServeurHttp> ABlackList,
                                    TIdentConnexion AIdentConnexion,
                                    TFournisseurService AService = {},
                                    const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  ~TUtilitaireHttpDialogueServeurMrv() override;

  // The new password chosen in the recovery dialogue; AIdSaisie 0 when refused.
  bool SaisieRecupMotDePasse(IConnexionHttp* AConnexionHttp, uint32_t ANumeroSession,
                             uint32_t ANumeroUtilisateurRecupMdp, uint8_t AGenreUtilisateur,
                             const std::string& AMDP, uint32_t& AIdSaisie);
  bool ModifierLoginCAS(uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace,
                        const std::string& ALoginCAS);
  // Keeps ACompteRendu until the data server's answer for the entry.
  bool ModifierIDNathan(uint32_t ANumeroSession, const std::string& AIDNathan,
                        uint32_t ANumeroProfesseur,
                        TRef<ICompteRenduTraitementDecale> ACompteRendu) override;
  // The data server's answer to a publisher-identifier change: completes and forgets its
  // report, and notifies the session's polling ("ReponseIDNathan", true when it failed).
  void ReponseIDNathan(TParametresHttpSession& AParametresHttpSession, uint32_t AIdSaisie,
                       bool AEchec);
  // Only for the six desktop spaces.
  bool Authentification_PourServeur(uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace);
  void MAJSemainesClotureesSiClotureAutomatique() override;

  // The French text of an error element of an answer; empty for an unknown kind.
  static std::string MessageErreurSaisie(const boost::json::object& AErreur);

  const THorlogeSessions& HorlogeDialogue() const { return Horloge(); }
  size_t NombreComptesRendusNathan() const { return FIDCompteRenduNathan.size(); }
  // Entries' JSON are written to this folder when not empty.
  void SetDossierTraceSaisies(std::string ADossier) { FDossierTraceSaisies = std::move(ADossier); }

 protected:
  void EnvoyerSaisie(uint32_t ANumeroSession, uint32_t AIdSaisie, TypeDictionnaireFlux* AFichiers,
                     const std::string& AJSON, bool AAttendreReponse) override;
  std::string MessageErreur(const boost::json::object& AErreur) override {
    return MessageErreurSaisie(AErreur);
  }

 private:
  TRef<IServiceTrelvix> Service() const;
  boost::json::object NouveauJSON() const;
  // The row as a reply element ("L", "N" and "G" when AAvecGenre).
  boost::json::object Element(uint32_t ANumero, uint8_t AGenre, bool AAvecGenre) const;
  void TracerJSONSaisie(const std::string& ANom, const boost::json::object& AJSON) const;

  TBaseXiMrv& FBaseXi;
  TXmlDonnee& FXmlDonnee;
  TIdentConnexion FIdentConnexion;
  TFournisseurService FService;
  std::string FDossierTraceSaisies;
  std::map<uint32_t, TRef<ICompteRenduTraitementDecale>> FIDCompteRenduNathan;
};

}  // namespace calvane
