#pragma once

// The inspectors of teaching: the refusing base of their service, whose interface is declared
// beside their table; their links to disciplines; and the local question of what still refers
// to an inspector. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/professeurs/ServiceInspecteurPedagogique.h"

namespace calvane {

#define CALVANE_PP_DECLARER_SURCHARGE_INSPECTEUR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation of the inspectors' service refuses with EOperationNonApplicable naming it:
// the base of a service that serves only some of them.
class TServiceInspecteurPedagogiqueNonApplicable : public virtual IServiceInspecteurPedagogique {
 public:
  CALVANE_METHODES_IServiceInspecteurPedagogique(CALVANE_PP_DECLARER_SURCHARGE_INSPECTEUR)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_INSPECTEUR

#define CALVANE_METHODES_IServiceRelationInspecteurDiscipline(M)                                \
  M(void, Creer, (uint32_t, ANumeroInspecteur), (uint32_t, ANumeroDiscipline),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroInspecteur),                               \
    (const std::vector<uint32_t>&, ATableauDisciplines), (TypeOptionOperationTableau, AOption)) \
  M(void, Supprimer, (uint32_t, ANumeroRelationInspecteurDiscipline))                           \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauRelationsInspecteurDiscipline),                      \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationInspecteurDiscipline, ::calvane::IInterface,
                            "{37040669-C37E-43B5-BF97-A8FE91F425CF}",
                            CALVANE_METHODES_IServiceRelationInspecteurDiscipline);

// Asked in the base's own process only: a peer's call is refused.
struct IServiceIntegriteInspecteurPedagogique : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}");
  // True when the inspector table accepts the deletion and no homework-book visa names him;
  // AReferenceParProfesseur tells whether a teacher names him, which does not decide.
  virtual bool EstInspecteurSupprimable(uint32_t ANumeroInspecteurPedagogique,
                                        bool& AReferenceParProfesseur, bool& ARefuseParTable) = 0;
};

// Their parameters that carry row numbers, in the order of the method lists.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceInspecteurPedagogique();
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationInspecteurDiscipline();

// Registers both invocable interfaces' descriptions; called at start-up.
void EnregistrerServicesInspecteurPedagogique();

}  // namespace calvane
