/*
 * Applies one reader's entry on a news item to the kept demo base, and returns the commands for
 * the rows it changed. The entry is first decoded and checked in full, and anything that does not
 * fit ends the call with nothing before a row is touched. Then the services write inside one
 * transaction. Pupils, teachers and staff leave a read mark in the item's public relation, while a
 * parent leaves an answer row held under the child's number. The services are built at the first
 * accepted entry and shared by later calls.
 */
#include "tools/serveurdonnees/ActualitesDemoEssai.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/internet/Requetes_Actualite.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/internet/ServicesInternetQuestionnaires.h"
#include "services/internet/ImplServiceMrv_InternetQuestionnaires.h"
#include "services/internet/ImplServiceMrv_InternetRelationActualitePublic.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EnfantsDeSaisieEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// The web members' genre of a pupil.
constexpr int64_t KGenreLecteurEleve = 4;
// The ranks of the two answers of a yes-or-no question.
constexpr uint32_t KRangOui = 1;
// Also the highest rank accepted when the question has no list of its own.
constexpr uint32_t KRangNon = 2;
// The ranks an answer may hold: those of a week set.
constexpr uint32_t KRangMax = 52;

// The services of the kept base that carry the entry, as the data server runs them on its copy.
struct TServicesActualitesDemo {
  // Their list when the base has none of its own.
  TListeProxiesServicesInvocables Liste;
  // Filled last, so a set reference here also means that both services are ready.
  TRef<TServiceInternetReponseQuest> Reponses;
  TRef<TServiceInternetRelationActualitePublic> Publics;
};

// The services stay bound to the base and image of the first successful call; later calls get the
// same ones whatever base they pass. Without an image it returns null and stores nothing, so the
// next call tries again.
TServicesActualitesDemo* ServicesActualitesDemo(TBaseXiMrv& ABase) {
  static TServicesActualitesDemo services;
  if (services.Reponses) return &services;
  TRuzBase* image = ImageBaseDemoGardee();
  if (!image) return nullptr;
  // Both kinds are registered before CreerService asks for them by type.
  EnregistrerServicesInternetQuestionnaires();
  EnregistrerServiceInternetRelationActualitePublic();
  TListeProxiesServicesInvocables& liste = ListeServicesDemo(ABase, services.Liste);
  services.Publics = TServiceInvocable::CreerService<TServiceInternetRelationActualitePublic>(
      liste, *image, ABase);
  services.Reponses =
      TServiceInvocable::CreerService<TServiceInternetReponseQuest>(liste, *image, ABase);
  return &services;
}

// Who reads: the row the item reaches (the child for a family), as which public.
struct TLecteurActualite {
  // For a parent this is the child's number, not the parent's own, so later lookups by reader work
  // on the child.
  uint32_t Numero = 0;
  TypeGenreInternetPublic Public = InternetPublic_Classe;
};

// Tries pupil, parent, teacher, then staff, and the first match decides. The public returned
// matters as much as the number, since numbers come from different tables and the same value could
// name a pupil and a teacher.
std::optional<TLecteurActualite> LecteurDeSaisie(const boost::json::object& ARacine,
                                                 const boost::json::object* ADonnees,
                                                 TBaseXiMrv& ABase, TCryptageXml* ACryptage) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  if (const uint32_t eleve =
          UtilisateurDeSaisieEssai(ARacine, KGenreLecteurEleve, eleves, ACryptage))
    return TLecteurActualite{eleve, InternetPublic_Eleve};
  // The child is named by the entry itself, so it counts only once the next test has accepted it
  // for the parent who is connected.
  const uint32_t enfant =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(ADonnees, "Eleve"), eleves, ACryptage);
  if (EnfantDuParentDeSaisieEssai(ARacine, ABase, ACryptage, enfant))
    return TLecteurActualite{enfant, InternetPublic_Parent};
  if (const uint32_t professeur = UtilisateurDeSaisieEssai(
          ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(ABase), ACryptage))
    return TLecteurActualite{professeur, InternetPublic_Professeur};
  if (const uint32_t personnel = UtilisateurDeSaisieEssai(
          ARacine, KGenrePersonnel, TableDeBase<TXiPersonnel>(ABase), ACryptage))
    return TLecteurActualite{personnel, InternetPublic_Personnel};
  return std::nullopt;
}

// The item is shown to its readers on that day.
bool ActualiteOuverte(TBaseXiMrv& ABase, const TypeInternetInfosDiverses& AActualite,
                      TDateTime AJour) {
  // Whole days are compared, so the first and last days both count in full. With an end of 45000
  // and a moment of 45000.75, the floor gives 45000 and the item is still open; the raw values
  // would close it at midnight.
  const double jour = std::floor(AJour);
  return AActualite.InfoPubliee && jour >= std::floor(AActualite.DateDePublicationDebut) &&
         jour <= std::floor(AActualite.DateDePublicationFin) &&
         TableDeBase<TXiInternetCategorie>(ABase).EstPubliee(AActualite.NumeroCategorie);
}

// The number of answers of the item's list.
uint32_t NombreReponsesProposees(TBaseXiMrv& ABase, uint32_t AEnumere) {
  // No list means no answers, which makes the caller refuse every rank.
  if (AEnumere == 0) return 0;
  return static_cast<uint32_t>(
      TableDeBase<TXiInternetListeReponse>(ABase).ReponsesParRang(AEnumere).size());
}

// The family's answer to the questionnaire, read as its question asks it; nothing when it does
// not fit.
std::optional<TypeInternetReponseQuest> ReponseDeSaisie(TBaseXiMrv& ABase,
                                                        const TypeInternetInfosDiverses& AQuestion,
                                                        const boost::json::object* AReponse) {
  if (!AReponse) return std::nullopt;
  TypeInternetReponseQuest reponse;
  if (AQuestion.GenreReponse == Textuelle) {
    if (!TJSONUtilitaire::GetString(AReponse, "Texte", 0, reponse.TexteReponse))
      return std::nullopt;
    const std::string& texte = reponse.TexteReponse;
    // True for an empty text as well as for one of blanks, so both are refused below. The
    // character is taken as unsigned because isspace is undefined for negative values.
    const bool vide = std::all_of(texte.begin(), texte.end(), [](unsigned char ACaractere) {
      return std::isspace(ACaractere) != 0;
    });
    // An answer longer than the question allows is refused, not cut.
    const size_t taille = AQuestion.TailleReponse != 0 ? AQuestion.TailleReponse
                                                       : TJSONUtilitaire::KLongueurParDefaut;
    // Counts UTF-8 characters rather than bytes, by skipping continuation bytes (binary 10xxxxxx).
    // "été" takes five bytes but counts as three, so accents do not use up the allowed length.
    const auto caracteres = std::count_if(
        texte.begin(), texte.end(), [](unsigned char AOctet) { return (AOctet & 0xC0) != 0x80; });
    if (vide || static_cast<size_t>(caracteres) > taille) return std::nullopt;
    return reponse;
  }
  std::string texte;
  TypeEnsembleCardinal choix;
  // The choice arrives as text holding a set of ranks. A missing, unreadable or empty set is
  // refused alike.
  if (!TJSONUtilitaire::GetVariable(AReponse, "Choix", texte,
                                    TypeHttpVariable::TypeHttpEnsembleCardinal) ||
      !THttpChaine::StringToEnsembleCardinal(texte, choix) || choix.Count() == 0)
    return std::nullopt;
  uint32_t dernier = KRangNon;
  bool plusieurs = false;
  if (AQuestion.GenreReponse == Enumere) {
    // The answer is stored as a set of weeks, so ranks past the last week cannot be kept: a list
    // of 60 answers accepts ranks 1 to 52.
    dernier = std::min(NombreReponsesProposees(ABase, AQuestion.NumeroEnumere), KRangMax);
    auto& listes = TableDeBase<TXiInternetEnumere>(ABase);
    // The list's row is checked before it is read; without it a single choice is assumed.
    plusieurs = listes.ArticleExiste(AQuestion.NumeroEnumere) &&
                listes.Donnees(AQuestion.NumeroEnumere).ChoixMultiple;
  }
  if (choix.Count() > 1 && !plusieurs) return std::nullopt;
  TypeDomaine domaine;
  for (const uint32_t rang : choix.Items()) {
    // One bad rank refuses the whole answer instead of being dropped. With three answers on offer,
    // {1, 3} passes and {1, 4} does not.
    if (rang < KRangOui || rang > dernier) return std::nullopt;
    // Rank n is kept as week n, so {1, 3} becomes weeks 1 and 3.
    domaine.AjouterSemaine(static_cast<int32_t>(rang));
  }
  reponse.ReponseEnumere.FSemaines = domaine.FSemaines;
  return reponse;
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerActualiteDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  TDateTime moment = 0;
  // This moment serves twice: to tell whether the item is open and to date the answer.
  if (!TJSONUtilitaire::GetDateTime(TJSONUtilitaire::GetObjet(&ARacine, "InfosSaisie"),
                                    "DateServeurHttp", true, moment) ||
      moment <= 0)
    return std::nullopt;

  // Every value is read before anything changes.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  auto& actualites = TableDeBase<TXiInternetInfosDiverses>(*base);
  const uint32_t numero = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Actualite"),
                                             actualites, cryptage->get());
  if (numero == 0) return std::nullopt;
  const std::optional<TLecteurActualite> lecteur =
      LecteurDeSaisie(ARacine, donnees, *base, cryptage->get());
  auto* requetes = base->Requetes<TRequetesActualite>();
  if (!lecteur || !requetes) return std::nullopt;
  // Being open is not enough: the item must also be among those addressed to this reader, so a
  // number picked from elsewhere is refused.
  const std::vector<uint32_t> siennes =
      requetes->ActualitesDeRessource(lecteur->Numero, lecteur->Public);
  const TypeInternetInfosDiverses& actualite = actualites.Donnees(numero);
  if (std::find(siennes.begin(), siennes.end(), numero) == siennes.end() ||
      !ActualiteOuverte(*base, actualite, moment))
    return std::nullopt;
  const boost::json::object* saisie = TJSONUtilitaire::GetObjet(donnees, "Reponse");
  const bool question = actualite.GenreReponse != Aucune;
  // Only the families see the questionnaires; a plain item takes no answer.
  if ((question && lecteur->Public != InternetPublic_Parent) || (!question && saisie))
    return std::nullopt;
  // A family that has read a plain item says so with an empty answer.
  std::optional<TypeInternetReponseQuest> reponse =
      question ? ReponseDeSaisie(*base, actualite, saisie) : TypeInternetReponseQuest{};
  if (!reponse) return std::nullopt;

  // Asked for after the checks, so a refused entry never builds the services.
  TServicesActualitesDemo* services = ServicesActualitesDemo(*base);
  if (!services) return std::nullopt;
  auto& reponses = TableDeBase<TXiInternetReponseQuest>(*base);
  auto& publics = TableDeBase<TXiInternetRelationActualitePublic>(*base);
  // Covers the two tables written below. It is set up before the transaction and asked for its
  // commands after it; a write to a further table would need that table listed here.
  TChangementsLignesDemo lignes({&publics, &reponses});
  DansTransactionDemo(*base, [&] {
    if (lecteur->Public != InternetPublic_Parent) {
      uint32_t relation = publics.ChercherRelation(numero, lecteur->Public, lecteur->Numero);
      // Already read, so nothing is written. This return leaves the lambda alone, and the function
      // still goes on to return its commands.
      if (relation != 0 && publics.Donnees(relation).ActualiteLu) return;
      if (relation == 0)
        services->Publics->AjouterPublicAActualite(lecteur->Public, lecteur->Numero, numero,
                                                   relation);
      // Reached with an existing unread relation or with the one just added, whose number the call
      // above hands back through its last argument.
      services->Publics->ModifierActualiteLu(relation, true);
      return;
    }
    // The search goes by child, so two parents of one child share a single answer, and the later
    // entry replaces the earlier one.
    const uint32_t donnee = reponses.ChercherReponse(numero, lecteur->Numero);
    if (donnee == 0) {
      uint32_t cree = 0;
      services->Reponses->Creer(numero, lecteur->Numero, moment, reponse->ReponseEnumere,
                                reponse->TexteReponse, true, cree);
      return;
    }
    // A plain item stays read as it was.
    if (!question) return;
    // Text and choice are both written whatever the question's kind; the one it does not use
    // carries its default value from ReponseDeSaisie.
    services->Reponses->ModifierTexteReponse(donnee, reponse->TexteReponse);
    services->Reponses->ModifierReponseEnumere(donnee, reponse->ReponseEnumere);
    services->Reponses->ModifierDateReponse(donnee, moment);
    services->Reponses->ModifierReponseSurInternet(donnee, true);
  });
  return lignes.Commandes();
}

}  // namespace calvane
