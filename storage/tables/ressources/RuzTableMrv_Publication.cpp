/*
 * Converts publication rows between stored and working form. Each row carries two references,
 * handled differently: the calendar is looked up in one fixed table, the resource in a table
 * chosen by its kind. Reading turns idents into numbers and writing turns numbers back into
 * idents, with both lookups reporting into the same AErreur.
 */
#include "storage/tables/ressources/RuzTableMrv_Publication.h"

#include <span>

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"

namespace calvane {

namespace {

// Shared by both directions, so a bad resource reads the same on loading and on saving.
constexpr TChaineRessource kSRessourceInexistantePublication{
    "RuzTableMrv_Publication_SRessourceInexistante", 93004, "Ressource inexistante"};

// Finds the calendar table by its class in the base behind the stored one, so this code keeps no
// pointer to it between rows.
TXiClientServeur_* CalendriersPublication(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiCalendrier::ClasseStatique());
}

}  // namespace

// Subjects and partitions have no table among the resource kinds: their
// publications are mapped like the others and find none.
void TRuzPublication::RuzVersArticle(const TypeRuzPublication& ARuz, TypePublication& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreRessourceEx = ARuz.GenreRessourceEx;
  AArticle.GenrePublication = ARuz.GenrePublication;
  AArticle.DatesPublication = ARuz.DatesPublication;
  // The calendar passes false where other tables' direct references pass true; both directions
  // must keep the same value.
  AArticle.NumeroCalendrier =
      IdentVersNumero(CalendriersPublication(RuzBaseMrv()), ARuz.IdentCalendrier, false, AErreur);
  AArticle.NumeroRessource = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreRessourceEx>(), ARuz.GenreRessourceEx, PartitionEx, ARuz.IdentRessource,
      ChaineRessource(kSRessourceInexistantePublication), AErreur);
}

void TRuzPublication::ArticleVersRuz(const TypePublication& AArticle, TypeRuzPublication& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreRessourceEx = AArticle.GenreRessourceEx;
  ARuz.GenrePublication = AArticle.GenrePublication;
  ARuz.DatesPublication = AArticle.DatesPublication;
  // The calendar and resource lookups are independent: a failure in the first does not skip the
  // second.
  ARuz.IdentCalendrier = NumeroVersIdent(CalendriersPublication(RuzBaseMrv()),
                                         AArticle.NumeroCalendrier, false, AErreur);
  ARuz.IdentRessource = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreRessourceEx>(), AArticle.GenreRessourceEx, PartitionEx,
      AArticle.NumeroRessource, ChaineRessource(kSRessourceInexistantePublication), AErreur);
}

void EnregistrerRuzTableMrv_Publication() {
  // A span of length 1 over the single text, which lives in static storage.
  DeclarerChainesRessources(std::span(&kSRessourceInexistantePublication, 1));
}

}  // namespace calvane
