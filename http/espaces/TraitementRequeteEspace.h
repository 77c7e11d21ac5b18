#pragma once

#include <cstdint>
#include <string>

#include "http/espaces/TraitementRequeteTrelvixHtml.h"

namespace calvane {

// The entry page of one space: addresses, base, blacklist, CAS sign-on, publication and
// browser are checked in this order, then the page opens a session for the visitor.
class TTraitementRequeteEspace : public TTraitementRequeteTrelvixHtml {
 public:
  TTraitementRequeteEspace(uint32_t AGenreEspace, int32_t AIndice,
                           TRef<IAnalyseRequeteXML> AAnalyseRequeteXML,
                           TRef<IPublicationPagesEspaces> ADeclarationFichiersHttp,
                           std::string AParametre);

  bool Verifier(IConnexionHttp& AConnexion) override;
  void ComposerReponse(IConnexionHttp& AConnexion) override;
  virtual bool VerifierEspacePublie(IConnexionHttp& AConnexion);
  // The CAS gate: a sign-on check registered by a layer above, else the spaces' own.
  virtual bool VerifierAuthentification(IConnexionHttp& AConnexion);

  uint32_t GenreEspace() const { return FGenreEspace; }
  const std::string& Parametre() const { return FParametre; }

 protected:
  uint32_t FGenreEspace;
  std::string FParametre;
  int32_t FIndice;
};

// The common page: with one published space, a page that sends the browser on to it.
class TTraitementRequetePageCommune : public TTraitementRequeteEspace {
 public:
  TTraitementRequetePageCommune(TRef<IPublicationPagesEspaces> ADeclarationFichiersHttp,
                                TRef<IAnalyseRequeteXML> AAnalyseRequeteXML);
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

// The mobile common page, which is never available.
class TTraitementRequetePageCommuneMobile : public TTraitementRequeteEspace {
 public:
  TTraitementRequetePageCommuneMobile(TRef<IPublicationPagesEspaces> ADeclarationFichiersHttp,
                                      TRef<IAnalyseRequeteXML> AAnalyseRequeteXML);
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

// The CAS sign-on check of the space pages, registered by the sign-on layer; false when it
// has replaced the reply (a redirection to the CAS server, say).
struct IVerificationAuthentificationCAS : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4A7E2C91-B06D-4F58-93E1-D8C52A07F6B3}");
  virtual bool VerifierAuthentificationCAS(IConnexionHttp& AConnexion, uint32_t AGenreEspace) = 0;

 protected:
  ~IVerificationAuthentificationCAS() = default;
};

}  // namespace calvane
