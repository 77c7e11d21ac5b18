#include "sessions/scolaire/AnalyseRequeteXMLMrv.h"

#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"

namespace calvane {

TAnalyseRequeteXMLMrv::TAnalyseRequeteXMLMrv(TRef<IBlackListServeurHttp> ABlackList,
                                             TOptionsDialogueHttp AOptions,
                                             const TCleRsaEspaces* ACleRsa,
                                             TEnvironnementRegistresScolaires AEnvironnement,
                                             const THorlogeSessions& AHorloge)
    : TAnalyseRequeteXML(std::move(ABlackList), std::move(AOptions), ACleRsa, AHorloge),
      FEnvironnement(std::move(AEnvironnement)) {}

TAnalyseRequeteXMLMrv::~TAnalyseRequeteXMLMrv() {
  // The sessions hold the registry, which reads the base's queries.
  LibererToutesLesSessions();
  SetGestionnaireRequetes({});
}

void TAnalyseRequeteXMLMrv::SetBaseXi(TBaseXi* ABase) {
  using M = TypeEtatModeExclusifHttp;
  // The reload that follows an exclusive mode with changes keeps the sessions while the
  // analyser is active: the end of that mode already took the former registry from them.
  const bool rechargement = GetEtatModeExclusif() == M::emeh_BaseARechargerApresModeExclusif;
  if (!ABase) {
    if (!rechargement) LibererToutesLesSessions();
  } else if (!rechargement || !EstActif()) {
    LibererSessions();
  }
  SetGestionnaireRequetes({});
  // The CAS sign-on lets go of the former base before anything of it is freed.
  if (FEnvironnement.SuivreDonneesClientCas) FEnvironnement.SuivreDonneesClientCas({});
  FRequetesEspaces.Reset();
  FBaseScolaire.Reset();
  FBaseXi = ABase;
  if (!FBaseXi) return;
  if (TRef<TGestionnaireRequetesHttp> registre = CreerGestionnaireRequetes(*FBaseXi)) {
    SetGestionnaireRequetes(TRef<IGestionnaireRequetesHttp>(registre.get()));
    if (FEnvironnement.SuivreDonneesClientCas)
      FEnvironnement.SuivreDonneesClientCas(registre->DonneesClientCas());
  }
  if (rechargement && EstActif()) {
    ActualiserEtatModeExclusif();
    ChangerEtatSessions(M::emeh_Normal);
  }
  SetEtatModeExclusif(M::emeh_Normal);
}

void TAnalyseRequeteXMLMrv::CopierModeExclusifDialogue(bool AModeExclusif) {
  if (TGestionnaireRequetesHttp* registre = Registre())
    registre->GetUtilitaireDialogueServeur().SetModeExclusif(AModeExclusif);
}

TGestionnaireRequetesHttp* TAnalyseRequeteXMLMrv::Registre() const {
  return dynamic_cast<TGestionnaireRequetesHttp*>(GestionnaireRequetes().get());
}

bool TAnalyseRequeteXMLMrv::DecoderParametrePage(uint32_t ANumeroSession,
                                                 const std::string& AParametrePage) {
  TGestionnaireRequetesHttp* registre = Registre();
  TSessionXML* session = TrouverSession(ANumeroSession);
  auto* utilisateur =
      session ? dynamic_cast<TSessionUtilisateurXmlMrv*>(&session->SessionUtilisateur()) : nullptr;
  if (!registre || !utilisateur || AParametrePage.empty()) return false;
  TParametresHttpSessionMrv& parametres = utilisateur->ParametresMrv();
  TPretCryptageXml pret(registre->XmlDonnee(), parametres.FCryptageXml.get());
  const TUtilitaireHttpPage page(registre->XmlDonnee(), Options().ChiffrerAttributPage,
                                 Options().ClePage);
  std::string texte;
  if (!page.PageVersJSON(AParametrePage, TypeHttpPage{}, texte)) return false;
  parametres.FPageInitiale = std::move(texte);
  return true;
}

TRef<TGestionnaireRequetesHttp> TAnalyseRequeteXMLMrv::CreerGestionnaireRequetes(TBaseXi& ABase) {
  TUtilitaireHttpDialogueServeur* dialogue = FEnvironnement.Dialogue;
  if (!dialogue && FEnvironnement.DialogueDeBase) dialogue = FEnvironnement.DialogueDeBase(ABase);
  if (!dialogue) return {};
  FRequetesEspaces = Creer<TRequetesEspacesBase>(ABase);
  if (FEnvironnement.BaseScolaire) FBaseScolaire = FEnvironnement.BaseScolaire(ABase);
  return TGestionnaireRequetesHttp::CreerRegistre(TDependancesGestionnaireRequetesHttp{
      ABase, FBaseScolaire.get(), *FRequetesEspaces, *dialogue, FEnvironnement.Version, nullptr,
      FEnvironnement.DialogueAuthentification, FEnvironnement.NotifierAuthentification, Horloge()});
}

std::unique_ptr<TSessionUtilisateurXml> TAnalyseRequeteXMLMrv::CreerSessionUtilisateur(
    uint32_t ANumeroSession, TypeGenreEspace AGenreEspace, std::string AChallenge,
    std::string ACleAES, TRef<ICryptageXml> ACryptageXml, std::unique_ptr<TPolling> APolling) {
  return std::make_unique<TSessionUtilisateurXmlMrv>(
      ANumeroSession, AGenreEspace, GetEtatModeExclusif(), std::move(AChallenge),
      std::move(ACleAES), std::move(ACryptageXml), std::move(APolling), GestionnaireRequetes(),
      CleRsa(), Horloge());
}

}  // namespace calvane
