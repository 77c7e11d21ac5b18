/*
 * Reads a quiz file, plain or enciphered, and turns its questions into one or more quizzes in the
 * base. Importer loads the XML into FDocument, recognises its kind from the root element and takes
 * one of two routes: a quiz export read question by question, or a publisher's base split by
 * subject, domain and notion. Both routes pass their questions to AjouterQuestionImportee, which
 * closes the current quiz and starts another when the points would exceed 100, and both save the
 * last part themselves. FDocument, FModeCache and FNumeroQCM are shared state that the steps set
 * and clear, so their order matters.
 */
#include "schooldata/qcm/ImportQuestionnaire.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/FluxTexte.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/qcm/QSDrawText.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/qcm/UtilitaireImportNathan.h"
#include "schooldata/qcm/UtilitaireMrv_ImportQCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The title may stand in a text element inside the category or directly in the category;
// NoeudCategorie tries the two paths in this order.
constexpr std::string_view kCheminCategorieTexte = "question[@type=\"category\"]/category/text";
constexpr std::string_view kCheminCategorie = "question[@type=\"category\"]/category";
constexpr TColor kCouleurMatiereImportee = 0xC0C0C0;
// Each pair holds a prefix used in XPath selections and the ending that recognises its namespace
// among those the document declares.
constexpr std::pair<std::string_view, std::string_view> kEspacesEditeur[] = {{"exo", "/dtd/exo"},
                                                                             {"voc", "/dtd/voc"}};

struct TMatiereConnue {
  std::string_view FLibelle;
  std::string_view FCode;
};

// Subjects that may be created when the base lacks them. The label is compared exactly, capitals
// and accents included, with the one read from the file.
constexpr TMatiereConnue kMatieresConnues[] = {
    {"FRANCAIS", "FRANC"},   {"HISTOIRE-GÉOGRAPHIE", "HIGEO"}, {"MATHEMATIQUES", "MATHS"},
    {"ANGLAIS LV1", "AGL1"}, {"EDUCATION CIVIQUE", "EDCIV"},
};

// Trims spaces, tabs and line ends from both ends. With one space on each side of "ab", debut is 1
// and fin is 2, so two characters are kept. An empty or blank text gives an empty string, and past
// that test fin is always found.
std::string Rogner(std::string_view ATexte) {
  const size_t debut = ATexte.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  const size_t fin = ATexte.find_last_not_of(" \t\r\n");
  return std::string(ATexte.substr(debut, fin - debut + 1));
}

TNoeudXml NoeudCategorie(const TNoeudXml& ARacine) {
  TNoeudXml noeud = ARacine.SelectionnerNoeud(kCheminCategorieTexte);
  if (!noeud) noeud = ARacine.SelectionnerNoeud(kCheminCategorie);
  return noeud;
}

// AAncien must not be empty: find would then match at every position and the loop would not
// advance through the text.
std::string Remplacer(std::string ATexte, std::string_view AAncien, std::string_view ANouveau) {
  size_t position = 0;
  while ((position = ATexte.find(AAncien, position)) != std::string::npos) {
    ATexte.replace(position, AAncien.size(), ANouveau);
    // Skips what was just inserted, so a replacement that contains the searched text is not
    // replaced again.
    position += ANouveau.size();
  }
  return ATexte;
}

// APartie counts from 0 and the first part keeps the bare title: "Calcul" for 0, "Calcul - 2" for
// 1, "Calcul - 3" for 2.
std::string NomPartie(const std::string& ATitre, int32_t APartie) {
  return APartie < 1 ? ATitre : ATitre + " - " + std::to_string(APartie + 1);
}

}  // namespace

// Parses the bytes within the import's size and depth limits. A parsing error, an exceeded limit
// or a failed prefix declaration that throws a standard exception gives an empty result, which
// lets SetDocumentFromFile try another reading of the same file.
std::optional<TDocumentXml> ChargerDocumentImport(std::string_view AOctets) {
  TLimitesLectureXml limites;
  limites.FTailleMax = kTailleMaxFichierImportQCM;
  limites.FProfondeurMax = kProfondeurMaxFichierImportQCM;
  limites.FSansBlancs = true;
  try {
    TDocumentXml document = TDocumentXml::Charger(AOctets, limites);
    // The publisher's prefixes name the namespaces its base declares; unbound
    // otherwise, the selections of a base that declares none find nothing.
    const std::vector<std::string> uris = document.EspacesDeNomsDeclares();
    // The first declared namespace with the right ending wins. If there is none, the ending itself
    // is bound, so the prefix is declared in either case.
    for (const auto& espace : kEspacesEditeur) {
      const auto uri = std::ranges::find_if(
          uris, [&](const std::string& AUri) { return AUri.ends_with(espace.second); });
      document.DeclarerPrefixeXPath(espace.first,
                                    uri != uris.end() ? *uri : std::string(espace.second));
    }
    return document;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A quiz root is accepted only with a category node, since that is where ImportMoodle looks for
// the title. An empty document, another root or a standard exception during the selection all
// answer kGenreFichierImportAutre.
int32_t GenreFichierImport(const std::optional<TDocumentXml>& ADocument) {
  if (!ADocument) return kGenreFichierImportAutre;
  try {
    const TNoeudXml racine = ADocument->ElementDocument();
    if (!racine) return kGenreFichierImportAutre;
    if (racine.Nom() == "quiz")
      return NoeudCategorie(racine) ? kGenreFichierImportQuiz : kGenreFichierImportAutre;
    if (racine.Nom() == "bdExoInteract") return kGenreFichierImportEditeur;
  } catch (const std::exception&) {
  }
  return kGenreFichierImportAutre;
}

// Tags are removed before entities are decoded. In the other order, an encoded less-than sign
// meant as visible text would become the start of a tag and be stripped with what follows it.
void NettoyerTexteImporte(std::string& ATexte, const TEntitesHtml& AEntites) {
  ATexte = SupprimerBalisesHtml(ATexte);
  try {
    ATexte = DecoderEntites(ATexte, AEntites, false);
  } catch (const std::exception&) {
    // An unknown entity: the text stays as the tags left it.
  }
}

// The former document is dropped first, so after a false return FDocument is empty and no earlier
// file can be imported by mistake.
bool TQuestionnaire::SetDocumentFromFile(const std::string& AFichier) {
  FDocument.reset();
  std::error_code erreur;
  // The error_code form reports a missing file without throwing, and the size is checked before
  // the buffer is allocated.
  const auto taille = std::filesystem::file_size(AFichier, erreur);
  if (erreur || taille > kTailleMaxFichierImportQCM) return false;
  std::ifstream fichier(AFichier, std::ios::binary);
  if (!fichier) return false;
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  fichier.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  // Keeps the bytes actually read, should the file have become shorter since its size was taken.
  octets.resize(static_cast<size_t>(fichier.gcount()));
  // Deciphering works in place on this copy; octets keeps the file as read for the second attempt.
  std::vector<uint8_t> clair = octets;
  std::optional<TDocumentXml> document;
  // A plain file may happen to decipher: its own text is read then.
  if (DechiffrerContenu(clair))
    document = ChargerDocumentImport({reinterpret_cast<const char*>(clair.data()), clair.size()});
  // Reached when deciphering fails and also when it succeeds but yields no readable XML.
  if (!document)
    document = ChargerDocumentImport({reinterpret_cast<const char*>(octets.data()), octets.size()});
  FDocument = std::move(document);
  return FDocument.has_value();
}

// Returns the questions that could be read and validated, and fills AInfos and ACompteurs, which
// are cleared first. A missing document or another root throws; a quiz without a category gives an
// empty list. After an exception FDocument is emptied, so a half-read file is not used further.
std::vector<TQuestion> TQuestionnaire::ImportMoodle(const std::string& AFichier,
                                                    TypeInfosImportQCM& AInfos,
                                                    TypeCompteursImportQCM& ACompteurs) {
  AInfos = {};
  ACompteurs = {};
  std::vector<TQuestion> questions;
  try {
    const TNoeudXml racine = FDocument ? FDocument->ElementDocument() : TNoeudXml();
    if (!racine || racine.Nom() != "quiz")
      throw Exception("Le noeud racine n'est pas un noeud <quiz>");
    const TNoeudXml categorie = NoeudCategorie(racine);
    if (!categorie) return questions;

    std::string texte;
    TNoeudXml premierTexte;
    TNoeudXml cdata;
    // Keeps the first CDATA node and the first text node; later ones are ignored.
    for (const TNoeudXml& fils : categorie.Fils()) {
      if (fils.Type() == TypeNoeudXml::CData && !cdata) cdata = fils;
      if (fils.Type() == TypeNoeudXml::Texte && !premierTexte) premierTexte = fils;
    }
    // CDATA takes precedence over plain text. Only plain text becomes the title as it stands: a
    // CDATA value matching neither form below leaves the title empty, and the file name is used.
    if (cdata) {
      texte = Rogner(cdata.Valeur());
    } else {
      texte = premierTexte ? Rogner(premierTexte.Valeur()) : std::string();
      AInfos.Libelle = texte;
    }
    // A category path keeps its last segment: "$course$/Maths/Fractions" gives "Fractions". A path
    // ending in a slash gives an empty title, replaced below.
    if (texte.starts_with('$')) {
      const size_t barre = texte.find_last_of('/');
      if (barre != std::string::npos) AInfos.Libelle = texte.substr(barre + 1);
    } else if (texte.starts_with("<infos>")) {
      AInfos.Libelle = ExtraireBalise(texte, "name");
      AInfos.Niveau = LibelleInfos(texte, "niveau");
      AInfos.Matiere = LibelleInfos(texte, "matiere");
    }
    // The last resort is the file name without folder or extension, "fractions" for
    // "import/fractions.xml". It is cleaned afterwards like any other title.
    if (AInfos.Libelle.empty()) AInfos.Libelle = std::filesystem::path(AFichier).stem().string();
    const TEntitesHtml entites;
    NettoyerTexteImporte(AInfos.Libelle, entites);

    const int32_t nombre = LireNombreQuestionsFichier();
    ACompteurs.TotalQuestionsTrouvees = nombre;
    for (int32_t indice = 0; indice < nombre; ++indice) {
      TQuestion question;
      if (!GetObjetQuestionParIndice(indice, question)) {
        ++ACompteurs.NombreQuestionsIgnorees;
        continue;
      }
      ++ACompteurs.RepartitionParType.at(static_cast<size_t>(question.FType));
      // The pair goes before the lone line feed. Reversed, the line feed of each pair would be
      // replaced first and its carriage return would stay in the text.
      question.SetEnonceHTML(Remplacer(question.GetEnonceHTML(), "\r\n", "<br />"));
      question.SetEnonceHTML(Remplacer(question.GetEnonceHTML(), "\n", "<br />"));
      if (question.FType == GEQ_Inconnu) {
        ++ACompteurs.NombreQuestionsIgnorees;
        continue;
      }
      // Works on a copy of the wording, written back and counted as converted only if
      // UniformiserChampsCloze reports a change. The choix answer is separate and can change the
      // question's type even when the wording stays the same.
      if (question.FType == GEQ_ClozeField) {
        std::string enonce = question.GetEnonceHTML();
        bool choix = false;
        if (UniformiserChampsCloze(enonce, choix)) {
          question.SetEnonceHTML(enonce);
          ++ACompteurs.NombreQuestionsConverties;
        }
        if (choix) question.FType = GEQ_ClozeVariable;
      }
      for (TElementQuestion& element : question.Elements()) {
        NettoyerTexteImporte(element.FFeedback, entites);
        NettoyerTexteImporte(element.FAnswer, entites);
        NettoyerTexteImporte(element.FAssociation, entites);
      }
      std::string message;
      // Validation comes after the cleaning, so it judges the texts that will be stored.
      if (!question.ValidationQuestion(message)) {
        ++ACompteurs.NombreQuestionsIgnorees;
        continue;
      }
      questions.push_back(std::move(question));
    }
  } catch (...) {
    FDocument.reset();
    throw;
  }
  return questions;
}

// Adds one question to the current part, first saving that part if the question would take it past
// 100 points. Returns true when a part was saved; the caller must then raise its part number,
// which APartie gives for the next save. With three questions of 40 points, the third would make
// 120: the first two are saved as part 0, the third opens part 1 and APoints restarts at 40.
bool TQuestionnaire::AjouterQuestionImportee(const TypeInfosImportQCM& AInfos, TQuestion& AQuestion,
                                             TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                                             uint32_t ANumeroProprietaire, int32_t APartie,
                                             int32_t& APoints, int32_t& ANombreQuestions,
                                             TypeCompteursImportQCM& ACompteurs,
                                             const std::string& ANomFichierInstall) {
  bool partieCreee = false;
  // A total of exactly 100 still fits.
  if (APoints + AQuestion.FNote > 100) {
    CreerQCMDepuisDocument(AGenreProprietaire, ANumeroProprietaire, AInfos, APartie,
                           ANomFichierInstall);
    ANombreQuestions = 0;
    APoints = 0;
    // The title of the category of every later part carries the same suffix.
    NouveauDocument(AInfos.Libelle + " - 1",
                    TableDeBase<TXiNiveau>(FBaseXi).NiveauDeLibelle(AInfos.Niveau),
                    TableDeBase<TXiMatiere>(FBaseXi).MatiereDeLibelle(AInfos.Matiere));
    partieCreee = true;
  }
  // Count and points grow only for an accepted question, so the caller's test on the count tells
  // whether the open part holds anything.
  if (AjouterQuestion(AQuestion, -1)) {
    ++ANombreQuestions;
    APoints += AQuestion.FNote;
  } else {
    --ACompteurs.RepartitionParType.at(static_cast<size_t>(AQuestion.FType));
    --ACompteurs.TotalQuestionsTrouvees;
    ++ACompteurs.NombreQuestionsIgnorees;
  }
  return partieCreee;
}

// Saves the current document as one quiz of the given owner. With an installation name, a part
// already installed is restored instead of being created twice; without one, a new quiz is created
// on each call. Does nothing when there is no document.
void TQuestionnaire::CreerQCMDepuisDocument(TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                                            uint32_t ANumeroProprietaire,
                                            const TypeInfosImportQCM& AInfos, int32_t APartie,
                                            const std::string& ANomFichierInstall) {
  if (!FDocument) return;
  const std::vector<uint8_t> contenu = SerialiserContenu();
  const std::string libelle = NomPartie(AInfos.Libelle, APartie);
  if (!ANomFichierInstall.empty()) {
    const uint32_t installe =
        PartieInstallee(AGenreProprietaire, ANumeroProprietaire, libelle, ANomFichierInstall);
    if (installe != 0) {
      RestaurerPartieInstallee(installe, contenu);
      return;
    }
  }
  TypeQCM qcm = TableDeBase<TXiQCM>(FBaseXi).NouvelArticle();
  qcm.StatutPrive = true;
  qcm.AutoriserLaNavigation = true;
  qcm.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
  qcm.DureeMaxQCM = {};
  qcm.MelangerLesQuestions = false;
  qcm.MelangerLesReponses = false;
  qcm.RessentiRepondant = false;
  qcm.NombreQuestionsSoumises = 0;
  // The subject is searched by label and, if unknown, created only when it is in kMatieresConnues:
  // "MATHEMATIQUES" is created with the code "MATHS", while a label outside the list leaves the
  // number at 0. Creer returns the new number through its last argument.
  if (!AInfos.Matiere.empty()) {
    qcm.NumeroMatiere = TableDeBase<TXiMatiere>(FBaseXi).MatiereDeLibelle(AInfos.Matiere);
    if (qcm.NumeroMatiere == 0)
      for (const TMatiereConnue& connue : kMatieresConnues)
        if (connue.FLibelle == AInfos.Matiere) {
          FBaseXi.ServiceParInterface<IServiceMatiere>()->Creer(
              AInfos.Matiere, std::string(connue.FCode),
              TableDeBase<TXiMetaMatiere>(FBaseXi).MetaMatiereDOrigine(OCMM_Util_NonDesignee),
              kCouleurMatiereImportee, false, false, qcm.NumeroMatiere);
          break;
        }
  }
  qcm.Libelle = libelle;
  qcm.NombreQuestionsTotal = LireNombreQuestionsFichier();
  qcm.NumeroNiveau = TableDeBase<TXiNiveau>(FBaseXi).NiveauDeLibelle(AInfos.Niveau);
  qcm.GenreAuteur = AGenreProprietaire;
  qcm.NumeroAuteur = ANumeroProprietaire;
  qcm.GenreProprietaire = AGenreProprietaire;
  qcm.NumeroProprietaire = ANumeroProprietaire;
  const TRef<IServiceQCM> service = ServiceQCM();
  // Cleared first, so that a nonzero value below can only come from this creation.
  FNumeroQCM = 0;
  if (ANomFichierInstall.empty())
    CreerQCMDepuisArticle(*service, qcm, contenu, FNumeroQCM);
  else
    CreerQCMDepuisInstallation(*service, qcm, ANomFichierInstall, contenu, FNumeroQCM);
  // The summary goes with the row once the base holds it.
  if (FNumeroQCM != 0 && TableDeBase<TXiQCM>(FBaseXi).ArticleExiste(FNumeroQCM))
    EnregistrerSolutions();
  FNumeroQCM = 0;
}

// Finds the owner's quiz with this label and accepts it only if its content file bears the
// installation's name. The parts of one import share that name, so the label is what tells them
// apart. Returns 0 when either test fails, and the caller then creates a new quiz.
uint32_t TQuestionnaire::PartieInstallee(TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                                         uint32_t ANumeroProprietaire, const std::string& ALibelle,
                                         const std::string& ANomFichierInstall) const {
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  const uint32_t numero = qcms.QCMDeLibelle(AGenreProprietaire, ANumeroProprietaire, ALibelle);
  if (numero == 0) return 0;
  const std::string nom = qcms.NomFichierContenu(numero);
  const std::string attendu = TXiQCM::NomFichierContenuDe(ANomFichierInstall);
  // Names differing only in case match. The unsigned char parameters matter: std::tolower is
  // undefined for the negative values a plain char may hold.
  const bool memeFichier =
      std::ranges::equal(nom, attendu, [](unsigned char AUn, unsigned char AAutre) {
        return std::tolower(AUn) == std::tolower(AAutre);
      });
  return memeFichier ? numero : 0;
}

void TQuestionnaire::RestaurerPartieInstallee(uint32_t ANumeroQCM,
                                              const std::vector<uint8_t>& AContenu) {
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  // A part whose content is still there is left as it is, runs and all.
  if (qcms.Fichiers().FichierPhysiqueExiste(qcms.Donnees(ANumeroQCM).NumeroFichierExterne)) return;
  // Its row stays, so that the pupils' runs of the part keep their quiz.
  ServiceQCM()->ModifierContenuSurLeServeur(ANumeroQCM, AContenu);
  // Set only for the time of EnregistrerSolutions, then cleared as after a creation.
  FNumeroQCM = ANumeroQCM;
  EnregistrerSolutions();
  FNumeroQCM = 0;
}

// Imports a file and returns the number of parts handled, those already installed included. An
// unreadable or unrecognised file returns 0 and leaves ACompteurs untouched. Errors raised later
// are passed on to the caller.
int32_t TQuestionnaire::Importer(const std::string& AFichier,
                                 TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                                 uint32_t ANumeroProprietaire, uint32_t ANumeroEditeur,
                                 TypeCompteursImportQCM& ACompteurs,
                                 const std::string& ANomFichierInstall) {
  FNumeroQCM = 0;
  FNumeroExec = 0;
  if (!SetDocumentFromFile(AFichier)) return 0;
  const int32_t genre = GenreFichierImport(FDocument);
  if (genre == kGenreFichierImportEditeur)
    return ImporterNathanParNotion(AFichier, AGenreProprietaire, ANumeroProprietaire, ACompteurs,
                                   ANomFichierInstall);
  if (genre != kGenreFichierImportQuiz) return 0;
  TypeInfosImportQCM infos;
  std::vector<TQuestion> questions = ImportMoodle(AFichier, infos, ACompteurs);
  // Turned on after the reading, so an exception from ImportMoodle leaves it off; from here both
  // exits turn it off again.
  FModeCache = true;
  int32_t parties = 0;
  try {
    uint32_t identEditeur = 0;
    auto& editeurs = TableDeBase<TXiQCMEditeur>(FBaseXi);
    // The identifier stays 0 when no publisher is given or its row no longer exists.
    if (ANumeroEditeur != 0 && editeurs.ArticleExiste(ANumeroEditeur))
      identEditeur = editeurs.Donnees(ANumeroEditeur).Ident;
    NouveauDocument(infos.Libelle, TableDeBase<TXiNiveau>(FBaseXi).NiveauDeLibelle(infos.Niveau),
                    TableDeBase<TXiMatiere>(FBaseXi).MatiereDeLibelle(infos.Matiere));
    int32_t points = 0;
    int32_t nombre = 0;
    for (TQuestion& question : questions) {
      question.FIdentEditeur = identEditeur;
      if (AjouterQuestionImportee(infos, question, AGenreProprietaire, ANumeroProprietaire, parties,
                                  points, nombre, ACompteurs, ANomFichierInstall))
        ++parties;
    }
    // Saves the part still open. When no question was accepted since the last NouveauDocument,
    // nothing is saved, which avoids an empty quiz.
    if (nombre > 0) {
      CreerQCMDepuisDocument(AGenreProprietaire, ANumeroProprietaire, infos, parties,
                             ANomFichierInstall);
      ++parties;
    }
  } catch (...) {
    FDocument.reset();
    FModeCache = false;
    throw;
  }
  FModeCache = false;
  return parties;
}

// Makes at least one quiz for each notion with an accepted question, and returns the total over
// the whole tree. The publisher comes from the base by name, not from the number given to
// Importer.
int32_t TQuestionnaire::ImporterNathanParNotion(
    const std::string& AFichier, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
    uint32_t ANumeroProprietaire, TypeCompteursImportQCM& ACompteurs,
    const std::string& ANomFichierInstall) {
  FNumeroQCM = 0;
  if (!FDocument) return 0;
  std::string niveau;
  std::unique_ptr<TGroupementsNathan> groupements =
      TUtilitaireImportNathan::ImportNathanTree(*FDocument, AFichier, ACompteurs, niveau);
  FModeCache = true;
  int32_t nombreQCM = 0;
  // The common ending of success and failure: final count, release of the tree, cache mode off. An
  // exit added after FModeCache is set must call it too.
  const auto terminer = [&] {
    ACompteurs.NombreQuestionsConverties =
        ACompteurs.TotalQuestionsTrouvees - ACompteurs.NombreQuestionsIgnorees;
    groupements.reset();
    FModeCache = false;
  };
  try {
    auto& editeurs = TableDeBase<TXiQCMEditeur>(FBaseXi);
    const uint32_t editeur = editeurs.EditeurDeNom("Nathan");
    const uint32_t identEditeur = editeur != 0 ? editeurs.Donnees(editeur).Ident : 0;
    for (size_t m = 0; m < groupements->Count(); ++m) {
      const TGroupementNathan& matiere = (*groupements)[m];
      for (size_t d = 0; d < matiere.Childs.Count(); ++d) {
        const TGroupementNathan& domaine = matiere.Childs[d];
        for (size_t n = 0; n < domaine.Childs.Count(); ++n) {
          // Not const, because the loop below writes the publisher's identifier into its questions
          // and AjouterQuestionImportee takes them by mutable reference.
          TGroupementNathan& notion = domaine.Childs[n];
          // Title, level, subject, in the order of the structure's fields; all three are strings,
          // so a wrong order would compile. Domain "Nombres" and notion "Fractions" give "Nombres
          // - Fractions", and a second part "Nombres - Fractions - 2".
          const TypeInfosImportQCM infos{domaine.Desc + " - " + notion.Desc, niveau, matiere.Desc};
          // Restarted for each notion, so points never carry over from one to the next and the
          // first part of each keeps the bare title.
          int32_t points = 0, nombre = 0, parties = 0;
          NouveauDocument(infos.Libelle, TableDeBase<TXiNiveau>(FBaseXi).NiveauDeLibelle(niveau),
                          TableDeBase<TXiMatiere>(FBaseXi).MatiereDeLibelle(matiere.Desc));
          for (TQuestion& question : notion.Questions) {
            question.FIdentEditeur = identEditeur;
            if (AjouterQuestionImportee(infos, question, AGenreProprietaire, ANumeroProprietaire,
                                        parties, points, nombre, ACompteurs, ANomFichierInstall))
              ++parties;
          }
          if (nombre > 0) {
            CreerQCMDepuisDocument(AGenreProprietaire, ANumeroProprietaire, infos, parties,
                                   ANomFichierInstall);
            ++parties;
          }
          nombreQCM += parties;
        }
      }
    }
  } catch (...) {
    // The document under construction is dropped before the common ending, and the exception then
    // continues to the caller.
    FDocument.reset();
    terminer();
    throw;
  }
  terminer();
  return nombreQCM;
}

}  // namespace calvane
