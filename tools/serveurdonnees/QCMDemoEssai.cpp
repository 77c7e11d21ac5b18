/*
 * Creates, changes or deletes one quiz for the teacher who sends the entry. The presence of "QCM"
 * and the value of "Suppression" choose between the three cases; ownership and settings are
 * checked before the service is called. The settings travel in one structure, filled whole or not
 * at all, which serves both creation and change. The service works inside a transaction, and a
 * recorder over the quiz, file, run and respondent tables gives the packets to return.
 */
#include "tools/serveurdonnees/QCMDemoEssai.h"

#include <algorithm>
#include <exception>
#include <string>

#include "foundation/temps/Duree.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// A new quiz's content: a quiz file without question, which the teacher fills later.
constexpr std::string_view KContenuQCMVide =
    R"(<?xml version="1.0" encoding="UTF-8"?><quiz></quiz>)";

// The settings an entry gives a quiz, read whole before anything changes.
struct TReglagesQCMDemo {
  // The defaults below never reach a quiz by themselves: the reader demands each setting, apart
  // from the subject and the level, where 0 means none.
  std::string Libelle;
  uint32_t Matiere = 0;
  uint32_t Niveau = 0;
  bool StatutPrive = false;
  bool AutoriserLaNavigation = false;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  TypeDuree DureeMaxQCM;
  int32_t NombreQuestionsSoumises = 0;
};

// The row that the optional element ANom names in ATable: 0 for none given (no element, or an
// empty "N"); nothing when it names a row the table does not have.
std::optional<uint32_t> LigneFacultative(const boost::json::object* ADonnees, std::string_view ANom,
                                         TXiClientServeur_& ATable, TCryptageXml* ACryptage) {
  // Three outcomes have to stay apart: no choice gives 0, a found row gives its number, and a row
  // that cannot be found gives nothing. Merging the last two would silently clear the subject or
  // level of a quiz when the entry names a wrong one.
  const boost::json::object* element = TJSONUtilitaire::GetObjet(ADonnees, ANom);
  std::string numero;
  // An element whose "N" is missing or cannot be read as text counts as no choice as well.
  if (!element || !TJSONUtilitaire::GetStringBrute(element, "N", numero) || numero.empty())
    return 0u;
  const uint32_t ligne = LigneDeSaisieEssai(element, ATable, ACryptage);
  if (ligne == 0) return std::nullopt;
  return ligne;
}

// A title's characters, not its bytes.
int64_t Caracteres(const std::string& ATexte) {
  // In UTF-8 each byte after the first of a character has the form 10xxxxxx, so masking with 0xC0
  // gives 0x80 and the byte is skipped. "Été" is 5 bytes (C3 89 74 C3 A9); 89 and A9 are skipped,
  // which leaves 3.
  return std::count_if(ATexte.begin(), ATexte.end(), [](char AOctet) {
    return (static_cast<unsigned char>(AOctet) & 0xC0) != 0x80;
  });
}

// Gives a complete set of settings or nothing; the caller never sees one partly filled. The base
// is used only to look up the subject and the level.
std::optional<TReglagesQCMDemo> LireReglages(TBaseXiMrv& ABase, const boost::json::object* ADonnees,
                                             TCryptageXml* ACryptage) {
  TReglagesQCMDemo reglages;
  // The limit is in characters, so a title of 255 accented letters passes although it takes more
  // than 255 bytes. One made only of blanks is refused.
  if (!TJSONUtilitaire::GetString(ADonnees, "Libelle", 0, reglages.Libelle) ||
      reglages.Libelle.find_first_not_of(" \t\r\n") == std::string::npos ||
      Caracteres(reglages.Libelle) > KLongueurMaxLibelleQCMDemo)
    return std::nullopt;
  const std::optional<uint32_t> matiere =
      LigneFacultative(ADonnees, "Matiere", TableDeBase<TXiMatiere>(ABase), ACryptage);
  const std::optional<uint32_t> niveau =
      LigneFacultative(ADonnees, "Niveau", TableDeBase<TXiNiveau>(ABase), ACryptage);
  // Tests that both lookups were settled, not that a row was chosen: an optional holding 0 passes.
  if (!matiere || !niveau) return std::nullopt;
  reglages.Matiere = *matiere;
  reglages.Niveau = *niveau;
  // Read as 64-bit integers so that the bounds are tested on the value as sent, before any
  // narrowing.
  int64_t mode = 0, duree = 0, soumises = 0;
  // A missing or unreadable setting refuses the entry, on a change as on a creation, so an entry
  // cannot send only what differs. The bounds are inclusive: a duration of 1440 minutes is
  // accepted, 1441 refused. The bounds on the mode and on the number of questions are what make
  // the casts below keep the value.
  if (!TJSONUtilitaire::GetBoolean(ADonnees, "StatutPrive", reglages.StatutPrive) ||
      !TJSONUtilitaire::GetBoolean(ADonnees, "AutoriserLaNavigation",
                                   reglages.AutoriserLaNavigation) ||
      !TJSONUtilitaire::GetBoolean(ADonnees, "MelangerLesQuestions",
                                   reglages.MelangerLesQuestions) ||
      !TJSONUtilitaire::GetBoolean(ADonnees, "MelangerLesReponses", reglages.MelangerLesReponses) ||
      !TJSONUtilitaire::GetBoolean(ADonnees, "RessentiRepondant", reglages.RessentiRepondant) ||
      !TJSONUtilitaire::GetInteger(ADonnees, "ModeDiffusionCorrige", mode) ||
      !TJSONUtilitaire::GetInteger(ADonnees, "DureeMaxQCM", duree) ||
      !TJSONUtilitaire::GetInteger(ADonnees, "NombreQuestionsSoumises", soumises) ||
      mode < FBQ_CorrigeSans || mode > FBQ_CorrigeALaFin || duree < 0 ||
      duree > KDureeMaxQCMDemoMinutes || soumises < 0 || soumises > INT32_MAX)
    return std::nullopt;
  reglages.ModeDiffusionCorrige = static_cast<TypeModeDiffusionCorrige>(mode);
  reglages.DureeMaxQCM = TypeDuree::Minutes(static_cast<double>(duree));
  reglages.NombreQuestionsSoumises = static_cast<int32_t>(soumises);
  return reglages;
}

// The quiz row with the entry's settings; the rest (its owner, its file, its questions) as it is.
void AppliquerReglages(const TReglagesQCMDemo& AReglages, TypeQCM& AQCM) {
  // Overwrites every setting, including subject and level: an entry that names no subject removes
  // the one the quiz had.
  AQCM.Libelle = AReglages.Libelle;
  AQCM.NumeroMatiere = AReglages.Matiere;
  AQCM.NumeroNiveau = AReglages.Niveau;
  AQCM.StatutPrive = AReglages.StatutPrive;
  AQCM.AutoriserLaNavigation = AReglages.AutoriserLaNavigation;
  AQCM.ModeDiffusionCorrige = AReglages.ModeDiffusionCorrige;
  AQCM.DureeMaxQCM = AReglages.DureeMaxQCM;
  AQCM.MelangerLesQuestions = AReglages.MelangerLesQuestions;
  AQCM.MelangerLesReponses = AReglages.MelangerLesReponses;
  AQCM.RessentiRepondant = AReglages.RessentiRepondant;
  AQCM.NombreQuestionsSoumises = AReglages.NombreQuestionsSoumises;
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerQCMDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeUtilisateurDemo> entree = LireEntreeProfesseurDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  TCryptageXml* cryptage = entree->Cryptage.get();
  const uint32_t professeur = entree->Utilisateur;
  const boost::json::object* donnees = entree->Donnees;

  // Every value is read before anything changes.
  auto& qcms = TableDeBase<TXiQCM>(*base);
  // Stays 0 for a new quiz; from here on this number tells creation from change.
  uint32_t numero = 0;
  // The key's presence decides, not whether it can be read: a "QCM" that leads to no row is
  // refused, where otherwise it would end up creating a second quiz.
  if (donnees->contains("QCM")) {
    numero = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "QCM"), qcms, cryptage);
    if (numero == 0) return std::nullopt;
    // His own quizzes only: another's, a colleague's or a publisher's, stays as it is.
    const TypeQCM& qcm = qcms.Donnees(numero);
    // Both halves are needed, since the owner's number only has meaning with the owner's kind:
    // number 5 of another kind is not teacher 5.
    if (qcm.GenreProprietaire != GPQ_Professeur || qcm.NumeroProprietaire != professeur)
      return std::nullopt;
  }
  // Absent means false, but a value that is present and not a Boolean refuses the entry.
  bool suppression = false;
  if (donnees->contains("Suppression") &&
      !TJSONUtilitaire::GetBoolean(donnees, "Suppression", suppression))
    return std::nullopt;
  // A deletion has to name its quiz.
  if (suppression && numero == 0) return std::nullopt;
  // Stays empty for a deletion, whose settings are neither read nor required; the transaction
  // below uses it only in the other two cases.
  std::optional<TReglagesQCMDemo> reglages;
  if (!suppression) {
    reglages = LireReglages(*base, donnees, cryptage);
    if (!reglages) return std::nullopt;
  }
  const TRef<IServiceQCM> service = ServiceListeCliente<IServiceQCM>(*base);
  if (!service) return std::nullopt;

  // The file comes before the quiz that refers to it; the runs and their respondents go with it.
  TChangementsLignesDemo lignes({&TableDeBase<TXiFichierExterne>(*base), &qcms,
                                 &TableDeBase<TXiExecutionQCM>(*base),
                                 &TableDeBase<TXiRelationExecutionQCMRepondant>(*base)});
  // Catches what the service throws once it has crossed the transaction, and turns it into the
  // same empty answer as an entry that does not read.
  try {
    DansTransactionDemo(*base, [&] {
      if (suppression) {
        service->Supprimer(numero);
      } else if (numero == 0) {
        // The service takes the content as bytes, so the constant text is copied into a vector.
        const std::vector<uint8_t> contenu(KContenuQCMVide.begin(), KContenuQCMVide.end());
        // The service requires somewhere to put the new quiz's number, but nothing here reads it:
        // the packets come from the recorder.
        uint32_t cree = 0;
        service->Creer(reglages->Libelle, GPQ_Professeur, professeur, GPQ_Professeur, professeur,
                       contenu, reglages->Matiere, reglages->Niveau, reglages->StatutPrive,
                       reglages->AutoriserLaNavigation, reglages->ModeDiffusionCorrige,
                       reglages->DureeMaxQCM, reglages->MelangerLesQuestions,
                       reglages->MelangerLesReponses, reglages->RessentiRepondant,
                       reglages->NombreQuestionsSoumises, 0, cree);
      } else {
        // Works on a copy of the row, so the fields outside the settings go back to the service
        // unchanged and the table itself is changed only by the service.
        TypeQCM qcm = qcms.Donnees(numero);
        AppliquerReglages(*reglages, qcm);
        service->Modifier(numero, qcm);
      }
    });
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return lignes.Commandes();
}

}  // namespace calvane
