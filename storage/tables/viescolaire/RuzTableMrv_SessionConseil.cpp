/*
 * Converts council sessions between the stored record and the in-memory article, and picks the
 * record that fits the version of the base. A template reads the fields that both records share,
 * and each RuzVersArticle then sets the limit per teacher, from the record or as 0. Writing is
 * defined here for the current record alone. The grading period is the one reference: it is stored
 * as an identifier and held in memory as a number.
 */
#include "storage/tables/viescolaire/RuzTableMrv_SessionConseil.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

template <class TRuz>
void LireChampsCommunsSessionConseil(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                     TypeSessionConseil& AArticle, TRef<IErreur>& AErreur) {
  // TRuz only has to name its fields alike; both records do, since they take them from the same
  // macro.
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
  AArticle.PlaceRelativeAZav = ARuz.PlaceRelativeAZav;
  AArticle.PlacesParSequence = ARuz.PlacesParSequence;
  AArticle.DureeParJour = ARuz.DureeParJour;
  AArticle.JoursDansSession = ARuz.JoursDansSession;
  AArticle.PlacesDansSession = ARuz.PlacesDansSession;
  AArticle.DureeParDefaut = ARuz.DureeParDefaut;
  // The one step that can add to AErreur; the other fields are plain copies. The flag is true here
  // and in ArticleVersRuz.
  AArticle.NumeroPeriodeNotation =
      ATable.IdentVersNumero(ATable.RuzBaseMrv().TableDeClasse<TXiPeriodeNotation>(),
                             ARuz.IdentPeriodeNotation, true, AErreur);
  AArticle.NbMaxConseils = ARuz.NbMaxConseils;
  AArticle.ProfsObligatoiresSurAjoutConseil = ARuz.ProfsObligatoiresSurAjoutConseil;
}

}  // namespace

void TRuzSessionConseil::RuzVersArticle(const TypeRuzSessionConseil& ARuz,
                                        TypeSessionConseil& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  LireChampsCommunsSessionConseil(*this, ARuz, AArticle, AErreur);
  AArticle.NbMaxConseilParProfesseur = ARuz.NbMaxConseilParProfesseur;
}

// Repeats the field list of the template in the other direction, so a new shared field must be
// added in both places.
void TRuzSessionConseil::ArticleVersRuz(const TypeSessionConseil& AArticle,
                                        TypeRuzSessionConseil& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
  ARuz.PlaceRelativeAZav = AArticle.PlaceRelativeAZav;
  ARuz.PlacesParSequence = AArticle.PlacesParSequence;
  ARuz.DureeParJour = AArticle.DureeParJour;
  ARuz.JoursDansSession = AArticle.JoursDansSession;
  ARuz.PlacesDansSession = AArticle.PlacesDansSession;
  ARuz.DureeParDefaut = AArticle.DureeParDefaut;
  ARuz.IdentPeriodeNotation = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiPeriodeNotation>(),
                                              AArticle.NumeroPeriodeNotation, true, AErreur);
  ARuz.NbMaxConseils = AArticle.NbMaxConseils;
  ARuz.ProfsObligatoiresSurAjoutConseil = AArticle.ProfsObligatoiresSurAjoutConseil;
  ARuz.NbMaxConseilParProfesseur = AArticle.NbMaxConseilParProfesseur;
}

// Reads the record of bases before 23.
void TRuzSessionConseilAvant_23::RuzVersArticle(const TypeRuzSessionConseilAvant_23& ARuz,
                                                TypeSessionConseil& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  LireChampsCommunsSessionConseil(*this, ARuz, AArticle, AErreur);
  // Set explicitly, so that a value already in the article cannot pass for one that was loaded.
  AArticle.NbMaxConseilParProfesseur = 0;
}

TRuzXi* InstancierTableStockee(const TXiSessionConseil*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23, 0, 0, 0}))
    return ARuzBase.AjouterTable<TRuzSessionConseilAvant_23, TXiSessionConseil>(APremiereVersion,
                                                                                ANom);
  return ARuzBase.AjouterTable<TRuzSessionConseil, TXiSessionConseil>(APremiereVersion, ANom);
}

}  // namespace calvane
