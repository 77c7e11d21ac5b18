#include "schooldata/tests/fuzz/EntreesFuzzScolaires.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "platform/compression/ZlibFlux.h"
#include "platform/texte/Encodages.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/collections/TableauIndices.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/messages/MessageAEnvoyer.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TypeXMLCompresse.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/qcm/DessinTexteStyle.h"
#include "schooldata/qcm/ImportQuestionnaire.h"
#include "schooldata/qcm/QSDrawText.h"
#include "schooldata/qcm/Question.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/qcm/UtilitaireMrv_ImportQCM.h"
#include "schooldata/parametresbase/RuzParametresMrv_ArticlesSupprimesDalvarin.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/qcm/CanvasTexteEssai.h"

namespace calvane::fuzz {

namespace {

// The first byte chooses the block (bits 0-1), the formatter (bit 2) and its
// error mode (bit 3); the rest is the block's stored record. The block is
// loaded, its derived values computed, and written back.
void ParametresBlocs(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  const uint8_t choix = AOctets[0];
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data() + 1), AOctets.size() - 1));
  std::unique_ptr<TBinaryFormatter> formateur =
      choix & 4 ? std::make_unique<TBinaryFormatterWithSize>(flux)
                : std::make_unique<TBinaryFormatter>(flux);
  formateur->SetLeverExceptions((choix & 8) == 0);
  std::unique_ptr<TParametresGrille> grille = CreerPossede<TParametresGrille>();
  grille->InitialiserValeursParDefaut();
  std::unique_ptr<TParametresBase> bloc;
  switch (choix & 3) {
    case 0:
      bloc = CreerPossede<TParametresGrille>();
      break;
    case 1:
      bloc = CreerPossede<TParametresAnnee>(*grille);
      break;
    default:
      bloc = CreerPossede<TParametresCalculateur>(*grille);
      break;
  }
  try {
    Deserialiser(TFSPersistanceParametresBase::Format(), bloc.get(), *formateur);
    TMemoryStream sortie;
    TBinaryFormatter ecrivain(sortie);
    Serialiser(TFSElements::Format(), bloc.get(), ecrivain);
  } catch (const Exception&) {
  }
}

// A school base holding every parameter block.
class TBaseBlocsFuzz : public TBaseXi {
 public:
  TBaseBlocsFuzz() : TBaseXi(0) {}
  TBlocsParametresMrv FBlocs;

 protected:
  void CreerParametres() override { FBlocs.Creer(*this); }
  void CreerTables() override {}
};

// The first byte chooses one of the school base's blocks (its value modulo
// their number); the rest is that block's stored record, loaded and written back.
void ParametresEcole(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  static const std::unique_ptr<TBaseBlocsFuzz> base = CreerBaseXi<TBaseBlocsFuzz>();
  TBlocsParametresMrv::Reinitialiser(*base);
  TParametresBase& bloc = *base->Parametres()[AOctets[0] % base->Parametres().size()];
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data() + 1), AOctets.size() - 1));
  TBinaryFormatter formateur(flux);
  try {
    Deserialiser(TFSPersistanceParametresBase::Format(), &bloc, formateur);
    TMemoryStream sortie;
    TBinaryFormatter ecrivain(sortie);
    Serialiser(TFSElements::Format(), &bloc, ecrivain);
  } catch (const Exception&) {
  }
}

// A slot label text as stored or typed: read, written back, read again.
void HeureDeStrHoraire(std::span<const uint8_t> AOctets) {
  const std::string_view texte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  try {
    const TDateTime heure = TXiLibelleHoraire::HeureDeStrHoraire(texte);
    if (!(heure >= 0 && heure <= 1)) __builtin_trap();
    TXiLibelleHoraire::HeureDeStrHoraire(TXiLibelleHoraire::StrHoraireDeHeure(heure));
  } catch (const Exception&) {
  }
}

// An array of indices as a peer writes it: read, its sorted search walked, written back.
void TableauIndices(std::span<const uint8_t> AOctets) {
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  TTableauIndices tableau;
  try {
    tableau.Deserialiser(formateur, TFSTout::Format());
  } catch (const Exception&) {
    return;
  }
  if (tableau.Count() > tableau.Capacite()) __builtin_trap();
  for (uint32_t valeur : tableau.Elements()) tableau.Contient(valeur);
  TMemoryStream sortie;
  TBinaryFormatter ecrivain(sortie);
  tableau.Serialiser(ecrivain, TFSTout::Format());
}

// The result of an operation on an array of rows as a peer sends it, read
// against a base of classes and pupils (classes 1 and 2 live).
void ResultatsTableaux(std::span<const uint8_t> AOctets) {
  static const bool enregistre = [] {
    EnregistrerClassesResultat();
    EnregistrerClassesErreur();
    EnregistrerStockage();
    EnregistrerResultatOperationTableau();
    return true;
  }();
  (void)enregistre;
  TRef<essai::TBaseStockeeEssai> base = Creer<essai::TBaseStockeeEssai>();
  base->FClasses->Creer(essai::TypeClasseStockee{0, "6e"});
  base->FClasses->Creer(essai::TypeClasseStockee{0, "5e"});
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  formateur.SetContexte(base);
  TRef<TResultatOperationTableau> resultat = Creer<TResultatOperationTableau>();
  try {
    resultat->Deserialiser(formateur, TFSTout::Format());
    resultat->EstAnnulation();
    TMemoryStream sortie;
    TBinaryFormatter ecrivain(sortie);
    resultat->Serialiser(ecrivain, TFSTout::Format());
  } catch (const Exception&) {
  }
}

// A notice to the administrators as the data server sends it: read, its text
// made, written back.
void Messages(std::span<const uint8_t> AOctets) {
  static const bool enregistre = [] {
    EnregistrerClassesResultat();
    EnregistrerClassesErreur();
    EnregistrerMessagesAEnvoyer();
    return true;
  }();
  (void)enregistre;
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  try {
    TRef<IResultat> message =
        Interroger<IResultat>(LireObjetCompte(formateur, TFSTout::Format()));
    if (!message) return;
    message->GetMessage();
    TMemoryStream sortie;
    TBinaryFormatter ecrivain(sortie);
    ecrivain.EcrireObjet(message.get(), TFSTout::Format());
  } catch (const Exception&) {
  }
}

// Rows to delete for the grade book, read against a stored base of classes
// and pupils, then written back.
// A compressed XML field of a quiz row: read, then each of its elements
// evaluated as an answered question against the document's own elements
// taken as the right answers.
void XMLCompresse(std::span<const uint8_t> AOctets) {
  TypeXMLCompresse champ;
  champ.FBuffer.assign(AOctets.begin(), AOctets.end());
  const std::optional<TDocumentXml> document = LireDocumentXMLCompresse(champ);
  if (!document || !document->ElementDocument()) return;
  const std::vector<TNoeudXml> questions = document->ElementDocument().Fils();
  for (const TNoeudXml& question : questions) {
    if (question.Type() != TypeNoeudXml::Element) continue;
    TypeResultatQuestion resultat = RQ_NonEvalue;
    int32_t fichier = -1;
    uint16_t bareme = 0;
    TFraction fraction;
    TRequetesExecutionQCM::EvaluerReponse(question, questions, resultat, fichier, bareme, fraction);
    std::vector<int32_t> permutation;
    TRequetesExecutionQCM::LirePermutation(question, permutation);
  }
  EcrireDocumentXMLCompresse(champ, *document);
}

void ArticlesSupprimes(std::span<const uint8_t> AOctets) {
  static const bool enregistre = [] {
    EnregistrerStockage();
    return true;
  }();
  (void)enregistre;
  TRef<essai::TBaseStockeeEssai> base = Creer<essai::TBaseStockeeEssai>();
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  TRuzArticlesSupprimes articles(base.get());
  try {
    articles.Deserialiser(formateur, TFSTout::Format());
    TMemoryStream sortie;
    TBinaryFormatter ecrivain(sortie);
    articles.Serialiser(ecrivain, TFSTout::Format());
  } catch (const Exception&) {
  }
}

// A quiz content as a content file holds it: each question element read, checked, prepared
// for a respondent with a fixed draw, its cloze fields read and the question written back.
// The converters are quadratic in the count of tags; statements stay far below this.
constexpr size_t kTailleMaxTexteFuzz = 16 * 1024;

// The cloze scanner over any text: its fields, their answers, the text made uniform and
// replaced with each kind of format, and the tagged statement of each cloze kind.
void ChampsCloze(std::span<const uint8_t> AOctets) {
  if (AOctets.size() > kTailleMaxTexteFuzz) return;
  const std::string texte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  ListesChoixCloze(texte);
  BonnesReponsesCloze(texte);
  std::string copie = texte;
  bool choix = false;
  UniformiserChampsCloze(copie, choix);
  for (std::string_view format :
       {std::string_view(), kTrouCloze, std::string_view(" ¤%d¤ "), std::string_view("[%s]")}) {
    copie = texte;
    RemplacerChampsCloze(copie, format);
  }
  for (TypeGenreExerciceDeQuestionnaire genre :
       {GEQ_ClozeField, GEQ_ClozeFixed, GEQ_ClozeVariable}) {
    TQuestion question;
    question.FType = genre;
    question.SetEnonceHTML(texte);
    question.GetEnonceBalise();
  }
}

// A quiz service that creates nothing: the import goes to its end.
class TServiceQCMFuzz : public TObjetInterfacable, public TServiceQCMNonApplicable {
  CALVANE_CLASSE(TServiceQCMFuzz, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceQCM)

 public:
  void ModifierContenuSurLeServeur(uint32_t, const std::vector<uint8_t>&) override {}
  void Modifier(uint32_t, TypeQCM&) override {}
  void Creer(const std::string&, TypeGenreProprietaireQuestionnaire, uint32_t,
             TypeGenreProprietaireQuestionnaire, uint32_t, const std::vector<uint8_t>&, uint32_t,
             uint32_t, bool, bool, TypeModeDiffusionCorrige, const TypeDuree&, bool, bool, bool,
             int32_t, int32_t, uint32_t&) override {}
  void CreerDepuisInstallation(const std::string&, const std::string&,
                               TypeGenreProprietaireQuestionnaire, uint32_t,
                               TypeGenreProprietaireQuestionnaire, uint32_t,
                               const std::vector<uint8_t>&, uint32_t, uint32_t, bool, bool,
                               TypeModeDiffusionCorrige, const TypeDuree&, bool, bool, bool,
                               int32_t, int32_t, uint32_t&) override {}
};

// An exercise file of any form, plain or enciphered, imported into a school base.
void ImportQCM(std::span<const uint8_t> AOctets) {
  if (AOctets.size() > kTailleMaxTexteFuzz) return;
  static const std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  static const TRef<TServiceQCMFuzz> service = Creer<TServiceQCMFuzz>();
  // One folder of this process's own, so that parallel runs never share the file.
  static const std::string dossier = [] {
    std::string modele =
        (std::filesystem::temp_directory_path() / "fuzz_import_qcm_XXXXXX").string();
    return mkdtemp(modele.data()) ? modele : std::string();
  }();
  if (dossier.empty()) return;
  const std::filesystem::path fichier = std::filesystem::path(dossier) / "quiz.xml";
  std::ofstream(fichier, std::ios::binary)
      .write(reinterpret_cast<const char*>(AOctets.data()),
             static_cast<std::streamsize>(AOctets.size()));
  TQuestionnaire questionnaire(*base);
  questionnaire.SetServiceQCM(service);
  TypeCompteursImportQCM compteurs;
  try {
    questionnaire.Importer(fichier.string(), GPQ_Professeur, 0, 0, compteurs, {});
  } catch (const Exception&) {
  }
  std::filesystem::remove(fichier);
}

// Styled text laid out on the fixed-metrics canvas: the first byte chooses measuring (bit 0)
// and the blank-line limit (bit 1), the next two the rectangle's width and height; the rest
// is the text. A drawing that stops is resumed once where it stopped.
void DessinTexteStyle(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 3 || AOctets.size() > kTailleMaxTexteFuzz) return;
  const TRect rect{0, 0, 1 + AOctets[1], 1 + AOctets[2]};
  const std::string_view texte(reinterpret_cast<const char*>(AOctets.data() + 3),
                               AOctets.size() - 3);
  essai::TCanvasTexteEssai canvas;
  const TPolice avant = canvas.Font;
  int32_t statut = 0;
  std::optional<size_t> reprise;
  DessinerTexteStyle(canvas, rect, 0, texte, statut, reprise, (AOctets[0] & 1) != 0, "...",
                     (AOctets[0] & 2) != 0);
  if (reprise)
    DessinerTexteStyle(canvas, rect, 0, texte, statut, reprise, false, "...",
                       (AOctets[0] & 2) != 0);
  if (!(canvas.Font == avant) || (statut & kTexteStyleErreur) != 0) std::abort();
}

// HTML of any form to styled text, both ways of breaking paragraphs; the helpers on the
// same text.
void TexteStyle(std::span<const uint8_t> AOctets) {
  if (AOctets.size() > kTailleMaxTexteFuzz) return;
  const std::string texte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  HtmlVersTexteStyle(texte, true);
  HtmlVersTexteStyle(texte, false);
  SupprimerBalisesHtml(texte);
  std::string ouvrants, fermants;
  CodesStyleDeBalise(texte, ouvrants, fermants);
  CouleurDeTexteHtml(texte);
  CompacterEspaces(texte);
  for (size_t position = 0; position < texte.size();) {
    const size_t suivante = CaractereSuivant(texte, position);
    if (suivante <= position) std::abort();
    position = suivante;
  }
}

void QuestionsQCM(std::span<const uint8_t> AOctets) {
  const std::string_view texte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  std::optional<TDocumentXml> document;
  try {
    document = TDocumentXml::Charger(texte);
  } catch (const Exception&) {
    return;
  }
  if (!document->ElementDocument()) return;
  const TTirageAleatoire tirage = [](uint32_t ABorne) { return ABorne / 2; };
  TDocumentXml sortie = TDocumentXml::Charger("<quiz/>");
  int32_t rang = 0;
  for (const TNoeudXml& element : document->ElementDocument().Fils()) {
    if (element.Type() != TypeNoeudXml::Element) continue;
    TQuestion question;
    try {
      question.LireXML(element, rang++);
    } catch (const Exception&) {
      continue;
    }
    std::string message;
    question.ValidationQuestion(message);
    question.GetEnonceBalise();
    const std::string enonce = question.GetEnonceHTML();
    std::string copie = enonce;
    bool choix = false;
    UniformiserChampsCloze(copie, choix);
    BonnesReponsesCloze(enonce);
    copie = enonce;
    RemplacerChampsCloze(copie, kTrouCloze);
    TQuestion preparee;
    preparee.Assign(question);
    std::vector<int32_t> ordre(question.FElements.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int32_t>(ordre.size() - 1 - i);
    preparee.PreparePermutation(ordre, static_cast<int32_t>(ordre.size()) - 1, tirage);
    for (const TElementQuestion& reponse : question.FElements) question.ValeurSolution(&reponse);
    TNoeudXml racine = sortie.ElementDocument();
    TNoeudXml ecrite = racine.CreerElement("question");
    racine.AjouterFils(ecrite);
    question.EcrireXML(ecrite);
  }
  sortie.EnTexte();
}

// One run of a quiz of four questions (a multiple choice, a short answer, a
// cloze of four fields, a description) and its one respondent.
class TRepondantQCMFuzz : public essai::TBaseXiMrvEssai {
 public:
  TRepondantQCMFuzz() {
    auto& fichiers = Table<TXiFichierExterne>();
    fichiers.DeclarerGenre({15, std::filesystem::temp_directory_path().string(), "QCM"});
    auto& professeurs = Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Ident = professeurs.NouvelIdent();
    professeur.Nom = "AUTEUR";
    TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
    qcm.Libelle = "Quiz";
    qcm.NumeroFichierExterne = fichiers.Creer(TypeFichierExterne{0, 15, "quiz.xml", 0, ""});
    qcm.NumeroAuteur = qcm.NumeroProprietaire = professeurs.TCustomXi::Creer(&professeur);
    qcm.NombreQuestionsTotal = 4;
    EcrireDocumentXMLCompresse(
        qcm.Solutions,
        TDocumentXml::Charger(
            "<solutions><question id=\"0\" grade=\"2\" format=\"multichoice\"><reponse "
            "value=\"50\"/><reponse value=\"0\"/><reponse value=\"50\"/></question><question "
            "id=\"1\" grade=\"2\" format=\"shortanswer\"><reponse value=\"Mont Blanc\"/>"
            "</question><question id=\"2\" grade=\"4\" format=\"cloze\"><reponse value=\"un\"/>"
            "<reponse value=\"deux\"/><reponse value=\"trois\"/><reponse value=\"quatre\"/>"
            "</question><question id=\"3\" grade=\"2\" format=\"description\"/></solutions>"));
    TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
    execution.NumeroQCM = Table<TXiQCM>().Creer(qcm);
    execution.DureeMaxQCM = TypeDuree::Minutes(30);
    FExecution = Table<TXiExecutionQCM>().Creer(execution);
    TypeRelationExecutionQCMRepondant relation =
        Table<TXiRelationExecutionQCMRepondant>().NouvelArticle();
    relation.NumeroExecutionQCM = FExecution;
    relation.NumeroRepondant = NouvelEleve("REPONDANT");
    relation.DTDemarrage = EncoderDate(2026, 1, 12);
    FRelation = Table<TXiRelationExecutionQCMRepondant>().Creer(relation);
    Requetes().SetMaintenant([] { return EncoderDate(2026, 1, 12) + 1.0 / 48; });
  }
  TRequetesExecutionQCM& Requetes() { return *FBase->Requetes<TRequetesExecutionQCM>(); }

  uint32_t FExecution = 0;
  uint32_t FRelation = 0;
};

// A respondent's answers document as its row stores it, read by every query
// of the run that reads it: draws, answers, next question, grade, counts, time.
void ReponsesRepondantQCM(std::span<const uint8_t> AOctets) {
  if (AOctets.size() > kTailleMaxTexteFuzz) return;
  static TRepondantQCMFuzz essai;
  auto& relations = essai.Table<TXiRelationExecutionQCMRepondant>();
  TypeRelationExecutionQCMRepondant relation = relations.Donnees(essai.FRelation);
  const std::string texte =
      EncoderTexte(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()),
                   TypeEncodage::UTF16LE);
  relation.Reponses.FBuffer =
      CompresserZlib(reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
  relations.Modifier(essai.FRelation, relation);
  TRequetesExecutionQCM& requetes = essai.Requetes();
  try {
    requetes.ReponsesRepondant(essai.FRelation);
    for (int32_t indice = -1; indice < 6; ++indice) {
      std::vector<int32_t> permutation;
      int32_t fichier = -1;
      requetes.TirageQuestion(essai.FRelation, indice, permutation, fichier);
      std::vector<std::string> reponses;
      requetes.ReponsesQuestion(essai.FRelation, indice, reponses);
    }
    requetes.IndiceProchaineQuestion(essai.FRelation);
    requetes.NoteRepondant(essai.FRelation);
    std::array<int32_t, 4> nombres{};
    requetes.CompterResultats(essai.FRelation, nombres);
    requetes.DureeDepassee(essai.FRelation);
  } catch (const Exception&) {
  }
}

constexpr TEntreeFuzz KEntrees[] = {
    {"schooldata_parametres_blocs", &ParametresBlocs},
    {"schooldata_heures_libelles", &HeureDeStrHoraire},
    {"schooldata_tableau_indices", &TableauIndices},
    {"schooldata_resultats_tableaux", &ResultatsTableaux},
    {"schooldata_parametres_ecole", &ParametresEcole},
    {"schooldata_messages", &Messages},
    {"schooldata_articles_supprimes", &ArticlesSupprimes},
    {"schooldata_xml_compresse", &XMLCompresse},
    {"schooldata_questions_qcm", &QuestionsQCM},
    {"schooldata_import_qcm", &ImportQCM},
    {"schooldata_reponses_qcm", &ReponsesRepondantQCM},
    {"schooldata_champs_cloze", &ChampsCloze},
    {"schooldata_texte_style", &TexteStyle},
    {"schooldata_dessin_texte_style", &DessinTexteStyle},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzScolaires() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzScolaire(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
