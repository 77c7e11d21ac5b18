#pragma once

// The four records of the base's backups and archives, for the server and
// for a single workstation. Their blocks write themselves; when the common
// option "sauvegardeserveur" forbids changes, the record keeps the bytes of
// the body it read and writes them back unchanged, so that a base written
// back carries its backup settings exactly as they were read.

#include <cstdint>
#include <vector>

#include "foundation/basestockee/RuzParametresBase.h"

namespace calvane {

class TCustomRuzParametresSauvegardeArchivage : public TRuzParametresBase {
  CALVANE_CLASSE(TCustomRuzParametresSauvegardeArchivage, TRuzParametresBase)

 public:
  using TRuzParametresBase::TRuzParametresBase;

  void LireEntete(IFormatter& AFormateur) override;
  void Lire(IFormatter& AFormateur) override;
  void Ecrire(IFormatter& AFormateur) override;

  // The body kept from the last read; empty when none is kept.
  const std::vector<uint8_t>& CorpsConserve() const { return FCorps; }

 private:
  int64_t FDebutCorps = -1;
  std::vector<uint8_t> FCorps;
};

}  // namespace calvane
