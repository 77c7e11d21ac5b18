/*
 * Checks one table and gathers what is found into a single text, returned as one error, or as null
 * when the text stays empty. The reference pass reports the articles whose references are invalid
 * and, when correction is asked, hands each reference to the corrector stored under its field. The
 * specific pass runs the added verifications on the articles, except those the caller excludes,
 * and on the table. CorrigerAvec chains both passes with correction on. Verifications and
 * correctors must be in place before a pass starts.
 */
#include "foundation/basestockee/VerificateurTable.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr const char* kCRLFVerificateurTable = "\r\n";
constexpr uint32_t kArticlesEntreDeuxPauses = 150;

}  // namespace

// Only a uint32_t field is accepted, because TCorrecteurModification writes a uint32_t straight at
// the field's offset.
bool TCorrecteurArticle::Preparer(TXiClientServeur_* ATable) {
  FXi = ATable;
  if (FChamp) return true;
  if (!FXi) return false;
  FChamp = FXi->GetInfosChamps().GetInfoChamp(FNomChamp);
  return FChamp && FChamp->FTypeInfo == &InfoType<uint32_t>();
}

TRef<IErreur> TCorrecteurArticle::GenerationErreur(const std::string& AMessage,
                                                   uint32_t ANumeroArticle) const {
  return Creer<TErreur>(Formater("%s (Table %s ArticleNumero %d)",
                                 {AMessage, FXi ? FXi->Classe().Nom : "", ANumeroArticle}));
}

// AErreur is set on success as well as on failure: its message is the outcome that the report
// prints after the reference.
void TCorrecteurSuppression::Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) {
  try {
    FXi->Supprimer(ANumero);
    AErreur = Creer<TErreur>("Suppression article effectuée");
  } catch (const Exception& e) {
    AErreur = Creer<TErreur>(Formater("Suppression article impossible (%s)", {e.what()}));
  }
}

void TCorrecteurModification::Corriger(uint32_t ANumero, TRef<IErreur>& AErreur) {
  // A null table or field, or an article already deleted, would make the copy below work on an
  // invalid address.
  if (!FXi || !FChamp || !FXi->ArticleExiste(ANumero)) {
    AErreur = Creer<TErreur>("Modification article impossible - Numero invalide");
    return;
  }
  // The whole article is copied to a temporary buffer and only the field's four bytes are replaced
  // there, bytes 8 to 11 when FOffset is 8. The stored article is changed only through Modifier.
  TTamponTemporaire tampon(*FXi, false);
  FXi->Description().Copier(tampon.get(), FXi->DonneesArticle(ANumero));
  *reinterpret_cast<uint32_t*>(static_cast<char*>(tampon.get()) + FChamp->FOffset) = FValeur;
  try {
    FXi->Modifier(ANumero, tampon.get());
    AErreur = Creer<TErreur>("Modification article effectuée");
  } catch (const Exception& e) {
    AErreur = Creer<TErreur>(Formater("Modification article impossible (%s)", {e.what()}));
  }
}

TVerificateurTable::TVerificateurTable(TXiClientServeur_* AXi, bool AAvecInit) : FXiObj(AXi) {
  // A derived verifier's Initialiser runs from its own constructor; here only
  // the collections start empty.
  if (AAvecInit) TVerificateurTable::Initialiser();
}

TVerificateurTable::~TVerificateurTable() = default;

// Has to run before any verification or corrector is added, since it drops those already stored.
void TVerificateurTable::Initialiser() {
  FVerificateursArticles.clear();
  FVerificateursTable.clear();
  FCorrecteursArticles.clear();
}

std::string TVerificateurTable::NomClasseTable() const {
  return FXiObj ? std::string(FXiObj->Classe().Nom) : std::string();
}

void TVerificateurTable::AjouterVerificationArticle(
    std::unique_ptr<TVerificationArticle> AVerification) {
  // The verification is tied to its table before it is stored, so a pass never meets one without
  // Init. AVerification must not be null.
  AVerification->Init(FXiObj);
  FVerificateursArticles.push_back(std::move(AVerification));
}

void TVerificateurTable::AjouterVerificationTable(
    std::unique_ptr<TVerificationTable> AVerification) {
  AVerification->Init(FXiObj);
  FVerificateursTable.push_back(std::move(AVerification));
}

void TVerificateurTable::AjouterVerificationUnitaire(
    std::unique_ptr<TVerificationUnitaire> AVerification) {
  // Ownership is released only once the cast has succeeded, and the same object is wrapped again
  // at once under its real type. An object of neither kind stays in the parameter and is destroyed
  // with it.
  if (auto* article = dynamic_cast<TVerificationArticle*>(AVerification.get())) {
    AVerification.release();
    AjouterVerificationArticle(std::unique_ptr<TVerificationArticle>(article));
  } else if (auto* table = dynamic_cast<TVerificationTable*>(AVerification.get())) {
    AVerification.release();
    AjouterVerificationTable(std::unique_ptr<TVerificationTable>(table));
  }
}

void TVerificateurTable::DeclarerCorrecteurReference(const TRef<ICorrecteurArticle>& ACorrecteur) {
  if (!ACorrecteur || !ACorrecteur->Preparer(FXiObj)) return;
  // The key is the field itself, known only after Preparer; VerifierReferencements searches with
  // the FChamp of the invalid reference.
  if (!FCorrecteursArticles.emplace(ACorrecteur->GetChamp(), ACorrecteur).second)
    throw EListError("Correcteur déjà déclaré pour ce champ");
}

// Each faulty article gets one line in the report, followed under correction by one indented line
// per reference handed to a corrector.
TRef<IErreur> TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions,
                                                         TArticlesEnErreur* AArticlesEnErreur) {
  if (!AOptions) return nullptr;
  const uint8_t options = AOptions->GetOptions();
  const std::string nomTable = NomClasseTable();
  std::string rapport;
  std::vector<uint32_t> enErreur;
  for (uint32_t numero : FXiObj->ListeNumeros()) {
    if (!FXiObj->ArticleExiste(numero)) continue;  // deleted by an earlier correction
    const std::vector<TReferencement*> invalides =
        FXiObj->ReferencesInvalides(FXiObj->DonneesArticle(numero));
    if (invalides.empty()) continue;
    if (AArticlesEnErreur) enErreur.push_back(numero);
    if (rapport.empty())
      rapport = std::string(27, '-') + kCRLFVerificateurTable + "TABLE " + nomTable +
                kCRLFVerificateurTable + std::string(27, '-') + kCRLFVerificateurTable;
    std::string references;
    if (OptionsLibrairies().debug) {
      references = " :";
      for (size_t i = 0; i < invalides.size(); ++i)
        references += (i == 0 ? " " : ", ") + invalides[i]->ToString();
    }
    rapport += Formater("Article numéro %d : ", {numero}) + references + kCRLFVerificateurTable;
    // The first faulty article ends the loop before any correction. The stop is set on the
    // caller's own options, and the number already collected is still handed over below.
    if (options & kVerifArretPremiereErreur) {
      AOptions->SetArret(true);
      break;
    }
    if (!(options & kVerifCorriger) || FCorrecteursArticles.empty()) continue;
    for (TReferencement* reference : invalides) {
      auto correcteur = FCorrecteursArticles.find(reference->FChamp);
      if (correcteur == FCorrecteursArticles.end()) continue;
      // The text is taken before the correction, which may change the value or delete the article
      // that the reference describes.
      const std::string texte = reference->ToString();
      try {
        TRef<IErreur> erreur;
        correcteur->second->Corriger(numero, erreur);
        rapport += Formater("   %s - %s", {texte, erreur ? erreur->GetMessage() : std::string()}) +
                   kCRLFVerificateurTable;
      } catch (const Exception& e) {
        rapport += Formater("   %s - Exception sur correction = %s", {texte, e.what()}) +
                   kCRLFVerificateurTable;
      }
      // A corrector may have deleted the article. With three invalid references and a deletion on
      // the first, the other two are not handed to their correctors.
      if (!FXiObj->ArticleExiste(numero)) break;
    }
  }
  // Only a table with faulty articles gets an entry, its numbers sorted and unique: 7, 3, 7
  // becomes 3, 7. The key is the table's class name, so a second entry for the same class in one
  // map raises EListError.
  if (AArticlesEnErreur && !enErreur.empty()) {
    std::sort(enErreur.begin(), enErreur.end());
    enErreur.erase(std::unique(enErreur.begin(), enErreur.end()), enErreur.end());
    if (!AArticlesEnErreur->emplace(nomTable, std::move(enErreur)).second)
      throw EListError("Table déjà vérifiée : " + nomTable);
  }
  if (rapport.empty()) return nullptr;
  return Creer<TErreur>(std::move(rapport));
}

TRef<IErreur> TVerificateurTable::VerifierSpecifiques(
    IOptionsVerification* AOptions, const std::vector<uint32_t>& AArticlesEnErreur) {
  if ((FVerificateursArticles.empty() && FVerificateursTable.empty()) || !AOptions ||
      AOptions->GetOptions() == 0)
    return nullptr;
  const uint8_t options = AOptions->GetOptions();
  const std::set<uint32_t> exclus(AArticlesEnErreur.begin(), AArticlesEnErreur.end());
  // The verifications work on their own options object, built from the caller's option bits and
  // reports, so a stop or a counter set during this pass stays in it.
  const TRef<TOptionsVerificationArticle> locales =
      Creer<TOptionsVerificationArticle>(options, AOptions->GetRapports());
  const bool compterTemps = OptionsLibrairies().database.coutVerificateurs;
  const std::string nomTable = NomClasseTable();
  std::string rapport;
  // Captures by reference, so each return wraps the report as it stands at that moment.
  auto resultat = [&]() -> TRef<IErreur> {
    if (rapport.empty()) return nullptr;
    return Creer<TErreur>(rapport);
  };

  if (!FVerificateursArticles.empty()) {
    if (compterTemps)
      for (auto& verification : FVerificateursArticles) verification->FTickCount = 0;
    for (uint32_t numero : FXiObj->ListeNumeros()) {
      if (!FXiObj->ArticleExiste(numero)) continue;
      // An article with invalid references is not tested, but the report says so, lest its absence
      // pass for a good result.
      if (exclus.contains(numero)) {
        rapport += Formater("%s - Article n°%d non vérifié à cause d'erreurs de référencements",
                            {NomClasse(), numero}) +
                   kCRLFVerificateurTable;
      } else {
        // A stop raised on the previous article must not carry over: VerifierLArticleNumero tests
        // nothing while it is set.
        locales->SetArret(false);
        for (auto& verification : FVerificateursArticles) {
          const auto debut = std::chrono::steady_clock::now();
          VerifierLArticleNumero(*verification, numero, locales.get(), nomTable, rapport);
          if (compterTemps)
            verification->FTickCount +=
                static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - debut)
                                          .count());
          // Under the first-error option the stop ends the whole pass, table verifications
          // included. Otherwise it only skips the remaining verifications of this article.
          if (locales->GetArret()) {
            if (options & kVerifArretPremiereErreur) return resultat();
            break;
          }
        }
        // A verification ends the walk through the articles by clearing FArticlesSuivants; the
        // current article has by then had its turn.
        if (!locales->FArticlesSuivants) break;
      }
      // The article's number decides, not a count: 149, 299 and 449 ask, 150 does not. A pass that
      // corrects, or that must not be abandoned, never asks. Giving way keeps the report made so
      // far.
      if ((numero + 1) % kArticlesEntreDeuxPauses == 0 &&
          !(options & (kVerifCorriger | kVerifSansAbandon)) && FEvenementsEnAttente &&
          FEvenementsEnAttente())
        break;
    }
  }

  for (auto& verification : FVerificateursTable) {
    locales->FNombreCorrections = 0;
    locales->FContinuer = true;
    // Under correction, test and correction alternate until Tester finds nothing, FContinuer is
    // cleared or a stop is set. A Corriger that cannot mend the error must therefore end the loop
    // itself; FNombreCorrections tells it which attempt this is.
    while (locales->FContinuer && !locales->GetArret()) {
      TRef<IErreur> erreur;
      verification->Tester(*locales, erreur);
      if (!erreur) break;
      // Chaining also resets erreur, so Corriger starts from null and what it leaves there is its
      // own outcome.
      TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(rapport, erreur);
      if (options & kVerifArretPremiereErreur) {
        locales->SetArret(true);
        break;
      }
      if (options & kVerifCorriger) {
        ++locales->FNombreCorrections;
        verification->Corriger(*locales, erreur);
        if (erreur) TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(rapport, erreur);
      } else {
        // Without a correction a second test would only find the same error again.
        locales->FContinuer = false;
      }
    }
    if (locales->GetArret() && (options & kVerifArretPremiereErreur)) break;
  }
  return resultat();
}

void TVerificateurTable::CorrigerAvec(
    std::vector<std::unique_ptr<TVerificationUnitaire>> AVerificateurs,
    TRef<IErreur>& AErreurMere) {
  const TRef<IOptionsVerification> options =
      CreerOptionsVerification(kVerifCorriger | 0x04 | kVerifSansAbandon);
  for (auto& verification : AVerificateurs) AjouterVerificationUnitaire(std::move(verification));
  // References come first, so that the specific verifications see the table as the correctors left
  // it. No numbers are collected and none are excluded, so articles with invalid references are
  // verified too.
  TRef<IErreur> erreur = VerifierReferencements(options.get(), nullptr);
  TRef<IErreur> specifiques = VerifierSpecifiques(options.get(), {});
  // When both passes report, the specific report becomes a child of the reference report;
  // otherwise the only one present stands alone.
  if (erreur && specifiques)
    erreur->AjouterResultat(specifiques);
  else if (!erreur)
    erreur = specifiques;
  AjouterErreurResultat(erreur, AErreurMere, "RÉSUMÉ CORRECTIONS");
}

}  // namespace calvane
