/*
 * Gives the coded outcome of an external-file operation its text, its form on the link and its
 * passage through exceptions. LeverResultat wraps a code and a detail in an EResultat, and
 * ResultatFichierExterneDe takes them out again at the catching end.
 * EnregistrerResultatFichierExterne declares the texts and the class that the other functions rely
 * on.
 */
#include "schooldata/fichiers/ResultatFichierExterne.h"

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {
namespace {

// The code is the index into this table, so the entries must stay in the order of the
// enumeration's values; a text inserted in the middle would shift the message of the codes after
// it.
constexpr TChaineRessource KTextesCompteRenduFichierExterne[] = {
    {"ResultatFichierExterne_SOK", 77960, "Succès"},
    {"ResultatFichierExterne_SErreurIndetermine", 77961, "Erreur indéterminée"},
    {"ResultatFichierExterne_SFichierInexistant", 77962,
     "Le fichier externe n'existe pas dans la base"},
    {"ResultatFichierExterne_SFichierVerrouille", 77963,
     "Le fichier externe est utilisé par un autre processus"},
    {"ResultatFichierExterne_SFichierDesynchroniseBase", 77964,
     "Le fichier physique est desynchronisé des informations de la base"},
    {"ResultatFichierExterne_SErreurCopieFlux", 77965, "Erreur de copie de flux"},
    {"ResultatFichierExterne_SArticleInexistant", 77966, "L'article n'existe pas dans la base"},
    {"ResultatFichierExterne_SErreurCreationRepertoire", 77967,
     "Erreur lors de la création des répertoires"},
    {"ResultatFichierExterne_SErreurRenommageFichierPhysique", 77968,
     "Erreur lors du renommage du fichier physique"},
    {"ResultatFichierExterne_SErreurSuppressionFichierPhysique", 77969,
     "Erreur lors de la suppression du fichier physique"},
};

}  // namespace

std::string TResultatFichierExterne::MessageDuCode(uint8_t ACode) {
  constexpr size_t nombre = std::size(KTextesCompteRenduFichierExterne);
  // With ten entries, code 9 reads the last one, and 10 or more falls back instead of reading past
  // the end.
  return ChaineRessource(
      KTextesCompteRenduFichierExterne[ACode < nombre ? ACode : CRFEX_ErreurIndetermine]);
}

std::string TResultatFichierExterne::GetMessage() {
  const std::string message = MessageDuCode(FCode);
  // A missing file with the detail "a.pdf" reads "Le fichier externe n'existe pas dans la base
  // (a.pdf)".
  return FDetail.empty() ? message : Formater("%s (%s)", {message, FDetail});
}

void TResultatFichierExterne::Serialiser(IFormatter& AFormateur,
                                         const TCustomFormatSerialisation& AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireByte(FCode);
  AFormateur.EcrireString(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter& AFormateur,
                                           const TCustomFormatSerialisation& AFormat) {
  // Reads in the order Serialiser writes: base result, code byte, detail. Both methods must change
  // together.
  TResultat::Deserialiser(AFormateur, AFormat);
  uint8_t code = 0;
  AFormateur.LireByte(code);
  FCode = static_cast<TypeCompteRenduActionFichierExterne>(code);
  AFormateur.LireString(FDetail);
}

void TResultatFichierExterne::LeverResultat(TypeCompteRenduActionFichierExterne ACode,
                                            const std::string& ADetail) {
  throw EResultat(TRef<IResultat>(Creer<TResultatFichierExterne>(ACode, ADetail)));
}

TRef<TResultatFichierExterne> ResultatFichierExterneDe(const EResultat& AException) {
  TRef<IResultat> resultat = const_cast<EResultat&>(AException).GetResultat();
  // The cast gives null for another class of result, which callers test before using it.
  return TRef<TResultatFichierExterne>(dynamic_cast<TResultatFichierExterne*>(resultat.get()));
}

void EnregistrerResultatFichierExterne() {
  DeclarerChainesRessources(KTextesCompteRenduFichierExterne);
  TObjetSerialisable::DeclarerMetaInfo<TResultatFichierExterne>();
}

}  // namespace calvane
