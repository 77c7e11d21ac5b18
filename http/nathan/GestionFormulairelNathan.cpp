#include "http/nathan/GestionFormulairelNathan.h"

#include <cstdio>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/chaines/EchappementUrl.h"
#include "http/espaces/I_AnalyseRequetePagesEspaces.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/ImplServeurHttpEspaces.h"
#include "http/journaux/JournalHttpCommun.h"
#include "http/sortant/TransportSoapWinHTTP.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/xml/DocumentXml.h"
#include "shared/application/InformationApplication.h"
#include "shared/internet/ClientHttp.h"

namespace calvane {

namespace {

void JournalNathan(const std::string& ATexte) {
  if (auto* journal = dynamic_cast<TJournalHttpXml*>(TCustomJournal::GetJournalParNom("Nathan")))
    journal->AjouterEvenement(ATexte);
}

std::string Format2(const char* AFormat, const std::string& A1, const std::string& A2) {
  std::string texte = AFormat;
  size_t position = texte.find("%s");
  texte.replace(position, 2, A1);
  position = texte.find("%s", position + A1.size());
  texte.replace(position, 2, A2);
  return texte;
}

uint32_t Numero(const std::string& ATexte) {
  try {
    size_t lu = 0;
    unsigned long valeur = std::stoul(ATexte, &lu);
    if (lu == ATexte.size() && valeur <= UINT32_MAX) return static_cast<uint32_t>(valeur);
  } catch (const std::exception&) {
  }
  return 0;
}

std::string CleRelais() {
  uint8_t octets[16];
  RemplirOctetsAleatoires(octets, sizeof(octets));
  static constexpr char hexa[] = "0123456789abcdef";
  std::string cle;
  for (uint8_t octet : octets) {
    cle.push_back(hexa[octet >> 4]);
    cle.push_back(hexa[octet & 15]);
  }
  return cle;
}

}  // namespace

TypeParametresNathan TypeParametresNathan::Lire() {
  TypeParametresNathan parametres;
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  if (!options) return parametres;
  parametres.UrlService =
      options->Reglage(options->Option("NathanTest") ? "NathanUrlServiceTest" : "NathanUrlService");
  parametres.Login = options->Reglage("NathanLogin");
  parametres.MotDePasse = options->Reglage("NathanMotDePasse");
  parametres.EspaceNoms = options->Reglage("NathanEspaceNoms");
  parametres.UrlFeuillesDeStyle = options->Reglage("NathanUrlFeuillesDeStyle");
  // The port's namespace is a setting too: registered again as it now stands.
  EnregistrerWs_accountManagement(parametres.EspaceNoms);
  return parametres;
}

TThreadFormulaireNathan::TThreadFormulaireNathan(std::string ASession, std::string AOrigine,
                                                 ArrayOfItem AItems, std::string AUrlProxy,
                                                 TypeParametresNathan AParametres,
                                                 bool AAvecFeuillesDeStyle)
    : Fsession(std::move(ASession)),
      FUrlProxy(std::move(AUrlProxy)),
      FOrigine(std::move(AOrigine)),
      FItems(std::move(AItems)),
      FParametres(std::move(AParametres)),
      FAvecFeuillesDeStyle(AAvecFeuillesDeStyle) {
  try {
    TFabriqueInvocateursSoapWinHttp::CreerInvocateur(FParametres.UrlService, FPort, nullptr, 0,
                                                     "Cookie: session_id=" + Fsession, nullptr);
    auto* invocation = dynamic_cast<TInvocationSoapDistante*>(FPort.get());
    FTransport =
        invocation ? dynamic_cast<TTransportSoapWinHTTP*>(invocation->Transport()) : nullptr;
  } catch (...) {
    FErreurPort = std::current_exception();
  }
}

TThreadFormulaireNathan::~TThreadFormulaireNathan() {
  Attendre();
}

void TThreadFormulaireNathan::Interrompre() {
  TVerrouMutex verrou(FVerrou);
  FInterrompu = true;
  if (FTransport) FTransport->Interrompre();
  if (FRequete) FRequete->Interrompre();
}

void TThreadFormulaireNathan::Travailler() {
  if (FErreurPort) std::rethrow_exception(FErreurPort);
  createAccountParameters parametres;
  parametres.login = FParametres.Login;
  parametres.password = FParametres.MotDePasse;
  parametres.marque = marqueParam::NATH;
  parametres.profil = "ENS";
  parametres.urlProxy = FUrlProxy;
  parametres.post = FItems;
  parametres.site = "CALVANE";
  parametres.origine = FOrigine;
  createAccountResponse resultat = FPort->createAccount(parametres);
  FPage = resultat.display;
  if (resultat.idUser && *resultat.idUser != 0) FIdNathan = std::to_string(*resultat.idUser);
  if (FAvecFeuillesDeStyle) FLiensFeuillesDeStyle = LiensFeuillesDeStyle();
}

std::string TThreadFormulaireNathan::LiensFeuillesDeStyle() {
  std::string liens;
  try {
    TypeUrlDecomposee url;
    url.SetUrlComplete(FParametres.UrlFeuillesDeStyle);
    TClientHttp client(url.NomServeur, url.PortTcp);
    TRequeteHttp requete(client, "GET", url.ParamUrl + url.ExtraInfo, url.Https, false, "HTTP/1.1");
    {
      TVerrouMutex verrou(FVerrou);
      if (FInterrompu) return {};
      FRequete = &requete;
    }
    struct TOubli {
      TThreadFormulaireNathan* Thread;
      ~TOubli() {
        TVerrouMutex verrou(Thread->FVerrou);
        Thread->FRequete = nullptr;
      }
    } oubli{this};
    requete.Executer({}, {}, false);
    if (requete.StatutReponse() != "200") return {};
    TDocumentXml document = TDocumentXml::Charger(requete.Reponse());
    for (const TNoeudXml& element : document.Noeud().SelectionnerNoeuds("/*/url"))
      liens += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + element.Texte() + "\" />\r\n";
  } catch (const std::exception&) {
    return {};
  }
  return liens;
}

TServiceFormulaireNathan::TServiceFormulaireNathan(TRef<IAnalyseRequeteNathan> AAnalyse,
                                                   TGestionnaireInvocateursMultiples* AInvocateurs,
                                                   TBaseXi* ABaseXi)
    : TServiceRequeteHttpThreadSecondaireBaseXiMrv(nullptr, AInvocateurs, ABaseXi),
      FAnalyse(std::move(AAnalyse)) {}

void TServiceFormulaireNathan::Lancer(TRef<ICompteRenduTraitementDecale> ACompteRendu,
                                      uint32_t ANumeroProfesseur, uint32_t ANumeroSession,
                                      std::shared_ptr<TAttenteConnexionNathan> AAttente,
                                      std::string AOrigine, ArrayOfItem AItems,
                                      std::string AUrlProxy, std::string ASessionNathan,
                                      TypeParametresNathan AParametres) {
  FCompteRendu = std::move(ACompteRendu);
  FNumeroProfesseur = ANumeroProfesseur;
  FNumeroSession = ANumeroSession;
  FAttente = std::move(AAttente);
  bool get = FAttente->FVerb == HTTP_VERB::HttpVerbGET;
  auto thread = std::make_unique<TThreadFormulaireNathan>(
      std::move(ASessionNathan), std::move(AOrigine), std::move(AItems), std::move(AUrlProxy),
      std::move(AParametres), get);
  thread->Demarrer();
  FThread = std::move(thread);
  FSoiMeme = TRef<IInterface>(static_cast<IServiceQuelm*>(this));
  TServiceCommunicationReseauThreadSecondaire::Lancer();
}

void TServiceFormulaireNathan::SetActif(bool AValeur) {
  TServiceRequeteHttpThreadSecondaireBaseXiMrv::SetActif(AValeur);
  if (!AValeur && !FThread) {
    if (FAttente && !FAttente->FReponseRecu) {
      FAttente->FReponseNotFound = true;
      FAttente->Recue();
    }
    TRef<IInterface> fin = std::move(FSoiMeme);
  }
}

void TServiceFormulaireNathan::Sortir() {
  // The main loop is done with the service once its thread is handled: it may go now.
  if (!FThread) TRef<IInterface> fin = std::move(FSoiMeme);
}

void TServiceFormulaireNathan::Journal(const std::string& ATexte) {
  JournalNathan(ATexte);
}

std::string TServiceFormulaireNathan::ComposerPage(const std::string& ALiensFeuillesDeStyle,
                                                   const std::string& AFormulaire) {
  return "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
         "<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
         "<head>\r\n" +
         ALiensFeuillesDeStyle +
         "</head>\r\n"
         "<style>\r\n"
         ".Message {font-family: Arial, Helvetica, sans-serif; font-weight: bold; color: "
         "#516574; font-size: 16px; margin-bottom: 10px; } \r\n"
         "</style>\r\n"
         "<body>\r\n"
         "<script>\r\n"
         "window.onbeforeunload = window.surFermeture;\r\n"
         "</script>\r\n"
         "<div class=\"Message\">" +
         ChaineRessource(kSRedirigeNathan) + "</div>\r\n" + AFormulaire + "\r\n" +
         "</body>\r\n</html>";
}

void TServiceFormulaireNathan::GererReponse() {
  auto& thread = static_cast<TThreadFormulaireNathan&>(*FThread);
  std::exception_ptr exception = std::exchange(thread.FExceptionARedeclencher, nullptr);
  // The run that this wakes is a posted task: it comes after this handler has filled the reply.
  FAttente->Recue();
  if (!GetBaseXiMrv()) {
    FCompteRendu->SetEtat(2);
    Journal(
        "[TServiceFormulaireNathan.GererReponse] Intégration impossible car base fermée entre "
        "temps");
    FAttente->FReponseNotFound = true;
    return;
  }
  if (exception) {
    FCompteRendu->SetEtat(2);
    FCompteRendu->SetCompteRendu(ChaineRessource(kSErreurCommunicationNathan));
    std::string classe = "Exception", message;
    try {
      std::rethrow_exception(exception);
    } catch (const Exception& e) {
      classe = std::string(e.Classe().Nom);
      message = e.Message();
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
    Journal(
        Format2("[TServiceFormulaireNathan.GererReponse] Echec transmission Exception (%s) = %s",
                classe, message));
    FAttente->FReponseNotFound = true;
    return;
  }
  // The identifier is recorded before the page is prepared, so that nothing of the page can
  // lose it.
  if (!thread.FIdNathan.empty()) {
    try {
      bool buffer = false;
      bool ajoute = FAnalyse && FAnalyse->ModifierIDNathan(FNumeroSession, thread.FIdNathan,
                                                           FCompteRendu, FNumeroProfesseur, buffer);
      if (!buffer)
        Journal("[TServiceFormulaireNathan.GererReponse] Pas de BufferSaisie !!");
      else if (!ajoute)
        Journal(
            "[TServiceFormulaireNathan.GererReponse] ModifierIDNathan AjouterDialogue en échec !!");
    } catch (const std::exception&) {
      Journal("[TServiceFormulaireNathan.GererReponse] ModifierIDNathan en échec !!");
    }
  } else {
    FCompteRendu->SetEtat(2);
    FCompteRendu->SetCompteRendu(ChaineRessource(kSErreurCommunicationNathan));
  }
  FAttente->FReponse = FAttente->FVerb == HTTP_VERB::HttpVerbGET
                           ? ComposerPage(thread.FLiensFeuillesDeStyle, thread.FPage)
                           : thread.FPage;
}

ArrayOfItem TTraitementRequeteNathan::Items(const std::string& AFormulaire) {
  ArrayOfItem items;
  std::string texte = AFormulaire + "&";
  size_t debut = 0;
  for (size_t fin = texte.find('&'); fin != std::string::npos;
       debut = fin + 1, fin = texte.find('&', debut)) {
    std::string morceau = texte.substr(debut, fin - debut);
    if (morceau.empty()) continue;
    size_t egal = morceau.find('=');
    if (egal == std::string::npos)
      items.push_back({morceau, {}});
    else
      items.push_back({morceau.substr(0, egal), morceau.substr(egal + 1)});
  }
  return items;
}

std::string TTraitementRequeteNathan::NouvelleSessionNathan() {
  uint8_t octets[4];
  RemplirOctetsAleatoires(octets, sizeof(octets));
  uint32_t valeur = static_cast<uint32_t>(octets[0]) | static_cast<uint32_t>(octets[1]) << 8 |
                    static_cast<uint32_t>(octets[2]) << 16 | static_cast<uint32_t>(octets[3]) << 24;
  return std::to_string(valeur % 999999 + 1);
}

void TTraitementRequeteNathan::ComposerReponse(IConnexionHttp& AConnexion) {
  if (AConnexion.GetReponseDifferee()) {
    auto* attente = static_cast<std::shared_ptr<TAttenteConnexionNathan>*>(
        AConnexion.GetObjet(typeid(TAttenteConnexionNathan)));
    if (!attente || !*attente) {
      AConnexion.SetReponseDifferee(false);
      return;
    }
    if (!(*attente)->FReponseRecu) return;
    AConnexion.SetReponseDifferee(false);
    if ((*attente)->FReponseNotFound)
      AConnexion.RepondreNonTrouve();
    else
      AConnexion.SetTexteReponse((*attente)->FReponse);
    return;
  }

  TRef<IAnalyseRequeteNathan> analyse = Interroger<IAnalyseRequeteNathan>(FAnalyse);
  TBaseXi* base = analyse ? analyse->GetBaseXi() : nullptr;
  if (!base) return AConnexion.RepondreNonTrouve();
  std::string texteSession = AConnexion.GetParametre("Session");
  uint32_t numeroSession = Numero(texteSession);
  TRef<ISessionNathan> session =
      Interroger<ISessionNathan>(FAnalyse->ObtenirSession(numeroSession));
  if (!session || !session->GetAutoriseNathan()) return AConnexion.RepondreNonTrouve();

  std::string identifiant;
  std::string formulaire;
  HTTP_VERB verbe = AConnexion.GetVerbe();
  if (verbe == HTTP_VERB::HttpVerbGET) {
    identifiant = NouvelleSessionNathan();
    session->SetSessionNathan(identifiant);
    session->SetCleRelaisNathan(CleRelais());
    JournalNathan(Format2("créer session (%s > %s)", texteSession, identifiant));
  } else {
    // Only the form that the publisher posts back through the URL given at the GET may reach
    // the publisher session.
    std::string cle = session->GetCleRelaisNathan();
    if (cle.empty() || AConnexion.GetParametre("Cle") != cle) return AConnexion.RepondreNonTrouve();
    identifiant = session->GetSessionNathan();
    formulaire = DecoderUrl(AConnexion.GetCorpsTexte());
    JournalNathan(Format2("accès session (%s > %s)", texteSession, identifiant));
  }
  ArrayOfItem items = Items(formulaire);

  auto attente = std::make_shared<TAttenteConnexionNathan>(verbe);
  attente->FReveil = AConnexion.GetReveilReponseDifferee();
  AConnexion.AjouterObjet(
      typeid(TAttenteConnexionNathan), new std::shared_ptr<TAttenteConnexionNathan>(attente),
      [](void* AObjet) { delete static_cast<std::shared_ptr<TAttenteConnexionNathan>*>(AObjet); });
  TRef<ICompteRenduTraitementDecale> compteRendu = Creer<TCompteRenduTraitementDecale>();
  TRef<TServiceFormulaireNathan> service =
      Creer<TServiceFormulaireNathan>(analyse, analyse->GetInvocateursApplication(), base);

  std::string origine;
  if (TRef<IInformationApplication> information = InformationApplication()) {
    TypeVersion version(information->Version(), 4);
    origine = information->MotProduit() + "_" + information->LibelleAnnee() + "_" +
              std::to_string(version.Numeros[1]) + "_" + std::to_string(version.Numeros[2]) + "_" +
              std::to_string(version.Numeros[3]);
  }
  std::string urlProxy;
  if (TRef<IParametresPublicationServeurHttp> publication =
          TSingletonDictionnaireExtensions::Extension<IParametresPublicationServeurHttp>()) {
    std::string dossier = publication->GetParametres().Prefixe;
    while (!dossier.empty() && dossier.front() == '/') dossier.erase(0, 1);
    if (!dossier.empty()) urlProxy = "/" + dossier;
  }
  urlProxy += AConnexion.GetCheminSansPrefixe() + "?Session=" + texteSession +
              "&Cle=" + session->GetCleRelaisNathan();

  service->Lancer(compteRendu, session->GetNumeroProfesseur(), numeroSession, attente, origine,
                  std::move(items), urlProxy, identifiant, TypeParametresNathan::Lire());
  AConnexion.SetReponseDifferee(true);
}

void TTraitementRequeteNathan::DeclarerChaines() {
  static constexpr TChaineRessource kChaines[] = {kSErreurCommunicationNathan, kSRedirigeNathan};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
