#pragma once

#include <cstdint>
#include <string>

#include "http/cryptage/HttpCryptage.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/espaces/I_PublicationPagesEspaces.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/routeur/TraitementRequeteHttpFichier.h"

namespace calvane {

// The paths under "/FichiersExternes/" or "/FichiersExternes_", letter case ignored.
class TFiltreRequeteFichiersExternes : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreRequeteFichiersExternes() : TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp::GRH_Get) {}
  bool EstConcernePar(const std::string& AChemin) override;
};

// The external (attached) files of the school base, reached by a token of the user's session,
// or by an enciphered token of a desktop gadget ("gadget/") or of an ENT portal ("ent/") that
// is valid for 60 minutes either way. Files are sent as attachments, except HTML.
class TTraitementRequeteFichiersExternes : public TTraitementRequeteHttpFichier {
 public:
  // ACryptage: the web cipher of the tokens (not owned); without it no token is read.
  TTraitementRequeteFichiersExternes(TRef<IPublicationPagesEspaces> ADeclarationFichiersExternes,
                                     TRef<IAnalyseRequeteXML> AAnalyseRequete,
                                     bool ACheminSecuriseObligatoire,
                                     const TCryptageInternetAbstrait* ACryptage);

  bool Verifier(IConnexionHttp& AConnexion) override;
  std::string GetNomFichier(IConnexionHttp& AConnexion) override;
  void SetTypeMIME(IConnexionHttp& AConnexion, const std::string& ATypeMime) override;
  void ReponseCachable(IConnexionHttp& AConnexion, const std::string& ANomFichier) override;

  // The file number of a gadget or ENT token's clear text: a JSON object whose "D" (dd/mm/yyyy
  // hh:nn[:ss]) lies less than 61 whole minutes from ANow; 0 otherwise.
  static bool LireJetonClair(const std::string& AClair, TDateTime AMaintenant, uint32_t& AGenre,
                             uint32_t& ANumero);

 private:
  uint32_t NumeroFichier(IConnexionHttp& AConnexion, const std::string& AReste);

  TRef<IPublicationPagesEspaces> FDeclarationFichiersExternes;
  TRef<IAnalyseRequeteXML> FAnalyseRequete;
  bool FCheminSecuriseObligatoire;
  const TCryptageInternetAbstrait* FCryptage;
};

}  // namespace calvane
