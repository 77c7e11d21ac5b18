/*
 * Builds the interface in three layers: a helper macro writes a setter and its many-row form, the
 * method list uses it for the simple fields, and the interface macro expands the whole list. A
 * link is created from a pupil and a responsible, and is then addressed by the number its creation
 * gave back. Some calls go by pupil or by responsible instead, to reset mailings or swap legal
 * ranks.
 */
#pragma once

// The links between pupils and their responsible persons: the legal rank of each responsible
// for the pupil, the mailings he receives for it and his access to the parents' space. The
// slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// One use yields two entries, in this order: Nom for one link and, through token pasting, Nom
// followed by Tableau for many. With uint32_t and ANumeroLienParente, ModifierLienParente becomes
// ModifierLienParente(link, value) and ModifierLienParenteTableau(links, value, option), the
// second returning an IResultat. The list uses this macro seven times, so a third line here would
// push Supprimer seven places down.
#define CALVANE_PP_SETTER_RELATION_ELEVE_RESPONSABLE(M, Nom, Type, Parametre)             \
  M(void, Nom, (uint32_t, ANumeroRelationEleveResponsable), (Type, Parametre))            \
  M(TRef<IResultat>, Nom##Tableau,                                                        \
    (const std::vector<uint32_t>&, ATableauRelationsEleveResponsable), (Type, Parametre), \
    (TypeOptionOperationTableau, AOption))

// Three entries come first, then seven setter pairs fill places 4 to 17, so
// ReinitialiserDestinatairesBulletinRencontresEtInfosEleve is the 18th. That reset and
// ReinitialiserAccesEspaceParents take no argument, so a caller cannot narrow them; the first has
// two longer-named companions that take a list of pupils or of responsibles. CreerAvecInfosComplet
// takes four bools in a row, and AResponsableLegal comes after them, not third as in Creer. The
// Permuter calls take a pupil, or pupils, and two AResponsableLegal values, not link numbers.
#define CALVANE_METHODES_IServiceRelationEleveResponsable(M)                                    \
  M(void, CreerSurModele, (TypeRelationEleveResponsable&, ARelationEleveResponsable),           \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroResponsable),                      \
    (uint32_t, AResponsableLegal), (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, ModifierSurModele, (uint32_t, ANumeroRelationEleveResponsable),                       \
    (TypeRelationEleveResponsable&, ARelationEleveResponsable))                                 \
  CALVANE_PP_SETTER_RELATION_ELEVE_RESPONSABLE(M, ModifierDestinataireBulletin, bool,           \
                                               ADestinataireBulletin)                           \
  CALVANE_PP_SETTER_RELATION_ELEVE_RESPONSABLE(M, ModifierDestinataireInfosEleve, bool,         \
                                               ADestinataireInfosEleve)                         \
  CALVANE_PP_SETTER_RELATION_ELEVE_RESPONSABLE(M, ModifierDestinataireInfosProfesseur, bool,    \
                                               ADestinataireInfosProfesseur)                    \
  CALVANE_PP_SETTER_RELATION_ELEVE_RESPONSABLE(M, ModifierDestinataireInfosRencontre, bool,     \
                                               ADestinataireInfosRencontre)                     \
  CALVANE_PP_SETTER_RELATION_ELEVE_RESPONSABLE(M, ModifierLienParente, uint32_t,                \
                                               ANumeroLienParente)                              \
  CALVANE_PP_SETTER_RELATION_ELEVE_RESPONSABLE(M, ModifierResponsableLegal, uint32_t,           \
                                               AResponsableLegal)                               \
  CALVANE_PP_SETTER_RELATION_ELEVE_RESPONSABLE(M, ModifierAccesEspaceParents, bool,             \
                                               AAccesEspaceParents)                             \
  M(void, ReinitialiserDestinatairesBulletinRencontresEtInfosEleve)                             \
  M(void, ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves,      \
    (const std::vector<uint32_t>&, ATableauEleves))                                             \
  M(void, ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables,             \
    (const std::vector<uint32_t>&, ATableauResponsables))                                       \
  M(void, ReinitialiserAccesEspaceParents)                                                      \
  M(void, Supprimer, (uint32_t, ANumeroRelationEleveResponsable))                               \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauRelationsEleveResponsable),                          \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, CreerAvecInfosComplet, (uint32_t, ANumeroEleve), (uint32_t, ANumeroResponsable),      \
    (uint32_t, ANumeroLienParente), (bool, ADestinataireBulletin),                              \
    (bool, ADestinataireInfosEleve), (bool, ADestinataireInfosProfesseur),                      \
    (bool, ADestinataireInfosRencontre), (uint32_t, AResponsableLegal),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, ModifierResponsable, (uint32_t, ANumeroRelationEleveResponsable),                     \
    (uint32_t, ANumeroResponsable))                                                             \
  M(void, PermuterResponsablesLegaux, (uint32_t, ANumeroEleve), (uint32_t, AResponsableLegal1), \
    (uint32_t, AResponsableLegal2))                                                             \
  M(TRef<IResultat>, PermuterResponsablesLegauxDesEleves,                                       \
    (const std::vector<uint32_t>&, ANumerosEleves), (uint32_t, AResponsableLegal1),             \
    (uint32_t, AResponsableLegal2), (TypeOptionOperationTableau, AOption))
// The identifier stands for this one interface, so a declaration copied from here needs a new one
// of its own.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationEleveResponsable, ::calvane::IInterface,
                            "{818193B3-50F0-4141-971D-FFF3E24E146F}",
                            CALVANE_METHODES_IServiceRelationEleveResponsable);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationEleveResponsable();

}  // namespace calvane
