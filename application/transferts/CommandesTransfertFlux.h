#pragma once

#include <cstdint>
#include <vector>

#include "application/transferts/InfosFlux.h"
#include "transport/ordres/OrdreReseau.h"

namespace calvane {

// The network commands of the stream-transfer protocol. Each expects a reply; on the receiving
// side each takes the stream-transfer manager from the interface registry, and without one
// raises "Erreur interne : Pas de gestionnaire de transfert de flux", which travels back as the
// order's exception. The reply part follows the order's result.

class TCommandeDemanderInfosFlux : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeDemanderInfosFlux, TCommandeReseau)

 public:
  TCommandeDemanderInfosFlux() { FReponseAttendue = true; }
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  TRef<TInfosFlux> FInfosFlux;
  int32_t FResultatTransfert = 0;
  int64_t FTailleFlux = 0;
  TRef<TInfosFlux> FInfosRetour;
};

class TCommandeDemanderFlux : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeDemanderFlux, TCommandeReseau)

 public:
  TCommandeDemanderFlux() { FReponseAttendue = true; }
  // Refuses a size beyond the bytes a block may hold before sizing the buffer.
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  // The size, then that many bytes.
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  int32_t IdentTransfert = 0;
  int32_t IdentBloc = 0;
  int32_t Taille = 0;
  std::vector<uint8_t> FOctets;
};

class TCommandeEnvoyerInfosFlux : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeEnvoyerInfosFlux, TCommandeReseau)

 public:
  TCommandeEnvoyerInfosFlux() { FReponseAttendue = true; }
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  TRef<TInfosFlux> FInfosFlux;
  int64_t FTailleFlux = 0;
  int32_t FResultatTransfert = 0;
};

class TCommandeEnvoyerFlux : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeEnvoyerFlux, TCommandeReseau)

 public:
  TCommandeEnvoyerFlux() { FReponseAttendue = true; }
  TRef<IResultat> Traiter() override;
  // The identifiers, then the size and that many bytes.
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;

  int32_t IdentTransfert = 0;
  int32_t IdentBloc = 0;
  std::vector<uint8_t> FOctets;
};

class TCommandeSignalerTransfertFluxTermine : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TCommandeSignalerTransfertFluxTermine, TCommandeReseau)

 public:
  TCommandeSignalerTransfertFluxTermine() { FReponseAttendue = true; }
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  int32_t IdentTransfert = 0;
  bool Drapeau = false;
  TRef<TInfosFlux> FInfosFinales;
};

// Makes the stream description and the five commands creatable by name. Called in the
// server's create step.
void EnregistrerCommandesTransfertFlux();

}  // namespace calvane
