/*
 * Finds course labels by reason or by built-in origin, and reads their texts. Two indexes support
 * this: a unique one on the reason and a filtered one holding only the built-in origins. The
 * readers by origin first turn it into a row number, then use the readers by number, which accept
 * a missing row and return a default.
 */
#include "schooldata/cours/TableMrv_EtiquetteCours.h"

#include "foundation/texte/Chaine.h"

namespace calvane {

namespace {

// Without the surrounding spaces and control characters.
std::string_view RognerRaisonEtiquette(std::string_view ATexte) {
  // The cast matters where char is signed: bytes from 0x80 up, as in accented letters, would be
  // negative and be trimmed as blanks.
  const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!ATexte.empty() && blanc(ATexte.front())) ATexte.remove_prefix(1);
  while (!ATexte.empty() && blanc(ATexte.back())) ATexte.remove_suffix(1);
  return ATexte;
}

}  // namespace

TXiEtiquetteCours::TXiEtiquetteCours() {
  FIndexRaison = CreerIndex(true, {"Raison"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiEtiquetteCours::PredicatIndexOrigine);
}

int32_t TXiEtiquetteCours::PredicatIndexOrigine(const TypeEtiquetteCours& AEtiquette) const {
  // User labels all share one origin and would clash in a unique index, so they are left out of
  // it.
  return OriginesEtiquettesCoursFiltrees().Contient(AEtiquette.OrigineCreation) ? modeUnique
                                                                                : modeNonIndexe;
}

uint32_t TXiEtiquetteCours::GetNumeroStd(TypeOrigineCreationEtiquetteCours AOrigine) {
  // The user origin has no single row and is not indexed, so it gives 0 without a search.
  if (AOrigine < kPremiereOrigineStd || AOrigine > kDerniereOrigineStd) return 0;
  TypeEtiquetteCours cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

uint32_t TXiEtiquetteCours::EtiquetteDeRaison(const std::string& ARaison) {
  TypeEtiquetteCours cle;
  cle.Raison = ARaison;
  return FIndexRaison->ChercherNumero(cle, 1);
}

uint32_t TXiEtiquetteCours::EtiquetteDeRaisonTolerante(const std::string& ARaison, bool ATolerant) {
  if (!ATolerant) return EtiquetteDeRaison(ARaison);
  TypeEtiquetteCours cle;
  cle.Raison = ChaineSelonEncodage(ARaison, TypeEncodage::ASCII);
  bool trouve = false;
  // The rank is used whether or not the key was found exactly; the comparison below decides if the
  // row there is a match.
  const int32_t rang = FIndexRaison->RangPourCle(cle, 1, trouve);
  const uint32_t numero = FIndexRaison->NumeroParRang(rang);
  if (numero == 0) return 0;
  // The comparison returns 0 when the texts are equal.
  return ChainesEgalesSansCasseNiAccents(RognerRaisonEtiquette(Donnees(numero).Raison),
                                         RognerRaisonEtiquette(ARaison)) == 0
             ? numero
             : 0;
}

std::string TXiEtiquetteCours::RaisonDEtiquette(uint32_t AEtiquette) const {
  return ArticleExiste(AEtiquette) ? Donnees(AEtiquette).Raison : std::string();
}

std::string TXiEtiquetteCours::LibelleDEtiquette(uint32_t AEtiquette,
                                                 TypeGenreRessource AGenre) const {
  // The kind is used as an array index, so anything above Salle is refused before the read.
  if (!ArticleExiste(AEtiquette) || static_cast<uint8_t>(AGenre) > Salle) return {};
  return Donnees(AEtiquette).Libelles[AGenre];
}

std::string TXiEtiquetteCours::RaisonStd(TypeOrigineCreationEtiquetteCours AOrigine) {
  return RaisonDEtiquette(GetNumeroStd(AOrigine));
}

std::string TXiEtiquetteCours::LibelleStd(TypeOrigineCreationEtiquetteCours AOrigine,
                                          TypeGenreRessource AGenre) {
  return LibelleDEtiquette(GetNumeroStd(AOrigine), AGenre);
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineDEtiquette(uint32_t AEtiquette) const {
  // A missing row gives the same answer as a user label; callers that must tell them apart have to
  // check existence themselves.
  return ArticleExiste(AEtiquette) ? Donnees(AEtiquette).OrigineCreation : OCEC_Utilisateur;
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineDeMotif(uint8_t AGenreMotif) {
  const uint8_t genre = AGenreMotif & 0x7F;
  // Kinds 1 to 4 equal the ordinals of the first four built-in origins, so the cast depends on the
  // enum order. For example 0x82 becomes 2, OCEC_Pre_AbsProfMotifPerso, while 0 or 5 falls back to
  // OCEC_Pre_ATraiter.
  if (genre >= 1 && genre <= 4) return static_cast<TypeOrigineCreationEtiquetteCours>(genre);
  return OCEC_Pre_ATraiter;
}

}  // namespace calvane
