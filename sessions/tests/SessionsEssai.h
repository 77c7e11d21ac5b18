#pragma once

// What the session tests share: a clock that moves when told, a request registry that
// answers a few named requests, the installation's RSA pair and the scripted client's
// first call.

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "http/commun/CustomJournal.h"
#include "http/rsa/ChiffrementRsa.h"
#include "sessions/analyse/AnalyseRequeteXML.h"
#include "sessions/dialogue/DonneesAppelFonction.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/tests/ClientEssai.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

// A journal that keeps its lines.
class TJournalLignesEssai : public TCustomJournal {
 public:
  explicit TJournalLignesEssai(const std::string& ANom)
      : TCustomJournal(ANom, false, 1, true, "") {}
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return "text/plain"; }
  std::vector<std::string> Lignes;
};

class THorlogeEssai : public THorlogeSessions {
 public:
  TDateTime Maintenant() const override { return FDate; }
  int64_t TicksMillisecondes() const override { return FTicks; }
  void Avancer(double ASecondes) {
    FDate += ASecondes / 86400;
    FTicks += static_cast<int64_t>(ASecondes * 1000);
  }

 private:
  TDateTime FDate = 46000.25;
  int64_t FTicks = 1000000;
};

// Every request reads its parameters and writes its answer under "donnees".
// "Authentification" authenticates and gives the key back in clear (the real exchange
// enciphers it); "Echo" sends its parameters back; "LireIdent" deciphers the row identifier "N" of
// the table "Eleves"; "Refus" raises an access refusal; other names are unknown.
class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionnaireRequetesHttp {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireRequetesHttp)

 public:
  bool TraiterPremiereRequete(TSessionUtilisateurXml&, IConnexionHttp&, const boost::json::object&,
                              boost::json::object& AReponse, boost::json::object&) override {
    JSONReponseAppel(AReponse)["Espace"] = "essai";
    return AccepterPremiere;
  }
  bool TraiterRequete(TSessionUtilisateurXml& ASession, IConnexionHttp&, const std::string& ANom,
                      const boost::json::object& ADonnees, const boost::json::object*,
                      boost::json::object& AReponse, boost::json::object& ANonSec) override {
    const boost::json::object& parametres = JSONParametresAppel(ADonnees);
    boost::json::object& reponse = JSONReponseAppel(AReponse);
    if (ANom == "Authentification") {
      ASession.Parametres().SetAuthentifie(true);
      reponse["Cle"] = ASession.Parametres().FCleAES;
      return true;
    }
    if (ANom == "Echo") {
      reponse["Echo"] = parametres;
      ANonSec["vu"] = true;
      return true;
    }
    if (ANom == "LireIdent") {
      const boost::json::value* numero = parametres.if_contains("N");
      reponse["N"] = ASession.CryptageXml()->DechiffrerNumero(
          numero && numero->is_string() ? std::string(numero->get_string()) : "", "Eleves");
      return true;
    }
    if (ANom == "ChiffrerIdent") {
      reponse["N"] = ASession.CryptageXml()->ChiffrerNumero(123, "Eleves");
      return true;
    }
    if (ANom == "Refus") throw EExceptionSecuriteHttpExpiration("refus");
    return false;
  }
  bool VerifierUtilisateur(TSessionUtilisateurXml&) override { return true; }
  bool EspacePublie(TypeGenreEspace) override { return Publie; }
  bool AjouterPieceJointe(TSessionUtilisateurXml&, const std::string&, const std::string&,
                          const std::string&, std::unique_ptr<TFluxSerialisable>) override {
    return true;
  }
  bool AccepterPremiere = true;
  bool Publie = true;
};

// One pair for every test of the process: drawing one costs a few milliseconds.
inline const TCleRsaEspaces& CleRsaEssai() {
  static const TCleRsaEspaces cle = TCleRsaEspaces::Generer();
  return cle;
}

// The "Uuid" of the first call: the vector enciphered with the public key, in base64.
inline std::string UuidEssai(const std::string& AVecteur) {
  const TCleRsaEspaces& cle = CleRsaEssai();
  std::vector<uint8_t> bloc =
      ChiffrerRsa(std::vector<uint8_t>(AVecteur.begin(), AVecteur.end()), cle.ExposantPublic.data(),
                  TCleRsaEspaces::KMots, cle.Module.data());
  return EncoderBase64(std::string_view(reinterpret_cast<const char*>(bloc.data()), bloc.size()));
}

}  // namespace calvane
