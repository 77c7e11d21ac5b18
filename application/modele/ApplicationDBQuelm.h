#pragma once

#include "application/modele/ApplicationQuelm.h"
#include "foundation/erreurs/Erreur.h"

namespace calvane {

// An application told of the errors of the verifiable services: from its
// creation to its end it listens to the error multicast of the process's
// verifiables service.
class TApplicationDBQuelm : public TApplicationQuelm {
  CALVANE_CLASSE(TApplicationDBQuelm, TApplicationQuelm)

 public:
  explicit TApplicationDBQuelm(TBouclePrincipale* ABoucle);
  ~TApplicationDBQuelm() override;

  // Each error a verifiable service reports; nothing in the base.
  virtual void SurErreurService(const TRef<IErreur>& AErreur);
};

}  // namespace calvane
