/*
 * Finds levels by reducing a course to sets of resources by genre, then mapping its groups,
 * classes and parts to level numbers. The whole course and one teacher's share of it differ only
 * in how those sets are obtained; both end in NiveauxDeRessources. The two teacher queries walk
 * the same list of courses in opposite directions: one filters by subject to collect levels, the
 * other by level to collect subjects. The sign conversions at the end stand apart and read no
 * table.
 */
#include "schooldata/niveaux/Requetes_Niveau.h"

namespace calvane {

namespace {

// Passed to each FCoursDeRessource query here, so that the courses, their subjects and their
// resources are all picked for the same dates.
const TypeDateEffet kAnneeEntiere{};

}  // namespace

TRequetesNiveau::TRequetesNiveau(TXiClasse& AClasses, TXiGroupe& AGroupes, TXiNiveau& ANiveaux,
                                 TXiRelationCoursRessource& ARelations, TXiPartieDeClasse& AParties,
                                 TRequetesCoursDeRessource& ACoursDeRessource)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FNiveaux(ANiveaux),
      FRelations(ARelations),
      FParties(AParties),
      FCoursDeRessource(ACoursDeRessource) {}

TypeEnsembleCardinal TRequetesNiveau::NiveauxDeRessources(
    const TypeEnsemblesRessources& ARessources) {
  TypeEnsembleCardinal niveaux;
  const uint32_t nonDesigne = FNiveaux.NiveauNonDesigne();
  for (uint32_t groupe : ARessources[Groupe]) {
    if (!FGroupes.ArticleExiste(groupe)) continue;
    const uint32_t niveau = FGroupes.Donnees(groupe).NumeroNiveau;
    // A group's level must differ from the undesignated one and still have its row; otherwise the
    // group adds nothing.
    if (niveau != nonDesigne && FNiveaux.ArticleExiste(niveau)) niveaux.Add(niveau);
  }
  // Shared by the classes and the parts. The existence test must precede Donnees, which reads the
  // row; level 0 means none and is left out.
  const auto ajouterDeClasse = [&](uint32_t AClasse) {
    if (!FClasses.ArticleExiste(AClasse)) return;
    const uint32_t niveau = FClasses.Donnees(AClasse).NumeroNiveau;
    if (niveau != 0) niveaux.Add(niveau);
  };
  for (uint32_t classe : ARessources[TypeGenreRessource::Classe]) ajouterDeClasse(classe);
  // A part counts through its class. When class 5 of level 3 comes both directly and through one
  // of its parts, the set still holds 3 once.
  for (uint32_t partie : ARessources[PartieDivision])
    ajouterDeClasse(FParties.NumeroClasse(partie));
  return niveaux;
}

TypeEnsembleCardinal TRequetesNiveau::NiveauxDeCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  return NiveauxDeRessources(FRelations.RessourcesDeCoursParGenre(ACours, ADomaine));
}

// Two teachers sharing a course may get different levels, as the resources are gathered for
// AProfesseur alone.
TypeEnsembleCardinal TRequetesNiveau::NiveauxDeCoursPourProfesseur(uint32_t ACours,
                                                                   uint32_t AProfesseur,
                                                                   const TypeDomaine& ADomaine) {
  TypeEnsemblesRessources ressources;
  FCoursDeRessource.RessourcesDeCoursPourRessource(kAnneeEntiere, TypeGenreRessource::Classe,
                                                   ressources, false, ADomaine, false, false, false,
                                                   false, AProfesseur, Professeur, ACours, true);
  return NiveauxDeRessources(ressources);
}

std::vector<uint32_t> TRequetesNiveau::CoursDeProfesseur(uint32_t AProfesseur,
                                                         TypeEnsembleStatut AStatuts,
                                                         const TypeDomaine& ADomaine) {
  TypeParentesCours peres;
  peres.Inclure(CoursPere);
  return FCoursDeRessource
      .CoursDeRessource(kAnneeEntiere, Professeur, AProfesseur, ADomaine, AStatuts, peres, true,
                        true)
      .Items();
}

TypeEnsembleCardinal TRequetesNiveau::NiveauxDeProfesseurPourMatiere(uint32_t AProfesseur,
                                                                     uint32_t AMatiere,
                                                                     TypeEnsembleStatut AStatuts,
                                                                     const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal niveaux;
  for (uint32_t cours : CoursDeProfesseur(AProfesseur, AStatuts, ADomaine)) {
    // With AMatiere 0 the subject is not even looked up. Otherwise it is the course's subject for
    // this teacher that must match.
    if (AMatiere != 0 && FCoursDeRessource.MatiereDeCoursPourRessource(
                             kAnneeEntiere, cours, ADomaine, AProfesseur, Professeur) != AMatiere)
      continue;
    // Merges sets: courses giving {2, 3} and {3, 5} yield {2, 3, 5}.
    niveaux.Add(NiveauxDeCoursPourProfesseur(cours, AProfesseur, ADomaine));
  }
  return niveaux;
}

TypeEnsembleCardinal TRequetesNiveau::MatieresDeProfesseurPourNiveau(uint32_t AProfesseur,
                                                                     uint32_t ANiveau,
                                                                     TypeEnsembleStatut AStatuts,
                                                                     const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal matieres;
  for (uint32_t cours : CoursDeProfesseur(AProfesseur, AStatuts, ADomaine)) {
    // Tested on the teacher's own share, so a level that only a colleague meets in the course does
    // not bring in its subject.
    if (!NiveauxDeCoursPourProfesseur(cours, AProfesseur, ADomaine).Contains(ANiveau)) continue;
    const uint32_t matiere = FCoursDeRessource.MatiereDeCoursPourRessource(
        kAnneeEntiere, cours, ADomaine, AProfesseur, Professeur);
    if (matiere != 0) matieres.Add(matiere);
  }
  return matieres;
}

// Matches the whole text: "++" or "+ " gives 0. The numbers must stay in step with
// TexteDeComparaison.
uint8_t TRequetesNiveau::ComparaisonDeTexte(std::string_view ATexte) {
  if (ATexte == "=") return 2;
  if (ATexte == "+") return 1;
  if (ATexte == "-") return 3;
  return 0;
}

std::string TRequetesNiveau::TexteDeComparaison(uint8_t AComparaison) {
  switch (AComparaison) {
    case 1:
      return "+";
    case 2:
      return "=";
    case 3:
      return "-";
    // Covers 0 too, so an unrecognised text such as "<" comes back empty after both conversions.
    default:
      return {};
  }
}

}  // namespace calvane
