/*
 * Declares a service whose overrides forward to the standard forms, guided by the descriptor it
 * returns. The single-row methods report a refusal by raising and hand back new numbers through a
 * reference, while the array methods return an IResultat. Adding an operation means changing the
 * override, its body and its descriptor entry together, since the entry is found by name at run
 * time.
 */
#pragma once

// The service of the replacement requests of cancelled courses. Creations and whole-row
// changes check nothing of their own: the table's reference checks guard the rows they name.
// Main thread only.

#include "services/interfaces/cours/ServiceInfosDemandeRemplacement.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienInfosDemandeRemplacement =
    TServiceLienMrv<IServiceInfosDemandeRemplacement, TXiInfosDemandeRemplacement>;

// No method here stores anything in the object: a call works from its arguments, the descriptor
// and the table found through the service's base.
class TServiceInfosDemandeRemplacement : public TServiceLienInfosDemandeRemplacement,
                                         public virtual IServiceInfosDemandeRemplacement {
  CALVANE_CLASSE(TServiceInfosDemandeRemplacement, TServiceLienInfosDemandeRemplacement)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInfosDemandeRemplacement)

 public:
  using TServiceLienInfosDemandeRemplacement::TServiceLienMrv;

  // Static, so the descriptor can be read without creating a service.
  static const TDescripteurServiceLien& DescripteurStatique();
  // Returns the same object as the static access, so the forms built from an instance read the
  // very entries available without one.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroAnnulation, uint32_t ASemaineRemplacement, uint32_t ANumeroProfesseur,
             bool AEstProfesseurExclu, uint32_t ANumeroLettreEnvoyee,
             uint32_t& ANumeroCree) override;
  // The row is taken by non-const reference and passed on as such to the table's Creer, so a
  // caller should not count on it being unchanged afterwards.
  void CreerSurModele(TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
                      uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                         TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) override;
  // The last parameter receives the number of the row that was written, whether it was changed or
  // created.
  void ModifierSinonCreerSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                                   TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
                                   uint32_t& ANumeroInfosDemandeRemplacementCree) override;
  void ModifierEstProfesseurExclu(uint32_t ANumeroInfosDemandeRemplacement,
                                  bool AEstProfesseurExclu) override;
  void ModifierLettreEnvoyee(uint32_t ANumeroInfosDemandeRemplacement,
                             uint32_t ANumeroLettreEnvoyee) override;
  // One letter number applies to all the rows named in the array.
  TRef<IResultat> ModifierLettreEnvoyeeTableau(
      const std::vector<uint32_t>& ATableauInfosDemandesRemplacement, uint32_t ANumeroLettreEnvoyee,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroInfosDemandeRemplacement) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauInfosDemandesRemplacement,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
