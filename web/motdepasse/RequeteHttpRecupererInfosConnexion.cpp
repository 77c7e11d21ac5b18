#include "web/motdepasse/RequeteHttpRecupererInfosConnexion.h"

#include <boost/json.hpp>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/objet/ServicesApplication.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/Traceur.h"
#include "http/commun/CustomJournal.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/mail/EnvoiCourriersHtml.h"
#include "sessions/authentification/I_RequetesEspacesBase.h"
#include "sessions/dialogue/CleRsaEspaces.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/scolaire/SessionUtilisateurXmlMrv.h"
#include "shared/application/InformationApplication.h"
#include "shared/attente/ImplAttenteRetourAsynchrone.h"
#include "shared/internet/StockageParametresInternet.h"
#include "web/attente/UtilitaireHttpAttente.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/utilitaires/UtilitaireHttpSaisieMotDePasse.h"

namespace calvane {

namespace {

constexpr std::string_view KAlphabetCle =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// "dd/mm/yyyy hh:nn:ss".
std::string DateHeureTexte(TDateTime ADate) {
  const double jour = std::floor(ADate);
  int64_t secondes = std::llround((ADate - jour) * 86400);
  if (secondes >= 86400) secondes = 86399;
  char heure[16];
  std::snprintf(heure, sizeof heure, " %02d:%02d:%02d", static_cast<int>(secondes / 3600),
                static_cast<int>(secondes / 60 % 60), static_cast<int>(secondes % 60));
  return FormaterDate("dd/mm/yyyy", jour) + heure;
}

// The SMTP exchange as the journal keeps it: the message itself (the only line sent that holds
// a line break, since commands cannot) stays out, for it holds the key and the login.
class TTraceurRecuperation : public TCustomTraceur {
 public:
  std::string TracerChaine(const std::string& ATexte) override {
    if (ATexte.starts_with(">> ") && ATexte.find('\n') != std::string::npos)
      return TCustomTraceur::TracerChaine(">> (message)");
    return TCustomTraceur::TracerChaine(ATexte);
  }
  using TCustomTraceur::TracerChaine;

  std::string Texte() {
    TStream& flux = Flux();
    flux.SetPosition(0);
    std::string texte(static_cast<size_t>(flux.Size()), '\0');
    flux.ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
    if (texte.starts_with("\xEF\xBB\xBF")) texte.erase(0, 3);
    return texte;
  }
};

void Refuser(TParametresHttpConsultation& AParametres, const std::string& AMessage) {
  TUtilitaireDivers::SignalerErreur(AParametres, AMessage);
}

}  // namespace

std::string GenererCleSecurite(const TRequeteHttpRecupererInfosConnexion::TypeTirage& ATirage) {
  std::string cle;
  uint32_t somme = 0;
  for (int rang = 0; rang < 15;) {
    uint8_t octet = 0;
    ATirage(&octet, 1);
    // 248 is the largest multiple of 62 below 256: every character equally likely.
    if (octet >= 248) continue;
    const size_t indice = octet % KAlphabetCle.size();
    cle += KAlphabetCle[indice];
    somme += static_cast<uint32_t>(indice) + 1;
    ++rang;
    if (rang % 4 == 0) cle += '-';
  }
  cle += KAlphabetCle[61 - somme % 62];
  return cle;
}

std::string LigneJournalRecupMdp(const TypeLigneRecupMdp& ALigne) {
  auto attribut = [](const char* ANom, const std::string& AValeur) {
    return std::string(" ") + ANom + "=\"" + EchapperXml(AValeur, true) + "\"";
  };
  auto nombre = [](uint64_t AValeur) { return std::to_string(AValeur); };
  std::string ligne = "<Recup";
  ligne += attribut("D", DateHeureTexte(ALigne.Date));
  ligne += attribut("IP", ALigne.IP);
  ligne += attribut("S", nombre(ALigne.Session));
  ligne += attribut("N", nombre(ALigne.Compte));
  ligne += attribut("G", ALigne.Espace);
  ligne += attribut("E", nombre(ALigne.Etape));
  ligne += attribut("ME", nombre(ALigne.MailEnvoye));
  if (ALigne.DateCle > 0) ligne += attribut("DE", DateHeureTexte(ALigne.DateCle));
  ligne += attribut("DV", nombre(ALigne.MotDePasseValide));
  ligne += attribut("SE", nombre(ALigne.Cloturee));
  ligne += attribut("MR", nombre(ALigne.Reussie));
  // A "]]>" in the trace would end the section: it is cut between two sections.
  std::string trace = ALigne.Trace;
  for (size_t position = trace.find("]]>"); position != std::string::npos;
       position = trace.find("]]>", position + 15))
    trace.replace(position, 3, "]]]]><![CDATA[>");
  ligne += "><Erreur><![CDATA[" + trace + "]]></Erreur></Recup>";
  return ligne;
}

TRequeteHttpRecupererInfosConnexion::TRequeteHttpRecupererInfosConnexion(
    IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires, IRequetesEspacesBase& ARequetes,
    const THorlogeSessions& AHorloge, TypeEnvoiCourrier AEnvoi, TypeTirage ATirage)
    : TRequeteHttpConsultation(ABase),
      FUtilitaires(AUtilitaires),
      FRequetes(ARequetes),
      FHorloge(AHorloge),
      FEnvoi(AEnvoi ? std::move(AEnvoi)
                    : TypeEnvoiCourrier([this](const std::string& ADestinataire,
                                               const std::string& AObjet, const std::string& ACorps,
                                               TCustomTraceur& ATraceur) {
                        return EnvoyerAvecParametresEtablissement(
                            FHorodatageCourriers, ADestinataire, AObjet, ACorps, ATraceur);
                      })),
      FTirage(ATirage ? std::move(ATirage) : TypeTirage(RemplirOctetsAleatoires)) {}

bool TRequeteHttpRecupererInfosConnexion::EnvoyerAvecParametresEtablissement(
    THorodatageLotsCourriers& AHorodatage, const std::string& ADestinataire,
    const std::string& AObjet, const std::string& ACorps, TCustomTraceur& ATraceur) {
  std::string nom = "Calvane";
  std::string nomEtVersion = nom;
  if (TRef<IInformationApplication> information = InformationApplication()) {
    nom = information->NomComplet();
    nomEtVersion = nom + " " + information->Version().EnChaine();
  }
  TRef<IAttenteRetourAsynchrone> attente;
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
    attente = CreerAttenteRetourAsynchrone(*boucle);
  return TEnvoiCourriersHtml::EnvoyerUnEMailIsole(
      nom, nomEtVersion, AHorodatage, ADestinataire, AObjet, ACorps,
      TStockageParametresInternet::Lire(), attente, &ATraceur);
}

void TRequeteHttpRecupererInfosConnexion::Traiter(TParametresHttpConsultation& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  uint32_t etape = 0;
  TJSONUtilitaire::GetCardinal(AParametres.FJSONParametres, "etape", etape);
  session.FEtatRecuperationMotDePasse = static_cast<uint8_t>(etape);
  std::string donnee;
  TJSONUtilitaire::GetString(AParametres.FJSONParametres, "donnee", -1, donnee);
  if (session.FEtatModeExclusif != TypeEtatModeExclusifHttp::emeh_Normal) {
    Refuser(AParametres, "Le serveur est en usage exclusif");
    return;
  }
  TypeLigneRecupMdp ligne;
  ligne.Date = FHorloge.Maintenant();
  ligne.IP = session.FAdresseIP;
  ligne.Session = session.FNumeroSession;
  ligne.Espace = NomGenreEspace(AParametres.GenreEspace());
  ligne.Etape = etape;
  if (etape != 1 && etape != 3) return;
  const bool cleEmise = !session.FCleSecuriteRecuperation.empty();
  // A closed recovery takes no further key: no guessing one key after another.
  if ((etape == 1 && cleEmise) || (etape == 3 && !cleEmise) ||
      session.FRecuperationMotDePasseRefusee) {
    Refuser(AParametres, "Le serveur est occupé");
    session.FRecuperationMotDePasseRefusee = true;
  } else {
    std::string texte = donnee;
    if (etape == 3) {
      texte.clear();
      try {
        if (session.FCleRsa) {
          const std::vector<uint8_t> clair = session.FCleRsa->DechiffrerBase64(donnee);
          texte.assign(clair.begin(), clair.end());
        }
      } catch (const std::exception&) {
        texte.clear();
      }
    }
    boost::system::error_code erreur;
    const boost::json::value lue = boost::json::parse(texte, erreur);
    if (erreur || !lue.is_object()) return;
    const boost::json::object& objet = lue.as_object();
    // Before the step: a waiting signature added to the reply's root moves the reply's data.
    TJSONUtilitaire::SetCardinal(&AParametres.FJSONReponse, "Etape", etape);
    if (etape == 1) {
      std::string courriel;
      TJSONUtilitaire::GetString(&objet, "courriel", -1, courriel);
      EtapeAdresse(AParametres, courriel, ligne.MailEnvoye, ligne.Trace);
    } else {
      EtapeCode(AParametres, objet, ligne.MotDePasseValide);
    }
  }
  ligne.Compte = session.FNumeroCompteRecuperation;
  ligne.DateCle =
      session.FCleSecuriteRecuperation.empty() ? 0 : session.FDateCleSecuriteRecuperation;
  ligne.Cloturee = session.FRecuperationMotDePasseRefusee;
  TCustomJournal::TracerDansJournal("RecupMdp", LigneJournalRecupMdp(ligne));
}

void TRequeteHttpRecupererInfosConnexion::EtapeAdresse(TParametresHttpConsultation& AParametres,
                                                       const std::string& ACourriel,
                                                       bool& AMailEnvoye, std::string& ATrace) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const bool parents = AParametres.GenreEspace() == TypeGenreEspace::Espace_Parent;
  // The accounts of the space that have the address, with their login records.
  struct TCompte {
    uint32_t Numero;
    uint32_t Authentifiant;
  };
  std::vector<TCompte> trouves;
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(base);
  if (!ACourriel.empty()) {
    if (parents) {
      if (auto* responsables = TableDeBaseSiPresente<TXiResponsable>(base))
        for (uint32_t numero : responsables->ResponsablesDEmail(ACourriel))
          trouves.push_back({numero, responsables->Donnees(numero).NumeroAuthentifiant});
    } else if (auto* eleves = TableDeBaseSiPresente<TXiEleve>(base)) {
      for (uint32_t numero : eleves->ElevesDEmail(ACourriel))
        trouves.push_back({numero, eleves->Donnees(numero).NumeroAuthentifiant});
    }
  }
  auto avecLogin = [&](const TCompte& ACompte) {
    return comptes && ACompte.Authentifiant != 0 && comptes->ArticleExiste(ACompte.Authentifiant);
  };
  AMailEnvoye = false;
  bool erreurSmtp = false;
  if (trouves.size() == 1 && avecLogin(trouves.front())) {
    const std::string login = comptes->Donnees(trouves.front().Authentifiant).Login.EnClair();
    const std::string cle = GenererCleSecurite(FTirage);
    const TDateTime emission = FHorloge.Maintenant();
    session.FCleSecuriteRecuperation = cle;
    session.FDateCleSecuriteRecuperation = emission;
    session.FNumeroCompteRecuperation = trouves.front().Numero;
    session.FGenreCompteRecuperation =
        parents ? GenreMembreHttp_Responsable : GenreMembreHttp_Eleve;
    session.FAdresseRecuperationMotDePasse = ACourriel;
    std::string application = "Calvane";
    if (TRef<IInformationApplication> information = InformationApplication())
      application = information->NomComplet();
    const std::string objet = application + " - récuperation des informations de connexion";
    const std::string corps =
        "Cet e-mail vous est envoyé suite à une demande de réinitialisation du mot de passe pour "
        "accéder à l'" +
        FRequetes.LibelleEspace(AParametres.GenreEspace()) +
        " de CALVANE.\r\nSi vous n'êtes pas à l'origine de cette demande ne prenez pas en "
        "compte le contenu de cet e-mail.\r\n\r\nPour pouvoir réinitialiser votre mot de passe, "
        "copiez/collez la clé de sécurité composée de 4 chaines de 4 caractères dans la fenêtre "
        "de récupération de mot de passe laissée ouverte sur votre navigateur (cette clé expire "
        "quinze minutes après son émission, soit le " +
        DateHeureTexte(emission + KDureeValiditeCle) + ").\r\n\r\nClé de sécurité : " + cle +
        "\r\nRappel de votre identifiant : " + login + "\r\n\r\nEnvoyé automatiquement par Trelvix";
    TTraceurRecuperation traceur;
    AMailEnvoye = FEnvoi(ACourriel, objet, corps, traceur);
    erreurSmtp = !AMailEnvoye;
    if (AMailEnvoye) ATrace = traceur.Texte();
  }
  // Who else holds the address is nobody's business before a login: the accounts found are
  // never listed.
  TJSONUtilitaire::SetBoolean(&AParametres.FJSONReponse, "MailEnvoye", AMailEnvoye);
  TJSONUtilitaire::SetBoolean(&AParametres.FJSONReponse, "ErreurSMTP", erreurSmtp);
  if (AMailEnvoye) {
    FUtilitaires.SaisieMotDePasse().AjouterReglesSaisieMDP(AParametres.FJSONReponse);
  } else if (!erreurSmtp) {
    if (trouves.empty())
      Refuser(AParametres,
              "Cette adresse e-mail n'est pas référencée dans la base.\r\nVeuillez vérifier "
              "votre saisie");
    else if (trouves.size() > 1)
      Refuser(AParametres,
              "Cette adresse e-mail est référencée plusieurs fois dans la base.\r\nLa procédure "
              "automatique de récupération du mot de passe ne peut pas fonctionner, nous vous "
              "invitons à prendre contact avec l'établissement.");
    else
      Refuser(AParametres, "Le mail n'a pu être envoyé");
  }
}

void TRequeteHttpRecupererInfosConnexion::EtapeCode(TParametresHttpConsultation& AParametres,
                                                    const boost::json::object& ADonnee,
                                                    bool& AMotDePasseValide) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  AMotDePasseValide = false;
  std::string code;
  std::string vecteur;
  std::string motDePasse;
  TJSONUtilitaire::GetString(&ADonnee, "codeSecurite", -1, code);
  TJSONUtilitaire::GetString(&ADonnee, "iv", -1, vecteur);
  TJSONUtilitaire::GetString(&ADonnee, "mdp", -1, motDePasse);
  if (code != session.FCleSecuriteRecuperation || vecteur != session.FVecteurInitialisationAES ||
      FHorloge.Maintenant() > session.FDateCleSecuriteRecuperation + KDureeValiditeCle) {
    Refuser(AParametres, "Code invalide ou expiré");
    session.FRecuperationMotDePasseRefusee = true;
    return;
  }
  if (!FUtilitaires.SaisieMotDePasse().ControlerNouveauMotDePasse(
          session.FNumeroCompteRecuperation,
          static_cast<TypeHttpRessource>(session.FGenreCompteRecuperation), motDePasse, false,
          AParametres.FJSONReponse))
    return;
  AMotDePasseValide = true;
  uint32_t identifiant = 0;
  if (FUtilitaires.DialogueServeur().SaisieRecupMotDePasse(
          AParametres.FConnexionHttp, session.FNumeroSession, session.FNumeroCompteRecuperation,
          session.FGenreCompteRecuperation, motDePasse, identifiant) &&
      identifiant != 0) {
    boost::json::object donnees;
    TJSONUtilitaire::SetCardinal(&donnees, "TraitementId", identifiant);
    TUtilitaireHttpAttente::AjouterSignatureAttente(
        AParametres.FJSONRacineReponse,
        FUtilitaires.Attente().CreerParametresAttente(false, false, false,
                                                      AParametres.FDateDebutAttente),
        std::move(donnees));
  } else {
    Refuser(AParametres, "Le serveur est occupé");
    session.FRecuperationMotDePasseRefusee = true;
  }
}

void TRequeteHttpRecupererInfosConnexion::TraiterAttente(TParametresHttpConsultation& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  session.FEtatRecuperationMotDePasse = 4;
  std::optional<boost::json::object> reponse;
  std::string parametresSaisie;
  FUtilitaires.Attente().TraiterAttenteSaisie(AParametres, reponse, parametresSaisie);
  if (!reponse) return;
  bool echec = true;
  const boost::json::object* contenu = &*reponse;
  if (!contenu->contains("echec"))
    if (const boost::json::object* imbrique = TJSONUtilitaire::GetObjet(contenu, "Reponse"))
      contenu = imbrique;
  TJSONUtilitaire::GetBoolean(contenu, "echec", echec);
  TJSONUtilitaire::SetCardinal(&AParametres.FJSONReponse, "Etape", 3);
  TJSONUtilitaire::SetBoolean(&AParametres.FJSONReponse, "EstEchec", echec);
  session.FRecuperationMotDePasseRefusee = true;
  TypeLigneRecupMdp ligne;
  ligne.Date = FHorloge.Maintenant();
  ligne.IP = session.FAdresseIP;
  ligne.Session = session.FNumeroSession;
  ligne.Compte = session.FNumeroCompteRecuperation;
  ligne.Espace = NomGenreEspace(AParametres.GenreEspace());
  ligne.Etape = 4;
  ligne.DateCle = session.FDateCleSecuriteRecuperation;
  ligne.Cloturee = true;
  ligne.Reussie = !echec;
  TCustomJournal::TracerDansJournal("RecupMdp", LigneJournalRecupMdp(ligne));
}

}  // namespace calvane
