/*
 * Writes and reads a row record by walking its runtime type description. One recursive function
 * serves both directions, so fields are visited in the same order and what was written can be read
 * back. EcrireArticle and LireArticle differ only in the mode they pass. The week set's comparer
 * and serialiser also stand here, and the walk reaches the latter through the type's attributes.
 */
#include "schooldata/tables/ArticleMrv.h"

#include <cstring>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/tables/ChampsMrv.h"

namespace calvane {

namespace {

// Null when the type has no attributes or declares no serialiser; Parcourir then goes by the kind
// of type.
TSerialiseur_ SerialiseurPropre(const TInfoType& AType) {
  return AType.Attributs && AType.Attributs->DeclSerialiseur ? AType.Attributs->DeclSerialiseur()
                                                             : nullptr;
}

void Parcourir(IFormatter& AFormateur, void* AArticle, const TInfoType& AType,
               TypeModeSerialisation AMode) {
  auto* octets = static_cast<char*>(AArticle);
  // Tested first, so a type with its own serialiser is handed over whole, even when it is a
  // record.
  if (TSerialiseur_ serialiseur = SerialiseurPropre(AType)) {
    // A negative result stops the whole walk; on reading, the fields already filled stay filled.
    if (serialiseur(AMode, AArticle, AFormateur) < 0) throw EReadError("Erreur de lecture du flux");
  } else if (AType.Genre == TypeGenre::tkRecord) {
    for (int32_t i = 0; i < AType.NbChamps; ++i) {
      const TChampType& champ = AType.Champs[i];
      // Skipping such a field would leave it out of the stream unnoticed, so the walk stops and
      // names it.
      if (!champ.Type) throw Exception("Champ sans description : " + std::string(champ.Nom));
      Parcourir(AFormateur, octets + champ.Offset, *champ.Type, AMode);
    }
  } else if (AType.Genre == TypeGenre::tkArray) {
    // The step between elements is the array's size over their count: 12 elements in 96 bytes give
    // 8, so element 3 starts at byte 24. An empty array avoids the division and its loop does not
    // run.
    const int32_t taille = AType.NbElements > 0 ? AType.Taille / AType.NbElements : 0;
    for (int32_t i = 0; i < AType.NbElements; ++i)
      Parcourir(AFormateur, octets + i * taille, *AType.Element, AMode);
  } else if (&AType == &InfoType<bool>()) {
    // The type is recognised by the address of its description, ahead of the general calls below.
    if (AMode == TypeModeSerialisation::mSerialise)
      AFormateur.EcrireBoolean(*static_cast<const bool*>(AArticle));
    else
      AFormateur.LireBoolean(*static_cast<bool*>(AArticle));
  } else if (AMode == TypeModeSerialisation::mSerialise) {
    AFormateur.EcrireDonnee(AArticle, AType);
  } else {
    AFormateur.LireDonnee(AArticle, AType);
  }
}

}  // namespace

int32_t TComparerDomaine::Comparer(const void* AGauche, const void* ADroite) {
  return ComparerDomaines(*static_cast<const TypeDomaine*>(AGauche),
                          *static_cast<const TypeDomaine*>(ADroite));
}

int32_t TSerialiseurDomaine::Serialiser(TypeModeSerialisation AMode, void* AContenu,
                                        IFormatterTypesSimples& AFormateur) {
  auto& domaine = *static_cast<TypeDomaine*>(AContenu);
  int64_t mot = 0;
  if (AMode == TypeModeSerialisation::mSerialise) {
    // Copies the bytes rather than reading the set through a pointer to another type; TypeDomaine
    // must therefore hold at least eight bytes.
    std::memcpy(&mot, &domaine, sizeof mot);
    return AFormateur.EcrireInt64(mot);
  }
  // The word starts at 0, so a read that leaves it untouched yields the set of word 0, and the
  // returned value tells the walk of a failure.
  const int32_t lus = AFormateur.LireInt64(mot);
  // Only weeks 1 to 52 are members, whatever the bytes held.
  domaine = TypeDomaine::DepuisMot(static_cast<uint64_t>(mot));
  return lus;
}

void EcrireArticle(IFormatter& AFormateur, const void* AArticle, const TInfoType& AType) {
  // The cast lets one walk serve both directions. In this mode the walk itself stores nothing in
  // the article, and a type's own serialiser must keep to that too.
  Parcourir(AFormateur, const_cast<void*>(AArticle), AType, TypeModeSerialisation::mSerialise);
}

void LireArticle(IFormatter& AFormateur, void* AArticle, const TInfoType& AType) {
  Parcourir(AFormateur, AArticle, AType, TypeModeSerialisation::mDeserialise);
}

}  // namespace calvane
