#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/objet/ServicesApplication.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/blacklist/Type_InfosBlackList.h"
#include "http/flux/FluxSerialisable.h"
#include "http/sortant/I_CompteRenduTraitementDecale.h"
#include "sessions/horloge/HorlogeSessions.h"

namespace calvane {

class TGestionnaireInvocateursMultiples;
class TParametresHttpRequeteCP;
class TParametresHttpSession;
class TUtilitaireHttpDialogueServeur;

// Event of the application's event manager: a web entry waited too long for the data
// server's answer.
struct TExpirationSaisieHttp {
  uint32_t NumeroSession = 0;
  uint32_t IdSaisie = 0;
};

// Expires the entries and the uploads left waiting, on the idle passes of the main loop.
class TServiceNettoyagePileAttenteSaisie : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceNettoyagePileAttenteSaisie, TServiceQuelmNonReentrant)
 public:
  explicit TServiceNettoyagePileAttenteSaisie(TUtilitaireHttpDialogueServeur& ADialogue);
  ~TServiceNettoyagePileAttenteSaisie() override;
  bool Executer() override;

 private:
  TUtilitaireHttpDialogueServeur& FDialogue;
};

// The web-write dialogue: every entry made in a web space goes whole, as the JSON text of its
// call, to the data server, which answers later. Entries are numbered 1, 2, 3... for the life
// of the dialogue; those that wait for their answer are kept until the session that made them
// takes it (by a repeated call or by polling) or until 30 s have passed. Files uploaded for an
// entry are kept until it is sent, or 5 minutes after the last one. Everything is traced in the
// journal "Saisie". Main thread only.
class TUtilitaireHttpDialogueServeur {
 public:
  static constexpr int64_t KDureeVieSaisieMs = 30000;
  static constexpr int64_t KDureeViePiecesJointesMs = 300000;
  // An answer of the data server is bounded before it is parsed.
  static constexpr size_t KTailleMaxReponseSaisie = size_t{64} << 20;

  using TypeDictionnaireFlux = std::map<std::string, std::unique_ptr<TFluxSerialisable>>;
  struct TypeConteneurDictionnaire {
    TypeDictionnaireFlux DictionnaireFlux;
    int64_t TickCreation = 0;
  };

  // One entry waiting for its answer.
  struct TReponseSaisieHttp {
    TypeInfosBlackList FInfosBlackList;
    bool FAvecTrace = false;
    std::string FNomTrace;
    std::string FNomRequete;
    std::string FParametres;
    int64_t FTickCreation = 0;
    int64_t FDureeDeVie = KDureeVieSaisieMs;
    uint32_t FNumeroSession = 0;
    bool ReponseRecu = false;
    std::optional<boost::json::object> JSONReponse;
  };

  // ABlackList may be null (nothing is then recorded against the client).
  TUtilitaireHttpDialogueServeur(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                                 TRef<IBlackListServeurHttp> ABlackList,
                                 const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  virtual ~TUtilitaireHttpDialogueServeur();
  TUtilitaireHttpDialogueServeur(const TUtilitaireHttpDialogueServeur&) = delete;
  TUtilitaireHttpDialogueServeur& operator=(const TUtilitaireHttpDialogueServeur&) = delete;

  bool ModeExclusif() const { return FModeExclusif; }
  void SetModeExclusif(bool AModeExclusif) { FModeExclusif = AModeExclusif; }

  // Forwards the entry (the request root as JSON); false in exclusive mode (no identifier is
  // used) or when sending failed.
  bool SaisieTrelvix(TParametresHttpRequeteCP& AParametres, bool AAttendreReponse,
                     int64_t ATailleMaxPieceJointe, const std::string& AGenreSaisie,
                     const std::string& AIDSaisieClientLeger, bool AAvecTrace, uint32_t& AIdSaisie);
  // Keeps an uploaded file for a coming entry; false without a file or in exclusive mode.
  bool AjouterPieceJointe(const std::string& AIDSaisieClientLeger, const std::string& AIdFichier,
                          uint32_t ANumeroSession, std::unique_ptr<TFluxSerialisable> AFlux);
  // The data server's answer to an entry. With a polling queue on the session, the report goes
  // there at once and the entry is forgotten; otherwise it waits for the browser's repeat.
  // An answer that does not read is kept as a refused entry. With the libraries' debug option
  // the answer is written beside the entry's parameters. False for an unknown entry.
  bool ReceptionReponseSaisieTrelvix(uint32_t AIdSaisie, uint32_t ANumeroSession,
                                     bool& ADetruireSession, const std::string& AChaineJSON,
                                     TParametresHttpSession* AParametresHttpSession);
  // Hands the answer to the repeated call of the session that made the entry. An entry of
  // another session is neither given nor dropped (AAttenteFin true, false).
  bool DemandeClientReponseServeur(uint32_t AIdSaisie, uint32_t ANumeroSession, bool& AAttenteFin,
                                   std::string& AParametresSaisie,
                                   std::optional<boost::json::object>& AJSONReponse);
  // The report for the browser: a copy of "Reponse" with the entry's errors; none without it.
  std::optional<boost::json::object> GetJSONReponseSaisie(const boost::json::object& AReponse);
  size_t GetNbrSaisiesEnAttente() const { return FIDSaisieReponse.size(); }
  size_t GetNbrPiecesJointesEnAttente() const { return FPiecesJointes.size(); }

  // Sends the publisher identifier of the teacher to the data server, which records it and
  // answers later; ACompteRendu is completed then. False when it cannot be sent; always here.
  virtual bool ModifierIDNathan(uint32_t ANumeroSession, const std::string& AIDNathan,
                                uint32_t ANumeroProfesseur,
                                TRef<ICompteRenduTraitementDecale> ACompteRendu);

  // Expires the entries older than 30 s and the uploads unclaimed for 5 minutes.
  virtual void NettoyerPileAttente();

  // Asks the data server to bring the closed weeks up to date when it closes them itself;
  // nothing here.
  virtual void MAJSemainesClotureesSiClotureAutomatique() {}

 protected:
  // Sends the entry to the data server; raises on failure.
  virtual void EnvoyerSaisie(uint32_t ANumeroSession, uint32_t AIdSaisie,
                             TypeDictionnaireFlux* AFichiers, const std::string& AJSON,
                             bool AAttendreReponse) = 0;
  // The text of one error object of the data server's answer; empty here.
  virtual std::string MessageErreur(const boost::json::object& AErreur);

  const THorlogeSessions& Horloge() const { return FHorloge; }
  // The next entry identifier, shared by every kind of entry.
  uint32_t ProchainIdSaisie() { return FCompteurSaisie++; }
  // Keeps an entry waiting for its answer (its creation tick taken now).
  void EnregistrerReponseSaisie(uint32_t AIdSaisie, TReponseSaisieHttp AReponse);
  // Stops waiting for the entry's answer (the entry could not leave).
  void OublierReponseSaisie(uint32_t AIdSaisie) { FIDSaisieReponse.erase(AIdSaisie); }
  // The client identity under which the connection would be blacklisted; empty without list.
  TypeInfosBlackList InfosBlackList(IConnexionHttp* AConnexionHttp) const;
  // A line of the journal "Saisie".
  void Tracer(const std::string& ATexte);

 private:
  TRef<TServiceNettoyagePileAttenteSaisie> FServiceNettoyagePileAttenteSaisie;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  TRef<IBlackListServeurHttp> FBlackListServeurHttp;
  const THorlogeSessions& FHorloge;
  bool FModeExclusif = false;
  uint32_t FCompteurSaisie = 1;
  std::map<uint32_t, TReponseSaisieHttp> FIDSaisieReponse;
  // The uploaded files by session and client entry identifier: an entry takes only the files
  // its own session uploaded, whatever identifier another session chose.
  std::map<std::pair<uint32_t, std::string>, TypeConteneurDictionnaire> FPiecesJointes;
};

}  // namespace calvane
