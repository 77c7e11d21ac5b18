#pragma once

#include <cstdint>
#include <string>

#include "foundation/texte/ChaineRessource.h"
#include "http/espaces/I_PublicationPagesEspaces.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// "message.html": the waiting and logout pages of the web client, "%CONTENU%" replaced by the
// message of the kind named by the parameter "G".
class TTraitementRequeteMessage : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteMessage(TRef<IPublicationPagesEspaces> ADeclarationFichiers)
      : FDeclarationFichiers(std::move(ADeclarationFichiers)) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override;
  static void DeclarerChaines();

 private:
  TRef<IPublicationPagesEspaces> FDeclarationFichiers;
};

}  // namespace calvane
