#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "http/espaces/I_AnalyseRequetePagesEspaces.h"
#include "sessions/registre/AnalyseRequeteXMLMrv.h"

namespace calvane {

class TGestionnaireFichiersPubliesTrelvix;
class TUtilitaireHttpDialogueServeurMrv;
class TXmlDonnee;

// The server's session table of the school spaces: the school analyser over the base that the
// server loads, with the web-write dialogue of that base, and the side that the page handlers
// use (a session per page served). Main thread only.
class TAnalyseRequeteXMLCvl : public TAnalyseRequeteXMLMrv,
                              public virtual IAnalyseRequetePagesEspaces {
  CALVANE_CLASSE(TAnalyseRequeteXMLCvl, TAnalyseRequeteXMLMrv)
  CALVANE_INTERFACES(TAnalyseRequeteXMLMrv, IAnalyseRequetePagesEspaces)

 public:
  // The identifier of the server's current connection to the data server.
  using TIdentConnexion = std::function<int32_t()>;

  // ACleRsa and AFichiersPublies (the server's published-files manager, none in tests) last as
  // long as the analyser. ASuivreDonneesClientCas is told what the CAS sign-on reads from each
  // loaded base (none when it goes).
  TAnalyseRequeteXMLCvl(TRef<IBlackListServeurHttp> ABlackList, TOptionsDialogueHttp AOptions,
                        const TCleRsaEspaces* ACleRsa, TVersionProduitEspaces AVersion,
                        TIdentConnexion AIdentConnexion,
                        TGestionnaireFichiersPubliesTrelvix* AFichiersPublies = nullptr,
                        std::function<void(TRef<IDonneesClientCas>)> ASuivreDonneesClientCas = {});
  ~TAnalyseRequeteXMLCvl() override;

  // The base that finished loading (none: the base closes): its registry and dialogue replace
  // the former ones, whose sessions are freed.
  void SuivreBase(TBaseXi* ABase);
  TUtilitaireHttpDialogueServeurMrv* Dialogue() const { return FDialogue.get(); }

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
  bool NombreSaisiesEnAttente(int32_t& ANombre) override;

 protected:
  // The registry of the web spaces and grade requests over the loaded base, with its helpers and
  // the subscriptions of its sessions on the analyser's event manager.
  TRef<TGestionnaireRequetesHttp> CreerGestionnaireRequetes(TBaseXi& ABase) override;
  void TerminerModificationIDNathan(TParametresHttpSessionMrv& AParametres, uint32_t AIdSaisie,
                                    bool AEchec) override;

 private:
  TUtilitaireHttpDialogueServeur* CreerDialogue(TBaseXi& ABase);

  TRef<IBlackListServeurHttp> FBlackList;
  TIdentConnexion FIdentConnexion;
  TGestionnaireFichiersPubliesTrelvix* FFichiersPublies;
  // The dialogue of the loaded base and the reply builder it writes its elements with.
  std::unique_ptr<TXmlDonnee> FXmlDonneeDialogue;
  std::unique_ptr<TUtilitaireHttpDialogueServeurMrv> FDialogue;
};

}  // namespace calvane
