/*
 * Answers questions about groups by crossing them with classes, levels, marking kinds and
 * partitions. Two families run side by side: one follows the group's declared composition, the
 * other the classes its pupils belong to between two dates. Both end in the same helpers,
 * NiveauxDeClasses and GenresDeClasses, so they treat missing classes alike. Number lists that may
 * hold repeats are sorted and reduced before use, and some callers rely on that order.
 */
#include "schooldata/groupes/Requetes_Groupe.h"

#include <algorithm>
#include <bit>

namespace calvane {

namespace {

std::vector<uint32_t> Trie(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  // unique drops only neighbouring repeats, hence the sort before it.
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

}  // namespace

TRequetesGroupe::TRequetesGroupe(TParametresAnnee& AAnnee, TXiClasse& AClasses, TXiGroupe& AGroupes,
                                 TXiNiveau& ANiveaux, TXiPartieDeClasse& AParties,
                                 TXiRelationGroupeComposante& AComposantes,
                                 TXiRelationPersonnelRessource& APersonnels,
                                 TRequetesEleve& AEleves)
    : FAnnee(AAnnee),
      FClasses(AClasses),
      FGroupes(AGroupes),
      FNiveaux(ANiveaux),
      FParties(AParties),
      FComposantes(AComposantes),
      FPersonnels(APersonnels),
      FEleves(AEleves) {}

TypeGenreNotation TRequetesGroupe::GenreNotationResultant(TypeEnsembleGenresNotation AGenres) {
  // Needed before the bit search: with no bit set, countr_zero gives the width of the type, which
  // is no kind.
  if (AGenres == 0) return Aucun;
  if (AGenres & (1u << Multiple)) return Multiple;
  if (std::popcount(AGenres) > 1) return Multiple;
  // Exactly one bit is left here, and its position is the kind: 0b0100 gives kind 2, while 0b0110
  // has already answered Multiple.
  return static_cast<TypeGenreNotation>(std::countr_zero(AGenres));
}

std::vector<uint32_t> TRequetesGroupe::ClassesDeGroupe(uint32_t AGroupe) {
  return FComposantes.ClassesDeGroupe(AGroupe).Items();
}

// A group belongs to the class when it holds the class itself or one of its parts. A group that
// holds two parts may come up twice, so the result is reduced; EstGroupeDeClasse depends on its
// order.
std::vector<uint32_t> TRequetesGroupe::GroupesDeClasse(uint32_t AClasse) {
  std::vector<uint32_t> groupes =
      FComposantes.GroupesDeComposante(TypeGenreRessource::Classe, AClasse);
  const std::vector<uint32_t> parties = FParties.NumerosPartiesDeClasse(AClasse);
  for (uint32_t groupe : FComposantes.GroupesDeComposantes(PartieDivision, parties, false))
    groupes.push_back(groupe);
  return Trie(std::move(groupes));
}

bool TRequetesGroupe::EstGroupeDeClasse(uint32_t AGroupe, uint32_t AClasse) {
  // 0 means no row, so it belongs to nothing.
  if (AGroupe == 0 || AClasse == 0) return false;
  const std::vector<uint32_t> groupes = GroupesDeClasse(AClasse);
  // Valid because GroupesDeClasse returns a sorted list.
  return std::binary_search(groupes.begin(), groupes.end(), AGroupe);
}

std::vector<uint32_t> TRequetesGroupe::ClassesDesElevesDeGroupe(uint32_t AGroupe, TDateTime AD1,
                                                                TDateTime AD2) {
  return FEleves
      .RessourcesDesElevesDeRessource(TypeGenreRessource::Classe, Groupe, AGroupe, AD1, AD2)
      .Items();
}

// The same question over the whole school year, from its first date to its last.
std::vector<uint32_t> TRequetesGroupe::ClassesDesElevesDeGroupeSurAnnee(uint32_t AGroupe) {
  return ClassesDesElevesDeGroupe(AGroupe, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
}

std::vector<uint32_t> TRequetesGroupe::GroupesDesElevesDeClasse(uint32_t AClasse, TDateTime AD1,
                                                                TDateTime AD2) {
  return FEleves
      .RessourcesDesElevesDeRessource(Groupe, TypeGenreRessource::Classe, AClasse, AD1, AD2)
      .Items();
}

// Classes without a row are skipped, but a class whose level is 0 puts a 0 in the list, which
// callers must allow for.
std::vector<uint32_t> TRequetesGroupe::NiveauxDeClasses(const std::vector<uint32_t>& AClasses) {
  std::vector<uint32_t> niveaux;
  for (uint32_t classe : AClasses)
    if (FClasses.ArticleExiste(classe)) niveaux.push_back(FClasses.Donnees(classe).NumeroNiveau);
  return Trie(std::move(niveaux));
}

// Sets bit n for marking kind n, the form GenreNotationResultant takes; no class found gives 0,
// which it turns into Aucun.
TypeEnsembleGenresNotation TRequetesGroupe::GenresDeClasses(const std::vector<uint32_t>& AClasses) {
  TypeEnsembleGenresNotation genres = 0;
  for (uint32_t classe : AClasses)
    if (FClasses.ArticleExiste(classe))
      genres |=
          static_cast<TypeEnsembleGenresNotation>(1u << FClasses.Donnees(classe).GenreNotation);
  return genres;
}

std::vector<uint32_t> TRequetesGroupe::NiveauxDesElevesDeGroupe(uint32_t AGroupe, TDateTime AD1,
                                                                TDateTime AD2) {
  return NiveauxDeClasses(ClassesDesElevesDeGroupe(AGroupe, AD1, AD2));
}

uint32_t TRequetesGroupe::NiveauUniqueDesElevesDeGroupe(uint32_t AGroupe, TDateTime AD1,
                                                        TDateTime AD2) {
  const std::vector<uint32_t> niveaux = NiveauxDesElevesDeGroupe(AGroupe, AD1, AD2);
  // A level of 0 counts as one here: classes on levels 0 and 4 make two levels, so the answer is
  // 0, as it is for no level at all.
  return niveaux.size() == 1 ? niveaux.front() : 0;
}

std::vector<uint32_t> TRequetesGroupe::NiveauxDeGroupe(uint32_t AGroupe) {
  return NiveauxDeClasses(ClassesDeGroupe(AGroupe));
}

// Picks the level with the highest GenreDesigne. The strict comparison over a sorted list gives
// ties to the smallest level number: levels 3 and 8 both of kind 2 give 3. Starting from −1 lets
// kind 0 win, while a negative kind is never chosen.
uint32_t TRequetesGroupe::NiveauPrincipalDeGroupe(uint32_t AGroupe) {
  uint32_t principal = 0;
  int32_t meilleurGenre = -1;
  for (uint32_t niveau : NiveauxDeGroupe(AGroupe)) {
    if (niveau == 0) continue;
    const int32_t genre = FNiveaux.GenreDesigne(niveau);
    if (genre > meilleurGenre) {
      meilleurGenre = genre;
      principal = niveau;
    }
  }
  return principal;
}

TypeEnsembleGenresNotation TRequetesGroupe::GenresNotationDesElevesDeGroupe(uint32_t AGroupe,
                                                                            TDateTime AD1,
                                                                            TDateTime AD2) {
  return GenresDeClasses(ClassesDesElevesDeGroupe(AGroupe, AD1, AD2));
}

TypeEnsembleGenresNotation TRequetesGroupe::GenresNotationDeGroupe(uint32_t AGroupe) {
  return GenresDeClasses(ClassesDeGroupe(AGroupe));
}

bool TRequetesGroupe::EstGroupeDePersonnel(uint32_t APersonnel, uint32_t AGroupe) {
  // One class of the group linked to the staff member is enough.
  for (uint32_t classe : ClassesDeGroupe(AGroupe))
    if (FPersonnels.EstPersonnelDeClasse(APersonnel, classe)) return true;
  return false;
}

bool TRequetesGroupe::EstGroupeGaev(uint32_t AGroupe) {
  // With no class to judge by, the flag on the group's own row decides; a missing group answers
  // false.
  if (ClassesDeGroupe(AGroupe).empty())
    return FGroupes.ArticleExiste(AGroupe) && FGroupes.Donnees(AGroupe).MAJAutoDepuisZAV;
  // Otherwise one part with a partition value makes the whole group GAEV.
  for (uint32_t partie : FComposantes.PartiesDeGroupe(AGroupe))
    if (FParties.ValeurPartition(partie)) return true;
  return false;
}

// Goes from the group to its parts, to their partitions, to every part of these, and back to the
// groups that hold them. Take group 9 with part 1, in a partition of parts 1, 2 and 3: the search
// runs over 1, 2 and 3, or over 2 and 3 with ASansPropresParties. A group that holds part 1 alone
// is then found only without that option.
std::vector<uint32_t> TRequetesGroupe::GroupesDesMemesPartitions(uint32_t AGroupe,
                                                                 bool ASansPropresParties) {
  const std::vector<uint32_t> propres = FComposantes.PartiesDeGroupe(AGroupe);
  std::vector<uint32_t> partitions;
  for (uint32_t partie : propres) partitions.push_back(FParties.NumeroPartition(partie));
  partitions = Trie(std::move(partitions));
  std::vector<uint32_t> parties;
  for (uint32_t partition : partitions) {
    if (partition != 0) {
      for (uint32_t partie : FParties.NumerosPartiesDePartition(partition))
        parties.push_back(partie);
    } else {
      // Partition 0 means no partition, so the parts outside any partition are treated as one set,
      // gathered by a walk over the whole table.
      for (uint32_t partie : FParties.ListeNumeros())
        if (FParties.Donnees(partie).NumeroPartition == 0) parties.push_back(partie);
    }
  }
  parties = Trie(std::move(parties));
  // Removes parts, not groups: a group sharing one of these parts still comes back if it also
  // holds another part of the partitions.
  if (ASansPropresParties)
    std::erase_if(parties, [&](uint32_t APartie) {
      return std::find(propres.begin(), propres.end(), APartie) != propres.end();
    });
  std::vector<uint32_t> groupes =
      Trie(FComposantes.GroupesDeComposantes(PartieDivision, parties, false));
  // The group finds itself through its own parts, or through others left in the list, and is not
  // part of the answer.
  std::erase(groupes, AGroupe);
  return groupes;
}

}  // namespace calvane
