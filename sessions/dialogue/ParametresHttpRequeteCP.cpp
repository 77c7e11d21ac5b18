/*
 * Turns the deciphered data of one call into ready-to-read members and assembles its reply when
 * the call ends. The constructor copies the request root, then LireStructure points the parameter,
 * signature and wait members into that copy and prepares the request and reply XML documents. What
 * is then put in FJSONSignatureReponse and FNoeud reaches the reply root through Terminer, while
 * FJSONReponse already lies inside that root. The root belongs to the caller and must outlive the
 * object.
 */
#include "sessions/dialogue/ParametresHttpRequeteCP.h"

#include <boost/json.hpp>
#include <cmath>
#include <filesystem>

#include "platform/fichiers/FichierPrive.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/dialogue/ParametresHttpSession.h"
#include "sessions/json/CopieDebugJSON.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

TParametresHttpRequeteCP::TParametresHttpRequeteCP(TParametresHttpSession& AParametresSession,
                                                   std::string ANomRequete,
                                                   const boost::json::object& AJSONRacineParametres,
                                                   const boost::json::object* AJSONParametresData,
                                                   boost::json::object& AJSONReponseChiffre,
                                                   boost::json::object* AJSONReponseNonChiffre,
                                                   IConnexionHttp* AConnexionHttp,
                                                   const THorlogeSessions& AHorloge)
    : FNomRequete(std::move(ANomRequete)),
      FParametresHttpSession(AParametresSession),
      FJSONParametresData(AJSONParametresData),
      FJSONRacineParametres(AJSONRacineParametres),
      FJSONReponseNonChiffre(AJSONReponseNonChiffre),
      FJSONRacineReponse(AJSONReponseChiffre),
      FJSONReponse(JSONReponseAppel(AJSONReponseChiffre)),
      FConnexionHttp(AConnexionHttp),
      FHorloge(AHorloge),
      FDossierDebug(AParametresSession.DossierDebugRequete(FNomRequete)) {
  // Must come before the debug copy: NomFichierDebug reads FEstUneAttente, and the XML part reads
  // FNoeudParametres, both set here.
  LireStructure();
  if (!FDossierDebug.empty())
    EcrireParametresDebug((std::filesystem::path(FDossierDebug) / "Requetes").string());
}

std::string TParametresHttpRequeteCP::NomFichierDebug() const {
  return FEstUneAttente ? FNomRequete + "_Attente" : FNomRequete;
}

void TParametresHttpRequeteCP::EcrireParametresDebug(const std::string& ADossier) const {
  // A password accepted for forwarding travels in clear: the copy leaves out every secret,
  // whatever the request's name.
  const boost::json::object racine = SansMembresSecrets(FJSONRacineParametres);
  TJSONUtilitaire::CreerFichierJSON(&racine, ADossier, NomFichierDebug());
  // LireStructure makes a root element even for a call without XML, so the presence of children
  // decides whether a file is worth writing.
  if (FNoeudParametres && FNoeudParametres.NombreFils() > 0)
    EcrireFichierPrive((std::filesystem::path(ADossier) / (NomFichierDebug() + ".xml")).string(),
                       FXmlDonneeParametres.EnTexte());
}

void TParametresHttpRequeteCP::SauverParametresSaisie() const {
  if (!FDossierDebug.empty())
    EcrireParametresDebug((std::filesystem::path(FDossierDebug) / "Requetes" / "Saisies").string());
}

void TParametresHttpRequeteCP::LireStructure() {
  const boost::json::object* racine = &FJSONRacineParametres;
  FJSONParametres = &JSONParametresAppel(*racine);
  FJSONParametresSignature = TJSONUtilitaire::GetObjet(racine, "_Signature_");
  // The wait starts now unless a repeat brings back its own positive start date below, so that the
  // time spent in earlier calls still counts.
  FDateDebutAttente = FHorloge.Maintenant();
  FEstUneAttente = racine->contains("_SignatureAttente_");
  if (FEstUneAttente) {
    FJSONSignatureAttente = TJSONUtilitaire::GetObjet(racine, "_SignatureAttente_");
    const boost::json::object* parametres =
        TJSONUtilitaire::GetObjet(FJSONSignatureAttente, "Parametres");
    TDateTime debut = 0;
    if (TJSONUtilitaire::GetDateTime(parametres, "date", true, debut) && debut > 0)
      FDateDebutAttente = debut;
    int64_t compteur = 0;
    if (TJSONUtilitaire::GetInteger(parametres, "nb", compteur))
      FCompteurAttente = static_cast<int32_t>(compteur);
    FJSONDonneesAttente = TJSONUtilitaire::GetObjet(FJSONSignatureAttente, "Donnees");
  }

  std::string texteXml;
  if (TJSONUtilitaire::GetStringBrute(racine, "xml", texteXml) && !texteXml.empty()) {
    TLimitesLectureXml limites;
    limites.FTailleMax = KTailleMaxXmlParametres;
    limites.FProfondeurMax = KProfondeurMaxXmlParametres;
    FXmlDonneeParametres = TDocumentXml::Charger(texteXml, limites);
  }
  FNoeudParametres = FXmlDonneeParametres.ElementDocument();
  // A call without XML leaves the document without a root; an empty element named after the
  // request lets FNoeudParametres be used in both cases.
  if (!FNoeudParametres) {
    FNoeudParametres = FXmlDonneeParametres.Noeud().CreerElement(FNomRequete);
    FXmlDonneeParametres.SetElementDocument(FNoeudParametres);
  }
  FNoeud = FXmlDonneesReponse.Noeud().CreerElement(FNomRequete + "Reponse");
  FXmlDonneesReponse.SetElementDocument(FNoeud);
}

TParametresHttpRequeteCP::~TParametresHttpRequeteCP() {
  try {
    // A destructor is noexcept by default: an exception leaving it would end the program.
    Terminer();
  } catch (...) {
    // The reply goes as it stands.
  }
}

void TParametresHttpRequeteCP::Terminer() {
  if (FTermine) return;
  // Set before the work, so that when a step below raises during an explicit call, the destructor
  // does not start the assembly again.
  FTermine = true;
  if (FNoeud && FNoeud.NombreFils() > 0) {
    std::string texte = FXmlDonneesReponse.EnTexte();
    TJSONUtilitaire::SetStringBrute(&FJSONRacineReponse, "xml", texte);
  }
  if (!FJSONSignatureReponse.empty())
    FJSONRacineReponse["_Signature_"] = std::move(FJSONSignatureReponse);
  // Comes last so that the copy holds the XML and the signature. ExclureReponseDuDebug has an
  // effect only when called before this point.
  if (!FDossierDebug.empty() && !FReponseSecrete) {
    const boost::json::object copie = SansMembresSecrets(FJSONRacineReponse);
    TJSONUtilitaire::CreerFichierJSONStockageDefaut(
        &copie, FDossierDebug, FNomRequete + "Reponse" + (FEstUneAttente ? "_Attente" : ""));
  }
}

bool TParametresHttpRequeteCP::TempsAttenteSuperieur(int64_t ADureeEnS) const {
  // Dates count in days, hence 86400. The small addition keeps a rounding error from losing a
  // whole second: 10.9999999 s counts as 11. With a limit of 10, 10.9 s floors to 10 and answers
  // false, 11 s answers true.
  double secondes = (FHorloge.Maintenant() - FDateDebutAttente) * 86400.0;
  return std::floor(secondes + 1e-6) > static_cast<double>(ADureeEnS);
}

boost::json::array* TParametresHttpRequeteCP::CreerTableauImagesBase64() {
  if (!FJSONReponseNonChiffre) return nullptr;
  // An array already there is reused, so that several files of one reply gather in the same array.
  if (boost::json::value* tableau = FJSONReponseNonChiffre->if_contains("fichiers"))
    if (tableau->is_array()) return &tableau->get_array();
  return TJSONUtilitaire::CreerTableau(FJSONReponseNonChiffre, "fichiers");
}

boost::json::object TParametresHttpRequeteCP::CreerJSONFichierBase64(const std::string& ABase64) {
  boost::json::array* fichiers = CreerTableauImagesBase64();
  // Without a non-secured reply there is nowhere to put the file, and the caller gets an empty
  // object.
  if (!fichiers) return {};
  std::optional<boost::json::object> variable =
      TJSONUtilitaireProduit::CreerFichierBase64(ABase64, fichiers);
  return variable ? std::move(*variable) : boost::json::object();
}

}  // namespace calvane
