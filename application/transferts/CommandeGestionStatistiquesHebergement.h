#pragma once

#include <string>

#include "transport/ordres/OrdreReseau.h"

namespace calvane {

// Asks the server to copy yesterday's statistics logs into a folder. Without a registered list
// of statistics providers it does nothing.
class TCommandeTransfererLogHier : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeTransfererLogHier, TCommandeReseau)

 public:
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter&) override {}
  void LireReponse(IFormatter&) override {}

  std::string FDossier;
};

void EnregistrerCommandeGestionStatistiquesHebergement();

}  // namespace calvane
