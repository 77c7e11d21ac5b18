#include "http/espaces/TraitementRequeteAppelFonction.h"

#include <boost/json.hpp>
#include <string_view>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/I_VerificateurEnvoiOrdresSynchrones.h"
#include "http/espaces/SessionErreur.h"
#include "http/espaces/TraitementRequeteTrelvix.h"

namespace calvane {

namespace {

// The first characters of a UTF-8 text, never cutting one in two.
std::string Debut(const std::string& ATexte, size_t ACaracteres) {
  size_t position = 0;
  for (size_t compte = 0; position < ATexte.size() && compte < ACaracteres; ++compte) {
    ++position;
    while (position < ATexte.size() &&
           (static_cast<unsigned char>(ATexte[position]) & 0xC0) == 0x80)
      ++position;
  }
  return ATexte.substr(0, position);
}

std::string Texte(const boost::json::object& AObjet, std::string_view ACle) {
  const boost::json::value* valeur = AObjet.if_contains(ACle);
  if (!valeur) return {};
  if (valeur->is_string()) return std::string(valeur->get_string());
  if (valeur->is_number()) return boost::json::serialize(*valeur);
  return {};
}

uint32_t Cardinal(const boost::json::object& AObjet, std::string_view ACle) {
  const boost::json::value* valeur = AObjet.if_contains(ACle);
  if (!valeur) return 0;
  if (valeur->is_int64() && valeur->get_int64() >= 0 && valeur->get_int64() <= UINT32_MAX)
    return static_cast<uint32_t>(valeur->get_int64());
  if (valeur->is_uint64() && valeur->get_uint64() <= UINT32_MAX)
    return static_cast<uint32_t>(valeur->get_uint64());
  return 0;
}

// Calls FinAppel however the call ends.
class TAppelEnCours {
 public:
  TAppelEnCours()
      : FVerificateur(
            TSingletonDictionnaireExtensions::Extension<IVerificateurEnvoiOrdresSynchrones>()) {
    if (FVerificateur) FVerificateur->DebutAppel();
  }
  ~TAppelEnCours() {
    if (FVerificateur) FVerificateur->FinAppel();
  }
  TAppelEnCours(const TAppelEnCours&) = delete;
  TAppelEnCours& operator=(const TAppelEnCours&) = delete;

 private:
  TRef<IVerificateurEnvoiOrdresSynchrones> FVerificateur;
};

}  // namespace

bool TFiltreRequeteAppelFonction::EstConcernePar(const std::string& AChemin) {
  // Every request asks: only the prefix is compared, in any case, without a copy of the path.
  constexpr std::string_view prefixe = "/appelfonction/";
  if (AChemin.size() < prefixe.size()) return false;
  for (size_t i = 0; i < prefixe.size(); ++i) {
    char c = AChemin[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != prefixe[i]) return false;
  }
  return true;
}

bool TTraitementRequeteAppelFonction::Verifier(IConnexionHttp& AConnexion) {
  if (!TTraitementRequeteHttp::Verifier(AConnexion)) return false;
  if (TTraitementRequeteTrelvix::EspacesPublies()) return true;
  AConnexion.SetTexteReponse(
      TSessionErreur::RenvoyerErreur(TypeHttpErreurRequete::HttpErreurRequete_Publication));
  return false;
}

bool TTraitementRequeteAppelFonction::VerifierPost(IConnexionHttp& AConnexion) {
  return FAnalyseRequeteXML && FAnalyseRequeteXML->VerifierPost(AConnexion);
}

void TTraitementRequeteAppelFonction::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string corps = AConnexion.GetCorpsTexte();
  boost::system::error_code erreur;
  boost::json::value racine = boost::json::parse(corps, erreur);
  if (erreur || !racine.is_object()) {
    AConnexion.SetCodeReponse(500, "");
    TCustomJournal::TracerDansJournal("Exceptions", std::string("[") + NomClasse() +
                                                        "] Erreur parsing JSON requete : " +
                                                        Debut(corps, KCaracteresCorpsJournal));
    return;
  }
  const boost::json::object& objet = racine.get_object();
  TParametresAppelFonction parametres;
  parametres.Nom = Texte(objet, "nom");
  parametres.NumeroSession = Cardinal(objet, "session");
  parametres.NumeroOrdre = Texte(objet, "numeroOrdre");
  parametres.IdSaisie = Texte(objet, "idSaisie");
  if (const boost::json::value* valeur = objet.if_contains("donneesNonSec"))
    parametres.DonneesNonSec = *valeur;
  if (const boost::json::value* valeur = objet.if_contains("donneesSec"))
    parametres.DonneesSec = *valeur;
  TAppelEnCours appel;
  const std::string texte = FAnalyseRequeteXML->AppelFonction(AConnexion, parametres);
  // A reply enciphered later is already the connection's; any other text replaces it.
  if (!texte.empty() || !AConnexion.AvecTexteReponseAFaire()) AConnexion.SetTexteReponse(texte);
  TTraitementRequeteTrelvix::VerifierBlacklist(AConnexion);
}

}  // namespace calvane
