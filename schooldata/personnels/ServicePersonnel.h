#pragma once

// The staff members of a school base (head of school, school-life and administrative staff):
// identity, function, rights, contact details, login accounts, council presidency, photo and
// deletion with everything that names them. The slot numbers travel on the wire. Declared
// here so that the tables' default-row managers reach the same service as the clients.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetSerialisable.h"
#include "http/flux/FluxSerialisable.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The photo of AffecterPhoto travels as a stream, which the caller keeps.
#define CALVANE_METHODES_IServicePersonnel(M)                                                     \
  M(void, AffecterPhoto, (uint32_t, ANumeroPersonnel), (TFluxSerialisable*, AStream))             \
  M(TRef<IResultat>, Creer, (const std::string&, ANom), (const std::string&, APrenom),            \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(TRef<IResultat>, CreerPresident, (const std::string&, ANom), (const std::string&, APrenom),   \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(TRef<IResultat>, CreerEntierement, (TypeOrigineCreationPersonnel, AOrigineCreation),          \
    (const std::string&, ANom), (const std::string&, APrenom), (uint32_t, ANumeroCivilite),       \
    (uint32_t, ANumeroFonction), (uint32_t, ANumeroAuthentifiant),                                \
    (uint32_t, ANumeroAuthentifiantCAS), (uint32_t, ANumeroCoordonnees),                          \
    (uint32_t, ANumeroAutorisation), (bool, AAutoriseSanction), (bool, APresidentConseil),        \
    (bool, ADestinataireInfosGenerales), (bool, ADestinataireInfosParent),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(TRef<IResultat>, ModifierSurModele, (uint32_t, ANumeroPersonnel),                             \
    (TypePersonnel&, APersonnel))                                                                 \
  M(void, ModifierCivilite, (uint32_t, ANumeroPersonnel), (uint32_t, ANumeroCivilite))            \
  M(TRef<IResultat>, ModifierCiviliteTableau, (const std::vector<uint32_t>&, ATableauPersonnel),  \
    (uint32_t, ANumeroCivilite), (TypeOptionOperationTableau, AOption))                           \
  M(void, ModifierNom, (uint32_t, ANumeroPersonnel), (const std::string&, ANom))                  \
  M(void, ModifierPrenom, (uint32_t, ANumeroPersonnel), (const std::string&, APrenom))            \
  M(void, ModifierFonction, (uint32_t, ANumeroPersonnel), (uint32_t, ANumeroFonction))            \
  M(TRef<IResultat>, ModifierFonctionTableau, (const std::vector<uint32_t>&, ATableauPersonnel),  \
    (uint32_t, ANumeroFonction), (TypeOptionOperationTableau, AOption))                           \
  M(void, ModifierAutorisation, (uint32_t, ANumeroPersonnel), (uint32_t, ANumeroAutorisation))    \
  M(TRef<IResultat>, ModifierAutorisationTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauPersonnel), (uint32_t, ANumeroAutorisation),           \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierAutoriseSanction, (uint32_t, ANumeroPersonnel), (bool, AAutoriseSanction))      \
  M(TRef<IResultat>, ModifierAutoriseSanctionTableau,                                             \
    (const std::vector<uint32_t>&, ATableauPersonnel), (bool, AAutoriseSanction),                 \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierPresidentConseil, (uint32_t, ANumeroPersonnel), (bool, APresidentConseil))      \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroPersonnel), (TypeCoordonnees&, ACoordonnees))    \
  M(void, ModifierReferenceCoordonnees, (uint32_t, ANumeroPersonnel),                             \
    (uint32_t, ANumeroCoordonnees), (bool, AAvecSuppression))                                     \
  M(void, ModifierAuthentifiant, (uint32_t, ANumeroPersonnel),                                    \
    (TypeAuthentifiant&, AAuthentifiant), (bool, AActualiserDate))                                \
  M(void, ModifierAuthentifiantImportENT, (uint32_t, ANumeroPersonnel),                           \
    (TypeAuthentifiant&, AAuthentifiantImportENT), (bool, AActualiserDate))                       \
  M(void, ModifierLoginInternet, (uint32_t, ANumeroPersonnel), (const TypeLoginChiffre&, ALogin)) \
  M(void, ModifierMotDePasseInternet, (uint32_t, ANumeroPersonnel),                               \
    (const TypeMotDePasseChiffre&, AMotDePasseInternet), (bool, AMasquerLeMot))                   \
  M(void, ModifierAuthentifiantCAS, (uint32_t, ANumeroPersonnel),                                 \
    (TypeAuthentifiant&, AAuthentifiantCAS), (bool, AActualiserDate))                             \
  M(void, ModifierLoginENT, (uint32_t, ANumeroPersonnel), (const TypeLoginChiffre&, ALoginENT))   \
  M(void, ModifierLoginCAS, (uint32_t, ANumeroPersonnel), (const TypeLoginChiffre&, ALoginCAS))   \
  M(void, AffecterAuthentifiantInitialDeGenre, (uint32_t, ANumeroPersonnel),                      \
    (TypeGenreAuthentifiant, AGenreAuthentifiant))                                                \
  M(TRef<IResultat>, ModifierLoginENTTableau, (const std::vector<uint32_t>&, ATableauPersonnel),  \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierDestinataireInfosGenerales, (uint32_t, ANumeroPersonnel),                       \
    (bool, ADestinataireInfosGenerales))                                                          \
  M(TRef<IResultat>, ModifierDestinataireInfosGeneralesTableau,                                   \
    (const std::vector<uint32_t>&, ATableauPersonnel), (bool, ADestinataireInfosGenerales),       \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierDestinataireInfosParent, (uint32_t, ANumeroPersonnel),                          \
    (bool, ADestinataireInfosParent))                                                             \
  M(TRef<IResultat>, ModifierDestinataireInfosParentTableau,                                      \
    (const std::vector<uint32_t>&, ATableauPersonnel), (bool, ADestinataireInfosParent),          \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierAvecSMS, (uint32_t, ANumeroPersonnel), (bool, AAvecSMS))                        \
  M(TRef<IResultat>, ModifierAvecSMSTableau, (const std::vector<uint32_t>&, ATableauPersonnel),   \
    (bool, AAvecSMS), (TypeOptionOperationTableau, AOption))                                      \
  M(void, ModifierAccepteEmail, (uint32_t, ANumeroPersonnel), (bool, AAccepteEmail))              \
  M(TRef<IResultat>, ModifierAccepteEmailTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauPersonnel), (bool, AAccepteEmail),                     \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierAccepteCourrier, (uint32_t, ANumeroPersonnel), (bool, AAccepteCourrier))        \
  M(TRef<IResultat>, ModifierAccepteCourrierTableau,                                              \
    (const std::vector<uint32_t>&, ATableauPersonnel), (bool, AAccepteCourrier),                  \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierPays, (uint32_t, ANumeroPersonnel), (uint32_t, ANumeroPays))                    \
  M(TRef<IResultat>, ModifierPaysTableau, (const std::vector<uint32_t>&, ATableauPersonnels),     \
    (uint32_t, ANumeroPays), (TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierEmail, (uint32_t, ANumeroPersonnel), (const std::string&, AEmail),              \
    (bool, ACorrDefautEmailAutorise))                                                             \
  M(void, ModifierTelephonePortable, (uint32_t, ANumeroPersonnel),                                \
    (const std::string&, ATelephonePortable))                                                     \
  M(void, ModifierIndicatif, (uint32_t, ANumeroPersonnel), (const std::string&, AAIndicatif))     \
  M(void, ModifierLienUtilisateur, (uint32_t, ANumeroPersonnel), (uint32_t, ANumeroUtilisateur))  \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau,                                               \
    (const std::vector<uint32_t>&, ATableauPersonnel), (TypeModeCalculLogin, AMode),              \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(TRef<IResultat>, AffecterMotDePasseAleatoireTableau,                                          \
    (const std::vector<uint32_t>&, ATableauPersonnel), (TypeOptionOperationTableau, AOption))     \
  M(void, RemplacerPresidentDuConseilDeClassePar, (uint32_t, ANumeroConseil),                     \
    (uint32_t, ANumeroPresident))                                                                 \
  M(void, EnleverPresidentDuConseilDeClasse, (uint32_t, ANumeroConseil),                          \
    (uint32_t, ANumeroPresident))                                                                 \
  M(void, SupprimerPhoto, (uint32_t, ANumeroPersonnel))                                           \
  M(TRef<IResultat>, SupprimerPhotoPourTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauPersonnels), (TypeOptionOperationTableau, AOption))    \
  M(void, Supprimer, (uint32_t, ANumeroPersonnel))                                                \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauPersonnels),        \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServicePersonnel, ::calvane::IInterface,
                            "{E6592149-5F80-40D7-B140-92A19E16BE52}",
                            CALVANE_METHODES_IServicePersonnel);

// The staff's photos: one photo's bytes, or the bundle of several (count, then each member's
// Ident and his photo as a length and its bytes).
#define CALVANE_METHODES_IServicePhotoPersonnel(M)                                                \
  M(void, LirePhoto, (uint32_t, ANumeroPersonnel), (TSortie<std::vector<uint8_t>>, AStreamPhoto)) \
  M(void, LirePhotos, (const std::vector<uint32_t>&, ANumerosPersonnels),                         \
    (TSortie<std::vector<uint8_t>>, AStreamPhotos))
CALVANE_INTERFACE_INVOCABLE(IServicePhotoPersonnel, ::calvane::IInterface,
                            "{7869BF90-B460-4291-B69D-12035BC4B019}",
                            CALVANE_METHODES_IServicePhotoPersonnel);

#define CALVANE_PP_DECLARER_SURCHARGE_PERSONNEL(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation of the staff service refuses with EOperationNonApplicable naming it: the
// base of a service that serves only some of them.
class TServicePersonnelNonApplicable : public virtual IServicePersonnel {
 public:
  CALVANE_METHODES_IServicePersonnel(CALVANE_PP_DECLARER_SURCHARGE_PERSONNEL)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PERSONNEL

// Registers the two interfaces' descriptions; called at start-up.
void EnregistrerServicePersonnel();

}  // namespace calvane
