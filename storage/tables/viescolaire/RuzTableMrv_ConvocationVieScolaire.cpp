#include "storage/tables/viescolaire/RuzTableMrv_ConvocationVieScolaire.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRessourceInexistanteConvocationVS{
    "RuzTableMrv_ConvocationVieScolaire_SRessourceInexistante", 78002, "Ressource inexistante"};
constexpr TChaineRessource kSGenreConvocationVSInexistant{
    "RuzTableMrv_ConvocationVieScolaire_SGenreInexistant", 78003,
    "La convocation à la Vie Scolaire est d'un genre inexistant"};

// School-life convocations appeared in version 22 for every product.
const TypeVersion kPremiereVersionConvocationVS{22, 0, 0, 0};

// The table of an event kind; none for a behaviour, which has no table.
TXiClientServeur_* TableGenreConvocationVS(const TRuzBaseMrv& ABase, uint8_t AGenre) {
  switch (AGenre) {
    case CVS_Retard:
      return ABase.TableDeClasse<TXiRetard>();
    case CVS_Absence:
      return ABase.TableDeClasse<TXiAbsenceEleve>();
    case CVS_Observation:
      return ABase.TableDeClasse<TXiObservationIndividuEleve>();
    case CVS_Punition:
      return ABase.TableDeClasse<TXiPunition>();
    default:
      return nullptr;
  }
}

}  // namespace

void TRuzConvocationVieScolaire::RuzVersArticle(const TypeRuzConvocationVieScolaire& ARuz,
                                                TypeConvocationVieScolaire& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroObjetDossier = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiObjetDossier>(),
                                                ARuz.IdentObjetDossier, false, AErreur);
  AArticle.GenreIndividu = ARuz.GenreIndividu;
  if (ARuz.GenreIndividu > GIA_PersonnelHistorique) {
    AArticle.NumeroIndividu = 0;
    AjouterErreurGenreConversion(true, GetXi(),
                                 ChaineRessource(kSRessourceInexistanteConvocationVS), AErreur);
  } else {
    AArticle.NumeroIndividu = IdentVersNumero(TableIndividuAuteur(RuzBaseMrv(), ARuz.GenreIndividu),
                                              ARuz.IdentIndividu, false, AErreur);
  }
  AArticle.DTConvocation = ARuz.DTConvocation;
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.EstReglee = ARuz.EstReglee;
}

void TRuzConvocationVieScolaire::ArticleVersRuz(const TypeConvocationVieScolaire& AArticle,
                                                TypeRuzConvocationVieScolaire& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentObjetDossier = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiObjetDossier>(),
                                           AArticle.NumeroObjetDossier, false, AErreur);
  ARuz.GenreIndividu = AArticle.GenreIndividu;
  if (AArticle.GenreIndividu > GIA_PersonnelHistorique) {
    ARuz.IdentIndividu = 0;
    AjouterErreurGenreConversion(false, GetXi(),
                                 ChaineRessource(kSRessourceInexistanteConvocationVS), AErreur);
  } else {
    ARuz.IdentIndividu = NumeroVersIdent(TableIndividuAuteur(RuzBaseMrv(), AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, false, AErreur);
  }
  ARuz.DTConvocation = AArticle.DTConvocation;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.EstReglee = AArticle.EstReglee;
}

void TRuzConvocationVieScolaireEvenement::RuzVersArticle(
    const TypeRuzConvocationVieScolaireEvenement& ARuz,
    TypeConvocationVieScolaireEvenement& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroConvocationVS =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiConvocationVieScolaire>(),
                      ARuz.IdentConvocationVS, true, AErreur);
  AArticle.GenreConvocationVS = ARuz.GenreConvocationVS;
  if (ARuz.GenreConvocationVS > CVS_Comportement) {
    AArticle.NumeroGenreVS = 0;
    AjouterErreurGenreConversion(true, GetXi(), ChaineRessource(kSGenreConvocationVSInexistant),
                                 AErreur);
    return;
  }
  AArticle.NumeroGenreVS =
      IdentVersNumero(TableGenreConvocationVS(RuzBaseMrv(), ARuz.GenreConvocationVS),
                      ARuz.IdentGenreVS, true, AErreur);
}

void TRuzConvocationVieScolaireEvenement::ArticleVersRuz(
    const TypeConvocationVieScolaireEvenement& AArticle,
    TypeRuzConvocationVieScolaireEvenement& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentConvocationVS = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiConvocationVieScolaire>(),
                                            AArticle.NumeroConvocationVS, true, AErreur);
  ARuz.GenreConvocationVS = AArticle.GenreConvocationVS;
  if (AArticle.GenreConvocationVS > CVS_Comportement) {
    ARuz.IdentGenreVS = 0;
    AjouterErreurGenreConversion(false, GetXi(), ChaineRessource(kSGenreConvocationVSInexistant),
                                 AErreur);
    return;
  }
  ARuz.IdentGenreVS =
      NumeroVersIdent(TableGenreConvocationVS(RuzBaseMrv(), AArticle.GenreConvocationVS),
                      AArticle.NumeroGenreVS, true, AErreur);
}

void EnregistrerRuzTableMrv_ConvocationVieScolaire() {
  static constexpr TChaineRessource chaines[] = {kSRessourceInexistanteConvocationVS,
                                                 kSGenreConvocationVSInexistant};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
