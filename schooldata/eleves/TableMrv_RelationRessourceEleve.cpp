/*
 * Answers who belongs to which resource, and when, from rows that each hold a genre, a resource, a
 * pupil and a period. The list methods take rows from an index by their leading fields, then
 * FiltrerSurPeriode keeps those touching the period asked for. The set methods instead walk an
 * index sorted by end date, starting at the first row that ends late enough. ElevesDeRessource and
 * RessourceAvecEleves share one such walk, ParcourirElevesDeRessource, and differ only in when
 * they stop it.
 */
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationRessourceEleve::TXiRelationRessourceEleve(TXiClasse& AClasses,
                                                     TXiPartieDeClasse& AParties,
                                                     TXiGroupe& AGroupes, TXiEleve& AEleves)
    : FClasses(AClasses), FParties(AParties), FGroupes(AGroupes), FEleves(AEleves) {
  // DateFin closes the key, so a pupil may hold several periods in one resource provided they end
  // on different days.
  FIndexRessourceEleveFin =
      CreerIndex(true, {"GenreRessource", "NumeroRessource", "NumeroEleve", "DateFin"});
  FIndexEleveRessourceFin =
      CreerIndex(false, {"NumeroEleve", "GenreRessource", "NumeroRessource", "DateFin"});
  FIndexGenreEleve = CreerIndex(false, {"GenreRessource", "NumeroEleve"});
  // DateFin comes before the pupil so that a walk over one resource can start at a given end date.
  FIndexRessourceFinEleve =
      CreerIndex(false, {"GenreRessource", "NumeroRessource", "DateFin", "NumeroEleve"});
  // The same idea for one pupil and genre: end date before resource, as RessourcesDEleve needs.
  FIndexEleveGenreFin =
      CreerIndex(false, {"NumeroEleve", "GenreRessource", "DateFin", "NumeroRessource"});
}

void TXiRelationRessourceEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  // NumeroRessource has no fixed target: the genre stored in the same row tells which table it
  // points to.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

void TXiRelationRessourceEleve::InitialiserNouvelArticle(
    TypeRelationRessourceEleve& AArticle) const {
  // Drops whatever the row held. The defaults give the class genre and a period from 0 to
  // DateInfinie, so a new relation covers all dates until they are set.
  AArticle = TypeRelationRessourceEleve{};
}

std::vector<uint32_t> TXiRelationRessourceEleve::FiltrerSurPeriode(
    const std::vector<uint32_t>& ARelations, TDateTime AD1, TDateTime AD2) {
  std::vector<uint32_t> resultat;
  // Keeps the order received. A relation from 10 to 20 is kept for 20 to 30, since it touches day
  // 20, and dropped for 21 to 30.
  for (uint32_t relation : ARelations)
    if (Donnees(relation).CouvrePeriode(AD1, AD2)) resultat.push_back(relation);
  return resultat;
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDeRessource(uint32_t ANumeroRessource,
                                                                      TypeGenreRessource AGenre) {
  TypeRelationRessourceEleve cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  // Genre and resource are compared; the rows come by end date, then pupil, whatever their period.
  return FIndexRessourceFinEleve->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDeRessourceSurPeriode(
    TypeGenreRessource AGenre, uint32_t ANumeroRessource, TDateTime AD1, TDateTime AD2) {
  // Genre and number change places between the two methods; this one takes the genre first.
  return FiltrerSurPeriode(RelationsDeRessource(ANumeroRessource, AGenre), AD1, AD2);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDEleveDeGenre(uint32_t ANumeroEleve,
                                                                        TypeGenreRessource AGenre,
                                                                        TDateTime AD1,
                                                                        TDateTime AD2) {
  TypeRelationRessourceEleve cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.GenreRessource = AGenre;
  return FiltrerSurPeriode(FIndexEleveGenreFin->NumerosPourCle(cle, 2), AD1, AD2);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDEleveEtRessource(
    uint32_t ANumeroEleve, TypeGenreRessource AGenre, uint32_t ANumeroRessource, TDateTime AD1,
    TDateTime AD2) {
  TypeRelationRessourceEleve cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  // Three fields are fixed, so what remains is sorted by end date: the pupil's successive periods
  // in this resource.
  return FiltrerSurPeriode(FIndexRessourceEleveFin->NumerosPourCle(cle, 3), AD1, AD2);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDeGenre(TypeGenreRessource AGenre,
                                                                  TDateTime AD1, TDateTime AD2) {
  TypeRelationRessourceEleve cle{};
  cle.GenreRessource = AGenre;
  // Only the genre is fixed, so rows come by resource, then end date, then pupil.
  return FiltrerSurPeriode(FIndexRessourceFinEleve->NumerosPourCle(cle, 1), AD1, AD2);
}

TypeEnsembleCardinal TXiRelationRessourceEleve::RessourcesDEleve(TypeGenreRessource AGenre,
                                                                 uint32_t ANumeroEleve,
                                                                 TDateTime AD1, TDateTime AD2) {
  // Relations ending before D1 are skipped by the index without being read.
  TypeRelationRessourceEleve cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.GenreRessource = AGenre;
  // The end date is the third index field: together with the count of 3 it places the start of the
  // walk. With periods ending on 5, 12 and 30 and AD1 at 10, the first row read is the one ending
  // on 12.
  cle.DateFin = AD1;
  TypeEnsembleCardinal ressources;
  bool trouve = false;
  // The result of trouve is ignored: a row ending exactly on AD1 is not required, only the place
  // where it would stand.
  int32_t rang = FIndexEleveGenreFin->RangPourCle(cle, 3, trouve);
  for (uint32_t numero = FIndexEleveGenreFin->NumeroParRang(rang); numero != 0;
       numero = FIndexEleveGenreFin->NumeroParRang(++rang)) {
    const TypeRelationRessourceEleve& relation = Donnees(numero);
    // Pupil and genre lead the index, so the first row that differs ends the matching ones. Rank
    // past the last row gives 0 and ends the loop as well.
    if (relation.NumeroEleve != ANumeroEleve || relation.GenreRessource != AGenre) break;
    // The start date is not in the index, so a row that starts too late is skipped without
    // stopping: a later one may have started earlier.
    if (relation.DateDebut <= AD2) ressources.Add(relation.NumeroRessource);
  }
  return ressources;
}

// A pupil with two periods touching the dates is handed over twice. The walk goes by rank, so
// AArreter must not add or remove relations.
bool TXiRelationRessourceEleve::ParcourirElevesDeRessource(
    uint32_t ANumeroRessource, TypeGenreRessource AGenre, TDateTime AD1, TDateTime AD2,
    const std::function<bool(uint32_t AEleve)>& AArreter) {
  TypeRelationRessourceEleve cle{};
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  cle.DateFin = AD1;
  bool trouve = false;
  int32_t rang = FIndexRessourceFinEleve->RangPourCle(cle, 3, trouve);
  for (uint32_t numero = FIndexRessourceFinEleve->NumeroParRang(rang); numero != 0;
       numero = FIndexRessourceFinEleve->NumeroParRang(++rang)) {
    const TypeRelationRessourceEleve& relation = Donnees(numero);
    if (relation.NumeroRessource != ANumeroRessource || relation.GenreRessource != AGenre) break;
    // The date test comes first, so AArreter never sees a pupil whose period starts after AD2.
    if (relation.DateDebut <= AD2 && AArreter(relation.NumeroEleve)) return true;
  }
  return false;
}

TypeEnsembleCardinal TXiRelationRessourceEleve::ElevesDeRessource(uint32_t ANumeroRessource,
                                                                  TypeGenreRessource AGenre,
                                                                  TDateTime AD1, TDateTime AD2) {
  TypeEnsembleCardinal eleves;
  ParcourirElevesDeRessource(ANumeroRessource, AGenre, AD1, AD2, [&](uint32_t AEleve) {
    eleves.Add(AEleve);
    // Answering false keeps the walk going to the last pupil.
    return false;
  });
  return eleves;
}

bool TXiRelationRessourceEleve::RessourceAvecEleves(uint32_t ANumeroRessource,
                                                    TypeGenreRessource AGenre, TDateTime AD1,
                                                    TDateTime AD2) {
  // The first pupil handed over ends the walk with true; if there is none, the walk itself returns
  // false.
  return ParcourirElevesDeRessource(ANumeroRessource, AGenre, AD1, AD2,
                                    [](uint32_t) { return true; });
}

void TXiRelationRessourceEleve::RelationsInversees(TypeGenreRessource AGenre,
                                                   std::vector<uint32_t>& AListe) {
  TypeRelationRessourceEleve cle{};
  cle.GenreRessource = AGenre;
  // Matches are added after what AListe already holds, so calls for several genres can share one
  // list. A start of 20 with an end of 10 is reported; a one-day period, with equal dates, is not.
  for (uint32_t relation : FIndexRessourceEleveFin->NumerosPourCle(cle, 1))
    if (Donnees(relation).DateDebut > Donnees(relation).DateFin) AListe.push_back(relation);
}

std::unique_ptr<TXiRelationRessourceEleve> TXiRelationRessourceEleve::CreerDansBase(
    TBaseXi& ABase) {
  // The order is that of the constructor: classes, parts, groups, pupils. The new table keeps
  // references to all four, which must outlive it.
  return CreerPossede<TXiRelationRessourceEleve>(
      TableDeBase<TXiClasse>(ABase), TableDeBase<TXiPartieDeClasse>(ABase),
      TableDeBase<TXiGroupe>(ABase), TableDeBase<TXiEleve>(ABase));
}

}  // namespace calvane
