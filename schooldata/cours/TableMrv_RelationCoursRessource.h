/*
 * Declares the row structure and the table class that queries it from both ends, by course and by
 * resource. A query gives back row numbers, called relations, or the course, resource or subject
 * numbers read from those rows; these are all plain uint32_t, so a caller must keep track of which
 * sort it holds. Many queries also take a set of weeks, and the private Rencontre holds the test
 * of whether a row shares a week with it. The class works beside nine other tables, which it
 * reaches by reference, and keeps one pointer for each of its own indexes.
 */
#pragma once

// The resources of the courses: one row links one course to one teacher,
// group, class, class part or room over a set of weeks. Answers which
// resources a course has over some weeks and which courses a resource has.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/collections/ListeTypee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/ListeNumerosEtDomaines.h"
#include "schooldata/salles/TableMrv_Salle.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;

// A list of week sets with value semantics.
using TypeListeDomaine = TypeListe<TypeDomaine>;
// Stops files that include this header from instantiating the class implicitly; the program must
// hold one matching explicit instantiation, or it may fail to link.
extern template class TypeListe<TypeDomaine>;

// Positions 0..8 of the compared fields of a relation (ChampsDifferents).
using TypeEnsembleChampsRelation = TEnsemble<uint8_t, 0, 8>;

// One link between a course and a resource. The default values make a neutral row or search key,
// not a valid link: both numbers are 0 until they are filled in.
struct TypeRelationCoursRessource {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  // Has a meaning only together with GenreRessource: number 12 as a teacher and number 12 as
  // another kind are two different resources, so compare or search on both fields.
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = Professeur;
  std::string NomGroupe;
  // The weeks in which the link holds. It may be empty, and such a row meets no domain, which is
  // why some queries take AGarderVides.
  TypeDomaine DomaineRelation;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroPonderation = 0;
  // For a teacher, this is the subject that goes before the course's own; read it through
  // MatiereDeRelation to get the fallback as well.
  uint32_t NumeroMatiere = 0;
  // False in a plainly constructed row, while InitialiserNouvelArticle prepares a required link,
  // so the two ways of starting a row do not give the same value.
  bool RessourceObligatoire = false;
};
// Boost.Describe knows only the members listed here. A field added to the structure must be added
// to this list too, or code that walks the description will pass over it.
BOOST_DESCRIBE_STRUCT(TypeRelationCoursRessource, (),
                      (Ident, NumeroCours, NumeroRessource, GenreRessource, NomGroupe,
                       DomaineRelation, NumeroAlternance, NumeroPonderation, NumeroMatiere,
                       RessourceObligatoire))

class TXiRelationCoursRessource : public TXiMrv<TypeRelationCoursRessource> {
  CALVANE_CLASSE(TXiRelationCoursRessource, TXiMrv<TypeRelationCoursRessource>)

 public:
  // The caller owns the returned table and must destroy it before the tables it refers to.
  static std::unique_ptr<TXiRelationCoursRessource> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiRelationCoursRessource(TXiAlternance& AAlternances, TXiClasse& AClasses, TXiCours& ACours,
                            TXiGroupe& AGroupes, TXiMatiere& AMatieres, TXiPartieDeClasse& AParties,
                            TXiPonderation& APonderations, TXiProfesseur& AProfesseurs,
                            TXiSalle& ASalles);

  void DeclarerReferencements() override;
  // Every week, a required teacher link, the empty alternation and subject.
  void InitialiserNouvelArticle(TypeRelationCoursRessource& AArticle) const override;

  // Relations by key, in index order.
  std::vector<uint32_t> NumerosDeCours(uint32_t ACours);
  std::vector<uint32_t> NumerosDeCoursEtGenre(uint32_t ACours, TypeGenreRessource AGenre);
  std::vector<uint32_t> NumerosDeCoursEtRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                  uint32_t ANumero);
  std::vector<uint32_t> NumerosDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
  std::vector<uint32_t> NumerosDAlternance(uint32_t ANumero);
  std::vector<uint32_t> NumerosDeMatiere(uint32_t ANumero);
  std::vector<uint32_t> NumerosDePonderation(uint32_t ANumero);
  // Gives a single relation where NumerosDeCoursEtRessource gives a list, so it cannot tell the
  // caller whether other rows link the same pair. Use the list when every row matters.
  uint32_t RelationDeCoursEtRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t NumeroCoursDeRelation(uint32_t ARelation) const;
  // The kind and number come back through the two reference parameters; test the returned bool
  // before using them.
  bool RessourceDeRelation(uint32_t ARelation, TypeGenreRessource& AGenre, uint32_t& ANumero) const;

  // Relations that share a week with ADomaine.
  std::vector<uint32_t> NumerosDeCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
  std::vector<uint32_t> NumerosDeCoursEtGenreDansDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                         const TypeDomaine& ADomaine);
  std::vector<uint32_t> NumerosDeCoursEtRessourceDansDomaine(uint32_t ACours,
                                                             TypeGenreRessource AGenre,
                                                             uint32_t ANumero,
                                                             const TypeDomaine& ADomaine);
  // Holds relation numbers sorted by kind, not resource numbers; NumerosRessourcesDeCoursParGenre
  // has the same return type but holds resources, so the two are easy to mix up.
  TypeListesRessources RelationsDeCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine);
  std::vector<uint32_t> RelationsDeRessourceDansDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        const TypeDomaine& ADomaine);

  // Resources of a course. Unless ATousDomaines, a relation must meet
  // ADomaine; with AGarderVides a relation of no week is taken anyway.
  TypeVecteurGenreRessourceEtNumero RessourcesDeCoursEnListe(uint32_t ACours, bool ATousDomaines,
                                                             bool AGarderVides,
                                                             const TypeDomaine& ADomaine);
  TypeSetGenreRessourceEtNumero RessourcesDeCours(uint32_t ACours, bool ATousDomaines,
                                                  bool AGarderVides, const TypeDomaine& ADomaine);
  // Takes the domain before the two flags, whereas RessourcesDeCours takes it after them. Check
  // the argument order when moving a call from one to the other.
  TypeEnsemblesRessources RessourcesDeCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                       bool ATousDomaines, bool AGarderVides);
  TypeSetGenreRessourceEtNumero EnsembleRessourcesDeCours(uint32_t ACours,
                                                          const TypeDomaine& ADomaine);
  TypeEnsemblesRessources RessourcesDeCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine);
  // One entry per relation, repeats possible.
  TypeListesRessources NumerosRessourcesDeCoursParGenre(uint32_t ACours,
                                                        const TypeDomaine& ADomaine);
  TypeEnsembleCardinal RessourcesDeCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre,
                                                const TypeDomaine& ADomaine);
  TypeEnsembleCardinal RessourcesDeGenre(uint32_t ACours, TypeGenreRessource AGenre);
  // Offers no choice of weeks, since RessourcesDeGenre takes no domain. To limit the teachers to
  // some weeks, call RessourcesDeCoursDeGenre with Professeur.
  TypeEnsembleCardinal ProfesseursDeCours(uint32_t ACours) {
    return RessourcesDeGenre(ACours, Professeur);
  }
  // The teachers of the taught courses of a resource over the domain (a support group's teachers).
  TypeEnsembleCardinal ProfesseursDesCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypeDomaine& ADomaine);
  uint32_t ClasseDeCours(uint32_t ACours);
  std::string NomSalleDeCours(uint32_t ACours);
  int32_t NombreRessourcesDeCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre,
                                         const TypeDomaine& ADomaine, bool ADistinctes);
  int32_t NombreRelationsDeCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecGroupes);
  TypeDomaine DomaineCoursAvecRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                        uint32_t ACours, const TypeDomaine& ADomaine);
  std::string NomGroupeDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // ARelations is a modifiable reference, so the caller's own set may be changed by the call.
  bool GroupesHomonymes(uint32_t ACours, TypeEnsembleCardinal& ARelations);
  uint32_t RelationCorrespondante(uint32_t ARelation, uint32_t AAutreCours);

  // Courses of a resource.
  TypeEnsembleCardinal CoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                        TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                        TEnsemble<TypeParenteCours> AParentesExclues,
                                        bool ATousDomaines);
  // Relation numbers by ascending course; raises for a relation whose course is missing.
  std::vector<uint32_t> ListeCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                              TypeEnsembleStatut AStatuts,
                                              const TypeDomaine& ADomaine, bool ATousDomaines);
  TypeListeNumerosEtDomaines CoursEtDomainesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        TypeEnsembleStatut AStatuts,
                                                        const TypeDomaine& ADomaine);

  // Subjects: a teacher's own subject, else the course's.
  uint32_t MatiereDeRelation(uint32_t ARelation) const;
  TypeEnsembleCardinal MatieresDeProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts,
                                            const TypeDomaine& ADomaine, bool ATousDomaines);
  TypeEnsembleCardinal MatieresDeProfesseurPourClasse(uint32_t AProfesseur, uint32_t AClasse,
                                                      TypeEnsembleStatut AStatuts,
                                                      const TypeDomaine& ADomaine,
                                                      bool ATousDomaines);

  // Being static, it compares two row values without needing a table, so it can be used on a row
  // that is not stored yet.
  static TypeEnsembleChampsRelation ChampsDifferents(const TypeRelationCoursRessource& ANouveau,
                                                     const TypeRelationCoursRessource& AAncien);

 private:
  // True when the relation and ADomaine have at least one week in common: for a relation over
  // weeks 3 to 6, weeks 6 to 9 give true and weeks 7 to 9 give false. An empty domain on either
  // side gives false. The relation must exist, as its row is read without a check.
  bool Rencontre(uint32_t ARelation, const TypeDomaine& ADomaine) const {
    return !Donnees(ARelation).DomaineRelation.EstDisjoint(ADomaine);
  }
  // Takes the list by value, so the caller's list stays as it was and a temporary can be moved in.
  std::vector<uint32_t> Filtrer(std::vector<uint32_t> ARelations,
                                const TypeDomaine& ADomaine) const;
  // Takes the same two flags as the public resource queries. AGarderVides makes a difference only
  // when ATousDomaines is false, because a relation of no week can never pass the week test.
  std::vector<uint32_t> RelationsPrises(uint32_t ACours, bool ATousDomaines, bool AGarderVides,
                                        const TypeDomaine& ADomaine);

  // The nine tables are held by reference: they are not owned, cannot be replaced after
  // construction, and must outlive this object.
  TXiAlternance& FAlternances;
  TXiClasse& FClasses;
  TXiCours& FCours;
  TXiGroupe& FGroupes;
  TXiMatiere& FMatieres;
  TXiPartieDeClasse& FParties;
  TXiPonderation& FPonderations;
  TXiProfesseur& FProfesseurs;
  TXiSalle& FSalles;
  // These index pointers are plain and the class declares no destructor, so destroying the table
  // through this class alone frees none of them; their ownership lies elsewhere.
  TIndex* FIndexRessource;
  TIndex* FIndexCours;
  TIndex* FIndexGenreMatiere;
  TIndex* FIndexNomGroupe;
  TIndex* FIndexAlternance;
  TIndex* FIndexMatiere;
  TIndex* FIndexPonderation;
};

}  // namespace calvane
