#pragma once

// The service of the national exams the school base keeps; the loading code finds it in the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceExamenScolaire(M)                                             \
  M(void, Creer, (TypeOrigineCreationExamenScolaire, AOrigineCreation),                        \
    (const std::string&, AAbreviation), (const std::string&, ALibelleCourt),                   \
    (const std::string&, ALibelleLong), (const std::string&, ALibelleOption),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, ModifierOrigineCreation, (uint32_t, ANumeroExamenScolaire),                          \
    (TypeOrigineCreationExamenScolaire, AOrigineCreation))                                     \
  M(void, Modifier, (uint32_t, ANumeroExamenScolaire), (TypeExamenScolaire&, AExamenScolaire)) \
  M(void, Supprimer, (uint32_t, ANumeroExamenScolaire))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauExamenScolaire), \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceExamenScolaire, ::calvane::IInterface,
                            "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}",
                            CALVANE_METHODES_IServiceExamenScolaire);

#define CALVANE_PP_DECLARER_SURCHARGE_EXAMEN(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceExamenScolaireNonApplicable : public virtual IServiceExamenScolaire {
 public:
  CALVANE_METHODES_IServiceExamenScolaire(CALVANE_PP_DECLARER_SURCHARGE_EXAMEN)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_EXAMEN

// Registers the interface's description; called at start-up.
void EnregistrerServiceExamenScolaire();

}  // namespace calvane
