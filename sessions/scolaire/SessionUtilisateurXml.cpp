#include "sessions/scolaire/SessionUtilisateurXml.h"

#include <cmath>

#include "http/commun/CustomJournal.h"
#include "http/outils/Chronometre.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

using E = TypeHttpErreurRequete;
using TEvenement = TypeEvenementAccesSurSite;

void MarquerSessionExpiree(TParametresAppelFonction& AParametres, E ACode) {
  AParametres.CodeErreur = ACode;
  AParametres.SessionExpiree = true;
}

}  // namespace

TSessionUtilisateurXml::TSessionUtilisateurXml(
    TRef<IGestionnaireRequetesHttp> AGestionnaireRequetesHttp,
    TRef<TParametresHttpSession> AParametresHttpSession, TypeGenreEspace AGenreEspace,
    const TCleRsaEspaces* ACleRsa, const THorlogeSessions& AHorloge)
    : FGestionnaireRequetesHttp(std::move(AGestionnaireRequetesHttp)),
      FParametresHttpSession(std::move(AParametresHttpSession)),
      FGenreEspace(AGenreEspace),
      FCleRsa(ACleRsa),
      FHorloge(AHorloge),
      FDateDePremiereOperation(AHorloge.Maintenant()) {}

bool TSessionUtilisateurXml::UploadAutorise() const {
  return FParametresHttpSession->FTransfertAnnonce && FParametresHttpSession->FAuthentifie;
}

bool TSessionUtilisateurXml::AccepterRequeteAvantTraitement(IConnexionHttp&,
                                                            TypeHttpErreurRequete& AErreurRequete) {
  if (FParametresHttpSession->FEtatModeExclusif !=
          TypeEtatModeExclusifHttp::emeh_BaseARechargerApresModeExclusif &&
      !FGestionnaireRequetesHttp) {
    AErreurRequete = E::HttpErreurRequete_PageExpiree_1;
    return false;
  }
  if (FGestionnaireRequetesHttp && !FGestionnaireRequetesHttp->EspacePublie(FGenreEspace)) {
    AErreurRequete = E::HttpErreurRequete_Publication;
    return false;
  }
  return true;
}

void TSessionUtilisateurXml::Execute(IConnexionHttp& AConnexionHttp,
                                     TParametresAppelFonction& AParametresAppelFonction,
                                     boost::json::object& AJSONChiffre,
                                     boost::json::object& AJSONNonChiffre) {
  TParametresAppelFonction& parametres = AParametresAppelFonction;
  if (FParametresHttpSession->FEtatModeExclusif !=
          TypeEtatModeExclusifHttp::emeh_BaseARechargerApresModeExclusif &&
      !FGestionnaireRequetesHttp) {
    MarquerSessionExpiree(parametres, E::HttpErreurRequete_PageExpiree_1);
    return;
  }
  parametres.SessionExpiree = false;
  static const boost::json::object vide;
  const boost::json::object* donnees =
      parametres.DonneesSec.is_object() ? &parametres.DonneesSec.get_object() : &vide;
  try {
    if (FPremiereRequete) {
      parametres.EvenementAcces = TEvenement::E_A_AccesSurPagePublique;
      if (parametres.Nom != "FonctionParametres") {
        MarquerSessionExpiree(parametres, E::HttpErreurRequete_PageExpiree_1);
        return;
      }
      if (!TraiterPremiereRequete(AConnexionHttp, parametres, *donnees, AJSONChiffre,
                                  AJSONNonChiffre)) {
        MarquerSessionExpiree(parametres, E::HttpErreurRequete_PageExpiree_1);
        return;
      }
      FPremiereRequete = false;
      FDateDePremiereOperation = FHorloge.Maintenant();
    } else {
      double heures = (FHorloge.Maintenant() - FDateDePremiereOperation) * 24;
      if (std::floor(heures + 1e-9) >= 25) {
        MarquerSessionExpiree(parametres, E::HttpErreurRequete_PageExpiree_1);
        return;
      }
      EtapeRequete(AConnexionHttp, parametres, *donnees, AJSONChiffre, AJSONNonChiffre);
    }
    if (FParametresHttpSession->FFermerApresReponse) parametres.SessionExpiree = true;
  } catch (const Exception& erreurLevee) {
    TCustomJournal::TracerDansJournal(
        "Exceptions", "[TSessionUtilisateurXml.Execute] " + std::string(erreurLevee.Classe().Nom) +
                          " - " + erreurLevee.Message() + " (" + parametres.Nom + ") - " +
                          GetNomEspaceTrace() + " - " +
                          std::to_string(FParametresHttpSession->FIdentUtilisateur));
    if (dynamic_cast<const EExceptionCryptageDechiffrement*>(&erreurLevee)) {
      MarquerSessionExpiree(parametres, E::HttpErreurRequete_ChiffrementRessourceIncorrect);
    } else if (dynamic_cast<const EExceptionSecuriteHttpExpiration*>(&erreurLevee)) {
      MarquerSessionExpiree(parametres, E::HttpErreurRequete_AccesRefuse);
      parametres.EvenementAcces = TEvenement::E_A_AccesSurPagePriveRefuse;
    } else {
      MarquerSessionExpiree(parametres, E::HttpErreurRequete_Exception);
    }
  }
}

bool TSessionUtilisateurXml::TraiterPremiereRequete(IConnexionHttp& AConnexionHttp,
                                                    TParametresAppelFonction&,
                                                    const boost::json::object& ADonnees,
                                                    boost::json::object& AReponse,
                                                    boost::json::object& ANonSec) {
  if (!FGestionnaireRequetesHttp->TraiterPremiereRequete(*this, AConnexionHttp, ADonnees, AReponse,
                                                         ANonSec))
    return false;
  if (FGenreEspace != TypeGenreEspace::Espace_Commun) DechiffrerVecteur(ADonnees);
  return true;
}

void TSessionUtilisateurXml::DechiffrerVecteur(const boost::json::object& ADonnees) {
  // The reply to this call already uses it.
  std::string uuid;
  TJSONUtilitaire::GetStringBrute(&JSONParametresAppel(ADonnees), "Uuid", uuid);
  if (!FCleRsa) throw Exception("Erreur de déchiffrement.");
  std::vector<uint8_t> vecteur = FCleRsa->DechiffrerBase64(uuid);
  FParametresHttpSession->FVecteurInitialisationAES.assign(vecteur.begin(), vecteur.end());
}

bool TSessionUtilisateurXml::TraiterRequete(IConnexionHttp& AConnexionHttp,
                                            TParametresAppelFonction& AParametres,
                                            const boost::json::object& ADonnees,
                                            boost::json::object& AReponse,
                                            boost::json::object& ANonSec) {
  const boost::json::object* nonSec =
      AParametres.DonneesNonSec.is_object() ? &AParametres.DonneesNonSec.get_object() : nullptr;
  return FGestionnaireRequetesHttp->TraiterRequete(*this, AConnexionHttp, AParametres.Nom, ADonnees,
                                                   nonSec, AReponse, ANonSec);
}

void TSessionUtilisateurXml::EtapeRequete(IConnexionHttp& AConnexionHttp,
                                          TParametresAppelFonction& AParametres,
                                          const boost::json::object& ADonnees,
                                          boost::json::object& AReponse,
                                          boost::json::object& ANonSec) {
  TChronometre chronometre;
  chronometre.Start();
  if (AParametres.Nom == "SaisieDeconnexion") {
    AParametres.EvenementAcces = TEvenement::E_A_AccesSurPagePriveAutorise;
    bool manuelle = false;
    if (TJSONUtilitaire::GetBoolean(&JSONParametresAppel(ADonnees), "DeconnexionManuelle",
                                    manuelle) &&
        manuelle) {
      boost::json::object erreur;
      erreur["G"] = 0;
      erreur["Titre"] = "";
      erreur["Message"] = "";
      AReponse["Erreur"] = std::move(erreur);
    }
    AParametres.SessionExpiree = true;
  } else if (FParametresHttpSession->FEtatModeExclusif ==
             TypeEtatModeExclusifHttp::emeh_BaseARechargerApresModeExclusif) {
    AParametres.EvenementAcces = TEvenement::E_A_AccesSurPagePriveAutorise;
    boost::json::object parametres;
    parametres["repeterRequete"] = true;
    boost::json::object attente;
    attente["Parametres"] = std::move(parametres);
    AReponse["_SignatureAttente_"] = std::move(attente);
  } else if (FGestionnaireRequetesHttp) {
    if (!TraiterRequete(AConnexionHttp, AParametres, ADonnees, AReponse, ANonSec))
      MarquerSessionExpiree(AParametres, E::HttpErreurRequete_PageExpiree_1);
  } else {
    MarquerSessionExpiree(AParametres, E::HttpErreurRequete_PageExpiree_1);
  }
  TJSONUtilitaire::SetString(&AReponse, "Chrono", chronometre.TraceDebug());
}

std::string TSessionUtilisateurXml::UploadFichier(const std::string& AIdSaisie,
                                                  const std::string& ANomFichier,
                                                  const std::string& AIdFichier,
                                                  std::unique_ptr<TFluxSerialisable> AFichier,
                                                  TypeHttpErreurRequete& ACodeErreur,
                                                  bool& ASessionExpiree) {
  ASessionExpiree = false;
  if (UploadAutorise() && FGestionnaireRequetesHttp &&
      FGestionnaireRequetesHttp->AjouterPieceJointe(*this, AIdSaisie, AIdFichier, ANomFichier,
                                                    std::move(AFichier)))
    ACodeErreur = E::HttpErreurRequete_Aucune;
  else
    ACodeErreur = E::HttpErreurRequete_PieceJointeRefuse;
  return {};
}

bool TSessionUtilisateurXml::ChangementEtat(TRef<IGestionnaireRequetesHttp> AGestionnaire,
                                            TypeEtatModeExclusifHttp AEtatModeExclusifHttp) {
  using M = TypeEtatModeExclusifHttp;
  SetGestionnaireRequetes(AGestionnaire);
  M ancien = FParametresHttpSession->FEtatModeExclusif;
  FParametresHttpSession->SetEtatModeExclusif(AEtatModeExclusifHttp);
  if (FGestionnaireRequetesHttp) {
    if (ancien == M::emeh_BaseARechargerApresModeExclusif &&
        AEtatModeExclusifHttp == M::emeh_Normal)
      return !FParametresHttpSession->FControleUtilisateur ||
             FGestionnaireRequetesHttp->VerifierUtilisateur(*this);
    return true;
  }
  if (AEtatModeExclusifHttp != M::emeh_BaseARechargerApresModeExclusif) return false;
  return FParametresHttpSession->FAuthentifie || !FParametresHttpSession->FControleUtilisateur;
}

}  // namespace calvane
