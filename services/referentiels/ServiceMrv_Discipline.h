/*
 * Declares two invocable interfaces, one for disciplines and one for their GEP counterparts, plus
 * a small local one that tells whether a discipline may be deleted. Each invocable interface comes
 * from its own macro list, which the implementation expands again. A discipline points to its
 * counterpart by number, and that link can be changed for one discipline or for an array of them.
 */
#pragma once

// Teachers' teaching disciplines and their national counterparts. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The order of the entries is part of the contract, as none states its slot number.
// SupprimerNonUtilisees takes no list of rows: the choice of what to delete is left to the
// service, and the caller learns the outcome from the result.
#define CALVANE_METHODES_IServiceDiscipline(M)                                                    \
  M(void, CreerSurModele, (TypeDiscipline&, ADiscipline), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (const std::string&, ANom), (const std::string&, ALibelle),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierNom, (uint32_t, ANumeroDiscipline), (const std::string&, ANom))                 \
  M(void, ModifierDisciplineGEP, (uint32_t, ANumeroDiscipline), (uint32_t, ANumeroDisciplineGEP)) \
  M(TRef<IResultat>, ModifierDisciplineGEPTableau,                                                \
    (const std::vector<uint32_t>&, ATableauDisciplines), (uint32_t, ANumeroDisciplineGEP),        \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierLibelle, (uint32_t, ANumeroDiscipline), (const std::string&, ALibelle))         \
  M(TRef<IResultat>, SupprimerNonUtilisees, (TypeOptionOperationTableau, AOption))                \
  M(void, Supprimer, (uint32_t, ANumeroDiscipline))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDisciplines),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceDiscipline, ::calvane::IInterface,
                            "{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}",
                            CALVANE_METHODES_IServiceDiscipline);

// Asked in the base's own process only: whether nothing uses the discipline, so that it may go.
struct IServiceIntegriteDiscipline : virtual IInterface {
  // Being constexpr, the identifier is worked out at compile time from the text.
  static constexpr TGUID IID = TGUID::Depuis("{FB24387D-7F20-4B21-8861-585EA78C2DFC}");
  virtual bool EstSupprimable(uint32_t ANumeroDiscipline) = 0;
};

// A separate list with its own slots: a change here does not move those of IServiceDiscipline.
// Creer takes only a name, while the one for disciplines takes a name and a label.
#define CALVANE_METHODES_IServiceDisciplineGEP(M)                                                 \
  M(void, CreerSurModele, (TypeDisciplineGEP&, ADisciplineGEP), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))                    \
  M(void, ModifierLibelle, (uint32_t, ANumeroDisciplineGEP), (const std::string&, ALibelle))      \
  M(void, Supprimer, (uint32_t, ANumeroDisciplineGEP))                                            \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDisciplinesGEP),    \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceDisciplineGEP, ::calvane::IInterface,
                            "{6960DC87-1658-4E86-B200-B79FB3F08947}",
                            CALVANE_METHODES_IServiceDisciplineGEP);

// Registers both invocable interfaces' descriptions; called at start-up.
void EnregistrerServicesDiscipline();

}  // namespace calvane
