/*
 * Translates between printed kinds and the base's resource kinds, and expands one resource into
 * those whose courses fill its timetable. The expansion starts from the printed kind, follows the
 * group and class part tables as far as the filter options allow, and converts what it finds there
 * back to printed kinds. The two translations are not exact inverses, because the printed side
 * also has pupils.
 */
#include "web/ical/UtilitaireMrv_ImpressionCommun.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

using GIC = TypeGenreRessourceImp;

// A pupil is treated as a class, so EleveImp becomes Classe and comes back from the opposite
// function as ClasseImp. Kinds without a case fall to Professeur.
TypeGenreRessource GenreRessourceDeGenreImp(TypeGenreRessourceImp AGenre) {
  switch (AGenre) {
    case GIC::GroupeImp:
      return Groupe;
    case GIC::ClasseImp:
    case GIC::EleveImp:
      return Classe;
    case GIC::PartieImp:
      return PartieDivision;
    case GIC::SalleImp:
      return Salle;
    default:
      return Professeur;
  }
}

// Never yields EleveImp. A new resource kind needs its own case here, since the default would
// present it as a teacher.
TypeGenreRessourceImp GenreImpDeGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Groupe:
      return GIC::GroupeImp;
    case Classe:
      return GIC::ClasseImp;
    case PartieDivision:
      return GIC::PartieImp;
    case Salle:
      return GIC::SalleImp;
    default:
      return GIC::ProfesseurImp;
  }
}

std::vector<TypeRessourceImp> RessourcesComposantEmploi(TBaseXiMrv& ABase,
                                                        const TypeRessourceImp& ARessource,
                                                        TypeOptionsFiltreCours AFiltre) {
  std::vector<TypeRessourceImp> liste;
  const auto ajouter = [&liste](TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRessourceImp ressource;
    ressource.Init(ANumero, GenreImpDeGenreRessource(AGenre));
    // Number 0 means no resource and is dropped. The search keeps the first occurrence, so a group
    // reached through two relations of the same class is listed once, at its first place.
    if (ANumero != 0 && std::find(liste.begin(), liste.end(), ressource) == liste.end())
      liste.push_back(ressource);
  };
  const auto avec = [AFiltre](TypeOptionFiltreCours AOption) {
    return (AFiltre & Filtre(AOption)) != 0;
  };
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  const uint32_t numero = ARessource.Numero;
  switch (ARessource.Genre) {
    case GIC::ProfesseurImp:
      ajouter(Professeur, numero);
      break;
    case GIC::GroupeImp:
      ajouter(Groupe, numero);
      if (avec(impAvecComposantePourGroupe))
        for (uint32_t relation : composantes.RelationsDeGroupe(numero)) {
          const TypeRelationGroupeComposante& ligne = composantes.Donnees(relation);
          // A component has its own kind, so one group may bring in resources of several kinds.
          ajouter(ligne.GenreComposante, ligne.NumeroComposante);
        }
      break;
    case GIC::ClasseImp:
      // Even the class itself depends on an option: with none of the three set, a class gives an
      // empty list, whereas a group or a part is listed in any case.
      if (avec(impAvecClassePourClasse)) ajouter(Classe, numero);
      if (avec(impAvecGroupePourClasse))
        for (uint32_t relation : composantes.RelationsDeComposante(Classe, numero))
          ajouter(Groupe, composantes.Donnees(relation).NumeroGroupe);
      if (avec(impAvecPartiePourClasse))
        for (uint32_t partie : parties.NumerosPartiesDeClasse(numero))
          ajouter(PartieDivision, partie);
      break;
    case GIC::PartieImp:
      ajouter(PartieDivision, numero);
      // The part's row is read only if it exists; a part without a row is still listed, but
      // without its class.
      if (avec(impAvecClassePourPartie) && parties.ArticleExiste(numero))
        ajouter(Classe, parties.Donnees(numero).NumeroClasse);
      break;
    case GIC::SalleImp:
      ajouter(Salle, numero);
      break;
    default:
      break;
  }
  return liste;
}

}  // namespace calvane
