/*
 * Describes two letterhead services as macro lists, where each M entry gives a method's return
 * type, its name and its parameters as type and name pairs. The same lists declare the interfaces
 * here and feed their method tables in the .cpp, so both follow from one text. IServiceEntete
 * derives from IServiceEnteteCP and adds two deletions to it. Since position in a list sets the
 * slot, entries can't be reordered, removed or inserted midway without changing what a remote
 * caller reaches.
 */
#pragma once

// The services of the letterheads: the fields of a header over a header table, and the school
// base's own, whose deletion first hands the establishments using it the main header. The slot
// numbers travel on the wire; the school's continue the base's.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/etablissements/TableCP_Entete.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The setters of a line or a font take its position from 1; another position changes nothing.
#define CALVANE_METHODES_IServiceEnteteCP(M)                                                    \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, ModifierLibelle, (uint32_t, ANumeroEntete), (const std::string&, ALibelle))           \
  M(void, ModifierAfficherLeLogo, (uint32_t, ANumeroEntete), (bool, AAfficherLeLogo))           \
  M(void, ModifierTailleR, (uint32_t, ANumeroEntete), (uint32_t, ATailleR))                     \
  M(void, ModifierTailleB, (uint32_t, ANumeroEntete), (uint32_t, ATailleB))                     \
  M(void, ModifierAfficherLeTexte, (uint32_t, ANumeroEntete), (bool, AAfficherLeTexte))         \
  M(void, ModifierProportions, (uint32_t, ANumeroEntete), (bool, AProportions))                 \
  M(void, ModifierAffichageADroite, (uint32_t, ANumeroEntete), (bool, AAffichageADroite))       \
  M(void, ModifierAffichageCadre, (uint32_t, ANumeroEntete), (bool, AAffichageCadre))           \
  M(void, ModifierTexte, (uint32_t, ANumeroEntete), (uint32_t, AIndice),                        \
    (const std::string&, ATexte))                                                               \
  M(void, ModifierAutorisationTexte, (uint32_t, ANumeroEntete), (uint32_t, AIndice),            \
    (bool, AAutorisationTexte))                                                                 \
  M(void, ModifierPolice, (uint32_t, ANumeroEntete), (uint32_t, AIndice),                       \
    (const std::string&, APolice))                                                              \
  M(void, ModifierHeight, (uint32_t, ANumeroEntete), (uint32_t, AIndice), (uint16_t, AHeight))  \
  M(void, ModifierStyle, (uint32_t, ANumeroEntete), (uint32_t, AIndice), (uint16_t, AStyle))    \
  M(void, ModifierCouleur, (uint32_t, ANumeroEntete), (uint32_t, AIndice), (int32_t, ACouleur)) \
  M(void, ModifierAlignementTexte, (uint32_t, ANumeroEntete),                                   \
    (TypeAlignementTexte, AAlignementTexte))                                                    \
  M(void, ModifierLogo, (uint32_t, ANumeroEntete), (const std::vector<uint8_t>&, ALogo))        \
  M(void, SupprimerLogo, (uint32_t, ANumeroEntete))                                             \
  M(void, _Supprimer, (uint32_t, ANumeroEntete))                                                \
  M(TRef<IResultat>, _SupprimerTableau, (const std::vector<uint32_t>&, ATableauEntetes),        \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, CreerSurModele, (TypeEnteteCP&, AEntete), (TSortie<uint32_t>, ANumeroCree))           \
  M(void, ModifierSurModele, (uint32_t, ANumeroEntete), (TypeEnteteCP&, AEntete))
// Deletion carries a leading underscore in this list, which leaves the plain names Supprimer and
// SupprimerTableau free for the derived interface; a caller holding IServiceEntete sees both
// pairs.
CALVANE_INTERFACE_INVOCABLE(IServiceEnteteCP, ::calvane::IInterface,
                            "{A96F5354-8DD4-426F-B87C-6CF60A337002}",
                            CALVANE_METHODES_IServiceEnteteCP);

// Only the methods that the school's service adds. They follow the 22 entries of the base list, so
// Supprimer is the 23rd of the complete list and SupprimerTableau the 24th; a method appended to
// the base list would push both down by one.
#define CALVANE_METHODES_IServiceEntete(M)                                              \
  M(void, Supprimer, (uint32_t, ANumeroEntete))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauEntetes), \
    (TypeOptionOperationTableau, AOption))
// The base's entries have to come first, to give the inherited methods the same positions as in
// IServiceEnteteCP. The .cpp uses this list for the method table.
#define CALVANE_METHODES_COMPLETES_IServiceEntete(M) \
  CALVANE_METHODES_IServiceEnteteCP(M) CALVANE_METHODES_IServiceEntete(M)
// Takes the short list, since the base's methods are already inherited from IServiceEnteteCP; the
// complete list here would declare them a second time.
CALVANE_INTERFACE_INVOCABLE(IServiceEntete, IServiceEnteteCP,
                            "{D6749427-FB29-404F-9346-9D4A3154AC87}",
                            CALVANE_METHODES_IServiceEntete);

// Registers the two interfaces' descriptions; called at start-up.
void EnregistrerServicesEntete();

}  // namespace calvane
