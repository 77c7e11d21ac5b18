/*
 * Converts availabilities between their stored and in-memory forms, where the owner may live in
 * one of several tables. The kind of owner selects the table, then the owner's stored Ident is
 * exchanged for its number in that table, or the reverse when writing. A kind beyond the last
 * known one gives an owner of 0 and an error chained into AErreur, and the rest of the row is
 * still converted.
 */
#include "storage/tables/cours/RuzTableMrv_Disponibilite.h"

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSArticleDispoInexistant{
    "RuzTableMrv_Disponibilite_SArticleDispoInexistant", 86020,
    "ArticleDispo référencé inexistant"};
constexpr TChaineRessource kSParentLectureDisponibilite{
    "RuzTableMrv_Disponibilite_SParentLecture", 86021, "Erreur conversion déserialisation %s (%s)"};
constexpr TChaineRessource kSParentEcritureDisponibilite{
    "RuzTableMrv_Disponibilite_SParentEcriture", 86022, "Erreur conversion sérialisation %s"};

}  // namespace

TXiClientServeur_* TRuzDisponibilite::TableDArticle(TypeGenreArticleDispo AGenre) const {
  // The kind can come straight from a stored record and so lie outside the enumerators. The cast
  // to an unsigned byte lets one comparison suffice, as a negative value would become a large one;
  // GA_Cours itself is accepted.
  if (static_cast<uint8_t>(AGenre) > GA_Cours) return nullptr;
  // The table is found by the enumeration's type information together with the value, so kinds of
  // another enumeration with equal numbers do not collide.
  return BaseXiMrv().AssocParGenre().Table(&InfoType<TypeGenreArticleDispo>(),
                                           static_cast<int64_t>(AGenre));
}

void TRuzDisponibilite::SignalerArticleInexistant(bool ALecture, TRef<IErreur>& AErreur) const {
  const TRef<IErreur> echec = calvane::Creer<TErreur>(ChaineRessource(kSArticleDispoInexistant));
  // The qualified call is bound to this class's version of GetNom, even if a derived class
  // overrides it.
  const std::string nom = TCustomRuzDonnee::GetNom();
  // The number of arguments has to follow the texts: the reading message has two %s, the writing
  // message one.
  if (ALecture)
    AjouterErreurFormat(echec, AErreur, ChaineRessource(kSParentLectureDisponibilite),
                        {nom, std::string(Classe().Nom)});
  else
    AjouterErreurFormat(echec, AErreur, ChaineRessource(kSParentEcritureDisponibilite), {nom});
}

void TRuzDisponibilite::RuzVersArticle(const TypeRuzDisponibilite& ARuz,
                                       TypeDisponibilite& AArticle, uint8_t,
                                       TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreArticle = ARuz.GenreArticle;
  AArticle.PlaceDebut = ARuz.PlaceDebut;
  AArticle.PlaceFin = ARuz.PlaceFin;
  AArticle.GenreDisponibilite = ARuz.GenreDisponibilite;
  AArticle.DomaineDisponibilite = ARuz.DomaineDisponibilite;
  // Tested before the look-up because TableDArticle would give null for such a kind. The other
  // fields are already copied, so the row keeps its places and weeks and loses only its owner.
  if (static_cast<uint8_t>(ARuz.GenreArticle) > GA_Cours) {
    AArticle.NumeroArticle = 0;
    SignalerArticleInexistant(true, AErreur);
    return;
  }
  // The owner's table has to be filled before availabilities are read, otherwise the Ident cannot
  // be matched to a number.
  AArticle.NumeroArticle =
      IdentVersNumero(TableDArticle(ARuz.GenreArticle), ARuz.IdentArticle, true, AErreur);
}

void TRuzDisponibilite::ArticleVersRuz(const TypeDisponibilite& AArticle,
                                       TypeRuzDisponibilite& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreArticle = AArticle.GenreArticle;
  ARuz.PlaceDebut = AArticle.PlaceDebut;
  ARuz.PlaceFin = AArticle.PlaceFin;
  ARuz.GenreDisponibilite = AArticle.GenreDisponibilite;
  ARuz.DomaineDisponibilite = AArticle.DomaineDisponibilite;
  // Same rule as on reading: the unknown kind is written unchanged with owner 0, so reading that
  // record back reports the error again.
  if (static_cast<uint8_t>(AArticle.GenreArticle) > GA_Cours) {
    ARuz.IdentArticle = 0;
    SignalerArticleInexistant(false, AErreur);
    return;
  }
  ARuz.IdentArticle =
      NumeroVersIdent(TableDArticle(AArticle.GenreArticle), AArticle.NumeroArticle, true, AErreur);
}

void EnregistrerRuzTableMrv_Disponibilite() {
  // Static, so the array still exists after the function returns. A new text of this file has to
  // be added to it to be declared.
  static constexpr TChaineRessource chaines[] = {
      kSArticleDispoInexistant, kSParentLectureDisponibilite, kSParentEcritureDisponibilite};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
