/*
 * Defines the two invocable interfaces of the e-mail templates from macro lists: single-field
 * changes and deletion in the CP one, creation and whole change in the school one, which derives
 * from it. An entry gives the result type, the name, then the typed arguments.
 */
#pragma once

// The e-mail templates: label, subject and text held in the row; the school's creation and
// whole change with typed arguments. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/courriers/TableMrv_MailType.h"
#include "schooldata/courriers/Type_OptionVisibiliteMessage.h"

namespace calvane {

// Each change here touches one text field, by template number; origin, category and visibility can
// be changed only through Modifier below.
#define CALVANE_METHODES_IServiceMailTypeCP(M)                                                     \
  M(TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroMailType), (const std::string&, ALibelle)) \
  M(TRef<IResultat>, ModifierObjet, (uint32_t, ANumeroMailType), (const std::string&, AObjet))     \
  M(TRef<IResultat>, ModifierTexte, (uint32_t, ANumeroMailType), (const std::string&, ATexte))     \
  M(TRef<IResultat>, Supprimer, (uint32_t, ANumeroMailType))
CALVANE_INTERFACE_INVOCABLE(IServiceMailTypeCP, ::calvane::IInterface,
                            "{154740FA-D5EC-432A-9C2C-03720BC61CDE}",
                            CALVANE_METHODES_IServiceMailTypeCP);

// TServiceMailType expands this same list to declare its overrides, so an added entry also needs a
// definition there. The TSortie argument becomes a plain reference in the implementation.
#define CALVANE_METHODES_IServiceMailType(M)                                                    \
  M(TRef<IResultat>, Creer, (TypeOrigineCreationMailType, AOrigineCreation),                    \
    (TypeCategorieModeleMail, ACategorie), (const std::string&, ALibelle),                      \
    (const std::string&, AObjet), (const std::string&, ATexte),                                 \
    (TypeOptionsVisibiliteMessage, AOptionsVisibilite), (TSortie<uint32_t>, ANumeroCree))       \
  M(TRef<IResultat>, Modifier, (uint32_t, ANumeroMailType),                                     \
    (TypeOrigineCreationMailType, AOrigineCreation), (TypeCategorieModeleMail, ACategorie),     \
    (const std::string&, ALibelle), (const std::string&, AObjet), (const std::string&, ATexte), \
    (TypeOptionsVisibiliteMessage, AOptionsVisibilite))
// Inherited operations come first, then the school's own, for users that need the whole set in one
// expansion.
#define CALVANE_METHODES_COMPLETES_IServiceMailType(M) \
  CALVANE_METHODES_IServiceMailTypeCP(M) CALVANE_METHODES_IServiceMailType(M)
CALVANE_INTERFACE_INVOCABLE(IServiceMailType, IServiceMailTypeCP,
                            "{8D06BF61-2985-4B3F-BE7E-335993A67557}",
                            CALVANE_METHODES_IServiceMailType);

}  // namespace calvane
