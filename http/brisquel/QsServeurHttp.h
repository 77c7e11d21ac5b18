#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ServicesApplication.h"
#include "http/brisquel/LoggerQs.h"
#include "http/brisquel/QsConnexionHttp.h"
#include "http/compression/GestionnaireCompresseursHttp.h"
#include "http/routeur/AiguilleurHttp.h"
#include "http/serveur/EvenementHttp.h"
#include "http/serveur/GestionnaireJournauxHttp.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/reseau/ServeurTcp.h"

namespace calvane {

class TQsServeurHttp;

// Runs the handlers of the deferred replies again at each idle pass.
class TServiceConnexionsEnAttenteQSServeurHttp : public TServiceQuelmNonReentrant {
 public:
  explicit TServiceConnexionsEnAttenteQSServeurHttp(TQsServeurHttp& AServeur)
      : FServeur(AServeur) {}
  // Off: the waiting replies are dropped unanswered.
  void SetActif(bool AValeur) override;
  bool Executer() override;

 private:
  TQsServeurHttp& FServeur;
};

// The web-spaces server of its own (without the system's HTTP service): it reads each request
// from its connections, hands GET, HEAD and POST to the router and the same handlers as the
// other server, compresses and sends the reply with a header that it writes, keeps the
// connections whose reply is deferred in a waiting list that a main-loop service retries, and
// closes idle connections. Main thread only; the sockets live on the TCP server's I/O thread.
class TQsServeurHttp {
 public:
  static constexpr double KPeriodeBalayageSecondes = 20;
  static constexpr double KInactiviteNouvelleSecondes = 61;
  static constexpr double KInactiviteSecondes = 301;

  TQsServeurHttp(TAiguilleurHttp* AAiguilleur,
                 TGestionnaireCompresseursHttp* AGestionnaireCompresseurs,
                 TGestionnaireJournauxHttp* AGestionnaireJournaux, TPosteBoucle APoste);
  virtual ~TQsServeurHttp();

  std::string Port = "8000";
  std::string Adresse = "0.0.0.0";
  std::string Racine;
  // 0: as the client asks; 1: always keep alive; 2: never.
  uint8_t ModeConnexion = 0;
  TRef<ITraceTriggerDocument> TraceDeclencheur;
  // The present local moment; tests give their own.
  std::function<TDateTime()> Maintenant;

  // Raises (after journalling the failure) when the port cannot be listened on.
  void Start();
  void Stop();
  uint16_t PortEcoute() const { return FTcp ? FTcp->Port() : 0; }

  size_t NombreEnAttente() const { return FEnAttente.size(); }
  size_t NombreConnexions() const { return FConnexions.size(); }
  TServiceConnexionsEnAttenteQSServeurHttp& ServiceEnAttente() { return *FService; }
  // Its messages reach the journals as ICS events.
  TLoggerQs& Logger() { return *FLogger; }

  // The reply header: status line, the headers that have a value, a blank line.
  virtual std::string ConstruireEntete(TQsConnexionHttp& AConnexion, TReponseHttp& AReponse);
  // Handles a complete request, or retries a waiting one.
  void TraiterConnexion(TRef<TWrapperQSConnexionHttp> AAdaptateur, bool AReprise);
  // Drops the waiting replies unanswered.
  void AbandonnerEnAttente();

 private:
  friend class TServiceConnexionsEnAttenteQSServeurHttp;

  void SurConnexion(uint64_t AId, const TypeInfosConnexionTcp& AInfos);
  void SurDonnees(uint64_t AId, std::string AOctets);
  void SurFermeture(uint64_t AId);
  void Lire(const std::shared_ptr<TQsConnexionHttp>& AConnexion);
  void FinEntetes(const std::shared_ptr<TQsConnexionHttp>& AConnexion);
  void DeclencheurGetHead(const std::shared_ptr<TQsConnexionHttp>& AConnexion, bool AHead);
  void DeclencheurPost(const std::shared_ptr<TQsConnexionHttp>& AConnexion);
  void CorpsRecu(const std::shared_ptr<TQsConnexionHttp>& AConnexion);
  void Balayer();
  TRef<TWrapperQSConnexionHttp> Adaptateur(const std::shared_ptr<TQsConnexionHttp>& AConnexion);
  std::unique_ptr<TReponseHttp> CreerReponse(const TQsConnexionHttp& AConnexion) const;
  bool VerifierRacine(TWrapperQSConnexionHttp& AAdaptateur, bool AAvecCorps);
  void EnvoyerReponse(TWrapperQSConnexionHttp& AAdaptateur, bool AAvecCorps);
  void Refuser(const std::shared_ptr<TQsConnexionHttp>& AConnexion, int32_t AStatut);
  void RetirerDeLaListe(TWrapperQSConnexionHttp& AAdaptateur);
  void Journaliser(std::unique_ptr<TEvenementHttp> AEvenement);
  void Tracer(const std::string& ATexte, IConnexionHttp& AConnexion);

  TAiguilleurHttp* FAiguilleur;
  TGestionnaireCompresseursHttp* FGestionnaireCompresseurs;
  TGestionnaireJournauxHttp* FGestionnaireJournaux;
  std::map<uint64_t, std::shared_ptr<TQsConnexionHttp>> FConnexions;
  std::vector<TRef<TWrapperQSConnexionHttp>> FEnAttente;
  TRef<TServiceConnexionsEnAttenteQSServeurHttp> FService;
  std::unique_ptr<TLoggerQs> FLogger;
  TDateTime FDernierBalayage;
  TPosteBoucle FPoste;
  std::unique_ptr<TServeurTcp> FTcp;
  // Tasks posted to the loop check that the server is still there.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace calvane
