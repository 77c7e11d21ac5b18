/*
 * Declares changes by whole record and by single field, with array versions for the four reference
 * fields. The array methods apply one value to many rows and return a result; the single ones
 * return nothing. Deletion comes in three sizes, for one row, a list or the whole table.
 */
#pragma once

// The service of the precisions of course resources. It checks only that its own rows exist:
// the table's reference checks guard the rows they name. Main thread only.

#include "services/interfaces/cours/ServiceSaisiePrecision.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienSaisiePrecision = TServiceLienMrv<IServiceSaisiePrecision, TXiSaisiePrecision>;

class TServiceSaisiePrecision : public TServiceLienSaisiePrecision,
                                public virtual IServiceSaisiePrecision {
  CALVANE_CLASSE(TServiceSaisiePrecision, TServiceLienSaisiePrecision)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSaisiePrecision)

 public:
  using TServiceLienSaisiePrecision::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The record is in-out, as the non-const reference shows: pass a copy if the original must be
  // kept.
  void CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroSaisiePrecision,
                         TypeSaisiePrecision& ASaisiePrecision) override;
  // The form of the precision is the one single-field change without an array version; to change
  // several rows, call it once per row.
  void ModifierFormePrecision(uint32_t ANumeroSaisiePrecision,
                              TypeFormePrecision AFormePrecision) override;
  // Zero is an accepted partition number and leaves the row without an imposed partition. The same
  // holds for the subject, alternation and weighting changes below.
  void ModifierPartition(uint32_t ANumeroSaisiePrecision,
                         uint32_t ANumeroPartitionImposee) override;
  // The row numbers come first and the shared value second, the same order as in the single
  // change.
  TRef<IResultat> ModifierPartitionTableau(const std::vector<uint32_t>& ATableauSaisiePrecisions,
                                           uint32_t ANumeroPartitionImposee,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierMatiere(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(const std::vector<uint32_t>& ATableauSaisiePrecisions,
                                         uint32_t ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierAlternance(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroAlternance) override;
  TRef<IResultat> ModifierAlternanceTableau(const std::vector<uint32_t>& ATableauSaisiePrecisions,
                                            uint32_t ANumeroAlternance,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierPonderation(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPonderation) override;
  TRef<IResultat> ModifierPonderationTableau(const std::vector<uint32_t>& ATableauSaisiePrecisions,
                                             uint32_t ANumeroPonderation,
                                             TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroSaisiePrecision) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSaisiePrecisions,
                                   TypeOptionOperationTableau AOption) override;
  // Takes no list of rows, so the option is the caller's only say in how a refused row affects the
  // others.
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
