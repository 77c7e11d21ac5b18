#pragma once

// The verifiers of the homework book's joined documents: a document stored as
// a file points to a file of the joined-document kind.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurDocumentJoint : public TVerificateurTableMrv {
 public:
  explicit TVerificateurDocumentJoint(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurDocumentJoint"; }
  void AjouterVerificateurs() override;

  static void VerifierGenreFichierExterneAssocieAuDocumentJoint(TBaseXiMrv& ABase,
                                                                TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
