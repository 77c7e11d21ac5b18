#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "foundation/serialisation/InfoType.h"
#include "platform/xml/DocumentXml.h"
#include "shared/administration/Type_ParamAuthCas.h"

namespace calvane {

struct IConnexionHttp;

using TypeProfilsUtilisateurCas =
    TEnsemble<TypeProfilUtilisateurCas, pucProfesseurs, pucPersonnelsTechniques>;

// The display name of a profile ("Enseignants"...).
std::string LibelleProfilUtilisateurCas(TypeProfilUtilisateurCas AProfil);

// One answer of the CAS server: status code, reason text and body.
struct TypeReponseHttpCas {
  std::string Statut;
  std::string Raison;
  std::string Corps;
};
// One HTTP exchange with the CAS server (method, address, body, extra header lines).
using TypeEchangeHttpCas =
    std::function<TypeReponseHttpCas(const std::string& AMethode, const std::string& AUrl,
                                     const std::string& ACorps, const std::string& AEntetes)>;

// Over the outgoing HTTP client on a thread of its own; the main loop keeps running while the
// calling thread waits, at most ADureeMaxMs, after which the exchange is interrupted and fails.
TypeEchangeHttpCas EchangeHttpCasSurThread(uint32_t ADureeMaxMs);

// What the hand-over of a validated ticket gives: the page to answer, the space opened and the
// token (its identifier and key) the space page will be sent with.
struct TypeResultatAuthentificationCas {
  std::string Page;
  uint32_t GenreEspace = 0;
  std::string CleJeton;
  std::string IdentifiantJeton;
};

// The server's CAS client: validates the ticket that the browser brings back from the CAS
// server (SAML 1.x samlValidate, CAS 2.0 serviceValidate or proxyValidate) and reads the user's
// identifier and attributes from the answer. Finding the user is the subclass's. Main thread.
class TClientCas {
 public:
  // How long a validation may take by default (a setting of the ENT settings' owner).
  static constexpr uint32_t KDureeMaxValidationMs = 15000;

  // Fails when the settings name no usable CAS server or no public address. AEchange null:
  // EchangeHttpCasSurThread(ADureeMaxValidationMs).
  TClientCas(const TypeParamAuthCas& AParamAuthCas,
             std::function<void(const std::string&)> AJournal = nullptr,
             TypeEchangeHttpCas AEchange = nullptr,
             uint32_t ADureeMaxValidationMs = KDureeMaxValidationMs);
  virtual ~TClientCas();

  const TypeParamAuthCas& ParamAuthCas() const { return FParamAuthCas; }

  // Removes every parameter of that name from a query ("?a=1&b=2"); true when some remain
  // (the text then starts with "?"; otherwise it is emptied).
  static bool ExisteDesParamsApresSuppressionDuParametre(std::string& AParams,
                                                         const std::string& ANom);
  // The address parameter "testcas" is "accueil" or "testvalidation".
  static bool EstUnePageDeTest(const std::string& AUrl);

  // Takes the ticket (and, in the standard configuration, the method) out of the address
  // (path and query) and validates it with the CAS server; the answer document.
  TDocumentXml ValiderTicket(std::string& AUrl, std::string& ATicket, bool& ASaml);

  std::string GetIdentifiantCas(const TDocumentXml& ADocument, bool ASaml) const;
  TypeProfilsUtilisateurCas GetProfils(const TDocumentXml& ADocument) const;
  // Empty when missing and not mandatory.
  std::string GetAttribut(const TDocumentXml& ADocument, TypeAttributUtilisateurCas AAttribut,
                          bool AObligatoire) const;
  std::string GetNom(const TDocumentXml& ADocument) const;
  std::string GetPrenom(const TDocumentXml& ADocument) const;
  std::string GetIdProduit(const TDocumentXml& ADocument) const;
  std::string GetCodePostal(const TDocumentXml& ADocument) const;
  // 0 when the attribute is absent or empty.
  TDateTime GetDateNaissance(const TDocumentXml& ADocument) const;

  // The SAML request of a ticket: a SOAP 1.1 envelope, CR LF lines, two-space indent.
  static std::string DocumentRequeteSaml(const std::string& ATicket, const std::string& ARequestID,
                                         const std::string& AIssueInstant);

  // A request of a space page that carries a ticket, or a test page: validates the ticket and
  // hands the user over (true: APage is the page of the result, the token is set), or answers a
  // test or error page (false; status 403 for a failure outside the test pages).
  bool TraiterRequeteTRV(IConnexionHttp& AConnexion, std::string& AIdentifiantJeton,
                         std::string& APage, uint32_t& AGenreEspace, std::string& ACleJeton);
  // With the alternative server: answers the frameset that hosts the CAS login page when the
  // page needs a sign-on; false (nothing written) otherwise.
  bool RedirigerVersServeurCasSiNecessaire(IConnexionHttp& AConnexion, const std::string& ATitre);
  // Validates the ticket and answers the user's data (403 and the error page on a failure).
  void TraiterRequeteDonnees(IConnexionHttp& AConnexion);
  // A request of the dedicated server: the page of TraiterRequeteTRV as the whole reply, the
  // connection closed after a hand-over.
  virtual void TraiterRequete(IConnexionHttp& AConnexion);
  // The failure that stopped the dedicated server (empty while it runs).
  void SetErreurServeur(const std::string& AErreur);
  const std::string& GetErreurServeur() const { return FErreurServeur; }

  // The pages of the exchange, each a whole XHTML document.
  std::string PageFrameset(const std::string& AUrlPage, const std::string& ATitre,
                           bool AXhtmlAccepte) const;
  virtual std::string PageAuthentificationReussie(const std::string& AJeton,
                                                  const std::string& AEspace,
                                                  const std::string& AParametres,
                                                  bool AMobile) const;
  std::string PageDoubleAuthentification(const std::string& APageEspace,
                                         const std::string& AIdentifiantChiffre) const;
  std::string PageDebogage(const std::string& ATicket, const TDocumentXml& AReponse,
                           bool ASaml) const;
  // Journals the message too.
  std::string PageErreur(const std::string& AMessage) const;
  std::string PageAccueil(const std::string& AUrlTest) const;
  static std::string PageEcho(const std::string& AChemin);

 protected:
  // The class name in the journal lines.
  virtual std::string NomClasse() const { return "TClientCas"; }
  void Journaliser(const std::string& ALigne) const {
    if (FJournal) FJournal(ALigne);
  }
  // Finds the user of a validated answer and opens the space.
  virtual TypeResultatAuthentificationCas TraiterAuthentification(const std::string& AUrl,
                                                                  const TDocumentXml& AReponse,
                                                                  bool ASaml);
  // The user's data for a portal's CAS client.
  virtual std::string TraiterDonneesUtilisateur(const std::string& AUrl,
                                                const TDocumentXml& AReponse, bool ASaml);
  // The request path without the prefix of the spaces.
  std::string CheminSansBase(IConnexionHttp& AConnexion) const;

  // The school's national code, asked when the first connection looks users up by product
  // identifier.
  virtual std::string GetCodeEtablissement() = 0;

 private:
  TDocumentXml ValiderSaml(const std::string& AUrl, const std::string& ATicket);
  TDocumentXml ValiderCas2(const std::string& AUrl, const std::string& AMethode,
                           const std::string& ATicket);
  std::string UrlValidation(const std::string& AUrl, const std::string& AChemin,
                            const std::string& ATicket);
  TDocumentXml EnvoyerRequeteValidation(const std::string& AMethode, const std::string& AUrl,
                                        const std::string& ACorps, const std::string& AEntetes);

  TypeParamAuthCas FParamAuthCas;
  std::function<void(const std::string&)> FJournal;
  TypeEchangeHttpCas FEchange;
  std::map<std::string, TypeProfilsUtilisateurCas> FProfilsParCategorie;
  std::string FErreurServeur;
};

}  // namespace calvane
