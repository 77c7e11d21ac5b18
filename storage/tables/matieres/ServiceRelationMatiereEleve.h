/*
 * Declares one invocable interface and, from the same method list, a base class that overrides all
 * of its methods. The list is a macro taking another macro M, so each use decides what an entry
 * becomes: a member of the interface in one place, an override declaration in the other. Methods
 * on a single row return void, while those ending in Tableau, and CreerDepuisTableauEleves, take a
 * vector of numbers with an option and hand back an IResultat. Numbers of created rows come out
 * through TSortie parameters rather than as return values.
 */
#pragma once

// The pupils' optional subjects, by year and rank, with their election mode: made one by one or
// for many pupils at once, changed, ranked, deleted, and a subject added to a pupil at a rank.
// The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// An entry reads: return type, name, then one parenthesised (type, name) pair per parameter. No
// slot number is written, so the position of an entry is the only thing that tells its slot; keep
// the existing order when the list grows. CreerSurModele gives back no number here, whereas Creer
// and AjouterMatiereALEleve do through ANumeroCree. Many neighbouring parameters are plain
// uint32_t, so swapped arguments still compile.
#define CALVANE_METHODES_IServiceRelationMatiereEleve(M)                                          \
  M(void, CreerSurModele, (TypeRelationMatiereEleve&, ARelationMatiereEleve))                     \
  M(void, Creer, (uint32_t, ANumeroMatiere), (uint32_t, ANumeroEleve), (uint32_t, AOrdre),        \
    (TypeGenreAnnee, AGenreAnnee), (TypeModaliteDElection, AModaliteDElection),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierMatiere, (uint32_t, ANumeroRelationMatiereEleve), (uint32_t, ANumeroMatiere),   \
    (TypeModaliteDElection, AModaliteDElection))                                                  \
  M(TRef<IResultat>, ModifierMatiereTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauRelationsMatiereEleve), (uint32_t, ANumeroMatiere),    \
    (TypeModaliteDElection, AModaliteDElection), (TypeOptionOperationTableau, AOption))           \
  M(void, ModifierOrdre, (uint32_t, ANumeroRelationMatiereEleve), (uint32_t, AOrdre))             \
  M(TRef<IResultat>, ModifierOrdreTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauRelationsMatiereEleve), (uint32_t, AOrdre),            \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierGenreAnnee, (uint32_t, ANumeroRelationMatiereEleve),                            \
    (TypeGenreAnnee, AGenreAnnee))                                                                \
  M(TRef<IResultat>, ModifierGenreAnneeTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauRelationsMatiereEleve), (TypeGenreAnnee, AGenreAnnee), \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(TRef<IResultat>, CreerDepuisTableauEleves, (uint32_t, ANumeroMatiere),                        \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, AOrdre),                           \
    (TypeGenreAnnee, AGenreAnnee), (TypeModaliteDElection, AModaliteDElection),                   \
    (TSortie<std::vector<uint32_t>>, ARelationsCrees), (TypeOptionOperationTableau, AOption))     \
  M(void, Supprimer, (uint32_t, ANumeroRelationMatiereEleve))                                     \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauRelationsMatiereEleve),                                \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, AjouterMatiereALEleve, (uint32_t, ANumeroMatiere), (uint32_t, ANumeroEleve),            \
    (uint32_t, AOrdre), (TypeGenreAnnee, AGenreAnnee),                                            \
    (TypeModaliteDElection, AModaliteDElection), (TSortie<uint32_t>, ANumeroCree))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationMatiereEleve, ::calvane::IInterface,
                            "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}",
                            CALVANE_METHODES_IServiceRelationMatiereEleve);

// The semicolon is part of the macro, so its use in the class body takes none. The override
// keyword makes compilation fail if a generated signature stops matching the interface. Each entry
// of the list has at least one parameter pair, so __VA_ARGS__ is not empty here.
#define CALVANE_PP_DECLARER_SURCHARGE_MATIERE_ELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceRelationMatiereEleveNonApplicable : public virtual IServiceRelationMatiereEleve {
 public:
  // As an example, the entry ModifierOrdre becomes an override returning void with two uint32_t
  // parameters, ANumeroRelationMatiereEleve and AOrdre. These are declarations only and not pure,
  // so a method added to the list also needs a body for this class.
  CALVANE_METHODES_IServiceRelationMatiereEleve(CALVANE_PP_DECLARER_SURCHARGE_MATIERE_ELEVE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_MATIERE_ELEVE

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationMatiereEleve();

}  // namespace calvane
