#include "schooldata/contacts/TableMrv_Authentifiant.h"

#include <algorithm>

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/TraceSimple.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr uint32_t kModeSansCasseNiAccents = 3;

// Equal envelopes are equal logins; otherwise the clear texts compare
// ignoring case and accents. A login that does not decipher comes after every
// one that does, two of them by their bytes: the order stays total.
int32_t ComparerLoginsIndex(const void* AGauche, const void* ADroite) {
  const auto& login1 = *static_cast<const TypeLoginChiffre*>(AGauche);
  const auto& login2 = *static_cast<const TypeLoginChiffre*>(ADroite);
  if (login1.FValeurChiffree == login2.FValeurChiffree) return 0;
  std::string clair1;
  std::string clair2;
  const bool lisible1 = DechiffrerChaine(login1.FValeurChiffree, clair1);
  const bool lisible2 = DechiffrerChaine(login2.FValeurChiffree, clair2);
  if (lisible1 && lisible2) return ComparerChainesSelon(clair1, clair2, kModeSansCasseNiAccents);
  if (lisible1 != lisible2) return lisible1 ? -1 : 1;
  return login1.FValeurChiffree < login2.FValeurChiffree ? -1 : 1;
}

// Journals the first row whose login does not decipher; it is kept.
class THookLoginsIllisibles : public THookXi {
  CALVANE_CLASSE(THookLoginsIllisibles, THookXi)

 public:
  using THookXi::THookXi;

  bool AvantCreation(uint32_t, const void* AEnregistrement) override {
    Verifier(AEnregistrement);
    return true;
  }
  bool AvantModification(uint32_t, const void*, const void* ANouveau) override {
    Verifier(ANouveau);
    return true;
  }
  TEtatHookPtr DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TEtatHookPtr) override {}
  void ValiderTransaction(TEtatHookPtr) override {}

 private:
  void Verifier(const void* AEnregistrement) {
    if (FJournalise) return;
    std::string clair;
    const auto& compte = *static_cast<const TypeAuthentifiant*>(AEnregistrement);
    if (DechiffrerChaine(compte.Login.FValeurChiffree, clair)) return;
    FJournalise = true;
    TTraceSimple::Tracer("Anomalies",
                         "Identifiant de connexion indéchiffrable (compte " +
                             std::to_string(compte.Ident) + ") : classé après les autres",
                         1);
  }

  bool FJournalise = false;
};

}  // namespace

// Keeps the accounts by sort key in step with the rows.
class TXiAuthentifiant::THookComptesParCle : public THookXi {
  CALVANE_CLASSE(THookComptesParCle, THookXi)

 public:
  explicit THookComptesParCle(TXiAuthentifiant& ATable) : THookXi(ATable), FTable(ATable) {}

  void ApresCreation(uint32_t ANumero) override { FTable.IndexerCompte(ANumero); }
  void ApresModification(uint32_t ANumero) override { FTable.IndexerCompte(ANumero); }
  void SurVidage() override {
    FTable.FComptesParCle.clear();
    FTable.FClesLogins.clear();
  }
  TEtatHookPtr DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TEtatHookPtr) override {}
  void ValiderTransaction(TEtatHookPtr) override {}

 private:
  TXiAuthentifiant& FTable;
};

TXiAuthentifiant::TXiAuthentifiant() {
  TInfosChamps& champs = InfosChampsPropres();
  champs.GetInfoChamp("Login")->FComparateur = &ComparerLoginsIndex;
  FIndexLogin = static_cast<TIndex*>(AjouterHook(
      CreerPossede<TIndex>(*this, TAuxDeclIndex::DeclIndexUnique(), &ComparerComptesIndex, this,
                           std::vector<TInfoChamp*>{champs.GetInfoChamp("Login"),
                                                    champs.GetInfoChamp("GenreAuthentifiant"),
                                                    champs.GetInfoChamp("GenreConnexion")})));
  FIndexGenres = CreerIndex(false, {"GenreAuthentifiant", "GenreConnexion"});
  AjouterHook(CreerPossede<THookLoginsIllisibles>(*this));
  AjouterHook(CreerPossede<THookComptesParCle>(*this));
}

TXiAuthentifiant::TCleLogin TXiAuthentifiant::CleDeLogin(const std::vector<uint8_t>& AEnveloppe) {
  TCleLogin cle;
  std::string clair;
  cle.Lisible = DechiffrerChaine(AEnveloppe, clair);
  if (cle.Lisible)
    cle.Octets = CleTriSelonLocale(clair, kModeSansCasseNiAccents);
  else
    cle.Octets.assign(AEnveloppe.begin(), AEnveloppe.end());
  return cle;
}

const TXiAuthentifiant::TCleLogin& TXiAuthentifiant::CleDe(const TypeAuthentifiant& ACompte) const {
  if (&ACompte == FCompteCherche) return FCleCherchee;
  const std::vector<uint8_t>& enveloppe = ACompte.Login.FValeurChiffree;
  std::string octets(enveloppe.begin(), enveloppe.end());
  if (auto trouve = FClesLogins.find(octets); trouve != FClesLogins.end()) return trouve->second;
  return FClesLogins.emplace(std::move(octets), CleDeLogin(enveloppe)).first->second;
}

// The order of ComparerLoginsIndex, then both kinds.
int32_t TXiAuthentifiant::ComparerComptesIndex(const void* ADonnees, const void* ACompte1,
                                               const void* ACompte2, int32_t ANbChamps) {
  const auto& table = *static_cast<const TXiAuthentifiant*>(ADonnees);
  const auto& compte1 = *static_cast<const TypeAuthentifiant*>(ACompte1);
  const auto& compte2 = *static_cast<const TypeAuthentifiant*>(ACompte2);
  if (compte1.Login.FValeurChiffree != compte2.Login.FValeurChiffree) {
    const TCleLogin& cle1 = table.CleDe(compte1);
    const TCleLogin& cle2 = table.CleDe(compte2);
    if (cle1.Lisible != cle2.Lisible) return cle1.Lisible ? -1 : 1;
    if (const int r = cle1.Octets.compare(cle2.Octets); r != 0) return r < 0 ? -1 : 1;
  }
  if (ANbChamps == 1) return 0;
  if (compte1.GenreAuthentifiant != compte2.GenreAuthentifiant)
    return compte1.GenreAuthentifiant < compte2.GenreAuthentifiant ? -1 : 1;
  if (ANbChamps == 2) return 0;
  if (compte1.GenreConnexion != compte2.GenreConnexion)
    return compte1.GenreConnexion < compte2.GenreConnexion ? -1 : 1;
  return 0;
}

std::string TXiAuthentifiant::CleComplete(const TCleLogin& ACle,
                                          TypeGenreAuthentifiant AGenreAuthentifiant,
                                          TypeGenreConnexion AGenreConnexion) {
  std::string cle = ACle.Octets;
  cle += static_cast<char>(ACle.Lisible);
  cle += static_cast<char>(AGenreAuthentifiant);
  cle += static_cast<char>(AGenreConnexion);
  return cle;
}

// The given key stands for itself in the index's comparisons while it lives,
// also when the look-up raises.
class TXiAuthentifiant::TRechercheLogin {
 public:
  TRechercheLogin(TXiAuthentifiant& ATable, const TypeAuthentifiant& ACle) : FTable(ATable) {
    Borner(FTable);
    FTable.FCleCherchee = CleDeLogin(ACle.Login.FValeurChiffree);
    FTable.FCompteCherche = &ACle;
  }
  ~TRechercheLogin() { FTable.FCompteCherche = nullptr; }
  TRechercheLogin(const TRechercheLogin&) = delete;
  TRechercheLogin& operator=(const TRechercheLogin&) = delete;

  // Empties the kept keys once they outgrow the rows by far; never while a comparison holds
  // references to them, so only before a look-up or an account's indexing.
  static void Borner(TXiAuthentifiant& ATable) {
    const size_t borne = 2 * static_cast<size_t>(ATable.NombreArticles()) + 1024;
    if (ATable.FClesLogins.size() >= borne) ATable.FClesLogins.clear();
    if (ATable.FComptesParCle.size() >= borne) ATable.FComptesParCle.clear();
  }

 private:
  TXiAuthentifiant& FTable;
};

void TXiAuthentifiant::IndexerCompte(uint32_t ANumero) {
  TRechercheLogin::Borner(*this);
  const TypeAuthentifiant& compte = Donnees(ANumero);
  FComptesParCle[CleComplete(CleDe(compte), compte.GenreAuthentifiant, compte.GenreConnexion)] =
      ANumero;
}

void TXiAuthentifiant::InitialiserNouvelArticle(TypeAuthentifiant& AArticle) const {
  TXiMrv<TypeAuthentifiant>::InitialiserNouvelArticle(AArticle);
  AArticle.Login.Creer("");
  AArticle.MotDePasse.Creer("");
  AArticle.MotDePasse.FModeComparaison = 1;
  AArticle.GenreModifMDP = TMMDP_Initialisation;
  AArticle.DateModifMDP = TUtilitaireDateTime::Maintenant();
}

uint32_t TXiAuthentifiant::AuthentifiantDeLogin(const TypeLoginChiffre& ALogin,
                                                TypeGenreAuthentifiant AGenreAuthentifiant,
                                                TypeGenreConnexion AGenreConnexion) {
  TypeAuthentifiant cle;
  cle.Login = ALogin;
  cle.GenreAuthentifiant = AGenreAuthentifiant;
  cle.GenreConnexion = AGenreConnexion;
  const TRechercheLogin recherche(*this, cle);
  const auto trouve =
      FComptesParCle.find(CleComplete(FCleCherchee, AGenreAuthentifiant, AGenreConnexion));
  if (trouve != FComptesParCle.end() && ArticleExiste(trouve->second)) {
    const TypeAuthentifiant& compte = Donnees(trouve->second);
    const TCleLogin& cleCompte = CleDe(compte);
    if (compte.GenreAuthentifiant == AGenreAuthentifiant &&
        compte.GenreConnexion == AGenreConnexion && cleCompte.Lisible == FCleCherchee.Lisible &&
        cleCompte.Octets == FCleCherchee.Octets)
      return trouve->second;
  }
  const uint32_t numero = FIndexLogin->ChercherNumero(cle);
  if (numero != 0) IndexerCompte(numero);
  return numero;
}

std::vector<uint32_t> TXiAuthentifiant::NumerosPourCleLogin(const TypeAuthentifiant& ACle,
                                                            int32_t ANbChamps) {
  const TRechercheLogin recherche(*this, ACle);
  return FIndexLogin->NumerosPourCle(ACle, ANbChamps);
}

namespace {

// Whether the stored login equals the given one beyond the index's own
// equality; a stored login that does not decipher never does.
bool LoginAccepte(const TypeLoginChiffre& ADonne, const TypeLoginChiffre& AStocke) {
  if (ADonne.FModeComparaison == kModeSansCasseNiAccents) return true;
  if (ADonne.FValeurChiffree == AStocke.FValeurChiffree) return true;
  std::string clairDonne;
  std::string clairStocke;
  if (!DechiffrerChaine(ADonne.FValeurChiffree, clairDonne) ||
      !DechiffrerChaine(AStocke.FValeurChiffree, clairStocke))
    return false;
  return ComparerChainesSelon(clairDonne, clairStocke,
                              ADonne.FModeComparaison | AStocke.FModeComparaison) == 0;
}

}  // namespace

uint32_t TXiAuthentifiant::ChercherAuthentifiant(const TypeLoginChiffre& ALogin,
                                                 TypeGenreAuthentifiant AGenreAuthentifiant,
                                                 TypeGenreConnexion AGenreConnexion) {
  const uint32_t numero = AuthentifiantDeLogin(ALogin, AGenreAuthentifiant, AGenreConnexion);
  if (numero == 0 || !LoginAccepte(ALogin, Donnees(numero).Login)) return 0;
  return numero;
}

std::vector<uint32_t> TXiAuthentifiant::AuthentifiantsDeLogin(
    const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
    TypeGenreConnexion AGenreConnexion) {
  const uint32_t numero = ChercherAuthentifiant(ALogin, AGenreAuthentifiant, AGenreConnexion);
  if (numero == 0) return {};
  return {numero};
}

std::vector<uint32_t> TXiAuthentifiant::AuthentifiantsDeLoginEtGenre(
    const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant) {
  TypeAuthentifiant cle;
  cle.Login = ALogin;
  cle.GenreAuthentifiant = AGenreAuthentifiant;
  std::vector<uint32_t> numeros = NumerosPourCleLogin(cle, 2);
  std::erase_if(numeros,
                [&](uint32_t ANumero) { return !LoginAccepte(ALogin, Donnees(ANumero).Login); });
  return numeros;
}

}  // namespace calvane
