#pragma once

// The sequence-label service of the school base, found in the base's list of service proxies
// by the loading code and the table's initial rows. Its ASequence parameters are positions in
// the day, not row numbers. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSequenceHoraire(M)                              \
  M(void, ModifierCode, (uint32_t, ASequence), (const std::string&, ACode))      \
  M(void, ModifierAffichageEcran, (uint32_t, ASequence), (bool, AAfficher))      \
  M(void, ModifierAffichageImpression, (uint32_t, ASequence), (bool, AAfficher)) \
  M(void, RemplirSequencesParDefaut)                                             \
  M(void, InitialiserSequencesDepuis, (const std::vector<TypeSequenceHoraire>&, ASequences))
CALVANE_INTERFACE_INVOCABLE(IServiceSequenceHoraire, ::calvane::IInterface,
                            "{895D381F-2830-486A-9F86-B35087449C29}",
                            CALVANE_METHODES_IServiceSequenceHoraire);

#define CALVANE_PP_DECLARER_SURCHARGE_SEQUENCE_HORAIRE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceSequenceHoraireNonApplicable : public virtual IServiceSequenceHoraire {
 public:
  CALVANE_METHODES_IServiceSequenceHoraire(CALVANE_PP_DECLARER_SURCHARGE_SEQUENCE_HORAIRE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_SEQUENCE_HORAIRE

}  // namespace calvane
