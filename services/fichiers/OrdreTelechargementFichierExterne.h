#pragma once

// The request for one chunk of an external file, sent to the data server
// without waiting; its answer, rebuilt on this side, goes to the external-file
// cache of the base of that rank.

#include <cstdint>
#include <string>
#include <vector>

#include "http/espaces/I_GestionnaireCacheFichiersExternes.h"
#include "transport/ordres/OrdreReseau.h"

namespace calvane {

class TOrdreTelechargementFichierExterne final : public TRequeteReseau {
  CALVANE_OBJET_SERIALISABLE(TOrdreTelechargementFichierExterne, TRequeteReseau)

 public:
  // The data server runs it against its own copy of the files; this server never does.
  TRef<IResultat> Traiter() override { return {}; }
  // Base rank, file Ident, session, position, size asked for.
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  // Base rank, file Ident, session, the chunk, the result code.
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;
  // Hands the answer to the cache of the base of that rank, when it still holds one.
  void TraiterReponseAsynchrone() override;

  uint32_t FIdentFichier = 0;
  int64_t FPosition = 0;
  int64_t FTailleATelecharger = 0;
  uint32_t FRangBase = 0;
  std::vector<uint8_t> FFlux;
  TypeCompteRenduActionFichierExterne FCompteRendu = CRFEX_OK;
  std::string FGuidSession;
};

void EnregistrerOrdreTelechargementFichierExterne();

}  // namespace calvane
