#pragma once

// The verifiers of pupils' memberships of classes and class parts: a row
// names a class or a part, never a group nor a placeholder; its dates are
// ordered, lie in the school year and in the pupil's presence.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurRelationRessourceEleve_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurRelationRessourceEleve_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurRelationRessourceEleve_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurRelationRessourceEleve : public TVerificateurRelationRessourceEleve_Base {
 public:
  using TVerificateurRelationRessourceEleve_Base::TVerificateurRelationRessourceEleve_Base;
  const char* NomClasse() const override { return "TVerificateurRelationRessourceEleve"; }
  void AjouterVerificateurs() override;

  static void VerifierAucuneRelationRessourceAvecRessourceBidon(TBaseXiMrv& ABase,
                                                                TRef<IErreur>& AErreurMere);
  static void VerifierBornesDeRelationRessourceEleve(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierBornesDeRelationRessourceElevePresenceEtab(TBaseXiMrv& ABase,
                                                                 TRef<IErreur>& AErreurMere);
  static void VerifierRelationRessourceEleveDansAnneeScolaire(TBaseXiMrv& ABase,
                                                              TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
