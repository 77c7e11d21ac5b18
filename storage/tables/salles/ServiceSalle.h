#pragma once

// The room service of a school base, found in the base's list of service proxies: the loading
// code asks it for the number of occurrences, the clients for the rest. A room with more than
// one occurrence is a group that holds other rooms; the service keeps the count and the
// capacity in line with the hierarchy and with the courses placed in the room, spreads a site
// down the hierarchy, keeps the rights a group hands to its rooms and takes a deleted room out
// of everything that names it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSalle(M)                                                         \
  M(void, CreerSurModele, (TypeSalle&, ASalle), (TSortie<uint32_t>, ANumeroCree))                 \
  M(void, Creer, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))                    \
  M(void, ModifierNom, (uint32_t, ANumeroSalle), (const std::string&, ANom))                      \
  M(void, ModifierNombreDOccurences, (uint32_t, ANumeroSalle), (int32_t, ANombreDOccurences))     \
  M(TRef<IResultat>, ModifierNombreDOccurencesTableau,                                            \
    (const std::vector<uint32_t>&, ATableauSalles), (int32_t, ANombreDOccurences),                \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierCapacite, (uint32_t, ANumeroSalle), (uint32_t, ACapacite))                      \
  M(TRef<IResultat>, ModifierCapaciteTableau, (const std::vector<uint32_t>&, ATableauSalles),     \
    (uint32_t, ACapacite), (TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierSite, (uint32_t, ANumeroSalle), (uint32_t, ANumeroSite))                        \
  M(TRef<IResultat>, ModifierSiteTableau, (const std::vector<uint32_t>&, ATableauSalles),         \
    (uint32_t, ANumeroSite), (TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierInfos, (uint32_t, ANumeroSalle), (const std::string&, AInfos))                  \
  M(TRef<IResultat>, ModifierInfosTableau, (const std::vector<uint32_t>&, ATableauSalles),        \
    (const std::string&, AInfos), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierEmailResponsable, (uint32_t, ANumeroSalle),                                     \
    (const std::string&, AEmailResponsable))                                                      \
  M(void, ChangerPrecisionsDroits, (uint32_t, ANumeroSalle), (TypeGenrePrecisionDroit, AGenre),   \
    (TypeGenrePrecisionDroitPour, AGenrePour),                                                    \
    (const std::vector<uint32_t>&, ATableauPourChoisis),                                          \
    (const std::vector<uint32_t>&, ATableauPourInchanges))                                        \
  M(TRef<IResultat>, ChangerPrecisionsDroitsTableau,                                              \
    (const std::vector<uint32_t>&, ATableauSalles), (TypeGenrePrecisionDroit, AGenre),            \
    (TypeGenrePrecisionDroitPour, AGenrePour),                                                    \
    (const std::vector<uint32_t>&, ATableauPourChoisis),                                          \
    (const std::vector<uint32_t>&, ATableauPourInchanges), (TypeOptionOperationTableau, AOption)) \
  M(void, Supprimer, (uint32_t, ANumeroSalle),                                                    \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                 \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSalles),            \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                 \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, SupprimerToutes,                                                             \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                 \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSalle, ::calvane::IInterface,
                            "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}",
                            CALVANE_METHODES_IServiceSalle);

#define CALVANE_PP_DECLARER_SURCHARGE_SALLE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation of the room service refuses with EOperationNonApplicable naming it: the base
// of a stand-in that serves only some of them.
class TServiceSalleNonApplicable : public virtual IServiceSalle {
 public:
  CALVANE_METHODES_IServiceSalle(CALVANE_PP_DECLARER_SURCHARGE_SALLE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_SALLE

// Registers the interface's description; called at start-up.
void EnregistrerServiceSalle();

}  // namespace calvane
