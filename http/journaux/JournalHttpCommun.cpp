#include "http/journaux/JournalHttpCommun.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/formatage/DateHeure.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/CasseAscii.h"
#include "http/filtres/FiltreFailleXSS.h"
#include "http/journaux/MasqueElementsSecrets.h"
#include "http/journaux/MasqueEntetesSecrets.h"
#include "platform/texte/Utf.h"

namespace calvane {

std::string HeureCourte(TDateTime ADate) {
  TypeDateHeureDecodee d = DecoderDateHeure(ADate);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", d.Heure, d.Minute, d.Seconde);
  return texte;
}

std::string AttributXml(const std::string& ANom, const std::string& AValeur) {
  return " " + ANom + "=\"" + EchapperXml(AValeur, true) + "\"";
}

TJournalHttpCommun::TJournalHttpCommun(std::string ANom, std::string APrefixe, bool AAdministrable,
                                       int32_t ATailleMaxMo, bool AQuotidien, std::string AChemin)
    : TCustomJournal(std::move(ANom), AAdministrable, ATailleMaxMo, false, std::move(AChemin)),
      Prefixe(std::move(APrefixe)),
      Quotidien(AQuotidien) {}

std::string TJournalHttpCommun::GetNomFichierCourant() {
  return GetCheminFichier(Prefixe + NomFichierDate(Maintenant(), Quotidien));
}

void TJournalHttpCommun::EcrireLigne(const std::string& ATexte) {
  try {
    EcrireTexteAvantPied(GetIndentation() + ATexte + "\r\n", GetPiedDePage());
  } catch (const std::exception&) {
  }
}

TJournalHttpXml::TJournalHttpXml(std::string ANom, std::string AAttributsRacine,
                                 std::string ABaliseEvenement, bool AAvecDate, std::string APrefixe,
                                 bool AAdministrable, int32_t ATailleMaxMo, bool AQuotidien,
                                 std::string AFeuilleDeStyle, std::string AElementRacine,
                                 std::string AChemin)
    : TJournalHttpCommun(std::move(ANom), std::move(APrefixe), AAdministrable, ATailleMaxMo,
                         AQuotidien, std::move(AChemin)),
      FElementRacine(std::move(AElementRacine)),
      FFeuilleDeStyle(std::move(AFeuilleDeStyle)),
      FAvecDate(AAvecDate),
      FBaliseEvenement(ABaliseEvenement.empty() ? "Event" : std::move(ABaliseEvenement)),
      FAttributsRacine(std::move(AAttributsRacine)) {}

std::string TJournalHttpXml::GetEntete() {
  std::string entete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  if (!FFeuilleDeStyle.empty())
    entete += "<?xml-stylesheet href=\"" + FFeuilleDeStyle + "\" type=\"text/xsl\"?>\r\n";
  entete +=
      "<" + FElementRacine + (FAttributsRacine.empty() ? "" : " " + FAttributsRacine) + ">\r\n";
  return entete;
}

void TJournalHttpXml::AjouterEvenement(const std::string& ATexte, const std::string& ABalise) {
  if (ATexte.empty()) return;
  std::string balise = ABalise.empty() ? FBaliseEvenement : ABalise;
  std::string date;
  if (FAvecDate) {
    TDateTime maintenant = Maintenant();
    TypeDateHeureDecodee d = DecoderDateHeure(maintenant);
    int decalage = DecalageUtcMinutes(maintenant);
    char texte[64];
    std::snprintf(texte, sizeof texte, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", d.Annee, d.Mois,
                  d.Jour, d.Heure, d.Minute, d.Seconde, d.Milli);
    date = texte;
    if (decalage == 0) {
      date += "Z";
    } else {
      std::snprintf(texte, sizeof texte, "%c%02d:%02d", decalage < 0 ? '-' : '+',
                    std::abs(decalage) / 60, std::abs(decalage) % 60);
      date += texte;
    }
    date = " date=\"" + date + "\"";
  }
  Tracer("<" + balise + date + ">" + EchapperXml(ATexte, false) + "</" + balise + ">");
}

std::string TJournalHttpXmlStats::GetCheminFichierStatistiques() {
  return GetCheminFichier(Prefixe + NomFichierDate(Maintenant() - 1, Quotidien));
}

std::string TJournalHttp::GetEntete() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet href=\"Journaux/" + GetNom() +
         ".xsl\" type=\"text/xsl\"?><" + GetNom() + ">\r\n";
}

bool TJournalHttpEvenements::AccepteEvenement(const TEvenementHttp& AEvenement) {
  switch (AEvenement.Genre()) {
    case TypeGenreEvenementHttp::GEH_Activation:
    case TypeGenreEvenementHttp::GEH_ErreurActivation:
    case TypeGenreEvenementHttp::GEH_Desativation:
    case TypeGenreEvenementHttp::GEH_Reponse:
      return true;
    default:
      return false;
  }
}

void TJournalHttpEvenements::EnregistrerEvenement(const TEvenementHttp& AEvenement) {
  if (AEvenement.Genre() != TypeGenreEvenementHttp::GEH_Reponse) return;
  IConnexionHttp& connexion = static_cast<const TEvenementConnexion&>(AEvenement).Connexion();
  TSuiviConnexionHttp& suivi = connexion.GetSuivi();
  std::string ligne = "<E";
  ligne += AttributXml("H", HeureCourte(Maintenant()));
  ligne += AttributXml("IP", connexion.GetAdresseIP());
  ligne += AttributXml("M", TFiltreFailleXSS::AutoriserAlphabetique(connexion.GetVerbeStr(), "?"));
  if (suivi.NomAppel.empty())
    ligne += AttributXml("URI",
                         TFiltreFailleXSS::FiltrerURIPourLog(connexion.GetCheminTraitement(), "?"));
  if (connexion.GetStatut() != 200)
    ligne += AttributXml("S", std::to_string(connexion.GetStatut()));
  std::string xForwardedFor = connexion.GetXForwardedFor();
  if (!xForwardedFor.empty())
    ligne += AttributXml("X", TFiltreFailleXSS::FiltrerXForwardedForPourLog(xForwardedFor, "?"));
  if (suivi.NumeroSession != 0) ligne += AttributXml("NS", std::to_string(suivi.NumeroSession));
  if (suivi.NumeroOrdre != 0) ligne += AttributXml("NO", std::to_string(suivi.NumeroOrdre));
  if (!suivi.NomAppel.empty()) ligne += AttributXml("A", suivi.NomAppel);
  if (!suivi.Erreur.empty()) ligne += AttributXml("ERR", suivi.Erreur);
  if (!suivi.MessageException.empty()) ligne += AttributXml("E", suivi.MessageException);
  ligne += " />";
  Tracer(ligne);
  suivi.Init();
}

std::string TJournalHttpEvenementsStats::GetCheminFichierStatistiques() {
  return GetCheminFichier(Prefixe + NomFichierDate(Maintenant() - 1, Quotidien));
}

TTraceHttpCommun::TTraceHttpCommun(std::string ANom, std::string APrefixe, bool AAdministrable,
                                   int32_t ATailleMaxMo, bool AQuotidien, std::string AChemin)
    : TJournalHttpCommun(std::move(ANom), std::move(APrefixe), AAdministrable, ATailleMaxMo,
                         AQuotidien, std::move(AChemin)) {
  SetFichiersPrives(true);
}

bool TTraceHttpCommun::AccepteEvenement(const TEvenementHttp& AEvenement) {
  return AEvenement.Genre() == TypeGenreEvenementHttp::GEH_EnteteRequete ||
         AEvenement.Genre() == TypeGenreEvenementHttp::GEH_DonneesRequete ||
         AEvenement.Genre() == TypeGenreEvenementHttp::GEH_Reponse;
}

namespace {

// Bytes of 128 or more become ".": a trace line stays plain ASCII.
std::string OctetsLisibles(const std::string& AOctets) {
  std::string texte(AOctets);
  for (char& c : texte)
    if (static_cast<unsigned char>(c) >= 128) c = '.';
  return texte;
}

}  // namespace

std::string TTraceHttpCommun::TexteTrace(const std::string& AOctets) const {
  return OctetsLisibles(
      FElementsSecrets.empty() ? AOctets : MasquerElementsSecrets(AOctets, FElementsSecrets));
}

void TTraceHttpCommun::EnregistrerEvenement(const TEvenementHttp& AEvenement) {
  IConnexionHttp& connexion = static_cast<const TEvenementConnexion&>(AEvenement).Connexion();
  std::string n = connexion.GetParametre("n");
  if (EgalesSansCasseAscii(n, "Traces")) return;
  std::string debut =
      HeureCourte(Maintenant()) + " (#" + std::to_string(connexion.GetNumeroEchange()) + "), ";
  switch (AEvenement.Genre()) {
    case TypeGenreEvenementHttp::GEH_EnteteRequete: {
      Tracer(debut + std::string(49, '<'));
      std::string parametres = connexion.GetChaineParametres();
      std::string chemin = connexion.GetCheminTraitement();
      if (!parametres.empty() && parametres.front() == '?') parametres.erase(0, 1);
      Tracer(connexion.GetVerbeStr() + " " + chemin + (parametres.empty() ? "" : "?" + parametres) +
             " " + connexion.GetVersionHttp());
      Tracer(MasquerEntetesSecrets(connexion.GetEntetes()));
      break;
    }
    case TypeGenreEvenementHttp::GEH_DonneesRequete:
      Tracer(TexteTrace(
          static_cast<const TReceptionDonneesRequeteHttp&>(AEvenement).PostedDataBuffer()));
      break;
    case TypeGenreEvenementHttp::GEH_Reponse: {
      Tracer(debut + std::string(49, '>'));
      Tracer(static_cast<const TEnvoiReponseHttp&>(AEvenement).Entete());
      if (TStream* flux = connexion.GetFluxReponse()) {
        int64_t position = flux->Position();
        std::string octets(static_cast<size_t>(flux->Size()), '\0');
        flux->SetPosition(0);
        if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
        flux->SetPosition(position);
        Tracer(TexteTrace(octets));
      } else {
        Tracer(FElementsSecrets.empty()
                   ? connexion.GetTexteReponse()
                   : MasquerElementsSecrets(connexion.GetTexteReponse(), FElementsSecrets));
      }
      break;
    }
    default:
      break;
  }
}

bool TTraceHttpICS::AccepteEvenement(const TEvenementHttp& AEvenement) {
  return AEvenement.Genre() == TypeGenreEvenementHttp::GEH_LogICS;
}

void TTraceHttpICS::EnregistrerEvenement(const TEvenementHttp& AEvenement) {
  if (AEvenement.Genre() != TypeGenreEvenementHttp::GEH_LogICS) return;
  Tracer(HeureCourte(Maintenant()) + " : " +
         static_cast<const TEvenementICS&>(AEvenement).GetMessage());
}

void TJournalTriggerDocument::TracerDeclencheur(const std::string& ATexte,
                                                IConnexionHttp& AConnexion) {
  if (!GetActif()) return;
  std::string ligne = "<Trigger";
  ligne += AttributXml("H", HeureCourte(Maintenant()));
  ligne += AttributXml("IP", AConnexion.GetAdresseIP());
  ligne += AttributXml("M", TFiltreFailleXSS::AutoriserAlphabetique(ATexte, "?"));
  ligne += AttributXml("URI",
                       TFiltreFailleXSS::FiltrerURIPourLog(AConnexion.GetCheminTraitement(), "?"));
  ligne += AttributXml(
      "X", TFiltreFailleXSS::FiltrerXForwardedForPourLog(AConnexion.GetXForwardedFor(), "?"));
  ligne += " />";
  Tracer(ligne);
}

}  // namespace calvane
