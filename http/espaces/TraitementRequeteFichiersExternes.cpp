#include "http/espaces/TraitementRequeteFichiersExternes.h"

#include <boost/json.hpp>
#include <cmath>
#include <cstdio>

#include "foundation/formatage/DateHeure.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/CustomTime.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/I_AnalyseRequetePagesEspaces.h"
#include "http/espaces/I_GestionnaireCacheFichiersExternes.h"
#include "http/espaces/I_OptionsProduitEspaces.h"

namespace calvane {

namespace {

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return ATexte;
}

bool LireDate(const std::string& ATexte, TDateTime& ADate) {
  int jour = 0, mois = 0, annee = 0, heure = 0, minute = 0, seconde = 0;
  char reste = 0;
  int lus = std::sscanf(ATexte.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &jour, &mois, &annee, &heure,
                        &minute, &seconde, &reste);
  if (lus < 5 || lus > 6) return false;
  try {
    ADate = EncoderDateHeure(annee, mois, jour, heure, minute, seconde);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

uint32_t Cardinal(const boost::json::object& AObjet, const char* ACle) {
  const boost::json::value* valeur = AObjet.if_contains(ACle);
  if (!valeur) return 0;
  if (valeur->is_int64() && valeur->as_int64() >= 0 && valeur->as_int64() <= UINT32_MAX)
    return static_cast<uint32_t>(valeur->as_int64());
  if (valeur->is_uint64() && valeur->as_uint64() <= UINT32_MAX)
    return static_cast<uint32_t>(valeur->as_uint64());
  return 0;
}

}  // namespace

bool TFiltreRequeteFichiersExternes::EstConcernePar(const std::string& AChemin) {
  std::string chemin = Minuscules(AChemin);
  return chemin.starts_with("/fichiersexternes/") || chemin.starts_with("/fichiersexternes_");
}

TTraitementRequeteFichiersExternes::TTraitementRequeteFichiersExternes(
    TRef<IPublicationPagesEspaces> ADeclarationFichiersExternes,
    TRef<IAnalyseRequeteXML> AAnalyseRequete, bool ACheminSecuriseObligatoire,
    const TCryptageInternetAbstrait* ACryptage)
    : FDeclarationFichiersExternes(std::move(ADeclarationFichiersExternes)),
      FAnalyseRequete(std::move(AAnalyseRequete)),
      FCheminSecuriseObligatoire(ACheminSecuriseObligatoire),
      FCryptage(ACryptage) {}

bool TTraitementRequeteFichiersExternes::LireJetonClair(const std::string& AClair,
                                                        TDateTime AMaintenant, uint32_t& AGenre,
                                                        uint32_t& ANumero) {
  boost::system::error_code erreur;
  boost::json::value valeur = boost::json::parse(AClair, erreur);
  if (erreur || !valeur.is_object()) return false;
  const boost::json::object& objet = valeur.as_object();
  ANumero = Cardinal(objet, "N");
  AGenre = Cardinal(objet, "G");
  const boost::json::value* texte = objet.if_contains("D");
  TDateTime date = 0;
  if (!texte || !texte->is_string() || !LireDate(std::string(texte->as_string()), date))
    return false;
  long long secondes = std::llround((AMaintenant - date) * 86400.0);
  return std::llabs(secondes / 60) < 61;
}

uint32_t TTraitementRequeteFichiersExternes::NumeroFichier(IConnexionHttp& AConnexion,
                                                           const std::string& AReste) {
  enum { Session, Gadget, Ent } voie = Session;
  std::string reste = AReste;
  if (Minuscules(reste.substr(0, 7)) == "gadget/") {
    reste.erase(0, 7);
    voie = Gadget;
  } else if (Minuscules(reste.substr(0, 4)) == "ent/") {
    reste.erase(0, 4);
    voie = Ent;
  }
  size_t barre = reste.find('/');
  std::string jeton = barre == std::string::npos ? std::string() : reste.substr(0, barre);
  TRef<IAnalyseRequetePagesEspaces> analyse =
      Interroger<IAnalyseRequetePagesEspaces>(FAnalyseRequete);
  if (!analyse || jeton.empty()) return 0;
  if (voie == Session) {
    uint32_t session = 0;
    try {
      std::string texte = AConnexion.GetParametre("Session");
      size_t lu = 0;
      unsigned long valeur = std::stoul(texte, &lu);
      if (lu == texte.size() && valeur <= UINT32_MAX) session = static_cast<uint32_t>(valeur);
    } catch (const std::exception&) {
    }
    return analyse->NumeroFichierExterneDeSession(jeton, session);
  }
  // Both keys are settings shared with what makes the tokens; an empty key reads nothing, so
  // that nobody can forge a token under a key everyone knows.
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  std::string cle =
      options ? options->Reglage(voie == Gadget ? "CleGadget" : "CleJetonEnt") : std::string();
  if (cle.empty() || !FCryptage) return 0;
  std::string clair = FCryptage->TryFluxDecrypteString(jeton, cle);
  uint32_t genre = 0, numero = 0;
  if (!LireJetonClair(clair, TUtilitaireDateTime::Maintenant(), genre, numero)) return 0;
  return analyse->NumeroFichierExterneGadget(genre, numero);
}

bool TTraitementRequeteFichiersExternes::Verifier(IConnexionHttp& AConnexion) {
  if (TCustomJournal* journal = TCustomJournal::GetJournalParNom("FichiersExternes"))
    journal->Tracer("TTraitementRequeteFichiersExternes.Verifier> " +
                    AConnexion.GetCheminTraitement());
  if (!TTraitementRequeteHttpFichier::Verifier(AConnexion)) return false;
  TRef<IAnalyseRequetePagesEspaces> analyse =
      Interroger<IAnalyseRequetePagesEspaces>(FAnalyseRequete);
  if (!analyse || !analyse->BaseChargee()) {
    AConnexion.RepondreNonTrouve();
    return false;
  }
  std::string chemin = AConnexion.GetCheminTraitement();
  uint32_t numero = NumeroFichier(AConnexion, chemin.size() > 18 ? chemin.substr(18) : "");
  std::string publication;
  if (numero != 0 && FDeclarationFichiersExternes) {
    publication = FDeclarationFichiersExternes->CheminPublicationFichierExterne(numero);
    if (TRef<IGestionnaireCacheFichiersExternes> cache =
            TSingletonDictionnaireExtensions::Extension<IGestionnaireCacheFichiersExternes>())
      cache->ChangerPriorite(numero, 2);
  }
  AConnexion.SetCheminTraitement(publication);
  if (publication.empty() ||
      (FCheminSecuriseObligatoire &&
       !AConnexion.GetCheminSansPrefixe().starts_with("/FichiersExternes"))) {
    AConnexion.RepondreNonTrouve();
    return false;
  }
  return true;
}

std::string TTraitementRequeteFichiersExternes::GetNomFichier(IConnexionHttp& AConnexion) {
  return FDeclarationFichiersExternes
             ? FDeclarationFichiersExternes->GetNomFichierDUrl(AConnexion.GetCheminTraitement())
             : std::string();
}

void TTraitementRequeteFichiersExternes::SetTypeMIME(IConnexionHttp& AConnexion,
                                                     const std::string& ATypeMime) {
  TTraitementRequeteHttpFichier::SetTypeMIME(AConnexion, ATypeMime);
  if (ATypeMime != "text/html") AConnexion.SetContentDisposition("attachment");
}

void TTraitementRequeteFichiersExternes::ReponseCachable(IConnexionHttp& AConnexion,
                                                         const std::string&) {
  AConnexion.SetCacheControl("");
  AConnexion.SetPragma("private");
}

}  // namespace calvane
