/*
 * Ties the session analyser to one base at a time and to the request registry built over it.
 * SetBaseXi tears down what belonged to the former base, then subscribes to the new one and builds
 * its registry through CreerGestionnaireRequetes. Answers from the data server come in through a
 * relay object, are filtered by connection, and are routed by session number to that session's
 * parameters. The page side uses the same lookup to open sessions, check connection tokens and
 * find external file numbers. A missing base, registry or session is an ordinary state here and
 * mostly yields zero, false, an empty value or no action.
 */
#include "sessions/analyse/AnalyseRequeteXMLMrv.h"

#include "foundation/invocation/InvocateurMultipleCS.h"
#include "http/commun/CustomJournal.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"
#include "sessions/authentification/RequeteHttpAuthentification.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/ent/MrvHttpEnt.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/polling/Polling.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/I_NotifieurCSSaisieTrelvix.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"

namespace calvane {

// Hands the answers of the data server that the base's notifications bring to the analyser,
// as long as the analyser lives.
class TRelaisReponsesSaisieMrv : public TObjetInterfacable,
                                 public virtual INotifieurCSSaisieTrelvix {
  CALVANE_CLASSE(TRelaisReponsesSaisieMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSSaisieTrelvix)

 public:
  // Stores just the address: the analyser creates its relay in its own initialiser list, before
  // its construction has finished, so nothing may be called on it here.
  explicit TRelaisReponsesSaisieMrv(TAnalyseRequeteXMLMrv& AAnalyse) : FAnalyse(&AAnalyse) {}
  // Cuts the link from the analyser's destructor. References to the relay may outlive the
  // analyser, for instance in the sign-on callback, so each forwarding method tests the pointer
  // first.
  void Oublier() { FAnalyse = nullptr; }

  void Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie, const std::string& AJSON,
              int32_t AIdentConnexion) override {
    if (FAnalyse) FAnalyse->Saisie(ANumeroSession, AIdSaisie, AJSON, AIdentConnexion);
  }
  void TraceExceptionSaisie(const std::string& AMessage, int32_t AIdentConnexion) override {
    if (FAnalyse) FAnalyse->TraceExceptionSaisie(AMessage, AIdentConnexion);
  }
  void ReponseModifierIDNathan(uint32_t ANumeroSession, uint32_t AIdSaisie, bool AEchec,
                               int32_t AIdentConnexion) override {
    if (FAnalyse)
      FAnalyse->ReponseModifierIDNathan(ANumeroSession, AIdSaisie, AEchec, AIdentConnexion);
  }
  // The outcome of a publisher's sign-on, for the session of that number if it is still open.
  void NotifierSSONathan(uint32_t ANumeroSession, const std::string& AValeur, bool AErreur);

 private:
  // Not owned; null once the analyser has gone.
  TAnalyseRequeteXMLMrv* FAnalyse;
};

TAnalyseRequeteXMLMrv::TAnalyseRequeteXMLMrv(TRef<IBlackListServeurHttp> ABlackList,
                                             TOptionsDialogueHttp AOptions,
                                             const TCleRsaEspaces* ACleRsa,
                                             TEnvironnementRegistresScolaires AEnvironnement,
                                             const THorlogeSessions& AHorloge)
    : TAnalyseRequeteXML(std::move(ABlackList), std::move(AOptions), ACleRsa, AHorloge),
      FEnvironnement(std::move(AEnvironnement)),
      FRelaisSaisie(Creer<TRelaisReponsesSaisieMrv>(*this)) {
  // Saisies that expire are reported through this event and end up in SurErreurSaisie, which tells
  // the session concerned.
  FGestionnaireEvenements.InvocateurDeMethode<void(TExpirationSaisieHttp&)>()->Abonner(
      TPtrMethode<void(TExpirationSaisieHttp&)>::De<&TAnalyseRequeteXMLMrv::SurExpirationSaisie>(
          this));
}

TAnalyseRequeteXMLMrv::~TAnalyseRequeteXMLMrv() {
  // A base that still notifies reaches nothing.
  FRelaisSaisie->Oublier();
  // The sessions hold the registry, which reads the base's queries; the CAS sign-on holds it
  // too. The dialogue they write through goes after them, before the events it listens to.
  LibererToutesLesSessions();
  // Registre() reads the current registry, so this test has to come before the registry is cleared
  // below.
  if (FEnvironnement.SuivreDonneesClientCas && Registre())
    FEnvironnement.SuivreDonneesClientCas({});
  SetGestionnaireRequetes({});
  if (FEnvironnement.DialogueDeBase) FEnvironnement.DialogueDeBase(nullptr);
}

// Replaces the base, or closes it when ABase is null. The order matters: sessions first, then the
// registry, then the query objects it was given, then the subscription, and only after that the
// new base. The exclusive-mode state is read once at the start because the end of the method
// resets it.
void TAnalyseRequeteXMLMrv::SetBaseXi(TBaseXi* ABase) {
  using M = TypeEtatModeExclusifHttp;
  // The reload that follows an exclusive mode with changes keeps the sessions while the
  // analyser is active: the end of that mode already took the former registry from them.
  const bool rechargement = GetEtatModeExclusif() == M::emeh_BaseARechargerApresModeExclusif;
  // Three outcomes for the sessions. Without a new base they are all released, unless a reload is
  // under way. With a new base LibererSessions runs, except in a reload while the analyser is
  // active, where the open sessions are kept and adjusted further down.
  if (!ABase) {
    if (!rechargement) LibererToutesLesSessions();
  } else if (!rechargement || !EstActif()) {
    LibererSessions();
  }
  SetGestionnaireRequetes({});
  // The CAS sign-on lets go of the former base before anything of it is freed.
  if (FEnvironnement.SuivreDonneesClientCas) FEnvironnement.SuivreDonneesClientCas({});
  // The registry received these two objects without their owning references, so they are released
  // only once the analyser has dropped the registry.
  FRequetesEspaces.Reset();
  FBaseScolaire.Reset();
  // Works on FBaseXi, so it must run while that still points to the former base; after the
  // assignment below, the relay would be withdrawn from the wrong one.
  Desabonner();
  FBaseXi = ABase;
  if (FBaseXi) Abonner();
  // Empty without a base, and also when no dialogue is available for the new base. In the second
  // case the base stays set and subscribed, but Registre() returns null and the methods that need
  // it give their empty answer.
  if (TRef<TGestionnaireRequetesHttp> registre =
          FBaseXi ? CreerGestionnaireRequetes(*FBaseXi) : nullptr) {
    SetGestionnaireRequetes(TRef<IGestionnaireRequetesHttp>(registre.get()));
    if (FEnvironnement.SuivreDonneesClientCas)
      FEnvironnement.SuivreDonneesClientCas(registre->DonneesClientCas());
  } else if (FEnvironnement.DialogueDeBase) {
    // No registry writes through the base's dialogue.
    FEnvironnement.DialogueDeBase(nullptr);
  }
  if (!FBaseXi) return;
  // Sessions kept through the reload still carry the exclusive-mode state, so they are brought
  // back to normal here. The analyser's own state is then set to normal for a reload and an
  // ordinary opening alike.
  if (rechargement && EstActif()) {
    ActualiserEtatModeExclusif();
    ChangerEtatSessions(M::emeh_Normal);
  }
  SetEtatModeExclusif(M::emeh_Normal);
}

// Passes the mode on to the dialogue used by the registry; without a registry the call has no
// effect.
void TAnalyseRequeteXMLMrv::CopierModeExclusifDialogue(bool AModeExclusif) {
  if (TGestionnaireRequetesHttp* registre = Registre())
    registre->GetUtilitaireDialogueServeur().SetModeExclusif(AModeExclusif);
}

// The base class holds the registry through its interface. The cast gives back the concrete type,
// or null when none is set or when it is of another type, so callers must test the result.
TGestionnaireRequetesHttp* TAnalyseRequeteXMLMrv::Registre() const {
  return dynamic_cast<TGestionnaireRequetesHttp*>(GestionnaireRequetes().get());
}

namespace {

// Gives null for a null session as well as for one whose user part is of another type, so the
// result of TrouverSession can be passed in unchecked.
TParametresHttpSessionMrv* ParametresSessionMrv(TSessionXML* ASession) {
  auto* utilisateur =
      ASession ? dynamic_cast<TSessionUtilisateurXmlMrv*>(&ASession->SessionUtilisateur())
               : nullptr;
  return utilisateur ? &utilisateur->ParametresMrv() : nullptr;
}

}  // namespace

// Defined outside the class because it needs ParametresSessionMrv, declared just above. A session
// closed before the sign-on answered is simply skipped.
void TRelaisReponsesSaisieMrv::NotifierSSONathan(uint32_t ANumeroSession,
                                                 const std::string& AValeur, bool AErreur) {
  if (!FAnalyse) return;
  if (TParametresHttpSessionMrv* parametres =
          ParametresSessionMrv(FAnalyse->TrouverSession(ANumeroSession)))
    parametres->NotifierSSONathan(AValeur, AErreur);
}

// Must use the same interface pointer of the relay as Desabonner, which passes it again to
// withdraw the subscription.
void TAnalyseRequeteXMLMrv::Abonner() {
  if (FBaseXi)
    FBaseXi->Invocateurs().InvocateurDe<INotifieurCSSaisieTrelvix>()->Abonner(
        TRef<IInterface>(static_cast<INotifieurCSSaisieTrelvix*>(FRelaisSaisie.get())));
}

void TAnalyseRequeteXMLMrv::Desabonner() {
  if (FBaseXi)
    FBaseXi->Invocateurs().InvocateurDe<INotifieurCSSaisieTrelvix>()->Desabonner(
        TRef<IInterface>(static_cast<INotifieurCSSaisieTrelvix*>(FRelaisSaisie.get())));
}

// Tells whether an answer belongs to the connection in use now. Without an IdentConnexion function
// in the environment nothing matches, so every answer filtered by this test is dropped.
bool TAnalyseRequeteXMLMrv::ConnexionCourante(int32_t AIdentConnexion) const {
  return FEnvironnement.IdentConnexion && AIdentConnexion == FEnvironnement.IdentConnexion();
}

// An answer from another connection is dropped silently, while one for a session that has closed
// leaves a line in the journal. The rest is handed to the registry's dialogue with the parameters
// of the session.
void TAnalyseRequeteXMLMrv::Saisie(uint32_t ANumeroSession, uint32_t AIdSaisie,
                                   const std::string& AJSON, int32_t AIdentConnexion) {
  if (!ConnexionCourante(AIdentConnexion)) return;
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!parametres) {
    TCustomJournal::TracerDansJournal(
        "Saisie", "  [TAnalyseRequeteXMLMrv.Saisie] Reponse serveur - Session " +
                      std::to_string(ANumeroSession) +
                      " n'existe plus - IdSaisie : " + std::to_string(AIdSaisie));
    return;
  }
  TGestionnaireRequetesHttp* registre = Registre();
  if (!registre) return;
  bool detruire = false;
  registre->GetUtilitaireDialogueServeur().ReceptionReponseSaisieTrelvix(
      AIdSaisie, ANumeroSession, detruire, AJSON, parametres);
  // The dialogue only raises the flag. The session is removed after the call has returned, because
  // parametres belongs to that session and is in use until then.
  if (detruire) SupprimerSession(ANumeroSession);
}

void TAnalyseRequeteXMLMrv::TraceExceptionSaisie(const std::string& AMessage,
                                                 int32_t AIdentConnexion) {
  if (ConnexionCourante(AIdentConnexion))
    TCustomJournal::TracerDansJournal("Saisie", "Exception sur le serveur : " + AMessage);
}

// Same filtering as Saisie, but the outcome goes to a function of the environment. It is called
// only while a registry exists.
void TAnalyseRequeteXMLMrv::ReponseModifierIDNathan(uint32_t ANumeroSession, uint32_t AIdSaisie,
                                                    bool AEchec, int32_t AIdentConnexion) {
  if (!ConnexionCourante(AIdentConnexion)) return;
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!parametres) {
    TCustomJournal::TracerDansJournal(
        "Saisie", "  [TAnalyseRequeteXMLMrv.ReponseModifierIDNathan] Reponse serveur - Session " +
                      std::to_string(ANumeroSession) +
                      " n'existe plus - IdSaisie : " + std::to_string(AIdSaisie));
    return;
  }
  if (Registre() && FEnvironnement.TerminerModificationIDNathan)
    FEnvironnement.TerminerModificationIDNathan(*parametres, AIdSaisie, AEchec);
}

void TAnalyseRequeteXMLMrv::SurExpirationSaisie(TExpirationSaisieHttp& AExpiration) {
  SurErreurSaisie(AExpiration.NumeroSession, std::to_string(AExpiration.IdSaisie));
}

// Makes a failed saisie look like an answer to the session's polling: for IdSaisie 17, the object
// {"_erreurSaisie_": true} is delivered under the identifier "17". Nothing happens if the session
// is gone or has no polling object.
void TAnalyseRequeteXMLMrv::SurErreurSaisie(uint32_t ANumeroSession, const std::string& AIdSaisie) {
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!parametres || !parametres->FPolling) return;
  boost::json::object erreur;
  erreur["_erreurSaisie_"] = true;
  parametres->FPolling->ReceptionSaisie(AIdSaisie, std::move(erreur));
}

// Turns the page parameter into JSON text and keeps it as the session's initial page. Returns
// false, leaving any earlier FPageInitiale unchanged, when the registry or session is missing, the
// parameter is empty or the conversion fails.
bool TAnalyseRequeteXMLMrv::DecoderParametrePage(uint32_t ANumeroSession,
                                                 const std::string& AParametrePage) {
  TGestionnaireRequetesHttp* registre = Registre();
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!registre || !parametres || AParametrePage.empty()) return false;
  // The XML data belongs to the registry and is shared by the sessions, hence the pairing with
  // this session's cipher before reading. The object has a name so that it lasts until the method
  // returns; an unnamed temporary would end on this line.
  TPretCryptageXml pret(registre->XmlDonnee(), parametres->FCryptageXml.get());
  const TUtilitaireHttpPage page(registre->XmlDonnee(), Options().ChiffrerAttributPage,
                                 Options().ClePage);
  std::string texte;
  if (!page.PageVersJSON(AParametrePage, TypeHttpPage{}, texte)) return false;
  parametres->FPageInitiale = std::move(texte);
  return true;
}

namespace {

// The kinds of element that name a row with an external file.
constexpr uint32_t KGenreFichierEleve = 4;
constexpr uint32_t KGenreFichierDocumentJoint = 48;
constexpr uint32_t KGenreFichierInternetCategorie = 49;
constexpr uint32_t KGenreFichierDocJointEtablissement = 50;
constexpr uint32_t KGenreFichierQCM = 55;
constexpr uint32_t KGenreFichierDocJointEleve = 59;
constexpr uint32_t KGenreFichierDevoir = 60;

// The external file of the row of X that the element names, read by AFichier; 0 without
// the table or the row.
template <class X, class F>
uint32_t FichierDeLElement(TBaseXi& ABase, const TXmlDonnee& AXmlDonnee,
                           const boost::json::object& AElement, F AFichier) {
  auto* table = dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
  if (!table) return 0;
  TXmlUtilitaireXi lecteur(*table, nullptr);
  lecteur.SetXmlDonnee(&AXmlDonnee);
  uint32_t numero = 0;
  // The existence test guards the read below: the number comes from the request and may point to
  // no row.
  if (!lecteur.GetNumeroJSON(&AElement, numero) || !table->ArticleExiste(numero)) return 0;
  return AFichier(table->Donnees(numero));
}

}  // namespace

// Decrypts the request text, parses it as a JSON object and picks the table from its "G" member.
// With "G" equal to 55, for example, the row number is looked up in TXiQCM and that row's
// NumeroFichierExterne is returned. Zero stands for every failure: unreadable text, unknown kind,
// missing table or missing row.
uint32_t TAnalyseRequeteXMLMrv::GetNumeroFichierExterne(const std::string& AFlux,
                                                        uint32_t ANumeroSession) {
  TGestionnaireRequetesHttp* registre = Registre();
  TParametresHttpSessionMrv* parametres = ParametresSessionMrv(TrouverSession(ANumeroSession));
  if (!FBaseXi || !registre || !parametres) return 0;
  const std::string texte = DecrypterFlux(AFlux, ANumeroSession);
  TXmlDonnee& xmlDonnee = registre->XmlDonnee();
  // Must stay alive through the switch, since FichierDeLElement reads the row number through this
  // same XML data.
  TPretCryptageXml pret(xmlDonnee, parametres->FCryptageXml.get());
  const std::optional<boost::json::object> element = TJSONUtilitaire::Parse(texte);
  uint32_t genre = 0;
  if (!element || !TJSONUtilitaire::GetCardinal(&*element, "G", genre)) return 0;
  TBaseXi& base = *FBaseXi;
  // The tables keep the file number in two main shapes, inside LienExterne or directly in the row.
  // Students and assignments use fields of their own and get separate readers below.
  const auto lien = [](const auto& AArticle) { return AArticle.LienExterne.NumeroFichierExterne; };
  const auto fichier = [](const auto& AArticle) { return AArticle.NumeroFichierExterne; };
  switch (genre) {
    case KGenreFichierEleve:
      return FichierDeLElement<TXiEleve>(base, xmlDonnee, *element, [](const TypeEleve& AEleve) {
        return AEleve.NumeroFichierExternePhoto;
      });
    case KGenreFichierDocumentJoint:
      return FichierDeLElement<TXiDocumentJoint>(base, xmlDonnee, *element, lien);
    case KGenreFichierInternetCategorie:
      return FichierDeLElement<TXiInternetCategorie>(base, xmlDonnee, *element, fichier);
    case KGenreFichierDocJointEtablissement:
      return FichierDeLElement<TXiDocJointEtablissement>(base, xmlDonnee, *element, lien);
    case KGenreFichierQCM:
      return FichierDeLElement<TXiQCM>(base, xmlDonnee, *element, fichier);
    case KGenreFichierDocJointEleve:
      return FichierDeLElement<TXiDocJointEleve>(base, xmlDonnee, *element, lien);
    case KGenreFichierDevoir:
      return FichierDeLElement<TXiDevoir>(base, xmlDonnee, *element, [](const TypeDevoir& ADevoir) {
        return ADevoir.NumeroFichierExterneCorrige;
      });
    default:
      return 0;
  }
}

// Takes a plain kind and identifier instead of an encrypted request, and accepts only kind 48. If
// the table works with identifiers, AIdent 12 is first translated by NumeroDIdent, perhaps to row
// 3; otherwise row 12 itself is read.
uint32_t TAnalyseRequeteXMLMrv::GetNumeroFichierExterneDocument(uint32_t AGenre, uint32_t AIdent) {
  if (!FBaseXi || AGenre != KGenreFichierDocumentJoint || AIdent == 0) return 0;
  auto* documents = dynamic_cast<TXiDocumentJoint*>(
      FBaseXi->GetTableFromType(TXiDocumentJoint::ClasseStatique()));
  if (!documents) return 0;
  const uint32_t numero = documents->AIdent() ? documents->NumeroDIdent(AIdent) : AIdent;
  if (numero == 0 || !documents->ArticleExiste(numero)) return 0;
  return documents->Donnees(numero).LienExterne.NumeroFichierExterne;
}

// Uses a static label lookup and so needs no open base, unlike NomEspace, which returns an empty
// string without one.
std::string TAnalyseRequeteXMLMrv::GetNomEspace(TypeGenreEspace AGenreEspace) const {
  return TRequetesVisuPublicationSurInternet::LibelleEspace(static_cast<uint32_t>(AGenreEspace));
}

namespace {

// The session of a served page, as the page handler fills it.
class TSessionPageEspaceMrv : public TObjetInterfacable, public virtual ISessionPageEspace {
  CALVANE_CLASSE(TSessionPageEspaceMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ISessionPageEspace)

 public:
  TSessionPageEspaceMrv(TAnalyseRequeteXMLMrv& AAnalyse, uint32_t ANumero)
      : FAnalyse(AAnalyse), FNumero(ANumero) {}

  uint32_t NumeroSession() override { return FNumero; }
  // A double-authentication value read from the page address is no proof of anything: the
  // session binds a CAS identity only when a live token that the server made holds that value.
  void SetParametreDoubleAuth(const std::string& AValeur) override {
    TParametresHttpSessionMrv* parametres = Parametres();
    TGestionnaireRequetesHttp* registre = FAnalyse.Registre();
    if (parametres && registre)
      TRequeteHttpAuthentification::LierDoubleAuthentification(registre->JetonUtilisateur(),
                                                               *parametres, AValeur);
  }
  void MarquerOuverteParAccesDirect() override {
    if (TParametresHttpSessionMrv* parametres = Parametres()) parametres->FModeJetonDirect = true;
  }
  // Enciphered as the session's replies number that table, which is how the identification
  // reads it back.
  std::string NumeroJetonDansReponse(uint32_t ANumeroArticleJeton) override {
    // Without a session or a cipher the number goes out as plain decimal, so 42 gives "42".
    TParametresHttpSessionMrv* parametres = Parametres();
    if (!parametres || !parametres->FCryptageXml) return std::to_string(ANumeroArticleJeton);
    return parametres->FCryptageXml->ChiffrerNumero(ANumeroArticleJeton,
                                                    "TXiJetonconnexionUtilisateur");
  }
  void DecoderParametrePage(const std::string& AParametrePage) override {
    FAnalyse.DecoderParametrePage(FNumero, AParametrePage);
  }

 private:
  // Looks the session up again on each call instead of keeping a pointer, so a session closed in
  // the meantime gives null, not a dangling pointer.
  TParametresHttpSessionMrv* Parametres() {
    TSessionXML* session = FAnalyse.TrouverSession(FNumero);
    auto* utilisateur =
        session ? dynamic_cast<TSessionUtilisateurXmlMrv*>(&session->SessionUtilisateur())
                : nullptr;
    return utilisateur ? &utilisateur->ParametresMrv() : nullptr;
  }

  // A plain reference: this object must not be used after the analyser has been destroyed.
  TAnalyseRequeteXMLMrv& FAnalyse;
  uint32_t FNumero;
};

}  // namespace

// Has two modes. With AConsommer false it only tests the identifier and fills the two flags. With
// AConsommer true it reads the token, fills in the details and invalidates the identifier. An
// unknown token returns the default result.
TypeJetonPageEspace TAnalyseRequeteXMLMrv::JetonConnexion(const std::string& AIdentifiant,
                                                          bool AConsommer) {
  TypeJetonPageEspace resultat;
  TGestionnaireRequetesHttp* registre = Registre();
  if (!registre || AIdentifiant.empty()) return resultat;
  IMrvGestionJetonConnexionUtilisateur& jetons = registre->JetonUtilisateur();
  if (!AConsommer) {
    // Only asked whether the link may pass: reading the token would already use up a token
    // made for one identification.
    resultat.ArticleExiste = resultat.Valide = jetons.EstJetonIdentificationValide(AIdentifiant);
    return resultat;
  }
  TypeMrvJetonConnexionUtilisateur jeton;
  uint32_t numero = 0;
  if (!jetons.VerifierJetonEspace(AIdentifiant, jeton, numero) || numero == 0) return resultat;
  resultat.ArticleExiste = true;
  // Validity is read before the identifier is invalidated at the end, so the result describes the
  // token as it was presented.
  resultat.Valide = jetons.EstJetonValide(numero);
  resultat.GenreEspace = jeton.GenreEspace;
  resultat.NumeroArticle = numero;
  resultat.Cle = jeton.Authentifiant;
  // A user's token opens its space directly; the page's link is good for one page only.
  resultat.AccesDirect = true;
  // Reached for each token found, even if Valide came out false.
  jetons.InvaliderIdentifiant(numero);
  return resultat;
}

std::string TAnalyseRequeteXMLMrv::CleJetonEnt(uint32_t ANumeroArticleJeton) {
  TGestionnaireRequetesHttp* registre = Registre();
  return registre ? registre->JetonsENT().AccederJetonParNumeroArticleJeton(ANumeroArticleJeton)
                  : std::string();
}

bool TAnalyseRequeteXMLMrv::RechargementApresModeExclusif() {
  return GetEtatModeExclusif() == TypeEtatModeExclusifHttp::emeh_BaseARechargerApresModeExclusif;
}

// Builds a query object for this one call, so the answer depends on the base alone and is
// available even when no registry could be created.
std::string TAnalyseRequeteXMLMrv::NomEtablissement() {
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->NomEtablissement() : std::string();
}

std::string TAnalyseRequeteXMLMrv::NomEspace(uint32_t AGenreEspace) {
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->LibelleEspace(
                    static_cast<TypeGenreEspace>(AGenreEspace))
              : std::string();
}

uint32_t TAnalyseRequeteXMLMrv::ThemeEspace(uint32_t AGenreEspace) {
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->ThemeEspace(
                    static_cast<TypeGenreEspace>(AGenreEspace))
              : 0;
}

// CreerSession signals refusal with number 0, which becomes an empty reference; callers must test
// it before use.
TRef<ISessionPageEspace> TAnalyseRequeteXMLMrv::OuvrirSession(IConnexionHttp& AConnexion,
                                                              uint32_t AGenreEspace) {
  const uint32_t numero = CreerSession(AConnexion, static_cast<TypeGenreEspace>(AGenreEspace));
  if (numero == 0) return {};
  return TRef<ISessionPageEspace>(Creer<TSessionPageEspaceMrv>(*this, numero));
}

// When it returns false, ANombre has not been written and must not be read as a count.
bool TAnalyseRequeteXMLMrv::NombreSaisiesEnAttente(int32_t& ANombre) {
  TGestionnaireRequetesHttp* registre = Registre();
  if (!registre) return false;
  ANombre = static_cast<int32_t>(registre->GetUtilitaireDialogueServeur().GetNbrSaisiesEnAttente());
  return true;
}

// Gathers what a registry needs. A dialogue fixed in the environment takes precedence; otherwise
// DialogueDeBase is asked for one for this base. With neither, it returns before creating any
// query object.
std::optional<TDependancesGestionnaireRequetesHttp> TAnalyseRequeteXMLMrv::DependancesRegistre(
    TBaseXi& ABase) {
  TUtilitaireHttpDialogueServeur* dialogue = FEnvironnement.Dialogue;
  if (!dialogue && FEnvironnement.DialogueDeBase) dialogue = FEnvironnement.DialogueDeBase(&ABase);
  if (!dialogue) return std::nullopt;
  // Kept in members because the registry receives the bare objects, not the owning references.
  // SetBaseXi depends on this when it clears the registry first and these members afterwards.
  FRequetesEspaces = Creer<TRequetesEspacesBase>(ABase);
  if (FEnvironnement.BaseScolaire) FBaseScolaire = FEnvironnement.BaseScolaire(ABase);
  std::optional<TDependancesGestionnaireRequetesHttp> dependances;
  // The values are matched by position, so their order has to follow the declaration of the
  // structure.
  dependances.emplace(TDependancesGestionnaireRequetesHttp{ABase,
                                                           FBaseScolaire.get(),
                                                           *FRequetesEspaces,
                                                           *dialogue,
                                                           FEnvironnement.Version,
                                                           nullptr,
                                                           FEnvironnement.DialogueAuthentification,
                                                           FEnvironnement.NotifierAuthentification,
                                                           Horloge(),
                                                           Options().ChiffrerAttributPage,
                                                           Options().ClePage,
                                                           {},
                                                           {}});
  // The sign-on may answer after the analyser has gone: the relay then reaches nothing.
  dependances->NotifierSSONathan =
      [relais = FRelaisSaisie](uint32_t ANumeroSession, const std::string& AValeur, bool AErreur) {
        relais->NotifierSSONathan(ANumeroSession, AValeur, AErreur);
      };
  return dependances;
}

// An environment that supplies its own CreerRegistre function replaces the standard construction
// and also receives the analyser. The dependencies are moved, so they cannot be used after either
// call.
TRef<TGestionnaireRequetesHttp> TAnalyseRequeteXMLMrv::CreerGestionnaireRequetes(TBaseXi& ABase) {
  std::optional<TDependancesGestionnaireRequetesHttp> dependances = DependancesRegistre(ABase);
  if (!dependances) return {};
  if (FEnvironnement.CreerRegistre)
    return FEnvironnement.CreerRegistre(std::move(*dependances), *this);
  return TGestionnaireRequetesHttp::CreerRegistre(std::move(*dependances));
}

// Gives the new session the exclusive-mode state of this moment and a reference to the current
// registry. Because sessions hold that reference, they have to be dealt with before the registry
// and its base are released.
std::unique_ptr<TSessionUtilisateurXml> TAnalyseRequeteXMLMrv::CreerSessionUtilisateur(
    uint32_t ANumeroSession, TypeGenreEspace AGenreEspace, std::string AChallenge,
    std::string ACleAES, TRef<ICryptageXml> ACryptageXml, std::unique_ptr<TPolling> APolling) {
  return std::make_unique<TSessionUtilisateurXmlMrv>(
      ANumeroSession, AGenreEspace, GetEtatModeExclusif(), std::move(AChallenge),
      std::move(ACleAES), std::move(ACryptageXml), std::move(APolling), GestionnaireRequetes(),
      CleRsa(), Horloge());
}

}  // namespace calvane
