#pragma once

// The network commands by which the exclusive mode and its lock travel between
// the data server and its clients. On the receiving side each works through
// the registered exclusive-mode manager.

#include <cstdint>

#include "transport/ordres/OrdreReseau.h"

namespace calvane {

class TDemanderModeExclusif final : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TDemanderModeExclusif, TCommandeReseau)

 public:
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  int32_t FAction = 0;
  bool FAccorde = false;
};

class TLibererModeExclusif final : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TLibererModeExclusif, TCommandeReseau)

 public:
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;
  void EcrireReponse(IFormatter& AFormateur) override;
  void LireReponse(IFormatter& AFormateur) override;

  bool FValider = false;
  int32_t FAction = 0;
  bool FAccorde = false;
};

class TNotifierChangementModeExclusif final : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TNotifierChangementModeExclusif, TCommandeReseau)

 public:
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;

  int32_t FGenreProcess = 0;
  int32_t FIdentClient = 0;
  bool FModeExclusif = false;
  bool FValider = false;
  int32_t FAction = 0;
  int32_t FIdentClientDemandeur = 0;
  int32_t FIdentUtilisateurDemandeur = 0;
};

class TNotifierChangementVerrouModeExclusif final : public TCommandeReseau {
  CALVANE_OBJET_SERIALISABLE(TNotifierChangementVerrouModeExclusif, TCommandeReseau)

 public:
  TRef<IResultat> Traiter() override;
  void EcrireRequete(IFormatter& AFormateur) override;
  void LireRequete(IFormatter& AFormateur) override;

  int32_t FGenreProcess = 0;
  int32_t FIdentClient = 0;
  bool FVerrou = false;
};

// Start-up step of the unit: makes the four commands creatable by name.
void EnregistrerClassesCommandesModeExclusif();

}  // namespace calvane
