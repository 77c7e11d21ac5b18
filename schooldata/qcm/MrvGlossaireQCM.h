#pragma once

// The texts of the quiz module that the quiz model shows: the labels of the
// question kinds, the messages of a question's validation and the notice of a
// resized picture; and the translation lines that give the pupil's quiz
// screens of the web client their texts.

#include <array>
#include <string>
#include <string_view>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

inline constexpr TChaineRessource kRSGenreExerciceInconnu{"MrvGlossaireQCM_RS_GenreExerciceInconnu",
                                                          77400, "Inconnu"};
inline constexpr TChaineRessource kRSGenreExerciceChoixUnique{
    "MrvGlossaireQCM_RS_GenreExerciceChoixUnique", 77401, "Choix unique"};
inline constexpr TChaineRessource kRSGenreExerciceChoixMultiple{
    "MrvGlossaireQCM_RS_GenreExerciceChoixMultiple", 77402, "Choix multiple"};
inline constexpr TChaineRessource kRSGenreExerciceVraiOuFaux{
    "MrvGlossaireQCM_RS_GenreExerciceVraiOuFaux", 77403, "Vrai ou Faux"};
inline constexpr TChaineRessource kRSGenreExerciceValeurNumerique{
    "MrvGlossaireQCM_RS_GenreExerciceValeurNumerique", 77404, "Valeur numérique"};
inline constexpr TChaineRessource kRSGenreExerciceReponseASaisir{
    "MrvGlossaireQCM_RS_GenreExerciceReponseASaisir", 77405, "Réponse à saisir"};
inline constexpr TChaineRessource kRSGenreExerciceAssociation{
    "MrvGlossaireQCM_RS_GenreExerciceAssociation", 77406, "Association"};
inline constexpr TChaineRessource kRSGenreExerciceClozeField{
    "MrvGlossaireQCM_RS_GenreExerciceClozeField", 77407, "Texte à trous - réponse libre"};
inline constexpr TChaineRessource kRSGenreExerciceClozeFixed{
    "MrvGlossaireQCM_RS_GenreExerciceClozeFixed", 77408, "Texte à trous - liste unique"};
inline constexpr TChaineRessource kRSGenreExerciceClozeVariable{
    "MrvGlossaireQCM_RS_GenreExerciceClozeVariable", 77409, "Texte à trous - liste variable"};
inline constexpr TChaineRessource kRSGenreExerciceDescription{
    "MrvGlossaireQCM_RS_GenreExerciceDescription", 77410, "Description"};

inline constexpr TChaineRessource kRSAuMoinsDeuxPropositions{
    "MrvGlossaireQCM_RS_AuMoinsDeuxPropositions", 77411,
    "Vous devez faire au moins deux propositions"};
inline constexpr TChaineRessource kRSReponsesDoublons{"MrvGlossaireQCM_RS_ReponsesDoublons", 77412,
                                                      "Des doublons ont été trouvés"};
inline constexpr TChaineRessource kRSAuMoinsUneBonneReponse{
    "MrvGlossaireQCM_RS_AuMoinsUneBonneReponse", 77413,
    "Vous devez définir au moins une bonne réponse"};
inline constexpr TChaineRessource kRSIlManqueLaBonneReponse{
    "MrvGlossaireQCM_RS_IlManqueLaBonneReponse", 77414, "Vous devez définir la bonne réponse"};
inline constexpr TChaineRessource kRSAuMoinsUneReponse{
    "MrvGlossaireQCM_RS_AuMoinsUneReponse", 77415, "Vous devez saisir au moins une réponse"};
inline constexpr TChaineRessource kRSAuMoinsDeuxAssociations{
    "MrvGlossaireQCM_RS_AuMoinsDeuxAssociations", 77416,
    "Vous devez saisir au moins deux associations"};
inline constexpr TChaineRessource kRSTexteATrousSansTrous{
    "MrvGlossaireQCM_RS_TexteATrousSansTrous", 77417, "Vous devez définir au moins un trou"};
inline constexpr TChaineRessource kRSTrousSansReponses{
    "MrvGlossaireQCM_RS_TrousSansReponses", 77418,
    "Vous devez paramétrer des bonnes réponses pour tous les trous"};
inline constexpr TChaineRessource kRSListeAuMoins2Trous{
    "MrvGlossaireQCM_RS_ListeAuMoins2Trous", 77419,
    "Vous devez définir au moins 2 trous pour constituer la liste"};
inline constexpr TChaineRessource kRSImageRedimensionnee{
    "MrvGlossaireQCM_RS_ImageRedimensionnee", 77420,
    "La taille d'une image ne doit pas dépasser %dx%d. L'image a été redimensionnée en %dx%d"};

// The labels of the question kinds, in kind order.
inline constexpr std::array<TChaineRessource, 11> kRSGenresExercice{
    kRSGenreExerciceInconnu,       kRSGenreExerciceChoixUnique,     kRSGenreExerciceChoixMultiple,
    kRSGenreExerciceVraiOuFaux,    kRSGenreExerciceValeurNumerique, kRSGenreExerciceReponseASaisir,
    kRSGenreExerciceAssociation,   kRSGenreExerciceClozeField,      kRSGenreExerciceClozeFixed,
    kRSGenreExerciceClozeVariable, kRSGenreExerciceDescription};

class TMrvGlossaireQCM {
 public:
  TMrvGlossaireQCM() = delete;

  // Appends the line GTraductions.add("AKey", "AText"); and CR LF. Every line
  // break of the text (CR LF, CR or LF) becomes "<br>" and every double quote
  // is escaped once, even one the text already escapes.
  static void AjouterTraduction(std::string_view AKey, std::string_view AText,
                                std::string& AScript);
  // AScript := the lines of the pupil's quiz screens, in the order the
  // screens read them.
  static void AjouterTraductionEleve(std::string& AScript);
};

// Declares the texts; called once at start.
void EnregistrerMrvGlossaireQCM();

}  // namespace calvane
