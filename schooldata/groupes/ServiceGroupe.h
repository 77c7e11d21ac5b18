#pragma once

// The group service of the school base: creating groups (by name, from a national group, by
// duplicating a family of sibling groups), keeping their two names consistent, their fields,
// merging one group into another and deleting a group. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/TypeStatutCours.h"

namespace calvane {

#define CALVANE_METHODES_IServiceGroupe(M)                                                         \
  M(void, CreerSurModele, (TypeGroupe&, AGroupe), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, Creer, (const std::string&, ANom), (bool, ACreeParZAV), (bool, AMAJAutoDepuisZAV),       \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerParRepartition, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, CreerDepuisGroupeGEP, (uint32_t, ANumeroGroupeGEP), (TSortie<uint32_t>, ANumeroCree))    \
  M(TRef<IResultat>, CreerDepuisGroupesGEPTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauGroupesGEP), (TypeOptionOperationTableau, AOption))     \
  M(void, DupliquerFratrie, (uint32_t, ANumeroGroupeSrc), (const std::string&, ANouveauNom),       \
    (bool, ACreeParZAV), (TSortie<std::vector<uint32_t>>, AGroupesModeles),                        \
    (TSortie<std::vector<uint32_t>>, AGroupesCrees))                                               \
  M(TRef<IResultat>, DupliquerFratrieTableau, (const std::vector<uint32_t>&, ATableauGroupes),     \
    (bool, ACreeParZAV), (TypeOptionOperationTableau, AOption))                                    \
  M(void, ModifierNomZAV, (uint32_t, ANumeroGroupe), (const std::string&, ANomZAV))                \
  M(void, ModifierNomCALVANE, (uint32_t, ANumeroGroupe), (const std::string&, ANomCALVANE))        \
  M(TRef<IResultat>, ReinitialiserNomCALVANETableau,                                               \
    (const std::vector<uint32_t>&, ATableauGroupes), (TypeOptionOperationTableau, AOption))        \
  M(void, ModifierNomsZAVetCALVANE, (uint32_t, ANumeroGroupe), (const std::string&, ANomZAV),      \
    (const std::string&, ANomCALVANE))                                                             \
  M(void, ModifierEffectif, (uint32_t, ANumeroGroupe), (uint32_t, AEffectif))                      \
  M(TRef<IResultat>, ModifierEffectifTableau, (const std::vector<uint32_t>&, ATableauGroupes),     \
    (uint32_t, AEffectif), (TypeOptionOperationTableau, AOption))                                  \
  M(void, ModifierNiveau, (uint32_t, ANumeroGroupe), (uint32_t, ANumeroNiveau))                    \
  M(TRef<IResultat>, ModifierNiveauTableau, (const std::vector<uint32_t>&, ATableauGroupes),       \
    (uint32_t, ANumeroNiveau), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierGroupeGEP, (uint32_t, ANumeroGroupe), (uint32_t, ANumeroGroupeGEP))              \
  M(void, EtablirCorrespondanceGroupeGEP, (uint32_t, ANumeroGroupe), (uint32_t, ANumeroGroupeGEP), \
    (bool, ARenommerLeGroupe), (TSortie<bool>, ANomPrevuModifie))                                  \
  M(void, ModifierNomGroupeGEP, (uint32_t, ANumeroGroupe), (const std::string&, ANomGroupeGEP))    \
  M(void, ModifierContrat, (uint32_t, ANumeroGroupe), (uint32_t, ANumeroContrat))                  \
  M(TRef<IResultat>, ModifierContratTableau, (const std::vector<uint32_t>&, ATableauGroupes),      \
    (uint32_t, ANumeroContrat), (TypeOptionOperationTableau, AOption))                             \
  M(void, MettreAJourContratSiNecessaire, (uint32_t, ANumeroGroupe))                               \
  M(TRef<IResultat>, MettreAJourContratTableauSiNecessaire,                                        \
    (const std::vector<uint32_t>&, ATableauGroupes), (TypeOptionOperationTableau, AOption))        \
  M(void, ModifierMAJAutoDepuisZAV, (uint32_t, ANumeroGroupe), (bool, AMAJAutoDepuisZAV))          \
  M(void, ModifierGenreNotation, (uint32_t, ANumeroGroupe), (TypeGenreNotation, AGenreNotation))   \
  M(void, ActualiserGenreNotation, (uint32_t, ANumeroGroupe))                                      \
  M(TRef<IResultat>, ReinitialiserNomsGroupeGEP, (TypeOptionOperationTableau, AOption))            \
  M(void, MettreAJourContratDeClasse, (uint32_t, ANumeroClasse))                                   \
  M(void, Identifier, (uint32_t, ANumeroGroupe1), (uint32_t, ANumeroGroupe2),                      \
    (const TypeDomaine&, ADomaine), (bool, ASupprimerLiens))                                       \
  M(void, SupprimerLeNomDuGroupe, (uint32_t, ANumeroGroupe),                                       \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer))                                  \
  M(TRef<IResultat>, SupprimerLeNomDuGroupeTableau,                                                \
    (const std::vector<uint32_t>&, ATableauGroupes),                                               \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroGroupe),                                                    \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauGroupes),            \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))  \
  M(TRef<IResultat>, SupprimerTous, (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))  \
  M(void, ModifierCreeDansZAV, (uint32_t, ANumeroGroupe), (bool, ACreeDansZAV))                    \
  M(TRef<IResultat>, ModifierCreeDansZAVTableau, (const std::vector<uint32_t>&, ATableauGroupes),  \
    (bool, ACreeDansZAV), (TypeOptionOperationTableau, AOption))                                   \
  M(void, SupprimerLeNomDeLAncienGroupe, (uint32_t, ANumeroGroupe),                                \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer))                                  \
  M(TRef<IResultat>, SupprimerLeNomDeLAncienGroupeTableau,                                         \
    (const std::vector<uint32_t>&, ATableauGroupes),                                               \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, IdentifierGroupesPourNotation, (uint32_t, ANumeroGroupeSrce),                            \
    (uint32_t, ANumeroGroupeDest))
CALVANE_INTERFACE_INVOCABLE(IServiceGroupe, ::calvane::IInterface,
                            "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}",
                            CALVANE_METHODES_IServiceGroupe);

// The refusals of a group's deletion.
class EErreurSuppressionGroupeAvecNotes : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurSuppressionGroupeAvecNotes, EExceptionSerialisable)
 public:
  EErreurSuppressionGroupeAvecNotes()
      : EExceptionSerialisable(
            "Suppression d'un groupe avec des notes, appréciations ou évaluations") {}
};
class EErreurSuppressionGroupeNonAncien : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurSuppressionGroupeNonAncien, EExceptionSerialisable)
 public:
  EErreurSuppressionGroupeNonAncien()
      : EExceptionSerialisable("Suppression d'un groupe non concidéré comme historique") {}
};

#define CALVANE_PP_DECLARER_SURCHARGE_GROUPE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation of the group service refuses with EOperationNonApplicable: the base of a
// service (or of a stand-in) that serves only some of them.
class TServiceGroupeNonApplicable : public virtual IServiceGroupe {
 public:
  CALVANE_METHODES_IServiceGroupe(CALVANE_PP_DECLARER_SURCHARGE_GROUPE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_GROUPE

// Registers the interface's description and its exceptions; called at start-up.
void EnregistrerServiceGroupe();

}  // namespace calvane
