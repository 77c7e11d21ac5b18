#pragma once

// The letter-template services of a school base, found in the base's list of service proxies:
// the reading of a template's file (served by the data server too), the changes of a template
// and its file, and the school's creation with typed arguments. File contents travel as their
// whole bytes. The slot numbers travel on the wire.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/Type_OptionVisibiliteMessage.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The result is null; a file that cannot be read raises.
#define CALVANE_METHODES_IServiceLettreTypeServeur(M)                       \
  M(TRef<IResultat>, RecupererStreamFichier, (uint32_t, ANumeroLettreType), \
    (TSortie<std::vector<uint8_t>>, AStreamFichier))
CALVANE_INTERFACE_INVOCABLE(IServiceLettreTypeServeur, ::calvane::IInterface,
                            "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}",
                            CALVANE_METHODES_IServiceLettreTypeServeur);

#define CALVANE_METHODES_IServiceLettreTypeCP(M)                                               \
  M(TRef<IResultat>, ModifierNomFichier, (uint32_t, ANumeroLettreType),                        \
    (const std::string&, ANomFichier), (const std::string&, ALibelle))                         \
  M(TRef<IResultat>, ModifierStreamFichier, (uint32_t, ANumeroLettreType),                     \
    (const std::vector<uint8_t>&, AStreamFichier), (bool, AFichierPhysiqueSeulement))          \
  M(TRef<IResultat>, ModifierEnregistrementStreamFichier, (uint32_t, ANumeroLettreType),       \
    (const std::vector<uint8_t>&, AStreamFichier))                                             \
  M(TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroLettreType),                           \
    (const std::string&, ALibelle))                                                            \
  M(TRef<IResultat>, ModifierOrigineCreation, (uint32_t, ANumeroLettreType),                   \
    (int32_t, A_OrigineCreation))                                                              \
  M(TRef<IResultat>, ModifierIdentLettreTypeSuivante, (uint32_t, ANumeroLettreType),           \
    (uint32_t, AIdentLettreTypeSuivante))                                                      \
  M(TRef<IResultat>, ModifierDelaiLettreTypeSuivante, (uint32_t, ANumeroLettreType),           \
    (uint32_t, ADelaiLettreTypeSuivante))                                                      \
  M(TRef<IResultat>, ModifierProposeeParDefaut, (uint32_t, ANumeroLettreType),                 \
    (bool, AProposeeParDefaut))                                                                \
  M(TRef<IResultat>, ModifierProposeeParDefautTableau,                                         \
    (std::span<const uint32_t>, ATableauLettresTypes), (bool, AProposeeParDefaut),             \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(TRef<IResultat>, ModifierFichierPresent, (uint32_t, ANumeroLettreType),                    \
    (bool, AFichierPresent))                                                                   \
  M(TRef<IResultat>, ModifierEntete, (uint32_t, ANumeroLettreType), (uint32_t, ANumeroEntete)) \
  M(TRef<IResultat>, RestaurerLettreOriginale, (uint32_t, ANumeroLettreType))                  \
  M(TRef<IResultat>, Supprimer, (uint32_t, ANumeroLettreType))                                 \
  M(TRef<IResultat>, SupprimerTableau, (std::span<const uint32_t>, ATableauLettresTypes),      \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceLettreTypeCP, ::calvane::IInterface,
                            "{2C50A92F-93AC-4DF1-B717-6E5118174560}",
                            CALVANE_METHODES_IServiceLettreTypeCP);

#define CALVANE_METHODES_IServiceLettreType(M)                                            \
  M(TRef<IResultat>, Creer, (const std::string&, ANomFichier),                            \
    (const std::vector<uint8_t>&, AStreamFichier),                                        \
    (TypeOrigineCreationLettreType, AOrigineCreation), (const std::string&, ALibelle),    \
    (TypeCategorieMessage, ACategorie), (uint32_t, AIdentLettreTypeSuivante),             \
    (uint32_t, ADelaiLettreTypeSuivante), (TDateTime, ADateCreation),                     \
    (TypeGenreIndividu, AGenreDestinataire), (TypeGenreIndividu, AGenreCible),            \
    (bool, AProposeeParDefaut), (TypeProduitsMessage, AProduitsUtilisateurs),             \
    (TypeOptionsVisibiliteMessage, AOptionsVisibilite), (TSortie<uint32_t>, ANumeroCree)) \
  M(TRef<IResultat>, ModifierCategorie, (uint32_t, ANumeroLettreType),                    \
    (TypeCategorieMessage, ACategorie))
#define CALVANE_METHODES_COMPLETES_IServiceLettreType(M) \
  CALVANE_METHODES_IServiceLettreTypeCP(M) CALVANE_METHODES_IServiceLettreType(M)
CALVANE_INTERFACE_INVOCABLE(IServiceLettreType, IServiceLettreTypeCP,
                            "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}",
                            CALVANE_METHODES_IServiceLettreType);

#define CALVANE_PP_DECLARER_SURCHARGE_LETTRE_TYPE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceLettreTypeNonApplicable : public virtual IServiceLettreType {
 public:
  CALVANE_METHODES_COMPLETES_IServiceLettreType(CALVANE_PP_DECLARER_SURCHARGE_LETTRE_TYPE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_LETTRE_TYPE

// Registers the three interfaces' descriptions, the reading of a file with the special
// authorisation 12; called at start-up.
void EnregistrerServicesLettreType();

}  // namespace calvane
