#pragma once

#include <string>

#include "foundation/serialisation/InfoType.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// The namespaces and addresses of the registration imitation (product settings
// "NathanEspaceEnregistrement", "NathanEspaceReponse", "NathanSchemaReponse",
// "NathanUrlCouverture").
struct TypeParametresTestNathan {
  std::string EspaceEnregistrement;
  std::string EspaceReponse;
  std::string SchemaReponse;
  std::string UrlCouverture;
  static TypeParametresTestNathan Lire();
};

// "TestNathan": imitates the publisher's answer to a textbook registration, a debugging aid.
class TTraitementRequeteTestNathan : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;
  // The answer to the request text; raises Exception for a body that does not parse.
  static std::string Repondre(const std::string& ARequete,
                              const TypeParametresTestNathan& AParametres, bool AConflit,
                              TDateTime AAujourdhui);
};

}  // namespace calvane
