/*
 * Holds one method list and expands it for each use: the invocable interface with its identifier,
 * and a class whose overrides all refuse. The source file expands the same list again for the
 * invocation support and the refusing bodies, so an operation added to the list reaches all of
 * them without further edits. A second interface, for finding and correcting overlaps, is written
 * by hand and stays outside that mechanism.
 */
#pragma once

// The service of the absences of teachers, groups, classes, class parts and rooms, found in the
// base's list of service proxies. An absence cancels the courses under it; an outing of pupils
// may take accompanying teachers along. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry reads M(result, name, (type, name)...), and the macro passed as M decides what it
// becomes. No entry states a slot number, so the order matters: add at the end, since inserting or
// moving an entry can shift those after it. A type must hold no comma outside parentheses, because
// each pair is split again into exactly two macro arguments. Two entries have no parameters, so
// any M must accept an empty tail. TSortie marks a value handed back; CreerSurModele alone takes a
// plain non-const reference. The Tableau forms take an AOption and answer an IResultat, where
// their single forms return void.
#define CALVANE_METHODES_IServiceAbsenceRessource(M)                                               \
  M(void, Ajouter, (const TypeAbsenceRessource&, AAbsence), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, ModifierLesPlaces, (uint32_t, ANumeroAbsenceRessource), (uint32_t, APlaceDebut),         \
    (uint32_t, APlaceFin))                                                                         \
  M(void, ModifierPlaceFin, (uint32_t, ANumeroAbsenceRessource), (uint32_t, APlaceFin))            \
  M(TRef<IResultat>, ModifierPlaceFinTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauAbsenceRessource), (uint32_t, APlaceFin),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMemo, (uint32_t, ANumeroAbsenceRessource), (const std::string&, AMemo))          \
  M(void, AffecterAccompagnateursANumero, (uint32_t, ANumeroAbsenceRessource),                     \
    (const std::vector<uint32_t>&, AAccompagnateurs),                                              \
    (bool, ASuppressionTotaleAnciensAccompagnateurs),                                              \
    (bool, AAnnulerAussiExceptionnelsSiAnnulation),                                                \
    (TSortie<std::vector<uint32_t>>, AProfsModifies))                                              \
  M(void, RegrouperContinues, (uint32_t, ANumeroRessource), (TypeGenreRessource, AGenreRessource), \
    (uint32_t, ANumeroAConserver))                                                                 \
  M(void, CreerLesAnnulationsCoursManquantesDues)                                                  \
  M(void, CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre,                              \
    (uint32_t, ANumeroRessource), (TypeGenreRessource, AGenreRessource))                           \
  M(void, RegrouperDeTouslesProfesseurs)                                                           \
  M(void, TraiterSaisieDeRessourceNumeroDuGenre, (uint32_t, ANumeroRessource),                     \
    (TypeGenreRessource, AGenreRessource), (uint32_t, ANumeroMotif), (uint32_t, APlaceZavDebut),   \
    (uint32_t, APlaceZavFin), (const TypeDomaine&, ADomaine), (bool, ASuppression),                \
    (bool, ASupprimerAccompagnateurs), (bool, AAnnulerAussiExceptionnelsSiAnnulation))             \
  M(void, TraiterSaisieDeRessourcesNumerosDuGenre,                                                 \
    (const std::vector<uint32_t>&, ANumerosRessources), (TypeGenreRessource, AGenreRessources),    \
    (uint32_t, ANumeroMotif), (uint32_t, APlaceZavDebut), (uint32_t, APlaceZavFin),                \
    (const TypeDomaine&, ADomaine), (bool, ASuppression), (bool, ASupprimerAccompagnateurs),       \
    (const std::vector<uint32_t>&, AAnnulerAussiExceptionnelsSiAnnulationPourRessourcesNumeros))   \
  M(void, Supprimer, (uint32_t, ANumeroAbsenceRessource))                                          \
  M(void, TraiterSuppression, (uint32_t, ANumeroAbsenceRessource),                                 \
    (bool, ASupprimerSubstitutsStandard), (bool, AGererSubstitutsLies),                            \
    (bool, AConserverAbsencesAccompagnateursLiees))                                                \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAbsences),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, TraiterSuppressionTableau, (const std::vector<uint32_t>&, ATableauAbsences),  \
    (bool, ASupprimerSubstitutsStandard), (bool, AGererSubstitutsLies),                            \
    (bool, AConserverAbsencesAccompagnateursLiees), (TypeOptionOperationTableau, AOption))         \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))                       \
  M(TRef<IResultat>, CreerSurModele, (TypeAbsenceRessource&, AAbsenceRessource),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(TRef<IResultat>, ModifierMemoTableau,                                                          \
    (const std::vector<uint32_t>&, ANumerosAbsencesRessources), (const std::string&, AMemo),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, AffecterAccompagnateursTableau,                                               \
    (const std::vector<uint32_t>&, ANumerosAbsencesRessources),                                    \
    (const std::vector<uint32_t>&, AAccompagnateurs),                                              \
    (bool, ASuppressionTotaleAnciensAccompagnateurs),                                              \
    (bool, AAnnulerAussiExceptionnelsSiAnnulation),                                                \
    (TSortie<std::vector<uint32_t>>, AProfsModifies), (TypeOptionOperationTableau, AOption))
// The identifier is typed by hand and does not follow the list: changing a signature or the order
// of entries leaves it the same, so two programs built with different lists would still agree on
// it while disagreeing on the slots.
CALVANE_INTERFACE_INVOCABLE(IServiceAbsenceRessource, ::calvane::IInterface,
                            "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}",
                            CALVANE_METHODES_IServiceAbsenceRessource);

// The detection and correction of a resource's overlapping or unmerged absences, which the
// integrity checks use; reached in this process only.
struct IServiceCorrectionAbsenceRessource : virtual IInterface {
  // Declared without a method list, so no invocation table is made for it here. Its results
  // therefore come back through plain references, with no TSortie around them.
  static constexpr TGUID IID = TGUID::Depuis("{12A1FF5B-00EA-480E-B1D4-F09D59CDD41A}");
  // Looks for absences of one motive that overlap or touch unmerged, then for overlapping ones
  // of different motives, changing nothing; what it finds goes under AErreur.
  virtual bool TesterSuperpositions(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                    bool& ASuperpositionsMotifsDifferents,
                                    bool& ASuperpositionsMemeMotif, TRef<IErreur>& AErreur) = 0;
  // The test reports its two kinds of overlap through two separate flags, whereas this takes a
  // single AMemeMotif, so a call names one kind: true for absences sharing a motive, false for
  // different motives. With a void return, ACorrection is what tells the caller about the outcome.
  virtual void CorrigerSuperpositions(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                      bool& ACorrection, bool AMemeMotif) = 0;
};

// Makes one override declaration from one list entry; the Supprimer entry, for instance, gives a
// void Supprimer taking one uint32_t. The underscore fills the data argument that CALVANE_PP_LISTE
// passes along. Because of override, the compiler rejects a declaration that matches no method of
// the interface. The macro is undefined right after the class to keep it out of the files that
// include this header.
#define CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_RESSOURCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceAbsenceRessourceNonApplicable : public virtual IServiceAbsenceRessource {
 public:
  // Every method of the interface gets a body, so a derived class overrides just the operations it
  // serves. When an entry is added to the list, derived classes still compile and the new
  // operation throws until one of them overrides it. The inheritance is virtual, so a class that
  // also reaches the interface virtually by another path holds a single copy of it.
  CALVANE_METHODES_IServiceAbsenceRessource(CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_RESSOURCE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_RESSOURCE

// Registers the interface's description; called at start-up.
void EnregistrerServiceAbsenceRessource();

}  // namespace calvane
