/*
 * Works out a cancellation's reach by intersecting week sets, and an absence's effect on a course
 * by comparing resource sets. Row numbers are checked before their rows are read, so a dangling
 * number gives an empty set or false. The absence queries supply both the weeks of an absence and
 * the resources it takes along.
 */
#include "schooldata/absences/Requetes_AnnulationsCours.h"

namespace calvane {

TRequetesAnnulationsCours::TRequetesAnnulationsCours(TXiAnnulationCours& AAnnulations,
                                                     TXiCours& ACours,
                                                     TXiRelationCoursRessource& ALiens,
                                                     TXiAbsenceRessource& AAbsences,
                                                     TRequetesAbsenceRessource& ARequetesAbsences)
    : FAnnulations(AAnnulations),
      FCours(ACours),
      FLiens(ALiens),
      FAbsences(AAbsences),
      FRequetesAbsences(ARequetesAbsences) {}

TypeDomaine TRequetesAnnulationsCours::DomaineEffectifAnnulation(uint32_t AAnnulation) {
  if (!FAnnulations.ArticleExiste(AAnnulation)) return {};
  const TypeAnnulationCours& annulation = FAnnulations.Donnees(AAnnulation);
  if (!FCours.ArticleExiste(annulation.NumeroCours)) return {};
  const TypeCours& cours = FCours.Donnees(annulation.NumeroCours);
  // With cancellation weeks 3 to 5 and course weeks 4 to 6, the product keeps 4 and 5; an absence
  // covering only week 5 then leaves 5.
  TypeDomaine resultat = annulation.DomaineAnnulation *
                         (annulation.GenreCauseAnnulation == cacHistorique ? cours.DomainePotentiel
                                                                           : cours.DomaineCours);
  if (annulation.GenreCauseAnnulation == cacAbsence)
    resultat = resultat * FRequetesAbsences.DomaineAbsence(annulation.NumeroCauseAnnulation);
  return resultat;
}

bool TRequetesAnnulationsCours::AbsenceAnnuleCours(uint32_t ACours, uint32_t AAbsence,
                                                   const TypeDomaine& ADomaine) {
  if (!FAbsences.ArticleExiste(AAbsence) || !FCours.ArticleExiste(ACours)) return false;
  const TypeAbsenceRessource& absence = FAbsences.Donnees(AAbsence);
  const TypeEnsemblesRessources ressources = FLiens.RessourcesDeCoursParGenre(ACours, ADomaine);
  const TypeEnsemblesRessources absentes = FRequetesAbsences.RessourcesDAbsence(AAbsence);
  // Inclusion also holds when the course has nothing of the kind, hence the pairing with present
  // below.
  const auto enleve = [&](TypeGenreRessource AGenre) {
    const size_t genre = static_cast<size_t>(AGenre);
    return ressources[genre] <= absentes[genre];
  };
  const auto present = [&](TypeGenreRessource AGenre) {
    return ressources[static_cast<size_t>(AGenre)].Count() > 0;
  };
  // A course held by one part of the absent class is cancelled, since the absence brings the
  // class's parts along; a second class on the course makes the answer false.
  if (absence.GenreRessource == TypeGenreRessource::Classe ||
      absence.GenreRessource == PartieDivision)
    return (present(TypeGenreRessource::Classe) || present(PartieDivision)) &&
           enleve(TypeGenreRessource::Classe) && enleve(PartieDivision);
  // The kind indexes both sets, so it must be in range first.
  if (static_cast<size_t>(absence.GenreRessource) >= kNombreGenresRessource) return false;
  return present(absence.GenreRessource) && enleve(absence.GenreRessource);
}

}  // namespace calvane
