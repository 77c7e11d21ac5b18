#pragma once

// The service of the web spaces' news categories, found in the base's list of service proxies:
// their names, publication and image, their deletion with their news items; and the data
// server's side that hands a category's image to a client. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"

namespace calvane {

#define CALVANE_METHODES_IServiceInternetCategorie(M)                                    \
  M(void, CreerSurModele, (TypeInternetCategorie&, AInternetCategorie),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                    \
  M(void, Creer, (const std::string&, ANom), (bool, AAvecReponse), (bool, APubliee),     \
    (TSortie<uint32_t>, ANumeroCree))                                                    \
  M(void, ModifierNom, (uint32_t, ANumeroInternetCategorie), (const std::string&, ANom)) \
  M(void, ModifierPubliee, (uint32_t, ANumeroInternetCategorie), (bool, APubliee))       \
  M(void, CreerImage, (uint32_t, ANumeroInternetCategorie),                              \
    (const std::vector<uint8_t>&, AStreamImage))                                         \
  M(void, ModifierImage, (uint32_t, ANumeroInternetCategorie),                           \
    (const std::vector<uint8_t>&, AStreamImage))                                         \
  M(void, LireToutesImages, (const std::vector<uint8_t>&, AStreamToutesImages))          \
  M(void, SupprimerImage, (uint32_t, ANumeroInternetCategorie),                          \
    (bool, ASuppressionFichierExterne))                                                  \
  M(void, Supprimer, (uint32_t, ANumeroInternetCategorie))
CALVANE_INTERFACE_INVOCABLE(IServiceInternetCategorie, ::calvane::IInterface,
                            "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}",
                            CALVANE_METHODES_IServiceInternetCategorie);

// Hands a category's image to the other side; the result is always null, failures raise.
#define CALVANE_METHODES_IServiceInternetCategorieServeur(M)          \
  M(TRef<IResultat>, LireImage, (uint32_t, ANumeroInternetCategorie), \
    (TSortie<std::vector<uint8_t>>, AStream))
CALVANE_INTERFACE_INVOCABLE(IServiceInternetCategorieServeur, ::calvane::IInterface,
                            "{75320013-4E5E-4F36-BE48-93EEA57B1E09}",
                            CALVANE_METHODES_IServiceInternetCategorieServeur);

#define CALVANE_PP_DECLARER_SURCHARGE_CATEGORIE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceInternetCategorieNonApplicable : public virtual IServiceInternetCategorie {
 public:
  CALVANE_METHODES_IServiceInternetCategorie(CALVANE_PP_DECLARER_SURCHARGE_CATEGORIE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_CATEGORIE

// Registers the interfaces' descriptions; called at start-up.
void EnregistrerServiceInternetCategorie();

}  // namespace calvane
