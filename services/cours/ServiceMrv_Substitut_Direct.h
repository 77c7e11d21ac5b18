#pragma once

// The record-level substitute service of a school base (cancellations of
// courses), as the substitute facade reaches it: the facade forwards to it,
// found in the base's list of services at each call.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

enum TypeTransfertAmenagements : uint8_t {
  cTransfertFractionnementCompactage,
  cTransfertPereVers1erFils,
  cTransfertCopie1erFilsVersFreres,
  cTransfertHistorisation,
  cTransfertsFilsVersPere
};

struct IServiceSubstitutDirect : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{489A7991-1228-4542-A0DE-0C84046A8E97}");
  virtual void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) = 0;
  virtual void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) = 0;
  virtual void AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                            TypeCauseAnnulationCours AGenreCauseAnnulation,
                            uint32_t ANumeroCauseAnnulation) = 0;
  virtual TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                             const TypeDomaine& ADomaine,
                                             TypeCauseAnnulationCours AGenreCauseAnnulation,
                                             uint32_t ANumeroCauseAnnulation,
                                             TypeOptionOperationTableau AOption) = 0;
  // Raises and lowers the counter of the make-room updates; the last release
  // runs the pending update.
  virtual void VerrouillerMajAnnulationsPourFairePlace() = 0;
  virtual void DeverrouillerMajAnnulationsPourFairePlace() = 0;
  // The week-level arrangements (cancellations, substitutions, memos) of one course on the
  // weeks move to another.
  virtual void TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours,
                                           const TypeDomaine& ADomaine,
                                           TypeTransfertAmenagements AModeTransfert) = 0;
};

}  // namespace calvane
