#include "storage/tables/cahierdetexte/RuzTableMrv_RelationCahierDeTexteElement.h"

#include <array>

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSElementCDTInexistantCahier{
    "RuzTableMrv_RelationCahierDeTexteElement_SElementInexistant", 97700, "ElementCDT inexistant"};

// A lesson content or a homework; any later kind designates no table.
constexpr int64_t kDernierGenreElementCahier = tGECDT_TravailAFaire;

}  // namespace

void TRuzRelationCahierDeTexteElement::RuzVersArticle(
    const TypeRuzRelationCahierDeTexteElement& ARuz, TypeRelationCahierDeTexteElement& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCahierDeTexte = IdentVersNumero(base.TableDeClasse<TXiCahierDeTexte>(),
                                                 ARuz.IdentCahierDeTexte, true, AErreur);
  AArticle.GenreElementCDT = ARuz.GenreElementCDT;
  AArticle.NumeroElementCDT = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreElementCDT>(), ARuz.GenreElementCDT, kDernierGenreElementCahier,
      ARuz.IdentElementCDT, ChaineRessource(kSElementCDTInexistantCahier), AErreur);
  AArticle.Ordre = ARuz.Ordre;
  AArticle.NumeroRelationDossierProgressionElement =
      IdentVersNumero(base.TableDeClasse<TXiRelationDossierProgressionElement>(),
                      ARuz.IdentRelationDossierProgressionElement, false, AErreur);
}

void TRuzRelationCahierDeTexteElement::ArticleVersRuz(
    const TypeRelationCahierDeTexteElement& AArticle, TypeRuzRelationCahierDeTexteElement& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCahierDeTexte = NumeroVersIdent(base.TableDeClasse<TXiCahierDeTexte>(),
                                            AArticle.NumeroCahierDeTexte, true, AErreur);
  ARuz.GenreElementCDT = AArticle.GenreElementCDT;
  ARuz.IdentElementCDT = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreElementCDT>(), AArticle.GenreElementCDT, kDernierGenreElementCahier,
      AArticle.NumeroElementCDT, ChaineRessource(kSElementCDTInexistantCahier), AErreur);
  ARuz.Ordre = AArticle.Ordre;
  ARuz.IdentRelationDossierProgressionElement =
      NumeroVersIdent(base.TableDeClasse<TXiRelationDossierProgressionElement>(),
                      AArticle.NumeroRelationDossierProgressionElement, false, AErreur);
}

void EnregistrerRuzTableMrv_RelationCahierDeTexteElement() {
  const std::array<TChaineRessource, 1> chaines{kSElementCDTInexistantCahier};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
