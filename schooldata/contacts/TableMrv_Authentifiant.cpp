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

TXiAuthentifiant::TXiAuthentifiant() {
  GetInfosChamps().GetInfoChamp("Login")->FComparateur = &ComparerLoginsIndex;
  FIndexLogin = CreerIndex(true, {"Login", "GenreAuthentifiant", "GenreConnexion"});
  FIndexGenres = CreerIndex(false, {"GenreAuthentifiant", "GenreConnexion"});
  AjouterHook(CreerPossede<THookLoginsIllisibles>(*this));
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
  return FIndexLogin->ChercherNumero(cle);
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
  std::vector<uint32_t> numeros = FIndexLogin->NumerosPourCle(cle, 2);
  std::erase_if(numeros,
                [&](uint32_t ANumero) { return !LoginAccepte(ALogin, Donnees(ANumero).Login); });
  return numeros;
}

void EnregistrerTableMrv_Authentifiant(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAuthentifiant>();
}

}  // namespace calvane
