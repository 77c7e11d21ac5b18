#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/InfoType.h"
#include "http/compression/FormatCompressionHttp.h"
#include "http/compression/I_DemandeCompressionHttp.h"
#include "http/echanges/SuiviConnexionHttp.h"
#include "http/flux/FluxSerialisable.h"
#include "platform/httpapi/CorpsAFaire.h"

namespace calvane {

// Verbs as the server interface numbers them.
enum class HTTP_VERB : int32_t {
  HttpVerbUnparsed = 0,
  HttpVerbUnknown,
  HttpVerbInvalid,
  HttpVerbOPTIONS,
  HttpVerbGET,
  HttpVerbHEAD,
  HttpVerbPOST,
  HttpVerbPUT,
  HttpVerbDELETE,
  HttpVerbTRACE,
  HttpVerbCONNECT,
  HttpVerbTRACK,
  HttpVerbMOVE,
  HttpVerbCOPY,
  HttpVerbPROPFIND,
  HttpVerbPROPPATCH,
  HttpVerbMKCOL,
  HttpVerbLOCK,
  HttpVerbUNLOCK,
  HttpVerbSEARCH,
};

// Request headers by number (the server interface's numbering).
inline constexpr int C_EnteteRequeteContentLength = 11;
inline constexpr int C_EnteteRequeteContentType = 12;
inline constexpr int C_EnteteRequeteAccept = 20;
inline constexpr int C_EnteteRequeteAcceptEncoding = 22;
inline constexpr int C_EnteteRequeteUserAgent = 40;

// What every request handler reads and writes of one HTTP exchange.
struct IConnexionHttp : virtual IInterface, IDemandeCompressionHttp {
  static constexpr TGUID IID = TGUID::Depuis("{A36D9540-AC86-48D1-8AD0-89C98F6908E6}");

  virtual std::string GetAdresseIP() = 0;
  virtual bool EstIPv6() = 0;
  virtual std::string GetAdresseIPLocale() = 0;
  virtual std::string GetPortLocal() = 0;
  virtual HTTP_VERB GetVerbe() = 0;
  virtual std::string GetVerbeStr() = 0;
  virtual std::string GetUrl() = 0;
  virtual std::string GetCheminSansPrefixe() = 0;
  virtual std::string GetCheminTraitement() = 0;
  virtual void SetCheminTraitement(const std::string& AChemin) = 0;
  virtual std::string GetChaineParametres() = 0;
  virtual std::string GetEntetes() = 0;
  virtual std::string GetEntete(int ANumero) = 0;
  virtual std::string GetEnteteParNom(const std::string& ANom) = 0;
  virtual std::string GetXForwardedFor() = 0;
  virtual std::string GetAccept() = 0;
  virtual const std::string& GetCorps() = 0;
  virtual std::string GetParametre(const std::string& ANom) = 0;
  virtual std::unique_ptr<TFluxSerialisable> GetFichier(const std::string& ANom,
                                                        std::string& ANomFichier) = 0;
  virtual std::string GetCorpsTexte() = 0;
  virtual TSuiviConnexionHttp& GetSuivi() = 0;
  virtual std::string GetChaineProxy() = 0;
  virtual uint32_t GetNumeroEchange() = 0;
  virtual std::string GetVersionHttp() = 0;
  virtual bool EstHttps() = 0;
  virtual bool GetReponseDifferee() = 0;
  virtual void SetReponseDifferee(bool AValeur) = 0;
  // A deferred reply is run again when its answer arrives, on no clock of its own: any thread
  // may call the function answered once the answer is there (the new run is a task posted to
  // the main loop); it does nothing more once the exchange is gone.
  virtual std::function<void()> GetReveilReponseDifferee() = 0;
  // For an answer due at a time rather than on an event: the deferred call runs again at the
  // latest after that many milliseconds (asked anew at each run that defers).
  virtual void RelancerReponseDiffereeDans(uint32_t AMillisecondes) = 0;
  virtual int GetStatut() = 0;
  virtual void SetStatut(int AStatut) = 0;
  virtual std::string GetContentType() = 0;
  virtual void SetContentType(const std::string& AValeur) = 0;
  virtual std::string GetCharset() = 0;
  virtual void SetCharset(const std::string& AValeur) = 0;
  virtual void SetLastModified(TDateTime ADate) = 0;
  virtual std::string GetVary() = 0;
  virtual void SetVary(const std::string& AValeur) = 0;
  virtual std::string GetETag() = 0;
  virtual void SetETag(const std::string& AValeur) = 0;
  virtual std::string GetLocation() = 0;
  virtual void SetLocation(const std::string& AValeur) = 0;
  virtual TStream* GetFluxReponse() = 0;
  virtual void SetFluxReponse(std::unique_ptr<TStream> AFlux) = 0;
  virtual std::string GetTexteReponse() = 0;
  virtual void SetTexteReponse(const std::string& AValeur) = 0;
  // The reply's text made later, off the main thread, where the connection can send it so
  // (GetTexteReponse makes it on the spot); false, and nothing kept, where it cannot.
  // SetTexteReponse replaces it.
  virtual bool SetTexteReponseAFaire(std::shared_ptr<TCorpsAFaire>) { return false; }
  virtual bool AvecTexteReponseAFaire() const { return false; }
  virtual std::string GetConnection() = 0;
  virtual void SetConnection(const std::string& AValeur) = 0;
  virtual std::string GetProxyConnection() = 0;
  virtual void SetProxyConnection(const std::string& AValeur) = 0;
  virtual std::string GetContentDisposition() = 0;
  virtual void SetContentDisposition(const std::string& AValeur) = 0;
  virtual std::string GetCacheControl() = 0;
  virtual void SetCacheControl(const std::string& AValeur) = 0;
  virtual std::string GetPragma() = 0;
  virtual void SetPragma(const std::string& AValeur) = 0;
  virtual void RepondreNonModifie() = 0;
  virtual void RepondreNonAutorise(const std::string& AWwwAuthenticate) = 0;
  virtual void RepondreInterdit() = 0;
  virtual void RepondreNonTrouve() = 0;
  virtual void RepondreNonAcceptable() = 0;
  virtual void RedirigerPermanent(const std::string& AUrl) = 0;
  virtual void RedirigerTemporaire(const std::string& AUrl) = 0;
  virtual void SetCodeReponse(int AStatut, const std::string& ARaison) = 0;
  virtual void SansCache() = 0;
  virtual void SansStockage() = 0;
  virtual void AutoriserCache() = 0;
  virtual void AutoriserCacheJusqua(TDateTime ADate) = 0;
  // Attached objects, one per type; ALiberer (when given) frees an owned object.
  virtual void* GetObjet(std::type_index AClasse) = 0;
  virtual void AjouterObjet(std::type_index AClasse, void* AObjet,
                            std::function<void(void*)> ALiberer) = 0;
  virtual void RetirerObjet(std::type_index AClasse, void* AObjet) = 0;

 protected:
  ~IConnexionHttp() = default;
};

}  // namespace calvane
