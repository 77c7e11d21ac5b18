/*
 * Answers which components a group has and, the other way round, which groups a component belongs
 * to. Both directions read the same relation rows, through one index sorted by group and one
 * sorted by component, and the wider queries are built on these lookups. A search fills a blank
 * row as its key and passes how many leading index fields count, so the field order in the
 * constructor and those counts have to change together.
 */
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"

#include <algorithm>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationGroupeComposante::TXiRelationGroupeComposante(TXiGroupe& AGroupes,
                                                         TXiPartieDeClasse& AParties)
    : FGroupes(AGroupes), FParties(AParties) {
  // Group, then kind, then number: one field selects a whole group, two select a kind within it,
  // and all three select a single relation.
  FIndexGroupe = CreerIndex(true, {"NumeroGroupe", "GenreComposante", "NumeroComposante"});
  // The same fields turned round, so that kind and number alone find the groups of a component, in
  // group number order.
  FIndexComposante = CreerIndex(false, {"GenreComposante", "NumeroComposante", "NumeroGroupe"});
}

void TXiRelationGroupeComposante::DeclarerReferencements() {
  DeclarerReferencement("NumeroGroupe", &FGroupes, false);
  // The kind decides which table a component number belongs to, so the two columns are declared as
  // one reference.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreComposante",
                                                    "NumeroComposante");
}

void TXiRelationGroupeComposante::DeclarerValeursInterdites() {
  // When NumeroGroupeVide is 0 nothing is declared, and the column keeps no forbidden value from
  // here.
  if (FGroupes.NumeroGroupeVide != 0)
    DeclarerValeurInterdite("NumeroGroupe", FGroupes.NumeroGroupeVide);
}

// Gives one relation number, or 0 when the group lacks the component; EstComposante relies on that
// 0.
uint32_t TXiRelationGroupeComposante::RelationDeComposante(uint32_t AGroupe,
                                                           TypeGenreRessource AGenre,
                                                           uint32_t ANumero) {
  TypeRelationGroupeComposante cle;
  cle.NumeroGroupe = AGroupe;
  cle.GenreComposante = AGenre;
  cle.NumeroComposante = ANumero;
  return FIndexGroupe->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationGroupeComposante::RelationsDeGroupe(uint32_t AGroupe) {
  TypeRelationGroupeComposante cle;
  cle.NumeroGroupe = AGroupe;
  // The key's GenreComposante still holds its default, Professeur, but the count of 1 keeps it out
  // of the search.
  return FIndexGroupe->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationGroupeComposante::RelationsDeComposante(TypeGenreRessource AGenre,
                                                                         uint32_t ANumero) {
  TypeRelationGroupeComposante cle;
  cle.GenreComposante = AGenre;
  cle.NumeroComposante = ANumero;
  return FIndexComposante->NumerosPourCle(cle, 2);
}

TypeVecteurGenreRessourceEtNumero TXiRelationGroupeComposante::ListeComposantes(uint32_t AGroupe) {
  TypeVecteurGenreRessourceEtNumero composantes;
  for (uint32_t relation : RelationsDeGroupe(AGroupe)) {
    const TypeRelationGroupeComposante& ligne = Donnees(relation);
    composantes.push_back({ligne.GenreComposante, ligne.NumeroComposante});
  }
  return composantes;
}

TypeSetGenreRessourceEtNumero TXiRelationGroupeComposante::EnsembleComposantes(uint32_t AGroupe) {
  const TypeVecteurGenreRessourceEtNumero liste = ListeComposantes(AGroupe);
  return {liste.begin(), liste.end()};
}

std::vector<uint32_t> TXiRelationGroupeComposante::ComposantesDeGenre(TypeGenreRessource AGenre,
                                                                      uint32_t AGroupe) {
  TypeRelationGroupeComposante cle;
  cle.NumeroGroupe = AGroupe;
  cle.GenreComposante = AGenre;
  std::vector<uint32_t> numeros;
  // With two fields counted, the group's rows of other kinds are left out.
  for (uint32_t relation : FIndexGroupe->NumerosPourCle(cle, 2))
    numeros.push_back(Donnees(relation).NumeroComposante);
  return numeros;
}

std::vector<uint32_t> TXiRelationGroupeComposante::PartiesDeGroupeDansClasse(uint32_t AGroupe,
                                                                             uint32_t AClasse) {
  std::vector<uint32_t> parties;
  for (uint32_t partie : PartiesDeGroupe(AGroupe))
    if (FParties.NumeroClasse(partie) == AClasse) parties.push_back(partie);
  return parties;
}

// A class can come in twice, as a component itself and through one of its parts. With class 3 and
// parts of classes 3 and 5 as components, the set ends up as 3 and 5.
TypeEnsembleCardinal TXiRelationGroupeComposante::ClassesDeGroupe(uint32_t AGroupe) {
  TypeEnsembleCardinal classes;
  for (uint32_t classe : ClassesComposantesDeGroupe(AGroupe)) classes.Add(classe);
  for (uint32_t partie : PartiesDeGroupe(AGroupe)) classes.Add(FParties.NumeroClasse(partie));
  return classes;
}

std::vector<uint32_t> TXiRelationGroupeComposante::GroupesDeComposante(TypeGenreRessource AGenre,
                                                                       uint32_t ANumero) {
  std::vector<uint32_t> groupes;
  for (uint32_t relation : RelationsDeComposante(AGenre, ANumero))
    groupes.push_back(Donnees(relation).NumeroGroupe);
  return groupes;
}

TypeVecteurGenreRessourceEtNumero TXiRelationGroupeComposante::ListeGroupesDeComposante(
    TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeVecteurGenreRessourceEtNumero groupes;
  for (uint32_t groupe : GroupesDeComposante(AGenre, ANumero)) groupes.push_back({Groupe, groupe});
  return groupes;
}

// Gathers the groups having at least one of the components, then filters them when ATous is set.
// If component 1 is in groups 5 and 6 and component 2 is in group 6 alone, the candidates are 5
// and 6; ATous drops 5 at component 2 and leaves 6. An empty ANumeros yields no candidates, so the
// result is empty with or without ATous.
std::vector<uint32_t> TXiRelationGroupeComposante::GroupesDeComposantes(
    TypeGenreRessource AGenre, const std::vector<uint32_t>& ANumeros, bool ATous) {
  TypeEnsembleCardinal trouves;
  for (uint32_t numero : ANumeros)
    for (uint32_t groupe : GroupesDeComposante(AGenre, numero)) trouves.Add(groupe);
  std::vector<uint32_t> groupes;
  for (uint32_t groupe : trouves.Items()) {
    bool garde = true;
    if (ATous)
      for (uint32_t numero : ANumeros)
        if (!EstComposante(groupe, AGenre, numero)) {
          garde = false;
          break;
        }
    if (garde) groupes.push_back(groupe);
  }
  return groupes;
}

// The group finds itself again through its own components, so a group without components gets an
// empty list, not one holding itself.
std::vector<uint32_t> TXiRelationGroupeComposante::GroupesLies(uint32_t AGroupe) {
  TypeEnsembleCardinal groupes;
  for (const auto& composante : ListeComposantes(AGroupe))
    for (uint32_t groupe : GroupesDeComposante(composante.Genre, composante.Numero))
      groupes.Add(groupe);
  return groupes.Items();
}

bool TXiRelationGroupeComposante::OntComposanteCommune(uint32_t AGroupeA, uint32_t AGroupeB) {
  for (const auto& composante : ListeComposantes(AGroupeA))
    if (EstComposante(AGroupeB, composante.Genre, composante.Numero)) return true;
  return false;
}

// Works on a copy, so AEnsembles is unchanged. With group 10 and classes 3 and 4 as input, where
// group 10 has class 3 as a component, the result holds group 10 and class 4.
TypeEnsemblesRessources TXiRelationGroupeComposante::RetirerComposantesDesGroupes(
    const TypeEnsemblesRessources& AEnsembles) {
  TypeEnsemblesRessources resultat = AEnsembles;
  TypeEnsemblesRessources composantes;
  for (uint32_t groupe : AEnsembles[Groupe].Items())
    AjouterRessources(composantes, ListeComposantes(groupe));
  // A group may itself be recorded as a component of another. Clearing this set before the
  // difference keeps every group of the input in the result.
  composantes[Groupe].Clear();
  DifferenceEnsemblesRessources(resultat, composantes);
  return resultat;
}

// The new table keeps references to these two tables, so both have to outlive it.
std::unique_ptr<TXiRelationGroupeComposante> TXiRelationGroupeComposante::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationGroupeComposante>(TableDeBase<TXiGroupe>(ABase),
                                                   TableDeBase<TXiPartieDeClasse>(ABase));
}

}  // namespace calvane
