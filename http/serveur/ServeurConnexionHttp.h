#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "http/compression/GestionnaireCompresseursHttp.h"
#include "http/echanges/EchangeConnexionHttp.h"
#include "http/routeur/AiguilleurHttp.h"
#include "http/serveur/GestionnaireJournauxHttp.h"
#include "http/serveur/ServeurHttp.h"

namespace calvane {

// The server the system runs: its exchanges go to a router, its replies through the
// compressors, its events to the journals. The router, compressors and journals belong to
// the creator and must outlive the server.
class TServeurConnexionHttp : public TServeurHttp {
  CALVANE_CLASSE(TServeurConnexionHttp, TServeurHttp)

 public:
  TServeurConnexionHttp(std::string APrefixeUrl, TGestionnaireJournauxHttp* AJournaux,
                        TGestionnaireCompresseursHttp* ACompresseurs, TAiguilleurHttp* AAiguilleur,
                        TBouclePrincipale* ABoucle, TReglagesFileRequetesHttp AReglages = {},
                        bool ADemarrerImmediatement = false, TCustomTraceur* ATraceur = nullptr);

  std::string Racine;
  TAiguilleurHttp* Aiguilleur;
  TGestionnaireCompresseursHttp* GestionnaireCompresseurs;
  TGestionnaireJournauxHttp* GestionnaireJournaux;
  TRef<ITraceTriggerDocument> TraceDeclencheur;
  // 0: close when the client asks; 1: always keep-alive; 2: close after every reply unless
  // the client asked to close (then "close").
  int ModeConnexion = 0;
  std::vector<std::string> TypesMIMECompressibles;

  // Exchanges as handlers see them, with the server's root.
  TRef<TEchangeServeurHttp> CreerEchange() override;

 protected:
  void VerifierEntetes(TEchangeServeurHttp& AEchange) override;
  void TraiterRequete(TEchangeServeurHttp& AEchange) override;
  void RefuserCorpsTropGrand(TEchangeServeurHttp& AEchange) override;
  void LibererEchange(TEchangeServeurHttp& AEchange) override;

 private:
  void PreparerEntetesReponse(TEchangeConnexionHttp& AEchange);
  void FinaliserReponse(TEchangeConnexionHttp& AEchange, bool AAvecCorps);
  bool Compressible(TEchangeConnexionHttp& AEchange) const;
  // A reply's text made later goes to the listener to be made (and compressed) there; false
  // when it is to be made here (a compressor of the main thread only, a coding refused).
  bool FaireCorpsParEcoute(TEchangeConnexionHttp& AEchange);

  // The POST handler found when a request's headers were checked, by request: the handling of
  // its body takes it while the router and its table are the ones it was found in.
  struct TRouteRetenue {
    TAiguilleurHttp* Aiguilleur = nullptr;
    uint64_t Generation = 0;
    TTraitementRequeteHttp* Traitement = nullptr;
  };
  std::unordered_map<uint64_t, TRouteRetenue> FRoutes;
  void Journaliser(std::unique_ptr<TEvenementHttp> AEvenement);
};

}  // namespace calvane
