/*
 * Declares the remote interface of the progressions from one macro list, then a class that refuses
 * each operation. The interface, the overrides and, in the source file, the table and the throwing
 * bodies come from that list and change together. Creation gives the new number through a TSortie,
 * except CreerParDefaut, which has no parameter and reports no number.
 */
#pragma once

// The service of the progressions: a teacher's plan of a year's teaching for one level and one
// subject, made by hand, per teacher or per teaching service, copied, published and deleted
// per teacher. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The place in the list fixes the slot. Parameter order differs between close operations, and the
// compiler does not catch a mix-up of numbers: Creer takes level, subject, then teacher after the
// title, while CreerDeProfesseur takes the teacher first. SupprimerTableauPourLeProfesseur and
// SupprimerPourLesProfesseursTableau have the same parameter types, but the first takes many
// progressions and one teacher, the second many teachers and one progression.
#define CALVANE_METHODES_IServiceProgression(M)                                                    \
  M(void, CreerSurModele, (TypeProgression&, AProgression), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (const std::string&, ATitre), (uint32_t, ANumeroNiveau),                          \
    (uint32_t, ANumeroMatiere), (uint32_t, ANumeroProfesseur), (const std::string&, AReferenceBO), \
    (bool, AArborescenceParDefaut), (TSortie<uint32_t>, ANumeroCree))                              \
  M(void, CreerDeProfesseur, (uint32_t, ANumeroProfesseur), (const std::string&, ATitre),          \
    (uint32_t, ANumeroNiveau), (uint32_t, ANumeroMatiere), (const std::string&, AReferenceBO),     \
    (bool, AArborescenceParDefaut), (TSortie<uint32_t>, ANumeroCree))                              \
  M(void, CreerParDefautDeService, (uint32_t, ANumeroService), (TSortie<uint32_t>, ANumeroCree))   \
  M(void, CreerParDefaut)                                                                          \
  M(void, CopierProgressionSrceSurDest, (uint32_t, ANumeroProgressionSrce),                        \
    (uint32_t, ANumeroProgressionDest), (uint32_t, ANumeroProfesseur))                             \
  M(void, ModifierTitre, (uint32_t, ANumeroProgression), (const std::string&, ATitre))             \
  M(void, ModifierReferenceBO, (uint32_t, ANumeroProgression), (const std::string&, AReferenceBO)) \
  M(void, ModifierPublication, (uint32_t, ANumeroProgression), (bool, AEstPublic))                 \
  M(TRef<IResultat>, ModifierPublicationTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauProgressions), (bool, AEstPublic),                      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, SupprimerPourLeProfesseur, (uint32_t, ANumeroProgression),                               \
    (uint32_t, ANumeroProfesseur), (bool, ASuppressionFichierExterne))                             \
  M(TRef<IResultat>, SupprimerTableauPourLeProfesseur,                                             \
    (const std::vector<uint32_t>&, ATableauProgressions), (uint32_t, ANumeroProfesseur),           \
    (bool, ASuppressionFichierExterne), (TypeOptionOperationTableau, AOption))                     \
  M(TRef<IResultat>, SupprimerPourLesProfesseursTableau,                                           \
    (const std::vector<uint32_t>&, ATableauProfesseurs), (uint32_t, ANumeroProgression),           \
    (bool, ASuppressionFichierExterne), (TypeOptionOperationTableau, AOption))                     \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauProgressions),       \
    (bool, ASuppressionFichierExterne), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceProgression, ::calvane::IInterface,
                            "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}",
                            CALVANE_METHODES_IServiceProgression);

// Lives just long enough to declare the class below, then is undefined so that it does not reach
// the files that include this header.
#define CALVANE_PP_DECLARER_SURCHARGE_PROGRESSION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceProgressionNonApplicable : public virtual IServiceProgression {
 public:
  // CreerParDefaut passes no parameter, so CALVANE_PP_LISTE has to accept an empty list and yield
  // empty parentheses.
  CALVANE_METHODES_IServiceProgression(CALVANE_PP_DECLARER_SURCHARGE_PROGRESSION)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PROGRESSION

// To be called before the interface is looked up in the registry.
void EnregistrerServiceProgression();

}  // namespace calvane
