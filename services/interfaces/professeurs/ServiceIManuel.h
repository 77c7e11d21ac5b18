#pragma once

// The service of the teachers' digital textbooks, their activation keys (one per owner) and
// the resources their pupils' editions were opened for. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceIManuel(M)                                                        \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (const std::string&, ACleActivation),              \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierTitre, (uint32_t, ANumeroIManuel), (const std::string&, ATitre))                 \
  M(void, ModifierInfos, (uint32_t, ANumeroIManuel), (const std::string&, AEAN),                   \
    (const std::string&, ATitre), (const std::string&, AUrlCouverture), (bool, AExistePourEleves)) \
  M(void, ModifierEtat, (uint32_t, ANumeroIManuel), (TDateTime, ADateEnvoi), (int32_t, AStatut))   \
  M(void, Supprimer, (uint32_t, ANumeroIManuel))                                                   \
  M(void, GererStructureEleves, (bool, AAjout), (uint32_t, ANumeroIManuel),                        \
    (TypeGenreRessource, AGenreRessource), (uint32_t, ANumeroRessource))                           \
  M(void, GererStructureElevesTableau, (bool, AAjout),                                             \
    (const std::vector<uint32_t>&, ATableauIManuels), (TypeGenreRessource, AGenreRessource),       \
    (uint32_t, ANumeroRessource), (TypeOptionOperationTableau, AOption))                           \
  M(void, GererCleActivation, (uint32_t, ANumeroIManuel),                                          \
    (TypeGenreProprietaireIManuel, AGenreProprietaire), (uint32_t, ANumeroProprietaire),           \
    (const std::string&, ACleActivation))
CALVANE_INTERFACE_INVOCABLE(IServiceIManuel, ::calvane::IInterface,
                            "{2C25FF07-E67B-4C56-C964-2F43F28226A3}",
                            CALVANE_METHODES_IServiceIManuel);

// A teacher's key is never removed nor given to another owner. Recognised by its class.
class ExceptionNathanSuppressionCleProfesseur : public Exception {
 public:
  ExceptionNathanSuppressionCleProfesseur() : Exception(std::string()) {}
};

// A key the publisher has validated is neither changed nor moved. Recognised by its class.
class ExceptionNathanModificationCleValidee : public Exception {
 public:
  ExceptionNathanModificationCleValidee() : Exception(std::string()) {}
};

}  // namespace calvane
