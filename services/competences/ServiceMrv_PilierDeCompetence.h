#pragma once

// The service of the competence pillars, the top of the competence tree, ranked from 1 (−99
// stands outside the numbered sequence); deleting one takes everything under it. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServicePilierDeCompetence(M)                                             \
  M(void, CreerSurModele, (TypePilierDeCompetence&, APilierDeCompetence),                          \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ALibelle), (const std::string&, ALibelleCourt),              \
    (const std::string&, ACode), (int32_t, AOrdre), (TypeOrigineCreationPilier, AOrigineCreation), \
    (bool, ADepuisXML), (TSortie<uint32_t>, ANumeroCree))                                          \
  M(void, ModifierCode, (uint32_t, ANumeroPilierDeCompetence), (const std::string&, ACode))        \
  M(void, ModifierLibelle, (uint32_t, ANumeroPilierDeCompetence), (const std::string&, ALibelle))  \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroPilierDeCompetence),                             \
    (const std::string&, ALibelleCourt))                                                           \
  M(void, ModifierOrdre, (uint32_t, ANumeroPilierDeCompetence), (int32_t, AOrdre))                 \
  M(void, EchangerOrdre, (uint32_t, ANumeroPilierA), (uint32_t, ANumeroPilierB))                   \
  M(void, Supprimer, (uint32_t, ANumeroPilierDeCompetence))                                        \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauPiliersDeCompetence),                                   \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServicePilierDeCompetence, ::calvane::IInterface,
                            "{AF1647B0-ED33-4C27-831E-273204389F3B}",
                            CALVANE_METHODES_IServicePilierDeCompetence);

// A pillar made with a rank below 1 other than -99; raised with an empty message.
class EOrdrePlusPetitQueUn : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EOrdrePlusPetitQueUn, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// Registers the interface's description and its exception; called at start-up.
void EnregistrerServicePilierDeCompetence();

}  // namespace calvane
