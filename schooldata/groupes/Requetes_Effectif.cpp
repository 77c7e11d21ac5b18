/*
 * Works out a course's headcount from its groups, then its classes, then its parts, an order that
 * lets each stage drop what an earlier one covered. For each resource an entered headcount wins;
 * otherwise its pupils are looked up and those already met on the course are left out through a
 * shared set. A single resource that cannot be counted makes the whole result −1.
 */
#include "schooldata/groupes/Requetes_Effectif.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"

namespace calvane {

TRequetesEffectif::TRequetesEffectif(TXiGroupe& AGroupes, TXiClasse& AClasses,
                                     TXiPartieDeClasse& AParties,
                                     TXiRelationGroupeComposante& AComposantes,
                                     TXiRelationCoursRessource& ARelations, TRequetesEleve& AEleves)
    : FGroupes(AGroupes),
      FClasses(AClasses),
      FParties(AParties),
      FComposantes(AComposantes),
      FRelations(ARelations),
      FEleves(AEleves) {}

uint32_t TRequetesEffectif::EffectifSaisi(TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case Groupe:
      // A missing row reads like a row with nothing entered, so EffectifDeRessource goes on to
      // look for pupils.
      return FGroupes.ArticleExiste(ANumero) ? FGroupes.Donnees(ANumero).Effectif : 0;
    case TypeGenreRessource::Classe:
      return FClasses.ArticleExiste(ANumero) ? FClasses.Donnees(ANumero).Effectif : 0;
    case PartieDivision:
      return FParties.ArticleExiste(ANumero) ? FParties.Donnees(ANumero).Effectif : 0;
    default:
      return kSansEffectif;
  }
}

int32_t TRequetesEffectif::EffectifDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               const TypeDomaine& ADomaine, TDateTime ADate,
                                               uint32_t& ATotalSaisi,
                                               TypeEnsembleCardinal& AEleves) {
  const uint32_t saisi = EffectifSaisi(AGenre, ANumero);
  if (saisi == kSansEffectif) return -1;
  if (saisi > 0) {
    // AEleves is left alone here: an entered headcount names no pupils to add.
    ATotalSaisi += saisi;
    return static_cast<int32_t>(saisi);
  }
  const auto elevesDeClasse = [&](uint32_t AClasse) {
    return FEleves.ElevesDontClasseSurDomaine(AClasse, ADomaine, ADate);
  };
  const auto elevesDePartie = [&](uint32_t APartie) {
    return FEleves.ElevesDontPartieSurDomaine(APartie, ADomaine, 0, ADate);
  };
  // A set, so a pupil found through two components of a group counts once.
  TypeEnsembleCardinal trouves;
  int64_t saisis = 0;
  switch (AGenre) {
    case Groupe:
      // Components may mix both sources. A class with 28 entered and a part with 12 pupils, 2 of
      // them already in AEleves, give 28 + 10 = 38.
      for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(ANumero)) {
        const uint32_t saisiComposante = EffectifSaisi(composante.Genre, composante.Numero);
        // By now ATotalSaisi may include earlier components, so it has no meaning after −1.
        if (saisiComposante == kSansEffectif) return -1;
        if (saisiComposante > 0) {
          ATotalSaisi += saisiComposante;
          saisis += saisiComposante;
        } else if (composante.Genre == TypeGenreRessource::Classe) {
          trouves.Add(elevesDeClasse(composante.Numero));
        } else if (composante.Genre == PartieDivision) {
          // A GAEV part can be counted by its entered headcount alone; without one the whole group
          // has no answer.
          if (FParties.ValeurPartition(composante.Numero)) return -1;
          trouves.Add(elevesDePartie(composante.Numero));
        }
      }
      break;
    case TypeGenreRessource::Classe:
      trouves = elevesDeClasse(ANumero);
      break;
    case PartieDivision:
      if (FParties.ValeurPartition(ANumero)) return -1;
      trouves = elevesDePartie(ANumero);
      break;
    default:
      return -1;
  }
  int64_t nouveaux = 0;
  // Add answers true for a pupil not yet in the set, so this both counts the new pupils and
  // records them for the resources that follow.
  for (uint32_t eleve : trouves)
    if (AEleves.Add(eleve)) ++nouveaux;
  return static_cast<int32_t>(saisis + nouveaux);
}

int32_t TRequetesEffectif::EffectifDeCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  // Dates are days with the time as fraction; floor drops the time of day.
  return EffectifDeCoursALaDate(ACours, ADomaine, std::floor(TUtilitaireDateTime::Maintenant()));
}

int32_t TRequetesEffectif::EffectifDeCoursALaDate(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  TDateTime ADate) {
  // A working copy: the group loop removes from it what the later loops must not count again.
  TypeEnsemblesRessources ressources = FRelations.RessourcesDeCoursParGenre(ACours, ADomaine);
  TypeEnsembleCardinal eleves, classesCouvertes;
  uint32_t totalSaisi = 0;
  int64_t effectif = 0;
  for (uint32_t groupe : ressources[Groupe].Items()) {
    const int32_t nombre = EffectifDeRessource(Groupe, groupe, ADomaine, ADate, totalSaisi, eleves);
    if (nombre < 0) return -1;
    effectif += nombre;
    for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(groupe)) {
      // Holds whether the group was counted by entry or by pupils. If group 5 contains class 12
      // and both are on the course, class 12 is gone before the class loop.
      ressources[composante.Genre].Remove(composante.Numero);
      // Covers the parts of that class too. A part taken in through a group does not cover its
      // class, whose other parts still count.
      if (composante.Genre == TypeGenreRessource::Classe) classesCouvertes.Add(composante.Numero);
    }
  }
  for (uint32_t classe : ressources[TypeGenreRessource::Classe].Items()) {
    const int32_t nombre = EffectifDeRessource(TypeGenreRessource::Classe, classe, ADomaine, ADate,
                                               totalSaisi, eleves);
    if (nombre < 0) return -1;
    effectif += nombre;
    // Marks the class so that its parts, on the course beside it, are skipped below.
    classesCouvertes.Add(classe);
  }
  for (uint32_t partie : ressources[PartieDivision].Items()) {
    if (classesCouvertes.Contains(FParties.NumeroClasse(partie))) continue;
    const int32_t nombre =
        EffectifDeRessource(PartieDivision, partie, ADomaine, ADate, totalSaisi, eleves);
    if (nombre < 0) return -1;
    effectif += nombre;
  }
  return static_cast<int32_t>(effectif);
}

}  // namespace calvane
