#pragma once

// The settings of the absenteeism statistics sent to the national statistics department: the
// threshold, the number of working half-days and the half-days the school was closed. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

class EErreurDEP : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurDEP, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// A closed half-day outside the school year.
class EErreurDEPDateHorsAnneeScolaire : public EErreurDEP {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurDEPDateHorsAnneeScolaire, EErreurDEP)
 public:
  EErreurDEPDateHorsAnneeScolaire() : EErreurDEP("Date hors année scolaire") {}
  using EErreurDEP::EErreurDEP;
};

#define CALVANE_METHODES_IServiceGestionDEP(M)                                              \
  M(void, ModifierSeuil, (double, AValeurSeuil))                                            \
  M(void, ModifierNbDemiJourneesOuvrees, (int32_t, AValeur))                                \
  M(void, AjouterUneDemiJourneeFermee, (TDateTime, ADate), (TypeDemiJournee, ADemiJournee), \
    (TSortie<uint32_t>, ANumeroCree))                                                       \
  M(void, ModifierDemiJourneesFermeesDuMois, (uint16_t, AAnnee), (uint16_t, AMois),         \
    (const std::vector<TypeDateEtDemiJournee>&, ADemiJourneesFermees))                      \
  M(TRef<IResultat>, SupprimerDemiJourneesFermeesHorsDates, (TDateTime, ADateMin),          \
    (TDateTime, ADateMax), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionDEP, ::calvane::IInterface,
                            "{3D2BB701-286E-4456-BD29-AD75C0CA865E}",
                            CALVANE_METHODES_IServiceGestionDEP);

// Registers the interface's description and its exceptions; called at start-up.
void EnregistrerServiceGestionDEP();

}  // namespace calvane
