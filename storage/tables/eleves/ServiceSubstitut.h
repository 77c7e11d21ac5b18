#pragma once

// What the loading code asks of the substitute service of the school base
// (cancellations of courses), found in the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceSubstitut : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}");
  // Brings the cancellations made to make room for substitutes up to date
  // over the weeks; while locked, the weeks wait for the last release.
  virtual void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) = 0;
  // Makes room, in the weeks, for every substitute and historical course,
  // then brings the make-room cancellations up to date.
  virtual void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) = 0;
  // Cancels the course over the weeks, for that cause; raises on a refusal.
  virtual void AnnulerCours(uint32_t ACoursInitial, const TypeDomaine& ADomaine,
                            TypeCauseAnnulationCours AGenreCauseAnnulation,
                            uint32_t ANumeroCauseAnnulation) = 0;
  // Cancels each course that can be cancelled and deletes each substitution
  // course, over the weeks.
  virtual TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours,
                                             const TypeDomaine& ADomaine,
                                             TypeCauseAnnulationCours AGenreCauseAnnulation,
                                             uint32_t ANumeroCauseAnnulation,
                                             TypeOptionOperationTableau AOption) = 0;
  // The cancellations that make room for substitutes are not updated
  // between these two calls.
  virtual void VerrouillerMajAnnulationsPourFairePlace() = 0;
  virtual void DeverrouillerMajAnnulationsPourFairePlace() = 0;
};

}  // namespace calvane
