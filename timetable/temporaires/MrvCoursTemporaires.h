#pragma once

// Temporary courses and course-resource relations: rows a trial creates in
// the in-memory base inside a transaction its caller rolls back, told apart
// by negative identifiers (4294967295, 4294967294, ...). Nothing here
// commits or rolls back. Main thread.

#include <cstdint>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

struct IServiceCoursLocal;
struct IServiceSubstitut;
class TBaseXiMrv;
class TJeuDeContraintesCours;
class TXiClientServeur_;

// The first of -1, -2, ... (as cardinals) that no article of the table carries.
uint32_t PremierIdentTemporaireLibre(TXiClientServeur_& ATable);

// The local course service of the base's list; null when the base has no list
// or the list has none (the engine's own test bases).
TRef<IServiceCoursLocal> ServiceCoursLocal(TBaseXiMrv& ABase);

// The substitute service of the base's list; null when the base has no list
// or the list has none.
TRef<IServiceSubstitut> ServiceSubstitut(TBaseXiMrv& ABase);

// The course is created in the in-memory copy under the first free temporary
// identifier, through the local course service when the base lists one, else
// straight into the course table; its number.
uint32_t CreerCoursTemporaire(TBaseXiMrv& ABase, TypeCours& ACours);
// The course exists and its identifier is among -1, -2, ... taken in order
// while articles carry them.
bool EstCoursTemporaire(TBaseXiMrv& ABase, uint32_t ANumeroCours);
// With its relations (and its link rows, through the local course service).
void SupprimerCoursTemporaire(TBaseXiMrv& ABase, uint32_t ANumeroCours);
// Only the subject or the site of the row change.
void ModifierMatiereCoursLocal(TBaseXiMrv& ABase, uint32_t ANumeroCours, uint32_t ANumeroMatiere);
void ModifierSiteCoursLocal(TBaseXiMrv& ABase, uint32_t ANumeroCours, uint32_t ANumeroSite);

uint32_t CreerRelationTemporaire(TBaseXiMrv& ABase, TypeRelationCoursRessource& ARelation);
uint32_t CreerRelationTemporaireDe(TBaseXiMrv& ABase, uint32_t ANumeroCours,
                                   uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                   const TypeDomaine& ADomaine);
void SupprimerRelationTemporaire(TBaseXiMrv& ABase, uint32_t ANumeroRelation);

uint32_t CreerPrecisionDroitTemporaire(TBaseXiMrv& ABase, TypePrecisionDroit& APrecision);
uint32_t CreerPrecisionDroitTemporaireDe(TBaseXiMrv& ABase, TypeGenrePrecisionDroit AGenre,
                                         const TypePrecisionDroitPour& APour,
                                         const TypePrecisionDroitSur& ASur);
void SupprimerPrecisionDroit(TBaseXiMrv& ABase, uint32_t ANumero);

// A temporary substitute course without model, unplaced, of ADuree places,
// taking place on ADomaine: through the base's substitute service when it
// lists one, else written with the same row. With AAvecDroit it carries a
// right to delete it for ADroitPour. Its number.
uint32_t CreerSubstitutTemporaire(TBaseXiMrv& ABase, const TypeDomaine& ADomaine, uint32_t ADuree,
                                  bool AAvecDroit, const TypePrecisionDroitPour& ADroitPour);
// The substitute and its right precisions leave the base.
void LibererSubstitutTemporaire(TBaseXiMrv& ABase, uint32_t ANumeroCours);

// Deletes the relation and, unless ASansComposantes, the course's relations
// to a group's components, or to the groups holding a class or class part.
void SupprimerRelation(TBaseXiMrv& ABase, uint32_t ANumeroRelation, bool ASansComposantes);
void SupprimerRelationsDeGenre(TBaseXiMrv& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre);
// SupprimerRelation on each relation of the course meeting ADomaine whose
// resource is in ARessources for its kind.
void SupprimerRelationsDeRessources(TBaseXiMrv& ABase, uint32_t ANumeroCours,
                                    const TypeEnsemblesRessources& ARessources,
                                    const TypeDomaine& ADomaine, bool ASansComposantes);
// The components of a group relation's group the course has no relation
// with get a temporary one on the relation's weeks.
void AjouterComposantesDeGroupe(TBaseXiMrv& ABase, const TypeRelationCoursRessource& ARelation);
void AjouterComposantesDeGroupeDeRelation(TBaseXiMrv& ABase, uint32_t ANumeroRelation);

// A temporary substitute course (CreerSubstitutTemporaire) with
// the resources: a resource the course already holds, or holds through a
// linked resource (a class's parts, a part's class and, without links inside
// courses, the parts sharing its pupils), is refused; a group is refused
// whole when one of its components is. With ASalles, rooms of ARessources
// are left out and ASalles attached instead. Its number.
uint32_t CreerCoursTmpAvecRessources(TBaseXiMrv& ABase, const std::vector<uint32_t>& ASalles,
                                     const TypeEnsembleGenreRessourceEtNumero& ARessources,
                                     bool AAvecDroit, const TypePrecisionDroitPour& ADroitPour,
                                     const TypeDomaine& ADomaine, uint32_t ADuree,
                                     TypeEnsembleGenreRessourceEtNumero& ARessourcesRefusees);

// A trial: opens a transaction of the base, and at its end removes the
// temporary courses and substitutes it was given and rolls the transaction back, also when
// the trial throws. Without transactions (a base with no image) the removal
// alone undoes the courses; with one, the rollback alone does when the removal would tell
// nobody (no service keeps the courses, no one listens to their tables but listeners that the
// rollback serves).
class TEssaiAnnule {
 public:
  explicit TEssaiAnnule(TBaseXiMrv& ABase);
  ~TEssaiAnnule();
  TEssaiAnnule(const TEssaiAnnule&) = delete;
  TEssaiAnnule& operator=(const TEssaiAnnule&) = delete;

  void AjouterCours(uint32_t ANumeroCours) { FCours.push_back({ANumeroCours, false}); }
  void AjouterSubstitut(uint32_t ANumeroCours) { FCours.push_back({ANumeroCours, true}); }

 private:
  TBaseXiMrv& FBase;
  TRef<ITransactionBase> FTransaction;
  struct TCoursEssaye {
    uint32_t Numero;
    bool Substitut;
  };
  std::vector<TCoursEssaye> FCours;
};

}  // namespace calvane
