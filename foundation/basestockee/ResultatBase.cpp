#include "foundation/basestockee/ResultatBase.h"

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSArticleInexistantResultat{"ResultatBase_SArticleInexistant", 61751,
                                                       "Article Inexistant"};
constexpr TChaineRessource kSCreationImpossibleResultat{"ResultatBase_SCreationImpossible", 61752,
                                                        "Cet article existe déjà"};
constexpr TChaineRessource kSModificationImpossibleResultat{"ResultatBase_SModificationImpossible",
                                                            61753, "Modification impossible"};
constexpr TChaineRessource kSSuppressionImpossible{"ResultatBase_SSuppressionImpossible", 61754,
                                                   "Suppression impossible"};
constexpr TChaineRessource kSArticleParDefaut{
    "ResultatBase_SArticleParDefaut", 61755,
    "Le traitement n'est pas autorisé sur un article par défaut"};
constexpr TChaineRessource kSAnnulationAvecErreur{
    "ResultatBase_SAnnulationTraitementAvecErreur", 61757,
    "Erreur sur traitement comptabilisée dans les Echecs"};
constexpr TChaineRessource kSAnnulationSansErreur{
    "ResultatBase_SAnnulationTraitementSansErreur", 61758,
    "Erreur sur traitement comptabilisée dans les Succes"};
constexpr TChaineRessource kSSuppressionElementImpossible{
    "ResultatBase_SSuppressionElementImpossible", 61759,
    "Erreur(s) lors de la suppression d'un article"};

constexpr TChaineRessource kSLoginDejaUtilise{"ResultatBase_SLoginDejaUtilise", 61760,
                                              "Cet identifiant est déjà utilisé !"};

}  // namespace

std::string TResultatBaseArticleInexistant::GetMessage() {
  return ChaineRessource(kSArticleInexistantResultat);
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
  return MessageAvecIndex(ChaineRessource(kSCreationImpossibleResultat));
}

std::string TResultatBaseModificationImpossible::GetMessage() {
  return MessageAvecIndex(ChaineRessource(kSModificationImpossibleResultat));
}

std::string TResultatBaseSuppressionImpossible::GetMessage() {
  return ChaineRessource(kSSuppressionImpossible);
}

std::string TResultatBaseModificationElementImpossible::GetMessage() {
  return ChaineRessource(kSModificationImpossibleResultat);
}

std::string TResultatBaseSuppressionElementImpossible::GetMessage() {
  return ChaineRessource(kSSuppressionElementImpossible);
}

std::string TResultatBaseArticleParDefaut::GetMessage() {
  return ChaineRessource(kSArticleParDefaut);
}

std::string TResultatBaseAnnulationTraitementAvecErreur::GetMessage() {
  return ChaineRessource(kSAnnulationAvecErreur);
}

std::string TResultatBaseAnnulationTraitementSansErreur::GetMessage() {
  return ChaineRessource(kSAnnulationSansErreur);
}

std::string TResultatBaseLoginDejaUtilise::GetMessage() {
  return ChaineRessource(kSLoginDejaUtilise);
}

void EnregistrerResultatBase() {
  static constexpr TChaineRessource chaines[] = {kSArticleInexistantResultat,
                                                 kSCreationImpossibleResultat,
                                                 kSModificationImpossibleResultat,
                                                 kSSuppressionImpossible,
                                                 kSArticleParDefaut,
                                                 kSAnnulationAvecErreur,
                                                 kSAnnulationSansErreur,
                                                 kSSuppressionElementImpossible,
                                                 kSLoginDejaUtilise};
  DeclarerChainesRessources(chaines);
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseArticleInexistant>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseCreationImpossible>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseModificationImpossible>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseSuppressionImpossible>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseArticleParDefaut>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseAnnulationTraitementAvecErreur>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseAnnulationTraitementSansErreur>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseModificationElementImpossible>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseSuppressionElementImpossible>();
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseLoginDejaUtilise>();
}

}  // namespace calvane
