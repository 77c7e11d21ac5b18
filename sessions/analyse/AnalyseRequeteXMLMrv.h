#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "http/espaces/I_AnalyseRequetePagesEspaces.h"
#include "sessions/analyse/AnalyseRequeteXML.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"

namespace calvane {

class TAnalyseRequeteXMLMrv;
class TBaseXi;
class TRelaisReponsesSaisieMrv;

// What the registries of the loaded bases are made with, beyond the base itself.
struct TEnvironnementRegistresScolaires {
  // The web-write dialogue with the data server; without it no registry is made.
  TUtilitaireHttpDialogueServeur* Dialogue = nullptr;
  // Without Dialogue: the dialogue of each base, made when its registry is (it lasts until the
  // next call, which is made with none when the base goes or no registry was made, and when the
  // analyser goes); none makes no registry.
  std::function<TUtilitaireHttpDialogueServeur*(TBaseXi*)> DialogueDeBase;
  // The registry of a base, over what the analyser gives it; none: the plain registry (the
  // publisher's reads and the plain writes, with plain request objects).
  std::function<TRef<TGestionnaireRequetesHttp>(TDependancesGestionnaireRequetesHttp,
                                                TAnalyseRequeteXMLMrv&)>
      CreerRegistre;
  // Completes a session's pending change of publisher identifier, told whether the data server
  // refused it; the product's dialogue knows how. Nothing is done without it.
  std::function<void(TParametresHttpSessionMrv&, uint32_t, bool)> TerminerModificationIDNathan;
  TVersionProduitEspaces Version;
  // The rows, relations and rights of a base as the requests read them; none when not given.
  std::function<TRef<IBaseScolaireEspaces>(TBaseXi&)> BaseScolaire;
  IDialogueServeurAuthentification* DialogueAuthentification = nullptr;
  std::function<void(uint32_t, TypeGenreEspace)> NotifierAuthentification;
  // The identifier of the server's current connection to the data server: only what comes
  // over it is taken as an answer to the web entries. Without it, every answer is refused.
  std::function<int32_t()> IdentConnexion;
  // Told, each time the loaded base changes, what the CAS sign-on is to read from then on: the
  // new registry's data, or none when no registry was made (the CAS client then answers
  // "La base n'est pas chargée."). Without it nobody is told.
  std::function<void(TRef<IDonneesClientCas>)> SuivreDonneesClientCas;
};

// The session table of the school spaces: sessions whose user part finds its user in the
// loaded base, one request registry per loaded base, made as the environment says, and the
// side that the page handlers use (a session per page served). Main thread only.
class TAnalyseRequeteXMLMrv : public TAnalyseRequeteXML,
                              public virtual IAnalyseRequetePagesEspaces {
  CALVANE_CLASSE(TAnalyseRequeteXMLMrv, TAnalyseRequeteXML)
  CALVANE_INTERFACES(TAnalyseRequeteXML, IAnalyseRequetePagesEspaces)

 public:
  TAnalyseRequeteXMLMrv(TRef<IBlackListServeurHttp> ABlackList, TOptionsDialogueHttp AOptions,
                        const TCleRsaEspaces* ACleRsa,
                        TEnvironnementRegistresScolaires AEnvironnement,
                        const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  ~TAnalyseRequeteXMLMrv() override;

  // A base that finished loading gets a registry of its own; the sessions opened over the former
  // one are freed, unless the base is reloaded after an exclusive mode with changes while the
  // analyser is active: they are then told the normal state and kept when their user still
  // exists. None (the base closes) forgets the registry and, but before such a reload, frees the
  // sessions and makes the analyser inactive. The state ends normal after a load.
  void SetBaseXi(TBaseXi* ABase);
  TBaseXi* BaseXi() const { return FBaseXi; }
  // The registry of the loaded base; none without base or dialogue.
  TGestionnaireRequetesHttp* Registre() const;

  // The data server's answers to the web entries, heard only from the server's current
  // connection; they arrive as notifications of the loaded base, to which the analyser
  // listens while the base is its own. An answer to a session that is gone is journalled in
  // "Saisie".
  void Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie, const std::string& AJSON,
              int32_t AIdentConnexion);
  void TraceExceptionSaisie(const std::string& AMessage, int32_t AIdentConnexion);
  void ReponseModifierIDNathan(uint32_t ANumeroSession, uint32_t AIdSaisie, bool AEchec,
                               int32_t AIdentConnexion);
  // An entry of the session could not be made: its polling queue is told so.
  void SurErreurSaisie(uint32_t ANumeroSession, const std::string& AIdSaisie);
  // The analyser's event manager: the web-write dialogues publish on it, and an entry that
  // waited too long for its answer is told to its session's polling queue as failed.
  TGestionnaireInvocateursMultiples& GestionnaireEvenements() { return FGestionnaireEvenements; }
  // The page parameter of the address a session's page was asked with, read with the
  // session's row cipher: the page the session is to open once authenticated. False (and the
  // session keeps none) without registry or session, or when the parameter does not decode.
  bool DecoderParametrePage(uint32_t ANumeroSession, const std::string& AParametrePage);
  // The external file of the row that an element of a reply names, the element's JSON text
  // enciphered for the session: a pupil's photograph (kind 4), an attached document (48), a
  // news category (49), an establishment document (50), a quiz (55), a pupil's document (59)
  // or an assignment's correction (60). 0 for any other kind, an element that does not read, a
  // missing row, or without base, registry or session.
  uint32_t GetNumeroFichierExterne(const std::string& AFlux, uint32_t ANumeroSession);
  // The external file of the attached document (kind 48 only) of that identifier; else 0.
  uint32_t GetNumeroFichierExterneDocument(uint32_t AGenre, uint32_t AIdent);
  // The space's display text of the web publication.
  std::string GetNomEspace(TypeGenreEspace AGenreEspace) const override;

  // IAnalyseRequetePagesEspaces
  bool BaseChargee() override { return BaseXi() != nullptr; }
  bool RechargementApresModeExclusif() override;
  std::string NomEtablissement() override;
  std::string NomEspace(uint32_t AGenreEspace) override;
  uint32_t ThemeEspace(uint32_t AGenreEspace) override;
  TRef<ISessionPageEspace> OuvrirSession(IConnexionHttp& AConnexion,
                                         uint32_t AGenreEspace) override;
  // A user's connection token named by a page address: only checked, or taken for the page
  // (its identification then used up).
  TypeJetonPageEspace JetonConnexion(const std::string& AIdentifiant, bool AConsommer) override;
  std::string CleJetonEnt(uint32_t ANumeroArticleJeton) override;
  std::string GetXMLConnexions() override { return TAnalyseRequeteXML::GetXMLConnexions(); }
  uint32_t NumeroFichierExterneDeSession(const std::string& AFlux,
                                         uint32_t ANumeroSession) override {
    return GetNumeroFichierExterne(AFlux, ANumeroSession);
  }
  uint32_t NumeroFichierExterneGadget(uint32_t AGenre, uint32_t AIdent) override {
    return GetNumeroFichierExterneDocument(AGenre, AIdent);
  }
  // The entries that the loaded base's dialogue still waits for; false without registry.
  bool NombreSaisiesEnAttente(int32_t& ANombre) override;

 protected:
  std::unique_ptr<TSessionUtilisateurXml> CreerSessionUtilisateur(
      uint32_t ANumeroSession, TypeGenreEspace AGenreEspace, std::string AChallenge,
      std::string ACleAES, TRef<ICryptageXml> ACryptageXml,
      std::unique_ptr<TPolling> APolling) override;
  void CopierModeExclusifDialogue(bool AModeExclusif) override;

 private:
  // The registry of a base, as the environment makes it; none without a dialogue for the base.
  TRef<TGestionnaireRequetesHttp> CreerGestionnaireRequetes(TBaseXi& ABase);
  // What the registry of the base is made over; none without a dialogue for the base.
  std::optional<TDependancesGestionnaireRequetesHttp> DependancesRegistre(TBaseXi& ABase);
  bool ConnexionCourante(int32_t AIdentConnexion) const;
  // Listens to the answers that the base's notifications bring, or stops listening.
  void Abonner();
  void Desabonner();
  void SurExpirationSaisie(TExpirationSaisieHttp& AExpiration);

  TEnvironnementRegistresScolaires FEnvironnement;
  TGestionnaireInvocateursMultiples FGestionnaireEvenements;
  TBaseXi* FBaseXi = nullptr;
  // What the registry of the loaded base reads; kept as long as it.
  TRef<IBaseScolaireEspaces> FBaseScolaire;
  TRef<IRequetesEspacesBase> FRequetesEspaces;
  // What the base's notifications reach; it forgets the analyser when the analyser goes.
  TRef<TRelaisReponsesSaisieMrv> FRelaisSaisie;
};

}  // namespace calvane
