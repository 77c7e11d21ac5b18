#pragma once

// The browser's side of the web dialogue, written from the protocol's rules on OpenSSL and
// zlib alone, so that the tests do not check the server's cipher against itself.

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <zlib.h>

#include <boost/json.hpp>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "http/tests/InflateIndependant.h"

namespace calvane {

class TClientEssai {
 public:
  static std::string Md5(const std::string& ATexte) {
    unsigned char empreinte[16];
    unsigned int taille = 0;
    EVP_Digest(ATexte.data(), ATexte.size(), empreinte, &taille, Etat().Md5, nullptr);
    return std::string(reinterpret_cast<char*>(empreinte), 16);
  }
  static std::string Hexa(const std::string& AOctets) {
    static const char* const chiffres = "0123456789ABCDEF";
    std::string texte(2 * AOctets.size(), '\0');
    for (size_t i = 0; i < AOctets.size(); ++i) {
      const auto c = static_cast<unsigned char>(AOctets[i]);
      texte[2 * i] = chiffres[c >> 4];
      texte[2 * i + 1] = chiffres[c & 15];
    }
    return texte;
  }
  static std::string DepuisHexa(const std::string& ATexte) {
    auto chiffre = [](char AChiffre) {
      return AChiffre <= '9' ? AChiffre - '0' : (AChiffre & ~0x20) - 'A' + 10;
    };
    std::string octets(ATexte.size() / 2, '\0');
    for (size_t i = 0; i < octets.size(); ++i)
      octets[i] = static_cast<char>(chiffre(ATexte[2 * i]) * 16 + chiffre(ATexte[2 * i + 1]));
    return octets;
  }
  static std::string Aes(const std::string& AOctets, const std::string& ACle,
                         const std::string& AVecteur, bool AChiffrer) {
    std::string cle = Md5(ACle);
    std::string vecteur = AVecteur.empty() ? std::string(16, '\0') : Md5(AVecteur);
    TEtat& etat = Etat();
    EVP_CIPHER_CTX* contexte = etat.Contexte;
    std::string sortie(AOctets.size() + 32, '\0');
    int n1 = 0, n2 = 0;
    bool reussi =
        EVP_CipherInit_ex(
            contexte, etat.Aes, nullptr, reinterpret_cast<const unsigned char*>(cle.data()),
            reinterpret_cast<const unsigned char*>(vecteur.data()), AChiffrer ? 1 : 0) == 1 &&
        EVP_CipherUpdate(contexte, reinterpret_cast<unsigned char*>(sortie.data()), &n1,
                         reinterpret_cast<const unsigned char*>(AOctets.data()),
                         static_cast<int>(AOctets.size())) == 1 &&
        EVP_CipherFinal_ex(contexte, reinterpret_cast<unsigned char*>(sortie.data()) + n1, &n2) ==
            1;
    if (!reussi) throw std::runtime_error("AES");
    sortie.resize(static_cast<size_t>(n1 + n2));
    return sortie;
  }
  static std::string Deflate(const std::string& AOctets) {
    z_stream& flux = Etat().Deflate;
    deflateReset(&flux);
    std::string sortie(deflateBound(&flux, AOctets.size()), '\0');
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.data()));
    flux.avail_in = static_cast<uInt>(AOctets.size());
    flux.next_out = reinterpret_cast<Bytef*>(sortie.data());
    flux.avail_out = static_cast<uInt>(sortie.size());
    deflate(&flux, Z_FINISH);
    sortie.resize(flux.total_out);
    return sortie;
  }
  static std::string Inflate(const std::string& AOctets) {
    z_stream& flux = Etat().Inflate;
    inflateReset(&flux);
    return essai::InflerAvec(flux, AOctets);
  }

  // What the browser sends: with compression, the hexadecimal text of the bytes deflated.
  static std::string Chiffrer(const std::string& ATexte, const std::string& ACle,
                              const std::string& AVecteur, bool ACompression = false) {
    std::string clair = ACompression ? Deflate(Hexa(ATexte)) : ATexte;
    return Hexa(Md5(ATexte + ACle)) + Hexa(Aes(clair, ACle, AVecteur, true));
  }
  // What the browser reads: with compression, the bytes themselves deflated.
  static std::string Dechiffrer(const std::string& AChiffre, const std::string& ACle,
                                const std::string& AVecteur, bool ACompression = false) {
    std::string clair = Aes(DepuisHexa(AChiffre.substr(32)), ACle, AVecteur, false);
    if (ACompression) clair = Inflate(clair);
    if (Hexa(Md5(clair + ACle)) != AChiffre.substr(0, 32)) throw std::runtime_error("check");
    return clair;
  }

  // One page of a space: its counter, key and vector as the browser keeps them.
  uint32_t Session = 0;
  uint32_t Compteur = 1;
  std::string Cle;
  std::string Vecteur;
  bool Compression = true;

  // The body of a call whose own parameters go under "donnees", as the web client sends them.
  std::string Corps(const std::string& ANom, const boost::json::object& AParametres,
                    const std::string& ACleOrdre) const {
    boost::json::object donnees;
    donnees["donnees"] = AParametres;
    return CorpsRacine(ANom, donnees, ACleOrdre);
  }
  // The body of a call whose deciphered data are ADonnees as they stand (a signature, a
  // repeated wait, or parameters where no web client puts them).
  std::string CorpsRacine(const std::string& ANom, const boost::json::object& ADonnees,
                          const std::string& ACleOrdre) const {
    boost::json::object racine;
    racine["nom"] = ANom;
    racine["session"] = Session;
    racine["numeroOrdre"] = Chiffrer(std::to_string(Compteur), ACleOrdre, Vecteur);
    racine["donneesSec"] = Chiffrer(boost::json::serialize(ADonnees), Cle, Vecteur, Compression);
    return boost::json::serialize(racine);
  }
  // What a handler answered: "donnees" of the reply data (empty when absent).
  static boost::json::object Reponse(const boost::json::object& ADonnees) {
    const boost::json::value* donnees = ADonnees.if_contains("donnees");
    return donnees && donnees->is_object() ? donnees->get_object() : boost::json::object();
  }
  std::string Chemin(const std::string& ACleOrdre) const {
    return "/appelfonction/" + std::to_string(Session) + "/" +
           Chiffrer(std::to_string(Compteur), ACleOrdre, Vecteur);
  }

 private:
  // The cipher and digest fetched once, a cipher context and the compression states set up
  // once per thread and reset for each use: a load generator of many calls then measures the
  // server, not OpenSSL's look-ups and zlib's set-up (some 400 KB to allocate and clear for
  // each deflate, which page faults and cross-core flushes make dearer with every thread). A
  // reset state gives the very bytes a new one gives.
  struct TEtat {
    TEtat() {
      deflateInit2(&Deflate, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
      inflateInit2(&Inflate, -15);
    }
    ~TEtat() {
      EVP_CIPHER_CTX_free(Contexte);
      deflateEnd(&Deflate);
      inflateEnd(&Inflate);
    }
    TEtat(const TEtat&) = delete;
    TEtat& operator=(const TEtat&) = delete;
    const EVP_CIPHER* Aes = Algorithmes().Aes;
    const EVP_MD* Md5 = Algorithmes().Md5;
    EVP_CIPHER_CTX* Contexte = EVP_CIPHER_CTX_new();
    z_stream Deflate{};
    z_stream Inflate{};
  };
  struct TAlgorithmes {
    EVP_CIPHER* Aes = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    EVP_MD* Md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  };
  static const TAlgorithmes& Algorithmes() {
    static const TAlgorithmes algorithmes;
    return algorithmes;
  }
  static TEtat& Etat() {
    thread_local TEtat etat;
    return etat;
  }
};

}  // namespace calvane
