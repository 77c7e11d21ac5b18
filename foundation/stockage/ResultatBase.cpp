#include "foundation/stockage/ResultatBase.h"

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSArticleInexistant{"ResultatBase_SArticleInexistant", 61751,
                                               "Article Inexistant"};
constexpr TChaineRessource kSCreationImpossible{"ResultatBase_SCreationImpossible", 61752,
                                                "Cet article existe déjà"};
constexpr TChaineRessource kSModificationImpossible{"ResultatBase_SModificationImpossible", 61753,
                                                    "Modification impossible"};
constexpr TChaineRessource kSSuppressionImpossible{"ResultatBase_SSuppressionImpossible", 61754,
                                                   "Suppression impossible"};
constexpr TChaineRessource kSArticleParDefaut{
    "ResultatBase_SArticleParDefaut", 61755,
    "Le traitement n'est pas autorisé sur un article par défaut"};
constexpr TChaineRessource kChaines[] = {kSArticleInexistant, kSCreationImpossible,
                                         kSModificationImpossible, kSSuppressionImpossible,
                                         kSArticleParDefaut};

}  // namespace

std::string TResultatBaseArticleInexistant::GetMessage() {
  return ChaineRessource(kSArticleInexistant);
}

void TResultatBaseInfosIndex::Serialiser(IFormatter& AFormateur,
                                         const TCustomFormatSerialisation& AFormat) {
  TResultatBaseOperationTable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter& AFormateur,
                                           const TCustomFormatSerialisation& AFormat) {
  TResultatBaseOperationTable::Deserialiser(AFormateur, AFormat);
  AFormateur.LireString(FInfosIndex);
}

std::string TResultatBaseInfosIndex::MessageAvecIndex(const std::string& AMessage) {
  if (FInfosIndex.empty() || !OptionsLibrairies().debug) return AMessage;
  return AMessage + Formater(": %s (%s)", {FInfosIndex, FNomTable.empty() ? "???" : FNomTable});
}

std::string TResultatBaseCreationImpossible::GetMessage() {
  return MessageAvecIndex(ChaineRessource(kSCreationImpossible));
}

std::string TResultatBaseModificationImpossible::GetMessage() {
  return MessageAvecIndex(ChaineRessource(kSModificationImpossible));
}

std::string TResultatBaseSuppressionImpossible::GetMessage() {
  return ChaineRessource(kSSuppressionImpossible);
}

std::string TResultatBaseArticleParDefaut::GetMessage() {
  return ChaineRessource(kSArticleParDefaut);
}

void EnregistrerResultatBase() {
  DeclarerChainesRessources(kChaines);
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseArticleInexistant>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseCreationImpossible>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseModificationImpossible>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseSuppressionImpossible>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseArticleParDefaut>();
}

}  // namespace calvane
