#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/brisquel/QsServeurHttp.h"
#include "http/compression/CompresseurHttp.h"
#include "http/journaux/ListeJournauxHttp.h"
#include "http/journaux/TraitementRequeteConsultationJournalHttp.h"
#include "http/serveur/ServeurConnexionHttp.h"

namespace calvane {

// Where and how the spaces are published.
struct TypeParametresPublicationHttp {
  bool Https = false;
  std::string Port = "80";
  // The path under which the spaces are published ("calvane" or "/calvane"), may be empty.
  std::string Prefixe;
  // The listening interface; empty or "0.0.0.0" for all.
  std::string Interface;
};

// The publication settings of the spaces, read at every start.
struct IParametresPublicationServeurHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{44EA59FC-97C8-4FAE-A33D-765B9DE63873}");
  virtual TypeParametresPublicationHttp GetParametres() = 0;

 protected:
  ~IParametresPublicationServeurHttp() = default;
};

// What the administration reaches of the publication of the spaces.
struct IServeurHttpEspaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A4E1F7C2-58B3-4D96-8E0A-C27B5D3F6E81}");
  virtual void SetCompressionActive(bool AValeur) = 0;
  virtual bool GetCompressionActive() = 0;
  virtual void SetModeConnexion(uint8_t AValeur) = 0;
  virtual uint8_t GetModeConnexion() = 0;
  virtual void SetAutoriserLogADistance(bool AValeur) = 0;
  virtual bool GetAutoriserLogADistance() = 0;
  virtual void SetLogADistanceEtendu(bool AValeur) = 0;
  virtual bool GetLogADistanceEtendu() = 0;
  virtual bool EstPublie() = 0;
  virtual void Demarrer() = 0;
  virtual void Arreter() = 0;
  virtual std::string GetUrlTraitement(uint32_t AGenreEspace) = 0;
  virtual bool SetUrlTraitement(uint32_t AGenreEspace, const std::string& AUrl) = 0;

 protected:
  ~IServeurHttpEspaces() = default;
};

// Owns what publishes the web spaces: the router, the HTTP journals, the compressors, the
// server (the one over the system's HTTP service, or the server of its own when asked), the
// journal page and its allowed addresses, and the settings of PARAMETRESSERVEURHTTPESPACES.
// The derived class registers the routes and reports publication failures. Main thread only.
class TGestionServeurHttpEspaces : public TObjetInterfacable, public virtual IServeurHttpEspaces {
  CALVANE_CLASSE(TGestionServeurHttpEspaces, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServeurHttpEspaces)

 public:
  // AServeurBrisquel: the server of its own rather than the one over the HTTP service.
  TGestionServeurHttpEspaces(TRef<IPersistanceParametresApplicatif> APersistance,
                             std::string ARepertoireJournaux,
                             TRef<IParametresPublicationServeurHttp> AParametres,
                             bool AServeurBrisquel, TBouclePrincipale* ABoucle);
  ~TGestionServeurHttpEspaces() override;
  // The texts of the publication failures.
  static void DeclarerChaines();

  // "scheme://host:port/path/"; host "+" for every interface.
  static std::string PrefixeUrl(const TypeParametresPublicationHttp& AParametres);

  void SetCompressionActive(bool AValeur) override;
  bool GetCompressionActive() override { return FCompresseurs.Actif; }
  void SetModeConnexion(uint8_t AValeur) override;
  uint8_t GetModeConnexion() override { return FModeConnexion; }
  void SetAutoriserLogADistance(bool AValeur) override;
  bool GetAutoriserLogADistance() override { return FLogADistance; }
  void SetLogADistanceEtendu(bool AValeur) override;
  bool GetLogADistanceEtendu() override { return FLogADistanceEtendu; }
  bool EstPublie() override { return FPublie; }
  void Demarrer() override;
  void Arreter() override;
  std::string GetUrlTraitement(uint32_t AGenreEspace) override;
  bool SetUrlTraitement(uint32_t AGenreEspace, const std::string& AUrl) override;

  TAiguilleurHttp& Aiguilleur() { return *FAiguilleur; }
  TQsServeurHttp* ServeurBrisquel() { return FServeurBrisquel.get(); }
  TServeurConnexionHttp* ServeurConnexion() { return FServeurConnexion.get(); }
  TListeJournauxHttp& ListeJournaux() { return *FListeJournaux; }
  TTraitementRequeteConsultationJournalHttp* TraitementConsultation() { return FConsultation; }
  // The addresses of the journal page, as last given to its handler.
  const std::string& IpsLogs() const { return FIpsLogs; }

  // Settings of the journal page: the addresses allowed to read the logs remotely, the
  // additional ones of the extended switch, the trusted proxies; "a.b.c.d; e.f.g.h-i.j.k.l".
  std::string AdressesLogADistance;
  std::string AdressesLogADistanceEtendu;
  std::string ProxysLogs;
  void DefinirIpsLogs();

 protected:
  void AfterConstruction() override;
  virtual void InitialiserServeurBrisquel();
  virtual void CreerJournaux(const std::string& ARepertoire);
  // Keeps a journal made by CreerJournaux in the list of administrable journals (ACle: its
  // settings key) and, when ADistribue, among those that receive the server's events.
  void AjouterJournalCree(TRef<IAdministrationJournal> AJournal, bool ADistribue,
                          const std::string& ACle);
  virtual void EnregistrerTraitements() {}
  virtual void SignalerErreurPublication(const std::string& ATexte1,
                                         const std::string& ATexte2) = 0;
  // The web-client files and the request analyser, supplied by the layers above: whether
  // files are incorrect (with the message), and the analyser's start (raising on failure)
  // and stop.
  virtual bool FichiersIncorrects(std::string&) { return false; }
  virtual void DemarrerAnalyse() {}
  virtual void ArreterAnalyse() {}
  // The handlers of the spaces by space number; each is also linked in the router, which owns it.
  std::map<uint32_t, TTraitementRequeteHttp*> FTraitementsEspaces;

 private:
  void Journal(const std::string& ATexte);
  void LireParametres();
  void SauverParametres();

  TRef<IPersistanceParametresApplicatif> FPersistance;
  std::string FRepertoireJournaux;
  TRef<IParametresPublicationServeurHttp> FParametres;
  bool FAvecServeurBrisquel;
  TBouclePrincipale* FBoucle;
  TRef<TAiguilleurHttp> FAiguilleur;
  TGestionnaireJournauxHttp FJournaux;
  TGestionnaireCompresseursHttp FCompresseurs;
  std::unique_ptr<TListeJournauxHttp> FListeJournaux;
  TTraitementRequeteConsultationJournalHttp* FConsultation = nullptr;
  std::unique_ptr<TTraitementRequeteConsultationJournalHttp> FConsultationPossedee;
  std::vector<TRef<IAdministrationJournal>> FJournauxCrees;
  TRef<ITraceTriggerDocument> FTraceDeclencheur;
  std::unique_ptr<TQsServeurHttp> FServeurBrisquel;
  TRef<TServeurConnexionHttp> FServeurConnexion;
  bool FPublie = false;
  bool FLogADistance = false;
  bool FLogADistanceEtendu = false;
  uint8_t FModeConnexion = 0;
  std::string FIpsLogs;

 public:
  // The journal page's handler, for the derived class to link in the router.
  std::unique_ptr<TTraitementRequeteConsultationJournalHttp> PrendreTraitementConsultation() {
    return std::move(FConsultationPossedee);
  }
};

}  // namespace calvane
