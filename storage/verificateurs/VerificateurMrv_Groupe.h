#pragma once

// The verifiers of the group table: trimmed unique names and the grading
// kind that the group's components imply, repaired through the group service.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurGroupe_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurGroupe_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurGroupe_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurGroupe : public TVerificateurGroupe_Base {
 public:
  using TVerificateurGroupe_Base::TVerificateurGroupe_Base;
  const char* NomClasse() const override { return "TVerificateurGroupe"; }
  void AjouterVerificateurs() override;

  // Only in this product: a user's group loses its flag of a timetable-made group.
  static void VerifierGroupeCreeDansZAV(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierGenreNotationCalculee(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
