#include "storage/tables/viescolaire/RuzTableMrv_ObservationIndividuEleve.h"

#include <span>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSIndividuInexistantObservationEleve{
    "RuzTableMrv_ObservationIndividuEleve_SIndividuInexistant", 90001, "Individu inexistant"};

bool AuteurObservationEleveDansUneTable(TypeGenreIndividuAuteur AGenre) {
  return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

}  // namespace

void TRuzObservationIndividuEleve::RuzVersArticle(const TypeRuzObservationIndividuEleve& ARuz,
                                                  TypeObservationIndividuEleve& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroObservation =
      IdentVersNumero(base.TableDeClasse<TXiObservation>(), ARuz.IdentObservation, true, AErreur);
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  if (AuteurObservationEleveDansUneTable(ARuz.GenreIndividu)) {
    AArticle.NumeroIndividu = IdentVersNumero(TableIndividuAuteur(base, ARuz.GenreIndividu),
                                              ARuz.IdentIndividu, true, AErreur);
  } else {
    AArticle.NumeroIndividu = 0;
    if (ARuz.GenreIndividu != GIA_Administratif)
      AjouterErreurGenreConversion(true, GetXi(),
                                   ChaineRessource(kSIndividuInexistantObservationEleve), AErreur);
  }
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.DTObservation = ARuz.DTObservation;
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.PublicationWeb = ARuz.PublicationWeb;
  AArticle.DTVisuWeb = ARuz.DTVisuWeb;
  AArticle.NumeroPunition =
      IdentVersNumero(base.TableDeClasse<TXiPunition>(), ARuz.IdentPunition, false, AErreur);
}

void TRuzObservationIndividuEleve::ArticleVersRuz(const TypeObservationIndividuEleve& AArticle,
                                                  TypeRuzObservationIndividuEleve& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentObservation = NumeroVersIdent(base.TableDeClasse<TXiObservation>(),
                                          AArticle.NumeroObservation, true, AErreur);
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  if (AuteurObservationEleveDansUneTable(AArticle.GenreIndividu)) {
    ARuz.IdentIndividu = NumeroVersIdent(TableIndividuAuteur(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, false, AErreur);
  } else {
    ARuz.IdentIndividu = 0;
    if (AArticle.GenreIndividu != GIA_Administratif)
      AjouterErreurGenreConversion(false, GetXi(),
                                   ChaineRessource(kSIndividuInexistantObservationEleve), AErreur);
  }
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.DTObservation = AArticle.DTObservation;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.PublicationWeb = AArticle.PublicationWeb;
  ARuz.DTVisuWeb = AArticle.DTVisuWeb;
  ARuz.IdentPunition =
      NumeroVersIdent(base.TableDeClasse<TXiPunition>(), AArticle.NumeroPunition, false, AErreur);
}

void EnregistrerRuzTableMrv_ObservationIndividuEleve() {
  DeclarerChainesRessources(std::span(&kSIndividuInexistantObservationEleve, 1));
}

}  // namespace calvane
