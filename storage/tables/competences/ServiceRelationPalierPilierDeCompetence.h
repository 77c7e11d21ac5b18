#pragma once

// The service of the placements of competence pillars in stages, with their settings there;
// the loading code finds it in the base's list of service proxies. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationPalierPilierDeCompetence(M)                           \
  M(void, Creer, (uint32_t, ANumeroPalier), (uint32_t, ANumeroPilierDeCompetence),             \
    (bool, ALectureSeule), (bool, AAvecSousItems), (bool, AAvecValidationDomaine),             \
    (const std::string&, AReferenceBO), (bool, ADepuisXML), (const std::string&, AIdLPC),      \
    (const std::string&, ACodeNOTANET), (int32_t, AOrdreDansPalier),                           \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, ModifierAvecSousItems, (uint32_t, ANumeroRelationPalierPilierDeCompetence),          \
    (bool, AAvecSousItems))                                                                    \
  M(void, ModifierAvecValidationDomaine, (uint32_t, ANumeroRelationPalierPilierDeCompetence),  \
    (bool, AAvecValidationDomaine))                                                            \
  M(void, ModifierLectureSeule, (uint32_t, ANumeroRelationPalierPilierDeCompetence),           \
    (bool, ALectureSeule))                                                                     \
  M(void, EchangerOrdreDansPalier, (uint32_t, ANumeroRelationA), (uint32_t, ANumeroRelationB)) \
  M(void, RechargerSousItemsDepuisXML)                                                         \
  M(void, Supprimer, (uint32_t, ANumeroRelationPalierPilierDeCompetence))                      \
  M(void, Modifier, (uint32_t, ANumeroRelationPalierPilierDeCompetence),                       \
    (TypeRelationPalierPilierDeCompetence&, ARelationPalierPilierDeCompetence))

CALVANE_INTERFACE_INVOCABLE(IServiceRelationPalierPilierDeCompetence, ::calvane::IInterface,
                            "{0C6213B5-F409-4545-80C2-59ED0A634555}",
                            CALVANE_METHODES_IServiceRelationPalierPilierDeCompetence);

#define CALVANE_PP_DECLARER_SURCHARGE_PALIER_PILIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceRelationPalierPilierDeCompetenceNonApplicable
    : public virtual IServiceRelationPalierPilierDeCompetence {
 public:
  CALVANE_METHODES_IServiceRelationPalierPilierDeCompetence(
      CALVANE_PP_DECLARER_SURCHARGE_PALIER_PILIER)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PALIER_PILIER

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationPalierPilierDeCompetence();

}  // namespace calvane
