#pragma once

#include <string>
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

 private:
  void PreparerEntetesReponse(TEchangeConnexionHttp& AEchange);
  void FinaliserReponse(TEchangeConnexionHttp& AEchange, bool AAvecCorps);
  void Journaliser(std::unique_ptr<TEvenementHttp> AEvenement);
};

}  // namespace calvane
