#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Traceur.h"
#include "http/echanges/EchangeServeurHttp.h"
#include "platform/httpapi/FileRequetesHttp.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

// The listening could not start or stopped on a failure.
class EExceptionServeurHttp : public Exception {
  CALVANE_CLASSE(EExceptionServeurHttp, Exception)

 public:
  // "Arrêt du serveur HTTP (0x%0:.8x) : %1:s." then, when given, CR LF and the complement.
  EExceptionServeurHttp(uint32_t ACode, const std::string& AMessageSysteme,
                        const std::string& AComplement = {});
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};

enum class TypeGenreAppelThreadPrincServeurHttp : uint8_t { atpVerifierEntetes, atpTraiterRequete };

// Creates the exchange of each request whose headers have arrived, and frees it once its
// reply has gone or it was dropped (exactly once per exchange). Main thread only.
struct IFabriqueEchangesServeurHttp {
  virtual TRef<TEchangeServeurHttp> CreerEchange() = 0;
  virtual void LibererEchange(TEchangeServeurHttp& AEchange) = 0;

 protected:
  ~IFabriqueEchangesServeurHttp() = default;
};

// Serves HTTP through the request queue of platform/httpapi. The listening thread does the
// I/O; everything here runs on the main thread: each request whose headers (then whose
// body) have arrived is queued as a main-thread call, and the pump (Executer) runs the calls
// and answers them. A call whose exchange defers its reply is run again at every pump, for at
// most the exchange's DureeMaxDifferee: its answer's arrival wakes the pump (the exchange's
// ReveilDiffere posts it to the main loop), and a one-shot timer only at the end of its wait
// or at the time it asked to run again (DelaiRelanceDifferee); never on a clock of its own.
//
// The pump is a main-loop service (idle trigger, middle priority), registered for the server's
// life: with a main loop, the listening thread and the answers of deferred replies wake it, and
// the idle pass that follows (or, when no registry runs on that loop, the posted wake-up
// itself) runs the pump. Without a loop, the owner calls Executer.
//
// With the option serveurhttp.TracesThreadEcoute of the libraries on, the trace writer given
// at construction receives, at each pump, the trace lines of the listening thread.
class TServeurHttp : public TObjetInterfacable,
                     public virtual IServiceQuelm,
                     public IFabriqueEchangesServeurHttp {
  CALVANE_CLASSE(TServeurHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQuelm)

 public:
  // With ADemarrerImmediatement, starts at once (SetActif (true)). The server's name (the
  // replies' Server header) is the registered application's product and version, empty when
  // none is registered.
  TServeurHttp(std::string APrefixeUrl, TBouclePrincipale* ABoucle,
               TReglagesFileRequetesHttp AReglages = {}, bool ADemarrerImmediatement = false,
               TCustomTraceur* ATraceur = nullptr);
  ~TServeurHttp() override;

  // Takes effect at the next start. An https prefix needs the PEM certificate and key.
  void SetPrefixeUrl(const std::string& APrefixeUrl, const std::string& AFichierCertificat = {},
                     const std::string& AFichierCle = {});
  const std::string& PrefixeUrl() const { return FPrefixeUrl; }
  void SetNomServeur(const std::string& ANom) { FNomServeur = ANom; }
  // Consulted before the prefix is registered; a prefix it refuses fails the start as a
  // registration refused for want of rights does (code 5). None: every prefix goes.
  std::function<bool(const std::string&)> PrefixeReserve;
  const std::string& NomServeur() const { return FNomServeur; }

  bool GetActif() override { return FFile != nullptr; }
  // Start: a failure is reported at the next pump through the exception event. Stop:
  // synchronous; requests in flight and deferred ones are dropped without a reply.
  void SetActif(bool AActif) override;
  // The port listened to (useful with port 0); 0 when stopped.
  uint16_t PortEcoute() const;
  // Why the last start failed (the port held by another program...), while the next pump has not
  // reported it yet; empty otherwise. A caller that reports the failure itself takes it, and the
  // exception event does not repeat it.
  std::string PrendreEchecDemarrage() { return std::exchange(FExceptionEnAttente, {}); }

  void AjouterSurException(std::function<void(const std::string&)> AAbonne) {
    FSurException.push_back(std::move(AAbonne));
  }
  void AjouterSurActivation(std::function<void()> AAbonne) {
    FSurActivation.push_back(std::move(AAbonne));
  }

  // The pump; answers true.
  bool Executer() override;
  // The re-entrance guard of the pump.
  bool Entrer() override;
  void Sortir() override;

  size_t NombreEchanges() const { return FEchanges.size(); }
  // The trace writer kept (null unless the option is on).
  TCustomTraceur* Traceur() const { return FTraceur; }

  // Base: an exchange whose Server header is the server's name; freeing does nothing more
  // than letting the server's reference go.
  TRef<TEchangeServeurHttp> CreerEchange() override;
  void LibererEchange(TEchangeServeurHttp&) override {}

 protected:
  virtual void VerifierEntetes(TEchangeServeurHttp&) {}
  virtual void TraiterRequete(TEchangeServeurHttp& AEchange) = 0;
  // A body went past the exchange's TailleMaxCorps while it was read: base 403.
  virtual void RefuserCorpsTropGrand(TEchangeServeurHttp& AEchange);
  virtual void SurException(const std::string& AMessage);
  virtual void SurActivation() {}

 private:
  struct TAppel {
    TypeGenreAppelThreadPrincServeurHttp Genre;
    TRef<TEchangeServeurHttp> Echange;
    std::optional<uint32_t> Relance;  // the tick by which a deferred call runs again
  };
  struct TEtatReveil;

  void Signaler(const TAppel& AAppel);
  void Envoyer(TEchangeServeurHttp& AEchange);
  void Oublier(uint64_t AIdRequete);
  void Pomper();
  void ProgrammerPompe();
  void ProgrammerSuites();
  void TransfererTraces();

  std::string FPrefixeUrl;
  std::string FFichierCertificat;
  std::string FFichierCle;
  std::string FNomServeur;
  TBouclePrincipale* FBoucle;
  TCustomTraceur* FTraceur;
  TReglagesFileRequetesHttp FReglages;
  std::unique_ptr<TFileRequetesHttp> FFile;
  std::shared_ptr<TEtatReveil> FReveil;
  TBouclePrincipale::TypeIdMinuterie FMinuterie = 0;
  std::optional<uint32_t> FEcheanceMinuterie;
  TBouclePrincipale::TypeIdMinuterie FMinuterieSuites = 0;
  // Posts a pump to the loop; any thread. Empty without a loop.
  std::function<void()> FReveiller;
  uint64_t FReveils = 0;  // wake-ups run, main thread
  std::map<uint64_t, TRef<TEchangeServeurHttp>> FEchanges;
  std::vector<TAppel> FDifferes;
  std::vector<std::function<void(const std::string&)>> FSurException;
  std::vector<std::function<void()>> FSurActivation;
  std::string FExceptionEnAttente;
  bool FNotifierEcoute = false;
  int FReentrance = 0;
};

}  // namespace calvane
