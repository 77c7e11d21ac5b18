#pragma once

// The verifiers of the grading services: parent links, part services for
// every class of a group, sub-subjects of the parent's subject, attachments,
// teachers, and the grading periods the sub-services share with their
// subject service. Corrections go through the base's services.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurService_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurService_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurService_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurService : public TVerificateurService_Base {
 public:
  using TVerificateurService_Base::TVerificateurService_Base;
  const char* NomClasse() const override { return "TVerificateurService"; }
  void AjouterVerificateurs() override;

  static void VerifierProfesseurDeService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierServicePereDeService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierClasseDeServicePartie(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierServicesPartiesDeServiceEnGroupe(TBaseXiMrv& ABase,
                                                       TRef<IErreur>& AErreurMere);
  static void VerifierSousMatiereDeSousService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierPeriodeNotationActive(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierRelationPeriodeNotationService(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierRelationProfMetaMatiere(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
