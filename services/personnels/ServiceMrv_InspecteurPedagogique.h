#pragma once

// The inspectors of teaching: identity, disciplines, contact details, login accounts of the
// academy space and deletion; their links to disciplines; and the local question of what
// still refers to an inspector. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceInspecteurPedagogique(M)                                          \
  M(void, CreerSurModele, (TypeInspecteurPedagogique&, AInspecteurPedagogique),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerSurModeleAvecCoordonnees, (TypeInspecteurPedagogique&, AInspecteurPedagogique),     \
    (TypeCoordonnees&, ACoordonnees), (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, Creer, (const std::string&, ANom), (const std::string&, APrenom),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierCivilite, (uint32_t, ANumeroInspecteurPedagogique), (uint32_t, ANumeroCivilite)) \
  M(TRef<IResultat>, ModifierCiviliteTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique), (uint32_t, ANumeroCivilite),    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierTableauDiscipline, (uint32_t, ANumeroInspecteurPedagogique),                     \
    (const std::vector<uint32_t>&, ATableauDiscipline))                                            \
  M(TRef<IResultat>, ModifierTableauDisciplineTableau,                                             \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique),                                 \
    (const std::vector<uint32_t>&, ATableauDiscipline), (TypeOptionOperationTableau, AOption))     \
  M(void, ModifierNom, (uint32_t, ANumeroInspecteurPedagogique), (const std::string&, ANom))       \
  M(void, ModifierPrenom, (uint32_t, ANumeroInspecteurPedagogique), (const std::string&, APrenom)) \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroInspecteurPedagogique),                           \
    (TypeCoordonnees&, ACoordonnees))                                                              \
  M(void, ModifierAuthentifiant, (uint32_t, ANumeroInspecteurPedagogique),                         \
    (TypeAuthentifiant&, AAuthentifiant), (bool, AActualiserDate))                                 \
  M(void, ModifierAuthentifiantCAS, (uint32_t, ANumeroInspecteurPedagogique),                      \
    (TypeAuthentifiant&, AAuthentifiantCAS), (bool, AActualiserDate))                              \
  M(void, ModifierAuthentifiantImportENT, (uint32_t, ANumeroInspecteurPedagogique),                \
    (TypeAuthentifiant&, AAuthentifiantImportENT), (bool, AActualiserDate))                        \
  M(void, ModifierLoginENT, (uint32_t, ANumeroInspecteurPedagogique),                              \
    (const TypeLoginChiffre&, ALoginENT))                                                          \
  M(void, ModifierLoginCAS, (uint32_t, ANumeroInspecteurPedagogique),                              \
    (const TypeLoginChiffre&, ALoginCAS))                                                          \
  M(void, AffecterAuthentifiantInitialDeGenre, (uint32_t, ANumeroInspecteurPedagogique),           \
    (TypeGenreAuthentifiant, AGenreAuthentifiant))                                                 \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau,                                                \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique), (TypeModeCalculLogin, AMode),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ModifierLoginENTTableau, (const std::vector<uint32_t>&, ATableauInspecteurs), \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, AffecterMotDePasseAleatoireTableau,                                           \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique),                                 \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroInspecteurPedagogique))                                     \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique),                                 \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceInspecteurPedagogique, ::calvane::IInterface,
                            "{73D19CB4-A67B-4991-850F-D4416ACB46E9}",
                            CALVANE_METHODES_IServiceInspecteurPedagogique);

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
