#pragma once

// The service of the links between a normal course and the substitute course that replaces
// it on some weeks, found in the base's list of service proxies. The slot numbers travel on
// the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// ModifierDomaine sets the link's weeks to (weeks - ADomaineEnleve) + ADomaineAjoute; a link
// left without a week is deleted. Raises on a refusal.
#define CALVANE_METHODES_IServiceRelationCoursSubstitut(M)                                   \
  M(void, Creer, (uint32_t, ANumeroCoursNormal), (uint32_t, ANumeroCoursSubstitut),          \
    (const TypeDomaine&, ADomaine), (TSortie<uint32_t>, ANumeroCree))                        \
  M(void, ModifierDomaine, (uint32_t, ANumeroRelationCoursSubstitut),                        \
    (const TypeDomaine&, ADomaineEnleve), (const TypeDomaine&, ADomaineAjoute))              \
  M(void, Supprimer, (uint32_t, ANumeroRelationCoursSubstitut))                              \
  M(TRef<IResultat>, SupprimerTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauRelationsCoursSubstitut),                         \
    (TypeOptionOperationTableau, AOption))                                                   \
  M(void, EnleverSubstituts, (uint32_t, ANumeroCoursNormal), (const TypeDomaine&, ADomaine), \
    (uint32_t, ANumeroDeposant))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationCoursSubstitut, ::calvane::IInterface,
                            "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}",
                            CALVANE_METHODES_IServiceRelationCoursSubstitut);

// A substitution refused on weeks in which the normal course falls on a bank holiday; the
// weeks travel with the message.
class EAmenagementDomaineFerie : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EAmenagementDomaineFerie, EExceptionSerialisable)

 public:
  EAmenagementDomaineFerie() = default;
  EAmenagementDomaineFerie(const TypeDomaine& ADomaine, std::string AMessage)
      : EExceptionSerialisable(std::move(AMessage)), FDomaine(ADomaine) {}

  const TypeDomaine& Domaine() const { return FDomaine; }
  void Serialiser(IFormatter& AFormateur) override;
  void Deserialiser(IFormatter& AFormateur) override;

 private:
  TypeDomaine FDomaine;
};

// Registers the interface's description and its exception; called at start-up.
void EnregistrerServiceRelationCoursSubstitut();

}  // namespace calvane
