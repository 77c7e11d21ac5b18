#pragma once

// The first modern languages each host establishment offers; the patches reach it through the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationEtablissementLV1(M)                          \
  M(void, CreerSurModele, (TypeRelationEtablissementLV1&, ARelationEtablissementLV1), \
    (TSortie<uint32_t>, ANumeroCree))                                                 \
  M(void, Creer, (uint32_t, ANumeroEtablissementAccueil), (uint32_t, ANumeroLV1),     \
    (TSortie<uint32_t>, ANumeroCree))                                                 \
  M(void, Supprimer, (uint32_t, ANumeroRelationEtablissementLV1))                     \
  M(TRef<IResultat>, SupprimerTableau,                                                \
    (const std::vector<uint32_t>&, ATableauRelationEtablissementLV1),                 \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationEtablissementLV1, ::calvane::IInterface,
                            "{651FFA45-4B0D-498C-82B9-15E57C283CF1}",
                            CALVANE_METHODES_IServiceRelationEtablissementLV1);

#define CALVANE_PP_DECLARER_SURCHARGE_RELATION_ETABLISSEMENT_LV1(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable naming it: the base of a stand-in that
// serves only some of them.
class TServiceRelationEtablissementLV1NonApplicable
    : public virtual IServiceRelationEtablissementLV1 {
 public:
  CALVANE_METHODES_IServiceRelationEtablissementLV1(
      CALVANE_PP_DECLARER_SURCHARGE_RELATION_ETABLISSEMENT_LV1)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_RELATION_ETABLISSEMENT_LV1

}  // namespace calvane
