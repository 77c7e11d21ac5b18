/*
 * Declares the operations on grading periods once, as a macro list, and expands that list into
 * both the invocable interface and a class that refuses each operation. A real service can derive
 * from that class and override what it supports; a call to anything else ends in an exception
 * rather than a silent no-op. Changing an entry therefore changes the interface, the refusing
 * declarations and their definitions together.
 */
#pragma once

// The grading periods' service of the school base: periods made (and attached to the classes),
// changed and deleted. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives the result type, the method name, then one parenthesised type and name pair per
// parameter: (TDateTime, ADate) is read as a type TDateTime and a name ADate. A type with a comma
// of its own, such as a two-argument template, would split the pair wrongly and needs an alias.
// The two creating methods return void and give the new period's number through ANumeroCree.
#define CALVANE_METHODES_IServicePeriodeNotation(M)                                               \
  M(void, Creer, (const std::string&, ALibelle), (const std::string&, AAbreviation),              \
    (TypeGenreNotation, AGenreNotation), (TypeNotationTrimestrielle, ANotationTrimestrielle),     \
    (TypeNotationSemestrielle, ANotationSemestrielle), (bool, AModifiable),                       \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, CreerAvecDates, (const std::string&, ALibelle), (const std::string&, AAbreviation),     \
    (TypeGenreNotation, AGenreNotation), (TypeNotationTrimestrielle, ANotationTrimestrielle),     \
    (TypeNotationSemestrielle, ANotationSemestrielle), (bool, AModifiable),                       \
    (TDateTime, ADateDebut), (TDateTime, ADateFin), (TSortie<uint32_t>, ANumeroCree))             \
  M(void, Modifier, (uint32_t, ANumeroPeriodeNotation), (TypePeriodeNotation&, APeriodeNotation)) \
  M(void, ModifierLibelle, (uint32_t, ANumeroPeriodeNotation), (const std::string&, ALibelle))    \
  M(void, ModifierAbreviation, (uint32_t, ANumeroPeriodeNotation),                                \
    (const std::string&, AAbreviation))                                                           \
  M(void, ModifierDateDebut, (uint32_t, ANumeroPeriodeNotation), (TDateTime, ADate))              \
  M(TRef<IResultat>, ModifierDateDebutTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauPeriodeNotation), (TDateTime, ADate),                  \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierDateFin, (uint32_t, ANumeroPeriodeNotation), (TDateTime, ADate))                \
  M(TRef<IResultat>, ModifierDateFinTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauPeriodeNotation), (TDateTime, ADate),                  \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierDateDebutEtFin, (uint32_t, ANumeroPeriodeNotation), (TDateTime, ADateDebut),    \
    (TDateTime, ADateFin))                                                                        \
  M(void, Supprimer, (uint32_t, ANumeroPeriodeNotation))
CALVANE_INTERFACE_INVOCABLE(IServicePeriodeNotation, ::calvane::IInterface,
                            "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}",
                            CALVANE_METHODES_IServicePeriodeNotation);

// The override keyword makes the compiler reject a declaration that no longer matches the
// interface. The macro is undefined after the class, so it does not leak into the files that
// include this header.
#define CALVANE_PP_DECLARER_SURCHARGE_PERIODE_NOTATION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a service (or of a
// stand-in) that serves only some of them.
class TServicePeriodeNotationNonApplicable : public virtual IServicePeriodeNotation {
 public:
  // Declares one override per list entry. Virtual inheritance keeps a single
  // IServicePeriodeNotation in an object that also reaches it virtually through another base.
  CALVANE_METHODES_IServicePeriodeNotation(CALVANE_PP_DECLARER_SURCHARGE_PERIODE_NOTATION)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PERIODE_NOTATION

// Registers the interface's description; called at start-up.
void EnregistrerServicePeriodeNotation();

}  // namespace calvane
