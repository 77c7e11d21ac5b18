/*
 * Holds the options of a check and the loop that tests, and if asked corrects, one article with
 * one verification. VerifierLArticleNumero drives that loop through the shared options object: the
 * verification reads its counter and ends the loop through FContinuer or the stop. Errors are
 * flattened into text as they come, so one string carries the report. VerifierFinLecture builds
 * the options for a check after a read and attaches its result to the read's error.
 */
#include "foundation/basestockee/VerificationArticles.h"

#include "foundation/basestockee/RapportVerification.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr const char* kCRLFVerificationArticles = "\r\n";

// Walks depth first, one line per message and without indentation. The root's own message is left
// to the caller: A with children B (itself holding C) and D gives B, C, D.
void AjouterTexte(const TRef<IResultat>& AResultat, std::string& ATexte) {
  for (const auto& enfant : AResultat->GetResultats()) {
    ATexte += kCRLFVerificationArticles;
    ATexte += enfant->GetMessage();
    AjouterTexte(enfant, ATexte);
  }
}

}  // namespace

TImplOptionsVerification::TImplOptionsVerification(uint8_t AOptions,
                                                   std::vector<TRapportVerification*> ARapports)
    : FOptions(AOptions), FRapports(std::move(ARapports)) {
  // Passing reports turns the report option on; with an empty list the bit stays as given. Null
  // entries are left out of the dictionary, and two reports of one name raise EListError.
  if (FRapports.empty()) return;
  FOptions |= kVerifAvecRapports;
  for (TRapportVerification* rapport : FRapports)
    if (rapport && !FDictionnaireRapports.emplace(rapport->GetNom(), rapport).second)
      throw EListError("Rapport de vérification en double : " + rapport->GetNom());
}

TRapportVerification* TImplOptionsVerification::GetRapport(const std::string& ANom) {
  if (!(FOptions & kVerifAvecRapports)) return nullptr;
  auto i = FDictionnaireRapports.find(ANom);
  return i == FDictionnaireRapports.end() ? nullptr : i->second;
}

TRef<IOptionsVerification> CreerOptionsVerification(uint8_t AOptions,
                                                    std::vector<TRapportVerification*> ARapports) {
  return Creer<TImplOptionsVerification>(AOptions, std::move(ARapports));
}

// The line break goes only between entries, never before the first. The child is reset because
// callers pass the same variable on to Corriger and then test it for a new outcome.
void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(std::string& AStrErreur,
                                                               TRef<IErreur>& AErreurFille) {
  if (!AStrErreur.empty()) AStrErreur += kCRLFVerificationArticles;
  if (AErreurFille) {
    AStrErreur += AErreurFille->GetMessage();
    AjouterTexte(AErreurFille, AStrErreur);
  }
  AErreurFille.Reset();
}

// Both outcomes come back as an error object whose message goes into the report; an Exception does
// not leave the method.
TRef<IErreur> TVerificationUnitaire::SuppressionArticle(uint32_t ANumeroArticle) {
  try {
    FXiObj->Supprimer(ANumeroArticle);
    return Creer<TErreur>("Suppression article effectuée");
  } catch (const Exception& e) {
    return Creer<TErreur>(Formater("Suppression article impossible (%s)", {e.what()}));
  }
}

TRef<IErreur> TVerificationUnitaire::ModificationArticle(uint32_t ANumeroArticle,
                                                         const void* ANouvelArticle) {
  try {
    FXiObj->Modifier(ANumeroArticle, ANouvelArticle);
    return Creer<TErreur>("Modification article effectuée");
  } catch (const Exception& e) {
    return Creer<TErreur>(Formater("Modification article impossible (%s)", {e.what()}));
  }
}

TRef<IErreur> TVerificationUnitaire::GenerationErreurStandard(const std::string& AInfos, uint32_t) {
  return Creer<TErreur>(AInfos);
}

TRef<IErreur> TVerificationArticle::GenerationErreurStandard(const std::string& AInfos,
                                                             uint32_t ANumeroArticle) {
  // Number 0 stands for no article here, so no error is made, whereas the base method ignores the
  // number.
  if (ANumeroArticle == 0) return nullptr;
  return TVerificationUnitaire::GenerationErreurStandard(AInfos, ANumeroArticle);
}

void TVerificationTable::Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur.Reset();
}

// By default nothing is mended, so FContinuer is cleared; otherwise the caller would test and fail
// again without end.
void TVerificationTable::Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  AErreur.Reset();
  AOptions.FContinuer = false;
}

void TVerificationArticle::Tester(uint32_t, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur.Reset();
}

void TVerificationArticle::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                    TRef<IErreur>& AErreur) {
  AErreur.Reset();
  AOptions.FContinuer = false;
}

// With a correction that succeeds on its second attempt, the sequence is test, correct, test,
// correct, test, and FNombreCorrections ends at 2. Without the correction option there is a single
// test.
void VerifierLArticleNumero(TVerificationArticle& AVerificateur, uint32_t ANumeroArticle,
                            TOptionsVerificationArticle* AOptions,
                            const std::string& ANomClasseTable, std::string& AStrErreur) {
  if (!AOptions) return;
  TCustomXi* xi = AVerificateur.XiObj();
  AOptions->FNombreCorrections = 0;
  AOptions->FContinuer = true;
  std::string texte;
  const uint8_t options = AOptions->GetOptions();
  while (AOptions->FContinuer) {
    // Checked on every round, since a correction may have deleted the article or set the stop. A
    // verification without a table skips the existence check.
    if (AOptions->GetArret() || (xi && !xi->ArticleExiste(ANumeroArticle))) break;
    TRef<IErreur> erreur;
    bool leve = false;
    try {
      AVerificateur.Tester(ANumeroArticle, *AOptions, erreur);
    } catch (const Exception& e) {
      erreur = Creer<TErreur>(std::string("EXCEPTION SUR TEST VÉRIFICATEUR : ") + e.what());
      // The flag keeps a failed test from being corrected: the exception tells nothing about the
      // article's state. It still counts as a first error for the stop option.
      leve = true;
    }
    if (!leve && !erreur) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, erreur);
    if (options & kVerifArretPremiereErreur) {
      AOptions->SetArret(true);
      break;
    }
    if (leve) break;
    if (options & kVerifCorriger) {
      ++AOptions->FNombreCorrections;
      try {
        AVerificateur.Corriger(ANumeroArticle, *AOptions, erreur);
      } catch (const Exception& e) {
        erreur = Creer<TErreur>(std::string("EXCEPTION SUR CORRECTION VÉRIFICATEUR : ") + e.what());
        // A correction that throws is not tried again.
        AOptions->FContinuer = false;
      }
      if (erreur) TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, erreur);
    } else {
      AOptions->FContinuer = false;
    }
  }
  if (texte.empty()) return;
  if (!AStrErreur.empty()) AStrErreur += kCRLFVerificationArticles;
  // The final mark closes the entry, whose text may span several lines. Each entry starts with the
  // verification's class, the table's class and the article number, as in "...>12> ".
  AStrErreur += Formater("%s>%s>%d> %s¤",
                         {AVerificateur.NomClasse(), ANomClasseTable, ANumeroArticle, texte});
}

// The fixed bits apply to each check after a read; the setting only decides whether the correction
// bit is set too.
uint8_t OptionsFinLecture(const TReglagesVerificationFinLecture& AReglages) {
  return static_cast<uint8_t>(0x4C | (AReglages.Corriger ? kVerifCorriger : 0));
}

void VerifierFinLecture(bool ADemandee,
                        const std::function<TRef<IErreur>(IOptionsVerification&)>& AVerifier,
                        const TReglagesVerificationFinLecture& AReglages, TRef<IErreur>& AErreur) {
  // When no check is wanted, AErreur is emptied, whatever it held. When one is, AErreur is kept
  // and the result is attached to it under the title.
  if (!ADemandee) {
    AErreur.Reset();
    return;
  }
  TRef<IOptionsVerification> options = CreerOptionsVerification(OptionsFinLecture(AReglages));
  TRef<IErreur> erreur = AVerifier(*options);
  TErreur_::AttacherA(
      erreur, AErreur,
      std::string(39, '-') + kCRLFVerificationArticles + "ERREURS VERIFICATIONS FIN LECTURE");
}

}  // namespace calvane
