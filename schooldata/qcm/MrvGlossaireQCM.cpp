/*
 * Holds the French texts of the pupil's quiz screens and writes them out as a script, one
 * GTraductions.add call per text. Each text is a resource constant paired with its key in one
 * table. That table drives both public paths: the start-up declaration walks it to declare the
 * texts, and the script builder walks it to look each text up and append its line. The declaration
 * also takes in the kind labels and messages of the header. Table order is output order, which
 * matters for the one key that is repeated.
 */
#include "schooldata/qcm/MrvGlossaireQCM.h"

namespace calvane {

namespace {

// The resource numbers follow on from the header's last one, 77420, and run without a gap to
// 77477. A new text needs a name and a number that neither file uses yet.
inline constexpr TChaineRessource kRSExecutionNotationNonNote{
    "MrvGlossaireQCM_RS_Execution_Notation_Non_Note", 77421, "Exercice "};
// The bold part of the sentence is a resource of its own, so the blank between the two parts
// belongs to the plain one, at its end. A translation that drops it would run the words together.
inline constexpr TChaineRessource kRSExecutionNotationNonNoteGras{
    "MrvGlossaireQCM_RS_Execution_Notation_Non_Note_Gras", 77422, "non noté"};
// This bold text has no plain counterpart of its own in the table, unlike the pairs before and
// after it.
inline constexpr TChaineRessource kRSExecutionNotationRevisionGras{
    "MrvGlossaireQCM_RS_Execution_Notation_Revision_Gras", 77423, "de révision"};
// The %d is not filled in on this side: the script receives it as it stands, so a translation has
// to keep the same slots in the same order.
inline constexpr TChaineRessource kRSExecutionNotationTitreInformatif{
    "MrvGlossaireQCM_RS_Execution_Notation_Titre_Informatif", 77424, "Exercice évalué sur %d "};
inline constexpr TChaineRessource kRSExecutionNotationTitreInformatifGras{
    "MrvGlossaireQCM_RS_Execution_Notation_Titre_Informatif_Gras", 77425,
    "non comptabilisé dans la moyenne"};
inline constexpr TChaineRessource kRSExecutionNotationAssocieDevoir{
    "MrvGlossaireQCM_RS_Execution_Notation_Associe_Devoir", 77426, "Devoir noté sur %d "};
inline constexpr TChaineRessource kRSExecutionNotationAssocieDevoirGras{
    "MrvGlossaireQCM_RS_Execution_Notation_Associe_Devoir_Gras", 77427,
    "comptabilisé dans la moyenne"};
inline constexpr TChaineRessource kRSExecutionCorrigeAucun{
    "MrvGlossaireQCM_RS_Execution_Corrige_Aucun", 77428, ""};
inline constexpr TChaineRessource kRSExecutionCorrigeAucunGras{
    "MrvGlossaireQCM_RS_Execution_Corrige_Aucun_Gras", 77429, "Sans corrigé"};
inline constexpr TChaineRessource kRSExecutionCorrigeChaqueQuestion{
    "MrvGlossaireQCM_RS_Execution_Corrige_Chaque_Question", 77430, "Corrigé "};
inline constexpr TChaineRessource kRSExecutionCorrigeChaqueQuestionGras{
    "MrvGlossaireQCM_RS_Execution_Corrige_Chaque_Question_Gras", 77431, "à chaque question"};
// Same words as the plain part for a correction at each question, but under its own number, so
// changing one leaves the other as it is.
inline constexpr TChaineRessource kRSExecutionCorrigeFinQCM{
    "MrvGlossaireQCM_RS_Execution_Corrige_Fin_QCM", 77432, "Corrigé "};
inline constexpr TChaineRessource kRSExecutionCorrigeFinQCMGras{
    "MrvGlossaireQCM_RS_Execution_Corrige_Fin_QCM_Gras", 77433, "à la fin"};
// Here the bold part comes first: it ends without a blank and the plain part starts with one, so
// that they read "Retour à la question précédente".
inline constexpr TChaineRessource kRSExecutionPresentationRetourPrecedentGras{
    "MrvGlossaireQCM_RS_Execution_Presentation_Retour_Precedent_Gras", 77434, "Retour"};
inline constexpr TChaineRessource kRSExecutionPresentationRetourPrecedent{
    "MrvGlossaireQCM_RS_Execution_Presentation_Retour_Precedent", 77435,
    " à la question précédente"};
// Split like the pair above, bold part first. The plain part repeats the earlier text, leading
// blank included, as a separate resource.
inline constexpr TChaineRessource kRSExecutionPresentationSansRetourPrecedentGras{
    "MrvGlossaireQCM_RS_Execution_Presentation_Sans_Retour_Precedent_Gras", 77436, "Sans retour"};
inline constexpr TChaineRessource kRSExecutionPresentationSansRetourPrecedent{
    "MrvGlossaireQCM_RS_Execution_Presentation_Sans_Retour_Precedent", 77437,
    " à la question précédente"};
inline constexpr TChaineRessource kRSExecutionPresentationLimiteTemps{
    "MrvGlossaireQCM_RS_Execution_Presentation_Limite_Temps", 77438, "Durée"};
// The slot sits in the bold part here, while the texts on marks above have it in the plain part.
inline constexpr TChaineRessource kRSExecutionPresentationLimiteTempsGras{
    "MrvGlossaireQCM_RS_Execution_Presentation_Limite_Temps_Gras", 77439, "limitée à %d"};
inline constexpr TChaineRessource kRSExecutionPresentationSansLimiteTemps{
    "MrvGlossaireQCM_RS_Execution_Presentation_Sans_Limite_Temps", 77440, "Durée"};
inline constexpr TChaineRessource kRSExecutionPresentationSansLimiteTempsGras{
    "MrvGlossaireQCM_RS_Execution_Presentation_Sans_Limite_Temps_Gras", 77441, "illimitée"};
inline constexpr TChaineRessource kRSExecutionPresentationCorrigeQCMExecute{
    "MrvGlossaireQCM_RS_Execution_PresentationCorrige_QCM_Execute", 77442,
    "Cet exercice a déjà été fait"};
// A whole sentence with its slot, without a bold part to join to it.
inline constexpr TChaineRessource kRSExecutionPresentationCorrigeLimiteTemps{
    "MrvGlossaireQCM_RS_Execution_PresentationCorrige_Limite_Temps", 77443,
    "Le temps de réponse était limité à %d"};
inline constexpr TChaineRessource kRSExecutionPresentationCorrigeSansLimiteTemps{
    "MrvGlossaireQCM_RS_Execution_PresentationCorrige_Sans_Limite_Temps", 77444,
    "Le temps de réponse n'était pas limité"};
// Two integer slots around a slash: 15 and 20 give "Note obtenue : 15/20".
inline constexpr TChaineRessource kRSExecutionPresentationCorrigeNoteObtenue{
    "MrvGlossaireQCM_RS_Execution_PresentationCorrige_Note_Obtenue", 77445, "Note obtenue : %d/%d"};
// Three slots filled in order: 8, 10 and 6 give "Réponses données : 8/10 dont 6 bonnes". A
// translation that moves the words about must still meet the numbers in that order.
inline constexpr TChaineRessource kRSExecutionPresentationCorrigeReponsesDonnees{
    "MrvGlossaireQCM_RS_Execution_PresentationCorrige_Reponses_Donnees", 77446,
    "Réponses données : %d/%d dont %d bonnes"};
inline constexpr TChaineRessource kRSExecutionPresentationCorrigeVisualiserCorrige{
    "MrvGlossaireQCM_RS_Execution_PresentationCorrige_Visualiser_Corrige", 77447,
    "Voir le corrigé"};
inline constexpr TChaineRessource kRSRecommencerQCM{"MrvGlossaireQCM_RS_RecommencerQCM", 77448,
                                                    "Rejouer l'exercice"};
// The units are texts of their own because the time limit texts above hold only a slot for the
// number.
inline constexpr TChaineRessource kRSMinutes{"MrvGlossaireQCM_RS_Minutes", 77449, "minutes"};
inline constexpr TChaineRessource kRSMinutesCourt{"MrvGlossaireQCM_RS_MinutesCourt", 77450, "min."};
inline constexpr TChaineRessource kRSSecondesCourt{"MrvGlossaireQCM_RS_SecondesCourt", 77451,
                                                   "sec."};
inline constexpr TChaineRessource kRSExecutionQCMValider{"MrvGlossaireQCM_RS_ExecutionQCM_Valider",
                                                         77452, "Valider"};
// The closing sentence kRSPhraseFin quotes this label, so the two have to change together or the
// pupil is told of a button that bears another word.
inline constexpr TChaineRessource kRSExecutionQCMTerminer{
    "MrvGlossaireQCM_RS_ExecutionQCM_Terminer", 77453, "Terminer"};
inline constexpr TChaineRessource kRSQuestionLibelle{"MrvGlossaireQCM_RS_QuestionLibelle", 77454,
                                                     "Question"};
inline constexpr TChaineRessource kRSBaremePts{"MrvGlossaireQCM_RS_BaremePts", 77455, "%d pts"};
// The five levels go out under one and the same key. The digit in the constant's name is not sent,
// so a level's rank rests on its place in the table alone.
inline constexpr TChaineRessource kRSValeurRessenti1{"MrvGlossaireQCM_RS_ValeurRessenti1", 77456,
                                                     "Très difficile"};
inline constexpr TChaineRessource kRSValeurRessenti2{"MrvGlossaireQCM_RS_ValeurRessenti2", 77457,
                                                     "Difficile"};
inline constexpr TChaineRessource kRSValeurRessenti3{"MrvGlossaireQCM_RS_ValeurRessenti3", 77458,
                                                     "Moyen"};
inline constexpr TChaineRessource kRSValeurRessenti4{"MrvGlossaireQCM_RS_ValeurRessenti4", 77459,
                                                     "Facile"};
inline constexpr TChaineRessource kRSValeurRessenti5{"MrvGlossaireQCM_RS_ValeurRessenti5", 77460,
                                                     "Très facile"};
inline constexpr TChaineRessource kRSTitreRessenti{"MrvGlossaireQCM_RS_TitreRessenti", 77461,
                                                   "Comment était cet exercice ?"};
// Ends in a colon and a blank, so that a value can follow directly.
inline constexpr TChaineRessource kRSPhraseRessenti{"MrvGlossaireQCM_RS_PhraseRessenti", 77462,
                                                    "J'ai trouvé cet exercice : "};
// The guillemets around the button's label are not double quotes, so AjouterTraduction leaves them
// unescaped.
inline constexpr TChaineRessource kRSPhraseFin{
    "MrvGlossaireQCM_RS_PhraseFin", 77463,
    "C'est la fin de l'exercice. Le bouton « Terminer » permet de fermer cette fenêtre."};
inline constexpr TChaineRessource kRSPhraseCloture{"MrvGlossaireQCM_RS_PhraseCloture", 77464,
                                                   "Cet exercice a déjà été terminé."};
inline constexpr TChaineRessource kRSPhraseClotureDelaiMax{
    "MrvGlossaireQCM_RS_PhraseClotureDelaiMax", 77465,
    "Impossible de poursuivre cet exercice, le délais de réponse est dépassé."};
inline constexpr TChaineRessource kRSLisezIndications{"MrvGlossaireQCM_RS_LisezIndications", 77466,
                                                      "A lire attentivement"};
inline constexpr TChaineRessource kRSCommencerQCM{"MrvGlossaireQCM_RS_CommencerQCM", 77467,
                                                  "Je commence à répondre"};
inline constexpr TChaineRessource kRSQCMPublieLe{"MrvGlossaireQCM_RS_QCMPublieLe", 77468,
                                                 "Exercice publié le"};
inline constexpr TChaineRessource kRSRepondreQCM{"MrvGlossaireQCM_RS_RepondreQCM", 77469,
                                                 "Répondre à l'exercice"};
inline constexpr TChaineRessource kRSRepondreQCMContenu{"MrvGlossaireQCM_RS_RepondreQCMContenu",
                                                        77470, "Exercice pour réviser"};
// Singular and plural are separate entries with separate keys; nothing here chooses between them.
inline constexpr TChaineRessource kRSPoint{"MrvGlossaireQCM_RS_Point", 77471, "Point"};
inline constexpr TChaineRessource kRSPoints{"MrvGlossaireQCM_RS_Points", 77472, "Points"};
// The slots are %s where the score texts use %d, so the two values are taken as strings: "3" and
// "12" give "Question 3/12".
inline constexpr TChaineRessource kRSQuestionXSurY{"MrvGlossaireQCM_RS_QuestionXSurY", 77473,
                                                   "Question %s/%s"};
inline constexpr TChaineRessource kRSAucunQCMRevision{
    "MrvGlossaireQCM_RS_AucunQCMRevision", 77474, "Aucun exercice de révision n'est disponible"};
// This text carries markup. AjouterTraduction alters only line breaks and double quotes, so the em
// tags reach the script as they are, and so would a tag in a translation.
inline constexpr TChaineRessource kRSImageNonSupportee{
    "MrvGlossaireQCM_RS_ImageNonSupportee", 77475,
    "<em>Votre navigateur ne supporte pas l'affichage des images</em>"};
inline constexpr TChaineRessource kRSFichierIndispo{"MrvGlossaireQCM_RS_FichierIndispo", 77476,
                                                    "Le fichier n'est pas disponible"};
inline constexpr TChaineRessource kRSNonExecute{"MrvGlossaireQCM_RS_NonExecute", 77477,
                                                "L'exercice n'a pas encore été exécuté"};

// One entry of the table below. The resource is held by value, so the table does not point back to
// the constants above.
struct TTraductionQCM {
  // Written into the script between double quotes without the escaping the text gets, so a key
  // must hold no double quote, backslash or line break. It need not be unique.
  std::string_view Cle;
  // Its address is handed over when the texts are declared; the table has static storage, so that
  // address stays valid for the whole run.
  TChaineRessource Texte;
};

// The texts of the pupil's quiz screens, by the keys the screens read; the
// feeling key once per level, from the hardest to the easiest.
constexpr TTraductionQCM kTraductionsEleveQCM[] = {
    {"ExecutionQCM.notation.non_note", kRSExecutionNotationNonNote},
    {"ExecutionQCM.notation.non_note_gras", kRSExecutionNotationNonNoteGras},
    {"ExecutionQCM.notation.revision_gras", kRSExecutionNotationRevisionGras},
    {"ExecutionQCM.notation.titre_informatif", kRSExecutionNotationTitreInformatif},
    {"ExecutionQCM.notation.titre_informatif_gras", kRSExecutionNotationTitreInformatifGras},
    {"ExecutionQCM.notation.associe_devoir", kRSExecutionNotationAssocieDevoir},
    {"ExecutionQCM.notation.associe_devoir_gras", kRSExecutionNotationAssocieDevoirGras},
    {"ExecutionQCM.corrige.aucun", kRSExecutionCorrigeAucun},
    {"ExecutionQCM.corrige.aucun_gras", kRSExecutionCorrigeAucunGras},
    {"ExecutionQCM.corrige.chaque_question", kRSExecutionCorrigeChaqueQuestion},
    {"ExecutionQCM.corrige.chaque_question_gras", kRSExecutionCorrigeChaqueQuestionGras},
    {"ExecutionQCM.corrige.fin_qcm", kRSExecutionCorrigeFinQCM},
    {"ExecutionQCM.corrige.fin_qcm_gras", kRSExecutionCorrigeFinQCMGras},
    {"ExecutionQCM.presentation.retour_precedent_gras",
     kRSExecutionPresentationRetourPrecedentGras},
    {"ExecutionQCM.presentation.retour_precedent", kRSExecutionPresentationRetourPrecedent},
    {"ExecutionQCM.presentation.sans_retour_precedent_gras",
     kRSExecutionPresentationSansRetourPrecedentGras},
    {"ExecutionQCM.presentation.sans_retour_precedent",
     kRSExecutionPresentationSansRetourPrecedent},
    {"ExecutionQCM.presentation.limite_temps", kRSExecutionPresentationLimiteTemps},
    {"ExecutionQCM.presentation.limite_temps_gras", kRSExecutionPresentationLimiteTempsGras},
    {"ExecutionQCM.presentation.sans_limite_temps", kRSExecutionPresentationSansLimiteTemps},
    {"ExecutionQCM.presentation.sans_limite_temps_gras",
     kRSExecutionPresentationSansLimiteTempsGras},
    {"ExecutionQCM.presentationCorrige.CorrigeQCMExecute",
     kRSExecutionPresentationCorrigeQCMExecute},
    {"ExecutionQCM.presentationCorrige.limite_temps", kRSExecutionPresentationCorrigeLimiteTemps},
    {"ExecutionQCM.presentationCorrige.sans_limite_temps",
     kRSExecutionPresentationCorrigeSansLimiteTemps},
    {"ExecutionQCM.presentationCorrige.noteObtenue", kRSExecutionPresentationCorrigeNoteObtenue},
    {"ExecutionQCM.presentationCorrige.reponsesDonnees",
     kRSExecutionPresentationCorrigeReponsesDonnees},
    {"ExecutionQCM.presentationCorrige.VisualiserCorrige",
     kRSExecutionPresentationCorrigeVisualiserCorrige},
    {"ExecutionQCM.presentationCorrige.RecommencerQCM", kRSRecommencerQCM},
    {"ExecutionQCM.Minutes", kRSMinutes},
    {"ExecutionQCM.MinutesCourt", kRSMinutesCourt},
    {"ExecutionQCM.SecondesCourt", kRSSecondesCourt},
    {"ExecutionQCM.Valider", kRSExecutionQCMValider},
    {"ExecutionQCM.Terminer", kRSExecutionQCMTerminer},
    {"QCM.QuestionLibelle", kRSQuestionLibelle},
    {"QCM.BaremePts", kRSBaremePts},
    {"ExecutionQCM.valeurRessenti", kRSValeurRessenti1},
    {"ExecutionQCM.valeurRessenti", kRSValeurRessenti2},
    {"ExecutionQCM.valeurRessenti", kRSValeurRessenti3},
    {"ExecutionQCM.valeurRessenti", kRSValeurRessenti4},
    {"ExecutionQCM.valeurRessenti", kRSValeurRessenti5},
    {"ExecutionQCM.TitreRessenti", kRSTitreRessenti},
    {"ExecutionQCM.phraseRessenti", kRSPhraseRessenti},
    {"ExecutionQCM.phraseFin", kRSPhraseFin},
    {"ExecutionQCM.PhraseCloture", kRSPhraseCloture},
    {"ExecutionQCM.PhraseClotureDelaiMax", kRSPhraseClotureDelaiMax},
    {"ExecutionQCM.LisezIndications", kRSLisezIndications},
    {"ExecutionQCM.CommencerQCM", kRSCommencerQCM},
    {"ExecutionQCM.QCMPublieLe", kRSQCMPublieLe},
    {"ExecutionQCM.RepondreQCM", kRSRepondreQCM},
    {"ExecutionQCM.RepondreQCMContenu", kRSRepondreQCMContenu},
    {"ExecutionQCM.Point", kRSPoint},
    {"ExecutionQCM.Points", kRSPoints},
    {"ExecutionQCM.QuestionXSurY", kRSQuestionXSurY},
    {"ExecutionQCM.AucunQCMRevision", kRSAucunQCMRevision},
    {"ExecutionQCM.ImageNonSupportee", kRSImageNonSupportee},
    {"ExecutionQCM.FichierIndispo", kRSFichierIndispo},
    {"ExecutionQCM.NonExecute", kRSNonExecute},
};

// Replaces in place, from left to right, and resumes after the value just inserted. A value that
// contains the searched text is therefore not searched again: with a quote replaced by backslash
// and quote, a quote at position 1 leads to a search from position 3, past the new quote. Without
// that step the loop would not end. ACherche must not be empty, since an empty text is found at
// each position.
void RemplacerTout(std::string& ATexte, std::string_view ACherche, std::string_view AValeur) {
  for (size_t position = ATexte.find(ACherche); position != std::string::npos;
       position = ATexte.find(ACherche, position + AValeur.size()))
    ATexte.replace(position, ACherche.size(), AValeur);
}

}  // namespace

// Prepares a copy of the text in two stages, line breaks and then quotes, before it appends
// anything, so the lines already in AScript stay in front. An empty text still gives a line, with
// an empty string as its second argument.
void TMrvGlossaireQCM::AjouterTraduction(std::string_view AKey, std::string_view AText,
                                         std::string& AScript) {
  std::string texte(AText);
  // The pair has to go first: if lone CRs were replaced before it, one CR LF would end up as two
  // breaks.
  RemplacerTout(texte, "\r\n", "<br>");
  // A lone CR or LF would end the script's string.
  RemplacerTout(texte, "\r", "<br>");
  RemplacerTout(texte, "\n", "<br>");
  // Puts a backslash before each quote, including one the text had already escaped: backslash and
  // quote then become two backslashes and a quote.
  RemplacerTout(texte, "\"", "\\\"");
  // Brings that run of three characters back to one backslash and the quote. The order matters:
  // run before the step above, this would leave the doubled backslash standing, which a script
  // reads as one literal backslash, and the quote after it would end the string early.
  RemplacerTout(texte, "\\\\\"", "\\\"");
  // The key QCM.QuestionLibelle with the text Question gives
  // GTraductions.add("QCM.QuestionLibelle", "Question"); on a line of its own.
  AScript += "GTraductions.add(\"";
  AScript += AKey;
  AScript += "\", \"";
  AScript += texte;
  // As the breaks inside the text are already replaced, this CR LF separates whole calls and
  // cannot fall within one.
  AScript += "\");\r\n";
}

// Starts from an emptied script, so a second call rebuilds the list instead of doubling it.
// Whatever the caller had in AScript is lost; other lines have to be added afterwards. The text
// comes from ChaineRessource at each call, not from a string kept here.
void TMrvGlossaireQCM::AjouterTraductionEleve(std::string& AScript) {
  AScript.clear();
  // The lines for the feeling levels differ in their text alone, so sorting or merging the entries
  // by key would lose the levels' rank.
  for (const TTraductionQCM& traduction : kTraductionsEleveQCM)
    AjouterTraduction(traduction.Cle, ChaineRessource(traduction.Texte), AScript);
}

// Covers three groups: the kind labels, the messages and the table of the pupil's screens. A text
// added to the table is both declared and sent without further change, but a label or message
// added to the header must also be put in its array.
void EnregistrerMrvGlossaireQCM() {
  DeclarerChainesRessources(kRSGenresExercice);
  // The header has no array for these messages, so they are gathered here. The count is written
  // out: one more message without a new count does not compile. Being static, the array outlives
  // the call.
  static constexpr std::array<TChaineRessource, 10> messages{
      kRSAuMoinsDeuxPropositions, kRSReponsesDoublons,  kRSAuMoinsUneBonneReponse,
      kRSIlManqueLaBonneReponse,  kRSAuMoinsUneReponse, kRSAuMoinsDeuxAssociations,
      kRSTexteATrousSansTrous,    kRSTrousSansReponses, kRSListeAuMoins2Trous,
      kRSImageRedimensionnee};
  DeclarerChainesRessources(messages);
  // One text per call: in the table a key stands between one text and the next, so they do not
  // form the contiguous run that a single call needs. Each call gets the address of one text and a
  // count of 1.
  for (const TTraductionQCM& traduction : kTraductionsEleveQCM)
    DeclarerChainesRessources({&traduction.Texte, 1});
}

}  // namespace calvane
