#pragma once

// The stand-in's image of its kept base, as a data server keeps its bases: it writes its
// commands, so that each change of a parameter block (the year's dates, the grid...) is
// recorded as the command that replays it on the clients' copies, kept by the transaction that
// made it and handed on when the outermost one commits. It keeps no file: nothing is written.

#include <cstdint>
#include <string>
#include <vector>

#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

class TRuzBaseDemo : public TRuzBaseMrv {
  CALVANE_CLASSE(TRuzBaseDemo, TRuzBaseMrv)

 public:
  using TRuzBaseMrv::TRuzBaseMrv;

  // Starts recording the parameter changes; the changes made before are not told.
  void EnregistrerModificationsParametres();
  // The packets of the parameter changes committed (or made outside any transaction) since the
  // last call, in their order, each one "MP" command; empties the list.
  std::vector<std::vector<uint8_t>> PrendreCommandesParametres();

  void ModifierParametre(const std::string& ANom, int32_t AIndice,
                         const TypeTableauParametres& AValeur) override;

 protected:
  void EcrireCommandesFichier(const std::vector<TypeCommandeSerialisee>&) override {}

 private:
  class TNotificateur;
  std::vector<std::vector<uint8_t>> FCommandes;
};

}  // namespace calvane
