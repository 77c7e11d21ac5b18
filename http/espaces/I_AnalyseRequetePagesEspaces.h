#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

// The session that a space page opens for its visitor, as the page handlers fill it.
struct ISessionPageEspace : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5B0E7C13-2A94-4F6D-8C31-E0A7D45B9F62}");
  virtual uint32_t NumeroSession() = 0;
  virtual void SetParametreDoubleAuth(const std::string& AValeur) = 0;
  virtual void MarquerOuverteParAccesDirect() = 0;
  // The number under which the session's reply data hold the token row.
  virtual std::string NumeroJetonDansReponse(uint32_t ANumeroArticleJeton) = 0;
  // Decodes the "page" parameter under the session's cipher and keeps its text when it decodes.
  virtual void DecoderParametrePage(const std::string& AParametrePage) = 0;

 protected:
  ~ISessionPageEspace() = default;
};

// A connection token of the spaces, found by its identifier.
struct TypeJetonPageEspace {
  bool ArticleExiste = false;
  bool Valide = false;
  uint32_t GenreEspace = 0;
  uint32_t NumeroArticle = 0;
  std::string Cle;
  bool AccesDirect = false;
};

// What the page, file, test and publisher handlers use of the request analyser beyond its
// function calls; the analyser of the session layer implements it next to IAnalyseRequeteXML.
struct IAnalyseRequetePagesEspaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C9A2F5E1-7D36-4B08-9E4C-16B3D08A5F74}");
  // Whether a school base is loaded.
  virtual bool BaseChargee() = 0;
  // Whether the base waits to be reloaded after an exclusive mode.
  virtual bool RechargementApresModeExclusif() = 0;
  virtual std::string NomEtablissement() = 0;
  // The display name of a space ("Espace Parents"); empty when no base is loaded.
  virtual std::string NomEspace(uint32_t AGenreEspace) = 0;
  // The theme of the space's publication settings in the base; 0 when none is set.
  virtual uint32_t ThemeEspace(uint32_t AGenreEspace) = 0;
  // The session of the page that AConnexion is served (its client's address and agent go
  // with it); null when no session is free.
  virtual TRef<ISessionPageEspace> OuvrirSession(IConnexionHttp& AConnexion,
                                                 uint32_t AGenreEspace) = 0;
  // Consumes the token when AConsommer.
  virtual TypeJetonPageEspace JetonConnexion(const std::string& AIdentifiant, bool AConsommer) = 0;
  // The token key that the ENT integration holds for the token row; may be empty.
  virtual std::string CleJetonEnt(uint32_t ANumeroArticleJeton) = 0;
  virtual std::string GetXMLConnexions() = 0;
  // 0 when the session or the token is unknown.
  virtual uint32_t NumeroFichierExterneDeSession(const std::string& AJeton,
                                                 uint32_t ANumeroSession) = 0;
  virtual uint32_t NumeroFichierExterneGadget(uint32_t AGenre, uint32_t ANumero) = 0;
  // False when the pending-entries buffer does not exist.
  virtual bool NombreSaisiesEnAttente(int32_t& ANombre) = 0;

 protected:
  ~IAnalyseRequetePagesEspaces() = default;
};

}  // namespace calvane
