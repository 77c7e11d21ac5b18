/*
 * Holds the state of an HTTP request as it is read from a client socket and presents it to request
 * handlers through a general connection interface. The reading side fills the connection record as
 * bytes arrive, while handlers reach the same record through an adapter that adds one reply.
 * Request data therefore outlives an adapter and passes to the next one, whereas the reply belongs
 * to a single adapter. SetReponse must come before the inline accessors of reply fields: apart
 * from GetReponseDifferee and GetStatut, they dereference the reply without testing it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/brisquel/ReponseHttp.h"
#include "http/echanges/I_ConnexionHttp.h"
#include "platform/reseau/ServeurTcp.h"

namespace calvane {

// Says how the next bytes of Tampon are to be read. An empty line ends Entetes, and Corps is
// entered only for a POST that a handler has accepted with a ContentLength above zero. Every other
// request goes from Entetes straight back to Requete.
enum class TypeEtatConnexionQs : uint8_t { Requete, Entetes, Corps };

// One client connection of the web-spaces server and the request it is reading: the request
// line, the header lines and the body, read from the bytes the socket hands over. Its
// tracking record lives as long as the TCP connection.
class TQsConnexionHttp {
 public:
  // Measured without the line ending: a line of 8192 characters passes and one of 8193 is refused
  // with status 400.
  static constexpr size_t KLongueurMaxLigne = 8192;
  // Bounds the request line and header lines added together, line endings not counted. A total of
  // exactly 65536 still passes.
  static constexpr int64_t KTailleMaxEntetes = 65536;
  static constexpr size_t KNombreMaxEntetes = 100;

  TQsConnexionHttp(uint64_t AId, TypeInfosConnexionTcp AInfos, std::string APortServeur,
                   TDateTime AMaintenant);

  // Clears the fields of the previous request.
  void NouvelleRequete();
  // Call NouvelleRequete first, as Lire does, or values of the preceding request on the same
  // connection would mix with this one.
  void AnalyserLigneRequete(const std::string& ALigne);
  // False when the header lines go past their bounds.
  bool AnalyserLigneEntete(const std::string& ALigne);
  std::string ValeurEntete(std::string_view ANom) const;

  // Key of this record in the server's FConnexions and the handle given to the TCP server for
  // sending and closing.
  const uint64_t Id;
  // Belongs to the connection, not to a request: successive requests kept on one connection share
  // it, also when read through GetNumeroEchange.
  const int32_t NumeroConnexion;
  const TypeInfosConnexionTcp Infos;
  const std::string PortServeur;

  TypeEtatConnexionQs Etat = TypeEtatConnexionQs::Requete;
  // Bytes received but not yet consumed. Reading removes them from the front, and they pile up
  // here while EnTraitement is true.
  std::string Tampon;
  // A request is being answered: the bytes that follow wait.
  bool EnTraitement = false;
  // Set when the socket closes, and also once a reply that ends the connection has been sent. From
  // then on Lire reads nothing more and EnvoyerReponse sends nothing.
  bool Fermee = false;

  std::string Methode;
  std::string Chemin;
  std::string Parametres;
  std::string Version;
  std::vector<std::string> LignesEntete;
  std::string ContentType;
  // Decides how many bytes after the headers belong to the body, whether they are stored in Corps
  // or dropped through AIgnorer.
  int64_t ContentLength = 0;
  bool ContentLengthDonnee = false;
  std::string Accept, Referer, AcceptLanguage, AcceptEncoding, UserAgent, Authorization, Cookie;
  std::string Host, HostPort;
  std::string XForwardedFor;
  bool KeepAlive = false;
  // Restarts at the length of the request line, then grows with each header line, so the bound
  // applies to one request and not to the whole connection.
  int64_t TotalEntetes = 0;
  std::string Corps;
  // Stays between 0 and ContentLength; the body is complete when the two are equal.
  int64_t RecuCorps = 0;
  // Bytes of a body that nobody reads, to be dropped.
  int64_t AIgnorer = 0;

  // The parts of an absolute request target (empty for a plain path).
  std::string CibleProtocole, CibleUtilisateur, CibleMotDePasse, CibleHote, CiblePort;

  TDateTime Creation;
  // While it still equals Creation, the idle sweep applies the limit for new connections. The end
  // of a request's headers and the sending of a reply both move it forward.
  TDateTime DerniereActivite;
  // Path used to find the handler, with the server's root prefix already removed. It is kept on
  // the connection so that the adapter made after a POST body arrives finds the path prepared by
  // the header step.
  std::string CheminTraitement;
  // Copy of the path taken when the root is checked. A later SetCheminTraitement leaves it
  // unchanged.
  std::string CheminSansPrefixe;
  TSuiviConnexionHttp Suivi;

 private:
  static int32_t NumeroSuivant();
};

// What the handlers see of a connection of this server: the connection's request and one
// reply record. A new adapter is made for each trigger; one kept in the waiting list holds
// its reply until the reply is sent.
class TWrapperQSConnexionHttp : public TObjetInterfacable, public virtual IConnexionHttp {
  CALVANE_CLASSE(TWrapperQSConnexionHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConnexionHttp)

 public:
  // ADelaiKeepAlive: how the adapter tells the connection's keep-alive timeout (seconds).
  explicit TWrapperQSConnexionHttp(std::shared_ptr<TQsConnexionHttp> AConnexion);
  ~TWrapperQSConnexionHttp() override;

  TQsConnexionHttp& Connexion() { return *FConnexion; }
  // SurFermeture compares this pointer by identity to find the waiting adapters of a closed
  // connection.
  const std::shared_ptr<TQsConnexionHttp>& ConnexionPartagee() const { return FConnexion; }
  // Ownership stays with the adapter. The result is null before SetReponse and again after
  // PrendreReponse.
  TReponseHttp* Reponse() { return FReponse.get(); }
  void SetReponse(std::unique_ptr<TReponseHttp> AReponse) { FReponse = std::move(AReponse); }
  // Moves the reply out and leaves null behind. TraiterConnexion and EnvoyerReponse take that null
  // as a sign that nothing is left to answer, so a reply cannot be sent twice. Ignoring the
  // returned pointer destroys the reply.
  std::unique_ptr<TReponseHttp> PrendreReponse() { return std::move(FReponse); }

  std::string GetAdresseIP() override { return FConnexion->Infos.AdresseDistante; }
  bool EstIPv6() override { return false; }
  std::string GetAdresseIPLocale() override { return FConnexion->Infos.AdresseLocale; }
  std::string GetPortLocal() override { return FConnexion->Infos.PortLocal; }
  HTTP_VERB GetVerbe() override;
  std::string GetVerbeStr() override { return FConnexion->Methode; }
  std::string GetUrl() override { return FConnexion->Chemin; }
  std::string GetCheminSansPrefixe() override { return FConnexion->CheminSansPrefixe; }
  std::string GetCheminTraitement() override { return FConnexion->CheminTraitement; }
  // Writes to the shared connection, so the change outlives this adapter.
  void SetCheminTraitement(const std::string& AChemin) override {
    FConnexion->CheminTraitement = AChemin;
  }
  std::string GetChaineParametres() override;
  std::string GetEntetes() override;
  std::string GetEntete(int ANumero) override;
  std::string GetEnteteParNom(const std::string& ANom) override {
    return FConnexion->ValeurEntete(ANom);
  }
  std::string GetXForwardedFor() override { return FConnexion->XForwardedFor; }
  std::string GetUserAgent() override { return FConnexion->ValeurEntete("User-Agent"); }
  std::string GetAccept() override { return FConnexion->ValeurEntete("Accept"); }
  // Refers to the connection's own buffer, which the next accepted POST clears and refills. Copy
  // the text if it must last beyond this request.
  const std::string& GetCorps() override { return FConnexion->Corps; }
  std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes() override;
  std::string GetParametre(const std::string& ANom) override;
  std::unique_ptr<TFluxSerialisable> GetFichier(const std::string& ANom,
                                                std::string& ANomFichier) override;
  std::string GetCorpsTexte() override;
  TSuiviConnexionHttp& GetSuivi() override { return FConnexion->Suivi; }
  std::string GetChaineProxy() override;
  uint32_t GetNumeroEchange() override {
    return static_cast<uint32_t>(FConnexion->NumeroConnexion);
  }
  std::string GetVersionHttp() override { return FConnexion->Version; }
  bool EstHttps() override { return false; }
  // Becomes false as soon as the reply is taken out, whatever its flag was.
  bool GetReponseDifferee() override { return FReponse && FReponse->ReponseEnAttente; }
  void SetReponseDifferee(bool AValeur) override;
  // This server runs its deferred calls again at each idle pass of its service.
  std::function<void()> GetReveilReponseDifferee() override {
    return [] {};
  }
  // The requested delay has no effect here, since the service retries every waiting reply at each
  // of its passes.
  void RelancerReponseDiffereeDans(uint32_t) override {}
  int GetStatut() override { return FReponse ? FReponse->Statut : 0; }
  void SetStatut(int AStatut) override { FReponse->Statut = AStatut; }
  std::string GetContentType() override { return FReponse->TypeMime; }
  void SetContentType(const std::string& AValeur) override { FReponse->TypeMime = AValeur; }
  std::string GetCharset() override { return FReponse->Charset; }
  void SetCharset(const std::string& AValeur) override { FReponse->Charset = AValeur; }
  void SetLastModified(TDateTime ADate) override { FReponse->LastModified = ADate; }
  std::string GetVary() override { return FReponse->Vary; }
  void SetVary(const std::string& AValeur) override { FReponse->Vary = AValeur; }
  std::string GetETag() override { return FReponse->ETag; }
  void SetETag(const std::string& AValeur) override { FReponse->ETag = AValeur; }
  std::string GetLocation() override { return FReponse->Location; }
  void SetLocation(const std::string& AValeur) override { FReponse->Location = AValeur; }
  // The stream remains owned by the reply. When it is null, EnvoyerReponse builds the body from
  // the reply's text instead.
  TStream* GetFluxReponse() override { return FReponse->CorpsStream.get(); }
  void SetFluxReponse(std::unique_ptr<TStream> AFlux) override {
    FReponse->CorpsStream = std::move(AFlux);
  }
  std::string GetTexteReponse() override { return FReponse->Corps; }
  // Used as the body only if no stream has been set; in that case the charset is also forced to
  // UTF-8 on sending.
  void SetTexteReponse(const std::string& AValeur) override { FReponse->Corps = AValeur; }
  std::string GetConnection() override { return FReponse->Connexion; }
  // The value "close", in upper or lower case, makes EnvoyerReponse end the connection after the
  // reply. Other values, the empty one included, keep it open.
  void SetConnection(const std::string& AValeur) override { FReponse->Connexion = AValeur; }
  std::string GetProxyConnection() override { return FReponse->ConnexionProxy; }
  void SetProxyConnection(const std::string& AValeur) override {
    FReponse->ConnexionProxy = AValeur;
  }
  std::string GetContentDisposition() override { return FReponse->ContentDisposition; }
  void SetContentDisposition(const std::string& AValeur) override {
    FReponse->ContentDisposition = AValeur;
  }
  std::string GetCacheControl() override { return FReponse->CacheControl; }
  void SetCacheControl(const std::string& AValeur) override { FReponse->CacheControl = AValeur; }
  std::string GetPragma() override { return FReponse->Pragma; }
  void SetPragma(const std::string& AValeur) override { FReponse->Pragma = AValeur; }
  void RepondreNonModifie() override { FReponse->NotModified(); }
  void RepondreNonAutorise(const std::string& AWwwAuthenticate) override {
    FReponse->Unauthorized(AWwwAuthenticate);
  }
  void RepondreInterdit() override { FReponse->Forbidden(); }
  void RepondreNonTrouve() override { FReponse->NotFound(); }
  void RepondreNonAcceptable() override { FReponse->NotAcceptable(); }
  void RedirigerPermanent(const std::string& AUrl) override;
  void RedirigerTemporaire(const std::string& AUrl) override;
  void SetCodeReponse(int AStatut, const std::string& ARaison) override {
    FReponse->SetStatut(static_cast<uint16_t>(AStatut), ARaison, "");
  }
  void SansCache() override { FReponse->NonCachable(); }
  void SansStockage() override { FReponse->NonCachableEtendu(); }
  void AutoriserCache() override { FReponse->Cachable(); }
  void AutoriserCacheJusqua(TDateTime ADate) override { FReponse->Cachable(ADate); }
  void* GetObjet(std::type_index AClasse) override;
  void AjouterObjet(std::type_index AClasse, void* AObjet,
                    std::function<void(void*)> ALiberer) override;
  void RetirerObjet(std::type_index AClasse, void* AObjet) override;

  // The connection's keep-alive timeout in seconds (0: none), as the adapter last set it.
  int32_t DelaiKeepAlive = 10;

 private:
  bool EstMultiPartie(std::string& AFrontiere);

  // Shared ownership keeps the request readable for a deferred reply or a log event even after the
  // server has removed the connection from its map.
  std::shared_ptr<TQsConnexionHttp> FConnexion;
  std::unique_ptr<TReponseHttp> FReponse;
  // The object is held as an untyped pointer, so the function that can release it has to travel
  // with it.
  struct TObjetAttache {
    void* Objet;
    std::function<void(void*)> Liberer;
  };
  // Keyed by type, hence at most one object for each type. The map belongs to the adapter: what is
  // attached during the header step of a POST is not found on the adapter made for its body.
  std::map<std::type_index, TObjetAttache> FObjets;
};

}  // namespace calvane
