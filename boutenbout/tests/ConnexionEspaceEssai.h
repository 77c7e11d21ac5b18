#pragma once

// A login to a space of a real web server, made as the space's page makes it in the browser:
// the page gives its session and the server's public key; the first call carries the page's
// vector enciphered under that key; the login asks for a challenge, which the page answers
// under the login and password typed. Written on OpenSSL alone, so that the server's own
// cipher code is not checked against itself.

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <boost/json.hpp>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/httpapi/ClientHttpSimple.h"
#include "sessions/tests/ClientEssai.h"

namespace calvane::essai {

struct TResultatConnexionEspace {
  bool Connecte = false;
  // Why the server refused, in its own words (the title of its error, or its page's text).
  std::string Refus;
};

class TConnexionEspaceEssai {
 public:
  // APage: the space's page under the prefix, as "eleve".
  TConnexionEspaceEssai(uint16_t APort, std::string APrefixe, std::string APage)
      : FConnexion("127.0.0.1", APort), FPrefixe(std::move(APrefixe)), FPage(std::move(APage)) {}

  // The whole login with that password, on a new page of the space.
  TResultatConnexionEspace SeConnecter(const std::string& AIdentifiant,
                                       const std::string& AMotDePasse) {
    TResultatConnexionEspace resultat;
    const std::string page = Obtenir("/" + FPrefixe + "/" + FPage + ".html?FD=1");
    std::smatch lu;
    if (!std::regex_search(
            page, lu, std::regex("\\{h:([0-9]+),a:[0-9]+,MR:'([0-9A-F]+)',ER:'([0-9A-F]+)'"))) {
      resultat.Refus = page;
      return resultat;
    }
    TClientEssai client;
    client.Session = static_cast<uint32_t>(std::stoul(lu[1]));
    const std::string vecteur = "VecteurConnexion";
    boost::json::object premier;
    premier["Uuid"] = ChiffrerRsa(vecteur, lu[2], lu[3]);
    boost::json::object racine;
    if (!Appeler(client, "FonctionParametres", premier, vecteur, racine, resultat)) return resultat;

    boost::json::object identification;
    identification["Identifiant"] = AIdentifiant;
    identification["PourENT"] = false;
    if (!Appeler(client, "Identification", identification, {}, racine, resultat)) return resultat;
    const std::string cle = AIdentifiant + AMotDePasse;
    std::string reponse;
    try {
      // The challenge is on the odd characters; the others are random.
      const std::string entrelace =
          TClientEssai::Dechiffrer(Valeur(racine, "Challenge"), cle, client.Vecteur);
      std::string clair;
      for (size_t i = 0; i < entrelace.size(); i += 2) clair += entrelace[i];
      reponse = TClientEssai::Chiffrer(clair, cle, client.Vecteur);
    } catch (const std::exception&) {
      // Under a wrong password the challenge does not decipher: the page sends an answer that
      // fails.
      reponse = TClientEssai::Chiffrer("", cle, client.Vecteur);
    }
    boost::json::object authentification;
    authentification["Challenge"] = reponse;
    if (!Appeler(client, "Authentification", authentification, {}, racine, resultat))
      return resultat;
    resultat.Connecte = !Valeur(racine, "Cle").empty();
    if (!resultat.Connecte) resultat.Refus = "accès refusé";
    return resultat;
  }

 private:
  std::string Obtenir(const std::string& AChemin) {
    FConnexion.EnvoyerBrut("GET " + AChemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    return FConnexion.LireReponse().Corps;
  }

  // One call of the page's dialogue; false, with the server's refusal, when it answers an
  // error. AVecteurSuivant: the vector the server uses from this call's reply on.
  bool Appeler(TClientEssai& AClient, const std::string& ANom, const boost::json::object& ADonnees,
               const std::string& AVecteurSuivant, boost::json::object& AReponse,
               TResultatConnexionEspace& AResultat) {
    const std::string corps = AClient.Corps(ANom, ADonnees, "");
    const std::string chemin = "/" + FPrefixe + AClient.Chemin("");
    FConnexion.EnvoyerBrut("POST " + chemin +
                           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                           "Content-Length: " +
                           std::to_string(corps.size()) + "\r\n\r\n" + corps);
    const std::string texte = FConnexion.LireReponse().Corps;
    if (!AVecteurSuivant.empty()) AClient.Vecteur = AVecteurSuivant;
    AClient.Compteur += 2;
    boost::system::error_code erreur;
    const boost::json::value lue = boost::json::parse(texte, erreur);
    if (erreur || !lue.is_object()) {
      AResultat.Refus = texte;
      return false;
    }
    const boost::json::object& racine = lue.as_object();
    if (const boost::json::value* refus = racine.if_contains("Erreur");
        refus != nullptr && !racine.contains("numeroOrdre")) {
      const boost::json::value* titre =
          refus->is_object() ? refus->as_object().if_contains("Titre") : nullptr;
      AResultat.Refus = titre != nullptr && titre->is_string() ? std::string(titre->as_string())
                                                               : boost::json::serialize(*refus);
      return false;
    }
    AReponse = {};
    const boost::json::value* secret = racine.if_contains("donneesSec");
    if (secret == nullptr || !secret->is_string() || secret->as_string().empty()) return true;
    const boost::json::value donnees = boost::json::parse(TClientEssai::Dechiffrer(
        std::string(secret->as_string()), AClient.Cle, AClient.Vecteur, AClient.Compression));
    AReponse =
        donnees.is_object() ? TClientEssai::Reponse(donnees.as_object()) : boost::json::object();
    return true;
  }

  // A value of the reply, given as it is or as a typed variable ({"_T": ..., "V": ...}).
  static std::string Valeur(const boost::json::object& AReponse, const char* ANom) {
    const boost::json::value* valeur = AReponse.if_contains(ANom);
    if (valeur != nullptr && valeur->is_object()) valeur = valeur->as_object().if_contains("V");
    return valeur != nullptr && valeur->is_string() ? std::string(valeur->as_string()) : "";
  }

  // The text enciphered under the page's public key (PKCS#1 v1.5), in base64.
  static std::string ChiffrerRsa(const std::string& ATexte, const std::string& AModule,
                                 const std::string& AExposant) {
    const auto grand = [](const std::string& AHexa) {
      BIGNUM* nombre = nullptr;
      BN_hex2bn(&nombre, AHexa.c_str());
      return std::unique_ptr<BIGNUM, decltype(&BN_free)>(nombre, &BN_free);
    };
    const auto module = grand(AModule);
    const auto exposant = grand(AExposant);
    const std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> construction(
        OSSL_PARAM_BLD_new(), &OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(construction.get(), OSSL_PKEY_PARAM_RSA_N, module.get());
    OSSL_PARAM_BLD_push_BN(construction.get(), OSSL_PKEY_PARAM_RSA_E, exposant.get());
    const std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> parametres(
        OSSL_PARAM_BLD_to_param(construction.get()), &OSSL_PARAM_free);
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> fabrique(
        EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* brute = nullptr;
    if (EVP_PKEY_fromdata_init(fabrique.get()) != 1 ||
        EVP_PKEY_fromdata(fabrique.get(), &brute, EVP_PKEY_PUBLIC_KEY, parametres.get()) != 1)
      throw std::runtime_error("clé RSA illisible");
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> cle(brute, &EVP_PKEY_free);
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> chiffrement(
        EVP_PKEY_CTX_new(cle.get(), nullptr), &EVP_PKEY_CTX_free);
    size_t taille = 0;
    const auto* octets = reinterpret_cast<const unsigned char*>(ATexte.data());
    if (EVP_PKEY_encrypt_init(chiffrement.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(chiffrement.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(chiffrement.get(), nullptr, &taille, octets, ATexte.size()) != 1)
      throw std::runtime_error("chiffrement RSA");
    std::vector<unsigned char> bloc(taille);
    if (EVP_PKEY_encrypt(chiffrement.get(), bloc.data(), &taille, octets, ATexte.size()) != 1)
      throw std::runtime_error("chiffrement RSA");
    std::string base64(4 * ((taille + 2) / 3) + 1, '\0');
    const int ecrits = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), bloc.data(),
                                       static_cast<int>(taille));
    base64.resize(static_cast<size_t>(ecrits));
    return base64;
  }

  TClientHttpSimple FConnexion;
  std::string FPrefixe;
  std::string FPage;
};

}  // namespace calvane::essai
