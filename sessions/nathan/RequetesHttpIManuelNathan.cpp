/*
 * Carries out the sign-on and identification of a session's user at the publisher, as operations
 * that start in one web request and are polled in later ones. Traiter records an operation in the
 * session, asks the exchanges object to start the service, then replies with a waiting signature.
 * TraiterAttente finds that operation again, reads what the service has put in it, and replies
 * with the outcome or waits again. The operation has to be forgotten once it ends, since one still
 * recorded blocks the next start. The identifier check records nothing and simply reads the base
 * again at each poll.
 */
#include "sessions/nathan/RequetesHttpIManuelNathan.h"

#include <boost/json.hpp>
#include <typeindex>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/nathan/ServiceDemandeIdentificationIManuelNathan.h"
#include "sessions/nathan/ServiceDemandeSSOIManuelNathan.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/securite/I_BaseControleSecuriteHttp.h"

namespace calvane {

namespace {

// The sign-on in progress of a session: the holder that its service fills.
class TOperationSSONathanEnCours : public TObjetInterfacable {
  CALVANE_CLASSE(TOperationSSONathanEnCours, TObjetInterfacable)

 public:
  explicit TOperationSSONathanEnCours(std::shared_ptr<TInfosDemandeUrlConnexion> AInfos)
      : FInfos(std::move(AInfos)) {}
  TInfosDemandeUrlConnexion& Infos() const { return *FInfos; }

 private:
  // Shared with the service that fills it, so the session can drop its operation while the service
  // still holds the same object.
  std::shared_ptr<TInfosDemandeUrlConnexion> FInfos;
};

// The library's own Exception gives its text through Message(); other exceptions fall back to
// what(). The result is appended to the error shown to the user.
std::string MessageExceptionNathan(const std::exception& AException) {
  if (const auto* exception = dynamic_cast<const Exception*>(&AException))
    return exception->Message();
  return AException.what();
}

}  // namespace

// The base and the dialogue come in as references but are kept as pointers, so that Oublier can
// clear them. The callback is put behind a shared pointer so that services already started see it
// being cleared too.
TEchangesIManuelNathanServeur::TEchangesIManuelNathanServeur(
    TBaseXi& ABase, TUtilitaireHttpDialogueServeur& ADialogue,
    TGestionnaireInvocateursMultiples* AInvocateurs, TypeNotificationSessionNathan ANotification)
    : FBase(&ABase),
      FDialogue(&ADialogue),
      FInvocateurs(AInvocateurs),
      FNotification(std::make_shared<TypeNotificationSessionNathan>(std::move(ANotification))) {}

// Empties the function inside the shared object and leaves the shared pointer alone: the callbacks
// given to services hold copies of that pointer, and resetting only this one would leave them
// calling into the registry. Afterwards the Demander methods raise, PossedeIDNathan answers false
// and ModifierIDNathan refuses.
void TEchangesIManuelNathanServeur::Oublier() {
  FBase = nullptr;
  FDialogue = nullptr;
  *FNotification = nullptr;
}

void TEchangesIManuelNathanServeur::DemanderSSO(std::shared_ptr<TInfosDemandeUrlConnexion> AInfos,
                                                uint32_t ANumeroSession, const std::string& AEAN,
                                                uint32_t AUtilisateur, bool AParentsEleves) {
  if (!FBase) throw Exception("La base n'est pas chargée.");
  // The callback captures the shared notification and not this object, then tests it at the moment
  // of the call: an answer that comes after Oublier finds an empty function and does nothing.
  auto service = Creer<TServiceDemandeSSOIManuelNathan>(
      nullptr, FInvocateurs, FBase,
      [notification = FNotification](uint32_t ASession, const std::string& AValeur, bool AErreur) {
        if (*notification) (*notification)(ASession, AValeur, AErreur);
      });
  // The service holds itself until its answer is handled.
  service->Demander(std::move(AInfos), ANumeroSession, nullptr, AEAN, AUtilisateur, AParentsEleves);
}

void TEchangesIManuelNathanServeur::DemanderIdentification(
    TRef<ICompteRenduTraitementDecale> ACompteRendu, uint32_t ANumeroSession, uint32_t AProfesseur,
    const std::string& AMotDePasse, const std::string& ALogin) {
  if (!FBase) throw Exception("La base n'est pas chargée.");
  // This object passes itself as the IAnalyseRequeteNathan of the service, the interface through
  // which the base is read and the identifier recorded. After Oublier that interface gives a null
  // base.
  auto service = Creer<TServiceDemandeIdentificationIManuelNathanHttp>(
      nullptr, FInvocateurs, FBase,
      TRef<IAnalyseRequeteNathan>(static_cast<IAnalyseRequeteNathan*>(this)), ANumeroSession);
  service->Demander(std::move(ACompteRendu), AProfesseur, nullptr, AMotDePasse, ALogin,
                    TypeParametresNathan::Lire());
}

// False also for teacher number 0, for a forgotten base and for a base without a teacher table, so
// callers need no check of their own.
bool TEchangesIManuelNathanServeur::PossedeIDNathan(uint32_t AProfesseur) {
  auto* professeurs =
      FBase ? dynamic_cast<TXiProfesseur*>(FBase->GetTableFromType(TXiProfesseur::ClasseStatique()))
            : nullptr;
  return professeurs && AProfesseur != 0 && professeurs->PossedeIDNathan(AProfesseur);
}

bool TEchangesIManuelNathanServeur::ModifierIDNathan(
    uint32_t ANumeroSession, const std::string& AIdNathan,
    TRef<ICompteRenduTraitementDecale> ACompteRendu, uint32_t ANumeroProfesseur,
    bool& ABufferSaisie) {
  // Tells whether a dialogue was there to take the entry, separately from the result: with a
  // dialogue that refuses, ABufferSaisie is true and the method returns false; after Oublier both
  // are false.
  ABufferSaisie = FDialogue != nullptr;
  return FDialogue && FDialogue->ModifierIDNathan(ANumeroSession, AIdNathan, ANumeroProfesseur,
                                                  std::move(ACompteRendu));
}

TRequeteHttpIManuelNathan::TRequeteHttpIManuelNathan(IBaseScolaireEspaces* ABase,
                                                     TRef<IEchangesIManuelNathan> AEchanges)
    : TRequeteHttpConsultation(ABase), FEchanges(std::move(AEchanges)) {}

// The key is the dynamic type of the request, so each concrete class has its own slot in the
// session: an identification in progress does not block a sign-on, but a second identification
// finds the first.
TRef<IInterface> TRequeteHttpIManuelNathan::OperationEnCours(
    TParametresHttpConsultation& AParametres) const {
  return AParametres.FParametresSession.Interface(std::type_index(typeid(*this)));
}

void TRequeteHttpIManuelNathan::EnregistrerOperation(TParametresHttpConsultation& AParametres,
                                                     TRef<IInterface> AOperation) {
  AParametres.FParametresSession.AjouterInterface(std::type_index(typeid(*this)),
                                                  std::move(AOperation));
}

void TRequeteHttpIManuelNathan::OublierOperation(TParametresHttpConsultation& AParametres) const {
  AParametres.FParametresSession.RetirerInterface(std::type_index(typeid(*this)));
}

void TRequeteHttpIManuelNathan::RepondreAttente(TParametresHttpConsultation& AParametres,
                                                int64_t ADelai, bool ADeserialisation) {
  // A poll sends back the signature it came with, start date included, so the waiting time runs
  // from the first call and not from the last poll. ADelai and ADeserialisation therefore count
  // only in the first reply.
  if (AParametres.FEstUneAttente && AParametres.FJSONSignatureAttente) {
    AParametres.FJSONRacineReponse["_SignatureAttente_"] = *AParametres.FJSONSignatureAttente;
    return;
  }
  boost::json::object parametres;
  TJSONUtilitaire::SetBoolean(&parametres, "sansBlocageInterface", true);
  TJSONUtilitaire::SetInteger(&parametres, "delai", ADelai);
  TJSONUtilitaire::SetDateTime(&parametres, "date", true, AParametres.FDateDebutAttente);
  if (ADeserialisation) TJSONUtilitaire::SetBoolean(&parametres, "deserialisation", true);
  boost::json::object attente;
  attente["Parametres"] = std::move(parametres);
  AParametres.FJSONRacineReponse["_SignatureAttente_"] = std::move(attente);
}

// The error goes into the reply's signature, whereas results go into FJSONReponse.
void TRequeteHttpIManuelNathan::RepondreErreur(TParametresHttpConsultation& AParametres,
                                               const std::string& AMessage) {
  TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "Erreur", true);
  TJSONUtilitaire::SetString(&AParametres.FJSONSignatureReponse, "MessageErreur", AMessage);
}

void TRequeteHttpConnexionNathan::Traiter(TParametresHttpConsultation& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  if (session.FEtatModeExclusif != TypeEtatModeExclusifHttp::emeh_Normal)
    return RepondreErreur(AParametres, ChaineRessource(kSNathanModeConsultation));
  if (OperationEnCours(AParametres))
    return RepondreErreur(AParametres, ChaineRessource(kSNathanErreurConnexion) + "\r\n" +
                                           ChaineRessource(kSNathanConnexionDejaEnCours));
  try {
    std::string identifiant;
    std::string motDePasse;
    TJSONUtilitaire::GetString(AParametres.FJSONParametres, "Identifiant", -1, identifiant);
    TJSONUtilitaire::GetString(AParametres.FJSONParametres, "MotDePasse", -1, motDePasse);
    auto compteRendu = Creer<TCompteRenduTraitementDecale>();
    // Recorded before the service starts, so that the polls find the report it will fill. If the
    // start raises, the handler below removes it; otherwise the user would be told that a
    // connection is already in progress.
    EnregistrerOperation(AParametres, TRef<IInterface>(compteRendu));
    Echanges().DemanderIdentification(TRef<ICompteRenduTraitementDecale>(compteRendu),
                                      session.FNumeroSession, session.FNumeroUtilisateur,
                                      motDePasse, identifiant);
    RepondreAttente(AParametres, 1);
  } catch (const std::exception& exception) {
    OublierOperation(AParametres);
    RepondreErreur(AParametres, ChaineRessource(kSNathanIdentifiantsRefuses) + "\r\n" +
                                    MessageExceptionNathan(exception));
  }
}

void TRequeteHttpConnexionNathan::TraiterAttente(TParametresHttpConsultation& AParametres) {
  // Tested before the report is read: past 300 seconds the poll ends in an error, even if the
  // outcome has just arrived.
  if (AParametres.TempsAttenteSuperieur(KAttenteMaxS)) {
    OublierOperation(AParametres);
    return RepondreErreur(AParametres, ChaineRessource(kSNathanIdentifiantsRefuses));
  }
  TRef<ICompteRenduTraitementDecale> compteRendu =
      Interroger<ICompteRenduTraitementDecale>(OperationEnCours(AParametres));
  // With no report to read, the reply is left as it is.
  if (!compteRendu) return;
  if (compteRendu->GetEtat() == 0) return RepondreAttente(AParametres, 1);
  // State 0 is still pending. State 1 alone is not enough: the teacher's row must also hold the
  // identifier by now. Any other case replies with the text of the report.
  if (compteRendu->GetEtat() == 1 &&
      Echanges().PossedeIDNathan(AParametres.FParametresSession.FNumeroUtilisateur))
    TJSONUtilitaire::SetBoolean(&AParametres.FJSONReponse, "ExisteIdNathan", true);
  else
    RepondreErreur(AParametres, ChaineRessource(kSNathanIdentifiantsRefuses) + "\r\n" +
                                    compteRendu->GetCompteRendu());
  OublierOperation(AParametres);
}

// Settles who signs on before anything is recorded. A teacher goes with his own number and a
// textbook; a pupil with his own number and a parent with the child's, both with an empty EAN.
// Other kinds of space get no reply and start nothing.
void TRequeteHttpSSONathan::Traiter(TParametresHttpConsultation& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  std::string ean;
  uint32_t utilisateur = session.FNumeroUtilisateur;
  bool parentsEleves = true;
  switch (AParametres.GenreEspace()) {
    case TypeGenreEspace::Espace_Professeur:
      TJSONUtilitaire::GetString(AParametres.FJSONParametres, "EAN", -1, ean);
      parentsEleves = false;
      break;
    case TypeGenreEspace::Espace_Parent: {
      // The call carries no checked signature: the pupil it names must be one of the
      // guardian's own.
      IBaseControleSecuriteHttp* relations = BaseControle();
      utilisateur = AParametres.NumeroMembre;
      // The member must be a pupil and linked to this guardian; without the control base the link
      // cannot be checked, so the request is refused. This is thrown outside the try block below,
      // so it reaches the caller and does not become an ordinary error reply.
      if (AParametres.GenreMembre != GenreMembreHttp_Eleve || !relations ||
          !relations->EstEleveDuResponsable(utilisateur, session.FNumeroUtilisateur))
        throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Utilisateur");
      break;
    }
    case TypeGenreEspace::Espace_Eleve:
      break;
    default:
      return;
  }
  const std::string impossible = ChaineRessource(kSNathanConnexionImpossible);
  if (OperationEnCours(AParametres))
    return RepondreErreur(AParametres,
                          impossible + "\r\n\r\n" + ChaineRessource(kSNathanConnexionDejaEnCours));
  try {
    auto infos = std::make_shared<TInfosDemandeUrlConnexion>(nullptr);
    // The session's operation and the service receive the same infos object, which is how a later
    // poll sees the address or the error.
    EnregistrerOperation(AParametres, TRef<IInterface>(Creer<TOperationSSONathanEnCours>(infos)));
    Echanges().DemanderSSO(infos, session.FNumeroSession, ean, utilisateur, parentsEleves);
    RepondreAttente(AParametres, 1);
  } catch (const std::exception& exception) {
    OublierOperation(AParametres);
    RepondreErreur(AParametres, impossible + "\r\n" + MessageExceptionNathan(exception));
  }
}

void TRequeteHttpSSONathan::TraiterAttente(TParametresHttpConsultation& AParametres) {
  const std::string impossible = ChaineRessource(kSNathanConnexionImpossible);
  if (AParametres.TempsAttenteSuperieur(KAttenteMaxS)) {
    OublierOperation(AParametres);
    return RepondreErreur(AParametres, impossible);
  }
  TRef<IInterface> enCours = OperationEnCours(AParametres);
  auto* operation = dynamic_cast<TOperationSSONathanEnCours*>(enCours.get());
  if (!operation) return;
  const std::string url = operation->Infos().GetUrl();
  const std::string erreur = operation->Infos().GetErreur();
  // Both texts empty means that the service has not answered yet. Once one is filled the operation
  // ends, and an address wins over an error.
  if (url.empty() && erreur.empty()) return RepondreAttente(AParametres, 1);
  if (!url.empty())
    TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "UrlSSO", url);
  else
    RepondreErreur(AParametres, impossible + "\r\n\r\n" + erreur);
  OublierOperation(AParametres);
}

// The teacher's own identifier is looked up first; the option is read only when he has none, and a
// missing options extension counts as the option being off.
bool TRequeteHttpIManuelNathan::ExisteIdNathan(TParametresHttpConsultation& AParametres) {
  if (Echanges().PossedeIDNathan(AParametres.FParametresSession.FNumeroUtilisateur)) return true;
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  return options && options->Option("DesactiverIdNathan");
}

void TRequeteHttpExisteIdNathan::Traiter(TParametresHttpConsultation& AParametres) {
  bool avecRepetition = false;
  TJSONUtilitaire::GetBoolean(AParametres.FJSONParametres, "avecRepetition", avecRepetition);
  const bool existe = ExisteIdNathan(AParametres);
  // Without repetition the answer is immediate, even when it is false. With it, only true is
  // immediate, and false enters the same waiting path as the polls.
  if (!avecRepetition || existe)
    TJSONUtilitaire::SetBoolean(&AParametres.FJSONReponse, "ExisteIdNathan", existe);
  else
    TraiterAttente(AParametres);
}

void TRequeteHttpExisteIdNathan::TraiterAttente(TParametresHttpConsultation& AParametres) {
  const bool existe = ExisteIdNathan(AParametres);
  // Running out of time is not an error here: the reply is a plain false. With a poll about every
  // 5 seconds and a limit of 300, that comes after some 60 polls.
  if (existe || AParametres.TempsAttenteSuperieur(KAttenteMaxS))
    TJSONUtilitaire::SetBoolean(&AParametres.FJSONReponse, "ExisteIdNathan", existe);
  else
    RepondreAttente(AParametres, 5);
}

}  // namespace calvane
