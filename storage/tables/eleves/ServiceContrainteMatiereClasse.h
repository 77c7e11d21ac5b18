#pragma once

// The service of the subject constraints of classes: two subjects of a class, or one with
// itself, tied by a rule of placement; the loading code reaches it through the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceContrainteMatiereClasse(M)                                      \
  M(void, CreerSurModele, (TypeContrainteMatiereClasse&, AContrainteMatiereClasse),              \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroClasse), (uint32_t, ANumeroMatiere1),                         \
    (uint32_t, ANumeroMatiere2), (TypeIncompatibiliteMatiereClasse, AIncompatibilite),           \
    (uint32_t, AMaxHeures), (TypeGenreSuccessionImposee, AGenreSuccessionImposee),               \
    (bool, ASupprimerIncoherence), (bool, AUniquementSiPossible),                                \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierMaxHeures, (uint32_t, ANumeroContrainteMatiereClasse), (uint32_t, AMaxHeures)) \
  M(void, ModifierGenreSuccessionImposee, (uint32_t, ANumeroContrainteMatiereClasse),            \
    (TypeGenreSuccessionImposee, AGenreSuccessionImposee))                                       \
  M(void, Initialiser, (uint32_t, ANumeroMatiere1), (uint32_t, ANumeroMatiere2),                 \
    (TypeIncompatibiliteMatiereClasse, AIncompatibilite))                                        \
  M(void, Reinitialiser)                                                                         \
  M(void, InitialiserDeLaClasse, (uint32_t, ANumeroClasse))                                      \
  M(void, Supprimer, (uint32_t, ANumeroContrainteMatiereClasse), (bool, ASupprimerSymetrique))   \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauContraintes),      \
    (bool, ASupprimerSymetrique), (TypeOptionOperationTableau, AOption))                         \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceContrainteMatiereClasse, ::calvane::IInterface,
                            "{D1879DE9-3582-40E9-9D2B-819A26591A69}",
                            CALVANE_METHODES_IServiceContrainteMatiereClasse);

#define CALVANE_PP_DECLARER_SURCHARGE_CONTRAINTE_MATIERE_CLASSE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable naming it: the base of a stand-in that
// serves only some of them.
class TServiceContrainteMatiereClasseNonApplicable
    : public virtual IServiceContrainteMatiereClasse {
 public:
  CALVANE_METHODES_IServiceContrainteMatiereClasse(
      CALVANE_PP_DECLARER_SURCHARGE_CONTRAINTE_MATIERE_CLASSE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_CONTRAINTE_MATIERE_CLASSE

}  // namespace calvane
