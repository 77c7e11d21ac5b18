/*
 * Converts the priority rows of room groups between stored and working form. A row has two
 * references: the group, looked up in the room table, and the resource, looked up by its kind. The
 * kind is a raw byte in the stored row and an enumeration in the working row, so each direction
 * casts it. Errors from both lookups gather in the caller's AErreur.
 */
#include "storage/tables/salles/RuzTableMrv_PrioriteRessourceGroupeDeSalles.h"

#include <span>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRessourceInexistantePrioriteGroupeSalles{
    "RuzTableMrv_PrioriteRessourceGroupeDeSalles_SRessourceInexistante", 93003,
    "Ressource inexistante"};

// Room groups are rows of the room table itself, so this one table serves for the group reference.
TXiClientServeur_* SallesPrioriteGroupe(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiSalle::ClasseStatique());
}

}  // namespace

void TRuzPrioriteRessourceGroupeDeSalles::RuzVersArticle(
    const TypeRuzPrioriteRessourceGroupeDeSalles& ARuz,
    TypePrioriteRessourceGroupeDeSalles& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // The byte is taken over without a range check, so the working row can hold a value that names
  // no kind.
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(ARuz.GenreRessource);
  AArticle.PrioriteRessource = ARuz.PrioriteRessource;
  AArticle.NumeroGroupeDeSalles =
      IdentVersNumero(SallesPrioriteGroupe(RuzBaseMrv()), ARuz.IdentGroupeDeSalles, true, AErreur);
  // The raw stored byte is passed, not the cast value, and the lookup judges it; the other fields
  // are already filled whatever the outcome.
  AArticle.NumeroRessource = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreRessource>(), ARuz.GenreRessource, TypeGenreRessource::Salle,
      ARuz.IdentRessource, ChaineRessource(kSRessourceInexistantePrioriteGroupeSalles), AErreur);
}

void TRuzPrioriteRessourceGroupeDeSalles::ArticleVersRuz(
    const TypePrioriteRessourceGroupeDeSalles& AArticle,
    TypeRuzPrioriteRessourceGroupeDeSalles& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  ARuz.PrioriteRessource = AArticle.PrioriteRessource;
  ARuz.IdentGroupeDeSalles = NumeroVersIdent(SallesPrioriteGroupe(RuzBaseMrv()),
                                             AArticle.NumeroGroupeDeSalles, true, AErreur);
  // Reads the kind from ARuz, so the cast that fills it must stay above this call. The number
  // itself comes from the working row.
  ARuz.IdentRessource = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreRessource>(), ARuz.GenreRessource, TypeGenreRessource::Salle,
      AArticle.NumeroRessource, ChaineRessource(kSRessourceInexistantePrioriteGroupeSalles),
      AErreur);
}

void EnregistrerRuzTableMrv_PrioriteRessourceGroupeDeSalles() {
  // One text, so the span has length 1; it points to static storage and does not dangle.
  DeclarerChainesRessources(std::span(&kSRessourceInexistantePrioriteGroupeSalles, 1));
}

}  // namespace calvane
