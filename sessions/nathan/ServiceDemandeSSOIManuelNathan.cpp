/*
 * Posts a user's publisher identifier to the publisher's login endpoint and passes on the address
 * or the error found in the XML answer. Demander finds the identifier in the base, builds the form
 * and launches the request; GererFinRequeteHttp receives the outcome, fills FInfos and calls the
 * notification callback. The service refers to itself while the exchange lasts, and Sortir or
 * SetActif drops that reference once no thread is left. The free functions for describing
 * exceptions and writing journal lines also serve the identification service.
 */
#include "sessions/nathan/ServiceDemandeSSOIManuelNathan.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/journaux/JournalHttpCommun.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Compared whole with the decrypted login in IdentifiantIManuel: a login equal to it counts as
// none, so this sentence is not posted as an identifier.
constexpr std::string_view KErreurDechiffrementNathan = "Erreur de déchiffrement.";

// The number of the publisher account attached to record ANumero of table X, pupils or teachers. 0
// means no account, and also covers a missing table, a zero number and an unknown record.
template <class X>
uint32_t AuthentifiantIManuelDe(TBaseXi& ABase, uint32_t ANumero) {
  X* table = TableDeBaseSiPresente<X>(ABase);
  if (!table || ANumero == 0 || !table->ArticleExiste(ANumero)) return 0;
  return table->Donnees(ANumero).NumeroAuthentifiantIManuel;
}

// The text directly inside an element, its children's left aside, without the blanks that lay
// the document out.
std::string TexteDirectNathan(const TNoeudXml& AElement) {
  // Text and CDATA pieces are joined before trimming, so blanks between two pieces stay. For "\n
  // abc \n" the first kept character is at 3 and the last at 5, which gives 5 - 3 + 1 = 3
  // characters.
  std::string texte;
  for (const TNoeudXml& fils : AElement.Fils())
    if (fils.Type() == TypeNoeudXml::Texte || fils.Type() == TypeNoeudXml::CData)
      texte += fils.Valeur();
  const size_t debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
}

}  // namespace

// AException must not be null, since rethrowing a null pointer is undefined; both callers pass a
// caught exception. The class stays "Exception" for a standard exception, and the message stays
// empty for a thrown object of an unknown type.
void DecrireExceptionNathan(std::exception_ptr AException, std::string& AClasse,
                            std::string& AMessage) {
  AClasse = "Exception";
  AMessage.clear();
  try {
    // Rethrowing is the only way to reach the object behind an exception_ptr. Exception is caught
    // first because it alone gives its class name.
    std::rethrow_exception(AException);
  } catch (const Exception& e) {
    AClasse = std::string(e.Classe().Nom);
    AMessage = e.Message();
  } catch (const std::exception& e) {
    AMessage = e.what();
  } catch (...) {
  }
}

std::string FormaterJournalNathan(std::string AFormat, const std::string& A1,
                                  const std::string& A2) {
  size_t position = AFormat.find("%s");
  if (position == std::string::npos) return AFormat;
  AFormat.replace(position, 2, A1);
  // The search resumes after the inserted text, so a "%s" inside A1 is not taken for the second
  // mark. "(%s) = %s" with "EReseau" and "timeout" gives "(EReseau) = timeout".
  position = AFormat.find("%s", position + A1.size());
  if (position != std::string::npos) AFormat.replace(position, 2, A2);
  return AFormat;
}

void JournaliserNathan(const TypeJournalNathan& AJournal, const std::string& ALigne) {
  if (AJournal) return AJournal(ALigne);
  // When no journal has this name, or it is not an XML journal, the cast gives null and the line
  // is dropped.
  if (auto* journal = dynamic_cast<TJournalHttpXml*>(TCustomJournal::GetJournalParNom("Nathan")))
    journal->AjouterEvenement(ALigne);
}

TServiceDemandeSSOIManuelNathan::TServiceDemandeSSOIManuelNathan(
    TRef<IRegistreServicesEnAttente> ARegistre, TGestionnaireInvocateursMultiples* AInvocateurs,
    TBaseXi* ABaseXi, TypeNotificationSSONathan ANotification)
    : TServiceRequeteHttpThreadSecondaireBaseXiMrv(std::move(ARegistre), AInvocateurs, ABaseXi),
      FNotification(std::move(ANotification)) {}

std::string TServiceDemandeSSOIManuelNathan::IdentifiantIManuel(TBaseXi& ABaseXi,
                                                                uint32_t AUtilisateur,
                                                                bool AParentsEleves) {
  // Pupils and teachers are numbered in separate tables, so the same AUtilisateur names different
  // people depending on AParentsEleves.
  const uint32_t numeroCompte = AParentsEleves
                                    ? AuthentifiantIManuelDe<TXiEleve>(ABaseXi, AUtilisateur)
                                    : AuthentifiantIManuelDe<TXiProfesseur>(ABaseXi, AUtilisateur);
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(ABaseXi);
  if (!comptes || numeroCompte == 0 || !comptes->ArticleExiste(numeroCompte)) return {};
  const TypeAuthentifiant& compte = comptes->Donnees(numeroCompte);
  // The account must be of the i-Manuel kind; a number that leads to another kind of account is
  // treated as no identifier.
  if (compte.GenreAuthentifiant != GAut_IManuel) return {};
  std::string login = compte.Login.EnClairSensibleAuxAccents();
  return login == KErreurDechiffrementNathan ? std::string() : login;
}

std::string TServiceDemandeSSOIManuelNathan::FormulaireSSONathan(const std::string& AIdentifiant,
                                                                 const std::string& AEAN) {
  // Encoding keeps a value from being read as a further field: "a&b" with the EAN "978" gives
  // "IDCalvane=a%26b&Manuel=978".
  std::string formulaire = "IDCalvane=" + EncoderParametreUrl(AIdentifiant);
  if (!AEAN.empty()) formulaire += "&Manuel=" + EncoderParametreUrl(AEAN);
  return formulaire;
}

std::string TServiceDemandeSSOIManuelNathan::UrlLoginNathan() {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  const bool developpement = options && options->Option("urlNathanDEV");
  std::string url = options
                        ? options->Reglage(developpement ? "NathanUrlLoginDEV" : "NathanUrlLogin")
                        : std::string();
  // A setting replaces the whole address, path included: KCheminLoginNathan is appended only to
  // the default hosts below.
  if (!url.empty()) return url;
  return (developpement ? "http://dev.imanuel.editeur.example"
                        : "https://imanuel.editeur.example") +
         std::string(KCheminLoginNathan);
}

void TServiceDemandeSSOIManuelNathan::LireReponseSSONathan(const std::string& AReponse,
                                                           std::string& AUrl,
                                                           std::string& AErreur) {
  AUrl.clear();
  AErreur.clear();
  // The answer comes from a remote server, so its size (1 << 20, or 1048576) and its nesting (32
  // levels) are bounded before it is parsed.
  TLimitesLectureXml limites;
  limites.FTailleMax = size_t{1} << 20;
  limites.FProfondeurMax = 32;
  TDocumentXml document;
  try {
    document = TDocumentXml::Charger(AReponse, limites);
  } catch (const std::exception&) {
    throw Exception(ChaineRessource(kSNathanErreurLectureReponseSSO));
  }
  const TNoeudXml racine = document.ElementDocument();
  if (!racine) throw Exception(ChaineRessource(kSNathanErreurLectureReponseSSO));
  AUrl = TexteDirectNathan(racine);
  // An address wins over an error: once the root has text of its own, the "Error" child is not
  // looked for.
  if (!AUrl.empty()) return;
  // Matching on local-name() finds the element whatever XML namespace the answer declares.
  if (const TNoeudXml erreur = racine.SelectionnerNoeud("*[local-name()='Error']"))
    AErreur = erreur.Texte();
}

void TServiceDemandeSSOIManuelNathan::Demander(std::shared_ptr<TInfosDemandeUrlConnexion> AInfos,
                                               uint32_t ANumeroSession, TypeJournalNathan AJournal,
                                               const std::string& AEAN, uint32_t AUtilisateur,
                                               bool AParentsEleves) {
  // The identifier is checked before any field is assigned, so a refusal leaves the service as it
  // was.
  const std::string identifiant =
      GetBaseXiMrv() ? IdentifiantIManuel(*GetBaseXiMrv(), AUtilisateur, AParentsEleves)
                     : std::string();
  if (identifiant.empty()) throw Exception(ChaineRessource(kSNathanPasEncoreReconnu));
  FInfos = std::move(AInfos);
  FNumeroSession = ANumeroSession;
  FJournal = std::move(AJournal);
  LancerRequete(UrlLoginNathan(), FormulaireSSONathan(identifiant, AEAN),
                "Content-Type: application/x-www-form-urlencoded; charset=\"utf-8\"", "POST");
  // Taken only after LancerRequete has returned: if the launch raises, no self-reference is left
  // to keep the service alive for good.
  FSoiMeme = TRef<IInterface>(static_cast<IServiceQuelm*>(this));
}

void TServiceDemandeSSOIManuelNathan::SetActif(bool AValeur) {
  TServiceRequeteHttpThreadSecondaireBaseXiMrv::SetActif(AValeur);
  // While a thread is still held the reference stays, and Sortir releases it later. Moving it to a
  // local empties the field before the release, which may destroy the service.
  if (!AValeur && !FThread) TRef<IInterface> fin = std::move(FSoiMeme);
}

void TServiceDemandeSSOIManuelNathan::Sortir() {
  // The main loop is done with the service once its thread is handled: it may go now.
  if (!FThread) TRef<IInterface> fin = std::move(FSoiMeme);
}

void TServiceDemandeSSOIManuelNathan::Notifier(const std::string& AValeur, bool AErreur) {
  // A service made without a callback reports through FInfos alone.
  if (FNotification) FNotification(FNumeroSession, AValeur, AErreur);
}

void TServiceDemandeSSOIManuelNathan::GererFinRequeteHttp(const std::string& AReponse,
                                                          const std::string&,
                                                          std::exception_ptr AException) {
  std::string classe, message;
  if (AException) {
    const std::string erreur = ChaineRessource(kSNathanEchecConnexionDistante);
    if (FInfos) FInfos->SetErreur(erreur);
    Notifier(erreur, true);
    DecrireExceptionNathan(AException, classe, message);
    JournaliserNathan(FJournal, FormaterJournalNathan("[TServiceDemandeSSOIManuelNathan."
                                                      "GererFinRequeteHttp] Echec transmission "
                                                      "Exception (%s) = %s",
                                                      classe, message));
  } else {
    // The try also covers SetUrl, SetErreur and the callback, so an exception raised by any of
    // them ends as a journal line, like an unreadable answer.
    try {
      std::string url, erreur;
      LireReponseSSONathan(AReponse, url, erreur);
      if (!url.empty()) {
        if (FInfos) FInfos->SetUrl(url);
        Notifier(url, false);
      } else if (!erreur.empty()) {
        if (FInfos) FInfos->SetErreur(erreur);
        Notifier(erreur, true);
        JournaliserNathan(FJournal,
                          "[TServiceDemandeSSOIManuelNathan.GererFinRequeteHttp] Erreur renvoyée "
                          "par Nathan = " +
                              erreur);
      }
    } catch (...) {
      DecrireExceptionNathan(std::current_exception(), classe, message);
      JournaliserNathan(
          FJournal, FormaterJournalNathan(
                        "[TServiceDemandeSSOIManuelNathan.GererFinRequeteHttp] Exception (%s) = %s",
                        classe, message));
    }
  }
  // Done after success and failure alike: the service lets go of the base once its answer is
  // handled.
  SetBaseXi(nullptr);
}

}  // namespace calvane
