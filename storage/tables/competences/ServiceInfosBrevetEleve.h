/*
 * Describes the brevet details service once, as a macro list, and expands that list wherever the
 * operations are needed: in the interface, in its invocable description and in a class that
 * overrides them all with a refusal. A partial implementation derives from that class and
 * overrides what it serves. The inheritance is virtual, so such a class can reach the interface by
 * a second path and still hold a single copy of it.
 */
#pragma once

// The service of the pupils' brevet details, one row per pupil and stage; the repair code finds
// it in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// M receives the result type, the operation's name, then one (type, name) pair for each parameter.
// No entry states a slot number, so its position is all the list offers to derive one from:
// reordering entries or inserting one in the middle would change what a remote caller reaches. A
// type with a bare comma, such as a two-argument template, would split its pair into three and
// needs an alias first. The operations on several rows take a vector of numbers and answer an
// IResultat, where those on one row return nothing.
#define CALVANE_METHODES_IServiceInfosBrevetEleve(M)                                         \
  M(void, CreerSurModele, (TypeInfosBrevetEleve&, AInfosBrevetEleve),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                        \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroPalier),                        \
    (uint32_t, ANumeroRelationElevePilier), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, ModifierRelationElevePilier, (uint32_t, ANumeroInfosBrevetEleve),                  \
    (uint32_t, ANumeroRelationElevePilier))                                                  \
  M(void, ModifierEvaluationA2LangueRegionale, (uint32_t, ANumeroInfosBrevetEleve),          \
    (uint32_t, AEvaluationA2LangueRegionale))                                                \
  M(void, ModifierAvisChefDEtablissement, (uint32_t, ANumeroInfosBrevetEleve),               \
    (uint32_t, ANumeroAvisChefDEtablissement))                                               \
  M(void, ModifierNiveauDAcquisitionSocle, (uint32_t, ANumeroInfosBrevetEleve),              \
    (uint32_t, ANumeroNiveauDAcquisitionSocle))                                              \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionSocleTableau,                                 \
    (const std::vector<uint32_t>&, ATableauInfosBrevet),                                     \
    (uint32_t, ANumeroNiveauDAcquisitionSocle), (TypeOptionOperationTableau, AOption))       \
  M(void, ModifierDateAttestationSocle, (uint32_t, ANumeroInfosBrevetEleve),                 \
    (TDateTime, ADateAttestationSocle), (bool, ARepercuterSurLesCompetences))                \
  M(TRef<IResultat>, ModifierDateAttestationSocleTableau,                                    \
    (const std::vector<uint32_t>&, ATableauInfosBrevet), (TDateTime, ADateAttestationSocle), \
    (bool, ARepercuterSurLesCompetences), (TypeOptionOperationTableau, AOption))             \
  M(void, Supprimer, (uint32_t, ANumeroInfosBrevetEleve))

// The identifier and the list together define the interface; the source file passes the same list
// to the implementing macro, so the two cannot drift apart.
CALVANE_INTERFACE_INVOCABLE(IServiceInfosBrevetEleve, ::calvane::IInterface,
                            "{17FD1167-B235-43BB-AADC-773FE2F8111E}",
                            CALVANE_METHODES_IServiceInfosBrevetEleve);

// The override keyword makes the compiler reject a declaration that matches no operation of the
// interface. The macro is undefined after the class, so it does not reach the files that include
// this one.
#define CALVANE_PP_DECLARER_SURCHARGE_BREVET(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceInfosBrevetEleveNonApplicable : public virtual IServiceInfosBrevetEleve {
 public:
  CALVANE_METHODES_IServiceInfosBrevetEleve(CALVANE_PP_DECLARER_SURCHARGE_BREVET)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_BREVET

// Registers the interface's description; called at start-up.
void EnregistrerServiceInfosBrevetEleve();

}  // namespace calvane
