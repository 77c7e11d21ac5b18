/*
 * Converts the links between an observation and an individual, whose table depends on the kind of
 * individual. Both directions follow the same three cases: staff and teachers are looked up in
 * their tables, the administration gives 0 silently, and any other kind gives 0 and adds an error.
 * The kind itself is copied in all three.
 */
#include "storage/tables/viescolaire/RuzTableMrv_RelationObservationIndividu.h"

#include <span>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

// One text serves both directions; the first argument of AjouterErreurGenreConversion is true on
// the read and false on the write.
constexpr TChaineRessource kSIndividuInexistantRelationObservation{
    "RuzTableMrv_RelationObservationIndividu_SIndividuInexistant", 96900, "Individu inexistant"};

// Shared by the read and the write so that they agree on which kinds have a table.
// TableIndividuAuteur is called only for kinds accepted here, so a new kind with a table must be
// added to this test as well.
bool IndividuObservationDansUneTable(TypeGenreIndividuAuteur AGenre) {
  return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

}  // namespace

void TRuzRelationObservationIndividu::RuzVersArticle(const TypeRuzRelationObservationIndividu& ARuz,
                                                     TypeRelationObservationIndividu& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroObservation =
      IdentVersNumero(base.TableDeClasse<TXiObservation>(), ARuz.IdentObservation, true, AErreur);
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  if (IndividuObservationDansUneTable(ARuz.GenreIndividu)) {
    AArticle.NumeroIndividu = IdentVersNumero(TableIndividuAuteur(base, ARuz.GenreIndividu),
                                              ARuz.IdentIndividu, true, AErreur);
    // Without this return the number just found would be overwritten with 0 below.
    return;
  }
  // A stored ident is ignored for these kinds: an administration row holding ident 15 loads with
  // individual 0 and no error.
  AArticle.NumeroIndividu = 0;
  if (ARuz.GenreIndividu != GIA_Administratif)
    AjouterErreurGenreConversion(true, GetXi(),
                                 ChaineRessource(kSIndividuInexistantRelationObservation), AErreur);
}

void TRuzRelationObservationIndividu::ArticleVersRuz(
    const TypeRelationObservationIndividu& AArticle, TypeRuzRelationObservationIndividu& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentObservation = NumeroVersIdent(base.TableDeClasse<TXiObservation>(),
                                          AArticle.NumeroObservation, true, AErreur);
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  if (IndividuObservationDansUneTable(AArticle.GenreIndividu)) {
    ARuz.IdentIndividu = NumeroVersIdent(TableIndividuAuteur(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, true, AErreur);
    return;
  }
  // Likewise, a number left in an administration row is not saved; ident 0 is written instead.
  ARuz.IdentIndividu = 0;
  if (AArticle.GenreIndividu != GIA_Administratif)
    AjouterErreurGenreConversion(false, GetXi(),
                                 ChaineRessource(kSIndividuInexistantRelationObservation), AErreur);
}

void EnregistrerRuzTableMrv_RelationObservationIndividu() {
  DeclarerChainesRessources(std::span(&kSIndividuInexistantRelationObservation, 1));
}

}  // namespace calvane
