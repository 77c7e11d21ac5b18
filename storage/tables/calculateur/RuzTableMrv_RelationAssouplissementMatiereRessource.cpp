/*
 * Converts the relations that link a subject to a resource between stored and in-memory form, and
 * sets up the table with its reference row. The resource is looked up according to its kind, the
 * subject always in the subject table. When the stored table is instantiated, a handler of initial
 * articles is declared with the base; run later, it finds or creates the empty relation and
 * records its number in the table.
 */
#include "storage/tables/calculateur/RuzTableMrv_RelationAssouplissementMatiereRessource.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource KSRessourceInexistanteAssouplissement{
    "RuzTableMrv_RelationAssouplissementMatiereRessource_SRessourceInexistante", 95503,
    "Ressource inexistante"};

}  // namespace

void TRuzRelationAssouplissementMatiereRessource::RuzVersArticle(
    const TypeRuzRelationAssouplissementMatiereRessource& ARuz,
    TypeRelationAssouplissementMatiereRessource& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Diagnostic = ARuz.Diagnostic;
  AArticle.GenreRessource = ARuz.GenreRessource;
  // The subject first: it is read whatever the kind of resource.
  AArticle.NumeroMatiere =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  // The kind selects the table in which the Ident is looked up, so the kind and the reference must
  // come from the same row. The text passed here names the missing resource in an error.
  AArticle.NumeroRessource = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreRessource>(), static_cast<int64_t>(ARuz.GenreRessource), Salle,
      ARuz.IdentRessource, ChaineRessource(KSRessourceInexistanteAssouplissement), AErreur);
}

void TRuzRelationAssouplissementMatiereRessource::ArticleVersRuz(
    const TypeRelationAssouplissementMatiereRessource& AArticle,
    TypeRuzRelationAssouplissementMatiereRessource& ARuz, uint8_t, uint32_t,
    TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Diagnostic = AArticle.Diagnostic;
  ARuz.GenreRessource = AArticle.GenreRessource;
  ARuz.IdentMatiere = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiMatiere>(),
                                      AArticle.NumeroMatiere, true, AErreur);
  // Inverse of the lookup made when reading; it must use the same kind, or the stored Ident would
  // point into another table.
  ARuz.IdentRessource = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreRessource>(), static_cast<uint8_t>(AArticle.GenreRessource), Salle,
      AArticle.NumeroRessource, ChaineRessource(KSRessourceInexistanteAssouplissement), AErreur);
}

// Makes sure the table knows its empty relation. If RelationVide gives 5, nothing is created and 5
// is recorded. If it gives 0 and creation is allowed, a new row numbered 7 is logged as
// "CreerSurModele 7" and 7 is recorded. If creation is forbidden, 0 is recorded.
void TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::
    InitialiserArticlesReference(bool AInterdireCreation) {
  uint32_t numero = FTable.RelationVide(OCRAMR_Vide);
  if (numero == 0 && !AInterdireCreation) {
    try {
      TypeRelationAssouplissementMatiereRessource modele = FTable.NouvelArticle();
      modele.OrigineCreation = OCRAMR_Vide;
      modele.Diagnostic = DiagAucun;
      modele.GenreRessource = TypeGenreRessource::Classe;
      // Either table pointer may be null, and 0 then stands for its empty row. The numbers are
      // read at this moment, so the empty class and empty subject must already be known when this
      // runs.
      modele.NumeroRessource = FClasses ? FClasses->NumeroClasseVide : 0;
      modele.NumeroMatiere = FMatieres ? FMatieres->MatiereVide() : 0;
      numero = FTable.Creer(modele);
      if (numero != 0) FJournal.push_back("CreerSurModele " + std::to_string(numero));
    } catch (const std::exception&) {
      // A standard exception is not passed on to the caller; the reference falls back to 0 and
      // control continues to the line that records it.
      numero = 0;
    }
  }
  FTable.SetRelationVide(numero);
}

// The unnamed first parameter is never read; its type alone selects this overload for the table.
TRuzXi* InstancierTableStockee(const TXiRelationAssouplissementMatiereRessource*,
                               TRuzBaseMrv& ARuzBase, const TypeVersion& APremiereVersion,
                               const std::string& ANom) {
  using X = TXiRelationAssouplissementMatiereRessource;
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzRelationAssouplissementMatiereRessource, X>(APremiereVersion, ANom);
  TBaseXi& base = ARuzBase.BaseXi();
  // The cast gives null when the base lacks this table, and then no handler is declared, though
  // the stored table is still returned. This table is dereferenced for the handler and so must
  // exist, while the class and subject tables are passed as pointers that may be null.
  if (auto* relations = dynamic_cast<X*>(base.GetTableFromType(X::ClasseStatique())))
    base.DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource>(
            *relations,
            dynamic_cast<TXiClasse*>(base.GetTableFromType(TXiClasse::ClasseStatique())),
            dynamic_cast<TXiMatiere*>(base.GetTableFromType(TXiMatiere::ClasseStatique()))));
  return table;
}

void EnregistrerRuzTableMrv_RelationAssouplissementMatiereRessource() {
  // The array's size is part of its type, so a second text needs the 1 changed as well.
  const std::array<TChaineRessource, 1> chaines{KSRessourceInexistanteAssouplissement};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
