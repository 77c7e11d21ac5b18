/*
 * Gives handlers a single object for both sides of an exchange, on top of the server exchange that
 * holds the raw request and the headers. Request getters read the decoded addresses and URL or go
 * to the inherited headers and body, so DecoderRequete must run before those that depend on the
 * address or URL. Reply setters write headers at once, while the body waits here as a text, a
 * deferred text or a stream. The two kinds of text exclude each other, and setting one drops the
 * other.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "http/commun/AdresseIP.h"
#include "http/echanges/EchangeServeurHttp.h"
#include "http/echanges/I_ConnexionHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

// The exchange as handlers see it through IConnexionHttp: decoded addresses and URL, request
// parameters and uploaded files, reply text or stream, content type and charset, cache
// helpers, ready-made error replies, the tracking record and attached objects.
class TEchangeConnexionHttp : public TEchangeServeurHttp, public virtual IConnexionHttp {
  CALVANE_CLASSE(TEchangeConnexionHttp, TEchangeServeurHttp)
  CALVANE_INTERFACES(TEchangeServeurHttp, IConnexionHttp)

 public:
  // ARacine: the root path of the server that made the exchange (may be empty).
  explicit TEchangeConnexionHttp(std::string ARacine = {});
  ~TEchangeConnexionHttp() override;

  // Reads the addresses and the URL of the request; raises EExceptionWinhttp for a URL that
  // cannot be decomposed.
  void DecoderRequete();
  // Content-Length read as a 64-bit integer; 0 when absent or unreadable, the largest value
  // when too large.
  int64_t GetContentLength() const;
  // Refers to the exchange's own copy, so it must not be kept beyond the exchange.
  const TypeUrlDecomposee& UrlDecomposee() const { return FUrl; }

  std::string GetAdresseIP() override { return FDistante.IP; }
  // Derived from the IPv4 flag of the remote address, not from the text of the address.
  bool EstIPv6() override { return !FDistante.IPV4; }
  std::string GetAdresseIPLocale() override { return FLocale.IP; }
  std::string GetPortLocal() override { return FLocale.Port; }
  HTTP_VERB GetVerbe() override;
  std::string GetVerbeStr() override;
  // The path with the server's root still in it; GetCheminSansPrefixe cuts the root off, and
  // GetChaineParametres gives the query part.
  std::string GetUrl() override { return FUrl.ParamUrl; }
  std::string GetCheminSansPrefixe() override;
  std::string GetCheminTraitement() override;
  void SetCheminTraitement(const std::string& AChemin) override;
  std::string GetChaineParametres() override { return FUrl.ExtraInfo; }
  std::string GetEntetes() override { return {}; }
  std::string GetEntete(int ANumero) override { return GetEnteteRequete(ANumero); }
  std::string GetEnteteParNom(const std::string& ANom) override {
    return GetEnteteRequeteParNom(ANom);
  }
  // The header text as the sender wrote it, whereas GetAdresseIP gives the remote address recorded
  // with the request.
  std::string GetXForwardedFor() override { return GetEnteteParNom("x-forwarded-for"); }
  std::string GetUserAgent() override { return GetEntete(C_EnteteRequeteUserAgent); }
  std::string GetAccept() override { return GetEntete(C_EnteteRequeteAccept); }
  // Gives the received body without a copy; GetCorpsTexte returns a copy that the caller may keep
  // or change.
  const std::string& GetCorps() override { return CorpsRecu(); }
  std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes() override;
  std::string GetParametre(const std::string& ANom) override;
  std::unique_ptr<TFluxSerialisable> GetFichier(const std::string& ANom,
                                                std::string& ANomFichier) override;
  std::string GetCorpsTexte() override;
  // The record is handed out by reference, so what a handler writes in it stays with the exchange.
  TSuiviConnexionHttp& GetSuivi() override { return FSuivi; }
  std::string GetChaineProxy() override;
  uint32_t GetNumeroEchange() override { return FNumeroEchange; }
  std::string GetVersionHttp() override;
  bool EstHttps() override { return FUrl.Https; }
  bool GetReponseDifferee() override { return ReponseDifferee; }
  void SetReponseDifferee(bool AValeur) override { ReponseDifferee = AValeur; }
  std::function<void()> GetReveilReponseDifferee() override;
  // Only notes the delay, in milliseconds; nothing is scheduled by this call.
  void RelancerReponseDiffereeDans(uint32_t AMillisecondes) override {
    DelaiRelanceDifferee = AMillisecondes;
  }
  int GetStatut() override { return GetStatutBrut(); }
  void SetStatut(int AStatut) override;
  // The type alone, without the charset that the header may also carry.
  std::string GetContentType() override { return FContentType; }
  void SetContentType(const std::string& AValeur) override;
  std::string GetCharset() override { return FCharset; }
  void SetCharset(const std::string& AValeur) override;
  // The qualified name selects the inherited implementation; without it the method would call
  // itself without end.
  void SetLastModified(TDateTime ADate) override { TEchangeServeurHttp::SetLastModified(ADate); }
  std::string GetVary() override { return GetEnteteReponse(C_EnteteReponseVary); }
  void SetVary(const std::string& AValeur) override {
    SetEnteteReponse(C_EnteteReponseVary, AValeur);
  }
  std::string GetETag() override { return GetEnteteReponse(C_EnteteReponseETag); }
  void SetETag(const std::string& AValeur) override {
    SetEnteteReponse(C_EnteteReponseETag, AValeur);
  }
  std::string GetLocation() override { return GetEnteteReponse(C_EnteteReponseLocation); }
  void SetLocation(const std::string& AValeur) override {
    SetEnteteReponse(C_EnteteReponseLocation, AValeur);
  }
  // The exchange keeps ownership. The pointer is null without a stream, and is no longer valid
  // after SetFluxReponse or a ready-made error reply.
  TStream* GetFluxReponse() override { return FFluxReponse.get(); }
  // Takes ownership and destroys the stream set before; a text already set is not cleared.
  void SetFluxReponse(std::unique_ptr<TStream> AFlux) override { FFluxReponse = std::move(AFlux); }
  // A deferred text comes first, and its bytes are asked for at each call; AvecTexteReponseAFaire
  // tells whether there is one without asking for them.
  std::string GetTexteReponse() override {
    return FTexteAFaire ? FTexteAFaire->OctetsSurThreadPrincipal() : FTexteReponse;
  }
  void SetTexteReponse(const std::string& AValeur) override {
    // Otherwise GetTexteReponse would go on answering with the deferred text.
    FTexteAFaire.reset();
    FTexteReponse = AValeur;
  }
  bool SetTexteReponseAFaire(std::shared_ptr<TCorpsAFaire> ATexte) override {
    // An earlier fixed text is dropped, so a null ATexte leaves the reply with an empty text.
    FTexteReponse.clear();
    FTexteAFaire = std::move(ATexte);
    return true;
  }
  bool AvecTexteReponseAFaire() const override { return FTexteAFaire != nullptr; }
  // Gives access to the deferred body itself, null when there is none, without producing its
  // bytes.
  const std::shared_ptr<TCorpsAFaire>& TexteReponseAFaire() const { return FTexteAFaire; }
  std::string GetConnection() override { return GetEnteteReponse(C_EnteteReponseConnection); }
  void SetConnection(const std::string& AValeur) override {
    SetEnteteReponse(C_EnteteReponseConnection, AValeur);
  }
  // Additional headers are addressed by rank: 0 here and 1 for the content disposition. A getter
  // and its setter must use the same rank.
  std::string GetProxyConnection() override { return GetEnteteSupplementaire(0); }
  void SetProxyConnection(const std::string& AValeur) override {
    SetEnteteSupplementaire(0, AValeur);
  }
  std::string GetContentDisposition() override { return GetEnteteSupplementaire(1); }
  void SetContentDisposition(const std::string& AValeur) override {
    SetEnteteSupplementaire(1, AValeur);
  }
  std::string GetCacheControl() override { return GetEnteteReponse(C_EnteteReponseCacheControl); }
  void SetCacheControl(const std::string& AValeur) override {
    SetEnteteReponse(C_EnteteReponseCacheControl, AValeur);
  }
  std::string GetPragma() override { return GetEnteteReponse(C_EnteteReponsePragma); }
  void SetPragma(const std::string& AValeur) override {
    SetEnteteReponse(C_EnteteReponsePragma, AValeur);
  }
  void RepondreNonModifie() override { RepondreErreur(304); }
  void RepondreNonAutorise(const std::string& AWwwAuthenticate) override;
  void RepondreInterdit() override { RepondreErreur(403); }
  void RepondreNonTrouve() override { RepondreErreur(404); }
  void RepondreNonAcceptable() override { RepondreErreur(406); }
  void RedirigerPermanent(const std::string& AUrl) override;
  void RedirigerTemporaire(const std::string& AUrl) override;
  void SetCodeReponse(int AStatut, const std::string& ARaison) override;
  void SansCache() override;
  void SansStockage() override;
  void AutoriserCache() override;
  void AutoriserCacheJusqua(TDateTime ADate) override;
  // The key is the type under which the object was attached, and the caller must cast the result
  // back to that type. Null when nothing is attached under it; the result is not handed over to
  // the caller.
  void* GetObjet(std::type_index AClasse) override;
  // One object at most for each type. A non-empty ALiberer gives the exchange the duty to release
  // the object, at the latest in its destructor.
  void AjouterObjet(std::type_index AClasse, void* AObjet,
                    std::function<void(void*)> ALiberer) override;
  void RetirerObjet(std::type_index AClasse, void* AObjet) override;

 private:
  // Common to the error replies, to 304 and to both redirections, which add their own header
  // afterwards.
  void RepondreErreur(int AStatut);
  std::string FragmentMultiPartie(const std::string& ANom, std::string& ANomFichier);

  TSuiviConnexionHttp FSuivi;
  std::string FTexteReponse;
  // When not null, it takes the place of FTexteReponse.
  std::shared_ptr<TCorpsAFaire> FTexteAFaire;
  std::unique_ptr<TStream> FFluxReponse;
  std::string FCheminTraitement;
  // Tells a path set to an empty text from one never set.
  bool FCheminTraitementDefini = false;
  // Kept without the charset, since SetCharset composes the header again from it.
  std::string FContentType;
  std::string FCharset;
  TypeAdresseIP FLocale;
  TypeAdresseIP FDistante;
  // Filled by DecoderRequete; the path, the query string and EstHttps all come from it.
  TypeUrlDecomposee FUrl;
  uint32_t FNumeroEchange;
  struct TObjetAttache {
    void* Objet = nullptr;
    // Empty when the exchange does not own the object.
    std::function<void(void*)> Liberer;
  };
  std::map<std::type_index, TObjetAttache> FObjets;
  // Kept in the case it was given; GetCheminSansPrefixe lowers a copy for its search.
  std::string FRacine;
};

}  // namespace calvane
