/*
 * Converts availability records between the stored form, which points to other records by ident,
 * and the in-memory article, which points to them by number. The session reference goes through
 * one fixed table, while the element reference goes through a table picked by the record's own
 * genre. Both directions test that genre first; an unusable one gives a zero reference and adds an
 * error to AErreur, and the rest of the record is still converted.
 */
#include "storage/tables/rencontres/RuzTableMrv_DisponibiliteRencontre.h"

#include <span>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSElementInexistantRencontre{
    "RuzTableMrv_DisponibiliteRencontre_SElementInexistant", 93005,
    "ElementDuGenreRencontre référencé inexistante"};
// Takes two arguments, the name from GetNom and then the class name, while the write message below
// takes the name only. The lists passed in SignalerElementInexistant must keep matching these
// placeholders.
constexpr TChaineRessource kSParentLectureDisponibiliteRencontre{
    "RuzTableMrv_DisponibiliteRencontre_SParentLecture", 93006,
    "Erreur conversion déserialisation %s (%s)"};
constexpr TChaineRessource kSParentEcritureDisponibiliteRencontre{
    "RuzTableMrv_DisponibiliteRencontre_SParentEcriture", 93007,
    "Erreur conversion sérialisation %s"};
// The registration function declares the strings through this array, so a new string must be added
// here too.
constexpr TChaineRessource kChainesDisponibiliteRencontre[] = {
    kSElementInexistantRencontre, kSParentLectureDisponibiliteRencontre,
    kSParentEcritureDisponibiliteRencontre};

}  // namespace

TXiClientServeur_* TRuzDisponibiliteRencontre::TableDElement(uint8_t AGenre) const {
  // Both converters make this same test before they call, so a wider range of genres means
  // changing the three tests together.
  if (AGenre == GR_Aucun || AGenre > GR_Rencontre) return nullptr;
  return BaseXiMrv().AssocParGenre().Table(&InfoType<TypeGenreRencontre>(), AGenre);
}

void TRuzDisponibiliteRencontre::SignalerElementInexistant(bool ALecture,
                                                           TRef<IErreur>& AErreur) const {
  const TRef<IErreur> echec =
      calvane::Creer<TErreur>(ChaineRessource(kSElementInexistantRencontre));
  // The qualified call takes the name as TCustomRuzDonnee gives it, even if a derived class
  // overrides GetNom.
  const std::string nom = TCustomRuzDonnee::GetNom();
  if (ALecture)
    AjouterErreurFormat(echec, AErreur, ChaineRessource(kSParentLectureDisponibiliteRencontre),
                        {nom, std::string(Classe().Nom)});
  else
    AjouterErreurFormat(echec, AErreur, ChaineRessource(kSParentEcritureDisponibiliteRencontre),
                        {nom});
}

void TRuzDisponibiliteRencontre::RuzVersArticle(const TypeRuzDisponibiliteRencontre& ARuz,
                                                TypeDisponibiliteRencontre& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSessionRencontre = IdentVersNumero(
      RuzBaseMrv().TableDeClasse<TXiSessionRencontre>(), ARuz.IdentSessionRencontre, true, AErreur);
  AArticle.GenreElement = ARuz.GenreElement;
  // The genre is compared as a plain number, so a stored value that matches no enumerator can
  // still be caught.
  const uint8_t genre = static_cast<uint8_t>(ARuz.GenreElement);
  if (genre == GR_Aucun || genre > GR_Rencontre) {
    AArticle.NumeroElement = 0;
    SignalerElementInexistant(true, AErreur);
  } else {
    AArticle.NumeroElement =
        IdentVersNumero(TableDElement(genre), ARuz.IdentElement, true, AErreur);
  }
  AArticle.Indisponibilites = ARuz.Indisponibilites;
}

void TRuzDisponibiliteRencontre::ArticleVersRuz(const TypeDisponibiliteRencontre& AArticle,
                                                TypeRuzDisponibiliteRencontre& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSessionRencontre = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiSessionRencontre>(),
                                               AArticle.NumeroSessionRencontre, true, AErreur);
  ARuz.GenreElement = AArticle.GenreElement;
  const uint8_t genre = static_cast<uint8_t>(AArticle.GenreElement);
  // Same rule as for reading: an article with GR_Aucun and element number 12 is stored with ident
  // 0, keeps its genre, and reports the write message.
  if (genre == GR_Aucun || genre > GR_Rencontre) {
    ARuz.IdentElement = 0;
    SignalerElementInexistant(false, AErreur);
  } else {
    ARuz.IdentElement =
        NumeroVersIdent(TableDElement(genre), AArticle.NumeroElement, true, AErreur);
  }
  ARuz.Indisponibilites = AArticle.Indisponibilites;
}

void EnregistrerRuzTableMrv_DisponibiliteRencontre() {
  DeclarerChainesRessources(std::span(kChainesDisponibiliteRencontre));
}

}  // namespace calvane
