/*
 * Declares the remote interface of the homework-book entries from one macro list, then a class
 * that refuses each of its operations. The list is expanded several times: for the interface, for
 * the overrides below, and in the source file for the table and the throwing bodies. An operation
 * is thus added or changed in one place, and the expansions follow. Results come back through
 * TSortie parameters, while the two operations on a table that return something give a
 * TRef<IResultat>.
 */
#pragma once

// The service of the homework-book entries: their creation, copy and merge, their detachment
// from a course that changes and their attachment again. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/GenreTravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// An entry is M(result, name, (type, name)...). It carries no number, so its slot follows from its
// place: an entry put before Creer, now second, would shift Creer and those after it. A type with
// a bare comma, such as a two-argument template, would split its pair and break the expansion.
// Several neighbours share a type, so a swap compiles: CreerAvecContenu gives the content's number
// before the entry's, and Fusionner takes source before destination.
// RattacherAutomatiquementLesCDTs reports its failures through ACDTsEnEchec, not through an
// IResultat.
#define CALVANE_METHODES_IServiceCahierDeTexte(M)                                                 \
  M(void, CreerSurModele, (TypeCahierDeTexte&, ACahierDeTexte), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (uint32_t, ANumeroCours), (const TypeDomaine&, ADomaine),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, CreerAvecContenu, (uint32_t, ANumeroCours), (const TypeDomaine&, ADomaine),             \
    (uint32_t, ANumeroCategorie), (const std::string&, ATitre), (const std::string&, ALibelle),   \
    (TSortie<uint32_t>, ANumeroContenuCree), (TSortie<uint32_t>, ANumeroCree))                    \
  M(void, CreerAvecTravailAFaire, (uint32_t, ANumeroCours), (const TypeDomaine&, ADomaine),       \
    (TDateTime, ADate), (const std::string&, ALibelle), (TypeGenreTravailAFaire, AGenreTAF),      \
    (TSortie<uint32_t>, ANumeroTAFCree), (TSortie<uint32_t>, ANumeroCree))                        \
  M(void, CopierSurCoursEtDomaine, (uint32_t, ANumeroCahier), (uint32_t, ANumeroCours),           \
    (const TypeDomaine&, ADomaine), (bool, AAvecVisa), (bool, AActualiserDateTAF),                \
    (bool, ACopierRelationTAFEleve), (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, Fusionner, (uint32_t, ANumeroCahierSrce), (uint32_t, ANumeroCahierDest),                \
    (bool, AAvecVisa), (bool, AActualiserDateTAF), (bool, ACopierRelationTAFEleve))               \
  M(void, Modifier, (uint32_t, ANumeroCahierDeTexte), (TypeCahierDeTexte&, ACahierDeTexte))       \
  M(void, ModifierCours, (uint32_t, ANumeroCahierDeTexte), (uint32_t, ANumeroCours))              \
  M(void, DetacherCoursTemporairement, (uint32_t, ANumeroCahier), (const TypeDomaine&, ADomaine), \
    (TSortie<uint32_t>, ANumeroCahierDetache))                                                    \
  M(void, RattacherCours, (uint32_t, ANumeroCahier), (uint32_t, ANumeroCours),                    \
    (const TypeDomaine&, ADomaine))                                                               \
  M(void, ModifierPublication, (uint32_t, ANumeroCahierDeTexte), (bool, APublie))                 \
  M(void, ModifierCommentairePrive, (uint32_t, ANumeroCahierDeTexte),                             \
    (const std::string&, ACommentairePrive))                                                      \
  M(void, ModifierDomaineSurModificationPremierLundi, (uint32_t, ANumeroCahierDeTexte),           \
    (int32_t, ADecalageDomaine), (const TypeDomaine&, ADomaineAnnee))                             \
  M(TRef<IResultat>, VerifierTableauSurModificationDerniereDate,                                  \
    (const std::vector<uint32_t>&, ATableauCahierDeTexte), (const TypeDomaine&, ADomaineAnnee),   \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, Supprimer, (uint32_t, ANumeroCahierDeTexte), (bool, ASuppressionFichierExterne))        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauCahierDeTexte),     \
    (bool, ASuppressionFichierExterne), (TypeOptionOperationTableau, AOption))                    \
  M(void, DetacherCDTsDuCours, (uint32_t, ANumeroCours), (const TypeDomaine&, ADomaine),          \
    (TSortie<std::vector<uint32_t>>, ATableauCahierDeTexte))                                      \
  M(void, RattacherAuCours, (uint32_t, ANumeroCahier), (uint32_t, ANumeroCours),                  \
    (bool, AActualiserDateTAF))                                                                   \
  M(void, RattacherAuCoursEtSemaine, (uint32_t, ANumeroCahier), (uint32_t, ANumeroCours),         \
    (int32_t, ANumeroSemaine), (bool, AActualiserDateTAF))                                        \
  M(void, RattacherAutomatiquementLesCDTs, (const std::vector<uint32_t>&, ACDTsDetaches),         \
    (const TypeDomaine&, ADomaineImport), (TSortie<std::vector<uint32_t>>, ACDTsEnEchec))         \
  M(void, MAJDetachementSurSuppressionRessource, (TypeGenreRessource, AGenreRessource),           \
    (uint32_t, ANumeroRessource))                                                                 \
  M(void, MAJDetachementSurChangementMatiere, (uint32_t, ANumeroMatiere1),                        \
    (uint32_t, ANumeroMatiere2))                                                                  \
  M(void, ModifierPlaceEtDureeSurConversion, (uint32_t, ANumeroDetachement),                      \
    (uint32_t, ANouvellePlace), (uint32_t, ANouvelleDuree))                                       \
  M(void, ReporterSemaineAppelDansDomaineAppelCours, (uint32_t, ANumeroDetachement),              \
    (int32_t, ANumeroSemaine), (uint32_t, ANumeroCours), (bool, AJusquALaFinDAnnee))
// The interface is built from the list above, the one the source file passes when it implements
// the table, so declaration and table agree on methods and order. The identifier belongs to this
// interface alone; a new interface needs its own.
CALVANE_INTERFACE_INVOCABLE(IServiceCahierDeTexte, ::calvane::IInterface,
                            "{73E51E15-20FC-4FD7-89D8-B32B92FE0063}",
                            CALVANE_METHODES_IServiceCahierDeTexte);

// Each expansion ends with its own semicolon, because the list puts no separator between its
// entries. The override makes the compiler reject a signature that no longer matches the
// interface.
#define CALVANE_PP_DECLARER_SURCHARGE_CAHIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceCahierDeTexteNonApplicable : public virtual IServiceCahierDeTexte {
 public:
  // Overrides the whole list, so a derived class redefines the operations it serves and the others
  // keep throwing. For example, a class that redefines Creer still refuses Fusionner. The base is
  // virtual: a class that reaches the interface by another virtual path holds one copy of it, not
  // two.
  CALVANE_METHODES_IServiceCahierDeTexte(CALVANE_PP_DECLARER_SURCHARGE_CAHIER)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_CAHIER

// Registers the interface's description; called at start-up.
void EnregistrerServiceCahierDeTexte();

}  // namespace calvane
