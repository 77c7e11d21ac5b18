/*
 * Declares two interfaces for pupils' attached documents: one creates, relabels, links and deletes
 * them, the other returns their content. A document is either created together with its link to a
 * school-life record, or created first and linked afterwards by its number. Eight kinds of record
 * have such a pair of operations, one named CreerPJ and one named AjouterRelationDocJoint. A
 * shared macro supplies the leading parameters of the creating rows, and one registration function
 * covers both interfaces.
 */
#pragma once

// The service of the documents attached to a pupil and to the pupil's school-life events, found
// in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"

namespace calvane {

// The leading parameters of every operation that creates a document.
#define CALVANE_PP_PARAMETRES_CREER_PJ                                          \
  (const std::string&, AAdressePhysique), (const std::string&, ALibellePublie), \
      (const std::vector<uint8_t>&, AStream), (uint32_t, ANumeroEleve),         \
      (TypeGenreProprietaireDocJointEleve, AGenreProprietaire), (uint32_t, ANumeroProprietaire)

// The shared prefix stands for six parameters, so CreerPieceJointe has eight in all,
// CreerPJDossierVS nine and CreerPJSuiviStage ten. The preprocessor first sees that prefix as one
// argument and only splits it once it is expanded, so a macro passed as M has to let its arguments
// expand before it counts or stringizes them. A parameter added to the prefix changes all nine
// creating rows at once. The two MAJSurSuppression rows use different keys: an event is named by
// its kind and number, a link by its own number alone.
#define CALVANE_METHODES_IServiceDocJointEleve(M)                                               \
  M(void, CreerPieceJointe, CALVANE_PP_PARAMETRES_CREER_PJ, (TDateTime, ADateCreation),         \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Modifier, (uint32_t, ANumeroDocJointEleve), (const std::string&, AAdressePhysique),   \
    (const std::vector<uint8_t>&, AStream))                                                     \
  M(void, ModifierLibellePublie, (uint32_t, ANumeroDocJointEleve),                              \
    (const std::string&, ALibellePublie))                                                       \
  M(void, MAJSurSuppressionEvenementVS, (TypeGenreEvenementVS, AGenreEvenementVS),              \
    (uint32_t, ANumeroEvenementVS))                                                             \
  M(void, MAJSurSuppressionRelationDocJointEvenementVS,                                         \
    (uint32_t, ANumeroRelationDocJointEleveEvenementVS))                                        \
  M(void, Supprimer, (uint32_t, ANumeroDocJointEleve))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableau),                \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, CreerPJDossierVS, CALVANE_PP_PARAMETRES_CREER_PJ, (uint32_t&, ANumeroDossier),        \
    (TDateTime, ADateCreation), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, AjouterRelationDocJointDossierVS, (uint32_t, ANumeroDocJointEleve),                   \
    (uint32_t&, ANumeroDossier), (TSortie<uint32_t>, ANumeroCree))                              \
  M(void, CreerPJPunition, CALVANE_PP_PARAMETRES_CREER_PJ, (uint32_t&, ANumeroPunition),        \
    (TDateTime, ADateCreation), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, AjouterRelationDocJointPunition, (uint32_t, ANumeroDocJointEleve),                    \
    (uint32_t&, ANumeroPunition), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, CreerPJSanction, CALVANE_PP_PARAMETRES_CREER_PJ, (uint32_t&, ANumeroSanction),        \
    (TDateTime, ADateCreation), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, AjouterRelationDocJointSanction, (uint32_t, ANumeroDocJointEleve),                    \
    (uint32_t&, ANumeroSanction), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, CreerPJSuiviStage, CALVANE_PP_PARAMETRES_CREER_PJ, (uint32_t&, ANumeroSuiviStage),    \
    (uint32_t, ANumeroStage), (TDateTime, ADateCreation), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, AjouterRelationDocJointSuiviStage, (uint32_t, ANumeroDocJointEleve),                  \
    (uint32_t&, ANumeroSuiviStage), (uint32_t, ANumeroStage), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, CreerPJStage, CALVANE_PP_PARAMETRES_CREER_PJ, (uint32_t&, ANumeroStage),              \
    (TDateTime, ADateCreation), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, AjouterRelationDocJointStage, (uint32_t, ANumeroDocJointEleve),                       \
    (uint32_t&, ANumeroStage), (TSortie<uint32_t>, ANumeroCree))                                \
  M(void, CreerPJDispense, CALVANE_PP_PARAMETRES_CREER_PJ, (uint32_t&, ANumeroDispense),        \
    (TDateTime, ADateCreation), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, AjouterRelationDocJointDispense, (uint32_t, ANumeroDocJointEleve),                    \
    (uint32_t&, ANumeroDispense), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, CreerPJOrientationEleve, CALVANE_PP_PARAMETRES_CREER_PJ,                              \
    (uint32_t&, ANumeroOrientationEleve), (TDateTime, ADateCreation),                           \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, AjouterRelationDocJointOrientationEleve, (uint32_t, ANumeroDocJointEleve),            \
    (uint32_t&, ANumeroOrientationEleve), (TSortie<uint32_t>, ANumeroCree))                     \
  M(void, CreerPJMemoEleve, CALVANE_PP_PARAMETRES_CREER_PJ, (uint32_t&, ANumeroMemoEleve),      \
    (TDateTime, ADateCreation), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, AjouterRelationDocJointMemoEleve, (uint32_t, ANumeroDocJointEleve),                   \
    (uint32_t&, ANumeroMemoEleve), (TSortie<uint32_t>, ANumeroCree))
// The number of the linked record is a non-const uint32_t reference in both the CreerPJ and
// AjouterRelationDocJoint rows, so a caller needs a variable there, not a literal, and should
// allow for its value being changed by the call. The follow-up of a placement is the one kind that
// also needs a second number, ANumeroStage, which is passed by value.
CALVANE_INTERFACE_INVOCABLE(IServiceDocJointEleve, ::calvane::IInterface,
                            "{CA28E849-BC51-4306-A618-BDDE9A26AB89}",
                            CALVANE_METHODES_IServiceDocJointEleve);

// Hands a document's content to the other side; the result is always null, failures raise.
#define CALVANE_METHODES_IServiceDocJointEleveServeur(M)                            \
  M(TRef<IResultat>, RecupererContenuSurLeClient, (uint32_t, ANumeroDocJointEleve), \
    (TSortie<std::vector<uint8_t>>, AStream))
// The content comes back through AStream, not through the returned IResultat, so a null return
// must not be read as a missing document. Being a separate interface with its own GUID and list,
// it has its own slot numbering, and adding rows to IServiceDocJointEleve does not move this
// method. The method's name is repeated in the source file beside its authorisation, so a rename
// has to be made in both places.
CALVANE_INTERFACE_INVOCABLE(IServiceDocJointEleveServeur, ::calvane::IInterface,
                            "{FBCEF9D8-C87C-4FEB-B0C3-97EB8DA8C79C}",
                            CALVANE_METHODES_IServiceDocJointEleveServeur);

// Registers the interfaces' descriptions; called at start-up.
void EnregistrerServiceDocJointEleve();

}  // namespace calvane
