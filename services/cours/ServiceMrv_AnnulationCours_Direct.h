#pragma once

// The record-level service of the cancellations of courses: creates, changes the weeks of
// and deletes cancellation rows with what follows them (replacement requests of the weeks
// that go).

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceAnnulationCoursDirect : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}");
  virtual void Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                     uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation,
                     uint32_t& ANumeroCree) = 0;
  // The weeks become (weeks - ADomaineEnleve) + ADomaineAjoute; a row left without a week
  // is deleted.
  virtual void ModifierDomaine(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                               const TypeDomaine& ADomaineAjoute) = 0;
  virtual TRef<IResultat> ModifierDomaineTableau(const std::vector<uint32_t>& ATableauAnnulations,
                                                 const TypeDomaine& ADomaineEnleve,
                                                 const TypeDomaine& ADomaineAjoute,
                                                 TypeOptionOperationTableau AOption) = 0;
  virtual void Supprimer(uint32_t ANumeroAnnulationCours) = 0;
  virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAnnulations,
                                           TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
