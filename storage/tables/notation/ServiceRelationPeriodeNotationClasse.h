/*
 * Declares the remote interface of the class and period links, and a base class that refuses its
 * operations. Both come from one macro list, which the .cpp expands again for the invocation code
 * and the throwing bodies. An operation added to the list therefore reaches all of them in one
 * edit. A class derived from the refusing base still compiles without serving the new operation,
 * and a call to it then throws at run time.
 */
#pragma once

// The service of the grading-period links of classes: per class and period the weight and
// rounding of the average, what is closed, the report-card template and the publication and
// council dates. The slot numbers travel on the wire. Declared here so that the grading
// periods' service, the loading's patches and the verifiers reach the same service.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Sets one value on one link, named by its number. M is passed on as a bare macro name and is
// applied only here, so the entry looks to the list's user as if it had been written in full.
#define CALVANE_LIEN_CLASSE_CHAMP(M, Nom, Type, Valeur) \
  M(void, Nom, (uint32_t, ANumeroRelationPeriodeNotationClasse), (Type, Valeur))
// Sets the same single value on all the links of an array, with an option for the operation, and
// returns a result object to the caller.
#define CALVANE_LIEN_CLASSE_TABLEAU(M, Nom, Type, Valeur)                                    \
  M(TRef<IResultat>, Nom, (const std::vector<uint32_t>&, ATableauRelations), (Type, Valeur), \
    (TypeOptionOperationTableau, AOption))
// Takes the same parameters as the array form above but returns void, so the caller gets no result
// object back. Swapping one form for the other changes the signature of the operation.
#define CALVANE_LIEN_CLASSE_BOUCLE(M, Nom, Type, Valeur)                          \
  M(void, Nom, (const std::vector<uint32_t>&, ATableauRelations), (Type, Valeur), \
    (TypeOptionOperationTableau, AOption))

// The order of the entries fixes the slots, and each helper line adds exactly one entry.
// ModifierCoefficient, for example, comes third, after CreerSurModele and Creer.
// ModifierDateConseilClasse is addressed by class and period rather than by link number, and its
// ADateClotureVS is a bool, whereas ModifierDateClotureVS takes a TDateTime under that name. Creer
// takes the period before the class; both are uint32_t, so a swap compiles.
#define CALVANE_METHODES_IServiceRelationPeriodeNotationClasse(M)                               \
  M(void, CreerSurModele, (TypeRelationPeriodeNotationClasse&, ARelationPeriodeNotationClasse), \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Creer, (uint32_t, ANumeroPeriodeNotation), (uint32_t, ANumeroClasse),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierCoefficient, uint16_t, ACoefficient)                     \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierArrondi, TypeArrondiNote, AArrondi)                      \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierNoteCloture, bool, ACloturer)                            \
  CALVANE_LIEN_CLASSE_TABLEAU(M, ModifierNoteClotureDuTableau, bool, ACloturer)                 \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierApprCloture, bool, ACloturer)                            \
  CALVANE_LIEN_CLASSE_TABLEAU(M, ModifierApprClotureDuTableau, bool, ACloturer)                 \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierApprConseilCloture, bool, ACloturer)                     \
  CALVANE_LIEN_CLASSE_TABLEAU(M, ModifierApprConseilClotureDuTableau, bool, ACloturer)          \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierB2ICloture, bool, ACloturer)                             \
  CALVANE_LIEN_CLASSE_TABLEAU(M, ModifierB2IClotureDuTableau, bool, ACloturer)                  \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierBulletin, uint32_t, ANumeroBulletin)                     \
  CALVANE_LIEN_CLASSE_TABLEAU(M, ModifierBulletinDuTableau, uint32_t, ANumeroBulletin)          \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierDateClotureVS, TDateTime, ADateClotureVS)                \
  CALVANE_LIEN_CLASSE_TABLEAU(M, ModifierDateClotureVSDuTableau, TDateTime, ADateClotureVS)     \
  M(TRef<IResultat>, ModifierDateClotureVSDuTableauParLaDateConseil,                            \
    (const std::vector<uint32_t>&, ATableauRelations), (TypeOptionOperationTableau, AOption))   \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierDateBulletin, TDateTime, ADatePublicationBulletin)       \
  CALVANE_LIEN_CLASSE_BOUCLE(M, ModifierTableauDatePublicationBulletin, TDateTime,              \
                             ADatePublicationBulletin)                                          \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierPublierBulletin, bool, ABulletinPublie)                  \
  CALVANE_LIEN_CLASSE_BOUCLE(M, ModifierTableauPublierBulletin, bool, ABulletinPublie)          \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierDateReleve, TDateTime, ADatePublicationReleve)           \
  CALVANE_LIEN_CLASSE_BOUCLE(M, ModifierTableauDatePublicationReleve, TDateTime,                \
                             ADatePublicationReleve)                                            \
  CALVANE_LIEN_CLASSE_CHAMP(M, ModifierPublierReleve, bool, ARelevePublie)                      \
  CALVANE_LIEN_CLASSE_BOUCLE(M, ModifierTableauPublierReleve, bool, ARelevePublie)              \
  M(void, ModifierDateConseilClasse, (uint32_t, ANumeroClasse), (TDateTime, ADateConseil),      \
    (uint32_t, ANumeroPeriodeNotation), (bool, ADateClotureVS))                                 \
  M(void, Supprimer, (uint32_t, ANumeroRelationPeriodeNotationClasse))
// Expands the list into the interface itself; the .cpp must pass the same list to the implementing
// macro.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationClasse, ::calvane::IInterface,
                            "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}",
                            CALVANE_METHODES_IServiceRelationPeriodeNotationClasse);

// Turns one entry into an override declaration. The semicolon is part of the macro because the
// list puts nothing between its entries.
#define CALVANE_PP_DECLARER_SURCHARGE_LIEN_PERIODE_CLASSE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceRelationPeriodeNotationClasseNonApplicable
    : public virtual IServiceRelationPeriodeNotationClasse {
 public:
  // The override on each declaration makes the compiler reject one that no longer matches the
  // interface. Virtual inheritance lets a derived class that also inherits the interface virtually
  // by another path hold a single copy of it.
  CALVANE_METHODES_IServiceRelationPeriodeNotationClasse(
      CALVANE_PP_DECLARER_SURCHARGE_LIEN_PERIODE_CLASSE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_LIEN_PERIODE_CLASSE

}  // namespace calvane
