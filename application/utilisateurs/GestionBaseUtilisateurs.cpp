#include "application/utilisateurs/GestionBaseUtilisateurs.h"

#include <filesystem>

#include "application/resultats/JournalChargementBase.h"
#include "foundation/basestockee/RapportLectureBase.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/utilisateurs/FluxBaseUtilisateurs.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

constexpr TChaineRessource KRessourceLectureSeuleUTI{"GestionBaseUtilisateurs_SLectureSeule", 72520,
                                                     "Le fichier %s est en lecture seule."};
constexpr TChaineRessource KRessourceEnCoursUTI{"GestionBaseUtilisateurs_SEnCours", 72521,
                                                "Le fichier %s est en cours d'utilisation."};
constexpr TChaineRessource KRessourceDroitsUTI{
    "GestionBaseUtilisateurs_SDroits", 72522,
    "Vous ne possédez pas les droits permettant d'écrire le fichier %s"};
constexpr TChaineRessource KRessourceLectureImpossibleUTI{
    "GestionBaseUtilisateurs_SLectureImpossible", 72523,
    "Lecture de la base utilisateurs %s impossible (%s)"};
constexpr TChaineRessource KRessourceMisDeCoteUTI{
    "GestionBaseUtilisateurs_SMisDeCote", 72524,
    "Le fichier illisible %s a été conservé sous le nom %s"};
constexpr TChaineRessource KRessourceRelectureUTI{
    "GestionBaseUtilisateurs_SRelecture", 72525,
    "Erreur relecture fichier profils suite à remplacement"};
constexpr TChaineRessource KRessourceSansFormatUTI{
    "GestionBaseUtilisateurs_SSansFormat", 72526,
    "Aucun format connu pour lire la base utilisateurs"};

// The failure's message and, for a result, the messages of its errors.
std::string TexteEchecUTI(const Exception& AErreur) {
  std::string texte = AErreur.Message();
  if (auto* resultat = dynamic_cast<const EResultat*>(&AErreur))
    if (TRef<IResultat> details = const_cast<EResultat*>(resultat)->GetResultat())
      for (const auto& fille : details->GetTousLesResultats())
        if (fille->GetMessage() != texte) texte += " : " + fille->GetMessage();
  return texte;
}

}  // namespace

void EnregistrerGestionBaseUtilisateurs() {
  static constexpr TChaineRessource kChaines[] = {
      KRessourceLectureSeuleUTI,      KRessourceEnCoursUTI,   KRessourceDroitsUTI,
      KRessourceLectureImpossibleUTI, KRessourceMisDeCoteUTI, KRessourceRelectureUTI,
      KRessourceSansFormatUTI};
  DeclarerChainesRessources(kChaines);
}

void TGestionnaireResultatVerrouillageFichierUTI::SurEchec(TRuzBase& ABase,
                                                           TypeModeOuvertureFichier,
                                                           TypeModeOuvertureFichier) {
  const fs::path chemin(ABase.GetNomBase());
  const std::string nom = chemin.filename().string();
  std::error_code code;
  const fs::file_status statut = fs::status(chemin, code);
  if (code || !fs::exists(statut))
    throw EExceptionVerrouillageFichierUTI(Formater(ChaineRessource(KRessourceDroitsUTI), {nom}));
  if ((statut.permissions() & fs::perms::owner_write) == fs::perms::none)
    throw EExceptionVerrouillageFichierUTI(
        Formater(ChaineRessource(KRessourceLectureSeuleUTI), {nom}));
  throw EExceptionVerrouillageFichierUTI(Formater(ChaineRessource(KRessourceEnCoursUTI), {nom}));
}

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(
    TRef<IInstanciateurBaseUtilisateurs> AInstanciateur, const std::string& ANomFichier,
    const std::string& ADossierDonnees)
    : FInstanciateur(std::move(AInstanciateur)) {
  if (!ANomFichier.empty()) FCheminFichier = (fs::path(ADossierDonnees) / ANomFichier).string();
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
  Liberer();
}

void TGestionBaseUtilisateurs::CreerCouple(std::unique_ptr<TBaseXiUTI>& ABase,
                                           std::unique_ptr<TRuzBaseUTI>& AImage) {
  FInstanciateur->CreerBaseUtilisateurs(ABase, AImage);
}

void TGestionBaseUtilisateurs::Construire() {
  Liberer();
  CreerCouple(FBase, FImage);
  FImage->SetGestionVerrouillage(Creer<TGestionnaireResultatVerrouillageFichierUTI>());
  FImage->InstancierPourVersion(FImage->GetVersionProgramme(), false);
  FBase->InitialiserArticles(nullptr, false);
}

void TGestionBaseUtilisateurs::Liberer() {
  if (FImage) FImage->Fermer();
  // The image refers to the base: it goes first.
  FImage.reset();
  FBase.reset();
}

void TGestionBaseUtilisateurs::AfficherMessage(const std::string& AMessage) {
  if (TRef<IPileGestionMessageSimple> messages =
          TSingletonDictionnaireExtensions::Extension<IPileGestionMessageSimple>())
    messages->MessageSimple(KGenreMessageErreur, AMessage, "", KGenreMessageErreur, KBoutonsOK, 0,
                            false, false);
}

std::string TGestionBaseUtilisateurs::MettreDeCote() {
  std::string cible = FCheminFichier + ".illisible";
  std::error_code code;
  for (int rang = 1; fs::exists(cible, code) && rang < 1000; ++rang)
    cible = FCheminFichier + ".illisible." + std::to_string(rang);
  fs::rename(FCheminFichier, cible, code);
  return code ? std::string() : cible;
}

bool TGestionBaseUtilisateurs::CreerFichier(std::string& AMessage) {
  try {
    Construire();
    TRef<IErreur> erreur;
    FImage->CreerBase(FCheminFichier, erreur);
    return true;
  } catch (const Exception& e) {
    AMessage = TexteEchecUTI(e);
    return false;
  }
}

int32_t TGestionBaseUtilisateurs::ChargerFichier(bool AAvertir) {
  if (FCheminFichier.empty()) return RCU_SansFichier;
  if (!FImage) Construire();
  int32_t resultat = RCU_Echec;
  std::string message;
  std::error_code code;
  if (fs::exists(FCheminFichier, code)) {
    try {
      TRef<IErreur> erreur;
      ViderRapportLectureBase(*FImage);
      FImage->Ouvrir(FCheminFichier, erreur);
      JournaliserChargementBase(erreur.get(), RapportLectureBase(*FImage).get());
      resultat = RCU_Lu;
    } catch (const EExceptionVerrouillageFichierUTI& e) {
      message = e.Message();
    } catch (const Exception& e) {
      const std::string nom = fs::path(FCheminFichier).filename().string();
      AfficherMessage(
          Formater(ChaineRessource(KRessourceLectureImpossibleUTI), {nom, TexteEchecUTI(e)}));
      // The unreadable file may be the only copy of the accounts: it is kept aside.
      const std::string deCote = MettreDeCote();
      if (!deCote.empty())
        AfficherMessage(
            Formater(ChaineRessource(KRessourceMisDeCoteUTI), {FCheminFichier, deCote}));
      resultat = !deCote.empty() && CreerFichier(message) ? RCU_Recree : RCU_Echec;
    }
  } else {
    resultat = CreerFichier(message) ? RCU_Cree : RCU_Echec;
  }
  if (resultat != RCU_Echec && AAvertir && !Verifier()) return RCU_Incoherent;
  if (resultat == RCU_Echec && !message.empty()) AfficherMessage(message);
  return resultat;
}

bool TGestionBaseUtilisateurs::RemplacerFichier(const std::string& AChemin) {
  std::string erreurOuverture;
  Construire();
  try {
    TRef<IErreur> erreur;
    FImage->Ouvrir(AChemin, erreur);
    FImage->SetNomBase(FCheminFichier);
    FImage->Ecrire(nullptr, erreur);
  } catch (const Exception& e) {
    erreurOuverture = e.Message().empty() ? std::string("?") : e.Message();
  }
  Construire();
  const int32_t relecture = ChargerFichier(false);
  if (!erreurOuverture.empty()) throw Exception(erreurOuverture);
  if (relecture != RCU_Lu) throw Exception(ChaineRessource(KRessourceRelectureUTI));
  return true;
}

bool TGestionBaseUtilisateurs::Verifier() {
  if (!FImage) return true;
  IVerifiable* verifiable = FImage->GetVerifiable();
  if (!verifiable) return true;
  try {
    TRef<IErreur> erreur;
    verifiable->Verifier(nullptr, erreur);
    return !erreur;
  } catch (const Exception&) {
    return false;
  }
}

void TGestionBaseUtilisateurs::EcrireDansFlux(TStream& AFlux, bool AServeursSeulement) {
  if (!FImage) throw Exception(ChaineRessource(KRessourceSansFormatUTI));
  EcrireBaseUtilisateursDansFlux(*FImage, AFlux, AServeursSeulement);
}

void TGestionBaseUtilisateurs::LireDepuisFlux(TStream& AFlux, bool AServeursSeulement) {
  if (!FImage || !FImage->GetListeFormatters())
    throw Exception(ChaineRessource(KRessourceSansFormatUTI));
  TRef<IErreur> erreur;
  TRef<IResultat> rapport;
  LireBaseUtilisateursDepuisFlux(*FImage, AFlux, AServeursSeulement, erreur, &rapport);
  JournaliserChargementBase(erreur.get(), rapport.get());
}

}  // namespace calvane
