#pragma once

#include <string>
#include <vector>

#include "foundation/basestockee/RuzXiClientServeur.h"

namespace calvane {

class TRuzBaseTrans;

// The stored table of a transactional base: every live change of an article
// is published to the in-memory base's subscribers before and after it, and
// applying a command turns a failure into an error instead of raising.
class TRuzXiTrans : public TRuzXiClientServeur_ {
  CALVANE_CLASSE(TRuzXiTrans, TRuzXiClientServeur_)

 public:
  TRuzXiTrans(TRuzBaseTrans& ABase, std::string ANom, std::vector<uint8_t> AVersion,
              TXiClientServeur_* AXi);

  TRuzBaseTrans& GetRuzBase() const { return FRuzBase; }
  void TraiterCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) override;

 protected:
  void AvantModification(uint8_t AModification, uint32_t ANumero, const void* AArticle) override;
  void ApresModification(uint8_t AModification, uint32_t ANumero) override;

 private:
  TRuzBaseTrans& FRuzBase;
};

}  // namespace calvane
