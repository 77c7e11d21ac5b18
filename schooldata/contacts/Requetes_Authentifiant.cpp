#include "schooldata/contacts/Requetes_Authentifiant.h"

#include <random>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/texte/Encodages.h"
#include "transport/codage/CustomCodage.h"

namespace calvane {

namespace {

uint32_t TirageParDefautAuthentifiant(uint32_t ABorne) {
  std::random_device source;
  return std::uniform_int_distribution<uint32_t>(0, ABorne - 1)(source);
}

std::string TirageChaineParDefautAuthentifiant(int32_t ALongueur, bool AAvecChiffres) {
  const TypesPwdChar permises = AAvecChiffres ? TypesPwdChar{TypePwdChar::tcMaj, TypePwdChar::tcNum}
                                              : TypesPwdChar{TypePwdChar::tcMaj};
  std::string chaine;
  TCustomCodage::GetRandomString(ALongueur, true, chaine, {}, permises);
  return chaine;
}

// Upper case for ASCII letters, without "-", "_", "," and "'".
std::string NormaliserPourLogin(const std::string& ATexte) {
  std::string resultat;
  for (char c : ATexte) {
    if (c == '-' || c == '_' || c == ',' || c == '\'') continue;
    resultat += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return resultat;
}

// Without leading and trailing spaces and control characters.
std::string RognerPourLogin(const std::string& ATexte) {
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

// The first AN characters of a UTF-8 text.
std::string DebutEnCaracteres(const std::string& ATexte, size_t AN) {
  size_t octets = 0;
  for (size_t n = 0; n < AN && octets < ATexte.size(); ++n) {
    ++octets;
    while (octets < ATexte.size() && (static_cast<unsigned char>(ATexte[octets]) & 0xC0) == 0x80)
      ++octets;
  }
  return ATexte.substr(0, octets);
}

size_t LongueurEnCaracteres(const std::string& ATexte) {
  size_t n = 0;
  for (unsigned char c : ATexte)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TRequetesAuthentifiant::TRequetesAuthentifiant(TXiAuthentifiant& AAuthentifiants,
                                               const TParametresConfiguration& AConfiguration,
                                               TypeGenreConnexion AGenreConnexion)
    : FAuthentifiants(AAuthentifiants),
      FConfiguration(AConfiguration),
      FGenreConnexion(AGenreConnexion),
      FTirage(TirageParDefautAuthentifiant),
      FTirageChaine(TirageChaineParDefautAuthentifiant) {}

void TRequetesAuthentifiant::LireAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                                               TypeAuthentifiant& AAuthentifiant) {
  const uint32_t numero = NumeroAuthentifiantDe(APersonne, AGenre);
  if (FAuthentifiants.ArticleExiste(numero)) {
    AAuthentifiant = FAuthentifiants.Donnees(numero);
    return;
  }
  AAuthentifiant = FAuthentifiants.NouvelArticle();
  AAuthentifiant.GenreAuthentifiant = AGenre;
  AAuthentifiant.GenreConnexion = FGenreConnexion;
}

void TRequetesAuthentifiant::LoginDe(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                                     TypeLoginChiffre& ALogin) {
  TypeAuthentifiant compte;
  LireAuthentifiant(APersonne, AGenre, compte);
  ALogin = compte.Login;
}

void TRequetesAuthentifiant::MotDePasseDe(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                                          TypeMotDePasseChiffre& AMotDePasse) {
  TypeAuthentifiant compte;
  LireAuthentifiant(APersonne, AGenre, compte);
  AMotDePasse = compte.MotDePasse;
}

uint32_t TRequetesAuthentifiant::PersonneDeLogin(const TypeLoginChiffre& ALogin,
                                                 TypeGenreAuthentifiant AGenre) {
  const uint32_t compte = FAuthentifiants.AuthentifiantDeLogin(ALogin, AGenre, FGenreConnexion);
  return compte == 0 ? 0 : PersonneDeAuthentifiant(compte, AGenre);
}

bool TRequetesAuthentifiant::PersonneDuCompte(uint32_t AAuthentifiant, uint32_t& APersonne) {
  TypeAuthentifiant compte;
  FAuthentifiants.LireArticle(AAuthentifiant, compte);
  APersonne = PersonneDeAuthentifiant(AAuthentifiant, compte.GenreAuthentifiant);
  return APersonne != 0;
}

bool TRequetesAuthentifiant::LoginUtiliseParAutre(const TypeLoginChiffre& ALogin,
                                                  TypeGenreAuthentifiant AGenre,
                                                  uint32_t APersonne) {
  const uint32_t compte = FAuthentifiants.AuthentifiantDeLogin(ALogin, AGenre, FGenreConnexion);
  if (compte == 0) return false;
  return APersonne == 0 || NumeroAuthentifiantDe(APersonne, AGenre) != compte;
}

std::string TRequetesAuthentifiant::LoginUnique(const std::string& ABase,
                                                TypeGenreAuthentifiant AGenre, uint32_t APersonne) {
  const uint32_t propre = APersonne == 0 ? 0 : NumeroAuthentifiantDe(APersonne, AGenre);
  for (int32_t n = 0; n < 1000; ++n) {
    const std::string candidat = n == 0 ? ABase : ABase + std::to_string(n);
    TypeLoginChiffre login;
    login.Creer(candidat);
    const std::vector<uint32_t> comptes =
        FAuthentifiants.AuthentifiantsDeLoginEtGenre(login, AGenre);
    if (comptes.empty() || (comptes.size() == 1 && propre != 0 && comptes[0] == propre))
      return candidat;
  }
  throw Exception(ChaineRessource(kRSImpossibleGenererIdentifiantUnique));
}

std::string TRequetesAuthentifiant::LoginAleatoire(TypeGenreAuthentifiant AGenre) {
  const int32_t longueur = LongueurMinimaleLogin(AGenre);
  for (int32_t essai = 0; essai < 1000; ++essai) {
    const std::string tire = FTirageChaine(longueur, AGenre == GAut_ENT);
    TypeLoginChiffre login;
    login.Creer(tire);
    if (FAuthentifiants.AuthentifiantsDeLoginEtGenre(login, AGenre).empty()) return tire;
  }
  // Every draw was already someone's login: handing one out would give two
  // persons the same login.
  throw Exception(ChaineRessource(kRSImpossibleGenererIdentifiantUnique));
}

std::string TRequetesAuthentifiant::LoginDeNom(std::string ANom, std::string APrenom,
                                               TypeModeCalculLogin AMode,
                                               TypeGenreAuthentifiant AGenre) {
  const size_t minimum = static_cast<size_t>(LongueurMinimaleLogin(AGenre));
  ANom = NormaliserPourLogin(ANom);
  APrenom = NormaliserPourLogin(APrenom);
  std::string login;
  switch (AMode) {
    case MCL_Nom: {
      ANom = RognerPourLogin(ANom);
      APrenom = RognerPourLogin(APrenom);
      const size_t longueur = LongueurEnCaracteres(ANom);
      login = longueur < minimum ? ANom + DebutEnCaracteres(APrenom, minimum - longueur) : ANom;
      break;
    }
    case MCL_3LettresNomEt2LettresPrenom:
      login = DebutEnCaracteres(ANom, 3) + DebutEnCaracteres(APrenom, 2);
      break;
    case MCL_InitialeNomEtPrenomEntier:
      login = DebutEnCaracteres(APrenom, 1) + ANom;
      break;
    case MCL_Aleatoire:
      break;
  }
  while (LongueurEnCaracteres(login) < minimum) login += static_cast<char>('0' + FTirage(9));
  return DecoderTexte(EncoderTexte(login, TypeEncodage::ASCII), TypeEncodage::ASCII);
}

void TRequetesAuthentifiant::CalculerLogin(uint32_t APersonne, TypeModeCalculLogin AMode,
                                           TypeLoginChiffre& ALogin,
                                           TypeGenreAuthentifiant AGenre) {
  ALogin = TypeLoginChiffre();
  if (AMode == MCL_Aleatoire) {
    ALogin.Creer(LoginAleatoire(AGenre));
    return;
  }
  auto [nom, prenom] = NomEtPrenom(APersonne);
  ALogin.Creer(LoginUnique(LoginDeNom(nom, prenom, AMode, AGenre), AGenre, APersonne));
}

void TRequetesAuthentifiant::CalculerLoginParDefaut(const std::string& ANom,
                                                    const std::string& APrenom,
                                                    TypeGenreAuthentifiant AGenre,
                                                    uint32_t APersonne, TypeLoginChiffre& ALogin) {
  switch (AGenre) {
    case GAut_Morvex:
      ALogin = TypeLoginChiffre();
      ALogin.Creer(LoginUnique(LoginDeNom(ANom, APrenom, MCL_Nom, AGenre), AGenre, APersonne));
      break;
    case GAut_ENT:
      ALogin = TypeLoginChiffre();
      ALogin.Creer(LoginAleatoire(AGenre));
      break;
    case GAut_CAS:
      ALogin = TypeLoginChiffre();
      break;
    case GAut_Dalvarin:
      ALogin = TypeLoginChiffre();
      ALogin.Creer(LoginUnique(LoginDeNom(ANom, "", MCL_Nom, AGenre), AGenre, APersonne));
      break;
    default:
      break;
  }
}

void TRequetesAuthentifiant::GenererMotDePasse(int32_t ALongueur,
                                               TypeMotDePasseChiffre& AMotDePasse) {
  const int32_t longueur = std::max(ALongueur, FConfiguration.GetTailleMinMotDePasse());
  const TypeOptionsGenerationMotDePasse options = FConfiguration.GetOptionsGenerationMotDePasse();
  TypesPwdChar requises;
  if (options.Contient(OGMDP_AvecAuMoinsUneLettre)) requises.Inclure(TypePwdChar::tcLet);
  if (options.Contient(OGMDP_AvecAuMoinsUnChiffre)) requises.Inclure(TypePwdChar::tcNum);
  if (options.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial)) requises.Inclure(TypePwdChar::tcSpe);
  if (options.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) {
    requises.Exclure(TypePwdChar::tcLet);
    requises.Inclure(TypePwdChar::tcMin);
    requises.Inclure(TypePwdChar::tcMaj);
  }
  const TypesPwdChar permises = requises.Contient(TypePwdChar::tcLet)
                                    ? TypesPwdChar{TypePwdChar::tcNum}
                                    : TypesPwdChar{TypePwdChar::tcNum, TypePwdChar::tcMin};
  std::string clair;
  TCustomCodage::GetRandomString(longueur, true, clair, requises, permises);
  AMotDePasse = TypeMotDePasseChiffre();
  AMotDePasse.Creer(clair);
}

uint32_t TRequetesAuthentifiant::CreerCompteParDefaut(const std::string& ANom,
                                                      const std::string& APrenom,
                                                      TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant compte = FAuthentifiants.NouvelArticle();
  compte.GenreAuthentifiant = AGenre;
  compte.GenreConnexion = FGenreConnexion;
  CalculerLoginParDefaut(ANom, APrenom, AGenre, 0, compte.Login);
  MotDePasseParDefaut(AGenre, compte.MotDePasse);
  return FAuthentifiants.Creer(compte);
}

void TRequetesAuthentifiant::MotDePasseParDefaut(TypeGenreAuthentifiant AGenre,
                                                 TypeMotDePasseChiffre& AMotDePasse) {
  switch (AGenre) {
    case GAut_Morvex:
      GenererMotDePasse(0, AMotDePasse);
      break;
    case GAut_ENT:
    case GAut_CAS:
    case GAut_Dalvarin:
      AMotDePasse = TypeMotDePasseChiffre();
      break;
    default:
      break;
  }
}

}  // namespace calvane
