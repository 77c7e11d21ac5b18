#include "application/administration/ServiceASAuthentification.h"

#include <chrono>

#include "foundation/utilisateurs/XiUtilisateurs.h"
#include "foundation/xi/CustomXi.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/erreurs/Exception.h"
#include "shared/administration/ChiffreursAuthentificationAS.h"
#include "shared/administration/ReglagesAuthentificationAdministration.h"

namespace calvane {

namespace {

class TUtilisateursAuthentificationXi : public TObjetInterfacable,
                                        public virtual IUtilisateursAuthentificationAS {
  CALVANE_CLASSE(TUtilisateursAuthentificationXi, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IUtilisateursAuthentificationAS)

 public:
  explicit TUtilisateursAuthentificationXi(std::function<TXiUtilisateur*()> ATable)
      : FTable(std::move(ATable)) {}

  bool TableExiste() override { return Table() != nullptr; }
  uint32_t NumeroSuperUtilisateur() override {
    const TXiUtilisateur* table = Table();
    return table ? table->NumeroSuperUtilisateur : 0;
  }
  uint32_t NumeroInvite() override {
    const TXiUtilisateur* table = Table();
    return table ? table->NumeroInvite : 0;
  }
  std::vector<uint32_t> Numeros() override {
    std::vector<uint32_t> numeros;
    if (const TXiUtilisateur* table = Table())
      for (const uint32_t numero : *table) numeros.push_back(numero);
    return numeros;
  }
  void LireIdentifiants(uint32_t ANumero, TypeLoginChiffre& ALogin,
                        TypeMotDePasseChiffre& AMotDePasse) override {
    TXiUtilisateur* table = Table();
    if (!table) throw EExceptionArticleInexistant(nullptr, ANumero);
    TypeUtilisateur utilisateur;
    table->LireArticle(ANumero, utilisateur);
    ALogin = utilisateur.LoginUtilisateur;
    AMotDePasse = utilisateur.MotDePasse;
  }

 private:
  TXiUtilisateur* Table() { return FTable ? FTable() : nullptr; }
  std::function<TXiUtilisateur*()> FTable;
};

uint32_t HorlogeSystemeAuthentificationAS() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

uint32_t LireMot32AuthentificationAS(const std::vector<uint8_t>& AOctets, size_t APosition) {
  return static_cast<uint32_t>(AOctets[APosition]) |
         static_cast<uint32_t>(AOctets[APosition + 1]) << 8 |
         static_cast<uint32_t>(AOctets[APosition + 2]) << 16 |
         static_cast<uint32_t>(AOctets[APosition + 3]) << 24;
}

void EcrireMot32AuthentificationAS(std::vector<uint8_t>& AOctets, uint32_t AValeur) {
  for (int decalage = 0; decalage < 32; decalage += 8)
    AOctets.push_back(static_cast<uint8_t>(AValeur >> decalage));
}

// True when ACiphertext deciphers under the key to exactly AAttendu.
bool DechiffreEnAuthentificationAS(const TChiffreurAES128& AChiffreur,
                                   const std::vector<uint8_t>& ACiphertext,
                                   const std::vector<uint8_t>& AAttendu) {
  try {
    return AChiffreur.Dechiffrer(ACiphertext) == AAttendu;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TRef<IUtilisateursAuthentificationAS> CreerUtilisateursAuthentificationAS(
    std::function<TXiUtilisateur*()> ATable) {
  return TRef<IUtilisateursAuthentificationAS>(
      Creer<TUtilisateursAuthentificationXi>(std::move(ATable)).get());
}

TServiceASAuthentification::TServiceASAuthentification(
    TListeProxiesServicesInvocables& AListe, const TChiffreurAES128::TypeCle& ACleSession,
    TRef<IUtilisateursAuthentificationAS> AUtilisateurs, TypeHorloge AHorloge)
    : TServiceInvocable(AListe),
      FCleSession(ACleSession),
      FChiffreurDefi(TypeModeAES::CBC),
      FUtilisateurs(std::move(AUtilisateurs)),
      FHorloge(AHorloge ? std::move(AHorloge) : TypeHorloge(&HorlogeSystemeAuthentificationAS)) {}

void TServiceASAuthentification::DeclarerProxies() {
  RecenserInterface<IServiceASAuthentification>(false, KMasqueClientsAdministration);
}

std::vector<uint8_t> TServiceASAuthentification::AuthentificationSprNecessaire(bool) {
  if (FUtilisateurs && FUtilisateurs->TableExiste()) {
    if (const uint32_t spr = FUtilisateurs->NumeroSuperUtilisateur()) {
      TypeLoginChiffre login;
      TypeMotDePasseChiffre motDePasse;
      FUtilisateurs->LireIdentifiants(spr, login, motDePasse);
      if (!motDePasse.EnClair().empty()) return {};
    }
  }
  const TChiffreurAES128 enveloppe(CleEnveloppeAdministration(), TypeModeAES::CBC);
  return enveloppe.Chiffrer(std::vector<uint8_t>(FCleSession.begin(), FCleSession.end()));
}

std::vector<uint8_t> TServiceASAuthentification::GetValeurAChiffrer() {
  std::vector<uint8_t> bloc;
  bloc.reserve(KTailleDefi);
  EcrireMot32AuthentificationAS(bloc, MarqueurDefiAdministration());
  EcrireMot32AuthentificationAS(bloc, FHorloge());
  bloc.resize(KTailleDefi);
  RemplirOctetsAleatoires(bloc.data() + 8, KTailleDefi - 8);
  return FChiffreurDefi.Chiffrer(bloc);
}

bool TServiceASAuthentification::DefiValide(const std::vector<uint8_t>& ADefi) const {
  if (ADefi.size() != TChiffreurAES128::TailleAvecPadding(KTailleDefi)) return false;
  std::vector<uint8_t> bloc;
  try {
    bloc = FChiffreurDefi.Dechiffrer(ADefi);
  } catch (const std::exception&) {
    return false;
  }
  if (bloc.size() != KTailleDefi) return false;
  if (LireMot32AuthentificationAS(bloc, 0) != MarqueurDefiAdministration()) return false;
  const uint32_t ecart = FHorloge() - LireMot32AuthentificationAS(bloc, 4);
  return ecart <= KDureeValiditeDefiMs;
}

uint32_t TServiceASAuthentification::GetNumeroUtilisateur(
    const std::vector<uint8_t>& AValeurAChiffrer, const std::vector<uint8_t>& AValeurChiffree,
    uint32_t& AModeComparaisonLogin, uint32_t& AModeComparaisonMotDePasse) {
  if (!FUtilisateurs || !FUtilisateurs->TableExiste() || !DefiValide(AValeurAChiffrer)) return 0;
  const uint32_t invite = FUtilisateurs->NumeroInvite();
  for (const uint32_t numero : FUtilisateurs->Numeros()) {
    if (numero == invite) continue;
    TypeLoginChiffre login;
    TypeMotDePasseChiffre motDePasse;
    FUtilisateurs->LireIdentifiants(numero, login, motDePasse);
    if (!DechiffreEnAuthentificationAS(ChiffreurDeTexteAS(TexteCleLoginAS(login)), AValeurChiffree,
                                       AValeurAChiffrer))
      continue;
    AModeComparaisonLogin = login.FModeComparaison;
    AModeComparaisonMotDePasse = motDePasse.FModeComparaison;
    return numero;
  }
  return 0;
}

std::vector<uint8_t> TServiceASAuthentification::GetCleChiffrement(
    uint32_t ANumeroUtilisateur, const std::vector<uint8_t>& AValeurAChiffrer,
    const std::vector<uint8_t>& AValeurChiffree) {
  if (!FUtilisateurs || !DefiValide(AValeurAChiffrer)) return {};
  TypeLoginChiffre login;
  TypeMotDePasseChiffre motDePasse;
  FUtilisateurs->LireIdentifiants(ANumeroUtilisateur, login, motDePasse);
  // The session key opens every setting of the server: the super-user's alone.
  if (ANumeroUtilisateur != FUtilisateurs->NumeroSuperUtilisateur()) return {};
  const TChiffreurAES128 chiffreur =
      ChiffreurDeTexteAS(TexteCleLoginMotDePasseAS(login, motDePasse));
  if (!DechiffreEnAuthentificationAS(chiffreur, AValeurChiffree, AValeurAChiffrer)) return {};
  return chiffreur.Chiffrer(std::vector<uint8_t>(FCleSession.begin(), FCleSession.end()));
}

}  // namespace calvane
