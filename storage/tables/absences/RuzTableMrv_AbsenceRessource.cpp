/*
 * Converts resource absences, where the kind stored in the row decides which table the resource's
 * Ident or row number belongs to. Both directions copy the plain fields, resolve the motive, then
 * check the kind before looking up the resource. A kind past the last resource table gives
 * reference 0 and a chained error instead of a lookup. The error texts are resource strings,
 * declared by the registration function at the end.
 */
#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRessourceInexistanteAbsence{
    "RuzTableMrv_AbsenceRessource_SRessourceInexistante", 76500, "Ressource inexistante"};
constexpr TChaineRessource kSParentLectureAbsenceRessource{
    "RuzTableMrv_AbsenceRessource_SParentLecture", 76501,
    "Erreur conversion déserialisation %s (%s)"};
constexpr TChaineRessource kSParentEcritureAbsenceRessource{
    "RuzTableMrv_AbsenceRessource_SParentEcriture", 76502, "Erreur conversion sérialisation %s"};

// The last kind that designates a resource table.
constexpr uint8_t kDernierGenreRessourceAbsence = Salle;

}  // namespace

// The kind can come straight from a stored row, so it is compared as a number before being used as
// a key. Kinds up to Salle go to the base's table-by-kind association.
TXiClientServeur_* TRuzAbsenceRessource::TableDeRessource(TypeGenreRessource AGenre) const {
  if (static_cast<uint8_t>(AGenre) > kDernierGenreRessourceAbsence) return nullptr;
  return BaseXiMrv().AssocParGenre().Table(&InfoType<TypeGenreRessource>(),
                                           static_cast<int64_t>(AGenre));
}

TXiClientServeur_* TRuzAbsenceRessource::Motifs() const {
  return RuzBaseMrv().TableDeClasse<TXiMotifAbsenceRessource>();
}

// Builds two levels of error: the cause, "Ressource inexistante", and a parent that says which
// conversion failed. The reading text has two %s, for the table name and the class name, and the
// writing text has one; the argument lists must match.
void TRuzAbsenceRessource::SignalerRessourceInexistante(bool ALecture,
                                                        TRef<IErreur>& AErreur) const {
  const TRef<IErreur> echec =
      calvane::Creer<TErreur>(ChaineRessource(kSRessourceInexistanteAbsence));
  // The qualified name calls the base class's GetNom directly, bypassing any override.
  const std::string nom = TCustomRuzDonnee::GetNom();
  if (ALecture)
    AjouterErreurFormat(echec, AErreur, ChaineRessource(kSParentLectureAbsenceRessource),
                        {nom, std::string(Classe().Nom)});
  else
    AjouterErreurFormat(echec, AErreur, ChaineRessource(kSParentEcritureAbsenceRessource), {nom});
}

void TRuzAbsenceRessource::RuzVersArticle(const TypeRuzAbsenceRessource& ARuz,
                                          TypeAbsenceRessource& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.PlaceDebut = ARuz.PlaceDebut;
  AArticle.PlaceFin = ARuz.PlaceFin;
  AArticle.MemoAbsence = ARuz.MemoAbsence;
  AArticle.NumeroMotif = IdentVersNumero(Motifs(), ARuz.IdentMotif, true, AErreur);
  // The kind is copied before it is checked, so a row with kind Salle + 1 keeps that kind in the
  // article, with NumeroRessource 0 and an error.
  AArticle.GenreRessource = ARuz.GenreRessource;
  if (static_cast<uint8_t>(ARuz.GenreRessource) > kDernierGenreRessourceAbsence) {
    AArticle.NumeroRessource = 0;
    SignalerRessourceInexistante(true, AErreur);
    // Leaving here avoids a second lookup through the null table that TableDeRessource would
    // return for this kind.
    return;
  }
  AArticle.NumeroRessource =
      IdentVersNumero(TableDeRessource(ARuz.GenreRessource), ARuz.IdentRessource, true, AErreur);
}

void TRuzAbsenceRessource::ArticleVersRuz(const TypeAbsenceRessource& AArticle,
                                          TypeRuzAbsenceRessource& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.PlaceDebut = AArticle.PlaceDebut;
  ARuz.PlaceFin = AArticle.PlaceFin;
  ARuz.MemoAbsence = AArticle.MemoAbsence;
  ARuz.IdentMotif = NumeroVersIdent(Motifs(), AArticle.NumeroMotif, true, AErreur);
  ARuz.GenreRessource = AArticle.GenreRessource;
  // Same limit as on reading: an article with an out-of-range kind is written with that kind and
  // IdentRessource 0, and the error uses the writing text.
  if (static_cast<uint8_t>(AArticle.GenreRessource) > kDernierGenreRessourceAbsence) {
    ARuz.IdentRessource = 0;
    SignalerRessourceInexistante(false, AErreur);
    return;
  }
  ARuz.IdentRessource = NumeroVersIdent(TableDeRessource(AArticle.GenreRessource),
                                        AArticle.NumeroRessource, true, AErreur);
}

// A text added to the constants above must also be listed here to be declared. The array is
// static, so it stays alive after the call.
void EnregistrerRuzTableMrv_AbsenceRessource() {
  static constexpr TChaineRessource chaines[] = {kSRessourceInexistanteAbsence,
                                                 kSParentLectureAbsenceRessource,
                                                 kSParentEcritureAbsenceRessource};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
