/*
 * Converts the results of past years between their stored form and their article. Subject,
 * establishment and level references go to fixed tables found by class name. Pupil, teacher and
 * class references go to a table found from the kind stored beside them, so kind and reference
 * must always travel together.
 */
#include "storage/tables/historiques/RuzTableMrv_Historique.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// The lookup key pairs the enum type with its value, so a pupil kind and a teacher kind that share
// the same integer stay distinct.
template <class E>
TXiClientServeur_* TRuzHistorique::TableDuGenreHistorique(E AGenre) const {
  return BaseXiMrv().AssocParGenre().Table(&InfoType<E>(), static_cast<int64_t>(AGenre));
}

void TRuzHistorique::RuzVersArticle(const TypeRuzHistorique& ARuz, TypeHistorique& AArticle,
                                    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  // The tables are named by string, so a misspelt class name is not caught by the compiler.
  const auto numero = [&](const char* AClasse, uint32_t AIdent) {
    return IdentVersNumero(base.TableParNomClasse(AClasse), AIdent, false, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  // The parent is in this same table and keeps its ident in memory too. It is not turned into a
  // number, so code that follows it must search by ident.
  AArticle.IdentHistoriquePere = ARuz.IdentHistoriquePere;
  AArticle.EstPere = ARuz.EstPere;
  AArticle.Annee = ARuz.Annee;
  // Each kind first, so that its reference is looked up in the table it names.
  AArticle.GenreEleveHistorique = ARuz.GenreEleveHistorique;
  // The kind is read back from the article, not from the stored row. Moving this above the
  // assignment of the kind would search the table of the article's earlier kind.
  AArticle.NumeroEleve = IdentVersNumero(TableDuGenreHistorique(AArticle.GenreEleveHistorique),
                                         ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMatiere = numero("TXiMatiere", ARuz.IdentMatiere);
  AArticle.NumeroMetaMatiere = numero("TXiMetaMatiere", ARuz.IdentMetaMatiere);
  AArticle.GenreProfesseurHistorique = ARuz.GenreProfesseurHistorique;
  // The teacher and the class pass false where the pupil passes true; ArticleVersRuz uses the same
  // flags, and the two methods should be kept alike.
  AArticle.NumeroProfesseur =
      IdentVersNumero(TableDuGenreHistorique(AArticle.GenreProfesseurHistorique),
                      ARuz.IdentProfesseur, false, AErreur);
  AArticle.NumeroEtablissement = numero("TXiEtablissement", ARuz.IdentEtablissement);
  AArticle.GenreClasseHistorique = ARuz.GenreClasseHistorique;
  AArticle.NumeroClasse = IdentVersNumero(TableDuGenreHistorique(AArticle.GenreClasseHistorique),
                                          ARuz.IdentClasse, false, AErreur);
  AArticle.NumeroNiveau = numero("TXiNiveau", ARuz.IdentNiveau);
  AArticle.Occurrence = ARuz.Occurrence;
  AArticle.MoyenneEleve = ARuz.MoyenneEleve;
  AArticle.MoyenneClasse = ARuz.MoyenneClasse;
}

void TRuzHistorique::ArticleVersRuz(const TypeHistorique& AArticle, TypeRuzHistorique& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto ident = [&](const char* AClasse, uint32_t ANumero) {
    return NumeroVersIdent(base.TableParNomClasse(AClasse), ANumero, false, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentHistoriquePere = AArticle.IdentHistoriquePere;
  ARuz.EstPere = AArticle.EstPere;
  ARuz.Annee = AArticle.Annee;
  ARuz.GenreEleveHistorique = AArticle.GenreEleveHistorique;
  // The kinds come from the article, which is complete on entry, so here the order of the lines
  // does not affect the lookups.
  ARuz.IdentEleve = NumeroVersIdent(TableDuGenreHistorique(AArticle.GenreEleveHistorique),
                                    AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMatiere = ident("TXiMatiere", AArticle.NumeroMatiere);
  ARuz.IdentMetaMatiere = ident("TXiMetaMatiere", AArticle.NumeroMetaMatiere);
  ARuz.GenreProfesseurHistorique = AArticle.GenreProfesseurHistorique;
  ARuz.IdentProfesseur = NumeroVersIdent(TableDuGenreHistorique(AArticle.GenreProfesseurHistorique),
                                         AArticle.NumeroProfesseur, false, AErreur);
  ARuz.IdentEtablissement = ident("TXiEtablissement", AArticle.NumeroEtablissement);
  ARuz.GenreClasseHistorique = AArticle.GenreClasseHistorique;
  // The class is converted with its own kind, independently of the pupil's: one row can point to a
  // current pupil and an archived class.
  ARuz.IdentClasse = NumeroVersIdent(TableDuGenreHistorique(AArticle.GenreClasseHistorique),
                                     AArticle.NumeroClasse, false, AErreur);
  ARuz.IdentNiveau = ident("TXiNiveau", AArticle.NumeroNiveau);
  ARuz.Occurrence = AArticle.Occurrence;
  ARuz.MoyenneEleve = AArticle.MoyenneEleve;
  ARuz.MoyenneClasse = AArticle.MoyenneClasse;
}

}  // namespace calvane
