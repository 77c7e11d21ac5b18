/*
 * Defines messages as compile-time constants, each a text key, a number and the French text, for
 * code that raises errors to pass to ChaineRessource. A constant added here also has to join the
 * table inside EnregistrerChainesXi to be declared with the rest.
 */
#pragma once

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

// The table model's messages: resource strings, translated like every other text.
inline constexpr TChaineRessource kSArticleInexistant{"CustomXi_SArticleInexistant", 61201,
                                                      "Article inexistant"};
// Its %s receives the field's name through Formater: for a field called Rang the text says Champ
// "Rang" inexistant. A caller that skips that step shows the marker itself.
inline constexpr TChaineRessource kSErreurCreationIndex{
    "CustomXi_SErreurCreationIndex", 61202,
    "Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non "
    "renseignées ! : "};
inline constexpr TChaineRessource kSErreurReferencement{"XiClientServeur_SErreurReferencement",
                                                        61203, "Erreur de référencement"};
inline constexpr TChaineRessource kSCreationImpossible{"XiClientServeur_SCreationImpossible", 61204,
                                                       "Erreur : création de l'article impossible"};
inline constexpr TChaineRessource kSModificationImpossible{
    "XiClientServeur_SModificationImpossible", 61205,
    "Erreur : modification de l'article impossible"};
inline constexpr TChaineRessource kSSuppressionArticleReference{
    "XiClientServeur_SSuppressionArticleReference", 61206,
    "Tentative de suppression d'un article référencé"};
inline constexpr TChaineRessource kSModificationIdent{
    "XiClientServeur_SModificationIdent", 61207,
    "Tentative de modification d'un champ protégé (ident)"};

// Start-up step of the table model: declares its resource strings.
void EnregistrerChainesXi();

}  // namespace calvane
