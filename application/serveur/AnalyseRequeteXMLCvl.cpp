/*
 * Ties the school-space request analyser to the base the server has loaded and gives the page
 * handlers a narrow view of its sessions. Setting a base leads to two callbacks: CreerDialogue
 * builds the write dialogue, and CreerGestionnaireRequetes builds the registry, which it refuses
 * to do while no dialogue exists. The registry's login notice keeps a plain pointer to that
 * dialogue, so the registry has to go first whenever a base is replaced or closed. Page handlers
 * open a session through OuvrirSession and then reach it by number through a small facade object.
 * Most queries answer with an empty or zero value when no base or registry is present.
 */
#include "application/serveur/AnalyseRequeteXMLCvl.h"

#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "application/options/OptionsWrapperCALVANE.h"
#include "application/serveur/BaseScolaireEspacesServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/authentification/RequeteHttpAuthentification.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/ent/MrvHttpEnt.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "web/routes/RoutesWeb.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"

namespace calvane {

namespace {

// The session of a served page, as the page handler fills it.
class TSessionPageEspaceCvl : public TObjetInterfacable, public virtual ISessionPageEspace {
  CALVANE_CLASSE(TSessionPageEspaceCvl, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ISessionPageEspace)

 public:
  // Keeps the session's number, not a pointer: each operation looks the session up again, so one
  // freed in the meantime is simply not found. The analyser is held by reference and must outlive
  // this object.
  TSessionPageEspaceCvl(TAnalyseRequeteXMLCvl& AAnalyse, uint32_t ANumero)
      : FAnalyse(AAnalyse), FNumero(ANumero) {}

  uint32_t NumeroSession() override { return FNumero; }
  // A double-authentication value read from the page address is no proof of anything: the
  // session binds a CAS identity only when a live token that the server made holds that value.
  void SetParametreDoubleAuth(const std::string& AValeur) override {
    // Either part can be absent: the session may have ended, or no registry may exist because no
    // base is loaded. The value is then dropped without an error.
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
    TParametresHttpSessionMrv* parametres = Parametres();
    // With no session or no cipher the number goes out as plain decimal text, so 42 becomes "42".
    if (!parametres || !parametres->FCryptageXml) return std::to_string(ANumeroArticleJeton);
    return parametres->FCryptageXml->ChiffrerNumero(ANumeroArticleJeton,
                                                    "TXiJetonconnexionUtilisateur");
  }
  void DecoderParametrePage(const std::string& AParametrePage) override {
    // The qualified name calls the TAnalyseRequeteXMLMrv version directly, without virtual
    // dispatch, and supplies the session number that the facade's own method lacks.
    FAnalyse.TAnalyseRequeteXMLMrv::DecoderParametrePage(FNumero, AParametrePage);
  }

 private:
  TParametresHttpSessionMrv* Parametres() {
    // Null in two cases: the number no longer matches a session, or the session's user part is not
    // a TSessionUtilisateurXmlMrv. Callers must test the result.
    TSessionXML* session = FAnalyse.TrouverSession(FNumero);
    auto* utilisateur =
        session ? dynamic_cast<TSessionUtilisateurXmlMrv*>(&session->SessionUtilisateur())
                : nullptr;
    return utilisateur ? &utilisateur->ParametresMrv() : nullptr;
  }

  TAnalyseRequeteXMLCvl& FAnalyse;
  uint32_t FNumero;
};

}  // namespace

// Works in two modes. With AConsommer false it answers whether the identifier is valid and leaves
// the other fields at their defaults; with true it reads the token, fills the result and
// invalidates the identifier.
TypeJetonPageEspace TAnalyseRequeteXMLCvl::JetonConnexion(const std::string& AIdentifiant,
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
  // A number of zero counts as not found even if the check succeeds, since the calls below address
  // the token by that number.
  if (!jetons.VerifierJetonEspace(AIdentifiant, jeton, numero) || numero == 0) return resultat;
  resultat.ArticleExiste = true;
  // Validity is read before the identifier is invalidated further down. A token that is found but
  // no longer valid comes back with ArticleExiste true and Valide false.
  resultat.Valide = jetons.EstJetonValide(numero);
  resultat.GenreEspace = jeton.GenreEspace;
  resultat.NumeroArticle = numero;
  resultat.Cle = jeton.Authentifiant;
  // A user's token opens its space directly; the page's link is good for one page only.
  resultat.AccesDirect = true;
  // Reached for every token found, valid or not, so the identifier is spent by this one call. The
  // key and the kind of space have already been copied out.
  jetons.InvaliderIdentifiant(numero);
  return resultat;
}

std::string TAnalyseRequeteXMLCvl::CleJetonEnt(uint32_t ANumeroArticleJeton) {
  TGestionnaireRequetesHttp* registre = Registre();
  return registre ? registre->JetonsENT().AccederJetonParNumeroArticleJeton(ANumeroArticleJeton)
                  : std::string();
}

namespace {

// Bundles the callbacks that the base analyser uses later; none of them is called here. It is a
// free function so that the bundle can be built inside the constructor's initialiser list.
TEnvironnementRegistresScolaires EnvironnementServeur(
    TVersionProduitEspaces AVersion, std::function<int32_t()> AIdentConnexion,
    std::function<TUtilitaireHttpDialogueServeur*(TBaseXi&)> ADialogueDeBase,
    std::function<void(TRef<IDonneesClientCas>)> ASuivreDonneesClientCas) {
  TEnvironnementRegistresScolaires environnement;
  environnement.SuivreDonneesClientCas = std::move(ASuivreDonneesClientCas);
  environnement.IdentConnexion = std::move(AIdentConnexion);
  environnement.Version = std::move(AVersion);
  environnement.DialogueDeBase = std::move(ADialogueDeBase);
  environnement.BaseScolaire = [](TBaseXi& ABase) {
    return TRef<IBaseScolaireEspaces>(Creer<TBaseScolaireEspacesServeur>(ABase));
  };
  return environnement;
}

}  // namespace

// The base class is initialised before the members, which is why it receives copies of ABlackList
// and AIdentConnexion and the moves into the members come after. The dialogue callback captures
// this and touches FDialogue, so it must not run before construction has finished.
TAnalyseRequeteXMLCvl::TAnalyseRequeteXMLCvl(
    TRef<IBlackListServeurHttp> ABlackList, TOptionsDialogueHttp AOptions,
    const TCleRsaEspaces* ACleRsa, TVersionProduitEspaces AVersion, TIdentConnexion AIdentConnexion,
    TGestionnaireFichiersPubliesTrelvix* AFichiersPublies,
    std::function<void(TRef<IDonneesClientCas>)> ASuivreDonneesClientCas)
    : TAnalyseRequeteXMLMrv(ABlackList, std::move(AOptions), ACleRsa,
                            EnvironnementServeur(
                                std::move(AVersion), AIdentConnexion,
                                [this](TBaseXi& ABase) { return CreerDialogue(ABase); },
                                std::move(ASuivreDonneesClientCas))),
      FBlackList(std::move(ABlackList)),
      FIdentConnexion(std::move(AIdentConnexion)),
      FFichiersPublies(AFichiersPublies) {
  // The state service is made after the analyser: it is asked each time.
  SetConsultationModeExclusif([] {
    // No state service yet counts as not exclusive. A client lock blocks in the same way as
    // exclusive mode itself.
    const TRef<IConsultationEtatModeExclusif> etat = ConsultationEtatModeExclusif();
    return etat && (etat->GetModeExclusif() || etat->GetVerrouClient());
  });
}

// Has to happen in this body: the dialogue members are destroyed before the base class part, so a
// registry left to the base destructor would outlive the dialogue it points to.
TAnalyseRequeteXMLCvl::~TAnalyseRequeteXMLCvl() {
  // The sessions and the registry go before the dialogue they write through.
  SetBaseXi(nullptr);
}

// SetBaseXi comes first so that the old registry is gone before its dialogue is. The dialogue is
// dropped afterwards when there is no base, or when a base was given but no registry came out of
// it.
void TAnalyseRequeteXMLCvl::SuivreBase(TBaseXi* ABase) {
  SetBaseXi(ABase);
  if (!ABase || !Registre()) {
    FDialogue.reset();
    FXmlDonneeDialogue.reset();
  }
}

TUtilitaireHttpDialogueServeur* TAnalyseRequeteXMLCvl::CreerDialogue(TBaseXi& ABase) {
  // The dialogue goes before the reply builder because it was constructed over a reference to it.
  // The order of the two members in the class gives the same result at destruction.
  FDialogue.reset();
  FXmlDonneeDialogue.reset();
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  // A base of another kind gets no dialogue, and the former one is already gone by then.
  // CreerGestionnaireRequetes sees the empty FDialogue and builds no registry either.
  if (!base) return nullptr;
  FXmlDonneeDialogue = std::make_unique<TXmlDonnee>(ABase);
  // A local copy lets the callback below capture the function alone and not this. An empty
  // function yields connection identifier 0.
  TIdentConnexion ident = FIdentConnexion;
  FDialogue = std::make_unique<TUtilitaireHttpDialogueServeurMrv>(
      *base, *FXmlDonneeDialogue, &GestionnaireEvenements(), FBlackList,
      [ident] { return ident ? ident() : 0; },
      TUtilitaireHttpDialogueServeurMrv::TFournisseurService{}, Horloge());
  return FDialogue.get();
}

// Returns an empty reference, meaning no registry, when the dependencies cannot be had, the
// dialogue is missing or the base is of another kind.
TRef<TGestionnaireRequetesHttp> TAnalyseRequeteXMLCvl::CreerGestionnaireRequetes(TBaseXi& ABase) {
  std::optional<TDependancesGestionnaireRequetesHttp> dependances = DependancesRegistre(ABase);
  if (!dependances || !FDialogue || !dynamic_cast<TBaseXiMrv*>(&ABase)) return {};
  dependances->GestionnaireEvenements = &GestionnaireEvenements();
  // The data server is told of each login through the base's dialogue, which outlives the
  // registry.
  dependances->NotifierAuthentification =
      [dialogue = FDialogue.get()](uint32_t ANumeroUtilisateur, TypeGenreEspace AGenreEspace) {
        dialogue->Authentification_PourServeur(ANumeroUtilisateur, AGenreEspace);
      };
  // ChiffrerAttributPage and ClePage are copied here, before the dependencies are moved into the
  // registry below; filling this structure after that move would read emptied values.
  TDependancesListeUtilitaires utilitaires{
      .Dialogue = *FDialogue,
      .GestionnaireEvenements = &GestionnaireEvenements(),
      .FichiersPublies = FFichiersPublies,
      .CleCalendrier = Options().CleCalendrier,
      .ChiffrerAttributPage = dependances->ChiffrerAttributPage,
      .ClePage = dependances->ClePage,
      .AvecTAFsDansProgressions = OptionsApplication().ActiverLaGestionDesTAFsDansLesProgressions,
      .Horloge = Horloge()};
  return TGestionnaireRequetesHttp::CreerRegistre(std::move(*dependances),
                                                  TableRoutesCvl(std::move(utilitaires)));
}

bool TAnalyseRequeteXMLCvl::RechargementApresModeExclusif() {
  return GetEtatModeExclusif() == TypeEtatModeExclusifHttp::emeh_BaseARechargerApresModeExclusif;
}

std::string TAnalyseRequeteXMLCvl::NomEtablissement() {
  // The query object is made for this one call, so the name follows the base that is loaded at
  // that moment. NomEspace and ThemeEspace work the same way, the latter giving 0 without a base.
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->NomEtablissement() : std::string();
}

std::string TAnalyseRequeteXMLCvl::NomEspace(uint32_t AGenreEspace) {
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->LibelleEspace(
                    static_cast<TypeGenreEspace>(AGenreEspace))
              : std::string();
}

uint32_t TAnalyseRequeteXMLCvl::ThemeEspace(uint32_t AGenreEspace) {
  TBaseXi* base = BaseXi();
  return base ? Creer<TRequetesEspacesBase>(*base)->ThemeEspace(
                    static_cast<TypeGenreEspace>(AGenreEspace))
              : 0;
}

TRef<ISessionPageEspace> TAnalyseRequeteXMLCvl::OuvrirSession(IConnexionHttp& AConnexion,
                                                              uint32_t AGenreEspace) {
  // Zero is the number of a session that could not be created, so the caller gets an empty
  // reference and must test it.
  const uint32_t numero = CreerSession(AConnexion, static_cast<TypeGenreEspace>(AGenreEspace));
  if (numero == 0) return {};
  return TRef<ISessionPageEspace>(Creer<TSessionPageEspaceCvl>(*this, numero));
}

void TAnalyseRequeteXMLCvl::TerminerModificationIDNathan(TParametresHttpSessionMrv& AParametres,
                                                         uint32_t AIdSaisie, bool AEchec) {
  if (FDialogue) FDialogue->ReponseIDNathan(AParametres, AIdSaisie, AEchec);
}

// ANombre is left untouched when false is returned; the caller must give it a value beforehand if
// it reads it regardless.
bool TAnalyseRequeteXMLCvl::NombreSaisiesEnAttente(int32_t& ANombre) {
  if (!FDialogue) return false;
  ANombre = static_cast<int32_t>(FDialogue->GetNbrSaisiesEnAttente());
  return true;
}

}  // namespace calvane
