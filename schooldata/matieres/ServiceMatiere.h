#pragma once

// The subjects' service of the school base, found in the base's list of service proxies. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/TypeStatutCours.h"
#include "shared/images/Couleurs.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMatiere(M)                                                        \
  M(void, CreerSurModele, (TypeMatiere&, AMatiere), (bool, AAvecInitContraintes),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ALibelle), (const std::string&, ACode),                      \
    (uint32_t, ANumeroMetaMatiere), (TColor, ACouleur), (bool, AAvecSousMatieresParDefaut),        \
    (bool, AAvecInitContraintes), (TSortie<uint32_t>, ANumeroCree))                                \
  M(void, ChercherOuCreerNonDesignee, (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, ChercherOuCreerReservationSalle, (TSortie<uint32_t>, ANumeroCree))                       \
  M(void, ModifierOrigineCreation, (uint32_t, ANumeroMatiere),                                     \
    (TypeOrigineCreationMatiere, AOrigineCreation))                                                \
  M(void, ModifierCode, (uint32_t, ANumeroMatiere), (const std::string&, ACode))                   \
  M(void, ModifierLibelle, (uint32_t, ANumeroMatiere), (const std::string&, ALibelle))             \
  M(void, ModifierCodeEtLibelle, (uint32_t, ANumeroMatiere), (const std::string&, ACode),          \
    (const std::string&, ALibelle))                                                                \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroMatiere), (const std::string&, ALibelleLong))     \
  M(void, ModifierCouleur, (uint32_t, ANumeroMatiere), (TColor, ACouleurMatiere))                  \
  M(TRef<IResultat>, ModifierCouleurTableau, (const std::vector<uint32_t>&, ATableauMatieres),     \
    (TColor, ACouleurMatiere), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierEffectifParGroupe, (uint32_t, ANumeroMatiere), (uint32_t, AEffectifParGroupe))   \
  M(TRef<IResultat>, ModifierEffectifParGroupeTableau,                                             \
    (const std::vector<uint32_t>&, ATableauMatieres), (uint32_t, AEffectifParGroupe),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDiscipline, (uint32_t, ANumeroMatiere), (uint32_t, ANumeroDiscipline))           \
  M(TRef<IResultat>, ModifierDisciplineTableau, (const std::vector<uint32_t>&, ATableauMatieres),  \
    (uint32_t, ANumeroDiscipline), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierMetaMatiere, (uint32_t, ANumeroMatiere), (uint32_t, ANumeroMetaMatiere))         \
  M(TRef<IResultat>, ModifierMetaMatiereTableau, (const std::vector<uint32_t>&, ATableauMatieres), \
    (uint32_t, ANumeroMetaMatiere), (TypeOptionOperationTableau, AOption))                         \
  M(void, AffecterMetaMatiereParDefaut, (uint32_t, ANumeroMatiere))                                \
  M(void, ModifierEstSpecialite, (uint32_t, ANumeroMatiere), (bool, AEstSpecialite))               \
  M(TRef<IResultat>, ModifierEstSpecialiteTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauMatieres), (bool, AEstSpecialite),                      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEstLVE, (uint32_t, ANumeroMatiere), (bool, AEstLVE))                             \
  M(TRef<IResultat>, ModifierEstLVETableau, (const std::vector<uint32_t>&, ATableauMatieres),      \
    (bool, AEstLVE), (TypeOptionOperationTableau, AOption))                                        \
  M(void, Supprimer, (uint32_t, ANumeroMatiere),                                                   \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMatieres),           \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))  \
  M(TRef<IResultat>, SupprimerToutes,                                                              \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMatiere, ::calvane::IInterface,
                            "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}",
                            CALVANE_METHODES_IServiceMatiere);

// A subject whose grades, appraisals or evaluations the caller did not agree to lose.
class EErreurSuppressionMatiereAvecNotes : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurSuppressionMatiereAvecNotes, EExceptionSerialisable)

 public:
  EErreurSuppressionMatiereAvecNotes()
      : EExceptionSerialisable(
            "Suppression d'une matière avec des notes, appréciations ou évaluations") {}
};

#define CALVANE_PP_DECLARER_SURCHARGE_MATIERE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceMatiereNonApplicable : public virtual IServiceMatiere {
 public:
  CALVANE_METHODES_IServiceMatiere(CALVANE_PP_DECLARER_SURCHARGE_MATIERE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_MATIERE

// Registers the interface's description and its exception; called at start-up.
void EnregistrerServiceMatiere();

}  // namespace calvane
